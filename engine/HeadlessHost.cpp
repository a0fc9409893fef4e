#include "engine/HeadlessHost.h"

#include "engine/JobDocument.h"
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
    models.xMin = std::min(models.xMin, volume.boxMin.x / 1000.0);
    models.yMin = std::min(models.yMin, volume.boxMin.y / 1000.0);
    models.xMax = std::max(models.xMax, volume.boxMax.x / 1000.0);
    models.yMax = std::max(models.yMax, volume.boxMax.y / 1000.0);
  }
  const PlateExtent area = printingAreaOf(models, document.dataStorage, mode, firstSkirtLineCount);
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
  box.low = volumes.front().minF();
  box.high = volumes.front().maxF();
  for (const Volume& volume : volumes) {
    const FPoint3 lo = volume.minF(), hi = volume.maxF();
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
  const double micrometres = mm * 1000;
  return micrometres >= std::numeric_limits<std::int32_t>::min() &&
         micrometres <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

bool HeadlessHost::placeOnBed(std::vector<Volume>& volumes, const LoadedBox& box, double left, double middleY)
{
  const double dx = left - box.low.x;
  const double dy = middleY - (box.low.y + box.high.y) / 2;
  const double dz = -box.low.z;
  for (const Volume& volume : volumes) {
    for (const VolumeVertex& vertex : volume.vertices) {
      if (!fitsMicrometres(vertex.loadedPos.x + dx) || !fitsMicrometres(vertex.loadedPos.y + dy) ||
          !fitsMicrometres(vertex.loadedPos.z + dz))
        return false;
    }
  }
  for (Volume& volume : volumes) {
    for (VolumeVertex& vertex : volume.vertices) {
      vertex.worldPos = Point3(static_cast<std::int32_t>((vertex.loadedPos.x + dx) * 1000),
                               static_cast<std::int32_t>((vertex.loadedPos.y + dy) * 1000),
                               static_cast<std::int32_t>((vertex.loadedPos.z + dz) * 1000));
    }
  }
  return true;
}

bool HeadlessHost::placeInMiddle(std::vector<Volume>& volumes)
{
  const LoadedBox box = loadedBox(volumes);
  const FPoint3 middle = bedMiddle();
  return placeOnBed(volumes, box, middle.x - (box.high.x - box.low.x) / 2, middle.y);
}
