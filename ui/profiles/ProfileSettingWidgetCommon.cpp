/*
 * Runs the panel for the support and platform adhesion settings that are shared by the cartridges.
 * setParameter takes the working records and an optional reference pair, loads the shared one into
 * the editors and connects Apply; until then most methods find no record and return. Changing a
 * cartridge first saves the screen into the profile left, then lets ProfileControl derive new
 * shared values in both pairs and loads them back into the editors. Edited numbers reach the held
 * shared record only through saveProfileCommonValue, while markRefusedValues tests them on a copy.
 * Two flags guard the signals that a load sets off: isLoading stops the slots that change records
 * or warn, and marksHeld delays marking until the load ends.
 */
#include "ui/profiles/ProfileSettingWidgetCommon.h"

#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "profile/ProfileToConfig.h"
#include "profile/SettingLabel.h"
#include "ui/profiles/ProfilePanelResources.h"
#include "ui_ProfileSettingWidgetCommon.h"

#include <QScopedValueRollback>
#include <QVariant>

#include <algorithm>

namespace {

// The values are compared with the current index of comboBox_platform_adhesion, so the entries of
// that list must keep this order.
enum AdhesionType { AdhesionNone = 0, AdhesionSkirt = 1, AdhesionBrim = 2, AdhesionRaft = 3 };
enum SupportPlacement { SupportNone = 0 };

// Both records name these entries alike, so one list serves the shared profile and the
// cartridge profiles.
template <class Record>
void bindSupport(Ui::ProfileSettingWidgetCommon& f, ProfileEditorBinding<Record>& b)
{
  b.add(f.comboBox_support_type, &Record::support_pattern);
  b.add(f.doubleSpinBox_support_xy_distance, &Record::support_xy_distance);
  b.add(f.doubleSpinBox_support_z_distance, &Record::support_z_distance);
  b.add(f.checkBox_support_interface_enable, &Record::support_interface_enabled);
  b.add(f.doubleSpinBox_support_interface_count, &Record::support_interface_count);
  b.add(f.comboBox_support_interface_pattern, &Record::support_interface_pattern);
  b.add(f.spinBox_support_fill_rate, &Record::support_fill_rate);
  b.add(f.doubleSpinBox_support_angle, &Record::support_angle);
  b.add(f.doubleSpinBox_support_horizontal_expansion, &Record::support_horizontal_expansion);
}

// raft_airgap_all is not bound here: bindEditors gives its shared copy a binding of its own, so
// that it can be loaded after setCommonProfile without reloading the other raft editors.
template <class Record>
void bindAdhesion(Ui::ProfileSettingWidgetCommon& f, ProfileEditorBinding<Record>& b)
{
  b.add(f.doubleSpinBox_raft_margin, &Record::raft_margin);
  b.add(f.doubleSpinBox_raft_line_spacing, &Record::raft_line_spacing);
  b.add(f.checkBox_raft_incline_enabled, &Record::raft_incline_enabled);
  b.add(f.checkBox_raft_temperature_control, &Record::raft_temperature_control);
  b.add(f.doubleSpinBox_raft_airgap_layer0, &Record::raft_airgap_layer0);
  b.add(f.doubleSpinBox_raft_base_thickness, &Record::raft_base_thickness);
  b.add(f.doubleSpinBox_raft_base_line_width, &Record::raft_base_linewidth);
  b.add(f.doubleSpinBox_raft_base_speed, &Record::raft_base_speed);
  b.add(f.doubleSpinBox_raft_interface_thickness, &Record::raft_interface_thickness);
  b.add(f.doubleSpinBox_raft_interface_line_width, &Record::raft_interface_linewidth);
  b.add(f.doubleSpinBox_raft_interface_speed, &Record::raft_interface_speed);
  b.add(f.doubleSpinBox_raft_surface_layers, &Record::raft_surface_layers);
  b.add(f.doubleSpinBox_raft_surface_thickness, &Record::raft_surface_thickness);
  b.add(f.doubleSpinBox_raft_surface_line_width, &Record::raft_surface_linewidth);
  b.add(f.doubleSpinBox_raft_surface_speed, &Record::raft_surface_speed);
  b.add(f.checkBox_raft_inset_enabled, &Record::raft_inset_enabled);
  b.add(f.doubleSpinBox_raft_inset_offset, &Record::raft_inset_offset);
  b.add(f.spinBox_brim_line_count, &Record::brim_line_count);
  b.add(f.spinBox_skirt_line_count, &Record::skirt_line_count);
  b.add(f.doubleSpinBox_skirt_gap, &Record::skirt_gap);
  b.add(f.doubleSpinBox_skirt_minimal_length, &Record::skirt_minimal_length);
}

}  // namespace

