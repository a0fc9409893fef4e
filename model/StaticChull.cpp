/*
 * Ranks the facets of a model's convex hull as faces to stand on and gives the rotation that lays
 * one of them down. run copies and checks the model's points, has buildHull fill hull, lets
 * SortFaceHandles turn the facets into ranked records, and writes the rotation for the first.
 * Those records hold handles into hull, so rebuilding or clearing the hull makes facetList stale.
 * The up direction is not stored: pass GetRotationMatrix the one the list was ranked for. The
 * static helpers work on plain numbers or points and need no hull.
 */
#include "model/StaticChull.h"

#include "common/Diagnostics.h"
#include "model/Volume.h"

#include <CGAL/Polyhedron_incremental_builder_3.h>
#include <CGAL/convex_hull_3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <numeric>

namespace {

constexpr double kPi = 3.141592653589793;

using Triangle = std::array<std::size_t, 3>;

// A closed triangulated hull: the only indexed output that CGAL gives complete. (For
// points in one plane its indexed output is not a valid triangle list.)
bool isClosedHull(const std::vector<StaticChull::Point_3>& vertices, const std::vector<Triangle>& triangles)
{
  // By Euler's formula a closed triangulated surface of this kind with V vertices has 2V - 4
  // triangles: 4 for a tetrahedron, 12 for the 8 corners of a cube. The size is tested first
  // because the unsigned 2V - 4 would wrap around for fewer than two vertices.
  if (vertices.size() < 4 || triangles.size() != 2 * vertices.size() - 4) return false;
  for (const Triangle& t : triangles) {
    if (t[0] >= vertices.size() || t[1] >= vertices.size() || t[2] >= vertices.size()) return false;
  }
  return true;
}

// Fills a polyhedron from CGAL's indexed hull output in one pass, far faster than its
// generic copy into a polyhedron.
class HullBuilder : public CGAL::Modifier_base<StaticChull::Polyhedron::HalfedgeDS> {
public:
  HullBuilder(const std::vector<StaticChull::Point_3>& vertices, const std::vector<Triangle>& triangles)
      : vertices(vertices), triangles(triangles)
  {
  }

  void operator()(StaticChull::Polyhedron::HalfedgeDS& hds) override
  {
    CGAL::Polyhedron_incremental_builder_3<StaticChull::Polyhedron::HalfedgeDS> builder(hds, true);
    builder.begin_surface(vertices.size(), triangles.size(), 3 * triangles.size());
    // Vertices go in before facets, because a triangle's indices count them in the order they were
    // added.
    for (const StaticChull::Point_3& p : vertices) builder.add_vertex(p);
    for (const Triangle& t : triangles) builder.add_facet(t.begin(), t.end());
    builder.end_surface();
  }

private:
  // References, not copies: both lists must outlive the builder. buildHull keeps them as locals
  // around the delegate call.
  const std::vector<StaticChull::Point_3>& vertices;
  const std::vector<Triangle>& triangles;
};

}  // namespace

void StaticChull::clear()
{
  facetList.clear();
  points.clear();
  hull.clear();
  model = nullptr;
}

void StaticChull::init()
{
  points.clear();
  if (!model) return;
  points.reserve(model->vertices.size());
  for (const VolumeVertex& v : model->vertices) points.emplace_back(v.loadedPos.x, v.loadedPos.y, v.loadedPos.z);
}

// Shared way out of run: with facetList empty, a later GetRotationMatrix also refuses, whatever
// the position.
void StaticChull::fail(float rotation[4], const char* reason)
{
  facetList.clear();
  hull.clear();
  std::fill(rotation, rotation + 4, 0.0f);
  diagnostic(lcModel(), "Make ConvexHull : %s\n", reason);
}

