#include "tests/support/TestSupport.h"
#include "tests/view/FakeViewerHost.h"
#include "tests/view/PlacementFixtures.h"

#include "model/Volume.h"
#include "view/VboVolume.h"
#include "view/Viewer.h"

#include <cmath>

using namespace placementfixtures;

namespace {

std::vector<QVector2D> square(float x, float y, float side)
{
  return {QVector2D(x, y), QVector2D(x + side, y), QVector2D(x + side, y + side), QVector2D(x, y + side)};
}

}  // namespace

// Pushing models out of the selected one's way, and laying models flat.
class ViewerCollisionTest : public QObject {
  Q_OBJECT

private slots:
  void pushesAlongTheShorterWay_data();
  void pushesAlongTheShorterWay();
  void pushedModelPushesTheNext();
  void crowdedPlateSettles();
  void pushVectorFromProjections_data();
  void pushVectorFromProjections();
  void clipperPathTruncatesToMicrometres();
  void layFlatPutsAFaceOnThePlate_data();
  void layFlatPutsAFaceOnThePlate();
  void layFlatLaysEachMemberOfTheSelection();
};

void ViewerCollisionTest::pushesAlongTheShorterWay_data()
{
  QTest::addColumn<QVector3D>("offset");  // second cube's corner from the first's
  QTest::addColumn<double>("turn");       // degrees about z of the second model
  QTest::addColumn<bool>("outOfRange");   // the second is marked before
  QTest::addColumn<QVector3D>("push");

  // 20 mm cubes; the gap to keep is 2 mm.
  QTest::newRow("overlap 5 in x and 15 in y: 7 along x") << QVector3D(15, 5, 0) << 0.0 << false << QVector3D(7, 0, 0);
  QTest::newRow("overlap 15 in x and 5 in y: 7 along y") << QVector3D(5, 15, 0) << 0.0 << false << QVector3D(0, 7, 0);
  QTest::newRow("overlap from the left: pushed back") << QVector3D(-15, 3, 0) << 0.0 << false << QVector3D(-7, 0, 0);
  QTest::newRow("1.5 mm beside: to 2 mm") << QVector3D(21.5f, 0, 0) << 0.0 << false << QVector3D(0.5f, 0, 0);
  QTest::newRow("2.5 mm beside: left alone") << QVector3D(22.5f, 0, 0) << 0.0 << false << QVector3D(0, 0, 0);
  // A cube turned by 45 degrees whose corner points at the first cube's corner: its box
  // comes within 2 mm, its footprint does not.
  QTest::newRow("diagonal neighbour apart: left alone")
      << QVector3D(16.86f, 16.86f, 0) << 45.0 << false << QVector3D(0, 0, 0);
  QTest::newRow("out of range: left alone") << QVector3D(15, 5, 0) << 0.0 << true << QVector3D(0, 0, 0);
}

void ViewerCollisionTest::pushesAlongTheShorterWay()
{
  QFETCH(QVector3D, offset);
  QFETCH(double, turn);
  QFETCH(bool, outOfRange);
  QFETCH(QVector3D, push);
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& first = add(host, box(20, 20, 20));
  VboVolume& second = add(host, box(20, 20, 20));
  placeAt(first, QVector3D(80, 80, 0));
  second.rotate_global(turn, 0, 0, 1);
  placeAt(second, QVector3D(80, 80, 0) + offset);
  second.outOfRange = outOfRange;
  const QVector3D before = low(second);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.modelCollisionAvoidance();
  QVERIFY2(near(low(second) - before, push), qPrintable(text(low(second) - before)));
  QVERIFY(near(low(first), QVector3D(80, 80, 0)));
  if (push.length() > 0)
    QVERIFY2(std::fabs(footprintGap(first, second) - 2.0) < 1e-3,
             qPrintable(QString::number(footprintGap(first, second))));
}

void ViewerCollisionTest::pushedModelPushesTheNext()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& first = add(host, box(20, 20, 20));
  VboVolume& second = add(host, box(20, 20, 20));
  VboVolume& third = add(host, box(20, 20, 20));
  placeAt(first, QVector3D(50, 80, 0));
  placeAt(second, QVector3D(65, 80, 0));  // pushed 7 mm along x, to 72
  placeAt(third, QVector3D(93, 80, 0));   // 1 mm beyond the pushed one, so pushed to 94
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.modelCollisionAvoidance();
  QVERIFY(near(low(first), QVector3D(50, 80, 0)));
  QVERIFY2(near(low(second), QVector3D(72, 80, 0)), qPrintable(text(low(second))));
  QVERIFY2(near(low(third), QVector3D(94, 80, 0)), qPrintable(text(low(third))));
}

void ViewerCollisionTest::crowdedPlateSettles()
{
  // Thirty cubes on one spot: every push starts a chain through all the others. The run
  // ends (its pushes are bounded) and the selected model stays where it was.
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  for (int i = 0; i < 30; ++i) placeAt(add(host, box(20, 20, 20)), QVector3D(90 + 0.1f * i, 90, 0));
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.modelCollisionAvoidance();
  QVERIFY(near(low(at(host, 0)), QVector3D(90, 90, 0)));
  // Every model in range was pushed clear of the selected one.
  for (int i = 1; i < 30; ++i)
    if (!at(host, i).outOfRange)
      QVERIFY2(footprintGap(at(host, 0), at(host, i)) > 1.999, qPrintable(QString::number(i)));
}

