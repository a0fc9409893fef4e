/*
 * Checks how a layer plan is built as a list of paths: travels and extrusions go in, and the tests
 * read back the points, configurations, flags and positions the planner recorded. Most tests build
 * a fresh planner on a shared writer whose nozzle is expected at the origin, so the coordinates in
 * the expected results double as distances. Coordinates are in thousandths of a millimetre and
 * speeds in mm/s. The timing tests work on the same recorded moves, so moves must be added before
 * the minimal layer time is applied.
 */
#include "engine/gcode/GCodePlanner.h"

#include "tests/engine/gcode/GCodeTestSupport.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <memory>

using ClipperLib::IntPoint;
using ClipperLib::Path;
using engine::Comb;
using engine::ConstPolygonRef;
using engine::GCodeExport;
using engine::GCodePathConfig;
using engine::GCodePlanner;
using engine::Polygons;

namespace {

// A 30 mm square region with a 10 mm square hole in its middle (hole clockwise).
Polygons regionWithHole()
{
  Polygons region;
  // The outer square runs counterclockwise, opposite to the hole; this difference in winding is
  // what marks the second polygon as a hole.
  region.add(Path{{0, 0}, {30000, 0}, {30000, 30000}, {0, 30000}});
  region.add(Path{{10000, 10000}, {10000, 20000}, {20000, 20000}, {20000, 10000}});
  return region;
}

// Copies the points into a QVector so that they can be compared in one QCOMPARE with the lists
// written in the tests and data rows.
QVector<IntPoint> pointsOf(const engine::GCodePath& path)
{
  return QVector<IntPoint>(path.points.begin(), path.points.end());
}

}  // namespace

// Qt Test calls each private slot as a test, except that a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. Renaming one of such a pair without
// the other leaves the test without its rows.
class GCodePlannerTest : public QObject {
  Q_OBJECT

private slots:
  void startsWhereTheWriterIs();
  void startsWhereItIsTold();
  void travelsInARowShareOnePath();
  void travelRetraction_data();
  void travelRetraction();
  void polygonsBecomeTravelAndLines_data();
  void polygonsBecomeTravelAndLines();
  void pathsAreKeptApartByConfigurationAddress();
  void userExtruderTravelJoinsOpenTravel();
  void optimizedPolygonsStartNearTheNozzle();
  void moveInsideCombBoundary();
  void preretractionPrintsLoopEndWithSecondConfig();
  void overmoveContinuesAlongThePolygon_data();
  void overmoveContinuesAlongThePolygon();
  void minimalLayerTime_data();
  void minimalLayerTime();
  void naiveTimeOfOneMove();

private:
  // One test object serves all slots, so this writer is shared between them. The expected points
  // and times assume that it still stands at the origin, so a test that needs another nozzle
  // position or extruder builds its own writer.
  GCodeExport gcode;
  // Paths refer to their configuration by address, and the tests compare those addresses. As
  // members, these two outlive every planner that is handed a pointer to them.
  GCodePathConfig line{50, 400, "WALL-OUTER"};
  // Same speed and line width as the wall configuration, so in the preretraction test a path shows
  // which of the two it uses by address, not by its numbers.
  GCodePathConfig preretract{50, 400, "PRERETRACT0"};
};

// Without an explicit start the planner takes x and y of the writer's head and its extruder; the
// height of 200 plays no part in the planar position.
void GCodePlannerTest::startsWhereTheWriterIs()
{
  GCodeExport g;
  g.headPosition = GCodeExport::Point3{1200, 3400, 200};
  g.extruder = 1;
  // One travel speed and one minimal retraction distance per extruder. The values differ between
  // the extruders, so a mix-up of the entries shows in the checks on entry 1.
  GCodePlanner planner(g, {150, 120}, {1500, 2000}, true);
  QCOMPARE(planner.lastPosition, IntPoint(1200, 3400));
  QCOMPARE(planner.previousPosition, IntPoint(1200, 3400));
  QCOMPARE(planner.currentExtruder, 1);
  // QCOMPARE wants both sides to have the same type, hence the std::size_t around the literal.
  QCOMPARE(planner.travelConfigs.size(), std::size_t(2));
  QCOMPARE(planner.travelConfigs[1].speed, 120);
  QCOMPARE(planner.travelConfigs[1].lineWidth, 0);
  QCOMPARE(QByteArray(planner.travelConfigs[1].name), QByteArray("travel"));
  QVERIFY(planner.travelConfigs[1].spiralize);
  QCOMPARE(planner.extrudeSpeedFactor, 100);
  QCOMPARE(planner.extraTime, 0.0);
  QVERIFY(!planner.comb);
}

