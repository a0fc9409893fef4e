#pragma once

#include "common/ColoredLayer.h"
#include "engine/gcode/GCodeFileFacts.h"
#include "model/DataStorage.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QString>

#include <string>
#include <vector>

class QWidget;

// What the slicing engine needs of the window that holds it: the profiles, the scene,
// the layer-change lists, the flags and results it reads or writes, and the few calls it
// makes. The main window implements it; so do tests and the headless driver, which is
// how the engine runs without a window. The tool-path preview does not go through here:
// the G-code writer hands its layers to a PreviewSink.
class EngineHost {
public:
  virtual ~EngineHost();

  std::vector<SliceProfile> sliceProfiles;    // one per cartridge
  SliceProfileForCommon commonProfile;        // values shared by all cartridges
  DataStorage dataStorage;                    // the scene; the engine's storage points here
  std::vector<ColoredLayer> cartridgeLayerList;  // layer-change list without pauses, by layer
  std::vector<int> pauseLayerList;            // layer numbers of the pauses
  std::vector<bool> usedCartridgeStateFromIndex;  // per cartridge: prints a part, the support or the adhesion
  std::vector<bool> usedCartridgesAfterSlicing;   // per cartridge: filament used by the last G-code
  bool isSlicing = false;                     // a slice runs; the engine clears it on Cancel
  int layerViewZOffset = 0;                   // base height of the layer view, micrometres
  double printingArea[6] = {0, 0, 0, 0, 0, 0};  // x min, x max, y min, y max, z min, z max, mm
  std::vector<int> cartridgeOrder;            // (cartridge, layer) pairs in order of first use
  // Facts of the G-code file loaded for the preview (FFFProcessor::loadPathfromGCode).
  // The window resets gcodeReplicationPrint before a load and, after it, checks its
  // replication action when the file turned replication printing on.
  engine::GCodeFileFacts gcodeFile;

  // The coloured-layer switch is on: each layer's cartridge comes from cartridgeLayerList.
  virtual bool coloredLayerSwitchOn() const = 0;
  // Replication printing is chosen.
  virtual bool replicationPrintChecked() const = 0;
  // Parent of the engine's progress and message dialogs; null for none.
  virtual QWidget* dialogParent() = 0;
  // Recomputes the printing area; mode is an AdhesionType code: Raft takes the raft
  // outline, any other the skirt or the models.
  virtual void calculatePrintingArea(int mode) = 0;
  // Back to the normal edit view after a failed slice.
  virtual void setNormalViewUI() = 0;

  // The current printer model's cartridge count.
  int getCartridgeCountTotal() const;
  // The cartridge the list gives for layerNr: the entry whose range [layerNr of the
  // entry, layerNr of the next) holds it; 0 when none does.
  static int getCartIndexFromCartridgeLayerList(std::vector<ColoredLayer> list, int layerNr);
  static bool isPauseFromPauseLayerList(std::vector<int> list, int layerNr);

  // Fills usedCartridgeStateFromIndex, one flag per cartridge of the printer model:
  // every cartridge the layer-change list (coloured-layer mode), replication printing or
  // the models' part records name, and the common profile's adhesion and support
  // cartridges when adhesion or support is on. The main window answers from its own
  // list of used cartridges; this is the answer of a host without one.
  virtual void getUsedCartridgeStateFromIndex();
};
