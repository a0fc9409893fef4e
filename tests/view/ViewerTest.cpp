/*
 * Runs a Viewer against a FakeViewerHost, which stands in for both its window and its document,
 * and compares what the view paints, selects and computes with worked-out values. Most checks are
 * table driven: a slot ending in _data fills rows, and the test of the same name fetches one row
 * at a time and builds a new host and view for it. The machine geometry and room tests write to
 * the global Profile::machineProfile, so init and cleanup save and restore it around them. Tests
 * that read pixels, framebuffers or picking rays first show the widget and wait for exposure,
 * because its GL context exists only after that.
 */
#include "tests/support/TestSupport.h"
#include "tests/view/FakeViewerHost.h"

#include "model/ModelIO.h"
#include "model/Volume.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "view/Viewer.h"
#include "view/ViewerHost.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QSignalSpy>

#include <cmath>
#include <memory>

// QTest keeps table cells as QVariant, so a vector of settings can be a column only once it is a
// declared metatype. The declaration has to stand outside any namespace and before the first
// addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(std::vector<ConfigSettings>)

namespace {

// Adds `count` copies of a 20 x 10 x 4 mm box to the scene, the i-th moved i x 30 mm
// along x, each with `parts` part records.
void addBoxes(FakeViewerHost& host, int count, int parts = 1)
{
  // A failing QVERIFY in this helper marks the test as failed but returns from the helper only;
  // the caller then goes on with a scene that has no new boxes. With a count of 0 the file is
  // still read, and nothing is added.
  std::vector<Volume> loaded;
  ModelIO reader;
  QVERIFY(reader.loadModel((tavikp::test::dataDir() + "/model/box_20x10x4.stl").toUtf8().constData(), loaded));
  QVERIFY(!loaded.empty());
  for (int i = 0; i < count; ++i) {
    host.dataStorage.volumes.push_back(loaded.front());
    Volume& volume = host.dataStorage.volumes.back();
    volume.parts.resize(parts);
    volume.init();
    // A box is 20 mm long in x, so steps of 30 mm leave 10 mm between neighbours: the third box (i
    // = 2) is moved by 60 mm.
    volume.vbo.translate(30.0 * i, 5, 2);
  }
}

// Steps from begin() with std::next, so it does not need a container with an index operator. There
// is no range check: i must be at least 0 and below the number of volumes.
Volume& volumeAt(FakeViewerHost& host, int i) { return *std::next(host.dataStorage.volumes.begin(), i); }

// Goes two folders up from the test data to reach the shipped profiles; cleanPath folds the ".."
// parts away.
QString profileFolder() { return QDir::cleanPath(tavikp::test::dataDir() + "/../../resources/profile"); }

// Engine settings without adhesion, raft or support.
ConfigSettings bareSettings()
{
  // A baseline whose margins come out as 0, so a table row changes just the fields it is about and
  // its expected number stems from those alone.
  ConfigSettings settings;
  settings.raftBaseThickness = 0;
  settings.raftInterfaceThickness = 0;
  settings.skirtLineCount = 0;
  settings.supportPlacement = codeOf(SupportPlacement::None);
  settings.supportHorizontalExpansion = 0;
  settings.supportExtruder = 0;  // as the conversion names it with one cartridge or no support
  return settings;
}

// Works in the image's own pixels, so no device pixel ratio is needed: a 480 x 360 image is read
// at (240, 180).
QRgb pixelAtCentre(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); }

}  // namespace

class ViewerTest : public QObject {
  Q_OBJECT

private slots:
  // QTest runs init before and cleanup after each test function, and for table-driven tests around
  // each row, even when the row fails.
  void init();
  void cleanup();
  void paintsTheBackgroundColour();
  void framebuffersFollowTheWidgetSize();
  void machineGeometryComesFromThePrinterModel_data();
  void machineGeometryComesFromThePrinterModel();
  void selectingSetsStateAndSignals_data();
  void selectingSetsStateAndSignals();
  void selectionQueries();
  void marginsFollowAdhesionRaftAndSupport_data();
  void marginsFollowAdhesionRaftAndSupport();
  void roomLeftInTheMachine_data();
  void roomLeftInTheMachine();
  void rayThroughTheCentreLooksAlongTheCamera();
  void contextMenusHoldTheirActions_data();
  void contextMenusHoldTheirActions();

private:
  // Copy of the global machine profile as it was before the running test or row.
  MachineData savedMachine;
};