// The order matters: the form must exist before its editors are bound, and the slots are connected
// last so that filling the cartridge lists in setUI calls none of them.
ProfileSettingWidgetCommon::ProfileSettingWidgetCommon(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ProfileSettingWidgetCommon>())
{
  registerProfilePanelResources();
  ui->setupUi(this);
  bindEditors();
  setUI();
  setConnection();
}

// Defined here because the deleter of the unique_ptr needs the complete form class, which the
// generated header included above provides.
ProfileSettingWidgetCommon::~ProfileSettingWidgetCommon() = default;

// Each editor is bound to both record types, so the value on screen can be written to the shared
// profile or to the profile of the chosen cartridge.
void ProfileSettingWidgetCommon::bindEditors()
{
  bindSupport(*ui, supportShared);
  bindSupport(*ui, supportCartridge);
  bindAdhesion(*ui, adhesionShared);
  bindAdhesion(*ui, adhesionCartridge);
  airgapShared.add(ui->doubleSpinBox_raft_airgap_all, &SliceProfileForCommon::raft_airgap_all);
  adhesionCartridge.add(ui->doubleSpinBox_raft_airgap_all, &SliceProfile::raft_airgap_all);
}

void ProfileSettingWidgetCommon::setUI()
{
  // The choices this panel handles itself rather than through its bindings.
  ui->comboBox_support->setProperty(kSettingProperty, QStringLiteral("support_placement"));
  // offerFirstOnly reads this key back to ask ProfileCheck about the setting behind the list.
  ui->comboBox_support_cart_index->setProperty(kSettingProperty, QStringLiteral("support_cartridge_index"));
  ui->comboBox_platform_adhesion->setProperty(kSettingProperty, QStringLiteral("platform_adhesion"));
  ui->comboBox_adhesion_cart_index->setProperty(kSettingProperty, QStringLiteral("adhesion_cartridge_index"));
  for (QComboBox* box : {static_cast<QComboBox*>(ui->comboBox_support_cart_index),
                         static_cast<QComboBox*>(ui->comboBox_adhesion_cart_index)}) {
    // Entries are added in cartridge order from zero, so a list index is also an index into the
    // profiles: with two extruders the indexes are 0 and 1. Code all over this class passes
    // currentIndex() on as a cartridge.
    box->clear();
    for (int n = 1; n <= Profile::machineProfile.extruder_count.value; ++n)
      box->addItem(SettingLabel::cartridge(n - 1));
  }
  // These depend on the inset and interface switches. A check box emits toggled only when its
  // state changes, so the editors have to start closed to agree with a box that starts unchecked
  // and stays so.
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui->doubleSpinBox_raft_inset_offset, ui->label_raft_inset_offset,
                                       ui->doubleSpinBox_support_interface_count, ui->label_support_interface_count,
                                       ui->comboBox_support_interface_pattern, ui->label_support_interface_pattern})
    w->setEnabled(false);
}

// Qt calls the slots of one signal in the order they were connected, so moving a line here can
// change behaviour where a signal has several slots.
void ProfileSettingWidgetCommon::setConnection()
{
  using Self = ProfileSettingWidgetCommon;
  // In Qt 5 this signal has an int and a QString form, and QOverload picks the first.
  const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
  connect(ui->doubleSpinBox_raft_airgap_layer0, &QDoubleSpinBox::editingFinished, this, &Self::checkMessage);
  connect(ui->checkBox_raft_inset_enabled, &QCheckBox::toggled, this, &Self::checkBox_raft_inset_toggled);
  connect(ui->checkBox_support_interface_enable, &QCheckBox::toggled, this,
          &Self::checkBox_support_interface_enabled_toggled);
  // After the switches' own slots, which close their editors: a refused value stays open.
  for (CustomCheckBox* box : findChildren<CustomCheckBox*>())
    connect(box, &QCheckBox::toggled, this, &Self::markRefusedValues);
  // The warning goes before the profile work of the same change.
  connect(ui->comboBox_platform_adhesion, indexChanged, this, &Self::warningMessageBedAdhesionType);
  connect(ui->comboBox_support, indexChanged, this, &Self::comboBox_support_currentIndexChanged);
  connect(ui->comboBox_platform_adhesion, indexChanged, this, &Self::comboBox_platform_adhesion_currentIndexChanged);
  connect(ui->comboBox_adhesion_cart_index, indexChanged, this,
          &Self::comboBox_adhesion_cart_index_currentIndexChanged);
  connect(ui->comboBox_support_cart_index, indexChanged, this, &Self::comboBox_support_cart_index_currentIndexChanged);
  // The panel listens to its own signal, so emitting it is enough to run the reset.
  connect(this, &Self::pushButton_reset_clicked_sig, this, &Self::pushButton_reset_clicked);
  // valueChanged also fires when code sets a value; during a load marksHeld makes these calls
  // return at once.
  for (CustomDoubleSpinBox* box : findChildren<CustomDoubleSpinBox*>())
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &Self::markRefusedValues);
  for (CustomSpinBox* box : findChildren<CustomSpinBox*>())
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &Self::markRefusedValues);
}