// A layer planned while the writer still writes the one before: the planner reads the
// start it is given, not the writer, and times the layer from there.
void GCodePlannerTest::startsWhereItIsTold()
{
  GCodeExport g;
  g.headPosition = GCodeExport::Point3{0, 0, 200};
  g.extruder = 0;
  // The start differs from the writer in both position and extruder, so a planner that still read
  // the writer would fail the checks below. Extruder 1 is in use, so the per-extruder lists need
  // two entries.
  GCodePlanner planner(g, {100, 100}, {1500, 1500}, false, IntPoint(50000, 0), 1);
  QCOMPARE(planner.lastPosition, IntPoint(50000, 0));
  QCOMPARE(planner.previousPosition, IntPoint(50000, 0));
  QCOMPARE(planner.startPosition, IntPoint(50000, 0));
  QCOMPARE(planner.currentExtruder, 1);
  GCodePathConfig extrusion(50, 400, "FILL");
  planner.addExtrusionMove(IntPoint(60000, 0), &extrusion);
  // 10 mm at 50 mm/s from the given start, slowed to the minimal 10 mm/s: 1 s of the
  // 5 s. From the writer's nozzle it would be 60 mm, slowed to 24 % and no wait.
  planner.forceMinimalLayerTime({5, 5}, {10, 10});
  QCOMPARE(planner.extrudeSpeedFactor, 20);
  QVERIFY2(std::fabs(planner.extraTime - 4.0) < 1e-9, qPrintable(QString::number(planner.extraTime)));
}

// Consecutive travels extend the open path instead of starting a new one. The first leg of 1000
// stays below the limit of 1500, the second of 9000 exceeds it, and that one leg is enough to mark
// the whole shared path for retraction.
void GCodePlannerTest::travelsInARowShareOnePath()
{
  GCodePlanner planner(gcode, {150}, {1500}, false);
  planner.alwaysRetract = true;
  planner.addTravel(IntPoint(1000, 0));   // short: no retraction by itself
  planner.addTravel(IntPoint(10000, 0));  // long
  QCOMPARE(planner.paths.size(), std::size_t(1));
  QCOMPARE(pointsOf(planner.paths[0]), (QVector<IntPoint>{IntPoint(1000, 0), IntPoint(10000, 0)}));
  QVERIFY(planner.paths[0].retract);
  // The previous position is the end of the move before the last one, not the start of the path.
  QCOMPARE(planner.previousPosition, IntPoint(1000, 0));
  QCOMPARE(planner.lastPosition, IntPoint(10000, 0));
}

void GCodePlannerTest::travelRetraction_data()
{
  QTest::addColumn<IntPoint>("from");
  QTest::addColumn<IntPoint>("to");
  QTest::addColumn<QString>("flags");  // any of: always, force, comb, whenCombing, emptyComb
  QTest::addColumn<bool>("retract");
  QTest::addColumn<int>("pointCount");

  // With r = 1500: exactly r never retracts.
  QTest::newRow("exactly the minimal distance") << IntPoint(0, 0) << IntPoint(1500, 0) << "always" << false << 1;
  QTest::newRow("beyond the minimal distance") << IntPoint(0, 0) << IntPoint(1600, 0) << "always" << true << 1;
  // The distance is measured straight, not per axis: 1100 each way gives about 1556, just above
  // 1500, though neither axis reaches the limit.
  QTest::newRow("diagonal beyond it") << IntPoint(0, 0) << IntPoint(1100, 1100) << "always" << true << 1;
  QTest::newRow("no flag, no retraction") << IntPoint(0, 0) << IntPoint(10000, 0) << "" << false << 1;
  QTest::newRow("forced, long") << IntPoint(0, 0) << IntPoint(10000, 0) << "force" << true << 1;
  QTest::newRow("forced, short") << IntPoint(0, 0) << IntPoint(1000, 0) << "force" << false << 1;
  // The forced travel is straight although the comb would route it.
  QTest::newRow("forced ignores the comb")
      << IntPoint(5000, 15000) << IntPoint(25000, 15000) << "force comb" << true << 1;
  // The straight line at y = 15000 would cross the hole from x = 10000 to 20000. The detour adds
  // two points before the target, which makes three.
  QTest::newRow("comb routes around the hole")
      << IntPoint(5000, 15000) << IntPoint(25000, 15000) << "comb" << false << 3;
  QTest::newRow("comb routes and retracts when asked")
      << IntPoint(5000, 15000) << IntPoint(25000, 15000) << "comb whenCombing" << true << 3;
  // When no route is found, the travel falls back to a single straight move and retracts without
  // any flag, provided it is longer than the minimal distance: 10000 here, against 1000 in the
  // next row.
  QTest::newRow("comb that cannot route")
      << IntPoint(5000, 15000) << IntPoint(15000, 15000) << "emptyComb" << true << 1;
  QTest::newRow("comb that cannot route, short")
      << IntPoint(5000, 15000) << IntPoint(6000, 15000) << "emptyComb" << false << 1;
}

