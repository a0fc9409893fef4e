#include "tests/support/TestSupport.h"
#include "tests/view/FakeViewerHost.h"
#include "tests/view/ViewFixtures.h"

#include "common/Logger.h"
#include "common/PathFinder.h"
#include "engine/gcode/PathType.h"
#include "model/Volume.h"
#include "profile/CartridgeInfo.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "view/PickCode.h"
#include "view/VboVolume.h"
#include "view/Viewer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QTemporaryDir>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(std::vector<ColoredLayer>)

namespace {

QString machineFile(const QString& model)
{
  return QDir::cleanPath(tavikp::test::dataDir() + "/../../resources/profile/" + model + "/machine_setting_value.ini");
}

QString logPath() { return PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log")); }

QStringList logLines()
{
  QFile log(logPath());
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A view on a fake window, shown at a fixed size, with the machine geometry of
// Profile::machineProfile.
class ShownViewer {
public:
  FakeViewerHost host;
  Viewer viewer{nullptr};

  explicit ShownViewer(const QSize& size = QSize(800, 600))
  {
    viewer.mainWindow = &host;
    viewer.document = &host;
    viewer.setMode(ViewMode::Normal);
    viewer.setMachineSize();
    viewer.resize(size);
  }

  bool show()
  {
    viewer.show();
    return QTest::qWaitForWindowExposed(&viewer) && viewer.isValid();
  }

  // Adds a model to the scene with its box centre at the given world point.
  Volume& add(const Volume& model, const qglviewer::Vec& centre)
  {
    host.dataStorage.volumes.push_back(model);
    Volume& volume = host.dataStorage.volumes.back();
    volume.init();
    volume.vbo.translate(centre.x, centre.y, centre.z);
    return volume;
  }

  Volume& volume(int i) { return *std::next(host.dataStorage.volumes.begin(), i); }

  QImage frame() { return viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

  // Device pixel (y down) where a world point appears.
  QPoint pixelOf(const qglviewer::Vec& world) const
  {
    // The camera keeps the matrices of the last frame until asked.
    viewer.camera()->computeProjectionMatrix();
    viewer.camera()->computeModelViewMatrix();
    const qglviewer::Vec p = viewer.camera()->projectedCoordinatesOf(world);
    return QPoint(qRound(p.x), qRound(p.y)) * viewer.devicePixelRatio();
  }

  qglviewer::Vec bedCentre(double z) const { return qglviewer::Vec(viewer.bedBoxCenter[0], viewer.bedBoxCenter[1], z); }

  // The picking code under a device pixel of the last frame; the background when nothing
  // was drawn there.
  PickCode pickAt(const QPoint& point)
  {
    viewer.refreshPickImage();
    unsigned char code[4] = {0, 0, 0, 0};
    float world[3] = {0, 0, 0};
    const bool hit = viewer.readPixelFBO(viewer.pickFbo, point, world, code);
    const PickCode read(code[0], code[1], code[2], code[3]);
    return hit ? read : PickCode();
  }

  // Fills a framebuffer with one colour from outside the frame.
  void fill(QOpenGLFramebufferObject* fbo, const QColor& colour)
  {
    viewer.makeCurrent();
    QOpenGLFunctions* gl = viewer.context()->functions();
    fbo->bind();
    gl->glClearColor(colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF());
    gl->glClear(GL_COLOR_BUFFER_BIT);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, viewer.defaultFramebufferObject());
    viewer.doneCurrent();
  }

  // The picking image as a pick after the last frame sees it.
  QImage pickImage()
  {
    viewer.refreshPickImage();
    return image(viewer.pickFbo);
  }

  QImage image(QOpenGLFramebufferObject* fbo)
  {
    viewer.makeCurrent();
    const QImage image = fbo->toImage();
    viewer.context()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, viewer.defaultFramebufferObject());
    viewer.doneCurrent();
    return image;
  }
};

// Saves what the view shows into build/screenshots/<name>.png. The frame is read from the
// view's own framebuffer: a widget grab would send the text that the view paints over
// its frame into the grab's pixmap, underneath the frame.
void saveViewScreenshot(Viewer& viewer, const QString& name)
{
  const QString folder = tavikp::test::buildDir() + QStringLiteral("/screenshots");
  QVERIFY(QDir().mkpath(folder));
  QVERIFY(viewer.grabFramebuffer().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Changes of the scene between two frames, or between a frame and a pick.
enum class SceneChange {
  None,
  Move,       // model 0 moved 40 mm back
  Rotate,     // model 0 turned a quarter about z
  Scale,      // model 0 stretched three times along y
  Add,        // a cube added 50 mm behind the bed centre
  Delete,     // model 0 deleted, so model 1 becomes model 0
  Camera,     // the camera moved 60 mm to the right
  Resize,     // the view made 600 x 450
  Select,     // model 0 selected and hovered
  PartColour  // part 0 of model 0 given a colour of its own
};

// Two models on the plate, seen from above: model 0 a bar of three 10 mm cubes (parts 0
// to 2) along x, 30 mm left of the bed centre; model 1 a 10 mm cube 30 mm right of it.
void addBarAndCube(ShownViewer& shown)
{
  shown.add(viewfixtures::cubeGrid(3, 1, 10, 10), shown.bedCentre(5) + qglviewer::Vec(-30, 0, 0));
  shown.add(viewfixtures::cube(10), shown.bedCentre(5) + qglviewer::Vec(30, 0, 0));
}

// Makes the change; false when the view did not take it.
bool changeScene(ShownViewer& shown, SceneChange change)
{
  Viewer& viewer = shown.viewer;
  switch (change) {
    case SceneChange::None:
      return true;
    case SceneChange::Move:
      return shown.volume(0).vbo.translate(0, 40, 0);
    case SceneChange::Rotate:
      return shown.volume(0).vbo.rotate_global(90, 0, 0, 1);
    case SceneChange::Scale:
      return shown.volume(0).vbo.setScale(1, 3, 1);
    case SceneChange::Add:
      shown.add(viewfixtures::cube(10), shown.bedCentre(5) + qglviewer::Vec(0, 50, 0));
      return true;
    case SceneChange::Delete:
      shown.host.dataStorage.volumes.pop_front();
      return true;
    case SceneChange::Camera:
      viewer.camera()->setPosition(viewer.camera()->position() + qglviewer::Vec(60, 0, 0));
      return true;
    case SceneChange::Resize:
      viewer.resize(600, 450);
      return QTest::qWaitFor(
          [&viewer] { return viewer.pickFbo && viewer.pickFbo->width() == 600 * viewer.devicePixelRatio(); });
    case SceneChange::Select:
      viewer.selectVolume(0);
      return viewer.selectedVolume == 0;
    case SceneChange::PartColour:
      shown.volume(0).parts.front().color = QColor(10, 200, 30);
      return true;
  }
  return false;
}

int hueOf(QRgb pixel) { return QColor(pixel).hsvHue(); }

int hueDistance(int a, int b)
{
  const int d = std::abs(a - b) % 360;
  return std::min(d, 360 - d);
}

bool isGrey(QRgb pixel, int tolerance = 3)
{
  const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  return high - low <= tolerance;
}

QString describe(QRgb pixel) { return QString("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel)); }

// Bright lines crossed along a row of the image between two x positions (device pixels):
// runs of pixels clearly brighter than the row's median.
int brightRuns(const QImage& image, int y, int fromX, int toX)
{
  std::vector<int> grey;
  for (int x = fromX; x <= toX; ++x) grey.push_back(qGray(image.pixel(x, y)));
  std::vector<int> sorted = grey;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const int median = sorted[sorted.size() / 2];
  int runs = 0;
  bool inside = false;
  for (int value : grey) {
    const bool bright = value > median + 6;
    if (bright && !inside) ++runs;
    inside = bright;
  }
  return runs;
}

// Same, down a column.
int brightRunsDown(const QImage& image, int x, int fromY, int toY)
{
  QTransform turn;
  turn.rotate(90);
  const QImage turned = image.transformed(turn);
  // The column x becomes row x, and y becomes width - 1 - y.
  return brightRuns(turned, x, turned.width() - 1 - toY, turned.width() - 1 - fromY);
}

// Frames of the plate, the models and the selection outline only, its mask taken either
// from the stencil that the models' pass leaves or from a second drawing of the marked
// models, as a framebuffer without a stencil needs.
class MaskPathViewer : public Viewer {
public:
  using Viewer::Viewer;
  bool maskFromStencil = true;
  bool stencilUsed = false;  // the last frame's mask came from the stencil

protected:
  void draw() override
  {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    drawGridBox();
    stencilUsed = maskFromStencil && framebufferHasStencil();
    drawMeshs(stencilUsed ? outlinedVolumes() : std::vector<VboVolume*>());
    drawOutline2(stencilUsed);
    glPopMatrix();
    glPopAttrib();
  }
};

}  // namespace

Q_DECLARE_METATYPE(SceneChange)

class ViewerDrawTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void init();
  void cleanup();

  void emptyPlateShowsGridStripAndMarker_data();
  void emptyPlateShowsGridStripAndMarker();
  void cornerAxisShowsThreeColouredArrows();
  void replicationReservesTheRightHalf_data();
  void replicationReservesTheRightHalf();
  void rearCornerRegionsFollowThePrinterModel_data();
  void rearCornerRegionsFollowThePrinterModel();
  void frontUpperRegionShownForAnOutOfRangeSelection_data();
  void frontUpperRegionShownForAnOutOfRangeSelection();
  void modelShowsItsCartridgeColourOrGrey_data();
  void modelShowsItsCartridgeColourOrGrey();
  void drawModeFollowsTheWindowButtons_data();
  void drawModeFollowsTheWindowButtons();
  void modelsSinkByTheSinkInForce_data();
  void modelsSinkByTheSinkInForce();
  void layerViewDrawsLiftedGhostsAboveTheLayer();
  void layerViewDrawsTheToolPathPreview();
  void pickingImageCarriesDistinctCodes_data();
  void pickingImageCarriesDistinctCodes();
  void outlineColourTurnsTheHue_data();
  void outlineColourTurnsTheHue();
  void outlineThicknessFollowsCameraDistance_data();
  void outlineThicknessFollowsCameraDistance();
  void selectionOutlineSurroundsTheSilhouette_data();
  void selectionOutlineSurroundsTheSilhouette();
  void outlinePassRunsOnlyForAMarkedModel_data();
  void outlinePassRunsOnlyForAMarkedModel();
  void keptOutlineMatchesOneDrawnAnew_data();
  void keptOutlineMatchesOneDrawnAnew();
  void outlineReachesEveryEdgeOfTheSilhouette_data();
  void outlineReachesEveryEdgeOfTheSilhouette();
  void outlineMaskFromTheStencilMatchesADrawnOne_data();
  void outlineMaskFromTheStencilMatchesADrawnOne();
  void pickSeesEveryChangeOfTheScene_data();
  void pickSeesEveryChangeOfTheScene();
  void pickingImageRedrawnOnlyAfterAChange_data();
  void pickingImageRedrawnOnlyAfterAChange();
  void framesUploadOnlyWhatChanged_data();
  void framesUploadOnlyWhatChanged();
  void partHighlightNeedsAValidModel_data();
  void partHighlightNeedsAValidModel();
  void unusableShaderSkipsTheOutline_data();
  void unusableShaderSkipsTheOutline();
  void cameraPresets_data();
  void cameraPresets();
  void presetsNeedTheWindow();
  void fittingKeepsModelsInView_data();
  void fittingKeepsModelsInView();
  void fittingAnEmptySceneLooksAtThePlate();
  void fileNameOverlayLines_data();
  void fileNameOverlayLines();
  void fileNameOverlayDrawnUnlessSlicing_data();
  void fileNameOverlayDrawnUnlessSlicing();

private:
  MachineData savedMachine;
};

void ViewerDrawTest::initTestCase()
{
  // The log goes to the data folder, which only the program's start-up creates.
  PathFinder::CreateApplicationLocationDirectory();
  Logger::GetInstance() << "ViewerDrawTest" << std::endl;
  QVERIFY2(QFile::exists(logPath()), "the program log is not written");
}

void ViewerDrawTest::init()
{
  savedMachine = Profile::machineProfile;
  QVERIFY(
      MachineProfile().SetMachineDataDefault2(machineFile("TP-100").toUtf8().constData(), &Profile::machineProfile));
  CartridgeInfo::cartInit(2);
}

void ViewerDrawTest::cleanup()
{
  Profile::machineProfile = savedMachine;
  CartridgeInfo::cartInit(2);
}

void ViewerDrawTest::emptyPlateShowsGridStripAndMarker_data()
{
  QTest::addColumn<QSize>("machine");  // width, depth, mm
  QTest::addColumn<int>("offset");     // bed offset on both axes, mm
  QTest::addColumn<int>("linesAcross");
  QTest::addColumn<int>("linesAlong");

  QTest::newRow("TP-100") << QSize(210, 200) << 0 << 20 << 19;
  // A strip narrower than a cell at the far edge still gets its line.
  QTest::newRow("215 x 123 mm") << QSize(215, 123) << 0 << 21 << 12;
  QTest::newRow("with bed offsets") << QSize(150, 120) << 15 << 14 << 11;
}

void ViewerDrawTest::emptyPlateShowsGridStripAndMarker()
{
  QFETCH(QSize, machine);
  QFETCH(int, offset);
  QFETCH(int, linesAcross);
  QFETCH(int, linesAlong);

  Profile::machineProfile.machine_width.value = machine.width();
  Profile::machineProfile.machine_depth.value = machine.height();
  Profile::machineProfile.machine_width_offset.value = offset;
  Profile::machineProfile.machine_depth_offset.value = offset;
  ShownViewer shown;
  QVERIFY(shown.show());
  shown.viewer.TopView();
  const QImage frame = shown.frame();
  if (QTest::currentDataTag() == QLatin1String("TP-100")) saveViewScreenshot(shown.viewer, "ViewerDraw_emptyPlate");
  QCOMPARE(shown.viewer.gridCountX, linesAcross + 1);

  const Viewer& v = shown.viewer;
  const double cell = v.gridCellSize;
  // Halfway between two lines of the other direction, inside the bed's edges, which the
  // bed box draws as lines too.
  const double margin = 3;
  const QPoint left = shown.pixelOf({offset + margin, offset + 2.5 * cell, 0});
  const QPoint right = shown.pixelOf({offset + machine.width() - margin, offset + 2.5 * cell, 0});
  QCOMPARE(brightRuns(frame, left.y(), left.x(), right.x()), linesAcross);
  const QPoint front = shown.pixelOf({offset + 2.5 * cell, offset + margin, 0});
  const QPoint back = shown.pixelOf({offset + 2.5 * cell, offset + machine.height() - margin, 0});
  QCOMPARE(brightRunsDown(frame, front.x(), back.y(), front.y()), linesAlong);
  // A line lies where the cell count puts it, and none halfway.
  const QPoint onLine = shown.pixelOf({offset + 3 * cell, offset + 2.5 * cell, 0});
  const QPoint between = shown.pixelOf({offset + 3.5 * cell, offset + 2.5 * cell, 0});
  const auto brightest = [&frame](const QPoint& p) {
    return std::max(
        {qGray(frame.pixel(p)), qGray(frame.pixel(p + QPoint(1, 0))), qGray(frame.pixel(p - QPoint(1, 0)))});
  };
  QVERIFY2(brightest(onLine) > qGray(frame.pixel(between)) + 6,
           qPrintable(describe(frame.pixel(onLine)) + " " + describe(frame.pixel(between))));

  // The dark strip along the front edge of the plate and the marker below the bed's middle.
  const QColor strip(21, 50, 67);
  QCOMPARE(QColor(frame.pixel(shown.pixelOf({v.plateWidth / 4.0, -0.2 * cell, 0}))), strip);
  const double middle = offset + machine.width() / 2.0;
  const double markerTip = -(std::sqrt(3.0) / 2) * cell - 0.1 * cell;
  const qglviewer::Vec markerCentre(middle, (2 * -0.3 * cell + markerTip) / 3, 0);
  QCOMPARE(QColor(frame.pixel(shown.pixelOf(markerCentre))), strip);
  // The marker is a single one, under the middle of the bed.
  QVERIFY(QColor(frame.pixel(shown.pixelOf({middle - 2 * cell, markerCentre.y, 0}))) != strip);
}

void ViewerDrawTest::cornerAxisShowsThreeColouredArrows()
{
  ShownViewer shown;
  QVERIFY(shown.show());
  const QImage frame = shown.frame();
  const int ratio = shown.viewer.devicePixelRatio();
  const QRect corner(0, frame.height() - 100 * ratio, 100 * ratio, 100 * ratio);
  const auto hasHue = [&frame](const QRect& area, int hue) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c(frame.pixel(x, y));
        if (c.hsvSaturation() > 120 && hueDistance(c.hsvHue(), hue) <= 10) return true;
      }
    return false;
  };
  QVERIFY2(hasHue(corner, 240), "no blue z arrow");
  QVERIFY2(hasHue(corner, 0), "no red x arrow");
  QVERIFY2(hasHue(corner, 120), "no green y arrow");
  // The triad stays in its corner.
  QVERIFY(!hasHue(corner.translated(0, -120 * ratio), 240));
}

void ViewerDrawTest::replicationReservesTheRightHalf_data()
{
  QTest::addColumn<bool>("replication");
  QTest::addColumn<int>("linesLeftHalf");
  QTest::addColumn<int>("linesRightHalf");

  QTest::newRow("single print") << false << 10 << 10;
  // int(21 x 0.5 + 0.9) - 1 = 10 lines, all left of the middle.
  QTest::newRow("replication") << true << 10 << 0;
}

void ViewerDrawTest::replicationReservesTheRightHalf()
{
  QFETCH(bool, replication);
  QFETCH(int, linesLeftHalf);
  QFETCH(int, linesRightHalf);

  ShownViewer shown;
  shown.host.replication = replication;
  QVERIFY(shown.show());
  shown.viewer.TopView();
  const QImage frame = shown.frame();
  if (replication) saveViewScreenshot(shown.viewer, "ViewerDraw_replication");

  const double y = 25;
  const QPoint leftEdge = shown.pixelOf({3, y, 0});
  const QPoint middleLeft = shown.pixelOf({102, y, 0});
  const QPoint middleRight = shown.pixelOf({108, y, 0});
  const QPoint rightEdge = shown.pixelOf({207, y, 0});
  QCOMPARE(brightRuns(frame, leftEdge.y(), leftEdge.x(), middleLeft.x()), linesLeftHalf);
  QCOMPARE(brightRuns(frame, leftEdge.y(), middleRight.x(), rightEdge.x()), linesRightHalf);

  // The reserved half lies under a translucent grey box.
  const QRgb reserved = frame.pixel(shown.pixelOf({157.5, 105, 0}));
  const QRgb free = frame.pixel(shown.pixelOf({52.5, 105, 0}));
  QCOMPARE(std::abs(qGray(reserved) - qGray(free)) > 8, replication);
}

void ViewerDrawTest::rearCornerRegionsFollowThePrinterModel_data()
{
  QTest::addColumn<bool>("restricted");
  QTest::newRow("restricted") << true;
  QTest::newRow("free") << false;
}

void ViewerDrawTest::rearCornerRegionsFollowThePrinterModel()
{
  QFETCH(bool, restricted);

  Profile::machineProfile.restrict_rearQuadRegion_enabled.value = restricted;
  ShownViewer shown;
  QVERIFY(shown.show());
  shown.viewer.TopView();
  const QImage frame = shown.frame();
  const Viewer& v = shown.viewer;
  const QColor region(21, 50, 67);
  const double y = v.plateDepth - v.rearRegionDepth / 2;
  QCOMPARE(QColor(frame.pixel(shown.pixelOf({v.rearRegionWidth / 2, y, 0}))) == region, restricted);
  QCOMPARE(QColor(frame.pixel(shown.pixelOf({v.plateWidth - v.rearRegionWidth / 2, y, 0}))) == region, restricted);
  // Between the corners the plate stays as it is.
  QVERIFY(QColor(frame.pixel(shown.pixelOf({v.plateWidth / 2, y, 0}))) != region);
}

void ViewerDrawTest::frontUpperRegionShownForAnOutOfRangeSelection_data()
{
  QTest::addColumn<bool>("restricted");
  QTest::addColumn<bool>("select");
  QTest::addColumn<bool>("outOfRange");
  QTest::addColumn<bool>("shown");

  QTest::newRow("selected model out of range") << true << true << true << true;
  QTest::newRow("selected model inside") << true << true << false << false;
  QTest::newRow("nothing selected") << true << false << true << false;
  QTest::newRow("printer without the region") << false << true << true << false;
}

void ViewerDrawTest::frontUpperRegionShownForAnOutOfRangeSelection()
{
  QFETCH(bool, restricted);
  QFETCH(bool, select);
  QFETCH(bool, outOfRange);
  QFETCH(bool, shown);

  Profile::machineProfile.restrict_frontUpperRegion_enabled.value = restricted;
  ShownViewer view;
  Volume& cube = view.add(viewfixtures::cube(10), view.bedCentre(5));
  QVERIFY(view.show());
  view.viewer.FrontView();
  cube.vbo.outOfRange = outOfRange;
  const Viewer& v = view.viewer;
  const QPoint region =
      view.pixelOf({v.bedWidth / 2 - 40, v.frontUpperRegionDepth / 2, v.bedHeight - v.frontUpperRegionHeight / 2});
  const QRgb before = view.frame().pixel(region);
  if (select) view.viewer.selectVolume(0);
  const QRgb after = view.frame().pixel(region);
  QCOMPARE(std::abs(qGray(after) - qGray(before)) > 5, shown);
}

void ViewerDrawTest::modelShowsItsCartridgeColourOrGrey_data()
{
  QTest::addColumn<QColor>("cartridge");
  QTest::addColumn<bool>("outOfRange");

  QTest::newRow("blue cartridge") << QColor(40, 120, 220) << false;
  QTest::newRow("rust cartridge") << QColor(200, 60, 30) << false;
  QTest::newRow("out of range") << QColor(40, 120, 220) << true;
}

void ViewerDrawTest::modelShowsItsCartridgeColourOrGrey()
{
  QFETCH(QColor, cartridge);
  QFETCH(bool, outOfRange);

  QVERIFY(CartridgeInfo::setCartColor(1, cartridge));
  ShownViewer shown;
  Volume cube = viewfixtures::cube(10);
  cube.parts.front().cartridgeIdx = 1;
  shown.add(cube, shown.bedCentre(5)).vbo.outOfRange = outOfRange;
  QVERIFY(shown.show());
  const QImage frame = shown.frame();
  if (QTest::currentDataTag() == QLatin1String("blue cartridge"))
    saveViewScreenshot(shown.viewer, "ViewerDraw_oneCube");

  const QPoint centre = shown.pixelOf(shown.bedCentre(5));
  const QRgb pixel = frame.pixel(centre);
  // The model is there, whatever its colour.
  QVERIFY(!shown.pickAt(centre).isBackground());
  if (outOfRange) {
    // (150, 150, 150), shaded by the light but still grey.
    QVERIFY2(isGrey(pixel), qPrintable(describe(pixel)));
    QVERIFY2(qGray(pixel) > 60, qPrintable(describe(pixel)));
  } else {
    QVERIFY2(QColor(pixel).hsvSaturation() > 100, qPrintable(describe(pixel)));
    QVERIFY2(hueDistance(hueOf(pixel), cartridge.hsvHue()) <= 6, qPrintable(describe(pixel)));
  }
}

void ViewerDrawTest::drawModeFollowsTheWindowButtons_data()
{
  QTest::addColumn<int>("button");  // 0 normal, 1 support editing, 2 layer view, 3 none
  QTest::addColumn<bool>("coloredLayers");
  QTest::addColumn<std::vector<ColoredLayer>>("layers");
  QTest::addColumn<int>("cartridges");
  QTest::addColumn<QColor>("expected");  // invalid: no coloured model at the centre

  const std::vector<ColoredLayer> cartridge1{{-10, 1}, {10000, 0}};
  const QColor blue(40, 120, 220);
  const QColor rust(200, 60, 30);
  QTest::newRow("normal: part's cartridge") << 0 << false << cartridge1 << 2 << blue;
  QTest::newRow("support editing: model colour") << 1 << false << cartridge1 << 2 << QColor(230, 240, 50);
  QTest::newRow("coloured layers: one cartridge throughout") << 0 << true << cartridge1 << 2 << rust;
  QTest::newRow("coloured layers: one entry draws nothing")
      << 0 << true << std::vector<ColoredLayer>{{-10, 1}} << 2 << QColor();
  // A pause keeps the colour before it.
  QTest::newRow("coloured layers: pause")
      << 0 << true << std::vector<ColoredLayer>{{-10, 1}, {1, -1}, {10000, 0}} << 2 << rust;
  QTest::newRow("coloured layers: cartridge the table lacks")
      << 0 << true << std::vector<ColoredLayer>{{-10, 5}, {10000, 0}} << 2 << QColor();
  // With one cartridge the bands alternate; the cube's middle lies in the second band.
  QTest::newRow("coloured layers: single cartridge alternates")
      << 0 << true << std::vector<ColoredLayer>{{-10, 0}, {10, 0}, {10000, 0}} << 1 << QColor(255, 148, 53);
  QTest::newRow("layer view wins over the switch") << 2 << true << cartridge1 << 2 << QColor();
  QTest::newRow("no mode button") << 3 << false << cartridge1 << 2 << QColor();
}

void ViewerDrawTest::drawModeFollowsTheWindowButtons()
{
  QFETCH(int, button);
  QFETCH(bool, coloredLayers);
  QFETCH(std::vector<ColoredLayer>, layers);
  QFETCH(int, cartridges);
  QFETCH(QColor, expected);

  CartridgeInfo::cartInit(cartridges);
  QVERIFY(CartridgeInfo::setCartColor(0, QColor(40, 120, 220)));
  if (cartridges > 1) QVERIFY(CartridgeInfo::setCartColor(1, QColor(200, 60, 30)));
  ShownViewer shown;
  const ViewMode modes[] = {coloredLayers ? ViewMode::ColoredLayer : ViewMode::Normal, ViewMode::SupportEdit,
                            ViewMode::Layer};
  shown.viewer.setMode(button >= 0 && button < 3 ? modes[button] : ViewMode::None);
  shown.host.coloredLayerSwitch = coloredLayers;
  shown.host.coloredLayerList = layers;
  shown.host.commonProfile.layer_height.value = 0.2;
  shown.add(viewfixtures::cube(10), shown.bedCentre(5));
  QVERIFY(shown.show());

  const QRgb pixel = shown.frame().pixel(shown.pixelOf(shown.bedCentre(5)));
  if (!expected.isValid()) {
    QVERIFY2(isGrey(pixel, 6), qPrintable(describe(pixel)));
  } else {
    QVERIFY2(QColor(pixel).hsvSaturation() > 100, qPrintable(describe(pixel)));
    QVERIFY2(hueDistance(hueOf(pixel), expected.hsvHue()) <= 8, qPrintable(describe(pixel)));
  }
}

// The models are lowered by the sink the engine places them by: the common one laid over
// the first cartridge's, never below the bed's top, whatever the first cartridge's own
// record still holds. Seen from the front, a model lowered by its own height and more
// leaves the point where it stood.
void ViewerDrawTest::modelsSinkByTheSinkInForce_data()
{
  QTest::addColumn<QString>("mode");
  QTest::addColumn<double>("ownOfFirst");  // mm, the first cartridge's own record
  QTest::addColumn<double>("common");      // mm, the common profile's, in force
  QTest::addColumn<bool>("lowered");

  // The view lowers by the sink times 0.001: 20000 mm lowers the 10 mm cube by 20.
  QTest::newRow("normal: shared sink") << "normal" << 0.0 << 20000.0 << true;
  QTest::newRow("normal: first's own sink") << "normal" << 20000.0 << 0.0 << false;
  QTest::newRow("normal: negative shared sink") << "normal" << 0.0 << -20000.0 << false;
  QTest::newRow("support editing: shared sink") << "edit" << 0.0 << 20000.0 << true;
  QTest::newRow("support editing: first's own sink") << "edit" << 20000.0 << 0.0 << false;
  QTest::newRow("coloured layers: shared sink") << "colour" << 20000.0 << 20000.0 << true;
  QTest::newRow("coloured layers: negative shared sink") << "colour" << 0.0 << -20000.0 << false;
}

void ViewerDrawTest::modelsSinkByTheSinkInForce()
{
  QFETCH(QString, mode);
  QFETCH(double, ownOfFirst);
  QFETCH(double, common);
  QFETCH(bool, lowered);

  QVERIFY(CartridgeInfo::setCartColor(0, QColor(40, 120, 220)));
  QVERIFY(CartridgeInfo::setCartColor(1, QColor(200, 60, 30)));
  ShownViewer shown;
  shown.viewer.setMode(viewModeNamed(mode));
  QColor expected(40, 120, 220);
  if (mode == QLatin1String("edit")) expected = QColor(230, 240, 50);
  if (mode == QLatin1String("colour")) {
    shown.host.coloredLayerSwitch = true;
    shown.host.coloredLayerList = {{-10, 1}, {10000, 0}};
    expected = QColor(200, 60, 30);
  }
  shown.host.commonProfile.layer_height.value = 0.2;
  shown.host.sliceProfiles.resize(2);
  shown.host.sliceProfiles.front().object_sink.value = ownOfFirst;
  shown.host.commonProfile.object_sink.value = common;
  shown.add(viewfixtures::cube(10), shown.bedCentre(5));
  QVERIFY(shown.show());
  shown.viewer.FrontView();

  const QRgb pixel = shown.frame().pixel(shown.pixelOf(shown.bedCentre(5)));
  if (QTest::currentDataTag() == QLatin1String("normal: shared sink"))
    saveViewScreenshot(shown.viewer, "ViewerDraw_sunkCube");
  const bool modelThere = QColor(pixel).hsvSaturation() > 100 && hueDistance(hueOf(pixel), expected.hsvHue()) <= 8;
  QVERIFY2(modelThere == !lowered, qPrintable(describe(pixel)));
}

void ViewerDrawTest::layerViewDrawsLiftedGhostsAboveTheLayer()
{
  ShownViewer shown;
  shown.viewer.setMode(ViewMode::Layer);
  shown.host.commonProfile.layer_height.value = 0.2;
  shown.host.layerViewZOffset = 2000;
  Volume& cube = shown.add(viewfixtures::cube(10), shown.bedCentre(5));
  QVERIFY(shown.show());
  shown.viewer.SetLayer(0);
  const QPoint centre = shown.pixelOf(shown.bedCentre(5));
  const QRgb ghost = shown.frame().pixel(centre);
  // The copy follows the model view, lifted by the layer view's base height, and draws
  // from the same buffers.
  QCOMPARE(cube.vboLayer.parent, &cube);
  QVERIFY((cube.vboLayer.frame.position() - (cube.vbo.frame.position() + qglviewer::Vec(0, 0, 2))).norm() < 1e-6);
  QCOMPARE(cube.vboLayer.vertexBuffer.bufferId(), cube.vbo.vertexBuffer.bufferId());
  // A faint grey ghost, gone once the layer shown is above the model.
  shown.viewer.SetLayer(1000);
  const QRgb above = shown.frame().pixel(centre);
  QVERIFY2(isGrey(ghost) && std::abs(qGray(ghost) - qGray(above)) >= 3,
           qPrintable(describe(ghost) + " " + describe(above)));
}

// A fill line across the bed centre, handed in as the G-code writer hands its layers.
void ViewerDrawTest::layerViewDrawsTheToolPathPreview()
{
  ShownViewer shown;
  shown.viewer.setMode(ViewMode::Layer);
  QVERIFY(shown.show());
  engine::LayerPathG layer;
  engine::PreviewPath fill;
  fill.type = engine::PATH_FILL;
  const qglviewer::Vec centre = shown.bedCentre(0.2);
  for (double dx : {-40.0, 40.0}) fill.points.push_back({centre.x + dx, centre.y, centre.z});
  layer.paths.push_back(fill);
  shown.viewer.vboPath.setColor(255, 0, 255, engine::PATH_FILL);
  shown.viewer.vboPath.addLayer(layer, 1);
  shown.viewer.SetLayer(1);
  const QPoint at = shown.pixelOf(centre);
  const auto magenta = [](QRgb pixel) { return qRed(pixel) > 200 && qBlue(pixel) > 200 && qGreen(pixel) < 80; };
  const QImage frame = shown.frame();
  QPoint line(-1, -1);
  for (int dy = -2; dy <= 2 && line.x() < 0; ++dy)
    if (magenta(frame.pixel(at + QPoint(0, dy)))) line = at + QPoint(0, dy);
  QVERIFY2(line.x() >= 0, qPrintable(describe(frame.pixel(at))));
  // Emptied, the preview leaves the plate as it was.
  shown.viewer.vboPath.clear();
  QVERIFY(!magenta(shown.frame().pixel(line)));
}

void ViewerDrawTest::pickingImageCarriesDistinctCodes_data()
{
  QTest::addColumn<int>("models");  // models in a grid, one part each
  QTest::addColumn<int>("parts");   // parts of one model in a grid

  QTest::newRow("one model") << 1 << 1;
  QTest::newRow("300 models") << 300 << 1;
  QTest::newRow("one model of 300 parts") << 1 << 300;
}

void ViewerDrawTest::pickingImageCarriesDistinctCodes()
{
  QFETCH(int, models);
  QFETCH(int, parts);

  const int columns = 20;
  const double side = 4;
  const double pitch = 6;
  ShownViewer shown;
  std::vector<qglviewer::Vec> centres;  // per model and part, on the top face
  if (parts == 1) {
    for (int i = 0; i < models; ++i) {
      const qglviewer::Vec centre(60 + (i % columns) * pitch, 50 + (i / columns) * pitch, side / 2);
      shown.add(viewfixtures::cube(side), centre);
      centres.push_back(centre + qglviewer::Vec(0, 0, side / 2));
    }
  } else {
    const int rows = parts / columns;
    const qglviewer::Vec gridCentre = shown.bedCentre(side / 2);
    shown.add(viewfixtures::cubeGrid(columns, rows, side, pitch), gridCentre);
    for (int k = 0; k < parts; ++k) {
      const QPointF c = viewfixtures::gridCubeCentre(columns, rows, side, pitch, k % columns, k / columns);
      centres.push_back(gridCentre + qglviewer::Vec(c.x(), c.y(), side / 2));
    }
  }
  QVERIFY(shown.show());
  shown.viewer.TopView();
  shown.frame();

  for (int i = 0; i < static_cast<int>(centres.size()); ++i) {
    const PickCode code = shown.pickAt(shown.pixelOf(centres[i]));
    int volume = -1;
    int part = -1;
    QVERIFY2(code.decode(&volume, &part), qPrintable(QString("nothing under %1").arg(i)));
    QCOMPARE(volume, parts == 1 ? i : 0);
    QCOMPARE(part, parts == 1 ? 0 : i);
  }
  // Models 0 to 255 keep the plain code (index, part, 1).
  const PickCode first = shown.pickAt(shown.pixelOf(centres.front()));
  QCOMPARE(first, PickCode(0, 0, 1, 255));
  // The plate and the background are not in the picking image.
  QVERIFY(shown.pickAt(shown.pixelOf({5, 5, 0})).isBackground());
  QVERIFY(shown.pickAt(QPoint(2, 2)).isBackground());
}

void ViewerDrawTest::outlineColourTurnsTheHue_data()
{
  QTest::addColumn<QColor>("base");
  QTest::addColumn<QColor>("line");  // alpha 30

  QTest::newRow("pure red") << QColor(255, 0, 0) << QColor::fromHsl(152, 255, 128, 30).toRgb();
  QTest::newRow("blue") << QColor(40, 120, 220)
                        << QColor::fromHsl((QColor(40, 120, 220).hslHue() + 152) % 360,
                                           QColor(40, 120, 220).hslSaturation(), QColor(40, 120, 220).lightness(), 30)
                               .toRgb();
  QTest::newRow("white") << QColor(255, 255, 255) << QColor(255, 50, 50, 30);
  QTest::newRow("grey") << QColor(128, 128, 128) << QColor(255, 50, 50, 30);
  QTest::newRow("black") << QColor(0, 0, 0) << QColor(255, 50, 50, 30);
}

void ViewerDrawTest::outlineColourTurnsTheHue()
{
  QFETCH(QColor, base);
  QFETCH(QColor, line);

  Viewer viewer(nullptr);
  const QColor got = viewer.outlineLineColor(base);
  QCOMPARE(got.rgba(), line.rgba());
  if (base.hslHue() >= 0) QCOMPARE(got.hslHue(), (base.hslHue() + 152) % 360);
}

void ViewerDrawTest::outlineThicknessFollowsCameraDistance_data()
{
  QTest::addColumn<float>("distance");  // camera to pivot along the view, mm
  QTest::addColumn<float>("selection");
  QTest::addColumn<float>("part");

  QTest::newRow("nearest") << 1.0f << 2.0f << 3.0f;
  QTest::newRow("farthest") << 500.0f << 0.5f << 1.0f;
  QTest::newRow("halfway") << 250.5f << 1.25f << 2.0f;
}

void ViewerDrawTest::outlineThicknessFollowsCameraDistance()
{
  QFETCH(float, distance);
  QFETCH(float, selection);
  QFETCH(float, part);

  Viewer viewer(nullptr);
  qglviewer::Camera& camera = *viewer.camera();
  camera.setPosition(qglviewer::Vec(100, -300, 200));
  camera.setViewDirection(qglviewer::Vec(0, 1, -0.5));
  // The pivot off the line of view: only the distance along the view counts.
  camera.setPivotPoint(camera.position() + distance * camera.viewDirection() + 30 * camera.rightVector());
  QVERIFY(std::fabs(viewer.outlineThickness(2.0f, 0.5f) - selection) < 1e-4f);
  QVERIFY(std::fabs(viewer.outlineThickness(3.0f, 1.0f) - part) < 1e-4f);
}

void ViewerDrawTest::selectionOutlineSurroundsTheSilhouette_data()
{
  QTest::addColumn<QColor>("cartridge0");
  QTest::addColumn<int>("hue");  // of the line

  QTest::newRow("pure red cartridge") << QColor(255, 0, 0) << 152;
  QTest::newRow("blue cartridge") << QColor(40, 120, 220) << (QColor(40, 120, 220).hslHue() + 152) % 360;
  QTest::newRow("grey cartridge") << QColor(128, 128, 128) << 0;
}

void ViewerDrawTest::selectionOutlineSurroundsTheSilhouette()
{
  QFETCH(QColor, cartridge0);
  QFETCH(int, hue);

  QVERIFY(CartridgeInfo::setCartColor(0, cartridge0));
  ShownViewer shown;
  shown.add(viewfixtures::cube(10), shown.bedCentre(5));
  QVERIFY(shown.show());
  QVERIFY(shown.viewer.outlineProgram);
  const qglviewer::Camera& camera = *shown.viewer.camera();
  shown.viewer.fitCameraToVolume(shown.viewer.getVolume(0), camera.viewDirection(), camera.upVector());
  const QImage plain = shown.frame();
  shown.viewer.selectVolume(0);
  const QImage selected = shown.frame();
  if (QTest::currentDataTag() == QLatin1String("blue cartridge"))
    saveViewScreenshot(shown.viewer, "ViewerDraw_selectedCube");
  const QImage picking = shown.pickImage().convertToFormat(QImage::Format_ARGB32);

  const auto onModel = [&picking](int x, int y) {
    return picking.valid(x, y) && !PickCode::fromRgba(picking.pixel(x, y)).isBackground();
  };
  int changed = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb after = selected.pixel(x, y);
      if (after == plain.pixel(x, y)) continue;
      ++changed;
      const QString where = QString("at %1, %2: %3").arg(x).arg(y).arg(describe(after));
      QVERIFY2(!onModel(x, y), qPrintable("outline over the model " + where));
      bool nearModel = false;
      for (int dy = -3; dy <= 3 && !nearModel; ++dy)
        for (int dx = -3; dx <= 3 && !nearModel; ++dx) nearModel = onModel(x + dx, y + dy);
      QVERIFY2(nearModel, qPrintable("outline away from the model " + where));
      QVERIFY2(QColor(after).hsvSaturation() > 0 && hueDistance(hueOf(after), hue) <= 12, qPrintable(where));
    }
  }
  // The line goes all round the cube, which fills a third of the view.
  QVERIFY2(changed > 600, qPrintable(QString::number(changed)));
}

