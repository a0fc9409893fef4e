/*
 * Fills a region with vertical support lines and joins neighbouring lines into a zigzag. The
 * region's outline is cut by evenly spaced scan lines, and each scan line keeps its crossings
 * sorted by height in cuts, so that crossings 0-1, 2-3 and so on bound the stretches inside the
 * region. Narrow stretches and holes are then removed, long stretches are split at horizontal band
 * boundaries, and connect turns what is left into paths. All steps share cuts and the band
 * settings, so they must run in the order generateNEWSupport gives. The work is done in a rotated
 * frame, which emitPath undoes.
 */
#include "engine/NEWSupport.h"

#include "common/Diagnostics.h"
#include "profile/ConfigSettings.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

using ClipperLib::IntPoint;

namespace TROV {

namespace {

constexpr double PI = 3.141592653589793;

// The width of the small step connections: the default line width of the settings.
int stepWidth()
{
  // The settings are read once, at the first call, and the value then stays for the life of the
  // program.
  static const int width = ConfigSettings().extrusionWidth;
  return width;
}

// Length in single precision, as the connection limits are compared.
float floatLength(std::int64_t dx, std::int64_t dy)
{
  // Converted before squaring, so large distances lose precision instead of overflowing an
  // integer.
  const float fx = static_cast<float>(dx);
  const float fy = static_cast<float>(dy);
  return std::sqrt(fx * fx + fy * fy);
}

// Restores the order by height that the pairing of crossings rests on. Crossings at equal height
// may come out in either order, as qsort is not stable.
void sortByY(std::vector<NEWSupport::Crossing>& list)
{
  if (list.size() > 1) std::qsort(list.data(), list.size(), sizeof(NEWSupport::Crossing), compareSeg_int64_t);
}

}  // namespace

// Compares by height only. The sign is returned rather than the difference itself, since a 64-bit
// difference cut to int could lose its sign or become 0, as 4294967296 would.
int compareSeg_int64_t(const void* a, const void* b)
{
  const std::int64_t difference =
      static_cast<const NEWSupport::Crossing*>(a)->y - static_cast<const NEWSupport::Crossing*>(b)->y;
  if (difference < 0) return -1;
  return difference != 0 ? 1 : 0;
}

int reverse_compareSeg_int64_t(const void* a, const void* b) { return compareSeg_int64_t(b, a); }

// Keeps the two pointers without copying what they point to, so both must outlive the object. The
// polygons in area are changed in place by init; result is only added to.
NEWSupport::NEWSupport(engine::Polygons* area, engine::Polygons* result, int lineSpacing, int lineWidth, int overlap,
                       int layerNr, double angle)
    : area(area),
      result(result),
      scanStartX(std::numeric_limits<std::int64_t>::min()),
      minY(std::numeric_limits<std::int64_t>::min()),
      maxX(std::numeric_limits<std::int64_t>::min()),
      maxY(std::numeric_limits<std::int64_t>::min()),
      lineSpacing(lineSpacing),
      lineWidth(lineWidth),
      overlap(overlap),
      layerNr(layerNr),
      angle(angle)
{
}

// Works on a copy of the region because init rotates the points in place. On layer 0 the caller's
// origin and strip spacing are filled in from the region's box; on other layers they are passed on
// as the caller holds them.
void NEWSupport::addSupportLines(const engine::Polygons& region, engine::Polygons& result, int lineSpacing,
                                 int lineWidth, int overlap, int layerNr, int& originX, int& originY, int& stripSpacing)
{
  engine::Polygons area = region;
  NEWSupport support(&area, &result, lineSpacing, lineWidth, overlap, layerNr, 0.0);
  if (layerNr == 0) support.initParams(originX, originY, stripSpacing, STRIP_PITCH, STRIP_GAP);
  support.generateNEWSupport(originX, originY, stripSpacing, STRIP_PITCH, STRIP_GAP, true);
}

// Each step needs what the one before leaves in cuts: init sizes the lists, registerCutList fills
// and sorts them, modifyCutList and partitioning change them in pairs, and connect draws them and
// empties them.
void NEWSupport::generateNEWSupport(int& originX, int& originY, int& stripSpacing, int pitch, int gap, bool partition)
{
  init(originX, originY, stripSpacing, pitch, gap, partition);
  registerCutList();
  modifyCutList();
  partitioning(partition);
  connect();
}

// Overwrites the four extents and returns false when the box is inverted, that is, when there is
// no point. scanStartX holds the plain left edge here; init afterwards moves it onto the scan
// grid.
bool NEWSupport::takeExtents()
{
  const engine::AABB box = area->boundingBox();
  scanStartX = box.min.X;
  minY = box.min.Y;
  maxX = box.max.X;
  maxY = box.max.Y;
  return box.min.X <= box.max.X;
}

// Rotates the area, lays out the scan lines and sets the bands. Must run before any other step,
// and once per area, as a second call would rotate the points again.
void NEWSupport::init(int&, int&, int&, int pitchIn, int gapIn, bool partitionIn)
{
  const double radians = angle / 180.0 * PI;
  rotation[0] = std::cos(radians);
  rotation[1] = -std::sin(radians);
  rotation[2] = std::sin(radians);
  rotation[3] = std::cos(radians);
  for (ClipperLib::Path& path : area->paths) {
    for (IntPoint& p : path) {
      const double x = static_cast<double>(p.X);
      const double y = static_cast<double>(p.Y);
      p = IntPoint(static_cast<ClipperLib::cInt>(x * rotation[0] + y * rotation[1]),
                   static_cast<ClipperLib::cInt>(x * rotation[2] + y * rotation[3]));
    }
  }
  const bool any = takeExtents();
  cuts.clear();
  // Without a positive spacing or any point there are no scan lines.
  if (any && lineSpacing > 0) {
    const std::int64_t minX = scanStartX;
    // Starts on a multiple of the spacing, so the lines of different layers fall on one grid. The
    // extra step left makes up for division rounding toward zero: with a spacing of 400, a left
    // edge of -1050 gives -2, then -3, so -1200, which lies left of the area. A left edge of 1050
    // gives 400.
    scanStartX = (minX / lineSpacing - 1) * lineSpacing;
    // One list per line, the line of list k running half a spacing right of scanStartX + k *
    // spacing. From a start of 400 to a right edge of 2000 at spacing 400 this is 1999 / 400 = 4
    // lists, at 600, 1000, 1400 and 1800.
    const std::int64_t count = (maxX + lineSpacing - 1 - scanStartX) / lineSpacing;
    if (count > 0) cuts.resize(static_cast<std::size_t>(count));
  }
  bandOriginY = 0;
  bandOriginX = 0;
  bandHeight = pitchIn;
  pitch = pitchIn;
  gap = gapIn;
  // Connections as long as this or longer are left out by lineConnect.
  maxConnectionLength = 3 * lineSpacing;
  partition = partitionIn;
}

// The band a height falls in; a band height of zero or less puts everything in band 0.
std::int32_t NEWSupport::bandOf(std::int64_t y) const
{
  if (bandHeight <= 0) return 0;
  return static_cast<std::int32_t>((y - bandOriginY) / bandHeight);
}

// Whether a height lies closer than gap to a band boundary. With bands of 1000 and a gap of 50,
// 2030 and 2960 do, but 2050 and 2950 do not: the ends that modifyCutList and partitioning place
// exactly one gap away must count as outside the zone.
bool NEWSupport::inGapZone(std::int64_t y) const
{
  if (bandHeight <= 0) return false;
  const std::int64_t offset = y - bandOriginY;
  const std::int64_t remainder = offset - (offset / bandHeight) * bandHeight;
  return remainder < gap || remainder > bandHeight - gap;
}

// Cuts every polygon edge with the scan lines it spans. Edge i runs from the previous point to
// point i, the first one from the last point, which closes the polygon.
void NEWSupport::registerCutList()
{
  if (cuts.empty()) return;
  const std::int64_t spacing = lineSpacing;
  const std::int64_t lists = static_cast<std::int64_t>(cuts.size());
  for (std::size_t polygonIndex = 0; polygonIndex < area->paths.size(); ++polygonIndex) {
    const ClipperLib::Path& polygon = area->paths[polygonIndex];
    if (polygon.empty()) continue;
    std::int32_t startIndex = static_cast<std::int32_t>(polygon.size() - 1);
    IntPoint p0 = polygon.back();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const IntPoint p1 = polygon[i];
      const std::int64_t k0 = (p0.X - scanStartX) / spacing;
      const std::int64_t k1 = (p1.X - scanStartX) / spacing;
      // The range is clamped to the lists that exist; it may still hold a line that the edge does
      // not reach, which the test on x below sorts out.
      const std::int64_t low = std::max<std::int64_t>(0, std::min(k0, k1));
      const std::int64_t high = std::min<std::int64_t>(lists - 1, std::max(k0, k1));
      const std::int64_t edgeLow = std::min(p0.X, p1.X);
      const std::int64_t edgeHigh = std::max(p0.X, p1.X);
      for (std::int64_t k = low; k <= high; ++k) {
        const std::int32_t x = static_cast<std::int32_t>(scanStartX + k * spacing + spacing / 2);
        // The left end counts and the right end does not, so an outline passing through a vertex
        // on the scan line is counted once there and a closed polygon gives an even number of
        // crossings. Vertical edges are never crossed, which also keeps the division below from
        // dividing by zero.
        if (x < edgeLow || x >= edgeHigh) continue;
        // Interpolates along the edge from p1. For an edge from (0, 0) to (1000, 500) and x = 600:
        // 500 + (-400 * -500) / -1000 = 300.
        const std::int32_t y = static_cast<std::int32_t>(p1.Y + (x - p1.X) * (p0.Y - p1.Y) / (p0.X - p1.X));
        Crossing crossing;
        crossing.polygon = static_cast<std::int32_t>(polygonIndex);
        crossing.x = x;
        crossing.y = y;
        crossing.edgeStart = startIndex;
        crossing.edgeEnd = static_cast<std::int32_t>(i);
        crossing.band = bandOf(y);
        cuts[static_cast<std::size_t>(k)].push_back(crossing);
      }
      p0 = p1;
      startIndex = static_cast<std::int32_t>(i);
    }
  }
  // The crossings arrive in outline order; from here on a crossing at an even index starts a
  // stretch and one at an odd index ends it.
  for (std::vector<Crossing>& list : cuts) sortByY(list);
}

