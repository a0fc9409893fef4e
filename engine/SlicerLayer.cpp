#include "engine/SlicerLayer.h"

#include "model/Volume.h"

#include <cstdlib>
#include <limits>
#include <set>
#include <tuple>
#include <unordered_map>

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

// Length of a polyline without its closing edge.
std::int64_t openLength(const Path& path)
{
  std::int64_t length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += engine::truncatedLength(path[i - 1], path[i]);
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

// End points of open polylines filed by grid cell, so that the ends near a point are
// found without looking at every polyline. With the cell as wide as the reach of a
// search, every end within reach lies in the point's cell or one of its eight
// neighbours. Cell keys may collide far apart; that only adds candidates, which the
// callers measure anyway.
class EndGrid {
public:
  struct End {
    std::size_t polyline;  // index in the working list
    bool last;             // the polyline's last point, else its first
  };

  explicit EndGrid(std::int64_t cellSize) : cellSize(cellSize) {}

  void insert(const IntPoint& p, std::size_t polyline, bool last)
  {
    cells[key(cell(p.X), cell(p.Y))].push_back({polyline, last});
  }

  void remove(const IntPoint& p, std::size_t polyline, bool last)
  {
    const auto found = cells.find(key(cell(p.X), cell(p.Y)));
    if (found == cells.end()) return;
    std::vector<End>& ends = found->second;
    for (std::size_t k = 0; k < ends.size(); ++k) {
      if (ends[k].polyline == polyline && ends[k].last == last) {
        ends[k] = ends.back();
        ends.pop_back();
        return;
      }
    }
  }

  // Calls visit(end) for every end filed in the 3 x 3 cells around p.
  template <typename Visit>
  void forEachNear(const IntPoint& p, Visit&& visit) const
  {
    const std::int64_t cx = cell(p.X);
    const std::int64_t cy = cell(p.Y);
    for (std::int64_t x = cx - 1; x <= cx + 1; ++x) {
      for (std::int64_t y = cy - 1; y <= cy + 1; ++y) {
        const auto found = cells.find(key(x, y));
        if (found == cells.end()) continue;
        for (const End& end : found->second) visit(end);
      }
    }
  }

private:
  std::int64_t cell(std::int64_t v) const { return v >= 0 ? v / cellSize : -((-v + cellSize - 1) / cellSize); }
  static std::uint64_t key(std::int64_t x, std::int64_t y)
  {
    return (static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xffffffffu);
  }

  std::int64_t cellSize;
  std::unordered_map<std::uint64_t, std::vector<End>> cells;
};

}  // namespace

void SlicerLayer::makePolygons(Volume* volume, bool keepOpenAsClosed, bool extensiveStitching, bool clearSegments)
{
  std::vector<Path> open;
  faceToSegment.index();

  // Chaining: follow each segment's end into the segment of a neighbouring face. A
  // polyline is built in one buffer as long as the plane's segments allow and kept as an
  // exact copy: grown in place, each long loop would be copied at every doubling.
  Path polyline;
  polyline.reserve(segments.size() + 1);
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (segments[s].added) continue;
    polyline.clear();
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
      open.push_back(polyline);
    }
  }
  Path().swap(polyline);
  if (clearSegments) segments.clear();

  joinNearEnds(open, closedPolygons);
  closeSmallestGaps(open, closedPolygons);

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

