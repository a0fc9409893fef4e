/*
 * Checks the dialog that asks how many copies to make and passes the number to the window. A
 * RecordingWindowHost stands in for the window and lists the calls it receives, so an answer is
 * judged by that list. Where the dialog runs modally, a ModalDriver created before exec() plays
 * the user from inside the run. The last test instead shows the dialog without a modal run and
 * sends it mouse events directly.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/ModalDriver.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"

#include "ui/dialogs/MultiplyDialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

class MultiplyDialogTest : public QObject {
  Q_OBJECT

private slots:
  void opensWithOneCopyInTheToolkitRange()
  {
    RecordingWindowHost host;
    MultiplyDialog dialog(&host, &host);
    auto* count = dialog.findChild<QSpinBox*>("spinBox_num");
    QVERIFY(count);
    QCOMPARE(count->value(), 1);
    QCOMPARE(count->minimum(), 0);
    QCOMPARE(count->maximum(), 99);
    QCOMPARE(dialog.windowTitle(), QString("Selected model will be copied."));
    QCOMPARE(dialog.findChild<QLabel*>("label_2")->text(), QString("Number of copies"));
    // A default button is clicked by Return in the dialog, which the "return" row below depends
    // on.
    QVERIFY(dialog.findChild<QPushButton*>("pushButton_ok")->isDefault());
  }

  // How the user ends the dialog: "ok" sets the count and clicks OK, "return" types it
  // into the box and presses Return, "cancel" and "escape" end it without copying.
  void answerReachesTheWindow_data()
  {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expectedCalls");
    QTest::newRow("OK adds the count") << "ok" << 3 << QStringList{"MultiplySelectedObject(3)"};
    // Zero is not filtered out by the dialog; the window receives the call and decides what to do
    // with it.
    QTest::newRow("OK with zero still asks the window") << "ok" << 0 << QStringList{"MultiplySelectedObject(0)"};
    // The spin box holds the value to its range of 0 to 99 when it is set, so 150 is already 99
    // before OK is clicked.
    QTest::newRow("count above the range is held at 99") << "ok" << 150 << QStringList{"MultiplySelectedObject(99)"};
    QTest::newRow("count below the range is held at 0") << "ok" << -4 << QStringList{"MultiplySelectedObject(0)"};
    QTest::newRow("Return in the box applies the typed count")
        << "return" << 7 << QStringList{"MultiplySelectedObject(7)"};
    // The count is set to 5 before Cancel is clicked, so the empty list shows that an entered
    // number is dropped.
    QTest::newRow("Cancel adds nothing") << "cancel" << 5 << QStringList{};
    QTest::newRow("Escape adds nothing") << "escape" << 5 << QStringList{};
  }
  void answerReachesTheWindow()
  {
    QFETCH(QString, how);
    QFETCH(int, count);
    QFETCH(QStringList, expectedCalls);

    RecordingWindowHost host;
    host.resize(640, 480);
    host.show();
    MultiplyDialog dialog(&host, &host);
    bool hiddenAtCall = false;
    // Runs during the window's call and so samples the dialog's visibility at that moment; after
    // exec() it would be too late to tell.
    host.onCall = [&](const QString&) { hiddenAtCall = !dialog.isVisible(); };

    ModalDriver driver([&](QWidget& modal) {
      auto* box = modal.findChild<QSpinBox*>("spinBox_num");
      if (how == "return") {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(count));
        QTest::keyClick(box, Qt::Key_Return);
      } else if (how == "escape") {
        QTest::keyClick(&modal, Qt::Key_Escape);
      } else {
        box->setValue(count);
        tavikp::test::saveScreenshot(modal, "MultiplyDialogTest_open");
        modal.findChild<QPushButton*>(how == "ok" ? "pushButton_ok" : "pushButton_cancel")->click();
      }
    });
    dialog.exec();

    QVERIFY(driver.acted);
    // Makes sure the user's action ended the dialog, not the driver's ten-second watchdog.
    QVERIFY(!driver.timedOut);
    QCOMPARE(host.calls, expectedCalls);
    // Without an expected call the hook does not run and hiddenAtCall keeps its initial false, so
    // the check applies only to rows with calls.
    if (!expectedCalls.isEmpty()) QVERIFY2(hiddenAtCall, "the dialog must hide before the window copies");
    QVERIFY(!dialog.isVisible());
  }

  void okWithoutAWindowOnlyCloses()
  {
    QWidget plain;
    // With a null host there is nobody to ask for copies, and OK must still end the dialog.
    MultiplyDialog dialog(&plain, nullptr);
    ModalDriver driver([](QWidget& modal) { modal.findChild<QPushButton*>("pushButton_ok")->click(); });
    dialog.exec();
    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    QVERIFY(!dialog.isVisible());
  }

  void showCentresOnTheWindowAndDragMovesIt()
  {
    RecordingWindowHost host;
    host.setGeometry(100, 80, 600, 400);
    host.show();
    MultiplyDialog dialog(&host, &host);
    dialog.show();
    // The window's frame corner (pos()) and its client size (the frame may add margins).
    const QPoint centred(host.pos().x() + 600 / 2 - dialog.width() / 2, host.pos().y() + 400 / 2 - dialog.height() / 2);
    QCOMPARE(dialog.pos(), centred);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 10), QPointF(centred + QPoint(20, 10)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the grab point is stored before the move below is sent.
    QApplication::sendEvent(&dialog, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 40), QPointF(centred + QPoint(50, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    // The cursor went from (20, 10) to (50, 40) within the dialog, so the dialog follows by (30,
    // 30).
    QCOMPARE(dialog.pos(), centred + QPoint(30, 30));
  }
};

TAVIKP_REGISTER_TEST(MultiplyDialogTest);
#include "MultiplyDialogTest.moc"
