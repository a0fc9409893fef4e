#include "engine/SlicerLayer.h"

#include "model/Volume.h"

#include <cstdlib>
#include <limits>

using ClipperLib::IntPoint;
using ClipperLib::Path;

namespace {

// Chain ends this close (10 micrometres per axis and in distance) belong together.
bool endsMeet(const IntPoint& a, const IntPoint& b)
{
  const std::int64_t dx = a.X - b.X;
  const std::int64_t dy = a.Y - b.Y;
  return std::abs(dx) <= 10 && std::abs(dy) <= 10 && dx * dx + dy * dy <= 100;
}

std::int64_t distance(const IntPoint& a, const IntPoint& b)
{
  return engine::truncatedSqrt(engine::squaredDistance(a, b));
}

// Length of a polyline taken as a closed loop, each edge truncated to whole micrometres.
std::int64_t loopLength(const Path& path)
{
  if (path.empty()) return 0;
  std::int64_t length = 0;
  IntPoint previous = path.back();
  for (const IntPoint& p : path) {
    length += distance(previous, p);
    previous = p;
  }
  return length;
}

// Length of a polyline without its closing edge.
std::int64_t openLength(const Path& path)
{
  std::int64_t length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
  return length;
}

void appendPath(Path& to, const Path& from) { to.insert(to.end(), from.begin(), from.end()); }

void appendReversed(Path& to, const Path& from) { to.insert(to.end(), from.rbegin(), from.rend()); }

// Points of polygon from index u onwards (wrapping) up to, not including, index w.
void appendRun(Path& to, const Path& polygon, int u, int w)
{
  const int n = static_cast<int>(polygon.size());
  for (int k = u; k != w; k = (k + 1) % n) to.push_back(polygon[k]);
}

}  // namespace

void SlicerLayer::makePolygons(Volume* volume, bool keepOpenAsClosed, bool extensiveStitching, bool clearSegments)
{
  std::vector<Path> open;

  // Chaining: follow each segment's end into the segment of a neighbouring face.
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (segments[s].added) continue;
    Path polyline;
    polyline.push_back(segments[s].start);
    std::size_t current = s;
    bool canClose = false;
    while (true) {
      segments[current].added = true;
      polyline.push_back(segments[current].end);
      canClose = false;
      int next = -1;
      const VolumeFace& face = volume->faces[static_cast<std::size_t>(segments[current].faceIndex)];
      for (int k = 0; k < 3; ++k) {
        const int neighbour = face.neighborIdx[k];
        if (neighbour < 0) continue;
        const auto found = faceToSegment.find(neighbour);
        if (found == faceToSegment.end()) continue;
        const CutSegment& candidate = segments[static_cast<std::size_t>(found->second)];
        if (!endsMeet(candidate.start, segments[current].end)) continue;
        if (static_cast<std::size_t>(found->second) == s) canClose = true;
        if (!candidate.added) next = found->second;
      }
      if (next < 0) break;
      current = static_cast<std::size_t>(next);
    }
    if (canClose) {
      closedPolygons.add(polyline);
    } else {
      open.push_back(std::move(polyline));
    }
  }
  if (clearSegments) segments.clear();

  // Joining ends that lie under 20 micrometres apart.
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (open[i].empty()) continue;
    for (std::size_t j = 0; j < open.size(); ++j) {
      if (open[j].empty()) continue;
      if (engine::squaredDistance(open[i].back(), open[j].front()) > 399) continue;
      if (i == j) {
        closedPolygons.add(open[i]);
        open[i].clear();
        break;
      }
      appendPath(open[i], open[j]);
      open[j].clear();
    }
  }

  // Closing the smallest gaps first, up to 10 millimetres.
  while (true) {
    std::int64_t best = 100000000;
    std::size_t bestI = 0;
    std::size_t bestJ = 0;
    bool reversed = false;
    bool found = false;
    const auto consider = [&](std::int64_t gap, std::size_t i, std::size_t j, bool reverse) {
      if (gap >= best) return;
      best = gap;
      bestI = i;
      bestJ = j;
      reversed = reverse;
      found = true;
    };
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i].empty()) continue;
      for (std::size_t j = 0; j < open.size(); ++j) {
        if (open[j].empty()) continue;
        consider(engine::squaredDistance(open[i].back(), open[j].front()), i, j, false);
        if (i != j) consider(engine::squaredDistance(open[i].back(), open[j].back()), i, j, true);
      }
    }
    if (!found) break;
    Path& a = open[bestI];
    Path& b = open[bestJ];
    if (bestI == bestJ) {
      closedPolygons.add(a);
      a.clear();
    } else if (!reversed) {
      appendPath(a, b);
      b.clear();
    } else if (loopLength(a) > loopLength(b)) {
      // The shorter polyline is turned round onto the longer one.
      appendReversed(a, b);
      b.clear();
    } else {
      appendReversed(b, a);
      a.clear();
    }
  }

  if (extensiveStitching) stitchAlongClosedPolygons(open);

  for (const Path& polyline : open) {
    if (polyline.empty()) continue;
    if (keepOpenAsClosed) closedPolygons.add(polyline);
    openPolygons.add(polyline);
  }

  // Loops shorter than a millimetre are noise.
  for (std::size_t i = 0; i < closedPolygons.size();) {
    const Path& polygon = closedPolygons.paths[i];
    if (polygon.size() < 2 || openLength(polygon) < 1000) {
      closedPolygons.remove(i);
    } else {
      ++i;
    }
  }
  engine::optimizePolygons(closedPolygons);
}

