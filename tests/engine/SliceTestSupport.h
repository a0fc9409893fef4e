#pragma once

#include "engine/FFFProcessor.h"
#include "engine/gcode/RecordingPreviewSink.h"
#include "tests/engine/EngineTestSupport.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <map>
#include <vector>

// Whole slices for the G-code tests: a window stand-in and an engine run through the
// slice sequence, and readers of the G-code they write.
namespace tavikp::slicetest {

// A window stand-in joined to an engine whose written layers are recorded.
struct SliceRig {
  enginetest::TestHost host;
  FFFProcessor processor;
  engine::RecordingPreviewSink preview;
  std::vector<ConfigSettings> configs;

  SliceRig();

  // Loads the installed printer model folder and gives every cartridge its factory
  // profile of the material, the common profile derived as the profile dialogs do.
  bool loadPrinter(const QString& folder, const QString& material = QStringLiteral("PLA"));
  // Runs the slice sequence; the final file's text goes to gcode. False when the
  // sequence failed (the step is in failedStep).
  bool slice(QByteArray* gcode);

  QString failedStep;
};

// A box model of the given size in millimetres standing in the middle of the TP-100's
// bed (or at centre x, y), printed by the cartridge.
Volume boxAt(double x, double y, double sx, double sy, double sz, int cartridge = 0);

// The values of the header lines ";KEY: [value]", by key.
QMap<QString, QString> headerFacts(const QByteArray& gcode);

// What the job prints: the file from the header's printer-model line on, without the profile
// block before them, which records every setting whether or not the job reads it.
QByteArray printedPart(const QByteArray& gcode);

// The lines of the body, from the layer-count comment to the end code.
QList<QByteArray> bodyLines(const QByteArray& gcode);

// The words of a G-code line before its comment, blanks folded.
QList<QByteArray> commandWords(QByteArray line);
// The number after the letter in the first of the words that starts with it; false when
// none does or its number does not read.
bool wordValue(const QList<QByteArray>& words, char letter, double* value);

// What a G-code file does, replayed move by move in absolute coordinates (stopping at a
// switch to relative positioning, where the end code parks the head).
struct Replay {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;  // over every XY written, mm
  std::map<int, double> filament;                           // per cartridge: filament pushed, mm
  QStringList faults;                                       // Z falling under extrusion, E falling on a printing move
  int toolChanges = 0;                                      // "T<n>" lines that change the cartridge
};
Replay replay(const QByteArray& gcode);

// What a nozzle's heater does, from the cartridge's settings.
struct NozzleHeater {
  double print = 0;    // print temperature, °C
  double heating = 0;  // °C per second
  double cooling = 0;  // °C per second
};
std::vector<NozzleHeater> nozzleHeaters(const std::vector<ConfigSettings>& configs);

// A wait for a nozzle (M109) after the first line of the job.
struct NozzleWait {
  int line = 0;          // of the file, from 1
  int nozzle = 0;
  int section = 0;       // the ordinal of the layer section it stands in, from 0 (raft layers count)
  double x = 0, y = 0;   // where the head stands, mm
  double standing = 0;   // how long the printer stands until the nozzle is hot, s
};

// What a printer does with each nozzle's heater and fan, replayed line by line as its
// firmware runs them (a printer starts on its first nozzle, every heater at 25 °C; M104
// sets a target and goes on, M109 stands until the nozzle reaches it; a T word names the
// nozzle, else the one selected). Time passes with the moves at their feed rates, with
// dwells and with the waits; a heater moves towards its target at the cartridge's heating
// or cooling rate meanwhile. The faults, each with its line:
// - a nozzle lays a line below its print temperature (printing);
// - a nozzle that lays no line is heated to its print temperature, or its fan turned on;
// - with fansOn, a nozzle lays a line on a model layer from the second on with its fan off;
// - a nozzle's fan runs while another lays a layer above the last one it laid a line on;
// - a wait after the first line stands within 3 mm (X/Y) of a line of its layer or the
//   one below, other than over the wipe tower.
struct NozzleReplay {
  std::map<int, int> linesLaid;   // per nozzle: extruding moves
  std::map<int, double> hottest;  // per nozzle: the highest target set, °C
  std::map<int, int> fastestFan;  // per nozzle: the highest fan speed set, 0-255
  std::vector<NozzleWait> waits;  // after the first line
  double standing = 0;            // of those waits, s
  double time = 0;                // of the whole file: moves, dwells and waits after the first line, s
  QStringList faults;
};
NozzleReplay replayNozzles(const QByteArray& gcode, const std::vector<NozzleHeater>& heaters, bool fansOn);

}  // namespace tavikp::slicetest
