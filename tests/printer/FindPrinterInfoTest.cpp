#include "tests/support/TestSupport.h"

#include "tests/printer/FakePrinter.h"
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "printer/FindPrinterInfo.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterStateHost.h"
#include "printer/SnmpSettings.h"
#include "profile/CartridgeInfo.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>
#include <QWidget>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

// Stands where the window's cartridge panel stands: it lives on the interface thread,
// takes the thread's two signals there and passes each on as one signal, so that a
// QSignalSpy on it records both kinds in the order they arrived.
class PanelStandIn : public QObject {
  Q_OBJECT

public:
  // Goes false at the first slot call on another thread and stays so, which lets a test check it
  // once at the end.
  bool allOnInterfaceThread = true;

signals:
  void received(QString kind, int idx, int level, QString rgb, QString material);

public slots:
  void deleteFilaInfo()
  {
    note();
    // The -1 values and empty texts only fill the signal's shape; readers look at the kind first
    // and ignore the rest for a delete.
    emit received(QStringLiteral("delete"), -1, -1, QString(), QString());
  }
  void addFilaInfo(int idx, int level, QString rgb, QString material)
  {
    note();
    emit received(QStringLiteral("add"), idx, level, rgb, material);
  }

private:
  void note()
  {
    // With a default connection Qt queues a signal sent from another thread to the receiver's own
    // thread. A direct call from the worker would show up here as a different current thread.
    if (QThread::currentThread() != qApp->thread()) allOnInterfaceThread = false;
  }
};

QString machineFile(const QString& model)
{
  return QDir::cleanPath(tavikp::test::dataDir() + "/../../resources/profile/" + model + "/machine_setting_value.ini");
}

// Stands where the window stands: it names the chosen printer and lends its reader.
class WindowStandIn : public QWidget, public PrinterStateHost {
public:
  explicit WindowStandIn(const PrinterData& record) : record(record) {}
  PrinterData currentPrinterRecord() const override { return record; }
  // The reader is a member, so the pointer is good only while the window lives; the thread has to
  // end before the window does.
  PrinterInfo* currentPrinterInfo() override { return &reader; }

private:
  PrinterData record;
  PrinterInfo reader;
};

// Object lines a fake printer serves in place of its variant's: the four cartridge lists.
QString cartridgeLists(const char* colours, const char* totals, const char* used, const char* materials)
{
  // The order is colours, totals, used lengths, materials. Passing all four texts to one arg call
  // replaces the markers in a single pass, so a percent sign inside a value can't be taken for a
  // marker.
  return QStringLiteral(
             "1.3.6.1.4.1.48213.3.1.0 string %1\n1.3.6.1.4.1.48213.3.2.0 string %2\n"
             "1.3.6.1.4.1.48213.3.3.0 string %3\n1.3.6.1.4.1.48213.3.4.0 string %4")
      .arg(QString::fromUtf8(colours), QString::fromUtf8(totals), QString::fromUtf8(used),
           QString::fromUtf8(materials));
}

// An empty extra leaves the variant's own objects in force, because the environment variable is
// then not set at all.
struct NetworkFake {
  const char* address;
  const char* variant;
  QString extra;
};

// Every fake network printer of this test, started once for all rows.
const QList<NetworkFake>& networkFakes()
{
  // The lists differ in length on purpose in some entries, to show which list decides how many
  // records are filled.
  static const QList<NetworkFake> fakes{
      {"127.0.3.1", "ready", QString()},
      {"127.0.3.2", "ready", cartridgeLists("255,0,0:0,0,255:0,255,0", "1000:800:500", "250:0:0", "PLA:ABS:PETG")},
      {"127.0.3.3", "ready", cartridgeLists("255,0,0:0,0,255", "1000:800", "250:0", "PLA")},
      {"127.0.3.4", "ready", cartridgeLists("255,0,0:0,0,255", "0:800", "0:100", "PLA:ABS")},
      {"127.0.3.5", "ready", cartridgeLists("255,0,0", "1000", "250", "PLA:ABS")},
      {"127.0.3.6", "nocart", QString()},
  };
  return fakes;
}

// The USB fake is attached under these ids, and a provider lookup finds it only when it asks for
// exactly this pair.
const int tarvelVendor = 0x2E7C;
const int tarvelProduct = 0x61B5;

}  // namespace

