/*
 * Checks how the viewer enlarges a model to the largest size that the machine profile, adhesion,
 * replication mode and forbidden front strip allow, and where the model ends up. The tests share
 * one path: load a machine, fill a fake host's profiles, add a box, attach a Viewer to the host,
 * then call the fit and measure the box's low and high corners. The machine profile is global
 * state, so a test changes it only after ScopedMachine has been constructed. Shown dialog messages
 * are shared as well and are cleared before each run.
 */
#include "tests/support/TestSupport.h"
#include "tests/view/FakeViewerHost.h"
#include "tests/view/PlacementFixtures.h"

#include "common/commonDialog.h"
#include "model/Volume.h"
#include "profile/Profile.h"
#include "view/VboVolume.h"
#include "view/Viewer.h"

#include <cmath>

using namespace placementfixtures;

namespace {

// One cartridge whose profile has the given adhesion (an AdhesionType code); a raft
// 0.3 + 0.25 + 2 x 0.2 mm thick with a 0.22 mm air gap.
void useProfiles(FakeViewerHost& host, int adhesion)
{
  // Drops whatever profiles the host held, so a test that needs more cartridges has to resize the
  // list after this call.
  host.sliceProfiles.assign(1, SliceProfile());
  SliceProfileForCommon& common = host.commonProfile;
  common.platform_adhesion.value = adhesion;
  // With no skirt or brim lines, neither can claim plate space and blur the expected sizes.
  common.skirt_line_count.value = 0;
  common.brim_line_count.value = 0;
  common.raft_margin.value = 0.5;
  // These values are in mm and add up to 0.3 + 0.25 + 2 x 0.2 + 0.22 = 1.17. With the further 0.1
  // mm counted in the raft row, 1.27 mm is lost and 195 - 1.27 = 193.73 mm remains.
  common.raft_base_thickness.value = 0.3;
  common.raft_base_linewidth.value = 0.8;
  common.raft_interface_thickness.value = 0.25;
  common.raft_surface_layers.value = 2;
  common.raft_surface_thickness.value = 0.2;
  common.raft_airgap_all.value = 0.22;
  common.support_placement.value = codeOf(SupportPlacement::None);
}

}  // namespace

// Scaling a model to the largest size the printer takes, and placing it there.
class ViewerFitTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void init();
  // Qt Test pairs this slot with fitsTheCube by the _data suffix and runs the test once per row,
  // so both must be renamed together.
  void fitsTheCube_data();
  void fitsTheCube();
  void fitRefreshesTheEngineSettings();
  void exactFitIsLeftAlone();
  void scalingThePointsKeepsTheFactors();
  void resolutionStepFollowsTheCheck_data();
  void resolutionStepFollowsTheCheck();
  void unplaceableModelIsResetAndTheUserTold();
};

// The tests read messages back through shownMessages; nobody is there to close a dialog.
void ViewerFitTest::initTestCase() { commonDialog::setNonInteractive(true); }

// Qt Test calls this before each test function and each data row, so message counts never include
// an earlier run's messages.
void ViewerFitTest::init() { commonDialog::clearShownMessages(); }

void ViewerFitTest::fitsTheCube_data()
{
  QTest::addColumn<QString>("printer");
  QTest::addColumn<int>("adhesion");
  QTest::addColumn<bool>("replication");
  QTest::addColumn<bool>("frontUpper");
  QTest::addColumn<QVector3D>("size");
  // Only x and y are compared with this point; the height is covered by the check that the base
  // rests on the plate.
  QTest::addColumn<QPointF>("centre");
  QTest::addColumn<bool>("regionShown");

  const int none = codeOf(AdhesionType::None);
  const int raft = codeOf(AdhesionType::Raft);
  // The machine height limits a cube: 195 mm on TP-100.
  QTest::newRow("no adhesion") << "TP-100" << none << false << false << QVector3D(195, 195, 195) << QPointF(105, 100)
                               << false;
  // The raft takes (300 + 250 + 2 x 200 + 220 + 100) micrometres of it.
  QTest::newRow("raft") << "TP-100" << raft << false << false << QVector3D(193.73f, 193.73f, 193.73f)
                        << QPointF(105, 100) << false;
  // Half of the 210 mm plate limits it, centred on the left half.
  QTest::newRow("replication") << "TP-100" << none << true << false << QVector3D(105, 105, 105) << QPointF(52.5, 100)
                               << false;
  // Below the 10 mm forbidden strip at the top front of a 190 mm machine.
  QTest::newRow("front upper region forbidden")
      << "TP-200" << none << false << true << QVector3D(180, 180, 180) << QPointF(115, 100) << true;
}

