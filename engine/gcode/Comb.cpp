/*
 * Routes a travel move around the boundary polygons it would otherwise cross. calc first brings
 * both ends inside, then turns the plane so that the travel runs along +x, which reduces each
 * crossing to a single x value. It walks the crossed polygons in order of x along their offset
 * vertices and finally drops the points that line of sight makes needless. The rotation, the
 * rotated ends and the crossing arrays are shared state: setTravel must run before anything that
 * rotates, and calcMinmax_t before getPolygonAbove.
 */
#include "engine/gcode/Comb.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

using ClipperLib::IntPoint;

// How far before and after a crossed polygon the route passes, and how far boundary
// vertices are pushed into the material, micrometres.
constexpr std::int64_t ROUTE_OFFSET = 200;
// Travels this short are never combed: the detour would cost more than the crossing.
constexpr std::int64_t SHORT_TRAVEL = 1500;
// moveInside only considers edges nearer than 2 mm (squared micrometres).
constexpr std::int64_t MOVE_INSIDE_REACH2 = 2000LL * 2000LL;
// Projections stay this far from an edge's ends so the result never sits on a corner.
constexpr std::int64_t CORNER_MARGIN = 10;

// Whether the rotated edge from previous to current crosses the travel line at height sy,
// and where. An end lying exactly on the line does not count.
bool crossing(IntPoint previous, IntPoint current, std::int64_t sy, std::int64_t* x)
{
  // Ends strictly on opposite sides also keep the divisor below from being zero. For an edge from
  // (0, -100) to (200, 300) and sy 0, x is 0 + 200 * 100 / 400 = 50.
  if (!((previous.Y < sy && current.Y > sy) || (previous.Y > sy && current.Y < sy))) return false;
  *x = previous.X + (current.X - previous.X) * (sy - previous.Y) / (current.Y - previous.Y);
  return true;
}

}  // namespace

Comb::Comb(Polygons& boundary)
    : boundary(boundary),
      crossMinX(static_cast<std::uint32_t>(boundary.size()), 0),
      crossMaxX(static_cast<std::uint32_t>(boundary.size()), 0),
      crossMinIndex(static_cast<std::uint32_t>(boundary.size()), 0),
      crossMaxIndex(static_cast<std::uint32_t>(boundary.size()), 0)
{
}

// Results are truncated to whole micrometres, so a point taken through rotate and unrotate can
// come back slightly off.
IntPoint Comb::rotate(IntPoint p) const
{
  const double x = static_cast<double>(p.X);
  const double y = static_cast<double>(p.Y);
  return IntPoint(static_cast<std::int64_t>(rotation[0][0] * x + rotation[0][1] * y),
                  static_cast<std::int64_t>(rotation[1][0] * x + rotation[1][1] * y));
}

// The inverse of a rotation is its transpose, so the first row of the matrix is enough here.
IntPoint Comb::unrotate(IntPoint p) const
{
  const double x = static_cast<double>(p.X);
  const double y = static_cast<double>(p.Y);
  return IntPoint(static_cast<std::int64_t>(rotation[0][0] * x - rotation[0][1] * y),
                  static_cast<std::int64_t>(rotation[0][1] * x + rotation[0][0] * y));
}

// Replaces the frame used by every rotated value. A travel from (0, 0) to (3000, 4000) has length
// 5000, c 0.6 and s 0.8, and its end turns to about (5000, 0).
void Comb::setTravel(IntPoint start, IntPoint end)
{
  const double dx = static_cast<double>(end.X - start.X);
  const double dy = static_cast<double>(end.Y - start.Y);
  const double length = std::sqrt(dx * dx + dy * dy);
  // A travel of no length has no direction; the identity frame leaves nothing strictly
  // between its ends, so it crosses nothing.
  const double c = length > 0 ? dx / length : 1.0;
  const double s = length > 0 ? dy / length : 0.0;
  rotation[0][0] = c;
  rotation[0][1] = s;
  rotation[1][0] = -s;
  rotation[1][1] = c;
  rotatedStart = rotate(start);
  rotatedEnd = rotate(end);
}

// Calls visit with the polygon, the index of the crossed edge's end vertex and the crossing's x.
// The closing edge comes first, as index 0. When visit returns false the whole walk stops, not
// just the current polygon.
template <typename Visit>
void Comb::forEachCrossing(Visit visit) const
{
  const std::int64_t sy = rotatedStart.Y;
  for (std::size_t i = 0; i < boundary.size(); ++i) {
    const ConstPolygonRef polygon = boundary[i];
    if (polygon.empty()) continue;
    IntPoint previous = rotate(polygon.back());
    for (std::size_t j = 0; j < polygon.size(); ++j) {
      const IntPoint current = rotate(polygon[j]);
      std::int64_t x = 0;
      if (crossing(previous, current, sy, &x) && !visit(i, j, x)) return;
      previous = current;
    }
  }
}