void ViewerDrawTest::outlinePassRunsOnlyForAMarkedModel_data()
{
  QTest::addColumn<int>("selected");
  QTest::addColumn<int>("hovered");
  QTest::addColumn<QVector<int>>("multiSelection");
  QTest::addColumn<bool>("analysisPanel");
  QTest::addColumn<bool>("runs");

  QTest::newRow("nothing marked") << -1 << -1 << QVector<int>() << false << false;
  QTest::newRow("selected") << 0 << -1 << QVector<int>() << false << true;
  QTest::newRow("hovered") << -1 << 0 << QVector<int>() << false << true;
  QTest::newRow("multi-selection") << -1 << -1 << QVector<int>{0} << false << true;
  QTest::newRow("invalid indices") << 3 << 7 << QVector<int>() << false << false;
  QTest::newRow("analysis panel open") << 0 << 0 << QVector<int>() << true << false;
}

void ViewerDrawTest::outlinePassRunsOnlyForAMarkedModel()
{
  QFETCH(int, selected);
  QFETCH(int, hovered);
  QFETCH(QVector<int>, multiSelection);
  QFETCH(bool, analysisPanel);
  QFETCH(bool, runs);

  ShownViewer shown;
  shown.add(viewfixtures::cube(10), shown.bedCentre(5));
  QVERIFY(shown.show());
  shown.host.analysisPanelOpen = analysisPanel;
  shown.viewer.selectedVolume = selected;
  shown.viewer.hoveredVolume = hovered;
  shown.viewer.multiSelection.assign(multiSelection.begin(), multiSelection.end());
  // A pass would clear the mask and draw the model into it in white.
  const QColor untouched(0, 0, 255);
  shown.fill(shown.viewer.outlineMaskFbo, untouched);
  shown.frame();
  const QImage mask = shown.image(shown.viewer.outlineMaskFbo);
  const QPoint centre = shown.pixelOf(shown.bedCentre(5));
  QCOMPARE(QColor(mask.pixel(2, 2)) == untouched, !runs);
  if (runs) QCOMPARE(QColor(mask.pixel(centre)), QColor(Qt::white));
}