void ViewerTest::init() { savedMachine = Profile::machineProfile; }

void ViewerTest::cleanup() { Profile::machineProfile = savedMachine; }

void ViewerTest::paintsTheBackgroundColour()
{
  FakeViewerHost host;
  Viewer viewer(nullptr);
  viewer.mainWindow = &host;
  viewer.setMode(ViewMode::Normal);
  viewer.document = &host;
  viewer.resize(480, 360);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  // isValid() is true only once the GL context has been created; without it the grabbed image
  // would say nothing about painting.
  QVERIFY(viewer.isValid());

  const QImage image = viewer.grabFramebuffer();
  QCOMPARE(QColor(pixelAtCentre(image)), QColor(208, 208, 208));
  // A point close to the lower left corner, so that a background covering only part of the widget
  // is noticed too.
  QCOMPARE(QColor(image.pixel(3, image.height() - 4)), QColor(208, 208, 208));
  QVERIFY(!tavikp::test::saveScreenshot(viewer, "Viewer_empty").isEmpty());

  // The frame is painted in the colour the view holds, not one fixed at start.
  viewer.setColorBackgroundRGB(40, 90, 160);
  QCOMPARE(QColor(pixelAtCentre(viewer.grabFramebuffer())), QColor(40, 90, 160));
}

void ViewerTest::framebuffersFollowTheWidgetSize()
{
  Viewer hidden(nullptr);
  hidden.resize(200, 100);
  hidden.changeScreen();  // no GL context yet
  QVERIFY(!hidden.pickFbo);
  QVERIFY(!hidden.outlineFbo);

  Viewer viewer(nullptr);
  viewer.resize(400, 300);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  // Framebuffers are measured in device pixels, widgets in logical ones: at a ratio of 2 the 400 x
  // 300 widget needs buffers of 800 x 600.
  const int ratio = viewer.devicePixelRatio();
  QVERIFY(viewer.pickFbo && viewer.outlineMaskFbo && viewer.outlineFbo);
  QCOMPARE(viewer.pickFbo->size(), QSize(400, 300) * ratio);
  // Picking reads depth as well as colour; the outline passes need colour only.
  QCOMPARE(viewer.pickFbo->attachment(), QOpenGLFramebufferObject::Depth);
  QCOMPARE(viewer.outlineFbo->attachment(), QOpenGLFramebufferObject::NoAttachment);
  QCOMPARE(viewer.outlineMaskFbo->size(), QSize(400, 300) * ratio);

  // The widget is visible, so resize delivers its event at once and the new buffer sizes can be
  // checked without waiting.
  viewer.resize(320, 180);
  QCOMPARE(viewer.pickFbo->size(), QSize(320, 180) * ratio);
  QCOMPARE(viewer.outlineMaskFbo->size(), QSize(320, 180) * ratio);
  QCOMPARE(viewer.outlineFbo->size(), QSize(320, 180) * ratio);
  // The widget still paints into its own framebuffer after the buffers were replaced.
  QCOMPARE(QColor(pixelAtCentre(viewer.grabFramebuffer())), QColor(208, 208, 208));
}

