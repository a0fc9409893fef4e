#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/ModalDriver.h"

#include "ui/dialogs/ShortcutInfoDialog.h"

class ShortcutInfoDialogTest : public QObject {
  Q_OBJECT

private slots:
  // The window builds the help on its stack and destroys it when the constructor
  // returns, so the constructor must run the box application-modal and come back once
  // the user closes it.
  void constructorRunsTheBoxUntilItIsClosed() {
    QWidget window;
    QString title;
    bool appModal = false;
    ModalDriver driver([&](QWidget& modal) {
      title = modal.windowTitle();
      appModal = modal.windowModality() == Qt::ApplicationModal;
      tavikp::test::saveScreenshot(modal, "ShortcutInfoDialogTest_open");
      QTest::keyClick(&modal, Qt::Key_Escape);
    });
    ShortcutInfoDialog help(&window);
    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    QVERIFY(appModal);
    QCOMPARE(title, QString("Mouse Control / Shortcut Key"));
    QVERIFY(!help.isVisible());
  }
};

TAVIKP_REGISTER_TEST(ShortcutInfoDialogTest);
#include "ShortcutInfoDialogTest.moc"
