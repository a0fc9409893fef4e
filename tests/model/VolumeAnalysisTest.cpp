#include "tests/support/TestSupport.h"
#include "tests/model/SolidFixtures.h"

#include "model/DataStorage.h"
#include "model/Volume.h"
#include "model/VolumeAnalysis.h"
#include "profile/ConfigSettings.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

using Outline = std::vector<ClipperLib::Path>;

// Rectangle of w x h micrometres with its lower left corner at (x, y), counter-clockwise.
ClipperLib::Path rectangle(ClipperLib::cInt x, ClipperLib::cInt y, ClipperLib::cInt w, ClipperLib::cInt h)
{
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// A regular polygon of n corners on a circle, micrometres; clockwise makes a hole.
ClipperLib::Path circle(double radius, int n, bool clockwise)
{
  ClipperLib::Path path;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n * (clockwise ? -1 : 1);
    path.push_back({static_cast<ClipperLib::cInt>(std::lround(radius * std::cos(a))),
                    static_cast<ClipperLib::cInt>(std::lround(radius * std::sin(a)))});
  }
  return path;
}

// An irregular outline with a hole: a star of random radii around a smaller square hole.
Outline irregularOutline(quint32 seed)
{
  QRandomGenerator random(seed);
  ClipperLib::Path star;
  const int n = 300;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double r = 8000 + random.bounded(4000);
    star.push_back({static_cast<ClipperLib::cInt>(r * std::cos(a)), static_cast<ClipperLib::cInt>(r * std::sin(a))});
  }
  ClipperLib::Path hole = rectangle(-3000, -3000, 6000, 6000);
  std::reverse(hole.begin(), hole.end());
  return {star, hole};
}

engine::Polygons polygons(const Outline& paths)
{
  engine::Polygons result;
  for (const ClipperLib::Path& path : paths) result.paths.push_back(path);
  return result;
}

// The window as the analysis sees it: a scene, the profiles, a slicer that puts prepared
// islands into every layer, and a progress display that cancels after a chosen step.
class FakeHost : public VolumeAnalysis::Host {
public:
  DataStorage storage;
  SliceProfileForCommon common;
  SliceProfile profile;
  ConfigSettings config;
  std::vector<engine::Polygons> layerOutlines;  // what each sliced layer holds
  QList<int> sliceArguments;
  QList<int> progressValues;
  int cancelAfter = -1;  // cancel once this many values were set; -1 never
  bool open = false;

  DataStorage& scene() override { return storage; }
  SliceProfileForCommon& commonProfile() override { return common; }
  SliceProfile& analysisProfile() override { return profile; }
  ConfigSettings& analysisConfig() override { return config; }
  void sliceVolume(Volume& volume, int firstZ, int layerThickness, bool keepOpen, bool stitching, bool repair,
                   int repairFlags) override
  {
    sliceArguments = {firstZ, layerThickness, keepOpen, stitching, repair, repairFlags};
    volume.layers.clear();
    for (std::size_t l = 0; l < layerOutlines.size(); ++l) {
      volume.layers.emplace_back();
      volume.layers.back().sliceZ = firstZ + static_cast<int>(l) * layerThickness;
      volume.layers.back().parts.emplace_back();
      volume.layers.back().parts.back().outline = layerOutlines[l];
    }
  }
  void beginProgress(const QString&, const QString&, int) override { open = true; }
  void setProgress(int value) override { progressValues << value; }
  bool progressCanceled() override { return cancelAfter >= 0 && progressValues.size() >= cancelAfter; }
  void endProgress() override { open = false; }
};

std::vector<float> colorOf(const QColor& color, std::size_t corners)
{
  std::vector<float> data;
  for (std::size_t i = 0; i < corners; ++i) {
    data.push_back(float(color.redF()));
    data.push_back(float(color.greenF()));
    data.push_back(float(color.blueF()));
  }
  return data;
}

}  // namespace

Q_DECLARE_METATYPE(Outline)

