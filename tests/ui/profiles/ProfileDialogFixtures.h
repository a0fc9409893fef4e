#pragma once

#include "tests/ui/dialogs/RecordingWindowHost.h"
#include "tests/ui/profiles/PanelFixtures.h"

#include "common/Generals.h"
#include "profile/CartridgeInfo.h"
#include "profile/ConfigSettings.h"
#include "profile/ProfileControl.h"

#include <QStringList>

// Helpers shared by the profile dialog tests: a window stand-in whose print modes a test
// can set, loaded with the factory profiles of an installed printer model.
namespace profiledialogs {

class DialogHost : public RecordingWindowHost {
public:
  bool coloredLayer = false;  // what the coloured-layer switch reports
  bool replication = false;   // what the replication action reports
  bool coloredLayerSwitchOn() const override { return coloredLayer; }
  bool replicationPrintChecked() const override { return replication; }
};

// Makes `model` current with one cartridge record per material and gives the host one
// factory profile per material, the common profile derived from them as the window
// derives it, and the engine settings of both.
inline bool loadModel(DialogHost& host, const QString& model, const QStringList& materials)
{
  if (!panels::useModel(model)) return false;
  Profile::params[0] = QStringLiteral("C");
  CartridgeInfo::cartInit(materials.size());
  host.job.sliceProfiles.clear();
  for (const QString& material : materials)
    host.job.sliceProfiles.push_back(panels::factoryProfile(model, Generals::getMaterialShortName(material)));
  host.job.commonProfile = SliceProfileForCommon();
  host.job.configs.assign(static_cast<std::size_t>(materials.size()), ConfigSettings());
  ProfileControl control(&host.job.sliceProfiles, &host.job.commonProfile, &host.job.configs);
  control.generateCommonProfileFromSliceProfile(-1, 0, -1, 0, std::vector<int>());
  control.updateConfigForMultiCartridge();
  host.calls.clear();
  return true;
}

}  // namespace profiledialogs
