#include "tests/support/TestSupport.h"
#include "tests/model/SolidFixtures.h"

#include "model/DataStorage.h"
#include "model/PrintOptimum.h"
#include "model/Volume.h"
#include "profile/ConfigSettings.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <cmath>

namespace {

ClipperLib::Path rectangle(ClipperLib::cInt x, ClipperLib::cInt y, ClipperLib::cInt w, ClipperLib::cInt h)
{
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// The window as the search sees it. The support estimate reports the model's height
// and depth, so each candidate's costs tell how the model stood; the slicer gives one
// layer holding the model's footprint; the progress display cancels on request.
class FakeHost : public PrintOptimum::Host {
public:
  DataStorage storage;
  SliceProfileForCommon common;
  SliceProfile profile;
  ConfigSettings config;
  QList<int> angles;
  QList<int> progressValues;
  int thumbnails = 0;
  int cancelAtEstimate = -1;  // cancel after this estimate (counted from 0); -1 never
  int estimates = 0;

  DataStorage& scene() override { return storage; }
  SliceProfileForCommon& commonProfile() override { return common; }
  SliceProfile& analysisProfile() override { return profile; }
  ConfigSettings& analysisConfig() override { return config; }
  void sliceVolume(Volume& volume, int firstZ, int, bool, bool, bool, int) override
  {
    volume.layers.assign(1, SliceLayer());
    volume.layers[0].sliceZ = firstZ;
    volume.layers[0].parts.emplace_back();
    volume.layers[0].parts[0].outline.paths.push_back(rectangle(
        volume.boxMin.x, volume.boxMin.y, volume.boxMax.x - volume.boxMin.x, volume.boxMax.y - volume.boxMin.y));
  }
  void beginProgress(const QString&, const QString&, int) override {}
  void setProgress(int value) override { progressValues << value; }
  bool progressCanceled() override { return cancelAtEstimate >= 0 && estimates > cancelAtEstimate; }
  void endProgress() override {}
  double estimateSupport(Volume& volume, int angle, int, int, int, double& overhang) override
  {
    ++estimates;
    angles << angle;
    overhang += volume.boxMax.y - volume.boxMin.y;
    return volume.boxMax.z - volume.boxMin.z;
  }
  QImage thumbnail(int) override
  {
    ++thumbnails;
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
  }
  void placementChanged(int) override {}
};

// The scene holds a 10 x 20 x 30 mm box (at index 1, after a small cube) resting on the plate.
Volume& addBoxes(FakeHost& host)
{
  host.storage.volumes.push_back(fixtures::box(FPoint3(0, 0, 0), FPoint3(5, 5, 5)));
  host.storage.volumes.back().init();
  host.storage.volumes.push_back(fixtures::box(FPoint3(0, 0, 0), FPoint3(10, 20, 30)));
  Volume& box = host.storage.volumes.back();
  box.init();
  box.vbo.translate(50, 50, -box.vbo.calc_min_real().z());
  return box;
}

// Box size along x, y and z after its placement, mm.
QVector3D size(const Volume& volume) { return volume.vbo.calc_max_real() - volume.vbo.calc_min_real(); }

bool sameOrientation(const qglviewer::Quaternion& a, const qglviewer::Quaternion& b)
{
  // q and -q are one orientation.
  const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
  return std::fabs(std::fabs(dot) - 1) < 1e-9;
}

}  // namespace

class PrintOptimumTest : public QObject {
  Q_OBJECT

private slots:
  void startsWithTheSixCandidates()
  {
    PrintOptimum search;
    QCOMPARE(search.rotationAngles, (std::vector<double>{0, 180, 90, -90, 90, -90}));
    QCOMPARE(search.rotationAxes,
             (std::vector<QVector3D>{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}}));
    QCOMPARE(search.cost_supportFilamentLength, std::vector<double>(6, 0.0));
    QCOMPARE(search.thumbnails.size(), std::size_t(6));
    QVERIFY(search.thumbnails[0].isNull());
  }

