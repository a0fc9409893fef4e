#pragma once

#include "engine/gcode/GCodeLine.h"
#include "engine/gcode/GCodeStorage.h"
#include "engine/gcode/LayerPathG.h"
#include "engine/gcode/PreviewSink.h"
#include "engine/gcode/TimeEstimateCalculator.h"
#include "profile/ConfigSettings.h"

#include <polyclipping/clipper.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Turns moves into G-code text. It keeps the machine state the text depends on (nozzle
// position, current cartridge, extrusion axis value, retraction, last feed rate and fan
// speeds), the per-cartridge retraction, tool-change and extrusion settings, the
// filament and print-time totals, and the preview records of the layer being written.
//
// Direct operations write to the output and plan every move on the main estimator.
// The time-only operations (names ending in _timeCalculate) write nothing: they move a
// separate copy of the position and extrusion state on the path estimator, so that the
// layer planner can learn how long a layer takes before writing it.
// The buffered operations (names ending in _ToStorage) are the direct ones with the
// choice to hold their text back in a GCodeStorage instead of writing it; moves so
// held back are timed on the buffered estimator as well as on the main one.
//
// Cartridge indexes select one of MAX_CARTRIDGES slots; NO_CARTRIDGE (100) stands for
// no cartridge chosen yet, and reading a setting for it gives 0.
class GCodeExport {
public:
  static constexpr int MAX_CARTRIDGES = 8;
  static constexpr int NO_CARTRIDGE = 100;

  template <typename T>
  using PerCartridge = std::array<T, MAX_CARTRIDGES>;

  // A nozzle position, micrometres.
  struct Point3 {
    int x = 0;
    int y = 0;
    int z = 0;
  };

  GCodeExport();
  ~GCodeExport();
  GCodeExport(const GCodeExport&) = delete;
  GCodeExport& operator=(const GCodeExport&) = delete;

  // --- setup ---------------------------------------------------------------------
  // Resets the writing state for a new G-code file: position, extrusion, totals, fan
  // speeds, flavour, preview and every estimator's timing, the time-only copy included.
  // Per-cartridge settings and the job's flags survive. A file still open is closed; the
  // output becomes standard output.
  void clear();
  // Opens path for writing (created or truncated) and makes it the output. False, with
  // no output set, when the file cannot be opened.
  bool setFilename(const char* path);
  bool isOpened() const { return out != nullptr; }
  // Closes the output (standard output is only flushed). False when any write since
  // setFilename failed or the close failed.
  bool close();
  // False once a write to the output has failed.
  bool writeSucceeded() const { return !writeFailed; }

  void setFlavor(int flavor);
  int getFlavor() const { return flavour; }
  // Filament per square millimetre of path for the layer: every cartridge's flow in
  // percent in order, and the wipe tower's.
  void setExtrusion(int layerThickness, int filamentDiameter, const std::vector<int>& flows, int wipeTowerFlow);
  void setRetractionSettings(int retractionAmount, int retractionSpeed, int minimalExtrusionBeforeRetraction,
                             int zHopHeight, int primeExtraAmount, int cartridge);
  void setToolChangeSettings(int retractLengthUm, int retractSpeedMmS, int restartExtraUm, int restartSpeedMmS,
                             int cartridge);
  void setSwitchExtruderCode(std::string before, std::string after, int cartridge);
  void setExtruderOffset(int cartridge, ClipperLib::IntPoint offset);
  void setZ(int z) { targetZ = z; }
  void setZ_timeCalculate(int z) { targetZTimed = z; }

