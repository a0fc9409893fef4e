/*
 * Checks a G-code writer by driving it with moves, retractions, tool changes and fan commands,
 * then comparing the exact text, the counters and the print times it produces. Many cases are
 * scripts of short text steps: runScript hands each step to a shared helper for state settings and
 * turns the rest into writer calls. Other tests call the writer directly and read its public
 * fields. Times come from queued moves, so tests that check move times first call the update
 * method that settles the queue into a total. The timing-alongside test runs one script through
 * two writers, one of them timed by a worker thread, and expects identical results.
 */
#include "engine/gcode/GCodeExport.h"

#include "engine/gcode/PathType.h"
#include "engine/gcode/RecordingPreviewSink.h"
#include "tests/engine/gcode/GCodeTestSupport.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

using ClipperLib::IntPoint;
using engine::GCodeExport;

namespace {

// Runs a small script of writer operations, one per entry, e.g. "move 10000 0 30 400".
void runScript(GCodeExport& g, const QStringList& script)
{
  // State steps such as "efactor 0 0.1" or "z 300" are taken by applyStateStep, which gets the
  // first look at each step; the chain below sees what it declines. An unknown word reaches QFAIL,
  // which records the failure and returns from this helper, so a misspelt step cannot pass
  // unnoticed.
  for (const QString& step : script) {
    // Empty parts are dropped, so extra blanks in a step do not shift its arguments. Text steps
    // such as "line M117 hello" are put together again with single blanks.
    const QStringList w = step.split(' ', Qt::SkipEmptyParts);
    if (gcodetest::applyStateStep(g, w)) continue;
    const QString op = w.value(0);
    // QStringList::value gives an empty string past the end and toInt turns that into 0, so an
    // argument left out or misspelt reads as 0 instead of failing.
    auto i = [&](int k) { return w.value(k).toInt(); };
    auto d = [&](int k) { return w.value(k).toDouble(); };
    // Positions and line widths are in micrometres and speeds in mm/s: "move 10000 0 30 400" goes
    // to X10.000 Y0.000 at F1800, which is 30 * 60, with a 0.4 mm wide line. Width 0 makes a
    // travel.
    if (op == "move")
      g.writeMove(IntPoint(i(1), i(2)), i(3), i(4), false);
    else if (op == "moveResetE")
      g.writeMove(IntPoint(i(1), i(2)), i(3), 0, true);
    else if (op == "retract")
      g.writeRetraction(false);
    else if (op == "retractForced")
      g.writeRetraction(true);
    else if (op == "switch")
      g.switchExtruder(i(1));
    else if (op == "fan")
      g.writeFanCommand(i(1), d(2));
    else if (op == "comment")
      g.writeComment("%s", qPrintable(w.mid(1).join(' ')));
    else if (op == "line")
      g.writeLine("%s", qPrintable(w.mid(1).join(' ')));
    else if (op == "code")
      g.writeCode(qPrintable(w.mid(1).join(' ')));
    else if (op == "newline")
      g.writeNewLine();
    else if (op == "delay")
      g.writeDelay(d(1));
    else if (op == "bed")
      g.writeBedLifting(d(1), d(2));
    else if (op == "extrusion")
      g.writeExtrusion(i(1), d(2));
    else if (op == "extrusionReset")
      g.writeExtrusionReset(d(1));
    else if (op == "resetE")
      g.resetExtrusionValue();
    else if (op == "layer")
      g.updateTotalPrintTime();
    else if (op == "prepare")
      g.prepareBuffers();
    else if (op == "wait")
      g.addPrintTime(d(1));
    else if (op == "heldMove")
      g.writeMove_ToStorage(true, nullptr, IntPoint(i(1), i(2)), i(3), i(4), false);
    else if (op == "writeHeld") {
      g.writeStoredText(nullptr);
      g.updateBufferedTime();
    } else
      QFAIL(qPrintable("unknown step " + step));
  }
}

}  // namespace

// The class has no data members, and tests that need a writer create their own, so nothing carries
// over from one test to the next. Qt Test runs a slot ending in _data first, to fill the table
// that the slot of the same name reads row by row.
class GCodeExportTest : public QObject {
  Q_OBJECT

private slots:
  void writesExactText_data();
  void writesExactText();
  void longCommentsAreWrittenWhole();
  void numbersIgnoreCommaLocale();
  void totalsFilamentPerCartridge();
  void countsSupportFilament();
  void estimatesPrintTimeUnderMotionLimits();
  void timingAlongsideGivesTheSameTotal_data();
  void timingAlongsideGivesTheSameTotal();
  void toolChangeAddsHeatUpTime_data();
  void toolChangeAddsHeatUpTime();
  void extrusionResetAddsNoPhantomExtruderTime();
  void setExtrusionGivesFilamentPerSquareMillimetre();
  void clearRestoresFlavourAndState();
  void timeOnlyOperationsWriteNothing();
  void previewRecordsFollowPathTypes();
  void publishPreviewHandsLayerToSink();
  void previewLeftOutKeepsTheText();
  void replaceTagInStartOverwritesHead();
  void reportsFileSizeAndPosition();
  void diagnosticTexts_data();
  void diagnosticTexts();
  void unopenableFileIsReported();
  void failedWriteIsReportedByFinalize();
};