// Goes through the inner crossings of each line, leaving the first and last where they are.
// Crossings are removed two at a time, so the remaining ones keep their role as start or end.
void NEWSupport::modifyCutList()
{
  for (std::vector<Crossing>& list : cuts) {
    std::size_t j = 1;
    while (j + 1 < list.size()) {
      const std::int32_t difference = static_cast<std::int32_t>(list[j].y - list[j + 1].y);
      if (std::abs(static_cast<std::int64_t>(difference)) <= gap) {
        // An even j drops a stretch no longer than the gap, an odd j closes a hole as narrow.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(j), list.begin() + static_cast<std::ptrdiff_t>(j) + 2);
        // j stays, because the next pair has moved into its place and must be tested too.
        continue;
      }
      if (bandHeight > 0) {
        const std::int64_t offset = list[j].y - bandOriginY;
        const std::int64_t band = offset / bandHeight;
        const std::int64_t remainder = offset - band * bandHeight;
        // A stretch starts a gap above a boundary and ends a gap below one.
        const std::int64_t shift = (j % 2 == 0) ? gap : -static_cast<std::int64_t>(gap);
        // With bands of 1000 and a gap of 50, a start at 2030 moves to 2050 and an end there to
        // 1950; a start at 2970 moves to 3050 and an end there to 2950.
        if (remainder < gap)
          list[j].y = bandOriginY + band * bandHeight + shift;
        else if (remainder > bandHeight - gap)
          list[j].y = bandOriginY + (band + 1) * bandHeight + shift;
      }
      ++j;
    }
  }
}