// The pointers are kept, not the records, so what they point to must outlive the panel's use of
// it. They are stored before setUIcontrolByMachineModel, which reads them, and on the first call
// the editors are loaded before the Apply connections exist, so that filling them does not enable
// Apply.
void ProfileSettingWidgetCommon::setParameter(std::vector<SliceProfile>* work, SliceProfileForCommon* common,
                                              std::vector<SliceProfile>* ref, SliceProfileForCommon* referenceCommon,
                                              bool coloredLayer, std::vector<int> used)
{
  // These remember whose values are on screen, which is where a cartridge switch saves them. The
  // load below cannot record them, because the index slots return while isLoading is set.
  if (common) {
    supportCartIdx = common->support_cartridge_index.value;
    adhesionCartIdx = common->adhesion_cartridge_index.value;
  }
  workProfiles = work;
  workCommon = common;
  refProfiles = ref;
  refCommon = referenceCommon;
  isColoredLayer = coloredLayer;
  usedCartIdx = std::move(used);
  setUIcontrolByMachineModel();
  if (workCommon) loadProfileCommonValue(*workCommon);
  setConnectControlforApplyButton();
}

// The form for one profile edits a copy kept in singleProfile, so changes do not reach the
// caller's profile. It passes no reference records, which makes the resetOriginal methods return
// without doing anything, and with a list of one the cartridge choices stay hidden.
void ProfileSettingWidgetCommon::setParameter(SliceProfile profile, SliceProfileForCommon* common, bool coloredLayer,
                                              std::vector<int> used)
{
  singleProfile.assign(1, profile);
  setParameter(&singleProfile, common, nullptr, nullptr, coloredLayer, std::move(used));
}

// Called again whenever the support or adhesion choice changes, because the visibility of the
// cartridge lists depends on both as well as on the machine.
void ProfileSettingWidgetCommon::setUIcontrolByMachineModel()
{
  const MachineData& machine = Profile::machineProfile;
  // Only a raft is printed by the chosen cartridge: a skirt or brim is laid by the
  // cartridge the first layer starts with, so the choice is offered under a raft alone.
  const bool adhesion = ui->comboBox_platform_adhesion->currentIndex() == AdhesionRaft;
  const bool supportPlaced = ui->comboBox_support->currentIndex() != SupportNone;
  auto showSupportCartridge = [this](bool show) {
    ui->comboBox_support_cart_index->setVisible(show);
    ui->label_support_cart_index->setVisible(show);
  };
  auto showAdhesionCartridge = [this](bool show) {
    ui->comboBox_adhesion_cart_index->setVisible(show);
    ui->label_adhesion_cart_index->setVisible(show);
  };
  // A choice needs two cartridges on the machine and two profiles to choose between; either one
  // alone hides both lists.
  if (machine.extruder_count.value < 2 || !workProfiles || workProfiles->size() < 2) {
    showSupportCartridge(false);
    showAdhesionCartridge(false);
  } else if (machine.replication_print_mode.value && !isColoredLayer) {
    // Shown for the choices that read them, so that a value the slice refuses can be
    // mended; offered only as the first cartridge.
    showSupportCartridge(supportPlaced);
    showAdhesionCartridge(adhesion);
    const auto offerFirstOnly = [&](CustomComboBox* choice, QLabel* label) {
      ProfileCheck::Fault fault;
      const SliceProfile* first = workProfileAt(0);
      if (first && workCommon) {
        // The shared values are laid over a copy, so the check sees what the first cartridge would
        // be sliced with and the held profile stays as it is.
        SliceProfile shown = *first;
        workCommon->SetSliceProfileDataFromCommon(&shown);
        const std::string key = choice->property(kSettingProperty).toString().toStdString();
        // A refused setting returns early and leaves its list as it was, open for the user to
        // change. An accepted one is set to the first cartridge and closed.
        if (!ProfileCheck::checkSetting(shown, panelJob(isColoredLayer), key, &fault)) return;
      }
      choice->setCurrentIndex(0);
      choice->setEnabled(false);
      label->setEnabled(false);
    };
    offerFirstOnly(ui->comboBox_support_cart_index, ui->label_support_cart_index);
    offerFirstOnly(ui->comboBox_adhesion_cart_index, ui->label_adhesion_cart_index);
  } else {
    showSupportCartridge(supportPlaced);
    showAdhesionCartridge(adhesion);
  }
  // Raft temperature control is offered only on a machine with a heated bed.
  const bool heatedBed = machine.has_heated_bed.value;
  ui->checkBox_raft_temperature_control->setEnabled(heatedBed);
  ui->label_raft_temperature_control->setEnabled(heatedBed);
}

