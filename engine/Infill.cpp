#include "engine/Infill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace engine {

namespace {

constexpr double PI = 3.141592653589793;

// The rotation of a fill pattern's frame by an angle in degrees. Coordinates are computed
// in double precision and truncated toward zero, both ways.
struct Rotation {
  double c;
  double n;

  explicit Rotation(double degrees) : c(std::cos(degrees / 180 * PI)), n(std::sin(degrees / 180 * PI)) {}

  ClipperLib::IntPoint into(const ClipperLib::IntPoint& p) const
  {
    const double x = static_cast<double>(p.X);
    const double y = static_cast<double>(p.Y);
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(x * c - y * n),
                                static_cast<ClipperLib::cInt>(x * n + y * c));
  }

  ClipperLib::IntPoint back(ClipperLib::cInt x, ClipperLib::cInt y) const
  {
    const double dx = static_cast<double>(x);
    const double dy = static_cast<double>(y);
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(dx * c + dy * n),
                                static_cast<ClipperLib::cInt>(-dx * n + dy * c));
  }
};

Polygons rotated(const Polygons& region, const Rotation& rotation)
{
  Polygons result;
  result.paths.reserve(region.size());
  for (const ClipperLib::Path& path : region.paths) {
    ClipperLib::Path& out = result.paths.emplace_back();
    out.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) out.push_back(rotation.into(p));
  }
  return result;
}

// The region grown by the overlap, a percentage of the line width.
Polygons grown(const Polygons& region, int lineWidth, int infillOverlap)
{
  const std::int64_t distance = static_cast<std::int64_t>(lineWidth) * infillOverlap / 100;
  const std::int64_t limit = std::numeric_limits<int>::max();
  return region.offset(static_cast<int>(std::clamp(distance, -limit, limit)));
}

// Scan lines over a rotated region: X = start + k * spacing + spacing / 2 for k from 0 to
// count - 1, and per line the Y crossings of the region's edges.
class ScanLines {
public:
  ScanLines(const Polygons& extentOf, int spacing) : spacing(spacing)
  {
    const AABB box = extentOf.boundingBox();
    const ClipperLib::cInt minX = box.min.X;
    maxX = box.max.X;
    if (minX > maxX) return;
    // One grid for every region at this spacing: start is a whole multiple of it.
    start = (minX / spacing - 1) * spacing;
    const ClipperLib::cInt count = (maxX + spacing - 1 - start) / spacing;
    cuts.resize(static_cast<std::size_t>(std::max<ClipperLib::cInt>(count, 0)));
  }

  bool empty() const { return cuts.empty(); }
  ClipperLib::cInt xOf(std::size_t line) const
  {
    return start + static_cast<ClipperLib::cInt>(line) * spacing + spacing / 2;
  }

  // Every edge of every polygon, the closing one included, against the scan lines it
  // spans. A vertex on a scan line counts once; edges along a scan line never cross.
  void cut(const Polygons& region)
  {
    const ClipperLib::cInt last = static_cast<ClipperLib::cInt>(cuts.size()) - 1;
    for (const ClipperLib::Path& path : region.paths) {
      if (path.empty()) continue;
      ClipperLib::IntPoint p0 = path.back();
      for (const ClipperLib::IntPoint& p1 : path) {
        const ClipperLib::cInt low = std::min(p0.X, p1.X);
        const ClipperLib::cInt high = std::max(p0.X, p1.X);
        const ClipperLib::cInt k0 = std::max<ClipperLib::cInt>((low - start) / spacing, 0);
        const ClipperLib::cInt k1 = std::min((high - start) / spacing, last);
        for (ClipperLib::cInt k = k0; k <= k1; ++k) {
          const ClipperLib::cInt x = xOf(static_cast<std::size_t>(k));
          if (x < low || x >= high) continue;
          const ClipperLib::cInt y = p1.Y + (x - p1.X) * (p0.Y - p1.Y) / (p0.X - p1.X);
          cuts[static_cast<std::size_t>(k)].push_back(y);
        }
        p0 = p1;
      }
    }
  }

