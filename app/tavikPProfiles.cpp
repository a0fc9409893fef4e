// The main window's side of the printer model, the profiles and the settings mode.
#include "app/tavikP.h"

#include "common/LogCategories.h"
#include "app/UIProfile.h"

#include "common/Logger.h"
#include "common/Messages.h"
#include "common/PathFinder.h"
#include "profile/CartridgeInfo.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "ui/dialogs/ColoredLayerDialog.h"
#include "ui/dialogs/Switch.h"
#include "ui/printers/SelectCartridgeDialog.h"
#include "ui/profiles/CustomProfileList.h"
#include "ui/profiles/EditStartEndcodeDlg.h"
#include "ui/profiles/ProfileSettingEasymodeDlg.h"
#include "ui/profiles/ProfileSettingMachineDlg.h"
#include "ui/profiles/ProfileSettingMultiDlg.h"
#include "ui/profiles/SelectCartridgePopDialog.h"
#include "view/Viewer.h"

#include <QDebug>
#include <QFile>
#include <QFileDialog>

namespace {

// Switches the window between printer models and between easy and advanced settings, and moves
// profiles in and out of files. Profile loading, resetting, import and export go through
// short-lived ProfileControl objects that work on the document's own slice profiles, common
// profile and configs. After a successful change of model, reset or import, afterProfileChanged
// notifies the document and brings the view in use up to date, slicing again if the layer view is
// open. Order matters throughout: advanced values are saved before others replace them, and a
// failed load, reset or import returns before the window takes on the new state.
const QString kEasy = QStringLiteral("easy");
const QString kAdvanced = QStringLiteral("advanced");

}  // namespace

QString tavikP::getCurrentMode()
{
  // Every mode other than easy reads as advanced, so the stored quality counts only in easy mode:
  // there "fast" gives "Easy Mode (Fast Speed - Low Quality print)".
  if (settingMode != kEasy) return tr("Advanced Mode");
  QString preset;
  if (doc.easyModeQuality == QLatin1String("fast"))
    preset = tr("Fast Speed - Low Quality print");
  else if (doc.easyModeQuality == QLatin1String("normal"))
    preset = tr("Normal Speed - Normal Quality print");
  else if (doc.easyModeQuality == QLatin1String("silent"))
    preset = tr("Silent Speed - Normal Quality print");
  else if (doc.easyModeQuality == QLatin1String("fine"))
    preset = tr("Slow Speed - High Quality print");
  return tr("Easy Mode") + QStringLiteral(" (") + preset + QStringLiteral(")");
}

bool tavikP::modelChanged(QString model, bool reloadMachine)
{
  // Must come before the load: saveRecentProfile files the profiles under doc.currentModel, and
  // the load replaces them with those of the new model.
  if (!doc.currentModel.isEmpty()) saveRecentProfile();
  doc.dataStorage.changed = true;
  const QString previousFolder = Profile::params[1];
  // The loading call below is not given the model's name, so the name has to be in place here
  // first; the old value is kept for the way back.
  Profile::params[1] = model;
  const bool loaded = ProfileControl(&doc.sliceProfiles, &doc.commonProfile, &doc.configs)
                          .loadProfileByMachine(settingMode, reloadMachine);
  // A model whose files cannot be read would leave the window with the new model's name
  // but the old model's profiles and cartridges: stay on the model in use. At start-up
  // there is none to stay on, and the start has another model chosen; the loading has
  // told the user which file is at fault.
  if (!loaded) {
    Profile::params[1] = previousFolder;
    if (!doc.currentModel.isEmpty())
      tell(this, MessageKind::Error, tr("MainMsg_ModelNotChanged").arg(model, doc.currentModel));
    return false;
  }
  // Stored only after a successful load, so a refused model is not remembered as the chosen one.
  setProps(QStringLiteral("model"), model);
  doc.easyModeQuality = QStringLiteral("normal");
  setProps(QStringLiteral("EasyProp"), doc.easyModeQuality);
  // Reloading the model in use refreshes its profiles only; cartridge assignments, layer changes
  // and the camera stay as they are.
  if (model == doc.currentModel) {
    doc.notifyProfilesChanged();
    return true;
  }

  doc.currentModel = model;
  // Read from the newly loaded machine profile, and needed before the loops below, which measure
  // cartridge indices against it.
  cartridgeCount = Profile::machineProfile.extruder_count.value;
  ui.actionReplication_Print->setEnabled(cartridgeCount >= 2);
  ui.actionReplication_Print->setChecked(false);
  ui.actionWeb_Browser->setEnabled(Profile::machineProfile.has_web_camera.value);

  // With one cartridge every layer change becomes -1, which generatePauseListFromColoredLayerList
  // turns into a pause. With two, an entry on index 3 falls back to 0, while an existing -1 stays
  // a pause.
  for (ColoredLayer& entry : doc.coloredLayerList) {
    if (cartridgeCount == 1)
      entry.cartIdx = -1;
    else if (entry.cartIdx >= cartridgeCount)
      entry.cartIdx = 0;
  }
  // Part indices must stay within 0 to cartridgeCount - 1: going from two cartridges to one moves
  // a part on index 1 to index 0.
  for (Volume& volume : doc.dataStorage.volumes) {
    for (VolumePart& part : volume.parts)
      if (part.cartridgeIdx >= cartridgeCount) part.cartridgeIdx = 0;
    ui.viewer->checkVolumeRange(&volume.vbo);
  }

  CartridgeInfo::cartInit();
  deleteFilaInfo();
  for (int i = 0; i < cartridgeCount; ++i) addFilaInfo(i, 0, QString(), QLatin1String(CartData::noInfo));
  // This may slice at once in the layer view, so it has to follow the index corrections above.
  afterProfileChanged(true);
  if (selectCartridgeDialog) selectCartridgeDialog->close();
  if (coloredLayerDialog) coloredLayerDialog->close();
  ui.viewer->setMachineSize();
  ui.viewer->ResetCamera();
  ui.viewer->update();
  setSelectCartDlgVisible();
  return true;
}

