#pragma once

#include "common/Generals.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace Ui {
class ProfileSettingMultiDlg;
}
class WindowHost;

// The advanced-mode profile dialog: a cartridge list, the per-cartridge panel for the
// chosen cartridge and the common panel below it. It edits working copies of the
// window's cartridge profiles and common profile, marks values against reference copies
// read from each profile's file, and hands the working copies back to the window on OK
// or Apply. Application-modal; it deletes itself when closed.
class ProfileSettingMultiDlg : public QDialog {
  Q_OBJECT

public:
  // host is the window whose job the dialog edits; null: the dialog edits its own copy.
  ProfileSettingMultiDlg(QWidget* parent, WindowHost* host);
  ~ProfileSettingMultiDlg() override;

  // The reference profile of one cartridge: its listed profile's file, else its
  // material's factory file, else the window's own profile of that cartridge.
  void setOriginalValue(int cartridge);
  void setOriginalValue();

signals:
  // Declared for the window's use; nothing emits it.
  void focusChanged(bool);

public slots:
  void accept() override;
  void cancel();
  void apply();
  void comboBox_profileNameList_currentIndexChanged(int index = -1);
  void updateCartridgeUIvalue(std::vector<SliceProfile>* profiles, int index);
  void SaveSettingValue();
  void SetEnabledApplyButton(bool enable);
  void listWidget_cartridge_list_currentRowChanged(int row);
  void comboBox_profileNameList_currentIndexChanged_forUI(int index);
  void showMessage(QString message);
  void showCustomProfileEditor();
  void resetOriginalValue(SliceProfile* profile, SliceProfileForCommon* common);
  void resetUIValue(SliceProfile* profile, SliceProfileForCommon* common);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void setUI();
  void setConnection();
  void initProfile();
  void LoadSettingValue();
  void resetCartridgeUI(int count);
  void saveTempProfileToCartridgeProfile();
  void saveCartirdgeProfileToTempProfile();
  void SetUIcontrolByMachineModel();
  // The checks OK and Apply share: false when a warning stopped the save.
  bool passesChecks(QWidget* focusTarget);
  // The colour of a cartridge row; rows beyond the four known colours are grey.
  QColor cartridgeColor(int row) const;
  // The file of a profile-list entry: in the data folder for a custom profile, beside
  // the program otherwise. Empty for an entry whose file name is not usable.
  QString entryFilePath(const Generals::ProfileList& entry) const;
  bool isValidProfileIndex(int index) const;
  bool isValidCartridge(int cartridge) const;

  bool isChanged = false;       // Apply is enabled: a panel reported a change since the last save
  int currentCartridge = 0;     // the cartridge the per-cartridge panel shows
  int previousCartridge = -1;   // the cartridge of the last row change; -1 before the first
  bool isWarningShown = false;  // a warning was shown; stops OK and Apply
  std::unique_ptr<Ui::ProfileSettingMultiDlg> ui;
  WindowHost* mainWindow = nullptr;                        // the window; null without one
  std::vector<SliceProfile>* cartridgeProfiles = nullptr;  // the window's, one per cartridge
  std::vector<SliceProfile> tempProfiles;                  // working copies
  SliceProfileForCommon* commonProfile = nullptr;          // the window's
  SliceProfileForCommon tempCommonProfile;                 // working copy
  std::vector<SliceProfile> originalProfiles;              // reference copies, from the profiles' files
  SliceProfileForCommon originalCommonProfile;             // derived from the reference copies
  int profileNameIndex = -1;                               // index of the name the per-cartridge panel's list shows
  int pressX = 0;                                          // where the window was grabbed, in its own coordinates
  int pressY = 0;
  QList<QColor> cartridgeColors;                   // one per cartridge row
  std::vector<Generals::ProfileList> profileList;  // standard entries, then custom ones
  // Stands in for the window's profiles when the dialog has no window as its parent, so
  // that every pointer above stays valid.
  std::vector<SliceProfile> ownProfiles;
  SliceProfileForCommon ownCommon;
};
