/*
 * Drives a real Viewer against a fake host and checks where models end up on the bed, what size
 * they have and whether they are flagged out of range. A test loads a machine, adds box models to
 * the host, places them, attaches the viewer and then calls a slot. Results are read back from the
 * same VboVolume objects, which the host and the viewer share. The models must be added and the
 * viewer attached before a selection is made, because the selection is an index into the host's
 * models. Table-driven tests take their rows from the matching _data function.
 */
#include "tests/support/TestSupport.h"
#include "tests/view/FakeViewerHost.h"
#include "tests/view/PlacementFixtures.h"

#include "model/Volume.h"
#include "profile/Profile.h"
#include "view/VboVolume.h"
#include "view/Viewer.h"

#include <QGLViewer/camera.h>

#include <cmath>

using namespace placementfixtures;

namespace {

// Narrows the frame's position to the float vector that the fixtures compare. The narrowing loses
// precision, so callers compare with near(); the pivot checks compare the Vec values directly
// instead.
QVector3D position(const VboVolume& volume)
{
  const qglviewer::Vec p = volume.frame.position();
  return QVector3D(float(p.x), float(p.y), float(p.z));
}

// The two scale slots that take millimetres reach the selected model alone.
enum class ScaleSlot { Factors, Millimetres, OneAxis, OneAxisMillimetres };

}  // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH need. The macro specialises a
// Qt template, so it must stand at global scope, outside the unnamed namespace, and before the
// first use of the type as a column.
Q_DECLARE_METATYPE(ScaleSlot)

// Moving, dropping, centring, turning and scaling the selection, and the printable-area
// check every placement runs.
class ViewerPlacementTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test pairs a slot with its table by name: it runs X_data first, then X once per row.
  // Renaming one without the other leaves the test with no rows to fetch. The slots must stay
  // under "private slots" to be found.
  void translateRefusesMovesPastTheBedLimit_data();
  void translateRefusesMovesPastTheBedLimit();
  void checkAvailableMoveClampsToTheLimit_data();
  void checkAvailableMoveClampsToTheLimit();
  void onPlatformDropsEachModelByItsOwnHeight();
  void bedCenterCentresTheBox_data();
  void bedCenterCentresTheBox();
  void resetPositionReturnsToTheReference();
  void rotationTurnsAboutAWorldAxisWithTheSelection();
  void scaleSlotsReachTheirModels_data();
  void scaleSlotsReachTheirModels();
  void resetScaleUndoesScaleAndTurn();
  void slotsWithoutSelectionDoNothing();
  void rangeCheck_data();
  void rangeCheck();
  void placementsMarkAndClearOutOfRange();
};

void ViewerPlacementTest::translateRefusesMovesPastTheBedLimit_data()
{
  QTest::addColumn<QVector3D>("move");
  QTest::addColumn<bool>("moves");

  // The selected model's placement starts at the bed centre (105, 100) of a 210 x 200 bed.
  QTest::newRow("within the bed") << QVector3D(10, -20, 0) << true;
  // The limit lies 100 mm outside the bed and belongs to the allowed range: 105 - 205 = -100 is
  // accepted and -100.5 is not. At the back it is 200 + 100 = 300, reached by 100 + 200.
  QTest::newRow("to the left limit exactly") << QVector3D(-205, 0, 0) << true;
  QTest::newRow("past the left limit") << QVector3D(-205.5f, 0, 0) << false;
  QTest::newRow("past the right limit") << QVector3D(205.5f, 0, 0) << false;
  QTest::newRow("past the front limit") << QVector3D(0, -200.5f, 0) << false;
  QTest::newRow("to the back limit exactly") << QVector3D(0, 200, 0) << true;
  QTest::newRow("past the back limit") << QVector3D(0, 200.5f, 0) << false;
  QTest::newRow("up only") << QVector3D(0, 0, 30) << true;
}