// Each row plans one travel and checks its retraction and its number of points. The flags are
// plain words in one string, found by a case-sensitive search.
void GCodePlannerTest::travelRetraction()
{
  QFETCH(IntPoint, from);
  QFETCH(IntPoint, to);
  QFETCH(QString, flags);
  QFETCH(bool, retract);
  QFETCH(int, pointCount);
  // Both polygon sets are declared before the planner, so they are destroyed after it and after
  // the comb it owns.
  Polygons region = regionWithHole();
  Polygons nothing;
  GCodePlanner planner(gcode, {150}, {1500}, false);
  planner.lastPosition = from;
  planner.alwaysRetract = flags.contains("always");
  planner.forceRetraction = flags.contains("force");
  planner.retractWhenCombing = flags.contains("whenCombing");
  // The search for "comb" does not match "emptyComb" or "whenCombing", which have a capital C. A
  // row that wants retraction while combing must therefore also name "comb" to get a comb at all.
  if (flags.contains("emptyComb"))
    planner.comb = std::make_unique<Comb>(nothing);
  else if (flags.contains("comb"))
    planner.comb = std::make_unique<Comb>(region);

  planner.addTravel(to);
  QCOMPARE(planner.paths.size(), std::size_t(1));
  QCOMPARE(planner.paths[0].retract, retract);
  QCOMPARE(int(planner.paths[0].points.size()), pointCount);
  QCOMPARE(planner.paths[0].points.back(), to);
  // A forced retraction is a one-time request: the travel clears it even when it was too short to
  // retract, as in the row with 1000.
  QVERIFY(!planner.forceRetraction);
  QCOMPARE(planner.paths[0].config, &planner.travelConfigs[0]);
}

void GCodePlannerTest::polygonsBecomeTravelAndLines_data()
{
  QTest::addColumn<Path>("polygon");
  QTest::addColumn<int>("start");
  QTest::addColumn<QVector<IntPoint>>("lines");
  QTest::newRow("one vertex: travel only") << Path{{1000, 0}} << 0 << QVector<IntPoint>{};
  // Two vertices form an open line: the travel goes to vertex 1 and one extrusion runs to vertex
  // 0, with no way back. From three vertices on, the loop is closed by a last move to the start
  // vertex.
  QTest::newRow("two vertices: one line") << Path{{1000, 0}, {5000, 0}} << 1 << QVector<IntPoint>{IntPoint(1000, 0)};
  QTest::newRow("three vertices: back to the start")
      << Path{{1000, 0}, {5000, 0}, {5000, 4000}} << 1
      << QVector<IntPoint>{IntPoint(5000, 4000), IntPoint(1000, 0), IntPoint(5000, 0)};
}

// The travel to the start vertex is a path of its own, and all lines share a second one. With a
// single vertex there is nothing to extrude, so only the travel path exists.
void GCodePlannerTest::polygonsBecomeTravelAndLines()
{
  QFETCH(Path, polygon);
  QFETCH(int, start);
  QFETCH(QVector<IntPoint>, lines);
  GCodePlanner planner(gcode, {150}, {1500}, false);
  planner.addPolygon(ConstPolygonRef(polygon), start, &line);
  QCOMPARE(planner.paths.size(), std::size_t(lines.isEmpty() ? 1 : 2));
  QCOMPARE(pointsOf(planner.paths[0]), QVector<IntPoint>{polygon[std::size_t(start)]});
  if (!lines.isEmpty()) {
    QCOMPARE(planner.paths[1].config, &line);
    QCOMPARE(pointsOf(planner.paths[1]), lines);
  }
  // Nothing for an empty polygon.
  const Path empty;
  planner.addPolygon(ConstPolygonRef(empty), 0, &line);
  QCOMPARE(planner.paths.size(), std::size_t(lines.isEmpty() ? 1 : 2));
}