  // --- queries -------------------------------------------------------------------
  ClipperLib::IntPoint getPositionXY() const { return ClipperLib::IntPoint(headPosition.x, headPosition.y); }
  int getPositionZ() const { return headPosition.z; }
  ClipperLib::IntPoint getPositionXY_timeCalculate() const
  {
    return ClipperLib::IntPoint(headPositionTimed.x, headPositionTimed.y);
  }
  int getPositionZ_timeCalculate() const { return headPositionTimed.z; }
  void resetStartPosition();
  ClipperLib::IntPoint getStartPositionXY() const { return ClipperLib::IntPoint(lastMoveEnd.x, lastMoveEnd.y); }
  int getExtruderNr() const { return extruder; }
  // Filament of the cartridge in millimetres, including what the extrusion axis holds
  // now when it is the current cartridge.
  double getTotalFilamentUsed(int cartridge) const;
  double getTotalPrintTime() const { return printTime; }
  // Bytes written to the output so far.
  long getFileSize() const;

  // --- print time ----------------------------------------------------------------
  void resetTotalPrintTime();
  void updateTotalPrintTime();
  // Adds a wait that no move times.
  void addPrintTime(double seconds);
  void setTotalPrintTime(double seconds);
  // With start and wait given, the main estimator times the written moves beside the
  // writer instead of on its thread: the moves, waits and axis resets of a layer are
  // noted as they are written, and once updateTotalPrintTime closes the layer, start
  // runs a task that replays them on the estimator and the print time, in the order
  // written, so the total is the same sum. start is called only after wait, and wait
  // returns once the task started last has finished. Until timing is switched off again
  // (both functions empty, which settles what is left), the print time and the main
  // estimator lag behind the written moves; the writer's own operations that read them
  // settle first. Switch timing off before the runner behind the functions goes away.
  // With busy given, which tells whether the task started last is still running, a layer
  // closed while it runs is not waited for: its steps go to the next task with those of
  // the layers after it, up to a bound on the steps held.
  void timeAlongside(std::function<void(std::function<void()>)> start, std::function<void()> wait,
                     std::function<bool()> busy = nullptr);
  // Touches the memory that the writing of layers fills: the rest of the file's output
  // block and, while timing alongside, room for the timed steps of several typical
  // layers. Called while the writer would wait anyway, it takes first-touch page faults
  // and list growth off the writing; nothing written changes.
  void prepareBuffers();
  void updatePathPrintTime_timeCalculate();
  void resetPathPrintTime_timeCalculate() { pathTime = 0; }
  void reset_pathPrintTime_pathEndPrintTime();