class FindPrinterInfoTest : public QObject {
  Q_OBJECT

  std::vector<std::unique_ptr<FakePrinter>> fakes;
  QString fakeFailure;  // why the fake network printers are not there, if they are not

  void loadModel(const QString& model)
  {
    QVERIFY(MachineProfile().SetMachineDataDefault2(machineFile(model).toUtf8().constData(), &Profile::machineProfile));
  }

  // Runs the thread for the window and returns what reached the panel, one text a line:
  // "delete", or "add index level colour material".
  QStringList runFor(WindowStandIn* window)
  {
    PanelStandIn panel;
    QSignalSpy lines(&panel, &PanelStandIn::received);
    // The thread deletes itself, so the caller must not. Its destruction is what gets waited for,
    // and the spy and both connections are made before the start so that nothing can be missed.
    auto* thread = new FindPrinterInfo(window, window);
    QSignalSpy destroyed(thread, &QObject::destroyed);
    connect(thread, &FindPrinterInfo::sig_deleteFilaInfo, &panel, &PanelStandIn::deleteFilaInfo);
    connect(thread, &FindPrinterInfo::sig_addFilaInfo, &panel, &PanelStandIn::addFilaInfo);
    thread->start();
    // Waiting runs the event loop, which also delivers the queued signals to the panel. On a
    // time-out the returned text matches no expected list, so the caller's comparison fails with a
    // readable reason.
    if (!destroyed.wait(60000)) return {QStringLiteral("the thread did not end")};
    QStringList seen;
    for (const QList<QVariant>& line : lines) {
      if (line.at(0).toString() == QLatin1String("delete"))
        seen << QStringLiteral("delete");
      else
        seen << QStringLiteral("add %1 %2 %3 %4")
                    .arg(line.at(1).toInt())
                    .arg(line.at(2).toInt())
                    .arg(line.at(3).toString(), line.at(4).toString());
    }
    // Added as an extra line, so a wrong thread fails the comparison even when all the reported
    // values are right.
    if (!panel.allOnInterfaceThread) seen << QStringLiteral("a line arrived off the interface thread");
    return seen;
  }

private slots:
  void initTestCase()
  {
    PathFinder::CreateApplicationLocationDirectory();
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QStringLiteral("2000"));
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QStringLiteral("1"));
    fakeFailure = FakePrinter::cannotRunReason();
    // Not a failure: the rows that need no network fake can still run, and those that do skip
    // themselves with this reason.
    if (!fakeFailure.isEmpty()) return;
    for (const NetworkFake& fake : networkFakes()) {
      QProcessEnvironment environment;
      if (!fake.extra.isEmpty()) environment.insert(QStringLiteral("FAKEPRINTER_EXTRA"), fake.extra);
      fakes.push_back(std::make_unique<FakePrinter>(QString::fromLatin1(fake.address),
                                                    QString::fromLatin1(fake.variant), environment));
    }
    // Once the fakes are known to be able to run, failing to start is an error and ends the whole
    // test instead of skipping rows.
    if (!FakePrinter::startAll(fakes, &fakeFailure)) QFAIL(qPrintable(fakeFailure));
  }

  void cleanupTestCase()
  {
    FakePrinter::stopAll(fakes);
    fakes.clear();
  }

  void init()
  {
    // Runs before every data row, and cleanup runs after it even when the row failed, so a model
    // loaded by one row doesn't leak into the next.
    savedMachine = Profile::machineProfile;
    CartridgeInfo::setUsingCustomColor(false);
  }
  void cleanup() { Profile::machineProfile = savedMachine; }

  // The share left is rounded to a whole per cent and then to tenths: 800 with 100 used is 87.5,
  // then 88, then 8.8, which gives 9.
  void levelIsRoundedTwiceToTenths_data()
  {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("level");
    QTest::newRow("full") << 100 << 0 << 10;
    QTest::newRow("5 per cent rounds up to 1") << 100 << 95 << 1;
    QTest::newRow("4 per cent rounds down to 0") << 100 << 96 << 0;
    QTest::newRow("two thirds: 67 per cent") << 3 << 1 << 7;
    QTest::newRow("a quarter used") << 1000 << 250 << 8;
    QTest::newRow("87.5 per cent rounds to 88, then 9") << 800 << 100 << 9;
    QTest::newRow("empty") << 100 << 100 << 0;
    // No share can be computed from a total of 0, so the level is 0 whatever has been used.
    QTest::newRow("total 0") << 0 << 0 << 0;
    QTest::newRow("total 0 with some used") << 0 << 50 << 0;
    // The level isn't held at 0: 100 minus 150 is -50 per cent, hence -5.
    QTest::newRow("more used than the total") << 100 << 150 << -5;
    // The difference is 2147483650, just past the int range. Out of a total of 2 that makes a
    // level of 10737418250, which is expected to be capped at the largest int.
    QTest::newRow("figures that overflow an int difference")
        << 2 << std::numeric_limits<int>::min() << std::numeric_limits<int>::max();
  }
  void levelIsRoundedTwiceToTenths()
  {
    QFETCH(int, total);
    QFETCH(int, used);
    QFETCH(int, level);
    QCOMPARE(FindPrinterInfo::remainLevel(total, used), level);
  }

  void networkPrinterReportsItsCartridges_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two cartridges, black shown dark grey")
        << "127.0.3.1"
        << "TP-200" << QStringList{"delete", "add 0 8 255,0,0 PLA", "add 1 10 30,30,30 ABS"};
    // The same printer as in the row above reports two cartridges; the loaded model, not the
    // printer, sets how many lines appear.
    QTest::newRow("one-cartridge model takes the first") << "127.0.3.1"
                                                         << "TP-100" << QStringList{"delete", "add 0 8 255,0,0 PLA"};
    // The first cartridge has 750 of 1000 left, 75 per cent, so level 8; the second is unused, so
    // 10. PETG has no record to go to.
    QTest::newRow("three materials fill two records")
        << "127.0.3.2"
        << "TP-200" << QStringList{"delete", "add 0 8 255,0,0 PLA", "add 1 10 0,0,255 ABS"};
    // The printer names a second colour and length, yet without a material neither is taken. The
    // level of 10 comes from the reset record's own lengths, 100 in total and 0 used.
    QTest::newRow("a shorter material list leaves the reset record")
        << "127.0.3.3"
        << "TP-200" << QStringList{"delete", "add 0 8 255,0,0 PLA", "add 1 10 255,148,53 No Info."};
    QTest::newRow("total 0 gives level 0")
        << "127.0.3.4"
        << "TP-200" << QStringList{"delete", "add 0 0 255,0,0 PLA", "add 1 9 0,0,255 ABS"};
    // Here the material list is the longer one: the second record takes ABS but keeps the reset
    // colour, and its level stays 10.
    QTest::newRow("shorter colour and length lists leave reset fields")
        << "127.0.3.5"
        << "TP-200" << QStringList{"delete", "add 0 8 255,0,0 PLA", "add 1 10 255,148,53 ABS"};
    QTest::newRow("empty bays: default colour, No Info.")
        << "127.0.3.6"
        << "TP-200" << QStringList{"delete", "add 0 0 230,240,50 No Info.", "add 1 0 230,240,50 No Info."};
    // The colour is empty, which is why two spaces stand before the material in the expected
    // lines.
    QTest::newRow("unreachable printer") << "127.0.3.99"
                                         << "TP-200" << QStringList{"delete", "add 0 0  No Info.", "add 1 0  No Info."};
  }
  void networkPrinterReportsItsCartridges()
  {
    QFETCH(QString, address);
    QFETCH(QString, model);
    QFETCH(QStringList, expected);
    // The unreachable row needs no fake printer, so it runs even where the fakes can't.
    if (!fakeFailure.isEmpty() && address != QLatin1String("127.0.3.99")) QSKIP(qPrintable(fakeFailure));
    loadModel(model);
    WindowStandIn window(PrinterData{QStringLiteral("Network"), QStringLiteral("Lab"), address, model});
    QCOMPARE(runFor(&window), expected);
  }

  void usbPrinterIsAskedOverUsbOnly_data()
  {
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two cartridges") << true << "TP-200"
                                    << QStringList{"delete", "add 0 8 255,0,0 PLA", "add 1 10 0,0,255 ABS"};
    QTest::newRow("one cartridge") << true << "TP-100" << QStringList{"delete", "add 0 8 255,0,0 PLA"};
    // Unlike an unreachable network printer, a missing USB printer leaves the reset records to be
    // reported, with their colours and level 10.
    QTest::newRow("not attached: the reset table")
        << false << "TP-200" << QStringList{"delete", "add 0 10 230,240,50 No Info.", "add 1 10 255,148,53 No Info."};
  }
  void usbPrinterIsAskedOverUsbOnly()
  {
    QFETCH(bool, attached);
    QFETCH(QString, model);
    QFETCH(QStringList, expected);
    loadModel(model);
    // The serial number looks like an address on which something listens: a probe over
    // TCP would be seen there.
    const QString serial = QStringLiteral("127.0.3.30");
    QTcpServer listener;
    // Port 9100 is the one a network probe would try, so a connection here means that the serial
    // number was taken for an address.
    QVERIFY(listener.listen(QHostAddress(serial), 9100));
    FakeUsbPrinter printer;
    printer.answer("SERIAL", serial.toUtf8());
    // Each list gets as many entries as the model has cartridges, one or two.
    const bool twoCartridges = model == QLatin1String("TP-200");
    printer.answer("FILAMATERIAL", twoCartridges ? "PLA:ABS" : "PLA");
    printer.answer("FILACOLOR", twoCartridges ? "255,0,0:0,0,255" : "255,0,0");
    printer.answer("FILAUSED", twoCartridges ? "250:0" : "250");
    printer.answer("FILALENGTH", twoCartridges ? "1000:800" : "1000");
    // Declared after the printer and so destroyed before it, as attach requires.
    FakeUsbDeviceProvider usb;
    if (attached) usb.attach(tarvelVendor, tarvelProduct, &printer);

    WindowStandIn window(PrinterData{QStringLiteral("USB"), QStringLiteral("Desk"), serial, model});
    QCOMPARE(runFor(&window), expected);
    // Gives the listener a chance to take in a connection that has already arrived; without this
    // the check below could pass too early.
    QCoreApplication::processEvents();
    QVERIFY2(!listener.hasPendingConnections(), "the USB printer's serial number was probed over TCP");
  }

  // A printer that neither accepts nor refuses (its accept queue is full, so the probe's
  // connection request goes unanswered) keeps the probe waiting; the window going makes
  // the thread give up at once, without a report.
  void abandonedProbeEndsWithoutReport()
  {
    // A plain socket is used because a QTcpServer accepts connections by itself while the event
    // loop runs, which would empty the queue this test needs full.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(9100);
    address.sin_addr.s_addr = htonl(0x7F000358);  // 127.0.3.88, used by no other test
    // Address reuse lets the bind succeed while connections from an earlier run are still winding
    // down.
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    QVERIFY(::listen(listener, 0) == 0);
    // Connections nobody accepts fill the queue; later requests are dropped.
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    // Each wait is bounded, so a filler that finds the queue already full costs 300 ms and does no
    // harm.
    for (int i = 0; i < 3; ++i) {
      fillers.push_back(std::make_unique<QTcpSocket>());
      fillers.back()->connectToHost(QHostAddress("127.0.3.88"), 9100);
      fillers.back()->waitForConnected(300);
    }
    QTcpSocket hanging;
    hanging.connectToHost(QHostAddress("127.0.3.88"), 9100);
    // A trial connection shows that the queue really is full before the test relies on it; if it
    // gets through, the probe wouldn't hang and the test would prove nothing.
    const bool queueFull = !hanging.waitForConnected(500);
    hanging.abort();
    if (!queueFull) {
      ::close(listener);
      QSKIP("this kernel answers connection requests past a full accept queue");
    }

    WindowStandIn window(PrinterData{"Network", "Silent", "127.0.3.88", "TP-200"});
    PanelStandIn panel;
    QSignalSpy lines(&panel, &PanelStandIn::received);
    auto* thread = new FindPrinterInfo(&window, &window);
    QPointer<FindPrinterInfo> alive(thread);
    connect(thread, &FindPrinterInfo::sig_deleteFilaInfo, &panel, &PanelStandIn::deleteFilaInfo);
    connect(thread, &FindPrinterInfo::sig_addFilaInfo, &panel, &PanelStandIn::addFilaInfo);
    thread->start();
    // Time for the thread to start and reach the probe. The check that it is still running rules
    // out a thread that had already ended by itself.
    QTest::qWait(300);
    QVERIFY(thread->isRunning());
    thread->abandon();
    // Well inside the probe's own seven seconds.
    QVERIFY(thread->wait(5000));
    // Signals queued by the thread are delivered now, so an unwanted report would be recorded
    // before the check for emptiness.
    QCoreApplication::sendPostedEvents();
    QVERIFY(lines.isEmpty());
    fillers.clear();
    ::close(listener);
  }

  void reportsEveryCartridgeUnknownAndDeletesItself_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cartridges");
    QTest::newRow("one cartridge") << "TP-100" << 1;
    QTest::newRow("two cartridges") << "TP-200" << 2;
  }
  void reportsEveryCartridgeUnknownAndDeletesItself()
  {
    QFETCH(QString, model);
    QFETCH(int, cartridges);
    QVERIFY(MachineProfile().SetMachineDataDefault2(machineFile(model).toUtf8().constData(), &Profile::machineProfile));
    QCOMPARE(Profile::machineProfile.extruder_count.value, cartridges);

    // A table left by an earlier printer, with one record too many, so that the reset
    // shows in both the records and their number.
    QList<CartData> earlier;
    // One pass more than there are cartridges: the two-cartridge model gets three records. Their
    // 600 of 1000 left would show as level 6, so leftovers can't be mistaken for the expected 0.
    for (int i = 0; i <= cartridges; ++i) earlier << CartData{"PLA", "255,0,0", 1000, 400};
    // The table is sized to the longer list first, so that the Refuse mode finds no cartridge too
    // many.
    CartridgeInfo::cartInit(cartridges + 1);
    QVERIFY(CartridgeInfo::fillFromPrinter(earlier, false, CartridgeInfo::ExtraCartridges::Refuse));

    // A plain widget isn't a PrinterStateHost, so the thread has no printer to ask and must report
    // every cartridge as unknown.
    QWidget window;
    PanelStandIn panel;
    QSignalSpy lines(&panel, &PanelStandIn::received);
    auto* thread = new FindPrinterInfo(&window, nullptr);
    // Without a parent, no other object deletes the thread, so the destruction awaited below has
    // to be its own doing.
    QVERIFY(thread->parent() == nullptr);
    QPointer<FindPrinterInfo> alive(thread);
    QSignalSpy destroyed(thread, &QObject::destroyed);
    connect(thread, &FindPrinterInfo::sig_deleteFilaInfo, &panel, &PanelStandIn::deleteFilaInfo);
    connect(thread, &FindPrinterInfo::sig_addFilaInfo, &panel, &PanelStandIn::addFilaInfo);
    thread->start();

    QVERIFY(destroyed.wait(10000));
    QVERIFY(alive.isNull());

    QVERIFY(panel.allOnInterfaceThread);
    // The exact count matters: one delete plus one add per cartridge, so 3 lines for two
    // cartridges and none for the surplus record.
    QCOMPARE(lines.count(), cartridges + 1);
    QCOMPARE(lines.at(0).at(0).toString(), QString("delete"));
    for (int i = 0; i < cartridges; ++i) {
      const QList<QVariant>& line = lines.at(i + 1);
      QCOMPARE(line.at(0).toString(), QString("add"));
      QCOMPARE(line.at(1).toInt(), i);
      QCOMPARE(line.at(2).toInt(), 0);
      QVERIFY(line.at(3).toString().isEmpty());
      QCOMPARE(line.at(4).toString(), QString("No Info."));
    }

    const QList<CartData> table = CartridgeInfo::getCartList();
    QCOMPARE(table.size(), cartridges);
    for (const CartData& record : table) {
      QCOMPARE(record.material, QString("No Info."));
      // These lengths would make a level of 10, while the lines above carry 0: the report for an
      // unknown printer isn't computed from the reset table.
      QCOMPARE(record.totalLength, 100);
      QCOMPARE(record.usedLength, 0);
    }
  }

private:
  MachineData savedMachine;
};

// Both Q_OBJECT classes are defined in this source file, not in a header, so the generated moc
// code has to be included after them.
TAVIKP_REGISTER_TEST(FindPrinterInfoTest);
#include "FindPrinterInfoTest.moc"
