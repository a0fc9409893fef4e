#include "tests/support/TestSupport.h"

#include "printer/NetworkConnection.h"
#include "tests/printer/NetworkNamespace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <csignal>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// No printer, fake or real, lives at this address: a question to it is waited for.
const char silentAddress[] = "127.0.9.78";

struct Run {
  int exitCode = -1;  // -1 when the run did not end normally
  QByteArray out;
  QByteArray err;
};

Run run(const QString& driver, const QStringList& arguments)
{
  QProcess process;
  process.start(tavikp::test::buildDir() + "/bin/" + driver, arguments);
  Run result;
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  if (process.exitStatus() == QProcess::NormalExit) result.exitCode = process.exitCode();
  result.out = process.readAllStandardOutput();
  result.err = process.readAllStandardError();
  return result;
}

// The English text of a message key in the window's translation file.
QString englishText(const char* context, const char* key)
{
  QTranslator english;
  if (!english.load(tavikp::test::buildDir() + "/bin/languages/tavikp_en.qm")) return QString();
  return english.translate(context, key);
}

// Whether the process catches the signal: its handlers are in place.
bool catches(qint64 pid, int signal)
{
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1U;
  }
  return false;
}

}  // namespace

// What the headless drivers' command lines and ends promise a script: an argument error
// of any command is status 2, said before the usage and before any file is read or
// printer asked; an end on a signal is said and ends the driver as the signal ends a
// program; a computer on no network is told so before any printer's answer is judged.
class DriverCommandLineTest : public QObject {
  Q_OBJECT

  QTemporaryDir files;
  QString model;  // a small model
  QString gcode;  // a G-code file of another program: moves, no header

private slots:
  void initTestCase()
  {
    for (const char* driver : {"slicejob", "printjob"})
      QVERIFY(QFile::exists(tavikp::test::buildDir() + "/bin/" + driver));
    QVERIFY(files.isValid());
    model = tavikp::test::dataDir() + "/model/box_20x10x4.stl";
    gcode = files.filePath("moves.gcode");
    QFile file(gcode);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray moves = ";LAYER:0\n";
    for (int line = 0; line < 1000; ++line) moves += "G1 X" + QByteArray::number(line % 100) + " Y10 E1\n";
    QCOMPARE(file.write(moves), qint64(moves.size()));
  }

