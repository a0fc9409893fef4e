/*
 * Builds small models, places them through the frame and scale of their vbo, and checks the
 * outline they cast on the bed. The hull comes in two forms: one returns a closed ring that
 * repeats its first point, the other writes the same corners without the repeat into the caller's
 * list. Later cases compare the hull with the extent that the vbo works out from the placed
 * points, and expect both to refuse a model without points or with a coordinate that is not
 * finite. Each model is filled and initialised before its hull or extent is asked for.
 */
#include "tests/support/TestSupport.h"

#include "model/ConvexHull2D.h"
#include "tests/model/SolidFixtures.h"

#include <QGLViewer/quaternion.h>

#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Ring = std::vector<QVector2D>;

// Twice the signed area of a closed ring; positive when counterclockwise.
double signedArea2(const Ring& ring)
{
  // Shoelace sum over neighbouring pairs. The ring must repeat its first point, or the closing
  // edge is left out. The unturned cube gives -800 + 1200 + 1200 - 800 = 800, twice its 400 square
  // millimetres. An empty ring gives 0.
  double sum = 0.0;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i)
    sum += ring[i].x() * ring[i + 1].y() - ring[i + 1].x() * ring[i].y();
  return sum;
}

// Ignores order, so a case need not know at which corner the hull starts. The tolerance of a
// thousandth of a millimetre absorbs the rounding of turned corners to float.
bool contains(const Ring& points, const QVector2D& p)
{
  for (const QVector2D& q : points) {
    if ((q - p).length() < 1e-3f) return true;
  }
  return false;
}

}  // namespace

// Must stand at global scope, outside the unnamed namespace; the data tables need it to carry a
// Ring as a column.
Q_DECLARE_METATYPE(Ring)

class ConvexHull2DTest : public QObject {
  Q_OBJECT

private slots:
  void footprintOfAPlacedModel_data();
  void footprintOfAPlacedModel();
  void degenerateFootprints_data();
  void degenerateFootprints();
  void listFormKeepsTheListWithoutPoints();
  void brokenPlacementHasNoFootprint();
  void footprintExtentIsTheHullsExtent_data();
  void footprintExtentIsTheHullsExtent();
  void noFootprintHasNoExtent();
};

void ConvexHull2DTest::footprintOfAPlacedModel_data()
{
  QTest::addColumn<FPoint3>("size");
  QTest::addColumn<double>("degrees");
  QTest::addColumn<FPoint3>("axis");
  QTest::addColumn<Ring>("expected");

  // Half the diagonal of a 20 mm square, 14.14, so the turned corners lie at 35.86 and 64.14.
  const double d = 10.0 * std::sqrt(2.0);
  QTest::newRow("unturned cube") << FPoint3(20, 20, 20) << 0.0 << FPoint3(0, 0, 1)
                                 << Ring{{40, 40}, {60, 40}, {60, 60}, {40, 60}};
  QTest::newRow("cube turned 45 about z")
      << FPoint3(20, 20, 20) << 45.0 << FPoint3(0, 0, 1)
      << Ring{{float(50 - d), 50}, {50, float(50 - d)}, {float(50 + d), 50}, {50, float(50 + d)}};
  // Its height becomes its depth on the bed.
  QTest::newRow("slab stood up about x") << FPoint3(40, 20, 10) << 90.0 << FPoint3(1, 0, 0)
                                         << Ring{{30, 45}, {70, 45}, {70, 55}, {30, 55}};
  // Tilted, the cube's top and bottom edges spread the footprint to 10 (cos 30 + sin 30).
  const float e = float(10.0 * (std::cos(M_PI / 6) + std::sin(M_PI / 6)));
  // Here e is 8.66 + 5 = 13.66, so y runs from 36.34 to 63.66. The other four corners land at y
  // 46.34 and 53.66 on the sides x = 40 and x = 60, and the hull must drop them.
  QTest::newRow("cube tilted 30 about x") << FPoint3(20, 20, 20) << 30.0 << FPoint3(1, 0, 0)
                                          << Ring{{40, 50 - e}, {60, 50 - e}, {60, 50 + e}, {40, 50 + e}};
}