// Splits stretches that run across band boundaries, leaving a space of two gaps around each
// boundary. With bands of 1000 and a gap of 50, the stretch 100 to 2500 becomes 100-950, 1050-1950
// and 2050-2500.
void NEWSupport::partitioning(bool partitionIn)
{
  partition = partitionIn;
  if (!partition || bandHeight <= 0) return;
  for (std::vector<Crossing>& list : cuts) {
    // New crossings are appended to the list being read, so the loop stops at the old size, and
    // the values are copied out before push_back can move the storage.
    const std::size_t present = list.size();
    for (std::size_t j = 0; j + 1 < present; j += 2) {
      const std::int64_t start = list[j].y;
      const std::int64_t end = list[j + 1].y;
      const std::int64_t x = list[j].x;
      for (std::int64_t k = static_cast<std::int64_t>(bandOf(start)) + 1; k <= bandOf(end); ++k) {
        const std::int64_t boundary = bandOriginY + k * bandHeight;
        // Cuts only where something is left on both sides, so no piece is empty or reversed.
        if (end > boundary + gap && start < boundary - gap) {
          // Polygon and edge -1 mark a crossing that lies on no outline; connectOutline picks the
          // kind of connection by this mark.
          list.push_back(Crossing{-1, x, boundary - gap, -1, -1, bandOf(boundary - gap)});
          list.push_back(Crossing{-1, x, boundary + gap, -1, -1, bandOf(boundary + gap)});
        }
      }
    }
  }
  // The new end and start were appended at the back; sorting puts them between the crossings they
  // split, and the pairing holds again.
  for (std::vector<Crossing>& list : cuts) sortByY(list);
}

