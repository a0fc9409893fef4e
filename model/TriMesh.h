#pragma once

#include <OpenMesh/Core/Mesh/TriMesh_ArrayKernelT.hh>

#include <string>

namespace trov {

// Positions and normals in double precision, millimetres.
struct Traits : public OpenMesh::DefaultTraits {
  using Point = OpenMesh::Vec3d;
  using Normal = OpenMesh::Vec3d;
};

// A half-edge triangle mesh with vertex and face normals, status flags for deletion and
// vertex colours, file input and output through OpenMesh, and a few measures. Measures
// skip deleted vertices and edges; over an empty mesh they give 0.
class TriMesh : public OpenMesh::TriMesh_ArrayKernelT<Traits> {
public:
  TriMesh();

  // Reads a mesh file, the format chosen by the file name; the mesh is emptied first.
  // Normals the file does not bring are computed. False, with a line on standard error,
  // when the file cannot be read.
  bool read(const std::string& fileName);
  // Writes the mesh with six significant digits; false, with a line on standard error,
  // when the file cannot be written.
  bool write(const std::string& fileName) const;

  void scale(double s);
  void translate(double dx, double dy, double dz);
  void translate(const Point& offset);

  // Position, normal or colour of vertex or face i; zero for an index outside the mesh.
  Point getVertex(int i) const;
  Normal getVertexNormal(int i) const;
  Normal getFacetNormal(int i) const;
  Color getColor(int i) const;

  Point calc_center_of_geometry() const;
  double calc_max_radius() const;  // largest distance of a vertex from the origin
  double calc_min_radius() const;  // smallest distance of a vertex from the origin
  double calc_max_x() const;
  double calc_min_x() const;
  double calc_max_y() const;
  double calc_min_y() const;
  double calc_max_z() const;
  double calc_min_z() const;
  double calc_avg_edgeLength() const;
  Point calc_min() const;  // componentwise smallest vertex position
  Point calc_max() const;  // componentwise largest vertex position

private:
  // Extreme of one coordinate over the vertices; 0 without vertices.
  double extreme(int axis, bool largest) const;
};

}  // namespace trov
