/*
 * Checks that PrinterInfo::setFilamentData() either fills the shared cartridge table from a
 * printer's answers or returns false and leaves the table as it was. Each case seeds CartridgeInfo
 * with known PETG records, makes the call on a PrinterData record, then compares the whole table
 * as text lines. The USB cases also load a machine profile and run against fake devices; the
 * others use records that lead to no usable printer. Profile and table are global state, so the
 * seeding has to come before the call.
 */
#include "tests/support/TestSupport.h"

#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"

#include "printer/PrinterData.h"
#include "printer/PrinterInfo.h"
#include "profile/CartridgeInfo.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"

#include <QDir>

namespace {

// cleanPath folds the ".." steps as text and does not check that the file exists.
QString machineFile(const QString& model)
{
  return QDir::cleanPath(tavikp::test::dataDir() + "/../../resources/profile/" + model + "/machine_setting_value.ini");
}

// A record as one line, so that a whole table compares at once.
QStringList describe(const QList<CartData>& table)
{
  QStringList lines;
  // Total length comes before used length: CartData{"PETG", "1,2,3", 50, 5} becomes
  // "PETG|1,2,3|50|5".
  for (const CartData& record : table)
    lines << QStringLiteral("%1|%2|%3|%4")
                 .arg(record.material, record.color)
                 .arg(record.totalLength)
                 .arg(record.usedLength);
  return lines;
}

// Both fake devices carry this same id pair, so only the serial number can tell them apart.
const int tarvelVendor = 0x2E7C;
const int tarvelProduct = 0x61C8;  // the maker's second product id: both are looked for

}  // namespace

class PrinterInfoTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test runs init() and cleanup() around each data row, even a failing one, so a loaded
  // profile does not leak into the next. The cartridge table is not restored; each test seeds its
  // own.
  void init() { savedMachine = Profile::machineProfile; }
  void cleanup() { Profile::machineProfile = savedMachine; }

  void usbPrinterFillsTheTableByPjl_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QByteArray>("materials");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QStringList>("table");
    const QStringList earlier{"PETG|1,2,3|50|5", "PETG|1,2,3|50|5"};
    // Colons part the cartridges and NA is stored as "No Info."; the second cartridge still gets
    // its colour 0,0,255, length 800 and use 0.
    QTest::newRow("two cartridges") << "TP-200" << true << QByteArray("PLA:NA") << true
                                    << QStringList{"PLA|255,0,0|1000|250", "No Info.|0,0,255|800|0"};
    // One material is reported while colours, uses and lengths still carry two entries; the report
    // is accepted and the first entry of each is used.
    QTest::newRow("one cartridge") << "TP-100" << true << QByteArray("PLA") << true
                                   << QStringList{"PLA|255,0,0|1000|250", "PETG|1,2,3|50|5"};
    // Two materials against a one-cartridge model: the report is refused as a whole, so not even
    // PLA is stored.
    QTest::newRow("more cartridges than the model has: table kept")
        << "TP-100" << true << QByteArray("PLA:ABS") << false << earlier;
    QTest::newRow("not attached: table kept") << "TP-200" << false << QByteArray("PLA:ABS") << false << earlier;
  }
  void usbPrinterFillsTheTableByPjl()
  {
    QFETCH(QString, model);
    QFETCH(bool, attached);
    QFETCH(QByteArray, materials);
    QFETCH(bool, filled);
    QFETCH(QStringList, table);
    QVERIFY(MachineProfile().SetMachineDataDefault2(machineFile(model).toUtf8().constData(), &Profile::machineProfile));
    // Two records whatever the model, so that a refused report shows as records unchanged.
    CartridgeInfo::cartInit(2);
    QVERIFY(CartridgeInfo::fillFromPrinter({CartData{"PETG", "1,2,3", 50, 5}, CartData{"PETG", "1,2,3", 50, 5}}, false,
                                           CartridgeInfo::ExtraCartridges::Refuse));
    if (model == QLatin1String("TP-100")) {
      // The model's one record, followed by one the printer must not reach.
      CartridgeInfo::cartInit(1);
      QVERIFY(CartridgeInfo::fillFromPrinter({CartData{"PETG", "1,2,3", 50, 5}}, false,
                                             CartridgeInfo::ExtraCartridges::Refuse));
    }

    // Attached first and with the same ids, this device must be passed over because its serial is
    // not the record's SN-42.
    FakeUsbPrinter other;
    other.answer("SERIAL", "OTHER-1");
    FakeUsbPrinter printer;
    printer.answer("SERIAL", "SN-42");
    printer.answer("FILAMATERIAL", materials);
    printer.answer("FILACOLOR", "255,0,0:0,0,255");
    printer.answer("FILAUSED", "250:0");
    printer.answer("FILALENGTH", "1000:800");
    FakeUsbDeviceProvider usb;
    usb.attach(tarvelVendor, tarvelProduct, &other);
    if (attached) usb.attach(tarvelVendor, tarvelProduct, &printer);

    PrinterData record{QStringLiteral("USB"), QStringLiteral("Desk"), QStringLiteral("SN-42"), model};
    QCOMPARE(PrinterInfo().setFilamentData(&record), filled);
    QStringList expected = table;
    // The TP-100 table was set up with one record, so only the first line of the row's table is
    // compared.
    if (model == QLatin1String("TP-100")) expected = expected.mid(0, 1);
    QCOMPARE(describe(CartridgeInfo::getCartList()), expected);
    // Asking the other printer for its serial is fine; asking for its materials is not.
    QVERIFY2(!other.inquiries().contains(QStringLiteral("FILAMATERIAL")), "the printer of another serial was read");
  }

  void unusableRecordsLeaveTheTable_data()
  {
    QTest::addColumn<QString>("connectionType");
    QTest::addColumn<QString>("address");
    QTest::newRow("network printer that refuses") << "Network"
                                                  << "127.0.3.97";
    QTest::newRow("network record with a host name") << "Network"
                                                     << "localhost";
    QTest::newRow("another connection type") << "Serial"
                                             << "127.0.0.1";
    QTest::newRow("no connection type") << ""
                                        << "127.0.0.1";
  }
  void unusableRecordsLeaveTheTable()
  {
    QFETCH(QString, connectionType);
    QFETCH(QString, address);
    CartridgeInfo::cartInit(2);
    QVERIFY(CartridgeInfo::fillFromPrinter({CartData{"PETG", "1,2,3", 50, 5}}, false,
                                           CartridgeInfo::ExtraCartridges::Refuse));
    // Taken after seeding, since only one of the two records was filled and the other holds
    // whatever cartInit left there.
    const QStringList before = describe(CartridgeInfo::getCartList());
    PrinterData record{connectionType, QStringLiteral("Lab"), address, QStringLiteral("TP-200")};
    QVERIFY(!PrinterInfo().setFilamentData(&record));
    QVERIFY(!PrinterInfo().setFilamentData(nullptr));
    QCOMPARE(describe(CartridgeInfo::getCartList()), before);
  }

private:
  MachineData savedMachine;
};

TAVIKP_REGISTER_TEST(PrinterInfoTest);
#include "PrinterInfoTest.moc"
