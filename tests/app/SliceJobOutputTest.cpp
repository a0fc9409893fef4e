#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using tavikp::test::fileBytes;
using tavikp::test::Streams;

namespace {

struct Run {
  int exitCode = -1;  // the program's status as a shell gives it
  QByteArray out;
  QByteArray err;
};

// slicejob with its standard streams as `streams` says, in a home of its own; a normal
// run without streams.
Run slicejob(const QString& home, const QStringList& arguments, const Streams* streams = nullptr)
{
  QProcess process;
  process.setProcessEnvironment(tavikp::test::environmentWithHome(home));
  const QString program = tavikp::test::buildDir() + "/bin/slicejob";
  if (streams)
    tavikp::test::startRedirected(process, program, arguments, *streams);
  else
    process.start(program, arguments);
  Run run;
  if (!process.waitForFinished(300000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128 + process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

}  // namespace

// slicejob's standard streams: a closed standard output or error output ends nothing and
// changes no status; a report that cannot be written to standard output is a failure.
class SliceJobOutputTest : public QObject {
  Q_OBJECT

  QTemporaryDir home;
  QString box = tavikp::test::dataDir() + "/model/box_20x10x4.stl";
  QString gcode;  // the box sliced for the TP-100

private slots:
  void initTestCase()
  {
    QVERIFY(home.isValid());
    gcode = home.filePath("box.gcode");
    const Run made = slicejob(home.path(), {"slice", box, "--printer", "TP-100", "-o", gcode});
    QVERIFY2(made.exitCode == 0, made.err.constData());
  }

  // `slicejob slice ... | true`: the slice writes its output whole and ends with 0, its
  // lines lost.
  void closedOutputEndsNothing()
  {
    const QString output = home.filePath("piped.gcode");
    const Streams streams = Streams::OutputReaderGone;
    const Run run = slicejob(home.path(), {"slice", box, "--printer", "TP-100", "-o", output}, &streams);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(run.out.isEmpty());
    QVERIFY2(!run.err.contains("stopped by signal"), run.err.constData());
    const QByteArray written = fileBytes(output);
    QVERIFY(written.contains(";LAYER:0\n"));
    QCOMPARE(written.size(), fileBytes(gcode).size());
    QVERIFY(tavikp::test::filesUnder(home.path(), {"*.tempGcode*"}).isEmpty());
  }

  // A message to an error output whose reader is gone still ends with the status it
  // tells, never with the signal of the broken pipe (141).
  void closedErrorOutputKeepsTheStatus_data()
  {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("info of a missing file") << QStringList{"info", "missing.stl"} << 1;
    QTest::newRow("slice of a missing model")
        << QStringList{"slice", "missing.stl", "--printer", "TP-100", "-o", "never.gcode"} << 1;
    QTest::newRow("unknown option") << QStringList{"slice", "--bogus"} << 2;
  }
  void closedErrorOutputKeepsTheStatus()
  {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    const Streams streams = Streams::ErrorReaderGone;
    const Run run = slicejob(home.path(), arguments, &streams);
    QCOMPARE(run.exitCode, status);
    QVERIFY(!QFile::exists(home.filePath("never.gcode")));
  }

  // The reports are the product of info and gcode-info: one that cannot be written fails
  // with 1 and says why.
  void reportThatCannotBeWrittenFails_data()
  {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("streams");
    QTest::addColumn<QByteArray>("cause");
    const std::tuple<const char*, Streams, const char*> ways[] = {
        {"> /dev/full", Streams::OutputFull, "no space left on the disk"},
        {">&-", Streams::OutputClosed, "it is closed"},
        {"| true", Streams::OutputReaderGone, "its reader has closed it"}};
    for (const char* command : {"info", "gcode-info"})
      for (const auto& [name, streams, cause] : ways)
        QTest::newRow(qPrintable(QString("%1 %2").arg(command, name))) << command << int(streams) << QByteArray(cause);
  }
  void reportThatCannotBeWrittenFails()
  {
    QFETCH(QString, command);
    QFETCH(int, streams);
    QFETCH(QByteArray, cause);
    const Streams way = Streams(streams);
    const QString file = command == "info" ? box : gcode;
    const Run written = slicejob(home.path(), {command, file});
    QVERIFY2(written.exitCode == 0 && !written.out.isEmpty(), written.err.constData());
    const Run run = slicejob(home.path(), {command, file}, &way);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("slicejob: cannot write to standard output: " + cause + "\n"), run.err.constData());
  }

  // gcode-info reads G-code: a model file holds no move, and is refused as the window's
  // G-code loading refuses it.
  void gcodeInfoRefusesAModelFile()
  {
    const Run run = slicejob(home.path(), {"gcode-info", box});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains("slicejob: " + box.toUtf8() + " holds no G-code moves: it is not a G-code file\n"),
             run.err.constData());
  }
};

TAVIKP_REGISTER_TEST(SliceJobOutputTest);
#include "SliceJobOutputTest.moc"