// Applies the inverse of init's rotation to both points and adds them as a two-point path.
// Coordinates are cut to whole units, so at angles other than 0 a point may come back slightly
// off.
void NEWSupport::emitPath(IntPoint a, IntPoint b)
{
  // Back to the plate's frame.
  auto back = [this](const IntPoint& p) {
    const double x = static_cast<double>(p.X);
    const double y = static_cast<double>(p.Y);
    return IntPoint(static_cast<ClipperLib::cInt>(x * rotation[0] + y * rotation[2]),
                    static_cast<ClipperLib::cInt>(-x * rotation[2] + y * rotation[0]));
  };
  ClipperLib::Path path{back(a), back(b)};
  result->add(path);
}

// Draws the stretches of each line, then its connections to the next line. x steps along with i
// and so stays the position at which cuts[i] was made. The lists are emptied at the end, so init
// and the steps after it are needed before another call.
void NEWSupport::connect()
{
  if (lineSpacing <= 0) {
    cuts.clear();
    return;
  }
  // Without crossings the scan start is still its sentinel, past which no line can start.
  if (cuts.empty()) return;
  const std::size_t lists = cuts.size();
  std::size_t i = 0;
  for (std::int64_t x = scanStartX + lineSpacing / 2; x < maxX && i < lists; x += lineSpacing, ++i) {
    const std::vector<Crossing>& list = cuts[i];
    const std::size_t n = list.size();
    if (n >= 2) {
      // Shorter stretches are not drawn: with a line width of 400, those under 80.
      const std::int64_t shortest = lineWidth / 5;
      if (i % 2 == 0) {
        for (std::size_t j = 0; j + 1 < n; j += 2) {
          if (list[j + 1].y - list[j].y < shortest) continue;
          emitPath(IntPoint(x, list[j].y), IntPoint(x, list[j + 1].y));
        }
      } else {
        // Odd lines are drawn from the top down and even ones from the bottom up, so each line
        // starts near where the last one ended.
        for (std::size_t j = n; j >= 2; j -= 2) {
          const std::size_t low = j - 2;
          if (list[low + 1].y - list[low].y < shortest) continue;
          emitPath(IntPoint(x, list[low + 1].y), IntPoint(x, list[low].y));
        }
      }
    }
    if (i + 1 < lists && n >= 2 && cuts[i + 1].size() >= 2)
      connectSplittedLines(static_cast<int>(i), static_cast<int>(x));
  }
  cuts.clear();
}

// Finds the crossing on a line nearest to query among every second one from index parity on, so
// starts are matched with starts and ends with ends. With partitioning on, only crossings in the
// query's band count. index is left as it was when none fits, which is why callers set it to -1
// first; on a tie the lower index wins.
void NEWSupport::findClosestIdx(int& index, IntPoint query, int line, int parity)
{
  if (line < 0 || static_cast<std::size_t>(line) >= cuts.size()) return;
  const std::vector<Crossing>& list = cuts[static_cast<std::size_t>(line)];
  const std::int32_t queryBand = bandOf(query.Y);
  double best = DBL_MAX;
  for (std::size_t k = static_cast<std::size_t>(parity); k < list.size(); k += 2) {
    if (partition && bandOf(list[k].y) != queryBand) continue;
    const std::int64_t dx = list[k].x - query.X;
    const std::int64_t dy = list[k].y - query.Y;
    const double distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    if (distance < best) {
      best = distance;
      index = static_cast<int>(k);
    }
  }
}

