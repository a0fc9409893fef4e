#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "printer/NetworkConnection.h"
#include "tests/printer/NetworkNamespace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QTcpServer>

// Addresses of this class only: a job port that listens and one where nothing does.
static const char listeningAddress[] = "127.0.0.21";
static const char closedAddress[] = "127.0.0.22";

class NetworkConnectionTest : public QObject {
  Q_OBJECT

  QTcpServer jobPort;

private slots:
  void initTestCase()
  {
    // The log is written only when its folder exists when it is first used.
    PathFinder::CreateApplicationLocationDirectory();
    QVERIFY2(jobPort.listen(QHostAddress(QString::fromLatin1(listeningAddress)), 9100),
             qPrintable(jobPort.errorString()));
  }

  void listeningPrinterIsReachable()
  {
    NetworkConnection connection;
    QVERIFY(connection.checkConnection(QString::fromLatin1(listeningAddress), 5000));
    // The probe connects and sends nothing.
    QVERIFY(jobPort.waitForNewConnection(5000));
    QTcpSocket* accepted = jobPort.nextPendingConnection();
    QVERIFY(accepted);
    accepted->waitForReadyRead(200);
    QCOMPARE(accepted->bytesAvailable(), qint64(0));
    delete accepted;
  }

  // A refused connection answers at once, long before the time limit.
  void closedPortAnswersBeforeTheTimeLimit()
  {
    NetworkConnection connection;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!connection.checkConnection(QString::fromLatin1(closedAddress), 30000));
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())));
  }

  void onlyAddressesAreProbed_data()
  {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("isAddress");
    QTest::newRow("dotted") << "192.168.10.7" << true;
    QTest::newRow("loopback") << "127.0.0.21" << true;
    QTest::newRow("usb serial number") << "TP2001234567" << false;
    QTest::newRow("host name") << "localhost" << false;
    QTest::newRow("shortened") << "127.1" << false;
    // Read as octal by some, as 127.0.0.13 by others: refused, like every other spelling.
    QTest::newRow("zero-padded") << "127.000.000.013" << false;
    QTest::newRow("one part zero-padded") << "127.0.0.01" << false;
    QTest::newRow("hexadecimal part") << "0x7f.0.0.1" << false;
    QTest::newRow("first octet too big") << "256.1.1.1" << false;
    QTest::newRow("zero parts") << "0.0.0.0" << true;
    QTest::newRow("octet too big") << "127.0.0.256" << false;
    QTest::newRow("ipv6") << "::1" << false;
    QTest::newRow("with port") << "127.0.0.21:9100" << false;
    QTest::newRow("trailing blank") << "127.0.0.21 " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("non-latin digits") << QString::fromUtf8("١٢٧.٠.٠.٢١") << false;
  }
  void onlyAddressesAreProbed()
  {
    QFETCH(QString, target);
    QFETCH(bool, isAddress);
    QCOMPARE(NetworkConnection::isIPv4Address(target), isAddress);
    // Outside 127.0.0.0/8 nothing may be probed; the rest is asked against the listener.
    if (isAddress && !target.startsWith(QLatin1String("127."))) return;
    NetworkConnection connection;
    QCOMPARE(connection.checkConnection(target, 2000), isAddress && target == QLatin1String(listeningAddress));
    if (jobPort.waitForNewConnection(isAddress ? 5000 : 0)) delete jobPort.nextPendingConnection();
  }

  // The chosen address belongs to an interface other than the loopback with a broadcast
  // address.
  void localAddressComesFromABroadcastInterface()
  {
    NetworkConnection connection;
    const QHostAddress local = connection.getLocalIP();
    QCOMPARE(connection.checkNetwork(), !local.isNull());
    const auto loopback = [](const QNetworkInterface& interface) {
      return interface.flags().testFlag(QNetworkInterface::IsLoopBack);
    };
    if (local.isNull()) {
      for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (loopback(interface)) continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
          QVERIFY(entry.ip().protocol() != QAbstractSocket::IPv4Protocol || entry.broadcast().isNull() ||
                  entry.ip().isLoopback());
        }
      }
      return;
    }
    QCOMPARE(local.protocol(), QAbstractSocket::IPv4Protocol);
    QVERIFY(!local.isLoopback());
    bool found = false;
    QString lastQualifying;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
      if (loopback(interface)) continue;
      for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
        if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || entry.broadcast().isNull() ||
            entry.ip().isLoopback())
          continue;
        if (entry.ip() == local) found = true;
        lastQualifying = interface.name();
        break;
      }
    }
    QVERIFY(found);
    // The last interface that qualifies wins.
    bool inLast = false;
    for (const QNetworkAddressEntry& entry : QNetworkInterface::interfaceFromName(lastQualifying).addressEntries()) {
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.broadcast().isNull()) {
        inLast = entry.ip() == local;
        break;
      }
    }
    QVERIFY(inLast);
  }

  // A host whose only interface is the loopback, up with its 127.0.0.1, is on no network,
  // whatever broadcast address the system gives the loopback.
  void loopbackAloneIsNoNetwork()
  {
    const NetworkNamespace own(true);
    if (!own.entered()) QSKIP(qPrintable(own.error()));
    bool loopbackUp = false;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
      for (const QNetworkAddressEntry& entry : interface.addressEntries())
        loopbackUp = loopbackUp || entry.ip() == QHostAddress(QHostAddress::LocalHost);
    }
    QVERIFY(loopbackUp);
    NetworkConnection connection;
    QVERIFY(connection.getLocalIP().isNull());
    QVERIFY(!connection.checkNetwork());
  }

  // The chosen interface, its hardware address and this computer's address go to the log
  // once per run, not at every network check.
  void interfaceIsLoggedOncePerRun()
  {
    NetworkConnection connection;
    if (!connection.checkNetwork()) QSKIP("this machine has no IPv4 network, so there is no interface to log");
    for (int i = 0; i < 5; ++i) QVERIFY(connection.checkNetwork());
    QFile log(PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll().count(">>> getLocalIP() : "), 2);
  }
};

TAVIKP_REGISTER_TEST(NetworkConnectionTest);
#include "NetworkConnectionTest.moc"
