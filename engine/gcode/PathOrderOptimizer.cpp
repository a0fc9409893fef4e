/*
 * Chains polygons by repeatedly picking the unplaced candidate with the cheapest entry from where
 * the nozzle stands, then moving the nozzle to where that polygon leaves it. Provisional start
 * vertices must exist first, because closed polygons are scored by the start they already have.
 * All orderings but one then walk the finished order again and choose those starts anew, since
 * only then is the nozzle position before each polygon known. The start and picked arrays run
 * parallel to the candidates, so that list must not change during a run. Small sets are scanned
 * whole, larger ones searched in rings over a bucket grid.
 */
#include "engine/gcode/PathOrderOptimizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

using ClipperLib::IntPoint;

// Larger than any score: every search starts here and a candidate must beat it strictly.
constexpr float NO_SCORE = 1.8446744e19f;
constexpr double PI = 3.141592653589793;

// Squared distance in single precision, as the scores are kept.
float dist2(IntPoint a, IntPoint b)
{
  // The difference is taken in integers before the conversion, so large coordinates lose no
  // precision on their own; only the difference is rounded.
  const float dx = static_cast<float>(a.X - b.X);
  const float dy = static_cast<float>(a.Y - b.Y);
  return dx * dx + dy * dy;
}

// v scaled to length L in integers; (L, 0) for a zero vector.
IntPoint normal(IntPoint v, std::int64_t length)
{
  const std::int32_t m = static_cast<std::int32_t>(truncatedLength(v));
  if (m == 0) return IntPoint(length, 0);
  // Multiplying before dividing keeps the fraction: (3, 4) scaled to 1000 has m = 5 and gives
  // (600, 800). As m is truncated, very short vectors come out somewhat longer than asked: (1, 1)
  // has m = 1 and gives (1000, 1000).
  return IntPoint(v.X * length / m, v.Y * length / m);
}

// Key of the 20 mm grid cell holding p.
std::int32_t cell(IntPoint p)
{
  // Division truncates towards zero, so coordinates from -19999 to 19999 share cell 0. Different
  // cells can also share a key: (256, 0) and (0, 1) both give 256. A key match therefore only
  // narrows the candidates, and every user of the cells must compare keys through this one
  // function to agree.
  const std::uint32_t cx = static_cast<std::uint32_t>(static_cast<std::int32_t>(p.X / 20000));
  const std::uint32_t cy = static_cast<std::uint32_t>(static_cast<std::int32_t>(p.Y / 20000));
  return static_cast<std::int32_t>(cx ^ (cy << 8));
}

IntPoint minus(IntPoint a, IntPoint b) { return IntPoint(a.X - b.X, a.Y - b.Y); }

// Integer part of the distance, in single precision; far points (such as the unset start
// position) stay finite because the square is formed in long double.
float flooredDistance(IntPoint a, IntPoint b)
{
  const long double dx = static_cast<long double>(a.X - b.X);
  const long double dy = static_cast<long double>(a.Y - b.Y);
  return static_cast<float>(std::floor(std::sqrt(dx * dx + dy * dy)));
}

}  // namespace

void PathOrderOptimizer::addPolygons(const Polygons& polygons)
{
  for (std::size_t i = 0; i < polygons.size(); ++i) candidates.push_back(polygons[i]);
}

// Strict comparison keeps the lowest index among equally near vertices. An empty polygon gives -1.
int PathOrderOptimizer::nearestVertex(ConstPolygonRef polygon, IntPoint point) const
{
  float best = NO_SCORE;
  int bestIndex = -1;
  for (std::size_t v = 0; v < polygon.size(); ++v) {
    const float d = dist2(polygon[v], point);
    if (d < best) {
      best = d;
      bestIndex = static_cast<int>(v);
    }
  }
  return bestIndex;
}