// Leaves the frame set to the tested travel, which calc relies on and which invalidates any
// earlier frame. Crossings exactly at either end do not count.
bool Comb::collisionTest(IntPoint start, IntPoint end)
{
  setTravel(start, end);
  bool crosses = false;
  forEachCrossing([&](std::size_t, std::size_t, std::int64_t x) {
    crosses = x > rotatedStart.X && x < rotatedEnd.X;
    return !crosses;
  });
  return crosses;
}

void Comb::calcMinmax_t()
{
  // A polygon without a crossing keeps LLONG_MAX as its minimum, which getPolygonAbove can never
  // select because it looks for a value strictly below that.
  std::fill(crossMinX.begin(), crossMinX.end(), LLONG_MAX);
  std::fill(crossMaxX.begin(), crossMaxX.end(), LLONG_MIN);
  forEachCrossing([&](std::size_t i, std::size_t j, std::int64_t x) {
    if (i >= crossMinX.size() || x < rotatedStart.X || x > rotatedEnd.X) return true;
    if (x < crossMinX[i]) {
      crossMinX[i] = x;
      crossMinIndex[i] = static_cast<unsigned int>(j);
    }
    if (x > crossMaxX[i]) {
      crossMaxX[i] = x;
      crossMaxIndex[i] = static_cast<unsigned int>(j);
    }
    return true;
  });
}

// Picks the polygon whose first crossing comes soonest after x. One whose first crossing is at or
// before x is passed over even if its last lies beyond: after walking a polygon from 500 to 2000,
// another starting at 900 is skipped.
unsigned int Comb::getPolygonAbove(std::int64_t x) const
{
  std::int64_t best = LLONG_MAX;
  unsigned int found = NO_INDEX;
  for (std::size_t i = 0; i < crossMinX.size(); ++i) {
    if (crossMinX[i] > x && crossMinX[i] < best) {
      best = crossMinX[i];
      found = static_cast<unsigned int>(i);
    }
  }
  return found;
}

// Pushes a vertex 200 along the sum of its two edges' left normals, which points into the material
// for counter-clockwise outlines and clockwise holes. A corner at (0, 0) between (0, 1000) and
// (1000, 0) has normals (1000, 0) and (0, 1000), and moves to (141, 141).
IntPoint Comb::getBounderyPointWithOffset(unsigned int polygonIndex, unsigned int vertexIndex) const
{
  const ConstPolygonRef polygon = boundary[polygonIndex];
  const std::size_t n = polygon.size();
  if (n == 0) return IntPoint();
  const std::size_t v = vertexIndex < n ? vertexIndex : n - 1;
  const IntPoint p = polygon[v];
  const IntPoint previous = polygon[v == 0 ? n - 1 : v - 1];
  const IntPoint next = polygon[v + 1 >= n ? 0 : v + 1];

  // Left normal of an edge scaled to 1000; an edge of no length points along +y.
  auto leftNormal = [](IntPoint a, IntPoint b) {
    const std::int64_t dx = b.X - a.X;
    const std::int64_t dy = b.Y - a.Y;
    const std::int64_t length = truncatedLength(a, b);
    if (length == 0) return IntPoint(0, 1000);
    return IntPoint(-dy * 1000 / length, dx * 1000 / length);
  };
  const IntPoint n0 = leftNormal(previous, p);
  const IntPoint n1 = leftNormal(p, next);
  const std::int64_t sx = n0.X + n1.X;
  const std::int64_t sy = n0.Y + n1.Y;
  const std::int64_t length = truncatedLength(IntPoint(sx, sy));
  // The normals cancel where the boundary doubles back on itself; there is no direction between
  // them, so the point shifts along +x.
  if (length == 0) return IntPoint(p.X + ROUTE_OFFSET, p.Y);
  return IntPoint(p.X + sx * ROUTE_OFFSET / length, p.Y + sy * ROUTE_OFFSET / length);
}

