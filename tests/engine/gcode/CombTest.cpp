#include "engine/gcode/Comb.h"

#include "tests/engine/gcode/GCodeTestSupport.h"
#include "tests/support/TestSupport.h"

using ClipperLib::IntPoint;
using engine::Comb;
using engine::Polygons;

namespace {

using Points = QVector<IntPoint>;

ClipperLib::Path square(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1, bool hole)
{
  // Outer boundaries counter-clockwise, holes clockwise, as the polygon operations keep them.
  if (hole) return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A 30 mm square region with a 10 mm square hole in its middle.
Polygons regionWithHole()
{
  Polygons region;
  region.add(square(0, 0, 30000, 30000, false));
  region.add(square(10000, 10000, 20000, 20000, true));
  return region;
}

Points toPoints(const std::vector<IntPoint>& points) { return Points(points.begin(), points.end()); }

}  // namespace

Q_DECLARE_METATYPE(Points)

class CombTest : public QObject {
  Q_OBJECT

private slots:
  void collisionTestFindsCrossings_data();
  void collisionTestFindsCrossings();
  void routesTravels_data();
  void routesTravels();
  void boundaryPointIsPushedIntoMaterial();
  void moveInsideKeepsAwayFromCorners();
  void zeroLengthEdgesAreSafe();
};

void CombTest::collisionTestFindsCrossings_data()
{
  QTest::addColumn<IntPoint>("start");
  QTest::addColumn<IntPoint>("end");
  QTest::addColumn<bool>("crosses");
  QTest::newRow("across the hole") << IntPoint(5000, 15000) << IntPoint(25000, 15000) << true;
  QTest::newRow("backwards across the hole") << IntPoint(25000, 15000) << IntPoint(5000, 15000) << true;
  QTest::newRow("diagonal across the hole") << IntPoint(5000, 6000) << IntPoint(25000, 24000) << true;
  QTest::newRow("below the hole") << IntPoint(5000, 5000) << IntPoint(25000, 5000) << false;
  QTest::newRow("ending before the hole") << IntPoint(5000, 15000) << IntPoint(9000, 15000) << false;
  QTest::newRow("leaving the region") << IntPoint(5000, 5000) << IntPoint(35000, 5000) << true;
  QTest::newRow("no length") << IntPoint(15000, 5000) << IntPoint(15000, 5000) << false;
}

void CombTest::collisionTestFindsCrossings()
{
  QFETCH(IntPoint, start);
  QFETCH(IntPoint, end);
  QFETCH(bool, crosses);
  Polygons region = regionWithHole();
  Comb comb(region);
  QCOMPARE(comb.collisionTest(start, end), crosses);
  QCOMPARE(comb.preTest(start, end), crosses);
}

void CombTest::routesTravels_data()
{
  QTest::addColumn<bool>("withHole");
  QTest::addColumn<IntPoint>("start");
  QTest::addColumn<IntPoint>("end");
  QTest::addColumn<bool>("result");
  QTest::addColumn<Points>("waypoints");

  // Same number of hole vertices on both sides: the walk goes by decreasing vertex index,
  // under the hole. Of the route (entry 200 before the hole, corners (10000,10000) and
  // (20000,10000) pushed 200 along their bisector to (9859,9859) and (20141,9859), exit 200
  // after the hole) only the corners are needed for line of sight.
  QTest::newRow("around the hole") << true << IntPoint(5000, 15000) << IntPoint(25000, 15000) << true
                                   << Points{IntPoint(9859, 9859), IntPoint(20141, 9859)};
  QTest::newRow("around the hole backwards") << true << IntPoint(25000, 15000) << IntPoint(5000, 15000) << true
                                             << Points{IntPoint(20141, 20141), IntPoint(9859, 20141)};
  QTest::newRow("nothing in between") << true << IntPoint(5000, 5000) << IntPoint(25000, 5000) << true << Points{};
  // A start 1.9 mm left of the region is moved onto the edge and 100 inside.
  QTest::newRow("start outside within reach")
      << true << IntPoint(-1900, 15000) << IntPoint(5000, 5000) << true << Points{IntPoint(100, 15000)};
  QTest::newRow("start outside out of reach")
      << true << IntPoint(-2000, 15000) << IntPoint(5000, 5000) << false << Points{};
  QTest::newRow("end outside") << true << IntPoint(5000, 5000) << IntPoint(31000, 5000) << true
                               << Points{IntPoint(29900, 5000)};
  QTest::newRow("no boundary, long travel")
      << false << IntPoint(5000, 5000) << IntPoint(25000, 5000) << false << Points{};
  QTest::newRow("no boundary, short travel")
      << false << IntPoint(5000, 5000) << IntPoint(6500, 5000) << true << Points{};
  // Travels of at most 1.5 mm are never combed, whatever lies between.
  QTest::newRow("1.5 mm across a gap") << true << IntPoint(9200, 15000) << IntPoint(10700, 15000) << true << Points{};
}

void CombTest::routesTravels()
{
  QFETCH(bool, withHole);
  QFETCH(IntPoint, start);
  QFETCH(IntPoint, end);
  QFETCH(bool, result);
  QFETCH(Points, waypoints);
  Polygons region = withHole ? regionWithHole() : Polygons();
  Comb comb(region);
  std::vector<IntPoint> combPoints;
  QCOMPARE(comb.calc(start, end, combPoints), result);
  if (result) QCOMPARE(toPoints(combPoints), waypoints);
}

void CombTest::boundaryPointIsPushedIntoMaterial()
{
  Polygons region = regionWithHole();
  Comb comb(region);
  QCOMPARE(comb.getBounderyPointWithOffset(1, 0), IntPoint(9859, 9859));
  QCOMPARE(comb.getBounderyPointWithOffset(1, 3), IntPoint(20141, 9859));
  // The outer boundary's corner goes inwards.
  QCOMPARE(comb.getBounderyPointWithOffset(0, 0), IntPoint(141, 141));

  // Small hole: a 1.6 mm travel over it is walked around, a 1.5 mm one is not.
  Polygons small;
  small.add(square(0, 0, 30000, 30000, false));
  small.add(square(15000, 15000, 15200, 15200, true));
  Comb smallComb(small);
  std::vector<IntPoint> points;
  QVERIFY(smallComb.calc(IntPoint(14350, 15100), IntPoint(15850, 15100), points));
  QVERIFY(points.empty());
  QVERIFY(smallComb.calc(IntPoint(14300, 15100), IntPoint(15900, 15100), points));
  QVERIFY(!points.empty());
  for (const IntPoint& p : points) QVERIFY(small.inside(p, false));
}

void CombTest::moveInsideKeepsAwayFromCorners()
{
  Polygons region = regionWithHole();
  Comb comb(region);
  // Projects 5 from the corner of the bottom edge; held 10 from it, then 100 inside.
  IntPoint p(5, -1000);
  QVERIFY(comb.moveInside(&p, 100));
  QCOMPARE(p, IntPoint(10, 100));
  // Nothing within 2 mm: unchanged.
  IntPoint far(-3000, -3000);
  QVERIFY(!comb.moveInside(&far, 100));
  QCOMPARE(far, IntPoint(-3000, -3000));
  Polygons none;
  Comb empty(none);
  IntPoint q(0, 0);
  QVERIFY(!empty.moveInside(&q, 100));
}

void CombTest::zeroLengthEdgesAreSafe()
{
  // Doubled vertices and a polygon collapsed to one point.
  Polygons region;
  region.add(ClipperLib::Path{{0, 0}, {30000, 0}, {30000, 0}, {30000, 30000}, {0, 30000}, {0, 30000}});
  region.add(ClipperLib::Path{{10000, 10000}, {10000, 20000}, {10000, 20000}, {20000, 20000}, {20000, 10000}});
  region.add(ClipperLib::Path{{25000, 25000}, {25000, 25000}, {25000, 25000}});
  region.add(ClipperLib::Path{});
  Comb comb(region);
  // The doubled corner's zero-length edge counts as pointing along +y.
  QCOMPARE(comb.getBounderyPointWithOffset(0, 2), IntPoint(29859, 141));
  const IntPoint collapsed = comb.getBounderyPointWithOffset(2, 1);
  // Both edges have no length and point along +y: pushed 200 that way.
  QCOMPARE(collapsed, IntPoint(25000, 25200));

  IntPoint p(30500, 15000);
  QVERIFY(comb.moveInside(&p, 100));
  QCOMPARE(p, IntPoint(29900, 15000));

  std::vector<IntPoint> points;
  QVERIFY(comb.calc(IntPoint(5000, 15000), IntPoint(25000, 15000), points));
  QVERIFY(!points.empty());
  for (const IntPoint& q : points) QVERIFY(region.inside(q, false));
}

TAVIKP_REGISTER_TEST(CombTest);
#include "CombTest.moc"
