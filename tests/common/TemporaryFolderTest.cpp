#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

// A test run takes away what it left in the temporary folder when it passed (its home, and
// a fake printer's captures there), and keeps it for a look when it failed: each row runs
// a function of the probe in a child process whose temporary folder is a fresh one.
class TemporaryFolderTest : public QObject {
  Q_OBJECT

private slots:
  void passingRunLeavesNothing_data()
  {
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("passes");
    QTest::newRow("passes") << "leavesFilesAndPasses" << true;
    QTest::newRow("fails") << "leavesFilesAndFails" << false;
  }
  void passingRunLeavesNothing()
  {
    QFETCH(QString, function);
    QFETCH(bool, passes);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporary.path());
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tavikp_connection_probe"),
                {QStringLiteral("TemporaryFolderProbe"), function});
    QVERIFY2(probe.waitForFinished(120000), qPrintable(probe.errorString()));
    const QByteArray output = probe.readAll();
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2((probe.exitCode() == 0) == passes, output.constData());
    QStringList left;
    QDirIterator entries(temporary.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) left << entries.next().mid(temporary.path().size() + 1);
    if (passes) {
      QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
      return;
    }
    // The failed run's home, with what the probe wrote into it.
    QVERIFY2(left.filter(QRegularExpression("^tavikp-test-[^/]+/.*/probe/left.txt$")).size() == 1,
             qPrintable(left.join(' ')));
  }

  // The fake printer as the README starts and stops it by hand: once stopped, nothing of it
  // is left in the temporary folder (a fresh one here, standing in for /tmp), unless its run
  // folder was asked to stay.
  void stoppedFakePrinterLeavesNothing_data()
  {
    QTest::addColumn<bool>("keep");
    QTest::newRow("as the README runs it") << false;
    QTest::newRow("kept for a look") << true;
  }
  void stoppedFakePrinterLeavesNothing()
  {
    QFETCH(bool, keep);
    if (::geteuid() != 0 || QStandardPaths::findExecutable("snmpd", {"/usr/sbin", "/usr/bin"}).isEmpty())
      QSKIP("the fake printer's agent needs root and snmpd");
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporary.path());
    environment.remove("FAKEPRINTER_RUN");
    if (keep) environment.insert("FAKEPRINTER_KEEP", "1");
    const QString fixtures = QDir(tavikp::test::dataDir() + "/../fixtures/fakeprinter").absolutePath();
    // No other test takes this address.
    const QString address = "127.0.14.2";
    for (const char* script : {"start.sh", "stop.sh"}) {
      QProcess run;
      run.setProcessEnvironment(environment);
      run.setProcessChannelMode(QProcess::MergedChannels);
      run.start(fixtures + '/' + script, {address});
      QVERIFY2(run.waitForFinished(60000), script);
      QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAll().constData());
    }
    const QStringList left = tavikp::test::filesUnder(temporary.path(), {"*"});
    if (!keep) {
      QVERIFY2(QDir(temporary.path()).isEmpty(), qPrintable(left.join(' ')));
      return;
    }
    QVERIFY2(QFileInfo::exists(temporary.filePath("tavikp-fakeprinter/" + address + "/snmpd.conf")),
             qPrintable(left.join(' ')));
  }
};

TAVIKP_REGISTER_TEST(TemporaryFolderTest);

#include "TemporaryFolderTest.moc"