void ViewerFitTest::fitsTheCube()
{
  QFETCH(QString, printer);
  QFETCH(int, adhesion);
  QFETCH(bool, replication);
  QFETCH(bool, frontUpper);
  QFETCH(QVector3D, size);
  QFETCH(QPointF, centre);
  QFETCH(bool, regionShown);
  ScopedMachine machine(printer);
  QVERIFY(machine.loaded());
  Profile::machineProfile.restrict_frontUpperRegion_enabled.value = frontUpper;
  FakeViewerHost host;
  host.replication = replication;
  useProfiles(host, adhesion);
  VboVolume& cube = add(host, box(10, 10, 10));
  // Starts away from every expected centre, so the position check fails if the fit scales the cube
  // but does not move it.
  centreAt(cube, 60, 40);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.MaxSize();
  const QVector3D fitted = high(cube) - low(cube);
  QVERIFY2(near(fitted, size), qPrintable(text(fitted)));
  const QVector3D middle = (low(cube) + high(cube)) / 2;
  QVERIFY2(std::fabs(middle.x() - centre.x()) < 2e-3 && std::fabs(middle.y() - centre.y()) < 2e-3,
           qPrintable(text(middle)));
  QVERIFY(std::fabs(low(cube).z()) < 1e-4);
  QVERIFY(!cube.outOfRange);
  QCOMPARE(viewer.showFrontUpperRegion, regionShown);
  QVERIFY(commonDialog::shownMessages().isEmpty());
}

void ViewerFitTest::fitRefreshesTheEngineSettings()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  useProfiles(host, codeOf(AdhesionType::Raft));
  // Two profiles with an emptied config list: the two entries found afterwards can only come from
  // the fit, one per profile, with 0.3 mm turned into 300 and 0.25 mm into 250.
  host.sliceProfiles.resize(2);
  host.configs.clear();
  VboVolume& cube = add(host, box(10, 10, 10));
  centreAt(cube, 105, 100);
  Viewer viewer(nullptr);
  attach(viewer, host);

  // Passes the volume itself; nothing is selected in this test.
  viewer.MaxSize(&cube);
  QCOMPARE(int(host.configs.size()), 2);
  QCOMPARE(host.configs[0].raftBaseThickness, 300);
  QCOMPARE(host.configs[1].raftInterfaceThickness, 250);
}

void ViewerFitTest::exactFitIsLeftAlone()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  useProfiles(host, codeOf(AdhesionType::None));
  // As tall as the machine and partly off the plate: it already has the largest size.
  VboVolume& tower = add(host, box(20, 20, 195));
  // The low corner goes to x = -5, so the tower spans -5 to 15. Centring it would move that corner
  // to 105 - 10 = 95, which the check below would catch.
  placeAt(tower, QVector3D(-5, 50, 0));
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.MaxSize();
  QVERIFY(near(low(tower), QVector3D(-5, 50, 0)));
  QCOMPARE(tower.scaleFactor, QVector3D(1, 1, 1));
}

