// The main window's view modes, support editing and floating panels. The modes cannot be
// switched yet: the window stays in the normal view and these commands do nothing.
#include "app/tavikP.h"

#include "ui/dialogs/IconDialog.h"

bool tavikP::EditSupport() { return false; }

void tavikP::DeleteAllSupports() {}

void tavikP::ResetAllSupports() {}

void tavikP::setBrushRadius(int) {}

void tavikP::ShowAnalysisDialog() {}

void tavikP::DeleteAnalysisDialog() {}

bool tavikP::isShownAnalysisDialog() { return analysisDialogShown; }

void tavikP::ShowOptimizedDialog() {}

void tavikP::setNormalViewerModeForAction() {}

void tavikP::setEditViewerModeForAction() {}

void tavikP::setLayerViewerModeForAction() {}

void tavikP::setNormalViewerMode() {}

void tavikP::setEditViewerMode() {}

void tavikP::finishedDialog(int) { controlDialog = nullptr; }

void tavikP::showScaleDialog() {}

void tavikP::showMoveDialog() {}

void tavikP::showRotateDialog() {}

void tavikP::checkVolumeSelection() {}

void tavikP::setVolumeColor() {}

void tavikP::setNormalViewUI() {}
