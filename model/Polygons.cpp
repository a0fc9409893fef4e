/*
 * Works on sets of integer polygons: point tests, offsets and boolean operations through
 * ClipperLib, splitting into islands and thinning of points. The point tests all rest on one edge
 * test, which reports crossings of a ray and border hits separately. Splitting first forms a union
 * as a tree of outlines and holes, then walks it either to copy the islands out or to reorder the
 * set and record indices. The thinning functions and splitIntoPartsView change the set they work
 * on, so indices taken before them may no longer fit.
 */
#include "model/Polygons.h"

#include <algorithm>
#include <limits>

using ClipperLib::IntPoint;
using ClipperLib::Path;

namespace engine {

namespace {

// What one edge means for the horizontal ray from p towards +X.
enum class EdgeHit { None, Crossing, Border };

// Integer crossing test of the edge p0 -> p1 against the ray from p. Products stay in
// 64 bits for coordinates of a build plate.
EdgeHit testEdge(const IntPoint& p0, const IntPoint& p1, const IntPoint& p)
{
  // An edge wholly left of p cannot meet the ray. One whose rightmost X equals p.X goes on, as p
  // may lie on it.
  if (std::max(p0.X, p1.X) < p.X) return EdgeHit::None;
  const ClipperLib::cInt dy = p1.Y - p0.Y;
  if (dy < 0) {
    // The lower end of an edge counts and the upper end does not, for falling and rising edges
    // alike, so an outline passing through the ray's level at a vertex is counted once. For p (0,
    // 5) and the edge (10, 10) to (10, 0), d is 0 * -5 - 10 * -10 = 100, a crossing.
    if (p0.Y > p.Y && p1.Y <= p.Y) {
      const ClipperLib::cInt d = (p1.X - p0.X) * (p1.Y - p.Y) - (p1.X - p.X) * dy;
      if (d == 0) return EdgeHit::Border;
      if (d > 0) return EdgeHit::Crossing;
    }
    return EdgeHit::None;
  }
  EdgeHit hit = EdgeHit::None;
  if (p.Y >= p0.Y && p.Y < p1.Y) {
    const ClipperLib::cInt d = (p1.X - p0.X) * (p.Y - p0.Y) - (p.X - p0.X) * dy;
    if (d == 0) return EdgeHit::Border;
    if (d > 0) hit = EdgeHit::Crossing;
  }
  // The half-open range above leaves out the upper end and horizontal edges, so both are tested
  // here. The start of a falling edge needs no test, because the edge before it ends there and
  // reports the border.
  if (p.Y >= p0.Y && p.Y == p1.Y) {
    if (p.X == p1.X || (dy == 0 && std::min(p0.X, p1.X) <= p.X)) return EdgeHit::Border;
  }
  return hit;
}

// Adds the crossings of one polygon to count; false when p lies on its border.
bool countCrossings(const Path& polygon, const IntPoint& p, int& count)
{
  if (polygon.empty()) return true;
  // Starting at the last point makes the closing edge the first one tested. After a border hit
  // count holds only part of the crossings, and the callers discard it.
  IntPoint p0 = polygon.back();
  for (const IntPoint& p1 : polygon) {
    const EdgeHit hit = testEdge(p0, p1, p);
    if (hit == EdgeHit::Border) return false;
    if (hit == EdgeHit::Crossing) ++count;
    p0 = p1;
  }
  return true;
}

Polygons offsetWithEnds(const Polygons& polygons, int distance, ClipperLib::JoinType joinType,
                        ClipperLib::EndType endType)
{
  Polygons result;
  // The second argument is the arc tolerance: round joins may stray up to 10 micrometres from a
  // true arc.
  ClipperLib::ClipperOffset clipper(1.2, 10.0);
  clipper.AddPaths(polygons.paths, joinType, endType);
  clipper.MiterLimit = 1.2;
  clipper.Execute(result.paths, static_cast<double>(distance));
  return result;
}

Polygons clip(const Polygons& subject, const Polygons& clipPolygons, ClipperLib::ClipType type,
              ClipperLib::PolyFillType fill)
{
  Polygons result;
  ClipperLib::Clipper clipper;
  clipper.AddPaths(subject.paths, ClipperLib::ptSubject, true);
  clipper.AddPaths(clipPolygons.paths, ClipperLib::ptClip, true);
  clipper.Execute(type, result.paths, fill, fill);
  return result;
}

void unionIntoTree(const Polygons& polygons, bool unionAll, ClipperLib::PolyTree& tree)
{
  ClipperLib::Clipper clipper;
  clipper.AddPaths(polygons.paths, ClipperLib::ptSubject, true);
  // For two nested squares of the same orientation, non-zero fill gives one solid outline, while
  // even-odd fill turns the inner square into a hole.
  const ClipperLib::PolyFillType fill = unionAll ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd;
  clipper.Execute(ClipperLib::ctUnion, tree, fill, fill);
}

// Islands inside a part's holes are emitted before the part itself.
void splitIntoParts_processPolyTreeNode(const ClipperLib::PolyNode* node, std::vector<PolygonsPart>& result)
{
  // Tree levels alternate between outlines and holes, so recursing on a hole makes the islands
  // inside it the next outlines.
  for (const ClipperLib::PolyNode* outer : node->Childs) {
    PolygonsPart part;
    part.add(outer->Contour);
    for (const ClipperLib::PolyNode* hole : outer->Childs) {
      part.add(hole->Contour);
      splitIntoParts_processPolyTreeNode(hole, result);
    }
    result.push_back(std::move(part));
  }
}

// A part's row is made before the rows of the islands inside its holes.
void splitIntoPartsView_processPolyTreeNode(const ClipperLib::PolyNode* node, Polygons& reordered, PartsView& view)
{
  for (const ClipperLib::PolyNode* outer : node->Childs) {
    // The row is kept as an index, not a reference, because the recursion appends to view.parts
    // and may move its rows. A part's indices need not be consecutive: with two holes and an
    // island in the first, the rows are {0, 1, 3} and {2}.
    const std::size_t row = view.parts.size();
    view.parts.emplace_back();
    view.parts[row].push_back(static_cast<unsigned int>(reordered.size()));
    reordered.add(outer->Contour);
    for (const ClipperLib::PolyNode* hole : outer->Childs) {
      view.parts[row].push_back(static_cast<unsigned int>(reordered.size()));
      reordered.add(hole->Contour);
      splitIntoPartsView_processPolyTreeNode(hole, reordered, view);
    }
  }
}

// Scales a vector to length 10,000,000; a zero vector becomes (10000000, 0).
IntPoint scaledToUnit(const IntPoint& v)
{
  constexpr ClipperLib::cInt unit = 10000000;
  const std::int64_t length = truncatedLength(v);
  if (length == 0) return IntPoint(unit, 0);
  // The length is truncated, so the result can be a little longer than the unit: (20, 20) has
  // length 28 and gives (7142857, 7142857).
  return IntPoint(v.X * unit / length, v.Y * unit / length);
}

// Squared distance of p from the line through a and b, measured as the offset of p from
// its integer projection; only meaningful when the projection falls within the segment.
std::int64_t perpendicularError(const IntPoint& ab, const IntPoint& ac, std::int64_t t, std::int64_t length)
{
  if (length == 0) return 0;
  // t is the distance of the projection from a along ac. With ab (50, 3), ac (100, 0) and t 50 the
  // offset is (0, 3) and the result 9.
  const std::int64_t ex = ab.X - ac.X * t / length;
  const std::int64_t ey = ab.Y - ac.Y * t / length;
  return ex * ex + ey * ey;
}

}  // namespace

bool ConstPolygonRef::inside(IntPoint p, bool borderResult) const
{
  if (polygon->empty()) return false;
  int count = 0;
  if (!countCrossings(*polygon, p, count)) return borderResult;
  return (count % 2) == 1;
}

void PolygonRef::simplify(int smallestLineSegmentSquared, int allowedErrorDistanceSquared)
{
  Path& points = *polygon;
  if (points.size() <= 2) {
    points.clear();
    return;
  }

  // Short segments: keep a point only once it is far enough from the last one kept.
  Path spaced;
  spaced.reserve(points.size());
  IntPoint reference = points.back();
  for (const IntPoint& p : points) {
    // Distances run from the last kept point, so short steps add up: with a limit of 100 and a
    // point kept at x = 0, those at 4 and 8 go and the one at 12 stays.
    if (squaredDistance(p, reference) >= smallestLineSegmentSquared) {
      spaced.push_back(p);
      reference = p;
    }
  }

  // Straight runs: drop points within the allowed error of the segment from the last
  // kept point to the following point.
  Path kept;
  kept.reserve(spaced.size());
  if (spaced.size() >= 2) {
    kept.push_back(spaced.front());
    for (std::size_t i = 1; i < spaced.size(); ++i) {
      const IntPoint& last = kept.back();
      const IntPoint& current = spaced[i];
      if (squaredDistance(current, last) < allowedErrorDistanceSquared) continue;
      // The index wraps round, so the last point is judged against the first.
      const IntPoint& next = spaced[(i + 1) % spaced.size()];
      const IntPoint ac(next.X - last.X, next.Y - last.Y);
      const IntPoint ab(current.X - last.X, current.Y - last.Y);
      const std::int64_t length = truncatedLength(ac);
      // A following point on top of the last kept one gives no direction: the current
      // point is already known to be farther than the allowed error, so it stays.
      if (length != 0) {
        const std::int64_t t = (ab.X * ac.X + ab.Y * ac.Y) / length;
        // A point projecting outside the segment is the tip of a spike and stays, even when it
        // lies on the line. From (0, 0) through (100, 0) back to (50, 0), t is 100 and length 50.
        if (t >= 0 && t <= length && perpendicularError(ab, ac, t, length) < allowedErrorDistanceSquared) continue;
      }
      kept.push_back(current);
    }
  }

  if (kept.size() < 3) {
    points.clear();
    return;
  }
  // The loop took the first point unchecked, so the seam between last and first point is checked
  // now.
  if (squaredDistance(kept.front(), kept.back()) < allowedErrorDistanceSquared) kept.erase(kept.begin());
  if (kept.size() >= 3) {
    // The first point against the segment from the last point to the second point.
    const IntPoint& a = kept.back();
    const IntPoint& b = kept[1];
    const IntPoint& p = kept.front();
    const IntPoint ac(b.X - a.X, b.Y - a.Y);
    const IntPoint ab(p.X - a.X, p.Y - a.Y);
    const std::int64_t length = truncatedLength(ac);
    const std::int64_t t = length == 0 ? 0 : (ab.X * ac.X + ab.Y * ac.Y) / length;
    std::int64_t error;
    // Outside the segment the distance to the nearer end decides, whereas the loop above keeps
    // such a point outright.
    if (t < 0) {
      error = squaredDistance(p, a);
    } else if (t > length) {
      error = squaredDistance(p, b);
    } else {
      error = perpendicularError(ab, ac, t, length);
    }
    if (error < allowedErrorDistanceSquared) kept.erase(kept.begin());
  }
  if (kept.size() <= 2) kept.clear();
  points.swap(kept);
}

std::int64_t ConstPolygonRef::perimeter() const
{
  if (polygon->empty()) return 0;
  std::int64_t length = 0;
  // Including the closing edge means two points count their distance twice and a single point
  // gives 0.
  IntPoint previous = polygon->back();
  for (const IntPoint& p : *polygon) {
    length += truncatedLength(previous, p);
    previous = p;
  }
  return length;
}

AABB Polygons::boundingBox() const
{
  constexpr ClipperLib::cInt highest = std::numeric_limits<ClipperLib::cInt>::max();
  constexpr ClipperLib::cInt lowest = std::numeric_limits<ClipperLib::cInt>::min();
  AABB box;
  // Inverted limits let the first point set all four bounds.
  box.min = IntPoint(highest, highest);
  box.max = IntPoint(lowest, lowest);
  for (const Path& path : paths) {
    for (const IntPoint& p : path) {
      box.min.X = std::min(box.min.X, p.X);
      box.min.Y = std::min(box.min.Y, p.Y);
      box.max.X = std::max(box.max.X, p.X);
      box.max.Y = std::max(box.max.Y, p.Y);
    }
  }
  return box;
}

Polygons Polygons::offset(int distance, ClipperLib::JoinType joinType) const
{
  return offsetWithEnds(*this, distance, joinType, ClipperLib::etClosedPolygon);
}

Polygons Polygons::offsetOpenPaths(int distance, ClipperLib::JoinType joinType) const
{
  // Square ends reach beyond the path by the distance: a line from (0, 0) to (100, 0) offset by 10
  // covers X from -10 to 110.
  return offsetWithEnds(*this, distance, joinType, ClipperLib::etOpenSquare);
}

Polygons Polygons::difference(const Polygons& other) const
{
  return clip(*this, other, ClipperLib::ctDifference, ClipperLib::pftEvenOdd);
}

Polygons Polygons::unionPolygons(const Polygons& other) const
{
  Polygons result;
  ClipperLib::Clipper clipper;
  // With both sets as subjects their windings add up: overlapping outlines of the same orientation
  // merge, those of opposite orientation cancel where they overlap.
  clipper.AddPaths(paths, ClipperLib::ptSubject, true);
  clipper.AddPaths(other.paths, ClipperLib::ptSubject, true);
  clipper.Execute(ClipperLib::ctUnion, result.paths, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return result;
}

Polygons Polygons::intersection(const Polygons& other) const
{
  return clip(*this, other, ClipperLib::ctIntersection, ClipperLib::pftEvenOdd);
}

bool Polygons::inside(IntPoint p, bool borderResult) const
{
  int count = 0;
  for (const Path& polygon : paths) {
    if (!countCrossings(polygon, p, count)) return borderResult;
  }
  return (count % 2) == 1;
}

unsigned int Polygons::findInside(IntPoint p, bool borderResult) const
{
  if (paths.empty()) return NO_INDEX;
  std::vector<int> crossings(paths.size(), 0);
  std::vector<ClipperLib::cInt> nearestX(paths.size(), std::numeric_limits<ClipperLib::cInt>::max());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const Path& polygon = paths[i];
    if (polygon.empty()) continue;
    IntPoint p0 = polygon.back();
    for (const IntPoint& p1 : polygon) {
      const EdgeHit hit = testEdge(p0, p1, p);
      // Without borderResult a border hit adds no crossing and the scan goes on.
      if (hit == EdgeHit::Border && borderResult) return static_cast<unsigned int>(i);
      if (hit == EdgeHit::Crossing) {
        ++crossings[i];
        // X at which the edge cuts the level of p: the edge (0, 0) to (10, 100) at p.Y = 50 gives
        // 5.
        const ClipperLib::cInt x = p1.Y == p0.Y ? p0.X : p0.X + (p1.X - p0.X) * (p.Y - p0.Y) / (p1.Y - p0.Y);
        nearestX[i] = std::min(nearestX[i], x);
      }
      p0 = p1;
    }
  }
  unsigned int best = NO_INDEX;
  int oddCount = 0;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // An even number of crossings means this polygon does not surround p. Among those that do, the
    // one crossed nearest to p is taken as the innermost.
    if (crossings[i] % 2 == 0) continue;
    ++oddCount;
    if (best == NO_INDEX || nearestX[i] < nearestX[best]) best = static_cast<unsigned int>(i);
  }
  // An even number of surrounding polygons puts p in a hole or outside. With an outline to X =
  // 100, a hole to 60 and an island to 55, a point in the island has three and gets the island; a
  // point in the hole around it has two and gets NO_INDEX.
  return oddCount % 2 == 1 ? best : NO_INDEX;
}