void ViewerFitTest::scalingThePointsKeepsTheFactors()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  useProfiles(host, codeOf(AdhesionType::None));
  VboVolume& cube = add(host, box(10, 10, 10));
  centreAt(cube, 105, 100);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  // With true the growth goes into the model's points: the stored volume itself becomes 195 mm
  // tall, 19.5 times its height, while scaleFactor stays at 1.
  viewer.MaxSize(true);
  QVERIFY2(near(high(cube) - low(cube), QVector3D(195, 195, 195)), qPrintable(text(high(cube) - low(cube))));
  QCOMPARE(cube.scaleFactor, QVector3D(1, 1, 1));
  QVERIFY(std::fabs(host.dataStorage.volumes.front().maxF().z - host.dataStorage.volumes.front().minF().z - 195) <
          1e-3);
  QVERIFY(!cube.outOfRange);
}

void ViewerFitTest::resolutionStepFollowsTheCheck_data()
{
  QTest::addColumn<int>("state");
  // The expected return value: true for the positive states, false for zero and the negative one.
  // Only zero also moves the model.
  QTest::addColumn<bool>("done");
  QTest::addColumn<bool>("centred");

  QTest::newRow("inside") << 1 << true << false;
  QTest::newRow("above 1") << 2 << true << false;
  QTest::newRow("outside: centred and dropped") << 0 << false << true;
  QTest::newRow("unknown negative") << -3 << false << false;
}

void ViewerFitTest::resolutionStepFollowsTheCheck()
{
  QFETCH(int, state);
  QFETCH(bool, done);
  QFETCH(bool, centred);
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& cube = add(host, box(10, 10, 10));
  // Off centre and 6 mm above the plate, so both a sideways move and a drop would show.
  placeAt(cube, QVector3D(3, 4, 6));
  Viewer viewer(nullptr);
  attach(viewer, host);

  QCOMPARE(viewer.maxSizeSubFunction2(&cube, state, false), done);
  // Centred on the 210 x 200 mm plate, the 10 mm cube has its low corner at 105 - 5 = 100 and 100
  // - 5 = 95, with its base at 0.
  const QVector3D expected = centred ? QVector3D(100, 95, 0) : QVector3D(3, 4, 6);
  QVERIFY2(near(low(cube), expected), qPrintable(text(low(cube))));
}

void ViewerFitTest::unplaceableModelIsResetAndTheUserTold()
{
  // A forbidden strip deeper than the machine is tall leaves no room for a model that
  // must span the plate's depth.
  ScopedMachine machine("TP-100");
  Profile::machineProfile.restrict_frontUpperRegion_enabled.value = true;
  FakeViewerHost host;
  useProfiles(host, codeOf(AdhesionType::None));
  VboVolume& cube = add(host, box(10, 10, 10));
  centreAt(cube, 105, 6);
  // Copied before the turn, so the reference frame holds the unrotated pose.
  cube.referenceFrame = cube.frame;
  cube.rotate_global(30, 0, 0, 1);
  Viewer viewer(nullptr);
  attach(viewer, host);
  // Deeper than the 195 mm machine height, which leaves no allowed height under the strip.
  viewer.frontUpperRegionHeight = 400;
  viewer.selectVolume(0);

  viewer.MaxSize();
  QCOMPARE(commonDialog::shownMessages().size(), 1);
  QVERIFY(commonDialog::shownMessages().first().contains(Viewer::tr("MainMsg_cannotMaxSize")));
  QCOMPARE(cube.scaleFactor, QVector3D(1, 1, 1));
  // Also proves the rotation is undone: a cube still turned by 30 degrees would measure 10 x (cos
  // 30 + sin 30), about 13.66 mm, in x and y.
  QVERIFY2(near(high(cube) - low(cube), QVector3D(10, 10, 10)), qPrintable(text(high(cube) - low(cube))));
  QVERIFY(std::fabs(low(cube).z()) < 1e-4);
}

// The moc include below has to stay after the class, because the Q_OBJECT class is declared in
// this source file and its generated code needs the full definition.
TAVIKP_REGISTER_TEST(ViewerFitTest);
#include "ViewerFitTest.moc"
