/*
 * Lets the user pick a material for up to two cartridges, a print quality and a few support and
 * wipe tower choices, and turns them into full profiles through preset files. The constructor
 * fills the controls from the window's document, or from the dialog's own records when there is no
 * window. Changing the support cartridge or its material reads a preset and updates some of the
 * controls; the profiles themselves change in SaveSettingValue, which Apply and OK both reach.
 * There the cartridge profiles are replaced first, then the common profile is rebuilt from them,
 * and the configs are updated last.
 */
#include "ui/profiles/ProfileSettingEasymodeDlg.h"

#include "common/LogCategories.h"
#include "common/DialogFrame.h"
#include "common/Generals.h"
#include "common/Messages.h"
#include "engine/JobDocument.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "profile/SettingLabel.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/profiles/WipeTowerCartridges.h"
#include "ui/dialogs/WindowHost.h"
#include "ui/profiles/UsedCartridges.h"
#include "ui_ProfileSettingEasymodeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {
// The dialog has a material row for each of the first two cartridges only.
constexpr int kMaterialRows = 2;
}  // namespace

// The order matters: setUI fills the boxes and LoadSettingValue selects the stored values before
// the slots at the end are connected. Connected earlier, loading a support cartridge would run
// setSupportIndex and put preset values over the stored ones.
ProfileSettingEasymodeDlg::ProfileSettingEasymodeDlg(QWidget* parent, WindowHost* host)
    : QDialog(parent), ui(std::make_unique<Ui::ProfileSettingEasymodeDlg>())
{
  ui->setupUi(this);
  mainWindow = host;
  setDialogFrame(this, DialogFrame::ClosableOnTop);
  setWindowIcon(QIcon());
  setWindowModality(Qt::ApplicationModal);
  // Closing deletes the dialog, so it must be created with new and its pointer not used after a
  // close.
  setAttribute(Qt::WA_DeleteOnClose);

  // Both pointers refer to the document's own records, not to copies, so a save changes the
  // document directly and the window must outlive the dialog.
  if (mainWindow) {
    sliceProfiles = &mainWindow->document().sliceProfiles;
    commonProfile = &mainWindow->document().commonProfile;
  } else {
    // At least one profile is kept: a cartridge count of 0 still gives one record.
    ownProfiles.resize(static_cast<std::size_t>(std::max(1, Profile::machineProfile.extruder_count.value)));
    sliceProfiles = &ownProfiles;
    commonProfile = &ownCommon;
  }

  setUI();
  LoadSettingValue();
  // setUI has already connected the controls to SetEnabledApplyButton, so loading may have marked
  // the dialog as changed; both the flag and the button are put back here.
  isChanged = false;
  ui->buttonApply->setEnabled(false);

  connect(ui->buttonApply, &QPushButton::clicked, this, &ProfileSettingEasymodeDlg::SaveSettingValue);
  connect(ui->buttonOk, &QPushButton::clicked, this, &ProfileSettingEasymodeDlg::accept);
  connect(ui->comboBox_support_cartridge_index, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingEasymodeDlg::setSupportIndex);
  connect(ui->comboBox_material_cartridge_1, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingEasymodeDlg::setMaterialIndex_cart);
  connect(ui->comboBox_material_cartridge_2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingEasymodeDlg::setMaterialIndex_cart);
  connect(ui->checkBox_wipetower_enable, &QCheckBox::toggled, this,
          &ProfileSettingEasymodeDlg::checkBox_wipetower_enable_toggled);
  connect(ui->comboBox_wipetower_outer_cartridge_index, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingEasymodeDlg::comboBox_wipetower_cartridgeIndex_currentIndexChanged);
  connect(ui->comboBox_wipetower_inner_cartridge_index, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ProfileSettingEasymodeDlg::comboBox_wipetower_cartridgeIndex_currentIndexChanged);
}

// Defined where the Ui class is complete, as the unique_ptr needs that to delete it.
ProfileSettingEasymodeDlg::~ProfileSettingEasymodeDlg() = default;

// False without a window, as is replicationOn, so the dialog then takes the ordinary branch in
// setUI and LoadSettingValue.
bool ProfileSettingEasymodeDlg::coloredLayerOn() const { return mainWindow && mainWindow->coloredLayerSwitchOn(); }

