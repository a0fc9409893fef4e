/*
 * Turns a sequence of target positions into an estimated duration. plan converts each move into a
 * block with a cruise speed, an acceleration and a provisional junction speed, using the previous
 * move's speeds kept in the object. calculate then runs the reverse, forward and trapezoid passes
 * over the whole list, in that order, and adds up the three phases of each block. The limits have
 * to be set before planning, because a block takes its speeds and acceleration from them at that
 * moment.
 */
#include "engine/gcode/TimeEstimateCalculator.h"

#include "profile/Profile.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// Distance needed to go from initialRate to targetRate at the given acceleration. The
// firmware works in single precision; the squares are taken the same way so that the
// estimate follows it.
double estimateAccelerationDistance(double initialRate, double targetRate, double acceleration)
{
  const float a = static_cast<float>(acceleration);
  if (a == 0.0f) return 0.0;
  const float from = static_cast<float>(initialRate);
  const float to = static_cast<float>(targetRate);
  // From 10 to 50 mm/s at 1000 mm/s^2 this leads to (2500 - 100) / 2000 = 1.2 mm. For braking,
  // both the difference and the acceleration are negative, so the distance comes out positive
  // again.
  const float squares = to * to - from * from;
  return static_cast<float>(static_cast<double>(squares) / (2.0 * static_cast<double>(a)));
}

// Distance after which to start decelerating so that the final rate is reached exactly
// at the end of a move too short to cruise.
double intersectionDistance(double initialRate, double finalRate, double acceleration, double distance)
{
  if (acceleration == 0.0) return 0.0;
  // With 10 mm/s at both ends, 1000 mm/s^2 and 2 mm, this is 4000 / 4000 = 1 mm, the middle of the
  // move.
  return (2.0 * acceleration * distance - initialRate * initialRate + finalRate * finalRate) / (4.0 * acceleration);
}

// Largest speed from which the target speed can still be reached over the distance.
double maxAllowableSpeed(double acceleration, double targetSpeed, double distance)
{
  // Callers pass the acceleration negated, which turns the subtraction into a sum: -1000 mm/s^2,
  // target 0 and 1 mm give sqrt(2000), about 44.7 mm/s.
  return std::sqrt(targetSpeed * targetSpeed - 2.0 * acceleration * distance);
}

// Solves distance = v * t + a * t^2 / 2 for t. From rest at 1000 mm/s^2 over 5 mm, the speed
// reached is 100 mm/s and the time 0.1 s.
double accelerationTime(double startSpeed, double acceleration, double distance)
{
  if (acceleration == 0.0) return 0.0;
  return (std::sqrt(startSpeed * startSpeed + 2.0 * acceleration * distance) - startSpeed) / acceleration;
}

}  // namespace

void TimeEstimateCalculator::updateInitValue()
{
  const MachineData& m = Profile::machineProfile;
  setLimits(m.machine_max_feedrate_X.value, m.machine_max_feedrate_Y.value, m.machine_max_feedrate_Z.value,
            m.machine_max_feedrate_E.value, m.machine_min_feedrate.value, m.machine_acceleration.value,
            m.machine_max_acceleration_X.value, m.machine_max_acceleration_Y.value, m.machine_max_acceleration_Z.value,
            m.machine_max_acceleration_E.value, m.machine_max_jerk_XY.value, m.machine_max_jerk_Z.value,
            m.machine_max_jerk_E.value);
}

void TimeEstimateCalculator::setLimits(double maxFeedrateX, double maxFeedrateY, double maxFeedrateZ,
                                       double maxFeedrateE, double minFeedrate, double acceleration,
                                       double maxAccelerationX, double maxAccelerationY, double maxAccelerationZ,
                                       double maxAccelerationE, double maxJerkXY, double maxJerkZ, double maxJerkE)
{
  axisSpeedMax[0] = maxFeedrateX;
  axisSpeedMax[1] = maxFeedrateY;
  axisSpeedMax[2] = maxFeedrateZ;
  axisSpeedMax[3] = maxFeedrateE;
  speedFloor = minFeedrate;
  baseAcceleration = acceleration;
  axisAccelMax[0] = maxAccelerationX;
  axisAccelMax[1] = maxAccelerationY;
  axisAccelMax[2] = maxAccelerationZ;
  axisAccelMax[3] = maxAccelerationE;
  jerkXY = maxJerkXY;
  jerkZ = maxJerkZ;
  jerkE = maxJerkE;
}