// Each row pairs a script with the complete text it must produce, so a stray blank, a repeated
// feed rate or an extra line fails it. A step that should stay silent is tested by its absence
// from the expected text.
void GCodeExportTest::writesExactText_data()
{
  QTest::addColumn<QStringList>("script");
  QTest::addColumn<QByteArray>("expected");

  // eFactor 0.1 mm of filament per mm^2: a 10 mm line of 0.4 mm width takes 0.4 mm.
  QTest::newRow("extrusion move") << QStringList{"efactor 0 0.1", "move 10000 0 30 400"}
                                  << QByteArray("G1 F1800 X10.000 Y0.000 E0.40000\n");
  // The height set by "z 300" writes nothing by itself; the next move carries it as Z0.300. With
  // width 0 the line is a G0 and has no E word.
  QTest::newRow("travel changing height")
      << QStringList{"z 300", "move 10000 10000 150 0"} << QByteArray("G0 F9000 X10.000 Y10.000 Z0.300\n");
  // X and Y are written as a pair even if just one of them changes, as in the second line, where X
  // is still 10. Feed rate and Z appear when they differ from the last value written, so the last
  // step leaves Z0.600 alone.
  QTest::newRow("feed rate and axes only when they change")
      << QStringList{"move 10000 0 30 0", "move 10000 5000 30 0", "z 600", "move 10000 5000 30 0"}
      << QByteArray("G0 F1800 X10.000 Y0.000\nG0 X10.000 Y5.000\nG0 Z0.600\n");
  QTest::newRow("move to current position writes nothing") << QStringList{"move 0 0 30 400"} << QByteArray();
  // The nozzle offset is subtracted: -2500 - 1000 gives X-3.500, and 3 + 500 gives Y0.503. The 3
  // also shows that small fractions keep their leading zeros.
  QTest::newRow("negative coordinates and nozzle offset")
      << QStringList{"offset 0 1000 -500", "move -2500 3 40 0"} << QByteArray("G0 F2400 X-3.500 Y0.503\n");
  // The reset flag makes this a G1 with E0.00000 although the width is 0 and the axis stood at
  // 3.5.
  QTest::newRow("travel resetting the extrusion axis")
      << QStringList{"evalue 3.5", "moveResetE 1000 0 40"} << QByteArray("G1 F2400 X1.000 Y0.000 E0.00000\n");
  // The retraction settings are cartridge, length, speed, minimal extrusion, z hop and extra
  // prime. From E0.4 the 4.5 mm retraction goes to -4.1. The travel leaves the filament pulled
  // back; the next extruding move first primes back to 0.4 and then adds its own 0.4, ending at
  // 0.8.
  QTest::newRow("retraction, travel, prime")
      << QStringList{"efactor 0 0.1", "retraction 0 4500 45 100 0 0", "move 10000 0 30 400",
                     "retract",       "move 20000 0 150 0",           "move 30000 0 30 400"}
      << QByteArray(
             "G1 F1800 X10.000 Y0.000 E0.40000\n"
             "G1 F2700 E-4.10000\n"
             "G0 F9000 X20.000 Y0.000\n"
             "G1 F2700 E0.40000\n"
             "G1 F1800 X30.000 Y0.000 E0.80000\n");
  // The hop adds 0.4 to the layer height of 0.3 and is undone before the prime; priming while
  // still lifted would push filament out above the print. Retraction and prime lines state their
  // feed rate even when it has not changed.
  QTest::newRow("z hop lifts at the retraction and lowers before the prime")
      << QStringList{"efactor 0 0.1",      "retraction 0 4500 45 100 400 0", "z 300", "move 10000 0 30 400", "retract",
                     "move 20000 0 30 400"}
      << QByteArray(
             "G1 F1800 X10.000 Y0.000 Z0.300 E0.40000\n"
             "G1 F2700 E-4.10000\n"
             "G1 Z0.700\n"
             "G1 Z0.300\n"
             "G1 F2700 E0.40000\n"
             "G1 F1800 X20.000 Y0.000 E0.80000\n");
  // The prime ends 0.25 mm beyond where the retraction began, 0.4 + 0.25 = 0.65, and later moves
  // count on from there: 0.65 + 0.4 = 1.05.
  QTest::newRow("prime pushes the extra amount") << QStringList{"efactor 0 0.1", "retraction 0 4500 45 100 0 250",
                                                                "move 10000 0 30 400", "retract", "move 20000 0 30 400"}
                                                 << QByteArray(
                                                        "G1 F1800 X10.000 Y0.000 E0.40000\n"
                                                        "G1 F2700 E-4.10000\n"
                                                        "G1 F2700 E0.65000\n"
                                                        "G1 F1800 X20.000 Y0.000 E1.05000\n");
  // Forcing skips the minimal extrusion check but not the check for a nozzle that is already
  // retracted, so the filament is not pulled back twice.
  QTest::newRow("second retraction without extrusion writes nothing")
      << QStringList{"efactor 0 0.1", "retraction 0 4500 45 100 0 0", "move 10000 0 30 400", "retract", "retract",
                     "retractForced"}
      << QByteArray("G1 F1800 X10.000 Y0.000 E0.40000\nG1 F2700 E-4.10000\n");
  // The minimum here is 1 mm. The first retraction passes after only 0.4 mm because the mark of
  // the last retraction starts at -10000. The second comes 0.4 mm after the first and is dropped;
  // the forced one goes from 0.8 to 0.8 - 4.5 = -3.7.
  QTest::newRow("retraction below minimal extrusion only when forced")
      << QStringList{"efactor 0 0.1", "retraction 0 4500 45 1000 0 0", "move 10000 0 30 400",
                     "retract",       "move 20000 0 30 400",           "retract",
                     "retractForced"}
      << QByteArray(
             "G1 F1800 X10.000 Y0.000 E0.40000\n"
             "G1 F2700 E-4.10000\n"
             "G1 F2700 E0.40000\n"
             "G1 F1800 X20.000 Y0.000 E0.80000\n"
             "G1 F2700 E-3.70000\n");
  QTest::newRow("no retraction without a retraction length")
      << QStringList{"efactor 0 0.1", "move 10000 0 30 400", "retractForced"}
      << QByteArray("G1 F1800 X10.000 Y0.000 E0.40000\n");
  // G10 and G11 leave the length and speed to the firmware, so no E or F is written for them. The
  // feed rate of the first move therefore still holds, and the last line needs no F.
  QTest::newRow("firmware retraction under UltiGcode")
      << QStringList{"flavor 1", "efactor 0 0.1",      "retraction 0 4500 45 100 0 0", "move 10000 0 30 400",
                     "retract",  "move 20000 0 30 400"}
      << QByteArray("G1 F1800 X10.000 Y0.000 E0.40000\nG10\nG11\nG1 X20.000 Y0.000 E0.80000\n");
  // Setting the retracted flag by hand makes the next extruding move prime, and the restart
  // happens right after that prime. The prime has F0 because no retraction speed was set. After
  // G92 the move counts from 0, giving E0.40000.
  QTest::newRow("extrusion axis restarts after 10000 mm")
      << QStringList{"efactor 0 0.1", "evalue 10000.5", "retracted 1", "move 10000 0 30 400"}
      << QByteArray("G1 F0 E10000.50000\nG92 E0\nG1 F1800 X10.000 Y0.000 E0.40000\n");
  QTest::newRow("extrusion axis never restarts under MakerBot")
      << QStringList{"flavor 2", "efactor 0 0.1", "evalue 10000.5", "retracted 1", "move 10000 0 30 400"}
      << QByteArray("G1 F0 E10000.50000\nG1 F1800 X10.000 Y0.000 E10000.90000\n");
  // Percentages are scaled to 0-255 and cut off: 50% is 127.5, written as 127. The last speed is
  // kept per fan, so repeating 50 on fan 0 is silent while fan 1 still gets its own line. Speed 0
  // becomes M107.
  QTest::newRow("fan on once, then off") << QStringList{"fan 0 50", "fan 0 50", "fan 1 100", "fan 0 0"}
                                         << QByteArray("M106 T0 S127\nM106 T1 S255\nM107 T0\n");
  // writeCode adds no line end, unlike writeComment and writeLine, so the "newline" step is what
  // finishes the G28 line.
  QTest::newRow("comment and line end in line feed")
      << QStringList{"comment LAYER:1", "line M117 hello", "code G28", "newline"}
      << QByteArray(";LAYER:1\nM117 hello\nG28\n");
  QTest::newRow("BFB comments end in CR LF, moves in LF")
      << QStringList{"flavor 3", "comment LAYER:1", "line M117", "move 1000 0 10 0"}
      << QByteArray(";LAYER:1\r\nM117\r\nG0 F600 X1.000 Y0.000\n");
  // The delay is given in seconds and written in milliseconds. An extrusion with speed 0 or amount
  // 0 writes nothing, which is why two of the steps leave no line.
  QTest::newRow("small writers") << QStringList{"delay 1.5",     "bed 20 2500",    "extrusion 30 -6.5",
                                                "extrusion 0 2", "extrusion 30 0", "extrusionReset -20"}
                                 << QByteArray("G4 P1500\nG0 F1200 Z2.500\nG1 F1800 E-6.50000\nG92 E-20.00000\n");
  // The axis is reset to 0 before the tool-change retraction, so it ends at -14.5 whatever was
  // extruded before; without G92 the move from 0.4 to -14.5 would pull 14.9 mm. The bed then goes
  // 2 mm below the current height, still 0 here, before T1.
  QTest::newRow("tool change retracts, lowers the bed and selects the tool")
      << QStringList{"efactor 0 0.1", "toolchange 0 14500 30 0 0", "liftSpeed 50",
                     "lowering 2000", "move 10000 0 30 400",       "switch 1"}
      << QByteArray(
             "G1 F1800 X10.000 Y0.000 E0.40000\n"
             "G92 E0\n"
             "G1 F1800 E-14.50000\n"
             "\n"
             "G0 F3000 Z2.000\n"
             "T1\n"
             "\n");
  // The lowering counts from the layer height and not from the hop: 0.3 + 0.4 gives Z0.700, but
  // 0.3 + 2.0 gives Z2.300. No G92 appears because nothing was extruded and the axis already
  // stands at 0.
  QTest::newRow("tool change with z hop") << QStringList{"retraction 0 4500 45 100 400 0",
                                                         "toolchange 0 14500 30 0 0",
                                                         "liftSpeed 50",
                                                         "lowering 2000",
                                                         "z 300",
                                                         "move 10000 0 30 0",
                                                         "switch 1"}
                                          << QByteArray(
                                                 "G0 F1800 X10.000 Y0.000 Z0.300\n"
                                                 "G1 F1800 E-14.50000\n"
                                                 "G1 Z0.700\n"
                                                 "\n"
                                                 "G0 F3000 Z2.300\n"
                                                 "T1\n"
                                                 "\n");
  // The head has no height before its first move: the prime must not lower it to the bed.
  QTest::newRow("first prime with z hop after choosing the first cartridge")
      << QStringList{"efactor 0 0.1",
                     "retraction 0 4500 45 100 500 0",
                     "toolchange 0 14500 30 0 0",
                     "liftSpeed 50",
                     "lowering 2000",
                     "extruder 100",
                     "skipSwitchRetraction 1",
                     "switch 0",
                     "z 300",
                     "move 10000 0 30 400"}
      << QByteArray(
             "\nG0 F3000 Z2.000\nT0\n\n"
             "G1 F2700 E0.00000\n"
             "G1 F1800 X10.000 Y0.000 Z0.300 E0.40000\n");
  QTest::newRow("switch to the current cartridge writes nothing") << QStringList{"switch 0"} << QByteArray();
  // The main window starts a print without raft on cartridge 100 with the retraction
  // skipped; the first real change after that writes none either, later ones do.
  QTest::newRow("no retraction until the first change between real cartridges")
      << QStringList{"toolchange 0 14500 30 0 0",
                     "toolchange 1 10000 20 0 0",
                     "extruder 100",
                     "skipSwitchRetraction 1",
                     "switch 0",
                     "switch 1",
                     "switch 0"}
      << QByteArray(
             "\nG0 F0 Z0.000\nT0\n\n"
             "\nG0 F0 Z0.000\nT1\n\n"
             "G1 F1200 E-10.00000\n\nG0 F0 Z0.000\nT0\n\n");
  // On the tower the retraction is followed by a move of 0.3 mm away from the current height of 0.
  // Once the tower flag is off, the return to Z0.000 has to come before the travel, so that the
  // next line starts at the right height.
  QTest::newRow("wipe-tower retraction lowers the bed until the tower is left")
      << QStringList{"efactor 0 0.1",     "retraction 0 4500 45 100 0 0", "liftSpeed 50", "liftHeight 300",
                     "onWipeTower 1",     "move 10000 0 30 400",          "retract",      "onWipeTower 0",
                     "move 20000 0 150 0"}
      << QByteArray(
             "G1 F1800 X10.000 Y0.000 E0.40000\n"
             "G1 F2700 E-4.10000\n"
             "G0 F3000 Z0.300\n"
             "G0 F3000 Z0.000\n"
             "G0 F9000 X20.000 Y0.000\n");
}

