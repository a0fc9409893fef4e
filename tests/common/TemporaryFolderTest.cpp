#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <unistd.h>

namespace {

// The printer's state, the object the tests' stuck printers never answer.
const char kStateOid[] = "1.3.6.1.2.1.25.3.5.1.1.1";

// An SNMP v1 get of that object for the community "public", as a printer's manager sends it.
QByteArray snmpGet(const char* oid)
{
  const auto tlv = [](char tag, const QByteArray& body) { return QByteArray(1, tag) + char(body.size()) + body; };
  QByteArray encoded;
  const QStringList parts = QString::fromLatin1(oid).split('.');
  encoded += char(parts[0].toInt() * 40 + parts[1].toInt());
  for (int i = 2; i < parts.size(); ++i) {
    QByteArray number;
    for (int n = parts[i].toInt();; n >>= 7) {
      number.prepend(char((n & 0x7f) | (number.isEmpty() ? 0 : 0x80)));
      if (n < 0x80) break;
    }
    encoded += number;
  }
  const QByteArray binding = tlv(0x30, tlv(0x30, tlv(0x06, encoded) + QByteArray("\x05\x00", 2)));
  const QByteArray pdu =
      tlv(char(0xa0), tlv(0x02, "\x01") + tlv(0x02, QByteArray(1, 0)) + tlv(0x02, QByteArray(1, 0)) + binding);
  return tlv(0x30, tlv(0x02, QByteArray(1, 0)) + tlv(0x04, "public") + pdu);
}

// The command lines of the processes that name folder in them.
QStringList runningFrom(const QString& folder)
{
  QStringList found;
  for (const QString& pid : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
    QByteArray line = tavikp::test::fileBytes("/proc/" + pid + "/cmdline");
    line.replace('\0', ' ');
    if (line.contains(folder.toLocal8Bit())) found << pid + ": " + QString::fromLocal8Bit(line);
  }
  return found;
}

}  // namespace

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
  // An agent stuck waiting for the answer to a question (a printer that stops answering, as
  // the tests start one) ignores the TERM: it is killed, and nothing of it runs on.
  void stoppedFakePrinterLeavesNothing_data()
  {
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("stuck");
    QTest::newRow("as the README runs it") << false << false;
    QTest::newRow("kept for a look") << true << false;
    QTest::newRow("agent stuck at a question") << false << true;
  }
  void stoppedFakePrinterLeavesNothing()
  {
    QFETCH(bool, keep);
    QFETCH(bool, stuck);
    if (::geteuid() != 0 || QStandardPaths::findExecutable("snmpd", {"/usr/sbin", "/usr/bin"}).isEmpty())
      QSKIP("the fake printer's agent needs root and snmpd");
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporary.path());
    environment.remove("FAKEPRINTER_RUN");
    if (keep) environment.insert("FAKEPRINTER_KEEP", "1");
    if (stuck) environment.insert("FAKEPRINTER_HANG", QString::fromLatin1(kStateOid));
    const QString fixtures = QDir(tavikp::test::dataDir() + "/../fixtures/fakeprinter").absolutePath();
    // No other test takes this address.
    const QString address = "127.0.14.2";
    for (const char* script : {"start.sh", "stop.sh"}) {
      if (stuck && QLatin1String(script) == QLatin1String("stop.sh")) {
        // The question that the agent waits for an answer to, for good.
        QUdpSocket socket;
        QCOMPARE(socket.writeDatagram(snmpGet(kStateOid), QHostAddress(address), 161),
                 qint64(snmpGet(kStateOid).size()));
        QVERIFY(QTest::qWaitFor(
            [&] {
              return tavikp::test::fileBytes(temporary.filePath("tavikp-fakeprinter/" + address + "/requests.log"))
                  .contains(QByteArray("-g ") + kStateOid);
            },
            tavikp::test::slowBuildMs(30000)));
      }
      QProcess run;
      run.setProcessEnvironment(environment);
      run.setProcessChannelMode(QProcess::MergedChannels);
      run.start(fixtures + '/' + script, {address});
      QVERIFY2(run.waitForFinished(60000), script);
      QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAll().constData());
    }
    const QStringList running = runningFrom(temporary.path());
    QVERIFY2(running.isEmpty(), qPrintable(running.join('\n')));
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