void ViewerDrawTest::partHighlightNeedsAValidModel_data()
{
  QTest::addColumn<int>("volume");
  QTest::addColumn<bool>("drawn");

  QTest::newRow("part of a model") << 0 << true;
  QTest::newRow("deleted model") << 1 << false;
}

void ViewerDrawTest::partHighlightNeedsAValidModel()
{
  QFETCH(int, volume);
  QFETCH(bool, drawn);

  ShownViewer shown;
  shown.add(viewfixtures::cubeGrid(2, 1, 10, 20), shown.bedCentre(5));
  QVERIFY(shown.show());
  // The highlight shows even with the analysis panel open, which hides the selection.
  shown.host.analysisPanelOpen = true;
  const QImage plain = shown.frame();
  shown.viewer.drawSelectedMesh(volume, 1);
  const QImage highlighted = shown.frame();
  const int hue = (shown.viewer.modelColor.hslHue() + 152) % 360;
  const int middle = shown.pixelOf(shown.bedCentre(5)).x();
  int changed = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb before = plain.pixel(x, y);
      const QRgb after = highlighted.pixel(x, y);
      if (after == before) continue;
      ++changed;
      // Only the right-hand cube, part 1, is outlined.
      QVERIFY(x > middle);
      // The mask is the part's wire frame, so the line runs along its edges inside too;
      // outside it the line shows its own hue over the grey plate.
      if (isGrey(before)) QVERIFY2(hueDistance(hueOf(after), hue) <= 12, qPrintable(describe(after)));
    }
  QCOMPARE(changed > 40, drawn);
}