  // --- writing -------------------------------------------------------------------
  void writeNewLine();
  void writeComment(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void writeLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void writeCode(const char* text);
  // Writes a complete line of text as it stands.
  void writeText(const GCodeLine& line) { put(line.data(), line.size()); }
  void writeMove(ClipperLib::IntPoint p, int speed, int lineWidth, bool resetE = false);
  // writeMove that returns the XY length of an extrusion move, millimetres (0 for a
  // travel or when nothing is written).
  double writeMove_extrusionPathLength(ClipperLib::IntPoint p, int speed, int lineWidth, bool resetE = false);
  void writeRetraction(bool force = false);
  void switchExtruder(int newExtruder);
  void resetExtrusionValue();
  void writeDelay(double seconds);
  void writeBedLifting(double speed, double z);
  void writeFanCommand(int cartridge, double percent);
  void writeExtrusion(int speed, double e);
  void writeExtrusionReset(double e);
  void replaceTagInStart(const char* tag, const char* text);
  // Reports the output's size on standard output.
  void tellFileSize();
  // Closes the output and prints the print time and filament summary on standard
  // output. False when the G-code could not be written completely.
  bool finalize(int maxObjectHeight = 0, int moveSpeed = 0, const char* endCode = nullptr);

  // --- buffered operations -------------------------------------------------------
  // Each does what its direct counterpart does. With toStorage true its text is
  // appended to storage's buffer (the writer's own textStore when storage is null)
  // instead of the output, and its moves and waits are also counted on the buffered
  // estimator and in bufferedTime.
  void writeMove_ToStorage(bool toStorage, GCodeStorage* storage, ClipperLib::IntPoint p, int speed, int lineWidth,
                           bool resetE = false);
  void writeRetraction_ToStorage(bool toStorage, GCodeStorage* storage, bool force = false);
  // noRetraction leaves out the tool-change retraction and its Z lift.
  void switchExtruder_ToStorage(bool toStorage, GCodeStorage* storage, int newExtruder, bool noRetraction);
  void writeBedLifting_ToStorage(bool toStorage, GCodeStorage* storage, double speed, double z);
  void writeExtrusion_ToStorage(bool toStorage, GCodeStorage* storage, int speed, double e);
  void writeExtrusionReset_ToStorage(bool toStorage, GCodeStorage* storage, double e);
  void writeFanCommand_ToStorage(bool toStorage, GCodeStorage* storage, int cartridge, double percent);
  void writeDelay_ToStorage(bool toStorage, GCodeStorage* storage, double seconds);
  void writeNewLine_ToStorage(bool toStorage, GCodeStorage* storage);
  void resetExtrusionValue_ToString(bool toStorage, GCodeStorage* storage);
  // Formatted text of at most 1023 characters (longer is cut): as it stands, with "\n"
  // added, or as ";" text "\n".
  void writeString_ToStorage(bool toStorage, GCodeStorage* storage, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  void writeCode_ToStorage(bool toStorage, GCodeStorage* storage, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  void writeComment_ToStorage(bool toStorage, GCodeStorage* storage, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  // bufferedTime += the buffered estimator's time, whose list is then emptied.
  void updateBufferedTime();
  // Writes the text held in storage's buffer (textStore when null) to the output and
  // empties the storage's texts.
  void writeStoredText(GCodeStorage* storage);

  // Holds the writer's text back in a storage while it lives, as the buffered
  // operations do for one call; with toStorage false it changes nothing. Scopes nest.
  class StorageScope {
  public:
    StorageScope(GCodeExport& writer, bool toStorage, GCodeStorage* storage);
    ~StorageScope();
    StorageScope(const StorageScope&) = delete;
    StorageScope& operator=(const StorageScope&) = delete;

  private:
    GCodeExport& writer;
    std::string* previous;
  };

  // --- time-only operations ------------------------------------------------------
  void writeMove_timeCalculate(ClipperLib::IntPoint p, int speed, int lineWidth, bool resetE = false);
  void writeRetraction_timeCalculate(bool force = false);
  void resetExtrusionValue_timeCalculate();

  // --- preview -------------------------------------------------------------------
  // The receiver of every written layer's preview records; none by default.
  void setPreviewSink(PreviewSink* sink) { previewSink = sink; }
  // Whether moves add to the preview records (the default). A writer whose layers no
  // sink receives may leave them out: the text stays the same.
  void setPreviewRecorded(bool recorded) { previewRecorded = recorded; }
  PreviewSink* getPreviewSink() const { return previewSink; }
  // Hands the preview records of the layer just written to the sink, then empties them.
  void publishPreview();

  // Texts of the writer's diagnostics, for a print time in seconds, a file
  // size in bytes and a filament length in millimetres.
  static std::string printTimeText(double seconds);
  static std::string fileSizeText(long bytes);
  static std::string filamentText(const char* label, double millimetres);

  // --- state (read and set directly by the engine and the layer planner) ----------
  double supportFilament = 0;                  // mm extruded by support moves since clear
  double eValue = 0;                           // extrusion axis value as written, mm
  double eValueTimed = 0;                      // time-only copy
  PerCartridge<double> eFactor{};              // filament per mm^2 of path, per cartridge
  double eFactorWipeTower = 0;                 // the same for wipe-tower moves
  PerCartridge<double> retractLength{};        // mm
  PerCartridge<double> primeExtra{};           // extra filament at a prime, mm
  PerCartridge<int> zHop{};                    // Z lift during a retraction, micrometres
  PerCartridge<double> retractMinExtrusion{};  // extrusion needed between retractions, mm
  double eAtLastRetract = -10000;              // eValue at the last retraction, mm
  double eAtLastRetractTimed = -10000;         // time-only copy
  PerCartridge<double> toolRetractLength{};    // retraction at a tool change, mm
  PerCartridge<int> toolRetractSpeed{};        // mm/s
  PerCartridge<double> toolRestartExtra{};     // extra filament at the restart after a tool change, mm
  PerCartridge<int> toolRestartSpeed{};        // mm/s
  double toolChangeZ = 0;                      // Z of the lowered bed during the last tool change, micrometres
  double toolChangeLowering = 0;               // how far the bed is lowered at a tool change, micrometres
  PerCartridge<bool> cartridgeStarted{};       // the cartridge has had its first tool change
  PerCartridge<double> nozzleTemperature{};    // estimated as a printer runs what is written, degrees C
  PerCartridge<double> nozzleTarget{};         // the last temperature set for the nozzle, degrees C
  ClipperLib::IntRect bed = noneLaid();        // where the head may go, micrometres (top: least Y)
  ClipperLib::IntRect laidBelow = noneLaid();  // what the layer below laid, micrometres
  ClipperLib::IntRect laidHere = noneLaid();   // what this layer laid so far, micrometres
  int platformAdhesion = 0;                    // AdhesionType of the print
  double liftHeight = 0;                       // layer height; bed lowering for a wipe-tower retraction, micrometres
  double liftSpeed = 0;                        // speed of bed-lowering moves, mm/s
  double firstLayerSpeed = 0;                  // first extrusion of a print without raft, mm/s
  double firstLayerWidth = 0;                  // line width of that first extrusion, micrometres
  bool multiCartridge = false;                 // the printer model has more than one cartridge
  PerCartridge<double> printTemperature{};     // degrees C
  PerCartridge<bool> standbyEnabled{};         // standby temperature while idle
  PerCartridge<double> standbyTemperature{};   // operating standby temperature, degrees C
  PerCartridge<double> initialStandbyTemperature{};   // standby before the first use, degrees C
  std::vector<bool> usedCartridges;                   // which cartridges the print uses
  bool anyPreheat = false;                            // some cartridge preheats while idle
  PerCartridge<bool> preheatOn{};                     // preheat of the idle cartridge is enabled
  PerCartridge<double> preheatThreshold{};            // seconds
  PerCartridge<double> coolDownRate{};                // nozzle cooling rate, degrees C per second
  PerCartridge<double> heatUpRate{};                  // nozzle heating rate, degrees C per second
  std::vector<double> timeEnd;                        // per cartridge, end time of its paths in the layer, s
  std::vector<double> timeStandby;                    // per cartridge, standby time, s
  std::vector<double> timePreheat;                    // per cartridge, preheat time, s (-1: none)
  int cartridgeCount = 0;                             // the printer model's cartridge count
  double raftFirstSpeed = 0;                          // first extrusion on a raft, mm/s
  bool raftFanControl = false;                        // the fan comes on for the raft base
  bool firstMovePending = true;                       // the print's first extrusion is still to be written
  bool noAdhesion = false;                            // platformAdhesion is 0
  bool skipSwitchRetraction = false;                  // the next switchExtruder writes no retraction
  bool layerOnRaft = false;                           // the layer being written is the first above a raft
  bool wipeTowerLifted = false;                       // the bed is lowered after a wipe-tower retraction
  bool onWipeTower = false;                           // the path being written is a wipe-tower path
  PerCartridge<std::string> switchCodeBefore;         // G-code for before switching to the cartridge
  PerCartridge<std::string> switchCodeAfter;          // G-code for after switching to it
  Point3 headPosition;                                // nozzle after the last written move
  Point3 headPositionTimed;                           // time-only copy
  Point3 lastMoveEnd;                                 // end of the last written move
  PerCartridge<ClipperLib::IntPoint> nozzleOffset{};  // subtracted from written X and Y
  char eLetter = 'E';                                 // the extrusion axis letter
  int speedNow = 0;                                   // last feed rate written, mm/s
  int speedNowTimed = 0;                              // time-only copy
  PerCartridge<int> retractSpeed{};                   // retraction and prime speed, mm/s
  int targetZ = 0;                                    // Z of the moves to come, micrometres
  int targetZTimed = 0;                               // time-only copy
  bool retracted = false;                             // the filament is retracted
  bool retractedTimed = false;                        // time-only copy
  int extruder = 0;                                   // current cartridge; NO_CARTRIDGE before the first choice
  PerCartridge<int> fanSpeed{};                       // last fan speed written, percent; -1 after clear
  int flavour = 0;                                    // GCodeFlavor
  LayerPathG preview;                                 // preview records of the layer being written
  std::uint8_t pathType = 0;                          // current path type code
  PerCartridge<double> filamentUsed{};                // filament up to the last extrusion-axis reset, mm
  double printTime = 0;                               // estimated print time, s
  double bufferedTime = 0;                            // estimated time of the buffered moves and waits, s
  double pathTime = 0;                                // result of the last updatePathPrintTime_timeCalculate, s
  std::vector<double> pathPrintTime;                  // per cartridge, path print times of the layer, s
  std::vector<double> pathEndPrintTime;               // per cartridge, path end times of the layer, s
  TimeEstimateCalculator estimator;                   // main estimator: every written move
  TimeEstimateCalculator pathEstimator;               // time-only moves
  TimeEstimateCalculator bufferedEstimator;           // buffered moves, under the main estimator's limits
  GCodeStorage textStore;                             // text held back by the buffered operations

  static bool validCartridge(int cartridge) { return cartridge >= 0 && cartridge < MAX_CARTRIDGES; }
  // --- nozzle heaters -------------------------------------------------------------
  // The heaters as the start code leaves them: every nozzle at its initial standby.
  void resetNozzleHeat();
  // A temperature set for the nozzle (M104). Its heater moves towards it at the nozzle's
  // heating or cooling rate as the time of the paths written after it passes; a nozzle
  // that never preheats has no such time counted while it idles, so a lower target is
  // taken as reached at once.
  void setNozzleTarget(int cartridge, double temperature);
  // Seconds of printing pass for every heater.
  void passNozzleTime(double seconds);
  // Seconds a wait for the nozzle at its print temperature would stand; 0 when it is there.
  double nozzleWaitTime(int cartridge) const;
  // Whether the nozzle is estimated below its print temperature.
  bool nozzleBelowPrint(int cartridge) const;
  // The nozzle is at its print temperature: the job waited for it.
  void markNozzleWaited(int cartridge);
  // Writes the wait for the nozzle at its print temperature (M109) and counts the time the
  // printer stands for it.
  void writeNozzleWait(int cartridge);
  // A new layer begins: what the last one laid becomes the layer below.
  void startLaidBox();
  // Takes the point into the box.
  static void extendLaid(ClipperLib::IntRect& box, ClipperLib::cInt x, ClipperLib::cInt y);
  // The box of nothing laid: its right edge left of its left one.
  static ClipperLib::IntRect noneLaid() { return {1, 1, 0, 0}; }
  static bool noneIn(const ClipperLib::IntRect& box) { return box.right < box.left; }
  // The cartridge's entry of a per-cartridge setting; a default value for an index
  // outside the slots (such as NO_CARTRIDGE).
  template <typename T>
  static T slot(const PerCartridge<T>& values, int cartridge)
  {
    return validCartridge(cartridge) ? values[static_cast<std::size_t>(cartridge)] : T();
  }

private:
  // Firmware retraction (G10/G11) instead of extrusion-axis moves.
  bool firmwareRetraction() const
  {
    return flavour == codeOf(GCodeFlavor::UltiGCode) || flavour == codeOf(GCodeFlavor::Volumatric);
  }
  // The extrusion axis is never reset with G92 under these flavours.
  bool keepsExtrusionAxis() const
  {
    return flavour == codeOf(GCodeFlavor::MakerBot) || flavour == codeOf(GCodeFlavor::BFB);
  }
  const char* commentLineEnd() const { return flavour == codeOf(GCodeFlavor::BFB) ? "\r\n" : "\n"; }

  void put(const char* data, std::size_t size);
  void put(const char* text);
  void putLine() { put(line.data(), line.size()); }
  void writeLineEnded(bool comment, const char* format, std::va_list args);
  void closeOutput();
  // Hands the gathered block to the file.
  void flushBlock();
  double writeMoveImpl(ClipperLib::IntPoint p, int speed, int lineWidth, bool resetE);
  void resetExtrusionAxis();
  // Times a move to (x, y, z), micrometres, and e, millimetres, at speed, mm/s.
  void planMain(int x, int y, int z, double e, double speed);
  // Adds to the print time, and to the buffered time while text is held back.
  void addTime(double seconds);

  // One noted step of the main estimator's timing. A move's target is kept as the
  // writer holds it, in micrometres, and converted when replayed: the same doubles, in
  // two thirds of the room, which the writer fills for every move.
  struct TimedStep {
    enum class Kind : std::uint8_t { Move, ResetAxisE, Wait, CloseLayer };
    Kind kind = Kind::Move;
    int x = 0;         // target of a move, micrometres
    int y = 0;         // micrometres
    int z = 0;         // micrometres
    double e = 0;      // extrusion axis at the target of a move, millimetres
    double value = 0;  // feed rate of a move, mm/s, or seconds of a wait
  };
  // Noted steps in chunks of a fixed room, so that a list that outgrows its room while a
  // timing task falls behind neither moves what it holds nor gives up the pages it has
  // written: chunks emptied by a replay keep their room and are filled again.
  class StepList {
  public:
    static constexpr std::size_t CHUNK = 4096;  // steps a chunk holds, 128 KiB

    void push(const TimedStep& step)
    {
      if (filling == chunks.size()) {
        chunks.emplace_back();
        chunks.back().reserve(CHUNK);
      }
      std::vector<TimedStep>& chunk = chunks[filling];
      chunk.push_back(step);
      ++count;
      if (chunk.size() == CHUNK) ++filling;
    }
    std::size_t size() const { return count; }
    // Empties the list, keeping every chunk's room.
    void clear();
    // Gives the list chunksAhead chunks of room from the one being filled on, every page
    // of them written once.
    void prepare(std::size_t chunksAhead);
    // Empties the list and frees its room.
    void release();
    template <typename Visit>
    void forEach(Visit&& visit) const
    {
      for (const std::vector<TimedStep>& chunk : chunks) {
        for (const TimedStep& step : chunk) visit(step);
      }
    }

  private:
    std::vector<std::vector<TimedStep>> chunks;  // in order; those after filling are empty
    std::size_t filling = 0;                     // the chunk the next step goes to
    std::size_t count = 0;                       // steps held
  };
  bool timingAlongside() const { return static_cast<bool>(startTiming); }
  // Applies steps to the main estimator and the print time.
  void replayTiming(const StepList& steps);
  // Brings the main estimator and the print time up to the last written move.
  void settleTiming();
  void switchExtruderImpl(int newExtruder, bool noRetraction);
  void storeFormatted(bool toStorage, GCodeStorage* storage, const char* prefix, const char* suffix, const char* format,
                      std::va_list args);

  // The output: standard output after clear, the file after setFilename, none after
  // close. Private so that every text goes through the operations above, in order.
  std::FILE* out = nullptr;
  PreviewSink* previewSink = nullptr;                      // receiver of the written layers' previews
  bool previewRecorded = true;                             // moves add to the preview records
  std::string* heldText = nullptr;                         // while set, the text goes here instead of to out
  std::string block;                                       // text for the file not yet handed to out
  std::function<void(std::function<void()>)> startTiming;  // runs a timing task beside the writer
  std::function<void()> waitTiming;                        // waits for that task
  std::function<bool()> timingBusy;                        // that task is still running
  StepList notedSteps;                                     // written since the last task began
  StepList replayedSteps;                                  // those the task times
  bool writeFailed = false;                                // a write to the output has failed
  GCodeLine line;                                          // scratch line of the writing operations
};

}  // namespace engine
