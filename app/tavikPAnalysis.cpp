// The main window's wall-thickness and overhang panel and its print-orientation dialog.
#include "app/tavikP.h"

#include "common/commonDialog.h"
#include "ui/dialogs/OptimizedDialog.h"
#include "ui/dialogs/Switch.h"
#include "ui/dialogs/VolumeAnalysisDialog.h"
#include "ui/dialogs/WindowSearchHost.h"
#include "view/Viewer.h"

// Runs one analysis at a time on the selected model: volumeAnalysis is pointed at it and computed,
// then handed to a panel. A non-null analysisDialog marks that panel as open, and the main
// controls stay disabled until DeleteAnalysisDialog clears it. The orientation dialog shares only
// the checks for an empty scene and a missing selection.
VolumeAnalysis::Host* tavikP::analysisHostOf()
{
  if (!analysisHost) analysisHost = std::make_unique<WindowSearchHost>(this, ui.viewer, this);
  return analysisHost.get();
}

void tavikP::ShowAnalysisDialog()
{
  if (analysisDialog) return;
  deleteControlDialog();
  closeSidePanels();
  if (doc.dataStorage.volumes.empty()) {
    alert(this, tr("MainMsgQ"));
    return;
  }
  const int selected = ui.viewer->selectedVolume;
  Volume* model = doc.dataStorage.getVolume(selected);
  if (!model) {
    alert(this, tr("MainMsgF"));
    return;
  }
  volumeAnalysis.clear();
  volumeAnalysis.mainWindow = analysisHostOf();
  volumeAnalysis.volume = model;
  // Deletions shift this index: with model 3 analysed, deleting model 1 makes it 2, and deleting
  // model 3 makes it -1, which closes the panel.
  volumeAnalysis.volumeIndex = selected;
  volumeAnalysis.slicing();
  // Leaving here comes before the controls are disabled, so they need no restoring.
  if (!volumeAnalysis.calcThickness()) return;
  volumeAnalysis.initializeOverhang();
  setAllMenuEnabled(false);
  analysisDialog = new VolumeAnalysisDialog(this, &volumeAnalysis, ui.viewer, this);
  analysisDialog->show();
  analysisPanelShown = true;
  ui.viewer->update();
}

void tavikP::DeleteAnalysisDialog()
{
  if (!analysisDialog) return;
  // The request comes from the panel's own button or rejection: it goes once that
  // signal has returned to the event loop.
  analysisDialog->hide();
  analysisDialog->deleteLater();
  // Cleared while the widget still awaits deletion, so a repeated call returns early and a new
  // panel can open.
  analysisDialog = nullptr;
  analysisPanelShown = false;
  setAllMenuEnabled(true);
  ui.viewer->update();
}

bool tavikP::isShownAnalysisDialog() { return analysisDialog && !analysisDialog->isHidden(); }

bool tavikP::analysisShowsOverhang() { return analysisDialog && analysisDialog->overhangChecked(); }

// Disabling the menu bar also makes dragEnterEvent refuse dropped files.
void tavikP::setAllMenuEnabled(bool on)
{
  for (QWidget* widget :
       std::initializer_list<QWidget*>{ui.menuBar, ui.loadIcon, ui.settingIcon, ui.normalViewer, ui.editViewer,
                                       ui.layerViewer, ui.move, ui.scale, ui.rotate, ui.print, ui.btn_coloredLayer})
    widget->setEnabled(on);
}

void tavikP::ShowOptimizedDialog()
{
  if (doc.dataStorage.volumes.empty()) {
    alert(this, tr("MainMsgQ"));
    return;
  }
  if (!ui.viewer->getSelectedVolume()) {
    alert(this, tr("MainMsgF"));
    return;
  }
  optimizedDialog = new OptimizedDialog(this, this);
  optimizedDialog->setAttribute(Qt::WA_DeleteOnClose);
  optimizedDialog->setModal(true);
  // Returns at once even for a modal dialog, so the next line runs while it is open.
  optimizedDialog->show();
  setAcceptDrops(false);
}
