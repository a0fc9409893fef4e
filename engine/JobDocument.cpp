#include "engine/JobDocument.h"

#include <algorithm>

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

void JobDocument::markUsedCartridges(int cartridgeCount, bool coloredLayer, bool replication)
{
  const int count = std::max(cartridgeCount, 0);
  usedCartridgeStateFromIndex.assign(static_cast<std::size_t>(count), false);
  const auto mark = [&](int cartridge) {
    if (cartridge >= 0 && cartridge < count) usedCartridgeStateFromIndex[static_cast<std::size_t>(cartridge)] = true;
  };
  if (coloredLayer) {
    for (const ColoredLayer& entry : cartridgeLayerList) mark(entry.cartIdx);
  } else if (replication) {
    for (std::size_t i = 0; i < sliceProfiles.size(); ++i) mark(static_cast<int>(i));
  } else {
    for (const Volume& volume : dataStorage.volumes) {
      for (const VolumePart& part : volume.parts) mark(part.cartridgeIdx);
    }
  }
  modelCartridgeState = usedCartridgeStateFromIndex;
  if (commonProfile.layer_height.value != 0) {
    if (commonProfile.platform_adhesion.value != codeOf(AdhesionType::None))
      mark(commonProfile.adhesion_cartridge_index.value);
    if (commonProfile.support_placement.value != codeOf(SupportPlacement::None))
      mark(commonProfile.support_cartridge_index.value);
  }
}