class VolumeAnalysisTest : public QObject {
  Q_OBJECT

private slots:
  // Every corner's ray runs along its bisector into the material and stops at the
  // nearest edge of the same island: across a thin wall, across a ring, never through
  // its hole.
  void cornersMeasureAcrossTheWall_data()
  {
    QTest::addColumn<Outline>("outline");
    QTest::addColumn<double>("lowest");   // mm
    QTest::addColumn<double>("highest");  // mm
    // The bisector of a right angle meets the far side after width x sqrt(2).
    const double diagonal = 0.3 * std::sqrt(2.0);
    QTest::newRow("0.3 x 20 mm rectangle")
        << Outline{rectangle(0, 0, 300, 20000)} << diagonal - 0.001 << diagonal + 0.001;
    // With 180 corners the chords lie at most r (1 - cos 1 degree) inside the circles.
    const double sag = 10 * (1 - std::cos(M_PI / 180));
    QTest::newRow("ring 10 / 9 mm") << Outline{circle(10000, 180, false), circle(9000, 180, true)} << 1 - sag - 0.002
                                    << 1 + sag + 0.002;
    QTest::newRow("square 5 mm") << Outline{rectangle(-2500, -2500, 5000, 5000)} << 5 * std::sqrt(2.0) - 0.001
                                 << 5 * std::sqrt(2.0) + 0.001;
  }
  void cornersMeasureAcrossTheWall()
  {
    QFETCH(Outline, outline);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    VolumeAnalysis analysis;
    std::vector<std::vector<double>> thickness;
    std::vector<std::vector<QVector2D>> normals;
    analysis.calcPartThickness(polygons(outline), thickness, normals);
    QCOMPARE(thickness.size(), outline.size());
    for (std::size_t p = 0; p < outline.size(); ++p) {
      QCOMPARE(thickness[p].size(), outline[p].size());
      for (std::size_t k = 0; k < thickness[p].size(); ++k) {
        const double t = thickness[p][k];
        if (t < lowest || t > highest)
          QFAIL(qPrintable(QString("polygon %1 corner %2 measures %3 mm").arg(p).arg(k).arg(t)));
        QVERIFY(std::fabs(normals[p][k].length() - 1.0f) < 1e-5f);
      }
    }
  }

  // The part's edges are sorted into cells for speed; the answers must be those of the
  // plain search over every edge of the island.
  void cellSearchAgreesWithThePlainSearch_data()
  {
    QTest::addColumn<Outline>("outline");
    QTest::newRow("star with a hole") << irregularOutline(7);
    QTest::newRow("another star") << irregularOutline(1234);
    QTest::newRow("ring") << Outline{circle(10000, 720, false), circle(9000, 500, true)};
    QTest::newRow("two thin slots") << Outline{rectangle(0, 0, 30000, 10000), [] {
                                                 ClipperLib::Path slot = rectangle(1000, 1000, 28000, 150);
                                                 std::reverse(slot.begin(), slot.end());
                                                 return slot;
                                               }()};
  }
  void cellSearchAgreesWithThePlainSearch()
  {
    QFETCH(Outline, outline);
    const engine::Polygons part = polygons(outline);
    VolumeAnalysis analysis;
    std::vector<std::vector<double>> fast;
    std::vector<std::vector<QVector2D>> normals;
    analysis.calcPartThickness(part, fast, normals);

    std::vector<std::vector<QVector2D>> cornerNormals(part.size());
    std::vector<std::vector<QVector2D>> edgeNormals(part.size());
    for (std::size_t p = 0; p < part.size(); ++p)
      VolumeAnalysis::calcPolygonNormals(part[p], cornerNormals[p], edgeNormals[p]);
    for (std::size_t p = 0; p < part.size(); ++p) {
      std::vector<double> plain;
      VolumeAnalysis::calcPolygonThickness(part[p], plain, part, cornerNormals[p], edgeNormals);
      QCOMPARE(plain.size(), fast[p].size());
      for (std::size_t k = 0; k < plain.size(); ++k)
        if (plain[k] != fast[p][k])
          QFAIL(qPrintable(QString("polygon %1 corner %2: %3 against %4").arg(p).arg(k).arg(fast[p][k]).arg(plain[k])));
    }
  }

