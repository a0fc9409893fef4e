/*
 * Fills a settings panel with one cartridge's slice profile and the values shared by all
 * cartridges, and writes the edits back when asked. Two binding tables pair editors with profile
 * members, and loading, saving, setting reference values and marking refused values all run
 * through them. A host calls setParameter() first, since the shared save, the raft values and the
 * marking depend on the pointers it stores, and setCartridge() tells the marking which cartridge
 * is shown. Flags separate loading from editing: isLoading silences the profile-name slot and the
 * edit checks, while marksHeld and loadingName keep a load from enabling Apply. Profile choices,
 * warnings and the Apply state leave the panel as signals.
 */
#include "ui/profiles/ProfileSettingWidget.h"

#include "common/Diagnostics.h"
#include "profile/ProfileControl.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "ui/profiles/ProfilePanelResources.h"
#include "ui/profiles/WipeTowerCartridges.h"
#include "ui_ProfileSettingWidget.h"

#include <QScopedValueRollback>
#include <QMouseEvent>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {
// Opens a rich-text paragraph with an image in front of the caption; kLinkedSuffix closes it, so
// the two belong around the same text.
const QString kLinkedPrefix = QStringLiteral("<p><img src=\":/tavikP/Resources/linked.png\"/>");
const QString kLinkedSuffix = QStringLiteral("</p>");

// The unit comes from the first program parameter: "C" gives " (℃)" and "F" gives " (℉)". With
// another value the labels carry no unit.
QString temperatureSuffix()
{
  if (Profile::params[0] == QLatin1String("C")) return QStringLiteral(" (") + QChar(0x2103) + QLatin1Char(')');
  if (Profile::params[0] == QLatin1String("F")) return QStringLiteral(" (") + QChar(0x2109) + QLatin1Char(')');
  return QString();
}
}  // namespace

// The order counts: the form must exist before bindEditors() takes its widgets, and setUI() sets
// the starting states before setConnection(), so those changes run none of the slots connected
// there.
ProfileSettingWidget::ProfileSettingWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ProfileSettingWidget>())
{
  registerProfilePanelResources();
  ui->setupUi(this);
  bindEditors();
  setUI();
  setLinkedUI();
  setConnection();
  isWarning = false;
  warningMsg.clear();
}

ProfileSettingWidget::~ProfileSettingWidget() = default;

