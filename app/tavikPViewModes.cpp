// The main window's view modes, support editing and floating panels.
#include "app/tavikP.h"

#include "common/Messages.h"
#include "engine/SliceSequence.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "ui/dialogs/ColoredLayerDialog.h"
#include "ui/dialogs/IconDialog.h"
#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/RotationDialog.h"
#include "ui/dialogs/ScaleDialog.h"
#include "ui/dialogs/Switch.h"
#include "ui/printers/SelectCartridgeDialog.h"
#include "view/Viewer.h"

#include <QMouseEvent>

QString tavikP::layerColourLabel(bool on, const QString& text)
{
  return QStringLiteral("<html><head/><body><p align=\"center\"><span style=\"") +
         (on ? QStringLiteral("color:#00f0d4;") : QStringLiteral("color:#ffffff;")) + QStringLiteral("\">") + text +
         QStringLiteral("</span></p></body></html>");
}

QPushButton* tavikP::shownModeButton() const
{
  if (!ui.layerFrame->isHidden()) return ui.layerViewer;
  if (!ui.editFrame->isHidden()) return ui.editViewer;
  return ui.normalViewer;
}

void tavikP::setViewerButton(QPushButton* button)
{
  // The support-edit view shows the plane that EditSupport prepares; when it cannot be
  // prepared (no model, no layer height) the window stays in the mode it shows.
  if (button == ui.editViewer && !EditSupport()) button = shownModeButton();
  const bool normal = button == ui.normalViewer;
  const bool edit = button == ui.editViewer;
  const bool layer = button == ui.layerViewer;
  if (normal || edit || layer) {
    const bool colouring = ui.btn_coloredLayer->state;
    const bool plainNormal = normal && !colouring;
    ui.normalViewer->setChecked(normal);
    ui.editViewer->setChecked(edit);
    ui.layerViewer->setChecked(layer);
    ui.layerFrame->setVisible(layer);
    ui.editFrame->setVisible(edit);
    if (normal) ui.actionLoad_GCode->setEnabled(true);
    ui.actionNormal_Viewer->setEnabled(!plainNormal);
    ui.actionEdit_Support->setEnabled(!edit);
    ui.actionLayer_Viewer->setEnabled(!layer);
    for (QAction* action : {ui.actionPosition, ui.actionScale, ui.actionRotation}) action->setEnabled(plainNormal);
    ui.actionReplication_Print->setEnabled(plainNormal && Profile::machineProfile.extruder_count.value > 1);
    for (QPushButton* tool : {ui.move, ui.scale, ui.rotate}) tool->setEnabled(plainNormal);
    ui.frm_switch->setVisible(normal);
    if (edit) ui.Button_SelectCartridge->setVisible(false);
    if (normal) ui.printString->setText(replicationSummary());
    if (edit) ui.printString->clear();
    if (normal) ui.lab_coloredLayer->setText(layerColourLabel(colouring, tr("Layer Color")));
    setSelectCartDlgVisible();
    if (plainNormal) {
      ui.viewer->update();
      ui.viewer->setFocus();
    }
    if (edit) {
      ui.viewer->setColorDefaultRGB(68, 162, 255);
      ui.viewer->update();
    }
  }
  setSaveMenuStatus();
  checkVolumeSelection();
}

QString tavikP::replicationSummary()
{
  return ui.actionReplication_Print->isChecked() ? tr("Replication Print Mode") : QString();
}

bool tavikP::anyModelOutOfRange() const
{
  for (const Volume& model : doc.dataStorage.volumes)
    if (model.vbo.outOfRange) return true;
  return false;
}

void tavikP::closeSidePanels()
{
  if (selectCartridgeDialog) selectCartridgeDialog->close();
  if (coloredLayerDialog) coloredLayerDialog->close();
}

void tavikP::setNormalViewerMode()
{
  deleteControlDialog();
  closeSidePanels();
  if (!ui.normalViewer->isChecked()) setViewerButton(ui.normalViewer);
  QPushButton* fallback = ui.editViewer->isChecked()    ? ui.editViewer
                          : ui.layerViewer->isChecked() ? ui.layerViewer
                                                        : ui.normalViewer;
  const bool colouring = ui.btn_coloredLayer->state;
  if (doc.dataStorage.volumes.empty()) {
    if (colouring) {
      // Its signal runs this slot again with the switch off.
      ui.btn_coloredLayer->manualMouseRelease();
      tell(this, MessageKind::Warning, tr("MainMsg_noLoaded"));
    }
    setViewerButton(fallback);
  } else if (!colouring) {
    setViewerButton(ui.normalViewer);
    ui.viewer->checkVolumeRange(ui.viewer->getSelectedVolume());
    ui.viewer->update();
  } else {
    if (anyModelOutOfRange()) {
      tell(this, MessageKind::Warning, tr("MainMsgB"));
      setViewerButton(fallback);
      ui.btn_coloredLayer->manualMouseRelease();
      return;
    }
    setViewerButton(ui.normalViewer);
    if (!coloredLayerDialog) coloredLayerDialog = new ColoredLayerDialog(this, this, this);
    if (!coloredLayerDialog->setInitValue()) {
      // A panel that refused (and said why) sets no layer changes: the switch goes back
      // off, so that the slice does not print by a list the user never saw. Its signal
      // runs this slot again with the switch off.
      ui.btn_coloredLayer->manualMouseRelease();
      return;
    }
    coloredLayerDialog->show();
  }
  ui.printString->setText(replicationSummary());
}

