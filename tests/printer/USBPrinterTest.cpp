/*
 * Exercises the classes that reach a printer through its USB serial number: USBPrinter for
 * readings, USBPrinterSender for job bytes and USBPrinterFinderThread for the search. Tests script
 * the answers of fake printers and attach them to a FakeUsbDeviceProvider. That provider is not
 * handed to the classes under test but takes effect while it exists, so it is created before them
 * and outlives them. What a printer was asked, and which bytes it got, is then read from the fake
 * itself.
 */
#include "tests/support/TestSupport.h"

#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"

#include "printer/unreached/CommonException.h"
#include "printer/unreached/USBPrinter.h"
#include "printer/unreached/USBPrinterFinderThread.h"
#include "printer/unreached/USBPrinterSender.h"

#include <QSignalSpy>

namespace {

const int tarvelVendor = 0x2E7C;
const int tarvelProduct = 0x61B5;

}  // namespace

// A fake printer gives only the answers it was told to give, so an answer left out of a test
// stands for a printer that is silent on that question.
class USBPrinterTest : public QObject {
  Q_OBJECT

private slots:
  void readingsForPrinting_data()
  {
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QByteArray>("online");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("available");
    // Available length is total minus used: 1000 - 300 = 700.
    QTest::newRow("online printer") << true << QByteArray("Y") << true << "3"
                                    << "0,0,255" << 700;
    // Offline is not the same as unreachable: the printer is still connected and its colour and
    // lengths are still read; only the state changes.
    QTest::newRow("offline printer") << true << QByteArray("N") << true << "2"
                                     << "0,0,255" << 700;
    // Without a device the getters fall back to a state of their own, a default colour and length
    // 0.
    QTest::newRow("not attached") << false << QByteArray("Y") << false << "5"
                                  << "230,240,50" << 0;
  }
  void readingsForPrinting()
  {
    QFETCH(bool, attached);
    QFETCH(QByteArray, online);
    QFETCH(bool, connected);
    QFETCH(QString, state);
    QFETCH(QString, color);
    QFETCH(int, available);
    FakeUsbPrinter printer;
    printer.answer("SERIAL", "SN-7");
    printer.answer("PRINTONLINE", online);
    printer.answer("FILACOLOR", "0,0,255");
    printer.answer("FILALENGTH", "1000");
    printer.answer("FILAUSED", "300");
    printer.answer("FILAMATERIAL", "PLA");
    FakeUsbDeviceProvider usb;
    // The answers are scripted in every row, so it is the attachment alone that makes the last row
    // differ.
    if (attached) usb.attach(tarvelVendor, tarvelProduct, &printer);

    USBPrinter usbPrinter(nullptr, QStringLiteral("SN-7"), QStringLiteral("Desk"));
    // Comes before the getters, which are checked for what this query found.
    QCOMPARE(usbPrinter.GetPrinterInfoForPrinting(), connected);
    QCOMPARE(usbPrinter.PrinterConnected(), connected);
    QCOMPARE(usbPrinter.CheckConnectionToPrinter(), connected);
    QCOMPARE(usbPrinter.GetStatusOfPrinter(), state);
    QCOMPARE(usbPrinter.FilamentColor(), color);
    QCOMPARE(usbPrinter.GetAailableFilamentLength(), available);
    // This query takes no default material, so it stays empty without a printer.
    QCOMPARE(usbPrinter.FilamentMaterialType(), connected ? QStringLiteral("PLA") : QString());
    // The address is a fixed word, while serial and name are those given to the constructor; none
    // of them depends on a printer being there.
    QCOMPARE(usbPrinter.PrinterAddress(), QStringLiteral("USB"));
    QCOMPARE(usbPrinter.PrinterID(), QStringLiteral("SN-7"));
    QCOMPARE(usbPrinter.PrinterName(), QStringLiteral("Desk"));
  }

  void missingMaterialTakesTheDefault_data()
  {
    QTest::addColumn<bool>("attached");
    QTest::newRow("printer silent on its material") << true;
    QTest::newRow("printer not attached") << false;
  }
  void missingMaterialTakesTheDefault()
  {
    QFETCH(bool, attached);
    FakeUsbPrinter printer;
    printer.answer("SERIAL", "SN-7");
    printer.answer("FILALENGTH", "500");
    FakeUsbDeviceProvider usb;
    if (attached) usb.attach(tarvelVendor, tarvelProduct, &printer);
    USBPrinter usbPrinter(nullptr, QStringLiteral("SN-7"), QStringLiteral("Desk"));
    // The argument is the material to assume when the printer names none. It is used even if the
    // call fails because nothing is attached.
    QCOMPARE(usbPrinter.GetPrinterInfo(QStringLiteral("ABS")), attached);
    QCOMPARE(usbPrinter.FilamentMaterialType(), QStringLiteral("ABS"));
    QCOMPARE(usbPrinter.FilamentTotalLength(), attached ? 500 : 0);
    // This query leaves the online state out, unlike the one made for printing.
    QVERIFY(!printer.inquiries().contains(QStringLiteral("PRINTONLINE")));
  }