int PathOrderOptimizer::cornerStart(ConstPolygonRef polygon, IntPoint current) const
{
  const std::size_t n = polygon.size();
  const bool positive = polygon.orientation();
  float best = NO_SCORE;
  int bestIndex = 0;
  for (std::size_t v = 0; v < n; ++v) {
    const IntPoint p = polygon[v];
    // Both vectors point against the vertex order, from p to its predecessor and from its
    // successor to p. A repeated vertex has no direction and falls back to (2000, 0).
    const IntPoint np = normal(minus(polygon[(v + n - 1) % n], p), 2000);
    const IntPoint nn = normal(minus(p, polygon[(v + 1) % n]), 2000);
    // Dot product minus cross product of the two edge normals: rewards corners that
    // hide the seam, with the sign set by the polygon's orientation.
    float corner = static_cast<float>(np.X * (nn.X - nn.Y) + np.Y * (nn.X + nn.Y));
    if (positive) corner = -corner;
    const float score = dist2(p, current) + corner;
    if (score < best) {
      best = score;
      bestIndex = static_cast<int>(v);
    }
  }
  return bestIndex;
}

// Sums three terms brought to a common scale, lower being better: 210 mm of distance counts as
// much as a turn of 180 degrees at equal weight. With distanceWeight 2 and a vertex 105 mm away,
// the distance term is 2 * 105 / 210 = 1.
float PathOrderOptimizer::weightedScore(IntPoint vertex, IntPoint next, IntPoint current, IntPoint prior,
                                        float* angleInDegrees) const
{
  const double vx = static_cast<double>(vertex.X - current.X);
  const double vy = static_cast<double>(vertex.Y - current.Y);
  const double ax = static_cast<double>(current.X - prior.X);
  const double ay = static_cast<double>(current.Y - prior.Y);
  const double ex = static_cast<double>(next.X - vertex.X);
  const double ey = static_cast<double>(next.Y - vertex.Y);
  const double d = std::sqrt(vx * vx + vy * vy);
  const double e = std::sqrt(ax * ax + ay * ay);
  const double edge = std::sqrt(ex * ex + ey * ey);

  // Rounding can push a cosine just past 1, where acos gives NaN; a NaN score loses every
  // comparison, so the vertex could not be chosen without the clamp.
  auto angle = [](double cosine) { return std::acos(std::max(-1.0, std::min(1.0, cosine))); };
  double angleIn = 0;
  // An angle needs two directions. When the vertex lies on the nozzle position, or the nozzle did
  // not move before, the turn counts as 0 rather than dividing by zero.
  if (d > 0 && e > 0) angleIn = angle((ax * vx + ay * vy) / (e * d));
  double angleEdge = 0;
  if (d > 0 && edge > 0) angleEdge = angle((ex * vx + ey * vy) / (edge * d));
  if (angleInDegrees != nullptr) *angleInDegrees = static_cast<float>(angleIn / PI * 180.0);

  return static_cast<float>(distanceWeight * d * 0.001 / 210.0 + edgeAngleWeight * angleEdge / PI +
                            angleInWeight * angleIn / PI);
}

// Keeps two winners in one pass: the best vertex overall and the best among those whose arrival
// turn is below thetaDegrees. The second wins whenever it exists, even with a worse score: at a
// limit of 30, a vertex scoring 0.9 at 10 degrees beats one scoring 0.2 at 50 degrees. If none
// passes, the overall best is used. A negative limit switches the filter off; an empty polygon
// gives -1.
int PathOrderOptimizer::bestWeightedVertex(ConstPolygonRef polygon, IntPoint current, IntPoint prior, float* score,
                                           double thetaDegrees) const
{
  const std::size_t n = polygon.size();
  float bestAll = NO_SCORE;
  int bestAllIndex = n > 0 ? 0 : -1;
  float bestPassing = NO_SCORE;
  int bestPassingIndex = -1;
  for (std::size_t v = 0; v < n; ++v) {
    float angleIn = 0;
    const float s = weightedScore(polygon[v], polygon[(v + 1) % n], current, prior, &angleIn);
    if (s < bestAll) {
      bestAll = s;
      bestAllIndex = static_cast<int>(v);
    }
    if (thetaDegrees >= 0 && angleIn < thetaDegrees && s < bestPassing) {
      bestPassing = s;
      bestPassingIndex = static_cast<int>(v);
    }
  }
  if (bestPassingIndex >= 0) {
    if (score != nullptr) *score = bestPassing;
    return bestPassingIndex;
  }
  if (score != nullptr) *score = bestAll;
  return bestAllIndex;
}