void tavikP::setEditViewerMode()
{
  deleteControlDialog();
  closeSidePanels();
  // Pressed again in the support-edit view: the plane is prepared once, below.
  if (!ui.editViewer->isChecked()) ui.editViewer->setChecked(true);
  QPushButton* fallback = ui.normalViewer->isChecked()  ? ui.normalViewer
                          : ui.layerViewer->isChecked() ? ui.layerViewer
                                                        : ui.editViewer;
  if (doc.dataStorage.volumes.empty()) {
    setViewerButton(fallback);
  } else {
    if (anyModelOutOfRange()) {
      tell(this, MessageKind::Warning, tr("MainMsgB"));
      setViewerButton(fallback);
      return;
    }
    ui.viewer->multiSelection.clear();
    setViewerButton(ui.editViewer);
    // A plane that could not be prepared left the window where it was, summary and all.
    if (!ui.editViewer->isChecked()) return;
  }
  ui.printString->setText(replicationSummary());
}

void tavikP::setNormalViewerModeForAction()
{
  ui.normalViewer->setChecked(true);
  setNormalViewerMode();
}

void tavikP::setEditViewerModeForAction()
{
  ui.editViewer->setChecked(true);
  setEditViewerMode();
}

void tavikP::setLayerViewerModeForAction()
{
  ui.layerViewer->setChecked(true);
  setLayerViewerMode();
}

void tavikP::setNormalViewUI()
{
  doc.setGCodeFileState(JobDocument::GCodeFileState::None);
  doc.gcodeFile.gcodeReplicationPrint = false;
  doc.gcodeFilePath.clear();
  doc.gcodeFile.gcodePrinterModel = QStringLiteral("NONE");
  setSettingMode(settingMode);
  for (QWidget* widget : std::initializer_list<QWidget*>{ui.settingIcon, ui.menuMode, ui.menuSetting, ui.menuAnalysis,
                                                         ui.normalViewer, ui.editViewer, ui.layerViewer})
    widget->setEnabled(true);
  ui.actionReplication_Print->setEnabled(true);
  if (ui.btn_coloredLayer->state) ui.btn_coloredLayer->manualMouseRelease();
  setNormalViewerMode();
  ui.viewer->update();
  ui.viewer->setFocus();
}

void tavikP::checkVolumeSelection()
{
  if (!ui.move->isEnabled()) return;
  Viewer& view = *ui.viewer;
  if (view.isMultiObjectsSelected()) {
    ui.menuAnalysis->setEnabled(false);
    view.setEnabled_contextMenu_CenterOnPlatform(false);
    view.setEnabled_contextMenu_MultiplyObject(false);
    view.setEnabled_contextMenu_MergeObjects(true);
    view.setEnabled_contextMenu_SplitObjects(false);
    if (!view.isSelectedObjectsSameScale()) {
      ui.actionScale->setEnabled(false);
      ui.scale->setEnabled(false);
    }
  } else {
    const bool one = view.getSelectedVolume() != nullptr;
    ui.menuAnalysis->setEnabled(one);
    view.setEnabled_contextMenu_CenterOnPlatform(true);
    view.setEnabled_contextMenu_MultiplyObject(true);
    view.setEnabled_contextMenu_MergeObjects(false);
    view.setEnabled_contextMenu_SplitObjects(one && view.isSplitAvailable());
    ui.actionScale->setEnabled(true);
    ui.scale->setEnabled(true);
  }
  if (ui.editViewer->isChecked() || ui.layerViewer->isChecked()) {
    ui.actionScale->setEnabled(false);
    ui.scale->setEnabled(false);
  }
}

void tavikP::setVolumeColor()
{
  if (!ui.btn_coloredLayer->state && ui.normalViewer->isChecked()) {
    ui.viewer->update();
  } else if (ui.editViewer->isChecked()) {
    ui.viewer->setColorDefaultRGB(68, 162, 255);
    ui.viewer->update();
  }
}

