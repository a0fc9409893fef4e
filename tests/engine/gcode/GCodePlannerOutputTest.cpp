/*
 * Plans single layers with GCodePlanner, writes them through a GCodeExport whose text is captured,
 * and compares that text with literal G-code. A test first puts the writer into a known state with
 * a set-up helper, then adds moves to a planner built on that writer, and last calls a write
 * method, which turns the planned paths into text and moves the writer's position, extrusion,
 * temperatures and time along. Coordinates and widths go in as micrometres and speeds as mm/s, and
 * come out as millimetres and mm/min. Some tests look at state instead of text: print time,
 * preview paths, first-use records, preheat times and the predicted end of a layer.
 */
#include "engine/gcode/GCodePlanner.h"

#include "engine/gcode/PathType.h"
#include "tests/engine/gcode/GCodeTestSupport.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cmath>

using ClipperLib::IntPoint;
using engine::GCodeExport;
using engine::GCodePathConfig;
using engine::GCodePlanner;
using engine::PathPrintTimeInfo_accumulated;

namespace {

// A writer on cartridge 0 that has printed before: no first move pending, 0.1 mm of
// filament per mm^2 of path, 4.5 mm retraction at 45 mm/s.
void setUpOneCartridge(GCodeExport& g)
{
  // Cartridge 0 is already current, so a layer planned on it starts without a tool change.
  g.extruder = 0;
  g.cartridgeCount = 1;
  g.firstMovePending = false;
  // The extrusion numbers in the expected texts follow from this factor: 1 mm of a 400 wide line
  // covers 0.4 mm^2, which gives E0.04000. Index 1 is filled as well, because the raft switch test
  // prints on cartridge 1 with this set-up.
  g.eFactor[0] = 0.1;
  g.eFactor[1] = 0.1;
  // 4500 micrometres at 45 mm/s appear in the texts as E-4.50000 at F2700.
  g.setRetractionSettings(4500, 45, 100, 0, 0, 0);
  g.setRetractionSettings(4500, 45, 100, 0, 0, 1);
}

// A two-cartridge printer with standby temperatures, 14.5 mm tool-change retraction and
// a bed lowered 2 mm at a change, about to start a print without raft.
void setUpTwoCartridges(GCodeExport& g)
{
  // The one-cartridge values come first because the lines below override several of them; called
  // later, it would undo the pending first move and the missing cartridge.
  setUpOneCartridge(g);
  // With no cartridge current, even a first layer on cartridge 0 has to select its tool, which is
  // what makes the writer emit the opening temperatures.
  g.extruder = GCodeExport::NO_CARTRIDGE;
  // Leaves the E-14.50000 out of the coming change; nothing has been printed that would have to be
  // pulled back.
  g.skipSwitchRetraction = true;
  g.firstMovePending = true;
  g.cartridgeCount = 2;
  g.multiCartridge = true;
  g.standbyEnabled = {true, true};
  g.printTemperature = {210, 220};
  g.standbyTemperature = {180, 190};
  // Gives E-14.50000 at F1800 (30 mm/s * 60) when a cartridge is left, clearly different from the
  // 4.5 mm of an ordinary retraction.
  g.setToolChangeSettings(14500, 30, 0, 0, 0);
  g.setToolChangeSettings(14500, 30, 0, 0, 1);
  g.liftSpeed = 50;
  // Added to the current height at a change: at Z 0.2 the writer goes to Z2.200, at Z 1.2 to
  // Z3.200, with F3000 from the lift speed above.
  g.toolChangeLowering = 2000;
  // These two shape the opening line of a print: 20 mm/s gives F1200, and 5 mm at 0.6 mm width
  // gives 5 * 0.6 * 0.1 = 0.3 of filament.
  g.firstLayerSpeed = 20;
  g.firstLayerWidth = 600;
  g.usedCartridges = {true, true};
}

// The same printer after a raft printed by the cartridge, which the main window chose
// with the tool-change retraction not skipped.
void setUpAfterRaft(GCodeExport& g, int raftCartridge)
{
  // Starts from the two-cartridge state and then takes back the three values that describe a print
  // not yet begun, so the order matters.
  setUpTwoCartridges(g);
  g.extruder = raftCartridge;
  g.skipSwitchRetraction = false;
  g.firstMovePending = false;
}

// One layer: a travel to `from` and a line to `to` on the cartridge.
void planLine(GCodePlanner& planner, int cartridge, IntPoint from, IntPoint to, GCodePathConfig* config)
{
  // Has to precede the moves: the paths they open belong to the cartridge that is current at that
  // moment.
  planner.currentExtruder = cartridge;
  planner.addTravel(from);
  planner.addExtrusionMove(to, config);
}

// Writes a model layer of one wall line on the cartridge: a travel to from, a line to to.
void writeLineLayer(GCodeExport& g, int cartridge, int layerNr, std::vector<int>* firstUse,
                    const std::vector<double>& preheatTimes = {}, IntPoint from = IntPoint(5000, 0),
                    IntPoint to = IntPoint(10000, 0))
{
  // Paths keep a pointer to their configuration, so this local has to live until writeGCode2 below
  // has returned.
  GCodePathConfig wall(30, 400, "WALL-OUTER");
  // The planner takes one travel speed and one further value per cartridge; at least one entry is
  // made even if the writer counts no cartridge. 150 mm/s shows up as F9000.
  const std::size_t count = std::size_t(std::max(1, g.cartridgeCount));
  GCodePlanner planner(g, std::vector<int>(count, 150), std::vector<int>(count, 1500), false);
  planLine(planner, cartridge, from, to, &wall);
  planner.writeGCode2(false, 200, layerNr, firstUse, {}, preheatTimes, false);
}

// The text after the last marker comment.
QByteArray afterMark(const QByteArray& text, const char* mark)
{
  // The last marker counts, so with several marks in the text the result is the final section. If
  // the mark is absent the whole text comes back, and a comparison then fails with everything
  // visible.
  const int at = text.lastIndexOf(mark);
  return at < 0 ? text : text.mid(at + int(qstrlen(mark)));
}

}  // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once per row.
// Each test slot builds its own writer, so no position, extrusion total or temperature carries
// over from one row or test to the next.
class GCodePlannerOutputTest : public QObject {
  Q_OBJECT

private slots:
  void writesLayerWithTypeComments();
  void appliesSpeedFactors();
  void writesNoSpeedBelowOne_data();
  void writesNoSpeedBelowOne();
  void addsLayerTimeToPrintTime();
  void smallLayerWait();
  void mergesRunsOfTinyPaths_data();
  void mergesRunsOfTinyPaths();
  void spiralizesOnlyTheLastSpiralPath_data();
  void spiralizesOnlyTheLastSpiralPath();
  void firstMoveOfPrint_data();
  void firstMoveOfPrint();
  void toolChangesOfTwoCartridgePrint();
  void firstToolChangeAfterRaftCartridge();
  void oneCartridgeWritesNoTemperatures();
  void idleNozzleWithoutPreheatTimeGetsNoStandby_data();
  void idleNozzleWithoutPreheatTimeGetsNoStandby();
  void preheatCommandPlacement_data();
  void preheatCommandPlacement();
  void preheatTiming_data();
  void preheatTiming();
  void pathTimingWritesNothing();
  void raftLayerReturnsExtrudedLength();
  void raftLayerRestoresHeightAfterSwitch();
  void predictsWhereTheWriterLeavesTheNozzle_data();
  void predictsWhereTheWriterLeavesTheNozzle();
  void ownedConfigurationsKeepTheLayerAsPlanned();
};

