/*
 * Turns the planned paths of one layer into G-code and estimates when an idle nozzle must start
 * heating again. The public writers all run writeLayer, whose mode decides between raft, model,
 * buffered and length-measuring output. Timing comes first: getPathPrintTimeInfo fills the
 * per-path times and the per-cartridge totals, getPreheatStartTime derives start times from those
 * totals, and writeGCode2 takes both results to place the preheat commands. All methods work on
 * the shared writer gcode, whose position, pathType and nozzle targets carry over from path to
 * path, so the order of calls matters.
 */
#include "engine/gcode/GCodePlanner.h"

#include "common/Cartridge.h"
#include "engine/gcode/GCodeLine.h"
#include "engine/gcode/PathType.h"
#include "profile/ProfileCheck.h"

#include <array>
#include <cmath>
#include <cstring>

// The output half of the layer planner: writing a planned layer through the G-code
// writer, and timing it for the preheat of an idle cartridge.

namespace engine {

using ClipperLib::IntPoint;

namespace {

// Both a negative index, such as that of no cartridge, and one past the end give the missing
// value, so callers can look up an empty list without checking it first.
double valueAt(const std::vector<double>& values, int index, double missing)
{
  return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                       : missing;
}

bool withinReach(IntPoint a, IntPoint b, std::int64_t reach)
{
  const std::int64_t dx = a.X - b.X;
  const std::int64_t dy = a.Y - b.Y;
  // The limits on each axis are tested first, so the squares are only computed for differences no
  // larger than reach. A distance equal to reach still counts as within it.
  return std::llabs(dx) <= reach && std::llabs(dy) <= reach && dx * dx + dy * dy <= reach * reach;
}

}  // namespace

int GCodePlanner::outputSpeed(const GCodePathConfig& config) const
{
  // The factors are percentages and the division truncates: a speed of 50 at a factor of 75 gives
  // 37. A line width of zero marks travel and picks the travel factor.
  const int speed = config.speed * (config.lineWidth != 0 ? extrudeSpeedFactor : travelSpeedFactor) / 100;
  // Only a positive configured speed is raised to the slowest speed; zero or less passes through
  // as computed.
  return config.speed > 0 ? std::max(ProfileCheck::slowestSpeed, speed) : speed;
}

void GCodePlanner::writeGCode(bool liftHead, int layerThickness, bool firstPath)
{
  writeLayer(OutputMode::Raft, liftHead, layerThickness, 0, nullptr, {}, {}, firstPath);
}

// The only entry that hands path times and preheat times on, so the only one whose output can
// contain preheat commands. Both lists must belong to the paths of this layer, because infos is
// read by path index.
void GCodePlanner::writeGCode2(bool liftHead, int layerThickness, int layerNr, std::vector<int>* firstCartridgeList,
                               std::vector<PathPrintTimeInfo_accumulated> infos, std::vector<double> preheatTimes,
                               bool firstPath)
{
  writeLayer(OutputMode::Model, liftHead, layerThickness, layerNr, firstCartridgeList, infos, preheatTimes, firstPath);
}

// The result is the sum of what the writer returns for each extruding or travel point; in the
// other modes writeLayer returns 0.
double GCodePlanner::writeGcode_extrusionPathLength(bool liftHead, int layerThickness, bool firstPath)
{
  return writeLayer(OutputMode::RaftLength, liftHead, layerThickness, 0, nullptr, {}, {}, firstPath);
}

// Passes no path times, so the heater clocks stand still in this mode and nozzle temperatures come
// only from the tool changes.
void GCodePlanner::writeGCode2_ToStorage(bool liftHead, int layerThickness, int layerNr,
                                         std::vector<int>* firstCartridgeList, bool firstPath)
{
  writeLayer(OutputMode::ModelBuffered, liftHead, layerThickness, layerNr, firstCartridgeList, {}, {}, firstPath);
}

double GCodePlanner::writeLayer(OutputMode mode, bool liftHead, int layerThickness, int layerNr,
                                std::vector<int>* firstCartridgeList,
                                const std::vector<PathPrintTimeInfo_accumulated>& infos,
                                const std::vector<double>& preheatTimes, bool firstPath)
{
  const bool buffered = mode == OutputMode::ModelBuffered;
  const bool model = mode == OutputMode::Model || buffered;
  // Owned here so that a section opened at one tool change stays open across the following paths,
  // until the next tool change or the end of the layer releases it.
  std::optional<GCodeExport::StorageScope> holding;  // the section whose text is held back
  if (buffered) gcode.writeComment_ToStorage(false, nullptr, "writeGCode2_ToStorage start point..");
  gcode.preview.clear();
  int lastExtruder = gcode.extruder;
  const GCodePathConfig* lastConfig = nullptr;
  bool switched = false;
  bool firstToolChange = false;
  // Indexed by the printing cartridge, not by the one being heated.
  std::array<bool, GCodeExport::MAX_CARTRIDGES> preheatWritten{};
  // An idle nozzle is preheated for a line it lays later in the layer or on the next one.
  const std::array<std::size_t, GCodeExport::MAX_CARTRIDGES> lastLine = lastLines();
  // A last line at index 0 also stands for a cartridge without lines. That is harmless here, since
  // 0 is not greater than any index.
  const auto printsNext = [&](int cartridge, std::size_t after) {
    const std::size_t u = static_cast<std::size_t>(cartridge);
    return lastLine[u] > after || (u < nextLayerCartridges.size() && nextLayerCartridges[u]);
  };
  // The wait for a nozzle just selected that its preheat did not bring to temperature, put
  // off until the head stands over the wipe tower.
  bool waitPending = false;
  // Per cartridge: the time of its timed paths written so far, which the heaters follow.
  std::array<double, GCodeExport::MAX_CARTRIDGES> heatClock{};
  // Accumulated times are totals per cartridge, so only the growth since the last call is passed
  // on: totals of 4 and then 10 pass 4 and then 6. Untimed paths carry -1 and are skipped.
  const auto passPathTime = [&](std::size_t k) {
    if (!model || k >= infos.size() || infos[k].accumulatedTime < 0 || !GCodeExport::validCartridge(infos[k].extruder))
      return;
    double& clock = heatClock[static_cast<std::size_t>(infos[k].extruder)];
    gcode.passNozzleTime(infos[k].accumulatedTime - clock);
    clock = infos[k].accumulatedTime;
  };
  double extruded = 0;

  // The first extrusion of the print: from where the start code left the nozzle to the
  // first point, at the raft base or bottom layer speed.
  const bool onRaft = gcode.platformAdhesion == codeOf(AdhesionType::Raft);
  const int firstSpeed = static_cast<int>(onRaft ? gcode.raftFirstSpeed : gcode.firstLayerSpeed);
  const int firstWidth = static_cast<int>(gcode.firstLayerWidth);

  // Only the last spiralized path of the layer rises.
  std::size_t lastSpiral = paths.size();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (paths[i].config != nullptr && paths[i].config->spiralize) lastSpiral = i;
  }

