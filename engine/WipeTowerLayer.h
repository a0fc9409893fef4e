#pragma once

#include "model/Polygons.h"

// The wipe tower's regions on one layer, micrometres.
struct WipeTowerLayer {
  engine::Polygons outerRing;  // the outer square minus ringHole
  engine::Polygons ringHole;   // the square cut out of the outer one; not printed
  engine::Polygons innerCore;  // the inner square

  void clear()
  {
    outerRing.clear();
    ringHole.clear();
    innerCore.clear();
  }
};