void GCodePlannerOutputTest::writesLayerWithTypeComments()
{
  gcodetest::CapturedWriter w;
  setUpOneCartridge(w.gcode);
  // The writer's head is still at height 0, so the new height is added to the first move, the
  // travel, and to no later one.
  w.gcode.setZ(200);
  GCodePathConfig wall(30, 400, "WALL-OUTER");
  GCodePlanner planner(w.gcode, {150}, {1500}, false);
  const ClipperLib::Path triangle{{1000, 0}, {2000, 0}, {2000, 1000}};
  // Starting at point 0, the polygon becomes a travel to (1, 0) and three lines, the last leading
  // back to the start. The filament adds up as 0.04, 0.08 and 0.08 + 1.41421 * 0.04 = 0.13657.
  planner.addPolygon(engine::ConstPolygonRef(triangle), 0, &wall);
  std::vector<int> firstUse;
  planner.writeGCode2(false, 200, 0, &firstUse, {}, {}, false);

  // Travels get no comments; the wall's third line is sqrt(2) mm long.
  QCOMPARE(w.text(), QByteArray("G0 F9000 X1.000 Y0.000 Z0.200\n"
                                ";TYPE:WALL-OUTER\n"
                                ";EXTRUDER : 0\n"
                                "G1 F1800 X2.000 Y0.000 E0.04000\n"
                                "G1 X2.000 Y1.000 E0.08000\n"
                                "G1 X1.000 Y0.000 E0.13657\n"));
  // Cartridge 0 was current already, so no change took place and no first use is recorded.
  QVERIFY(firstUse.empty());
  // The preview gets one entry per planned path, not per move: the three wall lines share the
  // second.
  QCOMPARE(w.gcode.preview.paths.size(), std::size_t(2));
  QCOMPARE(int(w.gcode.preview.paths[0].type), int(engine::PATH_TRAVEL));
  QCOMPARE(int(w.gcode.preview.paths[1].type), int(engine::PATH_WALL_OUTER));
  QCOMPARE(int(w.gcode.pathType), int(engine::PATH_WALL_OUTER));
}

// Checks that the percentages scale extrusion and travel speeds separately while the filament per
// millimetre stays at 0.04.
void GCodePlannerOutputTest::appliesSpeedFactors()
{
  gcodetest::CapturedWriter w;
  setUpOneCartridge(w.gcode);
  GCodePathConfig fill(30, 400, "FILL");
  GCodePlanner planner(w.gcode, {150}, {1500}, false);
  planLine(planner, 0, IntPoint(1000, 0), IntPoint(2000, 0), &fill);
  // Set after planning on purpose: the factors are applied when the layer is written, so a layer
  // can still be slowed down once its paths are known. 13 mm/s gives F780 and 75 mm/s gives F4500.
  planner.extrudeSpeedFactor = 45;
  planner.travelSpeedFactor = 50;
  planner.writeGCode2(false, 200, 0, nullptr, {}, {}, false);
  // 30 * 45 / 100 = 13 (integers), 150 * 50 / 100 = 75.
  QCOMPARE(w.text(), QByteArray("G0 F4500 X1.000 Y0.000\n;TYPE:FILL\n;EXTRUDER : 0\nG1 F780 X2.000 Y0.000 E0.04000\n"));
}

// However far the minimal layer time lowers the factors, every move still moves: no F0,
// and no speed below 1 mm/s (F60).
void GCodePlannerOutputTest::writesNoSpeedBelowOne_data()
{
  QTest::addColumn<int>("extrudeFactor");
  QTest::addColumn<int>("travelFactor");
  QTest::addColumn<QByteArray>("text");
  // 30 * 1 / 100 is 0 in integers, which the lower limit lifts to 1 mm/s, hence F60.
  QTest::newRow("1 % of 30 mm/s")
      << 1 << 100 << QByteArray("G0 F9000 X1.000 Y0.000\n;TYPE:FILL\n;EXTRUDER : 0\nG1 F60 X2.000 Y0.000 E0.04000\n");
  QTest::newRow("3 % of 30 mm/s")
      << 3 << 100 << QByteArray("G0 F9000 X1.000 Y0.000\n;TYPE:FILL\n;EXTRUDER : 0\nG1 F60 X2.000 Y0.000 E0.04000\n");
  // 30 * 4 / 100 = 1 in integers, the smallest factor for this speed that reaches 1 mm/s without
  // the limit; at 3 percent the division still gives 0.
  QTest::newRow("4 % of 30 mm/s, just 1 mm/s")
      << 4 << 100 << QByteArray("G0 F9000 X1.000 Y0.000\n;TYPE:FILL\n;EXTRUDER : 0\nG1 F60 X2.000 Y0.000 E0.04000\n");
  // 30 * 7 / 100 = 2 in integers, so F120: above the limit the speed is just the truncated
  // product.
  QTest::newRow("7 % of 30 mm/s")
      << 7 << 100 << QByteArray("G0 F9000 X1.000 Y0.000\n;TYPE:FILL\n;EXTRUDER : 0\nG1 F120 X2.000 Y0.000 E0.04000\n");
  // The limit holds for travels too: 150 * 0 / 100 = 0 becomes F60, while the line keeps its full
  // F1800.
  QTest::newRow("travel at 0 %")
      << 100 << 0 << QByteArray("G0 F60 X1.000 Y0.000\n;TYPE:FILL\n;EXTRUDER : 0\nG1 F1800 X2.000 Y0.000 E0.04000\n");
}

void GCodePlannerOutputTest::writesNoSpeedBelowOne()
{
  QFETCH(int, extrudeFactor);
  QFETCH(int, travelFactor);
  QFETCH(QByteArray, text);
  gcodetest::CapturedWriter w;
  setUpOneCartridge(w.gcode);
  GCodePathConfig fill(30, 400, "FILL");
  GCodePlanner planner(w.gcode, {150}, {1500}, false);
  planLine(planner, 0, IntPoint(1000, 0), IntPoint(2000, 0), &fill);
  // Both factors go straight into the planner, bypassing whatever would normally derive them from
  // a minimal layer time, so extreme values can be reached.
  planner.extrudeSpeedFactor = extrudeFactor;
  planner.travelSpeedFactor = travelFactor;
  planner.writeGCode2(false, 200, 0, nullptr, {}, {}, false);
  QCOMPARE(w.text(), text);
}

