#include "tests/support/TestSupport.h"

#include "engine/Skirt.h"
#include "model/DataStorage.h"
#include "tests/engine/EngineTestSupport.h"

#include <QRect>
#include <QStringList>

using ClipperLib::Path;
using engine::Polygons;
using tavikp::enginetest::boxOf;
using tavikp::enginetest::firstLayerModel;
using tavikp::enginetest::polygonsOf;
using tavikp::enginetest::rectangle;
using tavikp::enginetest::supportOnPlate;

Q_DECLARE_METATYPE(engine::Polygons)

namespace {

// Each polygon as its box, "x0,y0..x1,y1", with "hole " in front of holes, in the order
// the union gives them.
QStringList boxes(const Polygons& polygons)
{
  QStringList result;
  for (const Path& path : polygons.paths) {
    const QVector<qint64> b = boxOf({path});
    result << QString("%1%2,%3..%4,%5")
                  .arg(ClipperLib::Orientation(path) ? "" : "hole ")
                  .arg(b[0])
                  .arg(b[1])
                  .arg(b[2])
                  .arg(b[3]);
  }
  return result;
}

}  // namespace

class SkirtTest : public QObject {
  Q_OBJECT

private slots:
  // The skirt's rings, innermost first, each as the boxes of its polygons.
  void ringsAroundTheFirstLayer_data()
  {
    QTest::addColumn<QVector<Polygons>>("models");  // first-layer outline per model
    QTest::addColumn<QVector<QRect>>("support");    // support cells on the plate
    QTest::addColumn<Polygons>("tower");            // wipe-tower footprint; none when empty
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("minimalLength");
    QTest::addColumn<QStringList>("expected");

    const QVector<Polygons> square{polygonsOf({rectangle(0, 0, 20000, 20000)})};
    const QVector<QRect> noSupport;
    const Polygons noTower;

    // The straight sides lie distance + half a line width outside the square.
    QTest::newRow("one skirt line") << square << noSupport << noTower << 3000 << 400 << 1 << 0
                                    << QStringList{"-3200,-3200..23200,23200"};
    QTest::newRow("brim of three lines") << square << noSupport << noTower << 0 << 400 << 3 << 0
                                         << QStringList{"-200,-200..20200,20200", "-600,-600..20600,20600",
                                                        "-1000,-1000..21000,21000"};
    // A ring is about 101 mm long, the next ones about 104 and 107 mm; rings are added
    // until all of them together reach the minimal length.
    QTest::newRow("minimal length met by two rings")
        << square << noSupport << noTower << 3000 << 400 << 1 << 150000
        << QStringList{"-3200,-3200..23200,23200", "-3600,-3600..23600,23600"};
    QTest::newRow("minimal length met by three rings")
        << square << noSupport << noTower << 3000 << 400 << 1 << 300000
        << QStringList{"-3200,-3200..23200,23200", "-3600,-3600..23600,23600", "-4000,-4000..24000,24000"};
    QTest::newRow("line count already long enough")
        << square << noSupport << noTower << 3000 << 400 << 2 << 150000
        << QStringList{"-3200,-3200..23200,23200", "-3600,-3600..23600,23600"};
    QTest::newRow("no lines") << square << noSupport << noTower << 3000 << 400 << 0 << 150000 << QStringList{};
    // Without a line width every ring is the same; the minimal length cannot be reached.
    QTest::newRow("zero line width does not loop")
        << square << noSupport << noTower << 3000 << 0 << 1 << 1000000000 << QStringList{"-3000,-3000..23000,23000"};

    QTest::newRow("two models 1 mm apart share one ring")
        << QVector<Polygons>{polygonsOf({rectangle(0, 0, 10000, 10000)}),
                             polygonsOf({rectangle(11000, 0, 21000, 10000)})}
        << noSupport << noTower << 3000 << 400 << 1 << 0 << QStringList{"-3200,-3200..24200,13200"};
    // A hole stays while the ring's hole holds at least 100 line widths squared
    // (4000 x 4000 at 400): a 4400 hole shrinks to exactly that, a 4398 hole below it.
    QTest::newRow("hole of 100 w squared stays")
        << QVector<Polygons>{polygonsOf({rectangle(0, 0, 40000, 40000), rectangle(10000, 10000, 14400, 14400, true)})}
        << noSupport << noTower << 0 << 400 << 1 << 0
        << QStringList{"-200,-200..40200,40200", "hole 10200,10200..14200,14200"};
    QTest::newRow("smaller hole closes") << QVector<Polygons>{polygonsOf({rectangle(0, 0, 40000, 40000),
                                                                          rectangle(10000, 10000, 14398, 14398, true)})}
                                         << noSupport << noTower << 0 << 400 << 1 << 0
                                         << QStringList{"-200,-200..40200,40200"};

    // Support cells 80 to 89 (x 31800 to 35600) and rows 20 to 60 (y 7800 to 24000).
    QTest::newRow("wide support on the plate is enclosed")
        << square << QVector<QRect>{QRect(QPoint(80, 20), QPoint(89, 60))} << noTower << 3000 << 400 << 1 << 0
        << QStringList{"28600,4600..38800,27200", "-3200,-3200..23200,23200"};
    // Two cells give a strip 600 wide, less than two line widths.
    QTest::newRow("narrow support strip is left outside")
        << square << QVector<QRect>{QRect(QPoint(80, 20), QPoint(81, 60))} << noTower << 3000 << 400 << 1 << 0
        << QStringList{"-3200,-3200..23200,23200"};

    const Polygons tower = polygonsOf({rectangle(30000, 0, 45000, 15000)});
    QTest::newRow("wipe tower is enclosed") << square << noSupport << tower << 3000 << 400 << 1 << 0
                                            << QStringList{"-3200,-3200..23200,23200", "26800,-3200..48200,18200"};
    QTest::newRow("no first layer, no skirt")
        << QVector<Polygons>{} << QVector<QRect>{QRect(QPoint(80, 20), QPoint(89, 60))} << tower << 3000 << 400 << 1
        << 0 << QStringList{};
  }

