#include "tests/support/TestSupport.h"
#include "tests/view/FakeViewerHost.h"
#include "tests/view/ViewFixtures.h"

#include "common/Logger.h"
#include "common/PathFinder.h"
#include "model/Volume.h"
#include "view/Viewer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace {

constexpr double kSide = 10.0;  // cube side, mm

// A view on a fake window looking straight down at the models, shown at a fixed size.
// The frame (and with it the picking image) is drawn on demand with render().
class InputViewer {
public:
  FakeViewerHost host;
  Viewer viewer{nullptr};

  InputViewer()
  {
    viewer.mainWindow = &host;
    viewer.document = &host;
    viewer.setMode(ViewMode::Normal);
    viewer.setMachineSize(210, 200, 195);
    viewer.resize(800, 600);
    viewer.creatContextMenu();
  }

  bool show()
  {
    viewer.show();
    if (!QTest::qWaitForWindowExposed(&viewer) || !viewer.isValid()) return false;
    lookDown();
    return true;
  }

  // A cube of kSide mm, one part, its centre at (x, y) and its base on the plate.
  Volume& addCube(double x, double y, double side = kSide)
  {
    host.dataStorage.volumes.push_back(viewfixtures::cube(side));
    Volume& volume = host.dataStorage.volumes.back();
    volume.init();
    volume.vbo.translate(x, y, side / 2);
    return volume;
  }

  Volume& volume(int i) { return *std::next(host.dataStorage.volumes.begin(), i); }

  // Looks straight down at the models' frame positions (or the bed without models), from
  // far enough to see them all.
  void lookDown()
  {
    qglviewer::Vec low(0, 0, 0);
    qglviewer::Vec high(210, 200, 0);
    bool first = true;
    for (Volume& v : host.dataStorage.volumes) {
      const qglviewer::Vec p = v.vbo.frame.position();
      if (first) low = high = p;
      first = false;
      low = qglviewer::Vec(std::min(low.x, p.x), std::min(low.y, p.y), 0);
      high = qglviewer::Vec(std::max(high.x, p.x), std::max(high.y, p.y), 0);
    }
    const qglviewer::Vec centre = (low + high) / 2.0;
    const double radius = (high - low).norm() / 2.0 + kSide;
    qglviewer::Camera& camera = *viewer.camera();
    viewer.setSceneCenter(centre);
    viewer.setSceneRadius(radius);
    camera.setPosition(centre + qglviewer::Vec(0, 0, radius / std::sin(camera.fieldOfView() / 2.0) * 1.2));
    camera.setViewDirection(qglviewer::Vec(0, 0, -1));
    camera.setUpVector(qglviewer::Vec(0, 1, 0));
    camera.setPivotPoint(centre);
    render();
  }

  // Draws a frame now, which also redraws the picking image.
  void render() { viewer.grabFramebuffer(); }

  // Logical pixel where a world point appears.
  QPoint pixelOf(const qglviewer::Vec& world) const
  {
    viewer.camera()->computeProjectionMatrix();
    viewer.camera()->computeModelViewMatrix();
    const qglviewer::Vec p = viewer.camera()->projectedCoordinatesOf(world);
    return QPoint(qRound(p.x), qRound(p.y));
  }

  // Where volume i's top face centre appears; a point beside every model for -1.
  QPoint pixelOfVolume(int i)
  {
    if (i < 0) return QPoint(5, viewer.height() - 5);
    const qglviewer::Vec centre = volume(i).vbo.frame.position();
    return pixelOf(qglviewer::Vec(centre.x, centre.y, centre.z + kSide / 2));
  }

