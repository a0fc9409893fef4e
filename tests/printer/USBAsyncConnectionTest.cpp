/*
 * Drives USBAsyncConnection against a fake device, so transfers, failures and refusals to open can
 * be scripted without hardware. A test sets up a FakeUsbPrinter, puts a FakeUsbAsyncDevice around
 * it and moves that device into the connection; from then on the connection owns it. The test
 * keeps the printer object and reads from it what arrived. Scripting the device therefore has to
 * come before the move. The finder test differs: there a fake provider supplies the devices and
 * the finder opens the connections itself.
 */
#include "tests/support/TestSupport.h"

#include "tests/printer/FakeUsbAsyncDevice.h"
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"

#include "common/Diagnostics.h"
#include "printer/PJLControl.h"
#include "printer/unreached/ThreadWait.h"
#include "printer/unreached/USBAsyncConnection.h"
#include "printer/unreached/USBAsyncException.h"
#include "printer/USBDevicesFinder.h"
#include "printer/USBException.h"

#include <libusb.h>

#include <memory>

namespace {

// The ids the connections are asked to open. A fake device carries them too, except where a test
// wants a mismatch.
const int tarvelVendor = 0x2E7C;
const int tarvelProduct = 0x61B5;

std::unique_ptr<FakeUsbAsyncDevice> fakeDevice(const FakeUsbPrinter& printer)
{
  return std::make_unique<FakeUsbAsyncDevice>(tarvelVendor, tarvelProduct, printer);
}

}  // namespace

class USBAsyncConnectionTest : public QObject {
  Q_OBJECT

private slots:
  // Held in a member because the stream is replaced only while this object lives; a local one
  // would end with this function.
  void initTestCase() { diagnostics = std::make_unique<ScopedDiagnosticStream>(nullptr); }
  void cleanupTestCase() { diagnostics.reset(); }

  void pjlInquiryRunsOverAsynchronousTransfers()
  {
    FakeUsbPrinter printer;
    printer.answer("SERIAL", "SN-9");
    printer.answer("FILAMATERIAL", "PLA:ABS");
    auto device = fakeDevice(printer);
    // Taken before the device is moved away. The shared ownership keeps the counters readable
    // after the connection has destroyed the device.
    const std::shared_ptr<FakeUsbAsyncDevice::Counters> counters = device->counters;
    // The transport below takes ownership; this raw pointer only gives access to the status
    // getters and is valid no longer than the inner block.
    auto* connection = new USBAsyncConnection(tarvelVendor, tarvelProduct, std::move(device));
    {
      const CommunicationInterface<Communication> transport(connection);
      PJLControl pjl;
      QCOMPARE(pjl.getSerial(transport), QStringLiteral("SN-9"));
      QCOMPARE(pjl.getFilaMaterialList(transport), (QStringList{"PLA", "ABS"}));
      QVERIFY(connection->GetResultOfIO());
      QVERIFY(connection->GetWriteStatus());
      // The status getters speak of the latest transfer: the size is that of the whole framed
      // reply to FILAMATERIAL, not of its value, and not the sum of both reads.
      QCOMPARE(connection->GetReadStatus(), FakeUsbPrinter::framedReply("FILAMATERIAL", "PLA:ABS").size());
      QCOMPARE(printer.inquiries(), (QStringList{"SERIAL", "FILAMATERIAL"}));
      // Two inquiries, each one write and one read, each completed by exactly one callback.
      const std::lock_guard<std::mutex> lock(counters->mutex);
      QCOMPARE(counters->callbacks, 4);
    }
    // The lock of the inner block was released before the transport was destroyed, as locals go in
    // reverse order. It is taken anew to read what the destruction counted.
    const std::lock_guard<std::mutex> lock(counters->mutex);
    // Exactly one release: the device is neither leaked nor given back twice.
    QCOMPARE(counters->released, 1);
  }

