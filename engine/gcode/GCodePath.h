#pragma once

#include "engine/gcode/GCodePathConfig.h"

#include <polyclipping/clipper.hpp>

#include <vector>

namespace engine {

// One run of moves of a planned layer, written with one path configuration.
struct GCodePath {
  GCodePathConfig* config = nullptr;         // not owned; line width 0 marks a travel
  bool retract = false;                      // retract before the path is written
  int extruder = 0;                          // cartridge the path is printed with
  std::vector<ClipperLib::IntPoint> points;  // end points of its moves, micrometres
  bool finished = false;                     // no point may be appended any more
};

}  // namespace engine
