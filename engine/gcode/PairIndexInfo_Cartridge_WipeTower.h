#pragma once

#include <cstdint>

// Which of a wipe-tower layer's regions a cartridge prints its wipe-tower blocks on. The
// layer G-code keeps one per cartridge of the printer model, rebuilt for every layer.
struct PairIndexInfo_Cartridge_WipeTower {
  std::int32_t cartridgeIndex = 0;  // the cartridge
  std::int32_t wipeTowerIndex = 0;  // 0 the outer ring, 1 the inner core

  PairIndexInfo_Cartridge_WipeTower() = default;
  PairIndexInfo_Cartridge_WipeTower(std::int32_t cartridgeIndex, std::int32_t wipeTowerIndex)
      : cartridgeIndex(cartridgeIndex), wipeTowerIndex(wipeTowerIndex)
  {
  }
};
