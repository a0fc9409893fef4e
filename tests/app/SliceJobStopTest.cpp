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

#include <sys/resource.h>
#include <sys/types.h>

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

}  // namespace

// A signal while slicejob slices a plate of a few thousand small islands: whatever step
// the slice is in, it stops, and the driver ends as the first signal ends a program,
// saying so on standard error and in its log, with neither its output nor its temporary
// G-code left behind.
class SliceJobStopTest : public QObject {
  Q_OBJECT

  QTemporaryDir files;
  QString plate;
  QString large;

private slots:
  void initTestCase()
  {
    QVERIFY(files.isValid());
    // Core files allowed, as far as the system lets: a driver that SIGQUIT ended by its
    // default would leave one in its folder.
    rlimit core{};
    QCOMPARE(::getrlimit(RLIMIT_CORE, &core), 0);
    core.rlim_cur = core.rlim_max;
    QCOMPARE(::setrlimit(RLIMIT_CORE, &core), 0);
    // 2,500 islands on each of 400 layers: the slice lasts seconds, past the latest moment
    // a row sends its signal at.
    plate = files.filePath("pillars.stl");
    QVERIFY(tavikp::test::writePillarPlate(plate, 50, 80));
    // 600,000 facets, still being read as the printer model has loaded.
    large = files.filePath("large.stl");
    QVERIFY(tavikp::test::writePillarPlate(large, 224, 10));
  }

  // Each row signals once the driver has reached its moment, however long the machine
  // takes to get there. The end is bounded by what the test catches, a slice that does not
  // stop: the driver's own limit (stopLimitMs) then cuts it off and says so, far later than
  // a busy machine or the sanitizers delay a stop; how soon a signal ends the slice is
  // scripts/bench's figure.
  void signalStopsTheSlice_data()
  {
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("second");  // a signal 50 ms after the first; 0: none
    // "printer model": once the log's first line names the machine file it loads (before,
    // the process may not have reached its own code), "large model" the same with a model
    // still being read then; "temporary G-code": once the temporary G-code is being written.
    QTest::addColumn<QString>("moment");
    // SIGPIPE as another process sends it; SIGQUIT as Ctrl-\ sends it, with no core file.
    const std::pair<const char*, int> kinds[] = {
        {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}, {"SIGQUIT", SIGQUIT}, {"SIGPIPE", SIGPIPE}};
    for (const auto& [name, number] : kinds)
      QTest::newRow(qPrintable(QString("%1, temporary G-code").arg(name))) << number << 0 << "temporary G-code";
    QTest::newRow("SIGTERM, printer model") << int(SIGTERM) << 0 << "printer model";
    QTest::newRow("SIGTERM, then SIGINT, temporary G-code") << int(SIGTERM) << int(SIGINT) << "temporary G-code";
    QTest::newRow("SIGINT, then SIGTERM, printer model") << int(SIGINT) << int(SIGTERM) << "printer model";
    QTest::newRow("SIGTERM, printer model, a large model read meanwhile") << int(SIGTERM) << 0 << "large model";
  }
  void signalStopsTheSlice()
  {
    QFETCH(int, signal);
    QFETCH(int, second);
    QFETCH(QString, moment);
    SliceJobRun run;
    QVERIFY(run.start(moment == "large model" ? large : plate, "TP-100"));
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
    QVERIFY2(QTest::qWaitFor([&] { return reached() || process.state() == QProcess::NotRunning; }, 600000) &&
                 reached(),
             process.readAllStandardError().constData());
    QCOMPARE(process.state(), QProcess::Running);
    QElapsedTimer stopped;
    stopped.start();
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    if (second != 0) {
      QTest::qWait(50);
      if (process.state() == QProcess::Running) ::kill(static_cast<pid_t>(process.processId()), second);
    }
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
    QVERIFY(QDir(home.path()).entryList({"core*"}, QDir::AllEntries).isEmpty());
  }

  // Under nohup, or as a shell's background job, SIGHUP and SIGINT are ignored from the
  // start: the driver keeps them so, and slices to its end through both; a signal it was
  // left to hear (SIGTERM) still stops it.
  void ignoredSignalsStayIgnored_data()
  {
    QTest::addColumn<bool>("thenTerm");
    QTest::newRow("SIGHUP and SIGINT") << false;
    QTest::newRow("SIGHUP and SIGINT, then SIGTERM") << true;
  }
  void ignoredSignalsStayIgnored()
  {
    QFETCH(bool, thenTerm);
    SliceJobRun run;
    QVERIFY(run.start(plate, "TP-100", {SIGHUP, SIGINT}));
    QProcess& process = run.process;
    QVERIFY(QTest::qWaitFor([&] { return !filesUnder(run.home.path(), {"*.tempGcodeI"}).isEmpty(); }, 600000));
    QCOMPARE(process.state(), QProcess::Running);
    const auto pid = static_cast<pid_t>(process.processId());
    QCOMPARE(::kill(pid, SIGHUP), 0);
    QCOMPARE(::kill(pid, SIGINT), 0);
    // The plate's G-code takes seconds to write.
    if (thenTerm) QCOMPARE(::kill(pid, SIGTERM), 0);
    QVERIFY(tavikp::test::endsWithin(process, 600000));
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
TAVIKP_REGISTER_TEST(SliceJobPrinterFolderTest);
#include "SliceJobStopTest.moc"
