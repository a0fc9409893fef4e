#pragma once

#include "view/ViewerHost.h"

class QWidget;

// The window as the 3D view sees it, with its view-mode buttons and switches as plain
// flags: the normal view by default, no coloured layers, no replication.
class FakeViewerHost : public ViewerHost {
public:
  bool normalView = true;
  bool editView = false;
  bool layerView = false;
  bool coloredLayerSwitch = false;
  bool replication = false;

  bool coloredLayerSwitchOn() const override { return coloredLayerSwitch; }
  bool replicationPrintChecked() const override { return replication; }
  QWidget* dialogParent() override { return nullptr; }
  void calculatePrintingArea(int) override {}
  void setNormalViewUI() override {}
  bool normalViewChecked() const override { return normalView; }
  bool editViewChecked() const override { return editView; }
  bool layerViewChecked() const override { return layerView; }
};
