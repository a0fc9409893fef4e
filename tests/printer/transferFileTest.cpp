/*
 * Drives the sender end to end against two kinds of fake printer: a local TCP server, and USB
 * devices handed out by a fake provider. Each test writes a random job to a temporary file, sends
 * it by one of the sender's roads, and then compares the bytes that arrived and the status lines
 * that were signalled. Client and server share one thread, so TCP bytes are taken in only while
 * events are being processed. Received data may therefore be judged only once the server has seen
 * the connection close.
 */
#include "tests/support/TestSupport.h"

#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"

#include "printer/unreached/transferFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// A job port on a loopback address that keeps every byte of its connections, read on
// this thread while the sender's dialog answers events.
class JobPort : public QObject {
public:
  // Hooks up the handlers before listening, so no connection can arrive unseen. Returns false when
  // the address or port 9100 cannot be bound.
  bool listen(const QString& address)
  {
    connect(&server, &QTcpServer::newConnection, this, [this] {
      // Takes the whole queue, as more than one connection may be pending when the signal is
      // handled.
      while (QTcpSocket* connection = server.nextPendingConnection()) {
        ++connections;
        connect(connection, &QTcpSocket::readyRead, this, [this, connection] { received += connection->readAll(); });
        connect(connection, &QTcpSocket::disconnected, this, [this, connection] {
          // Picks up what came in with the close before closed goes up, so a test that has seen
          // closed reach 1 can rely on received being complete.
          received += connection->readAll();
          ++closed;
        });
      }
    });
    return server.listen(QHostAddress(address), 9100);
  }

  QTcpServer server;
  QByteArray received;
  int connections = 0;
  int closed = 0;
};

// The size is also the seed, so a given size yields the same bytes in each run and a failure can
// be repeated. Size 0 gives an empty array.
QByteArray randomBytes(int size)
{
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator generator(size);
  for (char& byte : bytes) byte = char(generator.bounded(256));
  return bytes;
}