void ProfileSettingWidgetCommon::setConnectControlforApplyButton()
{
  // Unique connections: a second setParameter must not make one edit enable Apply twice.
  using Self = ProfileSettingWidgetCommon;
  // Searching by the Qt base class finds the custom editors derived from it too. The slot must
  // remain a member function: Qt cannot recognise a repeated lambda, so UniqueConnection would not
  // work with one.
  for (QCheckBox* box : findChildren<QCheckBox*>())
    connect(box, &QCheckBox::stateChanged, this, &Self::setEnabledApplyButton, Qt::UniqueConnection);
  for (QComboBox* box : findChildren<QComboBox*>())
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Self::setEnabledApplyButton,
            Qt::UniqueConnection);
  for (QDoubleSpinBox* box : findChildren<QDoubleSpinBox*>())
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &Self::setEnabledApplyButton,
            Qt::UniqueConnection);
  for (QSpinBox* box : findChildren<QSpinBox*>())
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &Self::setEnabledApplyButton, Qt::UniqueConnection);
}

void ProfileSettingWidgetCommon::setEnabledApplyButton() { emit enableApplyButton(true); }

// Setting the two type lists runs their slots, which still switch the frames and cartridge lists
// but, as isLoading is set, neither warn nor derive values. The flag is cleared inside the load,
// before the marks are made.
void ProfileSettingWidgetCommon::loadProfileCommonValue(SliceProfileForCommon common)
{
  isLoading = true;
  loadMarkingOnce([&] {
    ui->comboBox_support->setProfileValue(common.support_placement);
    ui->comboBox_support_cart_index->setProfileValue(common.support_cartridge_index);
    supportShared.load(common);
    ui->comboBox_platform_adhesion->setProfileValue(common.platform_adhesion);
    ui->comboBox_adhesion_cart_index->setProfileValue(common.adhesion_cartridge_index);
    adhesionShared.load(common);
    airgapShared.load(common);
    isLoading = false;
  });
}

void ProfileSettingWidgetCommon::loadProfileCommonValue()
{
  if (workCommon) loadProfileCommonValue(*workCommon);
}

void ProfileSettingWidgetCommon::loadOriginalSupportValue(const SliceProfileForCommon& common)
{
  supportShared.setOriginal(common);
}

void ProfileSettingWidgetCommon::loadOriginalAdhesionValue(const SliceProfileForCommon& common)
{
  adhesionShared.setOriginal(common);
  airgapShared.setOriginal(common);
}

void ProfileSettingWidgetCommon::loadOriginalValue(SliceProfileForCommon common)
{
  loadOriginalSupportValue(common);
  loadOriginalAdhesionValue(common);
  airgapShared.setOriginal(common);
}

// Writes the editors into the held shared record only; the cartridge profiles are written by
// saveProfileValue. Without a shared record it does nothing.
void ProfileSettingWidgetCommon::saveProfileCommonValue()
{
  if (!workCommon) return;
  ui->comboBox_support->getProfileValue(&workCommon->support_placement);
  ui->comboBox_support_cart_index->getProfileValue(&workCommon->support_cartridge_index);
  supportShared.save(workCommon);
  ui->comboBox_platform_adhesion->getProfileValue(&workCommon->platform_adhesion);
  ui->comboBox_adhesion_cart_index->getProfileValue(&workCommon->adhesion_cartridge_index);
  adhesionShared.save(workCommon);
  airgapShared.save(workCommon);
}

