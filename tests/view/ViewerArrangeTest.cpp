#include "tests/support/TestSupport.h"
#include "tests/view/FakeViewerHost.h"
#include "tests/view/PlacementFixtures.h"

#include "common/PathFinder.h"
#include "model/Volume.h"
#include "profile/Profile.h"
#include "view/VboVolume.h"
#include "view/Viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace placementfixtures;

namespace {

QPointF boxCentre(const VboVolume& volume)
{
  const QVector3D middle = (low(volume) + high(volume)) / 2;
  return QPointF(middle.x(), middle.y());
}

// Adds a model as the window does on loading: parked off the plate, dropped, then the
// first centred and every later one arranged.
void loadLikeTheWindow(Viewer& viewer, FakeViewerHost& host, const Volume& model)
{
  VboVolume& view = add(host, model);
  const int n = static_cast<int>(host.dataStorage.volumes.size());
  viewer.selectVolume(n - 1);
  view.frame.setPosition(-1000, -1000, 0);
  viewer.OnPlatform();
  if (n == 1)
    viewer.BedCenter();
  else
    viewer.arrangeSelectedVolume();
  view.referenceFrame.setPosition(view.frame.position());
}

// An image with the given covered pixels, each in the colour of the model index given.
QImage imageWith(int width, int height, const std::vector<std::pair<QPoint, int>>& pixels)
{
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 0));
  for (const auto& pixel : pixels) image.setPixel(pixel.first, qRgb(pixel.second, 0, 255));
  return image;
}

std::vector<QPoint> coveredPixels(const QImage& image)
{
  std::vector<QPoint> pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qBlue(image.pixel(x, y)) != 0) pixels.emplace_back(x, y);
  return pixels;
}

// Covered pixels in the rectangle of columns [x0, x1) and rows [y0, y1), and in all.
int coveredIn(const QImage& image, int x0, int x1, int y0, int y1)
{
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += qBlue(image.pixel(x, y)) != 0 ? 1 : 0;
  return count;
}

}  // namespace

// Footprint images, the free-spot search, arranging models on the plate and the rendered
// thumbnails.
class ViewerArrangeTest : public QObject {
  Q_OBJECT

private slots:
  void dilationGrowsFourWays();
  void plateImagesMapMillimetresToPixels_data();
  void plateImagesMapMillimetresToPixels();
  void modelImageIsCutToItsBox();
  void sideViewLooksFromTheRight();
  void freeSpotIsTheNearestButNotTheTarget_data();
  void freeSpotIsTheNearestButNotTheTarget();
  void freeSpotOnAFullPlateOverlapsLeast();
  void freeTargetMovesTheModelOnePixelLeft();
  void secondCubeLandsBesideTheFirst();
  void manyCubesAreApartOrOverlapLeast_data();
  void manyCubesAreApartOrOverlapLeast();
  void fullPlateLeavesTheMarkToTheRangeCheck();
  void modelLargerThanThePlateGoesBesideTheTarget();
  void reArrangeAllStartsAtTheCentre_data();
  void reArrangeAllStartsAtTheCentre();
  void thumbnailHasTheMachineSizeAndATransparentBackground();
  void thumbnailFailuresLeaveNoPicture_data();
  void thumbnailFailuresLeaveNoPicture();
  void selectedModelThumbnail();
};

