/*
 * Edits one custom profile through two panels that work on a shared pair of objects, profile and
 * common, which point either at the editor's own objects or at a caller's. A load settles the file
 * name, the folder and that pair, then LoadSettingValue fills the panels and unlocks OK. Saving
 * runs the other way: panels into objects, shared values into the slice profile, then the profile
 * through a scratch file onto the key file. OK closes the dialog after a good save, while Apply
 * keeps it open and makes the saved values the new reference.
 */
#include "ui/profiles/CustomProfileEditor.h"

#include "common/Diagnostics.h"
#include "common/DialogFrame.h"
#include "common/FileReplacement.h"
#include "common/Messages.h"
#include "common/PathFinder.h"
#include "profile/Profile.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/profiles/CustomProfileList.h"
#include "ui_CustomProfileEditor.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <stdexcept>

// profile and common start at the editor's own objects, so they are not null even before a load.
// Taking them from the unique_ptrs works because the header declares those members first, and
// members are initialised in that order.
CustomProfileEditor::CustomProfileEditor(QWidget* parent)
    : QDialog(parent),
      ui(new Ui::CustomProfileEditor),
      ownProfile(new SliceProfile),
      ownCommon(new SliceProfileForCommon),
      profile(ownProfile.get()),
      common(ownCommon.get())
{
  ui->setupUi(this);
  setDialogFrame(this);
  setWindowIcon(QIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  setConnection();
  ownProfile->SetProfileDataDefault();
  // The button belongs to the panel's own form, so it is found by its object name; when there is
  // none, nothing is hidden.
  if (QPushButton* edit = ui->widget->findChild<QPushButton*>(QStringLiteral("pushButton_edit"))) edit->hide();
  setSavingEnabled(false);
}

CustomProfileEditor::~CustomProfileEditor()
{
  diagnostic(lcUi(), "custom profile editor destroyed..\n");
  delete ui;
}

void CustomProfileEditor::setConnection()
{
  connect(ui->pushButton_ok, &QPushButton::clicked, this, &CustomProfileEditor::pushButton_ok_clicked);
  connect(ui->pushButton_saveProfile, &QPushButton::clicked, this, &CustomProfileEditor::pushButton_apply_clicked);
  // Changes in the shared panel are passed to the per-cartridge panel as they happen. A reset
  // travels the opposite way, in the last connection, so that one reset reaches both panels.
  connect(ui->widget_common, &ProfileSettingWidgetCommon::raftValueChanged, ui->widget,
          &ProfileSettingWidget::setRaftValue);
  connect(ui->widget_common, &ProfileSettingWidgetCommon::commonValueChanged, ui->widget,
          &ProfileSettingWidget::setCommonValue);
  connect(ui->widget, &ProfileSettingWidget::warningMessage, this, &CustomProfileEditor::showMessage);
  connect(ui->widget_common, &ProfileSettingWidgetCommon::warningMessage, this, &CustomProfileEditor::showMessage);
  connect(ui->widget, &ProfileSettingWidget::enableApplyButton, ui->pushButton_saveProfile, &QPushButton::setEnabled);
  connect(ui->widget_common, &ProfileSettingWidgetCommon::enableApplyButton, ui->pushButton_saveProfile,
          &QPushButton::setEnabled);
  connect(ui->widget, &ProfileSettingWidget::pushButton_reset_clicked_sig, ui->widget_common,
          &ProfileSettingWidgetCommon::pushButton_reset_clicked_sig);
}

void CustomProfileEditor::setUI() {}

// The argument governs OK only. The save button goes off either way, because panels that have just
// been filled hold no change; the panels' enableApplyButton signals switch it on later.
void CustomProfileEditor::setSavingEnabled(bool enabled)
{
  ui->pushButton_ok->setEnabled(enabled);
  ui->pushButton_saveProfile->setEnabled(false);
}

QString CustomProfileEditor::profileFilePath() const { return loaded ? modelFolder + fileLocation : QString(); }

namespace {

// The model's folder in the data folder, with "/"; empty when it cannot be made.
QString customFolder()
{
  // A failure arrives here as an exception. Turning it into an empty string lets both loads answer
  // false instead of letting the exception travel up through Qt's event handling.
  try {
    return PathFinder::FilePathInApplictionDataLocationDirectory2(Profile::params[1]);
  } catch (const std::runtime_error& error) {
    diagnosticError("%s\n", error.what());
    return QString();
  }
}

}  // namespace

bool CustomProfileEditor::loadProfile(QString location, QString name)
{
  diagnostic(lcUi(), "pProfileFileName: %s\npProfileName: %s\n", qPrintable(location), qPrintable(name));
  // The name is checked before a path is built from it, so a location that leads out of the model
  // folder is never opened or written.
  if (!CustomProfileList::isCustomFileName(location)) return false;
  const QString folder = customFolder();
  if (folder.isEmpty()) return false;
  const QString path = folder + location;
  if (!ownProfile->SetProfileDataDefault2(path.toUtf8().constData())) return false;
  fileLocation = location;
  modelFolder = folder;
  // An earlier call of the other overload may have left these at a caller's objects. They must be
  // set before writeProfile below, which saves whatever profile points to.
  profile = ownProfile.get();
  common = ownCommon.get();

  // A profile copied from another one still carries that one's name; from now on its
  // file carries the name it is listed under.
  ownProfile->profile_name = name;
  // A failure has been told.
  (void)writeProfile(path);

  // The file gives only the slice profile, so the shared values are derived from it.
  ownCommon->GetCommonProfileFromSliceProfile(ownProfile.get());
  ui->widget->resetProfileNameList(name);
  // The same objects serve as shown values and as reference, so the editor opens with no
  // difference between the two.
  LoadSettingValue(profile, common, profile, common);
  return true;
}

// Neither reads nor writes the key file; the first save does that. All checks come before the
// first assignment, so a refused call leaves an earlier load in force.
bool CustomProfileEditor::loadProfile(QString location, QString name, SliceProfile* editedProfile,
                                      SliceProfileForCommon* editedCommon, SliceProfile* referenceProfile,
                                      SliceProfileForCommon* referenceCommon)
{
  if (!editedProfile || !editedCommon || !referenceProfile || !referenceCommon) return false;
  if (!CustomProfileList::isCustomFileName(location)) return false;
  const QString folder = customFolder();
  if (folder.isEmpty()) return false;
  fileLocation = location;
  modelFolder = folder;
  profile = editedProfile;
  common = editedCommon;
  ui->widget->resetProfileNameList(name);
  LoadSettingValue(profile, common, referenceProfile, referenceCommon);
  return true;
}

void CustomProfileEditor::LoadSettingValue(SliceProfile* shown, SliceProfileForCommon* shownCommon,
                                           SliceProfile* referenceProfile, SliceProfileForCommon* referenceCommon)
{
  ui->widget->setParameter(shown, shownCommon, false);
  ui->widget_common->setParameter(*shown, shownCommon, false, std::vector<int>{0});
  ui->widget->loadProfileValue(*shown);
  ui->widget->loadOriginalValue(*referenceProfile);
  ui->widget->loadOriginalCommonValue(*referenceCommon);
  ui->widget_common->loadOriginalValue(*referenceCommon);
  loaded = true;
  // Comes after the panels are filled, so that the save button ends up off even if filling them
  // has signalled a change.
  setSavingEnabled(true);
  if (QComboBox* names = ui->widget->findChild<QComboBox*>(QStringLiteral("comboBox_profileNameList")))
    names->setEnabled(false);
}

bool CustomProfileEditor::writeProfile(const QString& path)
{
  // The key-file writer reports nothing, so the profile is written to a scratch file
  // first and copied over the key file by a copy that does report, with the rules of
  // every save of a file the user names: the data folder may be one that others share.
  QTemporaryDir scratch;
  // Stands for the failures that bring no code of their own: no scratch folder, or no file in it
  // after the save. Otherwise replaceWithCopy supplies the value, and 0 means the copy succeeded.
  int cause = EIO;
  if (scratch.isValid()) {
    const QString written = scratch.filePath(QStringLiteral("profile.ini"));
    profile->SaveSliceProfile(written.toUtf8().constData());
    if (QFileInfo(written).isFile()) cause = replaceWithCopy(written, path);
  }
  if (cause == 0) return true;
  showMessage(tr("msgErrorFailSaveCustomProfile") + "\n" + QDir::toNativeSeparators(path) + "\n" +
              fileErrorCause(cause));
  return false;
}

bool CustomProfileEditor::SaveSettingValue()
{
  if (!loaded) return false;
  ui->widget->saveProfileValue(profile);
  ui->widget_common->saveProfileCommonValue();
  ui->widget->saveProfileCommonValue();
  // Has to follow the three panel saves and precede the write: only the slice profile goes to the
  // file, so shared values not copied into it here would be missing there.
  common->SetSliceProfileDataFromCommon(profile);

  const QString path = modelFolder + fileLocation;
  if (!writeProfile(path)) {
    // The objects already hold the panels' values at this point, so a caller whose own objects are
    // edited sees the new values although the file does not have them.
    emit edit_failed_sig(path);
    return false;
  }
  emit edit_finished_sig(profile, common);
  return true;
}

void CustomProfileEditor::showMessage(QString message) { tell(this, MessageKind::Warning, message); }

void CustomProfileEditor::pushButton_ok_clicked()
{
  if (!SaveSettingValue()) return;
  // Follows the edit_finished_sig sent by the save. The pointers may belong to this editor, which
  // is deleted after close(), so a receiver must copy what it needs while handling the signal.
  emit edit_ok_sig(profile, common);
  close();
}

void CustomProfileEditor::pushButton_apply_clicked()
{
  if (!SaveSettingValue()) return;
  // What was just saved becomes the reference, so later changes are marked against the file's
  // present content and not against the values first loaded.
  ui->widget->loadOriginalValue(*profile);
  ui->widget->loadOriginalCommonValue(*common);
  ui->widget_common->loadOriginalValue(*common);
  ui->pushButton_saveProfile->setEnabled(false);
}

void CustomProfileEditor::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void CustomProfileEditor::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }

void CustomProfileEditor::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  DialogPlacement::centreOnParent(this);
}
