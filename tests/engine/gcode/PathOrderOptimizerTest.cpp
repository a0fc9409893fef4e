#include "engine/gcode/PathOrderOptimizer.h"

#include "tests/engine/gcode/GCodeTestSupport.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <climits>
#include <limits>

using ClipperLib::IntPoint;
using ClipperLib::Path;
using engine::PathOrderOptimizer;
using engine::Polygons;

namespace {

Polygons polygonsOf(const QVector<Path>& paths)
{
  Polygons polygons;
  for (const Path& p : paths) polygons.add(p);
  return polygons;
}

Path triangleAt(ClipperLib::cInt x, ClipperLib::cInt y) { return {{x, y}, {x + 1000, y}, {x + 500, y + 1000}}; }

// Skin-like fill: count parallel lines across width, spaced apart, every other one
// reversed, so the chain leaves its 20 mm cell again and again.
QVector<Path> zigzag(int count, ClipperLib::cInt width, ClipperLib::cInt spacing)
{
  QVector<Path> paths;
  for (int i = 0; i < count; ++i) {
    const ClipperLib::cInt y = i * spacing;
    paths.append(i % 2 == 0 ? Path{{0, y}, {width, y}} : Path{{width, y}, {0, y}});
  }
  return paths;
}

enum class Ordering { Plain, InsetToInfill, EveryPolygonAsLine };

struct OrderResult {
  std::vector<int> order;
  std::vector<int> starts;
};

OrderResult orderWith(const Polygons& polygons, IntPoint origin, Ordering ordering, std::size_t bucketSearchMinimum)
{
  PathOrderOptimizer optimizer(origin);
  optimizer.bucketSearchMinimum = bucketSearchMinimum;
  optimizer.addPolygons(polygons);
  switch (ordering) {
    case Ordering::Plain:
      optimizer.optimize();
      break;
    case Ordering::InsetToInfill:
      optimizer.priorPoint = IntPoint(origin.X - 3000, origin.Y);
      optimizer.angleInWeight = 3;
      optimizer.distanceWeight = 5;
      optimizer.optimize_insetToinfill();
      break;
    case Ordering::EveryPolygonAsLine:
      optimizer.priorPoint = IntPoint(origin.X - 3000, origin.Y);
      optimizer.distanceWeight = 5;
      optimizer.optimize_insetToinfill_filteringTheta(60);
      break;
  }
  return {optimizer.order, optimizer.startIndex};
}

}  // namespace

Q_DECLARE_METATYPE(QVector<Path>)

class PathOrderOptimizerTest : public QObject {
  Q_OBJECT

private slots:
  void emptySetLeavesResultsEmpty();
  void ordersPolygonsAndLines_data();
  void ordersPolygonsAndLines();
  void closedPolygonStartsAtHiddenCorner();
  void overmovingPoint_data();
  void overmovingPoint();
  void overmovingOrderContinuesFromOvermoveEnd();
  void weightedVariantsPlaceEveryPolygonOnce_data();
  void weightedVariantsPlaceEveryPolygonOnce();
  void bucketSearchChoosesAsTheScan_data();
  void bucketSearchChoosesAsTheScan();
  void bucketSearchKeepsLowestIndexOnEqualDistances_data();
  void bucketSearchKeepsLowestIndexOnEqualDistances();
};

void PathOrderOptimizerTest::emptySetLeavesResultsEmpty()
{
  PathOrderOptimizer optimizer(IntPoint(0, 0));
  optimizer.optimize();
  QVERIFY(optimizer.order.empty());
  QVERIFY(optimizer.startIndex.empty());
}

