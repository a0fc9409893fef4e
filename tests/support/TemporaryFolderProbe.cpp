#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// No other test takes this address.
const char printerAddress[] = "127.0.14.1";

QString fixture(const char* script)
{
  return QDir(tavikp::test::dataDir() + QStringLiteral("/../fixtures/fakeprinter")).absoluteFilePath(script);
}

// Sends bytes to the fake printer's job port; true once they went and the connection closed.
bool sendJob(const QByteArray& bytes)
{
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(9100);
  bool sent = ::inet_pton(AF_INET, printerAddress, &address.sin_addr) == 1 &&
              ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
              ::send(socket, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
  ::close(socket);
  return sent;
}

}  // namespace

// What a test run leaves in the folder the test main gives it, run in a child process by
// the test of the shared test main: settings, data, and a fake printer's captures.
class TemporaryFolderProbe : public QObject {
  Q_OBJECT

  void leaveFiles()
  {
    QSettings settings(QStringLiteral("Probe"), QStringLiteral("Probe"));
    settings.setValue(QStringLiteral("key"), 1);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/probe";
    QVERIFY(QDir().mkpath(data));
    QFile file(data + "/left.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("left") == 4);
  }

private slots:
  void leavesFilesAndPasses()
  {
    leaveFiles();
    // A fake printer keeps its run folder and the captures of its job port, under the
    // temporary folder; it needs root for its agent's port.
    if (::geteuid() != 0 || QStandardPaths::findExecutable("snmpd", {"/usr/sbin", "/usr/bin"}).isEmpty()) return;
    QProcess start;
    start.start(fixture("start.sh"), {printerAddress});
    QVERIFY(start.waitForFinished(30000));
    QVERIFY2(start.exitCode() == 0, start.readAllStandardError().constData());
    const QString run = QString::fromLocal8Bit(start.readAllStandardOutput()).section("run=", 1).trimmed();
    const bool sent = sendJob(QByteArray(100000, 'G'));
    const bool done = QTest::qWaitFor([&] { return QFile::exists(run + "/job-0001.done"); }, 30000);
    QProcess stop;
    stop.start(fixture("stop.sh"), {printerAddress});
    // To its end: a script cut short leaves the agent running.
    QVERIFY(stop.waitForFinished(-1));
    QVERIFY(sent && done);
    QVERIFY2(run.startsWith(QDir::tempPath() + '/'), qPrintable(run));
  }
  void leavesFilesAndFails()
  {
    leaveFiles();
    QFAIL("failing on purpose, after writing");
  }
};

TAVIKP_REGISTER_TEST(TemporaryFolderProbe);

#include "TemporaryFolderProbe.moc"
