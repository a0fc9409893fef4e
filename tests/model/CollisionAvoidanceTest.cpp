#include "tests/support/TestSupport.h"

#include "model/CollisionAvoidance.h"

#include <cmath>
#include <vector>

namespace {

using Footprint = std::vector<QVector2D>;

// Footprints as the hull service gives them, counter-clockwise, in millimetres.
Footprint square(float x, float y, float side)
{
  return {QVector2D(x, y), QVector2D(x + side, y), QVector2D(x + side, y + side), QVector2D(x, y + side)};
}

// A right triangle with its long side facing up and right.
Footprint corner(float side) { return {QVector2D(0, 0), QVector2D(side, 0), QVector2D(0, side)}; }

constexpr float kGap = 2.0f;  // the view's clearance between models, mm

}  // namespace

Q_DECLARE_METATYPE(Footprint)

// Pushing footprints apart until they keep the gap.
class CollisionAvoidanceTest : public QObject {
  Q_OBJECT

private slots:
  void pushKeepsTheGap_data();
  void pushKeepsTheGap();
  void pathTruncatesToMicrometres();
};

void CollisionAvoidanceTest::pushKeepsTheGap_data()
{
  QTest::addColumn<Footprint>("a");
  QTest::addColumn<Footprint>("b");
  QTest::addColumn<bool>("reaches");
  QTest::addColumn<float>("alongX");
  QTest::addColumn<float>("alongY");
  QTest::addColumn<QVector2D>("push");

  const Footprint a = square(0, 0, 20);
  // Overlapping 5 mm in x and 15 in y: out along x by the overlap and the gap.
  QTest::newRow("two boxes overlapping") << a << square(15, 5, 20) << true << 7.0f << 17.0f << QVector2D(7, 0);
  QTest::newRow("closer than the gap") << a << square(21.5f, 0, 20) << true << 0.5f << -22.0f << QVector2D(0.5f, 0);
  QTest::newRow("farther than the gap") << a << square(22.5f, 0, 20) << false << 0.0f << -22.0f << QVector2D(0, 0);
  // Back is shorter when b lies mostly before a.
  QTest::newRow("overlapping from the left") << a << square(-15, 0, 20) << true << -7.0f << -22.0f << QVector2D(-7, 0);
  // Both pushes equal: along x.
  QTest::newRow("diagonal corners overlapping") << a << square(21, 21, 20) << true << 1.0f << 1.0f << QVector2D(1, 0);
  // Their extents overlap along both axes, but the grown triangle stays 5 mm short.
  QTest::newRow("diagonal neighbours apart")
      << corner(20) << square(15, 15, 20) << false << 7.0f << 7.0f << QVector2D(7, 0);
  QTest::newRow("no footprint") << Footprint() << a << false << 0.0f << 0.0f << QVector2D(0, 0);
}

void CollisionAvoidanceTest::pushKeepsTheGap()
{
  QFETCH(Footprint, a);
  QFETCH(Footprint, b);
  QFETCH(bool, reaches);
  QFETCH(float, alongX);
  QFETCH(float, alongY);
  QFETCH(QVector2D, push);
  QCOMPARE(footprintReaches(grownFootprint(a, kGap), b), reaches);
  QCOMPARE(pushAlong(QVector2D(1, 0), a, b, kGap), alongX);
  // The direction is normalised first.
  QCOMPARE(pushAlong(QVector2D(0, 3), a, b, kGap), alongY);
  QCOMPARE(pushApart(a, b, kGap), push);
}

void CollisionAvoidanceTest::pathTruncatesToMicrometres()
{
  const ClipperLib::Path path = footprintPath({QVector2D(1.2345f, -1.2345f), QVector2D(0.0009f, 250)});
  QCOMPARE(int(path.size()), 2);
  QCOMPARE(path[0].X, ClipperLib::cInt(1234));
  QCOMPARE(path[0].Y, ClipperLib::cInt(-1234));
  QCOMPARE(path[1].X, ClipperLib::cInt(0));
  QCOMPARE(path[1].Y, ClipperLib::cInt(250000));
  // The grown square keeps its corners: 24 mm wide, one region.
  const ClipperLib::Paths grown = grownFootprint(square(0, 0, 20), kGap);
  QCOMPARE(int(grown.size()), 1);
  QCOMPARE(std::abs(ClipperLib::Area(grown.front())), 24000.0 * 24000.0);
}

TAVIKP_REGISTER_TEST(CollisionAvoidanceTest);
#include "CollisionAvoidanceTest.moc"
