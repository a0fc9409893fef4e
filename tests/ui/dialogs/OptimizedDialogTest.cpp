#include "tests/support/TestSupport.h"

#include "ui/dialogs/OptimizedDialog.h"

#include <QPointer>

class OptimizedDialogTest : public QObject {
  Q_OBJECT

private slots:
  // The window refuses file drops while the dialog is open; closing it must give them
  // back, since the dialog deletes itself.
  void closingDeletesItAndGivesTheWindowItsDropsBack() {
    QWidget window;
    window.setAcceptDrops(false);
    QPointer<OptimizedDialog> dialog = new OptimizedDialog(&window);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QString("Optimize Print Direction"));
    dialog->show();
    QVERIFY(!window.acceptDrops());

    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(dialog.isNull());
    QVERIFY(window.acceptDrops());
  }
};

TAVIKP_REGISTER_TEST(OptimizedDialogTest);
#include "OptimizedDialogTest.moc"