// A layer's time is estimated while it is written and has to end up in the writer's total.
void GCodePlannerOutputTest::addsLayerTimeToPrintTime()
{
  gcodetest::CapturedWriter w;
  setUpOneCartridge(w.gcode);
  // At 50 mm/s the 100 mm travel would take exactly 2 s; the small excess expected below is the
  // cost of speeding up and braking.
  GCodePlanner planner(w.gcode, {50}, {1500}, false);
  planner.addTravel(IntPoint(100000, 0));
  planner.writeGCode2(false, 200, 0, nullptr, {}, {}, false);
  // The estimator's 100 mm trapezoid at 50 mm/s.
  QVERIFY(std::fabs(w.gcode.getTotalPrintTime() - 2.01560501) < 1e-6);
  // The estimator's queue has to be empty after the layer, or its moves would be counted again
  // with the next one.
  QVERIFY(w.gcode.estimator.moves.empty());
}

// Covers the delay of a layer that finishes too soon: the head is lifted aside before waiting, and
// without permission to lift there is no wait at all.
void GCodePlannerOutputTest::smallLayerWait()
{
  for (const bool liftHead : {true, false}) {
    gcodetest::CapturedWriter w;
    setUpOneCartridge(w.gcode);
    GCodePlanner planner(w.gcode, {150}, {1500}, false);
    // No path is planned, so the whole output comes from the delay. 4.2 s turn into P4200, since
    // G4 P counts milliseconds.
    planner.extraTime = 4.2;
    planner.writeGCode2(liftHead, 200, 3, nullptr, {}, {}, false);
    if (!liftHead) {
      QCOMPARE(w.text(), QByteArray());
      continue;
    }
    // The total is the wait alone: the retraction, the 3 mm lift and the 20 mm move aside add
    // nothing to it.
    QCOMPARE(w.gcode.getTotalPrintTime(), 4.2);
    QCOMPARE(w.text(), QByteArray(";Small layer, adding delay of 4.200000\n"
                                  "G1 F2700 E-4.50000\n"
                                  "G0 F9000 Z3.000\n"
                                  "G0 X20.000 Y0.000\n"
                                  "G4 P4200\n"));
  }
}

// Each row starts with the nozzle at (0, 0), so the first distance is the first x itself. In the
// first row the midpoint is 200 with a width of 400 * 100 / 200 = 200: 0.2 * 0.2 * 0.1 = 0.004,
// then 0.3 * 0.4 * 0.1 = 0.012 more.
void GCodePlannerOutputTest::mergesRunsOfTinyPaths_data()
{
  QTest::addColumn<QVector<int>>("xs");  // one one-point FILL path per entry, y = 0
  QTest::addColumn<QByteArray>("expected");
  // Three points within twice the line width: the midpoint of the first two, with the
  // width scaled by 100 / 200, then the third point.
  QTest::newRow("three tiny paths") << QVector<int>{100, 300, 500}
                                    << QByteArray(
                                           ";TYPE:FILL\n;EXTRUDER : 0\n"
                                           "G1 F1800 X0.200 Y0.000 E0.00400\n"
                                           "G1 X0.500 Y0.000 E0.01600\n");
  // Two paths are too short a run to merge, so both points survive: 0.1 mm gives 0.004 and the
  // next 0.2 mm add 0.008.
  QTest::newRow("two tiny paths are written as they are")
      << QVector<int>{100, 300}
      << QByteArray(";TYPE:FILL\n;EXTRUDER : 0\nG1 F1800 X0.100 Y0.000 E0.00400\nG1 X0.300 Y0.000 E0.01200\n");
  // Neighbours are 900 apart, more than twice the width of 400, so each point is written with its
  // full width.
  QTest::newRow("paths too far apart are not merged")
      << QVector<int>{100, 1000, 1900}
      << QByteArray(
             ";TYPE:FILL\n;EXTRUDER : 0\nG1 F1800 X0.100 Y0.000 E0.00400\n"
             "G1 X1.000 Y0.000 E0.04000\nG1 X1.900 Y0.000 E0.07600\n");
  // The nozzle sits on the first midpoint: that move is skipped rather than divided by zero.
  QTest::newRow("midpoint on the nozzle")
      << QVector<int>{-100, 100, 300} << QByteArray(";TYPE:FILL\n;EXTRUDER : 0\nG1 F1800 X0.300 Y0.000 E0.01200\n");
}

void GCodePlannerOutputTest::mergesRunsOfTinyPaths()
{
  QFETCH(QVector<int>, xs);
  QFETCH(QByteArray, expected);
  gcodetest::CapturedWriter w;
  setUpOneCartridge(w.gcode);
  GCodePathConfig fill(30, 400, "FILL");
  GCodePlanner planner(w.gcode, {150}, {1500}, false);
  for (const int x : xs) {
    planner.addExtrusionMove(IntPoint(x, 0), &fill);
    // Without this the next point, having the same configuration, would extend the current path,
    // and there would be no run of one-point paths to merge.
    planner.forceNewPathStart();
  }
  planner.writeGCode2(false, 200, 0, nullptr, {}, {}, false);
  QCOMPARE(w.text(), expected);
}

void GCodePlannerOutputTest::spiralizesOnlyTheLastSpiralPath_data()
{
  QTest::addColumn<bool>("emptyLastPath");
  QTest::addColumn<QByteArray>("expected");
  // The part both rows share. It ends with the inner wall's type comment, because the rows differ
  // from the inner wall's moves onward.
  const QByteArray outerWall(
      ";TYPE:WALL-OUTER\n;EXTRUDER : 0\n"
      "G1 F1800 X10.000 Y0.000 E0.40000\n"
      "G1 X10.000 Y10.000 E0.80000\n"
      ";TYPE:WALL-INNER\n;EXTRUDER : 0\n");
  // The inner wall, the last spiral path, climbs one layer (200) over its 20 mm; the
  // outer wall before it stays at the layer height.
  QTest::newRow("last spiral path rises")
      << false << outerWall + "G1 X0.000 Y10.000 Z0.300 E1.20000\nG1 X0.000 Y0.000 Z0.400 E1.60000\n";
  // A last spiral path without length gives no rise and writes no move; the inner wall
  // before it is then written flat.
  QTest::newRow("last spiral path without length")
      << true << outerWall + "G1 X0.000 Y10.000 E1.20000\nG1 X0.000 Y0.000 E1.60000\n;TYPE:SKIN\n;EXTRUDER : 0\n";
}

