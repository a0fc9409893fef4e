#pragma once

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// Two-dimensional regions of the slicing engine. Coordinates are ClipperLib::IntPoint,
// signed 64-bit micrometres of the build plate. A path used as a polygon is closed
// implicitly (the first point is never repeated at the end); used as a fill line it is an
// open path of two or more points.
namespace engine {

// Square root of a non-negative 64-bit value, truncated to an integer (exact, unlike a
// plain double square root for large values).
inline std::int64_t truncatedSqrt(std::int64_t value)
{
  if (value <= 0) return 0;
  std::int64_t root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
  while (root > 0 && root > value / root) --root;
  while ((root + 1) <= value / (root + 1)) ++root;
  return root;
}

// Squared distance of two points in square micrometres.
inline std::int64_t squaredDistance(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
  const std::int64_t dx = a.X - b.X;
  const std::int64_t dy = a.Y - b.Y;
  return dx * dx + dy * dy;
}

// Length of a vector, truncated to whole micrometres.
inline std::int64_t truncatedLength(const ClipperLib::IntPoint& v) { return truncatedSqrt(v.X * v.X + v.Y * v.Y); }

// Distance of two points, truncated to whole micrometres.
inline std::int64_t truncatedLength(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
  return truncatedSqrt(squaredDistance(a, b));
}

// Axis-aligned box of a polygon set, micrometres. A box not yet computed holds the
// smallest 64-bit value in all four fields.
struct AABB {
  ClipperLib::IntPoint min{std::numeric_limits<ClipperLib::cInt>::min(), std::numeric_limits<ClipperLib::cInt>::min()};
  ClipperLib::IntPoint max{std::numeric_limits<ClipperLib::cInt>::min(), std::numeric_limits<ClipperLib::cInt>::min()};
};

// Returned wherever a polygon or part index was searched for and none was found.
constexpr unsigned int NO_INDEX = static_cast<unsigned int>(-1);

// Read-only view of one path of a set. Valid only while the owning set is neither
// resized nor destroyed.
class ConstPolygonRef {
public:
  explicit ConstPolygonRef(const ClipperLib::Path& path) : polygon(const_cast<ClipperLib::Path*>(&path)) {}

  std::size_t size() const { return polygon->size(); }
  bool empty() const { return polygon->empty(); }
  const ClipperLib::IntPoint& operator[](std::size_t index) const { return (*polygon)[index]; }
  const ClipperLib::IntPoint& back() const { return polygon->back(); }
  ClipperLib::Path::const_iterator begin() const { return polygon->begin(); }
  ClipperLib::Path::const_iterator end() const { return polygon->end(); }
  const ClipperLib::Path& path() const { return *polygon; }

  // Signed area in square micrometres; positive for counter-clockwise polygons.
  double area() const { return ClipperLib::Area(*polygon); }
  // Length of the closed polygon, each edge truncated to whole micrometres; 0 when empty.
  std::int64_t perimeter() const;
  // True for counter-clockwise polygons (positive area).
  bool orientation() const { return ClipperLib::Orientation(*polygon); }

  // Whether p lies inside this one polygon (crossing count, integer arithmetic);
  // borderResult when p lies on an edge or a vertex. An empty polygon gives false.
  bool inside(ClipperLib::IntPoint p, bool borderResult = false) const;

protected:
  ClipperLib::Path* polygon;
};

// Mutable reference to one path of a set; operations change the referenced path in place.
class PolygonRef : public ConstPolygonRef {
public:
  explicit PolygonRef(ClipperLib::Path& path) : ConstPolygonRef(path) {}

  using ConstPolygonRef::operator[];
  using ConstPolygonRef::back;
  using ConstPolygonRef::path;
  ClipperLib::IntPoint& operator[](std::size_t index) { return (*polygon)[index]; }
  ClipperLib::IntPoint& back() { return polygon->back(); }
  ClipperLib::Path& path() { return *polygon; }

  void add(const ClipperLib::IntPoint& p) { polygon->push_back(p); }
  void remove(std::size_t index) { polygon->erase(polygon->begin() + static_cast<std::ptrdiff_t>(index)); }
  void clear() { polygon->clear(); }
  void reverse() { ClipperLib::ReversePath(*polygon); }

  // Thins out points: drops points that make segments shorter than the minimal length
  // or lie within the allowed error of a straight line. Both arguments are squared
  // micrometres. A polygon left with two points or fewer is cleared.
  void simplify(int smallestLineSegmentSquared, int allowedErrorDistanceSquared);
};

class PolygonsPart;
class PartsView;

// A polygon set: a value type whose single member is the list of paths. The order of the
// paths matters where islands are built (outline first, then holes) and for the indices
// of a PartsView.
class Polygons {
public:
  ClipperLib::Paths paths;

