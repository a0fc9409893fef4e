#pragma once

#include <vector>

namespace engine {

// Estimates how long the printer takes for a sequence of moves by imitating the
// firmware's motion planner: every move is a block with a trapezoidal speed profile
// (accelerate, cruise, decelerate) within per-axis speed and acceleration limits, and
// the speed at each junction is limited by the allowed sudden speed change (jerk).
// Millimetres, mm/s, mm/s^2 and seconds throughout.
class TimeEstimateCalculator {
public:
  // A machine position: the three axes and the extruder axis (mm of filament).
  struct Position {
    double X = 0;
    double Y = 0;
    double Z = 0;
    double E = 0;

    Position() = default;
    Position(double x, double y, double z, double e) : X(x), Y(y), Z(z), E(e) {}
    double operator[](int axis) const { return axis == 0 ? X : axis == 1 ? Y : axis == 2 ? Z : E; }
    double& operator[](int axis) { return axis == 0 ? X : axis == 1 ? Y : axis == 2 ? Z : E; }
  };

  // One planned move. Its speed profile (accelEnd to endSpeed) is set by calculate.
  struct Block {
    bool needsTrapezoid = false;   // an end speed changed; the profile must be recomputed
    double accelEnd = 0;           // distance from the start where acceleration stops, mm
    double decelStart = 0;         // distance from the start where deceleration begins, mm
    double startSpeed = 0;         // mm/s
    double endSpeed = 0;           // mm/s
    double junctionSpeed = 0;      // planned speed at the junction where the move begins, mm/s
    double junctionSpeedMax = 0;   // largest speed that junction allows, mm/s
    bool reachesNominal = false;   // long enough to reach its nominal speed
    double nominalSpeed = 0;       // cruise speed, mm/s
    double longestAxisTravel = 0;  // largest absolute travel of any axis, mm
    double pathLength = 0;         // mm
    double acceleration = 0;       // mm/s^2
    Position axisDelta;            // signed travel per axis, mm
    Position axisDistance;         // absolute travel per axis, mm
  };

  // The end speed of the last planned move; enters the entry speed limit as its square.
  static constexpr double MINIMUM_PLANNER_SPEED = 0.05;

  // Machine limits, loaded by updateInitValue.
  double axisSpeedMax[4] = {0, 0, 0, 0};  // X, Y, Z, E, mm/s
  double speedFloor = 0;                  // smallest planned speed, mm/s
  double baseAcceleration = 0;            // before the per-axis limits, mm/s^2
  double axisAccelMax[4] = {0, 0, 0, 0};  // X, Y, Z, E, mm/s^2
  double jerkXY = 0;                      // mm/s
  double jerkZ = 0;                       // mm/s
  double jerkE = 0;                       // mm/s

  Position lastAxisSpeed;      // per-axis speeds of the last planned move, mm/s
  double lastCruiseSpeed = 0;  // nominal speed of the last planned move, mm/s
  Position position;           // where the last planned move ended
  std::vector<Block> moves;    // planned since the last reset or clear

  // Copies the thirteen motion limits of the current printer model.
  void updateInitValue();
  // Sets every limit at once, in the order updateInitValue reads them.
  void setLimits(double maxFeedrateX, double maxFeedrateY, double maxFeedrateZ, double maxFeedrateE, double minFeedrate,
                 double acceleration, double maxAccelerationX, double maxAccelerationY, double maxAccelerationZ,
                 double maxAccelerationE, double maxJerkXY, double maxJerkZ, double maxJerkE);

  void setPosition(const Position& newPosition) { position = newPosition; }
  // Takes other's limits and the end of its last move (position and speeds), so that
  // the next move planned here is timed as it would be there; the list stays.
  void continueFrom(const TimeEstimateCalculator& other);
  // Appends the move from the current position to target at feedrate (mm/s). A move of
  // no length is ignored, and so is one the limits leave no speed or acceleration for.
  void plan(const Position& target, double feedrate);
  // Plans the junction speeds of the listed moves and returns the time they take, s.
  double calculate();
  // Empties the list; limits, position and last speeds stay.
  void reset() { moves.clear(); }
  // Empties the list and zeroes the position and the last speeds; the limits stay.
  void clear();

  void calculate_trapezoid_for_block(Block* block, double entryFactor, double exitFactor);
  void reverse_pass();
  void forward_pass();
  void recalculate_trapezoids();
  void planner_reverse_pass_kernel(Block* previous, Block* current, Block* next);
  void planner_forward_pass_kernel(Block* previous, Block* current, Block* next);
};

}  // namespace engine