// The twin holds equal values at another address, and that alone opens a new path. The moves end
// up as two points for the first configuration, one for the twin, and one more for the twin after
// the forced break.
void GCodePlannerTest::pathsAreKeptApartByConfigurationAddress()
{
  GCodePathConfig twin = line;
  GCodePlanner planner(gcode, {150}, {1500}, false);
  planner.addExtrusionMove(IntPoint(1000, 0), &line);
  planner.addExtrusionMove(IntPoint(2000, 0), &line);
  planner.addExtrusionMove(IntPoint(3000, 0), &twin);
  planner.forceNewPathStart();
  planner.addExtrusionMove(IntPoint(4000, 0), &twin);
  QCOMPARE(planner.paths.size(), std::size_t(3));
  QCOMPARE(planner.paths[0].points.size(), std::size_t(2));
  // The forced start marks the open path as finished; otherwise the move to 4000 would have joined
  // it, as its configuration is the same.
  QVERIFY(planner.paths[1].finished);
  QCOMPARE(planner.paths[2].points.size(), std::size_t(1));
}

// The extruder given by the caller counts only when a path is opened. A travel for extruder 1 that
// joins an open travel leaves that path on extruder 0, while the extrusion and the travel after it
// open new paths and carry extruder 1.
void GCodePlannerTest::userExtruderTravelJoinsOpenTravel()
{
  GCodePlanner planner(gcode, {150, 150}, {1500, 1500}, false);
  planner.currentExtruder = 0;
  planner.addTravel(IntPoint(1000, 0));
  planner.addTravelWithUserExtruder(IntPoint(2000, 0), 1);
  QCOMPARE(planner.paths.size(), std::size_t(1));
  QCOMPARE(planner.paths[0].extruder, 0);
  planner.addExtrusionMoveWithUserExturder(IntPoint(3000, 0), &line, 1);
  planner.addTravelWithUserExtruder(IntPoint(4000, 0), 1);
  QCOMPARE(planner.paths.size(), std::size_t(3));
  QCOMPARE(planner.paths[1].extruder, 1);
  QCOMPARE(planner.paths[2].extruder, 1);
}

void GCodePlannerTest::optimizedPolygonsStartNearTheNozzle()
{
  Polygons lines;
  // The farther line is added first, so keeping the order of input would fail. Its near end at
  // 20000 is also its first point, while the other line is reached at its last point, 1000.
  lines.add(Path{{20000, 0}, {30000, 0}});
  lines.add(Path{{10000, 0}, {1000, 0}});
  GCodePlanner planner(gcode, {150}, {1500}, false);
  planner.addPolygonsByOptimizer(lines, &line);
  // From (0, 0): the nearer line first, from its near end, then the other from its near end.
  QCOMPARE(planner.paths.size(), std::size_t(4));
  QCOMPARE(pointsOf(planner.paths[0]), QVector<IntPoint>{IntPoint(1000, 0)});
  QCOMPARE(pointsOf(planner.paths[1]), QVector<IntPoint>{IntPoint(10000, 0)});
  QCOMPARE(pointsOf(planner.paths[2]), QVector<IntPoint>{IntPoint(20000, 0)});
  QCOMPARE(pointsOf(planner.paths[3]), QVector<IntPoint>{IntPoint(30000, 0)});
  QCOMPARE(planner.lastPosition, IntPoint(30000, 0));
}

void GCodePlannerTest::moveInsideCombBoundary()
{
  Polygons region = regionWithHole();
  GCodePlanner planner(gcode, {150}, {1500}, false);
  planner.moveInsideCombBoundary(800);  // no comb: nothing
  QVERIFY(planner.paths.empty());

  planner.comb = std::make_unique<Comb>(region);
  planner.lastPosition = IntPoint(5000, 5000);
  planner.moveInsideCombBoundary(800);  // already inside
  QVERIFY(planner.paths.empty());

  // On the outer edge (the border counts as outside): moved onto the nearest edge and
  // 800 inside; the second step finds the same edge. Then a travel there, in a finished path.
  planner.lastPosition = IntPoint(15000, 0);
  planner.moveInsideCombBoundary(800);
  QCOMPARE(planner.paths.size(), std::size_t(1));
  QCOMPARE(planner.paths[0].points.back(), IntPoint(15000, 800));
  // The path is closed so that a following travel starts a new one instead of extending this move.
  QVERIFY(planner.paths[0].finished);
}