void SlicerLayer::stitchAlongClosedPolygons(std::vector<Path>& open)
{
  while (true) {
    PolygonGap best;
    best.length = std::numeric_limits<std::int64_t>::max();
    std::size_t bestI = 0;
    std::size_t bestJ = 0;
    bool found = false;
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i].empty()) continue;
      PolygonGap gap = gapAlongClosedPolygon(open[i].front(), open[i].back());
      if (gap.length > 0 && gap.length < best.length) {
        best = gap;
        bestI = bestJ = i;
        found = true;
      }
      for (std::size_t j = 0; j < open.size(); ++j) {
        if (j == i || open[j].empty()) continue;
        gap = gapAlongClosedPolygon(open[i].front(), open[j].back());
        if (gap.length > 0 && gap.length < best.length) {
          best = gap;
          bestI = i;
          bestJ = j;
          found = true;
        }
      }
    }
    if (!found) break;

    const Path polygon = closedPolygons.paths[static_cast<std::size_t>(best.polygonIndex)];
    const int a = best.pointIndexA;
    const int b = best.pointIndexB;
    Path& pi = open[bestI];
    if (bestI == bestJ) {
      if (a == b) {
        closedPolygons.add(pi);
      } else if (best.forward) {
        Path loop;
        appendRun(loop, polygon, a, b);
        appendReversed(loop, pi);
        closedPolygons.add(loop);
      } else {
        Path loop = pi;
        appendRun(loop, polygon, b, a);
        closedPolygons.add(loop);
      }
      pi.clear();
      continue;
    }
    Path& pj = open[bestJ];
    if (a == b) {
      appendPath(pj, pi);
    } else if (best.forward) {
      Path run;
      appendRun(run, polygon, a, b);
      appendReversed(pj, run);
      appendPath(pj, pi);
    } else {
      appendRun(pj, polygon, b, a);
      appendReversed(pj, pi);
    }
    pi.clear();
  }
}

SlicerLayer::PolygonProjection SlicerLayer::projectOntoClosedPolygons(IntPoint p) const
{
  PolygonProjection result;
  for (std::size_t i = 0; i < closedPolygons.size(); ++i) {
    const Path& polygon = closedPolygons.paths[i];
    for (std::size_t j = 0; j < polygon.size(); ++j) {
      const IntPoint& a = polygon[j == 0 ? polygon.size() - 1 : j - 1];
      const IntPoint& b = polygon[j];
      const std::int64_t ex = b.X - a.X;
      const std::int64_t ey = b.Y - a.Y;
      const std::int64_t length = engine::truncatedSqrt(ex * ex + ey * ey);
      if (length < 2) continue;
      const std::int64_t t = ((p.X - a.X) * ex + (p.Y - a.Y) * ey) / length;
      if (t < 0 || t > length) continue;
      const IntPoint foot(a.X + ex * t / length, a.Y + ey * t / length);
      const std::int64_t dx = foot.X - p.X;
      const std::int64_t dy = foot.Y - p.Y;
      if (std::abs(dx) > 100 || std::abs(dy) > 100 || dx * dx + dy * dy > 10000) continue;
      result.point = foot;
      result.polygonIndex = static_cast<int>(i);
      result.pointIndex = static_cast<int>(j);
      return result;
    }
  }
  return result;
}

SlicerLayer::PolygonGap SlicerLayer::gapAlongClosedPolygon(IntPoint p0, IntPoint p1) const
{
  PolygonGap gap;
  const PolygonProjection r0 = projectOntoClosedPolygons(p0);
  const PolygonProjection r1 = projectOntoClosedPolygons(p1);
  if (r0.polygonIndex < 0 || r0.polygonIndex != r1.polygonIndex) return gap;

  gap.polygonIndex = r0.polygonIndex;
  gap.pointIndexA = r0.pointIndex;
  gap.pointIndexB = r1.pointIndex;
  gap.forward = true;
  if (gap.pointIndexA == gap.pointIndexB) {
    gap.length = distance(p0, p1);
    return gap;
  }
  const Path& polygon = closedPolygons.paths[static_cast<std::size_t>(gap.polygonIndex)];
  const int n = static_cast<int>(polygon.size());
  // Walks from index from along the polygon up to the point before index to.
  const auto walk = [&](const IntPoint& start, int from, int to, const IntPoint& stop) {
    std::int64_t length = distance(polygon[from], start);
    int k = from;
    for (int next = (k + 1) % n; next != to; k = next, next = (next + 1) % n) length += distance(polygon[k], polygon[next]);
    return length + distance(polygon[k], stop);
  };
  const std::int64_t forwardLength = walk(p0, gap.pointIndexA, gap.pointIndexB, p1);
  const std::int64_t backwardLength = walk(p1, gap.pointIndexB, gap.pointIndexA, p0);
  if (forwardLength < backwardLength) {
    gap.length = forwardLength;
  } else {
    gap.forward = false;
    gap.length = backwardLength;
  }
  return gap;
}