void ViewerTest::machineGeometryComesFromThePrinterModel_data()
{
  QTest::addColumn<QString>("printer");
  QTest::addColumn<int>("offsetX");  // -1: as the machine file says
  QTest::addColumn<int>("offsetY");
  QTest::addColumn<int>("gridCountX");
  QTest::addColumn<int>("gridCountY");
  QTest::addColumn<QVector3D>("bed");
  QTest::addColumn<QVector3D>("boxCenter");
  QTest::addColumn<QVector3D>("plate");

  // In these rows the grid counts are the bed size divided by 10 (210 gives 21, 200 gives 20), and
  // without offsets the box centre is half the bed.
  QTest::newRow("TP-100") << "TP-100" << -1 << -1 << 21 << 20 << QVector3D(210, 200, 195) << QVector3D(105, 100, 97.5f)
                          << QVector3D(210, 200, 195);
  QTest::newRow("TP-200") << "TP-200" << -1 << -1 << 23 << 20 << QVector3D(230, 200, 190) << QVector3D(115, 100, 95)
                          << QVector3D(230, 200, 190);
  // An offset moves the box centre once and widens the plate twice: in x, 230 / 2 + 5 = 120 and
  // 230 + 2 x 5 = 240; in y, 200 / 2 + 7 = 107 and 200 + 2 x 7 = 214.
  QTest::newRow("TP-200 with bed offsets") << "TP-200" << 5 << 7 << 23 << 20 << QVector3D(230, 200, 190)
                                           << QVector3D(120, 107, 95) << QVector3D(240, 214, 190);
}

void ViewerTest::machineGeometryComesFromThePrinterModel()
{
  QFETCH(QString, printer);
  QFETCH(int, offsetX);
  QFETCH(int, offsetY);
  QFETCH(int, gridCountX);
  QFETCH(int, gridCountY);
  QFETCH(QVector3D, bed);
  QFETCH(QVector3D, boxCenter);
  QFETCH(QVector3D, plate);

  const QString file = profileFolder() + "/" + printer + "/machine_setting_value.ini";
  QVERIFY(MachineProfile().SetMachineDataDefault2(file.toUtf8().constData(), &Profile::machineProfile));
  // Overrides come after the load so that they sit on top of the file's values. Only negative
  // entries mean "keep", so 0 would be a real override.
  if (offsetX >= 0) Profile::machineProfile.machine_width_offset.value = offsetX;
  if (offsetY >= 0) Profile::machineProfile.machine_depth_offset.value = offsetY;

  Viewer viewer(nullptr);
  // A leftover value on purpose: setMachineSize() has to put it back to 0, which the last check
  // confirms.
  viewer.bedOffsetZ = 3;
  viewer.setMachineSize();
  QCOMPARE(viewer.gridCountX, gridCountX);
  QCOMPARE(viewer.gridCountY, gridCountY);
  QCOMPARE(QVector3D(viewer.bedWidth, viewer.bedDepth, viewer.bedHeight), bed);
  QCOMPARE(QVector3D(viewer.bedHalfWidth, viewer.bedHalfDepth, viewer.bedHalfHeight), bed / 2);
  QCOMPARE(QVector3D(viewer.bedBoxCenter[0], viewer.bedBoxCenter[1], viewer.bedBoxCenter[2]), boxCenter);
  QCOMPARE(QVector3D(viewer.plateWidth, viewer.plateDepth, viewer.plateHeight), plate);
  // The offset is recovered from the two sizes as half their difference: (240 - 230) / 2 = 5 in x
  // and (214 - 200) / 2 = 7 in y.
  QCOMPARE(viewer.bedOffsetX, int(plate.x() - bed.x()) / 2);
  QCOMPARE(viewer.bedOffsetY, int(plate.y() - bed.y()) / 2);
  QCOMPARE(viewer.bedOffsetZ, 0);
}

void ViewerTest::selectingSetsStateAndSignals_data()
{
  QTest::addColumn<bool>("withWindow");
  QTest::addColumn<int>("volumes");
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("selects");
  QTest::addColumn<bool>("resetsColoredLayers");

  QTest::newRow("second of two") << true << 2 << 1 << true << false;
  QTest::newRow("first of two") << true << 2 << 0 << true << false;
  // With two volumes the valid indices are 0 and 1, so 2 is the first one out of range. A bad
  // index clears the selection but leaves the coloured layers alone; only the rows without volumes
  // expect their reset.
  QTest::newRow("past the end") << true << 2 << 2 << false << false;
  QTest::newRow("minus one") << true << 2 << -1 << false << false;
  QTest::newRow("empty scene") << true << 0 << 0 << false << true;
  QTest::newRow("no window yet") << false << 0 << 0 << false << true;
}

