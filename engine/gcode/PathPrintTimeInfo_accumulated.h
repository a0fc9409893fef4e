#pragma once

namespace engine {

// The estimated print time of one planned path, for placing the preheat command.
struct PathPrintTimeInfo_accumulated {
  int pathIndex = -1;             // index in the planner's paths; -1 when not timed
  double accumulatedTime = -1.0;  // seconds of the timed paths of the same cartridge so far, this one included
  int extruder = 0;               // cartridge of the path

  PathPrintTimeInfo_accumulated() = default;
  PathPrintTimeInfo_accumulated(int pathIndex, double accumulatedTime, int extruder)
      : pathIndex(pathIndex), accumulatedTime(accumulatedTime), extruder(extruder)
  {
  }
};

}  // namespace engine