  // Completions may be handled by the event thread while this thread waits for its own write;
  // every block must still arrive once and in order.
  void jobBytesGoOutWhileAnEventThreadRuns()
  {
    FakeUsbPrinter printer;
    USBAsyncConnection connection(tarvelVendor, tarvelProduct, fakeDevice(printer));
    // Declared after the connection it points to, so it is destroyed first.
    ThreadWait events(&connection);
    events.start();
    QByteArray job;
    for (int i = 0; i < 50; ++i) {
      // Blocks differ in content and length: i = 0 gives 1000 bytes of "0", i = 12 gives "12" 1012
      // times, or 2024 bytes. A block lost, doubled or swapped thus changes the whole.
      const QByteArray block = QByteArray::number(i).repeated(1000 + i);
      QVERIFY(connection.WriteDataToPrinter(block.constData(), block.size()));
      job += block;
    }
    // The loop is told to stop first, then given up to ten seconds to end; waiting without the
    // stop would just run into that limit.
    events.stop();
    QVERIFY(events.wait(10000));
    QVERIFY(printer.jobBytes() == job);
  }

  // A write that ends early reports the bytes it did move, so that its caller sends only
  // the rest; a complete one reports them all.
  void writeReportsWhatWentOut_data()
  {
    QTest::addColumn<int>("cut");  // bytes the printer takes before the transfer ends; -1: all
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("count");
    QTest::newRow("complete") << -1 << true << 5000;
    QTest::newRow("ended after 1200 bytes") << 1200 << false << 1200;
    QTest::newRow("ended before the first byte") << 0 << false << 0;
  }
  void writeReportsWhatWentOut()
  {
    QFETCH(int, cut);
    QFETCH(bool, written);
    QFETCH(int, count);
    FakeUsbPrinter printer;
    // Zero is a real cut, a transfer that ends before its first byte, so only the negative value
    // leaves the printer unscripted.
    if (cut >= 0) printer.partialJobWrites(1, cut);
    USBAsyncConnection connection(tarvelVendor, tarvelProduct, fakeDevice(printer));
    const QByteArray block(5000, 'x');
    QCOMPARE(connection.WriteDataToPrinter(block.constData(), block.size()), written);
    // The connection's count must agree with what the printer really holds. After 1200 of 5000
    // bytes a caller would go on at offset 1200 with 3800 left.
    QCOMPARE(connection.lastWriteCount(), count);
    QCOMPARE(printer.jobBytes().size(), count);
  }

  // Failures come in two kinds. A transfer that ends in a plain error, or a read that brings
  // nothing, is reported by the return value; a halted pipe, a vanished device or a transfer that
  // cannot start throws. An empty "thrown" stands for the first kind.
  void failedTransfers_data()
  {
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("submitFails");
    QTest::addColumn<int>("failedStatus");
    QTest::addColumn<QString>("thrown");
    QTest::newRow("write refused by the printer") << true << false << int(LIBUSB_TRANSFER_ERROR) << "";
    QTest::newRow("write on a halted pipe") << true << false << int(LIBUSB_TRANSFER_STALL) << "write pipe fail";
    QTest::newRow("write on a vanished device") << true << false << int(LIBUSB_TRANSFER_NO_DEVICE) << "write pipe fail";
    QTest::newRow("write that cannot start") << true << true << 0 << "Write Pipe Fails";
    QTest::newRow("read of a silent printer") << false << false << 0 << "";
    QTest::newRow("read that cannot start") << false << true << 0 << "Read failure";
  }
  void failedTransfers()
  {
    QFETCH(bool, write);
    QFETCH(bool, submitFails);
    QFETCH(int, failedStatus);
    QFETCH(QString, thrown);
    FakeUsbPrinter printer;
    printer.failWrites(-1);
    auto device = fakeDevice(printer);
    device->script.submitFails = submitFails;
    device->script.failedStatus = failedStatus;
    USBAsyncConnection connection(tarvelVendor, tarvelProduct, std::move(device));
    // Stays empty when nothing is thrown, so one comparison covers both kinds of row.
    QString caught;
    try {
      if (write) {
        // In the throwing rows control leaves here, so the write status is checked only after a
        // quiet failure.
        QVERIFY(!connection.WriteDataToPrinter("abc", 3));
        QVERIFY(!connection.GetWriteStatus());
      } else {
        char buffer[64] = {};
        // The read takes the address of a pointer, which an array cannot supply directly.
        char* room = buffer;
        QCOMPARE(connection.ReadDataFromPrinter(&room, int(sizeof buffer)), 0);
        QCOMPARE(connection.GetReadStatus(), 0);
      }
    } catch (const USBAsyncException& failure) {
      caught = QString::fromLatin1(failure.GetMessage());
    }
    QCOMPARE(caught, thrown);
    QVERIFY(printer.jobBytes().isEmpty());
  }

