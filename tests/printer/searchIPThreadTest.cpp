/*
 * Checks the IPv4 subnet scan that eight threads share, from the order of addresses up to live
 * scans. The first tests are pure arithmetic on the static functions thirdOctetOrder, probeOrder
 * and subnetPrefixOf, mostly driven by data tables. The last two start real threads: one against
 * fake printers on loopback addresses, the other in a network namespace where nothing answers.
 * Their results come back as queued signals, so the counters are touched in the test's own thread
 * and change only while its event loop runs.
 */
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "printer/SnmpSettings.h"
#include "printer/searchIPThread.h"
#include "profile/ModelMatchList.h"
#include "tests/printer/FakePrinter.h"
#include "tests/printer/NetworkNamespace.h"
#include "tests/printer/SnmpTiming.h"

#include <QElapsedTimer>
#include <QSet>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// This class's fake printers live in 127.0.6.0/29; nothing else of the tests runs there.
const char searchHost[] = "127.0.6.4";
const int searchPrefix = 29;
const char printerAddress[] = "127.0.6.3";
const char otherVendorAddress[] = "127.0.6.5";

// A bare braced list cannot stand to the right of <<, and the table columns need exactly
// QList<int>, so the rows build their lists through this.
QList<int> numbers(std::initializer_list<int> values) { return QList<int>(values); }

}  // namespace