void GCodeExportTest::writesExactText()
{
  QFETCH(QStringList, script);
  QFETCH(QByteArray, expected);
  gcodetest::CapturedWriter w;
  runScript(w.gcode, script);
  QCOMPARE(w.text(), expected);
}

// 3000 characters is long enough to show up a formatting step that cuts text at some fixed length.
// Both formatting writers are checked, including that the line end survives.
void GCodeExportTest::longCommentsAreWrittenWhole()
{
  gcodetest::CapturedWriter w;
  const QByteArray text(3000, 'x');
  w.gcode.writeComment("PROFILE:%s", text.constData());
  w.gcode.writeLine("%s", text.constData());
  QCOMPARE(w.text(), ";PROFILE:" + text + "\n" + text + "\n");
}

void GCodeExportTest::numbersIgnoreCommaLocale()
{
  // German settings print a decimal comma with the C formatting functions, and a printer reads
  // G-code with a dot. The locale has to be in force before the writer formats anything; on a
  // machine without it the test is skipped, since it would prove nothing.
  tavikp::test::ScopedLocale german("de_DE.UTF-8");
  if (!german.available()) QSKIP("de_DE.UTF-8 is not installed");
  gcodetest::CapturedWriter w;
  w.gcode.eFactor[0] = 0.1;
  w.gcode.setZ(300);
  w.gcode.writeMove(IntPoint(12345, 67890), 30, 400);
  w.gcode.writeComment("Small layer, adding delay of %f", 4.2);
  w.gcode.writeLine("M104 T0 S%g", 187.5);
  // The E value can be checked by hand: the line is sqrt(12.345^2 + 67.890^2) = 69.003 mm long,
  // times 0.4 mm width, times 0.1, gives 2.76013. Comments and plain lines take the same dot,
  // through both %f and %g.
  QCOMPARE(w.text(), QByteArray("G1 F1800 X12.345 Y67.890 Z0.300 E2.76013\n"
                                ";Small layer, adding delay of 4.200000\n"
                                "M104 T0 S187.5\n"));
  QCOMPARE(QString::fromStdString(GCodeExport::printTimeText(3725)), QString("Print time: 1 hours 2 mins 5 sec\n"));
  QCOMPARE(QString::fromStdString(GCodeExport::fileSizeText(2000000)), QString("Wrote   1.9 MB.\n"));
}