// Makes the optimizer ready for another run over the present candidates. Zero bucketRows marks the
// grid as unbuilt, which makes chainOrder build it afresh instead of using indexes from an earlier
// run.
void PathOrderOptimizer::resetResults()
{
  startIndex.assign(candidates.size(), -1);
  picked.assign(candidates.size(), false);
  order.clear();
  lineMap.clear();
  buckets.clear();
  bucketRows = 0;
}

// Every start is measured from origin, as if each polygon were printed first. These starts feed
// the ordering; empty polygons keep -1 and are skipped from then on.
void PathOrderOptimizer::startFirstStarts(bool weighted, double thetaDegrees)
{
  resetResults();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i].empty()) continue;
    startIndex[i] = weighted ? bestWeightedVertex(candidates[i], origin, priorPoint, nullptr, thetaDegrees)
                             : nearestVertex(candidates[i], origin);
  }
}

// Files each line under the cells of its two ends; cells it merely crosses do not list it. With
// both ends in one cell it is listed twice, which is harmless because a second scoring cannot
// strictly beat the first. When every polygon counts as a line, only its first two vertices matter
// here.
void PathOrderOptimizer::buildLineMap(bool everyPolygonAsLine)
{
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const ConstPolygonRef polygon = candidates[i];
    const bool line = everyPolygonAsLine ? !polygon.empty() : polygon.size() == 2;
    if (!line) continue;
    lineMap[cell(polygon[0])].push_back(static_cast<int>(i));
    if (polygon.size() >= 2) lineMap[cell(polygon[1])].push_back(static_cast<int>(i));
  }
}

void PathOrderOptimizer::lineScores(ConstPolygonRef line, IntPoint current, IntPoint arrival, float& atStart,
                                    float& atEnd) const
{
  const IntPoint p0 = line[0];
  const IntPoint p1 = line[1];
  // Crossing the direction just printed costs up to 100 (10 micrometres squared), so
  // a parallel line wins among nearly equal candidates.
  const IntPoint ns = normal(minus(p1, p0), 1000);
  const IntPoint ne = normal(minus(p0, p1), 1000);
  // The arrival vector is the last printed direction turned by 90 degrees, so its dot product with
  // a parallel line is 0 and with a perpendicular one up to 1000 * 1000, times 0.0001 = 100. After
  // a closed polygon or a single point it is (0, 0) and adds nothing.
  atStart = dist2(p0, current) + static_cast<float>(std::llabs(ns.X * arrival.X + ns.Y * arrival.Y)) * 0.0001f;
  atEnd = dist2(p1, current) + static_cast<float>(std::llabs(ne.X * arrival.X + ne.Y * arrival.Y)) * 0.0001f;
}

// Writes the start as soon as the line takes the lead. If a later candidate overtakes it, that
// start is left behind, but the line must take the lead again to be picked, and then it is
// rewritten. Equal ends keep start 0.
void PathOrderOptimizer::scoreLine(int index, IntPoint current, IntPoint arrival, float& best, int& bestIndex)
{
  const ConstPolygonRef polygon = candidates[static_cast<std::size_t>(index)];
  if (polygon.size() < 2) {
    const float s = dist2(polygon[0], current);
    if (s < best) {
      best = s;
      bestIndex = index;
      startIndex[static_cast<std::size_t>(index)] = 0;
    }
    return;
  }
  float s0 = 0;
  float s1 = 0;
  lineScores(polygon, current, arrival, s0, s1);
  if (s0 < best) {
    best = s0;
    bestIndex = index;
    startIndex[static_cast<std::size_t>(index)] = 0;
  }
  if (s1 < best) {
    best = s1;
    bestIndex = index;
    startIndex[static_cast<std::size_t>(index)] = 1;
  }
}