// Plans two spiral walls of 20 mm each and, in the second row, a third spiral path that goes
// nowhere, to see which path the rise is given to.
void GCodePlannerOutputTest::spiralizesOnlyTheLastSpiralPath()
{
  QFETCH(bool, emptyLastPath);
  QFETCH(QByteArray, expected);
  gcodetest::CapturedWriter w;
  setUpOneCartridge(w.gcode);
  // Puts the head at the layer height before the layer starts; otherwise the first line would
  // carry Z0.200, and a Z in the text would no longer mean a rise.
  w.gcode.headPosition = GCodeExport::Point3{0, 0, 200};
  w.gcode.setZ(200);
  // The last argument marks the paths of a configuration as spiral. The outer wall has it as well,
  // so staying flat shows that a later spiral path takes precedence.
  GCodePathConfig outer(30, 400, "WALL-OUTER", true);
  GCodePathConfig inner(30, 400, "WALL-INNER", true);
  GCodePathConfig still(30, 400, "SKIN", true);
  GCodePlanner planner(w.gcode, {150}, {1500}, true);
  planner.addExtrusionMove(IntPoint(10000, 0), &outer);
  planner.addExtrusionMove(IntPoint(10000, 10000), &outer);
  planner.addExtrusionMove(IntPoint(0, 10000), &inner);
  planner.addExtrusionMove(IntPoint(0, 0), &inner);
  // The same point as the inner wall's end, but under another configuration: a new path of zero
  // length opens. Its type comment is written, its move is not, and dividing the rise by its
  // length has to be avoided.
  if (emptyLastPath) planner.addExtrusionMove(IntPoint(0, 0), &still);
  planner.writeGCode2(false, 200, 0, nullptr, {}, {}, false);
  QCOMPARE(w.text(), expected);
}

void GCodePlannerOutputTest::firstMoveOfPrint_data()
{
  QTest::addColumn<int>("adhesion");
  QTest::addColumn<bool>("fanControl");
  QTest::addColumn<QByteArray>("expected");
  // From where the start code left the nozzle to the first point, 5 mm at 0.6 mm width.
  QTest::newRow("no raft") << 0 << false
                           << QByteArray(
                                  "G1 F1200 X5.000 Y0.000 Z0.200 E0.30000\n"
                                  ";TYPE:WALL-OUTER\n;EXTRUDER : 0\nG1 F1800 X10.000 Y0.000 E0.50000\n");
  // With adhesion 3 the opening line takes its speed from raftFirstSpeed, 15 * 60 = F900, instead
  // of firstLayerSpeed; width and filament stay the same.
  QTest::newRow("raft base speed") << 3 << false
                                   << QByteArray(
                                          "G1 F900 X5.000 Y0.000 Z0.200 E0.30000\n"
                                          ";TYPE:WALL-OUTER\n;EXTRUDER : 0\nG1 F1800 X10.000 Y0.000 E0.50000\n");
  // The fan command follows the opening line directly and comes before the wall's type comment.
  // S31 fits a fan speed of 12 percent: 0.12 * 255 = 30.6, rounded up.
  QTest::newRow("fan for the raft base") << 3 << true
                                         << QByteArray(
                                                "G1 F900 X5.000 Y0.000 Z0.200 E0.30000\nM106 T0 S31\n"
                                                ";TYPE:WALL-OUTER\n;EXTRUDER : 0\nG1 F1800 X10.000 Y0.000 E0.50000\n");
}

void GCodePlannerOutputTest::firstMoveOfPrint()
{
  QFETCH(int, adhesion);
  QFETCH(bool, fanControl);
  QFETCH(QByteArray, expected);
  gcodetest::CapturedWriter w;
  setUpOneCartridge(w.gcode);
  // Turned on again after the helper cleared it. While it is set, the way to the first point is
  // extruded with G1 instead of travelled with G0.
  w.gcode.firstMovePending = true;
  w.gcode.firstLayerSpeed = 20;
  w.gcode.raftFirstSpeed = 15;
  w.gcode.firstLayerWidth = 600;
  w.gcode.platformAdhesion = adhesion;
  w.gcode.raftFanControl = fanControl;
  w.gcode.setZ(200);
  writeLineLayer(w.gcode, 0, 0, nullptr);
  QCOMPARE(w.text(), expected);
  // Cleared by the opening line, so later layers start with a plain travel.
  QVERIFY(!w.gcode.firstMovePending);
  // Still -1 when no fan command was written; with fan control the writer remembers the speed it
  // has set.
  QCOMPARE(w.gcode.fanSpeed[0], fanControl ? 12 : -1);
}