void ViewerDrawTest::unusableShaderSkipsTheOutline_data()
{
  QTest::addColumn<QString>("vertex");  // empty: no file
  QTest::addColumn<QString>("fragment");

  const QString vertex = "void main() { gl_Position = gl_Vertex; }";
  const QString fragment = "void main() { gl_FragColor = vec4(1.0); }";
  QTest::newRow("files missing") << QString() << QString();
  QTest::newRow("fragment file missing") << vertex << QString();
  QTest::newRow("does not compile") << vertex << "void main() { gl_FragColor = vec4(1.0) }";
  QTest::newRow("does not link") << "void notMain() { gl_Position = gl_Vertex; }" << fragment;
}

void ViewerDrawTest::unusableShaderSkipsTheOutline()
{
  QFETCH(QString, vertex);
  QFETCH(QString, fragment);

  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const auto write = [&folder](const QString& name, const QString& text) {
    if (text.isEmpty()) return true;
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
  };
  QVERIFY(write("outline.vert", vertex));
  QVERIFY(write("outline.frag", fragment));

  ShownViewer shown;
  shown.add(viewfixtures::cube(10), shown.bedCentre(5));
  QVERIFY(shown.show());
  const QImage plain = shown.frame();

  const int linesBefore = logLines().size();
  QVERIFY(!shown.viewer.loadOutlineProgram(folder.path()));
  QVERIFY(!shown.viewer.outlineProgram);
  const QStringList lines = logLines().mid(linesBefore);
  QCOMPARE(lines.size(), 1);
  QVERIFY2(lines.front().contains("outline") && lines.front().contains(folder.path()), qPrintable(lines.front()));

  shown.viewer.selectVolume(0);
  const QImage selected = shown.frame();
  QCOMPARE(selected, plain);
  // The view is drawn as ever: background, plate and model.
  QCOMPARE(QColor(selected.pixel(2, 2)), shown.viewer.clearColor);
  QVERIFY(!isGrey(selected.pixel(shown.pixelOf(shown.bedCentre(5)))));

  // The installed shaders bring the outline back.
  QVERIFY(shown.viewer.loadOutlineProgram(PathFinder::PathInApplicationOwnDirectory("shader")));
  QVERIFY(shown.frame() != plain);
}

