#include "tests/support/TestSupport.h"

#include "engine/WipeTower.h"
#include "model/DataStorage.h"
#include "profile/ConfigSettings.h"
#include "tests/engine/EngineTestSupport.h"

using ClipperLib::IntPoint;
using tavikp::enginetest::boxOf;

namespace {

// A tower with an outer size of 15 mm, a base of 20 mm, a 6 mm core and a 1.2 mm ring.
ConfigSettings towerSettings(int position)
{
  ConfigSettings c;
  c.wipeTowerEnabled = 1;
  c.wipeTowerPosition = position;
  c.wipeTowerOuterSize = 15000;
  c.wipeTowerBaseSize = 20000;
  c.wipeTowerInnerSize = 6000;
  c.wipeTowerOuterWallWidth = 1200;
  c.extrusionWidth = 400;
  return c;
}

// The half size of a square set centred on (cx, cy), from its box; -1 when the box is
// not centred there.
qint64 halfSize(const engine::Polygons& polygons, IntPoint centre)
{
  const QVector<qint64> b = boxOf(polygons.paths);
  const qint64 half = b[2] - centre.X;
  if (centre.X - b[0] != half || b[3] - centre.Y != half || centre.Y - b[1] != half) return -1;
  return half;
}

}  // namespace

class WipeTowerTest : public QObject {
  Q_OBJECT

private slots:
  // The tower stands 5 mm clear of the scene box, beside a corner or a side's middle;
  // coordinates are truncated toward zero after the halving in double precision.
  void centreByPosition_data()
  {
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("low");  // scene box, micrometres
    QTest::addColumn<QPoint>("high");
    QTest::addColumn<QPoint>("centre");

    const QPoint low(10000, 20000), high(60000, 70000);
    QTest::newRow("0 top left") << 0 << low << high << QPoint(-5000, 85000);
    QTest::newRow("1 top centre") << 1 << low << high << QPoint(35000, 85000);
    QTest::newRow("2 top right") << 2 << low << high << QPoint(75000, 85000);
    QTest::newRow("3 middle left") << 3 << low << high << QPoint(-5000, 45000);
    QTest::newRow("4 middle right") << 4 << low << high << QPoint(75000, 45000);
    QTest::newRow("5 bottom left") << 5 << low << high << QPoint(-5000, 5000);
    QTest::newRow("6 bottom centre") << 6 << low << high << QPoint(35000, 5000);
    QTest::newRow("7 bottom right") << 7 << low << high << QPoint(75000, 5000);
    QTest::newRow("8 origin") << 8 << low << high << QPoint(0, 0);
    QTest::newRow("-1 origin") << -1 << low << high << QPoint(0, 0);
    QTest::newRow("odd width") << 1 << QPoint(10001, 20000) << high << QPoint(35000, 85000);
    QTest::newRow("odd width at negative x")
        << 6 << QPoint(-60001, 20000) << QPoint(-10002, 70000) << QPoint(-35001, 5000);
  }

  void centreByPosition()
  {
    QFETCH(int, position);
    QFETCH(QPoint, low);
    QFETCH(QPoint, high);
    QFETCH(QPoint, centre);
    const IntPoint found = wipeTowerCentre(position, 20000, IntPoint(low.x(), low.y()), IntPoint(high.x(), high.y()));
    QCOMPARE(QPoint(int(found.X), int(found.Y)), centre);
  }

  // A base on layers 0 to 4, a taper of one line width per layer on 5 to 9, the outer
  // size from 10 on; the hole and the core keep their size.
  void layersTaperFromTheBase()
  {
    DataStorage scene;
    generateWipeTower(scene, towerSettings(2), 12, IntPoint(10000, 20000), IntPoint(60000, 70000));
    const IntPoint centre(75000, 85000);
    QCOMPARE(int(scene.wipeTowerLayers.size()), 12);
    const qint64 outer[12] = {10000, 10000, 10000, 10000, 10000, 9500, 9100, 8700, 8300, 7900, 7500, 7500};
    for (int i = 0; i < 12; ++i) {
      const WipeTowerLayer& layer = scene.wipeTowerLayers[std::size_t(i)];
      QCOMPARE(halfSize(layer.outerRing, centre), outer[i]);
      QCOMPARE(layer.outerRing.size(), std::size_t(2));  // the square and its hole
      QCOMPARE(layer.ringHole.size(), std::size_t(1));
      QCOMPARE(halfSize(layer.ringHole, centre), qint64(6300));
      QCOMPARE(halfSize(layer.innerCore, centre), qint64(3000));
      // The ring is the square minus the hole.
      const double area = ClipperLib::Area(layer.outerRing.paths[0]) + ClipperLib::Area(layer.outerRing.paths[1]);
      QCOMPARE(area, 4.0 * (outer[i] * outer[i] - 6300 * 6300));
    }
    QCOMPARE(scene.wipeTowerFootprint.size(), std::size_t(1));
    QCOMPARE(halfSize(scene.wipeTowerFootprint, centre), qint64(10000));
  }

  // Off, or with no layers, nothing of an earlier tower is left.
  void disabledOrEmptyLeavesNothing_data()
  {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("layers");
    QTest::newRow("disabled") << false << 12;
    QTest::newRow("no layers") << true << 0;
  }

  void disabledOrEmptyLeavesNothing()
  {
    QFETCH(bool, enabled);
    QFETCH(int, layers);
    DataStorage scene;
    generateWipeTower(scene, towerSettings(1), 3, IntPoint(0, 0), IntPoint(10000, 10000));
    QVERIFY(!scene.wipeTowerFootprint.empty());
    ConfigSettings settings = towerSettings(1);
    settings.wipeTowerEnabled = enabled ? 1 : 0;
    generateWipeTower(scene, settings, layers, IntPoint(0, 0), IntPoint(10000, 10000));
    QVERIFY(scene.wipeTowerLayers.empty());
    QVERIFY(scene.wipeTowerFootprint.empty());
  }
};

TAVIKP_REGISTER_TEST(WipeTowerTest);
#include "WipeTowerTest.moc"