// There is no clamping: p must lie inside the box measured by buildBuckets, which holds for the
// entry points filed there. The nozzle position may lie outside and must not be passed here.
std::size_t PathOrderOptimizer::bucketOf(IntPoint p) const
{
  const std::int64_t column = (p.X - bucketCorner.X) / bucketSize;
  const std::int64_t row = (p.Y - bucketCorner.Y) / bucketSize;
  return static_cast<std::size_t>(row * bucketColumns + column);
}

void PathOrderOptimizer::buildBuckets(bool everyPolygonAsLine)
{
  std::vector<IntPoint> points;
  // Shared by the measuring pass and the filing pass, so the box covers exactly the points that
  // are filed into it.
  auto entryPoints = [&](std::size_t i, auto&& use) {
    const ConstPolygonRef polygon = candidates[i];
    const bool line = everyPolygonAsLine || polygon.size() == 2;
    if (!line) {
      use(polygon[static_cast<std::size_t>(startIndex[i])]);
      return;
    }
    use(polygon[0]);
    if (polygon.size() >= 2) use(polygon[1]);
  };
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!picked[i] && !candidates[i].empty()) entryPoints(i, [&](IntPoint p) { points.push_back(p); });
  }

  IntPoint low(0, 0);
  IntPoint high(0, 0);
  if (!points.empty()) low = high = points[0];
  for (const IntPoint p : points) {
    low = IntPoint(std::min(low.X, p.X), std::min(low.Y, p.Y));
    high = IntPoint(std::max(high.X, p.X), std::max(high.Y, p.Y));
  }
  const std::int64_t width = high.X - low.X;
  const std::int64_t height = high.Y - low.Y;
  const std::int64_t count = std::max<std::int64_t>(1, static_cast<std::int64_t>(points.size()));
  // About one point per bucket; the second bound keeps a thin set (all points on one
  // line) from spreading over more buckets than points.
  const double area =
      static_cast<double>(std::max<std::int64_t>(width, 1)) * static_cast<double>(std::max<std::int64_t>(height, 1));
  const std::int64_t square = static_cast<std::int64_t>(std::ceil(std::sqrt(area / static_cast<double>(count))));
  // For 100 points over 100 mm by 100 mm, square is 10000 and the grid gets 11 by 11 buckets. For
  // 100 points on one 100 mm line, square is only 32 and would give 3126 buckets; the last bound,
  // 1001, brings that down to 100.
  bucketSize = std::max({std::int64_t(1), square, std::max(width, height) / count + 1});
  bucketCorner = low;
  // The extra column and row hold points lying on the upper edge of the box.
  bucketColumns = width / bucketSize + 1;
  bucketRows = height / bucketSize + 1;
  buckets.assign(static_cast<std::size_t>(bucketColumns * bucketRows), std::vector<int>());
  unpickedLines.clear();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (picked[i] || candidates[i].empty()) continue;
    entryPoints(i, [&](IntPoint p) { buckets[bucketOf(p)].push_back(static_cast<int>(i)); });
    const ConstPolygonRef polygon = candidates[i];
    if (!everyPolygonAsLine && polygon.size() != 2) continue;
    // A line counts once per distinct key, however its ends fall. removeFromBuckets subtracts by
    // the same rule, so a count reaches zero exactly when no unpicked line touches that key.
    ++unpickedLines[cell(polygon[0])];
    if (polygon.size() >= 2 && cell(polygon[1]) != cell(polygon[0])) ++unpickedLines[cell(polygon[1])];
  }
}

// Must see the start vertex under which a closed polygon was filed, or the entry would not be
// found. Swapping with the last element makes removal cheap but shuffles the bucket, which is why
// nearestInBuckets settles ties by index instead of by visiting order.
void PathOrderOptimizer::removeFromBuckets(int index, bool line)
{
  const ConstPolygonRef polygon = candidates[static_cast<std::size_t>(index)];
  auto remove = [&](IntPoint p) {
    std::vector<int>& bucket = buckets[bucketOf(p)];
    const auto found = std::find(bucket.begin(), bucket.end(), index);
    if (found == bucket.end()) return;
    *found = bucket.back();
    bucket.pop_back();
  };
  if (!line) {
    remove(polygon[static_cast<std::size_t>(startIndex[static_cast<std::size_t>(index)])]);
    return;
  }
  remove(polygon[0]);
  --unpickedLines[cell(polygon[0])];
  if (polygon.size() < 2) return;
  remove(polygon[1]);
  if (cell(polygon[1]) != cell(polygon[0])) --unpickedLines[cell(polygon[1])];
}