// Joins crossings of two neighbouring lines that are each other's nearest. The loop runs over the
// shorter list, searches the other line, then searches back: if b[0] is nearest to a[2] but a[2]
// is nearer to b[2], b[0] is not joined.
void NEWSupport::connectSplittedLines(int line, int x)
{
  const std::vector<Crossing>& a = cuts[static_cast<std::size_t>(line)];
  const std::vector<Crossing>& b = cuts[static_cast<std::size_t>(line) + 1];
  const int s = lineSpacing;
  // Chooses which ends to join: 1 skips the odd indices and joins the lower ends, 0 joins the
  // upper ones. At spacing 400, x = 600 gives 600 / 400 = 1 and so the upper ends, and x = 1000
  // the lower ones, which makes the zigzag.
  const int p = (x / s) % 2 == 0 ? 1 : 0;
  auto join = [&](int ia, int ib) {
    if (!isOnSameOutlineEdge(line, ia, line + 1, ib, x)) connectOutline(line, ia, line + 1, ib, x, p);
  };
  if (a.size() > b.size()) {
    for (int k = 0; k < static_cast<int>(b.size()); ++k) {
      if (k % 2 == p) continue;
      int ia = -1;
      findClosestIdx(ia, IntPoint(x + s, b[static_cast<std::size_t>(k)].y), line, k % 2);
      if (ia == -1) continue;
      int ib = -1;
      findClosestIdx(ib, IntPoint(x, a[static_cast<std::size_t>(ia)].y), line + 1, k % 2);
      if (ib == k) join(ia, k);
    }
  } else {
    for (int k = 0; k < static_cast<int>(a.size()); ++k) {
      if (k % 2 == p) continue;
      int ib = -1;
      findClosestIdx(ib, IntPoint(x, a[static_cast<std::size_t>(k)].y), line + 1, k % 2);
      if (ib == -1) continue;
      int ia = -1;
      findClosestIdx(ia, IntPoint(x + s, b[static_cast<std::size_t>(ib)].y), line, k % 2);
      if (ia == k) join(k, ib);
    }
  }
}

// Not a mere test: when both crossings lie on one edge it also draws the straight piece between
// them, without a length limit, and the caller then draws nothing more. Crossings made by
// partitioning have no edge and give false.
bool NEWSupport::isOnSameOutlineEdge(int line, int crossing, int line2, int crossing2, int x)
{
  const Crossing& a = cuts[static_cast<std::size_t>(line)][static_cast<std::size_t>(crossing)];
  const Crossing& b = cuts[static_cast<std::size_t>(line2)][static_cast<std::size_t>(crossing2)];
  if (a.polygon == -1 || b.polygon == -1 || a.polygon != b.polygon || a.edgeStart != b.edgeStart ||
      a.edgeEnd != b.edgeEnd) {
    return false;
  }
  emitPath(IntPoint(x, a.y), IntPoint(static_cast<std::int64_t>(x) + lineSpacing, b.y));
  return true;
}

// Chooses the connection by whether each end lies on an outline or on a band cut. The parity
// matters only in the mixed case.
void NEWSupport::connectOutline(int line, int crossing, int line2, int crossing2, int x, int parity)
{
  const Crossing& a = cuts[static_cast<std::size_t>(line)][static_cast<std::size_t>(crossing)];
  const Crossing& b = cuts[static_cast<std::size_t>(line2)][static_cast<std::size_t>(crossing2)];
  if (a.polygon == -1 && b.polygon == -1)
    connect_INTERIOR_INTERIOR(line, crossing, line2, crossing2, x, 0);
  else if (a.polygon != -1 && b.polygon != -1)
    connect_OUTLINE_OUTLINE(line, crossing, line2, crossing2, x, 0);
  else
    connect_OUTLINE_INTERIOR(line, crossing, line2, crossing2, x, parity);
}

