#include "tests/app/ModelFiles.h"
#include "tools/slicejob/DriverEnd.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>

using tavikp::test::fileBytes;
using tavikp::test::filesUnder;

namespace {

// slicejob slicing a model in a home of its own (settings, log, temporary G-code), its
// output `out.gcode` there.
struct SliceJobRun {
  QTemporaryDir home;
  QString output = home.filePath("out.gcode");
  QProcess process;

  // Starts it, with the signals named ignored from its start; true once it runs.
  bool start(const QString& model, const QString& printer, const QList<int>& ignored = {})
  {
    if (!home.isValid()) return false;
    process.setProcessEnvironment(tavikp::test::environmentWithHome(home.path()));
    process.setWorkingDirectory(home.path());
    const QString program = tavikp::test::buildDir() + "/bin/slicejob";
    const QStringList arguments{"slice", model, "--printer", printer, "-o", output};
    if (ignored.isEmpty())
      process.start(program, arguments);
    else
      tavikp::test::startIgnoring(process, program, arguments, ignored);
    return process.waitForStarted();
  }
};

// The plates the rows slice: 2,500 islands on each of 400 layers, whose slice lasts
// seconds, past the latest moment a row sends its signal at; and 600,000 facets, still
// being read as the printer model has loaded.
struct Plates {
  QTemporaryDir files;
  QString plate = files.filePath("pillars.stl");
  QString large = files.filePath("large.stl");

  bool make(bool withLarge)
  {
    return files.isValid() && tavikp::test::writePillarPlate(plate, 50, 80) &&
           (!withLarge || tavikp::test::writePillarPlate(large, 224, 10));
  }
};

// Core files allowed, as far as the system lets: a driver that SIGQUIT ended by its
// default action would dump one.
bool allowCores()
{
  rlimit core{};
  if (::getrlimit(RLIMIT_CORE, &core) != 0) return false;
  core.rlim_cur = core.rlim_max;
  return ::setrlimit(RLIMIT_CORE, &core) == 0;
}

// Sends `signal` (and `second` as soon as the driver has taken it, unless 0) once the
// driver has reached its moment, however long the machine takes to get there: "printer
// model" once the log's first line names the machine file it loads (before, the process
// may not have reached its own code), "large model" the same with a model still being
// read then, "temporary G-code" once the temporary G-code is being written. The end is
// bounded by what the test catches, a slice that does not stop: the driver's own limit
// (stopLimitMs) then cuts it off and says so, far later than a busy machine or the
// sanitizers delay a stop; how soon a signal ends the slice is scripts/bench's figure.
void signalStopsTheSlice(const Plates& plates, int signal, int second, const QString& moment)
{
  SliceJobRun run;
  QVERIFY(run.start(moment == "large model" ? plates.large : plates.plate, "TP-100"));
  const QTemporaryDir& home = run.home;
  QProcess& process = run.process;
  const auto log = [&] {
    const QStringList logs = filesUnder(home.path(), {"slicejob.log"});
    return logs.isEmpty() ? QByteArray() : fileBytes(logs.first());
  };
  const auto reached = [&] {
    if (moment == "printer model" || moment == "large model") return log().contains("Default Machine profile : ");
    return !filesUnder(home.path(), {"*.tempGcodeI"}).isEmpty();
  };
  QVERIFY2(tavikp::test::reachedWhileRunning(process, reached, 240000), process.readAllStandardError().constData());
  QCOMPARE(process.state(), QProcess::Running);
  QElapsedTimer stopped;
  stopped.start();
  QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
  if (second != 0) QVERIFY(tavikp::test::signalAfterTaken(process, signal, second));
  // Well past the driver's own limit, which ends a slice that does not stop.
  QVERIFY(tavikp::test::endsWithin(process, 6 * DriverEnd::SliceUnderSignals::stopLimitMs));
  const qint64 elapsed = stopped.elapsed();
  qInfo("ended %lld ms after the signal", static_cast<long long>(elapsed));
  const QByteArray err = process.readAllStandardError();
  QVERIFY2(!err.contains("did not stop within"), err.constData());
  QVERIFY2(elapsed < DriverEnd::SliceUnderSignals::stopLimitMs,
           qPrintable(QString("%1 ms: %2").arg(elapsed).arg(QString::fromUtf8(err))));
  QCOMPARE(process.exitStatus(), QProcess::CrashExit);
  QCOMPARE(process.exitCode(), signal);
  const QByteArray said = "slicejob: stopped by signal " + QByteArray::number(signal) + " (";
  QVERIFY2(err.contains(said), err.constData());
  // Stopping is all it says: no step failed, no model failed to load.
  QVERIFY2(!err.contains("slicing failed") && !err.contains("cannot load") && !err.contains("not loaded"),
           err.constData());
  QVERIFY(!process.readAllStandardOutput().contains("wrote "));
  QVERIFY(!QFile::exists(run.output));
  QVERIFY2(filesUnder(home.path(), {"*.tempGcode*"}).isEmpty(),
           qPrintable(filesUnder(home.path(), {"*.tempGcode*"}).join(' ')));
  QVERIFY(log().contains(said));
}

}  // namespace

