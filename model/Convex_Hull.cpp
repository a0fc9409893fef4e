/*
 * Grows a convex hull from a model's loaded points and picks the face on which the model can best
 * be laid flat. run() copies the points, builds a tetrahedron and then alternates step1, which
 * chooses a point and the faces to replace, with step2, which cuts them out and fans the hole to
 * that point. The two steps share visibleFaces and apex, and each face carries its own farthest
 * point as mesh properties, so the search for the next point reads faces instead of rescanning
 * points. Ranking starts once the growth has stopped.
 */
#include "model/Convex_Hull.h"

#include "model/StaticChull.h"
#include "model/Volume.h"

#include <algorithm>
#include <cmath>

Convex_Hull::Convex_Hull()
{
  // Looked up by name first, so a mesh that already has the property does not get a second one.
  if (!mesh.get_property_handle(vertexIdxProperty, "Vertex_idx")) mesh.add_property(vertexIdxProperty, "Vertex_idx");
  if (!mesh.get_property_handle(checkFaceDistProperty, "checkFace_dist"))
    mesh.add_property(checkFaceDistProperty, "checkFace_dist");
  for (FaceHandle f : mesh.faces()) {
    mesh.property(vertexIdxProperty, f) = -1;
    mesh.property(checkFaceDistProperty, f) = 2147483647.0;
  }
}

void Convex_Hull::reset()
{
  mesh.clear();
  apex = VertexHandle();
  visibleFaces.clear();
  usedPoints.clear();
  done = false;
  facetList.clear();
  neighborList.clear();
  points.clear();
}

void Convex_Hull::clear()
{
  reset();
  model = nullptr;
}

bool Convex_Hull::fail(float rotation[4])
{
  // Drops a half-built hull, so a failed run leaves no faces or ranking from it behind.
  reset();
  std::fill(rotation, rotation + 4, 0.0f);
  return false;
}

bool Convex_Hull::run(float rotation[4], const float up[3])
{
  reset();
  if (!model) return fail(rotation);
  points.reserve(model->vertices.size());
  for (const VolumeVertex& v : model->vertices) {
    const FPoint3& p = v.loadedPos;
    // Checked before any geometry is built, because comparisons with NaN are false and would upset
    // the extreme and farthest point searches.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return fail(rotation);
    points.emplace_back(p.x, p.y, p.z);
  }

  int a = 0, b = 0, c = 0, d = 0;
  if (!makeSimplex(a, b, c, d) || !newTetrahedron(a, b, c, d)) return fail(rotation);
  for (int iteration = 0; iteration < kMaxIterations && !done; ++iteration) {
    mesh.update_normals();
    step1();
    // step2 needs the region and the apex that a successful step1 leaves; once done is set, apex
    // is still the vertex of an earlier round.
    if (!done) step2();
  }

  updateF_Area(up);
  if (facetList.empty()) return fail(rotation);
  setUpRotationMatrix(rotation, up, facetList.front());
  return true;
}

bool Convex_Hull::makeSimplex(int& a, int& b, int& c, int& d) const
{
  const int count = static_cast<int>(points.size());
  if (count < 4) return false;
  // All four start at point 0, and the strict comparisons below keep the earlier point on a tie.
  a = b = c = d = 0;
  for (int i = 1; i < count; ++i) {
    const Point& p = points[static_cast<std::size_t>(i)];
    if (p[0] < points[static_cast<std::size_t>(a)][0]) a = i;
    if (p[0] > points[static_cast<std::size_t>(d)][0]) d = i;
    if (p[1] > points[static_cast<std::size_t>(b)][1]) b = i;
    if (p[2] > points[static_cast<std::size_t>(c)][2]) c = i;
  }
  // The largest coordinate on one axis among the points other than the four chosen; -1
  // when none is left.
  const auto bestOther = [&](int axis) {
    int best = -1;
    for (int i = 0; i < count; ++i) {
      if (i == a || i == b || i == c || i == d) continue;
      if (best < 0 || points[static_cast<std::size_t>(i)][axis] > points[static_cast<std::size_t>(best)][axis])
        best = i;
    }
    return best;
  };
  // Clashes are settled in the order c, b, d, and a is never replaced. If point 5 is highest in
  // both y and z, c moves to the next best point in z and b keeps 5, unless 5 is also a or d.
  if (c == a || c == b || c == d) c = bestOther(2);
  if (c < 0) return false;
  if (b == a || b == c || b == d) b = bestOther(1);
  if (b < 0) return false;
  // By now d can only clash with a, which means that all x are equal; a replacement is still
  // chosen, and newTetrahedron then refuses the flat set.
  if (d == a || d == b || d == c) d = bestOther(0);
  return d >= 0;
}

