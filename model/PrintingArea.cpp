#include "model/PrintingArea.h"

#include "model/DataStorage.h"
#include "profile/ConfigSettings.h"

#include <algorithm>

PlateExtent printingAreaOf(const PlateExtent& models, const DataStorage& scene, int mode, int skirtLineCount)
{
  PlateExtent area = models;
  const engine::Polygons* outline = nullptr;
  if (mode == codeOf(AdhesionType::Raft))
    outline = &scene.raftOutline;
  else if (skirtLineCount >= 1)
    outline = &scene.skirt;
  if (!outline) return area;
  const engine::AABB box = outline->boundingBox();
  if (box.min.X > box.max.X) return area;
  // Rounding to single precision keeps the order, so the box's corners give the extremes
  // of the rounded points.
  const auto mm = [](ClipperLib::cInt v) { return static_cast<double>(static_cast<float>(v / 1000.0)); };
  area.xMin = std::min(area.xMin, mm(box.min.X));
  area.yMin = std::min(area.yMin, mm(box.min.Y));
  area.xMax = std::max(area.xMax, mm(box.max.X));
  area.yMax = std::max(area.yMax, mm(box.max.Y));
  return area;
}