void ViewerPlacementTest::translateRefusesMovesPastTheBedLimit()
{
  QFETCH(QVector3D, move);
  QFETCH(bool, moves);
  ScopedMachine machine("TP-100");
  QVERIFY(machine.loaded());
  FakeViewerHost host;
  host.configs = {ConfigSettings()};
  // The reference is kept while another model is added, so the host's storage must not move its
  // elements when it grows. Several tests below rely on the same.
  VboVolume& selected = add(host, box(10, 10, 10));
  VboVolume& member = add(host, box(10, 10, 10));
  centreAt(selected, 105, 100);
  centreAt(member, 60, 60);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);
  viewer.multiSelection = {0, 1};
  const QVector3D selectedBefore = position(selected);
  const QVector3D memberBefore = position(member);

  // The limit is tested on the selected model's placement alone. In the row that moves by -205 the
  // member goes from 60 to -145, beyond the limit, and still follows. A refused move is dropped as
  // a whole, not shortened.
  viewer.SelectedVolumeTranslate(move.x(), move.y(), move.z());

  // The members follow the selected model, or stay with it.
  QVERIFY2(near(position(selected), selectedBefore + (moves ? move : QVector3D())),
           qPrintable(text(position(selected))));
  QVERIFY2(near(position(member), memberBefore + (moves ? move : QVector3D())), qPrintable(text(position(member))));
  // The camera must turn about the model's new place after a move. Nothing is asserted about the
  // pivot when the move is refused.
  if (moves) QCOMPARE(viewer.camera()->pivotPoint(), selected.frame.position());
}

void ViewerPlacementTest::checkAvailableMoveClampsToTheLimit_data()
{
  QTest::addColumn<QVector3D>("start");  // placement of the selected model
  QTest::addColumn<QVector3D>("move");
  // The preset makes an untouched component visible. z stays 77 in every row, so the limit check
  // leaves height to the caller.
  QTest::addColumn<QVector3D>("clamped");  // the output vector, preset to (77, 77, 77)
  // With an output vector the result tells whether a horizontal move was asked for, not whether it
  // fitted: -300 is cut to -205 and still gives true, while a zero move gives false.
  QTest::addColumn<bool>("result");
  QTest::addColumn<bool>("withinLimit");  // the answer without an output vector

  QTest::newRow("within") << QVector3D(105, 100, 5) << QVector3D(10, -20, 3) << QVector3D(10, -20, 77) << true << true;
  QTest::newRow("too far left") << QVector3D(105, 100, 5) << QVector3D(-300, 0, 0) << QVector3D(-205, 0, 77) << true
                                << false;
  QTest::newRow("too far back") << QVector3D(105, 100, 5) << QVector3D(0, 250, 0) << QVector3D(0, 200, 77) << true
                                << false;
  // The requested 9 mm along z does not count as a move. x and y are written as 0, the result is
  // false, and the query without an output vector still answers true because the placement is
  // within the limit.
  QTest::newRow("no move") << QVector3D(105, 100, 5) << QVector3D(0, 0, 9) << QVector3D(0, 0, 77) << false << true;
  // Already outside along x and not moved along it: x keeps what the caller had.
  QTest::newRow("outside, moved along y only")
      << QVector3D(-150, 100, 5) << QVector3D(0, 5, 0) << QVector3D(77, 5, 77) << true << false;
  // A move back towards the bed from outside is cut to the limit's distance.
  QTest::newRow("outside, moved further out")
      << QVector3D(-150, 100, 5) << QVector3D(-10, 0, 0) << QVector3D(50, 0, 77) << true << false;
}

void ViewerPlacementTest::checkAvailableMoveClampsToTheLimit()
{
  QFETCH(QVector3D, start);
  QFETCH(QVector3D, move);
  QFETCH(QVector3D, clamped);
  QFETCH(bool, result);
  QFETCH(bool, withinLimit);
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& selected = add(host, box(10, 10, 10));
  selected.frame.setPosition(start.x(), start.y(), start.z());
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  qglviewer::Vec out(77, 77, 77);
  QCOMPARE(viewer.checkAvailableMove(move.x(), move.y(), move.z(), &out), result);
  QVERIFY2(near(QVector3D(float(out.x), float(out.y), float(out.z)), clamped),
           qPrintable(QString("%1 %2 %3").arg(out.x).arg(out.y).arg(out.z)));
  // Without the output vector the same call answers another question, whether the unclamped move
  // ends within the limit.
  QCOMPARE(viewer.checkAvailableMove(move.x(), move.y(), move.z()), withinLimit);
  // Asking moves nothing.
  QVERIFY(near(position(selected), start));
}