// Gives null for an index outside the list, which callers use as their range check: with two
// profiles 0 and 1 give a pointer, while 2, or the -1 of a list without a selection, gives null.
// The pointer goes into the vector and is lost if that is resized.
SliceProfile* ProfileSettingWidgetCommon::workProfileAt(int cartridge) const
{
  if (!workProfiles || cartridge < 0 || cartridge >= static_cast<int>(workProfiles->size())) return nullptr;
  return &(*workProfiles)[static_cast<size_t>(cartridge)];
}

// Support and adhesion can belong to different cartridges: with support on 0 and a raft on 1,
// profile 0 receives the support values and profile 1 the adhesion values.
void ProfileSettingWidgetCommon::saveProfileValue()
{
  saveProfileSupportValue(ui->comboBox_support_cart_index->currentIndex());
  saveProfileAdhesionValue(ui->comboBox_adhesion_cart_index->currentIndex());
}

void ProfileSettingWidgetCommon::saveProfileSupportValue(SliceProfile* profile)
{
  if (profile) supportCartridge.save(profile);
}

void ProfileSettingWidgetCommon::saveProfileAdhesionValue(SliceProfile* profile)
{
  if (profile) adhesionCartridge.save(profile);
}

// An index outside the list becomes a null pointer, which the pointer overload ignores, so nothing
// is saved.
void ProfileSettingWidgetCommon::saveProfileSupportValue(int cartridge)
{
  saveProfileSupportValue(workProfileAt(cartridge));
}

void ProfileSettingWidgetCommon::saveProfileAdhesionValue(int cartridge)
{
  saveProfileAdhesionValue(workProfileAt(cartridge));
}

// An argument of -1 stands for the current choice in the matching list. ProfileControl works on
// the held records, then the support editors are loaded from the shared one, which replaces
// whatever they showed; a value to be kept must be saved first.
void ProfileSettingWidgetCommon::resetProfileSupportValue(int placement, int cartridge)
{
  if (placement == -1) placement = ui->comboBox_support->currentIndex();
  if (cartridge == -1) cartridge = ui->comboBox_support_cart_index->currentIndex();
  if (!workCommon || !workProfileAt(cartridge)) return;
  ProfileControl().setSupportProfile(workProfiles, workCommon, placement, cartridge);
  loadMarkingOnce([&] { supportShared.load(*workCommon); });
}

// Does the same derivation on the reference pair, so that the reference values follow the chosen
// placement and cartridge. What the editors show is not loaded from here.
void ProfileSettingWidgetCommon::resetOriginalSupportValue(int placement, int cartridge)
{
  if (placement == -1) placement = ui->comboBox_support->currentIndex();
  if (cartridge == -1) cartridge = ui->comboBox_support_cart_index->currentIndex();
  if (!refProfiles || !refCommon || cartridge < 0 || cartridge >= static_cast<int>(refProfiles->size())) return;
  ProfileControl().setSupportProfile(refProfiles, refCommon, placement, cartridge);
  loadOriginalSupportValue(*refCommon);
}

// Derives the raft values of the given pair for an adhesion type. Only the slot of the adhesion
// type list can arrive with a cartridge outside the profiles, since the two reset methods return
// before calling in that case.
void ProfileSettingWidgetCommon::deriveAdhesion(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                                int type, int cartridge)
{
  if (!profiles || !common || profiles->empty()) return;
  if (cartridge >= 0 && cartridge < static_cast<int>(profiles->size())) {
    ProfileControl().setRaftProfile(profiles, common, type, cartridge);
    return;
  }
  // The first profile stands in for a cartridge outside the list, and the chosen index is put back
  // so that deriving with 0 cannot alter the choice. With one profile and cartridge 1 chosen, the
  // values come from profile 0 and the index is as before.
  const ProfileDataI chosen = common->adhesion_cartridge_index;
  ProfileControl().setRaftProfile(profiles, common, type, 0);
  common->adhesion_cartridge_index = chosen;
}

// Loads the raft, brim and skirt editors from the derived record; the all-layer air gap has its
// own binding and is loaded by resetProfileCommonValue.
void ProfileSettingWidgetCommon::resetProfileAdhesionValue(int type, int cartridge)
{
  if (type == -1) type = ui->comboBox_platform_adhesion->currentIndex();
  if (cartridge == -1) cartridge = ui->comboBox_adhesion_cart_index->currentIndex();
  if (!workCommon || !workProfileAt(cartridge)) return;
  deriveAdhesion(workProfiles, workCommon, type, cartridge);
  loadMarkingOnce([&] { adhesionShared.load(*workCommon); });
}

