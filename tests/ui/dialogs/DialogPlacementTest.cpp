/*
 * Checks how dialogs are placed: remembering where the mouse went down, dragging a dialog by that
 * point, and centring it on its parent's window. Mouse events are built by hand and passed
 * straight to the helpers, so no real cursor takes part. The x and y written by recordPress are
 * what drag measures against, so the press has to come first. Slots ending in _data supply rows to
 * the slot of the same name.
 */
#include "tests/support/TestSupport.h"

#include "ui/dialogs/DialogPlacement.h"

#include <QDialog>
#include <QMouseEvent>
#include <QScreen>

namespace {

// Away from the screen's origin, so that mixing up local and global coordinates changes the
// result.
const QPoint kDialogAt(200, 200);

// The global position is right only while the dialog stands at kDialogAt. A move names no button
// as its cause but still lists the left one as held, which is how Qt reports a drag.
QMouseEvent mouseAt(QEvent::Type type, QPointF local)
{
  return QMouseEvent(type, local, local + QPointF(kDialogAt), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
}

}  // namespace

class DialogPlacementTest : public QObject {
  Q_OBJECT

private slots:
  void pressIsRoundedToWholePixels()
  {
    // Neither expected value is -1, so an output left unwritten fails the compare.
    int x = -1;
    int y = -1;
    const QMouseEvent press = mouseAt(QEvent::MouseButtonPress, QPointF(10.6, 9.4));
    DialogPlacement::recordPress(&press, &x, &y);
    QCOMPARE(x, 11);
    QCOMPARE(y, 9);
  }

  // The press grabs the dialog at (10, 10) of its own; the move arrives at `moveTo`.
  void dragKeepsTheGrabbedPointUnderTheCursor_data()
  {
    QTest::addColumn<QPointF>("moveTo");
    QTest::addColumn<QPoint>("expectedPos");
    // The dialog shifts by the move less the grab point: (40, 30) - (10, 10) = (30, 20).
    QTest::newRow("small drag follows") << QPointF(40, 30) << kDialogAt + QPoint(30, 20);
    QTest::newRow("drag up and left follows") << QPointF(-20, -5) << kDialogAt + QPoint(-30, -15);
    QTest::newRow("500 to the right is still followed") << QPointF(510, 10) << kDialogAt + QPoint(500, 0);
    QTest::newRow("500 up is still followed") << QPointF(10, -490) << kDialogAt + QPoint(0, -500);
    // 511 - 10 = 501, one past the longest step that is followed; the dialog stays put instead of
    // going part of the way.
    QTest::newRow("501 to the right is ignored") << QPointF(511, 10) << kDialogAt;
    QTest::newRow("501 down is ignored") << QPointF(10, 511) << kDialogAt;
    QTest::newRow("far to the left is ignored") << QPointF(-600, 10) << kDialogAt;
  }
  void dragKeepsTheGrabbedPointUnderTheCursor()
  {
    QFETCH(QPointF, moveTo);
    QFETCH(QPoint, expectedPos);
    QDialog dialog;
    dialog.move(kDialogAt);
    int x = 0;
    int y = 0;
    const QMouseEvent press = mouseAt(QEvent::MouseButtonPress, QPointF(10, 10));
    DialogPlacement::recordPress(&press, &x, &y);
    const QMouseEvent move = mouseAt(QEvent::MouseMove, moveTo);
    DialogPlacement::drag(&dialog, &move, x, y);
    QCOMPARE(dialog.pos(), expectedPos);
  }

  // Odd sizes show that each half is a truncating integer division.
  void showCentresOnTheParentWindow_data()
  {
    QTest::addColumn<bool>("parentIsChild");
    QTest::newRow("parent is the window") << false;
    QTest::newRow("parent is a widget inside the window") << true;
  }
  void showCentresOnTheParentWindow()
  {
    QFETCH(bool, parentIsChild);
    QWidget window;
    window.setGeometry(100, 80, 601, 401);
    auto* inner = new QWidget(&window);
    // Small and off centre, so centring on this widget instead of its window would give another
    // position.
    inner->setGeometry(10, 10, 50, 50);
    QDialog dialog(parentIsChild ? inner : &window);
    dialog.resize(201, 101);
    DialogPlacement::centreOnParent(&dialog);
    // 601 / 2 = 300, 201 / 2 = 100, 401 / 2 = 200 and 101 / 2 = 50, which puts the dialog at (300,
    // 230).
    QCOMPARE(dialog.pos(), QPoint(100 + 300 - 100, 80 + 200 - 50));
  }

  // A dialog centred on a window that reaches past the screen's free area, or taller than
  // the window, is moved no more than it takes to stand whole inside that area.
  void centredDialogStaysInsideTheScreen_data()
  {
    QTest::addColumn<QRect>("window");  // its place relative to the free area's corner
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("expected");  // relative to the free area's corner; -1: free area's far edge less the dialog
    QTest::newRow("window low on the screen") << QRect(100, 5000, 600, 400) << QSize(200, 300) << QPoint(300, -1);
    // Plain centring gives y = -300 + 200 - 150 = -250, above the free area, so the dialog is held
    // at 0.
    QTest::newRow("window above the screen") << QRect(100, -300, 600, 400) << QSize(200, 300) << QPoint(300, 0);
    QTest::newRow("window right of the screen") << QRect(5000, 100, 600, 400) << QSize(200, 100) << QPoint(-1, 250);
    QTest::newRow("inside: centred") << QRect(100, 80, 601, 401) << QSize(201, 101) << QPoint(300, 230);
  }
  void centredDialogStaysInsideTheScreen()
  {
    QFETCH(QRect, window);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, expected);
    QWidget parent;
    const QRect free = parent.screen()->availableGeometry();
    parent.setGeometry(window.translated(free.topLeft()));
    QDialog shown(&parent);
    shown.resize(dialog);
    DialogPlacement::centreOnParent(&shown);
    // QRect::right() is left + width - 1, hence the + 1 to reach the real edge; bottom() works the
    // same way.
    const QPoint at(expected.x() < 0 ? free.right() + 1 - dialog.width() : free.left() + expected.x(),
                    expected.y() < 0 ? free.bottom() + 1 - dialog.height() : free.top() + expected.y());
    QCOMPARE(shown.pos(), at);
  }

  void withoutParentNothingMoves()
  {
    QDialog dialog;
    dialog.move(kDialogAt);
    DialogPlacement::centreOnParent(&dialog);
    QCOMPARE(dialog.pos(), kDialogAt);
  }
};

TAVIKP_REGISTER_TEST(DialogPlacementTest);
#include "DialogPlacementTest.moc"