// A member bound here takes part in load, save, reference values and refusal marks without further
// code; one left out takes part in none of them. The profile name and the material are not bound,
// so loadProfileValue() and saveProfileValue() handle them by hand.
void ProfileSettingWidget::bindEditors()
{
  Ui::ProfileSettingWidget& f = *ui;
  auto& c = cartridgeEditors;
  c.add(f.doubleSpinBox_print_temperature, &SliceProfile::print_temperature);
  c.add(f.doubleSpinBox_fill_density, &SliceProfile::fill_density);
  c.add(f.doubleSpinBox_filament_diameter, &SliceProfile::filament_diameter);
  c.add(f.doubleSpinBox_filament_flow, &SliceProfile::filament_flow);
  c.add(f.doubleSpinBox_wall_thickness, &SliceProfile::wall_thickness);
  c.add(f.doubleSpinBox_solid_layer_thickness, &SliceProfile::solid_layer_thickness);
  c.add(f.comboBox_fill_pattern, &SliceProfile::infill_pattern);
  c.add(f.spinBox_fill_overlap, &SliceProfile::infill_overlap);
  c.add(f.checkBox_solid_top, &SliceProfile::solid_top);
  c.add(f.checkBox_solid_bottom, &SliceProfile::solid_bottom);
  c.add(f.checkBox_infill_before_wall, &SliceProfile::infill_before_wall);
  c.add(f.checkBox_skin_outline, &SliceProfile::skin_outline);
  c.add(f.comboBox_skin_type, &SliceProfile::skin_type);
  c.add(f.doubleSpinBox_print_speed, &SliceProfile::printer_speed);
  c.add(f.doubleSpinBox_solidarea_speed, &SliceProfile::solidarea_speed);
  c.add(f.doubleSpinBox_travel_speed, &SliceProfile::travel_speed);
  c.add(f.doubleSpinBox_inset0_speed, &SliceProfile::inset0_speed);
  c.add(f.doubleSpinBox_bottom_layer_speed, &SliceProfile::bottom_layer_speed);
  c.add(f.doubleSpinBox_insetx_speed, &SliceProfile::insetx_speed);
  c.add(f.doubleSpinBox_infill_speed, &SliceProfile::infill_speed);
  c.add(f.checkBox_retraction_enable, &SliceProfile::retraction_enable);
  c.add(f.doubleSpinBox_retraction_speed, &SliceProfile::retraction_speed);
  c.add(f.doubleSpinBox_retraction_amount, &SliceProfile::retraction_amount);
  c.add(f.doubleSpinBox_retraction_min_travel, &SliceProfile::retraction_min_travel);
  c.add(f.doubleSpinBox_retraction_minimal_extrusion, &SliceProfile::retraction_minimal_extrusion);
  c.add(f.doubleSpinBox_retraction_hop, &SliceProfile::retraction_hop);
  c.add(f.doubleSpinBox_fan_speed_regular, &SliceProfile::fan_speed_regular);
  c.add(f.doubleSpinBox_fan_speed_max, &SliceProfile::fan_speed_max);
  c.add(f.doubleSpinBox_fan_full_height, &SliceProfile::fan_full_height);
  c.add(f.checkBox_fan_enabled, &SliceProfile::fan_enabled);
  c.add(f.doubleSpinBox_cool_min_layer_time, &SliceProfile::cool_min_layer_time);
  c.add(f.doubleSpinBox_cool_min_feedrate, &SliceProfile::cool_min_feedrate);
  c.add(f.checkBox_cool_head_lift, &SliceProfile::cool_head_lift);
  c.add(f.doubleSpinBox_toolchange_retraction_amount, &SliceProfile::toolchange_retraction_amount);
  c.add(f.doubleSpinBox_toolchange_retraction_speed, &SliceProfile::toolchange_retraction_speed);
  c.add(f.doubleSpinBox_toolchange_extra_restart_amount, &SliceProfile::toolchange_extra_restart_amount);
  c.add(f.doubleSpinBox_toolchange_extra_restart_speed, &SliceProfile::toolchange_extra_restart_speed);
  c.add(f.checkBox_standby_temperature_enabled, &SliceProfile::standby_temperature_enabled);
  c.add(f.doubleSpinBox_operating_standby_temperature, &SliceProfile::operating_standby_temperature);
  c.add(f.doubleSpinBox_initial_standby_temperature, &SliceProfile::initial_standby_temperature);
  c.add(f.checkBox_preheat_enabled, &SliceProfile::preheat_enabled);
  c.add(f.doubleSpinBox_preheat_threshold_time, &SliceProfile::preheat_threshold_time);

  // The second table binds to the shared profile, so these editors keep their values when another
  // cartridge's profile is loaded through loadProfileValue().
  auto& s = sharedEditors;
  s.add(f.doubleSpinBox_layer_height, &SliceProfileForCommon::layer_height);
  s.add(f.doubleSpinBox_print_bed_temperature, &SliceProfileForCommon::print_bed_temperature);
  s.add(f.doubleSpinBox_bottom_thickness, &SliceProfileForCommon::layer0_thickness);
  s.add(f.doubleSpinBox_layer0_width_factor, &SliceProfileForCommon::layer0_width_factor);
  s.add(f.comboBox_retraction_combing, &SliceProfileForCommon::retraction_combing);
  s.add(f.doubleSpinBox_toolchange_lowering_bed, &SliceProfileForCommon::toolchange_lowering_bed);
  s.add(f.checkBox_wipetower_enable, &SliceProfileForCommon::wipe_tower_enabled);
  s.add(f.comboBox_wipetower_position, &SliceProfileForCommon::wipe_tower_position);
  // The outer cartridge before the inner one: choosing the outer one moves the inner.
  s.add(f.comboBox_wipetower_outer_cartridge_index, &SliceProfileForCommon::wipe_tower_outer_cartridge_index);
  s.add(f.doubleSpinBox_wipetower_fill_density, &SliceProfileForCommon::wipe_tower_fill_density);
  s.add(f.doubleSpinBox_wipetower_base_size, &SliceProfileForCommon::wipe_tower_base_size);
  s.add(f.doubleSpinBox_wipetower_raft_margin, &SliceProfileForCommon::wipe_tower_raft_margin);
  s.add(f.doubleSpinBox_wipetower_outer_size, &SliceProfileForCommon::wipe_tower_outer_size);
  s.add(f.comboBox_wipetower_inner_cartridge_index, &SliceProfileForCommon::wipe_tower_inner_cartridge_index);
  s.add(f.doubleSpinBox_wipetower_inner_size, &SliceProfileForCommon::wipe_tower_inner_size);
  s.add(f.checkBox_spiralize, &SliceProfileForCommon::spiralize);
  s.add(f.checkBox_simple_mode, &SliceProfileForCommon::simple_mode);
  s.add(f.checkBox_fix_horrible_union_all_type_a, &SliceProfileForCommon::fix_horrible_union_all_type_a);
  s.add(f.checkBox_fix_horrible_union_all_type_b, &SliceProfileForCommon::fix_horrible_union_all_type_b);
  s.add(f.checkBox_fix_horrible_use_open_bits, &SliceProfileForCommon::fix_horrible_use_open_bits);
  s.add(f.checkBox_fix_horrible_extensive_stitching, &SliceProfileForCommon::fix_horrible_extensive_stitching);
}

