#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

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
};

TAVIKP_REGISTER_TEST(TemporaryFolderTest);

#include "TemporaryFolderTest.moc"
