#pragma once

#include "model/Polygons.h"
#include "engine/SliceLayerPart.h"

#include <vector>

// One island of support on one layer. Same fields, under the same names, as a model's
// SliceLayerPart, without the comb boundary, so the wall and skin computations serve both.
struct SupportLayerPart {
  SliceLayerPart::Box box;                      // of the outline, micrometres
  engine::Polygons outline;                     // outer boundary first, then the holes
  std::vector<engine::Polygons> insets;         // walls, outermost first
  engine::Polygons skinOutline;                 // support interface region
  std::vector<engine::PolygonsPart> skinParts;  // skinOutline split into islands
  std::vector<int> bridgeAngles;                // line angle per skin part, degrees; -1 when not a bridge
  engine::Polygons sparseOutline;               // region for the support fill pattern
};
