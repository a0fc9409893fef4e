// The main window's side of the printer model, the profiles and the settings mode.
#include "app/tavikP.h"

#include "app/UIProfile.h"

#include "common/Logger.h"
#include "common/PathFinder.h"
#include "common/commonDialog.h"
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

const QString kEasy = QStringLiteral("easy");
const QString kAdvanced = QStringLiteral("advanced");

}  // namespace

QString tavikP::getCurrentMode()
{
  if (settingMode != kEasy) return tr("Advanced Mode");
  QString preset;
  if (easyModeQuality == QLatin1String("fast")) preset = tr("Fast Speed - Low Quality print");
  else if (easyModeQuality == QLatin1String("normal")) preset = tr("Normal Speed - Normal Quality print");
  else if (easyModeQuality == QLatin1String("silent")) preset = tr("Silent Speed - Normal Quality print");
  else if (easyModeQuality == QLatin1String("fine")) preset = tr("Slow Speed - High Quality print");
  return tr("Easy Mode") + QStringLiteral(" (") + preset + QStringLiteral(")");
}

bool tavikP::modelChanged(QString model, bool reloadMachine)
{
  if (!currentModel.isEmpty()) saveRecentProfile();
  dataStorage.changed = true;
  const QString previousFolder = Profile::params[1];
  Profile::params[1] = model;
  const bool loaded =
      ProfileControl(&sliceProfiles, &commonProfile, &configs).loadProfileByMachine(settingMode, reloadMachine);
  // A model whose files cannot be read would leave the window with the new model's name
  // but the old model's profiles and cartridges: stay on the model in use. At start-up
  // there is none to stay on, so the window goes on with what could be loaded.
  if (!loaded && !currentModel.isEmpty()) {
    Profile::params[1] = previousFolder;
    commonDialog(this, tr("MainMsg_ModelNotChanged").arg(model, currentModel), 3, true, false, false, false, false,
                 false);
    return false;
  }
  setProps(QStringLiteral("model"), model);
  easyModeQuality = QStringLiteral("normal");
  setProps(QStringLiteral("EasyProp"), easyModeQuality);
  if (model == currentModel) return true;

  currentModel = model;
  cartridgeCount = Profile::machineProfile.extruder_count.value;
  ui.actionReplication_Print->setEnabled(cartridgeCount >= 2);
  ui.actionReplication_Print->setChecked(false);
  ui.actionWeb_Browser->setEnabled(Profile::machineProfile.has_web_camera.value);

  for (ColoredLayer& entry : coloredLayerList) {
    if (cartridgeCount == 1) entry.cartIdx = -1;
    else if (entry.cartIdx >= cartridgeCount) entry.cartIdx = 0;
  }
  for (Volume& volume : dataStorage.volumes) {
    for (VolumePart& part : volume.parts)
      if (part.cartridgeIdx >= cartridgeCount) part.cartridgeIdx = 0;
    ui.viewer->checkVolumeRange(&volume.vbo);
  }
  ui.printingMode->setText(getCurrentMode());

  CartridgeInfo::cartInit();
  deleteFilaInfo();
  for (int i = 0; i < cartridgeCount; ++i) addFilaInfo(i, 0, QString(), QLatin1String(CartData::noInfo));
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
  if (settingMode == kEasy || currentModel.isEmpty()) return;
  for (int n = 1; n <= cartridgeCount && n <= static_cast<int>(sliceProfiles.size()); ++n) {
    const QString path = PathFinder::GetReceneSettingFileName(
        currentModel, QStringLiteral("recent_profile_setting_value_%1").arg(n));
    Logger::GetInstance() << ">>> recentPath : " << path.toStdString() << std::endl;
    sliceProfiles[static_cast<std::size_t>(n - 1)].SaveSliceProfile(path.toUtf8().constData());
  }
  const QString common = PathFinder::GetReceneSettingFileName(
      currentModel, QStringLiteral("recent_profile_setting_common_value"));
  commonProfile.SaveSliceProfile(common.toUtf8().constData());
}

