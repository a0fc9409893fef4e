/*
 * Works out the printing area of a job that runs without a window, and where its loaded models
 * stand on the bed. Placement goes from the models' common as-loaded box to one offset and from
 * there to the vertices' world positions: placeInMiddle takes the box and the bed's middle to
 * placeOnBed, which asks fitsAt about the models before placeAt moves them.
 */
#include "engine/HeadlessHost.h"

#include "engine/JobDocument.h"
#include "model/LoaderThreads.h"
#include "model/PrintingArea.h"
#include "profile/ConfigSettings.h"
#include "profile/Profile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

void HeadlessHost::calculatePrintingArea(int mode)
{
  // The extent of the models' world positions is that of their outlines seen from above.
  PlateExtent models;
  for (const Volume& volume : document.dataStorage.volumes) {
    if (volume.vertices.empty()) continue;
    // Dividing by 1000.0 keeps the fraction: 12345 micrometres become 12.345 mm, not 12.
    models.xMin = std::min(models.xMin, volume.boxMin.x / 1000.0);
    models.yMin = std::min(models.yMin, volume.boxMin.y / 1000.0);
    models.xMax = std::max(models.xMax, volume.boxMax.x / 1000.0);
    models.yMax = std::max(models.yMax, volume.boxMax.y / 1000.0);
  }
  const PlateExtent area = printingAreaOf(models, document.dataStorage, mode, firstSkirtLineCount);
  // Both X bounds are stored before the Y bounds.
  document.printingArea[0] = area.xMin;
  document.printingArea[1] = area.xMax;
  document.printingArea[2] = area.yMin;
  document.printingArea[3] = area.yMax;
}

void HeadlessHost::getUsedCartridgeStateFromIndex()
{
  document.markUsedCartridges(getCartridgeCountTotal(), false, false);
}

HeadlessHost::LoadedBox HeadlessHost::loadedBox(const std::vector<Volume>& volumes)
{
  LoadedBox box;
  if (volumes.empty()) return box;
  // Starting from the first model instead of a zero box keeps the origin out of the result.
  box.low = volumes.front().minF();
  box.high = volumes.front().maxF();
  for (auto volume = volumes.begin() + 1; volume != volumes.end(); ++volume) {
    const FPoint3 lo = volume->minF(), hi = volume->maxF();
    box.low = lowerCorner(box.low, lo);
    box.high = upperCorner(box.high, hi);
  }
  return box;
}

FPoint3 HeadlessHost::bedMiddle()
{
  // The scene's origin is the bed's corner even where the printer's is the bed's middle:
  // positioning moves the models there (the window's view does the same).
  const MachineData& machine = Profile::machineProfile;
  return FPoint3(machine.machine_width_offset.value + machine.machine_width.value / 2.0,
                 machine.machine_depth_offset.value + machine.machine_depth.value / 2.0, 0.0);
}

namespace {

// Millimetres in the engine's 32-bit micrometres, truncated; false when they do not fit
// (NaN never does).
bool fitsMicrometres(double mm)
{
  // The range is tested on the double because casting an out-of-range value to a 32-bit integer is
  // undefined.
  const double micrometres = mm * 1000;
  return micrometres >= std::numeric_limits<std::int32_t>::min() &&
         micrometres <= std::numeric_limits<std::int32_t>::max();
}

// Fewer vertices than this are placed on the calling thread alone.
constexpr std::size_t parallelVertices = 16384;

}  // namespace

FPoint3 HeadlessHost::bedOffset(const LoadedBox& box, double left, double middleY)
{
  // A box with x from 10, y from -5 to 15 and z from 2, put at left = 90 and middleY = 100, gives
  // the offset (80, 95, -2).
  return FPoint3(left - box.low.x, middleY - (box.low.y + box.high.y) / 2, -box.low.z);
}

bool HeadlessHost::fitsAt(const Volume& volume, const FPoint3& offset)
{
  const std::vector<VolumeVertex>& vertices = volume.vertices;
  return LoaderThreads::foldInOrder(
      vertices.size(), parallelVertices, true,
      [&](bool all, std::size_t first, std::size_t end) {
        for (std::size_t i = first; all && i < end; ++i) {
          const FPoint3& p = vertices[i].loadedPos;
          // These sums must stay the same as in placeAt, or the check no longer covers the values
          // cast there.
          all = fitsMicrometres(p.x + offset.x) && fitsMicrometres(p.y + offset.y) && fitsMicrometres(p.z + offset.z);
        }
        return all;
      },
      [](bool all, bool more) { return all && more; });
}

// Does no range check, so fitsAt must have held for the same offset. A second call replaces the
// first placement, since it starts from loadedPos again. The volume's boxMin and boxMax are left
// as they are.
void HeadlessHost::placeAt(Volume& volume, const FPoint3& offset)
{
  std::vector<VolumeVertex>& vertices = volume.vertices;
  LoaderThreads::run(LoaderThreads::sharesFor(vertices.size(), parallelVertices),
                     [&](std::size_t share, std::size_t shares) {
                       const auto [first, end] = LoaderThreads::range(vertices.size(), share, shares);
                       for (std::size_t i = first; i < end; ++i) {
                         const FPoint3& p = vertices[i].loadedPos;
                         // The casts cut toward zero: 12.3456 mm gives 12345, and -0.0015 mm gives
                         // -1.
                         vertices[i].worldPos = Point3(static_cast<std::int32_t>((p.x + offset.x) * 1000),
                                                       static_cast<std::int32_t>((p.y + offset.y) * 1000),
                                                       static_cast<std::int32_t>((p.z + offset.z) * 1000));
                       }
                     });
}

bool HeadlessHost::placeOnBed(std::vector<Volume>& volumes, const LoadedBox& box, double left, double middleY)
{
  const FPoint3 offset = bedOffset(box, left, middleY);
  // A separate pass before any move, so that a misfit in the last model leaves the earlier ones
  // unmoved.
  for (const Volume& volume : volumes)
    if (!fitsAt(volume, offset)) return false;
  for (Volume& volume : volumes) placeAt(volume, offset);
  return true;
}

bool HeadlessHost::placeInMiddle(std::vector<Volume>& volumes)
{
  const LoadedBox box = loadedBox(volumes);
  const FPoint3 middle = bedMiddle();
  // With the middle at x = 100 and a box 20 mm wide, left is 90 and the models span 90 to 110.
  // Without models nothing is moved and the result is true.
  return placeOnBed(volumes, box, middle.x - (box.high.x - box.low.x) / 2, middle.y);
}