void SlicerLayer::joinNearEnds(std::vector<Path>& open, engine::Polygons& closed)
{
  // Ends join when their squared distance is at most 399, so under 20 micrometres.
  constexpr std::int64_t reach = 399;
  constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  const std::size_t n = open.size();
  EndGrid firsts(20);
  for (std::size_t j = 0; j < n; ++j) {
    if (!open[j].empty()) firsts.insert(open[j].front(), j, false);
  }
  // A polyline is kept as a chain of the original ones (its own first) and written out
  // once at the end: appending as it joins would copy a long chain again for every
  // piece that joins a polyline of lower index, as when a mesh's cuts come backwards.
  std::vector<std::size_t> nextPiece(n, none);
  std::vector<std::size_t> lastPiece(n);
  std::vector<char> gone(n);
  for (std::size_t j = 0; j < n; ++j) {
    lastPiece[j] = j;
    gone[j] = open[j].empty();
  }
  const auto writeOut = [&](std::size_t i) {
    Path joined = std::move(open[i]);
    if (nextPiece[i] == none) return joined;
    std::size_t size = joined.size();
    for (std::size_t k = nextPiece[i]; k != none; k = nextPiece[k]) size += open[k].size();
    joined.reserve(size);
    for (std::size_t k = nextPiece[i]; k != none; k = nextPiece[k]) appendPath(joined, open[k]);
    return joined;
  };
  // First points never move here: polylines only grow at their last point, and one that
  // is gone is skipped when met.
  for (std::size_t i = 0; i < n; ++i) {
    if (gone[i]) continue;
    // Polylines are taken in index order, each tested against i's last point as it is
    // when the scan reaches it, so the next one to join is the lowest index from here on.
    std::size_t from = 0;
    while (true) {
      const IntPoint last = open[lastPiece[i]].back();
      std::size_t next = none;
      firsts.forEachNear(last, [&](const EndGrid::End& end) {
        const std::size_t j = end.polyline;
        if (j < from || j >= next || gone[j]) return;
        if (engine::squaredDistance(last, open[j].front()) <= reach) next = j;
      });
      if (next == none) break;
      if (next == i) {
        closed.paths.push_back(writeOut(i));
        gone[i] = 1;
        break;
      }
      nextPiece[lastPiece[i]] = next;
      lastPiece[i] = lastPiece[next];
      gone[next] = 1;
      from = next + 1;
    }
  }
  // Every piece is read before any is emptied: a chain's pieces lie at indices above
  // and below its own.
  for (std::size_t i = 0; i < n; ++i) {
    if (!gone[i]) open[i] = writeOut(i);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (gone[i]) Path().swap(open[i]);
  }
}

