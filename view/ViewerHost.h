#pragma once

#include "engine/EngineHost.h"

class FFFProcessor;
class QAbstractSlider;
class VolumeAnalysis;

// The calls the 3D view makes up to the window that holds it, besides the engine's:
// the slicing pipeline, the sliders its keys step, the analysis panel
// and the commands behind its keys and context menus. The scene and profiles it draws
// are the JobDocument the window hands it. The main window implements it; a test can too.
class ViewerHost : public EngineHost {
public:
  // The slicing pipeline: its support editor, placement shift and engine settings.
  virtual FFFProcessor& slicingPipeline() = 0;
  // The layer-view slider and the support-edit slider, which the Up and Down keys step.
  virtual QAbstractSlider* layerSlider() = 0;
  virtual QAbstractSlider* editSlider() = 0;
  // The thickness and overhang panel exists and is visible.
  virtual bool isShownAnalysisDialog() = 0;
  // The window opened that panel and it has not been destroyed since.
  virtual bool analysisDialogShown() const = 0;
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
