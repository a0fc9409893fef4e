#include "tests/support/TestSupport.h"
#include "tests/view/FakeViewerHost.h"
#include "tests/view/SupportPlaneFixtures.h"

#include "common/commonDialog.h"
#include "model/Volume.h"
#include "view/Viewer.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>

#include <cmath>

namespace fx = supportplanefixtures;

namespace {

// The shift by which the pipeline's placement moved the models: the grid's frame lies
// this far from the view's world.
constexpr double kShiftX = 2.0;
constexpr double kShiftY = 3.0;

// A view in the support-edit mode over the fixture grid, looking straight down.
class EditViewer {
public:
  FakeViewerHost host;
  Viewer viewer{nullptr};

  explicit EditViewer(int layerThickness = 200)
  {
    ConfigSettings settings;
    settings.layerThickness = layerThickness;
    host.processor.configs = {settings};
    host.processor.shiftX = kShiftX;
    host.processor.shiftY = kShiftY;
    host.dataStorage.supportStorage = fx::grid();
    viewer.mainWindow = &host;
    viewer.document = &host;
    viewer.setMode(ViewMode::SupportEdit);
    viewer.setMachineSize(210, 200, 195);
    viewer.resize(800, 600);
  }

  // A model whose box (grid frame, micrometres) spans the grid's model area up to top.
  void addModelBox(int top)
  {
    host.dataStorage.volumes.emplace_back();
    Volume& volume = host.dataStorage.volumes.back();
    volume.init();
    volume.boxMin = Point3(fx::kOffsetX, fx::kOffsetY, 0);
    volume.boxMax = Point3(fx::kOffsetX + fx::kColumns * fx::kCell, fx::kOffsetY + fx::kRows * fx::kCell, top);
  }

  bool show()
  {
    viewer.show();
    if (!QTest::qWaitForWindowExposed(&viewer) || !viewer.isValid()) return false;
    // Straight down at the grid's middle.
    const qglviewer::Vec centre = gridCentre();
    qglviewer::Camera& camera = *viewer.camera();
    viewer.setSceneCenter(centre);
    viewer.setSceneRadius(40);
    camera.setPosition(centre + qglviewer::Vec(0, 0, 80));
    camera.setViewDirection(qglviewer::Vec(0, 0, -1));
    camera.setUpVector(qglviewer::Vec(0, 1, 0));
    viewer.grabFramebuffer();
    return true;
  }

  // The middle of the grid in the view's world, on the plate.
  static qglviewer::Vec gridCentre()
  {
    return qglviewer::Vec((fx::kOffsetX + fx::kColumns * fx::kCell / 2) / 1000.0 + kShiftX,
                          (fx::kOffsetY + fx::kRows * fx::kCell / 2) / 1000.0 + kShiftY, 0);
  }

  // Logical pixel of the view's world point over the middle of cell (column, row) of
  // the grid, on the plane at height z (mm).
  QPoint pixelOfCell(double column, double row, double z)
  {
    viewer.camera()->computeProjectionMatrix();
    viewer.camera()->computeModelViewMatrix();
    const qglviewer::Vec world((fx::kOffsetX + (column + 0.5) * fx::kCell) / 1000.0 + kShiftX,
                               (fx::kOffsetY + (row + 0.5) * fx::kCell) / 1000.0 + kShiftY, z);
    const qglviewer::Vec p = viewer.camera()->projectedCoordinatesOf(world);
    return QPoint(qRound(p.x), qRound(p.y));
  }

  void moveTo(const QPoint& point, Qt::MouseButtons buttons = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QMouseEvent move(QEvent::MouseMove, point, viewer.mapToGlobal(point), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(&viewer, &move);
  }

  bool overhangOn(int column, int row)
  {
    const SupportStorage& storage = host.dataStorage.supportStorage;
    return storage.enabled[storage.cellIndex(column, row)][2];
  }
};

}  // namespace

class ViewerSupportEditTest : public QObject {
  Q_OBJECT

private slots:
  void init()
  {
    commonDialog::setNonInteractive(true);
    commonDialog::clearShownMessages();
  }