void ViewerPlacementTest::onPlatformDropsEachModelByItsOwnHeight()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& selected = add(host, box(10, 10, 10));
  VboVolume& member = add(host, box(20, 10, 4));
  VboVolume& other = add(host, box(10, 10, 10));
  // Heights of 5, 12 and 7 mm differ on purpose. Lowering the selection by one common distance
  // would leave the member at 7 or sink the selected model, and the third model must keep its
  // height because it is not selected.
  placeAt(selected, QVector3D(50, 50, 5));
  placeAt(member, QVector3D(100, 50, 12));
  placeAt(other, QVector3D(150, 50, 7));
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);
  viewer.multiSelection = {0, 1};

  viewer.OnPlatform();

  QVERIFY(near(low(selected), QVector3D(50, 50, 0)));
  QVERIFY(near(low(member), QVector3D(100, 50, 0)));
  QVERIFY(near(low(other), QVector3D(150, 50, 7)));
  QCOMPARE(viewer.camera()->pivotPoint(), selected.frame.position());
}

void ViewerPlacementTest::bedCenterCentresTheBox_data()
{
  QTest::addColumn<QString>("printer");
  QTest::addColumn<bool>("replication");
  QTest::addColumn<QPointF>("centre");

  QTest::newRow("TP-100") << "TP-100" << false << QPointF(105, 100);
  // Replication halves the usable width: the left half of the 210 mm bed runs from 0 to 105, with
  // its middle at 52.5. The depth is not halved.
  QTest::newRow("TP-100, replication: the left half") << "TP-100" << true << QPointF(52.5, 100);
  QTest::newRow("TP-200") << "TP-200" << false << QPointF(115, 100);
}

void ViewerPlacementTest::bedCenterCentresTheBox()
{
  QFETCH(QString, printer);
  QFETCH(bool, replication);
  QFETCH(QPointF, centre);
  ScopedMachine machine(printer);
  FakeViewerHost host;
  host.replication = replication;
  // A wedge turned about z: its world box is no longer centred on its placement, and
  // the box centre is what goes to the bed centre.
  Volume model = box(20, 10, 4);
  model.vertices.front().loadedPos = FPoint3(-8, -6, 0);
  VboVolume& selected = add(host, model);
  // The turn has to come before placeAt, which positions the model by the low corner of its world
  // box, and turning changes that box.
  QVERIFY(selected.rotate_global(30, 0, 0, 1));
  placeAt(selected, QVector3D(3, 170, 0));
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.BedCenter();

  // Only x and y are compared, since centring is about the bed plane.
  const QVector3D middle = (low(selected) + high(selected)) / 2;
  QVERIFY2(std::fabs(middle.x() - centre.x()) < 1e-3 && std::fabs(middle.y() - centre.y()) < 1e-3,
           qPrintable(text(middle)));
  QVERIFY(!selected.outOfRange);
}

void ViewerPlacementTest::resetPositionReturnsToTheReference()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& selected = add(host, box(10, 10, 10));
  // The reference placement differs from the current one in x and y, so the reset has something to
  // undo and its target cannot be mistaken for the bed centre.
  selected.referenceFrame.setPosition(40, 50, 5);
  selected.frame.setPosition(120, 80, 5);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);

  viewer.ResetPosition();
  QVERIFY(near(position(selected), QVector3D(40, 50, 5)));
  QCOMPARE(viewer.camera()->pivotPoint(), selected.frame.position());
  QVERIFY(!selected.outOfRange);
}

void ViewerPlacementTest::rotationTurnsAboutAWorldAxisWithTheSelection()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& selected = add(host, box(20, 10, 4));
  VboVolume& member = add(host, box(20, 10, 4));
  VboVolume& other = add(host, box(20, 10, 4));
  for (int i = 0; i < 3; ++i) centreAt(at(host, i), 40 + 60 * i, 100);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);
  viewer.multiSelection = {0, 1};

  // A quarter turn about z swaps width and depth, 20 x 10 x 4 becoming 10 x 20 x 4. Sizes are
  // taken from world boxes, so the check holds wherever the models stand.
  viewer.SelectedVolumeRotate_Z(90);
  QVERIFY2(near(high(selected) - low(selected), QVector3D(10, 20, 4)),
           qPrintable(text(high(selected) - low(selected))));
  QVERIFY(near(high(member) - low(member), QVector3D(10, 20, 4)));
  QVERIFY(near(high(other) - low(other), QVector3D(20, 10, 4)));

  // A second turn about the world x axis, not the model's own turned one.
  viewer.SelectedVolumeRotate_X(90);
  QVERIFY2(near(high(selected) - low(selected), QVector3D(10, 4, 20)),
           qPrintable(text(high(selected) - low(selected))));

  viewer.ResetOrientation();
  QVERIFY(near(high(selected) - low(selected), QVector3D(20, 10, 4)));
  QVERIFY(near(high(member) - low(member), QVector3D(20, 10, 4)));
}