void GCodeExportTest::totalsFilamentPerCartridge()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  g.eFactor[0] = 0.1;
  g.eFactor[1] = 0.2;
  g.writeMove(IntPoint(10000, 0), 30, 400);  // 0.4 mm on cartridge 0
  QCOMPARE(g.getTotalFilamentUsed(0), 0.4);
  // The tool change must book the 0.4 mm to cartridge 0 before the axis starts over for cartridge
  // 1; otherwise the first total would be lost or counted for the wrong cartridge.
  g.switchExtruder(1);
  g.writeMove(IntPoint(20000, 0), 30, 400);  // 0.8 mm on cartridge 1
  g.writeMove(IntPoint(30000, 0), 30, 400);  // 0.8 mm more
  QVERIFY(std::fabs(g.getTotalFilamentUsed(0) - 0.4) < 1e-9);
  QVERIFY(std::fabs(g.getTotalFilamentUsed(1) - 1.6) < 1e-9);
  QCOMPARE(g.getTotalFilamentUsed(2), 0.0);

  // Past 10000 mm the axis restarts, but the total still holds the whole length.
  g.eValue = 10000.4;
  // The restart happens at a prime, so the flag is set to get one. Writing eValue directly
  // replaces the 1.6 mm counted so far for this cartridge. The total expected is thus 10000.4 +
  // 0.8 = 10001.2, while the axis itself shows 0.8.
  g.retracted = true;
  g.writeMove(IntPoint(40000, 0), 30, 400);
  QCOMPARE(g.eValue, 0.8);
  QVERIFY(std::fabs(g.getTotalFilamentUsed(1) - 10001.2) < 1e-6);
}

void GCodeExportTest::countsSupportFilament()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  g.eFactor[0] = 0.1;
  // The fifth value is the extra prime amount, 0.5 mm, which the support count below has to
  // include.
  g.setRetractionSettings(4500, 45, 100, 0, 500, 0);
  g.pathType = engine::PATH_FILL;
  g.writeMove(IntPoint(10000, 0), 30, 400);
  QCOMPARE(g.supportFilament, 0.0);
  g.pathType = engine::PATH_SUPPORT;
  g.writeMove(IntPoint(20000, 0), 30, 400);
  QVERIFY(std::fabs(g.supportFilament - 0.4) < 1e-9);
  // A primed support move counts its prime extra, also when the axis restarts there.
  g.eValue = 10000.2;
  // The sum is 0.4 from the earlier support line, 0.5 extra prime and 0.4 for this line. Taking
  // the difference of eValue before and after would fail here, because the axis drops back to 0 in
  // between.
  g.retracted = true;
  g.writeMove(IntPoint(30000, 0), 30, 400);
  QVERIFY(std::fabs(g.supportFilament - (0.4 + 0.5 + 0.4)) < 1e-6);
  g.pathType = engine::PATH_SUPPORT;
  // A travel of width 0 pushes no filament, so it adds nothing even while the path type is
  // support.
  g.writeMove(IntPoint(30000, 5000), 30, 0);
  QVERIFY(std::fabs(g.supportFilament - 1.3) < 1e-6);
}

