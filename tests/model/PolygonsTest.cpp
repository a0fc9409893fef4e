/*
 * Checks the polygon set of model/Polygons.h against results worked out by hand, in micrometres.
 * Most cases are rows of one data-driven test: edgeCases_data stores a lambda per row and
 * edgeCases fetches and runs it, so each row builds its own polygons and shares no state with the
 * others. Two slots stand apart, one for the boolean operations and one for simplify. Areas are
 * compared by absolute value, because their sign depends on which way a polygon runs.
 */
#include "tests/support/TestSupport.h"

#include "model/Polygons.h"

#include <cmath>
#include <functional>
#include <limits>

using ClipperLib::IntPoint;
using ClipperLib::Path;
using engine::Polygons;

namespace {

using Check = std::function<void()>;

// Axis-aligned square, counter-clockwise unless reversed.
Path square(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt side, bool clockwise = false)
{
  // With y pointing up these corners run counter-clockwise, which gives ClipperLib::Area a
  // positive sign. Reversing the path flips the sign and keeps the corners.
  Path path{{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
  if (clockwise) ClipperLib::ReversePath(path);
  return path;
}

// A 3 mm square with a 1 mm hole and a 0.4 mm island inside the hole.
Polygons squareHoleIsland()
{
  // The order of adding fixes the indices that the rows rely on: 0 is the square, 1 the hole from
  // 1000 to 2000, 2 the island from 1300 to 1700.
  Polygons polygons;
  polygons.add(square(0, 0, 3000));
  polygons.add(square(1000, 1000, 1000, true));
  polygons.add(square(1300, 1300, 400));
  return polygons;
}

// Adds signed areas, so a hole that runs against its outline is subtracted. Callers take the
// absolute value of the sum.
double totalArea(const Polygons& polygons)
{
  double area = 0.0;
  for (const Path& path : polygons.paths) area += ClipperLib::Area(path);
  return area;
}

}  // namespace

// Lets QTest keep a Check in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Check)

class PolygonsTest : public QObject {
  Q_OBJECT

private slots:
  void edgeCases_data();
  void edgeCases();
  void booleanOperationsLeaveInputsAlone();
  void simplifyDropsShortSegmentsAndStraightRuns();
};

void PolygonsTest::edgeCases_data()
{
  QTest::addColumn<Check>("check");

  QTest::newRow("point on a vertex gives the border result") << Check([] {
    Polygons polygons;
    polygons.add(square(0, 0, 1000));
    // The answer on the border must equal the flag itself, so both values are tried; an answer
    // that ignored the flag would fail in one of the two rounds.
    for (bool border : {true, false}) {
      QCOMPARE(polygons[0].inside(IntPoint(0, 0), border), border);
      QCOMPARE(polygons[0].inside(IntPoint(1000, 1000), border), border);
      QCOMPARE(polygons.inside(IntPoint(1000, 0), border), border);
    }
  });
  QTest::newRow("point on an edge gives the border result, horizontal edges too") << Check([] {
    Polygons polygons;
    polygons.add(square(0, 0, 1000));
    for (bool border : {true, false}) {
      // One point on each side: bottom, right, top and left.
      for (const IntPoint& p : {IntPoint(500, 0), IntPoint(1000, 500), IntPoint(500, 1000), IntPoint(0, 700)}) {
        QCOMPARE(polygons[0].inside(p, border), border);
        QCOMPARE(polygons.inside(p, border), border);
      }
    }
    QVERIFY(polygons.inside(IntPoint(500, 500)));
    QVERIFY(!polygons.inside(IntPoint(1500, 500)));
    // Level with the top edge but one unit left of the square: lying on the line through an edge
    // must not count as lying on the edge.
    QVERIFY(!polygons.inside(IntPoint(-1, 1000)));
  });
  QTest::newRow("a point in a hole is outside, in an island in the hole inside again") << Check([] {
    const Polygons polygons = squareHoleIsland();
    QVERIFY(polygons.inside(IntPoint(500, 500)));
    // This point is enclosed by the square and the hole, an even count, so it is outside. The next
    // one is enclosed by all three polygons, an odd count, so it is inside.
    QVERIFY(!polygons.inside(IntPoint(1100, 1100)));
    QVERIFY(polygons.inside(IntPoint(1500, 1500)));
    // The same holds whatever way the polygons run.
    Polygons reversed = polygons;
    for (Path& path : reversed.paths) ClipperLib::ReversePath(path);
    QVERIFY(!reversed.inside(IntPoint(1100, 1100)));
    QVERIFY(reversed.inside(IntPoint(1500, 1500)));
  });
  QTest::newRow("findInside names the innermost polygon") << Check([] {
    const Polygons polygons = squareHoleIsland();
    QCOMPARE(polygons.findInside(IntPoint(500, 500)), 0u);
    QCOMPARE(polygons.findInside(IntPoint(1500, 1500)), 2u);
    // Polygons 0 and 1 both enclose this point, yet a hole counts as outside, so the result is the
    // same as for the point beyond the square below.
    QCOMPARE(polygons.findInside(IntPoint(1100, 1100)), engine::NO_INDEX);
    QCOMPARE(polygons.findInside(IntPoint(5000, 500)), engine::NO_INDEX);
    // On the island's edge: that polygon at once with a true border result.
    QCOMPARE(polygons.findInside(IntPoint(1300, 1500), true), 2u);
  });
  QTest::newRow("overlapping squares: even-odd leaves the overlap out, union-all merges") << Check([] {
    Polygons polygons;
    polygons.add(square(0, 0, 2000));
    polygons.add(square(1000, 1000, 2000));
    Polygons evenOdd;
    for (const engine::PolygonsPart& part : polygons.splitIntoParts(false)) evenOdd.add(part);
    // Each square has 4.0e6 and the overlap 1000 x 1000 = 1.0e6. Even-odd takes the overlap from
    // both: 3.0e6 + 3.0e6 = 6.0e6.
    QCOMPARE(std::fabs(totalArea(evenOdd)), 6.0e6);
    QVERIFY(!evenOdd.inside(IntPoint(1500, 1500)));
    const std::vector<engine::PolygonsPart> merged = polygons.splitIntoParts(true);
    QCOMPARE(merged.size(), std::size_t(1));
    QCOMPARE(merged[0].size(), std::size_t(1));
    // The merged outline counts the overlap once: 4.0e6 + 4.0e6 - 1.0e6 = 7.0e6.
    QCOMPARE(std::fabs(merged[0][0].area()), 7.0e6);
  });
  QTest::newRow("square, hole and island: island first; the view lists the square first") << Check([] {
    const Polygons polygons = squareHoleIsland();
    const std::vector<engine::PolygonsPart> parts = polygons.splitIntoParts();
    // The island is a part of its own, 400 x 400 = 160000. The hole stays with the square around
    // it: the outline is at index 0 of that part and the hole follows.
    QCOMPARE(parts.size(), std::size_t(2));
    QCOMPARE(parts[0].size(), std::size_t(1));
    QCOMPARE(std::fabs(parts[0][0].area()), 160000.0);
    QCOMPARE(parts[1].size(), std::size_t(2));
    QCOMPARE(std::fabs(parts[1][0].area()), 9.0e6);
    QCOMPARE(std::fabs(parts[1][1].area()), 1.0e6);

    Polygons viewed = polygons;
    // The view holds polygon indices rather than paths, so its numbers are read against viewed,
    // the set it was made from.
    const engine::PartsView view = viewed.splitIntoPartsView();
    QCOMPARE(view.size(), std::size_t(2));
    QCOMPARE(view[0], (std::vector<unsigned int>{0, 1}));
    QCOMPARE(view[1], (std::vector<unsigned int>{2}));
    QCOMPARE(std::fabs(viewed[0].area()), 9.0e6);
    QCOMPARE(std::fabs(viewed[2].area()), 160000.0);
    // 99 is no polygon index here, so the check below shows that the call wrote the variable.
    // Polygon 1, the hole, is in part 0, whose outline is polygon 0.
    unsigned int boundary = 99;
    QCOMPARE(view.getPartContaining(1, &boundary), 0u);
    QCOMPARE(boundary, 0u);
    QCOMPARE(view.assemblePartContaining(2).size(), std::size_t(1));
    QCOMPARE(view.assemblePart(0).paths, (ClipperLib::Paths{viewed[0].path(), viewed[1].path()}));
  });
  QTest::newRow("optimizePolygon drops a point 10 um on, keeps one 11 um on where the path turns") << Check([] {
    Polygons near;
    // The second point is 10 from the first and the path turns there by about 45 degrees, so it is
    // dropped for its distance and not for lying on a straight run.
    near.add(Path{{0, 0}, {10, 0}, {5000, 5000}, {0, 5000}});
    engine::optimizePolygon(near[0]);
    QCOMPARE(near[0].path(), (Path{{0, 0}, {5000, 5000}, {0, 5000}}));
    Polygons far;
    far.add(Path{{0, 0}, {11, 0}, {5000, 5000}, {0, 5000}});
    engine::optimizePolygon(far[0]);
    QCOMPARE(far[0].size(), std::size_t(4));
  });
  QTest::newRow("optimizePolygon drops the middle of collinear points 400 um apart, not 600 um") << Check([] {
    Polygons close;
    // The last point only closes the triangle; the point under test is (400, 0), halfway along the
    // straight base.
    close.add(Path{{0, 0}, {400, 0}, {800, 0}, {400, 3000}});
    engine::optimizePolygon(close[0]);
    QCOMPARE(close[0].path(), (Path{{0, 0}, {800, 0}, {400, 3000}}));
    Polygons apart;
    // The same shape with the middle point 600 from both neighbours: being collinear is not enough
    // to drop it.
    apart.add(Path{{0, 0}, {600, 0}, {1200, 0}, {600, 3000}});
    engine::optimizePolygon(apart[0]);
    QCOMPARE(apart[0].size(), std::size_t(4));
  });
  QTest::newRow("optimizePolygon compares the first point with the last") << Check([] {
    Polygons polygons;
    // The first and last points coincide. The first is the one dropped, since the point before it
    // is the last, so the result starts at (5000, 0).
    polygons.add(Path{{0, 0}, {5000, 0}, {5000, 5000}, {0, 0}});
    engine::optimizePolygon(polygons[0]);
    QCOMPARE(polygons[0].path(), (Path{{5000, 0}, {5000, 5000}, {0, 0}}));
  });
  QTest::newRow("optimizePolygons erases a triangle within 10 um") << Check([] {
    Polygons polygons;
    // The longest side is about 7.1, so no triangle can be left after the close points go. The
    // square behind it then moves up to index 0.
    polygons.add(Path{{0, 0}, {5, 0}, {0, 5}});
    polygons.add(square(0, 0, 1000));
    engine::optimizePolygons(polygons);
    QCOMPARE(polygons.size(), std::size_t(1));
    QCOMPARE(polygons[0].size(), std::size_t(4));
  });
  QTest::newRow("a 1 mm square shrunk by 0.6 mm is gone") << Check([] {
    Polygons polygons;
    polygons.add(square(0, 0, 1000));
    // An offset moves both opposite sides: 1000 - 2 x 600 is negative, so nothing is left. With
    // 400 the side is 1000 - 800 = 200 and the area 40000.
    QVERIFY(polygons.offset(-600).empty());
    QCOMPARE(polygons.offset(-400).size(), std::size_t(1));
    QCOMPARE(std::fabs(polygons.offset(-400)[0].area()), 40000.0);
  });
  QTest::newRow("empty inputs give empty results") << Check([] {
    Polygons empty;
    QVERIFY(empty.offset(100).empty());
    QVERIFY(empty.offsetOpenPaths(100).empty());
    QVERIFY(empty.unionPolygons(empty).empty());
    QVERIFY(empty.splitIntoParts().empty());
    QVERIFY(!empty.inside(IntPoint(0, 0), true));
    QCOMPARE(empty.findInside(IntPoint(0, 0), true), engine::NO_INDEX);
    // From here on the set holds one polygon without points, which must behave like an empty set:
    // no inside, even on the border, and no part.
    empty.newPoly();
    QVERIFY(!empty[0].inside(IntPoint(0, 0), true));
    const engine::PartsView view = empty.splitIntoPartsView();
    QCOMPARE(view.getPartContaining(3), engine::NO_INDEX);
    QVERIFY(view.assemblePartContaining(3).empty());
    QVERIFY(view.assemblePart(engine::NO_INDEX).empty());
  });
  QTest::newRow("the box spans every path, holes and negative corners included") << Check([] {
    Polygons polygons = squareHoleIsland();
    // This triangle lies left of and above the squares, so it sets the smallest x and the largest
    // y, while the square still sets the smallest y and the largest x.
    polygons.add(Path{{-2500, 4000}, {-2000, 4000}, {-2000, 7000}});
    const engine::AABB box = polygons.boundingBox();
    QCOMPARE(box.min, IntPoint(-2500, 0));
    QCOMPARE(box.max, IntPoint(3000, 7000));
  });
  QTest::newRow("the box of a set without points runs from the largest to the smallest value") << Check([] {
    Polygons empty;
    // The set is not empty now, but its only path has no points for the box to span.
    empty.newPoly();
    const engine::AABB box = empty.boundingBox();
    QCOMPARE(box.min,
             IntPoint(std::numeric_limits<ClipperLib::cInt>::max(), std::numeric_limits<ClipperLib::cInt>::max()));
    QCOMPARE(box.max,
             IntPoint(std::numeric_limits<ClipperLib::cInt>::min(), std::numeric_limits<ClipperLib::cInt>::min()));
    // A box not computed yet holds the smallest value everywhere.
    QCOMPARE(engine::AABB().min, engine::AABB().max);
    QCOMPARE(engine::AABB().min.X, std::numeric_limits<ClipperLib::cInt>::min());
  });
  QTest::newRow("the perimeter closes the polygon and truncates every edge") << Check([] {
    Polygons polygons;
    // A right triangle: legs of 1000, the hypotenuse 1414.2 truncated to 1414.
    polygons.add(Path{{0, 0}, {1000, 0}, {0, 1000}});
    QCOMPARE(polygons[0].perimeter(), std::int64_t(1000 + 1414 + 1000));
    polygons.add(Path{{0, 0}, {3, 1}, {6, 2}});
    // sqrt(10) = 3.16 twice and sqrt(40) = 6.32: truncated per edge 3 + 3 + 6, not 12.6.
    QCOMPARE(polygons[1].perimeter(), std::int64_t(12));
    // No points, and then a single point, whose closing edge leads back to itself: both have
    // length 0.
    polygons.newPoly();
    QCOMPARE(polygons[2].perimeter(), std::int64_t(0));
    polygons[2].add(IntPoint(5, 5));
    QCOMPARE(polygons[2].perimeter(), std::int64_t(0));
  });
  QTest::newRow("an open path grows into a closed outline around it") << Check([] {
    Polygons line;
    line.add(Path{{0, 0}, {1000, 0}});
    const Polygons around = line.offsetOpenPaths(100);
    QCOMPARE(around.size(), std::size_t(1));
    // Square ends: 1200 long, 200 wide.
    QCOMPARE(std::fabs(around[0].area()), 240000.0);
  });
}

// Runs the lambda of the current row. A failing QCOMPARE or QVERIFY returns from the lambda only,
// so nothing may follow the call that relies on the check having passed.
void PolygonsTest::edgeCases()
{
  QFETCH(Check, check);
  check();
}

void PolygonsTest::booleanOperationsLeaveInputsAlone()
{
  Polygons a;
  a.add(square(0, 0, 2000));
  Polygons b;
  b.add(square(1000, 0, 2000));
  // Copies taken before the operations, to compare with the inputs afterwards. The squares overlap
  // over 1000 x 2000 = 2.0e6, so the difference leaves 2.0e6 and the union covers 3000 x 2000 =
  // 6.0e6.
  const Polygons aBefore = a;
  const Polygons bBefore = b;
  QCOMPARE(std::fabs(totalArea(a.difference(b))), 2.0e6);
  QCOMPARE(std::fabs(totalArea(a.intersection(b))), 2.0e6);
  QCOMPARE(std::fabs(totalArea(a.unionPolygons(b))), 6.0e6);
  QCOMPARE(a.paths, aBefore.paths);
  QCOMPARE(b.paths, bBefore.paths);
  // Miter joins keep a grown square square.
  QCOMPARE(std::fabs(totalArea(a.offset(500))), 9.0e6);
}

void PolygonsTest::simplifyDropsShortSegmentsAndStraightRuns()
{
  Polygons polygons;
  // A square with a point in the middle of each side and one just past a corner.
  polygons.add(
      Path{{0, 0}, {500, 0}, {1000, 0}, {1000, 3}, {1000, 500}, {1000, 1000}, {500, 1000}, {0, 1000}, {0, 500}});
  polygons.add(Path{{0, 0}, {10, 0}});
  // The five extra points all lie on the sides, and (1000, 3) is also only 3 from a corner.
  // Dropping them leaves the four corners in their old order.
  polygons[0].simplify(100, 25);
  QCOMPARE(polygons[0].path(), (Path{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
  // Two points enclose no area, so this polygon is emptied rather than left with fewer than three
  // points.
  polygons[1].simplify(100, 25);
  QVERIFY(polygons[1].empty());
}

TAVIKP_REGISTER_TEST(PolygonsTest);
#include "PolygonsTest.moc"