// Gives the editors the state that fits an empty panel; the slots and setUIcontrolByMachineModel()
// adjust it once profiles are loaded.
void ProfileSettingWidget::setUI()
{
  const bool heatedBed = Profile::machineProfile.has_heated_bed.value;
  ui->doubleSpinBox_print_bed_temperature->setEnabled(heatedBed);
  ui->label_bed_temperature->setEnabled(heatedBed);

  ui->comboBox_Material->clear();
  ui->comboBox_Material->addItems(Profile::machineProfile.material_list);

  // Called directly, since the slot is not connected yet at this point.
  checkBox_wipetower_enable_toggled(false);

  // The same state that checkBox_standby_temperature_enabled_toggled() leaves for an unchecked
  // box: no standby temperatures and no preheating. A profile with standby switched on opens them
  // through that slot when its check box toggles.
  ui->doubleSpinBox_operating_standby_temperature->setEnabled(false);
  ui->label_operating_standby_temperature->setEnabled(false);
  ui->doubleSpinBox_initial_standby_temperature->setEnabled(false);
  ui->label_initial_standby_temperature->setEnabled(false);
  ui->checkBox_preheat_enabled->setChecked(false);
  ui->checkBox_preheat_enabled->setEnabled(false);
  ui->label_preheat_enabled->setEnabled(false);

  // Only a dialog that offers other filaments enables it.
  ui->doubleSpinBox_filament_diameter->setEnabled(false);
}

// The bed temperature is a linked value too, but its caption also carries the unit, so setTempUI()
// writes it.
void ProfileSettingWidget::setLinkedUI()
{
  ui->label_layer_height->setText(kLinkedPrefix + tr("Layer Height (mm)") + kLinkedSuffix);
  ui->label_bottom_thickness->setText(kLinkedPrefix + tr("Bottom Layer Thickness (mm)") + kLinkedSuffix);
  ui->label_layer0_width_factor->setText(kLinkedPrefix + tr("Bottom Layer Line Width (%)") + kLinkedSuffix);
  ui->label_toolchange_lowering_bed->setText(kLinkedPrefix + tr("Lowering Bed (mm)") + kLinkedSuffix);
  ui->label_retraction_combing->setText(kLinkedPrefix + tr("Retraction Combing") + kLinkedSuffix);
}

// Qt runs the slots of one signal in the order they were connected, and several groups below rely
// on that.
void ProfileSettingWidget::setConnection()
{
  // These checks wait for editingFinished, so a warning judges the finished number and not the
  // digits typed on the way to it.
  for (CustomDoubleSpinBox* box : {ui->doubleSpinBox_filament_diameter, ui->doubleSpinBox_print_temperature,
                                   ui->doubleSpinBox_bottom_layer_speed, ui->doubleSpinBox_wipetower_base_size,
                                   ui->doubleSpinBox_wipetower_outer_size, ui->doubleSpinBox_wipetower_inner_size})
    connect(box, &QDoubleSpinBox::editingFinished, this, &ProfileSettingWidget::checkMessage);
  connect(ui->checkBox_wipetower_enable, &QCheckBox::toggled, this,
          &ProfileSettingWidget::checkBox_wipetower_enable_toggled);
  connect(ui->checkBox_standby_temperature_enabled, &QCheckBox::toggled, this,
          &ProfileSettingWidget::checkBox_standby_temperature_enabled_toggled);
  connect(ui->checkBox_preheat_enabled, &QCheckBox::toggled, this,
          &ProfileSettingWidget::checkBox_preheat_enabled_toggled);
  // After the switches' own slots, which close their editors: a refused value stays open.
  for (CustomCheckBox* box : findChildren<CustomCheckBox*>())
    connect(box, &QCheckBox::toggled, this, &ProfileSettingWidget::markRefusedValues);
  // This slot filters the change: it swallows one made by a load and turns back a name that cannot
  // be used.
  connect(ui->comboBox_profileNameList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingWidget::comboBox_profileNameList_currentIndexChanged);
  // Connected to the list itself, so it gets every index change the list signals, including those
  // the slot above swallows.
  connect(ui->comboBox_profileNameList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingWidget::comboBox_profileNameList_change_forUI);
  // Refusals are worked out again at each change of value, since one editor's value can decide
  // whether another's is accepted. During a load marksHeld turns these calls into no-ops.
  for (CustomDoubleSpinBox* box : findChildren<CustomDoubleSpinBox*>())
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &ProfileSettingWidget::markRefusedValues);
  for (CustomSpinBox* box : findChildren<CustomSpinBox*>())
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &ProfileSettingWidget::markRefusedValues);
  // The click is passed on as a signal of the panel; what editing a profile means is left to
  // whoever connects to it.
  connect(ui->pushButton_edit, &QPushButton::clicked, this, &ProfileSettingWidget::pushButton_edit_clicked_sig);
  connect(ui->pushButton_reset, &QPushButton::clicked, this, &ProfileSettingWidget::pushButton_reset_clicked_sig);
  // Both cartridge lists share one slot, which uses sender() to tell which one changed and moves
  // the other.
  connect(ui->comboBox_wipetower_outer_cartridge_index, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingWidget::comboBox_wipetower_cartridgeIndex_currentIndexChanged);
  connect(ui->comboBox_wipetower_inner_cartridge_index, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingWidget::comboBox_wipetower_cartridgeIndex_currentIndexChanged);
  // Made before any dialog connects to the signal, so this panel resets first.
  connect(this, &ProfileSettingWidget::pushButton_reset_clicked_sig, this,
          &ProfileSettingWidget::pushButton_reset_clicked);
}