  GCodeLine line;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    GCodePath& path = paths[i];
    if (path.config == nullptr) continue;
    const GCodePathConfig& config = *path.config;
    // Only the path at index 0 can start with the special first move, whatever the caller passed.
    if (i > 0) firstPath = false;

    // A path that changes the cartridge goes through the tool change instead of the plain
    // retraction, so its own retract flag is not looked at.
    if (path.extruder != lastExtruder) {
      if (buffered)
        writeToolChangeBuffered(path.extruder, layerNr, firstCartridgeList, firstToolChange, holding);
      else if (model)
        writeToolChange(path.extruder, layerNr, firstCartridgeList, preheatTimes, firstToolChange);
      else
        gcode.switchExtruder(path.extruder);
      lastExtruder = path.extruder;
      switched = true;
      if (model && !buffered && gcode.nozzleBelowPrint(path.extruder)) {
        // If the first line after the change lies on the wipe tower, the wait is put off until the
        // travel there is written. Otherwise it is done at once, beside the print, before any path
        // of the new cartridge.
        waitPending = firstLineOnWipeTower(i);
        if (!waitPending) writeWaitClearOfPrint(path.extruder);
      }
    } else if (path.retract) {
      gcode.writeRetraction(false);
    }
    // Travel paths pass by while the wait is pending, so the head has already moved when the first
    // line-laying path gets here. The restart is held back with it, because it would return to
    // print height before the nozzle is hot.
    if (waitPending && laysLine(path)) {
      // Over the tower, where its first line starts: the bed comes back up after the wait.
      gcode.writeNozzleWait(path.extruder);
      waitPending = false;
      if (switched) {
        writeRestartAfterToolChange(firstToolChange);
        switched = false;
        firstToolChange = false;
      }
    }

    // Travel does not update lastConfig, so wall, travel, wall with the same config gives one TYPE
    // comment and not two. The comparison is by pointer, so two configs with equal names are still
    // announced separately.
    if (path.config != lastConfig && std::strcmp(config.name, "travel") != 0) {
      gcode.writeComment("TYPE:%s", config.name);
      if (mode != OutputMode::RaftLength) gcode.writeComment("EXTRUDER : %d", gcode.extruder);
      lastConfig = path.config;
      if (model) gcode.onWipeTower = std::strcmp(config.name, "WIPE_TOWER") == 0;
    }
    const int code = pathTypeFromName(config.name);
    // A name without a code leaves the path type of the previous path in force.
    if (code >= 0) gcode.pathType = static_cast<std::uint8_t>(code);
    const int speed = outputSpeed(config);
    const int width = config.lineWidth;

