#include "tests/support/TestSupport.h"

#include "printer/printControl.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

class printControlTest : public QObject {
  Q_OBJECT

private slots:
  // Until jobs are sent, a job must end as one whose printer cannot be reached: with the
  // road's message, without asking the window to slice, and without progress.
  void jobReportsUnreachablePrinterAndSendsNothing_data()
  {
    QTest::addColumn<QString>("connectionType");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("network") << "Network" << QStringList{"contents PrintMsgB 3 ok"};
    QTest::newRow("usb") << "USB" << QStringList{"contents PrintMsgH 2 ok"};
    QTest::newRow("no printer chosen") << "" << QStringList{};
  }
  void jobReportsUnreachablePrinterAndSendsNothing()
  {
    QFETCH(QString, connectionType);
    QFETCH(QStringList, expected);

    auto* job = new printControl;
    connect(job, &QThread::finished, job, &QObject::deleteLater);
    job->connectionType = connectionType;
    job->printerAddress = connectionType == "USB" ? "SERIAL01" : "127.0.0.1";
    job->layerViewerMode = false;  // a working job would ask for a slice first

    // The receiver lives on this thread, so every lambda runs here, queued, in order.
    QObject window;
    QStringList events;
    auto contents = [&events](const char* kind) {
      return [&events, kind](QString message, int type, bool ok, bool cancel, bool yes, bool no, bool delay) {
        QStringList buttons;
        if (ok) buttons << "ok";
        if (cancel) buttons << "cancel";
        if (yes) buttons << "yes";
        if (no) buttons << "no";
        if (delay) buttons << "spinner";
        events << QString("%1 %2 %3 %4").arg(kind, message).arg(type).arg(buttons.join(','));
      };
    };
    connect(job, &printControl::sendDialogContents, &window, contents("contents"));
    connect(job, &printControl::sendNewDialogContents, &window, contents("new"));
    connect(job, &printControl::sendDialogExec, &window, contents("question"));
    connect(job, &printControl::sendProgressValue, &window, [&events](int value) { events << QString("progress %1").arg(value); });
    connect(job, &printControl::sendSliceSignal, &window, [&events] { events << "slice"; });
    connect(job, &printControl::sendLayerViewerMode, &window, [&events] { events << "layer view"; });
    connect(job, &printControl::sendClose, &window, [&events] { events << "close"; });

    QPointer<printControl> alive(job);
    QSignalSpy destroyed(job, &QObject::destroyed);
    job->start();
    QVERIFY(destroyed.wait(10000));
    QVERIFY(alive.isNull());
    QCOMPARE(events, expected);
  }

  void threadCancelRaisesTheCancelFlag()
  {
    printControl job;
    QVERIFY(!job.cancelRequested);
    job.threadCancel();
    QVERIFY(job.cancelRequested);
  }
};

TAVIKP_REGISTER_TEST(printControlTest);
#include "printControlTest.moc"