void PathOrderOptimizerTest::ordersPolygonsAndLines_data()
{
  QTest::addColumn<IntPoint>("origin");
  QTest::addColumn<QVector<Path>>("paths");
  QTest::addColumn<QVector<int>>("order");
  QTest::addColumn<QVector<int>>("starts");

  // The second line starts at the end nearest to where the first one ended.
  QTest::newRow("collinear lines chained end to end")
      << IntPoint(0, 1000) << QVector<Path>{{{9000, 1000}, {5500, 1000}}, {{1000, 1000}, {5000, 1000}}}
      << QVector<int>{1, 0} << QVector<int>{1, 0};
  // After the first line (ending at x 19 mm) the line in the same 20 mm cell is taken
  // although a line in the next cell is only 2 mm away.
  QTest::newRow("line in the current cell first")
      << IntPoint(9000, 1000)
      << QVector<Path>{{{10000, 1000}, {19000, 1000}}, {{21000, 1000}, {25000, 1000}}, {{1000, 19000}, {2000, 19000}}}
      << QVector<int>{0, 2, 1} << QVector<int>{0, 0, 1};
  // Both candidates' nearest ends are 1 mm away; the one parallel to the line just
  // printed wins over the one across it.
  QTest::newRow("parallel line preferred")
      << IntPoint(-1000, 0)
      << QVector<Path>{{{0, 0}, {10000, 0}}, {{10000, 1000}, {10000, 5000}}, {{10000, -1000}, {15000, -1000}}}
      << QVector<int>{0, 2, 1} << QVector<int>{0, 0, 0};
  QTest::newRow("equal polygons: first listed wins")
      << IntPoint(0, 0) << QVector<Path>{triangleAt(5000, 0), {{-5000, 0}, {-6000, 0}, {-5500, 1000}}}
      << QVector<int>{0, 1} << QVector<int>{0, 0};
  QTest::newRow("equal polygons listed the other way")
      << IntPoint(0, 0) << QVector<Path>{{{-5000, 0}, {-6000, 0}, {-5500, 1000}}, triangleAt(5000, 0)}
      << QVector<int>{0, 1} << QVector<int>{0, 0};
  QTest::newRow("line with equal ends starts at point 0")
      << IntPoint(0, 0) << QVector<Path>{{{-1000, 0}, {1000, 0}}} << QVector<int>{0} << QVector<int>{0};
  QTest::newRow("equal lines in one cell: first listed wins")
      << IntPoint(0, 0) << QVector<Path>{{{0, 1000}, {0, 5000}}, {{1000, 0}, {5000, 0}}} << QVector<int>{0, 1}
      << QVector<int>{0, 0};
  // Only two-point polygons are found through the cells: the line in the origin's cell
  // comes before the nearer single point.
  QTest::newRow("line in the cell before a nearer point")
      << IntPoint(0, 0) << QVector<Path>{{{6000, 0}, {9000, 0}}, {{5000, 0}}} << QVector<int>{0, 1}
      << QVector<int>{0, 0};
  // A one-point polygon is ordered by its point and leaves the nozzle there: from
  // (5000, 0) the triangle at 9 mm is nearer than the one at -7 mm, which would have
  // come first from the origin. (Starts of closed polygons are not checked here.)
  QTest::newRow("one-point polygon") << IntPoint(0, 0)
                                     << QVector<Path>{triangleAt(-8000, 0), {{5000, 0}}, triangleAt(9000, 0)}
                                     << QVector<int>{1, 2, 0} << QVector<int>{};
  QTest::newRow("empty polygon is never ordered")
      << IntPoint(0, 0) << QVector<Path>{{}, {{1000, 0}, {2000, 0}}} << QVector<int>{1} << QVector<int>{-1, 0};
  // The order follows each polygon's vertex nearest to the origin: the square's nearest
  // vertex (10000, 0) is nearer than the triangle's (11000, 3000).
  QTest::newRow("position judged by nearest vertex")
      << IntPoint(8000, 0)
      << QVector<Path>{{{11000, 3000}, {12000, 3000}, {11500, 4000}},
                       {{10000, 0}, {20000, 0}, {20000, 10000}, {10000, 10000}}}
      << QVector<int>{1, 0} << QVector<int>{0, 0};
}