bool Convex_Hull::newTetrahedron(int a, int b, int c, int d)
{
  const Point& pa = points[static_cast<std::size_t>(a)];
  const Point ab = points[static_cast<std::size_t>(b)] - pa;
  const Point ac = points[static_cast<std::size_t>(c)] - pa;
  const Point ad = points[static_cast<std::size_t>(d)] - pa;
  // Four points in one plane give faces without a normal; nothing could be added to them.
  const double scale = std::max({ab.norm(), ac.norm(), ad.norm()});
  // In OpenMesh % is the cross and | the dot product, so the left side is six times the volume.
  // The cube of the longest edge from a makes the limit independent of model size: for 100 mm it
  // is 0.001 cubic millimetres. Coinciding points give 0 > 0 and are refused as well.
  if (!(std::fabs(ab | (ac % ad)) > 1e-9 * scale * scale * scale)) return false;

  const VertexHandle v1 = mesh.add_vertex(points[static_cast<std::size_t>(a)]);
  const VertexHandle v2 = mesh.add_vertex(points[static_cast<std::size_t>(b)]);
  const VertexHandle v3 = mesh.add_vertex(points[static_cast<std::size_t>(c)]);
  const VertexHandle v4 = mesh.add_vertex(points[static_cast<std::size_t>(d)]);
  // Marked before the faces are added, because each new face at once scans for its farthest point
  // and must not pick a corner of the tetrahedron.
  usedPoints.assign(points.size(), false);
  for (int i : {a, b, c, d}) usedPoints[static_cast<std::size_t>(i)] = true;
  // The last argument is the corner opposite the face. The four triples run every shared edge in
  // opposite directions, so either all are flipped or none, and they join into a closed surface.
  my_add_face(v1, v3, v2, v4);
  my_add_face(v1, v2, v4, v3);
  my_add_face(v1, v4, v3, v2);
  my_add_face(v2, v3, v4, v1);
  return true;
}

Convex_Hull::FaceHandle Convex_Hull::my_add_face(VertexHandle p, VertexHandle q, VertexHandle r, VertexHandle o)
{
  const Point& pp = mesh.point(p);
  const Point n = (mesh.point(q) - pp) % (mesh.point(r) - pp);
  // n is the normal of p, q, r; when o lies on its positive side that order faces inwards, so q
  // and r are swapped.
  const FaceHandle face = ((mesh.point(o) - pp) | n) > 0.0 ? mesh.add_face(p, r, q) : mesh.add_face(p, q, r);
  // The mesh returns an invalid handle for a triangle it cannot attach, and no normal or property
  // may be written through that.
  if (!face.is_valid()) return face;
  mesh.set_normal(face, mesh.calc_face_normal(face));
  setFarthestPoint(face, false);
  return face;
}

Convex_Hull::FaceHandle Convex_Hull::my_add_face(VertexHandle p, VertexHandle q, VertexHandle r)
{
  const FaceHandle face = mesh.add_face(p, q, r);
  if (!face.is_valid()) return face;
  mesh.set_normal(face, mesh.calc_face_normal(face));
  // The winding is taken as given here, so the caller must pass the corners in outward order.
  setFarthestPoint(face, true);
  return face;
}