// The work pointers and the layer mode are stored first because the steps after them read them:
// the page control needs isColoredLayer, and the shared load takes the nozzle size from
// workProfile. A null profile skips its load, and markRefusedValues() does nothing until both
// pointers are set.
void ProfileSettingWidget::setParameter(SliceProfile* profile, SliceProfileForCommon* common, bool coloredLayer)
{
  // Pointers are kept, not copies: workCommon is written by saveProfileCommonValue() and both are
  // read again while the user edits, so the objects must outlive the panel or be replaced by
  // another call.
  workProfile = profile;
  workCommon = common;
  isColoredLayer = coloredLayer;
  setTempUI();
  setUIcontrolByMachineModel();
  if (profile) loadProfileValue(*profile);
  if (common) loadProfileCommonValue(*common);
  // Connected after the loads, so that the first filling of the panel cannot enable Apply. Later
  // calls find the connections in place and rely on marksHeld and loadingName instead.
  setConnectControlforApplyButton();
}

// Runs at each setParameter(), so the captions follow the temperature unit in force when the panel
// is given its profiles.
void ProfileSettingWidget::setTempUI()
{
  const QString suffix = temperatureSuffix();
  ui->label_nozzle_temperature->setText(tr("Nozzle Temperature") + suffix);
  ui->label_bed_temperature->setText(kLinkedPrefix + tr("Bed Temperature") + suffix + kLinkedSuffix);
  ui->label_operating_standby_temperature->setText(tr("Operating Standby Temperature") + suffix);
  ui->label_initial_standby_temperature->setText(tr("Initial Standby Temperature") + suffix);
}

void ProfileSettingWidget::setUIcontrolByMachineModel()
{
  const MachineData& machine = Profile::machineProfile;
  ui->groupBox_cool->setEnabled(machine.cooling_control_enabled.value);
  // A page is open while the job reads a setting on it, so that every value the slice
  // can refuse can be mended where it is shown. A model of one cartridge reads of the
  // tool-change page only the bed lowering of its first choice of nozzle.
  const ProfileCheck::Job job = panelJob(isColoredLayer);
  // Stands for the whole group of tool-change retraction settings: one key is asked about, and its
  // answer opens or closes all the editors listed below.
  const bool toolChanges = ProfileCheck::usedByJob("toolchange_retraction_amount", job);
  // Pages are addressed by position, 4 for tool changes and 5 for the wipe tower, so moving pages
  // in the form means changing these numbers. The tool-change page also opens when just the bed
  // lowering is read; the other editors on it are then disabled below.
  ui->tabWidget_commonProfile->setTabEnabled(
      4, toolChanges || ProfileCheck::usedByJob("toolchange_lowering_bed", job));
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui->doubleSpinBox_toolchange_retraction_amount, ui->label_toolchange_retraction_amount,
           ui->doubleSpinBox_toolchange_retraction_speed, ui->label_toolchange_retraction_speed,
           ui->doubleSpinBox_toolchange_extra_restart_amount, ui->label_toolchange_extra_restart_amount,
           ui->doubleSpinBox_toolchange_extra_restart_speed, ui->label_toolchange_extra_restart_speed,
           ui->gridGroupBox})
    w->setEnabled(toolChanges);
  // The key is the one validateWipeTowerSize() asks about, so the sizes are checked for the same
  // jobs that have this page open.
  ui->tabWidget_commonProfile->setTabEnabled(5, ProfileCheck::usedByJob("wipe_tower_base_size", job));
}

void ProfileSettingWidget::setConnectControlforApplyButton()
{
  // Unique connections: a panel given its profiles again still enables Apply once per edit.
  for (QCheckBox* box : findChildren<QCheckBox*>())
    connect(box, &QCheckBox::stateChanged, this, &ProfileSettingWidget::setEnabledApplyButton, Qt::UniqueConnection);
  // The profile-name list is among these boxes, so choosing another profile enables Apply;
  // loadingName exempts the choice made by loadProfileValue().
  for (QComboBox* box : findChildren<QComboBox*>())
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProfileSettingWidget::setEnabledApplyButton, Qt::UniqueConnection);
  for (QDoubleSpinBox* box : findChildren<QDoubleSpinBox*>())
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ProfileSettingWidget::setEnabledApplyButton, Qt::UniqueConnection);
  for (QSpinBox* box : findChildren<QSpinBox*>())
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &ProfileSettingWidget::setEnabledApplyButton,
            Qt::UniqueConnection);
}