bool ProfileSettingEasymodeDlg::replicationOn() const { return mainWindow && mainWindow->replicationPrintChecked(); }

// Runs once, before LoadSettingValue: the boxes need their items before an index can be selected.
// Coloured layers are tested before replication, here and when loading, so they win if both are
// on.
void ProfileSettingEasymodeDlg::setUI()
{
  qCDebug(lcUi) << "ProfileSettingEasymodeDlg::setUI";
  const int count = Profile::machineProfile.extruder_count.value;
  resetCartridgeUI(count);
  resetMaterialUI(count);
  SetUIcontrolByMachineModel();
  SetConnectControlforApplyButton();

  if (coloredLayerOn()) {
    ui->checkBox_wipetower_enable->setEnabled(false);
    ui->label_wipetower_enable->setEnabled(false);
    ui->comboBox_support_cartridge_index->hide();
    ui->label_support_cartridge_index->hide();
  } else if (replicationOn()) {
    ui->comboBox_material_cartridge_2->hide();
    ui->label_material_cartridge_2->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->comboBox_support_cartridge_index, ui->label_support_cartridge_index, ui->comboBox_raft_cartridge_index,
             ui->label_raft_cartridge_index, ui->checkBox_wipetower_enable, ui->label_wipetower_enable})
      w->setEnabled(false);
  }
  // Ties the window to its layout's size hint, so that it shrinks around the rows hidden here and
  // cannot be resized by hand.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  easyProp = mainWindow ? mainWindow->document().easyModeQuality : QString();
  for (QRadioButton* button : ui->groupBox_QuickPrintProfile->findChildren<QRadioButton*>()) {
    // Connected to clicked, which setChecked does not emit, so selecting the stored quality below
    // does not run the slot.
    connect(button, &QRadioButton::clicked, this, &ProfileSettingEasymodeDlg::radioButtonChanged);
    // Exclusive buttons cannot all be off; that only matters for a preset no button names.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(button->property("EasyProp").toString() == easyProp);
    button->setAutoExclusive(exclusive);
  }

  // The infill controls are hidden for good: LoadSettingValue does not fill them and
  // SaveSettingValue does not read them.
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui->groupBox_infill, ui->label_infill_density, ui->doubleSpinBox_infill_density,
                                       ui->label_infill_pattern, ui->comboBox_infill_pattern})
    w->hide();
}

// The items are added in cartridge order, so a box's row number is the cartridge index that is
// loaded and saved. Clearing first keeps a repeated call from doubling the list.
void ProfileSettingEasymodeDlg::resetCartridgeUI(int cartridgeCount)
{
  QStringList items;
  for (int index = 0; index < cartridgeCount; ++index) items << SettingLabel::cartridge(index);
  ui->comboBox_support_cartridge_index->clear();
  ui->comboBox_raft_cartridge_index->clear();
  ui->comboBox_support_cartridge_index->addItems(items);
  ui->comboBox_raft_cartridge_index->addItems(items);
}

void ProfileSettingEasymodeDlg::resetMaterialUI(int cartridgeCount)
{
  QStringList materials = Profile::machineProfile.material_list;
  // Works on a copy, so the printer model's own list keeps the entry; the dialog just does not
  // offer it.
  materials.removeOne(QStringLiteral("ETC"));
  ui->comboBox_material_cartridge_1->clear();
  ui->comboBox_material_cartridge_1->addItems(materials);
  // A model with more cartridges still has only the two rows.
  if (cartridgeCount >= 2) {
    ui->comboBox_material_cartridge_2->clear();
    ui->comboBox_material_cartridge_2->addItems(materials);
  }
}

// With a single cartridge there is nothing to choose between, so the second material row, the
// cartridge choices and the wipe tower are closed. Must follow resetMaterialUI and
// resetCartridgeUI, which fill the boxes.
void ProfileSettingEasymodeDlg::SetUIcontrolByMachineModel()
{
  if (Profile::machineProfile.extruder_count.value != 1) return;
  ui->comboBox_material_cartridge_2->clear();
  ui->comboBox_material_cartridge_2->setEnabled(false);
  ui->label_material_cartridge_2->setEnabled(false);
  ui->label_wipetower_enable->setEnabled(false);
  ui->checkBox_wipetower_enable->setEnabled(false);
  ui->checkBox_wipetower_enable->setChecked(false);
  ui->comboBox_raft_cartridge_index->setEnabled(false);
  ui->comboBox_support_cartridge_index->setEnabled(false);
}