void ViewerPlacementTest::scaleSlotsReachTheirModels_data()
{
  QTest::addColumn<ScaleSlot>("slot");
  QTest::addColumn<QVector3D>("selectedSize");
  QTest::addColumn<bool>("membersFollow");

  // All models start as 10 mm cubes, so factors 2, 1.5 and 1 give the same size as 20, 15 and 10
  // mm. What separates these two rows is whether the members follow.
  QTest::newRow("factors") << ScaleSlot::Factors << QVector3D(20, 15, 10) << true;
  QTest::newRow("millimetres") << ScaleSlot::Millimetres << QVector3D(20, 15, 10) << false;
  // The arguments are a value, axis 0 and the uniform flag. With the flag set, the factor for x, 2
  // here or 20 / 10 in the next row, is applied to all three axes.
  QTest::newRow("one axis, uniform") << ScaleSlot::OneAxis << QVector3D(20, 20, 20) << true;
  QTest::newRow("one axis in millimetres, uniform") << ScaleSlot::OneAxisMillimetres << QVector3D(20, 20, 20) << false;
}

void ViewerPlacementTest::scaleSlotsReachTheirModels()
{
  QFETCH(ScaleSlot, slot);
  QFETCH(QVector3D, selectedSize);
  QFETCH(bool, membersFollow);
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  for (int i = 0; i < 3; ++i) centreAt(add(host, box(10, 10, 10)), 40 + 60 * i, 100);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);
  viewer.multiSelection = {0, 1};
  // Raised beforehand so that the check at the end proves each scale slot lowers it.
  viewer.showFrontUpperRegion = true;

  switch (slot) {
    case ScaleSlot::Factors:
      viewer.SelectedVolumeScale(2, 1.5, 1);
      break;
    case ScaleSlot::Millimetres:
      viewer.SelectedVolumeScale_mm(20, 15, 10);
      break;
    case ScaleSlot::OneAxis:
      viewer.SelectedVolumeScale2(2, 0, true);
      break;
    case ScaleSlot::OneAxisMillimetres:
      viewer.SelectedVolumeScale2_mm(20, 0, true);
      break;
  }

  const VboVolume& selected = at(host, 0);
  QVERIFY2(near(high(selected) - low(selected), selectedSize), qPrintable(text(high(selected) - low(selected))));
  const VboVolume& member = at(host, 1);
  QVERIFY(near(high(member) - low(member), membersFollow ? selectedSize : QVector3D(10, 10, 10)));
  const VboVolume& other = at(host, 2);
  QVERIFY(near(high(other) - low(other), QVector3D(10, 10, 10)));
  QVERIFY(!viewer.showFrontUpperRegion);
}

void ViewerPlacementTest::resetScaleUndoesScaleAndTurn()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& selected = add(host, box(20, 10, 4));
  centreAt(selected, 105, 100);
  Viewer viewer(nullptr);
  attach(viewer, host);
  viewer.selectVolume(0);
  // Scaling gives 60 x 30 x 12 and the turn 30 x 60 x 12. Undoing the scale alone would leave 10 x
  // 20 x 4, so the expected 20 x 10 x 4 shows that the turn is undone too.
  viewer.SelectedVolumeScale(3, 3, 3);
  viewer.SelectedVolumeRotate_Z(90);
  viewer.showFrontUpperRegion = true;

  viewer.ResetScale();
  QVERIFY2(near(high(selected) - low(selected), QVector3D(20, 10, 4)),
           qPrintable(text(high(selected) - low(selected))));
  QCOMPARE(selected.scaleFactor, QVector3D(1, 1, 1));
  QVERIFY(!viewer.showFrontUpperRegion);
}