void PathOrderOptimizerTest::ordersPolygonsAndLines()
{
  QFETCH(IntPoint, origin);
  QFETCH(QVector<Path>, paths);
  QFETCH(QVector<int>, order);
  QFETCH(QVector<int>, starts);
  const Polygons polygons = polygonsOf(paths);
  PathOrderOptimizer optimizer(origin);
  optimizer.addPolygons(polygons);
  optimizer.optimize();
  QCOMPARE(QVector<int>(optimizer.order.begin(), optimizer.order.end()), order);
  if (!starts.isEmpty()) QCOMPARE(QVector<int>(optimizer.startIndex.begin(), optimizer.startIndex.end()), starts);
}

void PathOrderOptimizerTest::closedPolygonStartsAtHiddenCorner()
{
  // A counter-clockwise step shape. Its convex corner (10000, 2000) is nearer to the
  // origin than the inner corner (8000, 2000), but the corner score (+4,000,000 for a
  // convex corner, -4,000,000 for an inner one) puts the seam in the inner corner:
  //   vertex 2: 500^2 + 4e6 = 4.25e6;  vertex 3: 2000^2 + 500^2 - 4e6 = 0.25e6
  const Polygons polygons = polygonsOf({{{0, 0}, {10000, 0}, {10000, 2000}, {8000, 2000}, {8000, 4000}, {0, 4000}}});
  PathOrderOptimizer optimizer(IntPoint(10000, 2500));
  optimizer.addPolygons(polygons);
  optimizer.optimize();
  QCOMPARE(optimizer.order, std::vector<int>({0}));
  QCOMPARE(optimizer.startIndex, std::vector<int>({3}));
}