// Finds the controls by type, at any depth, so a control of these types added to the form enables
// Apply without further code. Radio buttons report clicked rather than toggled, so only a user's
// choice counts for them, while the other controls also report values set by code.
void ProfileSettingEasymodeDlg::SetConnectControlforApplyButton()
{
  for (QCheckBox* box : findChildren<QCheckBox*>())
    connect(box, &QCheckBox::stateChanged, this, &ProfileSettingEasymodeDlg::SetEnabledApplyButton);
  for (QComboBox* box : findChildren<QComboBox*>())
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProfileSettingEasymodeDlg::SetEnabledApplyButton);
  for (QDoubleSpinBox* box : findChildren<QDoubleSpinBox*>())
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ProfileSettingEasymodeDlg::SetEnabledApplyButton);
  for (QSpinBox* box : findChildren<QSpinBox*>())
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &ProfileSettingEasymodeDlg::SetEnabledApplyButton);
  for (QRadioButton* button : findChildren<QRadioButton*>())
    connect(button, &QRadioButton::clicked, this, &ProfileSettingEasymodeDlg::SetEnabledApplyButton);
}

void ProfileSettingEasymodeDlg::LoadSettingValue()
{
  const auto showMaterial = [](QComboBox* box, const QString& material) {
    // A material the list lacks gives -1 and leaves the box on its present row, instead of
    // blanking it.
    const int index = box->findText(material, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) box->setCurrentIndex(index);
  };
  if (!sliceProfiles->empty()) showMaterial(ui->comboBox_material_cartridge_1, sliceProfiles->at(0).filament_material);
  if (sliceProfiles->size() >= 2)
    showMaterial(ui->comboBox_material_cartridge_2, sliceProfiles->at(1).filament_material);

  const SliceProfileForCommon& common = *commonProfile;
  ui->comboBox_support->setCurrentIndex(common.support_placement.value);
  ui->comboBox_support_type->setCurrentIndex(common.support_pattern.value);

  if (coloredLayerOn()) {
    ui->comboBox_support_cartridge_index->setCurrentIndex(0);
    ui->checkBox_wipetower_enable->setChecked(false);
  } else if (replicationOn()) {
    ui->comboBox_raft_cartridge_index->setCurrentIndex(0);
    ui->comboBox_support_cartridge_index->setCurrentIndex(0);
    ui->checkBox_wipetower_enable->setChecked(false);
  } else {
    ui->comboBox_raft_cartridge_index->setCurrentIndex(common.adhesion_cartridge_index.value);
    ui->comboBox_support_cartridge_index->setCurrentIndex(common.support_cartridge_index.value);
    ui->checkBox_wipetower_enable->setChecked(common.wipe_tower_enabled.value);
    const int outer = common.wipe_tower_outer_cartridge_index.value;
    ui->comboBox_wipetower_outer_cartridge_index->setCurrentIndex(outer);
    // The inner box shows the partner derived from the outer index, not the stored inner index. It
    // is set explicitly because the slot that pairs the two boxes is not connected yet.
    ui->comboBox_wipetower_inner_cartridge_index->setCurrentIndex(WipeTowerCartridges::shownInner(outer));
  }
  // Read back from the boxes once they have settled. SaveSettingValue passes this pair to
  // WipeTowerCartridges::saved together with the stored inner index and the pair selected by then.
  shownOuterCartridge = ui->comboBox_wipetower_outer_cartridge_index->currentIndex();
  shownInnerCartridge = ui->comboBox_wipetower_inner_cartridge_index->currentIndex();
  // Called directly because the toggled signal is not connected yet, and would not fire anyway if
  // the state stayed the same.
  checkBox_wipetower_enable_toggled(ui->checkBox_wipetower_enable->isChecked());
}