void ViewerDrawTest::cameraPresets_data()
{
  QTest::addColumn<QString>("preset");
  QTest::addColumn<QVector3D>("direction");
  QTest::addColumn<QVector3D>("right");  // the x direction
  QTest::addColumn<bool>("wide");        // the other views' scene radius

  QTest::newRow("isometric") << "IsometricCamera" << QVector3D(0, 1, -0.5f) << QVector3D(1, 0, 0) << false;
  QTest::newRow("reset") << "ResetCamera" << QVector3D(0, 1, -0.5f) << QVector3D(1, 0, 0) << false;
  QTest::newRow("top") << "TopView" << QVector3D(0, 0, -1) << QVector3D(1, 0, 0) << true;
  QTest::newRow("front") << "FrontView" << QVector3D(0, 1, 0) << QVector3D(1, 0, 0) << true;
  // The side views mirror each other: the plate's y axis runs right in one, left in the other.
  QTest::newRow("right") << "RightView" << QVector3D(-1, 0, 0) << QVector3D(0, 1, 0) << true;
  QTest::newRow("left") << "LeftView" << QVector3D(1, 0, 0) << QVector3D(0, -1, 0) << true;
}

void ViewerDrawTest::cameraPresets()
{
  QFETCH(QString, preset);
  QFETCH(QVector3D, direction);
  QFETCH(QVector3D, right);
  QFETCH(bool, wide);

  QVERIFY(
      MachineProfile().SetMachineDataDefault2(machineFile("TP-200").toUtf8().constData(), &Profile::machineProfile));
  Profile::machineProfile.machine_width_offset.value = 5;
  Profile::machineProfile.machine_depth_offset.value = 7;
  const double distance = Profile::machineProfile.default_cam_distance.value;
  ShownViewer shown;
  QVERIFY(shown.show());
  Viewer& viewer = shown.viewer;
  const qglviewer::Vec centre(viewer.bedBoxCenter[0], viewer.bedBoxCenter[1], viewer.bedBoxCenter[2]);
  const qglviewer::Vec view(direction.x(), direction.y(), direction.z());
  const qglviewer::Vec xAxis(right.x(), right.y(), right.z());
  const auto near = [](const qglviewer::Vec& a, const qglviewer::Vec& b) { return (a - b).norm() < 1e-6; };

  // Whatever view was shown before.
  for (const char* before : {"IsometricCamera", "TopView", "FrontView", "RightView", "LeftView"}) {
    QVERIFY(QMetaObject::invokeMethod(&viewer, before));
    viewer.maxCameraDistance = 0;
    QVERIFY(QMetaObject::invokeMethod(&viewer, preset.toLatin1().constData()));
    const qglviewer::Camera& camera = *viewer.camera();
    QVERIFY2(near(camera.viewDirection(), view.unit()), before);
    QVERIFY2(near(camera.position(), centre - distance * view.unit()), before);
    QVERIFY2(near(camera.upVector(), cross(xAxis, view.unit())), before);
    QVERIFY2(near(camera.rightVector(), xAxis), before);
    QCOMPARE(camera.sceneRadius(), wide ? viewer.viewSceneRadius : viewer.defaultSceneRadius);
    QCOMPARE(viewer.maxCameraDistance, static_cast<float>(1.5 * distance));
    // With no model the camera turns about the plate's centre.
    QVERIFY(near(camera.pivotPoint(), qglviewer::Vec(centre.x, centre.y, 0)));
  }
  // 190 mm high: 190 / 50 in whole numbers.
  if (preset == "ResetCamera") QCOMPARE(viewer.camera()->zClippingCoefficient(), 3.0);

  // A model in the scene keeps the pivot where it is.
  shown.add(viewfixtures::cube(10), qglviewer::Vec(30, 40, 5));
  const qglviewer::Vec pivot(12, 34, 5);
  viewer.camera()->setPivotPoint(pivot);
  QVERIFY(QMetaObject::invokeMethod(&viewer, preset.toLatin1().constData()));
  QVERIFY(near(viewer.camera()->pivotPoint(), pivot));
}