  // The edit slider's range and start from the scene's top and the layer thickness.
  void editLayerRangeFromTheSceneTop_data()
  {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("z");
    QTest::newRow("2.9 mm at 0.2 mm") << 2900 << 200 << true << 14 << 7 << 1400;
    QTest::newRow("odd layer count") << 3000 << 200 << true << 15 << 7 << 1500;
    QTest::newRow("lower than one layer") << 150 << 200 << true << 0 << 0 << 0;
    QTest::newRow("zero layer height") << 2900 << 0 << false << 0 << 0 << 0;
    QTest::newRow("negative layer height") << 2900 << -100 << false << 0 << 0 << 0;
  }

  void editLayerRangeFromTheSceneTop()
  {
    QFETCH(int, top);
    QFETCH(int, thickness);
    QFETCH(bool, valid);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, z);
    const Viewer::EditLayerRange range = Viewer::editLayerRange(top, thickness);
    QCOMPARE(range.valid, valid);
    if (!valid) return;
    QCOMPARE(range.maximum, maximum);
    QCOMPARE(range.value, value);
    QCOMPARE(range.z, z);
  }

  // Starting support editing sets the window's slider and puts the editor and the plane
  // at the first height; a zero layer height is told and changes nothing.
  void beginningSetsSliderEditorAndPlane_data()
  {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("z");
    QTest::newRow("2.9 mm at 0.2 mm") << 2900 << 200 << true << 14 << 7 << 1400;
    QTest::newRow("6 mm at 0.3 mm") << 6000 << 300 << true << 20 << 10 << 3000;
    QTest::newRow("zero layer height") << 2900 << 0 << false << 99 << 33 << 0;
  }

  void beginningSetsSliderEditorAndPlane()
  {
    QFETCH(int, top);
    QFETCH(int, thickness);
    QFETCH(bool, started);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, z);
    EditViewer view(thickness);
    view.addModelBox(top);
    QSlider& slider = view.host.editSliderWidget;
    slider.setRange(5, 99);
    slider.setValue(33);