void PathOrderOptimizerTest::overmovingPoint_data()
{
  QTest::addColumn<Path>("path");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("overMove");
  QTest::addColumn<IntPoint>("point");
  QTest::addColumn<IntPoint>("before");
  const Path square{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
  QTest::newRow("none") << square << 0 << 0 << IntPoint(0, 0) << IntPoint(0, 10000);
  QTest::newRow("onto the second edge") << square << 0 << 12000 << IntPoint(10000, 2000) << IntPoint(10000, 0);
  QTest::newRow("from another start") << square << 2 << 5000 << IntPoint(5000, 10000) << IntPoint(10000, 10000);
  QTest::newRow("round more than once") << square << 0 << 45000 << IntPoint(5000, 0) << IntPoint(0, 0);
  QTest::newRow("no perimeter") << Path{{500, 500}, {500, 500}} << 1 << 3000 << IntPoint(500, 500)
                                << IntPoint(500, 500);
}

void PathOrderOptimizerTest::overmovingPoint()
{
  QFETCH(Path, path);
  QFETCH(int, start);
  QFETCH(int, overMove);
  QFETCH(IntPoint, point);
  QFETCH(IntPoint, before);
  IntPoint passed;
  QCOMPARE(PathOrderOptimizer::getOvermovingPoint(engine::ConstPolygonRef(path), start, overMove, passed), point);
  QCOMPARE(passed, before);
}

void PathOrderOptimizerTest::overmovingOrderContinuesFromOvermoveEnd()
{
  // After the square, started at (0, 0), the 10 mm over-move ends at (10000, 0); the
  // triangle near there comes next although the other one is nearer the square's start.
  const Polygons polygons =
      polygonsOf({{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, triangleAt(-3000, -500), triangleAt(11500, -500)});
  PathOrderOptimizer optimizer(IntPoint(-500, -500));
  optimizer.addPolygons(polygons);
  optimizer.optimize_overmoving(10000);
  QCOMPARE(optimizer.order, std::vector<int>({0, 2, 1}));
}

void PathOrderOptimizerTest::weightedVariantsPlaceEveryPolygonOnce_data()
{
  QTest::addColumn<int>("variant");
  QTest::addColumn<int>("weight");
  for (int variant = 0; variant < 4; ++variant) {
    for (int weight : {0, 5}) {
      QTest::addRow("variant %d, weight %d", variant, weight) << variant << weight;
    }
  }
}

void PathOrderOptimizerTest::weightedVariantsPlaceEveryPolygonOnce()
{
  QFETCH(int, variant);
  QFETCH(int, weight);
  const Polygons polygons = polygonsOf({{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}},
                                        {{12000, 0}, {15000, 0}},
                                        {},
                                        triangleAt(-3000, -500),
                                        {{20000, 20000}},
                                        {{3000, 3000}, {6000, 3000}, {6000, 6000}, {3000, 6000}}});
  PathOrderOptimizer optimizer(IntPoint(-500, -500));
  optimizer.priorPoint = IntPoint(-5000, -500);
  optimizer.anchor = IntPoint(1, 1);
  optimizer.angleInWeight = weight;
  optimizer.edgeAngleWeight = weight;
  optimizer.distanceWeight = weight;
  optimizer.addPolygons(polygons);
  switch (variant) {
    case 0:
      optimizer.optimize_overmoving(2000);
      break;
    case 1:
      optimizer.optimize_overmoving_filteringTheta(2000, 90);
      break;
    case 2:
      optimizer.optimize_insetToinfill();
      break;
    default:
      optimizer.optimize_insetToinfill_filteringTheta(90);
      break;
  }
  std::vector<int> sorted = optimizer.order;
  std::sort(sorted.begin(), sorted.end());
  QCOMPARE(sorted, std::vector<int>({0, 1, 3, 4, 5}));
  QCOMPARE(optimizer.startIndex[2], -1);
  for (const int index : optimizer.order) {
    const int start = optimizer.startIndex[std::size_t(index)];
    QVERIFY(start >= 0 && std::size_t(start) < polygons[std::size_t(index)].size());
  }
}

void PathOrderOptimizerTest::bucketSearchChoosesAsTheScan_data()
{
  QTest::addColumn<IntPoint>("origin");
  QTest::addColumn<QVector<Path>>("paths");
  QTest::addColumn<int>("ordering");

  // Eight points 5 mm from the origin, some twice, listed out of angular order.
  const QVector<Path> circle{{{0, -5000}},    {{4000, 3000}}, {{-5000, 0}}, {{3000, -4000}},  {{5000, 0}},
                             {{-3000, 4000}}, {{4000, 3000}}, {{0, 5000}},  {{-4000, -3000}}, {{0, -5000}}};
  // Lines sharing ends, one listed three times, one reversed.
  QVector<Path> sharedEnds{
      {{0, 0}, {30000, 0}}, {{30000, 0}, {30000, 30000}}, {{0, 0}, {30000, 0}}, {{30000, 30000}, {0, 30000}},
      {{0, 30000}, {0, 0}}, {{30000, 0}, {0, 0}},         {{0, 0}, {30000, 0}}, {{15000, 15000}, {15000, 15000}}};
  // Equal gaps along one axis: both neighbours of each end are equally near.
  QVector<Path> collinear;
  for (int i = 0; i < 40; ++i) collinear.append(Path{{i * 3000, 0}, {i * 3000 + 1000, 0}});
  std::reverse(collinear.begin() + 10, collinear.begin() + 30);
  // Closed polygons, points and lines together, on an even grid of entry points.
  QVector<Path> mixed;
  for (int i = 0; i < 30; ++i) {
    const ClipperLib::cInt x = (i % 6) * 7000;
    const ClipperLib::cInt y = (i / 6) * 7000;
    if (i % 3 == 0) mixed.append(triangleAt(x, y));
    if (i % 3 == 1) mixed.append(Path{{x, y}});
    if (i % 3 == 2) mixed.append(Path{{x, y}, {x + 7000, y}});
  }
  mixed.insert(7, Path{});
  // Points whose entry points are all farther apart than the first bucket.
  QVector<Path> sparse;
  for (int i = 0; i < 12; ++i) sparse.append(Path{{(i % 4) * 90000 - (i % 3) * 40000, (i % 5) * 70000}});
  sparse.append(Path{{0, 0}, {200000, 0}});

  const struct {
    const char* name;
    IntPoint origin;
    QVector<Path> paths;
  } fixtures[] = {
      {"empty", IntPoint(0, 0), {}},
      {"only empty polygons", IntPoint(0, 0), {{}, {}, {}}},
      {"single line", IntPoint(50000, 50000), {{{1000, 1000}, {2000, 1000}}}},
      {"single point", IntPoint(0, 0), {{{-7000, 7000}}}},
      {"points at equal distances", IntPoint(0, 0), circle},
      {"lines sharing ends", IntPoint(15000, 15000), sharedEnds},
      {"collinear lines", IntPoint(60000, 5000), collinear},
      {"skin zigzag", IntPoint(-2000, -2000), zigzag(150, 60000, 400)},
      {"skin zigzag entered from the middle", IntPoint(30000, 30000), zigzag(150, 60000, 400)},
      {"polygons, points and lines", IntPoint(17500, 17500), mixed},
      {"sparse points", IntPoint(5000, 5000), sparse},
      {"unset origin far away", IntPoint(INT_MIN, INT_MIN), mixed},
  };
  const struct {
    const char* name;
    Ordering ordering;
  } orderings[] = {{"plain", Ordering::Plain},
                   {"inset to infill", Ordering::InsetToInfill},
                   {"every polygon a line", Ordering::EveryPolygonAsLine}};
  for (const auto& fixture : fixtures) {
    for (const auto& ordering : orderings) {
      QTest::addRow("%s, %s", fixture.name, ordering.name)
          << fixture.origin << fixture.paths << static_cast<int>(ordering.ordering);
    }
  }
}

void PathOrderOptimizerTest::bucketSearchChoosesAsTheScan()
{
  QFETCH(IntPoint, origin);
  QFETCH(QVector<Path>, paths);
  QFETCH(int, ordering);
  const Polygons polygons = polygonsOf(paths);
  const Ordering how = static_cast<Ordering>(ordering);
  const OrderResult scanned = orderWith(polygons, origin, how, std::numeric_limits<std::size_t>::max());
  const OrderResult bucketed = orderWith(polygons, origin, how, 0);
  QCOMPARE(bucketed.order, scanned.order);
  QCOMPARE(bucketed.starts, scanned.starts);
  const auto placed = std::count_if(paths.begin(), paths.end(), [](const Path& p) { return !p.empty(); });
  QCOMPARE(static_cast<long>(scanned.order.size()), static_cast<long>(placed));
}

void PathOrderOptimizerTest::bucketSearchKeepsLowestIndexOnEqualDistances_data()
{
  QTest::addColumn<IntPoint>("origin");
  QTest::addColumn<QVector<Path>>("paths");
  QTest::addColumn<QVector<int>>("order");
  // All four 5 mm from the origin, then equal in pairs: lowest index first each time.
  QTest::newRow("four points listed anticlockwise")
      << IntPoint(0, 0) << QVector<Path>{{{5000, 0}}, {{0, 5000}}, {{-5000, 0}}, {{0, -5000}}}
      << QVector<int>{0, 1, 2, 3};
  QTest::newRow("four points listed clockwise")
      << IntPoint(0, 0) << QVector<Path>{{{0, -5000}}, {{-5000, 0}}, {{0, 5000}}, {{5000, 0}}}
      << QVector<int>{0, 1, 2, 3};
  // The two corners make 20 mm buckets. Point 1 shares the origin's bucket, point 0 is
  // as near but on the first column of the next bucket, exactly as far as that
  // bucket's edge: the search must look past an equal score at the bound.
  QTest::newRow("equal point just past the bucket edge")
      << IntPoint(19000, 10000) << QVector<Path>{{{20000, 10000}}, {{18000, 10000}}, {{0, 0}}, {{40000, 40000}}}
      << QVector<int>{0, 1, 2, 3};
}

void PathOrderOptimizerTest::bucketSearchKeepsLowestIndexOnEqualDistances()
{
  QFETCH(IntPoint, origin);
  QFETCH(QVector<Path>, paths);
  QFETCH(QVector<int>, order);
  const OrderResult bucketed = orderWith(polygonsOf(paths), origin, Ordering::Plain, 0);
  QCOMPARE(QVector<int>(bucketed.order.begin(), bucketed.order.end()), order);
}

TAVIKP_REGISTER_TEST(PathOrderOptimizerTest);
#include "PathOrderOptimizerTest.moc"
