#pragma once

#include "common/Generals.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "ui/profiles/ProfileEditorBinding.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class ProfileSettingWidget;
}

// The embeddable panel that edits one cartridge's slicing profile on seven tabs, with the
// shared values that belong beside it (layer height, bed temperature, first layer,
// combing, tool-change lowering, wipe tower, mesh repair). It loads and saves when its
// dialog says so, keeps reference values for Reset, enables pages by printer model and
// editors by their switches, checks some finished edits and reports every warning
// through warningMessage(); it shows no message itself.
class ProfileSettingWidget : public QWidget {
  Q_OBJECT

public:
  explicit ProfileSettingWidget(QWidget* parent = nullptr);
  ~ProfileSettingWidget() override;

  bool isWarning = false;  // the last wipe-tower size check failed
  QString warningMsg;      // that failure's text; empty after a passing check

  // Holds both records (not owned; they must outlive every later call), applies the
  // temperature unit and the printer-model rules, loads both, and from then on every
  // edit enables the dialog's Apply button.
  void setParameter(SliceProfile* profile, SliceProfileForCommon* common, bool coloredLayer);
  // The cartridge whose profile the panel shows and the window whose placed models decide
  // what a slice reads of it (null: none, each cartridge taken as printing a part); the
  // marks follow them from then on. profiles (not owned; null: the shown one alone) holds
  // every cartridge's profile as edited, against which the shared values are marked; its
  // entry of the shown cartridge is taken from the editors.
  void setCartridge(WindowHost* window, int cartridge, const std::vector<SliceProfile>* profiles = nullptr);
  void loadProfileValue(SliceProfile profile);
  void loadProfileCommonValue(SliceProfileForCommon common);
  void loadOriginalValue(SliceProfile profile);
  void loadOriginalCommonValue(SliceProfileForCommon common);
  void saveProfileValue(SliceProfile* profile);
  void saveProfileCommonValue();
  void saveProfileCommonValue(SliceProfileForCommon* common);
  // Frames every page in the cartridge's colour, given as "r,g,b".
  void setTabStyle(QString colour);
  // Whether the tower's base holds its outer part and the inner part fits in the outer
  // one, five line widths apart; sets isWarning and warningMsg.
  bool validateWipeTowerSize();
  void resetProfileNameList(std::vector<Generals::ProfileList> list);
  void resetProfileNameList(QString name);

public slots:
  void setEnabledApplyButton();
  void checkMessage();
  void setRaftValue();
  void setCommonValue();
  void comboBox_profileNameList_currentIndexChanged(int idx);
  void checkBox_wipetower_enable_toggled(bool check);
  void checkBox_standby_temperature_enabled_toggled(bool check);
  void checkBox_preheat_enabled_toggled(bool check);
  void pushButton_reset_clicked();
  void comboBox_wipetower_cartridgeIndex_currentIndexChanged(int idx);
  // Marks every number editor whose value, as a save would write it, a slice would refuse.
  void markRefusedValues();

signals:
  void enableApplyButton(bool enable);
  void warningMessage(QString message);
  void comboBox_profileNameList_change_sig(int idx);
  void comboBox_profileNameList_change_forUI(int idx);
  void pushButton_edit_clicked_sig();
  void pushButton_reset_clicked_sig();

protected:
  // Left unaccepted so that the embedding dialog can drag its window by the panel.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void bindEditors();
  void setUI();
  void setLinkedUI();
  void setConnection();
  // Sets editors through load with the marks held, then marks the panel once: a load
  // that sets many editors would otherwise check the whole profile for each of them.
  void loadMarkingOnce(const std::function<void()>& load);
  void setTempUI();
  void setUIcontrolByMachineModel();
  void setConnectControlforApplyButton();

  std::unique_ptr<Ui::ProfileSettingWidget> ui;
  bool isColoredLayer = false;                          // the window changes cartridges per layer
  SliceProfile* workProfile = nullptr;                  // not owned
  WindowHost* window = nullptr;                         // not owned; null without one
  int cartridge = 0;                                    // the cartridge whose profile is shown
  SliceProfileForCommon* workCommon = nullptr;          // not owned
  bool isLoading = true;                                // one-shot guard of the name list and the checks
  bool marksHeld = false;                               // editors are loading: the load marks refusals once at its end
  bool loadingName = false;                             // the name list shows a loaded profile's name
  const std::vector<SliceProfile>* allProfiles = nullptr;  // every cartridge's, not owned; null: the shown one alone
  QString prevProfileName;                              // the name item last accepted
  SliceProfile shownProfile;                            // the cartridge profile loaded last, as stored
  ProfileDataI heldInnerCartridge;  // the wipe tower's inner cartridge as the common profile loaded last holds it
  int shownOuterCartridge = 0;       // the wipe-tower cartridges the editors showed for it (WipeTowerCartridges)
  int shownInnerCartridge = 0;
  ProfileEditorBinding<SliceProfile> cartridgeEditors;  // all but the name and material
  ProfileEditorBinding<SliceProfileForCommon> sharedEditors;
};