  void projectToSegment_data()
  {
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QVector2D>("direction");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("distance");
    // The edge's normal is taken as its right normal (pointing out of material on its left).
    QTest::newRow("inside the edge") << QPoint(0, 0) << QVector2D(0, 1) << QPoint(100, 500) << QPoint(-100, 500) << 3
                                     << 500.0;
    QTest::newRow("at its start") << QPoint(0, 0) << QVector2D(0, 1) << QPoint(0, 500) << QPoint(-100, 500) << 1
                                  << 500.0;
    QTest::newRow("at its end") << QPoint(0, 0) << QVector2D(0, 1) << QPoint(100, 500) << QPoint(0, 500) << 2 << 500.0;
    QTest::newRow("beside the edge") << QPoint(0, 0) << QVector2D(0, 1) << QPoint(300, 500) << QPoint(100, 500) << 0
                                     << 0.0;
    QTest::newRow("behind the corner") << QPoint(0, 0) << QVector2D(0, 1) << QPoint(100, -500) << QPoint(-100, -500)
                                       << 0 << 0.0;
    QTest::newRow("edge starting on the corner")
        << QPoint(0, 0) << QVector2D(0, 1) << QPoint(0, 0) << QPoint(-100, 500) << 0 << 0.0;
    QTest::newRow("zero-length edge") << QPoint(0, 0) << QVector2D(0, 1) << QPoint(0, 500) << QPoint(0, 500) << 0
                                      << 0.0;
    QTest::newRow("edge parallel to the ray")
        << QPoint(0, 0) << QVector2D(0, 1) << QPoint(50, 100) << QPoint(50, 900) << 0 << 0.0;
  }
  void projectToSegment()
  {
    QFETCH(QPoint, corner);
    QFETCH(QVector2D, direction);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(int, code);
    QFETCH(double, distance);
    const ClipperLib::IntPoint s{start.x(), start.y()};
    const ClipperLib::IntPoint e{end.x(), end.y()};
    const QVector2D normal = QVector2D(float(e.Y - s.Y), float(s.X - e.X)).normalized();
    int hitCode = -1;
    QVector2D hit;
    const double t = VolumeAnalysis::projectToSegment({corner.x(), corner.y()}, direction, s, e, normal, hitCode, hit);
    QCOMPARE(hitCode, code);
    QVERIFY(std::isfinite(t));
    QCOMPARE(t, distance);
  }

  // Repeated corners and straight runs give edges of zero length and edges parallel to a
  // ray; they must never turn into non-finite thicknesses.
  void degenerateEdgesGiveFiniteThicknesses_data()
  {
    QTest::addColumn<Outline>("outline");
    QTest::newRow("repeated corner") << Outline{{{0, 0}, {300, 0}, {300, 0}, {300, 20000}, {0, 20000}}};
    QTest::newRow("straight runs") << Outline{{{0, 0}, {150, 0}, {300, 0}, {300, 10000}, {300, 20000}, {0, 20000}}};
    QTest::newRow("spike back on itself")
        << Outline{{{0, 0}, {5000, 0}, {5000, 5000}, {5000, 0}, {5000, 5000}, {0, 5000}}};
  }
  void degenerateEdgesGiveFiniteThicknesses()
  {
    QFETCH(Outline, outline);
    VolumeAnalysis analysis;
    std::vector<std::vector<double>> thickness;
    std::vector<std::vector<QVector2D>> normals;
    analysis.calcPartThickness(polygons(outline), thickness, normals);
    for (const std::vector<double>& polygon : thickness)
      for (double t : polygon) {
        QVERIFY(std::isfinite(t));
        QVERIFY(t > 0);
      }
  }