// Writes three layers with one writer, since each change depends on what the earlier ones left:
// the height, the extrusion value, the retracted filament and which cartridges have been used.
void GCodePlannerOutputTest::toolChangesOfTwoCartridgePrint()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  setUpTwoCartridges(g);
  std::vector<int> firstUse;

  // Layer 0 starts on cartridge 0: temperatures for both nozzles, no first-change form.
  g.setZ(200);
  writeLineLayer(g, 0, 0, &firstUse);
  // Splits the captured text between layers. It is written straight to the writer, so it changes
  // neither position nor extrusion.
  g.writeComment("MARK");
  // Layer 5 changes to cartridge 1: the first change between two real cartridges, whose
  // nozzle is waited for 5 mm clear of every line laid, the head travelling back after.
  g.setZ(1200);
  writeLineLayer(g, 1, 5, &firstUse, {}, IntPoint(20000, 0), IntPoint(25000, 0));
  g.writeComment("MARK");
  // Layer 6 changes back: the nozzle left at its standby is waited for clear of the lines,
  // and the restart pushes back the tool-change retraction.
  writeLineLayer(g, 0, 6, &firstUse, {}, IntPoint(30000, 0), IntPoint(35000, 0));
  // The text is taken once and cut at the two marks; the 6 below is the length of the marker line
  // with its newline.
  const QByteArray text = w.text();
  const int mark1 = text.indexOf(";MARK\n");
  const int mark2 = text.lastIndexOf(";MARK\n");
  const QByteArray layer0 = text.left(mark1);
  const QByteArray layer5 = text.mid(mark1 + 6, mark2 - mark1 - 6);
  const QByteArray layer6 = afterMark(text, ";MARK\n");

  // The record holds pairs of cartridge and layer: cartridge 0 first used in layer 0, cartridge 1
  // in layer 5. The return to cartridge 0 in layer 6 adds no pair.
  QCOMPARE(firstUse, std::vector<int>({0, 0, 1, 5}));
  // No retraction stands before T0, as the set-up skips it. The bed goes down from height 0 to
  // Z2.000, and the opening line brings it back to Z0.200.
  QCOMPARE(layer0, QByteArray("\n"
                              "M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature\n"
                              "M104 T1 S190\t\t;Heat up the 1th nozzle - standby temperature\n"
                              "\n"
                              "\nG0 F3000 Z2.000\nT0\n\n"
                              "G1 F2700 E0.00000\n"
                              "G1 F1200 X5.000 Y0.000 Z0.200 E0.30000\n"
                              ";TYPE:WALL-OUTER\n;EXTRUDER : 0\n"
                              "G1 F1800 X10.000 Y0.000 E0.50000\n"));
  // This change also writes no E-14.50000. Cartridge 1 has not been used yet, so G92 E-20.00000
  // sets its axis and the later E0.00000 pushes 20 mm forward. The wait happens at Y-5, 5 mm
  // beside the end of the last line, and the head returns to Y0 before it travels on to X20.
  QCOMPARE(layer5, QByteArray("M104 T1 S220\t\t;Heat up the 1th nozzle - print temperature(first tool change)\n"
                              "M104 T0 S180\t\t;Heat up the 0th nozzle - standby temperature(first tool change)\n"
                              "\n"
                              "G92 E0\n"
                              "\nG0 F3000 Z2.200\nT1\n\n"
                              ";first toolchange setting\n"
                              "G92 E-20.00000\n"
                              "\n"
                              "G0 F9000 X10.000 Y-5.000 Z1.200\n"
                              "M109 T1 S220\t\t;Wait for the 1th nozzle - print temperature\n"
                              "G0 X10.000 Y0.000\n"
                              "G0 X20.000 Y0.000\n"
                              "G0 F3000 Z1.200\n"
                              ";TYPE:WALL-OUTER\n;EXTRUDER : 1\n"
                              "G1 F2700 E0.00000\n"
                              "G1 F1800 X25.000 Y0.000 E0.20000\n"));
  // From here on the change retracts: E-14.50000 for cartridge 1 before T0 is selected. Cartridge
  // 0 was used before, so its axis is set to -14.5 and not -20, and the restart to E0.00000
  // returns just what a change pulls back.
  QCOMPARE(layer6, QByteArray("\n"
                              "M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature\n"
                              "M104 T1 S190\t\t;Heat up the 1th nozzle - standby temperature\n"
                              "\n"
                              "G92 E0\n"
                              "G1 F1800 E-14.50000\n"
                              "\nG0 F3000 Z3.200\nT0\n\n"
                              "G0 F9000 X25.000 Y-5.000\n"
                              "M109 T0 S210\t\t;Wait for the 0th nozzle - print temperature\n"
                              "G0 X25.000 Y0.000\n"
                              "G0 X30.000 Y0.000\n"
                              "G92 E-14.50000\n"
                              "G0 F3000 Z1.200\n"
                              ";TYPE:WALL-OUTER\n;EXTRUDER : 0\n"
                              "G1 F2700 E0.00000\n"
                              "G1 F1800 X35.000 Y0.000 E0.20000\n"));
  // Only laid filament counts: 0.5 from layer 0 and 0.2 from layer 6. The pushes and retractions
  // of the changes are left out, for cartridge 1 below as well.
  QVERIFY(std::fabs(g.getTotalFilamentUsed(0) - 0.7) < 1e-9);
  QVERIFY(std::fabs(g.getTotalFilamentUsed(1) - 0.2) < 1e-9);
}

// Here the first layer of the model is itself a change between two real cartridges, because the
// raft left cartridge 1 current.
void GCodePlannerOutputTest::firstToolChangeAfterRaftCartridge()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  setUpAfterRaft(g, 1);
  std::vector<int> firstUse;
  writeLineLayer(g, 0, 0, &firstUse);
  const QByteArray text = w.text();
  QCOMPARE(firstUse, std::vector<int>({0, 0}));
  // Unlike a print without raft, the cartridge being left is retracted, since the set-up no longer
  // skips it. The temperature lines have the first-change wording.
  QVERIFY(
      text.startsWith("M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature(first tool change)\n"
                      "M104 T1 S190\t\t;Heat up the 1th nozzle - standby temperature(first tool change)\n\n"
                      "G1 F1800 E-14.50000\n"));
  // Cartridge 0 has not printed yet, so its axis is set to the first-use value of -20.
  QVERIFY(text.contains(";first toolchange setting\nG92 E-20.00000\n\n"));
  // The value -14.5 belongs to a cartridge that an earlier change had retracted. The G92 prefix
  // matters here, as the retraction itself does contain E-14.50000.
  QVERIFY(!text.contains("G92 E-14.50000"));
}

void GCodePlannerOutputTest::oneCartridgeWritesNoTemperatures()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  setUpOneCartridge(g);
  // Forces a tool selection although there is only one cartridge, so the test shows which parts of
  // a change are left out then.
  g.extruder = GCodeExport::NO_CARTRIDGE;
  g.skipSwitchRetraction = true;
  std::vector<int> firstUse;
  writeLineLayer(g, 0, 0, &firstUse);
  const QByteArray text = w.text();
  QCOMPARE(firstUse, std::vector<int>({0, 0}));
  // The tool is still selected and its first use recorded. Lift speed and lowering are not set in
  // this test, so the bed move ahead of T0 is written with zeros.
  QVERIFY(text.startsWith("\nG0 F0 Z0.000\nT0\n\n"));
  QVERIFY(!text.contains("M104"));
  QVERIFY(!text.contains("first toolchange"));
  QVERIFY(!text.contains("G92"));
}

// A preheat time of -1 means that no moment to heat the idle nozzle was found; the writer then
// does not send it to standby, where it would stay cold until its next turn.
void GCodePlannerOutputTest::idleNozzleWithoutPreheatTimeGetsNoStandby_data()
{
  QTest::addColumn<double>("preheatTime");
  QTest::addColumn<bool>("standbyLine");
  QTest::newRow("no preheat time") << -1.0 << false;
  QTest::newRow("preheat time") << 30.0 << true;
}

void GCodePlannerOutputTest::idleNozzleWithoutPreheatTimeGetsNoStandby()
{
  QFETCH(double, preheatTime);
  QFETCH(bool, standbyLine);
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  setUpAfterRaft(g, 1);
  // Both count as started, so the change uses the ordinary temperature lines without the
  // first-change wording.
  g.cartridgeStarted = {true, true};
  g.preheatOn[1] = true;
  // Preheat times are indexed by the cartridge that is printing: entry 0 says when, during
  // cartridge 0's paths, the other nozzle is to heat up.
  writeLineLayer(g, 0, 2, nullptr, {preheatTime, -1});
  const QByteArray text = w.text();
  QVERIFY(text.contains("M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature\n"));
  QCOMPARE(text.contains("M104 T1 S190\t\t;Heat up the 1th nozzle - standby temperature\n"), standbyLine);
}