// Builds the path from the current quality and the material's short name: quality Q and short name
// M give "/profile_setting_easy_Q_M.ini" under the model folder. The result changes with easyProp,
// so it is built anew for each read.
QString ProfileSettingEasymodeDlg::presetFilePath(const QString& material) const
{
  return ProfileControl::modelFolderOf(Profile::params[1]) + QStringLiteral("/profile_setting_easy_") + easyProp + QLatin1Char('_') +
         Generals::getMaterialShortName(material) + QStringLiteral(".ini");
}

// Changes the quality name alone. The other controls keep their values; the new preset is read at
// the next change of the support cartridge or its material, or on save.
void ProfileSettingEasymodeDlg::radioButtonChanged()
{
  const QString preset = sender() ? sender()->property("EasyProp").toString() : QString();
  if (!preset.isEmpty()) easyProp = preset;
}

// Takes the support pattern and the wipe tower switch from the preset of the support cartridge's
// material, and leaves the support placement as it is. A negative index means that the box has no
// selection, so there is no material to look up.
void ProfileSettingEasymodeDlg::setSupportIndex(int supportIndex)
{
  if (supportIndex < 0) return;
  QComboBox* material = supportIndex == 0 ? ui->comboBox_material_cartridge_1 : ui->comboBox_material_cartridge_2;
  SliceProfileForCommon preset;
  // An unreadable file leaves the built-in defaults, which the controls then show.
  preset.SetProfileDataDefault2(presetFilePath(material->currentText()).toUtf8().constData());
  ui->comboBox_support_type->setCurrentIndex(preset.support_pattern.value);
  ui->checkBox_wipetower_enable->setChecked(preset.wipe_tower_enabled.value);
}

// Serves both material boxes and acts only for the one that feeds the support. With support on
// cartridge 0, a new material in the second row changes nothing here, while one in the first row
// loads its preset's placement, pattern and tower switch. Needs sender(), so a direct call returns
// without effect.
void ProfileSettingEasymodeDlg::setMaterialIndex_cart(int index)
{
  if (index < 0) return;
  const int supportCartridge = ui->comboBox_support_cartridge_index->currentIndex();
  auto* box = qobject_cast<QComboBox*>(sender());
  const bool isSupportCartridge = (box == ui->comboBox_material_cartridge_1 && supportCartridge == 0) ||
                                  (box == ui->comboBox_material_cartridge_2 && supportCartridge == 1);
  if (!box || !isSupportCartridge) return;
  SliceProfileForCommon preset;
  preset.SetProfileDataDefault2(presetFilePath(box->currentText()).toUtf8().constData());
  ui->comboBox_support->setCurrentIndex(preset.support_placement.value);
  ui->comboBox_support_type->setCurrentIndex(preset.support_pattern.value);
  ui->checkBox_wipetower_enable->setChecked(preset.wipe_tower_enabled.value);
}

// Serves both wipe tower boxes: the sender tells which one changed, and the other is set to match.
void ProfileSettingEasymodeDlg::comboBox_wipetower_cartridgeIndex_currentIndexChanged(int index)
{
  QComboBox* other = sender() == ui->comboBox_wipetower_outer_cartridge_index
                         ? ui->comboBox_wipetower_inner_cartridge_index
                         : ui->comboBox_wipetower_outer_cartridge_index;
  // The partner's change runs this slot once more and settles on the same pair.
  other->setCurrentIndex(WipeTowerCartridges::shownInner(index));
}

// Only opens or closes the controls. Their indices stay selected and are saved even while the
// tower is off.
void ProfileSettingEasymodeDlg::checkBox_wipetower_enable_toggled(bool on)
{
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui->label_wipetower_outer_cartridge_index, ui->comboBox_wipetower_outer_cartridge_index,
           ui->label_wipetower_inner_cartridge_index, ui->comboBox_wipetower_inner_cartridge_index})
    w->setEnabled(on);
}

void ProfileSettingEasymodeDlg::SetEnabledApplyButton()
{
  isChanged = true;
  ui->buttonApply->setEnabled(true);
}

void ProfileSettingEasymodeDlg::SetDisabledApplyButton()
{
  isChanged = false;
  ui->buttonApply->setEnabled(false);
}

