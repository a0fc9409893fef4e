#pragma once

#include <cstdint>

// One entry of a layer-change schedule: from model layer `layerNr` on (raft layers not
// counted), cartridge `cartIdx` prints; cartIdx -1 means a pause before that layer.
// A schedule is sorted by layerNr and bounded by the sentinels (-10, start cartridge)
// and (10000, 0).
struct ColoredLayer {
  ColoredLayer(std::int32_t layerNr, std::int32_t cartIdx) : layerNr(layerNr), cartIdx(cartIdx) {}

  std::int32_t layerNr;  // first model layer the entry applies to
  std::int32_t cartIdx;  // 0-based cartridge, or -1 for a pause
};