void ViewerTest::selectingSetsStateAndSignals()
{
  QFETCH(bool, withWindow);
  QFETCH(int, volumes);
  QFETCH(int, index);
  QFETCH(bool, selects);
  QFETCH(bool, resetsColoredLayers);

  FakeViewerHost host;
  addBoxes(host, volumes);
  Viewer viewer(nullptr);
  if (withWindow) {
    viewer.mainWindow = &host;
    viewer.setMode(ViewMode::Normal);
    viewer.document = &host;
  }
  // A fresh view selects nothing even with models in the scene.
  QVERIFY(!viewer.getSelectedVolume());

  // A spy counts from its construction on, so all three must exist before selectVolume is called.
  QSignalSpy selected(&viewer, &Viewer::VolumeSelected);
  QSignalSpy cleared(&viewer, &Viewer::NoSelectedVolume);
  QSignalSpy reset(&viewer, &Viewer::resetColoredLayerListSig);
  viewer.hoveredVolume = 0;
  // Starts as the opposite of the expected result, so the check passes only if selectVolume really
  // writes the flag. In the same way the hovered index starts at 0 and has to become -1 where
  // nothing is selected.
  viewer.pickHit = !selects;
  viewer.selectVolume(index);

  QCOMPARE(selected.count(), selects ? 1 : 0);
  QCOMPARE(cleared.count(), selects ? 0 : 1);
  QCOMPARE(reset.count(), resetsColoredLayers ? 1 : 0);
  QCOMPARE(viewer.pickHit, selects);
  QCOMPARE(viewer.selectedVolume, selects ? index : -1);
  QCOMPARE(viewer.hoveredVolume, selects ? index : -1);
  if (selects) {
    // Addresses are compared, not contents: the view must hand out the vbo inside the host's own
    // volume, not a copy of it.
    VboVolume* view = &volumeAt(host, index).vbo;
    QCOMPARE(viewer.getSelectedVolume(), view);
    QCOMPARE(viewer.getVolume(index), view);
    QCOMPARE(viewer.camera()->pivotPoint(), view->frame.position());
  } else {
    QVERIFY(!viewer.getSelectedVolume());
    QVERIFY(!viewer.getVolume(index));
  }
}

void ViewerTest::selectionQueries()
{
  FakeViewerHost host;
  addBoxes(host, 3);
  // addBoxes gives each box one part; a second part on the last box makes it the only one that can
  // be split.
  volumeAt(host, 2).parts.resize(2);
  Viewer viewer(nullptr);
  viewer.mainWindow = &host;
  viewer.setMode(ViewMode::Normal);
  viewer.document = &host;

  QVERIFY(!viewer.isSplitAvailable());
  viewer.selectVolume(0);
  QVERIFY(!viewer.isSplitAvailable());
  viewer.selectVolume(2);
  QVERIFY(viewer.isSplitAvailable());

  // The entries are volume indices. A single entry is not a multiple selection, and the scale
  // query is then false as well, although one object trivially matches itself.
  viewer.multiSelection = {1};
  QVERIFY(!viewer.isMultiObjectsSelected());
  QVERIFY(!viewer.isSelectedObjectsSameScale());
  viewer.multiSelection = {1, 2};
  QVERIFY(viewer.isMultiObjectsSelected());
  QVERIFY(viewer.isSelectedObjectsSameScale());
  // Stretching only box 2 in y makes the scales differ; giving box 1 the same 1.5 makes them equal
  // again, so the query compares the objects with each other and not with the scale 1.
  QVERIFY(volumeAt(host, 2).vbo.setScale(1, 1.5, 1));
  QVERIFY(!viewer.isSelectedObjectsSameScale());
  QVERIFY(volumeAt(host, 1).vbo.setScale(1, 1.5, 1));
  QVERIFY(viewer.isSelectedObjectsSameScale());
}