void GCodePlannerOutputTest::preheatCommandPlacement_data()
{
  QTest::addColumn<double>("preheatTime");
  QTest::addColumn<bool>("otherUsed");
  QTest::addColumn<bool>("otherPreheats");
  QTest::addColumn<bool>("otherLaysAfter");  // the other cartridge lays a line later in the layer
  QTest::addColumn<int>("afterPath");  // -1: no preheat line
  // The accumulated times are 20, 50 and 80 s; 50 is the first above 45, so the command follows
  // path 1.
  QTest::newRow("after the first path past the time") << 45.0 << true << true << true << 1;
  QTest::newRow("already past at the first path") << 10.0 << true << true << true << 0;
  // 90 s is beyond the last accumulated time of 80, so no path triggers the command.
  QTest::newRow("never reached") << 90.0 << true << true << true << -1;
  QTest::newRow("no preheat time") << -1.0 << true << true << true << -1;
  QTest::newRow("other cartridge unused") << 45.0 << false << true << true << -1;
  QTest::newRow("other cartridge without preheat") << 45.0 << true << false << true << -1;
  // A nozzle that lays nothing more in the layer (a raft's, done) is left at its standby.
  QTest::newRow("other cartridge lays nothing later") << 45.0 << true << true << false << -1;
}

// Plans three separate lines on cartridge 0, passes hand-made times for them, and locates the
// single preheat command by the move that comes before it.
void GCodePlannerOutputTest::preheatCommandPlacement()
{
  QFETCH(double, preheatTime);
  QFETCH(bool, otherUsed);
  QFETCH(bool, otherPreheats);
  QFETCH(bool, otherLaysAfter);
  QFETCH(int, afterPath);
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  setUpTwoCartridges(g);
  // Removes the tool change and the opening line of the two-cartridge set-up, so the layer begins
  // directly with the timed paths.
  g.extruder = 0;
  g.firstMovePending = false;
  g.cartridgeStarted = {true, true};
  g.anyPreheat = true;
  g.preheatOn[1] = otherPreheats;
  g.usedCartridges = {true, otherUsed};
  GCodePathConfig fill(30, 400, "FILL");
  GCodePlanner planner(g, {150, 150}, {1500, 1500}, false);
  planner.currentExtruder = 0;
  for (int i = 1; i <= 3; ++i) {
    planner.addExtrusionMove(IntPoint(i * 10000, 0), &fill);
    // One path per line is needed, because the times below are given per path and the command can
    // only follow a finished path.
    planner.forceNewPathStart();
  }
  // Path index, accumulated seconds and cartridge. Fixed numbers keep the placement independent of
  // the time estimator.
  std::vector<PathPrintTimeInfo_accumulated> infos{{0, 20, 0}, {1, 50, 0}, {2, 80, 0}};
  if (otherLaysAfter) {
    planner.currentExtruder = 1;
    planner.addExtrusionMove(IntPoint(40000, 0), &fill);
    // Entries stay parallel to the planned paths: this line is path 3, and its time counts from
    // zero for cartridge 1.
    infos.emplace_back(3, 10, 1);
  }
  planner.writeGCode2(false, 200, 1, nullptr, infos, {preheatTime, -1}, false);
  const QByteArray text = w.text();
  const QByteArray preheat("M104 T1 S220\t;------------------------> preheat code\n");
  QCOMPARE(text.count(preheat), afterPath < 0 ? 0 : 1);
  if (afterPath >= 0) {
    // Path i ends at x = (i + 1) * 10 mm, so afterPath 1 looks for X20.000.
    const QByteArray moveLine = QByteArray("X") + QByteArray::number((afterPath + 1) * 10) + ".000";
    const int move = text.indexOf(moveLine);
    QVERIFY(move >= 0);
    // The command has to start on the very next line after that move: the position behind the
    // first newline following it.
    QCOMPARE(text.indexOf(preheat), text.indexOf('\n', move) + 1);
  }
}

void GCodePlannerOutputTest::preheatTiming_data()
{
  QTest::addColumn<double>("printing");  // seconds cartridge 0 prints in the layer
  QTest::addColumn<double>("standby");   // standby temperature of cartridge 1
  QTest::addColumn<double>("heatRate");
  QTest::addColumn<double>("preheat");
  QTest::addColumn<double>("standbyTime");
  // Cartridge 1: print 210, cooling 10 and heating 0.4 degrees per second, threshold 30 s.
  // Standby time (1/10 + 1/0.4) * 30 = 78 s.
  QTest::newRow("heating starts just in time") << 120.0 << 180.0 << 0.4 << 120.0 - 75.0 << 78.0;
  // 60 s are too short for the 78 s of a full cycle, so the nozzle turns around early. Cooling for
  // 60 * 0.4 / 10.4 = 2.31 s loses 23.1 degrees, and heating for the other 57.69 s at 0.4 regains
  // them.
  QTest::newRow("cools and heats within the time") << 60.0 << 180.0 << 0.4 << 60.0 * 0.4 / 10.4 << 78.0;
  // 20 s lie below the threshold of 30, so there is no preheating, yet the standby time is still
  // worked out.
  QTest::newRow("shorter than the threshold") << 20.0 << 180.0 << 0.4 << -1.0 << 78.0;
  // With equal temperatures there is nothing to cool or to heat, so the standby time is 0 and no
  // preheat moment exists.
  QTest::newRow("standby not below print") << 120.0 << 210.0 << 0.4 << -1.0 << 0.0;
  // A rate of 0 would divide by zero in the formula; it is answered with -1 and a standby time of
  // 0.
  QTest::newRow("nozzle that never heats") << 120.0 << 180.0 << 0.0 << -1.0 << 0.0;
}

// Tests the arithmetic alone: no path is planned, and the printing times are put directly into the
// writer.
void GCodePlannerOutputTest::preheatTiming()
{
  QFETCH(double, printing);
  QFETCH(double, standby);
  QFETCH(double, heatRate);
  QFETCH(double, preheat);
  QFETCH(double, standbyTime);
  GCodeExport g;
  g.cartridgeCount = 2;
  // The cartridges have different temperatures, so reading those of the printing cartridge instead
  // of the idle one can give another result. In the first row heating takes (210 - 180) / 0.4 = 75
  // s, hence a start at 120 - 75 = 45 s.
  g.printTemperature = {200, 210};
  g.standbyTemperature = {170, standby};
  g.coolDownRate = {10, 10};
  g.heatUpRate = {0.4, heatRate};
  g.preheatThreshold = {30, 30};
  g.pathEndPrintTime = {printing, 0};
  GCodePlanner planner(g, {150, 150}, {1500, 1500}, false);
  const std::vector<double> times = planner.getPreheatStartTime();
  QCOMPARE(times.size(), std::size_t(2));
  // Entry 0 belongs to cartridge 0 as the one printing, but is computed from the temperatures and
  // rates of cartridge 1, which idles meanwhile.
  QVERIFY2(std::fabs(times[0] - preheat) < 1e-9, qPrintable(QString::number(times[0])));
  QVERIFY(std::fabs(g.timeStandby[0] - standbyTime) < 1e-9);
  QCOMPARE(g.timeEnd[0], printing);
  // The result is returned and also kept in the writer, and the two have to agree.
  QCOMPARE(g.timePreheat, times);
  // Cartridge 1 printed nothing: below any threshold.
  QCOMPARE(times[1], -1.0);
}

