#include "tests/support/TestSupport.h"

#include "printer/PJLControl.h"
#include "printer/USBDevicesFinder.h"
#include "printer/UsbDeviceProvider.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

// The real libusb backend on a machine without the maker's printers (as on CI): it starts,
// lists nothing and says so, without a crash.
class USBDevicesFinderTest : public QObject {
  Q_OBJECT

private slots:
  void listsNoPrinterWhereNoneIsAttached_data()
  {
    QTest::addColumn<int>("vendorId");
    QTest::addColumn<int>("productId");
    QTest::newRow("first model") << 0x2E7C << 0x61B5;
    QTest::newRow("second model") << 0x2E7C << 0x61C8;
  }

  void listsNoPrinterWhereNoneIsAttached()
  {
    QFETCH(int, vendorId);
    QFETCH(int, productId);
    // Twice: the second lookup reuses the process-wide context.
    for (int round = 0; round < 2; ++round) {
      QVERIFY(USBDevicesFinder::GetAllDeviceConnected(vendorId, productId).empty());
      QVERIFY(GetAllCommunicationInterface(vendorId, productId).empty());
    }
  }

  void backendIsInUseUnlessAnotherIsInstalled()
  {
    QVERIFY(dynamic_cast<USBDevicesFinder*>(&UsbDeviceProvider::current()));
    USBDevicesFinder other;
    QCOMPARE(UsbDeviceProvider::install(&other), static_cast<UsbDeviceProvider*>(nullptr));
    QCOMPARE(&UsbDeviceProvider::current(), static_cast<UsbDeviceProvider*>(&other));
    QCOMPARE(UsbDeviceProvider::install(nullptr), static_cast<UsbDeviceProvider*>(&other));
    QVERIFY(&UsbDeviceProvider::current() != static_cast<UsbDeviceProvider*>(&other));
  }

  void noPrinterIsChosenBySerial()
  {
    PJLControl pjl;
    QVERIFY(pjl.getAllTarvelPrinter().empty());
    QVERIFY(!pjl.getSelectPrinter(QStringLiteral("ANY")).hasTransport());
  }

  // The shell's road: printer-info and print for a USB serial fail clearly and non-zero.
  void printjobReportsThatNoUsbPrinterIsAttached_data()
  {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("printer-info") << QStringList{"printer-info", "--usb", "SN0001"};
    QTest::newRow("print") << QStringList{"print", tavikp::test::dataDir() + "/gcode/other_comment_words.gcode",
                                          "--usb", "SN0001"};
  }

  void printjobReportsThatNoUsbPrinterIsAttached()
  {
    QFETCH(QStringList, arguments);
    // The driver is built beside this test (the build declares the dependency).
    const QString printjob = QCoreApplication::applicationDirPath() + QStringLiteral("/printjob");
    if (!QFileInfo(printjob).isExecutable()) QSKIP("the headless driver printjob is not built");
    QProcess process;
    process.start(printjob, arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    const QByteArray error = process.readAllStandardError();
    QVERIFY2(error.contains("no USB printer with serial number SN0001"), error.constData());
  }
};

TAVIKP_REGISTER_TEST(USBDevicesFinderTest);
#include "USBDevicesFinderTest.moc"
