#pragma once

#include "engine/SlicerLayer.h"

#include <functional>
#include <vector>

class Volume;
struct SliceLayer;

// Cuts one model's triangles with horizontal planes, one per layer, and chains each
// plane's cuts into polygons. Held by value in its Volume, which points it back at itself.
class Slicer {
public:
  std::vector<SlicerLayer> layers;  // one per slicing plane, lowest first
  Volume* volume = nullptr;         // the model it slices; set by Volume::init

  // The planes run makes for volume: none without a volume or a positive layer height.
  static int planeCount(const Volume* volume, int firstZ, int layerThickness);

  // What a caller does with the planes as run makes them. The planes are handed out to
  // the threads one at a time, and ranks ascend as they are.
  struct PlaneWork {
    // Before the rank-th plane handed out is cut; false leaves it without polygons.
    std::function<bool(int rank)> begin;
    // Once the plane's polygons are made, on the thread that made them: what is made of
    // them is made while they are still in that core's cache, and the memory they are
    // handed back in is taken again for the next plane rather than fresh pages.
    std::function<void(int plane)> done;
  };

  // Rebuilds the planes from the model's world positions: the first at the smaller of
  // firstZ and the model's top, then every layerThickness micrometres up to the top.
  void run(int firstZ, int layerThickness, bool keepOpenAsClosed, bool extensiveStitching, bool clearSegments,
           const PlaneWork& work);
  void run(int firstZ, int layerThickness, bool keepOpenAsClosed, bool extensiveStitching, bool clearSegments)
  {
    run(firstZ, layerThickness, keepOpenAsClosed, extensiveStitching, clearSegments, PlaneWork());
  }

  // Fills layer's islands and open lines from one plane. repairFlags: bit 1 turns every
  // closed polygon the same way, bit 3 bridges narrow gaps (grow and shrink by 1 mm, holes
  // dropped), any bit merges overlapping outlines. Leaves sliceZ and printZ alone.
  static void createLayerWithParts(SliceLayer& layer, SlicerLayer* slicerLayer, int repairFlags);

  // Slices the model on its own, as the model analyses do: runs its slicer (segments
  // kept) and gives it one layer with parts per plane, at the plane's height.
  static void sliceIntoLayers(Volume& volume, int firstZ, int layerThickness, bool keepOpenAsClosed,
                              bool extensiveStitching, int repairFlags);
};
