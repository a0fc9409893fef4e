#pragma once

#include "engine/EngineHost.h"
#include "model/FPoint3.h"
#include "model/Volume.h"

#include <vector>

class JobDocument;

// The window the engine reports to, without a window: no coloured layers, no replication,
// no dialogs; the printing area from the models and the skirt or raft as the main window
// computes it. The headless driver and the benchmarks slice through it; the job itself
// is the document they hand it.
class HeadlessHost : public EngineHost {
public:
  explicit HeadlessHost(JobDocument& document) : document(document) {}

  bool coloredLayerSwitchOn() const override { return false; }
  bool replicationPrintChecked() const override { return false; }
  QWidget* dialogParent() override { return nullptr; }
  void sliceDoesNotFitBed() override {}
  void calculatePrintingArea(int mode) override;
  void getUsedCartridgeStateFromIndex() override;

  JobDocument& document;

  int firstSkirtLineCount = 0;  // skirtLineCount of the first cartridge's settings

  // Models loaded from files are placed on the bed the same way by the headless driver,
  // the benchmarks and the tests. Lengths in millimetres.

  // Box of the as-loaded positions of models loaded together; zero when there are none.
  struct LoadedBox {
    FPoint3 low, high;
  };
  static LoadedBox loadedBox(const std::vector<Volume>& volumes);
  // The middle of the current printer model's bed (Profile::machineProfile), z = 0, in
  // the scene's coordinates, whose origin is the bed's corner for every printer model.
  static FPoint3 bedMiddle();
  // Gives models loaded together their world positions, keeping their places relative
  // to each other: the box's low-x side at x = left, its middle at y = middleY and its
  // bottom on the bed. World positions are truncated to whole micrometres. False, with
  // nothing changed, when a position would not fit the engine's 32-bit micrometres.
  static bool placeOnBed(std::vector<Volume>& volumes, const LoadedBox& box, double left, double middleY);
  // The box of one model's as-loaded positions.
  static LoadedBox boxOf(const Volume& volume) { return LoadedBox{volume.minF(), volume.maxF()}; }
  // What placeOnBed adds to every as-loaded position.
  static FPoint3 bedOffset(const LoadedBox& box, double left, double middleY);
  // Whether every as-loaded position plus the offset fits the engine's 32-bit micrometres.
  static bool fitsAt(const Volume& volume, const FPoint3& offset);
  // The world positions of a model moved without turning or scaling: its as-loaded
  // positions plus the offset, truncated to whole micrometres. The window places a model
  // so through the same rule, so that both give the engine the same micrometres.
  static void placeAt(Volume& volume, const FPoint3& offset);
  // placeOnBed with the models' box in the middle of the bed.
  static bool placeInMiddle(std::vector<Volume>& volumes);
};