    std::size_t lastMerged = 0;
    if (tryWriteMergedRun(i, speed, width, lastMerged)) {
      // The merged paths are skipped by the loop, so their times must be passed on here or the
      // heater clock would fall behind.
      for (std::size_t k = i; k <= lastMerged; ++k) passPathTime(k);
      i = lastMerged;
      continue;
    }

    if (config.spiralize && i == lastSpiral) {
      writeSpiralized(path, speed, width, layerThickness);
    } else {
      std::size_t k = 0;
      // The first point goes out at first-layer speed and width, and the loop then starts at the
      // second point so that it is not written again at normal speed.
      if (firstPath && !path.points.empty()) {
        if (mode == OutputMode::RaftLength)
          extruded += gcode.writeMove_extrusionPathLength(path.points[0], firstSpeed, firstWidth, false);
        else
          gcode.writeMove(path.points[0], firstSpeed, firstWidth, false);
        gcode.firstMovePending = false;
        k = 1;
      }
      for (; k < path.points.size(); ++k) {
        if (mode != OutputMode::RaftLength && gcode.firstMovePending) {
          gcode.writeMove(path.points[0], firstSpeed, firstWidth, false);
          if (gcode.raftFanControl) {
            line.clear();
            line.text("M106 T").integer(gcode.extruder).text(" S31\n");
            gcode.writeText(line);
            if (GCodeExport::validCartridge(gcode.extruder))
              gcode.fanSpeed[static_cast<std::size_t>(gcode.extruder)] = 12;
          }
          // Only the raft clears the flag here. The model modes clear it after the restart below,
          // because writeRestartAfterToolChange reads it to leave out the priming on the first
          // move of the print.
          if (mode == OutputMode::Raft) gcode.firstMovePending = false;
        }
        if (mode == OutputMode::RaftLength)
          extruded += gcode.writeMove_extrusionPathLength(path.points[k], speed, width, false);
        else
          gcode.writeMove(path.points[k], speed, width, false);

        if (mode == OutputMode::Raft) {
          if (switched && gcode.toolChangeZ != gcode.headPosition.z && !gcode.layerOnRaft) {
            line.clear();
            line.text("G0 F").integer(static_cast<long long>(static_cast<int>(gcode.liftSpeed)) * 60).text(" Z");
            line.fixed((gcode.toolChangeZ - gcode.toolChangeLowering) / 1000.0, 3).ch('\n');
            gcode.writeText(line);
            switched = false;
          }
          gcode.layerOnRaft = false;
        } else if (model) {
          // Runs after the first point following a tool change has been written, and once only,
          // since switched is cleared. A pending wait blocks it, as the restart then belongs after
          // that wait.
          if (switched && !waitPending) {
            writeRestartAfterToolChange(firstToolChange);
            switched = false;
            firstToolChange = false;
          }
          gcode.firstMovePending = false;
        }
      }
    }

    passPathTime(i);
    if (mode == OutputMode::Model && gcode.multiCartridge && gcode.anyPreheat) {
      const int e = lastExtruder;
      const int o = otherCartridge(e);
      const double preheatTime = valueAt(preheatTimes, e, -1);
      // Once more in the layer for a nozzle sent to its standby after its preheat.
      const bool cooling = GCodeExport::validCartridge(o) &&
                           gcode.nozzleTarget[static_cast<std::size_t>(o)] < gcode.printTemperature[static_cast<std::size_t>(o)];
      // The command goes out after the first path of cartridge e whose accumulated time passes the
      // preheat time. With a preheat time of 40 and paths ending at 35 and 42, it follows the
      // second one. The other cartridge must still have a line to lay, later in this layer or on
      // the next.
      if (GCodeExport::validCartridge(e) && (!preheatWritten[static_cast<std::size_t>(e)] || cooling) &&
          preheatTime != -1 &&
          i < infos.size() && infos[i].accumulatedTime > preheatTime && infos[i].extruder == e &&
          GCodeExport::validCartridge(o) && printsNext(o, i) &&
          GCodeExport::slot(gcode.preheatOn, o) && static_cast<std::size_t>(o) < gcode.usedCartridges.size() &&
          gcode.usedCartridges[static_cast<std::size_t>(o)]) {
        line.clear();
        line.format("M104 T%d S%g\t;------------------------> preheat code\n", o,
                    GCodeExport::slot(gcode.printTemperature, o));
        gcode.writeText(line);
        preheatWritten[static_cast<std::size_t>(e)] = true;
        // The recorded target must follow the written command: the cooling test above compares it
        // with the print temperature to decide whether another preheat is due.
        gcode.setNozzleTarget(o, GCodeExport::slot(gcode.printTemperature, o));
      }
    }
  }

  if (buffered) {
    // The scope has to end before the stored text is written out, so that the text goes to the
    // output and not back into storage.
    holding.reset();
    gcode.writeStoredText(nullptr);
    gcode.updateBufferedTime();
  }
  gcode.updateTotalPrintTime();
  if (liftHead && extraTime > 0) writeSmallLayerWait();
  return extruded;
}

