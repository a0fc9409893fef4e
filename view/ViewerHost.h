#pragma once

#include "common/ColoredLayer.h"
#include "engine/EngineHost.h"
#include "profile/ConfigSettings.h"

#include <QString>

#include <vector>

// What the 3D view reads of the window that holds it, besides what the engine reads:
// the view keeps no view mode of its own but asks the window's view-mode buttons at
// every frame and event. The main window implements it; a test can too.
class ViewerHost : public EngineHost {
public:
  std::vector<ColoredLayer> coloredLayerList;  // the user's layer changes and pauses, by layer
  QString gcodeFilePath;                       // G-code file shown in the layer view; empty for none
  bool analysisDialogShown = false;            // the thickness and overhang panel is open
  // Engine settings, one per cartridge, converted from the profiles; the view takes the
  // margins of adhesion and support from them and refreshes them before fitting a model.
  std::vector<ConfigSettings> configs;

  // Which view-mode button is checked: normal, support editing or layer view.
  virtual bool normalViewChecked() const = 0;
  virtual bool editViewChecked() const = 0;
  virtual bool layerViewChecked() const = 0;
};
