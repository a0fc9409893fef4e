/*
 * Measures processor time as the difference between a new clock reading and a stored one.
 */
#include "engine/gcode/TimeKeeper.h"

#include <ctime>

namespace engine {

namespace {

double processorSeconds() { return static_cast<double>(std::clock()) / 1000000.0; }

}  // namespace

TimeKeeper::TimeKeeper() : startTime(processorSeconds()) {}

double TimeKeeper::restart()
{
  const double now = processorSeconds();
  const double elapsed = now - startTime;
  // Time spent since the first reading belongs to neither interval.
  startTime = processorSeconds();
  return elapsed;
}

}  // namespace engine