// Returns false without writing anything or touching lastWritten, so the caller can fall back to
// writing the path normally. On true, lastWritten is the index of the last path consumed, and the
// caller continues after it.
bool GCodePlanner::tryWriteMergedRun(std::size_t first, int speed, int lineWidth, std::size_t& lastWritten)
{
  const GCodePath& start = paths[first];
  const GCodePathConfig* travel = currentTravelConfig();
  const std::int64_t reach = 2 * static_cast<std::int64_t>(lineWidth);
  if (start.points.size() != 1 || start.config == travel || !withinReach(gcode.getPositionXY(), start.points[0], reach))
    return false;

  // Consecutive one-point paths close to each other: tiny moves that are merged into
  // fewer, proportionally wider ones.
  std::size_t f = first;
  while (f + 1 < paths.size() && paths[f + 1].points.size() == 1 &&
         withinReach(paths[f + 1].points[0], paths[f].points[0], reach))
    ++f;
  // A travel point at the end of the run is left out and gets written as a path of its own.
  const std::size_t end = paths[f].config == travel ? f : f + 1;
  // At least three points are needed; with two, merging would save no move.
  if (end <= first + 2) return false;

  const std::size_t last = end - 1;
  auto point = [&](std::size_t index) { return paths[index].points[0]; };
  // Points are taken in pairs and replaced by their midpoints. A run from 10 to 14 writes the
  // midpoints of 10 and 11 and of 12 and 13, then point 14 itself, so the run still ends exactly
  // on its last point.
  for (std::size_t j = first; j < last; j += 2) {
    const IntPoint middle((point(j).X + point(j + 1).X) / 2, (point(j).Y + point(j + 1).Y) / 2);
    const std::int64_t length = truncatedLength(gcode.getPositionXY(), middle);
    // A midpoint on the nozzle would divide by zero; there is nothing to write there.
    if (length > 0) {
      const std::int64_t d =
          j == first ? truncatedLength(gcode.getPositionXY(), point(j)) : truncatedLength(point(j - 1), point(j));
      // The width is scaled by the replaced distance over the real one. From (0,0) with points
      // (0,600) and (100,0), the midpoint (50,300) is 304 away while the first point was 600 away,
      // so a width of 400 becomes 789.
      gcode.writeMove(middle, speed, static_cast<int>(lineWidth * d / length), false);
    }
  }
  gcode.writeMove(point(last), speed, lineWidth, false);
  lastWritten = last;
  return true;
}

// Walks the path twice: once for its total length, then again to raise each point in proportion to
// the length covered. With a layer thickness of 200 and a start height of 1000, the halfway point
// lies at 1100 and the end at 1200.
void GCodePlanner::writeSpiralized(const GCodePath& path, int speed, int lineWidth, int layerThickness)
{
  // Both are read before the first setZ and writeMove, because the rise is measured from this
  // fixed start and would otherwise add up from point to point.
  const int z0 = gcode.headPosition.z;
  const IntPoint origin = gcode.getPositionXY();
  auto segment = [](IntPoint a, IntPoint b) {
    const double dx = static_cast<double>(b.X - a.X) / 1000.0;
    const double dy = static_cast<double>(b.Y - a.Y) / 1000.0;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
  };
  float total = 0;
  IntPoint previous = origin;
  for (const IntPoint& p : path.points) {
    total += segment(previous, p);
    previous = p;
  }
  float walked = 0;
  previous = origin;
  for (const IntPoint& p : path.points) {
    walked += segment(previous, p);
    previous = p;
    // A path without length gives no rise; it stays at the current height.
    if (total > 0)
      gcode.setZ(static_cast<int>(static_cast<float>(layerThickness) * walked / total + static_cast<float>(z0)));
    gcode.writeMove(p, speed, lineWidth, false);
  }
}