void GCodePlannerTest::preretractionPrintsLoopEndWithSecondConfig()
{
  const Path square{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
  GCodePlanner planner(gcode, {150}, {1500}, false);
  // The last 5000 of the 40000 perimeter go to the second configuration. The loop from vertex 0
  // ends on the edge from (0, 10000) to (0, 0), so that edge is split at (0, 5000) and only its
  // lower half changes configuration.
  planner.addPolygonWithPreretraction(ConstPolygonRef(square), 0, &line, &preretract, 5000);
  QCOMPARE(planner.paths.size(), std::size_t(3));
  QCOMPARE(pointsOf(planner.paths[1]),
           (QVector<IntPoint>{IntPoint(10000, 0), IntPoint(10000, 10000), IntPoint(0, 10000), IntPoint(0, 5000)}));
  QCOMPARE(planner.paths[2].config, &preretract);
  QCOMPARE(pointsOf(planner.paths[2]), QVector<IntPoint>{IntPoint(0, 0)});

  // At least the perimeter, none, or a negative length: a plain loop.
  for (int length : {40000, 50000, 0, -300}) {
    GCodePlanner plain(gcode, {150}, {1500}, false);
    plain.addPolygonWithPreretraction(ConstPolygonRef(square), 0, &line, &preretract, length);
    QCOMPARE(plain.paths.size(), std::size_t(2));
    QCOMPARE(plain.paths[1].config, &line);
    QCOMPARE(plain.paths[1].points.size(), std::size_t(4));
  }
}

void GCodePlannerTest::overmoveContinuesAlongThePolygon_data()
{
  QTest::addColumn<Path>("polygon");
  QTest::addColumn<int>("length");
  QTest::addColumn<QVector<IntPoint>>("points");
  const Path square{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
  // The first edge uses up 10000 of the 12000, and the remaining 2000 end partway along the second
  // edge.
  QTest::newRow("onto the second edge") << square << 12000
                                        << QVector<IntPoint>{IntPoint(10000, 0), IntPoint(10000, 2000)};
  // The walk wraps around: one full round takes 40000 and passes the start vertex, then 5000 more
  // follow the first edge again.
  QTest::newRow("more than the perimeter") << square << 45000
                                           << QVector<IntPoint>{IntPoint(10000, 0), IntPoint(10000, 10000),
                                                                IntPoint(0, 10000), IntPoint(0, 0), IntPoint(5000, 0)};
  QTest::newRow("no length") << square << 0 << QVector<IntPoint>{};
  // A polygon without perimeter never covers the length; nothing is added.
  QTest::newRow("zero perimeter") << Path{{500, 500}, {500, 500}, {500, 500}} << 3000 << QVector<IntPoint>{};
}

// The walk begins at the start vertex, where the nozzle is taken to stand already, so the first
// point recorded is the next vertex. An empty list of points in a row means that not even an empty
// path may be created.
void GCodePlannerTest::overmoveContinuesAlongThePolygon()
{
  QFETCH(Path, polygon);
  QFETCH(int, length);
  QFETCH(QVector<IntPoint>, points);
  GCodePlanner planner(gcode, {150}, {1500}, false);
  planner.addPolygonWithOverMove(ConstPolygonRef(polygon), 0, &line, length);
  if (points.isEmpty()) {
    QVERIFY(planner.paths.empty());
    return;
  }
  QCOMPARE(planner.paths.size(), std::size_t(1));  // no travel first
  QCOMPARE(pointsOf(planner.paths[0]), points);
}

void GCodePlannerTest::minimalLayerTime_data()
{
  QTest::addColumn<int>("travelMm");   // at 100 mm/s
  QTest::addColumn<int>("extrudeMm");  // at 50 mm/s
  QTest::addColumn<double>("minimalTime");
  QTest::addColumn<int>("minimalFeedrate");
  QTest::addColumn<int>("startFactor");
  QTest::addColumn<int>("factor");
  QTest::addColumn<double>("extraTime");

  // With no extrusion there is nothing to slow down: the factor stays and no waiting time is
  // added, although the 1 s of travel is far below 10 s.
  QTest::newRow("travel only") << 100 << 0 << 10.0 << 0 << 100 << 100 << 0.0;
  // Travel of 1 s and extrusion of 2 s reach the 3 s exactly, and an exact match already counts as
  // long enough.
  QTest::newRow("long enough already") << 100 << 100 << 3.0 << 0 << 100 << 100 << 0.0;
  // 2 s extrusion and 1 s travel for 10 s: factor 2 / 9, extra 10 - 9 - 1 = 0.
  QTest::newRow("slowed down") << 100 << 100 << 10.0 << 0 << 100 << 22 << 0.0;
  // 2/9 of 50 mm/s is 11 < 20: factor 20 / 50 = 0.4; extra 10 - 2 / 0.4 - 1 = 4 s.
  QTest::newRow("minimal feed rate leaves extra time") << 100 << 100 << 10.0 << 20 << 100 << 40 << 4.0;
  // The factor never rises: 30 stays, extra 10 - 2 / 0.3 - 1 = 2.333 s.
  QTest::newRow("factor never rises") << 100 << 100 << 10.0 << 20 << 30 << 30 << 10.0 - 2.0 / 0.3 - 1.0;
  // m - travel below one second counts as one: factor 0.4 / 1, extra negative.
  QTest::newRow("little time left for extrusion") << 950 << 20 << 10.0 << 0 << 100 << 40 << 0.0;
  // A minimal feed rate of 0 lets no move fall below 1 mm/s: factor 1 / 50, extra 1000 - 1 s.
  QTest::newRow("never slower than 1 mm/s") << 0 << 1 << 1000.0 << 0 << 100 << 2 << 999.0;
  // 5 mm/s: factor 5 / 50, extra 1000 - 0.02 / 0.1 s.
  QTest::newRow("a minimal feed rate above the floor") << 0 << 1 << 1000.0 << 5 << 100 << 10 << 999.8;
}

// Builds a layer of at most one travel and one extrusion, both along x, and compares the speed
// factor in whole percent and the waiting time in seconds.
void GCodePlannerTest::minimalLayerTime()
{
  QFETCH(int, travelMm);
  QFETCH(int, extrudeMm);
  QFETCH(double, minimalTime);
  QFETCH(int, minimalFeedrate);
  QFETCH(int, startFactor);
  QFETCH(int, factor);
  QFETCH(double, extraTime);
  GCodePathConfig extrusion(50, 400, "FILL");
  GCodePlanner planner(gcode, {100}, {1500}, false);
  // Set before the call, because the calculation starts from the current factor and may only lower
  // it.
  planner.extrudeSpeedFactor = startFactor;
  if (travelMm > 0) planner.addTravel(IntPoint(travelMm * 1000, 0));
  // The end point includes the travel, so the extruded length is exactly extrudeMm: 100 and 100
  // give an extrusion from 100000 to 200000.
  if (extrudeMm > 0) planner.addExtrusionMove(IntPoint((travelMm + extrudeMm) * 1000, 0), &extrusion);
  planner.forceMinimalLayerTime({minimalTime}, {minimalFeedrate});
  QCOMPARE(planner.extrudeSpeedFactor, factor);
  // A fixed tolerance is used because QCOMPARE on doubles compares relative to the values and
  // would accept nothing but an exact zero in the rows that expect 0.
  QVERIFY2(std::fabs(planner.extraTime - extraTime) < 1e-9, qPrintable(QString::number(planner.extraTime)));
}

// The last argument picks the move that ends at that point: index 1 covers 10 mm at 50 mm/s, which
// is 0.2 s, and index 2 covers 5 mm, which is 0.1 s. Index 0 has no point before it and index 3
// lies past the end, so both give 0 instead of reading outside the list.
void GCodePlannerTest::naiveTimeOfOneMove()
{
  // The path stands alone and is never added to the planner, so the result depends on the path
  // passed in and not on planned moves.
  engine::GCodePath path;
  path.config = &line;
  path.points = {IntPoint(0, 0), IntPoint(10000, 0), IntPoint(10000, 5000)};
  GCodePlanner planner(gcode, {150}, {1500}, false);
  QCOMPARE(planner.calculateNaivePrintTotalTime(false, false, &path, 0), 0.0);
  QCOMPARE(planner.calculateNaivePrintTotalTime(false, false, &path, 1), 0.2);
  QCOMPARE(planner.calculateNaivePrintTotalTime(false, false, &path, 2), 0.1);
  QCOMPARE(planner.calculateNaivePrintTotalTime(false, false, &path, 3), 0.0);
}

// The class uses Q_OBJECT inside a source file, so the moc output has to be included here, after
// the class definition it refers to.
TAVIKP_REGISTER_TEST(GCodePlannerTest);
#include "GCodePlannerTest.moc"
