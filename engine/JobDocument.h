#pragma once

#include "common/ColoredLayer.h"
#include "engine/gcode/GCodeFileFacts.h"
#include "model/DataStorage.h"
#include "profile/ConfigSettings.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QObject>
#include <QString>

#include <vector>

// The job the user is preparing: the scene, the chosen printer model and profiles, the
// layer-change lists and what the last slice left behind. The main window owns one and
// hands it by reference to the 3D view, the dialogs and the slicing engine; the headless
// driver and the tests make their own. Whoever changes a part says so through the
// matching notify call, and the document tells its listeners.
class JobDocument : public QObject {
  Q_OBJECT

public:
  explicit JobDocument(QObject* parent = nullptr);
  ~JobDocument() override;

  // The scene; the engine's storage points here.
  DataStorage dataStorage;

  // Printer model and profiles.
  QString currentModel;                     // folder name of the printer model; empty until one is chosen
  QString easyModeQuality;                  // easy-mode preset: "fast", "normal", "silent" or "fine"
  std::vector<SliceProfile> sliceProfiles;  // one per cartridge
  SliceProfileForCommon commonProfile;      // values shared by all cartridges
  // Engine settings, one per cartridge, converted from the profiles by the last slice or
  // fit; the view takes the margins of adhesion and support from them.
  std::vector<ConfigSettings> configs;

  // Layer changes.
  std::vector<ColoredLayer> coloredLayerList;    // the user's layer changes and pauses, by layer
  std::vector<ColoredLayer> cartridgeLayerList;  // the same without pauses, by layer
  std::vector<int> pauseLayerList;               // layer numbers of the pauses

  // What the last slice left behind.
  std::vector<bool> usedCartridgeStateFromIndex;  // per cartridge: prints a part, the support or the adhesion
  std::vector<bool> modelCartridgeState;          // per cartridge: prints a part (or a coloured layer)
  std::vector<bool> usedCartridgesAfterSlicing;   // per cartridge: filament used by the last G-code
  int layerViewZOffset = 0;                       // base height of the layer view, micrometres
  double printingArea[6] = {0, 0, 0, 0, 0, 0};    // x min, x max, y min, y max, z min, z max, mm
  std::vector<int> cartridgeOrder;                // (cartridge, layer) pairs in order of first use

  // The G-code file shown in the layer view instead of a slice.
  QString gcodeFilePath;  // empty for none
  // Its header facts (FFFProcessor::loadPathfromGCode). The window resets
  // gcodeReplicationPrint before a load and, after it, checks its replication action
  // when the file turned replication printing on.
  engine::GCodeFileFacts gcodeFile;
  // How far that file has come: its read has begun (Reading), the layer view shows it
  // (Shown), or there is none. The window sets it when a read begins, fails or ends, and
  // back to None when it returns to the normal view.
  enum class GCodeFileState { None, Reading, Shown };
  void setGCodeFileState(GCodeFileState state) { gcodeState = state; }
  // A read began and did not fail; it stays true while the file is shown.
  bool isLoadingGCode() const { return gcodeState != GCodeFileState::None; }
  // The layer view shows the file.
  bool gcodeLoaded() const { return gcodeState == GCodeFileState::Shown; }

  // A slice runs: the window sets it when its slice starts and clears it on every way
  // out (done, refused, failed or cancelled); the engine only reads it.
  bool isSlicing() const { return slicing; }
  void setSlicing(bool on);

  // The cartridges of the printer model (one flag each) a job uses under common, from what
  // the scene and profiles name: the layer-change list (coloredLayer), every profile
  // (replication), else the models' part records; and the adhesion and support cartridges
  // as the engine takes them when adhesion or support is on. models: the same without the
  // support and adhesion. A cartridge the printer model does not have is never used.
  struct CartridgeUse {
    std::vector<bool> used;
    std::vector<bool> models;
  };
  CartridgeUse cartridgeUse(int cartridgeCount, bool coloredLayer, bool replication,
                            const SliceProfileForCommon& common) const;
  // Fills usedCartridgeStateFromIndex and modelCartridgeState with cartridgeUse under the
  // document's common profile.
  void markUsedCartridges(int cartridgeCount, bool coloredLayer, bool replication);

  // Tell the listeners that the scene's models or the profiles were replaced or edited.
  void notifySceneChanged() { emit sceneChanged(); }
  void notifyProfilesChanged() { emit profilesChanged(); }

signals:
  void sceneChanged();
  void profilesChanged();
  void sliceStarted();
  void sliceFinished();

private:
  bool slicing = false;
  GCodeFileState gcodeState = GCodeFileState::None;
};