// Retracts and moves up 3 mm and 20 mm aside before pausing, so the hot nozzle does not rest on
// the small layer while it cools.
void GCodePlanner::writeSmallLayerWait()
{
  gcode.writeComment("Small layer, adding delay of %f", extraTime);
  gcode.writeRetraction(true);
  gcode.setZ(gcode.getPositionZ() + 3000);
  const IntPoint here = gcode.getPositionXY();
  const int speed = currentTravelConfig()->speed;
  gcode.writeMove(here, speed, 0, false);
  gcode.writeMove(IntPoint(here.X + 20000, here.Y), speed, 0, false);
  GCodeLine line;
  // G4 P takes milliseconds and extraTime is in seconds: 2.5 gives P2500.
  line.text("G4 P").integer(static_cast<int>(1000 * extraTime)).ch('\n');
  gcode.writeText(line);
  // The caller has already updated the total print time, so the pause is added separately.
  gcode.addPrintTime(extraTime);
}

// The temperature commands are written before the switch itself, so the new nozzle is already
// heating while the tool change runs. firstToolChange is set through noteFirstUse and stays set
// for the caller, whose restart needs it.
void GCodePlanner::writeToolChange(int newExtruder, int layerNr, std::vector<int>* firstCartridgeList,
                                   const std::vector<double>& preheatTimes, bool& firstToolChange)
{
  const int e = newExtruder;
  // The start code waits for the nozzle that lays the first line.
  if (gcode.extruder == GCodeExport::NO_CARTRIDGE) gcode.markNozzleWaited(e);
  noteFirstUse(e, layerNr, firstCartridgeList, firstToolChange);

  const int o = otherCartridge(e);
  const double preheatTime = valueAt(preheatTimes, e, -1);
  // Keeps the writer's record in step with the standby command; each use must go with an M104 for
  // the same cartridge.
  const auto toStandby = [this](int cartridge) {
    gcode.setNozzleTarget(cartridge, GCodeExport::slot(gcode.standbyTemperature, cartridge));
  };
  GCodeLine text;
  if (firstToolChange) {
    text.format("M104 T%d S%g\t\t;Heat up the %dth nozzle - print temperature(first tool change)\n", e,
                GCodeExport::slot(gcode.printTemperature, e), e);
    gcode.setNozzleTarget(e, GCodeExport::slot(gcode.printTemperature, e));
    // With preheat on but no preheat time, the idle nozzle is not sent to standby, as no timed
    // command would bring it back to temperature.
    if (GCodeExport::slot(gcode.standbyEnabled, o) && (!GCodeExport::slot(gcode.preheatOn, o) || preheatTime != -1)) {
      text.format("M104 T%d S%g\t\t;Heat up the %dth nozzle - standby temperature(first tool change)\n", o,
                  GCodeExport::slot(gcode.standbyTemperature, o), o);
      toStandby(o);
    }
    text.ch('\n');
    gcode.writeText(text);
  } else {
    for (int j = 0; j < gcode.cartridgeCount && j < GCodeExport::MAX_CARTRIDGES; ++j) {
      const std::size_t u = static_cast<std::size_t>(j);
      // A cartridge without standby gets no command here, not even when it is the one being
      // selected.
      if (!gcode.standbyEnabled[u]) continue;
      if (j == e) {
        text.format("M104 T%d S%g\t\t;Heat up the %dth nozzle - print temperature\n", j, gcode.printTemperature[u], j);
        gcode.setNozzleTarget(j, gcode.printTemperature[u]);
      } else if (!(gcode.preheatOn[u] && preheatTime == -1)) {
        text.format("M104 T%d S%g\t\t;Heat up the %dth nozzle - standby temperature\n", j, gcode.standbyTemperature[u],
                    j);
        toStandby(j);
      }
    }
    if (!text.empty()) {
      gcode.writeNewLine();
      gcode.writeText(text);
      gcode.writeNewLine();
    }
  }

  gcode.switchExtruder(e);

  if (firstToolChange) {
    gcode.writeComment("first toolchange setting");
    GCodeLine line;
    // Sets the extruder position to -20, so the next move to an absolute extruder position also
    // feeds those 20 units.
    line.text("G92 ").ch(gcode.eLetter).fixed(-20.0, 5).text("\n\n");
    gcode.writeText(line);
  }
}

bool GCodePlanner::firstLineOnWipeTower(std::size_t from) const
{
  for (std::size_t k = from; k < paths.size(); ++k) {
    if (!laysLine(paths[k])) continue;
    // Only the first line-laying path decides. laysLine has already made sure its config is not
    // null, and a line of another cartridge counts as a no.
    return paths[k].extruder == paths[from].extruder && std::strcmp(paths[k].config->name, "WIPE_TOWER") == 0;
  }
  return false;
}