void ConvexHull2DTest::footprintOfAPlacedModel()
{
  QFETCH(FPoint3, size);
  QFETCH(double, degrees);
  QFETCH(FPoint3, axis);
  QFETCH(Ring, expected);

  Volume model = fixtures::box({0, 0, 0}, size);
  // A point inside the box belongs to no footprint.
  model.vertices.emplace_back();
  // Being inside, it leaves the model's box unchanged, so the expected corners still hold.
  model.vertices.back().loadedPos = FPoint3(size.x / 3, size.y / 4, size.z / 2);
  model.init();
  // The box centre lands on (50, 50), which the expected corners are measured from; the height of
  // 30 does not enter the footprint.
  model.vbo.frame.setPosition(qglviewer::Vec(50, 50, 30));
  model.vbo.frame.setOrientation(qglviewer::Quaternion(qglviewer::Vec(axis.x, axis.y, axis.z), degrees * M_PI / 180.0));

  const Ring ring = ConvexHull2D().getConvexHull2D(&model);
  // One more for the repeated first point. Together with the search for each expected corner
  // below, the exact count rules out extra points, such as the inner one or points along an edge.
  QCOMPARE(ring.size(), expected.size() + 1);
  QCOMPARE(ring.back(), ring.front());
  QVERIFY(signedArea2(ring) > 0.0);
  const Ring open(ring.begin(), ring.end() - 1);
  for (const QVector2D& p : expected) QVERIFY2(contains(open, p), qPrintable(QString("%1 %2").arg(p.x()).arg(p.y())));

  // The stray point shows that the list form replaces what the list held instead of adding to it.
  Ring list{{1, 1}};
  ConvexHull2D().getConvexHull2D(&model, list);
  QCOMPARE(list, open);
}

void ConvexHull2DTest::degenerateFootprints_data()
{
  QTest::addColumn<std::vector<FPoint3>>("points");
  QTest::addColumn<Ring>("expected");

  // A triangle standing upright in the plane y = 0 falls on one line of the bed.
  QTest::newRow("points on one line") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {4, 0, 10}}
                                      << Ring{{-5, 0}, {5, 0}, {-5, 0}};
  // Even one point gives a closed ring: the point and its repeat.
  QTest::newRow("a single point") << std::vector<FPoint3>{{3, 3, 3}} << Ring{{0, 0}, {0, 0}};
  QTest::newRow("a point column") << std::vector<FPoint3>{{3, 3, 0}, {3, 3, 5}, {3, 3, 9}} << Ring{{0, 0}, {0, 0}};
}

void ConvexHull2DTest::degenerateFootprints()
{
  QFETCH(std::vector<FPoint3>, points);
  QFETCH(Ring, expected);
  Volume model = fixtures::mesh(points, {});
  model.init();
  // The view centres a model on its box, so the frame origin lands on the box centre.
  const Ring ring = ConvexHull2D().getConvexHull2D(&model);
  QCOMPARE(ring.size(), expected.size());
  // Order counts here, unlike in the placed cases: the line must start at its left end. Its box
  // spans x 0 to 10, so the ends become -5 and 5, and the point at 4 becomes -1, lies between them
  // and is dropped.
  for (std::size_t i = 0; i < ring.size(); ++i) QVERIFY((ring[i] - expected[i]).length() < 1e-5f);
}

void ConvexHull2DTest::listFormKeepsTheListWithoutPoints()
{
  Volume empty;
  empty.init();
  // A model without points, or no model, leaves the caller's list as it was, while the returning
  // form gives an empty ring.
  const Ring before{{1, 2}, {3, 4}};
  Ring list = before;
  ConvexHull2D().getConvexHull2D(&empty, list);
  QCOMPARE(list, before);
  ConvexHull2D().getConvexHull2D(nullptr, list);
  QCOMPARE(list, before);
  QVERIFY(ConvexHull2D().getConvexHull2D(&empty).empty());
  QVERIFY(ConvexHull2D().getConvexHull2D(nullptr).empty());
}

void ConvexHull2DTest::brokenPlacementHasNoFootprint()
{
  Volume model = fixtures::box({0, 0, 0}, {20, 20, 20});
  model.init();
  // Set after init(), so the hull has to notice it in the vertices as they are when it is called.
  model.vertices[5].loadedPos.x = std::numeric_limits<double>::quiet_NaN();
  QVERIFY(ConvexHull2D().getConvexHull2D(&model).empty());
  Ring list{{1, 2}};
  ConvexHull2D().getConvexHull2D(&model, list);
  // Unlike a model without points, a broken one empties the list, so no old footprint stays
  // behind.
  QVERIFY(list.empty());
}

