#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QProcess>

// The shared test main fails a test whose connection fails at run time: each row runs one
// function of the connection probe in a child process and reads how it ended.
class ConnectionCheckTest : public QObject {
  Q_OBJECT

private slots:
  void brokenConnectionFailsTheRunningTest_data()
  {
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("failedLine");  // the FAIL! line names the function; empty: none expected
    QTest::newRow("member pointers") << "goodConnection" << false << "";
    QTest::newRow("another warning") << "otherWarning" << false << "";
    QTest::newRow("no such signal") << "noSuchSignal" << true << "FAIL!  : ConnectionProbe::noSuchSignal()";
    QTest::newRow("no such slot") << "noSuchSlot" << true << "FAIL!  : ConnectionProbe::noSuchSlot()";
    QTest::newRow("no sender") << "nullSender" << true << "FAIL!  : ConnectionProbe::nullSender()";
    QTest::newRow("on another thread") << "noSuchSignalOnAnotherThread" << true
                                       << "FAIL!  : ConnectionProbe: 1 connection warning(s) on other threads";
  }
  void brokenConnectionFailsTheRunningTest()
  {
    QFETCH(QString, function);
    QFETCH(bool, fails);
    QFETCH(QString, failedLine);
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tavikp_connection_probe"),
                {QStringLiteral("ConnectionProbe"), function});
    QVERIFY2(probe.waitForFinished(60000), qPrintable(probe.errorString()));
    const QString output = QString::fromLocal8Bit(probe.readAll());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2((probe.exitCode() != 0) == fails, qPrintable(output));
    if (!fails)
      QVERIFY2(output.contains(QStringLiteral("PASS   : ConnectionProbe::") + function + "()"), qPrintable(output));
    if (!failedLine.isEmpty()) QVERIFY2(output.contains(failedLine), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("FAIL!")) == fails, qPrintable(output));
  }
};

TAVIKP_REGISTER_TEST(ConnectionCheckTest);

#include "ConnectionCheckTest.moc"