bool StaticChull::run(float rotation[4], const float up[3])
{
  facetList.clear();
  hull.clear();
  if (!model) {
    fail(rotation, "no model");
    return false;
  }
  init();
  // The exact predicates cannot order NaN or infinite coordinates; CGAL would assert.
  for (const Point_3& p : points) {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) {
      fail(rotation, "the model has coordinates that are not finite numbers");
      return false;
    }
  }

  // std::clock counts processor time, not elapsed time. The figure covers building the hull and
  // setting its planes, not the ranking.
  const std::clock_t start = std::clock();
  buildHull();
  for (Polyhedron::Facet_iterator f = hull.facets_begin(); f != hull.facets_end(); ++f) {
    const Halfedge_handle h = f->halfedge();
    const Point_3& a = h->prev()->vertex()->point();
    const Point_3& b = h->vertex()->point();
    const Point_3& c = h->next()->vertex()->point();
    // The corners run counterclockwise seen from outside, so this product points outward. For A
    // (0,0,2), B (1,0,2), C (0,1,2) it is (0,0,1), and the plane's last term is -2.
    const Vector_3 n = CGAL::cross_product(b - a, c - a);
    f->plane() = Kernel::Plane_3(n.x(), n.y(), n.z(), -(n.x() * a.x() + n.y() * a.y() + n.z() * a.z()));
  }
  diagnostic(lcModel(), "Make ConvexHull : %lf sec\n", static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);

  // Points that coincide or lie on one line leave only isolated hull vertices.
  if (hull.size_of_facets() == 0) {
    fail(rotation, "the model's points span no plane");
    return false;
  }
  SortFaceHandles(up);
  // SortFaceHandles makes one record per hull facet, so after the check above there is a first
  // one.
  setUpRotationMatrix(rotation, up, facetList.front());
  return true;
}

void StaticChull::buildHull()
{
  hull.clear();
  std::vector<Point_3> vertices;
  std::vector<Triangle> triangles;
  CGAL::convex_hull_3(points.begin(), points.end(), vertices, triangles);
  if (isClosedHull(vertices, triangles)) {
    HullBuilder builder(vertices, triangles);
    hull.delegate(builder);
  }
  // A flat or degenerate point set, or a builder that refused the surface: CGAL's own
  // polyhedron output, which also handles points in one plane.
  if (hull.size_of_facets() == 0) CGAL::convex_hull_3(points.begin(), points.end(), hull);
}

