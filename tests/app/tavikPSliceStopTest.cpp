#include "app/TerminationRequests.h"
#include "tests/app/ModelFiles.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <vector>

#include <sys/types.h>

using tavikp::test::filesUnder;

namespace {

QString fileText(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// The window slicing a plate of a few thousand small islands, its slice on the window's own
// thread: Cancel, or a signal, is heard within about a second whatever step the slice is
// in, and a signal ends the program with its teardown run to the end and the log saying
// why.
class tavikPSliceStopTest : public QObject {
  Q_OBJECT

  QTemporaryDir files;
  QString plate;

  // Reads the driver's standard error into err until it holds text or the driver ended;
  // true when it holds it.
  static bool waitForSaid(QProcess& program, const QByteArray& text, QByteArray& err)
  {
    return tavikp::test::reachedWhileRunning(
               program,
               [&] {
                 program.waitForReadyRead(20);
                 err += program.readAllStandardError();
                 return err.contains(text);
               },
               240000) ||
           (err += program.readAllStandardError()).contains(text);
  }

  // Starts the window driver on the plate in a home of its own, slicing it, and waits
  // until it reports the slice under way.
  bool startSlicing(QProcess& program, const QTemporaryDir& home, const QStringList& more, QByteArray& err)
  {
    const QProcessEnvironment environment = tavikp::test::environmentWithHome(home.path());
    program.setProcessEnvironment(environment);
    program.start(tavikp::test::buildDir() + QStringLiteral("/bin/tavikp_window_driver"),
                  QStringList{QStringLiteral("--choose"), QStringLiteral("TP-200"), QStringLiteral("--model"), plate,
                              QStringLiteral("--slice"), home.filePath(QStringLiteral("sliced.gcode"))} +
                      more);
    return program.waitForStarted() && waitForSaid(program, "driver: slicing", err);
  }

private slots:
  void initTestCase()
  {
    QVERIFY(files.isValid());
    // 2,500 islands on each of 400 layers: the slice lasts seconds, past the latest moment
    // a row stops it at.
    plate = files.filePath(QStringLiteral("pillars.stl"));
    QVERIFY(tavikp::test::writePillarPlate(plate, 50, 80));
  }

  // A signal early in the slice, in later stages, and as the G-code is written. Each run
  // signals once the slice has reached its moment, however long the machine takes to get
  // there. The end is bounded by what it catches, a stop that does not come: the program's
  // own limit (TerminationRequests::endLimitMs) cuts off one that hangs and says so, far
  // later than a busy machine or the sanitizers delay an end; how soon a signal ends the
  // slice is scripts/bench's figure. One function a run, as for Cancel below.
  void sigtermAtTheFirstProgressStopsTheSlice() { signalStopsTheSlice(SIGTERM, 1); }
  void sigintAsTheSecondStageBeginsStopsTheSlice() { signalStopsTheSlice(SIGINT, 2); }
  void sighupAsTheThirdStageBeginsStopsTheSlice() { signalStopsTheSlice(SIGHUP, 3); }
  void sigtermAsTheGCodeIsWrittenStopsTheSlice() { signalStopsTheSlice(SIGTERM, 0); }

private:
  // stage: the stage the slice has begun, counted from 1; 0: once the temporary G-code is
  // being written.
  void signalStopsTheSlice(int signal, int stage)
  {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    QByteArray err;
    QVERIFY2(startSlicing(program, home, {QStringLiteral("--stay")}, err), err.constData());
    if (stage > 0)
      QVERIFY2(waitForSaid(program, "driver: stage " + QByteArray::number(stage) + '\n', err), err.constData());
    else
      QVERIFY2(
          tavikp::test::reachedWhileRunning(
              program, [&] { return !filesUnder(home.path(), {QStringLiteral("*.tempGcodeI")}).isEmpty(); }, 240000),
          err.constData());
    QCOMPARE(program.state(), QProcess::Running);
    err += program.readAllStandardError();
    QVERIFY2(!err.contains("driver: sliced and previewed"), err.constData());
    QElapsedTimer stopped;
    stopped.start();
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(tavikp::test::endsWithin(program, 3 * TerminationRequests::endLimitMs));
    const qint64 elapsed = stopped.elapsed();
    qInfo("ended %lld ms after the signal", static_cast<long long>(elapsed));
    err += program.readAllStandardError();
    QVERIFY2(!err.contains("the end took too long"), err.constData());
    QVERIFY2(elapsed < TerminationRequests::endLimitMs,
             qPrintable(QStringLiteral("%1 ms: %2").arg(elapsed).arg(QString::fromUtf8(err))));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signal);
    QVERIFY2(filesUnder(home.path(), {QStringLiteral("*.tempGcode*")}).isEmpty(),
             qPrintable(filesUnder(home.path(), {QStringLiteral("*.tempGcode*")}).join(QLatin1Char(' '))));
    const QStringList logs = filesUnder(home.path(), {QStringLiteral("Logger.log")});
    QCOMPARE(logs.size(), 1);
    const QString log = fileText(logs.first());
    QVERIFY2(log.contains(QStringLiteral("asked to end by signal %1").arg(signal)), qPrintable(log.right(2000)));
    QVERIFY2(log.contains(QLatin1String(">>> Slicing stopped: the program ends")), qPrintable(log.right(2000)));
    QVERIFY2(!log.contains(QLatin1String(">>> Slicing end")), qPrintable(log.right(2000)));
    QVERIFY2(log.trimmed().section(QLatin1Char('\n'), -1).startsWith(QLatin1String(">>> Exit Application")),
             qPrintable(log.right(2000)));
  }

private slots:
  // A signal while the model given at start-up loads: the reader gives up, nothing of the
  // model is placed, and the program ends with the signal's status; a second signal close
  // behind changes nothing, and the log tells the stop once.
  void signalStopsTheStartUpLoad_data()
  {
    QTest::addColumn<int>("second");  // a signal once the first is taken; 0: none
    QTest::newRow("SIGTERM") << 0;
    QTest::newRow("SIGTERM, then SIGINT") << int(SIGINT);
  }
  void signalStopsTheStartUpLoad()
  {
    QFETCH(int, second);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // 600,000 facets.
    const QString model = home.filePath(QStringLiteral("large.stl"));
    QVERIFY(tavikp::test::writePillarPlate(model, 224, 10));
    const QProcessEnvironment environment = tavikp::test::environmentWithHome(home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(tavikp::test::buildDir() + QStringLiteral("/bin/tavikp_window_driver"),
                  {QStringLiteral("--choose"), QStringLiteral("TP-200"), QStringLiteral("--model"), model,
                   QStringLiteral("--stay")});
    QVERIFY(program.waitForStarted());
    QByteArray err;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                   program.waitForReadyRead(5);
                   err += program.readAllStandardError();
                   return err.contains("driver: loading the model") || program.state() == QProcess::NotRunning;
                 },
                 120000),
             err.constData());
    // At once: the file is read within a fraction of a second; the signal must find the
    // reader at work.
    QCOMPARE(program.state(), QProcess::Running);
    QElapsedTimer stopped;
    stopped.start();
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    if (second != 0) QVERIFY(tavikp::test::signalAfterTaken(program, SIGTERM, second));
    QVERIFY(tavikp::test::endsWithin(program, 3 * TerminationRequests::endLimitMs));
    const qint64 elapsed = stopped.elapsed();
    qInfo("ended %lld ms after the signal", static_cast<long long>(elapsed));
    err += program.readAllStandardError();
    QVERIFY2(!err.contains("the end took too long"), err.constData());
    QVERIFY2(elapsed < TerminationRequests::endLimitMs,
             qPrintable(QStringLiteral("%1 ms: %2").arg(elapsed).arg(QString::fromUtf8(err))));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
    QVERIFY2(!err.contains("driver: model loaded"), err.constData());
    QVERIFY2(!err.contains("[alert]") && !err.contains("MainMsg_LoadModel_Fail"), err.constData());
    const QStringList logs = filesUnder(home.path(), {QStringLiteral("Logger.log")});
    QCOMPARE(logs.size(), 1);
    const QString log = fileText(logs.first());
    QVERIFY2(log.count(QLatin1String(">>> Model loading stopped: the program ends")) == 1, qPrintable(log.right(2000)));
    QVERIFY2(log.contains(QStringLiteral("asked to end by signal %1").arg(SIGTERM)), qPrintable(log.right(2000)));
  }

  // Started under nohup, or as a shell's background job, the window keeps SIGHUP and
  // SIGINT ignored: neither ends it, and the signal it was left to hear (SIGTERM) then
  // ends it with its own status.
  void ignoredSignalsStayIgnored()
  {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QProcessEnvironment environment = tavikp::test::environmentWithHome(home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    tavikp::test::startIgnoring(program, tavikp::test::buildDir() + QStringLiteral("/bin/tavikp_window_driver"),
                                {QStringLiteral("--choose"), QStringLiteral("TP-200"), QStringLiteral("--stay")},
                                {SIGHUP, SIGINT});
    QByteArray err;
    QVERIFY2(program.waitForStarted() && waitForSaid(program, "driver: window shown", err), err.constData());
    const auto pid = static_cast<pid_t>(program.processId());
    QCOMPARE(::kill(pid, SIGHUP), 0);
    QCOMPARE(::kill(pid, SIGINT), 0);
    QCOMPARE(::kill(pid, SIGTERM), 0);
    QVERIFY(tavikp::test::endsWithin(program, 3 * TerminationRequests::endLimitMs));
    err += program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 128 + SIGTERM, err.constData());
    const QStringList logs = filesUnder(home.path(), {QStringLiteral("Logger.log")});
    QCOMPARE(logs.size(), 1);
    const QString log = fileText(logs.first());
    QVERIFY2(log.contains(QStringLiteral("asked to end by signal %1").arg(SIGTERM)), qPrintable(log.right(2000)));
    QVERIFY2(!log.contains(QRegularExpression(QStringLiteral("asked to end by signal (%1|%2)\\b").arg(SIGHUP).arg(SIGINT))),
             qPrintable(log.right(2000)));
  }

  // Cancel in the stage dialog early in the slice and half-way: the slice ends soon after,
  // and the window goes on, with no G-code. One function a run: on a busy machine a run
  // takes minutes, and Qt Test's time-out holds for all the rows of a function together.
  void cancelAtTheFirstProgressStopsTheSlice() { cancelStopsTheSliceWithinASecond(0); }
  void cancelHalfWayStopsTheSlice() { cancelStopsTheSliceWithinASecond(1500); }

