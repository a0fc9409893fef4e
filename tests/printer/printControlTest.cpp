#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "printer/NetworkConnection.h"
#include "printer/PrintJobHost.h"
#include "printer/SecurityPrint.h"
#include "printer/printControl.h"
#include "tests/printer/FakePrinter.h"
#include "tests/printer/SnmpTiming.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <memory>
#include <vector>

namespace {

// This class's fake printers live in 127.0.9.1 to 127.0.9.20, 127.0.9.36, 127.0.9.37,
// 127.0.9.40, 127.0.9.41 and 127.0.9.71 to 127.0.9.73; no other test uses them.
const char salt[] = "JOBTESTSALT0042";
const char password[] = "job-password";

// Job sizes: small and large as users send them; huge beyond what the system's buffers
// on both sides take at once (at most 32 MB received, 4 MB sent).
const qint64 smallJob = 20000;
const qint64 largeJob = 4 * 1024 * 1024;
const qint64 hugeJob = 80 * 1024 * 1024;

const char hrPrinterStatus[] = "1.3.6.1.2.1.25.3.5.1.1.1";
const char freeMemory[] = "1.3.6.1.4.1.48213.1.1.7.0";

// The window of a job: answers its requests as the test sets it up and records, in
// order, everything the job asks of it.
class RecordingHost : public QObject, public PrintJobHost {
public:
  printControl* job = nullptr;
  bool sliceResult = true;     // what a slicing request reports
  bool answersSlicing = true;  // false: the window never answers a slicing request
  bool answer = false;         // the answer to every question
  QStringList events;
  std::function<void(const QString&)> onJobMessage;  // called for each message of the job's box
  std::function<void(int)> onProgress;               // called for each progress value

  QObject* hostObject() override { return this; }
  void SliceForPrint() override
  {
    events << "slice";
    if (!answersSlicing) return;
    job->sliceSucceeded.store(sliceResult, std::memory_order_release);
    job->requestDone.store(true, std::memory_order_release);
  }
  void setDialogExec(QString message, int type, bool ok, bool cancel, bool yes, bool no, bool delay) override
  {
    record("question", message, type, ok, cancel, yes, no, delay);
    job->answerYes.store(answer, std::memory_order_release);
    job->requestDone.store(true, std::memory_order_release);
  }
  void setDialogContents(QString message, int type, bool ok, bool cancel, bool yes, bool no, bool delay) override
  {
    record("new", message, type, ok, cancel, yes, no, delay);
  }
  void setLayerViewerMode() override { events << "layer view"; }
  void showJobMessage(const QString& message, MessageKind kind, MessageButtons buttons) override
  {
    record("box", message, static_cast<int>(kind), buttons.testFlag(MessageButton::Ok),
           buttons.testFlag(MessageButton::Cancel), buttons.testFlag(MessageButton::Yes),
           buttons.testFlag(MessageButton::No), buttons.testFlag(MessageButton::Busy));
    if (onJobMessage) onJobMessage(message);
  }
  void setJobProgress(int percent) override
  {
    events << QString("progress %1").arg(percent);
    if (onProgress) onProgress(percent);
  }
  void closeJobMessage() override { events << "close"; }

  QList<int> progress() const
  {
    QList<int> values;
    for (const QString& event : events) {
      if (event.startsWith("progress ")) values << event.mid(9).toInt();
    }
    return values;
  }

private:
  void record(const char* where, const QString& message, int type, bool ok, bool cancel, bool yes, bool no, bool delay)
  {
    QStringList extras;
    if (ok) extras << "ok";
    if (cancel) extras << "cancel";
    if (yes) extras << "yes";
    if (no) extras << "no";
    if (delay) extras << "spinner";
    events << QString("%1 %2 %3 %4").arg(where, message).arg(type).arg(extras.join(','));
  }
};

// Bytes of a G-code-like text, line after line, cut to exactly size bytes.
QByteArray gcodeBytes(qint64 size)
{
  QByteArray bytes;
  bytes.reserve(static_cast<int>(size) + 32);
  for (int line = 0; bytes.size() < size; ++line)
    bytes += "G1 X" + QByteArray::number(line % 200) + " Y" + QByteArray::number(line) + " E0.0421\n";
  bytes.truncate(static_cast<int>(size));
  return bytes;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
  return path;
}

}  // namespace

// A print job on the network road against fake printers: what reaches the printer's job
// port, the progress, the refusals and their messages, Cancel, and the window closing.
class printControlTest : public QObject {
  Q_OBJECT

  std::vector<std::unique_ptr<FakePrinter>> fakes;
  QTemporaryDir files;

  const FakePrinter* fake(const QString& address) const
  {
    for (const auto& printer : fakes) {
      if (printer->address() == address) return printer.get();
    }
    return nullptr;
  }

  // A job for the address with the window's fields as the main window fills them.
  std::unique_ptr<printControl> makeJob(RecordingHost& host, const QString& address, const QString& file)
  {
    auto job = std::make_unique<printControl>();
    host.job = job.get();
    job->connectHost(&host);
    job->connectionType = "Network";
    job->printerAddress = address;
    job->jobFilePath = file;
    job->layerViewerMode = true;
    job->filamentNeeded = {1000.0, 0.0};
    job->usedCartridges = {0};
    return job;
  }

