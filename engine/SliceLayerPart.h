#pragma once

#include "model/Polygons.h"

#include <vector>

// One island of a layer of one model. Lengths in micrometres.
struct SliceLayerPart {
  // Axis-aligned box of the outline, micrometres. A new part holds the smallest 64-bit
  // value in all four fields; computed from an empty outline, min stays at the largest
  // and max at the smallest value.
  using Box = engine::AABB;

  Box box;                                      // of the outline
  engine::Polygons outline;                     // outer boundary first, then the holes
  engine::Polygons combBoundary;                // travel moves stay inside this
  std::vector<engine::Polygons> insets;         // one set per wall, outermost first
  engine::Polygons skinOutline;                 // solid top and bottom region
  std::vector<engine::PolygonsPart> skinParts;  // skinOutline split into islands
  std::vector<int> bridgeAngles;                // line angle per skin part, degrees; -1 when not a bridge
  engine::Polygons sparseOutline;               // region for sparse infill
};
