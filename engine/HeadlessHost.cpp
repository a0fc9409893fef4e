#include "engine/HeadlessHost.h"

#include <algorithm>

void HeadlessHost::calculatePrintingArea(int mode)
{
  // The extent of the models' world positions is that of their outlines seen from above.
  double x0 = 999, y0 = 999, x1 = 0, y1 = 0;
  for (const Volume& volume : dataStorage.volumes) {
    if (volume.vertices.empty()) continue;
    x0 = std::min(x0, volume.boxMin.x / 1000.0);
    y0 = std::min(y0, volume.boxMin.y / 1000.0);
    x1 = std::max(x1, volume.boxMax.x / 1000.0);
    y1 = std::max(y1, volume.boxMax.y / 1000.0);
  }
  const engine::Polygons* outline = nullptr;
  if (mode == 3)
    outline = &dataStorage.raftOutline;
  else if (firstSkirtLineCount >= 1)
    outline = &dataStorage.skirt;
  if (outline) {
    for (const ClipperLib::Path& path : outline->paths) {
      for (const ClipperLib::IntPoint& p : path) {
        const double x = static_cast<float>(p.X / 1000.0);
        const double y = static_cast<float>(p.Y / 1000.0);
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  }
  printingArea[0] = x0;
  printingArea[1] = x1;
  printingArea[2] = y0;
  printingArea[3] = y1;
}