  Polygons() = default;
  explicit Polygons(const ClipperLib::Paths& paths) : paths(paths) {}
  explicit Polygons(ClipperLib::Paths&& paths) : paths(std::move(paths)) {}

  std::size_t size() const { return paths.size(); }
  bool empty() const { return paths.empty(); }
  PolygonRef operator[](std::size_t index) { return PolygonRef(paths[index]); }
  ConstPolygonRef operator[](std::size_t index) const { return ConstPolygonRef(paths[index]); }
  PolygonRef back() { return PolygonRef(paths.back()); }
  ConstPolygonRef back() const { return ConstPolygonRef(paths.back()); }

  // Appends a copy of one polygon, or copies of every polygon of another set.
  void add(ConstPolygonRef polygon) { paths.push_back(polygon.path()); }
  void add(const ClipperLib::Path& polygon) { paths.push_back(polygon); }
  void add(const Polygons& other) { paths.insert(paths.end(), other.paths.begin(), other.paths.end()); }
  // Appends an empty polygon and returns a reference to it.
  PolygonRef newPoly()
  {
    paths.emplace_back();
    return PolygonRef(paths.back());
  }
  void remove(std::size_t index) { paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(index)); }
  void clear() { paths.clear(); }

  // The box of every point of every path. For a set without points min holds the largest
  // and max the smallest value, so that min.X > max.X.
  AABB boundingBox() const;

  // Grows (positive distance, micrometres) or shrinks (negative) the closed polygons.
  Polygons offset(int distance, ClipperLib::JoinType joinType = ClipperLib::jtMiter) const;
  // Closed polygons surrounding each path, taken as an open path with square ends, at
  // the given distance.
  Polygons offsetOpenPaths(int distance, ClipperLib::JoinType joinType = ClipperLib::jtMiter) const;
  // This set minus the other (even-odd fill).
  Polygons difference(const Polygons& other) const;
  // Union of both sets (non-zero fill).
  Polygons unionPolygons(const Polygons& other) const;
  // The part of this set covered by the other (even-odd fill).
  Polygons intersection(const Polygons& other) const;

  // Whether p lies inside the set, counting crossings over all polygons together, so a
  // point in a hole is outside whatever the orientation; borderResult on any edge.
  bool inside(ClipperLib::IntPoint p, bool borderResult = false) const;
  // Index of the innermost polygon around p, or NO_INDEX.
  unsigned int findInside(ClipperLib::IntPoint p, bool borderResult = false) const;

  // Splits the set into islands, each its outer boundary followed by its holes. With
  // unionAll overlapping outlines merge (non-zero fill); without, nested outlines become
  // holes (even-odd fill). Islands lying inside a part's holes come before that part.
  std::vector<PolygonsPart> splitIntoParts(bool unionAll = false) const;
  // Same split, but replaces this set's polygons by the union result ordered part by
  // part and returns index lists into it; a part's row comes before the rows of the
  // islands inside its holes.
  PartsView splitIntoPartsView(bool unionAll = false);
};

// One island: the first polygon is the outer boundary, every further one a hole.
class PolygonsPart : public Polygons {
public:
  using Polygons::Polygons;
};

// A partition of a polygon set into islands, without copying: per part the indices of its
// polygons, outer boundary first. The referenced set must outlive the view and stay
// unchanged while the view is used.
class PartsView {
public:
  std::vector<std::vector<unsigned int>> parts;
  Polygons& polygons;

  explicit PartsView(Polygons& polygons) : polygons(polygons) {}

  std::size_t size() const { return parts.size(); }
  const std::vector<unsigned int>& operator[](std::size_t index) const { return parts[index]; }

  // Index of the first part holding the polygon, or NO_INDEX. When found and
  // boundaryPolyIndex is given, the part's outer boundary index is stored there.
  unsigned int getPartContaining(unsigned int polyIndex, unsigned int* boundaryPolyIndex = nullptr) const;
  // Copies of the part's polygons in the part's order; empty for NO_INDEX.
  PolygonsPart assemblePart(unsigned int partIndex) const;
  // assemblePart of the part holding the polygon; empty when none does.
  PolygonsPart assemblePartContaining(unsigned int polyIndex, unsigned int* boundaryPolyIndex = nullptr) const;
};

// Removes points within 10 micrometres of their predecessor and points on straight runs
// of short edges.
void optimizePolygon(PolygonRef polygon);
// optimizePolygon on every polygon, then drops polygons left with fewer than three points.
void optimizePolygons(Polygons& polygons);

}  // namespace engine