// A signal while slicejob slices a plate of a few thousand small islands: whatever step
// the slice is in, it stops, and the driver ends as the first signal ends a program,
// saying so on standard error and in its log, with neither its output nor its temporary
// G-code left behind. One function a run: on a busy machine a run takes a minute or more,
// and Qt Test's time-out holds for all the rows of a function together.
class SliceJobStopTest : public QObject {
  Q_OBJECT

  Plates plates;

private slots:
  void initTestCase() { QVERIFY(plates.make(false)); }

  void sigtermAsTheGCodeIsWritten() { signalStopsTheSlice(plates, SIGTERM, 0, "temporary G-code"); }
  void sigintAsTheGCodeIsWritten() { signalStopsTheSlice(plates, SIGINT, 0, "temporary G-code"); }
  void sighupAsTheGCodeIsWritten() { signalStopsTheSlice(plates, SIGHUP, 0, "temporary G-code"); }
  // As Ctrl-\ sends it.
  void sigquitAsTheGCodeIsWritten() { signalStopsTheSlice(plates, SIGQUIT, 0, "temporary G-code"); }
  // As another process sends it.
  void sigpipeAsTheGCodeIsWritten() { signalStopsTheSlice(plates, SIGPIPE, 0, "temporary G-code"); }
};

// The same at the other moments, and with a second signal close behind the first.
class SliceJobStopMomentsTest : public QObject {
  Q_OBJECT

  Plates plates;

private slots:
  void initTestCase() { QVERIFY(plates.make(true)); }

  void sigtermAsThePrinterModelLoads() { signalStopsTheSlice(plates, SIGTERM, 0, "printer model"); }
  void sigtermThenSigintAsTheGCodeIsWritten() { signalStopsTheSlice(plates, SIGTERM, SIGINT, "temporary G-code"); }
  void sigintThenSigtermAsThePrinterModelLoads() { signalStopsTheSlice(plates, SIGINT, SIGTERM, "printer model"); }
  void sigtermWhileALargeModelIsRead() { signalStopsTheSlice(plates, SIGTERM, 0, "large model"); }
};

// Signals the driver leaves as it found them, and the end SIGQUIT gives it.
class SliceJobSignalEndTest : public QObject {
  Q_OBJECT

  Plates plates;

private slots:
  void initTestCase()
  {
    QVERIFY(allowCores());
    QVERIFY(plates.make(false));
  }