// The widgets' int or double argument is dropped. marksHeld covers values put in through
// loadMarkingOnce(), loadingName the name selected by loadProfileValue().
void ProfileSettingWidget::setEnabledApplyButton()
{
  // Showing a profile (another cartridge's row, the shared values again) edits nothing.
  if (!marksHeld && !loadingName) emit enableApplyButton(true);
}

// Selecting the name normally runs comboBox_profileNameList_currentIndexChanged(), which uses up
// isLoading and reports no change of profile. If the name was already selected, no signal comes,
// so the flag is also cleared at the end; otherwise it would swallow the user's next choice.
void ProfileSettingWidget::loadProfileValue(SliceProfile profile)
{
  isLoading = true;
  // The copy keeps members that have no editor here, such as the nozzle size. markRefusedValues()
  // lays the edits over it, and validateWipeTowerSize() takes the line width from it.
  shownProfile = profile;
  {
    // The name is set outside loadMarkingOnce(), so it needs a flag of its own to keep Apply as it
    // was.
    const QScopedValueRollback<bool> loading(loadingName, true);
    ui->comboBox_profileNameList->setProfileValue(profile.profile_name);
  }
  loadMarkingOnce([&] {
    cartridgeEditors.load(profile);
    ui->comboBox_Material->setProfileValue(profile.filament_material);
    isLoading = false;
  });
}

// The profile is taken by value because two members are changed for display; the caller's object
// keeps its own bed temperature and inner cartridge.
void ProfileSettingWidget::loadProfileCommonValue(SliceProfileForCommon common)
{
  // A machine without a heated bed shows 0, whatever temperature the profile holds.
  if (!Profile::machineProfile.has_heated_bed.value) common.print_bed_temperature.value = 0;
  const int outer = common.wipe_tower_outer_cartridge_index.value;
  // The stored inner cartridge is set aside before a partner derived from the outer one replaces
  // it on screen. saveProfileCommonValue() needs it to decide what to store.
  heldInnerCartridge = common.wipe_tower_inner_cartridge_index;
  common.wipe_tower_inner_cartridge_index.value = WipeTowerCartridges::shownInner(outer);
  loadMarkingOnce([&] {
    sharedEditors.load(common);
    // The slice refuses a layer higher than the nozzle is wide, so the editor offers none;
    // a higher value loaded stays as it is, marked.
    if (workProfile && workProfile->nozzle_size.value > 0)
      ui->doubleSpinBox_layer_height->offerAtMost(workProfile->nozzle_size.value);
  });
  // Read from the lists after loading, because setting the outer one can move the inner. This pair
  // is what a save compares the later choice with.
  shownOuterCartridge = ui->comboBox_wipetower_outer_cartridge_index->currentIndex();
  shownInnerCartridge = ui->comboBox_wipetower_inner_cartridge_index->currentIndex();
}

// Sets the reference values and leaves the loaded profile in shownProfile alone.
void ProfileSettingWidget::loadOriginalValue(SliceProfile profile)
{
  cartridgeEditors.setOriginal(profile);
  ui->comboBox_Material->setOriginalValue(profile.filament_material);
  // A check box signals toggled only when its state changes, so loading a profile that matches the
  // current state would leave the threshold editor as it was. Its state is therefore taken from
  // the box here.
  const bool preheat = ui->checkBox_preheat_enabled->isChecked();
  ui->label_preheat_threshold_time->setEnabled(preheat);
  ui->doubleSpinBox_preheat_threshold_time->setEnabled(preheat);
}

void ProfileSettingWidget::loadOriginalCommonValue(SliceProfileForCommon common) { sharedEditors.setOriginal(common); }

// Writes the name, the bound members and the material; whatever else the target holds stays. A
// null target is ignored.
void ProfileSettingWidget::saveProfileValue(SliceProfile* profile)
{
  if (!profile) return;
  ui->comboBox_profileNameList->getProfileValue(&profile->profile_name);
  cartridgeEditors.save(profile);
  ui->comboBox_Material->getProfileValue(&profile->filament_material);
}

// Saves into the shared profile given to setParameter(); with none given, nothing is written.
void ProfileSettingWidget::saveProfileCommonValue() { saveProfileCommonValue(workCommon); }

void ProfileSettingWidget::saveProfileCommonValue(SliceProfileForCommon* common)
{
  if (!common) return;
  sharedEditors.save(common);
  // Must follow the table's save, because it reads the outer and inner cartridges just written
  // from the lists. The inner one is then replaced by the result for the held value, the pair
  // shown at load and the pair shown now.
  common->wipe_tower_inner_cartridge_index =
      WipeTowerCartridges::saved(heldInnerCartridge, shownOuterCartridge, shownInnerCartridge,
                                 common->wipe_tower_outer_cartridge_index.value,
                                 common->wipe_tower_inner_cartridge_index.value);
}

