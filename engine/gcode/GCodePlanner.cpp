/*
 * Builds the list of paths of one layer and adjusts its timing. The add functions end in a few
 * primitives that append points to the latest path, or open a new one, and move previousPosition
 * and lastPosition along, so the order of calls is the print order. Travels are routed or marked
 * for retraction as they are added. Once the paths are complete, forceMinimalLayerTime derives
 * extrudeSpeedFactor and extraTime from them. endPosition reads extraTime, so it has to be asked
 * after that.
 */
#include "engine/gcode/GCodePlanner.h"

#include "engine/gcode/PathOrderOptimizer.h"
#include "profile/ProfileCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

using ClipperLib::IntPoint;

namespace {

// Takes micrometres and returns millimetres, so that dividing by a speed in mm/s gives seconds: a
// difference of 3000 by 4000 is 5 mm.
double distanceMm(IntPoint a, IntPoint b)
{
  const double dx = static_cast<double>(a.X - b.X) / 1000.0;
  const double dy = static_cast<double>(a.Y - b.Y) / 1000.0;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Takes the start from the writer at the moment of construction, so it fits only when the writer
// already stands where this layer begins.
GCodePlanner::GCodePlanner(GCodeExport& gcode, const std::vector<int>& travelSpeeds,
                           const std::vector<int>& retractionMinimalDistances, bool spiralize)
    : GCodePlanner(gcode, travelSpeeds, retractionMinimalDistances, spiralize, gcode.getPositionXY(),
                   gcode.getExtruderNr())
{
}

GCodePlanner::GCodePlanner(GCodeExport& gcode, const std::vector<int>& travelSpeeds,
                           const std::vector<int>& retractionMinimalDistances, bool spiralize, IntPoint start,
                           int extruder)
    : gcode(gcode),
      startPosition(start),
      startExtruder(extruder),
      retractionMinimalDistances(retractionMinimalDistances)
{
  lastPosition = start;
  previousPosition = lastPosition;
  // Paths keep pointers to these elements and are told apart by them, so the vector must not grow
  // once a path has been added.
  travelConfigs.reserve(travelSpeeds.size() + 1);
  for (const int speed : travelSpeeds) travelConfigs.emplace_back(speed, 0, "travel", spiralize);
  // Travels need a configuration even when no cartridge speed was given.
  if (travelConfigs.empty()) travelConfigs.emplace_back(0, 0, "travel", spiralize);
  currentExtruder = extruder;
}

GCodePathConfig* GCodePlanner::currentTravelConfig()
{
  // A cartridge number out of range falls back to the first entry, which the constructor makes
  // sure exists.
  const bool valid = currentExtruder >= 0 && static_cast<std::size_t>(currentExtruder) < travelConfigs.size();
  return &travelConfigs[valid ? static_cast<std::size_t>(currentExtruder) : 0];
}

GCodePath* GCodePlanner::getLatestPathWithConfig(GCodePathConfig* config)
{
  return getLatestPathWithConfigAndUserExtruder(config, currentExtruder);
}

// Extends the last path only when it has the very same configuration object, compared by address,
// and is not finished. The cartridge is not compared: an extended path keeps the one it was opened
// with, so call forceNewPathStart first where that matters. The returned pointer holds only until
// another path is added, as the vector may move its elements.
GCodePath* GCodePlanner::getLatestPathWithConfigAndUserExtruder(GCodePathConfig* config, int extruder)
{
  if (!paths.empty() && paths.back().config == config && !paths.back().finished) return &paths.back();
  paths.emplace_back();
  GCodePath& path = paths.back();
  path.config = config;
  path.extruder = extruder;
  return &path;
}

void GCodePlanner::forceNewPathStart()
{
  if (!paths.empty()) paths.back().finished = true;
}

void GCodePlanner::addTravel(IntPoint p) { addTravelTo(p, getLatestPathWithConfig(currentTravelConfig())); }

void GCodePlanner::addTravelWithUserExtruder(IntPoint p, int extruder)
{
  addTravelTo(p, getLatestPathWithConfigAndUserExtruder(currentTravelConfig(), extruder));
}

// Appends a travel to p, by way of the comb's waypoints where it finds a route, and decides on
// retraction. The retract flag is only ever set here, never cleared, so one retracting travel
// marks the whole path it shares with its neighbours.
void GCodePlanner::addTravelTo(IntPoint p, GCodePath* path)
{
  const bool valid =
      currentExtruder >= 0 && static_cast<std::size_t>(currentExtruder) < retractionMinimalDistances.size();
  // With no distances at all the limit is 0, which makes any travel that really moves a long one.
  const std::int64_t r = valid ? retractionMinimalDistances[static_cast<std::size_t>(currentExtruder)]
                               : (retractionMinimalDistances.empty() ? 0 : retractionMinimalDistances[0]);
  // With a limit of 1500, a travel of 1200 by 1000 passes both single checks, but 2440000 exceeds
  // 2250000, so it counts as long.
  const std::int64_t dx = lastPosition.X - p.X;
  const std::int64_t dy = lastPosition.Y - p.Y;
  // The squares are formed only once both differences are known to be small.
  const bool longTravel = std::llabs(dx) > r || std::llabs(dy) > r || dx * dx + dy * dy > r * r;

  // The first matching case wins. This one retracts whatever the length, and it leaves
  // forceRetraction pending.
  if (retractWhenCombing && comb) {
    std::vector<IntPoint> waypoints;
    if (comb->calc(lastPosition, p, waypoints))
      path->points.insert(path->points.end(), waypoints.begin(), waypoints.end());
    path->retract = true;
  } else if (forceRetraction) {
    if (longTravel) path->retract = true;
    // The request is used up by this travel even when it was too short to retract. The comb is not
    // asked, so the travel goes straight.
    forceRetraction = false;
  } else if (comb) {
    // A combed travel needs no retraction; only when the comb finds no route does the move go
    // straight and retract if long.
    std::vector<IntPoint> waypoints;
    if (comb->calc(lastPosition, p, waypoints))
      path->points.insert(path->points.end(), waypoints.begin(), waypoints.end());
    else if (longTravel)
      path->retract = true;
  } else if (alwaysRetract) {
    if (longTravel) path->retract = true;
  }

  // Only end points are stored; a move starts where the one before it ended, possibly in the
  // previous path.
  path->points.push_back(p);
  previousPosition = lastPosition;
  lastPosition = p;
}

void GCodePlanner::addExtrusionMove(IntPoint p, GCodePathConfig* config)
{
  getLatestPathWithConfig(config)->points.push_back(p);
  previousPosition = lastPosition;
  lastPosition = p;
}

void GCodePlanner::addExtrusionMoveWithUserExturder(IntPoint p, GCodePathConfig* config, int extruder)
{
  getLatestPathWithConfigAndUserExtruder(config, extruder)->points.push_back(p);
  previousPosition = lastPosition;
  lastPosition = p;
}

// Works on a copy of the position, and adds a travel only if the result really lies inside, so a
// failed attempt changes nothing.
void GCodePlanner::moveInsideCombBoundary(int distance)
{
  if (!comb || comb->boundary.inside(lastPosition, false)) return;
  IntPoint p = lastPosition;
  if (!comb->moveInside(&p, distance)) return;
  // A second step helps where the first one landed on the border of a narrow region.
  comb->moveInside(&p, distance);
  if (comb->boundary.inside(p, false)) {
    addTravel(p);
    // Closing the path keeps the next travel, and any retraction it asks for, apart from this
    // short step.
    forceNewPathStart();
  }
}

// Travels to the start vertex and extrudes round the loop: with 4 points and start 2 the extrusion
// visits 3, 0, 1, 2. Two points give one line without a way back, a single point only the travel.
// A negative start index adds nothing.
void GCodePlanner::addPolygon(ConstPolygonRef polygon, int startIndex, GCodePathConfig* config)
{
  const std::size_t n = polygon.size();
  if (n == 0 || startIndex < 0) return;
  const std::size_t s = static_cast<std::size_t>(startIndex) % n;
  addTravel(polygon[s]);
  for (std::size_t i = 1; i < n; ++i) addExtrusionMove(polygon[(s + i) % n], config);
  if (n > 2) addExtrusionMove(polygon[s], config);
}

void GCodePlanner::addPolygonWithUserExtruder(ConstPolygonRef polygon, int startIndex, GCodePathConfig* config,
                                              int extruder)
{
  const std::size_t n = polygon.size();
  if (n == 0 || startIndex < 0) return;
  const std::size_t s = static_cast<std::size_t>(startIndex) % n;
  addTravelWithUserExtruder(polygon[s], extruder);
  for (std::size_t i = 1; i < n; ++i) addExtrusionMoveWithUserExturder(polygon[(s + i) % n], config, extruder);
  if (n > 2) addExtrusionMoveWithUserExturder(polygon[s], config, extruder);
}

void GCodePlanner::addPolygonsByOptimizer(const Polygons& polygons, GCodePathConfig* config)
{
  // The search starts at lastPosition, so moves added earlier influence the order. In the result,
  // startIndex is indexed by polygon, not by place in the order.
  PathOrderOptimizer optimizer(lastPosition);
  optimizer.addPolygons(polygons);
  optimizer.optimize();
  for (const int index : optimizer.order)
    addPolygon(polygons[static_cast<std::size_t>(index)], optimizer.startIndex[static_cast<std::size_t>(index)],
               config);
}

void GCodePlanner::addPolygonsByOptimizerWithUserExtruder(const Polygons& polygons, GCodePathConfig* config,
                                                          int extruder)
{
  PathOrderOptimizer optimizer(lastPosition);
  optimizer.addPolygons(polygons);
  optimizer.optimize();
  for (const int index : optimizer.order)
    addPolygonWithUserExtruder(polygons[static_cast<std::size_t>(index)],
                               optimizer.startIndex[static_cast<std::size_t>(index)], config, extruder);
}

// Returns the optimizer filled but not yet run, since the callers use different optimize
// functions. previousPosition and lastPosition together give it both ends of the last move.
PathOrderOptimizer GCodePlanner::weightedOptimizer(const Polygons& polygons) const
{
  PathOrderOptimizer optimizer(lastPosition);
  optimizer.angleInWeight = angleInWeight;
  optimizer.edgeAngleWeight = edgeAngleWeight;
  optimizer.distanceWeight = distanceWeight;
  optimizer.priorPoint = previousPosition;
  optimizer.addPolygons(polygons);
  return optimizer;
}

void GCodePlanner::addPolygonsByOptimizer_insetToinfill_filteredTheta(const Polygons& polygons, GCodePathConfig* config)
{
  PathOrderOptimizer optimizer = weightedOptimizer(polygons);
  optimizer.optimize_insetToinfill_filteringTheta(thetaDegrees);
  for (const int index : optimizer.order)
    addPolygon(polygons[static_cast<std::size_t>(index)], optimizer.startIndex[static_cast<std::size_t>(index)],
               config);
}

// Walks the loop until only preretractLength is left, splits the edge there and prints the rest
// with preretractConfig. For a square with 10000 sides and a length of 5000, splitAt is 35000:
// three edges make 30000, so the fourth is split halfway.
void GCodePlanner::addPolygonWithPreretraction(ConstPolygonRef polygon, int startIndex, GCodePathConfig* config,
                                               GCodePathConfig* preretractConfig, int preretractLength)
{
  const std::size_t n = polygon.size();
  if (n == 0 || startIndex < 0) return;
  const std::size_t s = static_cast<std::size_t>(startIndex) % n;
  const float perimeter = singlePrecisionPerimeter(polygon);
  // A length of zero, or one that covers the whole loop, leaves nothing to split, so the loop is
  // printed with config alone.
  if (preretractLength == 0 || static_cast<float>(preretractLength) >= perimeter) {
    addPolygon(polygon, startIndex, config);
    return;
  }

  const float splitAt = perimeter - static_cast<float>(preretractLength);
  addTravel(polygon[s]);
  float walked = 0;
  IntPoint previous = polygon[s];
  // One lap at most: when the split is never reached (a negative length, or rounding
  // that keeps the sum below it) the loop is printed plainly.
  for (std::size_t i = 0; i < n; ++i) {
    const IntPoint vertex = polygon[(s + 1 + i) % n];
    const float edge = static_cast<float>(truncatedLength(vertex, previous));
    if (walked + edge < splitAt) {
      addExtrusionMove(vertex, config);
      walked += edge;
      previous = vertex;
      continue;
    }
    // The fraction of this edge that still belongs to config; 0.5 in the example of the square.
    const float t = edge > 0 ? (splitAt - walked) / edge : 0.0f;
    const IntPoint split(
        static_cast<ClipperLib::cInt>(static_cast<float>(previous.X) + t * static_cast<float>(vertex.X - previous.X)),
        static_cast<ClipperLib::cInt>(static_cast<float>(previous.Y) + t * static_cast<float>(vertex.Y - previous.Y)));
    addExtrusionMove(split, config);
    // Starting at i, not i + 1, prints the remainder of the split edge too, and the last index
    // leads back to the start vertex.
    for (std::size_t j = i; j < n; ++j) addExtrusionMove(polygon[(s + 1 + j) % n], preretractConfig);
    return;
  }
}

// Adds no travel of its own, so the nozzle should already stand at the start vertex, as it does
// after a closed loop. The index wraps, so a length beyond the perimeter goes on into another lap:
// 45000 on a loop of 40000 is one lap and 5000 more.
void GCodePlanner::addPolygonWithOverMove(ConstPolygonRef polygon, int startIndex, GCodePathConfig* overmoveConfig,
                                          int overmoveLength)
{
  const std::size_t n = polygon.size();
  if (overmoveLength == 0 || n == 0 || startIndex < 0) return;
  const std::int64_t perimeter = polygon.perimeter();
  // A polygon without length would be walked round forever without covering the length.
  if (perimeter <= 0 || overmoveLength < 0) return;

  const std::size_t s = static_cast<std::size_t>(startIndex) % n;
  IntPoint previous = polygon[s];
  double walked = 0;
  for (std::size_t k = s + 1;; ++k) {
    const IntPoint vertex = polygon[k % n];
    const double edge = static_cast<double>(truncatedLength(vertex, previous));
    if (walked + edge < overmoveLength) {
      addExtrusionMove(vertex, overmoveConfig);
      walked += edge;
      previous = vertex;
      continue;
    }
    // The edge cannot be zero here: walked is still below overmoveLength, and only a positive edge
    // can reach it.
    const float t = static_cast<float>((overmoveLength - walked) / edge);
    const double ratio = t;
    addExtrusionMove(IntPoint(static_cast<ClipperLib::cInt>(previous.X + ratio * (vertex.X - previous.X)),
                              static_cast<ClipperLib::cInt>(previous.Y + ratio * (vertex.Y - previous.Y))),
                     overmoveConfig);
    return;
  }
}

void GCodePlanner::addPolygonWithPreretractionAndOvermoving(ConstPolygonRef polygon, int startIndex,
                                                            GCodePathConfig* config, GCodePathConfig* preretractConfig,
                                                            GCodePathConfig* overmoveConfig, int preretractLength,
                                                            int overmoveLength)
{
  // The loop has to come first, because it brings the nozzle back to the start vertex from which
  // the over move continues.
  addPolygonWithPreretraction(polygon, startIndex, config, preretractConfig, preretractLength);
  addPolygonWithOverMove(polygon, startIndex, overmoveConfig, overmoveLength);
}

void GCodePlanner::addPolygonsByOptimizerWithPreretractionAndOvermoving(const Polygons& polygons,
                                                                        GCodePathConfig* config,
                                                                        GCodePathConfig* preretractConfig,
                                                                        GCodePathConfig* overmoveConfig,
                                                                        int preretractLength, int overmoveLength)
{
  PathOrderOptimizer optimizer = weightedOptimizer(polygons);
  optimizer.optimize_overmoving_filteringTheta(overmoveLength, thetaDegrees);
  // Each over move follows its own loop directly, before the travel to the next polygon takes the
  // nozzle away.
  for (const int index : optimizer.order) {
    const ConstPolygonRef polygon = polygons[static_cast<std::size_t>(index)];
    const int start = optimizer.startIndex[static_cast<std::size_t>(index)];
    addPolygonWithPreretraction(polygon, start, config, preretractConfig, preretractLength);
    addPolygonWithOverMove(polygon, start, overmoveConfig, overmoveLength);
  }
}

// Measures the layer at its configured speeds, then lowers the extrusion speed as far as the
// minimal feedrate allows and records the time still missing. The limits of the current cartridge
// apply to the whole layer, whichever cartridges its paths use; without an entry for it nothing
// changes.
void GCodePlanner::forceMinimalLayerTime(const std::vector<double>& minimalLayerTimes,
                                         const std::vector<int>& minimalFeedrates)
{
  if (currentExtruder < 0 || static_cast<std::size_t>(currentExtruder) >= minimalLayerTimes.size() ||
      static_cast<std::size_t>(currentExtruder) >= minimalFeedrates.size())
    return;
  const double minimalTime = minimalLayerTimes[static_cast<std::size_t>(currentExtruder)];
  // A minimal speed of 0 would let the factor fall to nothing and the moves to F0.
  const int minimalFeedrate =
      std::max(ProfileCheck::slowestSpeed, minimalFeedrates[static_cast<std::size_t>(currentExtruder)]);

  // The first path does not store where its first move begins, so the measuring starts from the
  // layer's start position.
  IntPoint position = startPosition;
  double travelTime = 0;
  double extrudeTime = 0;
  for (const GCodePath& path : paths) {
    for (const IntPoint& p : path.points) {
      const double length = distanceMm(p, position);
      position = p;
      // A configuration without speed has no time to give; it is left out rather than
      // divided by.
      if (path.config == nullptr || path.config->speed <= 0) continue;
      if (path.config->lineWidth == 0)
        travelTime += length / path.config->speed;
      else
        extrudeTime += length / path.config->speed;
    }
  }
  // Without extrusion there is nothing to slow down, and a layer that is long enough needs no
  // change.
  if (extrudeTime <= 0 || travelTime + extrudeTime >= minimalTime) return;

  // Travels keep their speed, so extrusion has to fill the rest: with 10 s minimal, 2 s travel and
  // 4 s extrusion the factor is 4 / 8 = 0.5. The lower bound of 1 s keeps the divisor positive
  // when travel nearly fills the time.
  double factor = extrudeTime / std::max(1.0, minimalTime - travelTime);
  for (const GCodePath& path : paths) {
    if (path.config == nullptr || path.config->lineWidth == 0 || path.config->speed <= 0) continue;
    // Raises the factor until this path keeps the minimal feedrate: at 40 mm/s and a minimum of
    // 25, 0.5 would give 20, so it becomes 0.625. It only grows here, so paths checked earlier
    // still hold.
    if (minimalFeedrate > static_cast<int>(factor * path.config->speed))
      factor = static_cast<double>(minimalFeedrate) / path.config->speed;
  }
  // The percentage can only go down. A factor above 1, from a path configured slower than the
  // minimum, therefore never speeds the layer up; the percentage already set is used instead.
  if (extrudeSpeedFactor > 100 * factor)
    extrudeSpeedFactor = std::max(1, static_cast<int>(100 * factor));
  else
    factor = extrudeSpeedFactor / 100.0;

  // In the example 10 - 4 / 0.625 - 2 leaves 1.6 s to wait. A remainder of up to 0.1 s is ignored.
  const double extra = minimalTime - extrudeTime / factor - travelTime;
  if (extra > 0.1) extraTime = extra;
}

// Uses the configured speed without the output factors. Index 0 gives 0, since the start of that
// move is not stored in the path.
double GCodePlanner::calculateNaivePrintTotalTime(bool, bool, GCodePath* path, int index) const
{
  if (path == nullptr || index <= 0 || static_cast<std::size_t>(index) >= path->points.size() ||
      path->config == nullptr || path->config->speed <= 0)
    return 0.0;
  const std::size_t i = static_cast<std::size_t>(index);
  return distanceMm(path->points[i], path->points[i - 1]) / path->config->speed;
}

// Replaces pointers to outside configurations by pointers to copies. Afterwards the original
// pointer no longer matches the last path, so adding with it would open a new one.
void GCodePlanner::ownPathConfigs()
{
  std::vector<std::pair<const GCodePathConfig*, GCodePathConfig*>> copies;
  const auto plannerOwned = [&](const GCodePathConfig* config) {
    for (const GCodePathConfig& travel : travelConfigs) {
      if (config == &travel) return true;
    }
    return false;
  };
  for (GCodePath& path : paths) {
    if (path.config == nullptr || plannerOwned(path.config)) continue;
    // One copy per configuration, so that paths that shared one still compare equal.
    const auto known =
        std::find_if(copies.begin(), copies.end(), [&](const auto& c) { return c.first == path.config; });
    if (known != copies.end()) {
      path.config = known->second;
      continue;
    }
    // A deque keeps the addresses of its elements when it grows at the end, which the pointers in
    // the paths rely on.
    ownedConfigs.push_back(*path.config);
    copies.emplace_back(path.config, &ownedConfigs.back());
    path.config = &ownedConfigs.back();
  }
}

IntPoint GCodePlanner::endPosition(bool liftHead) const
{
  IntPoint end = startPosition;
  for (const GCodePath& path : paths) {
    // A path without a configuration or without points does not move the end position.
    if (path.config != nullptr && !path.points.empty()) end = path.points.back();
  }
  // The wait of a short layer moves the nozzle aside.
  if (liftHead && extraTime > 0) end.X += 20000;
  return end;
}

// Unlike endPosition, this also counts a path without points, as long as it has a configuration.
int GCodePlanner::endExtruder() const
{
  int extruder = startExtruder;
  for (const GCodePath& path : paths) {
    if (path.config != nullptr) extruder = path.extruder;
  }
  return extruder;
}

}  // namespace engine