void ViewerTest::marginsFollowAdhesionRaftAndSupport_data()
{
  QTest::addColumn<std::vector<ConfigSettings>>("configs");
  QTest::addColumn<int>("supportCartridge");
  QTest::addColumn<double>("sideMargin");  // mm
  QTest::addColumn<double>("raftHeight");  // mm

  QTest::newRow("no settings") << std::vector<ConfigSettings>() << 0 << 0.0 << 0.0;
  QTest::newRow("no adhesion") << std::vector<ConfigSettings>{bareSettings()} << 0 << 0.0 << 0.0;

  ConfigSettings brim = bareSettings();
  brim.skirtLineCount = 3;
  brim.layer0extrusionWidth = 400;
  brim.skirtDistance = 0;
  // Settings are in micrometres and margins in millimetres: three lines of 400 give 1200, plus
  // 282.84 and 400, which is 1882.84 or about 1.883 mm.
  QTest::newRow("brim of three lines") << std::vector<ConfigSettings>{brim} << 0
                                       << (1200 + 400 * std::sqrt(2.0) / 2 + 400) * 0.001 << 0.0;

  ConfigSettings skirt = brim;
  skirt.skirtLineCount = 1;
  skirt.skirtDistance = 3000;
  // One line of 400 plus the distance of 3000, 282.84 and 400 makes 4082.84, about 4.083 mm.
  QTest::newRow("skirt 3 mm away") << std::vector<ConfigSettings>{skirt} << 0
                                   << (400 + 3000 + 400 * std::sqrt(2.0) / 2 + 400) * 0.001 << 0.0;

  ConfigSettings raft = brim;  // a raft replaces the skirt lines
  raft.raftBaseThickness = 300;
  raft.raftInterfaceThickness = 250;
  raft.raftSurfaceLayers = 2;
  raft.raftSurfaceThickness = 200;
  raft.raftAirGapAll = 220;
  raft.raftMargin = 3000;
  raft.raftBaseLinewidth = 800;
  raft.extrusionWidth = 400;
  // The three brim lines are still set in this copy, yet 3000 + 565.69 + 400 = 3965.69 holds no
  // 1200 for them.
  QTest::newRow("raft") << std::vector<ConfigSettings>{raft} << 0 << (3000 + 400 * std::sqrt(2.0) + 400) * 0.001
                        << 1.27;

  ConfigSettings halfRaft = raft;
  halfRaft.raftInterfaceThickness = 0;
  // The skirt lines are cleared as well, because without a raft the three lines copied from the
  // brim would count again and hide what this row is about.
  halfRaft.skirtLineCount = 0;
  QTest::newRow("raft without interface is none") << std::vector<ConfigSettings>{halfRaft} << 0 << 0.0 << 0.0;

  // The support cartridge is the one the settings name, as the engine takes it; the
  // stored choice (supportCartridge) counts for nothing.
  ConfigSettings expanding = bareSettings();
  // This pair separates the two sources: "expanding" has a spread of 800 but places no support,
  // "supporting" places support but has a spread of 5000.
  expanding.supportHorizontalExpansion = 800;
  ConfigSettings supporting = bareSettings();
  supporting.supportPlacement = codeOf(SupportPlacement::Everywhere);
  supporting.supportHorizontalExpansion = 5000;
  ConfigSettings bySecond = expanding;
  bySecond.supportExtruder = 1;
  // The first entry names cartridge 1, whose settings place support, so there is a margin; its
  // size is the first entry's 800 and not the second's 5000, hence 0.8 mm.
  QTest::newRow("support by the second cartridge, spread by the first")
      << std::vector<ConfigSettings>{bySecond, supporting} << 1 << 0.8 << 0.0;
  // The first entry names cartridge 0, itself, which places none. That the second would place
  // support does not matter.
  QTest::newRow("support cartridge places none")
      << std::vector<ConfigSettings>{expanding, supporting} << 0 << 0.0 << 0.0;
  ConfigSettings byMissing = expanding;
  // Two settings have the indices 0 and 1, so 2 names no cartridge and adds no margin.
  byMissing.supportExtruder = 2;
  QTest::newRow("support cartridge missing") << std::vector<ConfigSettings>{byMissing, supporting} << 2 << 0.0 << 0.0;
  QTest::newRow("second cartridge in force, the first stored")
      << std::vector<ConfigSettings>{bySecond, supporting} << 0 << 0.8 << 0.0;
  // A model of one cartridge supports with it whatever an old shared profile stored.
  QTest::newRow("one cartridge, a second one stored") << std::vector<ConfigSettings>{supporting} << 1 << 5.0 << 0.0;
  QTest::newRow("one cartridge, a negative index stored")
      << std::vector<ConfigSettings>{supporting} << -1000000 << 5.0 << 0.0;
  ConfigSettings brimAndSupport = brim;
  brimAndSupport.supportPlacement = codeOf(SupportPlacement::TouchingBuildplate);
  brimAndSupport.supportHorizontalExpansion = 500;
  // The support spread is added to the brim: 1882.84 + 500 = 2382.84, about 2.383 mm.
  QTest::newRow("brim and support") << std::vector<ConfigSettings>{brimAndSupport} << 0
                                    << (1200 + 400 * std::sqrt(2.0) / 2 + 400 + 500) * 0.001 << 0.0;
}