// The colour is the inside of an rgb() term, so "10,20,30" gives "border-color: rgb(10,20,30)".
// Pages are selected by object name, which keeps the border off the widgets inside them.
void ProfileSettingWidget::setTabStyle(QString colour)
{
  QStringList selectors;
  for (int i = 0; i < ui->tabWidget_commonProfile->count(); ++i)
    selectors << QLatin1Char('#') + ui->tabWidget_commonProfile->widget(i)->objectName();
  ui->tabWidget_commonProfile->setStyleSheet(
      selectors.join(QLatin1Char(',')) +
      QStringLiteral(
          "{\nbackground-color: rgb(255, 255, 255);\nborder-style: solid;\nborder-width: 3px;\nborder-color: rgb(") +
      colour + QStringLiteral(");\n}"));
}

// Leaves its result in isWarning and warningMsg as well as in the return value, and a passing
// check clears an earlier warning. The sizes come from the editors, not from a saved profile.
bool ProfileSettingWidget::validateWipeTowerSize()
{
  // A job that builds no wipe tower takes any size, as its slice does.
  if (!ProfileCheck::usedByJob("wipe_tower_base_size", panelJob(isColoredLayer))) {
    isWarning = false;
    warningMsg.clear();
    return true;
  }
  const double base = ui->doubleSpinBox_wipetower_base_size->value();
  const double outer = ui->doubleSpinBox_wipetower_outer_size->value();
  const double inner = ui->doubleSpinBox_wipetower_inner_size->value();
  // The line width of the cartridge shown, from its stored profile (micrometres).
  const long long w = static_cast<long long>(ProfileToConfig().CalculateEdgeWidth(&shownProfile) * 1000);
  // The base must hold the outer size plus five line widths on either side. With a line width of
  // 0.5 mm, w is 500; an outer size of 10 mm gives 2 * (2500 + 5000) = 15000, so a base of 15 mm
  // passes and a smaller one is refused.
  const bool baseTooSmall = 2 * static_cast<long long>(std::trunc(5 * w + outer * 1000 / 2)) > base * 1000;
  // The inner size must stay five line widths below the outer. With w at 500 and an outer size of
  // 10 mm the limit is 10000 - 1500 - 1000 = 7500, so 7.5 mm still passes.
  const bool innerTooLarge = inner * 1000 > static_cast<long long>(std::trunc(outer * 1000 - 3 * w - 2 * w));
  if (baseTooSmall || innerTooLarge) {
    isWarning = true;
    warningMsg = tr("MSG_wipeTowerWarning");
    return false;
  }
  isWarning = false;
  warningMsg.clear();
  return true;
}

// Refills the list without reporting a choice of profile through
// comboBox_profileNameList_change_sig.
void ProfileSettingWidget::resetProfileNameList(std::vector<Generals::ProfileList> list)
{
  isLoading = true;
  {
    // Emptying the list must not use up the guard meant for the first item.
    const QSignalBlocker blocker(ui->comboBox_profileNameList);
    ui->comboBox_profileNameList->clear();
  }
  // Qt selects the first item added to an empty list, and that one index change uses up isLoading
  // and makes the item the previous name.
  for (const Generals::ProfileList& entry : list) ui->comboBox_profileNameList->addItem(entry.name);
  // An empty list causes no index change, so the flag is dropped here too and cannot swallow a
  // later choice.
  isLoading = false;
}

// The same refill for a list of a single name, with the same guard around the clearing.
void ProfileSettingWidget::resetProfileNameList(QString name)
{
  isLoading = true;
  {
    const QSignalBlocker blocker(ui->comboBox_profileNameList);
    ui->comboBox_profileNameList->clear();
  }
  ui->comboBox_profileNameList->addItem(name);
  ui->comboBox_profileNameList->setCurrentIndex(0);
  isLoading = false;
}

// isLoading is good for one index change: the slot clears it and stays silent.
void ProfileSettingWidget::comboBox_profileNameList_currentIndexChanged(int idx)
{
  const QString text = ui->comboBox_profileNameList->itemText(idx);
  if (isLoading) {
    isLoading = false;
    // Remembered for loads as well, so that a refused choice can go back to the name a load
    // selected.
    prevProfileName = text;
    return;
  }
  // An entry with this name can stand in the list but cannot be chosen: the user is warned, the
  // previous name returns and comboBox_profileNameList_change_sig is not emitted.
  if (text == Generals::unknownProfileName) {
    // Selecting the previous name again runs this slot once more, which clears the guard.
    isLoading = true;
    emit warningMessage(tr("msgAlertCannotUseProfile"));
    ui->comboBox_profileNameList->setProfileValue(prevProfileName);
    return;
  }
  prevProfileName = text;
  emit comboBox_profileNameList_change_sig(idx);
}