void ViewerPlacementTest::slotsWithoutSelectionDoNothing()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& model = add(host, box(10, 10, 10));
  placeAt(model, QVector3D(50, 50, 5));
  Viewer viewer(nullptr);
  attach(viewer, host);
  // The model is listed in the multiple selection, but selectVolume is not called. The list alone
  // must not make a slot act.
  viewer.multiSelection = {0};
  const QVector3D before = position(model);

  viewer.SelectedVolumeTranslate(5, 5, 0);
  viewer.OnPlatform();
  viewer.BedCenter();
  viewer.SelectedVolumeRotate_Z(45);
  viewer.SelectedVolumeScale(2, 2, 2);
  viewer.LayFlat();
  viewer.MaxSize();
  qglviewer::Vec out;
  // A move of 1 mm would be well within the limit, so false here comes from the missing selection.
  QVERIFY(!viewer.checkAvailableMove(1, 1, 0, &out));
  QVERIFY(near(position(model), before));
  QVERIFY(near(high(model) - low(model), QVector3D(10, 10, 10)));
}

void ViewerPlacementTest::rangeCheck_data()
{
  QTest::addColumn<QString>("printer");
  QTest::addColumn<int>("brimLines");  // first-layer lines 400 micrometres wide, no gap
  QTest::addColumn<bool>("replication");
  QTest::addColumn<bool>("frontUpper");  // the front-upper region is forbidden
  QTest::addColumn<QVector3D>("lowCorner");
  QTest::addColumn<QVector3D>("size");
  // 1 means the model fits, 0 that it leaves the printable volume, -1 that it touches a forbidden
  // rear corner, and -2 that it enters the front-upper region.
  QTest::addColumn<int>("result");

  const QVector3D cube(10, 10, 10);
  QTest::newRow("inside") << "TP-100" << 0 << false << false << QVector3D(100, 95, 0) << cube << 1;
  // Touching an edge is still inside. The far edges are tested with the low corner plus the size:
  // 200.01 + 10 = 210.01 exceeds the 210 mm width.
  QTest::newRow("on the left edge") << "TP-100" << 0 << false << false << QVector3D(0, 95, 0) << cube << 1;
  QTest::newRow("over the left edge") << "TP-100" << 0 << false << false << QVector3D(-0.01f, 95, 0) << cube << 0;
  QTest::newRow("over the right edge") << "TP-100" << 0 << false << false << QVector3D(200.01f, 95, 0) << cube << 0;
  QTest::newRow("over the front edge") << "TP-100" << 0 << false << false << QVector3D(100, -0.01f, 0) << cube << 0;
  QTest::newRow("over the back edge") << "TP-100" << 0 << false << false << QVector3D(100, 190.01f, 0) << cube << 0;
  QTest::newRow("sunk by 0.001 mm") << "TP-100" << 0 << false << false << QVector3D(100, 95, -0.001f) << cube << 0;
  QTest::newRow("as tall as the machine")
      << "TP-100" << 0 << false << false << QVector3D(100, 95, 0) << QVector3D(10, 10, 195) << 1;
  QTest::newRow("taller than the machine")
      << "TP-100" << 0 << false << false << QVector3D(100, 95, 0) << QVector3D(10, 10, 195.01f) << 0;
  // Three brim lines need 3 x 400 + 400 x sqrt(2) / 2 + 400 = 1882.84 micrometres.
  QTest::newRow("clear of the brim margin") << "TP-100" << 3 << false << false << QVector3D(1.883f, 95, 0) << cube << 1;
  QTest::newRow("inside the brim margin") << "TP-100" << 3 << false << false << QVector3D(1.88f, 95, 0) << cube << 0;
  // The margin applies to the far edge as well: 198.12 + 10 = 208.12 lies just past 210 - 1.88284
  // = 208.117.
  QTest::newRow("brim margin at the right")
      << "TP-100" << 3 << false << false << QVector3D(198.12f, 95, 0) << cube << 0;
  // Here the right edge is the middle of the bed, at 105: 90 + 10 = 100 fits, 100 + 10 = 110 does
  // not.
  QTest::newRow("replication, in the left half") << "TP-100" << 0 << true << false << QVector3D(90, 95, 0) << cube << 1;
  QTest::newRow("replication, over the middle") << "TP-100" << 0 << true << false << QVector3D(100, 95, 0) << cube << 0;
  // TP-200 forbids a 4 x 14 mm region in each rear corner.
  QTest::newRow("TP-200, rear left corner") << "TP-200" << 0 << false << false << QVector3D(1, 188, 0) << cube << -1;
  QTest::newRow("TP-200, rear right corner") << "TP-200" << 0 << false << false << QVector3D(219, 188, 0) << cube << -1;
  QTest::newRow("TP-200, back edge between the corners")
      << "TP-200" << 0 << false << false << QVector3D(100, 190, 0) << cube << 1;
  // The corner region begins at y = 200 - 14 = 186. This cube ends at 185 and passes, while the
  // one at 188 overlaps both the region's depth and its 4 mm width.
  QTest::newRow("TP-200, in front of the corner")
      << "TP-200" << 0 << false << false << QVector3D(1, 175, 0) << cube << 1;
  QTest::newRow("TP-100 has no rear corners") << "TP-100" << 0 << false << false << QVector3D(1, 188, 0) << cube << 1;
  QTest::newRow("front upper region, tall at the front")
      << "TP-200" << 0 << false << true << QVector3D(100, 1, 0) << QVector3D(10, 10, 185) << -2;
  // The region is bounded in both depth and height: the same tall box passes when it stands 13 mm
  // back, and a 180 mm one passes at the front.
  QTest::newRow("front upper region, tall further back")
      << "TP-200" << 0 << false << true << QVector3D(100, 13, 0) << QVector3D(10, 10, 185) << 1;
  QTest::newRow("front upper region, low at the front")
      << "TP-200" << 0 << false << true << QVector3D(100, 1, 0) << QVector3D(10, 10, 180) << 1;
  QTest::newRow("front upper region not forbidden")
      << "TP-200" << 0 << false << false << QVector3D(100, 1, 0) << QVector3D(10, 10, 185) << 1;
}

