/*
 * Answers cartridge and pause lookups from the machine profile or the caller's lists, keeping no
 * state.
 */
#include "engine/EngineHost.h"

#include "profile/ConfigSettings.h"
#include "profile/Profile.h"

#include <algorithm>

EngineHost::~EngineHost() = default;

int EngineHost::getCartridgeCountTotal() const { return Profile::machineProfile.extruder_count.value; }

int EngineHost::getCartIndexFromCartridgeLayerList(std::vector<ColoredLayer> list, int layerNr)
{
  // The last entry only closes the range before it: with entries at layers 0, 5 and 9, layer 9
  // falls through to 0.
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    if (list[i].layerNr <= layerNr && layerNr < list[i + 1].layerNr) return list[i].cartIdx;
  }
  return 0;
}

bool EngineHost::isPauseFromPauseLayerList(std::vector<int> list, int layerNr)
{
  return std::find(list.begin(), list.end(), layerNr) != list.end();
}