void ViewerDrawTest::presetsNeedTheWindow()
{
  Viewer viewer(nullptr);
  const qglviewer::Vec position = viewer.camera()->position();
  const qglviewer::Vec direction = viewer.camera()->viewDirection();
  viewer.TopView();
  viewer.ResetCamera();
  QCOMPARE(viewer.camera()->position(), position);
  QCOMPARE(viewer.camera()->viewDirection(), direction);
  QCOMPARE(viewer.maxCameraDistance, 500.0f);
}

void ViewerDrawTest::fittingKeepsModelsInView_data()
{
  QTest::addColumn<QVector<QVector3D>>("centres");  // of 10 mm cubes
  QTest::addColumn<float>("stretch");               // height factor of every cube
  QTest::addColumn<bool>("wholeScene");             // fit the scene, else the first model
  QTest::addColumn<QVector3D>("direction");
  QTest::addColumn<QVector3D>("up");

  const QVector3D iso = QVector3D(0, 1, -0.5f).normalized();
  const QVector3D isoUp = QVector3D::crossProduct(QVector3D(1, 0, 0), iso);
  QTest::newRow("one cube, isometric") << QVector<QVector3D>{{105, 100, 5}} << 1.0f << false << iso << isoUp;
  QTest::newRow("tall box from the side")
      << QVector<QVector3D>{{30, 150, 40}} << 8.0f << false << QVector3D(-1, 0, 0) << QVector3D(0, 0, 1);
  QTest::newRow("tall box from above") << QVector<QVector3D>{{30, 150, 40}} << 8.0f << false << QVector3D(0, 0, -1)
                                       << QVector3D(0, 1, 0);
  QTest::newRow("three cubes, isometric")
      << QVector<QVector3D>{{10, 10, 5}, {200, 190, 5}, {105, 100, 60}} << 1.0f << true << iso << isoUp;
  QTest::newRow("three cubes from the front") << QVector<QVector3D>{{10, 10, 5}, {200, 190, 5}, {105, 100, 60}} << 1.0f
                                              << true << QVector3D(0, 1, 0) << QVector3D(0, 0, 1);
}

void ViewerDrawTest::fittingKeepsModelsInView()
{
  QFETCH(QVector<QVector3D>, centres);
  QFETCH(float, stretch);
  QFETCH(bool, wholeScene);
  QFETCH(QVector3D, direction);
  QFETCH(QVector3D, up);

  ShownViewer shown;
  for (const QVector3D& c : centres) {
    Volume& volume = shown.add(viewfixtures::cube(10), qglviewer::Vec(c.x(), c.y(), c.z()));
    volume.vbo.setScale(1, 1, stretch);
    // As the window does before it asks for a fit: the scene's boxes in world micrometres.
    QVector3D low, high;
    volume.vbo.calc_min_max_real(low, high);
    volume.boxMin = Point3(qRound(low.x() * 1000), qRound(low.y() * 1000), qRound(low.z() * 1000));
    volume.boxMax = Point3(qRound(high.x() * 1000), qRound(high.y() * 1000), qRound(high.z() * 1000));
  }
  QVERIFY(shown.show());
  Viewer& viewer = shown.viewer;
  const qglviewer::Vec dir(direction.x(), direction.y(), direction.z());
  const qglviewer::Vec upVector(up.x(), up.y(), up.z());
  if (wholeScene)
    viewer.fitCameraToModel(dir, upVector);
  else
    viewer.fitCameraToVolume(viewer.getVolume(0), dir, upVector);

  QVERIFY((viewer.camera()->viewDirection() - dir.unit()).norm() < 1e-6);
  QCOMPARE(viewer.camera()->sceneRadius(), viewer.viewSceneRadius);
  const int fitted = wholeScene ? centres.size() : 1;
  for (int i = 0; i < fitted; ++i) {
    QVector3D low, high;
    shown.volume(i).vbo.calc_min_max_real(low, high);
    for (int corner = 0; corner < 8; ++corner) {
      const qglviewer::Vec p(corner & 1 ? high.x() : low.x(), corner & 2 ? high.y() : low.y(),
                             corner & 4 ? high.z() : low.z());
      const qglviewer::Vec s = viewer.camera()->projectedCoordinatesOf(p);
      QVERIFY2(s.x >= 0 && s.x <= viewer.width() && s.y >= 0 && s.y <= viewer.height() && s.z > 0 && s.z < 1,
               qPrintable(QString("model %1 corner %2 at %3, %4").arg(i).arg(corner).arg(s.x).arg(s.y)));
    }
  }
  // Turning and zooming go about the middle of what was fitted.
  if (!wholeScene) QVERIFY((viewer.camera()->pivotPoint() - viewer.getVolume(0)->frame.position()).norm() < 1e-6);
}

void ViewerDrawTest::fittingAnEmptySceneLooksAtThePlate()
{
  ShownViewer shown;
  QVERIFY(shown.show());
  Viewer& viewer = shown.viewer;
  viewer.fitCameraToModel(qglviewer::Vec(0, 0, -1), qglviewer::Vec(0, 1, 0));
  const qglviewer::Camera& camera = *viewer.camera();
  QVERIFY((camera.viewDirection() - qglviewer::Vec(0, 0, -1)).norm() < 1e-6);
  QVERIFY((camera.pivotPoint() - qglviewer::Vec(105, 100, 0)).norm() < 1e-6);
  QCOMPARE(camera.sceneRadius(), viewer.defaultSceneRadius);
  const double distance = (camera.pivotPoint() - camera.position()) * camera.viewDirection();
  QVERIFY(distance > 0);
  QCOMPARE(viewer.maxCameraDistance, static_cast<float>(1.5 * distance));
  // The plate's corners are in view.
  for (const qglviewer::Vec& corner : {qglviewer::Vec(0, 0, 0), qglviewer::Vec(210, 200, 0)}) {
    const qglviewer::Vec s = camera.projectedCoordinatesOf(corner);
    QVERIFY(s.x >= 0 && s.x <= viewer.width() && s.y >= 0 && s.y <= viewer.height());
  }
}

