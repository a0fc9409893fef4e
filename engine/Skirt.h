#pragma once

#include "model/Polygons.h"

#include <vector>

class DataStorage;

// The skirt: closed lines around everything the first layer prints (every model's first
// layer, the support standing on the plate and the wipe tower), distance away from it,
// to prime the nozzle; at distance 0 they touch the models and form a brim. Replaces the
// scene's skirt with the rings, innermost first. Lengths in micrometres.
//
// Support narrower than about two line widths is left outside. Rings are added beyond
// lineCount, one at a time, until all rings together are at least minimalLength long.
// Holes of a ring smaller than 100 line widths squared are closed. z is the height of the
// first layer, at which the support is taken. Without any first-layer part of a model
// there is no skirt.
void generateSkirt(DataStorage* storage, int distance, int lineWidth, int lineCount, int minimalLength, int z);

// The costly part of the skirt, made ahead so that it can run beside other work: the
// base the rings go around and each of the lineCount rings grown from it. Valid while the
// first layer's islands, the support grid and the wipe tower stay as they were.
class SkirtRings {
public:
  // Takes the base from the scene; no ring is grown yet.
  SkirtRings(DataStorage& storage, int distance, int lineWidth, int lineCount, int z);

  // How many rings there are to grow: lineCount, or none without a first-layer island.
  int ringCount() const { return static_cast<int>(grown.size()); }
  // Grows ring k (0 innermost); rings may be grown side by side.
  void grow(int k);
  // Whether the rings were made for these settings.
  bool madeFor(int distance, int lineWidth, int lineCount, int z) const;
  // generateSkirt from the grown rings; every ring must have been grown.
  void finish(DataStorage* storage, int minimalLength) const;

private:
  // Ring k's region: the base grown by k and a half line widths.
  engine::Polygons ringRegion(int k) const;

  int distance, lineWidth, lineCount, z;  // the settings, as generateSkirt takes them
  engine::Polygons base;                  // the first layer grown by distance
  bool firstLayerPrinted = false;         // some model has an island on the first layer
  std::vector<engine::Polygons> grown;    // ring k: base grown by k and a half line widths
};
