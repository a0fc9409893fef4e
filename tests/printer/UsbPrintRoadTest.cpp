#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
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

QString writeJob(const QTemporaryDir& folder, const QByteArray& content)
{
  QFile file(folder.filePath(QStringLiteral("job.gcode")));
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return QString();
  return file.fileName();
}

// A job for the USB printer with this serial number, as the window fills it, sending the
// G-code on show.
void prepareJob(printControl& job, const QString& serial, const QString& path, const QString& passwordHash)
{
  job.connectionType = QStringLiteral("USB");
  job.printerAddress = serial;
  job.jobFilePath = path;
  job.passwordHash = passwordHash;
  job.layerViewerMode = true;
  job.filamentNeeded = {1000.0};
  job.usedCartridges = {0};
}

}  // namespace

// A print job on the USB road, against a scripted printer attached in place of the real
// devices: what reaches the printer, in which writes, and how the job ends.
class UsbPrintRoadTest : public QObject {
  Q_OBJECT

private slots:
  // The log is written only when its folder exists when it is first used.
  void initTestCase() { PathFinder::CreateApplicationLocationDirectory(); }

  // The USB road logs in its own words: its name on every line, its memory line, the
  // admin-mode block lines after the printer took them, and no refusal lines of the
  // network road.
  void logLinesNameTheUsbRoad_data()
  {
    QTest::addColumn<QByteArray>("memory");  // the MEMSTATUS answer, megabytes
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("notLogged");
    const QString road = QStringLiteral(">>> printControl::fileToUSBPrinter() - ");
    QTest::newRow("sent") << QByteArray("50") << "PrintMsgG"
                          << QStringList{road + "file size = 1MB", road + "memory size = 50MB",
                                         road + "GCode = G1 X1\n", road + "SN1, (PrintMsgG) print file sent."}
                          << QStringList{"Gcode : ", "fileToNetworkPrinter", "printStatus"};
    QTest::newRow("memory short") << QByteArray("0") << "PrintMsgI" << QStringList{road + "memory size = 0MB"}
                                  << QStringList{"memory over", "GCode = ", "print file sent"};
  }
  void logLinesNameTheUsbRoad()
  {
    QFETCH(QByteArray, memory);
    QFETCH(QString, outcome);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, notLogged);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A little over one megabyte of one repeated line.
    QByteArray content;
    while (content.size() < 1100000) content += "G1 X1\n";
    const QString path = writeJob(folder, content);
    QVERIFY(!path.isEmpty());

    FakeUsbPrinter printer;
    printer.answer(QStringLiteral("SERIAL"), "SN1");
    printer.answer(QStringLiteral("PRINTONLINE"), "Y");
    printer.answer(QStringLiteral("FILALENGTH"), "100");
    printer.answer(QStringLiteral("FILAUSED"), "0");
    printer.answer(QStringLiteral("MEMSTATUS"), memory);
    FakeUsbDeviceProvider provider;
    provider.attach(0x2E7C, 0x61C8, &printer);

    QFile log(PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log")));
    const qint64 before = log.exists() ? log.size() : 0;
    SettingsStore::setValue(QStringLiteral("admin"), QStringLiteral("Y"));
    {
      printControl job;
      prepareJob(job, QStringLiteral("SN1"), path, QString());
      job.start();
      QVERIFY(job.wait(120000));
      QCOMPARE(job.outcomeKey, outcome);
    }
    SettingsStore::setValue(QStringLiteral("admin"), QString());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.seek(before));
    const QString written = QString::fromUtf8(log.readAll());
    for (const QString& line : logged) QVERIFY2(written.contains(line), qPrintable(line));
    for (const QString& text : notLogged) QVERIFY2(!written.contains(text), qPrintable(text));
  }

  void jobReachesThePrinter_data()
  {
    QTest::addColumn<QString>("passwordHash");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QByteArray>("online");  // the PRINTONLINE answer; empty: silent
    QTest::addColumn<int>("failingWrites");  // job-data writes that fail first; -1: all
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
    QTest::newRow("password never goes out") << digest << "SN1" << QByteArray("Y") << -1 << 1000 << "PrintMsgE" << 1000;
    QTest::newRow("first block never goes out")
        << QString() << "SN1" << QByteArray("Y") << -1 << 1000 << "PrintMsgE" << 1000;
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
    const QString path = writeJob(folder, content);
    QVERIFY(!path.isEmpty());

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
    prepareJob(job, serial, path, passwordHash);
    std::mutex progressMutex;
    QList<int> progress;
    connect(
        &job, &printControl::sendProgressValue, this,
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

  // A write that times out half-way has moved part of its block: the job writes only the
  // rest again, so the printer receives every byte exactly once.
  void partialWritesAreNotSentTwice_data()
  {
    QTest::addColumn<QString>("passwordHash");
    QTest::addColumn<int>("partialWrites");  // job writes cut short, in a row
    QTest::addColumn<int>("partialBytes");   // bytes each of them moves
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("password cut once") << digest << 1 << 10 << 1000 << "PrintMsgG";
    QTest::newRow("block cut three times") << QString() << 3 << 100000 << blockSize + 5 << "PrintMsgG";
    QTest::newRow("cut with nothing moved") << QString() << 2 << 0 << 5000 << "PrintMsgG";
    // Every attempt moves 100 bytes of a 262144-byte block: 1000 attempts are not enough.
    QTest::newRow("every write cut") << QString() << -1 << 100 << blockSize << "PrintMsgE";
  }

  void partialWritesAreNotSentTwice()
  {
    QFETCH(QString, passwordHash);
    QFETCH(int, partialWrites);
    QFETCH(int, partialBytes);
    QFETCH(int, fileSize);
    QFETCH(QString, outcome);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray content = jobFile(fileSize);
    const QString path = writeJob(folder, content);
    QVERIFY(!path.isEmpty());

    FakeUsbPrinter printer;
    printer.answer(QStringLiteral("SERIAL"), "SN1");
    printer.answer(QStringLiteral("PRINTONLINE"), "Y");
    printer.answer(QStringLiteral("FILALENGTH"), "100");
    printer.answer(QStringLiteral("FILAUSED"), "0");
    printer.answer(QStringLiteral("MEMSTATUS"), "50");
    printer.partialJobWrites(partialWrites, partialBytes);
    FakeUsbDeviceProvider provider;
    provider.attach(0x2E7C, 0x61C8, &printer);

    printControl job;
    prepareJob(job, QStringLiteral("SN1"), path, passwordHash);
    job.start();
    QVERIFY(job.wait(120000));
    QCOMPARE(job.outcomeKey, outcome);
    const QByteArray prefix = passwordHash.isEmpty() ? QByteArray() : ";PASSWORD:" + passwordHash.toLatin1();
    const QByteArray expected = prefix + content;
    const QByteArray received = printer.jobBytes();
    if (outcome == QLatin1String("PrintMsgG")) {
      QCOMPARE(received.size(), expected.size());
      QVERIFY(received == expected);
    } else {
      // What arrived before the job gave up is the start of the job, nothing repeated.
      QCOMPARE(received.size(), 1000 * partialBytes);
      QVERIFY(expected.startsWith(received));
    }
  }
};

TAVIKP_REGISTER_TEST(UsbPrintRoadTest);
#include "UsbPrintRoadTest.moc"