void GCodeExportTest::estimatesPrintTimeUnderMotionLimits()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  g.writeMove(IntPoint(100000, 0), 50, 0);
  g.updateTotalPrintTime();
  // The 100 mm trapezoid of the estimator's own test.
  QVERIFY(std::fabs(g.getTotalPrintTime() - 2.01560501) < 1e-6);
  // Settling the total also empties the queue of planned moves; moves left in it would be counted
  // again at the next update.
  QVERIFY(g.estimator.moves.empty());
  // Lower limits make the same kind of move slower.
  g.estimator.setLimits(600, 600, 40, 25, 0.01, 500, 500, 500, 100, 10000, 25, 0.4, 5);
  g.writeMove(IntPoint(0, 0), 50, 0);
  g.updateTotalPrintTime();
  // The difference isolates the second move, which has the same length and speed but lower limits.
  // The 1.5 s delay below needs no update call: it is added to the total at once, hence the bound
  // of 2.05 + 1.5 = 3.55.
  QVERIFY(g.getTotalPrintTime() - 2.01560501 > 2.05);
  g.writeDelay(1.5);
  QVERIFY(g.getTotalPrintTime() - 2.01560501 > 3.55);
}

void GCodeExportTest::timingAlongsideGivesTheSameTotal_data()
{
  QTest::addColumn<QStringList>("script");
  QTest::addColumn<QString>("busy");
  std::vector<std::pair<QString, QStringList>> scripts;
  // Scripts in this table are single strings cut at semicolons, and this common start is put
  // before each of them. Both cartridges get a factor so that moves after a tool change extrude
  // and are timed on the E axis too.
  const QString setup = "retraction 0 800 40 0 0 0;efactor 0 0.04;efactor 1 0.04;z 200";
  scripts.emplace_back(
      "layers of moves and retractions",
      (setup + ";move 20000 0 30 400;move 20000 15000 30 400;retract;move 0 0 120 0;move 5000 5000 30 400;layer;"
               "z 400;move 9000 5000 45 400;retractForced;move 0 30000 120 0;move 1000 30000 45 400;layer")
          .split(';'));
  scripts.emplace_back("waits and a tool change between the moves",
                       (setup + ";move 20000 0 30 400;delay 1.25;wait 0.7;move 20000 9000 30 400;layer;wait 3.3;"
                                "switch 1;move 0 0 120 0;move 7000 0 30 400;layer")
                           .split(';'));
  // The prime of a retracted nozzle passes the axis limit: the axis restarts at 0 in the
  // middle of the layer, and the moves after it are timed from there.
  scripts.emplace_back("extrusion axis restarts inside a layer",
                       (setup + ";move 1000 0 30 400;evalue 9999.9;retract;move 5000 0 120 0;move 9000 0 30 400;"
                                "move 9000 9000 30 400;resetE;move 0 9000 30 400;layer")
                           .split(';'));
  scripts.emplace_back("a held-back section between written moves",
                       (setup + ";move 20000 0 30 400;heldMove 20000 8000 30 400;heldMove 0 8000 30 400;writeHeld;"
                                "move 0 0 30 400;layer;move 3000 0 30 400;layer")
                           .split(';'));
  // Layers of more steps than the timing lists take at a time, held over several layers
  // while the task is busy: the steps run past one chunk of room into the next ones.
  QStringList longLayers = setup.split(';');
  // Three layers of 5000 moves swing between X 0 and 20 mm while Y rises by 0.01 mm a step. No
  // move has zero length, so each one yields text and a step to time.
  for (int layer = 0; layer < 3; ++layer) {
    for (int k = 0; k < 5000; ++k)
      longLayers << QString("move %1 %2 30 400").arg(k % 2 == 0 ? 20000 : 0).arg(layer * 50000 + k * 10);
    longLayers << "retract"
               << "layer"
               << "prepare";
  }
  scripts.emplace_back("layers longer than the room of a timing list", longLayers);
  // Buffers made ready while text and steps are held change neither.
  scripts.emplace_back("buffers prepared before, inside and between the layers",
                       (setup + ";prepare;move 20000 0 30 400;prepare;move 20000 15000 30 400;layer;prepare;"
                                "move 0 0 120 0;retract;move 5000 0 30 400;prepare;layer;move 9000 0 30 400;prepare")
                           .split(';'));
  // Moves after the last closed layer are settled when timing is switched off.
  scripts.emplace_back("moves left after the last layer",
                       (setup + ";move 60000 0 30 400;layer;move 60000 9000 30 400;move 0 9000 30 400").split(';'));
  // Seven scripts with three kinds of busy task give 21 rows. The test compares these three names
  // as plain text, so they must stay the same in both places.
  for (const auto& entry : scripts) {
    for (const char* busy : {"never", "always", "every other layer"})
      QTest::newRow(qPrintable(entry.first + ", timing task busy " + busy)) << entry.second << QString(busy);
  }
}

