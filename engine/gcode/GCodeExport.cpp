/*
 * Turns moves, retractions, tool changes and waits into G-code text while keeping the head
 * position, the extrusion axis value and the retracted state, from which the next line is worked
 * out. Text goes through put, which appends it to a held-back string, standard output or a block
 * bound for the file. The moves also feed a time estimator, directly or as noted steps that a task
 * replays a layer or more at a time, so settleTiming has to run before the estimator or the total
 * is touched directly. The _timeCalculate methods repeat the extrusion arithmetic on a second set
 * of values without writing anything, to time paths beforehand.
 */
#include "engine/gcode/GCodeExport.h"

#include "common/CLocale.h"
#include "common/Cartridge.h"
#include "common/Diagnostics.h"
#include "engine/gcode/PathType.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr double PI = 3.141592653589793;
// The extrusion axis restarts from 0 once it passes this many millimetres, so that the
// numbers keep their precision in the firmware.
constexpr double EXTRUSION_RESET_LIMIT = 10000.0;
// Text for a file is gathered into blocks of this size before the C library sees it:
// one call per block instead of one per line.
constexpr std::size_t OUTPUT_BLOCK_SIZE = 256 * 1024;
// Chunks of timed steps the timing task prepares a step list with: the moves of layer 0
// of a detailed model, some thousands, or of several typical layers, and as many again
// for a task that falls behind. The writer prepares one, while it waits anyway.
constexpr std::size_t STEP_CHUNKS_PREPARED = 2;