void tavikP::saveRecentProfile()
{
  // Easy mode writes nothing, so the values last saved from advanced mode are not overwritten by
  // the easy presets.
  if (settingMode == kEasy || doc.currentModel.isEmpty()) return;
  // Files are numbered from 1 and the vector from 0: n = 2 writes sliceProfiles[1] to the file
  // ending in _2. The second bound guards against fewer profiles than cartridges.
  for (int n = 1; n <= cartridgeCount && n <= static_cast<int>(doc.sliceProfiles.size()); ++n) {
    const QString path = PathFinder::GetReceneSettingFileName(doc.currentModel,
                                                              QStringLiteral("recent_profile_setting_value_%1").arg(n));
    Logger::GetInstance() << ">>> recentPath : " << path.toStdString() << std::endl;
    doc.sliceProfiles[static_cast<std::size_t>(n - 1)].SaveSliceProfile(path.toUtf8().constData());
  }
  const QString common =
      PathFinder::GetReceneSettingFileName(doc.currentModel, QStringLiteral("recent_profile_setting_common_value"));
  doc.commonProfile.SaveSliceProfile(common.toUtf8().constData());
}

void tavikP::setSettingMode(QString mode)
{
  // A mode that is neither of the two leaves the buttons and the menu alone, yet is still stored
  // below.
  if (mode == kEasy || mode == kAdvanced) {
    const bool easy = mode == kEasy;
    // Without this, repeated calls would pile up connections and one click would open several
    // dialogs. It drops every receiver of the click, not just the two set here.
    disconnect(ui.settingIcon, &QPushButton::clicked, nullptr, nullptr);
    if (easy)
      connect(ui.settingIcon, &QPushButton::clicked, this, &tavikP::ViewProfileSettingEasymodeDlg);
    else
      connect(ui.settingIcon, &QPushButton::clicked, this, &tavikP::ViewProfileSettingMultiDlg);
    ui.actionStartEnd_Gcode->setEnabled(!easy);
    ui.actionReset_Profile->setEnabled(!easy);
    ui.actionImport_Profile->setEnabled(!easy);
    ui.actionExport_Profile->setEnabled(true);
    (easy ? ui.actionEasy_Mode : ui.actionAdvanced_Mode)->setChecked(true);
  }
  setProps(QStringLiteral("mode"), mode);
  ui.printingMode->setText(getCurrentMode());
}

