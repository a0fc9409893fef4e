#include "engine/JobDocument.h"

#include "profile/CartridgeLaying.h"

#include <algorithm>
#include <utility>

JobDocument::JobDocument(QObject* parent) : QObject(parent) {}

JobDocument::~JobDocument() = default;

void JobDocument::setSlicing(bool on)
{
  if (slicing == on) return;
  slicing = on;
  if (on)
    emit sliceStarted();
  else
    emit sliceFinished();
}

JobDocument::CartridgeUse JobDocument::cartridgeUse(int cartridgeCount, bool coloredLayer, bool replication,
                                                   const SliceProfileForCommon& common) const
{
  const auto count = static_cast<std::size_t>(std::max(cartridgeCount, 0));
  CartridgeUse use{std::vector<bool>(count, false), {}};
  // A cartridge the printer model does not have is used by nothing.
  const auto mark = [&](int cartridge) {
    if (cartridge >= 0 && static_cast<std::size_t>(cartridge) < count) use.used[static_cast<std::size_t>(cartridge)] = true;
  };
  if (coloredLayer) {
    // The last entry only bounds the schedule: no layer is printed by its cartridge.
    for (std::size_t i = 0; i + 1 < coloredLayerList.size(); ++i) mark(coloredLayerList[i].cartIdx);
  } else if (replication) {
    for (std::size_t i = 0; i < sliceProfiles.size(); ++i) mark(static_cast<int>(i));
  } else {
    for (const Volume& volume : dataStorage.volumes)
      for (const VolumePart& part : volume.parts) mark(part.cartridgeIdx);
  }
  use.models = use.used;
  if (common.layer_height.value != 0 && !sliceProfiles.empty()) {
    // The support and raft cartridges as the engine takes them: on a model of one
    // cartridge its own, whatever cartridge an old shared profile names. A skirt or brim
    // is laid by a cartridge that prints a part.
    use.used = CartridgeLaying::of(use.models, common.inForce(sliceProfiles.front())).any();
  }
  return use;
}

void JobDocument::markUsedCartridges(int cartridgeCount, bool coloredLayer, bool replication)
{
  CartridgeUse use = cartridgeUse(cartridgeCount, coloredLayer, replication, commonProfile);
  usedCartridgeStateFromIndex = std::move(use.used);
  modelCartridgeState = std::move(use.models);
}