void NEWSupport::connect_INTERIOR_INTERIOR(int line, int crossing, int line2, int crossing2, int x, int)
{
  const Crossing& a = cuts[static_cast<std::size_t>(line)][static_cast<std::size_t>(crossing)];
  const Crossing& b = cuts[static_cast<std::size_t>(line2)][static_cast<std::size_t>(crossing2)];
  lineConnect(IntPoint(x, a.y), IntPoint(static_cast<std::int64_t>(x) + lineSpacing, b.y));
}

// Follows the outline from the crossing on this line to the next scan line, drawing a piece to
// each vertex between the two. Crossings on different polygons are not joined.
void NEWSupport::connect_OUTLINE_OUTLINE(int line, int crossing, int line2, int crossing2, int x, int)
{
  const Crossing& a = cuts[static_cast<std::size_t>(line)][static_cast<std::size_t>(crossing)];
  const Crossing& b = cuts[static_cast<std::size_t>(line2)][static_cast<std::size_t>(crossing2)];
  if (a.polygon != b.polygon || a.polygon < 0 || static_cast<std::size_t>(a.polygon) >= area->paths.size()) return;
  const ClipperLib::Path& polygon = area->paths[static_cast<std::size_t>(a.polygon)];
  const int n = static_cast<int>(polygon.size());
  if (n == 0 || a.edgeStart < 0 || a.edgeStart >= n || a.edgeEnd < 0 || a.edgeEnd >= n) return;
  const IntPoint& e0 = polygon[static_cast<std::size_t>(a.edgeStart)];
  const IntPoint& e1 = polygon[static_cast<std::size_t>(a.edgeEnd)];
  bool backward;
  // The walk must leave toward the next line, on the right. With both ends of the edge at or right
  // of the line, one of them lies on it, and the one farther right sets the direction: ends at 600
  // and 900 with the line at 600 lead forward.
  if (e0.X >= a.x && e1.X >= a.x) {
    backward = e0.X >= e1.X;
  } else if (e0.X >= a.x) {
    backward = true;
  } else if (e1.X >= a.x) {
    backward = false;
  } else {
    diagnostic(lcEngine(), "IMPOSSIBLE\n");
    backward = false;
  }
  const std::int64_t s = lineSpacing;
  const std::int64_t nextX = x + s;
  // Points on a band boundary's gap zone, or across bands, keep the current height so
  // the walk never bridges two strips.
  auto keepBand = [this](const IntPoint& current, IntPoint& candidate) {
    if (inGapZone(current.Y) || bandOf(current.Y) != bandOf(candidate.Y) || inGapZone(candidate.Y)) {
      candidate.Y = current.Y;
    }
  };
  IntPoint current(x, a.y);
  int index = backward ? a.edgeStart : a.edgeEnd;
  // The polygon reaches the next scan line (b crosses it there), so one turn suffices.
  for (int step = 0; step < n; ++step) {
    const IntPoint& visited = polygon[static_cast<std::size_t>(index)];
    if (visited.X >= b.x) {
      // The vertex visited just before this one, so the two bound the edge that reaches the next
      // line.
      const int neighbourIndex = backward ? (index + 1) % n : (index + n - 1) % n;
      const IntPoint& neighbour = polygon[static_cast<std::size_t>(neighbourIndex)];
      double y = static_cast<double>(neighbour.Y);
      if (visited.X != neighbour.X) {
        // Height of that edge at the next line: from (700, 100) to (1100, 300) with the line at
        // 1000 it is 100 + 300 * 0.5 = 250.
        y = static_cast<double>(neighbour.Y) +
            static_cast<double>(nextX - neighbour.X) *
                (static_cast<double>(visited.Y - neighbour.Y) / static_cast<double>(visited.X - neighbour.X));
      }
      IntPoint end(nextX, static_cast<std::int32_t>(y));
      keepBand(current, end);
      lineConnect(current, end);
      return;
    }
    if (visited.X >= x && visited.X <= nextX) {
      IntPoint candidate = visited;
      keepBand(current, candidate);
      lineConnect(current, candidate);
      // Moves on even when lineConnect left the piece out as too long, so one long edge leaves a
      // break and does not end the walk.
      current = candidate;
    }
    index = backward ? (index + n - 1) % n : (index + 1) % n;
  }
}

