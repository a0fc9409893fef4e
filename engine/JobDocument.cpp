#include "engine/JobDocument.h"

#include "profile/ProfileToConfig.h"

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
    for (const ColoredLayer& entry : coloredLayerList) mark(entry.cartIdx);
  } else if (replication) {
    for (std::size_t i = 0; i < sliceProfiles.size(); ++i) mark(static_cast<int>(i));
  } else {
    for (const Volume& volume : dataStorage.volumes)
      for (const VolumePart& part : volume.parts) mark(part.cartridgeIdx);
  }
  use.models = use.used;
  if (common.layer_height.value != 0 && !sliceProfiles.empty()) {
    // The adhesion and support cartridges as the engine takes them: on a model of one
    // cartridge its own, whatever cartridge an old shared profile names.
    const SliceProfile choices = common.inForce(sliceProfiles.front());
    ProfileToConfig conversion;
    mark(conversion.adhesionCartridge(choices));
    mark(conversion.supportCartridge(choices));
  }
  return use;
}

void JobDocument::markUsedCartridges(int cartridgeCount, bool coloredLayer, bool replication)
{
  CartridgeUse use = cartridgeUse(cartridgeCount, coloredLayer, replication, commonProfile);
  usedCartridgeStateFromIndex = std::move(use.used);
  modelCartridgeState = std::move(use.models);
}
