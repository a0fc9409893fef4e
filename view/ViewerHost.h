#pragma once

#include "common/ColoredLayer.h"
#include "engine/EngineHost.h"
#include "profile/ConfigSettings.h"

#include <QString>

#include <vector>

class FFFProcessor;
class QAbstractSlider;
class VolumeAnalysis;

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

  // The slicing pipeline: its support editor, placement shift and engine settings.
  virtual FFFProcessor& slicingPipeline() = 0;
  // The layer-view slider and the support-edit slider, which the Up and Down keys step.
  virtual QAbstractSlider* layerSlider() = 0;
  virtual QAbstractSlider* editSlider() = 0;
  // The thickness and overhang panel exists and is visible.
  virtual bool isShownAnalysisDialog() = 0;
  // The analysis behind that panel, drawn over its model; null without one.
  virtual VolumeAnalysis* analysis() { return nullptr; }
  // The panel shows overhangs rather than wall thickness.
  virtual bool analysisShowsOverhang() { return false; }

  // The window's commands behind the view's keys and context menus.
  virtual void DeleteSelectedVolume() = 0;
  virtual void MergingSelectedObjects() = 0;
  virtual void SplitSelectedObject() = 0;
  virtual void ShowMultiplyDialog() = 0;
  virtual void DeleteVolume_All() = 0;
  virtual void ReloadVolume_All() = 0;
  virtual void DeleteAllSupports() = 0;
  virtual void ResetAllSupports() = 0;
};
