#include "tests/support/TestSupport.h"

#include "ui/dialogs/DialogPlacement.h"

#include <QDialog>
#include <QMouseEvent>

namespace {

const QPoint kDialogAt(200, 200);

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
    QTest::newRow("small drag follows") << QPointF(40, 30) << kDialogAt + QPoint(30, 20);
    QTest::newRow("drag up and left follows") << QPointF(-20, -5) << kDialogAt + QPoint(-30, -15);
    QTest::newRow("500 to the right is still followed") << QPointF(510, 10) << kDialogAt + QPoint(500, 0);
    QTest::newRow("500 up is still followed") << QPointF(10, -490) << kDialogAt + QPoint(0, -500);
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
    inner->setGeometry(10, 10, 50, 50);
    QDialog dialog(parentIsChild ? inner : &window);
    dialog.resize(201, 101);
    DialogPlacement::centreOnParent(&dialog);
    QCOMPARE(dialog.pos(), QPoint(100 + 300 - 100, 80 + 200 - 50));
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