void GCodeExportTest::timingAlongsideGivesTheSameTotal()
{
  QFETCH(QStringList, script);
  QFETCH(QString, busy);
  gcodetest::CapturedWriter direct;
  runScript(direct.gcode, script);

  gcodetest::CapturedWriter alongside;
  std::thread worker;
  int started = 0;
  int asked = 0;
  // joinable() is false before the first task and after a join, so this may be called at any time
  // and more than once.
  const auto wait = [&worker]() {
    if (worker.joinable()) worker.join();
  };
  // A task that is still running when a layer closes: never, always, or at every other
  // layer; the layers closed meanwhile are timed with the next task or when timing ends.
  std::function<bool()> stillRunning;
  // For "never" the function stays empty, and the writer must take that as no task running.
  if (busy == "always") stillRunning = []() { return true; };
  // The first question is answered with "running", the second with "finished", and so on. Layers 1
  // and 3 are held back and layer 2 starts a task for what has gathered, so three layers start one
  // task.
  if (busy == "every other layer") stillRunning = [&asked]() { return ++asked % 2 == 1; };
  // The writer must have waited for the previous task before it hands over the next: assigning to
  // a std::thread that is still joinable ends the program. The test would therefore also catch
  // overlapping tasks, by a crash.
  alongside.gcode.timeAlongside(
      [&worker, &started](std::function<void()> task) {
        ++started;
        worker = std::thread(std::move(task));
      },
      wait, stillRunning);
  runScript(alongside.gcode, script);
  // Switching timing off settles the layers and moves still held, which the comparison below
  // depends on. The wait after it makes sure no thread is left joinable when worker goes out of
  // scope.
  alongside.gcode.timeAlongside(nullptr, nullptr);
  wait();
  // QStringList::count matches whole entries, so just the "layer" steps are counted. Halving
  // rounds down: with three layers the third is still held when the script ends.
  const int layers = static_cast<int>(script.count("layer"));
  if (busy == "never") QCOMPARE(started, layers);
  if (busy == "always") QCOMPARE(started, 0);
  if (busy == "every other layer") QCOMPARE(started, layers / 2);

  const GCodeExport& a = alongside.gcode;
  const GCodeExport& d = direct.gcode;
  // Guards against both writers agreeing on a total of 0 because nothing was timed.
  QVERIFY(d.getTotalPrintTime() > 1);
  // The same double, not merely a close one: the header prints it.
  QVERIFY2(
      a.getTotalPrintTime() == d.getTotalPrintTime(),
      qPrintable(
          QString("%1 instead of %2").arg(a.getTotalPrintTime(), 0, 'g', 17).arg(d.getTotalPrintTime(), 0, 'g', 17)));
  // Equal totals could hide a difference that shows up with the next move, so the state that later
  // estimates start from is compared as well: buffered time, queued moves and the end position on
  // X and E.
  QVERIFY(a.bufferedTime == d.bufferedTime);
  QCOMPARE(a.estimator.moves.size(), d.estimator.moves.size());
  QVERIFY(a.estimator.position.X == d.estimator.position.X && a.estimator.position.E == d.estimator.position.E);
  QCOMPARE(alongside.text(), direct.text());
}

void GCodeExportTest::toolChangeAddsHeatUpTime_data()
{
  QTest::addColumn<bool>("standby");
  QTest::addColumn<bool>("preheat");
  QTest::addColumn<double>("seconds");
  QTest::newRow("plain change") << false << false << 8.5;
  QTest::newRow("from standby without preheat") << true << false << 85.0;
  // Preheating shortens the wait from 85 to 30 seconds but matters only for a cartridge in
  // standby; the last row shows that without standby the plain 8.5 seconds apply.
  QTest::newRow("from standby with preheat") << true << true << 30.0;
  QTest::newRow("preheat without standby") << false << true << 8.5;
}

void GCodeExportTest::toolChangeAddsHeatUpTime()
{
  QFETCH(bool, standby);
  QFETCH(bool, preheat);
  QFETCH(double, seconds);
  gcodetest::CapturedWriter w;
  // The settings are those of cartridge 1, the one being switched to. No move is written, so the
  // total holds nothing but the change itself and can be compared directly.
  w.gcode.standbyEnabled[1] = standby;
  w.gcode.preheatOn[1] = preheat;
  w.gcode.switchExtruder(1);
  QCOMPARE(w.gcode.getTotalPrintTime(), seconds);
  // The new cartridge counts as retracted, so its first extruding move will prime it.
  QVERIFY(w.gcode.retracted);
}

void GCodeExportTest::extrusionResetAddsNoPhantomExtruderTime()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  g.eFactor[0] = 50;  // 200 mm of filament over the first 10 mm line
  g.writeMove(IntPoint(10000, 0), 30, 400);
  g.updateTotalPrintTime();
  const double before = g.getTotalPrintTime();
  // Resetting the axis has to reset the estimator's E position along with eValue. If that stayed
  // at 200, the next line, ending at E0.4, would look like a long pull back.
  g.resetExtrusionValue();
  g.eFactor[0] = 0.1;
  g.writeMove(IntPoint(20000, 0), 30, 400);
  g.updateTotalPrintTime();
  // 10 mm at 30 mm/s is about a third of a second; pulling the extruder back by 200 mm at
  // its 25 mm/s limit would add 8 seconds.
  QVERIFY2(g.getTotalPrintTime() - before < 0.5, qPrintable(QString::number(g.getTotalPrintTime() - before)));

  // The same for the time-only copy.
  g.eValueTimed = 200;
  // The time-only counter and its estimator hold the E position separately, so both are set to 200
  // to imitate a state after much extrusion.
  g.pathEstimator.setPosition(engine::TimeEstimateCalculator::Position(0, 0, 0, 200));
  g.resetExtrusionValue_timeCalculate();
  g.writeMove_timeCalculate(IntPoint(10000, 0), 30, 400);
  g.updatePathPrintTime_timeCalculate();
  QVERIFY2(g.pathTime < 0.5, qPrintable(QString::number(g.pathTime)));
}

void GCodeExportTest::setExtrusionGivesFilamentPerSquareMillimetre()
{
  GCodeExport g;
  g.setExtrusion(300, 1750, {100, 50}, 80);
  // The factor is layer height divided by the filament's cross-section, 0.3 / 2.40528 = 0.12473
  // here. Multiplied by line width and length it gives filament length: a 10 mm line of 0.4 mm
  // width takes 4 * 0.12473 = 0.499 mm.
  const double perSquareMm = 0.3 / (3.141592653589793 * 0.875 * 0.875);
  QVERIFY(std::fabs(g.eFactor[0] - perSquareMm) < 1e-12);
  QVERIFY(std::fabs(g.eFactor[1] - perSquareMm * 0.5) < 1e-12);
  QVERIFY(std::fabs(g.eFactorWipeTower - perSquareMm * 0.8) < 1e-12);
  // Cartridges beyond the list of flow percentages get factor 0 and so extrude nothing.
  QCOMPARE(g.eFactor[2], 0.0);
  // No filament diameter: nothing is extruded instead of an infinite value.
  g.setExtrusion(300, 0, {100}, 100);
  QCOMPARE(g.eFactor[0], 0.0);
}

