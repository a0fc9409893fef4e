/*
 * Edits the slice profiles of the cartridges and their common profile on working copies, each
 * beside a reference copy. initProfile copies the window's profiles into tempProfiles and
 * tempCommonProfile and fills the originals, from profile files where it can; LoadSettingValue
 * hands both sets to the two panels. Picking a row stores the panel into the cartridge being left
 * and loads the new one. SaveSettingValue collects both panels, copies the working set to the
 * window, updates the engine settings and notifies the window. tempProfiles and originalProfiles
 * keep the same length, so one index serves both.
 */
#include "ui/profiles/ProfileSettingMultiDlg.h"

#include "common/Diagnostics.h"
#include "common/DialogFrame.h"
#include "common/Messages.h"
#include "common/PathFinder.h"
#include "engine/JobDocument.h"
#include "profile/CartridgeInfo.h"
#include "profile/CustomProfileListReader.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "profile/SettingLabel.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/WindowHost.h"
#include "ui/profiles/CustomProfileEditor.h"
#include "ui/profiles/UsedCartridges.h"
#include "ui_ProfileSettingMultiDlg.h"

#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>

#include <algorithm>

namespace {

// In cartridge order: the first list row takes the first colour. setUI copies them into
// cartridgeColors.
const QColor kRowColours[] = {QColor(255, 148, 53), QColor(53, 158, 255), QColor(255, 0, 126), QColor(3, 156, 140)};

// Gives the components the way a style sheet takes them inside rgb(): the first row colour becomes
// "255,148,53".
QString colourText(const QColor& colour)
{
  return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Ends with a slash, so that callers can append a file name directly.
QString modelFolder()
{
  return ProfileControl::modelFolderOf(Profile::params[1]) + QLatin1Char('/');
}

// The list's own font from the form (Liberation Sans, 11 points): the window's family,
// which borrows Korean, Chinese and Japanese characters from the chosen language's font.
// A family named here instead, such as "arial", would borrow in the desktop's order.
QFont rowFont(const QListWidget& list, bool current)
{
  QFont font = list.font();
  font.setBold(current);
  font.setUnderline(current);
  return font;
}

// The UTF-8 bytes are a temporary that lives until the call returns, which is long enough for
// printing.
void printLine(const char* label, const QString& value)
{
  diagnostic(lcUi(), "%s%s\n", label, value.toUtf8().constData());
}

}  // namespace

// The steps depend on each other: the profile list must be read before initProfile, which looks up
// each cartridge's profile by name, and initProfile must fill tempProfiles before LoadSettingValue
// takes its first element.
ProfileSettingMultiDlg::ProfileSettingMultiDlg(QWidget* parent, WindowHost* host)
    : QDialog(parent), ui(std::make_unique<Ui::ProfileSettingMultiDlg>())
{
  ui->setupUi(this);
  mainWindow = host;
  setDialogFrame(this, DialogFrame::ClosableOnTop);
  setWindowIcon(QIcon());
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);
  ui->listWidget_cartridge_list->setAttribute(Qt::WA_MacShowFocusRect, false);

  setUI();
  // Connected after the list is filled, so that filling it calls no slot, but before setCurrentRow
  // below, whose signal loads the first cartridge.
  setConnection();

  profileList = CustomProfileListReader().getProfileList(true, true);
  ui->widget->resetProfileNameList(profileList);

  initProfile();
  LoadSettingValue();

  SetUIcontrolByMachineModel();
  // The panels show the first cartridge from the start: its row is current and the
  // heading names it, before the user picks a row.
  ui->listWidget_cartridge_list->setCurrentRow(0);

  // Connected only now, so that loading the panels does not count as an edit by the user.
  connect(ui->widget, &ProfileSettingWidget::enableApplyButton, this, &ProfileSettingMultiDlg::SetEnabledApplyButton);
  connect(ui->widget_common, &ProfileSettingWidgetCommon::enableApplyButton, this,
          &ProfileSettingMultiDlg::SetEnabledApplyButton);
  // The material box belongs to the panel's form and is reached by its object name, so the name
  // has to stay the same there.
  ui->widget->findChild<QWidget*>(QStringLiteral("comboBox_Material"))->setEnabled(false);
  isChanged = false;
  ui->pushButton_apply->setEnabled(false);
}

