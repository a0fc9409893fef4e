#pragma once

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polyhedron_3.h>

#include <vector>

class Volume;

// The three-dimensional convex hull of a model's points as loaded, with its facets ranked
// as candidates for the face the model should stand on. The lay-flat tool builds one per
// request: clear(), set model, run().
//
// A lay-flat rotation is four floats: the angle in degrees, then the x, y, z of the axis
// (model frame, not normalised). Turning the model about that axis by that angle,
// right-handed, turns the chosen facet's outward normal onto the down direction.
class StaticChull {
public:
  using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
  using Point_3 = Kernel::Point_3;
  using Vector_3 = Kernel::Vector_3;
  using Polyhedron = CGAL::Polyhedron_3<Kernel>;
  using Halfedge_handle = Polyhedron::Halfedge_handle;
  using Facet_handle = Polyhedron::Facet_handle;

  // One hull facet. Its corners are A (source of halfedge), B (its target) and C (target of
  // the next halfedge), counterclockwise seen from outside.
  struct FacetInfo {
    Halfedge_handle halfedge;
    double plane[4] = {0.0, 0.0, 0.0, 0.0};  // a, b, c = (B - A) x (C - A), not normalised; d = -(n . A)
    double area = 0.0;                       // square millimetres, Heron's formula
    double angle = 0.0;                      // degrees between the outward normal and up
  };

  std::vector<FacetInfo> facetList;  // ranked best first after run() or SortFaceHandles()
  Polyhedron hull;
  std::vector<Point_3> points;  // the model's points as loaded, millimetres
  Volume* model = nullptr;      // not owned; set by the caller before run()

  StaticChull() = default;
  ~StaticChull() = default;
  StaticChull(const StaticChull&) = delete;
  StaticChull& operator=(const StaticChull&) = delete;

  void clear();
  // Replaces the point list with the model's as-loaded vertex positions, duplicates kept.
  void init();
  // Builds the hull, ranks its facets for the up direction (model frame, unit length) and
  // writes the lay-flat rotation of the best facet. False, with a zero rotation, an empty
  // facet list and a line on standard output saying why, when there is no model or its
  // points are not all finite or span no plane (fewer than three points off one line).
  bool run(float rotation[4], const float up[3]);
  // Rebuilds and ranks the facet list of the current hull for another up direction.
  void SortFaceHandles(const float up[3]);
  // Lay-flat rotation of the facet at that rank; false with a zero rotation when the
  // position is not below the facet count.
  bool GetRotationMatrix(float rotation[4], const float up[3], int position) const;
  void setUpRotationMatrix(float rotation[4], const float up[3], FacetInfo facet) const;
  // Builds the record of one hull facet and appends it to the facet list.
  void FacetInfoUpdate(Facet_handle facet, const float up[3]);

  static double calcF_Area(const Point_3& a, const Point_3& b, const Point_3& c);
  // Unit normal (q - p) x (r - q); the zero vector for a degenerate triangle.
  static Vector_3 getNormal(const Point_3& p, const Point_3& q, const Point_3& r);
  // Cross product of the two points taken as vectors, not normalised.
  static Vector_3 getNormal(const Point_3& a, const Point_3& b);

  // Shared with the incremental hull, which ranks and turns its faces the same way.
  // Heron's formula over three side lengths; 0 where rounding makes the product negative.
  static double heronArea(double u, double v, double w);
  // Degrees between a unit normal and up; the product is clamped so that rounding past +-1
  // cannot give a NaN that would break the ranking.
  static double angleToUp(double nx, double ny, double nz, const float up[3]);
  // Ranking key area / (180 - angle): large facets and facets that already face down first.
  // A facet facing straight down gets +infinity (never NaN, even with a zero area).
  static double rankKey(double area, double angle);
  // The rotation that turns the unit normal n onto -up. A normal facing straight up would
  // give the angle 180 about a zero axis; it is given an axis perpendicular to up instead.
  static void layFlatRotation(float rotation[4], const float up[3], double nx, double ny, double nz);

private:
  // The hull of the point list, computed with CGAL, into hull.
  void buildHull();
  // Unit outward normal of a facet from its corners A, B, C; zero when degenerate.
  static Vector_3 facetNormal(Halfedge_handle halfedge);
  void fail(float rotation[4], const char* reason);
};
