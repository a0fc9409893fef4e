#pragma once

#include "common/ColoredLayer.h"

#include <QString>

#include <vector>

class QWidget;

// The calls the slicing engine makes up to the window that holds it: the window's
// switches, the parent of its dialogs, and what the window redoes after a stage. The
// job's data (profiles, scene, layer lists, results) is the JobDocument the window
// hands to the engine; this seam carries no data. The main window implements it; so do
// tests and the headless driver, which is how the engine runs without a window. The
// tool-path preview does not go through here: the G-code writer hands its layers to a
// PreviewSink.
class EngineHost {
public:
  virtual ~EngineHost();

  // The coloured-layer switch is on: each layer's cartridge comes from cartridgeLayerList.
  virtual bool coloredLayerSwitchOn() const = 0;
  // Replication printing is chosen.
  virtual bool replicationPrintChecked() const = 0;
  // Parent of the engine's progress and message dialogs; null for none.
  virtual QWidget* dialogParent() = 0;
  // Recomputes the printing area; mode is an AdhesionType code: Raft takes the raft
  // outline, any other the skirt or the models.
  virtual void calculatePrintingArea(int mode) = 0;
  // The scene, its skirt or its raft leaves the bed and the slice stops (the user has
  // been told): the window goes back to its normal edit view.
  virtual void sliceDoesNotFitBed() = 0;

  // The current printer model's cartridge count.
  int getCartridgeCountTotal() const;
  // The cartridge the list gives for layerNr: the entry whose range [layerNr of the
  // entry, layerNr of the next) holds it; 0 when none does.
  static int getCartIndexFromCartridgeLayerList(std::vector<ColoredLayer> list, int layerNr);
  static bool isPauseFromPauseLayerList(std::vector<int> list, int layerNr);

  // Fills the document's usedCartridgeStateFromIndex before the layer G-code is written.
  // The main window answers from its own list of used cartridges; a host without one
  // answers with JobDocument::markUsedCartridges.
  virtual void getUsedCartridgeStateFromIndex() = 0;
  // The picture file of this job for its header, made for this slice; empty for none. A
  // host that makes no picture names none, so that no other job's picture is taken.
  virtual QString jobPicture() const { return QString(); }
};
