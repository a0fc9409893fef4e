#pragma once

#include "profile/ConfigSettings.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

namespace Ui {
class ProfileSettingEasymodeDlg;
}
class WindowHost;

// The easy-mode profile dialog: a quality preset, the material of each cartridge, the
// adhesion and support cartridges, the support placement and pattern, and the wipe tower.
// Saving replaces every cartridge's profile by the printer model's preset file for the
// chosen preset and its material, rebuilds the common profile and the engine settings,
// and stores the preset. It works on the window's profiles directly. Application-modal;
// it deletes itself when closed.
class ProfileSettingEasymodeDlg : public QDialog {
  Q_OBJECT

public:
  // host is the window whose job the dialog edits; null: the dialog edits its own copy.
  ProfileSettingEasymodeDlg(QWidget* parent, WindowHost* host);
  ~ProfileSettingEasymodeDlg() override;

  void setUI();
  void LoadSettingValue();
  void SetUIcontrolByMachineModel();
  void SetConnectControlforApplyButton();
  void SetDisabledApplyButton();

public slots:
  void accept() override;
  void SaveSettingValue();
  void SetEnabledApplyButton();
  void setSupportIndex(int supportIndex);
  void setMaterialIndex_cart(int index);
  void radioButtonChanged();
  void comboBox_wipetower_cartridgeIndex_currentIndexChanged(int index);
  void checkBox_wipetower_enable_toggled(bool on);
  void resetCartridgeUI(int cartridgeCount);
  void resetMaterialUI(int cartridgeCount);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // The preset file of `material` for the preset being edited, in the printer model's folder.
  QString presetFilePath(const QString& material) const;
  bool coloredLayerOn() const;
  bool replicationOn() const;

  WindowHost* mainWindow = nullptr;                    // the window; null without one
  std::vector<SliceProfile>* sliceProfiles = nullptr;  // the window's, one per cartridge
  SliceProfileForCommon* commonProfile = nullptr;      // the window's
  bool isChanged = false;                              // a control changed since the dialog was built or last saved
  int shownOuterCartridge = 0;  // the wipe-tower cartridges the editors showed (WipeTowerCartridges)
  int shownInnerCartridge = 0;
  std::unique_ptr<Ui::ProfileSettingEasymodeDlg> ui;
  int pressX = 0;  // where the window was grabbed, in its own coordinates
  int pressY = 0;
  QString easyProp;  // the preset being edited: "normal", "fast", "silent" or "fine"
  // Stand in for the window's profiles when the dialog has no window as its parent.
  std::vector<SliceProfile> ownProfiles;
  SliceProfileForCommon ownCommon;
  std::vector<ConfigSettings> ownConfigs;
};