void GCodeExportTest::clearRestoresFlavourAndState()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  g.setFlavor(codeOf(GCodeFlavor::BFB));
  g.eFactor[0] = 0.1;
  g.setRetractionSettings(4500, 45, 100, 0, 0, 0);
  g.writeMove(IntPoint(10000, 0), 30, 400);
  g.writeRetraction(true);
  g.writeFanCommand(0, 50);
  g.clear();
  QCOMPARE(g.getFlavor(), 0);
  QCOMPARE(g.eValue, 0.0);
  // Starting the mark this far below 0 lets the first retraction pass any ordinary minimal
  // extrusion.
  QCOMPARE(g.eAtLastRetract, -10000.0);
  QVERIFY(!g.retracted);
  // -1 equals no fan percentage, so the first fan command after a clear counts as a change.
  QCOMPARE(g.fanSpeed[0], -1);
  QCOMPARE(g.getPositionXY(), IntPoint(0, 0));
  // INT_MIN in both coordinates marks that no move has been written yet.
  QCOMPARE(g.getStartPositionXY(), IntPoint(INT_MIN, INT_MIN));
  QCOMPARE(g.eFactor[0], 0.0);
  QCOMPARE(g.retractLength[0], 4.5);  // per-cartridge settings stay
  QCOMPARE(g.getTotalFilamentUsed(0), 0.0);
}

void GCodeExportTest::timeOnlyOperationsWriteNothing()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  g.eFactor[0] = 0.1;
  g.setRetractionSettings(4500, 45, 100, 0, 0, 0);
  // The _timeCalculate methods keep a second set of state: position, extruded length, retracted
  // flag, estimator and path time. The checks below look at both sets, because a mix-up would
  // shift the real output after a trial run.
  g.writeMove_timeCalculate(IntPoint(100000, 0), 50, 0);
  g.writeMove_timeCalculate(IntPoint(110000, 0), 50, 400);
  g.writeRetraction_timeCalculate(false);
  QVERIFY(g.retractedTimed);
  QCOMPARE(g.getPositionXY_timeCalculate(), IntPoint(110000, 0));
  QCOMPARE(g.getPositionXY(), IntPoint(0, 0));
  // The counter stays at 0.4 after the retraction: the pull back is kept in the retracted flag and
  // not subtracted from the extruded length.
  QVERIFY(std::fabs(g.eValueTimed - 0.4) < 1e-12);
  QCOMPARE(g.eValue, 0.0);
  QVERIFY(g.preview.empty());
  g.updatePathPrintTime_timeCalculate();
  // 100 mm at 50 mm/s takes 2 seconds even without speeding up or slowing down.
  QVERIFY(g.pathTime > 2.0);
  QVERIFY(g.pathEstimator.moves.empty());
  QCOMPARE(g.getTotalPrintTime(), 0.0);
  QCOMPARE(w.text(), QByteArray());
}

void GCodeExportTest::previewRecordsFollowPathTypes()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  g.eFactor[0] = 0.1;
  g.setZ(200);
  g.pathType = engine::PATH_TRAVEL;
  g.writeMove(IntPoint(1000, 0), 100, 0);
  g.pathType = engine::PATH_WALL_OUTER;
  g.writeMove(IntPoint(2000, 0), 30, 400);
  g.writeMove(IntPoint(2000, 0), 30, 400);  // no move: no point
  g.writeMove(IntPoint(2000, 1500), 30, 400);
  g.switchExtruder(1);
  g.writeMove(IntPoint(0, 1500), 30, 400);  // same type: same record, whatever the cartridge

  const std::vector<engine::PreviewPath>& paths = g.preview.paths;
  QCOMPARE(paths.size(), std::size_t(2));
  QCOMPARE(int(paths[0].type), int(engine::PATH_TRAVEL));
  QCOMPARE(paths[0].points.size(), std::size_t(2));
  // setZ changed the height before the first move, but the record starts at the nozzle's real
  // position, still at height 0. The second point has the new height of 0.2.
  QCOMPARE(paths[0].points[0].z, 0.0);  // starts where the nozzle was
  QCOMPARE(paths[0].points[1].x, 1.0);
  QCOMPARE(paths[0].points[1].z, 0.2);
  QCOMPARE(int(paths[1].type), int(engine::PATH_WALL_OUTER));
  // The cartridge is noted when a record starts and is not updated by the tool change, so a record
  // that spans one keeps the first cartridge.
  QCOMPARE(paths[1].extruder, 0);
  // The points in mm are (1, 0), (2, 0), (2, 1.5) and (0, 1.5): the end of the travel opens the
  // record, and the repeated move adds nothing.
  QCOMPARE(paths[1].points.size(), std::size_t(4));
  QCOMPARE(paths[1].points[0].x, 1.0);
  QCOMPARE(paths[1].points[2].y, 1.5);
  QCOMPARE(paths[1].points[3].x, 0.0);
}

void GCodeExportTest::previewLeftOutKeepsTheText()
{
  const QStringList script = {
      "efactor 0 0.1",     "retraction 0 800 40 0 0 0", "z 200", "type 1", "move 10000 0 30 400", "retract",
      "move 0 9000 120 0", "move 4000 9000 30 400",     "layer"};
  gcodetest::CapturedWriter recorded;
  runScript(recorded.gcode, script);
  gcodetest::CapturedWriter leftOut;
  leftOut.gcode.setPreviewRecorded(false);
  runScript(leftOut.gcode, script);
  // The path type is set once and the travel does not change it, so the whole script falls into a
  // single record.
  QCOMPARE(recorded.gcode.preview.paths.size(), std::size_t(1));
  QVERIFY(leftOut.gcode.preview.empty());
  QCOMPARE(leftOut.text(), recorded.text());
  QVERIFY(recorded.gcode.getTotalPrintTime() > 0);
  QVERIFY(leftOut.gcode.getTotalPrintTime() == recorded.gcode.getTotalPrintTime());
}