// Returns the path of the written job, or an empty string when the file cannot be opened or takes
// fewer bytes than given. The file is closed on return, which flushes it before a sender opens it.
QString writeJob(const QTemporaryDir& folder, const QByteArray& bytes)
{
  const QString path = folder.filePath(QStringLiteral("job.bin"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
  return path;
}

QStringList statusLines(const QSignalSpy& spy)
{
  QStringList lines;
  for (const QList<QVariant>& line : spy) lines << line.at(0).toString();
  return lines;
}

// Presses the Cancel button of the progress dialog on screen, once the event loop runs.
void cancelSoon(const QString& screenshot)
{
  // A zero timer fires only when events are next processed, by which time the sender's modal
  // dialog has to be on screen. Without such a dialog nothing is pressed.
  QTimer::singleShot(0, [screenshot] {
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (!progress) return;
    tavikp::test::saveScreenshot(*progress, screenshot);
    // Takes the first button found in the dialog, so the button's label does not matter.
    if (auto* cancel = progress->findChild<QAbstractButton*>()) cancel->click();
  });
}

// Both fake printers are attached with this one pair, which leaves the serial number as the only
// thing to tell them apart.
const int tarvelVendor = 0x2E7C;
const int tarvelProduct = 0x61B5;
// The comparisons are exact: the two connection texts end in a line break, the completion text
// does not.
const QString connected = QStringLiteral("Connected with printer!!\n");
const QString notConnected = QStringLiteral("Not connected with printer!!\n");
const QString complete = QStringLiteral("Complete File Transfer!!");

}  // namespace

class transferFileTest : public QObject {
  Q_OBJECT

private slots:
  // Makes nine rows, three roads with three sizes each. The sizes cover no block at all, a file
  // that ends exactly on a block edge, and a last block that is only half full.
  void sendsTheFileByteForByteOverTcp_data()
  {
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("size");
    const int block = int(transferFile::blockSize);
    for (const char* road : {"fileToNetworkPrinter", "fileToPrinter", "readFile"}) {
      QTest::addRow("%s, empty file", road) << road << 0;
      QTest::addRow("%s, one whole block", road) << road << block;
      QTest::addRow("%s, two and a half blocks", road) << road << block * 2 + block / 2;
    }
  }
  void sendsTheFileByteForByteOverTcp()
  {
    QFETCH(QString, road);
    QFETCH(int, size);
    JobPort port;
    QVERIFY(port.listen(QStringLiteral("127.0.3.40")));
    QTemporaryDir folder;
    const QByteArray job = randomBytes(size);
    const QString path = writeJob(folder, job);
    QVERIFY(!path.isEmpty());

    transferFile sender;
    QSignalSpy status(&sender, &transferFile::SendStatus);
    QSignalSpy progress(&sender, &transferFile::SendProgress);
    bool sent = false;
    if (road == QLatin1String("readFile")) {
      // readFile sends over a connection that already exists, so doConnect has to come first; the
      // other two roads take the address and connect by themselves.
      QVERIFY(sender.doConnect(QStringLiteral("127.0.3.40"), 9100));
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      sent = sender.readFile(&file);
      // readFile closes the file it was handed, although the caller opened it.
      QVERIFY(!file.isOpen());
    } else if (road == QLatin1String("fileToPrinter")) {
      sent = sender.fileToPrinter(QStringLiteral("Network"), path, QStringLiteral("127.0.3.40"));
    } else {
      sent = sender.fileToNetworkPrinter(path, QStringLiteral("127.0.3.40"));
    }
    QVERIFY(sent);
    // The sender may return before its last bytes have been read here. This wait runs the event
    // loop until the server has seen the close, and only then are the counts below final.
    QTRY_COMPARE_WITH_TIMEOUT(port.closed, 1, 30000);
    QCOMPARE(port.connections, 1);
    QCOMPARE(port.received.size(), job.size());
    QVERIFY(port.received == job);
    QCOMPARE(statusLines(status), (QStringList{connected, complete}));
    // The empty file is left out because last() needs at least one progress signal, and none is
    // demanded for a file without blocks.
    if (size > 0) QCOMPARE(progress.last().at(0).toInt(), 100);
  }

  void reportsNoConnection_data()
  {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("address");
    // No server is started on this address, so the connection is turned down.
    QTest::newRow("closed port") << "fileToNetworkPrinter"
                                 << "127.0.3.41";
    QTest::newRow("a host name is never looked up") << "fileToNetworkPrinter"
                                                    << "localhost";
    QTest::newRow("readFile without a connection") << "readFile"
                                                   << "";
  }
  void reportsNoConnection()
  {
    QFETCH(QString, road);
    QFETCH(QString, address);
    // Something listens on the loopback host, so that a looked-up name would connect.
    JobPort local;
    // Port 9100 may already be taken on this host. The test then still checks the status line and
    // skips only the connection count.
    const bool listening = local.listen(QStringLiteral("127.0.0.1"));
    QTemporaryDir folder;
    const QString path = writeJob(folder, randomBytes(1000));
    transferFile sender;
    QSignalSpy status(&sender, &transferFile::SendStatus);
    if (road == QLatin1String("readFile")) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY(!sender.readFile(&file));
    } else {
      QVERIFY(!sender.fileToNetworkPrinter(path, address));
    }
    QCOMPARE(statusLines(status), QStringList{notConnected});
    // Lets a connection that is still waiting in the event queue be counted; without this the zero
    // below would prove nothing.
    QCoreApplication::processEvents();
    if (listening) QCOMPARE(local.connections, 0);
  }

  void cancelStopsAfterTheCurrentBlock_data()
  {
    QTest::addColumn<QString>("road");
    QTest::newRow("readFile") << "readFile";
    QTest::newRow("fileToNetworkPrinter") << "fileToNetworkPrinter";
  }
  void cancelStopsAfterTheCurrentBlock()
  {
    QFETCH(QString, road);
    JobPort port;
    QVERIFY(port.listen(QStringLiteral("127.0.3.42")));
    QTemporaryDir folder;
    // Six blocks leave five unsent when Cancel takes effect after the first.
    const QByteArray job = randomBytes(int(transferFile::blockSize) * 6);
    const QString path = writeJob(folder, job);
    transferFile sender;
    QSignalSpy status(&sender, &transferFile::SendStatus);
    // Cancel is pressed as soon as the first block has gone.
    bool pressed = false;
    connect(&sender, &transferFile::SendProgress, this, [road, &pressed](int) {
      // Only the first progress signal schedules a press, so a later one cannot act on another
      // dialog.
      if (!pressed) cancelSoon(QStringLiteral("transferFileTest_progress_") + road);
      pressed = true;
    });
    bool sent = true;
    if (road == QLatin1String("readFile")) {
      QVERIFY(sender.doConnect(QStringLiteral("127.0.3.42"), 9100));
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      sent = sender.readFile(&file);
    } else {
      sent = sender.fileToNetworkPrinter(path, QStringLiteral("127.0.3.42"));
    }
    QVERIFY(!sent);
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("File Transfer Cancelled!!"));
    QTRY_COMPARE_WITH_TIMEOUT(port.closed, 1, 30000);
    // Exactly one of the six blocks has arrived: the block under way is finished and the next is
    // not begun.
    QCOMPARE(port.received, job.left(int(transferFile::blockSize)));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void sendsTheFileByteForByteOverUsb_data()
  {
    QTest::addColumn<int>("failingWrites");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("cutAt");  // bytes each failing write moves before it ends
    // The job below is two full blocks and 17 bytes, which makes three writes when none fails.
    const int blocks = 3;
    QTest::newRow("every write goes through") << 0 << true << blocks << 0;
    // Each failed write costs one more attempt: 3 + 2 = 5.
    QTest::newRow("two failed writes are tried again") << 2 << true << blocks + 2 << 0;
    // With -1 no write ever succeeds. The attempts are used up on the first block, and the later
    // blocks are not tried.
    QTest::newRow("a block that never goes ends the transfer")
        << -1 << false << int(transferFile::usbAttemptsPerBlock) << 0;
    // Only the rest of a write that ended early is written again: no byte arrives twice.
    QTest::newRow("two writes cut short are finished") << 2 << true << blocks + 2 << 1000;
  }
  void sendsTheFileByteForByteOverUsb()
  {
    QFETCH(int, failingWrites);
    QFETCH(bool, sent);
    QFETCH(int, attempts);
    QFETCH(int, cutAt);
    FakeUsbPrinter other;
    // Same vendor and product as the target but another serial number, so any write that lands
    // here means the wrong device was chosen.
    other.answer("SERIAL", "SN-1");
    FakeUsbPrinter printer;
    printer.answer("SERIAL", "SN-2");
    if (cutAt > 0)
      printer.partialJobWrites(failingWrites, cutAt);
    else
      printer.failJobWrites(failingWrites);
    FakeUsbDeviceProvider usb;
    usb.attach(tarvelVendor, tarvelProduct, &other);
    usb.attach(tarvelVendor, tarvelProduct, &printer);
    QTemporaryDir folder;
    const QByteArray job = randomBytes(int(transferFile::blockSize) * 2 + 17);
    const QString path = writeJob(folder, job);

    transferFile sender;
    QSignalSpy status(&sender, &transferFile::SendStatus);
    QCOMPARE(sender.fileToPrinter(QStringLiteral("USB"), path, QStringLiteral("SN-2")), sent);
    QCOMPARE(printer.jobWriteAttempts(), attempts);
    QCOMPARE(other.jobWriteAttempts(), 0);
    if (sent) {
      QVERIFY(printer.jobBytes() == job);
      QCOMPARE(statusLines(status), (QStringList{connected, complete}));
    } else {
      QVERIFY(printer.jobBytes().isEmpty());
      // The connection is reported before the first write, so a failed transfer still begins with
      // the connected line.
      QCOMPARE(statusLines(status), (QStringList{connected, QStringLiteral("File Transfer Failed!!")}));
    }
  }

  // A serial number that is not attached is reported as not connected. An unknown road is refused
  // without any status line, even though SN-2 is attached, so the count stays at 1.
  void usbPrinterNotAttachedOrUnknownRoad()
  {
    FakeUsbPrinter printer;
    printer.answer("SERIAL", "SN-2");
    FakeUsbDeviceProvider usb;
    usb.attach(tarvelVendor, tarvelProduct, &printer);
    QTemporaryDir folder;
    const QString path = writeJob(folder, randomBytes(100));
    transferFile sender;
    QSignalSpy status(&sender, &transferFile::SendStatus);
    QVERIFY(!sender.fileToUSBPrinter(path, QStringLiteral("SN-3")));
    QCOMPARE(statusLines(status), QStringList{notConnected});
    QVERIFY(!sender.fileToPrinter(QStringLiteral("Serial"), path, QStringLiteral("SN-2")));
    QCOMPARE(status.count(), 1);
    QCOMPARE(printer.jobWriteAttempts(), 0);
  }
};

TAVIKP_REGISTER_TEST(transferFileTest);
#include "transferFileTest.moc"