// Moves the head to a spot beside the print, waits there and returns to the same position, so the
// next path starts from where it would have started without the wait.
void GCodePlanner::writeWaitClearOfPrint(int cartridge)
{
  // Clear of the box of what the layer below laid and what this layer lays, by a margin
  // that keeps the oozing nozzles off every line; on the side nearest the head that the
  // bed has room for.
  ClipperLib::IntRect box = gcode.laidBelow;
  const auto take = [&box](const ClipperLib::IntRect& other) {
    if (GCodeExport::noneIn(other)) return;
    // Two opposite corners are enough to take in a whole box; an empty one is skipped so that its
    // corners do not stretch the result.
    GCodeExport::extendLaid(box, other.left, other.top);
    GCodeExport::extendLaid(box, other.right, other.bottom);
  };
  take(gcode.laidHere);
  for (const GCodePath& path : paths) {
    if (!laysLine(path)) continue;
    for (const IntPoint& p : path.points) GCodeExport::extendLaid(box, p.X, p.Y);
  }
  const IntPoint here = gcode.getPositionXY();
  // With nothing laid or planned there is no line to ooze on, so the head waits where it is.
  if (GCodeExport::noneIn(box)) {
    gcode.writeNozzleWait(cartridge);
    return;
  }
  constexpr ClipperLib::cInt margin = 5000;
  const ClipperLib::IntRect& bed = gcode.bed;
  const bool bounded = !GCodeExport::noneIn(bed);
  const auto clamp = [bounded](ClipperLib::cInt v, ClipperLib::cInt low, ClipperLib::cInt high) {
    return bounded ? std::max(low, std::min(v, high)) : v;
  };
  // Each candidate keeps one coordinate of the head and leaves the box straight through one side.
  const IntPoint sides[] = {{box.left - margin, here.Y},
                            {box.right + margin, here.Y},
                            {here.X, box.top - margin},
                            {here.X, box.bottom + margin}};
  // How far outside the box a point stands (negative inside it).
  const auto clearance = [&box](IntPoint p) {
    return std::max(std::max(box.left - p.X, p.X - box.right), std::max(box.top - p.Y, p.Y - box.bottom));
  };
  IntPoint spot = here;
  double best = -1;
  for (IntPoint side : sides) {
    // Clamping to the bed can bring a candidate back within the margin, so clearance is measured
    // afterwards. With the box ending at 100000 and the bed at 103000, the right side ends up 3000
    // clear, short of 5000.
    side = IntPoint(clamp(side.X, bed.left, bed.right), clamp(side.Y, bed.top, bed.bottom));
    const bool clear = clearance(side) >= margin;
    const double distance = std::hypot(double(side.X - here.X), double(side.Y - here.Y));
    // Clear spots by nearness; where the bed leaves none, the one farthest out.
    const double rank = clear ? 1e12 - distance : double(clearance(side));
    if (rank > best) {
      best = rank;
      spot = side;
    }
  }
  const int speed = currentTravelConfig()->speed;
  gcode.writeMove(spot, speed, 0, false);
  gcode.writeNozzleWait(cartridge);
  gcode.writeMove(here, speed, 0, false);
}

bool GCodePlanner::laysLine(const GCodePath& path)
{
  return !path.points.empty() && path.config && path.config->lineWidth != 0;
}

std::array<std::size_t, GCodeExport::MAX_CARTRIDGES> GCodePlanner::lastLines() const
{
  std::array<std::size_t, GCodeExport::MAX_CARTRIDGES> last{};
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const GCodePath& path = paths[k];
    if (GCodeExport::validCartridge(path.extruder) && laysLine(path)) last[static_cast<std::size_t>(path.extruder)] = k;
  }
  return last;
}

// Acts only on the first use of a cartridge. The list is flat, a cartridge followed by its layer,
// so its size is halved to count uses. firstToolChange is only ever set here, never cleared.
void GCodePlanner::noteFirstUse(int cartridge, int layerNr, std::vector<int>* firstCartridgeList, bool& firstToolChange)
{
  if (!GCodeExport::validCartridge(cartridge) || gcode.cartridgeStarted[static_cast<std::size_t>(cartridge)]) return;
  if (firstCartridgeList != nullptr) {
    firstCartridgeList->push_back(cartridge);
    firstCartridgeList->push_back(layerNr);
    // The first change between two real cartridges: the second first use when the
    // print began with no cartridge chosen, the first one when it began on the raft.
    const std::size_t pairs = firstCartridgeList->size() / 2;
    if (pairs == 1 && !gcode.skipSwitchRetraction) firstToolChange = true;
    if (pairs == 2 && gcode.skipSwitchRetraction) firstToolChange = true;
  }
  gcode.cartridgeStarted[static_cast<std::size_t>(cartridge)] = true;
}