// The extent found from the placed points alone is, to the bit, the extent of the hull's
// vertices, whatever the turn and scale (the printed area and the G-code header use it).
void ConvexHull2DTest::footprintExtentIsTheHullsExtent_data()
{
  QTest::addColumn<double>("degrees");
  QTest::addColumn<QVector3D>("axis");
  QTest::addColumn<QVector3D>("scale");

  QTest::newRow("unturned") << 0.0 << QVector3D(0, 0, 1) << QVector3D(1, 1, 1);
  QTest::newRow("turned 33 about z") << 33.0 << QVector3D(0, 0, 1) << QVector3D(1, 1, 1);
  // The tilt brings z into the y extent, so the uneven scale has to be applied on all three axes.
  QTest::newRow("tilted 30 about x, scaled unevenly") << 30.0 << QVector3D(1, 0, 0) << QVector3D(1.5f, 0.5f, 2);
  QTest::newRow("turned 17 about a slanted axis, shrunk") << 17.0 << QVector3D(1, 1, 0) << QVector3D(0.3f, 0.3f, 0.3f);
}

void ConvexHull2DTest::footprintExtentIsTheHullsExtent()
{
  QFETCH(double, degrees);
  QFETCH(QVector3D, axis);
  QFETCH(QVector3D, scale);

  // A sphere's many points give hull vertices between the corners of its box.
  std::vector<FPoint3> points;
  // 13 rings of 24 points. At both poles the radius shrinks to practically nothing, so 24 points
  // coincide there and the hull must cope with duplicates.
  for (int ring = 0; ring <= 12; ++ring) {
    const double polar = M_PI * ring / 12;
    for (int k = 0; k < 24; ++k) {
      const double around = 2 * M_PI * k / 24;
      points.emplace_back(20 + 12.5 * std::sin(polar) * std::cos(around),
                          20 + 12.5 * std::sin(polar) * std::sin(around), 20 + 12.5 * std::cos(polar));
    }
  }
  Volume model = fixtures::mesh(points, {});
  model.init();
  model.vbo.setScale(scale.x(), scale.y(), scale.z());
  model.vbo.frame.setPosition(qglviewer::Vec(61.3, 47.9, 20));
  model.vbo.frame.setOrientation(
      qglviewer::Quaternion(qglviewer::Vec(axis.x(), axis.y(), axis.z()), degrees * M_PI / 180.0));

  const Ring ring = ConvexHull2D().getConvexHull2D(&model);
  // The first point is counted twice, so more than 4 means at least four corners.
  QVERIFY(ring.size() > 4);
  QVector2D hullLow(1e9f, 1e9f);
  QVector2D hullHigh(-1e9f, -1e9f);
  for (const QVector2D& p : ring) {
    hullLow = QVector2D(std::min(hullLow.x(), p.x()), std::min(hullLow.y(), p.y()));
    hullHigh = QVector2D(std::max(hullHigh.x(), p.x()), std::max(hullHigh.y(), p.y()));
  }
  QVector2D low;
  QVector2D high;
  QVERIFY(model.vbo.calc_extent_xy(low, high));
  QCOMPARE(low.x(), hullLow.x());
  QCOMPARE(low.y(), hullLow.y());
  QCOMPARE(high.x(), hullHigh.x());
  QCOMPARE(high.y(), hullHigh.y());
}

// Where the hull has no vertices there is no extent either, and the corners are left.
void ConvexHull2DTest::noFootprintHasNoExtent()
{
  // Both corners keep these values through all three calls below, so a write by any of them shows
  // at the end.
  const QVector2D before(7, 8);
  QVector2D low = before;
  QVector2D high = before;
  Volume empty;
  empty.init();
  QVERIFY(!empty.vbo.calc_extent_xy(low, high));

  Volume broken = fixtures::box({0, 0, 0}, {20, 20, 20});
  broken.init();
  broken.vertices[5].loadedPos.y = std::numeric_limits<double>::infinity();
  QVERIFY(ConvexHull2D().getConvexHull2D(&broken).empty());
  QVERIFY(!broken.vbo.calc_extent_xy(low, high));
  // NaN gets its own case beside infinity: comparisons with it are false, so a plain search for
  // the smallest and largest value can pass over it unnoticed.
  broken.vertices[5].loadedPos.y = std::numeric_limits<double>::quiet_NaN();
  QVERIFY(!broken.vbo.calc_extent_xy(low, high));
  QCOMPARE(low, before);
  QCOMPARE(high, before);
}

TAVIKP_REGISTER_TEST(ConvexHull2DTest);
#include "ConvexHull2DTest.moc"