  void readIsCutToTheRoomGiven()
  {
    FakeUsbPrinter printer;
    printer.leaveUnread(QByteArray("0123456789"));
    USBAsyncConnection connection(tarvelVendor, tarvelProduct, fakeDevice(printer));
    // The buffer is larger than the room announced: of ten waiting bytes four may be stored, and
    // the remaining "xxxx" shows that nothing was written past them.
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    char* room = buffer;
    QCOMPARE(connection.ReadDataFromPrinter(&room, 4), 4);
    QCOMPARE(QByteArray(buffer, 8), QByteArray("0123xxxx"));
  }

  // The message tells the failed step: a wrong id and a device that will not open share one text,
  // while a missing interface and missing event handling have their own.
  void openingFails_data()
  {
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("openResult");
    QTest::addColumn<bool>("events");
    QTest::addColumn<QString>("message");
    QTest::newRow("another device") << 0x1234 << int(UsbAsyncDevice::OpenResult::Opened) << true
                                    << "(USBAsyncConnection)USB Connection fail in FindDeviceInterface";
    QTest::newRow("cannot be opened") << tarvelVendor << int(UsbAsyncDevice::OpenResult::NoDevice) << true
                                      << "(USBAsyncConnection)USB Connection fail in FindDeviceInterface";
    QTest::newRow("no interface to write to") << tarvelVendor << int(UsbAsyncDevice::OpenResult::NoInterface) << true
                                              << "(USBAsyncConnection)USB Connection fail in FindInterfacesForWrite";
    QTest::newRow("no event handling") << tarvelVendor << int(UsbAsyncDevice::OpenResult::Opened) << false
                                       << "(USBAsyncConnection)USB Connection fail Async Loop fail";
  }
  void openingFails()
  {
    QFETCH(int, vendor);
    QFETCH(int, openResult);
    QFETCH(bool, events);
    QFETCH(QString, message);
    FakeUsbPrinter printer;
    auto device = std::make_unique<FakeUsbAsyncDevice>(vendor, tarvelProduct, printer);
    // The test table carries the enumeration as an int, so it is converted back here.
    device->script.openResult = UsbAsyncDevice::OpenResult(openResult);
    device->script.events = events;
    QString caught;
    try {
      // The constructor itself throws, so no half-open connection is ever left to a caller. The
      // type caught is USBException, not the USBAsyncException of failed transfers.
      USBAsyncConnection connection(tarvelVendor, tarvelProduct, std::move(device));
    } catch (const USBException& failure) {
      caught = QString::fromLatin1(failure.GetMessage());
    }
    QCOMPARE(caught, message);
  }

  void finderOpensEveryDeviceThatOpens()
  {
    FakeUsbPrinter first, broken, last, otherProduct;
    first.answer("SERIAL", "A");
    last.answer("SERIAL", "C");
    // Never passed to the finder: it takes effect by existing, so it must be created before the
    // search.
    FakeUsbDeviceProvider usb;
    usb.attach(tarvelVendor, tarvelProduct, &first);
    usb.attach(tarvelVendor, tarvelProduct, &broken);
    usb.attach(tarvelVendor, tarvelProduct, &last);
    usb.attach(tarvelVendor, 0x61C8, &otherProduct);
    // Of the four devices this one matches the ids but will not open, and the last has another
    // product id. Two remain, and the failure of the middle one must not end the search.
    usb.asyncScript(&broken, UsbAsyncDevice::OpenResult::NoInterface);
    const auto found = USBDevicesFinder::GetAllAsyncDeviceConnected(tarvelVendor, tarvelProduct);
    // Checked before the elements are used, since at() needs both of them to exist.
    QCOMPARE(int(found.size()), 2);
    PJLControl pjl;
    QCOMPARE(pjl.getSerial(found.at(0)), QStringLiteral("A"));
    QCOMPARE(pjl.getSerial(found.at(1)), QStringLiteral("C"));
  }

private:
  std::unique_ptr<ScopedDiagnosticStream> diagnostics;  // "async call" lines stay out of the test output
};

TAVIKP_REGISTER_TEST(USBAsyncConnectionTest);
#include "USBAsyncConnectionTest.moc"
