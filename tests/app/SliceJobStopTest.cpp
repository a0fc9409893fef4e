#include "tests/app/ModelFiles.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <vector>

#include <sys/types.h>

using tavikp::test::filesUnder;

// A signal while slicejob slices a plate of a few thousand small islands: whatever step
// the slice is in, it stops within about a second, and the driver ends as the first signal
// ends a program, saying so on standard error and in its log, with neither its output nor
// its temporary G-code left behind.
class SliceJobStopTest : public QObject {
  Q_OBJECT

  QTemporaryDir files;
  QString plate;

private slots:
  void initTestCase()
  {
    QVERIFY(files.isValid());
    // 2,500 islands on each of 400 layers: the slice lasts seconds, past the latest moment
    // a row sends its signal at.
    plate = files.filePath("pillars.stl");
    QVERIFY(tavikp::test::writePillarPlate(plate, 50, 80));
  }

  void signalStopsTheSliceWithinASecond_data()
  {
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("second");  // a signal 50 ms after the first; 0: none
    // The first signal this long after the driver has begun its log, as the printer model
    // loads (before, the process may not have reached its own code); -1: once the
    // temporary G-code is being written.
    QTest::addColumn<int>("afterMs");
    const std::pair<const char*, int> kinds[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& [name, number] : kinds)
      QTest::newRow(qPrintable(QString("%1, temporary G-code").arg(name))) << number << 0 << -1;
    for (const int ms : {0, 1000, 2500})
      QTest::newRow(qPrintable(QString("SIGTERM %1 ms into the log").arg(ms))) << int(SIGTERM) << 0 << ms;
    QTest::newRow("SIGTERM, then SIGINT, temporary G-code") << int(SIGTERM) << int(SIGINT) << -1;
    QTest::newRow("SIGINT, then SIGTERM, 1000 ms into the log") << int(SIGINT) << int(SIGTERM) << 1000;
  }
  void signalStopsTheSliceWithinASecond()
  {
    QFETCH(int, signal);
    QFETCH(int, second);
    QFETCH(int, afterMs);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString output = home.filePath("out.gcode");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    process.setProcessEnvironment(environment);
    process.start(tavikp::test::buildDir() + "/bin/slicejob", {"slice", plate, "--printer", "TP-100", "-o", output});
    QVERIFY(process.waitForStarted());
    if (afterMs >= 0) {
      QVERIFY(QTest::qWaitFor([&] { return !filesUnder(home.path(), {"slicejob.log"}).isEmpty(); }, 120000));
      QTest::qWait(afterMs);
    } else {
      QVERIFY(QTest::qWaitFor([&] { return !filesUnder(home.path(), {"*.tempGcodeI"}).isEmpty(); }, 120000));
    }
    QCOMPARE(process.state(), QProcess::Running);
    QElapsedTimer stopped;
    stopped.start();
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    if (second != 0) {
      QTest::qWait(50);
      if (process.state() == QProcess::Running) ::kill(static_cast<pid_t>(process.processId()), second);
    }
    QVERIFY(tavikp::test::endsWithin(process, 30000));
    const qint64 elapsed = stopped.elapsed();
    const QByteArray err = process.readAllStandardError();
    // About a second, with room for a machine busy with other tests: alone, on a machine
    // with a load of 30 on 8 cores, the driver ends 0.4 to 0.5 s after the signal.
    QVERIFY2(elapsed < 4000, qPrintable(QString("%1 ms: %2").arg(elapsed).arg(QString::fromUtf8(err))));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), signal);
    const QByteArray said = "slicejob: stopped by signal " + QByteArray::number(signal) + " (";
    QVERIFY2(err.contains(said), err.constData());
    QVERIFY2(!err.contains("slicing failed"), err.constData());
    QVERIFY(!process.readAllStandardOutput().contains("wrote "));
    QVERIFY(!QFile::exists(output));
    QVERIFY2(filesUnder(home.path(), {"*.tempGcode*"}).isEmpty(),
             qPrintable(filesUnder(home.path(), {"*.tempGcode*"}).join(' ')));
    const QStringList logs = filesUnder(home.path(), {"slicejob.log"});
    QCOMPARE(logs.size(), 1);
    QFile log(logs.first());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(said));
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
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath("out.gcode");
    QProcess process;
    process.start(tavikp::test::buildDir() + "/bin/slicejob",
                  {"slice", tavikp::test::dataDir() + "/model/box_20x10x4.stl", "--printer", printer, "-o", output});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("slicejob: --printer takes the name of a printer-model folder, not \"" + printer.toUtf8() +
                          "\"\n"),
             err.constData());
    QVERIFY(!QFile::exists(output));
  }
};

TAVIKP_REGISTER_TEST(SliceJobStopTest);
TAVIKP_REGISTER_TEST(SliceJobPrinterFolderTest);
#include "SliceJobStopTest.moc"
