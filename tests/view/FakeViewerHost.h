#pragma once

#include "engine/FFFProcessor.h"
#include "engine/JobDocument.h"
#include "view/ViewMode.h"
#include "view/ViewerHost.h"

#include <QSlider>
#include <QStringList>

class QWidget;

// The mode a test table names: "normal" (also "analysis" and "nosplit", which differ
// only in the host), "colour", "edit", "layer..." (any name starting so); else None.
inline ViewMode viewModeNamed(const QString& name)
{
  if (name == QLatin1String("normal") || name == QLatin1String("analysis") || name == QLatin1String("nosplit"))
    return ViewMode::Normal;
  if (name == QLatin1String("colour")) return ViewMode::ColoredLayer;
  if (name == QLatin1String("edit")) return ViewMode::SupportEdit;
  if (name.startsWith(QLatin1String("layer"))) return ViewMode::Layer;
  return ViewMode::None;
}

// The window as the 3D view sees it, with its switches as plain flags: no coloured
// layers, no replication. The view's mode is set on the view itself (viewModeNamed). The commands
// the view calls are written down by name, e.g. "DeleteSelectedVolume". It is its own
// job document, so a test reaches the scene and profiles as the host's members.
class FakeViewerHost : public ViewerHost, public JobDocument {
public:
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