  // Starts a job for the printer whose SNMP agent never answers and waits until it is
  // inside its first question; false when it does not get there.
  bool startIntoASilentQuestion(printControl& job, RecordingHost& host)
  {
    job.start();
    if (!QTest::qWaitFor([&host] { return host.events.contains("box PrintMsgA 0 cancel,spinner"); }, 30000))
      return false;
    // Past the connection, into the state question.
    QTest::qWait(500);
    return job.isRunning();
  }

  // Runs the job to its end, delivering everything it sent to the window.
  static bool runJob(printControl& job)
  {
    job.start();
    const bool finished = QTest::qWaitFor([&job] { return job.isFinished(); }, 120000);
    QCoreApplication::sendPostedEvents();
    return finished;
  }

private slots:
  void initTestCase()
  {
    // The log is written only when its folder exists when it is first used.
    PathFinder::CreateApplicationLocationDirectory();
    const QString reason = FakePrinter::cannotRunReason();
    if (!reason.isEmpty()) QSKIP(qPrintable(reason));
    if (!NetworkConnection().checkNetwork())
      QSKIP("this machine has no IPv4 network, so every job stops before connecting");
    QVERIFY(files.isValid());
    SettingsStore::setValue(SecurityPrint::saltKey, salt);

    QProcessEnvironment secure;
    secure.insert("FAKEPRINTER_SALT", salt);
    secure.insert("FAKEPRINTER_PASSWORD", password);
    const auto with = [](const QString& extra) {
      QProcessEnvironment environment;
      environment.insert("FAKEPRINTER_EXTRA", extra);
      return environment;
    };
    const auto status = [&](int code) { return with(QString("%1 integer %2").arg(hrPrinterStatus).arg(code)); };
    QProcessEnvironment stall;
    stall.insert("FAKEPRINTER_STALL", "1");
    const auto peer = [](const QString& kind) {
      QProcessEnvironment environment;
      environment.insert("FAKEPRINTER_PEER", kind);
      return environment;
    };
    QProcessEnvironment silentAgent;
    silentAgent.insert("FAKEPRINTER_SNMP", "silent");
    const QList<std::tuple<const char*, const char*, QProcessEnvironment>> printers = {
        {"127.0.9.1", "ready", {}},
        {"127.0.9.2", "secure", secure},
        {"127.0.9.3", "ready", status(6)},
        {"127.0.9.4", "ready", status(7)},
        {"127.0.9.5", "ready", status(1)},
        {"127.0.9.6", "ready", status(2)},
        {"127.0.9.7", "ready", status(5)},
        {"127.0.9.8", "ready", with(QString("%1 integer 2").arg(freeMemory))},
        {"127.0.9.9", "busy", {}},
        {"127.0.9.10", "ready", stall},
        {"127.0.9.11", "ready", with(QString("%1 integer 2000").arg(freeMemory))},
        // A small receive buffer: its system holds little beyond the 1 KB read, so most of
        // a job of any size is still unacknowledged when it ends the connection.
        {"127.0.9.12", "ready", peer("close:1024,rcvbuf:4096")},
        {"127.0.9.13", "ready", peer("reset:1024,rcvbuf:4096")},
        {"127.0.9.14", "ready", peer("slow:2000000")},
        {"127.0.9.15", "ready", peer("handshake:300")},
        {"127.0.9.16", "ready", silentAgent},
        // Figures whose difference overflows an int: -2 m long, 2147483647 m used.
        {"127.0.9.17", "ready",
         with("1.3.6.1.4.1.48213.3.2.0 string -2:800\n1.3.6.1.4.1.48213.3.3.0 string 2147483647:0")},
        {"127.0.9.18", "ready", peer("slow:50000")},
        {"127.0.9.20", "ready", peer("resetafter:500")},
        // Reads 1 KB a second and says something every second; its system acknowledges
        // about 12 KB ahead of what it has read.
        {"127.0.9.36", "ready", peer("slow:1000,chatter:1000,rcvbuf:8192")},
        // Reads the whole job at once, then talks on and never ends its side.
        {"127.0.9.37", "ready", peer("chatter:200,hold:1")},
        // Reads the whole job and resets at once after the end, mostly before its system
        // has sent the delayed acknowledgement of the last bytes and the end.
        {"127.0.9.40", "ready", peer("resetafter:0")},
        // Reads half of the huge job, then resets: more than its buffers hold is unsent.
        {"127.0.9.71", "ready", peer(QString("reset:%1").arg(hugeJob / 2))},
        // Its system takes the rest of the job and the end into its buffer while its
        // program reads half; then it resets, throwing the unread half away.
        {"127.0.9.72", "ready", peer("resetunread:10000")},
        {"127.0.9.73", "ready", peer(QString("resetunread:%1,rcvbuf:4194304").arg(largeJob / 2))},
        // Reads the whole job, then says nothing and keeps its side open for 6 s.
        {"127.0.9.41", "ready", peer("quiet:6000")},
    };
    for (const auto& [address, variant, environment] : printers)
      fakes.push_back(std::make_unique<FakePrinter>(address, variant, environment));
    QString error;
    QVERIFY2(FakePrinter::startAll(fakes, &error), qPrintable(error));
  }

