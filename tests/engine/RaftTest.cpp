/*
 * Checks the raft outline that generateRaft makes from the first layers of the models, the support
 * on the plate and the wipe tower. Each data row names these inputs with the expected polygon
 * count and bounding box. The test body builds a fresh scene from the row, runs generateRaft once
 * and compares both results.
 */
#include "tests/support/TestSupport.h"

#include "engine/Raft.h"
#include "model/DataStorage.h"
#include "tests/engine/EngineTestSupport.h"

#include <QRect>

using ClipperLib::cInt;
using engine::Polygons;
using tavikp::enginetest::boxOf;
using tavikp::enginetest::firstLayerModel;
using tavikp::enginetest::polygonsOf;
using tavikp::enginetest::rectangle;
using tavikp::enginetest::supportOnPlate;

// Lets QTest columns and QFETCH carry Polygons; it has to stand at global scope, before the first
// use.
Q_DECLARE_METATYPE(engine::Polygons)

namespace {

// Coordinates are in micrometres, so 20000 is 20 mm.
Polygons square(cInt x0, cInt y0, cInt x1, cInt y1) { return polygonsOf({rectangle(x0, y0, x1, y1)}); }

}  // namespace

class RaftTest : public QObject {
  Q_OBJECT

private slots:
  // The outline's polygon count and its box over all polygons.
  void outlineCoversTheFirstLayer_data()
  {
    QTest::addColumn<QVector<Polygons>>("models");
    QTest::addColumn<QVector<QRect>>("support");
    QTest::addColumn<Polygons>("tower");  // first wipe-tower layer's outer ring; none when empty
    QTest::addColumn<int>("polygons");
    // Smallest X and Y, then largest X and Y.
    QTest::addColumn<QVector<qint64>>("box");

    const QVector<Polygons> model{square(0, 0, 20000, 20000)};
    QTest::newRow("model grown by the margin")
        << model << QVector<QRect>{} << Polygons() << 1 << QVector<qint64>{-3000, -3000, 23000, 23000};
    // Grown by 3000 each, the models reach 13000 and 12000 in X, so they overlap and become one
    // polygon.
    QTest::newRow("two models 5 mm apart merge")
        << QVector<Polygons>{square(0, 0, 10000, 10000), square(15000, 0, 25000, 10000)} << QVector<QRect>{}
        << Polygons() << 1 << QVector<qint64>{-3000, -3000, 28000, 13000};
    // Support seven cells wide (2600) stays, six cells wide (2200, less than six line
    // widths of 400) does not.
    QTest::newRow("wide support under the raft")
        << model << QVector<QRect>{QRect(QPoint(80, 20), QPoint(86, 60))} << Polygons() << 2
        << QVector<qint64>{-3000, -3000, 34400 + 3000, 24000 + 3000};
    QTest::newRow("narrow support left out") << model << QVector<QRect>{QRect(QPoint(80, 20), QPoint(85, 60))}
                                             << Polygons() << 1 << QVector<qint64>{-3000, -3000, 23000, 23000};
    // The tower grown by its own margin (8000) reaches the model's grown outline.
    QTest::newRow("wipe tower by its margin") << model << QVector<QRect>{} << square(30000, 0, 45000, 15000) << 1
                                              << QVector<qint64>{-3000, -8000, 53000, 23000};
    // QRect includes both corner cells: columns 80 to 89 span 80 * 400 - 200 = 31800 to 89 * 400 =
    // 35600.
    QTest::newRow("no models, only support")
        << QVector<Polygons>{} << QVector<QRect>{QRect(QPoint(80, 20), QPoint(89, 60))} << Polygons() << 1
        << QVector<qint64>{31800 - 3000, 7800 - 3000, 35600 + 3000, 24000 + 3000};
  }

  void outlineCoversTheFirstLayer()
  {
    QFETCH(QVector<Polygons>, models);
    QFETCH(QVector<QRect>, support);
    QFETCH(Polygons, tower);
    QFETCH(int, polygons);
    QFETCH(QVector<qint64>, box);

    DataStorage scene;
    for (const Polygons& model : models) scene.volumes.push_back(firstLayerModel(model));
    if (!support.isEmpty()) supportOnPlate(scene.supportStorage, std::vector<QRect>(support.begin(), support.end()));
    if (!tower.empty()) {
      scene.wipeTowerLayers.resize(2);
      scene.wipeTowerLayers[0].outerRing = tower;
      // A far larger second layer would show in the box if any layer but the first were used.
      scene.wipeTowerLayers[1].outerRing = square(-90000, -90000, 90000, 90000);
    }
    // The old outline must be replaced; if it were added to, the box would start near -900000.
    scene.raftOutline = square(-900000, 0, 5, 5);  // left from an earlier run

    generateRaft(&scene, 3000, 400, 8000);
    // The count tells merged outlines from separate ones, which the box alone cannot.
    QCOMPARE(int(scene.raftOutline.size()), polygons);
    QCOMPARE(boxOf(scene.raftOutline.paths), box);
  }
};

TAVIKP_REGISTER_TEST(RaftTest);
#include "RaftTest.moc"