ProfileSettingMultiDlg::~ProfileSettingMultiDlg() = default;

void ProfileSettingMultiDlg::setUI()
{
  cartridgeColors.clear();
  for (const QColor& colour : kRowColours) cartridgeColors << colour;
  resetCartridgeUI(CartridgeInfo::getCartCount());
  // The widest row plus 50 pixels. The maximum width is raised for long labels and otherwise left
  // as the form sets it.
  const int wanted = ui->listWidget_cartridge_list->sizeHintForColumn(0) + 50;
  if (wanted > ui->widget_left->maximumWidth()) ui->widget_left->setMaximumWidth(wanted);
  // The window takes the size of its content; wide enough for every tab of the
  // cartridge panel, so that none hides behind the tab bar's scroll buttons, unless the
  // window would then be wider than the main window opens (1024 px), or than a screen
  // that narrow leaves beside the scroll bar its settings then need: there the tabs scroll.
  if (auto* tabs = ui->widget->findChild<QTabWidget*>(QStringLiteral("tabWidget_commonProfile"))) {
    const int tabsWidth = tabs->tabBar()->sizeHint().width() + 24;       // with the pages' frames
    const int besideList = ui->widget_left->maximumWidth() + 3 * 9 + 2;  // the list, the margins and the frame
    const QScreen* shownOn = parentWidget() ? parentWidget()->screen() : screen();
    const int bar = ui->scrollArea_settings->verticalScrollBar()->sizeHint().width();
    const int widest = shownOn ? std::min(1024, shownOn->availableGeometry().width() - bar) : 1024;
    // With a left side of 200 pixels, besideList is 229. On a screen with 1000 pixels available
    // and a 16-pixel scroll bar, widest is 984, which leaves the panel 755; tabs that need 900 are
    // held to that. The outer maximum keeps a larger minimum width already set.
    ui->widget->setMinimumWidth(std::max(ui->widget->minimumWidth(), std::min(tabsWidth, widest - besideList)));
  }
  // The layout now holds the dialog at its size hint, so the widths set above decide how wide the
  // window is, and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Rebuilds the rows from nothing, so flags, fonts and colours set on the old items are lost. A
// count of zero leaves an empty list.
void ProfileSettingMultiDlg::resetCartridgeUI(int count)
{
  QStringList rows;
  for (int index = 0; index < count; ++index) rows << SettingLabel::cartridge(index);
  ui->listWidget_cartridge_list->clear();
  ui->listWidget_cartridge_list->insertItems(0, rows);
}

// To be called once, since a second call would run the slots twice for each signal. Some links
// pass the dialog by: the common panel reports its raft and common values straight to the
// cartridge panel.
void ProfileSettingMultiDlg::setConnection()
{
  connect(ui->listWidget_cartridge_list, &QListWidget::currentRowChanged, this,
          &ProfileSettingMultiDlg::listWidget_cartridge_list_currentRowChanged);
  connect(ui->pushButton_ok, &QPushButton::clicked, this, &ProfileSettingMultiDlg::accept);
  connect(ui->pushButton_cancel, &QPushButton::clicked, this, &ProfileSettingMultiDlg::cancel);
  connect(ui->pushButton_apply, &QPushButton::clicked, this, &ProfileSettingMultiDlg::apply);
  connect(ui->widget_common, &ProfileSettingWidgetCommon::raftValueChanged, ui->widget,
          &ProfileSettingWidget::setRaftValue);
  connect(ui->widget_common, &ProfileSettingWidgetCommon::commonValueChanged, ui->widget,
          &ProfileSettingWidget::setCommonValue);
  connect(ui->widget, &ProfileSettingWidget::warningMessage, this, &ProfileSettingMultiDlg::showMessage);
  connect(ui->widget_common, &ProfileSettingWidgetCommon::warningMessage, this, &ProfileSettingMultiDlg::showMessage);
  // A choice in the profile list is reported by two signals: this one loads the profile, the next
  // one adapts the Edit and Reset buttons.
  connect(ui->widget, &ProfileSettingWidget::comboBox_profileNameList_change_sig, this,
          &ProfileSettingMultiDlg::comboBox_profileNameList_currentIndexChanged);
  connect(ui->widget, &ProfileSettingWidget::comboBox_profileNameList_change_forUI, this,
          &ProfileSettingMultiDlg::comboBox_profileNameList_currentIndexChanged_forUI);
  connect(ui->widget, &ProfileSettingWidget::pushButton_edit_clicked_sig, this,
          &ProfileSettingMultiDlg::showCustomProfileEditor);
  // Reset on the cartridge panel resets the common panel too.
  connect(ui->widget, &ProfileSettingWidget::pushButton_reset_clicked_sig, ui->widget_common,
          &ProfileSettingWidgetCommon::pushButton_reset_clicked_sig);
}

// Chooses the profiles that a save writes to, then makes the working and reference copies. Without
// a window the targets are the dialog's own members, with at least one profile, so the later code
// can use both pointers without a null check.
void ProfileSettingMultiDlg::initProfile()
{
  if (mainWindow) {
    cartridgeProfiles = &mainWindow->document().sliceProfiles;
    commonProfile = &mainWindow->document().commonProfile;
  } else {
    ownProfiles.resize(static_cast<std::size_t>(std::max(1, CartridgeInfo::getCartCount())));
    cartridgeProfiles = &ownProfiles;
    commonProfile = &ownCommon;
  }
  tempProfiles = *cartridgeProfiles;
  // The working list is never empty, so that the panels always have a profile to show.
  if (tempProfiles.empty()) tempProfiles.resize(1);
  // Sized after tempProfiles may have grown to one, so that each working profile has a reference
  // at the same index.
  originalProfiles.assign(tempProfiles.size(), SliceProfile());
  tempCommonProfile = *commonProfile;
  originalCommonProfile = SliceProfileForCommon();

  for (int i = 0; i < static_cast<int>(tempProfiles.size()); ++i) setOriginalValue(i);

  // Runs after the loop because it derives the common reference from the cartridge references just
  // loaded. The adhesion and support choices are taken from the working common profile.
  ProfileControl().generateCommonProfileFromSliceProfile(
      &originalProfiles, &originalCommonProfile, tempCommonProfile.platform_adhesion.value,
      tempCommonProfile.adhesion_cartridge_index.value, tempCommonProfile.support_placement.value,
      tempCommonProfile.support_cartridge_index.value, std::vector<int>());
}

// The panels get the addresses of the working copies, not of the window's profiles, so what is
// edited in them waits for a save. Needs a filled tempProfiles, as at(0) throws on an empty one.
void ProfileSettingMultiDlg::LoadSettingValue()
{
  // Without a window there is no switch to ask, and coloured layers count as off.
  const bool coloured = mainWindow && mainWindow->coloredLayerSwitchOn();
  ui->widget->setParameter(&tempProfiles.at(0), &tempCommonProfile, coloured);
  const std::vector<int> used = UsedCartridges::of(mainWindow, SliceProfileForCommon());
  ui->widget_common->setParameter(&tempProfiles, &tempCommonProfile, &originalProfiles, &originalCommonProfile,
                                  coloured, used);
  ui->widget->loadOriginalValue(originalProfiles.at(0));
  ui->widget->loadOriginalCommonValue(originalCommonProfile);
  ui->widget_common->loadOriginalValue(originalCommonProfile);
  ui->widget->setCartridge(mainWindow, 0, &tempProfiles);
  ui->widget_common->setWindow(mainWindow);
}

// In replication mode on a printer with two or more extruders, only the first row stays
// selectable. It has to run after the list is filled, because the flags belong to the items.
void ProfileSettingMultiDlg::SetUIcontrolByMachineModel()
{
  QListWidget* list = ui->listWidget_cartridge_list;
  if (Profile::machineProfile.extruder_count.value < 2 || !Profile::machineProfile.replication_print_mode.value ||
      list->count() < 2)
    return;
  for (int row = 1; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
  }
}

// Copies from the window to the working set, against the direction of a save. When the counts
// differ nothing is copied, so tempProfiles keeps the length of originalProfiles.
void ProfileSettingMultiDlg::saveCartirdgeProfileToTempProfile()
{
  if (cartridgeProfiles->size() == tempProfiles.size()) tempProfiles = *cartridgeProfiles;
}

// The common profile is written in any case, the cartridge profiles only when the counts agree. A
// window without profiles, for which initProfile made one to show, therefore still has none after
// a save.
void ProfileSettingMultiDlg::saveTempProfileToCartridgeProfile()
{
  *commonProfile = tempCommonProfile;
  if (tempProfiles.size() == cartridgeProfiles->size()) *cartridgeProfiles = tempProfiles;
}

// Rows past the last colour get a neutral grey: with four colours, that starts at row 4, the fifth
// cartridge.
QColor ProfileSettingMultiDlg::cartridgeColor(int row) const
{
  if (row >= 0 && row < cartridgeColors.size()) return cartridgeColors.at(row);
  return QColor(160, 160, 160);
}

// Also turns away -1, the index of a combo box without a selection.
bool ProfileSettingMultiDlg::isValidProfileIndex(int index) const
{
  return index >= 0 && index < static_cast<int>(profileList.size());
}

// Checks against the profiles, not the list rows, because there can be more rows than profiles.
bool ProfileSettingMultiDlg::isValidCartridge(int cartridge) const
{
  return cartridge >= 0 && cartridge < static_cast<int>(tempProfiles.size());
}

// Custom files are looked up under the application data folder, the others in the model's folder.
// An empty location, or one that isInsideFolder turns down, gives an empty path.
QString ProfileSettingMultiDlg::entryFilePath(const Generals::ProfileList& entry) const
{
  if (entry.fileLocation.isEmpty() || !CustomProfileListReader::isInsideFolder(entry.fileLocation)) return QString();
  if (entry.isCustom)
    return PathFinder::FilePathInApplictionDataLocationDirectory2(Profile::params[1]) + entry.fileLocation;
  return modelFolder() + entry.fileLocation;
}

// Leaves the old cartridge before entering the new one: the panel is stored into the previous
// working profile first, since loading the new values would overwrite the edits. A negative row
// means that no row is current.
void ProfileSettingMultiDlg::listWidget_cartridge_list_currentRowChanged(int row)
{
  if (row < 0) return;
  QListWidget* list = ui->listWidget_cartridge_list;
  const QString colour = colourText(cartridgeColor(row));
  // The rule covers whichever item is selected, so it is rewritten with the colour of each new
  // row.
  list->setStyleSheet(QStringLiteral("QListWidget::item:selected {background-color: rgb(") + colour +
                      QStringLiteral(");\n}"));
  if (QListWidgetItem* item = list->item(row)) {
    item->setBackground(cartridgeColor(row));
    item->setFont(rowFont(*list, true));
  }
  ui->label_cartridge_profile_setting->setText(tr("Cartridge") + QLatin1Char(' ') + QString::number(row + 1) +
                                               QStringLiteral(" : ") + tr("Profile Settings"));
  ui->widget->setTabStyle(colour);
  // Choosing the same row again must not reload the panel, which would discard edits not yet
  // stored in the working profile.
  if (previousCartridge == row) return;

  if (previousCartridge >= 0) {
    if (QListWidgetItem* item = list->item(previousCartridge)) {
      item->setBackground(QColor(255, 255, 255));
      item->setFont(rowFont(*list, false));
    }
    if (isValidCartridge(previousCartridge)) ui->widget->saveProfileValue(&tempProfiles.at(previousCartridge));
  }
  previousCartridge = row;
  // A row without a profile (more cartridge records than profiles) has nothing to edit:
  // the panel keeps the values just saved and takes no edits until a row with one.
  ui->widget->setEnabled(isValidCartridge(row));
  if (!isValidCartridge(row)) return;
  // Stays at the last row that has a profile. With three rows and two profiles, picking the third
  // after the second leaves this at 1, and a save then writes the values the panel kept to profile
  // 1 again.
  currentCartridge = row;
  ui->widget->setCartridge(mainWindow, row, &tempProfiles);
  ui->widget->loadOriginalValue(originalProfiles.at(row));
  ui->widget->loadOriginalCommonValue(originalCommonProfile);
  updateCartridgeUIvalue(&tempProfiles, row);
}

// A null list or an index out of range leaves the panel as it is.
void ProfileSettingMultiDlg::updateCartridgeUIvalue(std::vector<SliceProfile>* profiles, int index)
{
  if (!profiles || index < 0 || index >= static_cast<int>(profiles->size())) return;
  ui->widget->loadProfileValue(profiles->at(index));
}

// A panel can also send false, which withdraws an earlier report. isChanged is handed to the
// window at the next save.
void ProfileSettingMultiDlg::SetEnabledApplyButton(bool enable)
{
  isChanged = enable;
  ui->pushButton_apply->setEnabled(enable);
}

// The flag tells passesChecks that a panel warned while the focus was moving.
void ProfileSettingMultiDlg::showMessage(QString message)
{
  isWarningShown = true;
  tell(this, MessageKind::Warning, message);
}

// Runs before OK or Apply saves anything. The flag is cleared first, so that a warning from an
// earlier edit does not block this save.
bool ProfileSettingMultiDlg::passesChecks(QWidget* focusTarget)
{
  isWarningShown = false;
  // Moving the focus finishes the edit of the focused value box, whose own check may
  // warn through showMessage().
  focusTarget->setFocus(Qt::OtherFocusReason);
  // The user has already seen the reason, so the second check is skipped and only one message
  // appears.
  if (isWarningShown) return false;
  if (!ui->widget->validateWipeTowerSize()) {
    // Sent through the panel's own signal, which setConnection leads to showMessage.
    emit ui->widget->warningMessage(ui->widget->warningMsg);
    return false;
  }
  return true;
}

void ProfileSettingMultiDlg::accept()
{
  if (!passesChecks(ui->pushButton_ok)) return;
  // Gone before the slice that the new settings start shows its progress box.
  hide();
  SaveSettingValue();
  close();
}

// Saves like accept but keeps the dialog open, so later edits start from the saved state.
void ProfileSettingMultiDlg::apply()
{
  if (!passesChecks(ui->pushButton_apply)) return;
  SaveSettingValue();
}

// The working copies go away with the dialog; what Apply saved before stays in the window.
void ProfileSettingMultiDlg::cancel() { close(); }

// Only the current cartridge is read from the panel, as the others were stored when their rows
// were left. Both panels must have written their values before the working set is copied to the
// window, and the engine settings come after that copy because ProfileControl is given the
// window's profiles.
void ProfileSettingMultiDlg::SaveSettingValue()
{
  if (isValidCartridge(currentCartridge)) ui->widget->saveProfileValue(&tempProfiles.at(currentCartridge));
  ui->widget_common->saveProfileCommonValue();
  ui->widget->saveProfileCommonValue();
  ui->widget_common->saveProfileValue();
  saveTempProfileToCartridgeProfile();
  if (mainWindow) {
    ProfileControl(cartridgeProfiles, commonProfile, &mainWindow->document().configs).updateConfigForMultiCartridge();
    // Has to see isChanged before it is cleared below.
    mainWindow->afterProfileChanged(isChanged);
  }
  isChanged = false;
  ui->pushButton_apply->setEnabled(false);
}

// Renews the references of all cartridges from the names their working profiles now carry.
void ProfileSettingMultiDlg::setOriginalValue()
{
  for (int i = 0; i < static_cast<int>(tempProfiles.size()); ++i) setOriginalValue(i);
}

// Looks for the reference in three places: the listed profile of the same name, then the factory
// file for the cartridge's material, then the values the cartridge was last saved with. If several
// entries share the name, the first one is used.
void ProfileSettingMultiDlg::setOriginalValue(int cartridge)
{
  if (!isValidCartridge(cartridge)) return;
  SliceProfile& working = tempProfiles.at(cartridge);
  SliceProfile& reference = originalProfiles.at(cartridge);
  for (const Generals::ProfileList& entry : profileList) {
    if (entry.name != working.profile_name) continue;
    printLine("l_fileName : ", entry.fileLocation);
    // An unreadable file leaves the reference at the defaults named "Unknown Profile".
    reference.SetProfileDataDefault2(entryFilePath(entry).toUtf8().constData());
    return;
  }
  printLine("l_material : ", working.filament_material);
  // For a material whose short name is pla, this is profile_setting_value_pla.ini in the model's
  // folder.
  const QString factory = modelFolder() + QStringLiteral("profile_setting_value_") +
                          Generals::getMaterialShortName(working.filament_material) + QStringLiteral(".ini");
  if (reference.SetProfileDataDefault2(factory.toUtf8().constData())) {
    // A cartridge whose chosen file could not be read stays "Unknown Profile", so that
    // the user sees that it holds no listed profile.
    if (working.profile_name != Generals::unknownProfileName) working.profile_name = reference.profile_name;
  } else if (cartridge < static_cast<int>(cartridgeProfiles->size())) {
    // Nothing to compare with: no value of this cartridge shows as changed.
    reference = cartridgeProfiles->at(cartridge);
  }
}

// Loads the chosen file into the working profile of the current cartridge and refreshes both
// panels from it; the window's profile waits for a save.
void ProfileSettingMultiDlg::comboBox_profileNameList_currentIndexChanged(int index)
{
  // Without a selection the last reported choice is read again from its file.
  if (index == -1) index = profileNameIndex;
  if (!isValidProfileIndex(index) || !isValidCartridge(currentCartridge)) return;
  const Generals::ProfileList& entry = profileList.at(index);
  printLine("l_fileName : ", entry.fileLocation);
  SliceProfile& working = tempProfiles.at(currentCartridge);
  if (!working.SetProfileDataDefault2(entryFilePath(entry).toUtf8().constData()))
    tell(this, MessageKind::Warning, tr("msg_profileFileMissing").arg(entry.name));

  // Loading can change the profile's name, and references are found by name, so they are renewed
  // before the panel is given them below.
  setOriginalValue();

  // Adhesion and support placement arrive with the cartridge's profile but are also selected in
  // the common panel, so that panel has to follow.
  ui->widget_common->setAdhesionCurrentIdx(working.platform_adhesion.value);
  ui->widget_common->setSupportCurrentIdx(working.support_placement.value);
  ui->widget_common->setRaftValueUI(0);
  ui->widget_common->setSupportValueUI(0);
  ui->widget_common->setCommonValueUI();

  ui->widget->loadProfileValue(working);
  ui->widget->loadProfileCommonValue(tempCommonProfile);
  ui->widget->loadOriginalValue(originalProfiles.at(currentCartridge));
  ui->widget->loadOriginalCommonValue(originalCommonProfile);
}

void ProfileSettingMultiDlg::comboBox_profileNameList_currentIndexChanged_forUI(int index)
{
  // Loading the chosen profile can select another name (a file that cannot be read
  // gives "Unknown Profile") before this report of the choice arrives; that newer
  // change was reported already, so the late one is dropped.
  const auto* names = ui->widget->findChild<QComboBox*>(QStringLiteral("comboBox_profileNameList"));
  // If the box already shows entry 0 when the report for entry 3 arrives, the report is ignored.
  if (names && names->currentIndex() != index) return;
  // Kept for the load slot, which falls back to it on -1, and for the editor, which opens this
  // entry.
  profileNameIndex = index;
  auto* edit = ui->widget->findChild<QPushButton*>(QStringLiteral("pushButton_edit"));
  auto* reset = ui->widget->findChild<QPushButton*>(QStringLiteral("pushButton_reset"));
  const bool listed = isValidProfileIndex(index);
  // Edit is offered for custom profiles only, Reset for any listed one. The index is checked first
  // because at() needs a valid one.
  edit->setVisible(listed && profileList.at(index).isCustom);
  reset->setVisible(listed);
}

// Stores the panels' values before the editor opens, so that it is given the current cartridge as
// edited so far and not as last saved.
void ProfileSettingMultiDlg::showCustomProfileEditor()
{
  if (!isValidProfileIndex(profileNameIndex) || !isValidCartridge(currentCartridge)) return;
  ui->widget->saveProfileValue(&tempProfiles.at(currentCartridge));
  ui->widget_common->saveProfileCommonValue();
  ui->widget->saveProfileCommonValue();

  // A child of the dialog, so it is destroyed with it at the latest; when its profile cannot be
  // loaded it is deleted at once.
  auto* editor = new CustomProfileEditor(this);
  const Generals::ProfileList& entry = profileList.at(profileNameIndex);
  // An editor without its profile would show nothing and could save nothing.
  if (!editor->loadProfile(entry.fileLocation, entry.name, &tempProfiles.at(currentCartridge), &tempCommonProfile,
                           &originalProfiles.at(currentCartridge), &originalCommonProfile)) {
    delete editor;
    showMessage(tr("msgErrorCannotFindProfile") + "\n" + entry.name);
    return;
  }
  // The editor reports through two signals: the first renews the reference values, the second the
  // values being edited.
  connect(editor, &CustomProfileEditor::edit_finished_sig, this, &ProfileSettingMultiDlg::resetOriginalValue);
  connect(editor, &CustomProfileEditor::edit_ok_sig, this, &ProfileSettingMultiDlg::resetUIValue);
  editor->show();
}

// The edited profile becomes the current cartridge's reference, so that later comparisons are made
// with the new contents. The common profile that comes with the signal is not used; the common
// references follow the dialog's own adhesion and support choices.
void ProfileSettingMultiDlg::resetOriginalValue(SliceProfile* profile, SliceProfileForCommon*)
{
  if (!profile || !isValidCartridge(currentCartridge)) return;
  originalProfiles.at(currentCartridge) = *profile;
  ui->widget_common->resetOriginalAdhesionValue(tempCommonProfile.platform_adhesion.value,
                                                tempCommonProfile.adhesion_cartridge_index.value);
  ui->widget_common->resetOriginalSupportValue(tempCommonProfile.support_placement.value,
                                               tempCommonProfile.support_cartridge_index.value);
  ui->widget_common->resetOriginalCommonValue();
  ui->widget->loadOriginalValue(originalProfiles.at(currentCartridge));
  ui->widget->loadOriginalCommonValue(originalCommonProfile);
  ui->widget_common->loadOriginalValue(originalCommonProfile);
}

// Brings the result of the editor into both panels. Adhesion and support are selected from the
// working profile, while the cartridge panel takes its values from the two profiles passed in.
void ProfileSettingMultiDlg::resetUIValue(SliceProfile* profile, SliceProfileForCommon* common)
{
  if (!profile || !common || !isValidCartridge(currentCartridge)) return;
  // Written straight to the cartridge's stored profile, without waiting for OK or Apply. The index
  // is checked because the working list can hold one profile while the window has none.
  if (currentCartridge < static_cast<int>(cartridgeProfiles->size()))
    cartridgeProfiles->at(currentCartridge) = *profile;
  const SliceProfile& working = tempProfiles.at(currentCartridge);
  ui->widget_common->setAdhesionCurrentIdx(working.platform_adhesion.value);
  ui->widget_common->setSupportCurrentIdx(working.support_placement.value);
  ui->widget_common->resetProfileAdhesionValue(tempCommonProfile.platform_adhesion.value,
                                               tempCommonProfile.adhesion_cartridge_index.value);
  ui->widget_common->resetProfileSupportValue(tempCommonProfile.support_placement.value,
                                              tempCommonProfile.support_cartridge_index.value);
  ui->widget_common->resetProfileCommonValue();
  ui->widget->loadProfileValue(*profile);
  ui->widget->loadProfileCommonValue(*common);
}

// The point stored here is what mouseMoveEvent drags the dialog by.
void ProfileSettingMultiDlg::mousePressEvent(QMouseEvent* event)
{
  DialogPlacement::recordPress(event, &pressX, &pressY);
}

void ProfileSettingMultiDlg::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }

// Runs at each show, so a dialog that was hidden and shown again is centred anew.
void ProfileSettingMultiDlg::showEvent(QShowEvent*) { DialogPlacement::centreOnParent(this); }
