#pragma once

namespace engine {

// A stopwatch over processor time, for timing the program's own work.
class TimeKeeper {
public:
  TimeKeeper();
  // Seconds of processor time since the start; starts again from a fresh reading.
  double restart();

private:
  double startTime;  // processor time at the start, seconds
};

}  // namespace engine