// Visits buckets in square rings around the nozzle and stops once nothing farther out can win. A
// line is scored at both ends whichever end led to it, so meeting it twice changes nothing.
int PathOrderOptimizer::nearestInBuckets(IntPoint current, IntPoint arrival, bool everyPolygonAsLine,
                                         const std::int32_t* cellKey)
{
  float best = NO_SCORE;
  int bestIndex = -1;
  int bestStart = 0;
  auto consider = [&](int i) {
    const std::size_t u = static_cast<std::size_t>(i);
    const ConstPolygonRef polygon = candidates[u];
    const bool line = everyPolygonAsLine || polygon.size() == 2;
    if (cellKey != nullptr &&
        (!line || (cell(polygon[0]) != *cellKey && (polygon.size() < 2 || cell(polygon[1]) != *cellKey))))
      return;
    float score = 0;
    int start = startIndex[u];
    if (line && polygon.size() >= 2) {
      float s0 = 0;
      float s1 = 0;
      lineScores(polygon, current, arrival, s0, s1);
      // The scan keeps the start end on equal scores.
      start = s1 < s0 ? 1 : 0;
      score = s1 < s0 ? s1 : s0;
    } else if (line) {
      score = dist2(polygon[0], current);
      start = 0;
    } else {
      score = dist2(polygon[static_cast<std::size_t>(start)], current);
    }
    // Rings do not follow index order, so equal scores are resolved towards the lower index, as a
    // scan from 0 upwards would do.
    if (score < best || (score == best && i < bestIndex)) {
      best = score;
      bestIndex = i;
      bestStart = start;
    }
  };
  auto visitRow = [&](std::int64_t row, std::int64_t from, std::int64_t to) {
    if (row < 0 || row >= bucketRows) return;
    for (std::int64_t column = std::max<std::int64_t>(from, 0); column <= std::min(to, bucketColumns - 1); ++column) {
      for (const int i : buckets[static_cast<std::size_t>(row * bucketColumns + column)]) consider(i);
    }
  };
  auto visitColumn = [&](std::int64_t column, std::int64_t from, std::int64_t to) {
    if (column < 0 || column >= bucketColumns) return;
    for (std::int64_t row = std::max<std::int64_t>(from, 0); row <= std::min(to, bucketRows - 1); ++row) {
      for (const int i : buckets[static_cast<std::size_t>(row * bucketColumns + column)]) consider(i);
    }
  };
  // Plain division would put a nozzle just outside the lower corner into bucket 0: -1 / 1000 is 0,
  // while this gives -1.
  auto floorDivide = [](std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };

  const std::int64_t cx = floorDivide(current.X - bucketCorner.X, bucketSize);
  const std::int64_t cy = floorDivide(current.Y - bucketCorner.Y, bucketSize);
  // Rings nearer than the first one that meets the buckets hold nothing.
  std::int64_t ring = std::max({std::int64_t(0), -cx, cx - (bucketColumns - 1), -cy, cy - (bucketRows - 1)});
  for (;; ++ring) {
    if (ring == 0) {
      visitRow(cy, cx, cx);
    } else {
      visitRow(cy - ring, cx - ring, cx + ring);
      visitRow(cy + ring, cx - ring, cx + ring);
      // The two rows already include the ring's corners, so the columns leave them out.
      visitColumn(cx - ring, cy - ring + 1, cy + ring - 1);
      visitColumn(cx + ring, cy - ring + 1, cy + ring - 1);
    }
    // Ends the search once the rings cover the whole grid, also when no candidate qualified.
    if (cx - ring <= 0 && cx + ring >= bucketColumns - 1 && cy - ring <= 0 && cy + ring >= bucketRows - 1) break;
    // Every point outside the rings seen lies at least gap away along x or y, and a
    // score is never below its squared distance, which single-precision rounding keeps
    // monotonic. An equal score outside could still belong to a lower index.
    const std::int64_t left = bucketCorner.X + (cx - ring) * bucketSize;
    const std::int64_t bottom = bucketCorner.Y + (cy - ring) * bucketSize;
    const std::int64_t span = (2 * ring + 1) * bucketSize;
    // Distance from the nozzle to the nearest side of the square seen so far. With 1000 micrometre
    // buckets and the nozzle 300 and 500 into its own, ring 0 gives a gap of 300, so a score below
    // 90000 ends the search; ring 1 gives 1300.
    const std::int64_t gap =
        std::min({current.X - left, left + span - current.X, current.Y - bottom, bottom + span - current.Y});
    const float bound = static_cast<float>(gap);
    if (best < bound * bound) break;
  }
  if (bestIndex >= 0) startIndex[static_cast<std::size_t>(bestIndex)] = bestStart;
  return bestIndex;
}