void ViewerArrangeTest::dilationGrowsFourWays()
{
  const QImage image = imageWith(7, 7, {{QPoint(3, 3), 5}, {QPoint(0, 0), 9}, {QPoint(5, 1), 7}});
  const QImage grown = Viewer::dilationImage(image);
  const std::vector<QPoint> expected = {QPoint(0, 0), QPoint(1, 0), QPoint(5, 0), QPoint(0, 1), QPoint(4, 1),
                                        QPoint(5, 1), QPoint(6, 1), QPoint(5, 2), QPoint(3, 2), QPoint(2, 3),
                                        QPoint(3, 3), QPoint(4, 3), QPoint(3, 4)};
  std::vector<QPoint> got = coveredPixels(grown);
  QCOMPARE(int(got.size()), int(expected.size()));
  for (const QPoint& p : expected)
    QVERIFY2(qBlue(grown.pixel(p)) != 0, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
  // A grown pixel takes the colour of the neighbour that covers it: the one above first.
  QCOMPARE(qRed(grown.pixel(3, 4)), 5);
  QCOMPARE(qRed(grown.pixel(5, 2)), 7);
  const QImage between = Viewer::dilationImage(imageWith(3, 3, {{QPoint(1, 0), 1}, {QPoint(0, 1), 2}}));
  QCOMPARE(qRed(between.pixel(1, 1)), 1);
  // Right comes before below.
  QCOMPARE(qRed(between.pixel(0, 0)), 1);
}

void ViewerArrangeTest::plateImagesMapMillimetresToPixels_data()
{
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("first");  // the first (selected) model is drawn
  QTest::addColumn<bool>("second");

  QTest::newRow("every model but the selected") << 1 << false << true;
  QTest::newRow("the selected model") << 2 << true << false;
  QTest::newRow("every model") << 0 << true << true;
}

void ViewerArrangeTest::plateImagesMapMillimetresToPixels()
{
  QFETCH(int, mode);
  QFETCH(bool, first);
  QFETCH(bool, second);
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  placeAt(add(host, box(10, 10, 10)), QVector3D(100, 95, 0));
  placeAt(add(host, box(20, 10, 4)), QVector3D(20, 150, 0));
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  const QImage image = viewer.saveToImageUpperView_all(mode);
  QCOMPARE(image.size(), QSize(210, 200));
  // Column c covers x from c to c + 1; row r covers y from 199 - r to 200 - r.
  QCOMPARE(coveredIn(image, 100, 110, 95, 105), first ? 100 : 0);
  QCOMPARE(coveredIn(image, 20, 40, 40, 50), second ? 200 : 0);
  QCOMPARE(coveredIn(image, 0, 210, 0, 200), (first ? 100 : 0) + (second ? 200 : 0));
  if (first) QCOMPARE(image.pixel(104, 99), qRgb(0, 0, 255));
  if (second) QCOMPARE(image.pixel(30, 45), qRgb(1, 0, 255));
}

void ViewerArrangeTest::modelImageIsCutToItsBox()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  // An L: a 30 x 20 box less its back-right 20 x 10 quarter, as two boxes merged.
  Volume model = box(10, 20, 5);
  Volume foot = box(20, 10, 5);
  for (VolumeVertex& v : foot.vertices) v.loadedPos.x += 10;
  model.merging(&foot);
  VboVolume& view = add(host, model);
  placeAt(view, QVector3D(50, 50, 0));
  Viewer viewer(nullptr);
  attach(viewer, host);

  const QImage image = viewer.saveToImageUpperView_one(0);
  QCOMPARE(image.size(), QSize(30, 20));
  QCOMPARE(coveredIn(image, 0, 10, 0, 20), 200);
  QCOMPARE(coveredIn(image, 10, 30, 10, 20), 200);
  QCOMPARE(coveredIn(image, 10, 30, 0, 10), 0);
  QVERIFY(viewer.saveToImageUpperView_one(1).isNull());
}

void ViewerArrangeTest::sideViewLooksFromTheRight()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  placeAt(add(host, box(10, 10, 20)), QVector3D(100, 30, 0));
  placeAt(add(host, box(10, 10, 20)), QVector3D(100, 150, 0));
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  const QImage image = viewer.checkUpperFrontRegionImage();
  QCOMPARE(image.size(), QSize(200, 195));
  // Column c covers y from c to c + 1, row r covers z from 194 - r to 195 - r.
  QCOMPARE(coveredIn(image, 30, 40, 175, 195), 200);
  QCOMPARE(coveredIn(image, 0, 200, 0, 195), 200);
}

void ViewerArrangeTest::freeSpotIsTheNearestButNotTheTarget_data()
{
  QTest::addColumn<QPointF>("target");
  QTest::addColumn<QPoint>("centre");

  // A 4 x 2 footprint (centre offset (2, 1)) on a 20 x 10 plate whose columns 8 to 11 are
  // taken in rows 0 to 5.
  QTest::newRow("target free: the nearest other spot, smallest column first") << QPointF(4, 5) << QPoint(3, 5);
  QTest::newRow("target taken: the nearest side of the obstacle") << QPointF(10, 4) << QPoint(10, 7);
  QTest::newRow("target taken: equally near sides, smallest column first") << QPointF(10, 3) << QPoint(6, 3);
  QTest::newRow("between whole pixels") << QPointF(15.4, 2.5) << QPoint(15, 2);
}