  // SIGQUIT, as Ctrl-\ sends it, ends the slice as SIGTERM does, without a core dump
  // wherever the system puts cores (a file in the current folder, or a program that
  // collects them): the kernel's own word on the process's end, the "core dumped" flag
  // of its wait status, says none was written. The driver is started without QProcess,
  // whose reaping keeps that flag from the test.
  void sigquitDumpsNoCore()
  {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray program = QFile::encodeName(tavikp::test::buildDir() + "/bin/slicejob");
    const QByteArray output = QFile::encodeName(home.filePath("out.gcode"));
    const QByteArray plate = QFile::encodeName(plates.plate);
    const QByteArray errors = QFile::encodeName(home.filePath("errors.txt"));
    const QByteArray folder = QFile::encodeName(home.path());
    std::vector<QByteArray> environment;
    for (const QString& entry : tavikp::test::environmentWithHome(home.path()).toStringList())
      environment.push_back(entry.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const char* argv[] = {program.constData(), "slice", plate.constData(), "--printer", "TP-100", "-o",
                          output.constData(),  nullptr};
    posix_spawn_file_actions_t actions;
    QCOMPARE(::posix_spawn_file_actions_init(&actions), 0);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 2, errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A core, if one were written to the current folder, would go with the home.
    ::posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, program.constData(), &actions, nullptr, const_cast<char* const*>(argv), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    QCOMPARE(spawned, 0);
    int status = 0;
    pid_t ended = 0;
    const bool reached = QTest::qWaitFor(
        [&] {
          if (ended == 0) ended = ::waitpid(pid, &status, WNOHANG);
          return ended != 0 || !filesUnder(home.path(), {"*.tempGcodeI"}).isEmpty();
        },
        tavikp::test::slowBuildMs(240000));
    if (ended == 0) {
      ::kill(pid, reached ? SIGQUIT : SIGKILL);
      // The driver's own limit ends a slice that does not stop.
      for (int waited = 0; ended == 0 && waited < 6 * DriverEnd::SliceUnderSignals::stopLimitMs; waited += 10) {
        ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == 0) QTest::qSleep(10);
      }
      if (ended == 0) {
        ::kill(pid, SIGKILL);
        ended = ::waitpid(pid, &status, 0);
      }
    }
    QVERIFY2(reached, fileBytes(home.filePath("errors.txt")).constData());
    QCOMPARE(ended, pid);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT, fileBytes(home.filePath("errors.txt")).constData());
    QVERIFY(!WCOREDUMP(status));
    QVERIFY(fileBytes(home.filePath("errors.txt")).contains("slicejob: stopped by signal 3 ("));
    QVERIFY(QDir(home.path()).entryList({"core*"}, QDir::AllEntries).isEmpty());
  }

  // Under nohup, or as a shell's background job, SIGHUP and SIGINT are ignored from the
  // start: the driver keeps them so, and slices to its end through both; a signal it was
  // left to hear (SIGTERM) still stops it.
  void ignoredSignalsStayIgnored() { ignoredSignalsThen(false); }
  void ignoredSignalsLeaveSigtermHeard() { ignoredSignalsThen(true); }

private:
  void ignoredSignalsThen(bool thenTerm)
  {
    SliceJobRun run;
    QVERIFY(run.start(plates.plate, "TP-100", {SIGHUP, SIGINT}));
    QProcess& process = run.process;
    QVERIFY2(tavikp::test::reachedWhileRunning(
                 process, [&] { return !filesUnder(run.home.path(), {"*.tempGcodeI"}).isEmpty(); }, 240000),
             process.readAllStandardError().constData());
    QCOMPARE(process.state(), QProcess::Running);
    const auto pid = static_cast<pid_t>(process.processId());
    QCOMPARE(::kill(pid, SIGHUP), 0);
    QCOMPARE(::kill(pid, SIGINT), 0);
    // The plate's G-code takes seconds to write.
    if (thenTerm) QCOMPARE(::kill(pid, SIGTERM), 0);
    QVERIFY(tavikp::test::endsWithin(process, tavikp::test::slowBuildMs(240000)));
    const QByteArray err = process.readAllStandardError();
    if (thenTerm) {
      QCOMPARE(process.exitStatus(), QProcess::CrashExit);
      QCOMPARE(process.exitCode(), int(SIGTERM));
      QVERIFY2(err.contains("slicejob: stopped by signal 15 ("), err.constData());
      return;
    }
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, err.constData());
    QVERIFY2(!err.contains("stopped by signal"), err.constData());
    QVERIFY(process.readAllStandardOutput().contains("wrote "));
    QVERIFY(QFileInfo(run.output).size() > 0);
  }
};

// --printer names a printer-model folder, never a path: the installed folders must not be
// reached another way, nor a folder outside them.
class SliceJobPrinterFolderTest : public QObject {
  Q_OBJECT

private slots:
  void printerTakesAFolderNameOnly_data()
  {
    QTest::addColumn<QString>("printer");
    for (const char* path : {"", "../TP-100", "/TP-100", "profile/TP-100", "..", "."})
      QTest::newRow(qPrintable(QString("\"%1\"").arg(path))) << QString(path);
  }
  void printerTakesAFolderNameOnly()
  {
    QFETCH(QString, printer);
    SliceJobRun run;
    QVERIFY(run.start(tavikp::test::dataDir() + "/model/box_20x10x4.stl", printer));
    QProcess& process = run.process;
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("slicejob: --printer takes the name of a printer-model folder, not \"" + printer.toUtf8() +
                          "\"\n"),
             err.constData());
    QVERIFY(!QFile::exists(run.output));
  }
};

TAVIKP_REGISTER_TEST(SliceJobStopTest);
TAVIKP_REGISTER_TEST(SliceJobStopMomentsTest);
TAVIKP_REGISTER_TEST(SliceJobSignalEndTest);
TAVIKP_REGISTER_TEST(SliceJobPrinterFolderTest);
#include "SliceJobStopTest.moc"