// Lines with an end in the nozzle's cell come before everything else, even before a nearer closed
// polygon. With the nozzle at x = 19900, a line end at x = 1000 shares its cell and wins over a
// closed polygon starting at x = 20100. Only when the cell offers no line do all unpicked
// candidates compete. A weighted first pick scores all vertices of a candidate and uses origin and
// priorPoint.
void PathOrderOptimizer::chainOrder(bool everyPolygonAsLine, bool weightedFirstPass, double thetaDegrees)
{
  IntPoint current = origin;
  IntPoint arrival(0, 0);
  const std::size_t n = candidates.size();
  auto isLine = [&](std::size_t i) { return everyPolygonAsLine ? !candidates[i].empty() : candidates[i].size() == 2; };

  for (std::size_t pass = 0; pass < n; ++pass) {
    float best = NO_SCORE;
    int bestIndex = -1;
    const bool weighted = weightedFirstPass && pass == 0;
    auto consider = [&](int i) {
      const std::size_t u = static_cast<std::size_t>(i);
      if (weighted) {
        float s = NO_SCORE;
        const int v = bestWeightedVertex(candidates[u], origin, priorPoint, &s, thetaDegrees);
        if (s < best) {
          best = s;
          bestIndex = i;
          startIndex[u] = v;
        }
      } else if (isLine(u)) {
        scoreLine(i, current, arrival, best, bestIndex);
      } else {
        const float s = dist2(candidates[u][static_cast<std::size_t>(startIndex[u])], current);
        if (s < best) {
          best = s;
          bestIndex = i;
        }
      }
    };

    // The grid waits for the first unweighted pass because a weighted pick may rewrite the starts
    // of polygons it scored, and the grid files closed polygons under their start.
    if (!weighted && n >= bucketSearchMinimum) {
      // The same two steps as below: the lines touching the nozzle's cell, else every
      // polygon; the buckets only spare scoring the far ones.
      if (bucketRows == 0) buildBuckets(everyPolygonAsLine);
      const std::int32_t key = cell(current);
      const auto inCell = unpickedLines.find(key);
      const bool lineInCell = inCell != unpickedLines.end() && inCell->second > 0;
      bestIndex = nearestInBuckets(current, arrival, everyPolygonAsLine, lineInCell ? &key : nullptr);
      if (bestIndex < 0 && lineInCell) bestIndex = nearestInBuckets(current, arrival, everyPolygonAsLine, nullptr);
    } else {
      const auto inCell = lineMap.find(cell(current));
      if (inCell != lineMap.end()) {
        for (const int i : inCell->second) {
          if (!picked[static_cast<std::size_t>(i)]) consider(i);
        }
      }
    }
    // The bucket search has already fallen back to all candidates itself, so this scan serves only
    // the passes that did not use it.
    if (bestIndex < 0 && (weighted || n < bucketSearchMinimum)) {
      for (std::size_t i = 0; i < n; ++i) {
        if (!picked[i] && !candidates[i].empty()) consider(static_cast<int>(i));
      }
    }
    // Empty polygons are not picked, so the last passes find nothing when the set contains some.
    if (bestIndex < 0) continue;

    const std::size_t b = static_cast<std::size_t>(bestIndex);
    picked[b] = true;
    if (bucketRows > 0) removeFromBuckets(bestIndex, isLine(b));
    order.push_back(bestIndex);
    const ConstPolygonRef polygon = candidates[b];
    const std::size_t s = static_cast<std::size_t>(startIndex[b]);
    if (isLine(b) && polygon.size() >= 2) {
      // A line started at 0 ends at 1 and the reverse. A weighted first pick may start at a later
      // vertex of a longer polygon; its successor then counts as the end, wrapping round: start 4
      // of 5 gives 0.
      const std::size_t e = s < 2 ? (s + 1) % 2 : (s + 1) % polygon.size();
      current = polygon[e];
      const IntPoint direction = normal(minus(polygon[e], polygon[s]), 1000);
      // Turned by 90 degrees for lineScores: a line printed along (1000, 0) leaves (0, 1000).
      arrival = IntPoint(-direction.Y, direction.X);
    } else {
      current = polygon[s];
      arrival = IntPoint(0, 0);
    }
  }
}