void Convex_Hull::setFarthestPoint(FaceHandle face, bool keepFarOnly)
{
  const Point normal = mesh.normal(face);
  const Point centroid = Cog(face);
  bool anyInFront = false;
  int farthest = -1;
  double distance = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The normal has unit length, so this is the signed distance from the face's plane in
    // millimetres.
    const double s = (points[i] - centroid) | normal;
    if (!(s > 0.0)) continue;
    anyInFront = true;
    // A point that is already a vertex can still seem to lie in front through rounding. It is no
    // candidate; when only such points are in front, farthest stays -1.
    if (usedPoints[i]) continue;
    if (farthest < 0 || s > distance) {
      farthest = static_cast<int>(i);
      distance = s;
    }
  }
  if (!anyInFront) {
    mesh.property(vertexIdxProperty, face) = -1;
    return;
  }
  mesh.property(vertexIdxProperty, face) = farthest;
  mesh.property(checkFaceDistProperty, face) = distance;
  if (keepFarOnly && distance < kMinDistance) mesh.property(vertexIdxProperty, face) = -1;
}

Convex_Hull::Point Convex_Hull::Cog(FaceHandle face) const
{
  Point sum(0.0, 0.0, 0.0);
  for (VertexHandle v : mesh.fv_range(face)) sum += mesh.point(v);
  // Dividing by 3 relies on every face being a triangle.
  return sum / 3.0;
}

bool Convex_Hull::updateHandle(FaceHandle& face, int& point) const
{
  double best = 0.0;
  bool found = false;
  bool coincides = false;
  for (FaceHandle f : mesh.faces()) {
    const int candidate = mesh.property(vertexIdxProperty, f);
    // A face scans the points only when it is made, so its candidate may have become a vertex
    // through another face since then; such a face is passed over.
    if (candidate < 0 || static_cast<std::size_t>(candidate) >= usedPoints.size() ||
        usedPoints[static_cast<std::size_t>(candidate)])
      continue;
    const double distance = mesh.property(checkFaceDistProperty, f);
    if (!(distance > best)) continue;
    best = distance;
    face = f;
    point = candidate;
    found = true;
    // A point on a corner of its face would add a vertex twice.
    for (VertexHandle v : mesh.fv_range(f)) {
      if (mesh.point(v) == points[static_cast<std::size_t>(candidate)]) coincides = true;
    }
  }
  // Faces of the first tetrahedron may store a candidate nearer than kMinDistance, so the limit is
  // applied here too.
  return found && !coincides && best >= kMinDistance;
}

void Convex_Hull::makeNeighbor(std::vector<FaceHandle>& faces) const
{
  faces.clear();
  // Collects every face of the mesh, not just those around one face.
  for (FaceHandle f : mesh.faces()) faces.push_back(f);
}

void Convex_Hull::makeBoundaries(std::vector<FaceHandle>& visible, const std::vector<FaceHandle>& faces,
                                 const Point& point) const
{
  // Appends without emptying visible, so the caller has to clear it first, as step1 does.
  for (FaceHandle f : faces) {
    if (((point - Cog(f)) | mesh.normal(f)) > 0.0) visible.push_back(f);
  }
}

void Convex_Hull::makeBoundaryHehs(std::vector<HalfedgeHandle>& rim) const
{
  rim.clear();
  // The hull is closed before step2 deletes faces, so the boundary halfedges found here are the
  // rim of the hole.
  for (HalfedgeHandle h : mesh.halfedges()) {
    if (mesh.is_boundary(h)) rim.push_back(h);
  }
}

void Convex_Hull::addFromBoundary(VertexHandle vertex, const std::vector<HalfedgeHandle>& rim)
{
  // A boundary halfedge is the side of its edge that lacks a face. Using its own direction for the
  // new triangle fills that side and gives the fan the same winding as its neighbours. The rim was
  // collected beforehand because each added face changes the boundary.
  for (HalfedgeHandle h : rim) my_add_face(mesh.from_vertex_handle(h), mesh.to_vertex_handle(h), vertex);
  mesh.update_face_normals();
}

void Convex_Hull::step1()
{
  visibleFaces.clear();
  mesh.update_normals();
  FaceHandle face;
  int point = -1;
  if (!updateHandle(face, point)) {
    done = true;
    return;
  }
  const Point& p = points[static_cast<std::size_t>(point)];
  std::vector<FaceHandle> all;
  makeNeighbor(all);
  makeBoundaries(visibleFaces, all, p);
  // Rounding can let a face elsewhere seem to see a point that lies nearly in its plane,
  // and faces exactly in the point's plane do not see it. Only the faces joined to the
  // chosen one are replaced, and only when they form one disc: its rim is the one loop
  // that a fan to the new point closes. Anything else would tear the hull, so the
  // construction ends here with the hull it has.
  keepRegionOf(face);
  if (!visibleRegionIsDisc()) {
    visibleFaces.clear();
    done = true;
    return;
  }
  // Added only after the region has passed the test, so a refused point leaves no loose vertex in
  // the mesh.
  apex = mesh.add_vertex(p);
  usedPoints[static_cast<std::size_t>(point)] = true;
}

