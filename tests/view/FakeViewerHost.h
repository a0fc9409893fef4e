#pragma once

#include "engine/FFFProcessor.h"
#include "engine/JobDocument.h"
#include "view/ViewerHost.h"

#include <QSlider>
#include <QStringList>

class QWidget;

// The window as the 3D view sees it, with its view-mode buttons and switches as plain
// flags: the normal view by default, no coloured layers, no replication. The commands
// the view calls are written down by name, e.g. "DeleteSelectedVolume". It is its own
// job document, so a test reaches the scene and profiles as the host's members.
class FakeViewerHost : public ViewerHost, public JobDocument {
public:
  bool normalView = true;
  bool editView = false;
  bool layerView = false;
  bool coloredLayerSwitch = false;
  bool replication = false;
  bool analysisShown = false;
  bool analysisPanelOpen = false;  // what analysisDialogShown answers
  FFFProcessor processor;
  QSlider layerSliderWidget{Qt::Vertical};
  QSlider editSliderWidget{Qt::Vertical};
  QStringList calls;

  bool coloredLayerSwitchOn() const override { return coloredLayerSwitch; }
  bool replicationPrintChecked() const override { return replication; }
  QWidget* dialogParent() override { return nullptr; }
  void calculatePrintingArea(int) override {}
  void sliceDoesNotFitBed() override {}
  void getUsedCartridgeStateFromIndex() override
  {
    markUsedCartridges(getCartridgeCountTotal(), coloredLayerSwitch, replication);
  }
  // As the window decides it: the normal button first, then the layer and edit buttons.
  ViewMode viewMode() const override
  {
    if (normalView) return coloredLayerSwitch ? ViewMode::ColoredLayer : ViewMode::Normal;
    if (layerView) return ViewMode::Layer;
    if (editView) return ViewMode::SupportEdit;
    return ViewMode::None;
  }

  FFFProcessor& slicingPipeline() override { return processor; }
  QAbstractSlider* layerSlider() override { return &layerSliderWidget; }
  QAbstractSlider* editSlider() override { return &editSliderWidget; }
  bool isShownAnalysisDialog() override { return analysisShown; }
  bool analysisDialogShown() const override { return analysisPanelOpen; }
  void DeleteSelectedVolume() override { calls << QStringLiteral("DeleteSelectedVolume"); }
  void MergingSelectedObjects() override { calls << QStringLiteral("MergingSelectedObjects"); }
  void SplitSelectedObject() override { calls << QStringLiteral("SplitSelectedObject"); }
  void ShowMultiplyDialog() override { calls << QStringLiteral("ShowMultiplyDialog"); }
  void DeleteVolume_All() override { calls << QStringLiteral("DeleteVolume_All"); }
  void ReloadVolume_All() override { calls << QStringLiteral("ReloadVolume_All"); }
  void DeleteAllSupports() override { calls << QStringLiteral("DeleteAllSupports"); }
  void ResetAllSupports() override { calls << QStringLiteral("ResetAllSupports"); }
};