// Keeps the order and replaces only the starts of polygons with more than two vertices. A closed
// polygon ends where it began, so its new start is the nozzle position for the next one.
void PathOrderOptimizer::finalStarts(bool weighted)
{
  IntPoint current = origin;
  for (const int index : order) {
    const std::size_t i = static_cast<std::size_t>(index);
    const ConstPolygonRef polygon = candidates[i];
    if (polygon.size() <= 2) {
      // Lines keep their start; the nozzle ends at the other end.
      current = polygon.size() == 1 ? polygon[0] : polygon[static_cast<std::size_t>((startIndex[i] + 1) % 2)];
      continue;
    }
    startIndex[i] =
        weighted ? bestWeightedVertex(polygon, current, priorPoint, nullptr, -1) : cornerStart(polygon, current);
    current = polygon[static_cast<std::size_t>(startIndex[i])];
  }
}

void PathOrderOptimizer::optimize()
{
  startFirstStarts(false, -1);
  if (candidates.empty()) return;
  buildLineMap(false);
  chainOrder(false, false, -1);
  finalStarts(false);
}

// Treats lines like closed polygons and keeps all starts fixed while choosing. Distances are whole
// micrometres, so candidates less than one apart can tie, and the lower index then wins.
void PathOrderOptimizer::greedyOvermoveOrder(int overMove)
{
  IntPoint current = origin;
  const std::size_t n = candidates.size();
  for (std::size_t pass = 0; pass < n; ++pass) {
    float best = NO_SCORE;
    int bestIndex = -1;
    for (std::size_t i = 0; i < n; ++i) {
      if (picked[i] || candidates[i].empty()) continue;
      const float d = flooredDistance(candidates[i][static_cast<std::size_t>(startIndex[i])], current);
      if (d < best) {
        best = d;
        bestIndex = static_cast<int>(i);
      }
    }
    if (bestIndex < 0) break;
    const std::size_t b = static_cast<std::size_t>(bestIndex);
    picked[b] = true;
    order.push_back(bestIndex);
    IntPoint before;
    // The next distance is measured from the end of the over-move, not from the start vertex.
    current = getOvermovingPoint(candidates[b], startIndex[b], overMove, before);
  }
}

// Repeats the walk with the starts it chooses, so each choice sees the over-move end of the
// polygon before it. The last vertex passed there becomes prior, which gives the weighted score
// its arrival direction. Polygons of one or two points keep their start.
void PathOrderOptimizer::overmoveFinalStarts(int overMove)
{
  IntPoint current = origin;
  IntPoint prior = priorPoint;
  for (const int index : order) {
    const std::size_t i = static_cast<std::size_t>(index);
    const ConstPolygonRef polygon = candidates[i];
    if (polygon.size() > 2)
      startIndex[i] =
          anyWeight() ? bestWeightedVertex(polygon, current, prior, nullptr, -1) : cornerStart(polygon, current);
    IntPoint before;
    current = getOvermovingPoint(polygon, startIndex[i], overMove, before);
    prior = before;
  }
}