void tavikP::changeSettingMode(QAction* action)
{
  const QString mode = action->property("mode").toString();
  if (mode == settingMode) return;
  // The user's click has already checked the new entry, so a refusal or failed load has to check
  // the old one again. This relies on settingMode still holding the old mode.
  const auto keepCurrent = [this] {
    (settingMode == kEasy ? ui.actionEasy_Mode : ui.actionAdvanced_Mode)->setChecked(true);
  };
  if (!ask(this, mode == kEasy ? tr("MainMsg_ModeChange_ToEasy") : tr("MainMsg_ModeChange_ToAdvanced"))) {
    keepCurrent();
    return;
  }
  ProfileControl control(&doc.sliceProfiles, &doc.commonProfile, &doc.configs);
  if (mode == kEasy) {
    // Has to run while settingMode is still advanced, as saveRecentProfile does nothing in easy
    // mode, and before resetEasyProfile changes the values.
    saveRecentProfile();
    setSettingMode(mode);
    doc.easyModeQuality = QStringLiteral("normal");
    setProps(QStringLiteral("EasyProp"), doc.easyModeQuality);
    control.resetEasyProfile();
  } else {
    // Loaded before anything is switched, so that a failure leaves the window in easy mode with
    // only the menu mark to put back.
    if (!control.loadRecentProfile()) {
      keepCurrent();
      return;
    }
    setSettingMode(mode);
  }
  tell(this, MessageKind::Information, tr("MainMsgE"));
  ui.viewer->checkVolumeRange(ui.viewer->getSelectedVolume());
  ui.viewer->update();
  if (ui.layerViewer->isChecked()) resliceLayerView();
  settingMode = mode;
  setProps(QStringLiteral("mode"), mode);
  doc.notifyProfilesChanged();
}

void tavikP::afterProfileChanged(bool reslice)
{
  doc.notifyProfilesChanged();
  VboVolume* selected = ui.viewer->getSelectedVolume();
  // In the normal view with the layer colour switch off, only the selected model's placement is
  // checked again; nothing is sliced.
  if (!ui.btn_coloredLayer->state && ui.normalViewer->isChecked()) {
    if (!doc.dataStorage.volumes.empty() && !selected) return;
    if (selected) {
      ui.viewer->checkVolumeRange(selected);
      ui.viewer->update();
    }
  } else if (ui.layerViewer->isChecked()) {
    // With reslice false the existing layers stay, and only the warnings of the last slice are
    // shown again.
    if (reslice) {
      // Slice refuses the job on the models' out-of-range flags, so the selected model's flag is
      // renewed under the changed settings first.
      if (selected) ui.viewer->checkVolumeRange(selected);
      resliceLayerView();
    }
    // Asked a second time because resliceLayerView leaves the layer view when the slice fails, and
    // warnings would then describe no job on show.
    if (ui.layerViewer->isChecked()) showSliceWarnings();
  } else if (ui.editViewer->isChecked()) {
    EditSupport();
  }
  // Slicing splits and merges the scene's models anew, so the view object taken above
  // may be gone; the selection is asked for again.
  if (VboVolume* now = ui.viewer->getSelectedVolume()) ui.viewer->checkVolumeRange(now);
}

void tavikP::ResetProfile()
{
  if (!ask(this, tr("MainMsgM"))) return;
  if (!ProfileControl(&doc.sliceProfiles, &doc.commonProfile, &doc.configs).resetProfile()) {
    // The profiles are unchanged; the user must not believe they were reset.
    tell(this, MessageKind::Error, tr("MainMsg_ResetFailed"));
    return;
  }
  afterProfileChanged(true);
  tell(this, MessageKind::Information, tr("MainMsgC"));
}

// The number tells the dialog's two uses apart: 0 for import, 1 for export.
void tavikP::ImportProfile() { (new SelectCartridgePopDialog(this, 0, *this))->show(); }

void tavikP::ExportProfile() { (new SelectCartridgePopDialog(this, 1, *this))->show(); }