// Same steps as writeToolChange, but the text can be held back: when toStorage is set, a section
// opens here and collects output until a later tool change or the end of the layer. The caller
// owns holding and must release it.
void GCodePlanner::writeToolChangeBuffered(int newExtruder, int layerNr, std::vector<int>* firstCartridgeList,
                                           bool& firstToolChange, std::optional<GCodeExport::StorageScope>& holding)
{
  const int e = newExtruder;
  noteFirstUse(e, layerNr, firstCartridgeList, firstToolChange);

  // A held-back section ends at the next tool change; its text goes out in its place.
  if (holding) {
    holding.reset();
    gcode.writeStoredText(nullptr);
  }
  const int o = otherCartridge(e);
  const bool toStorage = GCodeExport::slot(gcode.standbyEnabled, o) && layerNr == 31;
  gcode.writeComment_ToStorage(false, nullptr, "%s",
                               toStorage ? "writeGCode2_isToStorage_TRUE" : "writeGCode2_isToStorage_FALSE");
  // Opened after the marker comment and before the temperature commands, so the comment goes
  // straight out and the rest of the tool change is held.
  if (toStorage) holding.emplace(gcode, true, nullptr);

  gcode.writeString_ToStorage(toStorage, nullptr, "M104 T%i S%.f\t\t;Heat up the %ith nozzle\n", e,
                              GCodeExport::slot(gcode.printTemperature, e), e);
  if (!firstToolChange) {
    for (int j = 0; j < gcode.cartridgeCount && j < GCodeExport::MAX_CARTRIDGES; ++j) {
      if (j == e || !gcode.standbyEnabled[static_cast<std::size_t>(j)]) continue;
      gcode.writeString_ToStorage(toStorage, nullptr, "M104 T%i S%.f\t\t;Heat up the %ith nozzle\n", j,
                                  gcode.standbyTemperature[static_cast<std::size_t>(j)], j);
    }
  }
  gcode.switchExtruder_ToStorage(toStorage, nullptr, e, false);
  if (firstToolChange) {
    gcode.writeComment_ToStorage(toStorage, nullptr, "first toolchange setting");
    gcode.writeString_ToStorage(toStorage, nullptr, "G92 %c%0.5f\n\n", gcode.eLetter, -20.0);
  }
}

// Undoes the tool change: feeds back the retracted filament, adds the configured extra and returns
// to print height. With a retraction of 16 and an extra of 0.5, the position is set to -16, the
// move to 0.5 feeds 16.5, and G92 E0 starts counting afresh. Without an extra, the next extrusion
// makes up the 16 on its own.
void GCodePlanner::writeRestartAfterToolChange(bool firstToolChange)
{
  // That point carried the first move of the print, which primes by itself.
  if (gcode.firstMovePending) return;
  const int e = gcode.extruder;
  GCodeLine line;
  if (!firstToolChange && !gcode.skipSwitchRetraction) {
    // The next extrusion pushes back the filament the tool change retracted.
    line.text("G92 ").ch(gcode.eLetter).fixed(-GCodeExport::slot(gcode.toolRetractLength, e), 5).ch('\n');
  }
  const double extra = GCodeExport::slot(gcode.toolRestartExtra, e);
  if (extra != 0) {
    const int speed = GCodeExport::slot(gcode.toolRestartSpeed, e);
    if (speed != 0)
      line.text("G1 F").integer(static_cast<long long>(speed) * 60).ch(' ').ch(gcode.eLetter).fixed(extra, 5).ch('\n');
    line.text("G92 E0\n");
  }
  if (gcode.toolChangeZ != gcode.headPosition.z) {
    line.text("G0 F").integer(static_cast<long long>(static_cast<int>(gcode.liftSpeed)) * 60).text(" Z");
    line.micrometres(gcode.headPosition.z).ch('\n');
  }
  if (!line.empty()) gcode.writeText(line);
}