void ViewerTest::marginsFollowAdhesionRaftAndSupport()
{
  QFETCH(std::vector<ConfigSettings>, configs);
  QFETCH(int, supportCartridge);
  QFETCH(double, sideMargin);
  QFETCH(double, raftHeight);

  FakeViewerHost host;
  host.commonProfile.support_cartridge_index.value = supportCartridge;
  Viewer viewer(nullptr);
  viewer.mainWindow = &host;
  viewer.setMode(ViewMode::Normal);
  viewer.document = &host;
  // An absolute tolerance is used because several rows expect 0, where the relative comparison of
  // QCOMPARE for doubles is of no use.
  QVERIFY2(std::fabs(viewer.calculateXmargin(configs) - sideMargin) < 1e-9,
           qPrintable(QString::number(viewer.calculateXmargin(configs), 'f', 6)));
  QCOMPARE(viewer.calculateYmargin(configs), viewer.calculateXmargin(configs));
  QVERIFY2(std::fabs(viewer.calculateZmargin(configs) - raftHeight) < 1e-9,
           qPrintable(QString::number(viewer.calculateZmargin(configs), 'f', 6)));
}

void ViewerTest::roomLeftInTheMachine_data()
{
  QTest::addColumn<QVector3D>("machine");  // width, depth, height, mm
  QTest::addColumn<QVector3D>("margin");
  QTest::addColumn<int>("offsetW");
  QTest::addColumn<int>("offsetD");
  QTest::addColumn<bool>("replication");
  QTest::addColumn<QVector3D>("room");

  // Side margins are taken off on both sides, the height margin once: 210 - 2 x 2 = 206, 200 - 2 x
  // 3 = 194, 195 - 1.5 = 193.5.
  QTest::newRow("single print") << QVector3D(210, 200, 195) << QVector3D(2, 3, 1.5f) << 0 << 0 << false
                                << QVector3D(206, 194, 193.5f);
  // The fit passes margin plus offset, so the offsets cancel.
  QTest::newRow("bed offsets") << QVector3D(210, 200, 195) << QVector3D(7, 10, 0) << 5 << 7 << false
                               << QVector3D(206, 194, 195);
  // Half of 215 mm is 107 mm: the plate width is halved as a whole number.
  QTest::newRow("replication, odd width")
      << QVector3D(215, 200, 195) << QVector3D(2, 2, 0) << 0 << 0 << true << QVector3D(103, 196, 195);
  // The offsets widen the plate before it is halved: (230 + 2 x 4) / 2 = 119, less 2 x 6 leaves
  // 107. The depth is not halved: 200 + 2 x 5 - 2 x 7 = 196.
  QTest::newRow("replication with offsets")
      << QVector3D(230, 200, 190) << QVector3D(6, 7, 1) << 4 << 5 << true << QVector3D(107, 196, 189);
}

void ViewerTest::roomLeftInTheMachine()
{
  QFETCH(QVector3D, machine);
  QFETCH(QVector3D, margin);
  QFETCH(int, offsetW);
  QFETCH(int, offsetD);
  QFETCH(bool, replication);
  QFETCH(QVector3D, room);

  // The room is computed from the global machine profile, not from the host, so the row's sizes
  // are written there; cleanup takes them back.
  Profile::machineProfile.machine_width.value = int(machine.x());
  Profile::machineProfile.machine_depth.value = int(machine.y());
  Profile::machineProfile.machine_height.value = int(machine.z());
  FakeViewerHost host;
  host.replication = replication;
  Viewer viewer(nullptr);
  viewer.mainWindow = &host;
  viewer.setMode(ViewMode::Normal);
  viewer.document = &host;
  QCOMPARE(viewer.calculateMaxSizeFromMachine(margin, offsetW, offsetD, 99), room);
}

