// The main window's slicing, layer view and G-code files. The window cannot slice yet
// (the headless driver slicejob can): a slice request fails and the layer view stays off.
#include "app/tavikP.h"

#include "ui/dialogs/Switch.h"

bool tavikP::Slice() { return false; }

void tavikP::SliceForPrint() {}

void tavikP::resetColoredLayer()
{
  coloredLayerList = {ColoredLayer(-10, 0), ColoredLayer(10000, 0)};
}

// Without slicing there is no layer to show: the window goes back to the normal view.
void tavikP::setLayerViewerMode() { setNormalViewerMode(); }

void tavikP::LoadPathfromGCode() {}

void tavikP::LoadPathfromGCode(QString) {}

void tavikP::SaveGCode() {}

// Follows the models' extent once the window slices; until then the area stays empty.
void tavikP::calculatePrintingArea(int) {}