  void ringsAroundTheFirstLayer()
  {
    QFETCH(QVector<Polygons>, models);
    QFETCH(QVector<QRect>, support);
    QFETCH(Polygons, tower);
    QFETCH(int, distance);
    QFETCH(int, width);
    QFETCH(int, lines);
    QFETCH(int, minimalLength);
    QFETCH(QStringList, expected);

    DataStorage scene;
    for (const Polygons& model : models) scene.volumes.push_back(firstLayerModel(model));
    if (!support.isEmpty()) supportOnPlate(scene.supportStorage, std::vector<QRect>(support.begin(), support.end()));
    if (!tower.empty()) {
      scene.wipeTowerLayers.resize(1);
      scene.wipeTowerFootprint = tower;
    }
    scene.skirt = polygonsOf({rectangle(-900000, 0, 5, 5)});  // left from an earlier run

    generateSkirt(&scene, distance, width, lines, minimalLength, 300);
    QCOMPARE(boxes(scene.skirt), expected);

    // The same rings grown ahead, outermost first as the engine hands them out, give the
    // same skirt, also where the minimal length asks for rings beyond those grown.
    const ClipperLib::Paths made = scene.skirt.paths;
    scene.skirt = polygonsOf({rectangle(-900000, 0, 5, 5)});
    SkirtRings rings(scene, distance, width, lines, 300);
    QVERIFY(rings.madeFor(distance, width, lines, 300));
    QVERIFY(!rings.madeFor(distance, width, lines + 1, 300));
    for (int k = rings.ringCount(); k-- > 0;) rings.grow(k);
    rings.finish(&scene, minimalLength);
    QCOMPARE(scene.skirt.paths, made);
  }

  // A footprint left over without tower layers is not part of this print.
  void footprintWithoutTowerLayersIsIgnored()
  {
    DataStorage scene;
    scene.volumes.push_back(firstLayerModel(polygonsOf({rectangle(0, 0, 20000, 20000)})));
    scene.wipeTowerFootprint = polygonsOf({rectangle(30000, 0, 45000, 15000)});
    generateSkirt(&scene, 3000, 400, 1, 0, 300);
    QCOMPARE(boxes(scene.skirt), QStringList{"-3200,-3200..23200,23200"});
  }
};

TAVIKP_REGISTER_TEST(SkirtTest);
#include "SkirtTest.moc"
