// OpenMesh's vectors are left uninitialised by their default constructor on purpose, and
// its property arrays append default-made ones; once inlined here GCC reports that as a
// possibly uninitialised copy. Nothing reads those values before they are set.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "model/TriMesh.h"

#include "common/Diagnostics.h"

#include <OpenMesh/Core/IO/MeshIO.hh>

#include <algorithm>

namespace trov {

// OpenMesh stores normals, status and colours only once they are requested, and the normal and
// colour getters below read them without checking.
TriMesh::TriMesh()
{
  request_vertex_normals();
  request_vertex_status();
  request_edge_status();
  request_face_normals();
  request_face_status();
  request_vertex_colors();
}

bool TriMesh::read(const std::string& fileName)
{
  // The constructor requests both kinds of normals, so these checks fail only if they have been
  // released since.
  if (!has_vertex_normals()) {
    diagnosticError("File Open Error: Standard vertex property 'Vertex Normals' not available!\n");
    return false;
  }
  if (!has_face_normals()) {
    diagnosticError("File Open Error: Standard vertex property 'Face Normals' not available!\n");
    return false;
  }
  // Normals are not asked for: some readers would then report them as read although the
  // file has none. What a reader did read comes back in the options.
  OpenMesh::IO::Options options;
  // Unless asked for, vertex colours are not taken over from a file that has them.
  options += OpenMesh::IO::Options::VertexColor;
  // read_mesh clears the mesh before loading, so its former contents are gone even when the load
  // fails.
  if (!OpenMesh::IO::read_mesh(*this, fileName, options)) {
    diagnosticError("File Open Error: Error loading mesh from file %s\n", fileName.c_str());
    return false;
  }
  // Vertex normals are averaged from face normals, so those come first.
  if (!options.check(OpenMesh::IO::Options::FaceNormal)) update_face_normals();
  if (!options.check(OpenMesh::IO::Options::VertexNormal)) update_vertex_normals();
  return true;
}

bool TriMesh::write(const std::string& fileName) const
{
  // The 6 is the precision for text output, so a mesh written and read back can differ slightly in
  // its coordinates.
  if (!OpenMesh::IO::write_mesh(*this, fileName, OpenMesh::IO::Options(), 6)) {
    diagnosticError("Cannot write mesh to file%s\n", fileName.c_str());
    return false;
  }
  return true;
}

// Scales about the origin, so a mesh lying off it also moves: with s = 2 a vertex at x = 10 goes
// to 20. The stored normals are left alone, which suits a positive s, as directions then stay the
// same.
void TriMesh::scale(double s)
{
  for (VertexHandle v : vertices()) set_point(v, point(v) * s);
}

void TriMesh::translate(double dx, double dy, double dz) { translate(Point(dx, dy, dz)); }

void TriMesh::translate(const Point& offset)
{
  // A shift changes no direction, so the normals need no update.
  for (VertexHandle v : vertices()) set_point(v, point(v) + offset);
}

// An index out of range gives the origin, which could also be a real vertex; compare with
// n_vertices() to tell them apart.
TriMesh::Point TriMesh::getVertex(int i) const
{
  if (i < 0 || static_cast<std::size_t>(i) >= n_vertices()) return Point(0.0, 0.0, 0.0);
  return point(vertex_handle(static_cast<unsigned int>(i)));
}

TriMesh::Normal TriMesh::getVertexNormal(int i) const
{
  if (i < 0 || static_cast<std::size_t>(i) >= n_vertices()) return Normal(0.0, 0.0, 0.0);
  return normal(vertex_handle(static_cast<unsigned int>(i)));
}

// Returns the stored normal, as set by the last read or update; it is not worked out from the
// current points.
TriMesh::Normal TriMesh::getFacetNormal(int i) const
{
  if (i < 0 || static_cast<std::size_t>(i) >= n_faces()) return Normal(0.0, 0.0, 0.0);
  return normal(face_handle(static_cast<unsigned int>(i)));
}

TriMesh::Color TriMesh::getColor(int i) const
{
  if (i < 0 || static_cast<std::size_t>(i) >= n_vertices()) return Color(0, 0, 0);
  return color(vertex_handle(static_cast<unsigned int>(i)));
}

// Mean of the vertices, not the middle of the box: x values 0, 0, 0 and 8 give 2, not 4. A finely
// meshed region therefore pulls the result towards it. Without vertices it is the origin.
TriMesh::Point TriMesh::calc_center_of_geometry() const
{
  Point sum(0.0, 0.0, 0.0);
  std::size_t count = 0;
  for (VertexHandle v : vertices()) {
    sum += point(v);
    ++count;
  }
  return count ? sum / static_cast<double>(count) : sum;
}

// Distance from the origin, not from the mesh's centre, to the farthest vertex.
double TriMesh::calc_max_radius() const
{
  double radius = 0.0;
  for (VertexHandle v : vertices()) radius = std::max(radius, point(v).norm());
  return radius;
}

double TriMesh::calc_min_radius() const
{
  bool first = true;
  double radius = 0.0;
  for (VertexHandle v : vertices()) {
    const double r = point(v).norm();
    // The first distance is taken as it is; compared with the starting 0, no vertex could win.
    // Faces may still pass nearer to the origin than this.
    radius = first ? r : std::min(radius, r);
    first = false;
  }
  return radius;
}

// The first vertex sets the value, since a start from 0 would be wrong for z from 5 to 9, whose
// minimum is 5. An empty mesh gives 0, and axis must be 0, 1 or 2.
double TriMesh::extreme(int axis, bool largest) const
{
  bool first = true;
  double value = 0.0;
  for (VertexHandle v : vertices()) {
    const double c = point(v)[axis];
    if (first || (largest ? c > value : c < value)) value = c;
    first = false;
  }
  return value;
}

double TriMesh::calc_max_x() const { return extreme(0, true); }
double TriMesh::calc_min_x() const { return extreme(0, false); }
double TriMesh::calc_max_y() const { return extreme(1, true); }
double TriMesh::calc_min_y() const { return extreme(1, false); }
double TriMesh::calc_max_z() const { return extreme(2, true); }
double TriMesh::calc_min_z() const { return extreme(2, false); }

// Goes by edges, not faces, so an edge shared by two faces counts once.
double TriMesh::calc_avg_edgeLength() const
{
  double sum = 0.0;
  std::size_t count = 0;
  for (EdgeHandle e : edges()) {
    sum += calc_edge_length(e);
    ++count;
  }
  return count ? sum / static_cast<double>(count) : 0.0;
}

// Corner of the axis-aligned box, found in three passes over the vertices; it need not be a vertex
// itself.
TriMesh::Point TriMesh::calc_min() const { return Point(calc_min_x(), calc_min_y(), calc_min_z()); }

TriMesh::Point TriMesh::calc_max() const { return Point(calc_max_x(), calc_max_y(), calc_max_z()); }

}  // namespace trov
