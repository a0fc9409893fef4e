/*
 * Works out how far one footprint must move to keep a gap from another, by two independent routes.
 * One turns outlines into integer micrometres for Clipper, grows one of them and intersects it
 * with the other to test for contact. The other stays in float millimetres, projects both outlines
 * on x and on y, and returns the shorter signed push.
 */
#include "model/CollisionAvoidance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

ClipperLib::Path footprintPath(const std::vector<QVector2D>& polygon)
{
  ClipperLib::Path path;
  path.reserve(polygon.size());
  for (const QVector2D& p : polygon)
    path.emplace_back(static_cast<ClipperLib::cInt>(p.x() * 1000.0f), static_cast<ClipperLib::cInt>(p.y() * 1000.0f));
  return path;
}

ClipperLib::Paths grownFootprint(const std::vector<QVector2D>& footprint, double gap)
{
  // The miter limit of 2 lets a corner reach at most twice the gap from its vertex before it is
  // squared off; the arc tolerance only matters for round joins.
  ClipperLib::ClipperOffset offset(2.0, 0.25);
  offset.AddPath(footprintPath(footprint), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths grown;
  offset.Execute(grown, gap * 1000.0);
  return grown;
}

bool footprintReaches(const ClipperLib::Paths& grown, const std::vector<QVector2D>& b)
{
  ClipperLib::Clipper clipper;
  clipper.AddPaths(grown, ClipperLib::ptSubject, true);
  clipper.AddPath(footprintPath(b), ClipperLib::ptClip, true);
  ClipperLib::Paths contact;
  clipper.Execute(ClipperLib::ctIntersection, contact, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  return contact.size() == 1;
}

float pushAlong(const QVector2D& direction, const std::vector<QVector2D>& a, const std::vector<QVector2D>& b, float gap)
{
  if (a.empty() || b.empty()) return 0.0f;
  const QVector2D n = direction.normalized();
  const auto extent = [&n](const std::vector<QVector2D>& polygon) {
    float lowest = std::numeric_limits<float>::max();
    float highest = -lowest;
    for (const QVector2D& p : polygon) {
      const float t = QVector2D::dotProduct(p, n);
      lowest = std::min(lowest, t);
      highest = std::max(highest, t);
    }
    return std::make_pair(lowest, highest);
  };
  const auto [minA, maxA] = extent(a);
  const auto [minB, maxB] = extent(b);
  // With a spanning 0 to 10, b spanning 8 to 20 and a gap of 2, high is 12 and low is -2; forward
  // is 4 and back is -22, so b moves by 4.
  const float high = maxA + gap;
  const float low = minA - gap;
  if (minB > high || low > maxB) return 0.0f;
  const float forward = high - minB;  // b moves on to start at high
  const float back = low - maxB;      // b moves back to end at low
  return std::fabs(forward) < std::fabs(back) ? forward : back;
}

QVector2D pushApart(const std::vector<QVector2D>& a, const std::vector<QVector2D>& b, float gap)
{
  const float alongX = pushAlong(QVector2D(1.0f, 0.0f), a, b, gap);
  const float alongY = pushAlong(QVector2D(0.0f, 1.0f), a, b, gap);
  // A zero on either axis is the smaller magnitude and wins, so footprints already apart on one
  // axis are not moved along the other.
  if (std::fabs(alongX) > std::fabs(alongY)) return QVector2D(0.0f, alongY);
  return QVector2D(alongX, 0.0f);
}