void StaticChull::SortFaceHandles(const float up[3])
{
  facetList.clear();
  facetList.reserve(hull.size_of_facets());
  for (Polyhedron::Facet_iterator f = hull.facets_begin(); f != hull.facets_end(); ++f) FacetInfoUpdate(f, up);
  // Each key once, then a stable sort of positions, so that facets of equal rank keep the
  // hull's order from one run to the next.
  std::vector<double> keys(facetList.size());
  // keys and order refer to positions in facetList, so the list must stay as it is until the
  // ranked copy is complete.
  for (std::size_t i = 0; i < facetList.size(); ++i) keys[i] = rankKey(facetList[i].area, facetList[i].angle);
  std::vector<std::size_t> order(facetList.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  // Largest key first. stable_sort needs a consistent ordering, which a NaN key would break;
  // rankKey returns infinity for a NaN angle, and infinite keys count as equal.
  std::stable_sort(order.begin(), order.end(), [&keys](std::size_t x, std::size_t y) { return keys[x] > keys[y]; });
  std::vector<FacetInfo> ranked;
  ranked.reserve(facetList.size());
  for (std::size_t i : order) ranked.push_back(facetList[i]);
  facetList.swap(ranked);
}

bool StaticChull::GetRotationMatrix(float rotation[4], const float up[3], int position) const
{
  if (position < 0 || static_cast<std::size_t>(position) >= facetList.size()) {
    std::fill(rotation, rotation + 4, 0.0f);
    return false;
  }
  setUpRotationMatrix(rotation, up, facetList[static_cast<std::size_t>(position)]);
  return true;
}

void StaticChull::setUpRotationMatrix(float rotation[4], const float up[3], FacetInfo facet) const
{
  // The normal is taken afresh from the hull because the one in facet.plane is not of unit length,
  // which layFlatRotation needs. The handle must therefore still belong to the current hull.
  const Vector_3 n = facetNormal(facet.halfedge);
  layFlatRotation(rotation, up, n.x(), n.y(), n.z());
}

void StaticChull::FacetInfoUpdate(Facet_handle facet, const float up[3])
{
  FacetInfo info;
  info.halfedge = facet->halfedge();
  const Point_3& a = info.halfedge->prev()->vertex()->point();
  const Point_3& b = info.halfedge->vertex()->point();
  const Point_3& c = info.halfedge->next()->vertex()->point();
  const Vector_3 n = CGAL::cross_product(b - a, c - a);
  info.plane[0] = n.x();
  info.plane[1] = n.y();
  info.plane[2] = n.z();
  info.plane[3] = -(n.x() * a.x() + n.y() * a.y() + n.z() * a.z());
  info.area = calcF_Area(a, b, c);
  // Of the record's figures, only the angle depends on up. A degenerate facet has a zero normal
  // here, which gives 90 degrees; its area near 0 then puts it towards the end of the ranking.
  const Vector_3 unit = facetNormal(info.halfedge);
  info.angle = angleToUp(unit.x(), unit.y(), unit.z(), up);
  facetList.push_back(info);
}

double StaticChull::calcF_Area(const Point_3& a, const Point_3& b, const Point_3& c)
{
  return heronArea(std::sqrt(CGAL::squared_distance(b, c)), std::sqrt(CGAL::squared_distance(c, a)),
                   std::sqrt(CGAL::squared_distance(a, b)));
}

StaticChull::Vector_3 StaticChull::getNormal(const Point_3& p, const Point_3& q, const Point_3& r)
{
  // r - q differs from r - p only by q - p, which adds nothing to the product, so this points the
  // same way as (q - p) x (r - p).
  const Vector_3 n = CGAL::cross_product(q - p, r - q);
  const double length = std::sqrt(n.squared_length());
  if (!(length > 0.0)) return Vector_3(0.0, 0.0, 0.0);
  return n / length;
}

StaticChull::Vector_3 StaticChull::getNormal(const Point_3& a, const Point_3& b)
{
  return CGAL::cross_product(a - CGAL::ORIGIN, b - CGAL::ORIGIN);
}

StaticChull::Vector_3 StaticChull::facetNormal(Halfedge_handle halfedge)
{
  const Point_3& a = halfedge->prev()->vertex()->point();
  const Point_3& b = halfedge->vertex()->point();
  const Point_3& c = halfedge->next()->vertex()->point();
  const Vector_3 n = CGAL::cross_product(b - a, c - a);
  const double length = std::sqrt(n.squared_length());
  // Written as a negated test so that a NaN length also ends in the zero vector instead of a
  // division.
  if (!(length > 0.0)) return Vector_3(0.0, 0.0, 0.0);
  return n / length;
}

// The order of the sides does not matter. Sides 3, 4 and 5 give s = 6, the product 6 * 3 * 2 * 1 =
// 36 and the area 6.
double StaticChull::heronArea(double u, double v, double w)
{
  const double s = (u + v + w) / 2.0;
  const double product = s * (s - u) * (s - v) * (s - w);
  return product > 0.0 ? std::sqrt(product) : 0.0;
}

// With up (0,0,1), a normal of (0,0,1) gives 0, a sideways one 90 and (0,0,-1) gives 180, the
// facet the model already stands on.
double StaticChull::angleToUp(double nx, double ny, double nz, const float up[3])
{
  const double dot = nx * up[0] + ny * up[1] + nz * up[2];
  return std::acos(std::clamp(dot, -1.0, 1.0)) * 180.0 / kPi;
}

// Direction can outweigh size: an area of 100 at 170 degrees gets 100 / 10 = 10 and beats 500 at
// 90 degrees, which gets about 5.6.
double StaticChull::rankKey(double area, double angle)
{
  const double rest = 180.0 - angle;
  if (!(rest > 0.0)) return std::numeric_limits<double>::infinity();
  return area / rest;
}

// The axis is up x n, about which a right-handed turn carries n away from up, and the angle is
// what is missing to -up. For up (0,0,1) and n (1,0,0) that is 90 degrees about (0,1,0), which
// takes x to -z.
void StaticChull::layFlatRotation(float rotation[4], const float up[3], double nx, double ny, double nz)
{
  const double dot = nx * up[0] + ny * up[1] + nz * up[2];
  double axis[3] = {up[1] * nz - up[2] * ny, up[2] * nx - up[0] * nz, up[0] * ny - up[1] * nx};
  const double angle = std::acos(std::clamp(-dot, -1.0, 1.0)) * 180.0 / kPi;
  // The product also vanishes for a normal that already points down, but there the angle is 0 and
  // no axis is needed; the test on the angle tells the two apart.
  if (axis[0] == 0.0 && axis[1] == 0.0 && axis[2] == 0.0 && angle > 90.0) {
    // Any axis perpendicular to up turns an upward normal down: take up x X, or up x Y
    // when up lies along X.
    axis[0] = 0.0;
    axis[1] = up[2];
    axis[2] = -up[1];
    // For up (1,0,0) both are zero, and up x Y gives the axis (0,0,1).
    if (axis[1] == 0.0 && axis[2] == 0.0) {
      axis[0] = -up[2];
      axis[1] = 0.0;
      axis[2] = up[0];
    }
  }
  rotation[0] = static_cast<float>(angle);
  // The length of up x n is the sine of the angle, so the axis can be very short when the normal
  // is close to vertical; whoever applies the rotation has to normalise it.
  for (int i = 0; i < 3; ++i) rotation[i + 1] = static_cast<float>(axis[i]);
}
