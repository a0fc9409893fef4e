// The main window's loading, saving and editing of models. Models cannot be loaded into
// the window yet: these commands do nothing, and the saves report failure.
#include "app/tavikP.h"

#include "ui/dialogs/Switch.h"

void tavikP::LoadModelFile() {}

void tavikP::SaveModelFile() {}

bool tavikP::saveAMF(QString) { return false; }

bool tavikP::saveSTL(QString) { return false; }

void tavikP::autoScaling_maxSize(VboVolume*, double) {}

void tavikP::autoScaling_inchToMM(VboVolume*, double) {}

void tavikP::DeleteVolume(int) {}

void tavikP::DeleteSelectedVolume() {}

void tavikP::DeleteVolume_All() {}

void tavikP::ReloadVolume_All() {}

void tavikP::MultiplySelectedObject(int) {}

void tavikP::SplitSelectedObject() {}

void tavikP::MergingSelectedObjects() {}

void tavikP::ShowMultiplyDialog() {}

void tavikP::setSaveMenuStatus()
{
  const bool models = !dataStorage.volumes.empty();
  ui.actionSave_model_file->setEnabled(models);
  ui.actionSave_GCode->setEnabled(models);
  ui.menuAnalysis->setEnabled(models && !ui.btn_coloredLayer->state && ui.normalViewer->isChecked());
}