void TimeEstimateCalculator::continueFrom(const TimeEstimateCalculator& other)
{
  std::copy(std::begin(other.axisSpeedMax), std::end(other.axisSpeedMax), std::begin(axisSpeedMax));
  speedFloor = other.speedFloor;
  baseAcceleration = other.baseAcceleration;
  std::copy(std::begin(other.axisAccelMax), std::end(other.axisAccelMax), std::begin(axisAccelMax));
  jerkXY = other.jerkXY;
  jerkZ = other.jerkZ;
  jerkE = other.jerkE;
  lastAxisSpeed = other.lastAxisSpeed;
  lastCruiseSpeed = other.lastCruiseSpeed;
  position = other.position;
}

void TimeEstimateCalculator::clear()
{
  lastAxisSpeed = Position();
  lastCruiseSpeed = 0;
  position = Position();
  moves.clear();
}

void TimeEstimateCalculator::plan(const Position& target, double feedrate)
{
  Block block;
  for (int axis = 0; axis < 4; ++axis) {
    block.axisDelta[axis] = target[axis] - position[axis];
    block.axisDistance[axis] = std::fabs(block.axisDelta[axis]);
    block.longestAxisTravel = std::max(block.longestAxisTravel, block.axisDistance[axis]);
  }
  // Without travel the path length would stay zero and be divided by below.
  if (!(block.longestAxisTravel > 0.0)) return;

  // The floor raises slow requests, but the axis limits below can still bring the speed under it.
  double nominal = std::max(feedrate, speedFloor);

  const double dx = block.axisDelta.X;
  const double dy = block.axisDelta.Y;
  const double dz = block.axisDelta.Z;
  block.pathLength = std::sqrt(static_cast<float>(dx * dx + dy * dy + dz * dz));
  // A move of the extruder alone has no length in X, Y and Z, so its filament travel stands in.
  if (block.pathLength == 0.0) block.pathLength = block.axisDistance.E;
  // Travel too small for single precision on every axis: measure the move by its
  // longest axis rather than divide by zero below.
  if (block.pathLength == 0.0) block.pathLength = block.longestAxisTravel;

  Position axisSpeed;
  double factor = 1.0;
  for (int axis = 0; axis < 4; ++axis) {
    // For 3 mm in X and 4 mm in Y at 100 mm/s the shares are 60 and 80 mm/s. If both axes allow
    // 40, the factors are 0.67 and 0.5; the smaller one scales every axis, giving 30 and 40 mm/s
    // and a nominal 50, so the direction is kept.
    axisSpeed[axis] = block.axisDelta[axis] * nominal / block.pathLength;
    if (std::fabs(axisSpeed[axis]) > axisSpeedMax[axis])
      factor = std::min(factor, axisSpeedMax[axis] / std::fabs(axisSpeed[axis]));
  }
  if (factor < 1.0) {
    for (int axis = 0; axis < 4; ++axis) axisSpeed[axis] *= factor;
    nominal *= factor;
  }

  double acceleration = baseAcceleration;
  for (int axis = 0; axis < 4; ++axis) {
    // The axis's share is tested, but the limit itself becomes the acceleration along the path:
    // 3000 mm/s^2 with a share of 0.6 is 1800, so a limit of 1000 sets 1000. Later axes test the
    // value already changed.
    if (acceleration * block.axisDistance[axis] / block.pathLength > axisAccelMax[axis])
      acceleration = axisAccelMax[axis];
  }

  // Limits of zero (never loaded) leave no speed or acceleration: such a move has no
  // finite time, so it is not planned; the position still follows it.
  if (!(nominal > 0.0) || !(acceleration > 0.0)) {
    position = target;
    return;
  }

  // Entry speed for a move with no usable predecessor: half of each jerk allowance. Z and E count
  // only when the move is faster than their half; with jerkXY 20, jerkZ 0.4 and 1 mm/s in Z, the
  // result is 0.2 mm/s.
  double safeSpeed = jerkXY / 2.0;
  if (std::fabs(axisSpeed.Z) > jerkZ / 2.0) safeSpeed = std::min(safeSpeed, jerkZ / 2.0);
  if (std::fabs(axisSpeed.E) > jerkE / 2.0) safeSpeed = std::min(safeSpeed, jerkE / 2.0);
  safeSpeed = std::min(safeSpeed, nominal);

  double junctionLimit = safeSpeed;
  // The first block of a list starts from safeSpeed even when speeds of an earlier list are still
  // stored.
  if (!moves.empty() && lastCruiseSpeed > 0.0001) {
    const double jx = axisSpeed.X - lastAxisSpeed.X;
    const double jy = axisSpeed.Y - lastAxisSpeed.Y;
    const double xyJerk = std::sqrt(jx * jx + jy * jy);
    // The tightest jerk ratio scales the entry speed. A right-angle turn at 50 mm/s changes the XY
    // velocity by 70.7 mm/s; with jerkXY 20, g is 0.283 and the junction is limited to about 14.1
    // mm/s.
    double g = 1.0;
    if (xyJerk > jerkXY) g = jerkXY / xyJerk;
    const double zJerk = std::fabs(axisSpeed.Z - lastAxisSpeed.Z);
    if (zJerk > jerkZ) g = std::min(g, jerkZ / zJerk);
    const double eJerk = std::fabs(axisSpeed.E - lastAxisSpeed.E);
    if (eJerk > jerkE) g = std::min(g, jerkE / eJerk);
    junctionLimit = std::min(lastCruiseSpeed, nominal * g);
  }

  block.junctionSpeedMax = junctionLimit;
  // The move is treated as if it were the last one, braking to the minimum speed by its end. The
  // reverse pass may raise this provisional entry speed once a following move is known.
  const double allowable = maxAllowableSpeed(-acceleration, MINIMUM_PLANNER_SPEED, block.pathLength);
  block.junctionSpeed = std::min(junctionLimit, allowable);
  block.reachesNominal = nominal <= allowable;
  block.needsTrapezoid = true;
  block.nominalSpeed = nominal;
  block.acceleration = acceleration;

  // Stored only after the junction limit above has been worked out against the previous move's
  // values.
  lastAxisSpeed = axisSpeed;
  lastCruiseSpeed = nominal;
  position = target;

  // The speed profile is left to calculate: every block enters it marked as needing one,
  // and a profile made here would be overwritten there before anything read it.
  moves.push_back(block);
}