  // Pairs the sorted crossings of each line into fill lines, drops pairs shorter than
  // minimalLength, lengthens the others by extend at both ends and appends them rotated
  // back.
  void emit(Polygons& result, const Rotation& rotation, ClipperLib::cInt minimalLength, ClipperLib::cInt extend)
  {
    for (std::size_t line = 0; line < cuts.size(); ++line) {
      const ClipperLib::cInt x = xOf(line);
      if (x >= maxX) break;
      std::vector<std::int64_t>& crossings = cuts[line];
      if (crossings.size() < 2) continue;
      std::qsort(crossings.data(), crossings.size(), sizeof(std::int64_t), compare_int64_t);
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const std::int64_t first = crossings[i];
        const std::int64_t second = crossings[i + 1];
        if (second - first < minimalLength) continue;
        result.paths.push_back({rotation.back(x, first - extend), rotation.back(x, second + extend)});
      }
    }
  }

private:
  ClipperLib::cInt spacing;
  ClipperLib::cInt start = 0;
  ClipperLib::cInt maxX = 0;
  std::vector<std::vector<std::int64_t>> cuts;
};

// The line fill, with the crossings taken from the rotated region shrunk by extraOffset
// and each line lengthened by it again.
void fillLines(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing, int infillOverlap, double rotation,
               int extraOffset)
{
  if (lineSpacing <= 0 || in.empty()) return;
  const Rotation frame(rotation);
  const Polygons region = rotated(grown(in, lineWidth, infillOverlap), frame);
  ScanLines lines(region, lineSpacing);
  if (lines.empty()) return;
  lines.cut(extraOffset == 0 ? region : region.offset(-extraOffset));
  lines.emit(result, frame, lineWidth / 5, extraOffset);
}

}  // namespace

int compare_int64_t(const void* a, const void* b)
{
  // Compared, not subtracted: a difference of two far-apart values would overflow.
  const std::int64_t first = *static_cast<const std::int64_t*>(a);
  const std::int64_t second = *static_cast<const std::int64_t*>(b);
  if (first < second) return -1;
  return first != second ? 1 : 0;
}

void generateLineInfill(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing, int infillOverlap,
                        double rotation)
{
  fillLines(in, result, lineWidth, lineSpacing, infillOverlap, rotation, 0);
}

void generateLineInfill_offset(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing, int infillOverlap,
                               double rotation, int extraOffset)
{
  fillLines(in, result, lineWidth, lineSpacing, infillOverlap, rotation, extraOffset);
}

void generateLineInfill_vertical_offset(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing,
                                        int infillOverlap, double rotation, int /*unused*/)
{
  if (lineSpacing <= 0 || in.empty()) return;
  // Edges along Y would otherwise get a fill line printed right over them.
  Polygons edges;
  for (const ClipperLib::Path& path : in.paths) {
    if (path.size() < 3) continue;
    ClipperLib::IntPoint p0 = path.back();
    for (const ClipperLib::IntPoint& p1 : path) {
      if (p0.X == p1.X && p0.Y != p1.Y) edges.paths.push_back({p0, p1});
      p0 = p1;
    }
  }
  const Polygons strips = edges.offsetOpenPaths(static_cast<int>(lineWidth * 0.5));
  generateLineInfill(in.difference(strips), result, lineWidth, lineSpacing, infillOverlap, rotation);
}

void generateGridInfill(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing, int infillOverlap,
                        double rotation)
{
  if (lineSpacing <= 0) return;
  const int doubled = static_cast<int>(std::min<std::int64_t>(2LL * lineSpacing, std::numeric_limits<int>::max()));
  generateLineInfill(in, result, lineWidth, doubled, infillOverlap, rotation);
  generateLineInfill(in, result, lineWidth, doubled, infillOverlap, rotation + 90);
}

void generateAutomaticInfill(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing, int infillOverlap,
                             double rotation)
{
  if (4LL * lineWidth < lineSpacing)
    generateGridInfill(in, result, lineWidth, lineSpacing, infillOverlap, rotation);
  else
    generateLineInfill(in, result, lineWidth, lineSpacing, infillOverlap, rotation);
}

void generateConcentricInfill(Polygons outline, Polygons& result, int inset)
{
  // Without a positive inset the rings would never shrink away.
  if (inset <= 0) return;
  while (!outline.empty()) {
    result.add(outline);
    outline = outline.offset(-inset);
  }
}

}  // namespace engine
