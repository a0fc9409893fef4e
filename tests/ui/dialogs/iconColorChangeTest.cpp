/*
 * Sends an iconColorChange synthetic enter and leave events and counts its signals, so no real
 * pointer is needed.
 */
#include "tests/support/TestSupport.h"

#include "ui/dialogs/widgets/iconColorChange.h"

#include <QSignalSpy>

class iconColorChangeTest : public QObject {
  Q_OBJECT

private slots:
  void pointerEnteringAndLeavingIsReported()
  {
    iconColorChange button;
    QSignalSpy entered(&button, &iconColorChange::iconEnterEvent);
    QSignalSpy left(&button, &iconColorChange::iconLeaveEvent);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack and the counts need no waiting.
    QCoreApplication::sendEvent(&button, &enter);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
  }
};

TAVIKP_REGISTER_TEST(iconColorChangeTest);
#include "iconColorChangeTest.moc"
