/*
 * Checks the move panel against real models in a viewer: typed offsets, the limit around the bed,
 * the buttons' state under multi-selection, and pushing a moved model clear of another. The tests
 * follow one path: add boxes to a PanelHost, select by index, build the panel, fill its spin boxes
 * and click Apply, then read the model's frame position. The spin boxes are checked too, because
 * they go back to zero after a move but keep their offsets when nothing could be moved.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/PanelFixtures.h"

#include "ui/dialogs/MoveDialog.h"

#include <QDoubleSpinBox>
#include <QPushButton>

namespace fx = panelfixtures;

class MoveDialogTest : public QObject {
  Q_OBJECT

private:
  // Looks a spin box up by object name. A name that does not exist gives null, which the callers
  // dereference, so these strings must follow the panel's form.
  static QDoubleSpinBox* box(QWidget& panel, const char* name) { return panel.findChild<QDoubleSpinBox*>(name); }

private slots:
  // A 10 mm cube whose placement origin (its centre) starts at (startX, startY) on a
  // bed of bedWidth x bedDepth; the typed offsets are applied. The move must stay within
  // 100 mm beyond every bed edge, axis by axis.
  void applyMovesWithinTheLimit_data()
  {
    QTest::addColumn<double>("startX");
    QTest::addColumn<double>("startY");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("boxesCleared");

    QTest::newRow("plain move in x") << 100.0 << 100.0 << 10.0 << 0.0 << true;
    QTest::newRow("plain move in both") << 100.0 << 100.0 << -35.5 << 20.0 << true;
    // x: 20 - 150 = -130 is held at -100, so the cube still moves by -120. y is unaffected: 100 +
    // 5 = 105.
    QTest::newRow("x past the left limit is shortened") << 20.0 << 100.0 << -150.0 << 5.0 << true;
    QTest::newRow("y past the back limit is shortened") << 100.0 << 180.0 << 3.0 << 150.0 << true;
    // x is already at -100 and cannot go further, yet y moves to 107. Movement on one axis is
    // enough to clear both boxes.
    QTest::newRow("x at the limit keeps the y move") << -100.0 << 100.0 << -10.0 << 7.0 << true;
    // Neither axis can move, so the typed offsets stay in their boxes.
    QTest::newRow("both at the limit move nothing") << -100.0 << -100.0 << -10.0 << -10.0 << false;
    QTest::newRow("zero offsets change nothing") << 100.0 << 100.0 << 0.0 << 0.0 << false;
  }
  void applyMovesWithinTheLimit()
  {
    QFETCH(double, startX);
    QFETCH(double, startY);
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, boxesCleared);

    PanelHost host;
    VboVolume& cube = host.addBox(startX, startY, 10, 10, 10);
    host.viewer.selectVolume(0);
    const double width = host.viewer.bedWidth;
    const double depth = host.viewer.bedDepth;
    // Works out the expected target on one axis: from + by, held between -100 and size + 100. The
    // limit applies to the resulting position, not to the offset.
    auto limited = [](double from, double by, double size) {
      const double to = from + by;
      return to < -100 ? -100 : (to > size + 100 ? size + 100 : to);
    };
    const double expectX = limited(startX, dx, width);
    const double expectY = limited(startY, dy, depth);

    MoveDialog panel(&host, &host.viewer);
    box(panel, "doubleSpinBox_trans_x")->setValue(dx);
    box(panel, "doubleSpinBox_trans_y")->setValue(dy);
    panel.findChild<QPushButton*>("pushButton_apply_trans")->click();

    QCOMPARE(cube.frame.position().x, expectX);
    QCOMPARE(cube.frame.position().y, expectY);
    // The cube must still rest on the bed after a sideways move.
    QCOMPARE(fx::low(cube).z(), 0.0f);
    QCOMPARE(box(panel, "doubleSpinBox_trans_x")->value(), boxesCleared ? 0.0 : dx);
    QCOMPARE(box(panel, "doubleSpinBox_trans_y")->value(), boxesCleared ? 0.0 : dy);
  }

  void returnInABoxAppliesTheTypedOffset()
  {
    PanelHost host;
    VboVolume& cube = host.addBox(100, 100, 10, 10, 10);
    host.viewer.selectVolume(0);
    MoveDialog panel(&host, &host.viewer);
    panel.show();
    QDoubleSpinBox* x = box(panel, "doubleSpinBox_trans_x");
    x->setFocus();
    // Selecting the old text makes the typed digits replace it instead of being added to it.
    x->selectAll();
    QTest::keyClicks(x, "12");
    QTest::keyClick(x, Qt::Key_Return);
    QCOMPARE(cube.frame.position().x, 112.0);
    QCOMPARE(x->value(), 0.0);
  }

  void applyWithoutSelectionKeepsTheOffsets()
  {
    PanelHost host;
    VboVolume& cube = host.addBox(100, 100, 10, 10, 10);
    // No model has been selected at this point, so Apply has nothing to move and the offset must
    // survive for a later try.
    MoveDialog panel(&host, &host.viewer);
    box(panel, "doubleSpinBox_trans_x")->setValue(15);
    panel.findChild<QPushButton*>("pushButton_apply_trans")->click();
    QCOMPARE(cube.frame.position().x, 100.0);
    QCOMPARE(box(panel, "doubleSpinBox_trans_x")->value(), 15.0);
  }

  // Centring and resetting act on one model, so a multi-selection turns them off; Apply
  // then moves every selected model by the same offset.
  void multiSelectionDisablesCentreAndReset()
  {
    PanelHost host;
    VboVolume& a = host.addBox(40, 40, 10, 10, 10);
    VboVolume& b = host.addBox(120, 60, 10, 10, 10);
    host.viewer.selectVolume(0);
    MoveDialog panel(&host, &host.viewer);
    auto* centre = panel.findChild<QPushButton*>("pushButton_bedcenter");
    auto* reset = panel.findChild<QPushButton*>("pushButton_resetpos");
    QVERIFY(centre->isEnabled());
    QVERIFY(reset->isEnabled());

    // The list is filled before selectVolume(0), so both models are already in it when the
    // selection changes.
    host.viewer.multiSelection = {0, 1};
    host.viewer.selectVolume(0);
    QVERIFY(!centre->isEnabled());
    QVERIFY(!reset->isEnabled());
    QVERIFY(panel.findChild<QPushButton*>("pushButton_apply_trans")->isEnabled());

    box(panel, "doubleSpinBox_trans_y")->setValue(-8);
    panel.findChild<QPushButton*>("pushButton_apply_trans")->click();
    // Both models get the same -8: 40 - 8 = 32 here and 60 - 8 = 52 below.
    QCOMPARE(a.frame.position().y, 32.0);
    QCOMPARE(b.frame.position().y, 52.0);

    host.viewer.multiSelection.clear();
    // -1 leaves nothing selected; both buttons are expected to be enabled in that state too.
    host.viewer.selectVolume(-1);
    QVERIFY(centre->isEnabled());
    QVERIFY(reset->isEnabled());
  }

  // After the panel moved a model onto another, the moved one is pushed clear of it.
  void moveOntoAnotherModelPushesItClear()
  {
    PanelHost host;
    host.addBox(100, 100, 20, 20, 10);
    VboVolume& mover = host.addBox(60, 100, 20, 20, 10);
    host.viewer.selectVolume(1);
    MoveDialog panel(&host, &host.viewer);
    // 60 + 35 = 95, so the mover would span 85 to 105 in x against 90 to 110 for the other, at the
    // same y. That is a clear overlap, which has to be resolved.
    box(panel, "doubleSpinBox_trans_x")->setValue(35);
    panel.findChild<QPushButton*>("pushButton_apply_trans")->click();
    const VboVolume& still = host.volume(0);
    // Being apart on one axis is enough, and touching edges count as apart. The direction of the
    // push is left open.
    const bool apartInX = fx::low(mover).x() >= fx::high(still).x() || fx::high(mover).x() <= fx::low(still).x();
    const bool apartInY = fx::low(mover).y() >= fx::high(still).y() || fx::high(mover).y() <= fx::low(still).y();
    QVERIFY2(apartInX || apartInY, "the moved model still overlaps the other");

    panel.show();
    fx::saveOverModel(host, panel, "MoveDialogTest_overModel");
  }
};

TAVIKP_REGISTER_TEST(MoveDialogTest);
#include "MoveDialogTest.moc"