// The switch itself is not in the list, so the tower can be turned on again. Disabled editors keep
// their values, and a save still writes them.
void ProfileSettingWidget::checkBox_wipetower_enable_toggled(bool check)
{
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui->comboBox_wipetower_position, ui->label_wipetower_position, ui->doubleSpinBox_wipetower_fill_density,
           ui->label_wipetower_infill_density, ui->doubleSpinBox_wipetower_raft_margin, ui->label_wipetower_raft_margin,
           ui->comboBox_wipetower_outer_cartridge_index, ui->label_wipetower_outer_cartridge_index,
           ui->doubleSpinBox_wipetower_base_size, ui->label_wipetower_base_size, ui->doubleSpinBox_wipetower_outer_size,
           ui->label_wipetower_outer_size, ui->comboBox_wipetower_inner_cartridge_index,
           ui->label_wipetower_inner_cartridge_index, ui->doubleSpinBox_wipetower_inner_size,
           ui->label_wipetower_inner_size})
    w->setEnabled(check);
}

// Preheating depends on standby temperatures, so switching standby off also unchecks it, and that
// in turn closes the threshold editor through its own slot. Switching standby on again enables the
// preheat box but does not check it.
void ProfileSettingWidget::checkBox_standby_temperature_enabled_toggled(bool check)
{
  ui->doubleSpinBox_operating_standby_temperature->setEnabled(check);
  ui->label_operating_standby_temperature->setEnabled(check);
  ui->doubleSpinBox_initial_standby_temperature->setEnabled(check);
  ui->label_initial_standby_temperature->setEnabled(check);
  if (!check) ui->checkBox_preheat_enabled->setChecked(false);
  ui->checkBox_preheat_enabled->setEnabled(check);
  ui->label_preheat_enabled->setEnabled(check);
}

void ProfileSettingWidget::checkBox_preheat_enabled_toggled(bool check)
{
  ui->doubleSpinBox_preheat_threshold_time->setEnabled(check);
  ui->label_preheat_threshold_time->setEnabled(check);
}

// Neither marksHeld nor loadingName is set here, so the changes a reset causes count as edits and
// can enable Apply.
void ProfileSettingWidget::pushButton_reset_clicked()
{
  for (CustomCheckBox* box : findChildren<CustomCheckBox*>()) box->resetValue();
  for (CustomComboBox* box : findChildren<CustomComboBox*>()) box->resetValue();
  ui->comboBox_Material->resetValue();
  for (CustomDoubleSpinBox* box : findChildren<CustomDoubleSpinBox*>()) box->resetValue();
  for (CustomSpinBox* box : findChildren<CustomSpinBox*>()) box->resetValue();
}

// One slot serves several editors and finds the one that finished through sender(); called
// directly, without a signal, it does nothing. The isChangedValue property limits it to editors
// that report a change.
void ProfileSettingWidget::checkMessage()
{
  auto* box = qobject_cast<CustomDoubleSpinBox*>(sender());
  if (!box || !box->property("isChangedValue").toBool()) return;
  // An edit that ends during a load is checked at its next finished edit.
  if (isLoading) return;
  // A warning that takes the keyboard focus makes the editor finish editing a second time; with
  // its signals blocked, that does not start another check.
  const bool wasBlocked = box->blockSignals(true);
  const double original = box->property("originalValue").toDouble();
  const double value = box->value();
  // A diameter that differs from the profile's reference is still accepted silently if it equals
  // the one in the model's PLA file.
  if (box == ui->doubleSpinBox_filament_diameter) {
    if (value != original) {
      const QString path =
          ProfileControl::modelFolderOf(Profile::params[1]) + QStringLiteral("/profile_setting_value_PLA.ini");
      SliceProfile factory;
      // An unreadable file leaves the built-in default diameter to compare with.
      factory.SetProfileDataDefault2(path.toUtf8().constData());
      if (value != factory.filament_diameter.value) emit warningMessage(tr("SettingMsgA"));
    }
  } else if (box == ui->doubleSpinBox_print_temperature) {
    if (value != original) {
      // The ranges below are in Celsius, so a Fahrenheit entry is converted first: 400 becomes
      // about 204.4, which lies within the PLA range. The limits themselves pass, and a material
      // other than these three gets no range check.
      const double celsius = box->showsFahrenheit() ? Generals::convertTemperatureUnitFtoC(value) : value;
      const QString material = ui->comboBox_Material->currentText();
      const bool outside = (material == QLatin1String("PLA") && (celsius < 190 || celsius > 210)) ||
                           (material == QLatin1String("ABS") && (celsius < 220 || celsius > 240)) ||
                           (material == QLatin1String("PVA") && (celsius < 225 || celsius > 240));
      if (outside) emit warningMessage(tr("SettingMsgB"));
    }
  } else if (box == ui->doubleSpinBox_bottom_layer_speed) {
    // Exactly 30 passes, and so does a higher speed that equals the profile's reference.
    if (value != original && value > 30) emit warningMessage(tr("SettingMsgC"));
  } else if (box == ui->doubleSpinBox_wipetower_base_size || box == ui->doubleSpinBox_wipetower_outer_size ||
             box == ui->doubleSpinBox_wipetower_inner_size) {
    // Unlike the other checks, this one does not compare with the reference value, because a size
    // that is unchanged can stop fitting when one of the other two changes.
    if (!validateWipeTowerSize()) emit warningMessage(warningMsg);
  }
  // The earlier blocking state is restored, not simply switched off, in case signals were already
  // blocked. Clearing the property afterwards keeps the same value from being warned about again
  // when the editor next loses focus.
  box->blockSignals(wasBlocked);
  box->setProperty("isChangedValue", false);
}

