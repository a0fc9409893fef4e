/*
 * Presses and releases each of three mouse buttons on a labelControl and expects one labelClicked,
 * sent at the release and not at the press.
 */
#include "tests/support/TestSupport.h"

#include "ui/dialogs/widgets/labelControl.h"

#include <QSignalSpy>

class labelControlTest : public QObject {
  Q_OBJECT

private slots:
  void anyButtonReleaseIsAClick_data()
  {
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
  }
  void anyButtonReleaseIsAClick()
  {
    QFETCH(int, button);
    labelControl label;
    label.setText("openAddIPAddress");
    // QTest aims at the widget's centre by default, here about (60, 10), so press and release both
    // land inside the label.
    label.resize(120, 20);
    QSignalSpy clicked(&label, &labelControl::labelClicked);
    QTest::mousePress(&label, Qt::MouseButton(button));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&label, Qt::MouseButton(button));
    QCOMPARE(clicked.count(), 1);
  }
};

TAVIKP_REGISTER_TEST(labelControlTest);
#include "labelControlTest.moc"