void tavikP::setSettingMode(QString mode)
{
  if (mode == kEasy || mode == kAdvanced) {
    const bool easy = mode == kEasy;
    disconnect(ui.settingIcon, SIGNAL(clicked()), nullptr, nullptr);
    if (easy)
      connect(ui.settingIcon, SIGNAL(clicked()), this, SLOT(ViewProfileSettingEasymodeDlg()));
    else
      connect(ui.settingIcon, SIGNAL(clicked()), this, SLOT(ViewProfileSettingMultiDlg()));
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
  const auto keepCurrent = [this] {
    (settingMode == kEasy ? ui.actionEasy_Mode : ui.actionAdvanced_Mode)->setChecked(true);
  };
  commonDialog question(this, mode == kEasy ? tr("MainMsg_ModeChange_ToEasy") : tr("MainMsg_ModeChange_ToAdvanced"),
                        4, false, false, true, true, false, false);
  if (!question.clickedYes) {
    keepCurrent();
    return;
  }
  ProfileControl control(&sliceProfiles, &commonProfile, &configs);
  if (mode == kEasy) {
    saveRecentProfile();
    setSettingMode(mode);
    easyModeQuality = QStringLiteral("normal");
    setProps(QStringLiteral("EasyProp"), easyModeQuality);
    control.resetEasyProfile();
  } else {
    if (!control.loadRecentProfile()) {
      keepCurrent();
      return;
    }
    setSettingMode(mode);
  }
  commonDialog(this, tr("MainMsgE"), 1, true, false, false, false, false, false);
  ui.viewer->checkVolumeRange(ui.viewer->getSelectedVolume());
  ui.viewer->update();
  if (ui.layerViewer->isChecked()) resliceLayerView();
  settingMode = mode;
  setProps(QStringLiteral("mode"), mode);
  ui.printingMode->setText(getCurrentMode());
}

void tavikP::afterProfileChanged(bool reslice)
{
  ui.printingMode->setText(getCurrentMode());
  VboVolume* selected = ui.viewer->getSelectedVolume();
  if (!ui.btn_coloredLayer->state && ui.normalViewer->isChecked()) {
    if (!dataStorage.volumes.empty() && !selected) return;
    if (selected) {
      ui.viewer->checkVolumeRange(selected);
      ui.viewer->update();
    }
  } else if (ui.layerViewer->isChecked()) {
    if (reslice) {
      if (selected) ui.viewer->checkVolumeRange(selected);
      resliceLayerView();
    }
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
  commonDialog question(this, tr("MainMsgM"), 4, false, false, true, true, false, false);
  if (!question.clickedYes) return;
  if (!ProfileControl(&sliceProfiles, &commonProfile, &configs).resetProfile()) {
    // The profiles are unchanged; the user must not believe they were reset.
    commonDialog(this, tr("MainMsg_ResetFailed"), 3, true, false, false, false, false, false);
    return;
  }
  afterProfileChanged(true);
  commonDialog(this, tr("MainMsgC"), 1, true, false, false, false, false, false);
}

void tavikP::ImportProfile() { (new SelectCartridgePopDialog(this, 0))->show(); }

void tavikP::ExportProfile() { (new SelectCartridgePopDialog(this, 1))->show(); }

void tavikP::ImportProfile(int profileSelectedIndex)
{
  qDebug() << "profileSelectedIndex : " << profileSelectedIndex;
  const QString path = QFileDialog::getOpenFileName(this, tr("Import profile"), QString(),
                                                    QStringLiteral("Profile Information File (*.ini)"),
                                                    nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  if (!ProfileControl(&sliceProfiles, &commonProfile, &configs).importProfile(path, profileSelectedIndex)) {
    commonDialog(this, tr("MainMsg_Warning_NotSupportedProfile"), 2, true, false, false, false, false, false);
    return;
  }
  afterProfileChanged(true);
  commonDialog(this, tr("MainMsgN"), 1, true, false, false, false, false, false);
  try {
    QFile::remove(PathFinder::FilePathInApplictionDataLocationDirectory1(
        currentModel, QStringLiteral("temp_profile_setting_value.ini")));
  } catch (const std::runtime_error&) {
  }
}

void tavikP::ExportProfile(int profileSelectedIndex)
{
  const QString path = QFileDialog::getSaveFileName(this, tr("Export profile"), QString(),
                                                    QStringLiteral("Profile Information File (*.ini)"),
                                                    nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  // A failed write has told the user where it could not write; the success notice must
  // not follow it.
  if (!ProfileControl(&sliceProfiles, &commonProfile, &configs).exportProfile(path, profileSelectedIndex)) return;
  commonDialog(this, tr("MainMsgO"), 1, true, false, false, false, false, false);
}

void tavikP::ViewProfileSettingMultiDlg() { (new ProfileSettingMultiDlg(this))->show(); }

void tavikP::ViewProfileSettingEasymodeDlg() { (new ProfileSettingEasymodeDlg(this))->show(); }

void tavikP::ViewProfileSettingMachineDlg() { (new ProfileSettingMachineDlg(this))->show(); }

void tavikP::ViewProfileSettingCustomProfileDlg() { (new CustomProfileList(this))->show(); }

void tavikP::ViewStartEndGcodeDlg() { EditStartEndcodeDlg dialog(this); }

void tavikP::generateUIProfile(UIProfile* profile)
{
  if (!profile) return;
  profile->clear();
  for (const Volume& model : dataStorage.volumes) {
    UIProfileModel entry;
    // The file name is kept in the part records; the last one names the model's file.
    if (!model.parts.empty()) entry.filePath = model.parts.back().fileName;
    entry.parts = model.parts;
    profile->models.push_back(std::move(entry));
  }
  profile->layerChangeOn = ui.btn_coloredLayer->state;
  profile->layerChanges = coloredLayerList;
  for (int n = 1; n <= cartridgeCount && n <= static_cast<int>(sliceProfiles.size()); ++n) {
    const QString path = PathFinder::FilePathInApplictionDataLocationDirectory(
        QStringLiteral("temp_slice_profile_setting_value_%1.ini").arg(n));
    sliceProfiles[static_cast<std::size_t>(n - 1)].SaveSliceProfile(path.toUtf8().constData());
    profile->profileFiles.push_back(path);
  }
  const QString folder =
      PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")) + QLatin1Char('/') + currentModel + QLatin1Char('/');
  profile->machineFile = folder + QStringLiteral("machine_setting_value.ini");
  profile->startEndCodeFile = folder + QStringLiteral("profile_start_end_code.ini");
}