// Both factors are fractions of the block's nominal speed.
void TimeEstimateCalculator::calculate_trapezoid_for_block(Block* block, double entryFactor, double exitFactor)
{
  const double nominal = block->nominalSpeed;
  const double acceleration = block->acceleration;
  const double startSpeed = nominal * entryFactor;
  const double endSpeed = nominal * exitFactor;

  double accelerateDistance = estimateAccelerationDistance(startSpeed, nominal, acceleration);
  const double decelerateDistance = estimateAccelerationDistance(nominal, endSpeed, -acceleration);
  double plateauDistance = block->pathLength - accelerateDistance - decelerateDistance;
  // The two ramps overlap. From rest to rest at 100 mm/s and 1000 mm/s^2 each ramp needs 5 mm, so
  // a 6 mm move leaves -4 mm; the ramps then meet at 3 mm and there is no cruise.
  if (plateauDistance < 0) {
    accelerateDistance = intersectionDistance(startSpeed, endSpeed, acceleration, block->pathLength);
    // The meeting point falls outside the move when its length is too short to change between the
    // two end speeds.
    accelerateDistance = std::max(accelerateDistance, 0.0);
    accelerateDistance = std::min(accelerateDistance, block->pathLength);
    plateauDistance = 0;
  }

  block->accelEnd = accelerateDistance;
  block->decelStart = accelerateDistance + plateauDistance;
  block->startSpeed = startSpeed;
  block->endSpeed = endSpeed;
}