  void senderWritesToThePrinterOfItsSerial()
  {
    FakeUsbPrinter other, printer;
    other.answer("SERIAL", "SN-1");
    printer.answer("SERIAL", "SN-7");
    FakeUsbDeviceProvider usb;
    // Attached first on purpose: a sender that took the first device found would write to the
    // wrong printer.
    usb.attach(tarvelVendor, tarvelProduct, &other);
    usb.attach(tarvelVendor, tarvelProduct, &printer);
    USBPrinter usbPrinter(nullptr, QStringLiteral("SN-7"), QStringLiteral("Desk"));
    const CommunicationInterface<Sender> sender = usbPrinter.GetPrinterSender();
    // Checked before the arrow below, which needs a transport behind it.
    QVERIFY(sender.hasTransport());
    // Four bytes: the terminating zero of the literal is not sent.
    QVERIFY(sender->WriteDataToPrinter("G28\n", 4));
    QCOMPARE(printer.jobBytes(), QByteArray("G28\n"));
    QVERIFY(other.jobBytes().isEmpty());
  }

  // A printer is attached, but with another serial. Building the sender directly throws; asking
  // USBPrinter for one gives an interface without a transport instead, so its callers test
  // hasTransport() and need no handler.
  void noPrinterNoSender()
  {
    FakeUsbPrinter other;
    other.answer("SERIAL", "SN-1");
    FakeUsbDeviceProvider usb;
    usb.attach(tarvelVendor, tarvelProduct, &other);
    QString caught;
    try {
      USBPrinterSender sender(QStringLiteral("SN-7"), false);
    } catch (const CommonException& failure) {
      caught = QString::fromLatin1(failure.GetMessage());
    }
    QCOMPARE(caught, QStringLiteral("USBPrinterSender fail to find interface to usb"));
    USBPrinter usbPrinter(nullptr, QStringLiteral("SN-7"), QStringLiteral("Desk"));
    QVERIFY(!usbPrinter.GetPrinterSender().hasTransport());
  }

  // MECHNAME gives the name, and TLI stands in when it is missing. A printer with neither is left
  // out and not even asked for its serial, as the last check shows.
  void finderThreadReportsPrintersWithAName()
  {
    FakeUsbPrinter named, unnamed, modelOnly;
    named.answer("MECHNAME", "Lab one");
    named.answer("SERIAL", "SN-1");
    unnamed.answer("SERIAL", "SN-2");
    modelOnly.answer("TLI", "TP-200");
    modelOnly.answer("SERIAL", "SN-3");
    FakeUsbDeviceProvider usb;
    usb.attach(tarvelVendor, tarvelProduct, &named);
    usb.attach(tarvelVendor, tarvelProduct, &unnamed);
    // Carries the second product id, so the search has to cover both models.
    usb.attach(tarvelVendor, 0x61C8, &modelOnly);
    USBPrinterFinderThread finder;
    // Both spies are connected before the thread starts; otherwise early signals could be missed.
    QSignalSpy found(&finder, &USBPrinterFinderThread::USBPrinter);
    QSignalSpy done(&finder, &USBPrinterFinderThread::stopProgress);
    finder.start();
    // The search may be over before the test looks: a wait for the signal would then wait
    // for a second one.
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 10000);
    // The count is read only after stopProgress has arrived, when no more reports are expected.
    QCOMPARE(found.count(), 2);
    QCOMPARE(found.at(0), (QList<QVariant>{"Lab one", "SN-1"}));
    QCOMPARE(found.at(1), (QList<QVariant>{"TP-200", "SN-3"}));
    QVERIFY(!unnamed.inquiries().contains(QStringLiteral("SERIAL")));
  }

  // A stop requested before the start must hold: starting the thread does not clear it.
  void stoppedFinderReportsNoPrinter()
  {
    FakeUsbPrinter named;
    named.answer("MECHNAME", "Lab one");
    named.answer("SERIAL", "SN-1");
    FakeUsbDeviceProvider usb;
    usb.attach(tarvelVendor, tarvelProduct, &named);
    USBPrinterFinderThread finder;
    QSignalSpy found(&finder, &USBPrinterFinderThread::USBPrinter);
    QSignalSpy done(&finder, &USBPrinterFinderThread::stopProgress);
    finder.StopThread();
    finder.start();
    // stopProgress is sent even by a search that was stopped, so whoever waits for the end is
    // released.
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 10000);
    QCOMPARE(found.count(), 0);
    // No question at all went out: the stop takes effect before the first printer is asked.
    QVERIFY(named.inquiries().isEmpty());
  }
};

TAVIKP_REGISTER_TEST(USBPrinterTest);
#include "USBPrinterTest.moc"