  // A mouse move without a button, as the window system delivers it.
  void moveTo(const QPoint& point, Qt::MouseButtons buttons = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QMouseEvent move(QEvent::MouseMove, point, viewer.mapToGlobal(point), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(&viewer, &move);
  }

  // Moves onto volume i (or beside every model) and clicks there with the modifiers.
  void clickVolume(int i, Qt::KeyboardModifiers modifiers)
  {
    const QPoint point = pixelOfVolume(i);
    moveTo(point);
    QTest::mouseClick(&viewer, Qt::LeftButton, modifiers, point);
    render();
  }
};

Qt::KeyboardModifiers modifiersOf(const QString& name)
{
  if (name == "control") return Qt::ControlModifier;
  if (name == "shift") return Qt::ShiftModifier;
  if (name == "alt") return Qt::AltModifier;
  return Qt::NoModifier;
}

QString logPath() { return PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log")); }

QString logText()
{
  QFile log(logPath());
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll());
}

QStringList texts(const QList<QAction*>& actions)
{
  QStringList list;
  for (const QAction* action : actions) list << action->text();
  return list;
}

QString signalLog(const QSignalSpy& spy)
{
  QStringList entries;
  for (const QList<QVariant>& args : spy) {
    QStringList values;
    for (const QVariant& value : args) values << value.toString();
    entries << values.join(',');
  }
  return entries.join(' ');
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class ViewerInputTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase()
  {
    // The log goes to the data folder, which only the program's start-up creates.
    PathFinder::CreateApplicationLocationDirectory();
    Logger::GetInstance() << "ViewerInputTest" << std::endl;
    QVERIFY2(QFile::exists(logPath()), "the program log is not written");
  }

  // Clicks with modifiers on three cubes (-1: beside them). Each step is "volume:modifier".
  void clicksSelectByModifier_data()
  {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("selected");
    QTest::addColumn<std::vector<int>>("group");
    QTest::addColumn<int>("selectedSignals");
    QTest::addColumn<int>("clearedSignals");

    QTest::newRow("plain click on a model") << QStringList{"1:none"} << 1 << std::vector<int>{} << 1 << 0;
    QTest::newRow("plain click beside the models clears")
        << QStringList{"0:none", "-1:none"} << -1 << std::vector<int>{} << 1 << 1;
    QTest::newRow("control adds the second")
        << QStringList{"0:none", "2:control"} << 2 << std::vector<int>{0, 2} << 2 << 0;
    QTest::newRow("control on a member selects the last")
        << QStringList{"0:none", "2:control", "0:control"} << 2 << std::vector<int>{0, 2} << 3 << 0;
    QTest::newRow("control without a selection selects alone")
        << QStringList{"1:control"} << 1 << std::vector<int>{} << 1 << 0;
    QTest::newRow("control beside the models does nothing")
        << QStringList{"0:none", "-1:control"} << 0 << std::vector<int>{} << 1 << 0;
    QTest::newRow("shift on the only selected deselects")
        << QStringList{"1:none", "1:shift"} << -1 << std::vector<int>{} << 1 << 1;
    QTest::newRow("shift removes a member of two and ends the group")
        << QStringList{"0:none", "2:control", "0:shift"} << 2 << std::vector<int>{} << 3 << 0;
    QTest::newRow("shift removes a member of three")
        << QStringList{"0:none", "1:control", "2:control", "1:shift"} << 2 << std::vector<int>{0, 2} << 4 << 0;
    QTest::newRow("plain click on a member keeps the group")
        << QStringList{"0:none", "2:control", "0:none"} << 0 << std::vector<int>{0, 2} << 3 << 0;
    QTest::newRow("plain click outside the group ends it")
        << QStringList{"0:none", "2:control", "1:none"} << 1 << std::vector<int>{} << 3 << 0;
    QTest::newRow("alt click does nothing") << QStringList{"0:none", "1:alt"} << 0 << std::vector<int>{} << 1 << 0;
  }

  void clicksSelectByModifier()
  {
    QFETCH(QStringList, clicks);
    QFETCH(int, selected);
    QFETCH(std::vector<int>, group);
    QFETCH(int, selectedSignals);
    QFETCH(int, clearedSignals);
    InputViewer view;
    view.addCube(60, 60);
    view.addCube(100, 60);
    view.addCube(140, 60);
    QVERIFY(view.show());
    QSignalSpy selectedSpy(&view.viewer, &Viewer::VolumeSelected);
    QSignalSpy clearedSpy(&view.viewer, &Viewer::NoSelectedVolume);
    QSignalSpy resetSpy(&view.viewer, &Viewer::resetColoredLayerListSig);

    for (const QString& click : clicks) {
      const QStringList step = click.split(':');
      view.clickVolume(step[0].toInt(), modifiersOf(step[1]));
    }
    QCOMPARE(view.viewer.selectedVolume, selected);
    QCOMPARE(view.viewer.multiSelection, group);
    QCOMPARE(selectedSpy.count(), selectedSignals);
    QCOMPARE(clearedSpy.count(), clearedSignals);
    QCOMPARE(resetSpy.count(), 0);  // the scene never empties
  }

  // A click beside the models of an empty scene also asks for the layer colours' reset.
  void clickOnAnEmptySceneResetsTheColouredLayers()
  {
    InputViewer view;
    QVERIFY(view.show());
    QSignalSpy clearedSpy(&view.viewer, &Viewer::NoSelectedVolume);
    QSignalSpy resetSpy(&view.viewer, &Viewer::resetColoredLayerListSig);
    view.clickVolume(-1, Qt::NoModifier);
    QCOMPARE(clearedSpy.count(), 1);
    QCOMPARE(resetSpy.count(), 1);
  }

  // Hover signals along a path over a model of two parts (cube 0 and 1 of one model,
  // "0.0" and "0.1") and a second model ("1.0"); "-" is beside every model.
  void hoverReportsModelsAndParts_data()
  {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("onVolume");
    QTest::addColumn<QString>("onPart");
    QTest::addColumn<QString>("outPart");
    QTest::addColumn<int>("hovered");

    QTest::newRow("onto a model") << QStringList{"0.0"} << "0"
                                  << "0,0"
                                  << "-1,-1" << 0;
    QTest::newRow("part to part of one model") << QStringList{"0.0", "0.1"} << "0"
                                               << "0,0 0,1"
                                               << "-1,-1 0,0" << 0;
    QTest::newRow("model to model") << QStringList{"0.1", "1.0"} << "0 1"
                                    << "0,1 1,0"
                                    << "-1,-1 0,1" << 1;
    QTest::newRow("off a model") << QStringList{"1.0", "-"} << "1"
                                 << "1,0"
                                 << "-1,-1 1,0" << -1;
    // Back onto the part last left: the part number kept from before is not reported as left.
    QTest::newRow("back onto the same part number") << QStringList{"1.0", "-", "0.0"} << "1 0"
                                                    << "1,0 0,0"
                                                    << "-1,-1 1,0" << 0;
    QTest::newRow("staying on one part says nothing more") << QStringList{"0.1", "0.1"} << "0"
                                                           << "0,1"
                                                           << "-1,-1" << 0;
  }

  void hoverReportsModelsAndParts()
  {
    QFETCH(QStringList, path);
    QFETCH(QString, onVolume);
    QFETCH(QString, onPart);
    QFETCH(QString, outPart);
    QFETCH(int, hovered);
    InputViewer view;
    view.host.dataStorage.volumes.push_back(viewfixtures::cubeGrid(2, 1, kSide, 20.0));
    Volume& twoParts = view.host.dataStorage.volumes.back();
    twoParts.init();
    twoParts.vbo.translate(60, 60, kSide / 2);
    view.addCube(120, 60);
    QVERIFY(view.show());
    QSignalSpy onVolumeSpy(&view.viewer, &Viewer::MouseIsOnVolume);
    QSignalSpy onPartSpy(&view.viewer, &Viewer::MouseIsOnVolumeMaterial);
    QSignalSpy outPartSpy(&view.viewer, &Viewer::MouseIsOutVolumeMaterial);

    for (const QString& step : path) {
      QPoint point(5, view.viewer.height() - 5);
      if (step == "0.0" || step == "0.1") {
        const QPointF c = viewfixtures::gridCubeCentre(2, 1, kSide, 20.0, step == "0.1" ? 1 : 0, 0);
        point = view.pixelOf(qglviewer::Vec(60 + c.x(), 60 + c.y(), kSide));
      } else if (step == "1.0") {
        point = view.pixelOfVolume(1);
      }
      view.moveTo(point);
    }
    QCOMPARE(signalLog(onVolumeSpy), onVolume);
    QCOMPARE(signalLog(onPartSpy), onPart);
    QCOMPARE(signalLog(outPartSpy), outPart);
    QCOMPARE(view.viewer.hoveredVolume, hovered);
  }

  // Codes of models past 255 carry into the next channel, so the last of 300 models is
  // picked as itself, not as the model 256 below it.
  void clickPicksAnyOfManyModels_data()
  {
    QTest::addColumn<int>("target");
    QTest::newRow("model 255") << 255;
    QTest::newRow("model 256") << 256;
    QTest::newRow("the last of 300") << 299;
  }

  void clickPicksAnyOfManyModels()
  {
    QFETCH(int, target);
    InputViewer view;
    for (int i = 0; i < 300; ++i) view.addCube(10 + (i % 20) * 9.0, 10 + (i / 20) * 9.0, 4.0);
    QVERIFY(view.show());
    QSignalSpy selectedSpy(&view.viewer, &Viewer::VolumeSelected);
    const qglviewer::Vec centre = view.volume(target).vbo.frame.position();
    const QPoint point = view.pixelOf(qglviewer::Vec(centre.x, centre.y, 4.0));
    view.moveTo(point);
    QTest::mouseClick(&view.viewer, Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(view.viewer.selectedVolume, target);
    QCOMPARE(selectedSpy.count(), 1);
  }

  // A left drag moves every selected model by the same steps; unselected models stay.
  // The drag goes from model 0's top to dx, dy mm away in a few moves.
  void dragMovesTheSelectionTogether_data()
  {
    QTest::addColumn<bool>("group");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::newRow("one model to the right") << false << 25.0 << 0.0;
    QTest::newRow("one model to the back left") << false << -15.0 << 20.0;
    QTest::newRow("a group of two") << true << 20.0 << -10.0;
  }

  void dragMovesTheSelectionTogether()
  {
    QFETCH(bool, group);
    QFETCH(double, dx);
    QFETCH(double, dy);
    InputViewer view;
    view.addCube(60, 60);
    view.addCube(120, 100);
    view.addCube(160, 40);
    QVERIFY(view.show());
    if (group) {
      view.clickVolume(1, Qt::NoModifier);
      view.clickVolume(0, Qt::ControlModifier);
    }
    std::vector<qglviewer::Vec> before;
    for (int i = 0; i < 3; ++i) before.push_back(view.volume(i).vbo.frame.position());

    const qglviewer::Vec grab(60, 60, kSide);
    const QPoint start = view.pixelOf(grab);
    view.moveTo(start);
    QTest::mousePress(&view.viewer, Qt::LeftButton, Qt::NoModifier, start);
    for (int k = 1; k <= 4; ++k) {
      view.moveTo(view.pixelOf(grab + qglviewer::Vec(dx * k / 4, dy * k / 4, 0)), Qt::LeftButton);
      view.render();
    }
    const QPoint end = view.pixelOf(grab + qglviewer::Vec(dx, dy, 0));
    QTest::mouseRelease(&view.viewer, Qt::LeftButton, Qt::NoModifier, end);

    // A pixel of the final point is worth about a third of a millimetre here.
    const double tolerance = 0.6;
    for (int i = 0; i < 3; ++i) {
      const bool moved = i == 0 || (group && i == 1);
      const qglviewer::Vec step = view.volume(i).vbo.frame.position() - before[i];
      QVERIFY2(std::abs(step.x - (moved ? dx : 0.0)) < tolerance && std::abs(step.y - (moved ? dy : 0.0)) < tolerance,
               qPrintable(QString("model %1 moved by %2, %3").arg(i).arg(step.x).arg(step.y)));
      QCOMPARE(step.z, 0.0);
    }
  }

  // A drag whose step would take the selected model's position beyond 100 mm outside the
  // bed is dropped, and the next step is measured from the last accepted point.
  void dragStopsAtTheBound_data()
  {
    QTest::addColumn<double>("startX");
    QTest::addColumn<double>("dx");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("to just inside -100") << -95.0 << -4.5 << true;
    QTest::newRow("beyond -100") << -95.0 << -6.0 << false;
    QTest::newRow("to just inside the far side") << 305.0 << 4.5 << true;
    QTest::newRow("beyond the far side") << 305.0 << 6.0 << false;
  }

  void dragStopsAtTheBound()
  {
    QFETCH(double, startX);
    QFETCH(double, dx);
    QFETCH(bool, accepted);
    InputViewer view;
    view.viewer.setMachineSize(210, 200, 195);
    view.addCube(startX, 60);
    QVERIFY(view.show());
    const double farX = startX + dx;

    const qglviewer::Vec grab(startX, 60, kSide);
    view.moveTo(view.pixelOf(grab));
    QTest::mousePress(&view.viewer, Qt::LeftButton, Qt::NoModifier, view.pixelOf(grab));
    // Straight onto the target: one step of dx. The exact pixel decides the step, so the
    // model is put back on the grab point's own pixel to compare.
    view.viewer.dragStartPoint = grab;
    view.moveTo(view.pixelOf(qglviewer::Vec(farX, 60, kSide)), Qt::LeftButton);
    const double reached = view.volume(0).vbo.frame.position().x;
    if (accepted) {
      QVERIFY2(std::abs(reached - farX) < 0.6, qPrintable(QString::number(reached)));
    } else {
      QCOMPARE(reached, startX);
      QCOMPARE(view.viewer.dragStartPoint.x, grab.x);
    }
    // Back by 2 mm from wherever the last accepted point was.
    const double backX = (accepted ? farX : startX) - (dx > 0 ? 2.0 : -2.0);
    view.moveTo(view.pixelOf(qglviewer::Vec(backX, 60, kSide)), Qt::LeftButton);
    QVERIFY2(std::abs(view.volume(0).vbo.frame.position().x - backX) < 0.6,
             qPrintable(QString::number(view.volume(0).vbo.frame.position().x)));
    QTest::mouseRelease(&view.viewer, Qt::LeftButton);
  }

  // Hover picks while the mouse moves: none while a button drags the camera (each would
  // draw the picking image anew), one when that drag ends, and as ever otherwise.
  void hoverPicksOnlyOutsideACameraDrag_data()
  {
    QTest::addColumn<int>("button");  // held during the moves; 0 for none
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("turnBetween");  // the camera is turned by code before every move
    QTest::addColumn<int>("drawnWhileMoving");
    QTest::addColumn<int>("drawnAtRelease");

    QTest::newRow("hover while the camera turns by code") << 0 << 0 << true << 3 << 0;
    QTest::newRow("right drag turns the camera") << int(Qt::RightButton) << 0 << false << 0 << 1;
    QTest::newRow("shift right drag moves the camera")
        << int(Qt::RightButton) << int(Qt::ShiftModifier) << false << 0 << 1;
    // Each move after the first sees the model moved by the one before.
    QTest::newRow("left drag moves the model") << int(Qt::LeftButton) << 0 << false << 2 << 0;
  }

  void hoverPicksOnlyOutsideACameraDrag()
  {
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(bool, turnBetween);
    QFETCH(int, drawnWhileMoving);
    QFETCH(int, drawnAtRelease);
    InputViewer view;
    view.addCube(60, 60, 30);
    view.addCube(110, 60, 30);
    QVERIFY(view.show());
    const auto held = static_cast<Qt::MouseButton>(button);
    const auto keys = static_cast<Qt::KeyboardModifiers>(modifiers);
    QPoint point = view.pixelOfVolume(0);
    view.moveTo(point);
    QCOMPARE(view.viewer.hoveredVolume, 0);
    if (held != Qt::NoButton) QTest::mousePress(&view.viewer, held, keys, point);

    const std::uint64_t before = view.viewer.pickImageCount();
    for (int step = 0; step < 3; ++step) {
      if (turnBetween) view.viewer.camera()->setPosition(view.viewer.camera()->position() + qglviewer::Vec(1, 0, 0));
      point += QPoint(12, 0);
      view.moveTo(point, held, keys);
    }
    QCOMPARE(static_cast<int>(view.viewer.pickImageCount() - before), drawnWhileMoving);

    const std::uint64_t released = view.viewer.pickImageCount();
    if (held != Qt::NoButton) QTest::mouseRelease(&view.viewer, held, keys, point);
    QCOMPARE(static_cast<int>(view.viewer.pickImageCount() - released), drawnAtRelease);
    // What the last pick found is what a pick drawn anew finds there.
    const int hovered = view.viewer.pickHit ? view.viewer.hoveredVolume : -1;
    view.viewer.updateViewerState(point);
    QCOMPARE(view.viewer.pickHit ? view.viewer.hoveredVolume : -1, hovered);
  }

  // A right click without movement shows the mode's menu; a right drag shows none.
  void rightClickShowsTheModesMenu_data()
  {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("target");  // -1: beside the model
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");
    const QStringList modelEntries{"Move to center", "Delete object", "Multiply object",    "Lay Flat",
                                   "Merge objects",  "Split objects", "Delete all objects", "Reload all objects"};
    QTest::newRow("on a model") << "normal" << 0 << false << modelEntries << 0;
    QTest::newRow("beside the model") << "normal" << -1 << false
                                      << QStringList{"Delete all objects", "Reload all objects"} << -1;
    QTest::newRow("a right drag turns the camera only") << "normal" << 0 << true << QStringList{} << -1;
    QTest::newRow("support editing") << "edit" << 0 << false << QStringList{"Delete all supports", "Reset all supports"}
                                     << -1;
    QTest::newRow("layer view") << "layer" << 0 << false << QStringList{"Delete all objects"} << -1;
    QTest::newRow("coloured layers") << "colour" << 0 << false << QStringList{} << -1;
    QTest::newRow("analysis open") << "analysis" << 0 << false << QStringList{} << -1;
  }

  void rightClickShowsTheModesMenu()
  {
    QFETCH(QString, mode);
    QFETCH(int, target);
    QFETCH(bool, dragged);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    InputViewer view;
    view.addCube(60, 60);
    QVERIFY(view.show());
    view.viewer.setMode(viewModeNamed(mode));
    view.host.coloredLayerSwitch = mode == "colour";
    view.host.analysisShown = mode == "analysis";
    view.render();

    const QPoint point = view.pixelOfVolume(target);
    view.moveTo(point);
    QTest::mousePress(&view.viewer, Qt::RightButton, Qt::NoModifier, point);
    const QPoint release = dragged ? point + QPoint(40, 0) : point;
    if (dragged) view.moveTo(release, Qt::RightButton);
    QTest::mouseRelease(&view.viewer, Qt::RightButton, Qt::NoModifier, release);

    QMenu* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QStringList shownEntries = shown ? texts(shown->actions()) : QStringList{};
    if (shown) {
      tavikp::test::saveScreenshot(*shown, QStringLiteral("ViewerInputTest_menu_%1_%2").arg(mode).arg(target + 1));
      shown->close();
    }
    QCOMPARE(shownEntries, entries);
    QCOMPARE(view.viewer.selectedVolume, selected);
  }

  // Each menu entry calls its command of the window.
  void menuEntriesCallTheWindow_data()
  {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("call");
    QTest::newRow("delete") << "Delete object"
                            << "DeleteSelectedVolume";
    QTest::newRow("multiply") << "Multiply object"
                              << "ShowMultiplyDialog";
    QTest::newRow("merge") << "Merge objects"
                           << "MergingSelectedObjects";
    QTest::newRow("split") << "Split objects"
                           << "SplitSelectedObject";
    QTest::newRow("delete all") << "Delete all objects"
                                << "DeleteVolume_All";
    QTest::newRow("reload all") << "Reload all objects"
                                << "ReloadVolume_All";
    QTest::newRow("delete supports") << "Delete all supports"
                                     << "DeleteAllSupports";
    QTest::newRow("reset supports") << "Reset all supports"
                                    << "ResetAllSupports";
  }

  void menuEntriesCallTheWindow()
  {
    QFETCH(QString, entry);
    QFETCH(QString, call);
    InputViewer view;
    view.viewer.creatContextMenu();  // a second call must not connect twice
    QList<QAction*> actions = view.viewer.modelMenu.actions() + view.viewer.supportMenu.actions();
    QAction* action = nullptr;
    for (QAction* candidate : actions)
      if (candidate->text() == entry) action = candidate;
    QVERIFY(action);
    action->trigger();
    QCOMPARE(view.host.calls, QStringList{call});
  }

  // The middle button and a left double click fit the camera to the model under the
  // cursor in the normal view (nothing beside it, nothing with Shift on the middle
  // button), and to the whole scene in support editing and the layer view.
  void middleAndDoubleClickFitTheCamera_data()
  {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("pivot");  // "model 1", "scene" or "unchanged"
    QTest::newRow("middle on a model") << "middle"
                                       << "normal" << 1 << "model 1";
    QTest::newRow("middle beside the models") << "middle"
                                              << "normal" << -1 << "unchanged";
    QTest::newRow("shift+middle on a model") << "shift middle"
                                             << "normal" << 1 << "unchanged";
    QTest::newRow("middle in support editing") << "middle"
                                               << "edit" << 1 << "scene";
    QTest::newRow("middle in the layer view") << "middle"
                                              << "layer" << -1 << "scene";
    QTest::newRow("double click on a model") << "double"
                                             << "normal" << 1 << "model 1";
    QTest::newRow("double click beside the models") << "double"
                                                    << "normal" << -1 << "unchanged";
    QTest::newRow("double click in the layer view") << "double"
                                                    << "layer" << -1 << "scene";
    QTest::newRow("double click in support editing") << "double"
                                                     << "edit" << 1 << "scene";
  }

  void middleAndDoubleClickFitTheCamera()
  {
    QFETCH(QString, gesture);
    QFETCH(QString, mode);
    QFETCH(int, target);
    QFETCH(QString, pivot);
    InputViewer view;
    view.addCube(60, 60);
    view.addCube(140, 100);
    for (Volume& volume : view.host.dataStorage.volumes) {
      volume.boxMin = Point3(0, 0, 0);
      volume.boxMax = Point3(20000, 40000, 10000);  // the scene box the whole-scene fit uses
    }
    QVERIFY(view.show());
    const QPoint point = view.pixelOfVolume(target);
    view.moveTo(point);
    view.viewer.setMode(viewModeNamed(mode));
    const qglviewer::Vec before = view.viewer.camera()->pivotPoint();
    const qglviewer::Vec positionBefore = view.viewer.camera()->position();
    if (gesture == "double")
      QTest::mouseDClick(&view.viewer, Qt::LeftButton, Qt::NoModifier, point);
    else
      QTest::mouseClick(&view.viewer, Qt::MiddleButton, gesture == "shift middle" ? Qt::ShiftModifier : Qt::NoModifier,
                        point);

    qglviewer::Vec expected = before;
    if (pivot == "model 1") expected = view.volume(1).vbo.frame.position();
    if (pivot == "scene") expected = qglviewer::Vec(10, 20, 5);
    const qglviewer::Vec after = view.viewer.camera()->pivotPoint();
    QVERIFY2((after - expected).norm() < 1e-6,
             qPrintable(QString("pivot at %1, %2, %3").arg(after.x).arg(after.y).arg(after.z)));
    // A fit moves the camera too; selecting by the click alone would not. (Shift with the
    // middle button is the base class's zoom on a region, which moves it its own way.)
    if (gesture != "shift middle")
      QCOMPARE((view.viewer.camera()->position() - positionBefore).norm() > 1e-3, pivot != "unchanged");
  }

  // Keys by mode: the window's commands called, the sliders' values afterwards (both
  // start at 5 in 0 to 10, the layer slider at 0 with "layer at 0") and debug flag 3.
  void keysAct_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("editValue");
    QTest::addColumn<int>("layerValue");
    QTest::addColumn<bool>("flag3");
    const int none = Qt::NoModifier;
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << "normal" << QStringList{"DeleteSelectedVolume"} << 5 << 5
                            << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "normal" << QStringList{"DeleteSelectedVolume"} << 5
                               << 5 << false;
    QTest::newRow("delete in the layer view")
        << int(Qt::Key_Delete) << none << "layer" << QStringList{} << 5 << 5 << false;
    QTest::newRow("delete with coloured layers")
        << int(Qt::Key_Delete) << none << "colour" << QStringList{} << 5 << 5 << false;
    QTest::newRow("control+delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << "normal" << QStringList{} << 5
                                    << 5 << false;
    QTest::newRow("M merges") << int(Qt::Key_M) << none << "normal" << QStringList{"MergingSelectedObjects"} << 5 << 5
                              << false;
    QTest::newRow("hangul M merges") << 0x3161 << none << "normal" << QStringList{"MergingSelectedObjects"} << 5 << 5
                                     << false;
    QTest::newRow("M with analysis open") << int(Qt::Key_M) << none << "analysis" << QStringList{} << 5 << 5 << false;
    QTest::newRow("S splits") << int(Qt::Key_S) << none << "normal" << QStringList{"SplitSelectedObject"} << 5 << 5
                              << false;
    QTest::newRow("hangul S splits") << 0x3134 << none << "normal" << QStringList{"SplitSelectedObject"} << 5 << 5
                                     << false;
    QTest::newRow("S while split is off") << int(Qt::Key_S) << none << "nosplit" << QStringList{} << 5 << 5 << false;
    QTest::newRow("shift+S") << int(Qt::Key_S) << int(Qt::ShiftModifier) << "normal" << QStringList{} << 5 << 5
                             << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "normal" << QStringList{} << 5 << 5 << false;
    QTest::newRow("digit 3") << int(Qt::Key_3) << none << "normal" << QStringList{} << 5 << 5 << true;
    QTest::newRow("keypad 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << "normal" << QStringList{} << 5 << 5
                              << false;
    QTest::newRow("up in support editing") << int(Qt::Key_Up) << none << "edit" << QStringList{} << 6 << 5 << false;
    QTest::newRow("down in support editing") << int(Qt::Key_Down) << none << "edit" << QStringList{} << 4 << 5 << false;
    QTest::newRow("shift+up in the layer view")
        << int(Qt::Key_Up) << int(Qt::ShiftModifier) << "layer" << QStringList{} << 5 << 6 << false;
    QTest::newRow("down at the minimum") << int(Qt::Key_Down) << none << "layer at 0" << QStringList{} << 5 << 0
                                         << false;
    QTest::newRow("up in the normal view") << int(Qt::Key_Up) << none << "normal" << QStringList{} << 5 << 5 << false;
  }

  void keysAct()
  {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, mode);
    QFETCH(QStringList, calls);
    QFETCH(int, editValue);
    QFETCH(int, layerValue);
    QFETCH(bool, flag3);
    InputViewer view;
    FakeViewerHost& host = view.host;
    view.viewer.setMode(viewModeNamed(mode));
    host.coloredLayerSwitch = mode == "colour";
    host.analysisPanelOpen = mode == "analysis";
    view.viewer.setEnabled_contextMenu_SplitObjects(mode != "nosplit");
    for (QSlider* slider : {&host.editSliderWidget, &host.layerSliderWidget}) {
      slider->setRange(0, 10);
      slider->setValue(5);
    }
    if (mode == "layer at 0") host.layerSliderWidget.setValue(0);

    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(&view.viewer, &press);
    QCOMPARE(host.calls, calls);
    QCOMPARE(host.editSliderWidget.value(), editValue);
    QCOMPARE(host.layerSliderWidget.value(), layerValue);
    QCOMPARE(bool(view.viewer.debugFlags[3]), flag3);
  }

  // The log learns the key code of every key, never the text typed.
  void keysLogOnlyTheirCodes()
  {
    InputViewer view;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("Secret7"));
    QApplication::sendEvent(&view.viewer, &press);
    Logger::GetInstance() << std::flush;
    const QString log = logText();
    QVERIFY(log.contains(QStringLiteral(">>> keyPressEvent key : %1").arg(int(Qt::Key_P))));
    QVERIFY(!log.contains(QStringLiteral("Secret7")));
  }

  // The wheel keeps the pivot between the near and far limits in front of the camera.
  void wheelKeepsTheCameraDistance_data()
  {
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("turns");
    QTest::newRow("zooming far in") << 120 << 60;
    QTest::newRow("zooming far out") << -120 << 60;
  }

  void wheelKeepsTheCameraDistance()
  {
    QFETCH(int, delta);
    QFETCH(int, turns);
    InputViewer view;
    QVERIFY(view.show());
    view.viewer.maxCameraDistance = 400;
    const QPoint centre(400, 300);
    for (int k = 0; k < turns; ++k) {
      QWheelEvent wheel(QPointF(centre), QPointF(view.viewer.mapToGlobal(centre)), QPoint(), QPoint(0, delta),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&view.viewer, &wheel);
    }
    qglviewer::Camera& camera = *view.viewer.camera();
    const double distance = (camera.pivotPoint() - camera.position()) * camera.viewDirection();
    QVERIFY2(distance >= 1.0 - 1e-3 && distance <= 400.0 + 1e-3, qPrintable(QString::number(distance)));
    QVERIFY(delta > 0 ? distance < 50.0 : distance > 350.0);
  }
};

TAVIKP_REGISTER_TEST(ViewerInputTest);
#include "ViewerInputTest.moc"
