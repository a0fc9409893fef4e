#include "tests/support/TestSupport.h"

#include "printer/printControl.h"
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <mutex>

namespace {

const int blockSize = 262144;
const QString digest = QStringLiteral("0123456789abcdef0123456789abcdef");

// Bytes that differ from block to block, so a block sent twice or out of order shows.
QByteArray jobFile(int size)
{
  QByteArray bytes;
  bytes.reserve(size);
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((i * 7 + i / 4096) % 251);
  return bytes;
}

}  // namespace

// A print job on the USB road, against a scripted printer attached in place of the real
// devices: what reaches the printer, in which writes, and how the job ends.
class UsbPrintRoadTest : public QObject {
  Q_OBJECT

private slots:
  void jobReachesThePrinter_data()
  {
    QTest::addColumn<QString>("passwordHash");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QByteArray>("online");  // the PRINTONLINE answer; empty: silent
    QTest::addColumn<int>("failingWrites");   // job-data writes that fail first; -1: all
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("attempts");  // job-data writes tried
    QTest::newRow("security on") << digest << "SN1" << QByteArray("Y") << 0 << 1000000 << "PrintMsgG" << 5;
    QTest::newRow("security off") << QString() << "SN1" << QByteArray("Y") << 0 << 1000000 << "PrintMsgG" << 4;
    QTest::newRow("whole blocks only") << QString() << "SN1" << QByteArray("Y") << 0 << 2 * blockSize << "PrintMsgG"
                                       << 2;
    QTest::newRow("empty file, password only") << digest << "SN1" << QByteArray("Y") << 0 << 0 << "PrintMsgG" << 1;
    QTest::newRow("unknown serial") << digest << "SN9" << QByteArray("Y") << 0 << 1000 << "PrintMsgH" << 0;
    QTest::newRow("offline printer") << QString() << "SN1" << QByteArray("N") << 0 << 1000 << "MainMsgL" << 0;
    QTest::newRow("silent about its state") << QString() << "SN1" << QByteArray() << 0 << 1000 << "MainMsgL" << 0;
    QTest::newRow("password never goes out") << digest << "SN1" << QByteArray("Y") << -1 << 1000 << "PrintMsgE"
                                             << 1000;
    QTest::newRow("first block never goes out") << QString() << "SN1" << QByteArray("Y") << -1 << 1000 << "PrintMsgE"
                                                << 1000;
    QTest::newRow("password through at the last attempt")
        << digest << "SN1" << QByteArray("Y") << 999 << 1000000 << "PrintMsgG" << 999 + 1 + 4;
  }

  void jobReachesThePrinter()
  {
    QFETCH(QString, passwordHash);
    QFETCH(QString, serial);
    QFETCH(QByteArray, online);
    QFETCH(int, failingWrites);
    QFETCH(int, fileSize);
    QFETCH(QString, outcome);
    QFETCH(int, attempts);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray content = jobFile(fileSize);
    QFile file(folder.filePath(QStringLiteral("job.gcode")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();

    FakeUsbPrinter other;
    other.answer(QStringLiteral("SERIAL"), "SN0");
    FakeUsbPrinter printer;
    printer.answer(QStringLiteral("SERIAL"), "SN1");
    if (!online.isEmpty()) printer.answer(QStringLiteral("PRINTONLINE"), online);
    printer.answer(QStringLiteral("FILALENGTH"), "100");
    printer.answer(QStringLiteral("FILAUSED"), "0");
    printer.answer(QStringLiteral("MEMSTATUS"), "50");
    printer.failJobWrites(failingWrites);
    FakeUsbDeviceProvider provider;
    provider.attach(0x2E7C, 0x61B5, &other);
    provider.attach(0x2E7C, 0x61C8, &printer);

    printControl job;
    job.connectionType = QStringLiteral("USB");
    job.printerAddress = serial;
    job.jobFilePath = file.fileName();
    job.passwordHash = passwordHash;
    job.layerViewerMode = true;
    job.filamentNeeded = {1000.0};
    job.usedCartridges = {0};
    std::mutex progressMutex;
    QList<int> progress;
    connect(&job, &printControl::sendProgressValue, this,
            [&](int value) {
              const std::lock_guard<std::mutex> lock(progressMutex);
              progress << value;
            },
            Qt::DirectConnection);
    job.start();
    // The job ends by itself, failing writes included: nothing is ever stopped by force.
    QVERIFY(job.wait(120000));
    QCOMPARE(job.outcomeKey, outcome);
    QCOMPARE(printer.jobWriteAttempts(), attempts);
    QVERIFY(other.jobBytes().isEmpty());

    if (outcome != QLatin1String("PrintMsgG")) {
      QVERIFY(printer.jobBytes().isEmpty());
      return;
    }
    const QByteArray prefix = passwordHash.isEmpty() ? QByteArray() : ";PASSWORD:" + passwordHash.toLatin1();
    QCOMPARE(printer.jobBytes(), prefix + content);
    // The writes: the 42-byte password block alone, then the file in blocks.
    QList<int> expectedWrites;
    if (!prefix.isEmpty()) expectedWrites << 42;
    for (int at = 0; at < fileSize; at += blockSize) expectedWrites << qMin(blockSize, fileSize - at);
    QList<int> writeSizes;
    for (const QByteArray& write : printer.writes()) {
      if (!write.startsWith("\x1B%-12345X@PJL")) writeSizes << write.size();
    }
    QCOMPARE(writeSizes, expectedWrites);
    QList<int> expectedProgress;
    for (int at = blockSize; at - blockSize < fileSize; at += blockSize)
      expectedProgress << static_cast<int>(100.0 * qMin(at, fileSize) / fileSize);
    QCOMPARE(progress, expectedProgress);
  }
};

TAVIKP_REGISTER_TEST(UsbPrintRoadTest);
#include "UsbPrintRoadTest.moc"