std::vector<PolygonsPart> Polygons::splitIntoParts(bool unionAll) const
{
  std::vector<PolygonsPart> result;
  ClipperLib::PolyTree tree;
  unionIntoTree(*this, unionAll, tree);
  splitIntoParts_processPolyTreeNode(&tree, result);
  return result;
}

PartsView Polygons::splitIntoPartsView(bool unionAll)
{
  PartsView view(*this);
  ClipperLib::PolyTree tree;
  unionIntoTree(*this, unionAll, tree);
  Polygons reordered;
  splitIntoPartsView_processPolyTreeNode(&tree, reordered, view);
  // The swap waits until the union has read the old paths. The view refers to this set, so its
  // indices then match the new order.
  paths.swap(reordered.paths);
  return view;
}

unsigned int PartsView::getPartContaining(unsigned int polyIndex, unsigned int* boundaryPolyIndex) const
{
  for (std::size_t partIndex = 0; partIndex < parts.size(); ++partIndex) {
    const std::vector<unsigned int>& part = parts[partIndex];
    if (std::find(part.begin(), part.end(), polyIndex) == part.end()) continue;
    // Left untouched when no part holds the polygon.
    if (boundaryPolyIndex) *boundaryPolyIndex = part.front();
    return static_cast<unsigned int>(partIndex);
  }
  return NO_INDEX;
}

