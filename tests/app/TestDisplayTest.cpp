#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// What a command run on a test display learns of it: the display's number and the
// process that its lock file names.
struct HeldDisplay {
  int number = -1;
  qint64 lockHolder = -1;
};

qint64 lockHolderOf(int number)
{
  QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
  if (!lock.open(QIODevice::ReadOnly)) return -1;
  bool ok = false;
  const qint64 pid = lock.readAll().trimmed().toLongLong(&ok);
  return ok ? pid : -1;
}

QByteArray commandOf(qint64 pid)
{
  QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
  return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

}  // namespace

// Suites run at the same time on one machine, in network namespaces of their own or not,
// must never share or replace each other's X display.
class TestDisplayTest : public QObject {
  Q_OBJECT

  // Starts the display script with a command that says which display it has, then waits
  // until `release` exists, so that the displays of several runs are up at once.
  std::unique_ptr<QProcess> startHolding(bool ownNetwork, const QString& release)
  {
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString body = QStringLiteral(
        "echo \"${DISPLAY#:}\"; while [ ! -e \"$0\" ]; do sleep 0.05; done");
    QStringList arguments{tavikp::test::onScreenScript(), QStringLiteral("320x240"), QStringLiteral("sh"),
                          QStringLiteral("-c"), body, release};
    if (ownNetwork) {
      process->start(QStringLiteral("unshare"), QStringList{QStringLiteral("--net")} + arguments);
    } else {
      const QString script = arguments.takeFirst();
      process->start(script, arguments);
    }
    return process;
  }

private slots:
  void runsAtOnceTakeDifferentNumbersHeldByTheirOwnServers_data()
  {
    QTest::addColumn<bool>("ownNetworks");
    QTest::newRow("in this network namespace") << false;
    QTest::newRow("each in a network namespace of its own") << true;
  }
  void runsAtOnceTakeDifferentNumbersHeldByTheirOwnServers()
  {
    QFETCH(bool, ownNetworks);
    if (ownNetworks && geteuid() != 0) QSKIP("a network namespace of its own needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()) QSKIP("unshare is not installed");
    QTemporaryDir folder;
    const QString release = folder.filePath(QStringLiteral("release"));
    constexpr int runs = 3;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < runs; ++i) processes.push_back(startHolding(ownNetworks, release));
    // A failed check leaves no command waiting, and so no display behind.
    const auto releaseAll = qScopeGuard([&] {
      QFile(release).open(QIODevice::WriteOnly);
      for (auto& process : processes) process->waitForFinished(60000);
    });

    std::vector<HeldDisplay> held;
    for (auto& process : processes) {
      QVERIFY(process->waitForStarted());
      while (!process->canReadLine() && process->state() == QProcess::Running) process->waitForReadyRead(60000);
      HeldDisplay display;
      bool ok = false;
      display.number = process->readLine().trimmed().toInt(&ok);
      QVERIFY2(ok, "the command was not run on a display");
      display.lockHolder = lockHolderOf(display.number);
      held.push_back(display);
    }
    // Every run is up now: each number is locked by a live server of its own.
    for (size_t i = 0; i < held.size(); ++i) {
      const QByteArray where = QByteArray::number(held[i].number);
      QVERIFY2(held[i].lockHolder > 0, "display :" + where + " holds no lock file");
      QCOMPARE(commandOf(held[i].lockHolder), QByteArray("Xvfb"));
      QVERIFY2(QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(held[i].number)), where.constData());
      for (size_t j = 0; j < i; ++j) QVERIFY2(held[j].number != held[i].number, where.constData());
    }

    QVERIFY(QFile(release).open(QIODevice::WriteOnly));
    for (auto& process : processes) {
      QVERIFY(process->waitForFinished(60000));
      QCOMPARE(process->exitCode(), 0);
    }
    // Each display ended with its command; another run may have taken the number since.
    for (const HeldDisplay& display : held) QVERIFY(lockHolderOf(display.number) != display.lockHolder);
  }

  // A display that cannot be started is an error that names the server's own words: the
  // command never runs, neither on the display it inherited nor on another.
  void commandNeverRunsWithoutItsOwnDisplay()
  {
    QTemporaryDir folder;
    QFile fake(folder.filePath(QStringLiteral("Xvfb")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\necho 'Fatal server error: no screens found' >&2\nexit 1\n");
    fake.close();
    QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString ran = folder.filePath(QStringLiteral("ran"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), folder.path() + ':' + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    process.setProcessEnvironment(environment);
    process.start(tavikp::test::onScreenScript(), {QStringLiteral("320x240"), QStringLiteral("touch"), ran});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray output = process.readAll();
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(!QFile::exists(ran));
    QVERIFY2(output.contains("no screens found"), output.constData());
  }
};

TAVIKP_REGISTER_TEST(TestDisplayTest);
#include "TestDisplayTest.moc"
