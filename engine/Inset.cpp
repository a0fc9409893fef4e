/*
 * Model and support islands share one wall routine here. The layer functions first fill the wall
 * list of each part and only then drop parts whose list stayed empty, because erasing inside the
 * loop would invalidate its iterators.
 */
#include "engine/Inset.h"

#include "engine/SliceLayer.h"
#include "engine/SupportLayer.h"

#include <algorithm>
#include <vector>

namespace {

void computeInsets(const engine::Polygons& outline, std::vector<engine::Polygons>& insets, int offset, int insetCount)
{
  insets.clear();
  if (insetCount == 0) {
    insets.push_back(outline);
    return;
  }
  for (int i = 0; i < insetCount; ++i) {
    // With offset 400 the walls lie 200, 600 and 1000 inside the outline; the half is an integer
    // division, so 401 also starts at 200.
    engine::Polygons inset = outline.offset(-(offset * i + offset / 2));
    engine::optimizePolygons(inset);
    // Stopping before the push keeps empty polygons out of the list, so an empty list means no
    // wall fitted.
    if (inset.empty()) break;
    insets.push_back(std::move(inset));
  }
}

template <typename Part>
void removePartsWithoutInsets(std::vector<Part>& parts)
{
  // Kept parts retain their order but may move in memory, so earlier pointers to them become
  // invalid.
  parts.erase(std::remove_if(parts.begin(), parts.end(), [](const Part& part) { return part.insets.empty(); }),
              parts.end());
}

}  // namespace

void generateInsets(SliceLayerPart* part, int offset, int insetCount)
{
  part->combBoundary = part->outline.offset(-offset);
  computeInsets(part->outline, part->insets, offset, insetCount);
}

void generateInsets(SliceLayer* layer, int offset, int insetCount, bool keepPartsWithoutInsets)
{
  for (SliceLayerPart& part : layer->parts) generateInsets(&part, offset, insetCount);
  if (!keepPartsWithoutInsets) removePartsWithoutInsets(layer->parts);
}

void generateSupportInsets(SupportLayerPart* part, int offset, int insetCount)
{
  computeInsets(part->outline, part->insets, offset, insetCount);
}

void generateSupportInsets(SupportLayer* layer, int offset, int insetCount)
{
  for (SupportLayerPart& part : layer->parts) generateSupportInsets(&part, offset, insetCount);
  removePartsWithoutInsets(layer->parts);
}