void TimeEstimateCalculator::planner_reverse_pass_kernel(Block* /*previous*/, Block* current, Block* next)
{
  if (current == nullptr || next == nullptr) return;
  if (current->junctionSpeed != current->junctionSpeedMax) {
    // The length matters only if the move cannot brake from its nominal speed and its junction
    // limit exceeds the next entry speed; otherwise the limit is taken as it stands.
    if (!current->reachesNominal && current->junctionSpeedMax > next->junctionSpeed) {
      current->junctionSpeed =
          std::min(current->junctionSpeedMax,
                   maxAllowableSpeed(-current->acceleration, next->junctionSpeed, current->pathLength));
    } else {
      current->junctionSpeed = current->junctionSpeedMax;
    }
    current->needsTrapezoid = true;
  }
}

// Lowers an entry speed the previous move is too short to accelerate to. The new value is not
// below the previous entry speed, so that move gains no braking to do.
void TimeEstimateCalculator::planner_forward_pass_kernel(Block* previous, Block* current, Block* /*next*/)
{
  if (previous == nullptr || current == nullptr) return;
  if (!previous->reachesNominal && previous->junctionSpeed < current->junctionSpeed) {
    const double entry =
        std::min(current->junctionSpeed,
                 maxAllowableSpeed(-previous->acceleration, previous->junctionSpeed, previous->pathLength));
    if (entry != current->junctionSpeed) {
      current->junctionSpeed = entry;
      current->needsTrapezoid = true;
    }
  }
}

void TimeEstimateCalculator::reverse_pass()
{
  // The first move is never adjusted: its entry speed is where the previous list ended.
  if (moves.size() < 3) return;
  // Runs backwards because each step reads the entry speed its successor has just been given. The
  // last block keeps the value from plan, which already lets it brake to the minimum speed.
  for (std::size_t i = moves.size() - 2; i >= 1; --i)
    planner_reverse_pass_kernel(&moves[i - 1], &moves[i], &moves[i + 1]);
}

void TimeEstimateCalculator::forward_pass()
{
  // Ascending order lets each step start from an entry speed the step before may have lowered.
  for (std::size_t i = 0; i + 1 < moves.size(); ++i)
    planner_forward_pass_kernel(&moves[i], &moves[i + 1], i + 2 < moves.size() ? &moves[i + 2] : nullptr);
}

void TimeEstimateCalculator::recalculate_trapezoids()
{
  if (moves.empty()) return;
  for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
    Block& current = moves[i];
    const Block& next = moves[i + 1];
    // A block ends at the next block's entry speed, so a change there invalidates this profile
    // too. Only the current flag is cleared, leaving the next block to be recomputed in its own
    // turn.
    if (current.needsTrapezoid || next.needsTrapezoid) {
      calculate_trapezoid_for_block(&current, current.junctionSpeed / current.nominalSpeed,
                                    next.junctionSpeed / current.nominalSpeed);
      current.needsTrapezoid = false;
    }
  }
  // With no successor, the last block is recomputed on every call and ends at the minimum speed.
  Block& last = moves.back();
  calculate_trapezoid_for_block(&last, last.junctionSpeed / last.nominalSpeed,
                                MINIMUM_PLANNER_SPEED / last.nominalSpeed);
  last.needsTrapezoid = false;
}

double TimeEstimateCalculator::calculate()
{
  reverse_pass();
  forward_pass();
  recalculate_trapezoids();

  double total = 0;
  for (const Block& block : moves) {
    const double a = block.acceleration;
    total += accelerationTime(block.startSpeed, a, block.accelEnd);
    total += (block.decelStart - block.accelEnd) / block.nominalSpeed;
    // Braking is timed as its mirror image, speeding up from the end speed. A 20 mm block from
    // rest to rest at 100 mm/s and 1000 mm/s^2 takes 0.1 s for each ramp and 0.1 s for the 10 mm
    // cruise, 0.3 s in all.
    total += accelerationTime(block.endSpeed, a, block.pathLength - block.decelStart);
  }
  return total;
}

}  // namespace engine