void ViewerArrangeTest::freeSpotIsTheNearestButNotTheTarget()
{
  QFETCH(QPointF, target);
  QFETCH(QPoint, centre);
  std::vector<std::pair<QPoint, int>> taken;
  for (int x = 8; x < 12; ++x)
    for (int y = 0; y < 6; ++y) taken.push_back({QPoint(x, y), 3});
  const QImage plate = imageWith(20, 10, taken);
  const QImage footprint = imageWith(4, 2,
                                     {{QPoint(0, 0), 0},
                                      {QPoint(1, 0), 0},
                                      {QPoint(2, 0), 0},
                                      {QPoint(3, 0), 0},
                                      {QPoint(0, 1), 0},
                                      {QPoint(1, 1), 0},
                                      {QPoint(2, 1), 0},
                                      {QPoint(3, 1), 0}});
  const Viewer::SpotChoice spot = Viewer::findFreeSpot(plate, footprint, target);
  QVERIFY(spot.free);
  QCOMPARE(spot.centre, centre);
  QCOMPARE(spot.offset, centre - QPoint(2, 1));
}

void ViewerArrangeTest::freeSpotOnAFullPlateOverlapsLeast()
{
  // Everything is taken but for a notch; a U-shaped footprint fits around the single
  // taken pixel in the middle of the notch.
  std::vector<std::pair<QPoint, int>> taken;
  for (int x = 0; x < 12; ++x)
    for (int y = 0; y < 8; ++y)
      if (!(x >= 4 && x < 7 && y >= 2 && y < 4) || (x == 5 && y == 2)) taken.push_back({QPoint(x, y), 1});
  const QImage plate = imageWith(12, 8, taken);
  const QImage footprint =
      imageWith(3, 2, {{QPoint(0, 0), 0}, {QPoint(2, 0), 0}, {QPoint(0, 1), 0}, {QPoint(1, 1), 0}, {QPoint(2, 1), 0}});
  Viewer::SpotChoice spot = Viewer::findFreeSpot(plate, footprint, QPointF(0, 0));
  QVERIFY(spot.free);
  QCOMPARE(spot.offset, QPoint(4, 2));

  // With the notch closed there is no free spot: the least overlapping one is taken.
  std::vector<std::pair<QPoint, int>> full = taken;
  full.push_back({QPoint(4, 3), 1});
  spot = Viewer::findFreeSpot(imageWith(12, 8, full), footprint, QPointF(0, 0));
  QVERIFY(!spot.free);
  QCOMPARE(spot.offset, QPoint(4, 2));
}

void ViewerArrangeTest::freeTargetMovesTheModelOnePixelLeft()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& view = add(host, box(10, 10, 10));
  placeAt(view, QVector3D(20, 20, 0));
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.arrangeSelectedVolume();
  QCOMPARE(boxCentre(view), QPointF(104, 100));
  QVERIFY(!view.outOfRange);
}

void ViewerArrangeTest::secondCubeLandsBesideTheFirst()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  host.configs = {ConfigSettings()};
  Viewer viewer(nullptr);
  attach(viewer, host);
  loadLikeTheWindow(viewer, host, box(10, 10, 10));
  loadLikeTheWindow(viewer, host, box(10, 10, 10));

  const VboVolume& first = at(host, 0);
  const VboVolume& second = at(host, 1);
  QCOMPARE(boxCentre(first), QPointF(105, 100));
  // Three steps of growth keep at least 3 mm, and the nearest such spot is no farther.
  const double gap = footprintGap(first, second);
  QVERIFY2(gap >= 3.0 && gap < 4.0, qPrintable(QString::number(gap)));
  QCOMPARE(boxCentre(second).y(), 100.0);
  QCOMPARE(low(second).z(), 0.0f);
  QVERIFY(!first.outOfRange);
  QVERIFY(!second.outOfRange);
}

void ViewerArrangeTest::manyCubesAreApartOrOverlapLeast_data()
{
  QTest::addColumn<double>("side");
  QTest::addColumn<bool>("allFit");

  QTest::newRow("twenty 20 mm cubes") << 20.0 << true;
  QTest::newRow("twenty 40 mm cubes, more than the plate holds") << 40.0 << false;
}