// Projects the point onto each edge, keeps the nearest projection and steps from it by distance to
// the edge's left. For the edge (0, 0) to (1000, 0), point (300, -50) and distance 100, t is 300,
// the projection (300, 0) and the result (300, 100). On false the point is unchanged.
bool Comb::moveInside(IntPoint* point, int distance)
{
  if (point == nullptr || boundary.empty()) return false;
  const IntPoint p = *point;
  std::int64_t best = MOVE_INSIDE_REACH2;
  IntPoint candidate = p;
  for (std::size_t i = 0; i < boundary.size(); ++i) {
    const ConstPolygonRef polygon = boundary[i];
    if (polygon.empty()) continue;
    IntPoint a = polygon.back();
    for (std::size_t j = 0; j < polygon.size(); ++j) {
      const IntPoint b = polygon[j];
      const std::int64_t dx = b.X - a.X;
      const std::int64_t dy = b.Y - a.Y;
      const std::int64_t length = truncatedLength(a, b);
      // Two equal consecutive vertices make no edge to project onto.
      if (length > 0) {
        std::int64_t t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length;
        if (t < CORNER_MARGIN) t = CORNER_MARGIN;
        if (t > length - CORNER_MARGIN) t = length - CORNER_MARGIN;
        t = static_cast<std::int32_t>(t);
        const IntPoint q(a.X + t * dx / length, a.Y + t * dy / length);
        const std::int64_t d2 = squaredDistance(p, q);
        if (d2 < best) {
          best = d2;
          candidate = IntPoint(q.X - dy * distance / length, q.Y + dx * distance / length);
        }
      }
      a = b;
    }
  }
  if (best >= MOVE_INSIDE_REACH2) return false;
  *point = candidate;
  return true;
}

// Appends the intermediate points to combPoints and returns true; adding none means the direct
// move will do. combPoints should arrive empty, because emptiness is read below as the start not
// having been moved. On false it may already hold a moved start or part of a route.
bool Comb::calc(IntPoint start, IntPoint end, std::vector<IntPoint>& combPoints)
{
  const std::int64_t dx = end.X - start.X;
  const std::int64_t dy = end.Y - start.Y;
  // Checking each axis first keeps the squares small, so they cannot overflow.
  if (std::llabs(dx) <= SHORT_TRAVEL && std::llabs(dy) <= SHORT_TRAVEL &&
      dx * dx + dy * dy <= SHORT_TRAVEL * SHORT_TRAVEL)
    return true;

  if (!inside(start)) {
    if (!moveInside(&start, 100)) return false;
    combPoints.push_back(start);
  }
  bool endMoved = false;
  if (!inside(end)) {
    if (!moveInside(&end, 100)) return false;
    endMoved = true;
  }
  // Runs after both ends are final, since it also sets the frame that calcMinmax_t and the route
  // building use.
  const bool crosses = collisionTest(start, end);
  if (!crosses && !endMoved && combPoints.empty()) return true;

  calcMinmax_t();
  std::vector<IntPoint> route;
  std::int64_t x = rotatedStart.X;
  // x grows strictly with every polygon walked, so each polygon is walked at most once.
  for (unsigned int p = getPolygonAbove(x); p != NO_INDEX; p = getPolygonAbove(x)) {
    route.push_back(unrotate(IntPoint(crossMinX[p] - ROUTE_OFFSET, rotatedStart.Y)));
    const std::uint32_t n = static_cast<std::uint32_t>(boundary[p].size());
    std::uint32_t mn = crossMinIndex[p];
    std::uint32_t mx = crossMaxIndex[p];
    // Vertex counts for the two ways round; adding n before the modulo absorbs the unsigned wrap.
    // With n 8, mn 1 and mx 6, backward is 3 and forward 5, so the backward way is taken. Ties
    // also go backward.
    const std::uint32_t backward = (mn - mx + n) % n;
    const std::uint32_t forward = (mx - mn + n) % n;
    if (backward > forward) {
      for (std::uint32_t v = mn; v != mx; v = (v + 1) % n) route.push_back(getBounderyPointWithOffset(p, v));
    } else {
      // Going backward, the first vertex met is the start of the crossed edge, hence the step down
      // by one. In the example mn becomes 0 and mx 5, which visits 0, 7 and 6.
      mn = mn == 0 ? n - 1 : mn - 1;
      mx = mx == 0 ? n - 1 : mx - 1;
      crossMinIndex[p] = mn;
      crossMaxIndex[p] = mx;
      for (std::uint32_t v = mn; v != mx; v = v == 0 ? n - 1 : v - 1) route.push_back(getBounderyPointWithOffset(p, v));
    }
    route.push_back(unrotate(IntPoint(crossMaxX[p] + ROUTE_OFFSET, rotatedStart.Y)));
    x = crossMaxX[p];
  }
  route.push_back(end);

  // Keep only the route points needed for line of sight.
  IntPoint current = start;
  // Each collisionTest below replaces the frame, so the route had to be converted back to world
  // coordinates before this loop.
  for (std::size_t i = 1; i < route.size(); ++i) {
    if (collisionTest(current, route[i])) {
      // If even the previous route point is out of sight, no usable step remains and combing is
      // given up.
      if (collisionTest(current, route[i - 1])) return false;
      current = route[i - 1];
      combPoints.push_back(current);
    }
  }
  if (endMoved) combPoints.push_back(end);
  return true;
}

}  // namespace engine
