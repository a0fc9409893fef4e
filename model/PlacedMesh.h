#pragma once

#include "model/FPoint3.h"
#include "model/VolumePart.h"

#include <array>
#include <cstdint>
#include <vector>

class Volume;

// What the model writers need of one model, copied out of the scene: a save can then run
// on a thread of its own while the scene goes on changing, and the file still shows the
// model as it was when the save began.
struct PlacedMesh {
  std::vector<FPoint3> positions;                  // one per vertex, in vertex order, millimetres
  std::vector<std::array<std::int32_t, 3>> faces;  // corners of each face, indices into positions
  std::vector<VolumePart> parts;                   // the model's part records, in order

  // The model as its view places, rotates and scales it on the build plate.
  static PlacedMesh world(const Volume& volume);
  // The model at its as-loaded positions.
  static PlacedMesh loaded(const Volume& volume);
};