void ViewerTest::rayThroughTheCentreLooksAlongTheCamera()
{
  Viewer viewer(nullptr);
  viewer.resize(400, 300);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  // The position is set before lookAt, which turns the camera from where it stands towards the
  // target.
  viewer.camera()->setPosition(qglviewer::Vec(100, -200, 150));
  viewer.camera()->lookAt(qglviewer::Vec(100, 100, 0));

  const int ratio = viewer.devicePixelRatio();
  qglviewer::Vec origin, direction;
  // The click is given in device pixels, so the logical centre (200, 150) of the 400 x 300 widget
  // is multiplied by the ratio.
  viewer.convertClickToLine(QPoint(200, 150) * ratio, origin, direction);
  const qglviewer::Vec view = viewer.camera()->viewDirection();
  QVERIFY(std::fabs(direction.norm() - 1.0) < 1e-6);
  // Both vectors have unit length, so their product is the cosine of the angle between them;
  // 0.99999 allows about a quarter of a degree.
  QVERIFY2(direction * view > 0.99999,
           qPrintable(QString("%1 %2 %3").arg(direction.x).arg(direction.y).arg(direction.z)));
  // The ray starts on the near plane in front of the camera.
  const qglviewer::Vec fromCamera = origin - viewer.camera()->position();
  QVERIFY(fromCamera * view > 0);
  QVERIFY(fromCamera.unit() * view > 0.99999);

  // A point in the upper left of the view lies left of and above the centre ray.
  viewer.convertClickToLine(QPoint(20, 20) * ratio, origin, direction);
  // A negative product with the right vector means left of the centre. Pixel rows count downwards,
  // so a point 20 from the top must give a positive product with the up vector.
  QVERIFY(direction * viewer.camera()->rightVector() < 0);
  QVERIFY(direction * viewer.camera()->upVector() > 0);
}

void ViewerTest::contextMenusHoldTheirActions_data()
{
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QStringList>("texts");

  // The order of the texts counts too, since whole lists are compared. A separator would show up
  // as an extra empty text.
  QTest::newRow("model") << "modelMenu"
                         << QStringList{"Move to center", "Delete object", "Multiply object",    "Lay Flat",
                                        "Merge objects",  "Split objects", "Delete all objects", "Reload all objects"};
  QTest::newRow("scene") << "sceneMenu" << QStringList{"Delete all objects", "Reload all objects"};
  QTest::newRow("support") << "supportMenu" << QStringList{"Delete all supports", "Reset all supports"};
  QTest::newRow("layer") << "layerMenu" << QStringList{"Delete all objects"};
}

void ViewerTest::contextMenusHoldTheirActions()
{
  QFETCH(QString, menu);
  QFETCH(QStringList, texts);

  Viewer viewer(nullptr);
  viewer.creatContextMenu();
  viewer.creatContextMenu();  // the window may build its menus again after a reset
  QCOMPARE(viewer.contextMenuPolicy(), Qt::CustomContextMenu);
  // Menus cannot be copied, so the table holds pointers to the viewer's members. A name that is
  // not a key yields a null pointer, so the menu column must use exactly these keys.
  const QMap<QString, QMenu*> menus{{"modelMenu", &viewer.modelMenu},
                                    {"sceneMenu", &viewer.sceneMenu},
                                    {"supportMenu", &viewer.supportMenu},
                                    {"layerMenu", &viewer.layerMenu}};
  QStringList shown;
  for (QAction* action : menus.value(menu)->actions()) {
    // With the viewer as parent the actions belong to it and not to the menu that shows them.
    QCOMPARE(action->parent(), &viewer);
    shown << action->text();
  }
  // Entries doubled by the second build would make this list longer than expected, 16 texts
  // instead of 8 for the model menu.
  QCOMPARE(shown, texts);
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after the class definition.
TAVIKP_REGISTER_TEST(ViewerTest);
#include "ViewerTest.moc"