void SlicerLayer::closeSmallestGaps(std::vector<Path>& open, engine::Polygons& closed)
{
  // Gaps are squared distances from a polyline's last point to another end; only those
  // under 10 millimetres are closed. Of equal gaps the one met first in the order
  // (polyline, other polyline, first point before last point) wins.
  constexpr std::int64_t limit = 100000000;
  constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  using Choice = std::tuple<std::int64_t, std::size_t, std::size_t, bool>;  // gap, i, j, to j's last point

  // Each polyline keeps its best gap; the smallest of those is the pass's next step. After
  // a step only the polylines it touched, those whose best gap led to them, and those
  // now nearer to an end it moved, need looking at.
  const std::size_t n = open.size();
  std::vector<Choice> best(n, Choice(limit, none, none, false));
  std::vector<std::vector<std::size_t>> chosenBy(n);  // who chose the polyline; may hold stale entries
  std::set<Choice> queue;
  EndGrid ends(10000);
  for (std::size_t i = 0; i < n; ++i) {
    if (open[i].empty()) continue;
    ends.insert(open[i].front(), i, false);
    ends.insert(open[i].back(), i, true);
  }
  const auto hasChoice = [&](std::size_t i) { return std::get<1>(best[i]) != none; };
  const auto drop = [&](std::size_t i) {
    if (hasChoice(i)) queue.erase(best[i]);
    best[i] = Choice(limit, none, none, false);
  };
  const auto take = [&](const Choice& choice) {
    const std::size_t i = std::get<1>(choice);
    if (hasChoice(i)) queue.erase(best[i]);
    best[i] = choice;
    queue.insert(choice);
    chosenBy[std::get<2>(choice)].push_back(i);
  };
  const auto choose = [&](std::size_t i) {
    drop(i);
    if (open[i].empty()) return;
    const IntPoint from = open[i].back();
    Choice choice(limit, none, none, false);
    ends.forEachNear(from, [&](const EndGrid::End& end) {
      if (end.last && end.polyline == i) return;
      const Path& other = open[end.polyline];
      const std::int64_t gap = engine::squaredDistance(from, end.last ? other.back() : other.front());
      if (gap >= limit) return;
      const Choice candidate(gap, i, end.polyline, end.last);
      if (candidate < choice) choice = candidate;
    });
    if (std::get<1>(choice) != none) take(choice);
  };
  // Offers the polylines whose last point lies near an end of j that end as a gap.
  const auto offerEndsOf = [&](std::size_t j) {
    for (const bool toLast : {false, true}) {
      const IntPoint to = toLast ? open[j].back() : open[j].front();
      ends.forEachNear(to, [&](const EndGrid::End& end) {
        const std::size_t i = end.polyline;
        if (!end.last || (toLast && i == j)) return;
        const std::int64_t gap = engine::squaredDistance(open[i].back(), to);
        if (gap >= limit) return;
        const Choice candidate(gap, i, j, toLast);
        if (candidate < best[i]) take(candidate);
      });
    }
  };
  for (std::size_t i = 0; i < n; ++i) choose(i);

  std::vector<std::size_t> again;
  std::vector<bool> marked(n, false);
  while (!queue.empty()) {
    const Choice step = *queue.begin();
    const std::size_t i = std::get<1>(step);
    const std::size_t j = std::get<2>(step);
    const bool reversed = std::get<3>(step);
    for (const std::size_t k : {i, j}) {
      if (open[k].empty()) continue;
      ends.remove(open[k].front(), k, false);
      ends.remove(open[k].back(), k, true);
    }
    Path& a = open[i];
    Path& b = open[j];
    if (i == j) {
      closed.add(a);
      a.clear();
    } else if (!reversed) {
      appendPath(a, b);
      b.clear();
    } else if (engine::ConstPolygonRef(a).perimeter() > engine::ConstPolygonRef(b).perimeter()) {
      // The shorter polyline is turned round onto the longer one.
      appendReversed(a, b);
      b.clear();
    } else {
      appendReversed(b, a);
      a.clear();
    }

    // Whoever chose i or j chooses again, and so do both of them.
    again.clear();
    for (const std::size_t k : {i, j}) {
      if (!marked[k]) {
        marked[k] = true;
        again.push_back(k);
      }
      for (const std::size_t chooser : chosenBy[k]) {
        if (!marked[chooser] && std::get<2>(best[chooser]) == k && hasChoice(chooser)) {
          marked[chooser] = true;
          again.push_back(chooser);
        }
      }
      chosenBy[k].clear();
    }
    for (const std::size_t k : {i, j}) {
      if (open[k].empty()) continue;
      ends.insert(open[k].front(), k, false);
      ends.insert(open[k].back(), k, true);
    }
    for (const std::size_t k : again) {
      marked[k] = false;
      choose(k);
    }
    // The moved ends may now be the best gap of polylines that chose elsewhere.
    for (const std::size_t k : {i, j}) {
      if (!open[k].empty()) offerEndsOf(k);
    }
  }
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
      const std::int64_t length = engine::truncatedLength(a, b);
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
    gap.length = engine::truncatedLength(p0, p1);
    return gap;
  }
  const Path& polygon = closedPolygons.paths[static_cast<std::size_t>(gap.polygonIndex)];
  const int n = static_cast<int>(polygon.size());
  // Walks from index from along the polygon up to the point before index to.
  const auto walk = [&](const IntPoint& start, int from, int to, const IntPoint& stop) {
    std::int64_t length = engine::truncatedLength(polygon[from], start);
    int k = from;
    for (int next = (k + 1) % n; next != to; k = next, next = (next + 1) % n)
      length += engine::truncatedLength(polygon[k], polygon[next]);
    return length + engine::truncatedLength(polygon[k], stop);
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