void ProfileSettingWidgetCommon::resetOriginalAdhesionValue(int type, int cartridge)
{
  if (type == -1) type = ui->comboBox_platform_adhesion->currentIndex();
  if (cartridge == -1) cartridge = ui->comboBox_adhesion_cart_index->currentIndex();
  if (!refProfiles || !refCommon || cartridge < 0 || cartridge >= static_cast<int>(refProfiles->size())) return;
  deriveAdhesion(refProfiles, refCommon, type, cartridge);
  loadOriginalAdhesionValue(*refCommon);
}

// Cuts the used cartridges down to those that have a profile, since the list goes to
// setCommonProfile together with the profiles: used cartridges 0 and 1 with a single profile leave
// just 0. The pointer must not be null; both callers test it first.
std::vector<int> ProfileSettingWidgetCommon::usedInside(const std::vector<SliceProfile>* profiles)
{
  std::vector<int> used = getUsedCardIdx();
  const int count = static_cast<int>(profiles->size());
  used.erase(std::remove_if(used.begin(), used.end(), [count](int k) { return k < 0 || k >= count; }), used.end());
  return used;
}

// Derives the values that depend on all used cartridges together. The signal goes out last, when
// the shared record and the editor already hold the new value, so a receiver can read them.
void ProfileSettingWidgetCommon::resetProfileCommonValue()
{
  if (!workProfiles || !workCommon || workProfiles->empty()) return;
  ProfileControl().setCommonProfile(workProfiles, workCommon, usedInside(workProfiles));
  loadMarkingOnce([&] { airgapShared.load(*workCommon); });
  emit commonValueChanged();
}

void ProfileSettingWidgetCommon::resetOriginalCommonValue()
{
  if (!refProfiles || !refCommon || refProfiles->empty()) return;
  ProfileControl().setCommonProfile(refProfiles, refCommon, usedInside(refProfiles));
  airgapShared.setOriginal(*refCommon);
}

// The argument is ignored and both indexes are read from the lists. They are read once, before the
// reset, so the working and the reference pair are derived for the same choice.
void ProfileSettingWidgetCommon::setSupportValueUI(int)
{
  const int placement = ui->comboBox_support->currentIndex();
  const int cartridge = ui->comboBox_support_cart_index->currentIndex();
  resetProfileSupportValue(placement, cartridge);
  resetOriginalSupportValue(placement, cartridge);
}

void ProfileSettingWidgetCommon::setRaftValueUI(int)
{
  const int type = ui->comboBox_platform_adhesion->currentIndex();
  const int cartridge = ui->comboBox_adhesion_cart_index->currentIndex();
  resetProfileAdhesionValue(type, cartridge);
  resetOriginalAdhesionValue(type, cartridge);
}

void ProfileSettingWidgetCommon::setCommonValueUI()
{
  resetProfileCommonValue();
  resetOriginalCommonValue();
}

// Derives all three groups from the profiles, then loads the whole shared record. The last step is
// needed for the type and cartridge lists, which the resets before it do not load.
void ProfileSettingWidgetCommon::reloadProfileCommonValue(int)
{
  setRaftValueUI(0);
  setSupportValueUI(0);
  setCommonValueUI();
  loadProfileCommonValue();
}

// Acts like a choice by the user: if the index changes, the connected slots run, including the one
// that warns.
void ProfileSettingWidgetCommon::setAdhesionCurrentIdx(int index)
{
  ui->comboBox_platform_adhesion->setCurrentIndex(index);
}

void ProfileSettingWidgetCommon::setSupportCurrentIdx(int index) { ui->comboBox_support->setCurrentIndex(index); }