// Qt Test runs the private slots by name: initTestCase once before the rest, and each slot ending
// in _data to fill the table for the slot it is named after.
class searchIPThreadTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase()
  {
    PathFinder::CreateApplicationLocationDirectory();
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QStringLiteral("1000"));
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QStringLiteral("1"));
  }

  void thirdOctetsStartAtTheHostAndAlternate_data()
  {
    QTest::addColumn<int>("host");
    QTest::addColumn<QList<int>>("head");
    QTest::addColumn<QList<int>>("downwardTail");  // the last entries at even positions
    QTest::addColumn<QList<int>>("upwardTail");    // the last entries at odd positions
    // Position 2k-1 holds host + k and position 2k holds host - k, both modulo 256. For host 5,
    // position 254 has k = 127, and 5 - 127 = -122 wraps to 134; position 255 has k = 128 and
    // gives 133.
    QTest::newRow("subnet 5") << 5 << numbers({5, 6, 4, 7, 3, 8, 2}) << numbers({135, 134}) << numbers({132, 133});
    // Upward runs 201 to 255, then 0 to 72; downward 200 down to 73.
    QTest::newRow("subnet 200") << 200 << numbers({200, 201, 199, 202, 198}) << numbers({74, 73}) << numbers({71, 72});
    QTest::newRow("subnet 0") << 0 << numbers({0, 1, 255, 2, 254}) << numbers({130, 129}) << numbers({127, 128});
    QTest::newRow("subnet 255") << 255 << numbers({255, 0, 254, 1, 253}) << numbers({129, 128}) << numbers({126, 127});
  }

  void thirdOctetsStartAtTheHostAndAlternate()
  {
    QFETCH(int, host);
    QFETCH(QList<int>, head);
    QFETCH(QList<int>, downwardTail);
    QFETCH(QList<int>, upwardTail);
    const QList<int> order = searchIPThread::thirdOctetOrder(host);
    // The size comes first because a failed QCOMPARE leaves the function, which keeps the at()
    // calls below from reading past the end.
    QCOMPARE(order.size(), 256);
    QCOMPARE(order.mid(0, head.size()), head);
    QCOMPARE(QList<int>({order.at(252), order.at(254)}), downwardTail);
    QCOMPARE(QList<int>({order.at(253), order.at(255)}), upwardTail);
    QSet<int> seen;
    for (int octet : order) {
      QVERIFY2(octet >= 0 && octet <= 255, qPrintable(QString::number(octet)));
      seen.insert(octet);
    }
    // With 256 entries, all within 0 to 255, 256 distinct values mean that no octet is missing or
    // repeated.
    QCOMPARE(seen.size(), 256);
  }

  void eachThreadProbesItsEighthOfTheSubnet_data()
  {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<int>("at");             // a later position in the order ...
    QTest::addColumn<QString>("addressAt");  // ... and the address probed there
    // A thread takes 32 last octets (256 / 8) from a subnet before moving to the next, so position
    // 32 is the first address of the second subnet, 6.
    QTest::newRow("/16 thread 0") << 0 << "192.168.5.20" << 16 << 8192
                                  << QStringList{"192.168.5.0", "192.168.5.8", "192.168.5.16"} << 32 << "192.168.6.0";
    QTest::newRow("/16 thread 7") << 7 << "192.168.5.20" << 16 << 8192 << QStringList{"192.168.5.7", "192.168.5.15"}
                                  << 31 << "192.168.5.255";
    QTest::newRow("/16 thread 3, third subnet")
        << 3 << "192.168.5.20" << 16 << 8192 << QStringList{"192.168.5.3"} << 64 << "192.168.4.3";
    // The last position, 8191, falls in the last subnet, 2 + 128 = 130, with last octet 1 + 31 * 8
    // = 249.
    QTest::newRow("/8 is narrowed to /16")
        << 1 << "10.1.2.3" << 8 << 8192 << QStringList{"10.1.2.1", "10.1.2.9"} << 8191 << "10.1.130.249";
    QTest::newRow("/24 stays in its subnet")
        << 3 << "192.168.5.20" << 24 << 32 << QStringList{"192.168.5.3", "192.168.5.11"} << 31 << "192.168.5.251";
    // A /20 around 37 spans third octets 32 to 47, and 16 subnets of 32 addresses make 512.
    QTest::newRow("/20 takes its sixteen subnets")
        << 2 << "172.16.37.9" << 20 << 512 << QStringList{"172.16.37.2"} << 32 << "172.16.38.2";
    QTest::newRow("/29 one address each")
        << 2 << searchHost << searchPrefix << 1 << QStringList{"127.0.6.2"} << 0 << "127.0.6.2";
    // An IPv6 host must give an empty order; the position -1 skips the lookup, which would have
    // nothing to read.
    QTest::newRow("not IPv4") << 0 << "::1" << 16 << 0 << QStringList() << -1 << "";
  }

  void eachThreadProbesItsEighthOfTheSubnet()
  {
    QFETCH(int, index);
    QFETCH(QString, host);
    QFETCH(int, prefix);
    QFETCH(int, count);
    QFETCH(QStringList, head);
    QFETCH(int, at);
    QFETCH(QString, addressAt);
    const QStringList order = searchIPThread::probeOrder(index, QHostAddress(host), prefix);
    QCOMPARE(order.size(), count);
    QCOMPARE(order.mid(0, head.size()), head);
    if (at >= 0) QCOMPARE(order.at(at), addressAt);
    const int narrowedPrefix = qBound(16, prefix, 32);
    // Works out the expected network independently of probeOrder: for /20, 1 << 12 less one is
    // 0xFFF, inverted to 0xFFFFF000.
    const quint32 mask = narrowedPrefix == 32 ? 0xFFFFFFFFu : ~((quint32{1} << (32 - narrowedPrefix)) - 1u);
    const quint32 network = QHostAddress(host).toIPv4Address() & mask;
    for (const QString& address : order) {
      QVERIFY2((QHostAddress(address).toIPv4Address() & mask) == network, qPrintable(address));
      // 256 is a multiple of 8, so the remainder of the whole address equals that of its last
      // octet, which names the thread.
      QCOMPARE(QHostAddress(address).toIPv4Address() % 8, quint32(index));
    }
  }

  void theEightThreadsCoverTheSubnetOnce_data()
  {
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<int>("size");
    QTest::newRow("/16") << "192.168.5.20" << 16 << 65536;
    QTest::newRow("/22") << "10.0.6.1" << 22 << 1024;
    QTest::newRow("/29") << searchHost << searchPrefix << 8;
  }

  void theEightThreadsCoverTheSubnetOnce()
  {
    QFETCH(QString, host);
    QFETCH(int, prefix);
    QFETCH(int, size);
    QSet<QString> all;
    int total = 0;
    for (int index = 0; index < 8; ++index) {
      const QStringList order = searchIPThread::probeOrder(index, QHostAddress(host), prefix);
      total += order.size();
      for (const QString& address : order) all.insert(address);
    }
    // Both figures are needed: the total alone would accept a duplicate that makes up for a gap,
    // while the set alone would hide repeated probes.
    QCOMPARE(total, size);
    QCOMPARE(all.size(), size);
    QVERIFY(all.contains(host));
  }

  void theLoopbackInterfaceGivesASixteenBitSubnet()
  {
    // lo is a /8, which the search narrows.
    QCOMPARE(searchIPThread::subnetPrefixOf(QHostAddress(QStringLiteral("127.0.0.1"))), 16);
  }

  void reportsOnlyTheMakersPrinters()
  {
    const QString reason = FakePrinter::cannotRunReason();
    if (!reason.isEmpty()) QSKIP(qPrintable(reason));
    std::vector<std::unique_ptr<FakePrinter>> fakes;
    fakes.push_back(std::make_unique<FakePrinter>(QString::fromLatin1(printerAddress), QStringLiteral("ready")));
    fakes.push_back(std::make_unique<FakePrinter>(QString::fromLatin1(otherVendorAddress), QStringLiteral("other")));
    QString error;
    QVERIFY2(FakePrinter::startAll(fakes, &error), qPrintable(error));

    // Declared before the threads that hold its address, so it is destroyed after them.
    ModelMatchList matchList;
    matchList.matchList = {{"TP-100", "TP-100"}, {"Tarvel TP-200", "TP-200"}};
    std::vector<std::unique_ptr<searchIPThread>> threads;
    QStringList found;
    int ended = 0;
    for (int index = 0; index < 8; ++index) {
      auto thread = std::make_unique<searchIPThread>(index, &matchList);
      thread->hostAddress = QHostAddress(QString::fromLatin1(searchHost));
      thread->prefixLength = searchPrefix;
      connect(thread.get(), &searchIPThread::gotMachine, this,
              [&found](QString name, QString address, QString model) { found << name + '|' + address + '|' + model; });
      connect(thread.get(), &searchIPThread::stopProgress, this, [&ended] { ++ended; });
      threads.push_back(std::move(thread));
    }
    for (auto& thread : threads) thread->start();
    for (auto& thread : threads) QVERIFY(thread->wait(60000));
    // wait() blocks without running the event loop, so the queued signals are delivered only here,
    // while QTRY_COMPARE polls.
    QTRY_COMPARE(ended, 8);
    QCOMPARE(found, QStringList{QStringLiteral("Lab Printer 1|127.0.6.3|TP-200")});
    // Thread 3 is the one that probes 127.0.6.3. Its list is read after wait() has returned, so
    // the scan no longer writes to it.
    QCOMPARE(threads[3]->thirdOctets, QList<int>{6});
    FakePrinter::stopAll(fakes);
  }

  // The stop flag ends the probe under way as well: stopping never waits out a silent
  // address's time-outs (here fifteen seconds a probe).
  void aRaisedStopFlagEndsTheScanWithinASecond()
  {
    if (geteuid() != 0) QSKIP("making a network namespace needs root (CI runs as root)");
    // Five seconds for the first try and for each of two retries make the fifteen seconds a probe;
    // at that rate one thread's 8192 addresses would take about 34 hours.
    const SnmpTiming timing(5000, 2);
    // A namespace of the test's own, where a whole /16 of loopback addresses answers
    // nothing: every probe waits for its time-out, so the full scan would take hours.
    NetworkNamespace own(true);
    // On Linux a new thread inherits the network namespace of the thread that creates it, so this
    // must succeed before any scan thread starts.
    QVERIFY2(own.entered(), qPrintable(own.error()));
    ModelMatchList matchList;
    std::vector<std::unique_ptr<searchIPThread>> threads;
    int ended = 0;
    for (int index = 0; index < 8; ++index) {
      auto thread = std::make_unique<searchIPThread>(index, &matchList);
      thread->hostAddress = QHostAddress(QStringLiteral("127.0.0.1"));
      thread->prefixLength = 16;
      connect(thread.get(), &searchIPThread::stopProgress, this, [&ended] { ++ended; });
      thread->start();
      threads.push_back(std::move(thread));
    }
    // Inside the first probes.
    QTest::qWait(300);
    // Guards the measurement: a scan that had already ended would pass the time limit without
    // testing the flag.
    for (auto& thread : threads) QVERIFY(thread->isRunning());
    QElapsedTimer stopping;
    stopping.start();
    // All flags go up before the first wait, so the threads wind down side by side and one second
    // covers all eight.
    for (auto& thread : threads) thread->stopRequested = true;
    for (auto& thread : threads) QVERIFY2(thread->wait(60000), "a scan thread did not stop");
    QVERIFY2(stopping.elapsed() < 1000, qPrintable(QString::number(stopping.elapsed())));
    QTRY_COMPARE(ended, 8);
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included here.
TAVIKP_REGISTER_TEST(searchIPThreadTest);
#include "searchIPThreadTest.moc"