// Timing runs the planned paths through the writer as a rehearsal. The layer is written for real
// later, so the rehearsal may leave no trace in position, time or text.
void GCodePlannerOutputTest::pathTimingWritesNothing()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  setUpTwoCartridges(g);
  g.extruder = 0;
  // Cartridge 0 without standby is what leaves cartridge 1's paths untimed: while cartridge 1
  // prints, there is no cooled nozzle to preheat.
  g.standbyEnabled = {false, true};
  g.preheatOn = {false, true};
  GCodePathConfig fill(30, 400, "FILL");
  GCodePlanner planner(g, {150, 150}, {1500, 1500}, false);
  planLine(planner, 0, IntPoint(10000, 0), IntPoint(20000, 0), &fill);
  planner.addExtrusionMove(IntPoint(20000, 10000), &fill);
  // Gives four paths in total: travel and fill on cartridge 0, with two lines in the one fill
  // path, then travel and fill on cartridge 1.
  planLine(planner, 1, IntPoint(30000, 0), IntPoint(40000, 0), &fill);
  planner.getPathPrintTimeInfo(false, 200, 0, false);

  const std::vector<PathPrintTimeInfo_accumulated>& infos = planner.pathTimeInfos;
  // One entry per path, untimed ones included, so that a path's index also finds its time.
  QCOMPARE(infos.size(), planner.paths.size());
  QCOMPARE(infos[0].pathIndex, 0);
  QCOMPARE(infos[1].pathIndex, 1);
  QVERIFY(infos[0].accumulatedTime > 0);
  // Times accumulate over the cartridge's paths; they are not the durations of single paths.
  QVERIFY(infos[1].accumulatedTime > infos[0].accumulatedTime);
  // Cartridge 1's paths are not timed: cartridge 0 has no standby to preheat from.
  QCOMPARE(infos[2].pathIndex, -1);
  QCOMPARE(infos[3].accumulatedTime, -1.0);
  QCOMPARE(infos[3].extruder, 1);
  // The end time of a cartridge is the accumulated time of its last timed path, and 0 where no
  // path was timed.
  QCOMPARE(g.pathEndPrintTime, std::vector<double>({infos[1].accumulatedTime, 0.0}));
  // Still the starting point, although the planned paths end at x = 40 mm.
  QCOMPARE(g.getPositionXY(), IntPoint(0, 0));
  QCOMPARE(g.getTotalPrintTime(), 0.0);
  QCOMPARE(w.text(), QByteArray());
}

// Runs the same raft layer with and without the role of opening the print, because the returned
// length depends on it.
void GCodePlannerOutputTest::raftLayerReturnsExtrudedLength()
{
  for (const bool firstPath : {false, true}) {
    gcodetest::CapturedWriter w;
    setUpOneCartridge(w.gcode);
    // Set in both runs, so the difference comes from the firstPath argument and not from the state
    // of the writer.
    w.gcode.firstMovePending = true;  // never primed here
    w.gcode.firstLayerWidth = 600;
    w.gcode.firstLayerSpeed = 20;
    GCodePathConfig raft(20, 800, "RAFT");
    GCodePlanner planner(w.gcode, {150}, {1500}, false);
    planLine(planner, 0, IntPoint(5000, 0), IntPoint(15000, 0), &raft);
    planner.addExtrusionMove(IntPoint(15000, 5000), &raft);
    const double length = planner.writeGcode_extrusionPathLength(false, 300, firstPath);
    const QByteArray text = w.text();
    QVERIFY(text.contains(";TYPE:RAFT\n"));
    // This way of writing names the path type but leaves out the cartridge comment that the other
    // write methods add.
    QVERIFY(!text.contains("EXTRUDER"));
    if (firstPath) {
      // The first point opens the print with a first-layer line, which counts too.
      QVERIFY(text.startsWith("G1 F1200 X5.000 Y0.000 E0.30000\n"));
      // 5 mm of opening line, then 10 and 5 mm of raft. The length is in millimetres of path, not
      // of filament.
      QVERIFY(std::fabs(length - 20.0) < 1e-9);
      QVERIFY(!w.gcode.firstMovePending);
    } else {
      QVERIFY(text.startsWith("G0 F9000 X5.000 Y0.000\n"));
      QVERIFY(std::fabs(length - 15.0) < 1e-9);
      // Without firstPath the travel is a plain G0 and the flag stays set for whoever opens the
      // print later.
      QVERIFY(w.gcode.firstMovePending);
    }
  }
}

void GCodePlannerOutputTest::raftLayerRestoresHeightAfterSwitch()
{
  gcodetest::CapturedWriter w;
  GCodeExport& g = w.gcode;
  setUpOneCartridge(g);
  g.liftSpeed = 50;
  g.toolChangeLowering = 2000;
  // Set for cartridge 0 alone, as it is the one being left and retracted here.
  g.setToolChangeSettings(14500, 30, 0, 0, 0);
  // Starting at the layer height makes the lowering end at 0.3 + 2 = Z2.300, and any Z after it
  // must come from the switch.
  g.headPosition = GCodeExport::Point3{0, 0, 300};
  g.setZ(300);
  GCodePathConfig raft(20, 800, "RAFT");
  GCodePlanner planner(g, {150, 150}, {1500, 1500}, false);
  planLine(planner, 1, IntPoint(5000, 0), IntPoint(15000, 0), &raft);
  planner.writeGCode(false, 300, false);
  // The height is restored after the travel and before the push to E0.00000, so the raft line
  // starts at Z0.300. 10 mm at 0.8 mm width give 10 * 0.8 * 0.1 = 0.8.
  QCOMPARE(w.text(), QByteArray("G1 F1800 E-14.50000\n"
                                "\nG0 F3000 Z2.300\nT1\n\n"
                                "G0 F9000 X5.000 Y0.000\n"
                                "G0 F3000 Z0.300\n"
                                ";TYPE:RAFT\n;EXTRUDER : 1\n"
                                "G1 F2700 E0.00000\n"
                                "G1 F1200 X15.000 Y0.000 E0.80000\n"));
}