void ViewerPlacementTest::rangeCheck()
{
  QFETCH(QString, printer);
  QFETCH(int, brimLines);
  QFETCH(bool, replication);
  QFETCH(bool, frontUpper);
  QFETCH(QVector3D, lowCorner);
  QFETCH(QVector3D, size);
  QFETCH(int, result);
  ScopedMachine machine(printer);
  QVERIFY(machine.loaded());
  // Set after the machine is loaded, so that loading cannot overwrite it. The profile is shared
  // static state, and assigning it in every row, false included, keeps a row from inheriting the
  // previous one's value.
  Profile::machineProfile.restrict_frontUpperRegion_enabled.value = frontUpper;
  FakeViewerHost host;
  host.replication = replication;
  ConfigSettings settings = ConfigSettings();
  settings.skirtLineCount = brimLines;
  settings.layer0extrusionWidth = 400;
  settings.skirtDistance = 0;
  host.configs = {settings};
  VboVolume& model = add(host, box(size.x(), size.y(), size.z()));
  placeAt(model, lowCorner);
  Viewer viewer(nullptr);
  attach(viewer, host);

  // The flag starts as the opposite of the expected outcome, so the check has to write it both
  // when the model fits and when it does not.
  model.outOfRange = result == 1;
  QCOMPARE(viewer.checkVolumeRange(&model), result);
  QCOMPARE(model.outOfRange, result != 1);
}

void ViewerPlacementTest::placementsMarkAndClearOutOfRange()
{
  ScopedMachine machine("TP-100");
  FakeViewerHost host;
  VboVolume& model = add(host, box(10, 10, 10));
  centreAt(model, 105, 100);
  Viewer viewer(nullptr);
  attach(viewer, host);
  // A null model is answered with 0, the same value as for one outside the volume, and is not
  // dereferenced.
  QCOMPARE(viewer.checkVolumeRange(nullptr), 0);
  viewer.selectVolume(0);

  // The box centre goes from 105 to 4.5, so its low side is at -0.5, off the bed. The move is
  // still accepted because the placement stays within the wider 100 mm limit.
  viewer.SelectedVolumeTranslate(-100.5, 0, 0);
  QVERIFY(model.outOfRange);
  viewer.SelectedVolumeTranslate(100.5, 0, 0);
  QVERIFY(!model.outOfRange);
  // 10 x 25 = 250 mm is wider than the 210 mm bed, so scaling has to run the range check too.
  viewer.SelectedVolumeScale(25, 1, 1);
  QVERIFY(model.outOfRange);
  viewer.ResetScale();
  QVERIFY(!model.outOfRange);
}

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and its
// meta-object code needs the full definition above it.
TAVIKP_REGISTER_TEST(ViewerPlacementTest);
#include "ViewerPlacementTest.moc"
