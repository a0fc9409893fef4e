#include "tests/app/ModelFiles.h"
#include "tests/support/TestSupport.h"

#include "common/Utilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <cstring>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
  return Utilities::WriteWholeFile(path, content.constData(), content.size());
}

// Waits, while `process` runs, for a file whose name holds `part` to meet `events`
// (inotify's IN_CREATE, IN_MOVED_TO, IN_DELETE) in `folder`, and runs `act` at once; true
// when it ran and succeeded.
bool actWhen(QProcess& process, const QString& folder, const QByteArray& part, uint32_t events,
             const std::function<bool()>& act)
{
  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch < 0) return false;
  bool sent = false;
  if (::inotify_add_watch(watch, QFile::encodeName(folder).constData(), events) >= 0) {
    alignas(inotify_event) char buffer[8192];
    for (int waited = 0; !sent && waited < tavikp::test::slowBuildMs(120000) && process.state() != QProcess::NotRunning;
         waited += 20) {
      pollfd ready{watch, POLLIN, 0};
      if (::poll(&ready, 1, 20) <= 0) {
        QCoreApplication::processEvents();
        continue;
      }
      const ssize_t got = ::read(watch, buffer, sizeof buffer);
      for (ssize_t at = 0; at < got && !sent;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && std::strstr(event->name, part.constData())) sent = act();
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }
  ::close(watch);
  return sent;
}

// The same, sending `signal`.
bool signalWhen(QProcess& process, const QString& folder, const QByteArray& part, uint32_t events, int signal)
{
  return actWhen(process, folder, part, events,
                 [&] { return ::kill(static_cast<pid_t>(process.processId()), signal) == 0; });
}

// The driver's data folder in `home` ("HOME/.local/share", holding "slicejob"), the home
// made the unprivileged user's when `users`; empty when it could not be made.
QString makeDataFolder(const QTemporaryDir& home, bool users)
{
  const QString data = home.filePath(".local/share");
  if (!home.isValid() || !QDir().mkpath(data + "/slicejob")) return QString();
  const uid_t user = tavikp::test::ScopedUnprivilegedUser::userId();
  const gid_t group = tavikp::test::ScopedUnprivilegedUser::groupId();
  if (users)
    for (const QString& path : {home.path(), home.filePath(".local"), data, data + "/slicejob"})
      if (::chown(QFile::encodeName(path).constData(), user, group) != 0) return QString();
  return data;
}

}  // namespace

// slicejob's status says what is on disk when a signal comes as it puts its output in
// place: 128 + N only with the old output whole and nothing left beside it, else 0 with
// the new output and "wrote". The moment is fixed by what the driver has reached: the
// temporary file of the new output made beside the old (or, for an output written in
// place, the copy of its old content made); or the new output renamed into place (the
// copy taken away once the write in place is done).
class SliceJobCommitTest : public QObject {
  Q_OBJECT

  QTemporaryDir files{QStringLiteral("/tmp/tavikp-commit-XXXXXX")};
  QString plate;

private slots:
  void initTestCase()
  {
    QVERIFY(files.isValid());
    // Readable by the unprivileged user that the rows in place run the driver as.
    QCOMPARE(::chmod(QFile::encodeName(files.path()).constData(), 0755), 0);
    // A few hundred islands: seconds of G-code to write, a slice of a moment.
    plate = files.filePath("pillars.stl");
    QVERIFY(tavikp::test::writePillarPlate(plate, 20, 20));
  }