void ViewerDrawTest::fileNameOverlayLines_data()
{
  QTest::addColumn<QStringList>("models");
  QTest::addColumn<QString>("gcode");
  QTest::addColumn<QVector<int>>("ys");  // every line at x = 10, newest first
  QTest::addColumn<QStringList>("texts");

  QTest::newRow("nothing shown") << QStringList() << QString() << QVector<int>{20} << QStringList{""};
  QTest::newRow("G-code file") << QStringList() << "/home/u/prints/boat.gcode" << QVector<int>{20}
                               << QStringList{"boat.gcode"};
  QTest::newRow("models hide the G-code file")
      << QStringList{"/a/cube.stl"} << "/a/boat.gcode" << QVector<int>{20} << QStringList{"cube.stl"};
  QTest::newRow("exactly 20 characters") << QStringList{"/a/abcdefghijklmnop.stl"} << QString() << QVector<int>{20}
                                         << QStringList{"abcdefghijklmnop.stl"};
  QTest::newRow("21 characters") << QStringList{"/a/abcdefghijklmnopq.stl"} << QString() << QVector<int>{20}
                                 << QStringList{"abcdefghijklmnopq.st..."};
  QTest::newRow("a model without a file")
      << QStringList{"/a/x.stl", ""} << QString() << QVector<int>{35, 20} << QStringList{"", "x.stl"};

  QStringList ten;
  QStringList tenShown;
  QVector<int> tenYs;
  for (int i = 0; i < 10; ++i) {
    ten << QString("/m/model%1.stl").arg(i);
    tenShown.prepend(QString("model%1.stl").arg(i));
    tenYs << 155 - 15 * i;
  }
  QTest::newRow("ten models") << ten << QString() << tenYs << tenShown;
  QStringList twelve = ten;
  twelve << "/m/model10.stl"
         << "/m/model11.stl";
  QStringList twelveShown = tenShown;
  twelveShown.prepend("model10.stl");
  twelveShown.prepend("model11.stl");
  twelveShown = twelveShown.mid(0, 10);
  QVector<int> twelveYs;
  for (int i = 0; i < 10; ++i) twelveYs << 165 - 15 * i;
  QTest::newRow("twelve models: the ten newest") << twelve << QString() << twelveYs << twelveShown;
}

void ViewerDrawTest::fileNameOverlayLines()
{
  QFETCH(QStringList, models);
  QFETCH(QString, gcode);
  QFETCH(QVector<int>, ys);
  QFETCH(QStringList, texts);

  const std::vector<Viewer::OverlayText> lines = Viewer::fileNameOverlay(models, gcode);
  QStringList gotTexts;
  QVector<int> gotYs;
  for (const Viewer::OverlayText& line : lines) {
    QCOMPARE(line.position.x(), 10);
    gotYs << line.position.y();
    gotTexts << line.text;
  }
  QCOMPARE(gotTexts, texts);
  QCOMPARE(gotYs, ys);
}

void ViewerDrawTest::fileNameOverlayDrawnUnlessSlicing_data()
{
  QTest::addColumn<bool>("slicing");
  QTest::newRow("shown") << false;
  QTest::newRow("slicing") << true;
}

void ViewerDrawTest::fileNameOverlayDrawnUnlessSlicing()
{
  QFETCH(bool, slicing);

  ShownViewer shown;
  for (int i = 0; i < 10; ++i) {
    Volume cube = viewfixtures::cube(8);
    cube.parts.front().fileName = QString("/models/calibration_piece_%1.stl").arg(i);
    cube.parts.front().cartridgeIdx = i % 2;
    shown.add(cube, qglviewer::Vec(40 + (i % 5) * 30, 60 + (i / 5) * 40, 4));
  }
  shown.host.setSlicing(slicing);
  QVERIFY(shown.show());
  const QImage frame = shown.frame();
  if (!slicing) saveViewScreenshot(shown.viewer, "ViewerDraw_tenModels");

  // Dark grey text in the upper left, where nothing else is drawn.
  const int ratio = shown.viewer.devicePixelRatio();
  int textPixels = 0;
  for (int y = 5 * ratio; y < 170 * ratio; ++y)
    for (int x = 8 * ratio; x < 200 * ratio; ++x) {
      const QRgb p = frame.pixel(x, y);
      if (isGrey(p, 4) && qGray(p) < 120) ++textPixels;
    }
  QCOMPARE(textPixels > 200, !slicing);
}

void ViewerDrawTest::keptOutlineMatchesOneDrawnAnew_data()
{
  QTest::addColumn<SceneChange>("change");
  QTest::addColumn<int>("highlightedPart");  // of model 0, -1 for no part highlight

  QTest::newRow("nothing") << SceneChange::None << -1;
  QTest::newRow("move") << SceneChange::Move << -1;
  QTest::newRow("rotate") << SceneChange::Rotate << -1;
  QTest::newRow("scale") << SceneChange::Scale << -1;
  QTest::newRow("camera") << SceneChange::Camera << -1;
  QTest::newRow("delete") << SceneChange::Delete << -1;
  QTest::newRow("resize") << SceneChange::Resize << -1;
  QTest::newRow("nothing, with a part highlight") << SceneChange::None << 2;
  QTest::newRow("move, with a part highlight") << SceneChange::Move << 2;
}

void ViewerDrawTest::keptOutlineMatchesOneDrawnAnew()
{
  QFETCH(SceneChange, change);
  QFETCH(int, highlightedPart);

  QVERIFY(CartridgeInfo::setCartColor(0, QColor(255, 0, 0)));
  ShownViewer shown;
  addBarAndCube(shown);
  QVERIFY(shown.show());
  shown.viewer.selectVolume(0);
  if (highlightedPart >= 0) {
    // The analysis panel hides the selection's outline, so the highlight's is kept alone.
    shown.host.analysisPanelOpen = true;
    shown.viewer.drawSelectedMesh(0, highlightedPart);
  }
  QVERIFY(shown.viewer.outlineProgram);
  shown.frame();
  QVERIFY(changeScene(shown, change));
  const QImage kept = shown.frame();
  // Loading the shader again forgets what the outline buffers hold.
  QVERIFY(shown.viewer.loadOutlineProgram(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("shader"))));
  const QImage anew = shown.frame();
  QCOMPARE(kept.size(), anew.size());
  int differing = 0;
  for (int y = 0; y < kept.height(); ++y)
    for (int x = 0; x < kept.width(); ++x) differing += kept.pixel(x, y) != anew.pixel(x, y);
  QCOMPARE(differing, 0);
}

void ViewerDrawTest::outlineReachesEveryEdgeOfTheSilhouette_data()
{
  QTest::addColumn<QVector3D>("cameraShift");  // camera moved by this from the isometric view, mm
  QTest::addColumn<bool>("lookAlongY");        // camera set level beside the cube, looking along +y

  QTest::newRow("cube in the middle") << QVector3D() << false;
  QTest::newRow("cube high in the view") << QVector3D(0, -40, -40) << false;
  QTest::newRow("cube cut by the view's left edge") << QVector3D(95, 0, 0) << false;
  // Half of the cube's box lies behind the camera.
  QTest::newRow("camera beside the cube") << QVector3D() << true;
}

void ViewerDrawTest::outlineReachesEveryEdgeOfTheSilhouette()
{
  QFETCH(QVector3D, cameraShift);
  QFETCH(bool, lookAlongY);

  QVERIFY(CartridgeInfo::setCartColor(0, QColor(255, 0, 0)));
  ShownViewer shown;
  shown.add(viewfixtures::cube(20), shown.bedCentre(10));
  QVERIFY(shown.show());
  QVERIFY(shown.viewer.outlineProgram);
  qglviewer::Camera& camera = *shown.viewer.camera();
  if (lookAlongY) {
    camera.setPosition(shown.bedCentre(10) + qglviewer::Vec(-14, 0, 2));
    camera.setViewDirection(qglviewer::Vec(0, 1, 0));
    camera.setUpVector(qglviewer::Vec(0, 0, 1));
  } else {
    camera.setPosition(camera.position() + qglviewer::Vec(cameraShift.x(), cameraShift.y(), cameraShift.z()));
  }
  const QImage plain = shown.frame();
  shown.viewer.selectVolume(0);
  const QImage selected = shown.frame();
  const QImage picking = shown.pickImage().convertToFormat(QImage::Format_ARGB32);
  const auto onModel = [&picking](int x, int y) { return !PickCode::fromRgba(picking.pixel(x, y)).isBackground(); };

  // Every pixel just outside the silhouette takes the line, wherever the cube lies.
  int edge = 0;
  for (int y = 1; y + 1 < picking.height(); ++y) {
    for (int x = 1; x + 1 < picking.width(); ++x) {
      if (onModel(x, y) || !(onModel(x - 1, y) || onModel(x + 1, y) || onModel(x, y - 1) || onModel(x, y + 1)))
        continue;
      ++edge;
      QVERIFY2(selected.pixel(x, y) != plain.pixel(x, y), qPrintable(QString("no line at %1, %2").arg(x).arg(y)));
    }
  }
  QVERIFY2(edge > 40, qPrintable(QString::number(edge)));
}