  // A corner is blue at or above the threshold and red below; the colour arrays follow.
  void colorsFollowTheThreshold_data()
  {
    QTest::addColumn<double>("threshold");
    QTest::addColumn<bool>("blue");
    const double measured = 0.3 * std::sqrt(2.0);
    QTest::newRow("0.40 mm") << 0.40 << true;
    QTest::newRow("0.45 mm") << 0.45 << false;
    QTest::newRow("just below the measure") << measured - 0.0005 << true;
    QTest::newRow("just above the measure") << measured + 0.0005 << false;
  }
  void colorsFollowTheThreshold()
  {
    QFETCH(double, threshold);
    QFETCH(bool, blue);
    FakeHost host;
    host.layerOutlines = {polygons({rectangle(0, 0, 300, 20000)}), polygons({rectangle(0, 0, 300, 20000)})};
    host.storage.volumes.push_back(fixtures::box(FPoint3(0, 0, 0), FPoint3(0.3, 20, 0.4)));
    Volume& volume = host.storage.volumes.back();
    volume.init();
    VolumeAnalysis analysis;
    analysis.mainWindow = &host;
    analysis.volume = &volume;
    analysis.slicing();
    QVERIFY(analysis.calcThickness());
    analysis.assignPolygonColor(threshold);

    const QColor expected = blue ? QColor(0, 0, 255) : QColor(255, 0, 0);
    QCOMPARE(analysis.colors.size(), std::size_t(2));
    QCOMPARE(analysis.colorData.size(), std::size_t(2));
    for (std::size_t l = 0; l < 2; ++l) {
      for (const QColor& color : analysis.colors[l][0][0]) QCOMPARE(color, expected);
      QCOMPARE(analysis.colorData[l][0][0], colorOf(expected, 4));
      // Positions in millimetres at the layer's slice height.
      const std::vector<float>& positions = analysis.vertexData[l][0][0];
      QCOMPARE(positions.size(), std::size_t(12));
      QCOMPARE(positions[3], 0.3f);
      QCOMPARE(positions[2], float(volume.layers[l].sliceZ * 0.001));
    }
  }

  // The model is placed in world coordinates and lowered onto the plate by at most
  // 999 micrometres, and the slicer gets the layer settings the profile converts into.
  void slicingPlacesTheModelAndUsesTheLayerSettings_data()
  {
    QTest::addColumn<double>("lift");      // mm above the plate
    QTest::addColumn<int>("lowestAfter");  // micrometres
    QTest::newRow("on the plate") << 0.0 << 0;
    QTest::newRow("3 micrometres up") << 0.003 << 0;
    QTest::newRow("2.5 mm up") << 2.5 << 2500 - 999;
  }
  void slicingPlacesTheModelAndUsesTheLayerSettings()
  {
    QFETCH(double, lift);
    QFETCH(int, lowestAfter);
    FakeHost host;
    host.common.layer_height.value = 0.2;
    host.common.layer0_thickness.value = 0.3;
    host.storage.volumes.push_back(fixtures::box(FPoint3(0, 0, 0), FPoint3(10, 10, 5)));
    Volume& volume = host.storage.volumes.back();
    volume.init();
    volume.vbo.translate(20, 30, -volume.vbo.calc_min_real().z() + lift);
    const int left = static_cast<int>(volume.vbo.calc_min_real().x() * 1000);
    VolumeAnalysis analysis;
    analysis.mainWindow = &host;
    analysis.volume = &volume;
    analysis.slicing();

    QVERIFY2(std::abs(volume.boxMin.z - lowestAfter) <= 1, qPrintable(QString::number(volume.boxMin.z)));
    QVERIFY(std::abs(volume.boxMin.x - left) <= 1);
    QCOMPARE(host.storage.boxMin.z, volume.boxMin.z);
    QCOMPARE(host.storage.sceneSize.x, volume.boxMax.x - volume.boxMin.x);
    QCOMPARE(host.config.layerThickness, 200);
    QCOMPARE(host.sliceArguments.value(0), host.config.initialLayerThickness - host.config.layerThickness / 2);
    QCOMPARE(host.sliceArguments.value(1), host.config.layerThickness);
  }