// Times each path and keeps a running total per cartridge: paths of 3 on cartridge 0, 5 on
// cartridge 1 and 4 on cartridge 0 give 3, 5 and 7. A path is timed only if the other cartridge
// uses both standby and preheat.
void GCodePlanner::getPathPrintTimeInfo(bool liftHead, int layerThickness, int /*layerNr*/, bool)
{
  const std::size_t count = gcode.cartridgeCount > 0 ? static_cast<std::size_t>(gcode.cartridgeCount) : 0;
  gcode.pathPrintTime.assign(count, 0.0);
  gcode.pathEndPrintTime.assign(count, 0.0);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    GCodePath& path = paths[i];
    const int e = path.extruder;
    const int o = otherCartridge(e);
    const bool timed = GCodeExport::slot(gcode.standbyEnabled, o) && GCodeExport::slot(gcode.preheatOn, o) && e >= 0 &&
                       static_cast<std::size_t>(e) < count;
    if (timed) {
      const double t = calculatePathPrintTime(&path, liftHead, layerThickness, 0, false);
      gcode.pathPrintTime[static_cast<std::size_t>(e)] += t;
      pathTimeInfos.emplace_back(static_cast<int>(i), gcode.pathPrintTime[static_cast<std::size_t>(e)], e);
    } else {
      // Untimed paths get an entry too, because writeLayer looks times up by path index. Entries
      // are appended, so the indexes match only if the list was empty at the start.
      pathTimeInfos.emplace_back(-1, -1.0, e);
    }
  }
  gcode.pathEndPrintTime = gcode.pathPrintTime;
}

// Replays the path through the time-calculating variants of the writer's calls and returns the
// time they add up to. It also sets the writer's pathType, as writeLayer does. A null path or
// config gives 0.
double GCodePlanner::calculatePathPrintTime(GCodePath* path, bool liftHead, int /*layerThickness*/, int, bool skipFirst)
{
  gcode.preview.clear();
  if (path == nullptr || path->config == nullptr) return 0.0;
  if (path->retract) gcode.writeRetraction_timeCalculate(false);
  const GCodePathConfig& config = *path->config;
  const int code = pathTypeFromName(config.name);
  if (code >= 0) gcode.pathType = static_cast<std::uint8_t>(code);
  const int speed = outputSpeed(config);
  // A spiralized path is timed from its first point even when skipFirst is set.
  const std::size_t first = (config.spiralize || !skipFirst) ? 0 : 1;
  for (std::size_t k = first; k < path->points.size(); ++k)
    gcode.writeMove_timeCalculate(path->points[k], speed, config.lineWidth, false);
  if (liftHead && extraTime > 0) {
    gcode.writeRetraction_timeCalculate(true);
    const IntPoint here = gcode.getPositionXY_timeCalculate();
    const int travelSpeed = currentTravelConfig()->speed;
    gcode.writeMove_timeCalculate(here, travelSpeed, 0, false);
    gcode.writeMove_timeCalculate(IntPoint(here.X + 20000, here.Y), travelSpeed, 0, false);
  }
  // pathTime is read only after this update, which brings it up to date with the moves just timed.
  gcode.updatePathPrintTime_timeCalculate();
  return gcode.pathTime;
}

// For each printing cartridge, finds the moment in its printing time when the other nozzle should
// start heating; -1 means no preheat. It relies on the totals in pathEndPrintTime, so
// getPathPrintTimeInfo must run first.
std::vector<double> GCodePlanner::getPreheatStartTime()
{
  const std::size_t count = gcode.cartridgeCount > 0 ? static_cast<std::size_t>(gcode.cartridgeCount) : 0;
  gcode.timeEnd.assign(count, 0.0);
  gcode.timeStandby.assign(count, 0.0);
  gcode.timePreheat.assign(count, 0.0);
  for (std::size_t i = 0; i < count; ++i) {
    const int o = otherCartridge(static_cast<int>(i));
    const double print = GCodeExport::slot(gcode.printTemperature, o);
    const double standby = GCodeExport::slot(gcode.standbyTemperature, o);
    const double cool = GCodeExport::slot(gcode.coolDownRate, o);
    const double heat = GCodeExport::slot(gcode.heatUpRate, o);
    const double dT = print - standby;
    const double end = valueAt(gcode.pathEndPrintTime, static_cast<int>(i), 0.0);
    gcode.timeEnd[i] = end;
    // A nozzle that neither cools nor heats has no timing to give.
    if (cool <= 0 || heat <= 0) {
      gcode.timeStandby[i] = 0;
      gcode.timePreheat[i] = -1;
      continue;
    }
    // The time to cool down to standby and heat up again. From 210 to 170 at a cooling rate of 1
    // and a heating rate of 2, that is 40 plus 20, so 60.
    gcode.timeStandby[i] = (1.0 / cool + 1.0 / heat) * dT;
    // Gives no preheat where standby is no cooler than printing, or where the printing time is
    // below the threshold.
    if (standby >= print || end < GCodeExport::slot(gcode.preheatThreshold, o))
      gcode.timePreheat[i] = -1;
    else if (gcode.timeStandby[i] > end)
      gcode.timePreheat[i] = end * heat / (heat + cool);  // cools and heats again within the time
    else
      gcode.timePreheat[i] = end - dT / heat;  // heating starts just in time
  }
  return gcode.timePreheat;
}

}  // namespace engine