void GCodeExportTest::publishPreviewHandsLayerToSink()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  engine::RecordingPreviewSink sink;
  g.cartridgeCount = 2;
  g.writeMove(IntPoint(1000, 0), 100, 0);
  g.publishPreview();  // no sink yet: the records are dropped
  QVERIFY(g.preview.empty());

  g.setPreviewSink(&sink);
  g.pathType = engine::PATH_FILL;
  g.writeMove(IntPoint(2000, 0), 100, 0);
  g.publishPreview();
  g.publishPreview();  // a layer without moves is still a layer
  QVERIFY(g.preview.empty());
  QCOMPARE(sink.layers.size(), std::size_t(2));
  // The cartridge count is passed along with each published layer, so the empty second layer adds
  // an entry too.
  QCOMPARE(sink.cartridgeCounts, std::vector<int>({2, 2}));
  QCOMPARE(sink.layers[0].paths.size(), std::size_t(1));
  QCOMPARE(int(sink.layers[0].paths[0].type), int(engine::PATH_FILL));
  QCOMPARE(sink.layers[0].paths[0].points.size(), std::size_t(2));
  QVERIFY(sink.layers[1].empty());
}

void GCodeExportTest::replaceTagInStartOverwritesHead()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  g.writeCode(";TIME:[@@@@@@@@]\n;FILAMENT:[########]\n");
  // The value is filled up with blanks to the tag's eight characters. The text is overwritten in
  // place, so its length must not change or the characters after it would be damaged. Writing must
  // then go on at the end, which the G28 line checks.
  g.replaceTagInStart("@@@@@@@@", "1234");
  g.replaceTagInStart("%%%%", "9");  // missing tag: nothing changes
  g.writeCode("G28\n");
  QCOMPARE(w.text(), QByteArray(";TIME:[1234    ]\n;FILAMENT:[########]\nG28\n"));
}

void GCodeExportTest::reportsFileSizeAndPosition()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  QCOMPARE(g.getFileSize(), 0L);
  g.writeCode("0123456789");
  g.writeMove(IntPoint(1000, 2000), 10, 0);
  // The move takes 22 bytes including its line feed, so the size is 32. It has to be right while
  // the file is still open.
  QCOMPARE(g.getFileSize(), long(10 + QByteArray("G0 F600 X1.000 Y2.000\n").size()));
  QCOMPARE(g.getPositionXY(), IntPoint(1000, 2000));
  QCOMPARE(g.getStartPositionXY(), IntPoint(1000, 2000));
  // Forgets where the first move went but leaves the current position alone, as later moves need
  // it to work out their length.
  g.resetStartPosition();
  QCOMPARE(g.getStartPositionXY(), IntPoint(INT_MIN, INT_MIN));
  QCOMPARE(g.getPositionXY(), IntPoint(1000, 2000));
}

void GCodeExportTest::diagnosticTexts_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");
  // Seconds are cut off and not rounded: 125.9 becomes 2 minutes 5. The hours part is left out
  // below one hour.
  QTest::newRow("under an hour") << QString::fromStdString(GCodeExport::printTimeText(125.9))
                                 << QString("Print time: 2 mins 5 sec\n");
  QTest::newRow("hours form") << QString::fromStdString(GCodeExport::printTimeText(3725))
                              << QString("Print time: 1 hours 2 mins 5 sec\n");
  // Sizes are divided by 1024 per step: 2000000 / 1048576 = 1.907, shown as 1.9 and padded on the
  // left to five characters.
  QTest::newRow("megabytes") << QString::fromStdString(GCodeExport::fileSizeText(2000000))
                             << QString("Wrote   1.9 MB.\n");
  QTest::newRow("kilobytes") << QString::fromStdString(GCodeExport::fileSizeText(500000))
                             << QString("Wrote 488.3 kilobytes.\n");
  // A size below one kilobyte gives an empty string rather than "0.0".
  QTest::newRow("small file says nothing") << QString::fromStdString(GCodeExport::fileSizeText(1000)) << QString();
  // 1000 mm of 1.75 mm filament: 1000 * 2.40528 mm^2 * 0.00125 g/mm^3 = 3.0066 g.
  QTest::newRow("filament") << QString::fromStdString(GCodeExport::filamentText("Filament", 1000))
                            << QString("Filament: 1.00 meter / 3.01 g\n");
}

void GCodeExportTest::diagnosticTexts()
{
  QFETCH(QString, text);
  QFETCH(QString, expected);
  QCOMPARE(text, expected);
}

void GCodeExportTest::unopenableFileIsReported()
{
  QTemporaryDir dir;
  GCodeExport g;
  // The folder does not exist, and setFilename must report that instead of creating it.
  QVERIFY(!g.setFilename(qPrintable(dir.filePath("missing/folder/out.gcode"))));
  QVERIFY(!g.isOpened());
  g.writeMove(IntPoint(1000, 0), 10, 0);  // goes nowhere, and is not lost silently
  QVERIFY(!g.writeSucceeded());
  QVERIFY(!g.finalize());
}

void GCodeExportTest::failedWriteIsReportedByFinalize()
{
  // On Linux /dev/full can be opened, but writes to it fail as if the disk were full. Systems
  // without it skip the test.
  if (!QFile::exists("/dev/full")) QSKIP("no /dev/full on this system");
  GCodeExport g;
  QVERIFY(g.setFilename("/dev/full"));
  gcodetest::loadDefaultLimits(g.estimator);
  // Buffered output may accept text and fail later, when it is flushed. The result of finalize
  // therefore has to cover errors from earlier writes as well as from closing.
  for (int i = 1; i <= 1000; ++i) g.writeMove(IntPoint(i * 100, 0), 10, 0);
  QVERIFY(!g.finalize());
  // The file must be closed even when writing failed.
  QVERIFY(!g.isOpened());
}

// Q_OBJECT in a .cpp file needs the generated .moc file included after the class; without it the
// class's meta-object code is missing and the program does not link.
TAVIKP_REGISTER_TEST(GCodeExportTest);
#include "GCodeExportTest.moc"