// Joins an outline end and a band cut by a step of three pieces: across, up or down, and across
// again. Nothing is drawn when either end is in a gap zone or the ends are three spacings or more
// apart.
void NEWSupport::connect_OUTLINE_INTERIOR(int line, int crossing, int line2, int crossing2, int x, int parity)
{
  const Crossing& a = cuts[static_cast<std::size_t>(line)][static_cast<std::size_t>(crossing)];
  const Crossing& b = cuts[static_cast<std::size_t>(line2)][static_cast<std::size_t>(crossing2)];
  if (inGapZone(a.y) || inGapZone(b.y)) return;
  const std::int64_t s = lineSpacing;
  if (!(static_cast<float>(3 * s) > floatLength(s, b.y - a.y))) return;
  const int w0 = stepWidth();
  // Sets the upright piece beside the line that reaches over the heights between the ends. For
  // lower ends (parity 1) at 100 and 300 that is the left line: with x = 600, spacing 400 and a
  // step width of 40 it stands at 640. If the right end is the lower one, it stands at 960.
  const std::int64_t stepX = ((parity == 1 && b.y > a.y) || (parity == 0 && b.y < a.y)) ? x + w0 : x + s - w0;
  emitPath(IntPoint(x, a.y), IntPoint(stepX, a.y));
  emitPath(IntPoint(stepX, a.y), IntPoint(stepX, b.y));
  emitPath(IntPoint(stepX, b.y), IntPoint(x + s, b.y));
}

// Draws the piece only if it is shorter than maxConnectionLength. At spacing 400 the limit is
// 1200: 400 across and 1100 up is about 1170 and is drawn, 1150 up is about 1218 and is not.
void NEWSupport::lineConnect(IntPoint a, IntPoint b)
{
  if (static_cast<float>(maxConnectionLength) > floatLength(b.X - a.X, b.Y - a.Y)) emitPath(a, b);
}

double NEWSupport::getDistance(IntPoint a, IntPoint b) const
{
  return static_cast<double>(floatLength(b.X - a.X, b.Y - a.Y));
}

// True when a straight piece between the points would touch a gap zone or lead into another band.
bool NEWSupport::betweenSplitSpace(IntPoint a, IntPoint b) const
{
  return inGapZone(a.Y) || inGapZone(b.Y) || bandOf(a.Y) != bandOf(b.Y);
}

// Joins two points by a step placed one step width right of a, under the same gap zone and length
// limits as the other connections.
void NEWSupport::diffZLineConnect(IntPoint a, IntPoint b)
{
  if (inGapZone(a.Y) || inGapZone(b.Y) || !(getDistance(a, b) < maxConnectionLength)) return;
  const std::int64_t stepX = a.X + stepWidth();
  emitPath(a, IntPoint(stepX, a.Y));
  emitPath(IntPoint(stepX, a.Y), IntPoint(stepX, b.Y));
  emitPath(IntPoint(stepX, b.Y), b);
}

// As diffZLineConnect, but without the last piece: the path ends at b's height, one step width
// right of a.
void NEWSupport::sameIdxLineConnect(IntPoint a, IntPoint b)
{
  if (inGapZone(a.Y) || inGapZone(b.Y) || !(getDistance(a, b) < maxConnectionLength)) return;
  const std::int64_t stepX = a.X + stepWidth();
  emitPath(a, IntPoint(stepX, a.Y));
  emitPath(IntPoint(stepX, a.Y), IntPoint(stepX, b.Y));
}

// Derives the origin and band height from the area's box, leaving the outputs as they were when
// the area is empty.
void NEWSupport::initParams(int& minXOut, int& minYOut, int& bandHeightOut, int pitchIn, int gapIn)
{
  if (takeExtents()) {
    minXOut = static_cast<int>(scanStartX);
    minYOut = static_cast<int>(minY);
    const std::int32_t height = static_cast<std::int32_t>(maxY - minY);
    const std::int32_t bands = pitchIn > 0 ? height / pitchIn : 0;
    // Shares the height left after two gaps per boundary among the bands: a height of 1000 with
    // pitch 300 and gap 20 has 3 boundaries, so (1000 - 120) / 4 = 220.
    bandHeightOut = static_cast<int>((static_cast<std::int64_t>(height) - 2LL * gapIn * bands) / (bands + 1));
  }
  bandOriginX = 0;
  bandOriginY = 0;
  bandHeight = bandHeightOut;
  pitch = pitchIn;
  gap = gapIn;
}

}  // namespace TROV