void PathOrderOptimizer::optimize_overmoving(int overMove)
{
  startFirstStarts(anyWeight(), -1);
  greedyOvermoveOrder(overMove);
  overmoveFinalStarts(overMove);
}

void PathOrderOptimizer::optimize_overmoving_filteringTheta(int overMove, int thetaDegrees)
{
  const bool anchored = anchor.X != 0 || anchor.Y != 0;
  // The angle limit takes effect only when the weighted starts are used, that is with a non-zero
  // anchor and some weight. It shapes the order through these provisional starts; the final pass
  // selects without a limit.
  startFirstStarts(anchored && anyWeight(), thetaDegrees);
  greedyOvermoveOrder(overMove);
  overmoveFinalStarts(overMove);
}

void PathOrderOptimizer::optimize_insetToinfill()
{
  startFirstStarts(anyWeight(), -1);
  buildLineMap(false);
  chainOrder(false, anyWeight(), -1);
  finalStarts(anyWeight());
}

// Enters every polygon as a line at vertex 0 or 1, except that a weighted first pick may start at
// any vertex. No final pass follows, as it would replace the starts the chain was built on.
void PathOrderOptimizer::optimize_insetToinfill_filteringTheta(int thetaDegrees)
{
  resetResults();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!candidates[i].empty()) startIndex[i] = 0;
  }
  buildLineMap(true);
  chainOrder(true, anyWeight(), thetaDegrees);
}

// Walks whole edges until the next one would reach the target, then interpolates on it. On a
// square with 10 mm sides and an over-move of 12000 from vertex 0, the first edge uses 10000, t
// becomes 0.2, and the result lies 2 mm along the second edge with before at vertex 1.
IntPoint PathOrderOptimizer::getOvermovingPoint(ConstPolygonRef polygon, int start, int overMove, IntPoint& before)
{
  const std::size_t n = polygon.size();
  if (n == 0 || start < 0) {
    before = IntPoint();
    return IntPoint();
  }
  const std::size_t s = static_cast<std::size_t>(start) % n;
  const float perimeter = singlePrecisionPerimeter(polygon);
  // Without length the walk would never cover the distance.
  if (overMove == 0 || perimeter <= 0) {
    // With no walk, the preceding vertex stands in as the last one passed, so callers still get an
    // arrival direction.
    before = polygon[(s + n - 1) % n];
    return polygon[s];
  }

  const float target = static_cast<float>(overMove);
  // Laps needed, with margin; keeps the walk finite even where single-precision sums
  // stop growing.
  const std::size_t maxSteps = n * (static_cast<std::size_t>(target / perimeter) + 2);
  float sum = 0;
  std::size_t i = s;
  for (std::size_t step = 0; step < maxSteps; ++step, ++i) {
    const IntPoint a = polygon[i % n];
    const IntPoint b = polygon[(i + 1) % n];
    const float length = static_cast<float>(truncatedLength(b, a));
    if (sum + length >= target) {
      before = a;
      const float t = length > 0 ? (target - sum) / length : 0.0f;
      return IntPoint(
          static_cast<ClipperLib::cInt>(static_cast<float>(b.X) * t + static_cast<float>(a.X) * (1.0f - t)),
          static_cast<ClipperLib::cInt>(static_cast<float>(b.Y) * t + static_cast<float>(a.Y) * (1.0f - t)));
    }
    sum += length;
  }
  before = polygon[(i + n - 1) % n];
  return polygon[i % n];
}

// Includes the closing edge, so a two-point polygon counts its length twice and a single point
// gives 0. The over-move walk adds edges with the same truncation, which keeps its lap estimate in
// step with this sum.
float singlePrecisionPerimeter(ConstPolygonRef polygon)
{
  const std::size_t n = polygon.size();
  float perimeter = 0;
  for (std::size_t i = 0; i < n; ++i)
    perimeter += static_cast<float>(truncatedLength(polygon[(i + 1) % n], polygon[i]));
  return perimeter;
}

}  // namespace engine
