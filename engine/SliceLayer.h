#pragma once

#include "model/Polygons.h"
#include "engine/SliceLayerPart.h"

#include <vector>

// One layer of one model.
struct SliceLayer {
  int sliceZ = 0;                     // height at which the layer was cut, micrometres
  int printZ = 0;                     // height at which it is printed (raised by a raft), micrometres
  std::vector<SliceLayerPart> parts;  // the islands
  engine::Polygons openLines;         // polylines that could not be closed, for layers without islands
};