  // A cancel between layers ends the measure with false and builds nothing; the model's
  // layers stay as the slice left them.
  void cancelStopsBetweenLayers_data()
  {
    QTest::addColumn<int>("cancelAfter");
    QTest::newRow("after the first layer") << 1;
    QTest::newRow("before any layer") << 0;
    QTest::newRow("after the third layer") << 3;
  }
  void cancelStopsBetweenLayers()
  {
    QFETCH(int, cancelAfter);
    FakeHost host;
    for (int l = 0; l < 5; ++l) host.layerOutlines.push_back(polygons({rectangle(0, 0, 300 + 100 * l, 20000)}));
    host.storage.volumes.push_back(fixtures::box(FPoint3(0, 0, 0), FPoint3(1, 20, 1)));
    Volume& volume = host.storage.volumes.back();
    volume.init();
    VolumeAnalysis analysis;
    analysis.mainWindow = &host;
    analysis.volume = &volume;
    analysis.slicing();
    const std::size_t layers = volume.layers.size();
    const ClipperLib::Path third = volume.layers[2].parts[0].outline.paths[0];
    host.cancelAfter = cancelAfter;

    QVERIFY(!analysis.calcThickness());
    QVERIFY(!host.open);
    QCOMPARE(host.progressValues.size(), cancelAfter);
    QVERIFY(analysis.vertexData.empty());
    QCOMPARE(volume.layers.size(), layers);
    QVERIFY(volume.layers[2].parts[0].outline.paths[0] == third);

    host.cancelAfter = -1;
    host.progressValues.clear();
    QVERIFY(analysis.calcThickness());
    QCOMPARE(host.progressValues, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(analysis.vertexData.size(), layers);
  }

  // A face counts as overhang when its normal points down more steeply than the angle
  // (strictly); a face on the plate never does.
  void overhangFollowsTheAngle_data()
  {
    QTest::addColumn<double>("tilt");   // degrees the downward face leans from horizontal
    QTest::addColumn<double>("angle");  // threshold, degrees
    QTest::addColumn<bool>("onPlate");
    QTest::addColumn<bool>("overhang");
    QTest::newRow("flat down, 90") << 0.0 << 90.0 << false << false;
    QTest::newRow("flat down, 89") << 0.0 << 89.0 << false << true;
    QTest::newRow("45 degrees, 60") << 45.0 << 60.0 << false << false;
    QTest::newRow("45 degrees, 30") << 45.0 << 30.0 << false << true;
    QTest::newRow("on the plate, 0") << 0.0 << 0.0 << true << false;
  }
  void overhangFollowsTheAngle()
  {
    QFETCH(double, tilt);
    QFETCH(double, angle);
    QFETCH(bool, onPlate);
    QFETCH(bool, overhang);
    // One triangle facing down (clockwise seen from above), leaning by tilt about x, and
    // an upward one high above it.
    const double base = onPlate ? 0.0 : 5.0;
    std::vector<FPoint3> points{{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {0, 0, 20}, {10, 0, 20}, {0, 10, 20}};
    for (int i = 0; i < 3; ++i) {
      points[i] = fixtures::rotated(points[i], tilt, FPoint3(1, 0, 0));
      points[i].z += base;
    }
    Volume volume = fixtures::mesh(points, {{0, 1, 2}, {3, 4, 5}});
    volume.init();
    fixtures::placeAsLoaded(volume);
    VolumeAnalysis analysis;
    analysis.volume = &volume;
    analysis.initializeOverhang();
    QCOMPARE(analysis.faceNormals.size(), std::size_t(2));
    analysis.calcOverhangeRegion(angle);
    QCOMPARE(analysis.overhangFaces.size(), std::size_t(2));
    QCOMPARE(bool(analysis.overhangFaces[0]), overhang);
    QVERIFY(!analysis.overhangFaces[1]);
    // Three corners per face: red for an overhang, blue otherwise.
    QCOMPARE(analysis.overhangColorData.size(), std::size_t(18));
    const std::vector<float> first(analysis.overhangColorData.begin(), analysis.overhangColorData.begin() + 9);
    QCOMPARE(first, colorOf(overhang ? QColor(255, 0, 0) : QColor(0, 0, 255), 3));
  }

  void clearForgetsTheModelButKeepsTheOverhang()
  {
    Volume volume = fixtures::box(FPoint3(0, 0, 1), FPoint3(2, 2, 3));
    volume.init();
    VolumeAnalysis analysis;
    analysis.volume = &volume;
    analysis.volumeIndex = 4;
    analysis.thickness = {{{{1.0}}}};
    analysis.initializeOverhang();
    analysis.calcOverhangeRegion(60);
    analysis.clear();
    QVERIFY(!analysis.volume);
    QVERIFY(analysis.thickness.empty());
    QCOMPARE(analysis.volumeIndex, 4);
    QCOMPARE(analysis.faceNormals.size(), volume.faces.size());
    QCOMPARE(analysis.overhangFaces.size(), volume.faces.size());
  }
};

TAVIKP_REGISTER_TEST(VolumeAnalysisTest);
#include "VolumeAnalysisTest.moc"