void ViewerCollisionTest::pushVectorFromProjections_data()
{
  QTest::addColumn<QVector2D>("corner");  // of a 10 mm square; the other is at the origin
  QTest::addColumn<float>("alongX");
  QTest::addColumn<float>("alongY");
  QTest::addColumn<QVector2D>("push");

  QTest::newRow("separated along x") << QVector2D(13, 2) << 0.0f << 10.0f << QVector2D(0, 0);
  QTest::newRow("separated along y") << QVector2D(2, 13) << 10.0f << 0.0f << QVector2D(0, 0);
  QTest::newRow("shorter along y") << QVector2D(2, 9) << 10.0f << 3.0f << QVector2D(0, 3);
  QTest::newRow("equal: along x") << QVector2D(9, 9) << 3.0f << 3.0f << QVector2D(3, 0);
  QTest::newRow("backwards") << QVector2D(-8, 1) << -4.0f << 11.0f << QVector2D(-4, 0);
}

void ViewerCollisionTest::pushVectorFromProjections()
{
  QFETCH(QVector2D, corner);
  QFETCH(float, alongX);
  QFETCH(float, alongY);
  QFETCH(QVector2D, push);
  Viewer viewer(nullptr);
  const std::vector<QVector2D> a = square(0, 0, 10);
  const std::vector<QVector2D> b = square(corner.x(), corner.y(), 10);
  QCOMPARE(viewer.checkingDirection(QVector2D(1, 0), a, b), alongX);
  QCOMPARE(viewer.checkingDirection(QVector2D(0, 3), a, b), alongY);
  QCOMPARE(viewer.getMovingVector(a, b), push);
}

void ViewerCollisionTest::clipperPathTruncatesToMicrometres()
{
  const ClipperLib::Path path = Viewer::getClipperPath({QVector2D(1.2345f, -1.2345f), QVector2D(0.0009f, 250)});
  QCOMPARE(int(path.size()), 2);
  QCOMPARE(path[0].X, ClipperLib::cInt(1234));
  QCOMPARE(path[0].Y, ClipperLib::cInt(-1234));
  QCOMPARE(path[1].X, ClipperLib::cInt(0));
  QCOMPARE(path[1].Y, ClipperLib::cInt(250000));
}

void ViewerCollisionTest::layFlatPutsAFaceOnThePlate_data()
{
  QTest::addColumn<double>("aboutX");  // degrees of the tilt
  QTest::addColumn<double>("aboutY");
  QTest::addColumn<double>("lift");  // mm above the plate before

  QTest::newRow("tilted about x") << 30.0 << 0.0 << 0.0;
  QTest::newRow("tilted about x and y") << 25.0 << 40.0 << 0.0;
  QTest::newRow("nearly on its side") << 80.0 << 0.0 << 0.0;
  QTest::newRow("flat already, floating") << 0.0 << 0.0 << 5.0;
}

void ViewerCollisionTest::layFlatPutsAFaceOnThePlate()
{
  QFETCH(double, aboutX);
  QFETCH(double, aboutY);
  QFETCH(double, lift);
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  // A box, so that which face ends down shows in its height.
  VboVolume& model = add(host, box(10, 16, 24));
  centreAt(model, 105, 100);
  model.rotate_global(aboutX, 1, 0, 0);
  model.rotate_global(aboutY, 0, 1, 0);
  placeAt(model, QVector3D(low(model).x(), low(model).y(), float(lift)));
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.LayFlat();
  const QVector3D size = high(model) - low(model);
  QCOMPARE(low(model).z(), 0.0f);
  // It stands on one of its faces: its height is one of the box's sides.
  const float height = size.z();
  QVERIFY2(std::fabs(height - 10) < 1e-3 || std::fabs(height - 16) < 1e-3 || std::fabs(height - 24) < 1e-3,
           qPrintable(text(size)));
  if (aboutX == 0 && aboutY == 0) QVERIFY(near(size, QVector3D(10, 16, 24)));
  QVERIFY(!model.outOfRange);
}

void ViewerCollisionTest::layFlatLaysEachMemberOfTheSelection()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  for (int i = 0; i < 3; ++i) {
    VboVolume& model = add(host, box(10, 10, 10));
    centreAt(model, 40 + 60 * i, 100);
    model.rotate_global(20 + 10 * i, 1, 0, 0);
    model.translate(0, 0, 3);
  }
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);
  viewer.multiSelection = {0, 2};

  viewer.LayFlat();
  for (int i : {0, 2}) {
    QVERIFY2(near(high(at(host, i)) - low(at(host, i)), QVector3D(10, 10, 10)),
             qPrintable(text(high(at(host, i)) - low(at(host, i)))));
    QCOMPARE(low(at(host, i)).z(), 0.0f);
  }
  QVERIFY(high(at(host, 1)).z() - low(at(host, 1)).z() > 10.5f);
}

TAVIKP_REGISTER_TEST(ViewerCollisionTest);
#include "ViewerCollisionTest.moc"