void Convex_Hull::keepRegionOf(FaceHandle face)
{
  // Marks per face: 0 does not see the point, 1 sees it, 2 is already in the region.
  std::vector<char> visible(mesh.n_faces(), 0);
  for (FaceHandle f : visibleFaces) visible[static_cast<std::size_t>(f.idx())] = 1;
  std::vector<FaceHandle> region;
  // If the chosen face does not see the point itself, the region stays empty and
  // visibleRegionIsDisc then ends the construction.
  if (face.is_valid() && visible[static_cast<std::size_t>(face.idx())]) {
    visible[static_cast<std::size_t>(face.idx())] = 2;
    region.push_back(face);
    // The region grows while it is walked, so the loop goes by index and reads the size anew each
    // time.
    for (std::size_t i = 0; i < region.size(); ++i) {
      for (FaceHandle g : mesh.ff_range(region[i])) {
        if (visible[static_cast<std::size_t>(g.idx())] != 1) continue;
        visible[static_cast<std::size_t>(g.idx())] = 2;
        region.push_back(g);
      }
    }
  }
  visibleFaces.swap(region);
}

bool Convex_Hull::visibleRegionIsDisc() const
{
  if (visibleFaces.empty()) return false;
  std::vector<char> visible(mesh.n_faces(), 0);
  for (FaceHandle f : visibleFaces) visible[static_cast<std::size_t>(f.idx())] = 1;
  // The rim: per rim vertex the rim halfedge leaving it. A vertex left twice pinches the
  // region; a walk that does not come round through every rim halfedge means several loops.
  std::vector<HalfedgeHandle> leaving(mesh.n_vertices());
  std::size_t rimLength = 0;
  HalfedgeHandle start;
  for (FaceHandle f : visibleFaces) {
    for (HalfedgeHandle h : mesh.fh_range(f)) {
      const FaceHandle across = mesh.opposite_face_handle(h);
      // An edge with visible faces on both sides lies inside the region and is not part of its
      // rim.
      if (across.is_valid() && visible[static_cast<std::size_t>(across.idx())]) continue;
      HalfedgeHandle& slot = leaving[static_cast<std::size_t>(mesh.from_vertex_handle(h).idx())];
      if (slot.is_valid()) return false;
      slot = h;
      start = h;
      ++rimLength;
    }
  }
  // A region covering the whole hull has no rim, and start would still be invalid for the walk
  // below.
  if (rimLength < 3) return false;
  std::size_t walked = 0;
  HalfedgeHandle h = start;
  do {
    h = leaving[static_cast<std::size_t>(mesh.to_vertex_handle(h).idx())];
    if (!h.is_valid() || ++walked > rimLength) return false;
  } while (h != start);
  // A ring-shaped region with loops of 3 and 5 halfedges has a rimLength of 8, but the walk comes
  // back after 3 or 5 steps, so it is refused.
  return walked == rimLength;
}

void Convex_Hull::step2()
{
  // Deleting with true also drops vertices left without a face. The apex is not a corner of these
  // faces, so it survives although nothing uses it yet.
  for (FaceHandle f : visibleFaces) mesh.delete_face(f, true);
  // The collection renumbers vertices; the apex handle is carried along.
  std::vector<VertexHandle*> vertexHandles{&apex};
  std::vector<HalfedgeHandle*> halfedgeHandles;
  std::vector<FaceHandle*> faceHandles;
  mesh.garbage_collection(vertexHandles, halfedgeHandles, faceHandles, true, true, true);
  // Gathered after the collection, which renumbers halfedges and would make earlier handles stale.
  std::vector<HalfedgeHandle> rim;
  makeBoundaryHehs(rim);
  addFromBoundary(apex, rim);
  // These handles name deleted or renumbered faces by now.
  visibleFaces.clear();
}