  void statusSaysWhatIsOnDisk_data()
  {
    QTest::addColumn<bool>("inPlace");      // the output another user's file in a sticky folder
    QTest::addColumn<bool>("afterCommit");  // signalled once the new output is in place
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM as the new output is written") << false << false << int(SIGTERM);
    QTest::newRow("SIGINT as the new output is written") << false << false << int(SIGINT);
    QTest::newRow("SIGTERM once the new output is in place") << false << true << int(SIGTERM);
    QTest::newRow("SIGTERM as the output is written in place") << true << false << int(SIGTERM);
    QTest::newRow("SIGTERM once the output is written in place") << true << true << int(SIGTERM);
  }
  void statusSaysWhatIsOnDisk()
  {
    QFETCH(bool, inPlace);
    QFETCH(bool, afterCommit);
    QFETCH(int, signal);
    if (inPlace && ::geteuid() != 0) QSKIP("only root can make another user's file and run as an unprivileged user");
    const uid_t user = tavikp::test::ScopedUnprivilegedUser::userId();
    const gid_t group = tavikp::test::ScopedUnprivilegedUser::groupId();
    QTemporaryDir home(files.filePath("home-XXXXXX"));
    QTemporaryDir outputs(files.filePath("out-XXXXXX"));
    QVERIFY(outputs.isValid());
    // In place, the unprivileged user's home.
    const QString data = makeDataFolder(home, inPlace);
    QVERIFY(!data.isEmpty());
    const QString output = outputs.filePath("out.gcode");
    const QByteArray old("; the job the script wrote before\n");
    QVERIFY(writeFile(output, old));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("XDG_DATA_HOME", data);
    process.setProcessEnvironment(environment);
    const QString slicejob = tavikp::test::buildDir() + "/bin/slicejob";
    const QStringList args{"slice", plate, "--printer", "TP-100", "-o", output};
    if (inPlace) {
      // The output another user's in a folder as /tmp, which that user may write but
      // not replace.
      QCOMPARE(::chmod(QFile::encodeName(outputs.path()).constData(), 01777), 0);
      QCOMPARE(::chown(QFile::encodeName(output).constData(), 1, 1), 0);
      QCOMPARE(::chmod(QFile::encodeName(output).constData(), 0666), 0);
      process.start("setpriv", QStringList{"--reuid", QString::number(user), "--regid", QString::number(group),
                                           "--clear-groups", slicejob} +
                                   args);
    } else {
      process.start(slicejob, args);
    }
    QVERIFY(process.waitForStarted());
    // Written beside: the temporary file "out.gcode.XXXXXX", renamed over the output.
    // Written in place: the copy "out.gcode.old.XXXXXX" in the data folder, taken away
    // once the new content is whole.
    const QString watched = inPlace ? data + "/slicejob" : outputs.path();
    const QByteArray prefix = inPlace ? "out.gcode.old." : afterCommit ? "out.gcode" : "out.gcode.";
    const uint32_t events = afterCommit ? (inPlace ? IN_DELETE : IN_MOVED_TO) : IN_CREATE;
    QVERIFY2(signalWhen(process, watched, prefix, events, signal), process.readAllStandardError().constData());
    QVERIFY(tavikp::test::endsWithin(process, 60000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    const QByteArray now = readFile(output);
    const bool stopped = process.exitStatus() == QProcess::CrashExit;
    qInfo("%s", stopped ? "stopped: the old output stays" : "ended as written");
    QCOMPARE(QDir(outputs.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.gcode"});
    QVERIFY2(tavikp::test::filesUnder(home.path(), {"*.old.*", "*.tempGcode*"}).isEmpty(),
             qPrintable(tavikp::test::filesUnder(home.path(), {"*"}).join(' ')));
    if (stopped) {
      QVERIFY2(!afterCommit, err.constData());
      QCOMPARE(process.exitCode(), signal);
      QCOMPARE(now, old);
      QVERIFY2(err.contains("slicejob: stopped by signal " + QByteArray::number(signal) + " ("), err.constData());
      QVERIFY(!out.contains("wrote "));
    } else {
      QCOMPARE(process.exitCode(), 0);
      QVERIFY2(now.contains(";LAYER:0\n"), now.left(200).constData());
      QVERIFY2(out.contains("wrote " + QFile::encodeName(output)), out.constData());
      QVERIFY2(!err.contains("stopped by signal"), err.constData());
    }
  }

  // A run that SIGKILL ends leaves its temporaries: the slice's temporary G-code in the
  // data folder, and the temporary file beside the output. The next run of the driver
  // takes them away, and never those of a run that still slices; the old output stays.
  void nextRunRemovesWhatAKilledOneLeft_data()
  {
    QTest::addColumn<bool>("besideOutput");  // killed as the new output is written beside the old
    QTest::newRow("killed while it slices") << false;
    QTest::newRow("killed as it writes the new output") << true;
  }
  void nextRunRemovesWhatAKilledOneLeft()
  {
    QFETCH(bool, besideOutput);
    QTemporaryDir home(files.filePath("home-XXXXXX"));
    QTemporaryDir outputs(files.filePath("out-XXXXXX"));
    QVERIFY(home.isValid() && outputs.isValid());
    const QString data = home.filePath(".local/share/slicejob");
    const QString output = outputs.filePath("out.gcode");
    const QByteArray old("; the job the script wrote before\n");
    QVERIFY(writeFile(output, old));
    const QString slicejob = tavikp::test::buildDir() + "/bin/slicejob";
    const auto start = [&](QProcess& process, const QString& model, const QString& to) {
      process.setProcessEnvironment(tavikp::test::environmentWithHome(home.path()));
      process.start(slicejob, {"slice", model, "--printer", "TP-100", "-o", to});
      return process.waitForStarted();
    };
    const auto temporaries = [&] { return tavikp::test::filesUnder(home.path(), {"*.tempGcode*"}); };
    const auto besideTheOutput = [&] {
      QStringList paths;
      for (const QString& name : QDir(outputs.path()).entryList({"out.gcode.*"}, QDir::Files))
        paths << outputs.filePath(name);
      return paths;
    };

    // Each run is signalled as it makes its file, whatever the machine's load: the plate's
    // seconds of G-code leave it writing then.
    QVERIFY(QDir().mkpath(data));
    QProcess killed;
    QVERIFY(start(killed, plate, output));
    if (besideOutput) {
      // At its first write: the run names the temporary file in its record once it has
      // made it, before it writes to it.
      QVERIFY(signalWhen(killed, outputs.path(), "out.gcode.", IN_MODIFY, SIGKILL));
    } else {
      QVERIFY(signalWhen(killed, data, ".tempGcodeI", IN_CREATE, SIGKILL));
    }
    QVERIFY(tavikp::test::endsWithin(killed, 60000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    const QStringList left = temporaries() + besideTheOutput();
    QVERIFY2(!left.isEmpty(), "SIGKILL left nothing to remove");
    QCOMPARE(besideTheOutput().size(), besideOutput ? 1 : 0);

    // One that still slices keeps its temporary G-code through the next run.
    QProcess living;
    const QString livingOutput = outputs.filePath("living.gcode");
    QVERIFY(start(living, plate, livingOutput));
    // Held still while the next run looks, so that its temporaries stay as they are.
    QVERIFY(signalWhen(living, data, ".tempGcodeI", IN_CREATE, SIGSTOP));
    QStringList held = temporaries();
    for (const QString& path : left) held.removeAll(path);
    QVERIFY(!held.isEmpty());

    QProcess next;
    QVERIFY(start(next, tavikp::test::dataDir() + "/model/box_20x10x4.stl", outputs.filePath("next.gcode")));
    QVERIFY(tavikp::test::endsWithin(next, 300000));
    QCOMPARE(next.exitCode(), 0);
    for (const QString& path : held) QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(::kill(static_cast<pid_t>(living.processId()), SIGCONT), 0);
    for (const QString& path : left) QVERIFY2(!QFile::exists(path), qPrintable(path));
    QCOMPARE(readFile(output), old);

    QVERIFY(tavikp::test::endsWithin(living, 600000));
    QVERIFY2(living.exitStatus() == QProcess::NormalExit && living.exitCode() == 0,
             living.readAllStandardError().constData());
    QVERIFY(readFile(livingOutput).contains(";LAYER:0\n"));
    QVERIFY2(temporaries().isEmpty(), qPrintable(temporaries().join(' ')));
    QVERIFY(besideTheOutput().isEmpty());
    // Nor is any run's record left.
    QVERIFY2(QDir(data).entryList({"slicejob-run-*"}, QDir::Files).isEmpty(),
             qPrintable(QDir(data).entryList(QDir::Files).join(' ')));
  }

  // Another user puts a file under the free output name in a folder as /tmp while the
  // driver writes its output beside it: the driver, which asks no question, says in its
  // own words what happened, and that file stays.
  void nameTakenDuringTheWriteIsToldInTheDriversWords()
  {
    if (::geteuid() != 0) QSKIP("only root can make another user's file and run as an unprivileged user");
    const uid_t user = tavikp::test::ScopedUnprivilegedUser::userId();
    const gid_t group = tavikp::test::ScopedUnprivilegedUser::groupId();
    QTemporaryDir home(files.filePath("home-XXXXXX"));
    QTemporaryDir outputs(files.filePath("out-XXXXXX"));
    QVERIFY(outputs.isValid());
    QVERIFY(!makeDataFolder(home, true).isEmpty());
    QCOMPARE(::chmod(QFile::encodeName(outputs.path()).constData(), 01777), 0);
    const QString output = outputs.filePath("free.gcode");
    const QByteArray taken("; another user's job, made under the free name\n");
    QProcess process;
    process.setProcessEnvironment(tavikp::test::environmentWithHome(home.path()));
    process.start("setpriv", QStringList{"--reuid", QString::number(user), "--regid", QString::number(group),
                                         "--clear-groups", tavikp::test::buildDir() + "/bin/slicejob", "slice", plate,
                                         "--printer", "TP-100", "-o", output});
    QVERIFY(process.waitForStarted());
    const auto takeTheName = [&] {
      return writeFile(output, taken) && ::chown(QFile::encodeName(output).constData(), 1, 1) == 0;
    };
    QVERIFY2(actWhen(process, outputs.path(), "free.gcode.", IN_CREATE, takeTheName),
             process.readAllStandardError().constData());
    QVERIFY(tavikp::test::endsWithin(process, 60000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("slicejob: cannot write " + QFile::encodeName(output) +
                          ": another program put a file under that name while the output was written; that file "
                          "was left as it is\n"),
             err.constData());
    QVERIFY2(!err.contains("asked"), err.constData());
    QCOMPARE(readFile(output), taken);
    QCOMPARE(QDir(outputs.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"free.gcode"});
  }
};

TAVIKP_REGISTER_TEST(SliceJobCommitTest);
#include "SliceJobCommitTest.moc"
