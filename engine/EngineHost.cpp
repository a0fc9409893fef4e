#include "engine/EngineHost.h"

#include "profile/ConfigSettings.h"
#include "profile/Profile.h"

#include <algorithm>

EngineHost::~EngineHost() = default;

int EngineHost::getCartridgeCountTotal() const
{
  return Profile::machineProfile.extruder_count.value;
}

int EngineHost::getCartIndexFromCartridgeLayerList(std::vector<ColoredLayer> list, int layerNr)
{
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    if (list[i].layerNr <= layerNr && layerNr < list[i + 1].layerNr) return list[i].cartIdx;
  }
  return 0;
}

bool EngineHost::isPauseFromPauseLayerList(std::vector<int> list, int layerNr)
{
  return std::find(list.begin(), list.end(), layerNr) != list.end();
}

void EngineHost::getUsedCartridgeStateFromIndex()
{
  const int count = std::max(getCartridgeCountTotal(), 0);
  usedCartridgeStateFromIndex.assign(static_cast<std::size_t>(count), false);
  const auto mark = [&](int cartridge) {
    if (cartridge >= 0 && cartridge < count) usedCartridgeStateFromIndex[static_cast<std::size_t>(cartridge)] = true;
  };
  if (coloredLayerSwitchOn()) {
    for (const ColoredLayer& entry : cartridgeLayerList) mark(entry.cartIdx);
  } else if (replicationPrintChecked()) {
    for (std::size_t i = 0; i < sliceProfiles.size(); ++i) mark(static_cast<int>(i));
  } else {
    for (const Volume& volume : dataStorage.volumes) {
      for (const VolumePart& part : volume.parts) mark(part.cartridgeIdx);
    }
  }
  if (commonProfile.layer_height.value != 0) {
    if (commonProfile.platform_adhesion.value != codeOf(AdhesionType::None)) mark(commonProfile.adhesion_cartridge_index.value);
    if (commonProfile.support_placement.value != codeOf(SupportPlacement::None)) mark(commonProfile.support_cartridge_index.value);
  }
}