    QCOMPARE(view.viewer.beginSupportEditing(), started);
    QCOMPARE(slider.minimum(), started ? 0 : 5);
    QCOMPARE(slider.maximum(), maximum);
    QCOMPARE(slider.value(), value);
    QCOMPARE(view.host.processor.supportEditor.getZ(), z);
    QCOMPARE(view.viewer.editPlane.planeZ, z * 0.001);
    QCOMPARE(view.viewer.editPlane.vertexCount > 0, started);
    QCOMPARE(commonDialog::shownMessages().contains(QStringLiteral("ViewerMsg_zeroLayerHeight")), !started);
  }

  // Showing a layer moves the plane of the mode to that layer's height; other modes move
  // no plane.
  void layerMovesThePlaneOfTheMode_data()
  {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("editZ");
    QTest::addColumn<double>("colouredZ");
    QTest::newRow("support editing") << "edit" << 2.2 << 0.0;
    QTest::newRow("coloured layers") << "colour" << 0.0 << 2.2;
    QTest::newRow("normal view") << "normal" << 0.0 << 0.0;
    QTest::newRow("layer view") << "layer" << 0.0 << 0.0;
  }

  void layerMovesThePlaneOfTheMode()
  {
    QFETCH(QString, mode);
    QFETCH(double, editZ);
    QFETCH(double, colouredZ);
    EditViewer view;
    view.viewer.setMode(viewModeNamed(mode));
    view.host.coloredLayerSwitch = mode == "colour";
    view.viewer.SetLayer(11);
    QCOMPARE(view.viewer.layerNr, 11);
    QCOMPARE(view.viewer.editPlane.planeZ, editZ);
    QCOMPARE(view.viewer.coloredLayerPlane.planeZ, colouredZ);
    QCOMPARE(view.host.processor.supportEditor.getZ(), qRound((editZ + colouredZ) * 1000));
  }

  // A click on the plane paints with the brush at the picked point of the grid's frame:
  // Control turns the cell's point at the height off, no modifier on; a drag paints on.
  void brushPaintsWhereThePlaneIsClicked_data()
  {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("on");
    QTest::newRow("enable a blue cell") << 7 << 3 << int(Qt::NoModifier) << true;
    QTest::newRow("disable a red cell") << 2 << 4 << int(Qt::ControlModifier) << false;
    QTest::newRow("shift still enables") << 8 << 5 << int(Qt::ShiftModifier) << true;
  }

  void brushPaintsWhereThePlaneIsClicked()
  {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, modifiers);
    QFETCH(bool, on);
    EditViewer view;
    view.addModelBox(10000);
    QVERIFY(view.show());
    QVERIFY(view.viewer.beginSupportEditing());
    view.viewer.SetLayer(20);  // 4 mm: between the model tops and the overhangs
    view.viewer.grabFramebuffer();

    const QPoint point = view.pixelOfCell(column, row, 4.0);
    view.moveTo(point);
    QVERIFY(view.viewer.planeHit);
    QTest::mouseClick(&view.viewer, Qt::LeftButton, Qt::KeyboardModifiers(modifiers), point);

    const SupportStorage& storage = view.host.dataStorage.supportStorage;
    VboEditPlane& plane = view.viewer.editPlane;
    const float* colour = &plane.colors[4 * plane.gridVertexIndex[storage.cellIndex(column, row)]];
    for (int i = 1; i <= 10; ++i)
      for (int j = 1; j <= 6; ++j) {
        const bool painted = i == column && j == row;
        const bool expected = painted ? on : fx::overhangOn(i);
        QVERIFY2(view.overhangOn(i, j) == expected, qPrintable(QString("cell %1,%2").arg(i).arg(j)));
      }
    // The plane shows the stroke at once.
    QCOMPARE(colour[0], on ? 255.0f : 0.0f);
    QCOMPARE(colour[2], on ? 0.0f : 255.0f);

    // Dragging across a row of blue cells turns each on.
    view.moveTo(view.pixelOfCell(6, 1, 4.0));
    QTest::mousePress(&view.viewer, Qt::LeftButton, Qt::NoModifier, view.pixelOfCell(6, 1, 4.0));
    for (int i = 7; i <= 9; ++i) view.moveTo(view.pixelOfCell(i, 1, 4.0), Qt::LeftButton);
    QTest::mouseRelease(&view.viewer, Qt::LeftButton, Qt::NoModifier, view.pixelOfCell(9, 1, 4.0));
    for (int i = 6; i <= 10; ++i) QCOMPARE(view.overhangOn(i, 1), i <= 9);
  }

  // What the support-edit mode shows: red where the point at the height is on, blue where
  // it is off, the light base where there is nothing to change, with the outline in black.
  void editPlaneShowsTheCellStates()
  {
    EditViewer view;
    view.addModelBox(10000);
    QVERIFY(view.show());
    QVERIFY(view.viewer.beginSupportEditing());
    view.viewer.SetLayer(20);
    const QImage frame = view.viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QString folder = tavikp::test::buildDir() + QStringLiteral("/screenshots");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(frame.save(folder + QStringLiteral("/ViewerSupportEditTest_editPlane.png")));

    const int ratio = view.viewer.devicePixelRatio();
    const auto pixel = [&](double column, double row) {
      return QColor(frame.pixel(view.pixelOfCell(column, row, 4.0) * ratio));
    };
    const QColor red = pixel(3, 3);
    const QColor blue = pixel(8, 3);
    const QColor base = pixel(5, 7);
    const QColor outside = pixel(5, 9.2);
    QVERIFY2(red.red() > 200 && red.green() < 80 && red.blue() < 80, qPrintable(red.name()));
    QVERIFY2(blue.blue() > 200 && blue.red() < 80 && blue.green() < 80, qPrintable(blue.name()));
    QVERIFY2(base.red() > 200 && base.green() > 200 && base.blue() > 200, qPrintable(base.name()));
    QVERIFY2(outside != base, qPrintable(outside.name()));
  }

  // The coloured-layer mode shows its plane in the base colour at the layer's height,
  // whatever the support flags, and only with at least two layer entries.
  void colouredLayerPlaneIsOneColour_data()
  {
    QTest::addColumn<int>("entries");
    QTest::newRow("two entries") << 2;
    QTest::newRow("one entry: nothing of the mode") << 1;
  }

  void colouredLayerPlaneIsOneColour()
  {
    QFETCH(int, entries);
    EditViewer view;
    view.viewer.setMode(ViewMode::ColoredLayer);
    view.host.coloredLayerSwitch = true;
    view.host.coloredLayerList = {ColoredLayer(-10, 0), ColoredLayer(10000, 0)};
    view.host.coloredLayerList.resize(static_cast<std::size_t>(entries), ColoredLayer(0, 0));
    view.addModelBox(10000);
    QVERIFY(view.show());
    view.viewer.SetLayer(20);
    QCOMPARE(view.viewer.coloredLayerPlane.planeZ, 4.0);
    const QImage frame = view.viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QString folder = tavikp::test::buildDir() + QStringLiteral("/screenshots");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(frame.save(folder + QStringLiteral("/ViewerSupportEditTest_colouredPlane_%1.png").arg(entries)));

    const int ratio = view.viewer.devicePixelRatio();
    const QColor background(frame.pixel(view.pixelOfCell(5, 9.2, 4.0) * ratio));
    for (const QPointF& cell : {QPointF(3, 3), QPointF(8, 3), QPointF(5, 7)}) {
      const QColor c(frame.pixel(view.pixelOfCell(cell.x(), cell.y(), 4.0) * ratio));
      if (entries < 2) {
        QCOMPARE(c, background);
      } else {
        QVERIFY2(c.red() > 200 && c.green() > 200 && c.blue() > 200 && c != background, qPrintable(c.name()));
      }
    }
  }

  // Seen at an angle, the support lines of enabled overhangs rise above the plane in the
  // current (white) plane colour.
  void supportLinesRiseAboveThePlane()
  {
    EditViewer view;
    view.addModelBox(10000);
    QVERIFY(view.show());
    QVERIFY(view.viewer.beginSupportEditing());
    view.viewer.SetLayer(20);
    qglviewer::Camera& camera = *view.viewer.camera();
    const qglviewer::Vec centre = view.gridCentre();
    camera.setPosition(centre + qglviewer::Vec(0, -45, 30));
    camera.setUpVector(qglviewer::Vec(0, 0, 1));
    camera.setViewDirection(centre - camera.position());
    const QImage frame = view.viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QString folder = tavikp::test::buildDir() + QStringLiteral("/screenshots");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(frame.save(folder + QStringLiteral("/ViewerSupportEditTest_supportLines.png")));

    // Half way up the line over the corner of cell (3, 3) (the corner is cell - 0.5).
    const int ratio = view.viewer.devicePixelRatio();
    const auto whiteNear = [&](double column, double row, double z) {
      const QPoint centrePixel = view.pixelOfCell(column - 0.5, row - 0.5, z) * ratio;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const QColor c(frame.pixel(centrePixel + QPoint(dx, dy)));
          if (c.red() > 200 && c.green() > 150 && c.blue() > 150) return true;
        }
      return false;
    };
    QVERIFY(whiteNear(3, 3, 4.6));
    // Over a blue cell the overhang is off: no line there.
    QVERIFY(!whiteNear(8, 3, 4.6));
  }
};

TAVIKP_REGISTER_TEST(ViewerSupportEditTest);
#include "ViewerSupportEditTest.moc"