// Cubes that fit keep apart; those that do not lie on the plate where they overlap least.
// Either way a cube is marked only when the printable-area check marks it: a full plate
// does not make a cube that lies inside the printable area unprintable.
void ViewerArrangeTest::manyCubesAreApartOrOverlapLeast()
{
  QFETCH(double, side);
  QFETCH(bool, allFit);
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  host.configs = {ConfigSettings()};
  Viewer viewer(nullptr);
  attach(viewer, host);
  for (int i = 0; i < 20; ++i) loadLikeTheWindow(viewer, host, box(side, side, side));

  int overlaps = 0;
  for (int i = 0; i < 20; ++i) {
    VboVolume& a = at(host, i);
    QVERIFY2(low(a).x() >= 0 && low(a).y() >= 0 && high(a).x() <= 210 && high(a).y() <= 200,
             qPrintable(QString("%1: %2").arg(i).arg(text(low(a)))));
    const bool arranged = a.outOfRange;
    viewer.checkVolumeRange(&a);
    QCOMPARE(a.outOfRange, arranged);
    for (int j = 0; j < i; ++j)
      if (footprintGap(a, at(host, j)) <= 0) ++overlaps;
  }
  QCOMPARE(overlaps == 0, allFit);
}

// Four blocks cover the plate but for an 8 mm hole at the bed centre: a 10 mm cube has no
// free place and goes where it overlaps least, over the hole (the first of equal spots),
// well inside the printable area. It stays a model the range check accepts, not one
// forced out of range.
void ViewerArrangeTest::fullPlateLeavesTheMarkToTheRangeCheck()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  host.configs = {ConfigSettings()};
  Viewer viewer(nullptr);
  attach(viewer, host);
  const double cx = viewer.bedBoxCenter[0];
  const double cy = viewer.bedBoxCenter[1];
  centreAt(add(host, box(300, 400, 5)), cx - 4 - 150, cy);
  centreAt(add(host, box(300, 400, 5)), cx + 4 + 150, cy);
  centreAt(add(host, box(8, 300, 5)), cx, cy - 4 - 150);
  centreAt(add(host, box(8, 300, 5)), cx, cy + 4 + 150);
  VboVolume& cube = add(host, box(10, 10, 10));
  viewer.selectVolume(4);
  cube.frame.setPosition(-1000, -1000, 0);
  viewer.OnPlatform();
  viewer.arrangeSelectedVolume();

  const QPointF centre = boxCentre(cube);
  QVERIFY2(std::abs(centre.x() - cx) <= 5 && std::abs(centre.y() - cy) <= 5,
           qPrintable(QString("%1, %2").arg(centre.x()).arg(centre.y())));
  double nearest = footprintGap(cube, at(host, 0));
  for (int i = 1; i < 4; ++i) nearest = std::min(nearest, footprintGap(cube, at(host, i)));
  QVERIFY2(nearest < 0, qPrintable(QString::number(nearest)));  // it does overlap a block
  QVERIFY(!cube.outOfRange);
  QCOMPARE(viewer.checkVolumeRange(&cube), 1);
}

void ViewerArrangeTest::modelLargerThanThePlateGoesBesideTheTarget()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& view = add(host, box(250, 50, 10));
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.arrangeSelectedVolume(QVector3D(60, 80, 0));
  QCOMPARE(boxCentre(view), QPointF(60 + 25, 80 - 5));
  QVERIFY(view.outOfRange);
}

void ViewerArrangeTest::reArrangeAllStartsAtTheCentre_data()
{
  QTest::addColumn<bool>("replication");
  QTest::addColumn<int>("models");
  QTest::addColumn<QPointF>("centre");

  QTest::newRow("one model") << false << 1 << QPointF(105, 100);
  QTest::newRow("one model, replication") << true << 1 << QPointF(52.5, 100);
  QTest::newRow("three models") << false << 3 << QPointF(105, 100);
}

void ViewerArrangeTest::reArrangeAllStartsAtTheCentre()
{
  QFETCH(bool, replication);
  QFETCH(int, models);
  QFETCH(QPointF, centre);
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  host.replication = replication;
  for (int i = 0; i < models; ++i) placeAt(add(host, box(30, 20, 10)), QVector3D(5 + 8 * i, 7, 6));
  Viewer viewer(nullptr);
  attach(viewer, host);

  viewer.reArrangeAll();
  QCOMPARE(boxCentre(at(host, 0)), centre);
  for (int i = 0; i < models; ++i) {
    const VboVolume& a = at(host, i);
    QCOMPARE(a.referenceFrame.position(), a.frame.position());
    QCOMPARE(low(a).z(), 0.0f);
    QVERIFY(!a.outOfRange);
    for (int j = 0; j < i; ++j) QVERIFY(footprintGap(a, at(host, j)) > 0);
  }
  QCOMPARE(viewer.selectedVolume, models - 1);
}