void printToStdout(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace

GCodeExport::GCodeExport()
{
  // clear() does not set the first three flags, so they get their starting values here.
  firstMovePending = true;
  noAdhesion = false;
  skipSwitchRetraction = false;
  wipeTowerLifted = false;
  onWipeTower = false;
  clear();
}

GCodeExport::~GCodeExport() { closeOutput(); }

// Standard output is flushed but left open, since the rest of the program still uses it. Setting
// out to null makes a second call harmless, so close() followed by the destructor closes the file
// once.
void GCodeExport::closeOutput()
{
  if (out == nullptr) return;
  flushBlock();
  if (out == stdout) {
    if (std::fflush(stdout) != 0) writeFailed = true;
  } else if (std::fclose(out) != 0) {
    writeFailed = true;
  }
  out = nullptr;
  // Swapping with an empty string gives the block's memory back; clear() would normally keep it.
  std::string().swap(block);
}

void GCodeExport::clear()
{
  // Has to come first: a timing task may still be adding to the estimator and the total that are
  // reset below.
  settleTiming();
  headPosition = Point3();
  lastMoveEnd = Point3();
  // INT_MIN marks that no move has ended yet; the first move written puts its end here.
  // resetStartPosition sets the same mark.
  lastMoveEnd.x = INT_MIN;
  lastMoveEnd.y = INT_MIN;
  supportFilament = 0;
  eValue = 0;
  printTime = 0;
  speedNow = 0;
  extruder = 0;
  // Far below any minimum, so the first unforced retraction of a job passes the test in
  // writeRetraction: with a minimum of 0.02 mm, 0 > -10000 + 0.02 holds.
  eAtLastRetract = -10000;
  eFactor.fill(0);
  // No percentage equals -1, so the first fan command for a cartridge is written even when it
  // switches the fan off.
  fanSpeed.fill(-1);
  filamentUsed.fill(0);
  nozzleOffset.fill(ClipperLib::IntPoint());
  retracted = false;
  flavour = codeOf(GCodeFlavor::RepRap);
  eLetter = 'E';
  // A file left open by an earlier job is closed rather than leaked, so that what was
  // written to it is not lost.
  if (out != nullptr && out != stdout) closeOutput();
  out = stdout;
  // Cleared after the old file is closed, so that a failure there is not charged to the new job.
  writeFailed = false;
  preview.clear();
  estimator.clear();
  // The time-only copy and the buffered timing start afresh too: a layer's preheat times
  // depend on where its paths begin, and the second slice of a job must give the first's
  // file.
  eValueTimed = 0;
  eAtLastRetractTimed = -10000;
  headPositionTimed = Point3();
  speedNowTimed = 0;
  targetZTimed = 0;
  retractedTimed = false;
  pathTime = 0;
  bufferedTime = 0;
  pathPrintTime.clear();
  pathEndPrintTime.clear();
  timeEnd.clear();
  timeStandby.clear();
  timePreheat.clear();
  toolChangeZ = 0;
  wipeTowerLifted = false;
  onWipeTower = false;
  layerOnRaft = false;
  pathEstimator.clear();
  bufferedEstimator.clear();
}

// The file is opened for reading as well as writing because replaceTagInStart reads its beginning
// back. After a failure out stays null, and put then records any text as a failed write.
bool GCodeExport::setFilename(const char* path)
{
  if (out != nullptr && out != stdout) closeOutput();
  writeFailed = false;
  out = path != nullptr ? std::fopen(path, "w+") : nullptr;
  if (out == nullptr) return false;
  block.reserve(OUTPUT_BLOCK_SIZE);
  return true;
}

// The result covers the whole file: a short write of any earlier block counts, and so does a
// failure of the last flush inside fclose, which a full disk may cause only there.
bool GCodeExport::close()
{
  closeOutput();
  return !writeFailed;
}

void GCodeExport::setFlavor(int flavor)
{
  flavour = flavor;
  eLetter = 'E';
}

void GCodeExport::setExtrusion(int layerThickness, int filamentDiameter, const std::vector<int>& flows,
                               int wipeTowerFlow)
{
  const double radius = filamentDiameter / 1000.0 * 0.5;
  const double area = PI * radius * radius;
  // A filament diameter of zero would make every extrusion value infinite.
  const double perSquareMm = area > 0 ? (layerThickness / 1000.0) / area : 0.0;
  const std::size_t count = std::min<std::size_t>(flows.size(), MAX_CARTRIDGES);
  for (std::size_t i = 0; i < count; ++i) eFactor[i] = flows[i] * perSquareMm / 100.0;
  eFactorWipeTower = perSquareMm * wipeTowerFlow / 100.0;
}

void GCodeExport::setRetractionSettings(int retractionAmount, int retractionSpeed, int minimalExtrusionBeforeRetraction,
                                        int zHopHeight, int primeExtraAmount, int cartridge)
{
  if (!validCartridge(cartridge)) return;
  const std::size_t c = static_cast<std::size_t>(cartridge);
  retractLength[c] = retractionAmount / 1000.0;
  retractSpeed[c] = retractionSpeed;
  retractMinExtrusion[c] = minimalExtrusionBeforeRetraction / 1000.0;
  // Stays in micrometres, unlike the lengths around it, because it is added to the head's z, which
  // is in micrometres too.
  zHop[c] = zHopHeight;
  primeExtra[c] = primeExtraAmount / 1000.0;
}

void GCodeExport::setToolChangeSettings(int retractLengthUm, int retractSpeedMmS, int restartExtraUm,
                                        int restartSpeedMmS, int cartridge)
{
  if (!validCartridge(cartridge)) return;
  const std::size_t c = static_cast<std::size_t>(cartridge);
  toolRetractLength[c] = retractLengthUm / 1000.0;
  toolRetractSpeed[c] = retractSpeedMmS;
  toolRestartExtra[c] = restartExtraUm / 1000.0;
  toolRestartSpeed[c] = restartSpeedMmS;
}

void GCodeExport::setSwitchExtruderCode(std::string before, std::string after, int cartridge)
{
  if (!validCartridge(cartridge)) return;
  switchCodeBefore[static_cast<std::size_t>(cartridge)] = std::move(before);
  switchCodeAfter[static_cast<std::size_t>(cartridge)] = std::move(after);
}

void GCodeExport::setExtruderOffset(int cartridge, ClipperLib::IntPoint offset)
{
  if (validCartridge(cartridge)) nozzleOffset[static_cast<std::size_t>(cartridge)] = offset;
}

void GCodeExport::resetStartPosition()
{
  lastMoveEnd.x = INT_MIN;
  lastMoveEnd.y = INT_MIN;
}

// filamentUsed holds just what was booked when the axis was reset; the length since then is still
// in eValue and belongs to the extruder in use.
double GCodeExport::getTotalFilamentUsed(int cartridge) const
{
  return slot(filamentUsed, cartridge) + (cartridge == extruder ? eValue : 0.0);
}

// Text still gathered in the block is added to the position in the file, so the size does not jump
// when a block is flushed.
long GCodeExport::getFileSize() const
{
  return out != nullptr ? std::ftell(out) + static_cast<long>(block.size()) : 0L;
}

// A failed write is remembered but not retried: the block is emptied either way, and close()
// reports the failure.
void GCodeExport::flushBlock()
{
  if (block.empty()) return;
  if (std::fwrite(block.data(), 1, block.size(), out) != block.size()) writeFailed = true;
  block.clear();
}

// Without a task the layer's moves are timed on the spot. With one, the layer's end is noted as a
// step of its own and the whole list is handed over, while the writer goes on with the other list.
void GCodeExport::updateTotalPrintTime()
{
  if (!timingAlongside()) {
    printTime += estimator.calculate();
    estimator.reset();
    return;
  }
  notedSteps.push(TimedStep{TimedStep::Kind::CloseLayer, 0, 0, 0, 0, 0});
  // Steps of some tens of typical layers, 1 MiB: enough to ride out a timing task that
  // fell behind, little beside the layers' own plans.
  constexpr std::size_t HELD_STEPS = std::size_t(1) << 15;
  // While the task is busy the list simply grows, so a later hand-over can carry several layers;
  // their CloseLayer steps keep them apart. From 32768 steps on the writer waits instead, which
  // bounds the memory.
  if (timingBusy && notedSteps.size() < HELD_STEPS && timingBusy()) return;
  // The task reads and then clears replayedSteps, so it must have ended before the lists are
  // swapped.
  waitTiming();
  // The steps of the layer before were replayed; their list takes the next layer's.
  std::swap(replayedSteps, notedSteps);
  notedSteps.clear();
  // The list goes back to the writer with the next layer: the task gives it its room.
  startTiming([this]() {
    // From here until waitTiming returns, the estimator, printTime and replayedSteps belong to the
    // task. The writer may add to notedSteps, but has to settle the timing before it touches the
    // others.
    replayTiming(replayedSteps);
    replayedSteps.clear();
    replayedSteps.prepare(STEP_CHUNKS_PREPARED);
  });
}

void GCodeExport::resetTotalPrintTime()
{
  settleTiming();
  estimator.reset();
}

// With timing alongside, the task may be writing printTime, so the wait is noted and added on
// replay, in its place among the moves.
void GCodeExport::addPrintTime(double seconds)
{
  if (timingAlongside())
    notedSteps.push(TimedStep{TimedStep::Kind::Wait, 0, 0, 0, 0, seconds});
  else
    printTime += seconds;
}

void GCodeExport::setTotalPrintTime(double seconds)
{
  // Steps noted earlier would otherwise be replayed later and add their time on top of the new
  // total.
  settleTiming();
  printTime = seconds;
}

void GCodeExport::timeAlongside(std::function<void(std::function<void()>)> start, std::function<void()> wait,
                                std::function<bool()> busy)
{
  timingBusy = std::move(busy);
  // The new functions are in place before the old runner is waited for, so that a task
  // that failed there leaves no function behind that refers to that runner.
  const std::function<void()> previousWait = std::move(waitTiming);
  startTiming = std::move(start);
  waitTiming = std::move(wait);
  if (previousWait) previousWait();
  // With the old runner's task finished, the steps noted since its last hand-over are replayed by
  // the caller, so they enter the total before any the new runner gets.
  replayTiming(notedSteps);
  notedSteps.clear();
  if (!startTiming) {
    notedSteps.release();
    replayedSteps.release();
  }
}

void GCodeExport::prepareBuffers()
{
  if (out != nullptr && out != stdout) {
    const std::size_t gathered = block.size();
    // Growing the string writes its new bytes, so the memory is touched now rather than in the
    // middle of a layer. Shrinking back leaves the gathered text as it was, and the larger of the
    // two sizes keeps that text from being cut.
    block.resize(std::max(OUTPUT_BLOCK_SIZE, gathered));
    block.resize(gathered);
  }
  if (timingAlongside()) notedSteps.prepare(1);
}

// The chunks are emptied but kept, so the next layer fills them without allocating. Chunks after
// the filling one hold no steps yet; the test against the size covers a list without chunks.
void GCodeExport::StepList::clear()
{
  for (std::size_t k = 0; k <= filling && k < chunks.size(); ++k) chunks[k].clear();
  filling = 0;
  count = 0;
}

// Counts from the chunk being filled: on a cleared list, prepare(2) leaves two chunks ready, and
// with filling at 3, prepare(1) makes sure that chunk 3 exists.
void GCodeExport::StepList::prepare(std::size_t chunksAhead)
{
  while (chunks.size() < filling + chunksAhead) {
    // Growing a chunk to its room and back writes every page of it once.
    chunks.emplace_back(CHUNK);
    chunks.back().clear();
  }
}

// Unlike clear(), this frees the chunks as well.
void GCodeExport::StepList::release()
{
  std::vector<std::vector<TimedStep>>().swap(chunks);
  filling = 0;
  count = 0;
}

// Steps are applied in the order they were noted, which matters: a ResetAxisE must fall between
// the same two moves as in the file, and CloseLayer times just the moves before it. Coordinates
// are noted in micrometres and converted here, while e is already in mm; value is a speed for a
// move and seconds for a wait.
void GCodeExport::replayTiming(const StepList& steps)
{
  steps.forEach([this](const TimedStep& step) {
    switch (step.kind) {
      case TimedStep::Kind::Move:
        estimator.plan(TimeEstimateCalculator::Position(step.x / 1000.0, step.y / 1000.0, step.z / 1000.0, step.e),
                       step.value);
        break;
      case TimedStep::Kind::ResetAxisE:
        estimator.position.E = 0;
        break;
      case TimedStep::Kind::Wait:
        printTime += step.value;
        break;
      case TimedStep::Kind::CloseLayer:
        printTime += estimator.calculate();
        estimator.reset();
        break;
    }
  });
}

// Brings the estimator and the total up to the last line written: the running task is waited for
// first because its steps are older, then the rest is replayed by the caller. Afterwards both may
// be used directly until the next hand-over.
void GCodeExport::settleTiming()
{
  if (!timingAlongside()) return;
  waitTiming();
  replayTiming(notedSteps);
  notedSteps.clear();
}

// The result replaces pathTime instead of adding to it, so pathTime covers the moves planned since
// the previous call.
void GCodeExport::updatePathPrintTime_timeCalculate()
{
  pathTime = pathEstimator.calculate();
  pathEstimator.reset();
}

// Zeroes the entries but keeps their number, whereas clear() empties the lists.
void GCodeExport::reset_pathPrintTime_pathEndPrintTime()
{
  std::fill(pathPrintTime.begin(), pathPrintTime.end(), 0.0);
  std::fill(pathEndPrintTime.begin(), pathEndPrintTime.end(), 0.0);
}

// Held-back text comes before any output, so while heldText is set nothing reaches the file.
// Without an output the text is dropped and the failure recorded, which makes close() return
// false.
void GCodeExport::put(const char* data, std::size_t size)
{
  if (heldText != nullptr) {
    heldText->append(data, size);
    return;
  }
  if (out == nullptr) {
    writeFailed = true;
    return;
  }
  if (out == stdout) {
    // Standard output is shared with the diagnostics; their order stays as written.
    if (size > 0 && std::fwrite(data, 1, size, out) != size) writeFailed = true;
    return;
  }
  // Flushing before the append keeps a line whole within one block: with 262100 bytes gathered, a
  // 60-byte line would pass 262144, so the block goes out first. A text longer than a block makes
  // the string grow and leaves with the next flush.
  if (block.size() + size > OUTPUT_BLOCK_SIZE) flushBlock();
  block.append(data, size);
}

void GCodeExport::writeNewLine() { put("\n", 1); }

void GCodeExport::writeLineEnded(bool comment, const char* format, std::va_list args)
{
  // Formatting uses up a va_list, so a copy is kept for the long case, and measuring the length
  // there needs a further copy of its own.
  std::va_list again;
  va_copy(again, args);
  line.clear();
  if (comment) line.ch(';');
  if (line.vformat(format, args)) {
    line.text(commentLineEnd());
    putLine();
  } else {
    // Longer than a G-code line buffer: format it once more at its full length rather
    // than cut it.
    std::va_list measure;
    va_copy(measure, again);
    const int size = vsnprintfC(nullptr, 0, format, measure);
    va_end(measure);
    if (size > 0) {
      // vsnprintf returns the length without the closing zero but writes that zero too, hence one
      // byte more, which the resize below cuts off again.
      std::string text(static_cast<std::size_t>(size) + 1, '\0');
      vsnprintfC(&text[0], text.size(), format, again);
      text.resize(static_cast<std::size_t>(size));
      if (comment) put(";", 1);
      put(text.data(), text.size());
      put(commentLineEnd());
    }
  }
  va_end(again);
}

void GCodeExport::put(const char* text) { put(text, std::strlen(text)); }

void GCodeExport::writeComment(const char* format, ...)
{
  std::va_list args;
  va_start(args, format);
  writeLineEnded(true, format, args);
  va_end(args);
}

void GCodeExport::writeLine(const char* format, ...)
{
  std::va_list args;
  va_start(args, format);
  writeLineEnded(false, format, args);
  va_end(args);
}

// The text goes out as it stands: no line end is added, and the head position, the axis value and
// the time estimate do not follow any moves in it.
void GCodeExport::writeCode(const char* text)
{
  if (text != nullptr) put(text, std::strlen(text));
}

// A move that is written straight out can be noted for the task. A held-back one needs the main
// estimator's present state, so it settles the timing and is planned at once, in both estimators.
void GCodeExport::planMain(int x, int y, int z, double e, double speed)
{
  if (heldText == nullptr && timingAlongside()) {
    notedSteps.push(TimedStep{TimedStep::Kind::Move, x, y, z, e, speed});
    return;
  }
  const TimeEstimateCalculator::Position target(x / 1000.0, y / 1000.0, z / 1000.0, e);
  settleTiming();
  if (heldText != nullptr) {
    // Held-back moves are part of the print as well; the buffered estimator starts each
    // one where the main estimator stands, so that it times them as the print runs them.
    bufferedEstimator.continueFrom(estimator);
    bufferedEstimator.plan(target, speed);
  }
  // Planned last, because continueFrom has to see the estimator as it stood before this move.
  estimator.plan(target, speed);
}

// Time spent in held-back text counts twice on purpose: in the total of the print and in
// bufferedTime, which covers the held part alone. printTime is written directly here, hence the
// settling first.
void GCodeExport::addTime(double seconds)
{
  if (heldText == nullptr) {
    addPrintTime(seconds);
    return;
  }
  settleTiming();
  printTime += seconds;
  bufferedTime += seconds;
}

// Temperature and target start equal, so passNozzleTime changes nothing until a higher target is
// set.
void GCodeExport::resetNozzleHeat()
{
  for (int c = 0; c < MAX_CARTRIDGES; ++c) {
    const std::size_t u = static_cast<std::size_t>(c);
    nozzleTemperature[u] = nozzleTarget[u] = initialStandbyTemperature[u];
  }
}

// A lower target takes effect at once, a higher one only as time passes: at 210, a target of 150
// gives 150 immediately, and a new target of 210 leaves it at 150 until passNozzleTime raises it.
void GCodeExport::setNozzleTarget(int cartridge, double temperature)
{
  if (!validCartridge(cartridge)) return;
  const std::size_t u = static_cast<std::size_t>(cartridge);
  nozzleTarget[u] = temperature;
  // The tool change that sets a standby takes time the paths' estimates leave out, and
  // a nozzle cools fast: it is taken to be down at once, never hotter than it is.
  if (temperature < nozzleTemperature[u]) nozzleTemperature[u] = temperature;
}

// Heating is linear and stops at the target: from 150 towards 210 at 2 degrees per second, 20 s
// give 190, while 40 s give 210 and not 230. Cooling is left to setNozzleTarget.
void GCodeExport::passNozzleTime(double seconds)
{
  if (seconds <= 0) return;
  for (std::size_t u = 0; u < nozzleTemperature.size(); ++u) {
    double& now = nozzleTemperature[u];
    const double target = nozzleTarget[u];
    if (now < target) now = std::min(target, now + heatUpRate[u] * seconds);
  }
}

// The missing degrees divided by the heating rate: from 190 to 210 at 2 degrees per second makes
// 10 s.
double GCodeExport::nozzleWaitTime(int cartridge) const
{
  if (!validCartridge(cartridge)) return 0;
  const std::size_t u = static_cast<std::size_t>(cartridge);
  const double missing = printTemperature[u] - nozzleTemperature[u];
  if (missing <= 0) return 0;
  // A nozzle that does not heat at a known rate is waited for without a time to count.
  return heatUpRate[u] > 0 ? missing / heatUpRate[u] : 0;
}

bool GCodeExport::nozzleBelowPrint(int cartridge) const
{
  return validCartridge(cartridge) &&
         nozzleTemperature[static_cast<std::size_t>(cartridge)] < printTemperature[static_cast<std::size_t>(cartridge)];
}

// The larger value is kept, so a nozzle already hotter than its print temperature is not taken to
// have cooled by the wait.
void GCodeExport::markNozzleWaited(int cartridge)
{
  if (!validCartridge(cartridge)) return;
  const std::size_t u = static_cast<std::size_t>(cartridge);
  nozzleTarget[u] = std::max(nozzleTarget[u], printTemperature[u]);
  nozzleTemperature[u] = std::max(nozzleTemperature[u], printTemperature[u]);
}

void GCodeExport::writeNozzleWait(int cartridge)
{
  if (!validCartridge(cartridge)) return;
  // Worked out before markNozzleWaited raises the temperature; after that the wait would come out
  // as 0.
  const double seconds = nozzleWaitTime(cartridge);
  const double temperature = printTemperature[static_cast<std::size_t>(cartridge)];
  line.clear();
  line.format("M109 T%d S%g\t\t;Wait for the %dth nozzle - print temperature\n", cartridge, temperature, cartridge);
  putLine();
  addTime(seconds);
  markNozzleWaited(cartridge);
}

// Meant for the change from one layer to the next: each call moves the boxes on by one, so a
// second call with no extrusion in between leaves laidBelow empty.
void GCodeExport::startLaidBox()
{
  laidBelow = laidHere;
  laidHere = noneLaid();
}

// The first point replaces the empty mark instead of being merged with it. As in Clipper's
// rectangles here, top takes the smallest y and bottom the largest.
void GCodeExport::extendLaid(ClipperLib::IntRect& box, ClipperLib::cInt x, ClipperLib::cInt y)
{
  if (noneIn(box)) {
    box = {x, y, x, y};
    return;
  }
  box.left = std::min(box.left, x);
  box.right = std::max(box.right, x);
  box.top = std::min(box.top, y);
  box.bottom = std::max(box.bottom, y);
}

// Books the axis value to the extruder in use before dropping it, so a tool change has to call
// this while extruder is still the old one.
void GCodeExport::resetExtrusionAxis()
{
  if (eValue == 0 || keepsExtrusionAxis()) return;
  line.clear();
  line.text("G92 ").ch(eLetter).text("0\n");
  putLine();
  if (validCartridge(extruder)) filamentUsed[static_cast<std::size_t>(extruder)] += eValue;
  // Shifted by the same amount as the axis, so the length extruded since the last retraction stays
  // right: with eValue 10001 and the last retraction at 9998.5, it becomes -1.5, and 0 is still
  // 1.5 mm beyond it.
  eAtLastRetract -= eValue;
  eValue = 0;
  // The firmware's axis restarts at 0 too; left at the old value, the estimator would
  // see the next move pull back the whole length and count minutes of extruder travel.
  if (timingAlongside())
    notedSteps.push(TimedStep{TimedStep::Kind::ResetAxisE, 0, 0, 0, 0, 0});
  else
    estimator.position.E = 0;
}

void GCodeExport::resetExtrusionValue() { resetExtrusionAxis(); }

void GCodeExport::writeMove(ClipperLib::IntPoint p, int speed, int lineWidth, bool resetE)
{
  writeMoveImpl(p, speed, lineWidth, resetE);
}

double GCodeExport::writeMove_extrusionPathLength(ClipperLib::IntPoint p, int speed, int lineWidth, bool resetE)
{
  return writeMoveImpl(p, speed, lineWidth, resetE);
}

// A lineWidth of 0 means travel; any other width extrudes and returns the length in mm. Before an
// extruding move, a lifted head is lowered and a retracted filament primed, in that order, so that
// no plastic is pushed out above the layer.
double GCodeExport::writeMoveImpl(ClipperLib::IntPoint p, int speed, int lineWidth, bool resetE)
{
  const int px = static_cast<int>(p.X);
  const int py = static_cast<int>(p.Y);
  const int x = headPosition.x;
  const int y = headPosition.y;
  const int z = headPosition.z;
  // Nothing is written for a move to where the head already is, so a pending prime waits for the
  // next move that goes somewhere.
  if (px == x && py == y && z == targetZ) return 0.0;

  // Taken before the prime, so that the extra primed length counts as support filament when the
  // move prints support.
  double e0 = eValue;

  if (previewRecorded) {
    if (preview.paths.empty() || preview.paths.back().type != pathType) {
      preview.paths.emplace_back();
      PreviewPath& record = preview.paths.back();
      record.type = pathType;
      record.extruder = extruder;
      // A new path begins where the head stands, so its first segment is not lost.
      record.points.push_back(PreviewPoint{x / 1000.0, y / 1000.0, z / 1000.0});
    }
    preview.paths.back().points.push_back(PreviewPoint{px / 1000.0, py / 1000.0, targetZ / 1000.0});
  }

  // Undoes the lift that writeRetraction makes on the wipe tower when neither nozzle hops. That
  // lift is not recorded in headPosition, so z is still the height to go back to.
  if (wipeTowerLifted && !onWipeTower && zHop[0] == 0 && zHop[1] == 0) {
    line.clear();
    line.text("G0 F").integer(static_cast<long long>(static_cast<int>(liftSpeed)) * 60).text(" Z");
    line.micrometres(z).ch('\n');
    putLine();
    wipeTowerLifted = false;
  }

  double length = 0.0;
  if (lineWidth != 0) {
    extendLaid(laidHere, x, y);
    extendLaid(laidHere, px, py);
    if (retracted) {
      // Before any move has given the head a height, z is 0, the bed: there is no lift
      // to come down from, and this move's own Z takes the nozzle to its layer.
      if (slot(zHop, extruder) > 0 && z > 0) {
        line.clear();
        line.text("G1 Z").fixed(static_cast<float>(z) / 1000.0f, 3).ch('\n');
        putLine();
      }
      if (firmwareRetraction()) {
        put("G11\n", 4);
      } else {
        const int primeSpeed = slot(retractSpeed, extruder);
        // writeRetraction leaves eValue as it was and writes only the shortened value, so writing
        // eValue again pushes the filament back. At 25 mm with a 4.5 mm retraction the file has
        // E20.5; with 0.1 mm extra the prime then writes E25.1.
        eValue += slot(primeExtra, extruder);
        line.clear();
        line.text("G1 F").integer(static_cast<long long>(primeSpeed) * 60).ch(' ').ch(eLetter);
        line.fixed(eValue, 5).ch('\n');
        putLine();
        speedNow = primeSpeed;
        planMain(x, y, z, eValue, primeSpeed);
      }
      if (eValue > EXTRUSION_RESET_LIMIT) {
        // Support filament is counted from e0 below; shift e0 with the reset so that
        // the primed length and this move both still count.
        const double beforeReset = eValue;
        resetExtrusionAxis();
        e0 -= beforeReset - eValue;
      }
      retracted = false;
    }
    const double factor = pathType == PATH_WIPE_TOWER ? eFactorWipeTower : slot(eFactor, extruder);
    // Widened to 64 bits before subtracting, because the difference of two int coordinates of
    // opposite sign can overflow an int.
    const double dx = (static_cast<std::int64_t>(px) - x) / 1000.0;
    const double dy = (static_cast<std::int64_t>(py) - y) / 1000.0;
    length = std::sqrt(dx * dx + dy * dy);
    eValue += length * (lineWidth / 1000.0) * factor;
  } else if (resetE) {
    eValue = 0;
  }
  line.clear();
  line.text(lineWidth != 0 || resetE ? "G1" : "G0");

  // Speeds are kept in mm per second, but F is per minute: 60 mm/s is written as F3600.
  if (speed != speedNow) {
    line.text(" F").integer(static_cast<long long>(speed) * 60);
    speedNow = speed;
  }
  if (px != x || py != y) {
    // The nozzle offset enters just the written numbers. headPosition stays free of it, so lengths
    // and comparisons do not depend on which nozzle is in use.
    const ClipperLib::IntPoint offset = slot(nozzleOffset, extruder);
    line.text(" X").micrometres(px - offset.X).text(" Y").micrometres(py - offset.Y);
  }
  if (lineWidth != 0 && pathType == PATH_SUPPORT) supportFilament += eValue - e0;
  // A hop is not recorded in headPosition, so a travel within the layer writes no Z and stays
  // lifted until the next extruding move lowers the head.
  if (targetZ != z) line.text(" Z").micrometres(targetZ);
  if (lineWidth != 0 || resetE) line.ch(' ').ch(eLetter).fixed(eValue, 5);
  line.ch('\n');
  putLine();

  headPosition = Point3{px, py, targetZ};
  lastMoveEnd = headPosition;
  planMain(px, py, targetZ, eValue, speed);
  return lineWidth != 0 ? length : 0.0;
}

// force skips the minimum extruded length but not the other tests: a filament already retracted is
// not pulled back further. With the last retraction at 12 mm and a minimum of 0.02 mm, an unforced
// one needs eValue above 12.02, so short extrusions between travels do not work the same piece of
// filament back and forth.
void GCodeExport::writeRetraction(bool force)
{
  const double length = slot(retractLength, extruder);
  if (length <= 0 || retracted) return;
  if (!force && !(eValue > eAtLastRetract + slot(retractMinExtrusion, extruder))) return;

  if (firmwareRetraction()) {
    put("G10\n", 4);
  } else {
    const int speed = slot(retractSpeed, extruder);
    line.clear();
    line.text("G1 F").integer(static_cast<long long>(speed) * 60).ch(' ').ch(eLetter);
    line.fixed(eValue - length, 5).ch('\n');
    putLine();
    speedNow = speed;
    planMain(headPosition.x, headPosition.y, headPosition.z, eValue - length, speed);
    // With no hop on either nozzle the head would drag across the tower, so it is raised here.
    // headPosition.z keeps the layer's height, to which writeMoveImpl returns on the first move
    // off the tower.
    if (onWipeTower && zHop[0] == 0 && zHop[1] == 0) {
      line.clear();
      line.text("G0 F").integer(static_cast<long long>(static_cast<int>(liftSpeed)) * 60).text(" Z");
      line.fixed((headPosition.z + liftHeight) / 1000.0, 3).ch('\n');
      putLine();
      wipeTowerLifted = true;
    }
  }
  const int hop = slot(zHop, extruder);
  if (hop > 0) {
    line.clear();
    line.text("G1 Z").micrometres(static_cast<long long>(headPosition.z) + hop).ch('\n');
    putLine();
  }
  eAtLastRetract = eValue;
  retracted = true;
}

void GCodeExport::switchExtruder(int newExtruder) { switchExtruderImpl(newExtruder, false); }

void GCodeExport::switchExtruderImpl(int newExtruder, bool noRetraction)
{
  if (newExtruder == extruder) return;
  // Comes before extruder changes, so that the length is booked to the old cartridge. Where the
  // axis is reset, the tool retraction below then counts from 0: 16 mm is written as E-16.00000.
  resetExtrusionAxis();

  const int left = extruder;
  if (skipSwitchRetraction || noRetraction) {
    speedNow = toolRetractSpeed[0];
  } else {
    const int speed = slot(toolRetractSpeed, left);
    line.clear();
    line.text("G1 F").integer(static_cast<long long>(speed) * 60).ch(' ').ch(eLetter);
    line.fixed(eValue - slot(toolRetractLength, left), 5).ch('\n');
    putLine();
    const int hop = slot(zHop, left);
    if (hop > 0) {
      line.clear();
      line.text("G1 Z").micrometres(static_cast<long long>(headPosition.z) + hop).ch('\n');
      putLine();
    }
    speedNow = speed;
  }
  skipSwitchRetraction = left == NO_CARTRIDGE;
  extruder = newExtruder;
  // The new filament counts as retracted, so the next extruding move primes it before printing.
  retracted = true;

  // The Z move is written ahead of the T line, so the head is at the change height when the tools
  // swap.
  toolChangeZ = headPosition.z + toolChangeLowering;
  line.clear();
  line.text("\nG0 F").integer(static_cast<long long>(static_cast<int>(liftSpeed)) * 60).text(" Z");
  line.fixed(toolChangeZ / 1000.0, 3).text("\nT").integer(newExtruder).text("\n\n");
  putLine();

  // Waiting for the new nozzle to reach its temperature: from standby with or without
  // preheat, or a plain change.
  if (slot(standbyEnabled, newExtruder))
    addTime(slot(preheatOn, newExtruder) ? 30.0 : 85.0);
  else
    addTime(8.5);
}

// P is in milliseconds, cut to a whole number: 1.5 s becomes P1500.
void GCodeExport::writeDelay(double seconds)
{
  line.clear();
  line.text("G4 P").integer(static_cast<int>(1000 * seconds)).ch('\n');
  putLine();
  addTime(seconds);
}

void GCodeExport::writeBedLifting(double speed, double z)
{
  line.clear();
  line.text("G0 F").integer(static_cast<long long>(static_cast<int>(speed)) * 60).text(" Z");
  line.fixed(z / 1000.0, 3).ch('\n');
  putLine();
}

// A speed already set is not written again. The percentage is scaled to 0 to 255 and cut, so 50 %
// gives S127.
void GCodeExport::writeFanCommand(int cartridge, double percent)
{
  if (percent == slot(fanSpeed, cartridge)) return;
  line.clear();
  if (percent > 0)
    line.text("M106 T").integer(cartridge).text(" S").integer(static_cast<int>(255 * percent / 100)).ch('\n');
  else
    line.text("M107 T").integer(cartridge).ch('\n');
  putLine();
  if (validCartridge(cartridge)) fanSpeed[static_cast<std::size_t>(cartridge)] = static_cast<int>(percent);
}

// Writes text alone: eValue, speedNow and the estimators do not follow. The caller has to bring
// the firmware's axis back in line with eValue before the next ordinary move, for which
// writeExtrusionReset can be used.
void GCodeExport::writeExtrusion(int speed, double e)
{
  if (speed == 0 || e == 0) return;
  line.clear();
  line.text("G1 F").integer(static_cast<long long>(speed) * 60).ch(' ').ch(eLetter).fixed(e, 5).ch('\n');
  putLine();
}

// Renames the axis position in the firmware without moving; unlike resetExtrusionAxis it leaves
// eValue and the filament totals alone.
void GCodeExport::writeExtrusionReset(double e)
{
  line.clear();
  line.text("G92 ").ch(eLetter).fixed(e, 5).ch('\n');
  putLine();
}

// Overwrites the first occurrence of the tag in place, so the length of the file must not change:
// an 8-character tag replaced by 4521 leaves four spaces after it, and a longer text is cut to 8
// characters. The tag has to lie whole within the first 1024 bytes.
void GCodeExport::replaceTagInStart(const char* tag, const char* text)
{
  if (tag == nullptr || text == nullptr) return;
  if (out == stdout) {
    printToStdout(formatC(256, "Replace:%s:%s\n", tag, text));
    return;
  }
  if (out == nullptr) return;
  const std::size_t tagLength = std::strlen(tag);
  if (tagLength == 0) return;

  // The tag may still be in the block, and the write position must count the gathered text, so the
  // block goes out before either is looked at.
  flushBlock();
  const long writePosition = std::ftell(out);
  char head[1024];
  std::fseek(out, 0, SEEK_SET);
  const std::size_t got = std::fread(head, 1, sizeof head, out);
  char* found = std::search(head, head + got, tag, tag + tagLength);
  if (found != head + got) {
    std::memset(found, ' ', tagLength);
    std::memcpy(found, text, std::min(std::strlen(text), tagLength));
    // C requires a repositioning between reading and writing the same stream; here it also returns
    // to the start, where the changed head belongs.
    std::fseek(out, 0, SEEK_SET);
    if (std::fwrite(head, 1, got, out) != got) writeFailed = true;
  }
  // Needed whether or not the tag was found, since the read moved the position; later blocks would
  // otherwise land on top of earlier text.
  std::fseek(out, writePosition, SEEK_SET);
}

// 1572864 bytes give 1.5 MB. At 1024 bytes or fewer the text is empty.
std::string GCodeExport::fileSizeText(long bytes)
{
  const float size = static_cast<float>(bytes);
  if (size > 1048576.0f) return formatC(256, "Wrote %5.1f MB.\n", size / 1048576.0f);
  if (size > 1024.0f) return formatC(256, "Wrote %5.1f kilobytes.\n", size / 1024.0f);
  return std::string();
}

void GCodeExport::tellFileSize() { diagnostic(lcGcode(), "%s", fileSizeText(getFileSize()).c_str()); }

// The hours appear only from 3600 s on: 3725 s gives 1 hours 2 mins 5 sec. Fractions of a second
// are cut.
std::string GCodeExport::printTimeText(double seconds)
{
  const int t = static_cast<int>(seconds);
  if (static_cast<int>(seconds / 3600) > 0)
    return formatC(256, "Print time: %d hours %d mins %d sec\n", t / 3600, t % 3600 / 60, t % 60);
  return formatC(256, "Print time: %d mins %d sec\n", t % 3600 / 60, t % 60);
}

std::string GCodeExport::filamentText(const char* label, double millimetres)
{
  return formatC(256, "%s: %.2f meter / %.2f g\n", label, millimetres / 1000.0, summaryFilamentMass(millimetres));
}

bool GCodeExport::finalize(int /*maxObjectHeight*/, int /*moveSpeed*/, const char* /*endCode*/)
{
  // Steps still noted must be in printTime before it is reported below. The summary is given even
  // when the file could not be written; the result tells the caller.
  settleTiming();
  const bool written = close();
  diagnostic(lcGcode(), "%s", printTimeText(printTime).c_str());
  const double filament = filamentUsed[0] + (extruder == 0 ? eValue : 0.0);
  diagnostic(lcGcode(), "%s", filamentText("Filament", filament).c_str());
  diagnostic(lcGcode(), "%s", filamentText("support Filament", supportFilament).c_str());
  return written;
}

// Follows the prime and extrusion arithmetic of writeMoveImpl, so a change to the one usually
// needs the same in the other, or the path times drift from the written moves. It shares extruder,
// targetZ and the settings with the real writer but keeps its own position, axis value and
// retracted state, and leaves out hops and lifts.
void GCodeExport::writeMove_timeCalculate(ClipperLib::IntPoint p, int speed, int lineWidth, bool resetE)
{
  const int px = static_cast<int>(p.X);
  const int py = static_cast<int>(p.Y);
  if (px == headPositionTimed.x && py == headPositionTimed.y && headPositionTimed.z == targetZ) return;

  if (lineWidth != 0) {
    if (retractedTimed) {
      const int primeSpeed = slot(retractSpeed, extruder);
      eValueTimed += slot(primeExtra, extruder);
      speedNowTimed = primeSpeed;
      pathEstimator.plan(TimeEstimateCalculator::Position(headPositionTimed.x / 1000.0, headPositionTimed.y / 1000.0,
                                                          headPositionTimed.z / 1000.0, eValueTimed),
                         primeSpeed);
      // Comes after the prime is planned, because the reset also sets the estimator's axis to 0;
      // the other way round the prime would look like a different length.
      if (eValueTimed > EXTRUSION_RESET_LIMIT) resetExtrusionValue_timeCalculate();
      retractedTimed = false;
    }
    const double dx = (static_cast<std::int64_t>(px) - headPositionTimed.x) / 1000.0;
    const double dy = (static_cast<std::int64_t>(py) - headPositionTimed.y) / 1000.0;
    eValueTimed += std::sqrt(dx * dx + dy * dy) * (lineWidth / 1000.0) * slot(eFactor, extruder);
  } else if (resetE) {
    eValueTimed = 0;
  }
  speedNowTimed = speed;
  headPositionTimed = Point3{px, py, targetZ};
  pathEstimator.plan(TimeEstimateCalculator::Position(px / 1000.0, py / 1000.0, targetZ / 1000.0, eValueTimed), speed);
}

// As in writeRetraction, eValueTimed keeps its value from before the pull, so the next extruding
// move can plan the way back to it.
void GCodeExport::writeRetraction_timeCalculate(bool force)
{
  if (flavour == codeOf(GCodeFlavor::BFB)) return;
  const double length = slot(retractLength, extruder);
  if (length <= 0 || retractedTimed) return;
  if (!force && !(eValueTimed > eAtLastRetractTimed + slot(retractMinExtrusion, extruder))) return;
  const int speed = slot(retractSpeed, extruder);
  speedNowTimed = speed;
  pathEstimator.plan(TimeEstimateCalculator::Position(headPositionTimed.x / 1000.0, headPositionTimed.y / 1000.0,
                                                      headPositionTimed.z / 1000.0, eValueTimed - length),
                     speed);
  eAtLastRetractTimed = eValueTimed;
  retractedTimed = true;
}

void GCodeExport::resetExtrusionValue_timeCalculate()
{
  if (eValueTimed == 0 || keepsExtrusionAxis()) return;
  eAtLastRetractTimed -= eValueTimed;
  eValueTimed = 0;
  // Set directly rather than noted as a step, since the replay works on the main estimator and
  // does not touch this one.
  pathEstimator.position.E = 0;
}

// The preview is emptied whether or not a sink is there to take it, so the next layer starts
// without this one's paths.
void GCodeExport::publishPreview()
{
  if (previewSink != nullptr) previewSink->addLayer(preview, cartridgeCount);
  preview.clear();
}

}  // namespace engine