void ViewerDrawTest::outlineMaskFromTheStencilMatchesADrawnOne_data()
{
  QTest::addColumn<bool>("occluder");           // the box (model 0) stands in front of the cube (model 1)
  QTest::addColumn<QVector<int>>("selection");  // multi-selection; its last entry is selected
  QTest::addColumn<int>("hovered");

  QTest::newRow("small cube selected") << false << QVector<int>{1} << -1;
  // The line goes round the whole cube, also where the box hides it.
  QTest::newRow("small cube selected behind the box") << true << QVector<int>{1} << -1;
  QTest::newRow("box hovered, cube selected") << true << QVector<int>{1} << 0;
  QTest::newRow("both selected") << true << QVector<int>{0, 1} << -1;
}

void ViewerDrawTest::outlineMaskFromTheStencilMatchesADrawnOne()
{
  QFETCH(bool, occluder);
  QFETCH(QVector<int>, selection);
  QFETCH(int, hovered);

  QVERIFY(CartridgeInfo::setCartColor(0, QColor(40, 120, 220)));
  FakeViewerHost host;
  MaskPathViewer viewer(nullptr);
  viewer.mainWindow = &host;
  viewer.document = &host;
  viewer.setMode(ViewMode::Normal);
  viewer.setMachineSize();
  viewer.resize(800, 600);
  const auto add = [&host](const Volume& model, const qglviewer::Vec& centre) {
    host.dataStorage.volumes.push_back(model);
    Volume& volume = host.dataStorage.volumes.back();
    volume.init();
    volume.vbo.translate(centre.x, centre.y, centre.z);
  };
  const qglviewer::Vec centre(viewer.bedBoxCenter[0], viewer.bedBoxCenter[1], 5);
  // Seen from the front and above, the box hides the lower right of the cube's front. It
  // is drawn first, so its depth is in place when the cube is drawn.
  add(viewfixtures::cube(16), centre + (occluder ? qglviewer::Vec(8, -20, 3) : qglviewer::Vec(60, 0, 3)));
  add(viewfixtures::cube(10), centre);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer) && viewer.isValid());
  QVERIFY(viewer.outlineProgram);
  viewer.camera()->setPosition(centre + qglviewer::Vec(0, -80, 40));
  viewer.camera()->lookAt(centre);
  viewer.multiSelection.assign(selection.begin(), selection.end());
  viewer.selectedVolume = selection.back();
  viewer.hoveredVolume = hovered;
  if (viewer.multiSelection.size() < 2) viewer.multiSelection.clear();

  const QImage plain = [&viewer] {
    const int selected = viewer.selectedVolume;
    const int hover = viewer.hoveredVolume;
    const std::vector<int> group = viewer.multiSelection;
    viewer.selectedVolume = viewer.hoveredVolume = -1;
    viewer.multiSelection.clear();
    const QImage image = viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    viewer.selectedVolume = selected;
    viewer.hoveredVolume = hover;
    viewer.multiSelection = group;
    return image;
  }();
  const QImage fromStencil = viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
  QVERIFY(viewer.stencilUsed);
  viewer.maskFromStencil = false;
  // Loading the shader again forgets the kept line image.
  QVERIFY(viewer.loadOutlineProgram(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("shader"))));
  const QImage drawn = viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
  QVERIFY(!viewer.stencilUsed);

  int outline = 0;
  int differing = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      outline += drawn.pixel(x, y) != plain.pixel(x, y);
      differing += drawn.pixel(x, y) != fromStencil.pixel(x, y);
    }
  QVERIFY2(outline > 200, qPrintable(QString::number(outline)));
  QCOMPARE(differing, 0);
}

void ViewerDrawTest::pickSeesEveryChangeOfTheScene_data()
{
  QTest::addColumn<SceneChange>("change");
  QTest::addColumn<QVector3D>("probe");    // world point picked after the change, from the bed centre's top, mm
  QTest::addColumn<bool>("frameBetween");  // a frame is drawn between the change and the pick
  QTest::addColumn<int>("volume");         // model picked there, -1 for none

  for (bool frame : {false, true}) {
    const QString when = frame ? QStringLiteral(", then a frame") : QStringLiteral(", no frame");
    // The old place of the moved or turned bar is empty; the stretched bar reaches the probe.
    QTest::newRow(qPrintable("move" + when)) << SceneChange::Move << QVector3D(-30, 0, 0) << frame << -1;
    QTest::newRow(qPrintable("rotate" + when)) << SceneChange::Rotate << QVector3D(-20, 0, 0) << frame << -1;
    QTest::newRow(qPrintable("scale" + when)) << SceneChange::Scale << QVector3D(-30, 10, 0) << frame << 0;
    QTest::newRow(qPrintable("add" + when)) << SceneChange::Add << QVector3D(0, 50, 0) << frame << 2;
    // The cube is model 0 now; an old image would still say 1.
    QTest::newRow(qPrintable("delete" + when)) << SceneChange::Delete << QVector3D(30, 0, 0) << frame << 0;
    // Where the cube shows now, the old image had the bar.
    QTest::newRow(qPrintable("camera" + when)) << SceneChange::Camera << QVector3D(30, 0, 0) << frame << 1;
    QTest::newRow(qPrintable("resize" + when)) << SceneChange::Resize << QVector3D(30, 0, 0) << frame << 1;
  }
}

void ViewerDrawTest::pickSeesEveryChangeOfTheScene()
{
  QFETCH(SceneChange, change);
  QFETCH(QVector3D, probe);
  QFETCH(bool, frameBetween);
  QFETCH(int, volume);

  ShownViewer shown;
  addBarAndCube(shown);
  QVERIFY(shown.show());
  shown.viewer.TopView();
  shown.frame();
  const qglviewer::Vec world = shown.bedCentre(10) + qglviewer::Vec(probe.x(), probe.y(), probe.z());
  QVERIFY(changeScene(shown, change));
  if (frameBetween) shown.frame();
  const QPoint pixel = shown.pixelOf(world);
  QVERIFY(QRect(QPoint(0, 0), shown.viewer.size() * shown.viewer.devicePixelRatio()).contains(pixel));
  shown.viewer.updateViewerState(pixel / shown.viewer.devicePixelRatio());
  QCOMPARE(shown.viewer.pickHit ? shown.viewer.hoveredVolume : -1, volume);
}

void ViewerDrawTest::pickingImageRedrawnOnlyAfterAChange_data()
{
  QTest::addColumn<SceneChange>("change");
  QTest::addColumn<bool>("redrawn");

  QTest::newRow("nothing") << SceneChange::None << false;
  QTest::newRow("selection") << SceneChange::Select << false;
  QTest::newRow("part colour") << SceneChange::PartColour << false;
  QTest::newRow("move") << SceneChange::Move << true;
  QTest::newRow("rotate") << SceneChange::Rotate << true;
  QTest::newRow("scale") << SceneChange::Scale << true;
  QTest::newRow("add") << SceneChange::Add << true;
  QTest::newRow("delete") << SceneChange::Delete << true;
  QTest::newRow("camera") << SceneChange::Camera << true;
  QTest::newRow("resize") << SceneChange::Resize << true;
}

void ViewerDrawTest::pickingImageRedrawnOnlyAfterAChange()
{
  QFETCH(SceneChange, change);
  QFETCH(bool, redrawn);

  ShownViewer shown;
  addBarAndCube(shown);
  QVERIFY(shown.show());
  shown.frame();
  shown.pickImage();
  // A mark no drawing of the picking image leaves behind: the image is cleared to black.
  const QColor mark(0, 0, 255);
  shown.fill(shown.viewer.pickFbo, mark);
  QVERIFY(changeScene(shown, change));
  shown.frame();
  // Frames leave the image to the next pick, whatever changed; a resize makes a new buffer.
  if (change != SceneChange::Resize) QCOMPARE(QColor(shown.image(shown.viewer.pickFbo).pixel(2, 2)), mark);
  const QImage picking = shown.pickImage();
  QCOMPARE(QColor(picking.pixel(2, 2)) == mark, !redrawn);
}

void ViewerDrawTest::framesUploadOnlyWhatChanged_data()
{
  QTest::addColumn<SceneChange>("change");
  QTest::addColumn<bool>("layerView");
  QTest::addColumn<int>("uploads");  // buffer uploads over the frames after the change

  QTest::newRow("nothing") << SceneChange::None << false << 0;
  QTest::newRow("move") << SceneChange::Move << false << 0;
  QTest::newRow("rotate") << SceneChange::Rotate << false << 0;
  QTest::newRow("camera") << SceneChange::Camera << false << 0;
  QTest::newRow("selection, outline drawn") << SceneChange::Select << false << 0;
  QTest::newRow("layer view, ghosts drawn") << SceneChange::None << true << 0;
  QTest::newRow("scale") << SceneChange::Scale << false << 1;
  QTest::newRow("scale in the layer view") << SceneChange::Scale << true << 1;
  QTest::newRow("add") << SceneChange::Add << false << 1;
}

void ViewerDrawTest::framesUploadOnlyWhatChanged()
{
  QFETCH(SceneChange, change);
  QFETCH(bool, layerView);
  QFETCH(int, uploads);

  ShownViewer shown;
  addBarAndCube(shown);
  shown.viewer.setMode(layerView ? ViewMode::Layer : ViewMode::Normal);
  QVERIFY(shown.show());
  shown.frame();
  const std::uint64_t before = VboVolume::uploadCount();
  QVERIFY(changeScene(shown, change));
  for (int frame = 0; frame < 3; ++frame) shown.frame();
  QCOMPARE(static_cast<int>(VboVolume::uploadCount() - before), uploads);
}

TAVIKP_REGISTER_TEST(ViewerDrawTest);
#include "ViewerDrawTest.moc"