  // Every candidate is measured in its own orientation, from the saved one; at the end
  // the model is back as it was, on the plate, and marked changed.
  void searchMeasuresEveryCandidateAndRestores()
  {
    FakeHost host;
    Volume& box = addBoxes(host);
    // A quarter turn about z first: the box is then 20 wide, 10 deep and 30 high.
    box.vbo.rotate_global(90, 0, 0, 1);
    const qglviewer::Quaternion before = box.vbo.frame.orientation();
    const QVector3D sizeBefore = size(box);

    PrintOptimum search;
    QVERIFY(search.optimize(&host, 1, 45, 0.4));

    // Turned 0 or 180 degrees about x it stands 30 mm high, 90 about x as high as it was
    // deep, 90 about y as high as it was wide.
    const std::vector<double> heights{30000, 30000, 10000, 10000, 20000, 20000};
    for (int i = 0; i < 6; ++i)
      QVERIFY2(std::fabs(search.cost_supportFilamentLength[i] - heights[i]) <= 2,
               qPrintable(QString("candidate %1: %2").arg(i).arg(search.cost_supportFilamentLength[i])));
    for (double overhang : search.cost_overhangLength) QVERIFY(overhang > 0);
    QCOMPARE(host.progressValues, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(host.thumbnails, 6);
    for (const QImage& image : search.thumbnails) QVERIFY(!image.isNull());
    QVERIFY(sameOrientation(box.vbo.frame.orientation(), before));
    QVERIFY((size(box) - sizeBefore).length() < 1e-3f);
    QVERIFY(std::fabs(box.vbo.calc_min_real().z()) < 1e-4f);
    QVERIFY(box.changed);
    QVERIFY(host.storage.changed);
    // The other model is never touched.
    QVERIFY(sameOrientation(host.storage.volumes.front().vbo.frame.orientation(), qglviewer::Quaternion()));
  }

  // A footprint-sized layer is a wide part: no thin region, whatever the orientation.
  void wideLayersHaveNoThinRegion()
  {
    FakeHost host;
    addBoxes(host);
    PrintOptimum search;
    QVERIFY(search.optimize(&host, 1, 45, 0.4));
    QCOMPARE(search.cost_thicknessRigionLength, std::vector<double>(6, 0.0));
  }

  void supportAngleIsTruncated_data()
  {
    QTest::addColumn<double>("given");
    QTest::addColumn<int>("used");
    QTest::newRow("0 becomes 1") << 0.0 << 1;
    QTest::newRow("0.7 becomes 1") << 0.7 << 1;
    QTest::newRow("45.9 becomes 45") << 45.9 << 45;
    QTest::newRow("60 stays") << 60.0 << 60;
  }
  void supportAngleIsTruncated()
  {
    QFETCH(double, given);
    QFETCH(int, used);
    FakeHost host;
    addBoxes(host);
    PrintOptimum search;
    QVERIFY(search.optimize(&host, 1, given, 0.4));
    QCOMPARE(host.angles, QVector<int>(6, used).toList());
  }

  void refusesWithoutWindowOrModel_data()
  {
    QTest::addColumn<bool>("withWindow");
    QTest::addColumn<int>("index");
    QTest::newRow("no window") << false << 0;
    QTest::newRow("index past the models") << true << 2;
    QTest::newRow("negative index") << true << -1;
  }
  void refusesWithoutWindowOrModel()
  {
    QFETCH(bool, withWindow);
    QFETCH(int, index);
    FakeHost host;
    Volume& box = addBoxes(host);
    box.vbo.rotate_global(20, 1, 0, 0);
    const qglviewer::Vec position = box.vbo.frame.position();
    const qglviewer::Quaternion orientation = box.vbo.frame.orientation();
    box.changed = false;
    PrintOptimum search;
    QVERIFY(!search.optimize(withWindow ? &host : nullptr, index, 45, 0.4));
    QCOMPARE(host.estimates, 0);
    QVERIFY(!box.changed);
    QVERIFY((box.vbo.frame.position() - position).norm() == 0);
    QVERIFY(sameOrientation(box.vbo.frame.orientation(), orientation));
    QVERIFY(!host.storage.changed);
  }

  // A cancel ends the search with false; the layers and the support grid (which may hold
  // the user's own edits) are those from before, the costs measured so far stay.
  void cancelKeepsLayersAndSupportGrid_data()
  {
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<double>("height");  // the model's height in that candidate, micrometres
    QTest::newRow("first candidate") << 0 << 30000.0;
    QTest::newRow("third candidate") << 2 << 20000.0;
  }
  void cancelKeepsLayersAndSupportGrid()
  {
    QFETCH(int, cancelAt);
    QFETCH(double, height);
    FakeHost host;
    Volume& box = addBoxes(host);
    box.layers.assign(3, SliceLayer());
    box.layers[1].sliceZ = 4242;
    host.storage.supportStorage.gridWidth = 17;
    host.storage.supportStorage.grid.assign(5, {});
    host.cancelAtEstimate = cancelAt;
    const qglviewer::Quaternion before = box.vbo.frame.orientation();

    PrintOptimum search;
    QVERIFY(!search.optimize(&host, 1, 45, 0.4));
    QCOMPARE(host.estimates, cancelAt + 1);
    QCOMPARE(box.layers.size(), std::size_t(3));
    QCOMPARE(box.layers[1].sliceZ, 4242);
    QCOMPARE(host.storage.supportStorage.gridWidth, 17);
    QCOMPARE(host.storage.supportStorage.grid.size(), std::size_t(5));
    QVERIFY(box.changed);
    QVERIFY(std::fabs(search.cost_supportFilamentLength[cancelAt] - height) <= 2);
    // Candidate 0 from the saved orientation puts the model back.
    search.rotateModelSelected(0);
    QVERIFY(sameOrientation(box.vbo.frame.orientation(), before));
  }

  // A chosen candidate turns the saved orientation, not the current one, and the model
  // lies on the plate afterwards.
  void selectingTurnsFromTheSavedOrientation_data()
  {
    QTest::addColumn<int>("candidate");
    QTest::addColumn<QVector3D>("expectedSize");
    QTest::newRow("0") << 0 << QVector3D(10, 20, 30);
    QTest::newRow("1") << 1 << QVector3D(10, 20, 30);
    QTest::newRow("2") << 2 << QVector3D(10, 30, 20);
    QTest::newRow("3") << 3 << QVector3D(10, 30, 20);
    QTest::newRow("4") << 4 << QVector3D(30, 20, 10);
    QTest::newRow("5") << 5 << QVector3D(30, 20, 10);
  }
  void selectingTurnsFromTheSavedOrientation()
  {
    QFETCH(int, candidate);
    QFETCH(QVector3D, expectedSize);
    FakeHost host;
    Volume& box = addBoxes(host);
    PrintOptimum search;
    QVERIFY(search.optimize(&host, 1, 45, 0.4));
    search.rotateModelSelected(4);
    search.rotateModelSelected(candidate);
    QVERIFY2((size(box) - expectedSize).length() < 1e-3f,
             qPrintable(QString("%1 %2 %3").arg(size(box).x()).arg(size(box).y()).arg(size(box).z())));
    QVERIFY(std::fabs(box.vbo.calc_min_real().z()) < 1e-4f);
  }

  // What is narrower than 400 micrometres everywhere counts with its whole area; a wide
  // part counts nothing; an L of a wide and a thin arm counts only the thin arm.
  void thinRegionArea_data()
  {
    QTest::addColumn<QVector<QVector<QPoint>>>("outline");
    QTest::addColumn<double>("expected");  // square micrometres
    QTest::addColumn<double>("tolerance");
    QTest::newRow("thin wall 0.3 x 20 mm")
        << QVector<QVector<QPoint>>{{{0, 0}, {300, 0}, {300, 20000}, {0, 20000}}} << 300.0 * 20000 << 1.0;
    QTest::newRow("square 5 mm") << QVector<QVector<QPoint>>{{{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}}} << 0.0
                                 << 1.0;
    // The thin arm's end at the wide arm is partly given back by the growth: at most
    // 50 micrometres of its length.
    QTest::newRow("L with a thin arm")
        << QVector<QVector<QPoint>>{{{0, 0}, {5000, 0}, {5000, 5000}, {300, 5000}, {300, 15000}, {0, 15000}}}
        << 300.0 * 10000 << 300.0 * 400;
  }
  void thinRegionArea()
  {
    QFETCH(QVector<QVector<QPoint>>, outline);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    Volume volume = fixtures::box(FPoint3(0, 0, 0), FPoint3(1, 1, 1));
    volume.layers.assign(2, SliceLayer());
    for (SliceLayer& layer : volume.layers) {
      layer.parts.emplace_back();
      for (const QVector<QPoint>& polygon : outline) {
        ClipperLib::Path path;
        for (const QPoint& p : polygon) path.push_back({p.x(), p.y()});
        layer.parts.back().outline.paths.push_back(path);
      }
    }
    PrintOptimum search;
    search.volume = &volume;
    const double area = search.calcThickness();
    QVERIFY2(std::fabs(area - 2 * expected) <= 2 * tolerance, qPrintable(QString::number(area, 'f', 1)));
  }
};

TAVIKP_REGISTER_TEST(PrintOptimumTest);
#include "PrintOptimumTest.moc"