// Adds the raft and support cartridges to those given to setParameter, each only while its feature
// is chosen. With 0 given, a raft on 1 and no support, the result is 0 and 1.
std::vector<int> ProfileSettingWidgetCommon::getUsedCardIdx()
{
  std::vector<int> used = usedCartIdx;
  if (ui->comboBox_platform_adhesion->currentIndex() == AdhesionRaft)
    used.push_back(ui->comboBox_adhesion_cart_index->currentIndex());
  if (ui->comboBox_support->currentIndex() > SupportNone)
    used.push_back(ui->comboBox_support_cart_index->currentIndex());
  // unique removes only neighbouring duplicates, so the list must be sorted first: 1, 0, 1 becomes
  // 0, 1, 1 and then 0, 1.
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

// Takes the highest over the whole profile list, not just the used cartridges. Without a heated
// bed or profiles the result is a default-constructed value.
ProfileDataD ProfileSettingWidgetCommon::getBedTemperature()
{
  if (Profile::machineProfile.has_heated_bed.value && workProfiles)
    return ProfileControl().getMaxBedTemperature(*workProfiles);
  return ProfileDataD();
}

void ProfileSettingWidgetCommon::checkBox_raft_inset_toggled(bool check)
{
  ui->doubleSpinBox_raft_inset_offset->setEnabled(check);
  ui->label_raft_inset_offset->setEnabled(check);
}

void ProfileSettingWidgetCommon::checkBox_support_interface_enabled_toggled(bool check)
{
  ui->doubleSpinBox_support_interface_count->setEnabled(check);
  ui->label_support_interface_count->setEnabled(check);
  ui->comboBox_support_interface_pattern->setEnabled(check);
  ui->label_support_interface_pattern->setEnabled(check);
}

// Works in a fixed order: save to the old cartridge, derive for the new one, then record the new
// one. Going from 0 to 1 stores the screen in profile 0, shows the values derived for 1 and sets
// supportCartIdx to 1. Deriving first would overwrite the edits before they were saved.
void ProfileSettingWidgetCommon::comboBox_support_cart_index_currentIndexChanged(int index)
{
  if (isLoading) return;
  // -1 means that no cartridge has been recorded yet, so the one now selected is taken.
  if (supportCartIdx == -1) supportCartIdx = ui->comboBox_support_cart_index->currentIndex();
  // What is on screen belongs to the cartridge left; keep it there for a switch back.
  saveProfileSupportValue(supportCartIdx);
  setSupportValueUI(0);
  supportCartIdx = index < 0 ? 0 : index;
}

// Follows the same save, derive and record order as the support list, then tells listeners that
// the raft values changed once all of it is done.
void ProfileSettingWidgetCommon::comboBox_adhesion_cart_index_currentIndexChanged(int index)
{
  if (isLoading) return;
  if (adhesionCartIdx == -1) adhesionCartIdx = ui->comboBox_adhesion_cart_index->currentIndex();
  saveProfileAdhesionValue(adhesionCartIdx);
  const int type = ui->comboBox_platform_adhesion->currentIndex();
  const int cartridge = ui->comboBox_adhesion_cart_index->currentIndex();
  resetProfileAdhesionValue(type, cartridge);
  resetOriginalAdhesionValue(type, cartridge);
  adhesionCartIdx = index < 0 ? 0 : index;
  emit raftValueChanged();
}

// An idx of -1 stands for the current type. All three frames are hidden first, so at most one
// shows afterwards, and none for AdhesionNone.
void ProfileSettingWidgetCommon::comboBox_platform_adhesion_currentIndexChanged(int idx)
{
  if (idx == -1) idx = ui->comboBox_platform_adhesion->currentIndex();
  ui->frame_raft->setVisible(false);
  ui->frame_brim->setVisible(false);
  ui->frame_skirt->setVisible(false);
  if (idx == AdhesionSkirt)
    ui->frame_skirt->setVisible(true);
  else if (idx == AdhesionBrim)
    ui->frame_brim->setVisible(true);
  else if (idx == AdhesionRaft)
    ui->frame_raft->setVisible(true);
  setUIcontrolByMachineModel();
  // The return comes after the frames and cartridge lists are set, because these must match the
  // type during a load too; only the derivation and its signal are skipped.
  if (isLoading) return;
  // The editors keep what is on screen; the next save writes it back.
  deriveAdhesion(workProfiles, workCommon, idx, ui->comboBox_adhesion_cart_index->currentIndex());
  emit raftValueChanged();
}

void ProfileSettingWidgetCommon::comboBox_support_currentIndexChanged(int)
{
  showSupportFrame();
  setUIcontrolByMachineModel();
}

// A user's change to none, skirt or brim warns; a change to raft, or one made by a load, does not.
void ProfileSettingWidgetCommon::warningMessageBedAdhesionType(int type)
{
  if (type != AdhesionRaft && !isLoading) emit warningMessage(tr("SettingMsgH"));
}

// Relies on sender(), so a direct call finds no box and returns. The isChangedValue property must
// be true for a check to run and is cleared at the end: editingFinished comes on Enter and again
// when focus leaves, and one edit should not warn twice.
void ProfileSettingWidgetCommon::checkMessage()
{
  auto* box = qobject_cast<CustomDoubleSpinBox*>(sender());
  if (!box || !box->property("isChangedValue").toBool() || isLoading) return;
  // A receiver may open a message box, which takes the focus from the editor; with its signals
  // blocked that cannot emit editingFinished again in the middle of the check.
  const bool wasBlocked = box->blockSignals(true);
  if (box == ui->doubleSpinBox_raft_airgap_layer0) {
    // A cartridge index past the list (single-profile form) means the one profile edited.
    const SliceProfile* profile = workProfileAt(ui->comboBox_adhesion_cart_index->currentIndex());
    if (!profile) profile = workProfileAt(0);
    if (profile) {
      const QString& material = profile->filament_material;
      const double gap = box->value();
      // The limits themselves are allowed and depend on the material: a gap of 0.3 warns for ABS
      // but not for PLA, 0.5 is still accepted for PLA, and other materials have no limit here.
      if ((material == QLatin1String("PLA") && gap > 0.5) || (material == QLatin1String("ABS") && gap > 0.2))
        emit warningMessage(tr("SettingMsgC"));
    }
  }
  box->blockSignals(wasBlocked);
  box->setProperty("isChangedValue", false);
}

// The inner block ends before the marking, which would otherwise return because the flag is still
// set. The rollback restores the earlier value rather than false, so if loads are nested only the
// outermost one marks.
void ProfileSettingWidgetCommon::loadMarkingOnce(const std::function<void()>& load)
{
  {
    const QScopedValueRollback<bool> held(marksHeld, true);
    load();
  }
  markRefusedValues();
}

// The editors are saved into a copy of the shared record, so values not yet saved can be tested
// without changing the held one.
void ProfileSettingWidgetCommon::markRefusedValues()
{
  if (marksHeld || !workCommon) return;
  SliceProfileForCommon common = *workCommon;
  supportShared.save(&common);
  adhesionShared.save(&common);
  airgapShared.save(&common);
  // The shared values are laid over every cartridge: a slice refuses one that any of them
  // reads and cannot use.
  std::vector<std::pair<int, const SliceProfile*>> profiles;
  // The loop ends at the first null from workProfileAt, which is one past the last profile.
  for (int i = 0; workProfileAt(i); ++i) profiles.emplace_back(i, workProfileAt(i));
  const std::vector<PanelCartridge> cartridges = panelCartridges(window, isColoredLayer, profiles, common);
  supportShared.markRefusals(cartridges);
  adhesionShared.markRefusals(cartridges);
  airgapShared.markRefusals(cartridges);
  // The support grid takes these settings with no support placed as well (painted
  // support): a value the slice refuses keeps them shown, so that it can be mended.
  supportRefused = false;
  // The flag is worked out afresh each time, so once the last refused support value is mended the
  // frame can hide again. Widgets without a setting key, such as plain labels, are skipped.
  const auto reads = ProfileEditorBinding<SliceProfile>::readsOf(cartridges);
  for (QWidget* editor : ui->frame_support->findChildren<QWidget*>()) {
    const QString key = editor->property(kSettingProperty).toString();
    ProfileCheck::Fault fault;
    if (!key.isEmpty() && ProfileEditorBinding<SliceProfile>::refusedIn(reads, key.toStdString(), &fault))
      supportRefused = true;
  }
  showSupportFrame();
}

// The window has a part in which settings a slice reads, so the marks are made again as soon as it
// changes.
void ProfileSettingWidgetCommon::setWindow(WindowHost* host)
{
  window = host;
  markRefusedValues();
}

void ProfileSettingWidgetCommon::showSupportFrame()
{
  ui->frame_support->setVisible(ui->comboBox_support->currentIndex() != SupportNone || supportRefused);
}

// Lists are reset before the number editors because a changed cartridge list runs its slot, which
// loads derived numbers into them; numbers reset earlier would be overwritten.
void ProfileSettingWidgetCommon::pushButton_reset_clicked()
{
  for (CustomCheckBox* box : findChildren<CustomCheckBox*>()) box->resetValue();
  for (CustomComboBox* box : findChildren<CustomComboBox*>()) box->resetValue();
  for (CustomDoubleSpinBox* box : findChildren<CustomDoubleSpinBox*>()) box->resetValue();
  for (CustomSpinBox* box : findChildren<CustomSpinBox*>()) box->resetValue();
}