  void cleanupTestCase()
  {
    FakePrinter::stopAll(fakes);
    fakes.clear();
  }

  void init() { SettingsStore::setValue("admin", QString()); }

  // The printer receives the file byte for byte, after the 42-byte security block when
  // the job has a digest, with truncated percentages as progress.
  void streamsTheFileToThePrinter_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("secure");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sliceFirst");
    QTest::addColumn<std::vector<double>>("needed");
    QTest::addColumn<std::vector<int>>("used");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questions");

    const std::vector<double> little{1000.0, 1000.0};
    QTest::newRow("plain") << "127.0.9.1" << false << qint64(1000000) << false << little << std::vector<int>{0, 1}
                           << false << 0;
    QTest::newRow("security print") << "127.0.9.2" << true << qint64(1000000) << false << little << std::vector<int>{0}
                                    << false << 0;
    QTest::newRow("sliced first") << "127.0.9.1" << false << qint64(300000) << true << little << std::vector<int>{0}
                                  << false << 0;
    QTest::newRow("empty file") << "127.0.9.1" << false << qint64(0) << false << little << std::vector<int>{0} << false
                                << 0;
    QTest::newRow("empty file, security print")
        << "127.0.9.2" << true << qint64(0) << false << little << std::vector<int>{0} << false << 0;
    // The ready printer has 750 m left in cartridge 0 and 800 m in cartridge 1.
    QTest::newRow("filament exactly enough")
        << "127.0.9.1" << false << qint64(1000) << false << std::vector<double>{750000.0, 800000.0}
        << std::vector<int>{0, 1} << false << 0;
    QTest::newRow("two short, yes to the first")
        << "127.0.9.1" << false << qint64(1000) << false << std::vector<double>{750001.0, 800001.0}
        << std::vector<int>{0, 1} << true << 1;
    QTest::newRow("printing printer") << "127.0.9.9" << false << qint64(1000) << false << little << std::vector<int>{0}
                                      << false << 0;
    QTest::newRow("file of exactly the free megabytes")
        << "127.0.9.8" << false << qint64(2999999) << false << little << std::vector<int>{0} << false << 0;
  }
  void streamsTheFileToThePrinter()
  {
    QFETCH(QString, address);
    QFETCH(bool, secure);
    QFETCH(qint64, size);
    QFETCH(bool, sliceFirst);
    QFETCH(std::vector<double>, needed);
    QFETCH(std::vector<int>, used);
    QFETCH(bool, answer);
    QFETCH(int, questions);

    const QByteArray content = gcodeBytes(size);
    const QString path = writeFile(files, QString("stream-%1.gcode").arg(QTest::currentDataTag()), content);
    QVERIFY(!path.isEmpty());
    RecordingHost host;
    host.answer = answer;
    auto job = makeJob(host, address, path);
    job->layerViewerMode = !sliceFirst;
    job->filamentNeeded = needed;
    job->usedCartridges = used;
    const QString digest = SecurityPrint::digest(password);
    if (secure) job->passwordHash = digest;
    const QStringList before = fake(address)->captures();

    QVERIFY(runJob(*job));

    QCOMPARE(job->outcomeKey, QString("PrintMsgG"));
    const QList<QByteArray> sent = fake(address)->capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    const QByteArray expected = secure ? ";PASSWORD:" + digest.toLatin1() + content : content;
    if (secure) QCOMPARE(sent.at(0).left(42), QByteArray(";PASSWORD:") + digest.toLatin1());
    QCOMPARE(sent.at(0).size(), expected.size());
    QVERIFY(sent.at(0) == expected);
    // Truncated percentages of what the printer acknowledged, rising to 100; none for an
    // empty file.
    const QList<int> progress = host.progress();
    QCOMPARE(progress.isEmpty(), size == 0);
    for (int i = 0; i < progress.size(); ++i) {
      QVERIFY2(progress.at(i) > (i == 0 ? 0 : progress.at(i - 1)), qPrintable(host.events.join('|')));
      QVERIFY(progress.at(i) <= 100);
    }
    if (size > 0) QCOMPARE(progress.last(), 100);
    QCOMPARE(host.events.filter("question PrintMsgC 4 yes,no").size(), questions);
    QCOMPARE(host.events.contains("slice"), sliceFirst);
    QCOMPARE(host.events.contains("layer view"), sliceFirst);
    QVERIFY(host.events.contains("box PrintMsgD 5 cancel"));
    QCOMPARE(host.events.last(), QString("box PrintMsgG 1 ok"));
  }

  // Every refusal shows its message, and not one byte of the job reaches the printer.
  void refusesWithoutSendingAByte_data()
  {
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("address");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sliceFails");
    QTest::addColumn<std::vector<double>>("needed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("lastEvent");

    const std::vector<double> little{1000.0, 1000.0};
    const auto alert = [](const char* key) { return QString("box %1 2 ok").arg(key); };
    QTest::newRow("bed levelling") << "Network"
                                   << "127.0.9.3" << qint64(1000) << false << little << "MainMsg_bedLevelling_req"
                                   << alert("MainMsg_bedLevelling_req");
    QTest::newRow("nozzle calibration") << "Network"
                                        << "127.0.9.4" << qint64(1000) << false << little << "MainMsg_nozzleCalib_req"
                                        << alert("MainMsg_nozzleCalib_req");
    QTest::newRow("status other") << "Network"
                                  << "127.0.9.5" << qint64(1000) << false << little << "MainMsgX" << alert("MainMsgX");
    QTest::newRow("status unknown") << "Network"
                                    << "127.0.9.6" << qint64(1000) << false << little << "MainMsgL"
                                    << alert("MainMsgL");
    QTest::newRow("status down") << "Network"
                                 << "127.0.9.7" << qint64(1000) << false << little << "MainMsgL" << alert("MainMsgL");
    QTest::newRow("memory short") << "Network"
                                  << "127.0.9.8" << qint64(3000000) << false << little << "PrintMsgI"
                                  << alert("PrintMsgI");
    // 2^31 + 2^20 bytes: 2148 megabytes against 2000 free; a 32-bit count would be negative.
    QTest::newRow("memory short, file over 2 GiB")
        << "Network"
        << "127.0.9.11" << (qint64(1) << 31) + (1 << 20) << false << little << "PrintMsgI" << alert("PrintMsgI");
    QTest::newRow("filament short, no") << "Network"
                                        << "127.0.9.1" << qint64(1000) << false << std::vector<double>{750001.0, 0.0}
                                        << "PrintMsgC"
                                        << "close";
    QTest::newRow("filament figures that overflow")
        << "Network"
        << "127.0.9.17" << qint64(1000) << false << std::vector<double>{1.0, 0.0} << "PrintMsgC"
        << "close";
    QTest::newRow("cartridge the printer lacks")
        << "Network"
        << "127.0.9.2" << qint64(1000) << false << std::vector<double>{0.0, 1.0} << "PrintMsgC"
        << "close";
    QTest::newRow("slice failed") << "Network"
                                  << "127.0.9.1" << qint64(1000) << true << little << "PrintMsgB"
                                  << "box PrintMsgB 3 ok";
    QTest::newRow("unreadable file") << "Network"
                                     << "127.0.9.1" << qint64(-1) << false << little << "PrintMsg_fileUnreadable"
                                     << "box PrintMsg_fileUnreadable 3 ok";
    QTest::newRow("nothing listening") << "Network"
                                       << "127.0.9.19" << qint64(1000) << false << little << "PrintMsgB"
                                       << "box PrintMsgB 3 ok";
    QTest::newRow("no USB printer with that serial")
        << "USB"
        << "NO-SUCH-SERIAL" << qint64(1000) << false << little << "PrintMsgH" << alert("PrintMsgH");
    QTest::newRow("no printer chosen") << ""
                                       << "127.0.9.1" << qint64(1000) << false << little << "PrintMsgA"
                                       << "box PrintMsgA 0 cancel,spinner";
  }
  void refusesWithoutSendingAByte()
  {
    QFETCH(QString, connection);
    QFETCH(QString, address);
    QFETCH(qint64, size);
    QFETCH(bool, sliceFails);
    QFETCH(std::vector<double>, needed);
    QFETCH(QString, key);
    QFETCH(QString, lastEvent);

    QString path;
    if (size < 0) {
      path = files.filePath("no-such-file.gcode");
    } else {
      path = files.filePath(QString("refused-%1.gcode").arg(QTest::currentDataTag()));
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const QByteArray head = gcodeBytes(std::min<qint64>(size, 4096));
      QCOMPARE(file.write(head), qint64(head.size()));
      QVERIFY(file.resize(size));  // sparse beyond the head
    }
    RecordingHost host;
    host.answer = false;
    host.sliceResult = !sliceFails;
    auto job = makeJob(host, address, path);
    job->connectionType = connection;
    job->layerViewerMode = false;
    job->filamentNeeded = needed;
    job->usedCartridges = {0, 1};
    const FakePrinter* printer = fake(address);
    const QStringList before = printer ? printer->captures() : QStringList();

    QVERIFY(runJob(*job));

    QCOMPARE(job->outcomeKey, key);
    QVERIFY(!host.events.isEmpty());
    QCOMPARE(host.events.last(), lastEvent);
    QVERIFY(host.progress().isEmpty());
    QVERIFY(!host.events.contains("box PrintMsgD 5 cancel"));
    if (printer) {
      for (const QByteArray& sent : printer->capturesSince(before)) QCOMPARE(sent, QByteArray());
    }
  }

  // Cancel during the stream closes the connection before the whole file went out, and
  // the window is told in a new box, whether the job notices it while the printer takes
  // bytes or while it is not taking any.
  void cancelStopsTheStream_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("stalled");
    QTest::newRow("while the printer takes bytes") << "127.0.9.1" << false;
    QTest::newRow("printer not reading") << "127.0.9.10" << true;
  }
  void cancelStopsTheStream()
  {
    QFETCH(QString, address);
    QFETCH(bool, stalled);

    const QByteArray content = gcodeBytes(8 * 1024 * 1024);
    const QString path = writeFile(files, "cancel.gcode", content);
    QVERIFY(!path.isEmpty());
    RecordingHost host;
    auto job = makeJob(host, address, path);
    printControl* raw = job.get();
    if (stalled) {
      // The box shows the progress bar just before the first byte goes out.
      host.onJobMessage = [raw](const QString& message) {
        if (message == "PrintMsgD") raw->threadCancel();
      };
    } else {
      // On the job's own thread, at the first bytes the printer acknowledges: the flag is up
      // before the job looks at it next.
      connect(
          raw, &printControl::sendProgressValue, raw, [raw] { raw->threadCancel(); }, Qt::DirectConnection);
    }
    const QStringList before = fake(address)->captures();

    QVERIFY(runJob(*job));

    QCOMPARE(job->outcomeKey, QString("PrintMsgF"));
    QCOMPARE(host.events.last(), QString("new PrintMsgF 2 ok"));
    QVERIFY(!host.events.contains("box PrintMsgG 1 ok"));
    QVERIFY(!host.events.contains("box PrintMsgE 3 ok"));
    if (stalled) return;  // that printer never reads, so it captures nothing
    const QList<QByteArray> sent = fake(address)->capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    // The connection was reset, so the printer never sees a short job end normally; what
    // had not reached it yet was dropped.
    QVERIFY(content.startsWith(sent.at(0)));
    QVERIFY2(sent.at(0).size() < content.size(), qPrintable(QString::number(sent.at(0).size())));
    QCOMPARE(fake(address)->resetsSince(before), 1);
    QCOMPARE(host.progress().size(), 1);
  }

  // "Sent" means the printer acknowledged every byte: a printer that closes or resets
  // part-way fails the job with "PrintMsgE", one that resets only after acknowledging the
  // whole job has it, one that reads slowly or answers the first handshake late gets the
  // whole job, one that stops reading is shown as waited for until Cancel ends the job
  // with a reset, and one whose SNMP is silent is refused, as not answering, before any
  // byte, with a reset.
  void judgesTheJobByWhatThePrinterTook_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<qint64>("received");  // bytes the printer must hold; -1: not looked at

    for (const auto& [name, size] : {std::pair<const char*, qint64>{"small", smallJob}, {"large", largeJob}}) {
      const QByteArray tag(name);
      QTest::newRow(tag + ", healthy printer") << "127.0.9.1" << size << "PrintMsgG" << size;
      QTest::newRow(tag + ", closes after 1 KB") << "127.0.9.12" << size << "PrintMsgE" << qint64(1024);
      QTest::newRow(tag + ", resets after 1 KB") << "127.0.9.13" << size << "PrintMsgE" << qint64(1024);
      // Every byte and the end acknowledged, then a reset: still no clean end.
      QTest::newRow(tag + ", resets after the last acknowledged byte")
          << "127.0.9.20" << size << "PrintMsg_printerResetAtEnd" << size;
      QTest::newRow(tag + ", reads slowly") << "127.0.9.14" << size << "PrintMsgG" << size;
      QTest::newRow(tag + ", slow first handshake") << "127.0.9.15" << size << "PrintMsgG" << size;
      QTest::newRow(tag + ", never reads") << "127.0.9.10" << size << "PrintMsgF" << qint64(-1);
      QTest::newRow(tag + ", silent SNMP") << "127.0.9.16" << size << "MainMsg_printerNoAnswer" << qint64(0);
    }
    QTest::newRow("huge, resets after half") << "127.0.9.71" << hugeJob << "PrintMsgE" << hugeJob / 2;
  }
  void judgesTheJobByWhatThePrinterTook()
  {
    QFETCH(QString, address);
    QFETCH(qint64, size);
    QFETCH(QString, outcome);
    QFETCH(qint64, received);

    // A silent agent costs the job little time; the answering ones reply within this.
    const SnmpTiming timing(2000, 0);
    const QByteArray content = gcodeBytes(size);
    const QString path = writeFile(files, QString("peer-%1.gcode").arg(size), content);
    QVERIFY(!path.isEmpty());
    RecordingHost host;
    auto job = makeJob(host, address, path);
    printControl* raw = job.get();
    bool waitingShown = false;
    host.onJobMessage = [raw, &waitingShown](const QString& message) {
      if (message != "PrintMsg_waitingForPrinter") return;
      waitingShown = true;
      raw->threadCancel();
    };
    const QStringList before = fake(address)->captures();

    QVERIFY(runJob(*job));

    QCOMPARE(job->outcomeKey, outcome);
    QCOMPARE(host.events.contains("box PrintMsgG 1 ok"), outcome == "PrintMsgG");
    if (outcome == "PrintMsgF") {
      QVERIFY(waitingShown);
      QCOMPARE(host.events.last(), QString("new PrintMsgF 2 ok"));
      QVERIFY(!host.events.contains("box PrintMsgE 3 ok"));
    }
    if (received < 0) return;
    const QList<QByteArray> sent = fake(address)->capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    if (received == 0) {
      // Refused after connecting: the printer sees a reset, not an empty job.
      QCOMPARE(sent.at(0), QByteArray());
      QCOMPARE(fake(address)->resetsSince(before), 1);
      return;
    }
    QCOMPARE(sent.at(0).size(), received);
    QVERIFY(sent.at(0) == content.left(static_cast<int>(received)));
    QCOMPARE(fake(address)->resetsSince(before), 0);
  }

  // A printer that resets after the whole job and its end went out may or may not have
  // kept it. One that read it all and reset at once, its acknowledgement of the last bytes
  // and the end mostly still waiting to go, gets the outcome of its own every time (a
  // warning that it may not have all of it), never "sent" and never "failed, try again".
  // One whose system took the rest of the job and the end into its buffer while its
  // program read half, and that then reset, throwing the unread half away, acknowledged as
  // much: it is never told sent. The printer holds what it read.
  void resetAtTheEndOfTheJob_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QStringList>("outcomes");  // the ones allowed
    QTest::addColumn<bool>("half");             // the printer holds the first half; else all of it
    const QStringList resetAtEnd{"PrintMsg_printerResetAtEnd"};
    QTest::newRow("small, reads it all, resets at once") << "127.0.9.40" << smallJob << 20 << resetAtEnd << false;
    QTest::newRow("large, reads it all, resets at once") << "127.0.9.40" << largeJob << 20 << resetAtEnd << false;
    const QStringList notSent{"PrintMsg_printerResetAtEnd", "PrintMsgE"};
    QTest::newRow("small, half unread in its buffer, resets") << "127.0.9.72" << smallJob << 5 << notSent << true;
    QTest::newRow("large, half unread in its buffer, resets") << "127.0.9.73" << largeJob << 5 << notSent << true;
  }
  void resetAtTheEndOfTheJob()
  {
    QFETCH(QString, address);
    QFETCH(qint64, size);
    QFETCH(int, runs);
    QFETCH(QStringList, outcomes);
    QFETCH(bool, half);
    const QByteArray content = gcodeBytes(size);
    const QString path = writeFile(files, QString("reset-at-end-%1.gcode").arg(size), content);
    QVERIFY(!path.isEmpty());
    const FakePrinter* printer = fake(address);
    for (int run = 0; run < runs; ++run) {
      const QStringList before = printer->captures();
      RecordingHost host;
      auto job = makeJob(host, address, path);
      QVERIFY(runJob(*job));
      const QString where = QString("run %1: %2").arg(run).arg(host.events.join('|'));
      QVERIFY2(outcomes.contains(job->outcomeKey), qPrintable(where));
      QVERIFY2(!host.events.contains("box PrintMsgG 1 ok"), qPrintable(where));
      if (job->outcomeKey == "PrintMsg_printerResetAtEnd")
        QCOMPARE(host.events.last(), QString("box PrintMsg_printerResetAtEnd 2 ok"));
      const QList<QByteArray> sent = printer->capturesSince(before, 1);
      QCOMPARE(sent.size(), 1);
      QVERIFY(sent.at(0) == (half ? content.left(static_cast<int>(size / 2)) : content));
    }
  }

  // A printer that has the whole job and then says nothing, without ending its side, holds
  // the job only until it has been silent for the job's limit: the job then counts as
  // sent, while the printer's side is still open, and the connection ends without a reset.
  void silentPrinterEndsTheWaitAsSent()
  {
    const QByteArray content = gcodeBytes(20000);
    const QString path = writeFile(files, "silent-end.gcode", content);
    QVERIFY(!path.isEmpty());
    const FakePrinter* printer = fake("127.0.9.41");
    const QStringList before = printer->captures();
    RecordingHost host;
    auto job = makeJob(host, "127.0.9.41", path);
    job->endSilenceLimitMs = 1000;
    job->start();
    QVERIFY(job->wait(60000));
    QCoreApplication::sendPostedEvents();
    // The printer had not ended its side when the job was done with it.
    QStringList made = printer->captures();
    for (const QString& name : before) made.removeAll(name);
    QCOMPARE(made.size(), 1);
    QVERIFY(!QFile::exists(printer->runDir() + '/' + QString(made.first()).replace(".bin", ".done")));
    QCOMPARE(job->outcomeKey, QString("PrintMsgG"));
    QVERIFY2(host.events.contains("box PrintMsg_printerStillReading 0 cancel,spinner"), qPrintable(host.events.join('|')));
    QCOMPARE(host.events.last(), QString("box PrintMsgG 1 ok"));
    const QList<QByteArray> sent = printer->capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.at(0) == content);
    QCOMPARE(printer->resetsSince(before), 0);
  }

  // After the last byte the job waits, however long it takes, until the printer has read
  // the job and ends its side, and reads what the printer says meanwhile, so that nothing
  // resets the connection while the printer reads; the box says what is awaited. A
  // printer that reads slowly and talks gets every byte of a job larger than what its
  // system takes at once, and the job ends sent, though the wait lasts far longer than the
  // job's limit of silence: a printer that talks is never silent; one that never ends its
  // side is waited for, holding the whole job with no reset, until Cancel, which tells the
  // user that the printer may not have read the end of the job.
  void waitsUntilThePrinterHasReadTheJob_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("endsItsSide");
    QTest::newRow("reads 1 KB/s, talks every second, stops at its first failed send")
        << "127.0.9.36" << qint64(20000) << true;
    QTest::newRow("never ends its side, cancelled") << "127.0.9.37" << qint64(300000) << false;
  }
  void waitsUntilThePrinterHasReadTheJob()
  {
    QFETCH(QString, address);
    QFETCH(qint64, size);
    QFETCH(bool, endsItsSide);

    const QByteArray content = gcodeBytes(size);
    const QString path = writeFile(files, QString("reading-%1.gcode").arg(size), content);
    QVERIFY(!path.isEmpty());
    const FakePrinter* printer = fake(address);
    const QStringList before = printer->captures();
    RecordingHost host;
    auto job = makeJob(host, address, path);
    // The slow printer reads for about ten seconds after the whole job was acknowledged,
    // the other talks on until Cancel; both say something at least every second.
    job->endSilenceLimitMs = 2500;
    // What the printer had read when the box began to say that the job waits for it.
    qint64 readAtNotice = -1;
    host.onJobMessage = [&](const QString& message) {
      if (message != "PrintMsg_printerStillReading") return;
      QStringList now = printer->captures();
      for (const QString& name : before) now.removeAll(name);
      readAtNotice = now.isEmpty() ? 0 : QFileInfo(printer->runDir() + '/' + now.last()).size();
    };
    job->start();
    QTRY_VERIFY_WITH_TIMEOUT(readAtNotice >= 0 || job->isFinished(), 60000);
    QVERIFY2(readAtNotice >= 0, qPrintable(host.events.join('|')));
    // The bar stood at 100 % before, and the text no longer says that the job is sent.
    QCOMPARE(host.progress().last(), 100);
    QCOMPARE(host.events.last(), QString("box PrintMsg_printerStillReading 0 cancel,spinner"));
    if (!endsItsSide) {
      // Held for as long as the user lets it: the printer has the whole job and no reset.
      QTest::qWait(3500);  // longer than the limit of silence
      QVERIFY(job->isRunning());
      QCOMPARE(printer->resetsSince(before), 0);
      job->threadCancel();
    }
    QVERIFY(job->wait(120000));
    QCoreApplication::sendPostedEvents();

    const QList<QByteArray> sent = printer->capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).size(), content.size());
    QVERIFY(sent.at(0) == content);
    if (endsItsSide) {
      // The printer was still reading when every byte had been acknowledged.
      QVERIFY2(readAtNotice < size, qPrintable(QString::number(readAtNotice)));
      QVERIFY2(host.progress().first() < 100, qPrintable(host.events.join('|')));
      QCOMPARE(job->outcomeKey, QString("PrintMsgG"));
      QCOMPARE(host.events.last(), QString("box PrintMsgG 1 ok"));
      QCOMPARE(printer->resetsSince(before), 0);
      return;
    }
    QCOMPARE(job->outcomeKey, QString("PrintMsg_cancelledWhileReading"));
    QCOMPARE(host.events.last(), QString("new PrintMsg_cancelledWhileReading 2 ok"));
    QVERIFY(!host.events.contains("box PrintMsgG 1 ok"));
    QCOMPARE(printer->resetsSince(before), 1);
  }

  // The window closing ends a job at once, also one stuck at a printer that does not read
  // or one waiting for the window's slice; deleting a running job joins it.
  void closingTheWindowEndsTheJob_data()
  {
    QTest::addColumn<bool>("waitingForSlice");
    QTest::addColumn<bool>("deleteJob");
    QTest::newRow("stalled stream, window goes") << false << false;
    QTest::newRow("stalled stream, job deleted") << false << true;
    QTest::newRow("waiting for the slice, window goes") << true << false;
  }
  void closingTheWindowEndsTheJob()
  {
    QFETCH(bool, waitingForSlice);
    QFETCH(bool, deleteJob);

    const QString path = writeFile(files, "close.gcode", gcodeBytes(16 * 1024 * 1024));
    QVERIFY(!path.isEmpty());
    auto host = std::make_unique<RecordingHost>();
    host->answersSlicing = false;
    auto job = makeJob(*host, "127.0.9.10", path);
    job->layerViewerMode = !waitingForSlice;
    bool streaming = false;
    host->onJobMessage = [&streaming](const QString& message) { streaming = streaming || message == "PrintMsgD"; };
    job->start();
    if (waitingForSlice)
      QTRY_VERIFY(host->events.contains("slice"));
    else
      QTRY_VERIFY_WITH_TIMEOUT(streaming, 30000);
    QVERIFY(job->isRunning());

    if (deleteJob) {
      QPointer<RecordingHost> window(host.get());
      job.reset();
      QVERIFY(window);
      return;
    }
    host.reset();
    QVERIFY(job->wait(30000));
    QVERIFY(job->outcomeKey != "PrintMsgG");
    QVERIFY(job->outcomeKey != "PrintMsgF");
  }

  // Deleting a job whose printer's SNMP agent never answers does not wait out the
  // library's time-outs (six seconds a query by default): the query gives up when told.
  void deletingAJobDoesNotWaitForASilentPrinter()
  {
    const QString path = writeFile(files, "silent.gcode", gcodeBytes(1000));
    QVERIFY(!path.isEmpty());
    RecordingHost host;
    auto job = makeJob(host, "127.0.9.16", path);
    QVERIFY(startIntoASilentQuestion(*job, host));
    QElapsedTimer deleting;
    deleting.start();
    job.reset();
    QVERIFY2(deleting.elapsed() < 3000, qPrintable(QString::number(deleting.elapsed())));
  }

  // Cancel while the job asks a printer whose SNMP agent has gone silent ends the job
  // within about a second, not after the library's time-outs (here fifteen seconds a
  // question): the box that says the job is being prepared offers Cancel.
  void cancelEndsASilentQuestionWithinASecond()
  {
    const SnmpTiming timing(5000, 2);
    const QString path = writeFile(files, "silent-cancel.gcode", gcodeBytes(1000));
    QVERIFY(!path.isEmpty());
    RecordingHost host;
    auto job = makeJob(host, "127.0.9.16", path);
    const QStringList before = fake("127.0.9.16")->captures();
    QVERIFY(startIntoASilentQuestion(*job, host));
    QElapsedTimer cancelling;
    cancelling.start();
    job->threadCancel();
    QVERIFY(job->wait(30000));
    const qint64 elapsed = cancelling.elapsed();
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(job->outcomeKey, QString("PrintMsgF"));
    QCOMPARE(host.events.last(), QString("new PrintMsgF 2 ok"));
    for (const QByteArray& sent : fake("127.0.9.16")->capturesSince(before)) QCOMPARE(sent, QByteArray());
  }

  // A printer that reads slowly: the bar never shows more than the printer has taken
  // (what it read, and what its small receive buffer holds), and while bytes move the box
  // never says that the job waits for the printer.
  void progressFollowsWhatThePrinterTook()
  {
    const qint64 size = 350000;  // seven seconds at 50,000 bytes a second
    const QByteArray content = gcodeBytes(size);
    const QString path = writeFile(files, "slow-reader.gcode", content);
    QVERIFY(!path.isEmpty());
    const FakePrinter* printer = fake("127.0.9.18");
    const QStringList before = printer->captures();
    RecordingHost host;
    auto job = makeJob(host, "127.0.9.18", path);
    QStringList aheadOfThePrinter;
    host.onProgress = [&](int percent) {
      QStringList now = printer->captures();
      for (const QString& name : before) now.removeAll(name);
      const qint64 read = now.isEmpty() ? 0 : QFileInfo(printer->runDir() + '/' + now.last()).size();
      // The printer's receive buffer: a few kilobytes it acknowledges before reading them.
      const qint64 buffered = 32 * 1024;
      if (size * percent / 100 > read + buffered)
        aheadOfThePrinter << QString("%1 % at %2 bytes").arg(percent).arg(read);
    };

    QVERIFY(runJob(*job));

    QCOMPARE(job->outcomeKey, QString("PrintMsgG"));
    QVERIFY2(aheadOfThePrinter.isEmpty(), qPrintable(aheadOfThePrinter.join(", ")));
    QVERIFY(host.progress().size() > 10);
    QCOMPARE(host.progress().last(), 100);
    QVERIFY2(host.events.filter("PrintMsg_waitingForPrinter").isEmpty(), qPrintable(host.events.join('|')));
    const QList<QByteArray> sent = printer->capturesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.at(0) == content);
  }

  // In admin mode the job's blocks go to the log, but never the security-print block nor
  // the e-mail lines of the job header, even one cut by a block boundary.
  void adminLogLeavesOutSecrets()
  {
    SettingsStore::setValue("admin", "Y");
    const QByteArray secretAddress = "c2VjcmV0QGV4YW1wbGUuY29t";
    // The e-mail line begins 12 bytes before the first block ends.
    QByteArray content = gcodeBytes(262144 - 100);
    content.truncate(content.lastIndexOf('\n') + 1);
    content += ';' + QByteArray(262144 - 12 - content.size() - 2, 'x') + '\n';
    QCOMPARE(content.size(), 262144 - 12);
    content += ";EMAIL_RECIPIENTS[1/1] " + secretAddress + "\n;EMAIL_CHECKCOUNT: [7]\n";
    content += ";LAYER:0\nG1 X5 Y5 E0.5\n";
    content += gcodeBytes(1000);
    const QString path = writeFile(files, "admin.gcode", content);
    QVERIFY(!path.isEmpty());
    RecordingHost host;
    auto job = makeJob(host, "127.0.9.2", path);
    QCOMPARE(job->adminSetting, QString("Y"));
    const QString digest = SecurityPrint::digest(password);
    job->passwordHash = digest;

    QVERIFY(runJob(*job));
    QCOMPARE(job->outcomeKey, QString("PrintMsgG"));

    QFile logFile(PathFinder::FilePathInApplictionDataLocationDirectory("Logger.log"));
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    const QByteArray log = logFile.readAll();
    QVERIFY(log.contains("Gcode : G1 X0 Y0 E0.0421\n"));
    QVERIFY(log.contains(";LAYER:0\nG1 X5 Y5 E0.5\n"));
    QVERIFY(!log.contains("PASSWORD"));
    QVERIFY(!log.contains(digest.toLatin1()));
    QVERIFY(!log.contains("EMAIL"));
    QVERIFY(!log.contains(secretAddress));
    QVERIFY(!log.contains(secretAddress.left(8)));
  }
};

TAVIKP_REGISTER_TEST(printControlTest);
#include "printControlTest.moc"