double Convex_Hull::calcF_Area(FaceHandle face) const
{
  Point corner[3];
  int k = 0;
  for (VertexHandle v : mesh.fv_range(face)) {
    if (k < 3) corner[k] = mesh.point(v);
    ++k;
  }
  // Each length is the side opposite the corner with the same index.
  return StaticChull::heronArea((corner[1] - corner[2]).norm(), (corner[2] - corner[0]).norm(),
                                (corner[0] - corner[1]).norm());
}

void Convex_Hull::CheckTwoNeighborLoop(FaceHandle face)
{
  neighborList.clear();
  std::vector<VertexHandle> corners;
  for (VertexHandle v : mesh.fv_range(face)) corners.push_back(v);
  for (VertexHandle v : corners) {
    for (FaceHandle g : mesh.vf_range(v)) neighborList.push_back(g);
  }
  // Fixed before the list grows, so only the first ring, the faces touching a corner of face, is
  // expanded and the second is not.
  const std::size_t firstRing = neighborList.size();
  for (std::size_t i = 0; i < firstRing; ++i) {
    for (VertexHandle w : mesh.fv_range(neighborList[i])) {
      // The faces around the corners are already in the list from the first ring.
      if (std::find(corners.begin(), corners.end(), w) != corners.end()) continue;
      for (FaceHandle g : mesh.vf_range(w)) neighborList.push_back(g);
    }
  }
  // A face is met once per shared corner, the face itself three times over; without removing
  // repeats its area would be summed as often.
  std::sort(neighborList.begin(), neighborList.end());
  neighborList.erase(std::unique(neighborList.begin(), neighborList.end()), neighborList.end());
}

void Convex_Hull::updateF_Area(const float up[3])
{
  facetList.clear();
  const std::size_t count = mesh.n_faces();
  std::vector<double> angle(count, 0.0);
  std::vector<double> area(count, 0.0);
  // Angles and areas are completed for all faces first, because the second loop reads those of
  // neighbours with higher indices. Indexing by handle needs face numbers without gaps, which the
  // collection in step2 restores.
  for (FaceHandle f : mesh.faces()) {
    const Point& n = mesh.normal(f);
    angle[static_cast<std::size_t>(f.idx())] = StaticChull::angleToUp(n[0], n[1], n[2], up);
    area[static_cast<std::size_t>(f.idx())] = calcF_Area(f);
  }
  for (FaceHandle f : mesh.faces()) {
    const std::size_t i = static_cast<std::size_t>(f.idx());
    double widened = area[i];
    CheckTwoNeighborLoop(f);
    // The face itself is in its own two-ring, so its area counts twice.
    for (FaceHandle g : neighborList) {
      const std::size_t j = static_cast<std::size_t>(g.idx());
      // Compares the tilt against up, not the two normals. A face of area 10 at 30 degrees with
      // one neighbour of area 4 at 30.6 becomes 10 + 10 + 4 = 24; a neighbour at 31.2 adds
      // nothing.
      if (std::fabs(angle[j] - angle[i]) < 1.0) widened += area[j];
    }
    facetList.push_back({f.idx(), widened, angle[i]});
  }
  // Stable, so faces with equal keys keep their mesh order and the first of them is used by run().
  std::stable_sort(facetList.begin(), facetList.end(), [](const f_area& x, const f_area& y) {
    return StaticChull::rankKey(x.area, x.angle) > StaticChull::rankKey(y.area, y.angle);
  });
}

void Convex_Hull::setUpRotationMatrix(float rotation[4], const float up[3], const f_area& facet) const
{
  // The facet refers to its face by index, so it only fits the mesh it was ranked on; an index
  // outside gives the zero rotation.
  if (facet.face < 0 || static_cast<std::size_t>(facet.face) >= mesh.n_faces()) {
    std::fill(rotation, rotation + 4, 0.0f);
    return;
  }
  const Point& n = mesh.normal(FaceHandle(facet.face));
  StaticChull::layFlatRotation(rotation, up, n[0], n[1], n[2]);
}