  // Every command and every kind of argument error: status 2, the reason first (none for
  // --help, which asks for the usage alone), then the usage; nothing on standard output.
  // A file named after an error is not read, and no printer is asked: the address holds
  // none, which a question would have waited for and ended with 1.
  void argumentErrorIsStatusTwoWithItsReasonFirst_data()
  {
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QStringList>("args");   // %m: a model, %g: a G-code file, %o: an output, %a: an address
    QTest::addColumn<QByteArray>("reason");  // empty: --help, the usage alone
    const struct {
      const char* driver;
      const char* command;
      QStringList bogus;    // an unknown option among good arguments
      QStringList noValue;  // an option of its own without its value; empty: it has none
      QStringList noFile;   // what it works on missing
      const char* noFileReason;
    } commands[] = {
        {"slicejob", "info", {"--bogus", "%m"}, {}, {}, "no model file is given"},
        {"slicejob",
         "slice",
         {"%m", "--printer", "TP-100", "--bogus", "-o", "%o"},
         {"%m", "-o", "%o", "--printer"},
         {"--printer", "TP-100", "-o", "%o"},
         "no model file is given"},
        {"slicejob", "gcode-info", {"--bogus", "%g"}, {}, {}, "no G-code file is given"},
        {"printjob",
         "print",
         {"%g", "--address", "%a", "--bogus"},
         {"%g", "--address"},
         {"--address", "%a"},
         "no file to print is given"},
        {"printjob", "printer-info", {"%a", "--bogus"}, {"--usb"}, {}, "no printer is given (ADDRESS or --usb SERIAL)"},
    };
    for (const auto& command : commands) {
      const QString driver = command.driver;
      const QString name = QString("%1 %2, ").arg(driver, command.command);
      const QStringList head{command.command};
      QTest::newRow(qPrintable(name + "unknown option"))
          << driver << head + command.bogus << QByteArray(driver.toUtf8() + ": unknown option --bogus\n");
      QTest::newRow(qPrintable(name + "--help")) << driver << head + QStringList{"--help"} << QByteArray();
      QTest::newRow(qPrintable(name + "--help after a file"))
          << driver << head + QStringList{command.driver == QString("slicejob") ? "%m" : "%g", "--help"}
          << QByteArray();
      QTest::newRow(qPrintable(name + "one dash"))
          << driver << head + QStringList{"-x", "%m"} << QByteArray(driver.toUtf8() + ": unknown option -x\n");
      if (!command.noValue.isEmpty())
        QTest::newRow(qPrintable(name + "a value missing"))
            << driver << head + command.noValue
            << QByteArray(driver.toUtf8() + ": " + command.noValue.last().toUtf8() + " needs a value\n");
      QTest::newRow(qPrintable(name + "nothing to work on"))
          << driver << head + command.noFile << QByteArray(driver.toUtf8() + ": " + command.noFileReason + "\n");
    }
    for (const char* driver : {"slicejob", "printjob"}) {
      QTest::newRow(qPrintable(QString("%1, no command").arg(driver)))
          << QString(driver) << QStringList{} << QByteArray(driver + QByteArray(": no command is given\n"));
      QTest::newRow(qPrintable(QString("%1, unknown command").arg(driver)))
          << QString(driver) << QStringList{"--bogus"}
          << QByteArray(driver + QByteArray(": unknown command --bogus\n"));
      QTest::newRow(qPrintable(QString("%1, --help").arg(driver)))
          << QString(driver) << QStringList{"--help"} << QByteArray();
    }
  }
  void argumentErrorIsStatusTwoWithItsReasonFirst()
  {
    QFETCH(QString, driver);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath("out.gcode");
    for (QString& arg : args) {
      if (arg == "%m") arg = model;
      if (arg == "%g") arg = gcode;
      if (arg == "%o") arg = output;
      if (arg == "%a") arg = silentAddress;
    }

    const Run result = run(driver, args);

    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.startsWith(reason), result.err.constData());
    QVERIFY2(result.err.mid(reason.size()).startsWith("usage: " + driver.toUtf8() + " "), result.err.constData());
    QCOMPARE(result.err.count(driver.toUtf8() + ": "), reason.isEmpty() ? 0 : 1);
    QVERIFY2(result.out.isEmpty(), result.out.constData());
    QVERIFY(!QFile::exists(output));
  }

  // A command that a signal ends says so, by the signal's own name, on its error output
  // and in its log, and ends as the signal ends a program: printer-info and print while
  // they wait for a printer that does not answer (nothing has reached it), info while it
  // waits for its model file to open.
  void endOnASignalIsSaid_data()
  {
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("signal");
    const std::pair<const char*, int> kinds[] = {
        {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}, {"SIGQUIT", SIGQUIT}, {"SIGPIPE", SIGPIPE}};
    for (const auto& [name, number] : kinds) {
      QTest::newRow(qPrintable(QString("printer-info, %1").arg(name))) << "printjob"
                                                                       << "printer-info" << number;
      QTest::newRow(qPrintable(QString("info, %1").arg(name))) << "slicejob"
                                                               << "info" << number;
    }
    QTest::newRow("print, SIGTERM") << "printjob"
                                    << "print" << int(SIGTERM);
    QTest::newRow("print, SIGINT") << "printjob"
                                   << "print" << int(SIGINT);
  }
  void endOnASignalIsSaid()
  {
    QFETCH(QString, driver);
    QFETCH(QString, command);
    QFETCH(int, signal);
    if (command == "print" && !NetworkConnection().checkNetwork())
      QSKIP("this machine has no IPv4 network, so the job stops before it asks the printer");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // A model file that opens only once something writes to it: the load waits.
    const QString pipe = home.filePath("model.stl");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QStringList arguments{command};
    if (command == "printer-info") arguments << silentAddress;
    if (command == "info") arguments << pipe;
    if (command == "print") arguments << gcode << "--address" << silentAddress;
    QProcess process;
    process.setProcessEnvironment(tavikp::test::environmentWithHome(home.path()));
    process.start(tavikp::test::buildDir() + "/bin/" + driver, arguments);
    QVERIFY(process.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return catches(process.processId(), signal); }, 60000));
    // Into the wait: a question takes seconds to go unanswered.
    QTest::qWait(300);
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    QVERIFY(tavikp::test::endsWithin(process, 30000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), signal);
    const QByteArray said = driver.toUtf8() + ": stopped by signal " + QByteArray::number(signal) + " (" +
                            QByteArray(QTest::currentDataTag()).split(' ').last() + ")";
    QVERIFY2(err.contains(said + "\n"), err.constData());
    QCOMPARE(err.count("stopped by signal"), 1);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    const QStringList logs = tavikp::test::filesUnder(home.path(), {driver + ".log"});
    QCOMPARE(logs.size(), 1);
    QVERIFY2(tavikp::test::fileBytes(logs.first()).contains(said), qPrintable(logs.first()));
  }

  // On a computer whose only network is the loopback, a print is refused as the window
  // refuses it, "This computer is not connected to a network.", with status 1, before any
  // printer's answer, or the lack of one, is judged: never as a cartridge's fault. A
  // printer that does not answer on a computer with a network is told as such.
  void noNetworkAndNoAnswerAreToldFirst_data()
  {
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("job");  // "gcode" or "model"
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");  // the refusal's
    for (const char* job : {"gcode", "model"}) {
      for (const char* address : {"192.168.1.50", silentAddress})
        QTest::newRow(qPrintable(QString("only the loopback, %1, %2").arg(job, address)))
            << true << job << address << "MainMsgI";
      QTest::newRow(qPrintable(QString("a network, %1, no printer answers").arg(job)))
          << false << job << silentAddress << "MainMsg_printerNoAnswer";
    }
  }
  void noNetworkAndNoAnswerAreToldFirst()
  {
    QFETCH(bool, offline);
    QFETCH(QString, job);
    QFETCH(QString, address);
    QFETCH(QString, key);
    const QString text = englishText(key == "MainMsgI" ? "tavikP" : "printControl", key.toLatin1().constData());
    QVERIFY(!text.isEmpty() && text != key);
    const QStringList arguments{"print", job == "gcode" ? gcode : model, "--printer", "TP-200", "--address", address};
    Run result;
    if (offline) {
      // Started from a thread in a namespace of its own, the driver is born there.
      const NetworkNamespace own(true);
      if (!own.entered()) QSKIP(qPrintable(own.error()));
      result = run("printjob", arguments);
    } else {
      if (!NetworkConnection().checkNetwork()) QSKIP("this machine has no IPv4 network");
      result = run("printjob", arguments);
    }
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(QString::fromUtf8(result.err), "printjob: " + text + "\n");
    QVERIFY(result.out.isEmpty());
  }
};

TAVIKP_REGISTER_TEST(DriverCommandLineTest);
#include "DriverCommandLineTest.moc"