private:
  // afterMs: after the slice's first progress report.
  void cancelStopsTheSliceWithinASecond(int afterMs)
  {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    QByteArray err;
    QVERIFY2(startSlicing(program, home, {QStringLiteral("--cancel-after"), QString::number(afterMs)}, err),
             err.constData());
    // A driver that ended while the test read its error output has ended, not failed.
    QVERIFY2(tavikp::test::endsWithin(program, 6 * TerminationRequests::endLimitMs), err.constData());
    err += program.readAllStandardError();
    QVERIFY2(err.contains("driver: Cancel pressed"), err.constData());
    const QRegularExpressionMatch ended = QRegularExpression(QStringLiteral("slice ended (\\d+) ms after Cancel"))
                                              .match(QString::fromUtf8(err));
    QVERIFY2(ended.hasMatch(), err.constData());
    // Bounded as a signal's stop is (signalStopsTheSlice).
    QVERIFY2(ended.captured(1).toInt() < TerminationRequests::endLimitMs, err.constData());
    QVERIFY2(err.contains("driver: the slice did not finish"), err.constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("sliced.gcode"))));
    const QStringList logs = filesUnder(home.path(), {QStringLiteral("Logger.log")});
    QCOMPARE(logs.size(), 1);
    QVERIFY2(!fileText(logs.first()).contains(QLatin1String(">>> Slicing end")), qPrintable(fileText(logs.first()).right(2000)));
  }
};

TAVIKP_REGISTER_TEST(tavikPSliceStopTest);
#include "tavikPSliceStopTest.moc"