// Works on the live records through ProfileControl. Each step builds on the one before, so the
// order must stay: cartridge profiles, common profile, the user's own choices, configs, then the
// window.
void ProfileSettingEasymodeDlg::SaveSettingValue()
{
  std::vector<ConfigSettings>* configs = mainWindow ? &mainWindow->document().configs : &ownConfigs;
  ProfileControl control(sliceProfiles, commonProfile, configs);
  const QString materials[kMaterialRows] = {ui->comboBox_material_cartridge_1->currentText(),
                                            ui->comboBox_material_cartridge_2->currentText()};
  // Bounded by the model, the dialog's rows and the stored profiles. Four cartridges with four
  // profiles give min(4, 2, 4) = 2, so this loop leaves the third and fourth profiles alone.
  const int count =
      std::min({control.getCartridgeCountTotal(), kMaterialRows, static_cast<int>(sliceProfiles->size())});
  for (int i = 0; i < count; ++i) {
    // Read into a local record first. A successful read then replaces the cartridge's whole
    // profile, including values set elsewhere; a failed one warns and goes on with the next
    // cartridge.
    SliceProfile preset;
    // A preset that cannot be read leaves the cartridge's profile as it was.
    if (preset.SetProfileDataDefault2(presetFilePath(materials[i]).toUtf8().constData()))
      sliceProfiles->at(static_cast<std::size_t>(i)) = preset;
    else
      tell(this, MessageKind::Warning, tr("msg_profileFailed"));
  }

  const int adhesionCartridge = ui->comboBox_raft_cartridge_index->currentIndex();
  const int supportPlacement = ui->comboBox_support->currentIndex();
  const int supportCartridge = ui->comboBox_support_cartridge_index->currentIndex();
  // Taken while the common profile still holds the values from before this save.
  const std::vector<int> used = UsedCartridges::of(mainWindow, *commonProfile);
  control.generateCommonProfileFromSliceProfile(sliceProfiles, commonProfile, -1, adhesionCartridge, supportPlacement,
                                                supportCartridge, used);

  // Set after the common profile is generated, so that the choices made in the dialog stand
  // whatever the generation wrote to these fields.
  commonProfile->support_pattern.value = ui->comboBox_support_type->currentIndex();
  commonProfile->wipe_tower_enabled.value = ui->checkBox_wipetower_enable->isChecked();
  commonProfile->wipe_tower_outer_cartridge_index.value = ui->comboBox_wipetower_outer_cartridge_index->currentIndex();
  commonProfile->wipe_tower_inner_cartridge_index =
      WipeTowerCartridges::saved(commonProfile->wipe_tower_inner_cartridge_index, shownOuterCartridge,
                                 shownInnerCartridge,
                                 commonProfile->wipe_tower_outer_cartridge_index.value,
                                 ui->comboBox_wipetower_inner_cartridge_index->currentIndex());
  // Must come after the last change to the profiles, or the configs would miss it.
  control.updateConfigForMultiCartridge();

  if (mainWindow) {
    // Kept in the document so that setUI can select the same quality when the dialog is next
    // opened.
    mainWindow->document().easyModeQuality = easyProp;
    mainWindow->setProps(QStringLiteral("EasyProp"), easyProp);
    // Needs isChanged as the user left it, so SetDisabledApplyButton, which clears the flag, has
    // to come afterwards. OK without a change still saves, but reports false here.
    mainWindow->afterProfileChanged(isChanged);
  }
  SetDisabledApplyButton();
}

void ProfileSettingEasymodeDlg::accept()
{
  // Gone before the slice that the new settings start shows its progress box.
  hide();
  // Saves even when Apply is disabled, so OK always reads the presets again.
  SaveSettingValue();
  // Hiding alone does not delete the dialog; close() does, through WA_DeleteOnClose.
  close();
}

// Stores the point that mouseMoveEvent needs to move the dialog with the mouse.
void ProfileSettingEasymodeDlg::mousePressEvent(QMouseEvent* event)
{
  DialogPlacement::recordPress(event, &pressX, &pressY);
}

void ProfileSettingEasymodeDlg::mouseMoveEvent(QMouseEvent* event)
{
  DialogPlacement::drag(this, event, pressX, pressY);
}

// Centres the dialog whenever it is shown, so a position it was dragged to is not kept.
void ProfileSettingEasymodeDlg::showEvent(QShowEvent*) { DialogPlacement::centreOnParent(this); }
