// The main window's printing. The window cannot print yet: the print commands do
// nothing; the list of cartridges a job uses serves slicing already.
#include "app/tavikP.h"

#include "profile/ConfigSettings.h"
#include "ui/dialogs/Switch.h"

#include <algorithm>

void tavikP::viewBrowser() {}

void tavikP::startPrint() {}

void tavikP::setDialogContents(QString, int, bool, bool, bool, bool, bool) {}

void tavikP::setDialogExec(QString, int, bool, bool, bool, bool, bool) {}

std::vector<int> tavikP::getUsedCartIdx(SliceProfileForCommon common)
{
  std::vector<int> used;
  if (ui.btn_coloredLayer->state) {
    for (const ColoredLayer& entry : coloredLayerList)
      if (entry.cartIdx != -1) used.push_back(entry.cartIdx);
  } else if (ui.actionReplication_Print->isChecked()) {
    for (std::size_t i = 0; i < sliceProfiles.size(); ++i) used.push_back(static_cast<int>(i));
  } else {
    for (const Volume& model : dataStorage.volumes)
      for (const VolumePart& part : model.parts) used.push_back(part.cartridgeIdx);
  }
  if (common.layer_height.value != 0) {
    if (common.platform_adhesion.value != codeOf(AdhesionType::None)) used.push_back(common.adhesion_cartridge_index.value);
    if (common.support_placement.value != codeOf(SupportPlacement::None)) used.push_back(common.support_cartridge_index.value);
  }
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}