bool tavikP::EditSupport()
{
  if (doc.dataStorage.volumes.empty()) return false;
  update_VBO_to_Volume_All();
  // Without a layer height there are no layers to edit on (the engine settings would
  // take a stand-in height): say so instead. The height in force is the common one laid
  // over the first cartridge's, not what that cartridge's own record still holds. A
  // height its file wrote as text is named with the other values the slice refuses.
  const ProfileDataD height =
      doc.sliceProfiles.empty() ? ProfileDataD() : doc.commonProfile.inForce(doc.sliceProfiles.front()).layer_height;
  if (height.value == 0 && height.unread[0] == '\0') {
    tell(this, MessageKind::Warning, QCoreApplication::translate("Viewer", "ViewerMsg_zeroLayerHeight"));
    return false;
  }
  // The plane shows the support the slice would build: a value the slice refuses would
  // draw other support than it prints.
  if (!SliceSequence::settingsUsable(*this, doc, ProfileCheck::Stopped::SupportEditing)) return false;
  doc.configs.resize(doc.sliceProfiles.size());
  for (std::size_t i = 0; i < doc.sliceProfiles.size(); ++i)
    ProfileToConfig().ConvertToConfig(&doc.sliceProfiles[i], &doc.commonProfile, &doc.configs[i]);
  if (!processor.setConfig(doc.configs)) return false;
  if (!processor.processing(true)) return false;
  if (!ui.viewer->beginSupportEditing()) return false;
  ui.viewer->calc_PathOffset();
  ui.viewer->setColorDefaultRGB(68, 162, 255);
  ui.viewer->update();
  return true;
}

void tavikP::redrawEditPlane()
{
  const int thickness = processor.configs.empty() ? 0 : processor.configs.front().layerThickness;
  const int z = ui.editSlider->value() * thickness;
  SupportStorage& grid = doc.dataStorage.supportStorage;
  processor.supportEditor.setZ(&grid, z);
  ui.viewer->editPlane.updateBufferData(grid, processor.supportEditor, z * 0.001);
  ui.viewer->update();
}

void tavikP::DeleteAllSupports()
{
  processor.supportEditor.deleteAllsupports();
  redrawEditPlane();
}

void tavikP::ResetAllSupports()
{
  processor.supportEditor.resetAllsupports(doc.commonProfile.support_placement.value);
  redrawEditPlane();
}

void tavikP::setBrushRadius(int r_int) { processor.supportEditor.setRadius(4 * (r_int + 1)); }

IconDialog* tavikP::floatingPanel() const { return controlDialog; }

void tavikP::deleteControlDialog()
{
  // The pointer is cleared before the panel goes, so nothing that runs while it is
  // destroyed sees a panel half gone.
  IconDialog* panel = controlDialog.data();
  controlDialog = nullptr;
  delete panel;
}

void tavikP::finishedDialog(int)
{
  controlDialog = nullptr;
  ui.viewer->setFocus();
}

namespace {

bool panelClosedItself(ScaleDialog* panel) { return panel->closedItself(); }
bool panelClosedItself(QDialog*) { return false; }

}  // namespace

template <typename Panel>
void tavikP::showControlDialog(QPushButton* button)
{
  closeSidePanels();
  if (qobject_cast<Panel*>(controlDialog.data())) {
    deleteControlDialog();
    return;
  }
  deleteControlDialog();
  auto* panel = new Panel(this, ui.viewer);
  // A panel that refused its selection has closed itself and goes on its own.
  if (panelClosedItself(panel)) return;
  connect(panel, &QDialog::finished, this, &tavikP::finishedDialog);
  controlDialog = panel;
  const QPoint corner = button->mapToGlobal(QPoint(0, 0));
  panel->move(corner.x() - panel->width() - 10, corner.y());
  panel->show();
}

void tavikP::showScaleDialog()
{
  if (!qobject_cast<ScaleDialog*>(controlDialog.data()) && !doc.dataStorage.volumes.empty()) {
    if (VboVolume* selected = ui.viewer->getSelectedVolume()) selected->saveCurrentScaleTransform();
  }
  showControlDialog<ScaleDialog>(ui.scale);
}

void tavikP::showMoveDialog() { showControlDialog<MoveDialog>(ui.move); }

void tavikP::showRotateDialog() { showControlDialog<RotationDialog>(ui.rotate); }

void tavikP::resizeEvent(QResizeEvent* event)
{
  deleteControlDialog();
  closeSidePanels();
  QMainWindow::resizeEvent(event);
}

void tavikP::moveEvent(QMoveEvent* event)
{
  deleteControlDialog();
  closeSidePanels();
  QMainWindow::moveEvent(event);
}

void tavikP::mousePressEvent(QMouseEvent* event)
{
  Viewer& view = *ui.viewer;
  if (!view.focusRegained) return;
  const QPoint point = view.mapFromGlobal(mapToGlobal(event->pos()));
  view.updateViewerState(point);
  view.focusRegained = false;
  view.update();
}
