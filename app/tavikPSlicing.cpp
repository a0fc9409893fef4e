// The main window's slicing, layer view and G-code files. The window cannot slice yet
// (the headless driver slicejob can): a slice request fails and the layer view stays off.
#include "app/tavikP.h"

bool tavikP::Slice() { return false; }

void tavikP::SliceForPrint() {}

void tavikP::resetColoredLayer()
{
  coloredLayerList = {ColoredLayer(-10, 0), ColoredLayer(10000, 0)};
}

void tavikP::setLayerViewerMode() {}

void tavikP::LoadPathfromGCode() {}

void tavikP::SaveGCode() {}

// Follows the models' extent once the window slices; until then the area stays empty.
void tavikP::calculatePrintingArea(int) {}
