#include "tests/support/TestSupport.h"

#include "common/AppInfo.h"
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodeReader.h"
#include "printer/NetworkConnection.h"
#include "printer/PrinterModelRule.h"
#include "printer/SecurityPrint.h"
#include "printer/SnmpSettings.h"
#include "tests/app/ModelFiles.h"
#include "tests/printer/FakePrinter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace {

// This class's fake printers live in 127.0.9.21 to 127.0.9.35, 127.0.9.38, 127.0.9.39,
// 127.0.9.42 to 127.0.9.44 and 127.0.9.74 to 127.0.9.77; no other test uses them.
const char salt[] = "SHELLPRINT01234";
const char password[] = "from-the-shell";

// The digest the fake printer holds, made here independently of the program.
QByteArray printerDigest()
{
  return QCryptographicHash::hash(QByteArray(salt) + QByteArray(password), QCryptographicHash::Md5).toHex();
}

struct Run {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

Run printjob(const QStringList& arguments)
{
  QProcess process;
  process.start(tavikp::test::buildDir() + QStringLiteral("/bin/printjob"), arguments);
  Run run;
  if (!process.waitForFinished(300000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

// The English text of a message key, up to its first argument; the key where it has none.
QByteArray englishText(const char* context, const char* key)
{
  QTranslator english;
  if (!english.load(tavikp::test::buildDir() + QStringLiteral("/bin/languages/tavikp_en.qm"))) return key;
  const QString text = english.translate(context, key);
  return text.isEmpty() ? QByteArray(key) : text.left(text.indexOf(QLatin1Char('%'))).toUtf8();
}

// The most memory the running process has held so far, in kilobytes; 0 once it is gone.
qint64 peakMemoryKb(qint64 pid)
{
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
  }
  return 0;
}

// Standard output's progress lines each rise above the one before: no value twice.
bool progressRises(const QByteArray& out)
{
  int previous = -1;
  for (const QByteArray& line : out.split('\n')) {
    if (!line.startsWith("progress ")) continue;
    const int value = line.mid(9, line.size() - 10).toInt();
    if (value <= previous) return false;
    previous = value;
  }
  return true;
}

}  // namespace

// The shell's road to print: `printjob print` against fake printers, through the job thread.
class PrintCommandTest : public QObject {
  Q_OBJECT

  std::vector<std::unique_ptr<FakePrinter>> fakes;
  QTemporaryDir files;
  QString gcodePath;
  QByteArray gcode;
  QMap<QString, QByteArray> sized;  // "small" and "large" jobs, in files of those names

  const FakePrinter& fake(const QString& address) const
  {
    for (const auto& printer : fakes) {
      if (printer->address() == address) return *printer;
    }
    return *fakes.front();
  }

  // Reads the driver's standard error into *err until it holds text; false when it does
  // not within timeoutMs, or the driver ended without saying it.
  static bool waitForError(QProcess& process, const char* text, QByteArray* err, int timeoutMs)
  {
    return tavikp::test::reachedWhileRunning(
               process,
               [&] {
                 process.waitForReadyRead(50);
                 *err += process.readAllStandardError();
                 return err->contains(text);
               },
               timeoutMs) ||
           (*err += process.readAllStandardError()).contains(text);
  }

private:
  static void resetColumns()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QList<int>>("exitCodes");  // the ones allowed
    QTest::addColumn<bool>("half");             // the printer holds the first half; else all of it
  }
  void resetAtTheEnd()
  {
    QFETCH(QString, address);
    QFETCH(QString, job);
    QFETCH(int, runs);
    QFETCH(QList<int>, exitCodes);
    QFETCH(bool, half);
    QTranslator english;
    QVERIFY(english.load(tavikp::test::buildDir() + "/bin/languages/tavikp_en.qm"));
    const QString resetText = english.translate("printControl", "PrintMsg_printerResetAtEnd");
    QVERIFY(!resetText.isEmpty() && resetText != "PrintMsg_printerResetAtEnd");
    const QByteArray bytes = sized.value(job);
    for (int run = 0; run < runs; ++run) {
      const QStringList before = fake(address).captures();
      const Run result = printjob({"print", files.filePath(job + ".gcode"), "--address", address});
      const QByteArray where = "run " + QByteArray::number(run) + ": " + result.err;
      QVERIFY2(exitCodes.contains(result.exitCode), where.constData());
      if (result.exitCode == 3)
        QVERIFY2(result.err.contains(("printjob: " + resetText + "\n").toUtf8()), where.constData());
      else
        QVERIFY2(result.err.contains("printjob: " + englishText("printControl", "PrintMsgE")), where.constData());
      QVERIFY2(!result.out.contains("sent "), result.out.constData());
      const QList<QByteArray> sent = fake(address).capturesSince(before, 1);
      QCOMPARE(sent.size(), 1);
      QVERIFY(sent.at(0) == (half ? bytes.left(bytes.size() / 2) : bytes));
    }
  }

private slots:
  void initTestCase()
  {
    const QString reason = FakePrinter::cannotRunReason();
    if (!reason.isEmpty()) QSKIP(qPrintable(reason));
    if (!NetworkConnection().checkNetwork())
      QSKIP("this machine has no IPv4 network, so every job stops before connecting");
    QVERIFY(QFile::exists(tavikp::test::buildDir() + "/bin/printjob"));
    QVERIFY(files.isValid());
    // The driver reads its settings where a program not under test does: the settings
    // folder of this process's environment.
    QSettings driverSettings(qEnvironmentVariable("XDG_CONFIG_HOME") + '/' + AppInfo::getCompanyName() + '/' +
                                 AppInfo::getAppName() + ".conf",
                             QSettings::IniFormat);
    driverSettings.setValue(SecurityPrint::saltKey, salt);
    driverSettings.sync();
    QCOMPARE(driverSettings.status(), QSettings::NoError);

    for (int line = 0; gcode.size() < 600000; ++line)
      gcode += "G1 X" + QByteArray::number(line % 100) + " Y" + QByteArray::number(line) + "\n";
    gcodePath = files.filePath("job.gcode");
    QFile file(gcodePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(gcode), qint64(gcode.size()));
    file.close();

    QProcessEnvironment secure;
    secure.insert("FAKEPRINTER_SALT", salt);
    secure.insert("FAKEPRINTER_PASSWORD", password);
    QProcessEnvironment levelling;
    levelling.insert("FAKEPRINTER_EXTRA", "1.3.6.1.2.1.25.3.5.1.1.1 integer 6");
    QProcessEnvironment empty;  // both cartridges used up
    empty.insert("FAKEPRINTER_EXTRA", "1.3.6.1.4.1.48213.3.3.0 string 1000:800");
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.21", "ready"));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.22", "secure", secure));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.23", "ready", levelling));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.24", "ready", empty));
    const auto peer = [](const char* kind) {
      QProcessEnvironment environment;
      environment.insert("FAKEPRINTER_PEER", kind);
      return environment;
    };
    QProcessEnvironment stall;
    stall.insert("FAKEPRINTER_STALL", "1");
    QProcessEnvironment silentAgent;
    silentAgent.insert("FAKEPRINTER_SNMP", "silent");
    // A small receive buffer: its system holds little beyond the 1 KB read, so most of a
    // job of any size is still unacknowledged when it ends the connection.
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.25", "ready", peer("close:1024,rcvbuf:4096")));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.26", "ready", peer("reset:1024,rcvbuf:4096")));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.27", "ready", peer("slow:2000000")));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.28", "ready", peer("handshake:300")));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.29", "ready", stall));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.30", "ready", silentAgent));
    // Answers the security question, then never again: its agent hangs at the state question.
    QProcessEnvironment hangs;
    hangs.insert("FAKEPRINTER_HANG", "1.3.6.1.2.1.25.3.5.1.1.1");
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.31", "ready", hangs));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.32", "ready", peer("halfclose:1048576")));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.33", "ready", peer("halfclose:0")));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.34", "ready", peer("slow:2000000,talkback:104857600")));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.35", "ready", peer("slow:50000,chatter:10")));
    // Reads 1 KB a second, says something every second; its system acknowledges about 12 KB
    // ahead of what it has read.
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.38", "ready", peer("slow:1000,chatter:1000,rcvbuf:8192")));
    // Reads the whole job at once, then talks on and never ends its side.
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.39", "ready", peer("chatter:200,hold:1")));
    // Its model name is none of the list's: it names no printer model.
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.42", "names"));
    // Reads the whole job and resets at once after the end, mostly before its system has
    // sent the delayed acknowledgement of the last bytes and the end.
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.74", "ready", peer("resetafter:0")));
    // Its system takes the rest of the job and the end into its buffer while its program
    // reads half; then it resets, throwing the unread half away.
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.75", "ready", peer("resetunread:10000")));
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.76", "ready", peer("resetunread:2097152,rcvbuf:4194304")));
    // Reads half of the huge job, then resets: more than its buffers hold is unsent.
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.77", "ready", peer("reset:41943040")));
    // Huge: beyond what the system's buffers on both sides take at once (at most 32 MB
    // received, 4 MB sent).
    for (const auto& [name, size] :
         {std::pair<const char*, int>{"small", 20000}, {"large", 4 * 1024 * 1024}, {"huge", 80 * 1024 * 1024}}) {
      QByteArray& bytes = sized[name];
      for (int line = 0; bytes.size() < size; ++line)
        bytes += "G1 X" + QByteArray::number(line % 100) + " Y" + QByteArray::number(line) + "\n";
      bytes.truncate(size);
      QFile job(files.filePath(QString("%1.gcode").arg(name)));
      QVERIFY(job.open(QIODevice::WriteOnly));
      QCOMPARE(job.write(bytes), qint64(bytes.size()));
    }
    // A G-code file of this program made for the TP-100; the fake printers are TP-200s.
    QProcess slicing;
    slicing.start(tavikp::test::buildDir() + "/bin/slicejob",
                  {"slice", tavikp::test::dataDir() + "/model/box_20x10x4.stl", "--printer", "TP-100", "-o",
                   files.filePath("tp100.gcode")});
    QVERIFY(slicing.waitForFinished(120000));
    QCOMPARE(slicing.exitCode(), 0);
    // A job file whose every read fails, as a failing disk's would: reading this
    // process's own memory at address 0.
    QVERIFY(QFile::link("/proc/self/mem", files.filePath("unreadable.gcode")));
    // Two empty bays: every cartridge reports "NA".
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.43", "nocart"));
    // ABS in its first cartridge, PLA in its second.
    QProcessEnvironment absFirst;
    absFirst.insert("FAKEPRINTER_EXTRA", "1.3.6.1.4.1.48213.3.4.0 string ABS:PLA");
    fakes.push_back(std::make_unique<FakePrinter>("127.0.9.44", "ready", absFirst));
    // G-code files of this program for the TP-200, in PLA and in ABS.
    for (const char* material : {"PLA", "ABS"}) {
      slicing.start(tavikp::test::buildDir() + "/bin/slicejob",
                    {"slice", tavikp::test::dataDir() + "/model/box_20x10x4.stl", "--printer", "TP-200", "--material",
                     material, "-o", files.filePath(QString("tp200-%1.gcode").arg(material))});
      QVERIFY(slicing.waitForFinished(120000));
      QCOMPARE(slicing.exitCode(), 0);
    }
    QString error;
    QVERIFY2(FakePrinter::startAll(fakes, &error), qPrintable(error));
  }

  void cleanupTestCase()
  {
    FakePrinter::stopAll(fakes);
    fakes.clear();
  }

  // A G-code file goes out byte for byte, after the security block when the printer asks
  // for a password and the right one is given; progress lines end at 100 %.
  void sendsAGCodeFile_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("secure");
    QTest::newRow("plain") << "127.0.9.21" << QStringList{} << false;
    QTest::newRow("security print") << "127.0.9.22" << QStringList{"--password", password} << true;
  }
  void sendsAGCodeFile()
  {
    QFETCH(QString, address);
    QFETCH(QStringList, extra);
    QFETCH(bool, secure);
    const QStringList before = fake(address).captures();

    const Run run = printjob(QStringList{"print", gcodePath, "--address", address} + extra);

    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QByteArray> sent = fake(address).capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    const QByteArray prefix = secure ? ";PASSWORD:" + printerDigest() : QByteArray();
    QCOMPARE(sent.at(0).size(), prefix.size() + gcode.size());
    QVERIFY(sent.at(0) == prefix + gcode);
    // Standard output: rising progress lines, then the result line, nothing else.
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 2, run.out.constData());
    QCOMPARE(lines.last(), QString("sent job.gcode to %1").arg(address));
    QCOMPARE(lines.at(lines.size() - 2), QString("progress 100%"));
    int previous = 0;
    for (const QString& line : lines.mid(0, lines.size() - 1)) {
      const QRegularExpressionMatch progress = QRegularExpression("^progress ([0-9]+)%$").match(line);
      QVERIFY2(progress.hasMatch(), qPrintable(line));
      QVERIFY(progress.captured(1).toInt() > previous);
      previous = progress.captured(1).toInt();
    }
    QCOMPARE(run.err.count("Preparing the print job"), 1);
    QVERIFY(!run.out.contains(prefix.isEmpty() ? QByteArray("PASSWORD") : prefix.mid(10)));
    QVERIFY(!run.err.contains(printerDigest()));
  }

  // Every refusal exits with 1 and says its message in words, never by its key; nothing
  // of the job reaches the printer, and a connection the job made is reset, never closed
  // as an empty job. The most common one is a printer switched off.
  void refusalSaysItsMessage_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("connections");  // to the job port, each ended with a reset
    QTest::newRow("no password") << "127.0.9.22" << QStringList{} << "printConfirm"
                                 << "PrintConfirmMsg_enterPassword" << 0;
    QTest::newRow("wrong password") << "127.0.9.22" << QStringList{"--password", "guess"} << "printConfirm"
                                    << "PrintConfirmMsg_checkAgain" << 0;
    QTest::newRow("bed levelling") << "127.0.9.23" << QStringList{} << "printControl"
                                   << "MainMsg_bedLevelling_req" << 1;
    // No fake printer lives there.
    QTest::newRow("printer switched off") << "127.0.9.78" << QStringList{} << "printControl"
                                          << "MainMsg_printerNoAnswer" << 0;
  }
  void refusalSaysItsMessage()
  {
    QFETCH(QString, address);
    QFETCH(QStringList, extra);
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(int, connections);
    const QString file = gcodePath;
    const QStringList before = fake(address).captures();

    const Run run = printjob(QStringList{"print", file, "--address", address} + extra);

    QCOMPARE(run.exitCode, 1);
    QTranslator english;
    QVERIFY(english.load(tavikp::test::buildDir() + "/bin/languages/tavikp_en.qm"));
    const QString text = english.translate(context.toLatin1().constData(), key.toLatin1().constData());
    QVERIFY2(!text.isEmpty() && text != key, "the message has no English text");
    QVERIFY2(run.err.contains(("printjob: " + text.left(text.indexOf("%")) + "").toUtf8()), run.err.constData());
    QVERIFY2(!run.err.contains(key.toUtf8()), run.err.constData());
    // Said once, by the driver: never again as the job's own message.
    QCOMPARE(run.err.count(text.left(text.indexOf("%")).toUtf8()), 1);
    QVERIFY2(!QRegularExpression("\\b\\w*Msg\\w*_\\w*\\b").match(QString::fromUtf8(run.err)).hasMatch(),
             run.err.constData());
    QVERIFY(!run.out.contains("progress"));
    if (connections == 0) return;
    const QList<QByteArray> sent = fake(address).capturesSince(before, connections);
    QCOMPARE(sent.size(), connections);
    for (const QByteArray& bytes : sent) QCOMPARE(bytes, QByteArray());
    QCOMPARE(fake(address).resetsSince(before), connections);
  }

  // The exit code says whether the printer took every byte: 0 only then; a printer that
  // closes or resets part-way fails with "PrintMsgE", one that stops reading is waited
  // for until the driver is told to stop (the job is then cancelled with a reset), one
  // whose SNMP is silent is refused before a byte goes. A printer that ends its own
  // sending side, at once or part-way, still gets the whole job; one that talks back
  // while it reads costs no more memory than a quiet one. Every job that does not end
  // sent ends with a reset, never with an end of stream the printer could take for a
  // whole job, also one whose driver is told to end (SIGTERM) or loses its terminal
  // (SIGHUP) part-way; each progress value is printed once. A printer that talks while it
  // reads, and stops at its first failed send, still gets every byte of a job that ends
  // sent: its words are read until it ends its side.
  void exitCodeFollowsWhatThePrinterTook_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("key");       // the message of a failure; empty: success
    QTest::addColumn<int>("received");      // bytes the printer must hold; -1: not looked at; -2: a part
    QTest::addColumn<QString>("ending");    // how the printer saw the end: "end of stream", "reset"; empty: either
    QTest::addColumn<bool>("quietMemory");  // peak memory within a few MB of a quiet printer's job
    QTest::addColumn<int>("signal");        // sent to the driver part-way; 0: none
    const QStringList none;
    for (const char* job : {"small", "large"}) {
      const QByteArray tag(job);
      const int size = tag == "small" ? 20000 : 4 * 1024 * 1024;
      QTest::newRow(tag + ", closes after 1 KB")
          << "127.0.9.25" << job << none << "PrintMsgE" << 1024 << "" << false << 0;
      QTest::newRow(tag + ", resets after 1 KB")
          << "127.0.9.26" << job << none << "PrintMsgE" << 1024 << "" << false << 0;
      QTest::newRow(tag + ", reads slowly")
          << "127.0.9.27" << job << none << "" << size << "end of stream" << false << 0;
      QTest::newRow(tag + ", slow first handshake")
          << "127.0.9.28" << job << none << "" << size << "end of stream" << false << 0;
      QTest::newRow(tag + ", never reads")
          << "127.0.9.29" << job << none << "PrintMsgF" << -1 << "" << false << int(SIGTERM);
      QTest::newRow(tag + ", silent SNMP")
          << "127.0.9.30" << job << none << "MainMsg_printerNoAnswer" << 0 << "" << false << 0;
      QTest::newRow(tag + ", half-closes after 1 MB")
          << "127.0.9.32" << job << none << "" << size << "end of stream" << false << 0;
      QTest::newRow(tag + ", half-closes at accept")
          << "127.0.9.33" << job << none << "" << size << "end of stream" << false << 0;
      QTest::newRow(tag + ", talks back 100 MB while reading slowly")
          << "127.0.9.34" << job << none << "" << size << "" << true << 0;
    }
    QTest::newRow("small, talks every 10 ms while reading slowly, stops at its first failed send")
        << "127.0.9.35"
        << "small" << none << "" << 20000 << "end of stream" << false << 0;
    QTest::newRow("large, driver told to end part-way")
        << "127.0.9.27"
        << "large" << none << "PrintMsgF" << -2 << "reset" << false << int(SIGTERM);
    QTest::newRow("large, driver's terminal gone part-way")
        << "127.0.9.27"
        << "large" << none << "PrintMsgF" << -2 << "reset" << false << int(SIGHUP);
    QTest::newRow("large, driver told to quit part-way")
        << "127.0.9.27"
        << "large" << none << "PrintMsgF" << -2 << "reset" << false << int(SIGQUIT);
  }
  void exitCodeFollowsWhatThePrinterTook()
  {
    QFETCH(QString, address);
    QFETCH(QString, job);
    QFETCH(QStringList, extra);
    QFETCH(QString, key);
    QFETCH(int, received);
    QFETCH(QString, ending);
    QFETCH(bool, quietMemory);
    QFETCH(int, signal);

    // A short SNMP wait keeps the silent agent quick; the answering ones reply within it.
    QTemporaryDir configHome;
    QVERIFY(configHome.isValid());
    {
      QSettings store(configHome.path() + '/' + AppInfo::getCompanyName() + '/' + AppInfo::getAppName() + ".conf",
                      QSettings::IniFormat);
      store.setValue(SnmpSettings::timeoutKey, "2000");
      store.setValue(SnmpSettings::retriesKey, "0");
      store.setValue(SecurityPrint::saltKey, salt);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configHome.path());
    // The job to a quiet printer that reads as slowly, for the memory it takes.
    const auto print = [&](const QString& to, qint64* peakKb) {
      auto process = std::make_unique<QProcess>();
      process->setProcessEnvironment(environment);
      process->start(tavikp::test::buildDir() + "/bin/printjob",
                     QStringList{"print", files.filePath(job + ".gcode"), "--address", to} + extra);
      if (!process->waitForStarted()) return process;
      while (peakKb && !process->waitForFinished(20)) *peakKb = std::max(*peakKb, peakMemoryKb(process->processId()));
      return process;
    };
    // Sampling may already have seen the end.
    const auto ended = [](QProcess& process) {
      return process.state() == QProcess::NotRunning || process.waitForFinished(120000);
    };
    qint64 quietKb = 0;
    if (quietMemory) QVERIFY(ended(*print("127.0.9.27", &quietKb)));

    const QStringList before = fake(address).captures();
    qint64 peakKb = 0;
    const std::unique_ptr<QProcess> process = print(address, key.isEmpty() ? &peakKb : nullptr);
    QByteArray err;
    QByteArray out;
    if (signal != 0 && received == -1) {
      // The driver is stopped as a user stops it once the printer is shown as waited for.
      QVERIFY(waitForError(*process, "Waiting for the printer", &err, 60000));
      QCOMPARE(::kill(static_cast<pid_t>(process->processId()), signal), 0);
    } else if (signal != 0) {
      // Once the printer has acknowledged part of the job.
      QVERIFY(QTest::qWaitFor(
          [&] {
            process->waitForReadyRead(50);
            out += process->readAllStandardOutput();
            return out.contains("progress ");
          },
          60000));
      QVERIFY(!out.contains("progress 100%"));
      QCOMPARE(::kill(static_cast<pid_t>(process->processId()), signal), 0);
    }
    QVERIFY(ended(*process));
    err += process->readAllStandardError();
    out += process->readAllStandardOutput();
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), key.isEmpty() ? 0 : 1);
    if (!key.isEmpty())
      QVERIFY2(err.contains("printjob: " + englishText("printControl", key.toLatin1().constData())) &&
                   !err.contains(key.toLatin1()),
               err.constData());
    // The shell has no Cancel button to press.
    if (received == -1 && key == "PrintMsgF")
      QVERIFY2(err.contains("Press Ctrl-C") && !err.contains("Press Cancel"), err.constData());
    QVERIFY2(progressRises(out), out.constData());
    if (quietMemory) {
      QVERIFY(quietKb > 0 && peakKb > 0);
      QVERIFY2(peakKb < quietKb + 4096, qPrintable(QString("%1 KB against %2 KB").arg(peakKb).arg(quietKb)));
    }
    if (received == -1) return;
    const QList<QByteArray> sent = fake(address).capturesSince(before, received != 0 ? 1 : 0);
    if (ending == "reset") QCOMPARE(fake(address).resetsSince(before), sent.size());
    if (ending == "end of stream") QCOMPARE(fake(address).resetsSince(before), 0);
    if (received == 0) {
      for (const QByteArray& bytes : sent) QCOMPARE(bytes, QByteArray());
      return;
    }
    QCOMPARE(sent.size(), 1);
    if (received == -2) {
      QVERIFY2(sent.at(0).size() < sized.value(job).size(), qPrintable(QString::number(sent.at(0).size())));
      QVERIFY(sized.value(job).startsWith(sent.at(0)));
      return;
    }
    QCOMPARE(sent.at(0).size(), received);
    QVERIFY(sent.at(0) == sized.value(job).left(received));
  }

  // A reader of the progress lines, or of the messages, that stops reading ends nothing:
  // the driver goes on without that output, the printer that reads slowly gets the whole
  // job, the status is the job's, and the work folder goes.
  void closedOutputEndsNothing_data()
  {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("streams");
    const int head = int(tavikp::test::Streams::OutputToHeadOneLine);
    QTest::newRow("G-code file, | head -1") << "large.gcode" << head;
    QTest::newRow("model file, sliced first, | head -1") << "box" << head;
    QTest::newRow("G-code file, error output | true") << "large.gcode" << int(tavikp::test::Streams::ErrorReaderGone);
  }
  void closedOutputEndsNothing()
  {
    QFETCH(QString, file);
    QFETCH(int, streams);
    const bool model = file == "box";
    const QString job = model ? tavikp::test::dataDir() + "/model/box_20x10x4.stl" : files.filePath(file);
    QByteArray expected = sized.value("large");
    if (model) {
      QProcess slicing;
      slicing.start(tavikp::test::buildDir() + "/bin/slicejob",
                    {"slice", job, "--printer", "TP-200", "-o", files.filePath("box-tp200.gcode")});
      QVERIFY(slicing.waitForFinished(120000));
      QCOMPARE(slicing.exitCode(), 0);
      QFile sliced(files.filePath("box-tp200.gcode"));
      QVERIFY(sliced.open(QIODevice::ReadOnly));
      expected = sliced.readAll();
    }
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", work.path());
    const QString address = "127.0.9.27";  // reads 2 MB a second
    const QStringList before = fake(address).captures();
    QProcess process;
    process.setProcessEnvironment(environment);
    tavikp::test::startRedirected(process, tavikp::test::buildDir() + "/bin/printjob",
                                  {"print", job, "--address", address}, tavikp::test::Streams(streams));
    QVERIFY(process.waitForFinished(300000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, err.constData());
    if (tavikp::test::Streams(streams) == tavikp::test::Streams::OutputToHeadOneLine)
      QCOMPARE(out.count('\n'), 1);
    else
      QVERIFY2(
          out.endsWith("progress 100%\nsent " + QFileInfo(job).fileName().toUtf8() + " to " + address.toUtf8() + "\n"),
          out.constData());
    const QList<QByteArray> sent = fake(address).capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).size(), expected.size());
    QVERIFY(sent.at(0) == expected);
    QCOMPARE(fake(address).resetsSince(before), 0);
    QVERIFY2(QDir(work.path()).isEmpty(),
             qPrintable(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));
  }

  // A driver that SIGKILL ended leaves its work folder; the next run takes it away, and
  // never the work folder of a run that still sends.
  void nextRunRemovesWhatAKilledOneLeft()
  {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", work.path());
    const auto start = [&](QProcess& process, const QString& address) {
      process.setProcessEnvironment(environment);
      process.start(tavikp::test::buildDir() + "/bin/printjob", {"print", gcodePath, "--address", address});
      return process.waitForStarted();
    };
    const auto folders = [&] { return QDir(work.path()).entryList({"printjob-*"}, QDir::Dirs | QDir::Hidden); };
    // Killed while the printer that never reads holds its job.
    QProcess killed;
    QVERIFY(start(killed, "127.0.9.29"));
    QByteArray err;
    QVERIFY(waitForError(killed, "Waiting for the printer", &err, 60000));
    const QStringList left = folders();
    QCOMPARE(left.size(), 1);
    QCOMPARE(::kill(static_cast<pid_t>(killed.processId()), SIGKILL), 0);
    QVERIFY(tavikp::test::endsWithin(killed, 60000));
    QCOMPARE(folders(), left);
    // One that lives, holding its work folder while the printer does not read.
    QProcess living;
    QVERIFY(start(living, "127.0.9.29"));
    err.clear();
    QVERIFY(waitForError(living, "Waiting for the printer", &err, 60000));
    QStringList held = folders();
    held.removeAll(left.first());
    QCOMPARE(held.size(), 1);
    // The next run, refused before it sends anything, still clears what the killed one left.
    const Run next = [&] {
      QProcess process;
      process.setProcessEnvironment(environment);
      process.start(tavikp::test::buildDir() + "/bin/printjob", {"print", gcodePath, "--address", "127.0.9.22"});
      Run run;
      if (process.waitForFinished(120000)) run.exitCode = process.exitCode();
      return run;
    }();
    QCOMPARE(next.exitCode, 1);
    QCOMPARE(folders(), held);
    QCOMPARE(::kill(static_cast<pid_t>(living.processId()), SIGTERM), 0);
    QVERIFY(tavikp::test::endsWithin(living, 60000));
    QCOMPARE(living.exitCode(), 1);
    QVERIFY(folders().isEmpty());
  }

  // After the last byte the driver waits, however long it takes, until the printer has
  // read the job and ends its side, and says so: a printer that reads 1 KB/s and talks
  // gets every byte of a job larger than its system takes at once, and the driver exits
  // 0; one that never ends its side is waited for until Ctrl-C, which ends the driver
  // with the message that the printer may not have read the end of the job, and a reset.
  void waitsUntilThePrinterHasReadTheJob_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("endsItsSide");
    QTest::newRow("reads 1 KB/s, talks every second, stops at its first failed send") << "127.0.9.38" << true;
    QTest::newRow("never ends its side, Ctrl-C") << "127.0.9.39" << false;
  }
  void waitsUntilThePrinterHasReadTheJob()
  {
    QFETCH(QString, address);
    QFETCH(bool, endsItsSide);
    const QStringList before = fake(address).captures();
    QProcess process;
    process.start(tavikp::test::buildDir() + "/bin/printjob",
                  {"print", files.filePath("small.gcode"), "--address", address});
    QVERIFY(process.waitForStarted());
    QByteArray err;
    // Said in the shell's words: there is no Cancel button to press.
    QVERIFY2(waitForError(process, "is still reading it", &err, 60000), err.constData());
    QVERIFY2(err.contains("press Ctrl-C") && !err.contains("press Cancel"), err.constData());
    if (!endsItsSide) {
      QTest::qWait(1500);
      QCOMPARE(process.state(), QProcess::Running);
      QCOMPARE(fake(address).resetsSince(before), 0);
      QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    }
    QVERIFY(process.waitForFinished(120000));
    err += process.readAllStandardError();
    const QByteArray out = process.readAllStandardOutput();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QList<QByteArray> sent = fake(address).capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.at(0) == sized.value("small"));
    if (endsItsSide) {
      QVERIFY2(process.exitCode() == 0, err.constData());
      QVERIFY(out.contains("sent small.gcode"));
      QCOMPARE(fake(address).resetsSince(before), 0);
      return;
    }
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("printjob: " + englishText("printControl", "PrintMsg_cancelledWhileReading")),
             err.constData());
    QCOMPARE(fake(address).resetsSince(before), 1);
  }

  // A printer that resets at the end of the job, after the whole job and its end went out,
  // may or may not have kept it: one that read it all and reset at once exits 3, every
  // time, with the message that it may not have all of it; one that had half of it unread
  // in its buffer is never told sent; one that reset after half of a job larger than every
  // buffer failed (1). The printer holds what it read.
  // Three functions, so that the fifty print runs do not share one function's time limit
  // on a busy machine.
  void resetAtTheEndOfTheJob_data()
  {
    resetColumns();
    QTest::newRow("small, reads it all, resets at once") << "127.0.9.74"
                                                         << "small" << 20 << QList<int>{3} << false;
  }
  void resetAtTheEndOfTheJob() { resetAtTheEnd(); }
  void resetAtTheEndOfALargeJob_data()
  {
    resetColumns();
    QTest::newRow("large, reads it all, resets at once") << "127.0.9.74"
                                                         << "large" << 20 << QList<int>{3} << false;
  }
  void resetAtTheEndOfALargeJob() { resetAtTheEnd(); }
  void resetWithPartOfTheJobUnread_data()
  {
    resetColumns();
    QTest::newRow("small, half unread in its buffer, resets") << "127.0.9.75"
                                                              << "small" << 5 << QList<int>{1, 3} << true;
    QTest::newRow("large, half unread in its buffer, resets") << "127.0.9.76"
                                                              << "large" << 5 << QList<int>{1, 3} << true;
    QTest::newRow("huge, resets after half") << "127.0.9.77"
                                             << "huge" << 1 << QList<int>{1} << true;
  }
  void resetWithPartOfTheJobUnread() { resetAtTheEnd(); }

  // The window's printer-model checks, from the same rule and with the same texts: a
  // G-code file made for another model, or a model sliced for another model than the
  // printer reports, is refused before anything reaches the printer.
  void refusesAJobForAnotherModel_data()
  {
    QTest::addColumn<QStringList>("job");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("argument");  // the text's %1; empty: none
    QTest::newRow("G-code made for another model") << QStringList{"tp100.gcode"} << "MainMsg_DifferentModel_Gcode"
                                                   << "TP-200";
    QTest::newRow("G-code made for another model, printer model named")
        << QStringList{"tp100.gcode", "--printer", "TP-100"} << "MainMsg_DiffrentModel"
        << "";
    QTest::newRow("model sliced for another model")
        << QStringList{tavikp::test::dataDir() + "/model/box_20x10x4.stl", "--printer", "TP-100"}
        << "MainMsg_DiffrentModel"
        << "";
  }
  void refusesAJobForAnotherModel()
  {
    QFETCH(QStringList, job);
    QFETCH(QString, key);
    QFETCH(QString, argument);
    QStringList arguments{"print"};
    for (const QString& part : job) arguments << (part.endsWith(".gcode") ? files.filePath(part) : part);
    const QString address = "127.0.9.21";
    const QStringList before = fake(address).captures();

    const Run run = printjob(arguments + QStringList{"--address", address});

    QCOMPARE(run.exitCode, 1);
    QTranslator english;
    QVERIFY(english.load(tavikp::test::buildDir() + "/bin/languages/tavikp_en.qm"));
    QString text = english.translate("tavikP", key.toLatin1().constData());
    QVERIFY(!text.isEmpty());
    if (!argument.isEmpty()) text = text.arg(argument);
    QVERIFY2(run.err.contains(("printjob: " + text + "\n").toUtf8()), run.err.constData());
    QVERIFY(!run.out.contains("progress"));
    QVERIFY(!run.out.contains("slice total"));
    QCOMPARE(fake(address).capturesSince(before), QList<QByteArray>());
  }

  // The window's material checks, through the same rule and with the same texts, before
  // anything reaches the printer: each cartridge the job uses must hold the job's material.
  // A G-code file is judged by its header, a model file by its slice; a printer whose
  // bays report nothing ("NA") is refused, whatever --answer says. A job whose
  // materials the cartridges hold is sent.
  void checksTheMaterialsAsTheWindowDoes_data()
  {
    QTest::addColumn<QStringList>("job");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");       // the refusal's, in the window's context; empty: sent
    QTest::addColumn<QString>("argument");  // the text's %1; empty: none
    const QString model = tavikp::test::dataDir() + "/model/box_20x10x4.stl";
    QTest::newRow("ABS G-code, PLA cartridge") << QStringList{"tp200-ABS.gcode"} << "127.0.9.21"
                                               << "MainMsgY"
                                               << "PLA";
    QTest::newRow("PVA model, PLA cartridge") << QStringList{model, "--material", "PVA"} << "127.0.9.21"
                                              << "MainMsgK"
                                              << "";
    QTest::newRow("PLA G-code, empty bays") << QStringList{"tp200-PLA.gcode", "--answer", "yes"} << "127.0.9.43"
                                            << "MainMsgY"
                                            << "No Info.";
    QTest::newRow("model, empty bays") << QStringList{model, "--answer", "yes"} << "127.0.9.43"
                                       << "MainMsg_cartridge_not_detected"
                                       << "";
    QTest::newRow("PLA G-code, PLA cartridge") << QStringList{"tp200-PLA.gcode"} << "127.0.9.21"
                                               << ""
                                               << "";
    QTest::newRow("ABS G-code, ABS cartridge") << QStringList{"tp200-ABS.gcode"} << "127.0.9.44"
                                               << ""
                                               << "";
    QTest::newRow("ABS model, ABS cartridge") << QStringList{model, "--material", "ABS"} << "127.0.9.44"
                                              << ""
                                              << "";
  }
  void checksTheMaterialsAsTheWindowDoes()
  {
    QFETCH(QStringList, job);
    QFETCH(QString, address);
    QFETCH(QString, key);
    QFETCH(QString, argument);
    QStringList arguments{"print"};
    for (const QString& part : job) arguments << (part.endsWith(".gcode") ? files.filePath(part) : part);
    const QStringList before = fake(address).captures();

    const Run run = printjob(arguments + QStringList{"--address", address});

    if (key.isEmpty()) {
      QVERIFY2(run.exitCode == 0, run.err.constData());
      const QList<QByteArray> sent = fake(address).capturesSince(before, 1);
      QCOMPARE(sent.size(), 1);
      QVERIFY(sent.at(0).contains("\n;LAYER:0"));
      if (job.first().endsWith(".gcode")) {
        QFile file(files.filePath(job.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(sent.at(0) == file.readAll());
      }
      // The last line names what was sent, never a work file of the driver's own, gone by then.
      const QString what = job.first().endsWith(".gcode") ? job.first() : "the slice of box_20x10x4.stl";
      QVERIFY2(run.out.endsWith(QString("sent %1 to %2\n").arg(what, address).toUtf8()), run.out.constData());
      QVERIFY2(!run.out.contains("wrote ") && !run.out.contains("printjob-"), run.out.constData());
      return;
    }
    QCOMPARE(run.exitCode, 1);
    QTranslator english;
    QVERIFY(english.load(tavikp::test::buildDir() + "/bin/languages/tavikp_en.qm"));
    QString text = english.translate("tavikP", key.toLatin1().constData());
    QVERIFY(!text.isEmpty() && text != key);
    if (!argument.isEmpty()) text = text.arg(argument);
    QVERIFY2(run.err.contains(("printjob: " + text + "\n").toUtf8()), run.err.constData());
    // Said once, and nothing asked.
    QCOMPARE(run.err.count(text.toUtf8()), 1);
    QVERIFY2(!run.err.contains("[question"), run.err.constData());
    QVERIFY(!run.out.contains("progress"));
    QCOMPARE(fake(address).capturesSince(before), QList<QByteArray>());
  }

  // A G-code file goes to the printer only when the window would open and print it: one
  // the reader cannot read or that holds no move (a model file renamed, a text, an empty
  // file) is refused naming the file and why, and one made for another printer model with
  // the window's message; one without this program's header goes, as in the window, for
  // a model that does not insist on its own files. Beside each row, the window's verdict
  // through its own checks: the reader's look at the file, then the model rule.
  void sendsOnlyAGCodeFileTheWindowOpens_data()
  {
    QTest::addColumn<QString>("file");       // in the test's files, made by initTestCase or here
    QTest::addColumn<QByteArray>("bytes");   // the file's content, for one made here
    QTest::addColumn<int>("windowContent");  // what the window's look at the file finds
    QTest::addColumn<bool>("windowPrints");
    QTest::addColumn<QByteArray>("refusal");  // what printjob says; empty: sent
    QFile stl(tavikp::test::dataDir() + "/model/cube_binary.stl");
    QVERIFY(stl.open(QIODevice::ReadOnly));
    const int noMoves = int(engine::GCodeReader::Content::NoMoves);
    const int moves = int(engine::GCodeReader::Content::Moves);
    const QByteArray noMovesSaid = " holds no G-code moves: it is not a G-code file; nothing was sent\n";
    QTest::newRow("binary STL named .gcode") << "junk.gcode" << stl.readAll() << noMoves << false << noMovesSaid;
    QTest::newRow("text without moves") << "notes.gcode" << QByteArray("; a note\nM104 S200\nM140 S60\n") << noMoves
                                        << false << noMovesSaid;
    QTest::newRow("empty") << "empty.gcode" << QByteArray("") << noMoves << false << noMovesSaid;
    const int unreadable = int(engine::GCodeReader::Content::Unreadable);
    const QByteArray cannotRead = "printjob: cannot read the G-code file ";
    QTest::newRow("cannot be read") << "unreadable.gcode" << QByteArray() << unreadable << false << cannotRead;
    QTest::newRow("missing") << "missing.gcode" << QByteArray() << unreadable << false << cannotRead;
    QTest::newRow("another printer model's")
        << "tp100.gcode" << QByteArray() << moves << false << englishText("tavikP", "MainMsg_DifferentModel_Gcode");
    QTest::newRow("no header: another program's") << "job.gcode" << QByteArray() << moves << true << QByteArray();
    QTest::newRow("the printer model's") << "tp200-PLA.gcode" << QByteArray() << moves << true << QByteArray();
  }
  void sendsOnlyAGCodeFileTheWindowOpens()
  {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, windowContent);
    QFETCH(bool, windowPrints);
    QFETCH(QByteArray, refusal);
    const QString path = files.filePath(file);
    if (!bytes.isNull() && !QFileInfo::exists(path)) {
      QFile made(path);
      QVERIFY(made.open(QIODevice::WriteOnly));
      QCOMPARE(made.write(bytes), qint64(bytes.size()));
    }
    // The window's checks of a G-code file it opens, then prints for the TP-200.
    const engine::GCodeReader::Content content = engine::GCodeReader::inspect(path.toUtf8().constData());
    QCOMPARE(int(content), windowContent);
    bool windowWouldPrint = false;
    if (content == engine::GCodeReader::Content::Moves) {
      engine::GCodeExport gcodeExport;
      engine::GCodeReader reader;
      engine::GCodeFileFacts facts;
      QVERIFY(reader.read(path.toUtf8().constData(), gcodeExport, facts));
      windowWouldPrint = PrinterModelRule::refusalOfGCode(facts.gcodePrinterModel, "TP-200").isEmpty();
    }
    QCOMPARE(windowWouldPrint, windowPrints);
    const QString address = "127.0.9.21";
    const QStringList before = fake(address).captures();

    const Run run = printjob({"print", path, "--address", address});

    if (windowPrints) {
      QVERIFY2(run.exitCode == 0, run.err.constData());
      const QList<QByteArray> sent = fake(address).capturesSince(before, 1);
      QCOMPARE(sent.size(), 1);
      QVERIFY(sent.at(0) == tavikp::test::fileBytes(path));
      return;
    }
    QCOMPARE(run.exitCode, 1);
    const QByteArray said = refusal.startsWith(' ') ? "printjob: " + path.toUtf8() + refusal : refusal;
    QVERIFY2(run.err.contains(said), run.err.constData());
    if (refusal.startsWith("printjob: cannot read")) QVERIFY2(run.err.contains(path.toUtf8()), run.err.constData());
    QCOMPARE(run.err.count("printjob: "), 1);
    QVERIFY(!run.out.contains("sent "));
    QVERIFY(!run.out.contains("progress"));
    QCOMPARE(fake(address).capturesSince(before), QList<QByteArray>());
  }

  // A command line printjob cannot use ends with status 2, says why first, then shows the
  // usage, and asks no printer: the address given holds none, which a question would
  // have waited for and ended with 1.
  void commandLineRefusalSaysWhyFirst_data()
  {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("reason");
    const QString model = tavikp::test::dataDir() + "/model/box_20x10x4.stl";
    QTest::newRow("no command") << QStringList{} << QByteArray("printjob: no command is given\n");
    QTest::newRow("unknown command") << QStringList{"bogus"} << QByteArray("printjob: unknown command bogus\n");
    QTest::newRow("printer-info without a printer")
        << QStringList{"printer-info"} << QByteArray("printjob: no printer is given (ADDRESS or --usb SERIAL)\n");
    QTest::newRow("printer-info, --usb without its value")
        << QStringList{"printer-info", "--usb"} << QByteArray("printjob: --usb needs a value\n");
    QTest::newRow("unknown easy-mode preset")
        << QStringList{"print", model, "--easy", "turbo", "--address", "127.0.9.78"}
        << QByteArray("printjob: unknown easy-mode preset turbo (normal, fast, silent or fine)\n");
    QTest::newRow("unknown --answer") << QStringList{"print", model, "--answer", "maybe", "--address", "127.0.9.78"}
                                      << QByteArray("printjob: --answer takes yes or no, not \"maybe\"\n");
  }
  void commandLineRefusalSaysWhyFirst()
  {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, reason);
    const Run run = printjob(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(reason), run.err.constData());
    QVERIFY2(run.err.mid(reason.size()).startsWith("usage: printjob "), run.err.constData());
    QCOMPARE(run.err.count("printjob: "), 1);
    QVERIFY(run.out.isEmpty());
  }

  // Ctrl-C while the job waits for a printer whose SNMP agent went silent after the
  // security question ends the driver within about a second (the library's own wait is
  // six seconds a question), cancelled, with nothing sent.
  void ctrlCEndsASilentQuestionWithinASecond()
  {
    const QString address = "127.0.9.31";
    const QStringList before = fake(address).captures();
    QProcess process;
    process.start(tavikp::test::buildDir() + "/bin/printjob", {"print", gcodePath, "--address", address});
    QVERIFY(process.waitForStarted());
    QByteArray err;
    QVERIFY(waitForError(process, "Preparing the print job", &err, 30000));
    // Past the connection, into the state question.
    QTest::qWait(500);
    QCOMPARE(process.state(), QProcess::Running);
    QElapsedTimer interrupted;
    interrupted.start();
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(30000));
    const qint64 elapsed = interrupted.elapsed();
    err += process.readAllStandardError();
    QVERIFY2(elapsed < 1500, qPrintable(QString::number(elapsed)));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("printjob: " + englishText("printControl", "PrintMsgF")), err.constData());
    QVERIFY(!process.readAllStandardOutput().contains("progress"));
    for (const QByteArray& sent : fake(address).capturesSince(before)) QCOMPARE(sent, QByteArray());
  }

  // The first print in a fresh home folder writes its log: the data folder is made first.
  void printWritesItsLogInAFreshHome()
  {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    environment.insert("XDG_DATA_HOME", home.path() + "/.local/share");
    process.setProcessEnvironment(environment);
    process.start(tavikp::test::buildDir() + "/bin/printjob", {"print", gcodePath, "--address", "127.0.9.21"});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);
    const QStringList logs = tavikp::test::filesUnder(home.path(), {"printjob.log"});
    QCOMPARE(logs.size(), 1);
    QFile log(logs.first());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("(PrintMsgG) print file sent."));
  }

  // A model file is sliced when the job asks for it and its G-code is sent; the question
  // about short filament is answered from the command line.
  void slicesAModelFirst_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("enough filament") << "127.0.9.21"
                                     << "no" << 0;
    QTest::newRow("short, answered yes") << "127.0.9.24"
                                         << "yes" << 0;
    QTest::newRow("short, answered no") << "127.0.9.24"
                                        << "no" << 1;
  }
  void slicesAModelFirst()
  {
    QFETCH(QString, address);
    QFETCH(QString, answer);
    QFETCH(int, exitCode);
    const QStringList before = fake(address).captures();

    const Run run = printjob({"print", tavikp::test::dataDir() + "/model/box_20x10x4.stl", "--printer", "TP-200",
                              "--address", address, "--answer", answer});

    QVERIFY2(run.exitCode == exitCode, run.err.constData());
    QVERIFY(run.out.contains("slice total"));
    QCOMPARE(run.err.contains("[question, answered"), address == "127.0.9.24");
    const QList<QByteArray> sent = fake(address).capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    if (exitCode == 0) {
      QVERIFY(sent.at(0).contains("\n;LAYER:0"));
      QVERIFY(run.out.contains("progress 100%"));
    } else {
      QCOMPARE(sent.at(0), QByteArray());
      // A job the user chose not to print is broken off, not closed as an empty one.
      QCOMPARE(fake(address).resetsSince(before), 1);
      // The question was asked once; the refusal that follows says what its answer did and
      // asks nothing.
      QCOMPARE(run.err.count(englishText("printControl", "PrintMsgC")), 1);
      const QList<QByteArray> lines = run.err.trimmed().split('\n');
      QVERIFY2(lines.last().startsWith("printjob: not sent: ") && !lines.last().endsWith("?"), run.err.constData());
    }
  }

  // Without --printer a model file is sliced for the printer's own model: the job is the
  // very job that naming that model would send.
  void slicesForThePrintersOwnModel()
  {
    const QString address = "127.0.9.21";
    const QString model = tavikp::test::dataDir() + "/model/box_20x10x4.stl";
    QStringList before = fake(address).captures();
    const Run named = printjob({"print", model, "--printer", "TP-200", "--address", address});
    QVERIFY2(named.exitCode == 0, named.err.constData());
    const QList<QByteArray> namedJob = fake(address).capturesSince(before, 1);
    QCOMPARE(namedJob.size(), 1);

    before = fake(address).captures();
    const Run own = printjob({"print", model, "--address", address});
    QVERIFY2(own.exitCode == 0, own.err.constData());
    QVERIFY(own.out.contains("slice total"));
    const QList<QByteArray> ownJob = fake(address).capturesSince(before, 1);
    QCOMPARE(ownJob.size(), 1);
    QVERIFY(ownJob.at(0).contains("\n;LAYER:0"));
    QVERIFY(ownJob.at(0) == namedJob.at(0));
  }

  // What cannot name one printer model for the job is refused before anything reaches
  // the printer: --printer given twice, for a model file or a G-code file, a model file
  // without --printer for a printer that names no model, and --printer naming a model not
  // installed, which lists the installed ones.
  void refusesAJobWithoutOneModel_data()
  {
    QTest::addColumn<QStringList>("job");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    const QString model = tavikp::test::dataDir() + "/model/box_20x10x4.stl";
    QTest::newRow("model file, --printer twice") << QStringList{model, "--printer", "TP-200", "--printer", "TP-100"}
                                                 << "127.0.9.21" << 2 << "--printer is given more than once";
    QTest::newRow("model file, the printer's own model named twice")
        << QStringList{model, "--printer", "TP-100", "--printer", "TP-200"} << "127.0.9.21" << 2
        << "--printer is given more than once";
    QTest::newRow("G-code file, --printer twice")
        << QStringList{"job.gcode", "--printer", "TP-200", "--printer", "TP-100"} << "127.0.9.21" << 2
        << "--printer is given more than once";
    QTest::newRow("model file, printer that names no model")
        << QStringList{model} << "127.0.9.42" << 1 << "name it with --printer FOLDER";
    const QString notInstalled = "printjob: no printer model TP-999 is installed here; installed: TP-100, TP-200\n";
    QTest::newRow("model file, --printer not installed")
        << QStringList{model, "--printer", "TP-999"} << "127.0.9.21" << 1 << notInstalled;
    QTest::newRow("G-code file, --printer not installed")
        << QStringList{"job.gcode", "--printer", "TP-999"} << "127.0.9.21" << 1 << notInstalled;
    QTest::newRow("model file, --printer not installed, printer that names no model")
        << QStringList{model, "--printer", "TP-999"} << "127.0.9.42" << 1 << notInstalled;
    // A folder name, never a path: the installed folder must not be reached another way.
    for (const char* path : {"", "../TP-200", "/TP-200", "profile/TP-200", ".."})
      QTest::newRow(qPrintable(QString("G-code file, --printer \"%1\"").arg(path)))
          << QStringList{"job.gcode", "--printer", path} << "127.0.9.21" << 2
          << QString("printjob: --printer takes the name of a printer-model folder, not \"%1\"\n").arg(path);
  }
  void refusesAJobWithoutOneModel()
  {
    QFETCH(QStringList, job);
    QFETCH(QString, address);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QStringList arguments{"print"};
    for (const QString& part : job) arguments << (part == "job.gcode" ? gcodePath : part);
    const QStringList before = fake(address).captures();

    const Run run = printjob(arguments + QStringList{"--address", address});

    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(said.toUtf8()), run.err.constData());
    QVERIFY(!run.out.contains("progress"));
    QVERIFY(!run.out.contains("slice total"));
    QCOMPARE(fake(address).capturesSince(before), QList<QByteArray>());
  }

  // A damaged printer-model folder is named, whether --printer names it or the printer
  // reports it: one whose machine file is emptied or garbled, or whose list of its
  // printers is missing, empty or another model's (then the printer's model leads to no
  // folder, and the folder that would be its own is named, not "another model"). No
  // message keeps a %1 unfilled; nothing reaches the printer. The driver runs from an
  // installation of its own, so that the damage shows to no other test.
  void namesADamagedPrinterModelFolder_data()
  {
    // "emptied", "garbled", "no list", "empty list", "foreign list", or "empty folder" (no file at all)
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("job");  // "job.gcode" or "model"
    QTest::addColumn<bool>("named");   // --printer TP-200, else the printer's own model
    for (const char* damage : {"emptied", "garbled", "no list"})
      for (const char* job : {"job.gcode", "model"})
        QTest::newRow(qPrintable(QString("%1, %2, --printer").arg(damage, job))) << damage << job << true;
    QTest::newRow("emptied, job.gcode, the printer's own") << "emptied"
                                                           << "job.gcode" << false;
    QTest::newRow("garbled, model, the printer's own") << "garbled"
                                                       << "model" << false;
    for (const char* damage : {"no list", "empty list", "foreign list"})
      for (const char* job : {"job.gcode", "model"})
        QTest::newRow(qPrintable(QString("%1, %2, the printer's own").arg(damage, job))) << damage << job << false;
    QTest::newRow("empty folder, job.gcode, the printer's own") << "empty folder"
                                                                << "job.gcode" << false;
    QTest::newRow("empty folder, model, --printer") << "empty folder"
                                                    << "model" << true;
  }
  void namesADamagedPrinterModelFolder()
  {
    QFETCH(QString, damage);
    QFETCH(QString, job);
    QFETCH(bool, named);
    const QString bin = tavikp::test::buildDir() + "/bin";
    QTemporaryDir installation(tavikp::test::buildDir() + "/damaged-printjob-XXXXXX");
    QVERIFY(installation.isValid());
    const QString tool = installation.filePath("printjob");
    QVERIFY(::link(QFile::encodeName(bin + "/printjob").constData(), QFile::encodeName(tool).constData()) == 0 ||
            (QFile::copy(bin + "/printjob", tool) &&
             QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner)));
    QVERIFY(QFile::copy(bin + "/Config.xml", installation.filePath("Config.xml")));
    QVERIFY(QFile::link(bin + "/languages", installation.filePath("languages")));
    for (const QString model : {"TP-100", "TP-200"}) {
      const QString folder = installation.filePath("profile/" + model);
      QVERIFY(QDir().mkpath(folder));
      for (const QString& file : QDir(bin + "/profile/" + model).entryList(QDir::Files))
        QVERIFY(QFile::copy(bin + "/profile/" + model + '/' + file, folder + '/' + file));
    }
    const QString folder = installation.filePath("profile/TP-200");
    if (damage == "no list") {
      QVERIFY(QFile::remove(folder + "/list.ini"));
    } else if (damage == "empty folder") {
      for (const QString& file : QDir(folder).entryList(QDir::Files)) QVERIFY(QFile::remove(folder + '/' + file));
    } else if (damage.endsWith("list")) {
      QFile list(folder + "/list.ini");
      QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
      if (damage == "foreign list") QVERIFY(list.write("TP-100\nTarvel TP-100\n") > 0);
    } else {
      QFile machine(folder + "/machine_setting_value.ini");
      QVERIFY(machine.open(QIODevice::WriteOnly | QIODevice::Truncate));
      if (damage == "garbled") QVERIFY(machine.write("\x7f\x01%1 %2 garbage\nno: key: here\n") > 0);
    }
    const QString address = "127.0.9.21";
    const QStringList before = fake(address).captures();
    QStringList arguments{"print", job == "model" ? tavikp::test::dataDir() + "/model/box_20x10x4.stl" : gcodePath,
                          "--address", address};
    if (named)
      arguments << "--printer"
                << "TP-200";
    QProcess process;
    process.start(tool, arguments);
    QVERIFY(process.waitForFinished(120000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 1, err.constData());
    // What is wrong, by name: the file that is missing, or what its content lacks.
    const QByteArray fault = damage == "no list"      ? "list.ini is missing"
                             : damage == "empty list" ? "list.ini names no printer"
                             : damage == "empty folder"
                                 ? "machine_setting_value.ini is missing"
                                 : "machine_setting_value.ini gives no usable number of cartridges";
    const QByteArray damaged = "its folder " + QFile::encodeName(folder) + " is damaged (" + fault +
                               "); installing the program again puts its printer models back whole\n";
    QByteArray said = "printjob: the printer model TP-200 could not be loaded: " + damaged;
    if (!named && damage != "emptied" && damage != "garbled")
      said =
          "printjob: the printer reports the model \"Tarvel TP-200\", which no printer model installed here names: " +
          (damage == "foreign list"
               ? "the list.ini of its folder " + QFile::encodeName(folder) + " does not name \"Tarvel TP-200\"\n"
               : damaged);
    // Said once.
    QCOMPARE(err.count("printjob: "), 1);
    QVERIFY2(err.contains(said), err.constData());
    QVERIFY2(!err.contains(englishText("tavikP", "MainMsg_DiffrentModel")), err.constData());
    QVERIFY2(!QRegularExpression("%[0-9]").match(QString::fromUtf8(err)).hasMatch(), err.constData());
    QVERIFY(!process.readAllStandardOutput().contains("progress"));
    QCOMPARE(fake(address).capturesSince(before), QList<QByteArray>());
    // Nor is it listed among the installed models.
    process.start(tool, {"print", gcodePath, "--address", address, "--printer", "TP-999"});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 1);
    // A list of another model's printers still makes an installed model.
    const QByteArray installed = damage == "foreign list" ? "TP-100, TP-200" : "TP-100";
    QVERIFY2(process.readAllStandardError().contains(
                 "printjob: no printer model TP-999 is installed here; installed: " + installed + "\n"),
             qPrintable(damage));
  }

  // A signal while the model is sliced ends the driver as the signal ends a program, once
  // the slice has stopped as its Cancel would, says so on standard error and in its log,
  // and leaves neither its work folder nor a temporary G-code file in the data folder;
  // nothing reaches the printer. Each signal comes as the job's work folder is made,
  // before the slice writes anything, and again once the slice writes its layers into its
  // temporary G-code; a second signal soon after changes nothing. A layer of forty
  // thousand islands does not hold the end either.
  void signalWhileSlicingLeavesNoWorkFolder_data()
  {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("moment");    // "work folder" or "temporary G-code"
    QTest::addColumn<bool>("manyIslands");  // one layer of very many islands, else many layers
    QTest::addColumn<int>("second");        // a signal once the first is taken; 0: none
    const std::pair<const char*, int> kinds[] = {
        {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}, {"SIGQUIT", SIGQUIT}, {"SIGPIPE", SIGPIPE}};
    for (const char* moment : {"work folder", "temporary G-code"})
      for (const auto& [name, number] : kinds)
        QTest::newRow(qPrintable(QString("%1, %2").arg(name, moment))) << number << QString(moment) << false << 0;
    QTest::newRow("SIGTERM, work folder, very many islands") << int(SIGTERM) << "work folder" << true << 0;
    QTest::newRow("SIGTERM, then SIGINT, temporary G-code")
        << int(SIGTERM) << "temporary G-code" << false << int(SIGINT);
    QTest::newRow("SIGHUP, then SIGTERM, work folder") << int(SIGHUP) << "work folder" << false << int(SIGTERM);
  }
  void signalWhileSlicingLeavesNoWorkFolder()
  {
    QFETCH(int, signal);
    QFETCH(QString, moment);
    QFETCH(bool, manyIslands);
    QFETCH(int, second);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // Hundreds of layers of a thousand islands each: each step of their slice, the
    // writing of the layers' G-code too, lasts well beyond the signal. Or a few layers of
    // forty thousand islands, whose steps take minutes each.
    std::vector<tavikp::test::Box> boxes;
    if (manyIslands)
      for (int i = 0; i < 40000; ++i) boxes.push_back({double(i % 200), double(i / 200), 0, 0.5, 0.5, 0.5});
    else
      for (int i = 0; i < 1024; ++i) boxes.push_back({double(i % 32) * 2, double(i / 32) * 2, 0, 1, 1, 80});
    const QString model = temporary.filePath("pillars.stl");
    QVERIFY(tavikp::test::writeBinaryBoxes(model, boxes));
    const QString work = temporary.filePath("tmp");
    QVERIFY(QDir().mkpath(work));
    // The data folder, where the slice keeps its temporary G-code, lies in this home.
    const QString home = temporary.filePath("home");
    QVERIFY(QDir().mkpath(home));
    const auto temporaryGCode = [&home] { return tavikp::test::filesUnder(home, {"*.tempGcodeI", "*.tempGcodeF"}); };
    const QString address = "127.0.9.21";
    const QStringList before = fake(address).captures();

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", work);
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    process.setProcessEnvironment(environment);
    process.start(tavikp::test::buildDir() + "/bin/printjob",
                  {"print", model, "--printer", "TP-200", "--address", address});
    QVERIFY(process.waitForStarted());
    // The work folder is made just before the job starts, and the job slices first.
    // Waits grown by the build's slowdown, that end with the job as well.
    if (moment == "work folder")
      QVERIFY(tavikp::test::reachedWhileRunning(
          process, [&] { return !QDir(work).isEmpty(); }, 60000));
    else
      QVERIFY2(tavikp::test::reachedWhileRunning(
                   process, [&] { return temporaryGCode().join(' ').contains(".tempGcodeI"); }, 120000),
               process.readAllStandardError().constData());
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    if (second != 0) QVERIFY(tavikp::test::signalAfterTaken(process, signal, second));
    QVERIFY(tavikp::test::endsWithin(process, tavikp::test::slowBuildMs(60000)));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), signal);
    QVERIFY2(!out.contains("slice total"), out.constData());
    const QByteArray said = "printjob: stopped by signal " + QByteArray::number(signal) + " (";
    QVERIFY2(err.contains(said), err.constData());
    QVERIFY2(!err.contains("failed"), err.constData());
    const QStringList logs = tavikp::test::filesUnder(home, {"printjob.log"});
    QCOMPARE(logs.size(), 1);
    QFile log(logs.first());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(said));
    QVERIFY2(QDir(work).isEmpty(), qPrintable(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));
    QVERIFY2(temporaryGCode().isEmpty(), qPrintable(temporaryGCode().join(' ')));
    for (const QByteArray& sent : fake(address).capturesSince(before)) QCOMPARE(sent, QByteArray());
  }
};

TAVIKP_REGISTER_TEST(PrintCommandTest);
#include "PrintCommandTest.moc"