void ViewerArrangeTest::thumbnailHasTheMachineSizeAndATransparentBackground()
{
  ScopedMachine machine("TP-100");
  QTemporaryDir data;
  PathFinder::ScopedInstance folder(data.path());
  FakeViewerHost host;
  // Two parts in their own colours.
  Volume model = box(30, 20, 15);
  Volume second = box(15, 20, 30);
  for (VolumeVertex& v : second.vertices) v.loadedPos.x += 40;
  model.merging(&second);
  model.parts[0].color = QColor(200, 40, 40);
  model.parts[1].color = QColor(40, 160, 40);
  centreAt(add(host, model), 105, 100);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.resize(400, 300);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  tavikp::test::saveScreenshot(viewer, "ViewerArrange_thumbnailScene");

  const int width = Profile::machineProfile.thumbnail_image_width.value;
  const int height = Profile::machineProfile.thumbnail_image_height.value;
  QVERIFY(viewer.saveThumbnail(width, height));
  const QString path = data.filePath("Thumbnail.png");
  const QImage image(path);
  QCOMPARE(image.size(), QSize(width, height));
  QVERIFY(image.hasAlphaChannel());
  QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(image.pixel(width - 1, height - 1)), 0);
  QCOMPARE(qAlpha(image.pixel(width / 2, height / 2)), 255);
  // Each part shows in its own colour: a reddish and a greenish region.
  bool red = false;
  bool green = false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) != 255) continue;
      red = red || (qRed(p) > 2 * qGreen(p) && qRed(p) > 60);
      green = green || (qGreen(p) > 2 * qRed(p) && qGreen(p) > 60);
    }
  }
  QVERIFY(red);
  QVERIFY(green);
  QFile::remove(tavikp::test::buildDir() + "/screenshots/ViewerArrange_thumbnail.png");
  QVERIFY(QFile::copy(path, tavikp::test::buildDir() + "/screenshots/ViewerArrange_thumbnail.png"));
}

void ViewerArrangeTest::thumbnailFailuresLeaveNoPicture_data()
{
  QTest::addColumn<bool>("withModel");
  QTest::addColumn<bool>("shown");  // the view has a GL context
  QTest::addColumn<bool>("folderInTheWay");
  QTest::addColumn<int>("width");

  QTest::newRow("no model") << false << true << false << 300;
  QTest::newRow("no GL context") << true << false << false << 300;
  QTest::newRow("no size") << true << true << false << 0;
  QTest::newRow("a folder where the file goes") << true << true << true << 300;
}

void ViewerArrangeTest::thumbnailFailuresLeaveNoPicture()
{
  QFETCH(bool, withModel);
  QFETCH(bool, shown);
  QFETCH(bool, folderInTheWay);
  QFETCH(int, width);
  ScopedMachine machine("TP-100");
  QTemporaryDir data;
  PathFinder::ScopedInstance folder(data.path());
  const QString path = data.filePath("Thumbnail.png");
  if (folderInTheWay) {
    QVERIFY(QDir(data.path()).mkdir("Thumbnail.png"));
  } else {
    // A picture of an earlier slice that must not reach the next job's header.
    QImage old(8, 8, QImage::Format_ARGB32);
    old.fill(Qt::red);
    QVERIFY(old.save(path));
  }
  FakeViewerHost host;
  if (withModel) centreAt(add(host, box(10, 10, 10)), 105, 100);
  Viewer viewer(nullptr);
  attach(viewer, host);
  if (shown) {
    viewer.resize(200, 150);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  }

  QVERIFY(!viewer.saveThumbnail(width, 360));
  if (folderInTheWay)
    QVERIFY(QFileInfo(path).isDir());
  else
    QVERIFY(!QFileInfo::exists(path));
}

void ViewerArrangeTest::selectedModelThumbnail()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  centreAt(add(host, box(10, 10, 10)), 105, 100);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.resize(200, 150);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));

  QVERIFY(viewer.saveThumbnail_SelectedVolume().isNull());
  viewer.selectVolume(0);
  const QImage image = viewer.saveThumbnail_SelectedVolume();
  QCOMPARE(image.size(), QSize(250, 250));
  QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(image.pixel(125, 125)), 255);
}

TAVIKP_REGISTER_TEST(ViewerArrangeTest);
#include "ViewerArrangeTest.moc"