PolygonsPart PartsView::assemblePart(unsigned int partIndex) const
{
  PolygonsPart part;
  // NO_INDEX is the largest unsigned value and fails this check, which lets assemblePartContaining
  // pass on a failed search directly.
  if (partIndex >= parts.size()) return part;
  for (unsigned int polyIndex : parts[partIndex]) part.add(polygons.paths[polyIndex]);
  return part;
}

PolygonsPart PartsView::assemblePartContaining(unsigned int polyIndex, unsigned int* boundaryPolyIndex) const
{
  return assemblePart(getPartContaining(polyIndex, boundaryPolyIndex));
}

// Each point is compared with the last kept one, at first the polygon's last point. The result may
// have fewer than three points, or none when all lie within 10 micrometres of the last point.
void optimizePolygon(PolygonRef polygon)
{
  Path& points = polygon.path();
  if (points.empty()) return;
  // Compacts in place: points[0, write) are kept, points[read, end) not yet examined, so
  // the polygon as it stands is the kept points followed by the unexamined ones.
  IntPoint p0 = points.back();
  std::size_t write = 0;
  for (std::size_t read = 0; read < points.size(); ++read) {
    const IntPoint p1 = points[read];
    const ClipperLib::cInt dx = p0.X - p1.X;
    const ClipperLib::cInt dy = p0.Y - p1.Y;
    // The component checks come first so that the squares cannot overflow.
    if (std::abs(dx) <= 10 && std::abs(dy) <= 10 && dx * dx + dy * dy <= 100) continue;
    // Only points within 500 micrometres of the last kept one are tested for straightness; longer
    // edges keep their end point.
    if (std::abs(dx) <= 500 && std::abs(dy) <= 500 && dx * dx + dy * dy <= 250000) {
      // write never passes read, so points[read + 1] is still an original point. The last point
      // has the first kept one as its successor.
      const IntPoint& p2 = read + 1 < points.size() ? points[read + 1] : (write > 0 ? points[0] : p1);
      // Both vectors point towards p1, so on a straight run they are opposite. For (0, 0), (100,
      // 0), (300, 0) they are (10000000, 0) and (-10000000, 0), whose product just meets the
      // limit; a right angle gives 0.
      const IntPoint u1 = scaledToUnit(IntPoint(p1.X - p0.X, p1.Y - p0.Y));
      const IntPoint u2 = scaledToUnit(IntPoint(p1.X - p2.X, p1.Y - p2.Y));
      // The path runs straight through p1.
      if (u1.X * u2.X + u1.Y * u2.Y <= -100000000000000LL) continue;
    }
    points[write++] = p1;
    p0 = p1;
  }
  points.resize(write);
}

void optimizePolygons(Polygons& polygons)
{
  for (Path& path : polygons.paths) optimizePolygon(PolygonRef(path));
  // Erasing shifts the later paths, so a PartsView made before this call no longer matches the
  // set.
  polygons.paths.erase(
      std::remove_if(polygons.paths.begin(), polygons.paths.end(), [](const Path& path) { return path.size() < 3; }),
      polygons.paths.end());
}

}  // namespace engine
