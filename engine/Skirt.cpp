#include "engine/Skirt.h"

#include "model/Polygons.h"
#include "engine/LayerLoop.h"
#include "engine/SupportPolyGenerator.h"
#include "model/DataStorage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Closed perimeter of every polygon, each edge's length truncated to whole micrometres.
std::int64_t perimeterOf(const engine::Polygons& polygons)
{
  std::int64_t total = 0;
  for (const ClipperLib::Path& path : polygons.paths) total += engine::ConstPolygonRef(path).perimeter();
  return total;
}

}  // namespace

SkirtRings::SkirtRings(DataStorage& storage, int distance, int lineWidth, int lineCount, int z)
    : distance(distance), lineWidth(lineWidth), lineCount(lineCount), z(z)
{
  if (!storage.wipeTowerLayers.empty()) base = storage.wipeTowerFootprint.offset(distance);
  // Opening by the line width drops support strips too narrow to matter for the skirt.
  const engine::Polygons support = SupportPolyGenerator(storage.supportStorage, z).polygons;
  if (!support.empty()) base = base.unionPolygons(support.offset(-lineWidth).offset(lineWidth).offset(distance));
  // The islands are joined in one union: joining them one at a time makes each union take
  // in all the islands before it, which on a plate of thousands of small parts costs the
  // square of their number. Each island is grown on its own, as its outline may overlap
  // another's.
  engine::Polygons islands;
  for (const Volume& volume : storage.volumes) {
    if (volume.layers.empty()) continue;
    for (const SliceLayerPart& part : volume.layers.front().parts) {
      islands.add(part.outline.offset(distance));
      firstLayerPrinted = true;
    }
  }
  if (firstLayerPrinted) base = base.unionPolygons(islands);
  if (firstLayerPrinted && lineCount > 0) grown.resize(static_cast<std::size_t>(lineCount));
}

engine::Polygons SkirtRings::ringRegion(int k) const { return base.offset(k * lineWidth + lineWidth / 2); }

void SkirtRings::grow(int k) { grown[static_cast<std::size_t>(k)] = ringRegion(k); }

bool SkirtRings::madeFor(int distance, int lineWidth, int lineCount, int z) const
{
  return this->distance == distance && this->lineWidth == lineWidth && this->lineCount == lineCount && this->z == z;
}

void SkirtRings::finish(DataStorage* storage, int minimalLength) const
{
  storage->skirt.clear();
  int rings = lineCount;
  if (rings <= 0) return;

  const double smallestHole = -100.0 * lineWidth * lineWidth;
  engine::Polygons lines;
  std::int64_t length = 0;
  for (int i = 0; i < rings; ++i) {
    // Each ring is the union of everything so far with the base grown further; the
    // rings grow, so this equals the ring's own region with earlier small holes closed.
    // Rings added for the minimal length were not grown ahead.
    if (firstLayerPrinted) {
      const std::size_t ring = static_cast<std::size_t>(i);
      lines = lines.unionPolygons(ring < grown.size() ? grown[ring] : ringRegion(i));
    }
    // In one pass: removing the holes one by one moves the paths behind each of them.
    ClipperLib::Paths& paths = lines.paths;
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [&](const ClipperLib::Path& path) {
                                 const double area = engine::ConstPolygonRef(path).area();
                                 return area < 0 && area > smallestHole;
                               }),
                paths.end());
    storage->skirt.add(lines);
    length += perimeterOf(lines);
    // Without a line width every ring would be the same; it could never add length
    // that a further ring needs.
    if (lineWidth > 0 && length > 0 && length < minimalLength && i + 1 >= rings) ++rings;
  }
}

void generateSkirt(DataStorage* storage, int distance, int lineWidth, int lineCount, int minimalLength, int z)
{
  SkirtRings rings(*storage, distance, lineWidth, lineCount, z);
  // Growing the base is the costly step, and each ring's growth is its own: they are made
  // on every core first, then joined in order. The outer rings take longest, so they are
  // handed out first, and the inner ones fill the threads that finish early.
  const int count = rings.ringCount();
  forEachLayer(0, count, [&](int k) { rings.grow(count - 1 - k); });
  rings.finish(storage, minimalLength);
}
