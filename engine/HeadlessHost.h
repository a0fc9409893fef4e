#pragma once

#include "engine/EngineHost.h"

// The window the engine reports to, without a window: no coloured layers, no replication,
// no dialogs; the printing area from the models and the skirt or raft as the main window
// computes it. The headless driver and the benchmarks slice through it.
class HeadlessHost : public EngineHost {
public:
  bool coloredLayerSwitchOn() const override { return false; }
  bool replicationPrintChecked() const override { return false; }
  QWidget* dialogParent() override { return nullptr; }
  void setNormalViewUI() override {}
  void calculatePrintingArea(int mode) override;

  int firstSkirtLineCount = 0;  // skirtLineCount of the first cartridge's settings
};