void ProfileSettingWidget::comboBox_wipetower_cartridgeIndex_currentIndexChanged(int idx)
{
  // idx is the new choice in the list that sent the signal, and the other list is moved to its
  // partner. The mutual calls end because setCurrentIndex() emits nothing when the index is
  // already current.
  const int other = WipeTowerCartridges::shownInner(idx);
  diagnostic(lcUi(), "counter_idx:%d\n", other);
  // The partner's change runs this slot again and settles the pair on two cartridges.
  if (sender() == ui->comboBox_wipetower_outer_cartridge_index)
    ui->comboBox_wipetower_inner_cartridge_index->setCurrentIndex(other);
  else
    ui->comboBox_wipetower_outer_cartridge_index->setCurrentIndex(other);
}

// Refreshes just the bed temperature and the bottom-layer width from the shared profile, leaving
// unsaved edits in the other editors. Both values also become their own references, so they do not
// count as differing from the profile.
void ProfileSettingWidget::setRaftValue()
{
  if (!workCommon) return;
  loadMarkingOnce([&] {
    ui->doubleSpinBox_print_bed_temperature->setProfileValue(workCommon->print_bed_temperature);
    ui->doubleSpinBox_layer0_width_factor->setProfileValue(workCommon->layer0_width_factor);
    ui->doubleSpinBox_print_bed_temperature->setOriginalValue(workCommon->print_bed_temperature.value);
    ui->doubleSpinBox_layer0_width_factor->setOriginalValue(workCommon->layer0_width_factor.value);
  });
}

// Without the hold, each value set during a load would judge a half-filled panel. The inner scope
// has to end before markRefusedValues(), which returns at once while marksHeld is set. The
// rollback restores the former state, so a nested call leaves the marking to the outermost one.
void ProfileSettingWidget::loadMarkingOnce(const std::function<void()>& load)
{
  {
    const QScopedValueRollback<bool> held(marksHeld, true);
    load();
  }
  markRefusedValues();
}

// Judges what the editors show now, saved or not. The edits go into local copies, so the work
// profiles stay untouched until a save.
void ProfileSettingWidget::markRefusedValues()
{
  if (marksHeld || !workProfile || !workCommon) return;
  SliceProfile shown = shownProfile;
  cartridgeEditors.save(&shown);
  SliceProfileForCommon common = *workCommon;
  sharedEditors.save(&common);
  // Per-cartridge values are judged for the shown cartridge alone, together with the edited shared
  // values.
  cartridgeEditors.markRefusals(panelCartridges(window, isColoredLayer, {{cartridge, &shown}}, common));
  // The shared values are laid over every cartridge: a slice refuses one that any of them
  // reads and cannot use, whichever cartridge is shown.
  std::vector<std::pair<int, const SliceProfile*>> profiles{{cartridge, &shown}};
  // With cartridge 1 shown out of three, the list becomes 0 as stored, 1 with its edits and 2 as
  // stored. Without a set of profiles it keeps the shown cartridge alone.
  if (allProfiles) {
    profiles.clear();
    for (int i = 0; i < static_cast<int>(allProfiles->size()); ++i)
      profiles.emplace_back(i, i == cartridge ? &shown : &allProfiles->at(static_cast<std::size_t>(i)));
  }
  sharedEditors.markRefusals(panelCartridges(window, isColoredLayer, profiles, common));
}

// The host and the profile vector are kept as pointers and read again at later edits, so they must
// stay valid while the panel is in use. The marks are renewed at once because another cartridge
// can change which values are refused.
void ProfileSettingWidget::setCartridge(WindowHost* host, int index, const std::vector<SliceProfile>* profiles)
{
  window = host;
  cartridge = index;
  allProfiles = profiles;
  markRefusedValues();
}

// Loads the shared values again from the work profile, which discards shared edits that were not
// saved.
void ProfileSettingWidget::setCommonValue()
{
  if (workCommon) loadProfileCommonValue(*workCommon);
}

// An ignored mouse event goes on to the parent widget, so a press on the panel's background can
// reach the dialog around it; the move handler does the same for dragging.
void ProfileSettingWidget::mousePressEvent(QMouseEvent* event) { event->ignore(); }

void ProfileSettingWidget::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }
