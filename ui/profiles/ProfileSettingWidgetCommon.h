#pragma once

#include "profile/ProfileDataD.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "ui/profiles/ProfileEditorBinding.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class ProfileSettingWidgetCommon;
}

// The embeddable panel that edits supports and bed adhesion: where supports go and how
// they are built, the adhesion type with its skirt, brim and raft values, and which
// cartridge prints the support and which the raft. The editors show the shared profile;
// the support and raft values follow their cartridge, so changing a cartridge first
// writes the values on screen back into the cartridge left and then shows the new
// cartridge's values. Warnings go out through warningMessage().
class ProfileSettingWidgetCommon : public QWidget {
  Q_OBJECT

public:
  explicit ProfileSettingWidgetCommon(QWidget* parent = nullptr);
  ~ProfileSettingWidgetCommon() override;

  // The advanced-mode form: working and reference lists of cartridge profiles (one per
  // cartridge of the printer model) with their shared profiles; none is owned, all must
  // outlive the panel's use.
  void setParameter(std::vector<SliceProfile>* work, SliceProfileForCommon* workCommon, std::vector<SliceProfile>* ref,
                    SliceProfileForCommon* refCommon, bool isColoredLayer, std::vector<int> used);
  // The single-profile form: the panel keeps a one-profile list of its own and has no
  // reference profiles.
  void setParameter(SliceProfile profile, SliceProfileForCommon* common, bool isColoredLayer, std::vector<int> used);
  // The window whose placed models decide what a slice reads of each cartridge (null: none,
  // each cartridge taken as printing a part); the marks follow it from then on.
  void setWindow(WindowHost* host);

  void loadProfileCommonValue(SliceProfileForCommon common);
  void loadProfileCommonValue();
  void loadOriginalValue(SliceProfileForCommon common);
  void saveProfileCommonValue();
  void saveProfileValue();
  void saveProfileSupportValue(SliceProfile* profile);
  void saveProfileAdhesionValue(SliceProfile* profile);
  void saveProfileSupportValue(int cartridge);
  void saveProfileAdhesionValue(int cartridge);

  // Re-derive the shared values from a cartridge's profile (-1: the current choice) and
  // show them, or make them the reference values.
  void resetProfileSupportValue(int placement, int cartridge);
  void resetOriginalSupportValue(int placement, int cartridge);
  void resetProfileAdhesionValue(int type, int cartridge);
  void resetOriginalAdhesionValue(int type, int cartridge);
  void resetProfileCommonValue();
  void resetOriginalCommonValue();
  void setSupportValueUI(int unused);
  void setRaftValueUI(int unused);
  void setCommonValueUI();
  void reloadProfileCommonValue(int unused);
  void setAdhesionCurrentIdx(int index);
  void setSupportCurrentIdx(int index);

  // The cartridges the job uses, with the adhesion and support cartridges when they print.
  std::vector<int> getUsedCardIdx();
  ProfileDataD getBedTemperature();

public slots:
  void setEnabledApplyButton();
  void checkMessage();
  void checkBox_raft_inset_toggled(bool check);
  void checkBox_support_interface_enabled_toggled(bool check);
  void comboBox_support_cart_index_currentIndexChanged(int index);
  void comboBox_adhesion_cart_index_currentIndexChanged(int index);
  void comboBox_platform_adhesion_currentIndexChanged(int idx);
  void comboBox_support_currentIndexChanged(int idx);
  void warningMessageBedAdhesionType(int type);
  void pushButton_reset_clicked();
  // Marks every number editor whose value, as a save would write it, a slice printing
  // with the adhesion cartridge would refuse.
  void markRefusedValues();

signals:
  void enableApplyButton(bool enable);
  void warningMessage(QString message);
  void raftValueChanged();
  void commonValueChanged();
  void pushButton_reset_clicked_sig();

private:
  void bindEditors();
  void setUI();
  void setConnection();
  // Sets editors through load with the marks held, then marks the panel once: a load
  // that sets many editors would otherwise check the whole profile for each of them.
  void loadMarkingOnce(const std::function<void()>& load);
  void setUIcontrolByMachineModel();
  void setConnectControlforApplyButton();
  void loadOriginalSupportValue(const SliceProfileForCommon& common);
  void loadOriginalAdhesionValue(const SliceProfileForCommon& common);
  // The working profile at `cartridge`, or null when the list has no such element.
  SliceProfile* workProfileAt(int cartridge) const;
  // Re-derives the adhesion values from `cartridge`; a cartridge outside the list (the
  // single-profile form given the dialog's shared profile) derives them from the first
  // profile and leaves the shared profile's adhesion cartridge as it was.
  void deriveAdhesion(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common, int type, int cartridge);
  std::vector<int> usedInside(const std::vector<SliceProfile>* profiles);
  // Shows the support settings while support is placed or one of them is refused.
  void showSupportFrame();

  std::unique_ptr<Ui::ProfileSettingWidgetCommon> ui;
  bool isColoredLayer = false;                        // the window changes cartridges per layer
  WindowHost* window = nullptr;                       // not owned; null without one
  std::vector<SliceProfile>* workProfiles = nullptr;  // not owned, except singleProfile
  SliceProfileForCommon* workCommon = nullptr;        // not owned
  std::vector<SliceProfile>* refProfiles = nullptr;   // not owned; null in the single-profile form
  SliceProfileForCommon* refCommon = nullptr;         // not owned; null in the single-profile form
  std::vector<int> usedCartIdx;                       // cartridges the job uses, as the dialog gave them
  bool isLoading = true;                              // values are being loaded into the editors
  bool marksHeld = false;                             // editors are loading: the load marks refusals once at its end
  int supportCartIdx = -1;                            // cartridge whose support values are shown
  int adhesionCartIdx = -1;                           // cartridge whose adhesion values are shown
  bool supportRefused = false;                        // a support setting holds a value the slice refuses
  std::vector<SliceProfile> singleProfile;            // the list of the single-profile form

  ProfileEditorBinding<SliceProfileForCommon> supportShared;
  ProfileEditorBinding<SliceProfileForCommon> adhesionShared;  // all but the raft air gap
  ProfileEditorBinding<SliceProfileForCommon> airgapShared;
  ProfileEditorBinding<SliceProfile> supportCartridge;
  ProfileEditorBinding<SliceProfile> adhesionCartridge;  // the raft air gap included
};