void tavikP::ImportProfile(int profileSelectedIndex)
{
  qCDebug(lcApp) << "profileSelectedIndex : " << profileSelectedIndex;
  const QString path = QFileDialog::getOpenFileName(this, tr("Import profile"), QString(),
                                                    QStringLiteral("Profile Information File (*.ini)"), nullptr,
                                                    QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  QString refusal;
  // The used cartridges are passed as a function of a common profile, so they can be worked out
  // for one other than the document's. An empty refusal text falls back to the general message.
  if (!ProfileControl(&doc.sliceProfiles, &doc.commonProfile, &doc.configs)
           .importProfile(path, profileSelectedIndex, &refusal,
                          [this](const SliceProfileForCommon& common) { return getUsedCartIdx(common); })) {
    tell(this, MessageKind::Warning, refusal.isEmpty() ? tr("MainMsg_Warning_NotSupportedProfile") : refusal);
    return;
  }
  afterProfileChanged(true);
  tell(this, MessageKind::Information, tr("MainMsgN"));
  // The import is already complete here, so failing to find or remove the temporary file is
  // ignored.
  try {
    QFile::remove(PathFinder::FilePathInApplictionDataLocationDirectory1(
        doc.currentModel, QStringLiteral("temp_profile_setting_value.ini")));
  } catch (const std::runtime_error&) {
  }
}

void tavikP::ExportProfile(int profileSelectedIndex)
{
  // The dialog's own question would name the link typed, not the file it leads to, would
  // hold for whatever file is there when the export writes, and would miss the numbered
  // files of an export of every cartridge; the window asks once, about all of them.
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Export profile"), QString(), QStringLiteral("Profile Information File (*.ini)"), nullptr,
      QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return;
  // One chosen path may stand for several files, so the full list is worked out before the user is
  // asked about replacing them.
  const QStringList targets = ProfileControl::exportedFiles(path, profileSelectedIndex, doc.sliceProfiles.size());
  std::vector<FileReplacement::Answer> answers;
  // The text belongs to ProfileControl's translation context, where tr() in this class would not
  // look.
  const QString failure = QCoreApplication::translate("ProfileControl", "ProfileMsg_ExportFailedCause");
  // A refusal ends the export before anything is written; the collected answers go on to
  // exportProfile, which does the writing.
  if (!mayReplace(targets, failure, &answers)) return;
  // A failed write has told the user where it could not write; the success notice must
  // not follow it.
  if (!ProfileControl(&doc.sliceProfiles, &doc.commonProfile, &doc.configs)
           .exportProfile(path, profileSelectedIndex, getUsedCartIdx(doc.commonProfile), &answers))
    return;
  tell(this, MessageKind::Information, tr("MainMsgO"));
}

// show() returns at once, so the window keeps running while the dialog is open. This dialog and
// the easy mode one are what setSettingMode connects to the settings icon.
void tavikP::ViewProfileSettingMultiDlg() { (new ProfileSettingMultiDlg(this, this))->show(); }

void tavikP::ViewProfileSettingEasymodeDlg() { (new ProfileSettingEasymodeDlg(this, this))->show(); }

void tavikP::ViewProfileSettingMachineDlg() { (new ProfileSettingMachineDlg(this, this))->show(); }

void tavikP::ViewProfileSettingCustomProfileDlg() { (new CustomProfileList(this))->show(); }

// The dialog object is destroyed as this function returns, so its whole use has to take place
// within its construction.
void tavikP::ViewStartEndGcodeDlg() { EditStartEndcodeDlg dialog(this); }

void tavikP::generateUIProfile(UIProfile* profile)
{
  if (!profile) return;
  // Cleared first, so that a profile object used twice does not gather the models and files of
  // both calls.
  profile->clear();
  for (const Volume& model : doc.dataStorage.volumes) {
    UIProfileModel entry;
    // The file name is kept in the part records; the last one names the model's file.
    if (!model.parts.empty()) entry.filePath = model.parts.back().fileName;
    entry.parts = model.parts;
    profile->models.push_back(std::move(entry));
  }
  profile->layerChangeOn = ui.btn_coloredLayer->state;
  profile->layerChanges = doc.coloredLayerList;
  // The profiles in memory, unsaved edits included, are written to numbered temporary files and
  // passed on as paths. Each call reuses the same names, so paths from an earlier call then lead
  // to the newer values.
  for (int n = 1; n <= cartridgeCount && n <= static_cast<int>(doc.sliceProfiles.size()); ++n) {
    const QString path = PathFinder::FilePathInApplictionDataLocationDirectory(
        QStringLiteral("temp_slice_profile_setting_value_%1.ini").arg(n));
    doc.sliceProfiles[static_cast<std::size_t>(n - 1)].SaveSliceProfile(path.toUtf8().constData());
    profile->profileFiles.push_back(path);
  }
  // The machine and start/end code files are named by path only; unlike the slice profiles, they
  // are not written here.
  profile->machineFile = ProfileControl::machineFileOf(doc.currentModel);
  profile->startEndCodeFile =
      ProfileControl::modelFolderOf(doc.currentModel) + QStringLiteral("/profile_start_end_code.ini");
}