// The layer after the one being written is planned from endPosition and endExtruder; a
// wrong guess costs a second planning. They must name where the writer really leaves
// the nozzle and which cartridge it leaves current.
void GCodePlannerOutputTest::predictsWhereTheWriterLeavesTheNozzle_data()
{
  QTest::addColumn<QString>("layer");
  QTest::addColumn<bool>("twoCartridges");
  QTest::addColumn<bool>("liftHead");
  QTest::addColumn<IntPoint>("end");
  QTest::addColumn<int>("extruder");
  // With no path there is nothing to end on, so the start position and cartridge handed to the
  // planner are the answer.
  QTest::newRow("nothing planned") << "empty" << false << false << IntPoint(1000, 2000) << 0;
  QTest::newRow("a wall line") << "line" << false << false << IntPoint(10000, 0) << 0;
  QTest::newRow("a travel after the last line") << "line+travel" << false << false << IntPoint(40000, 30000) << 0;
  // Merging replaces the first two points by their midpoint but keeps the last point, so the end
  // stays at x = 500.
  QTest::newRow("tiny paths merged into fewer moves") << "tiny" << false << false << IntPoint(500, 0) << 0;
  // The delay moves the head 20 mm in X from where the layer ended: 10000 + 20000 = 30000.
  QTest::newRow("short layer, the head lifted aside") << "short" << false << true << IntPoint(30000, 0) << 0;
  QTest::newRow("short layer, no head lift") << "short" << false << false << IntPoint(10000, 0) << 0;
  QTest::newRow("a tool change to cartridge 1") << "change" << true << false << IntPoint(20000, 0) << 1;
  // The writer skips such a path, so the prediction has to skip it too, although it is the last
  // one in the list.
  QTest::newRow("a path without configuration is not written")
      << "unconfigured" << false << false << IntPoint(10000, 0) << 0;
}

void GCodePlannerOutputTest::predictsWhereTheWriterLeavesTheNozzle()
{
  QFETCH(QString, layer);
  QFETCH(bool, twoCartridges);
  QFETCH(bool, liftHead);
  QFETCH(IntPoint, end);
  QFETCH(int, extruder);
  gcodetest::CapturedWriter w;
  if (twoCartridges)
    setUpAfterRaft(w.gcode, 0);
  else
    setUpOneCartridge(w.gcode);
  // A start away from the origin makes the row without paths meaningful: a default of (0, 0) would
  // be noticed.
  w.gcode.headPosition = GCodeExport::Point3{1000, 2000, 200};
  GCodePathConfig wall(30, 400, "WALL-OUTER");
  GCodePathConfig fill(30, 400, "FILL");
  // Unlike in the other tests, the start position and the current cartridge are passed in, since
  // the predictions are built on them.
  GCodePlanner planner(w.gcode, {150, 150}, {1500, 1500}, false, w.gcode.getPositionXY(), w.gcode.getExtruderNr());
  if (layer != "empty" && layer != "tiny") planLine(planner, 0, IntPoint(5000, 0), IntPoint(10000, 0), &wall);
  if (layer == "line+travel") planner.addTravel(IntPoint(40000, 30000));
  if (layer == "tiny") {
    // Brings the nozzle from (1000, 2000) to the origin, so the three points that follow lie close
    // enough to merge.
    planner.addTravel(IntPoint(0, 0));
    for (const int x : {100, 300, 500}) {
      planner.addExtrusionMove(IntPoint(x, 0), &fill);
      planner.forceNewPathStart();
    }
  }
  if (layer == "short") planner.extraTime = 3;
  if (layer == "change") planLine(planner, 1, IntPoint(15000, 0), IntPoint(20000, 0), &wall);
  if (layer == "unconfigured") {
    planner.forceNewPathStart();
    // Adds a path that has points but no configuration, which the planner's own methods would not
    // be the means to create here.
    planner.paths.emplace_back();
    planner.paths.back().points = {IntPoint(70000, 70000)};
  }

  // Asked before writing, when the next layer would be planned; afterwards the writer's own state
  // has moved on.
  const IntPoint predicted = planner.endPosition(liftHead);
  const int predictedExtruder = planner.endExtruder();
  std::vector<int> firstUse;
  planner.writeGCode2(liftHead, 200, 3, &firstUse, {}, {}, false);
  // Writer and prediction are each compared with the expected end, so two equal but mistaken
  // positions cannot pass.
  QCOMPARE(w.gcode.getPositionXY(), end);
  QCOMPARE(w.gcode.getExtruderNr(), extruder);
  QCOMPARE(predicted, end);
  QCOMPARE(predictedExtruder, extruder);
}

// A planned layer waits while its owner refreshes the configurations for the next one:
// after ownPathConfigs the layer is written with the speeds and widths it was planned
// with, and paths that shared a configuration still count as one kind.
void GCodePlannerOutputTest::ownedConfigurationsKeepTheLayerAsPlanned()
{
  // The layer's text, its configurations changed after planning or left alone.
  const auto writeLayer = [](bool changeAfterPlanning) {
    gcodetest::CapturedWriter w;
    setUpOneCartridge(w.gcode);
    GCodePathConfig wall(30, 400, "WALL-OUTER");
    GCodePathConfig fill(60, 450, "FILL");
    GCodePlanner planner(w.gcode, {150}, {1500}, false);
    planLine(planner, 0, IntPoint(5000, 0), IntPoint(10000, 0), &wall);
    planner.addExtrusionMove(IntPoint(10000, 5000), &fill);
    // Splits the fill into two paths that share one configuration, the case in which separate
    // copies would show up as a repeated type comment.
    planner.forceNewPathStart();
    planner.addExtrusionMove(IntPoint(10000, 9000), &fill);
    if (changeAfterPlanning) {
      planner.ownPathConfigs();
      // The checks sit in a lambda of their own because QCOMPARE and QVERIFY leave the function
      // with a plain return on failure, which the enclosing lambda, returning a QByteArray, could
      // not do.
      [&]() {
        QCOMPARE(planner.paths.size(), std::size_t(4));
        // The travel path already points into the planner, so it needs no copy.
        QVERIFY(planner.paths[0].config == &planner.travelConfigs[0]);
        QVERIFY(planner.paths[1].config != &wall);
        QVERIFY(planner.paths[2].config != &fill);
        // Both fill paths have to end up on the same copy, since the writer treats paths with one
        // configuration as one kind. Four paths thus need just two copies, wall and fill.
        QVERIFY(planner.paths[2].config == planner.paths[3].config);
        QCOMPARE(planner.ownedConfigs.size(), std::size_t(2));
      }();
      // Overwritten in place, so the addresses stay valid: a path still pointing here would be
      // written with the new type, speed and width instead of failing outright.
      wall = GCodePathConfig(90, 800, "WALL-INNER");
      fill = GCodePathConfig(10, 100, "SKIN");
    }
    planner.writeGCode2(false, 200, 3, nullptr, {}, {}, false);
    return w.text();
  };
  const QByteArray asPlanned = writeLayer(false);
  const QByteArray written = writeLayer(true);
  // A failed check inside the lambda ends only the lambda, so the test has to stop here by itself.
  if (QTest::currentTestFailed()) return;
  // One type comment for two fill paths shows that the shared copy survived into the writing.
  QCOMPARE(written.count(";TYPE:FILL\n"), 1);
  QCOMPARE(written.count(";TYPE:WALL-OUTER\n"), 1);
  QCOMPARE(written, asPlanned);
}

TAVIKP_REGISTER_TEST(GCodePlannerOutputTest);
#include "GCodePlannerOutputTest.moc"
