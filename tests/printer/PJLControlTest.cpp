/*
 * Feeds PJLControl scripted replies through fake USB printers and checks both the values it
 * returns and the traffic it causes, such as inquiries written, reads made and room offered per
 * read. The first tests pin the exchange for a single variable; the later ones cover what is built
 * from such answers: defaults, per-cartridge lists, the cartridge table, the choice of a printer
 * and its record. A test scripts its fake before the query and looks at the fake's counters after
 * it. Each row has fakes of its own, but the cartridge table and machineProfile are static and
 * have to be reset.
 */
#include "tests/support/TestSupport.h"

#include "printer/PJLControl.h"
#include "printer/PrinterData.h"
#include "profile/CartridgeInfo.h"
#include "profile/ModelMatchList.h"
#include "profile/Profile.h"
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"

#include <memory>
#include <vector>

namespace {

using Handle = CommunicationInterface<Communication>;
using Replies = QList<QByteArray>;
using Answers = QMap<QString, QByteArray>;  // variable -> value; a variable not named stays silent

// The ids getSelectPrinter is expected to look up, firstProduct before secondProduct. The rows of
// printerIsChosenBySerial write the product ids as hexadecimal text, so "61C8" there has to stay
// equal to secondProduct.
const int vendor = 0x2E7C;
const int firstProduct = 0x61B5;
const int secondProduct = 0x61C8;

// A literal's bytes, NUL bytes included, without its terminating zero.
template <std::size_t N>
QByteArray bytes(const char (&literal)[N])
{
  // The length is passed because a QByteArray made from the pointer alone ends at the first NUL;
  // the row with a NUL before the name would then test an empty reply.
  return QByteArray(literal, static_cast<int>(N - 1));
}

QByteArray framed(const char* variable, const QByteArray& value)
{
  return FakeUsbPrinter::framedReply(QString::fromLatin1(variable), value);
}

// Call it before the query. The map hands its entries over sorted by name, so the order in which a
// row lists its answers says nothing about the order of the inquiries.
void script(FakeUsbPrinter& printer, const Answers& answers)
{
  for (auto it = answers.cbegin(); it != answers.cend(); ++it) printer.answer(it.key(), it.value());
}

// Joins the four fields so that a whole cartridge compares as one string, total length before used
// length: "PLA|255,0,0|100|10" has 100 in all and 10 used.
QString record(const CartData& cartridge)
{
  return QStringLiteral("%1|%2|%3|%4")
      .arg(cartridge.material, cartridge.color)
      .arg(cartridge.totalLength)
      .arg(cartridge.usedLength);
}

}  // namespace

// Table columns need types known to Qt's meta-type system. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(std::vector<int>)

// PJL inquiries and the printer queries built on them, against scripted USB printers.
class PJLControlTest : public QObject {
  Q_OBJECT

private slots:
  void inquiryBytesAreFramedExactly_data()
  {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QByteArray>("expected");
    // ESC %-12345X @PJL LF, blank @PJL INQUIRE blank name LF, blank ESC %-12345X.
    QTest::newRow("SERIAL, 45 bytes") << "SERIAL" << bytes("\x1B%-12345X@PJL\n @PJL INQUIRE SERIAL\n \x1B%-12345X");
    QTest::newRow("MEMSTATUS") << "MEMSTATUS" << bytes("\x1B%-12345X@PJL\n @PJL INQUIRE MEMSTATUS\n \x1B%-12345X");
    // The name has five characters but six bytes in UTF-8, so its inquiry takes 39 + 6 = 45 bytes,
    // as SERIAL's does.
    QTest::newRow("name in UTF-8") << QString::fromUtf8("NAME\xC3\x84")
                                   << bytes("\x1B%-12345X@PJL\n @PJL INQUIRE NAME\xC3\x84\n \x1B%-12345X");
  }

  void inquiryBytesAreFramedExactly()
  {
    QFETCH(QString, variable);
    QFETCH(QByteArray, expected);
    FakeUsbPrinter printer;
    PJLControl().getPJLValue(printer.open(), variable);
    // Guards the table itself: the fixed part is 9 bytes of ESC %-12345X, 5 of @PJL LF, 14 up to
    // the name, then LF, a blank and 9 bytes more, 39 in all.
    QCOMPARE(expected.size(), 39 + variable.toUtf8().size());
    QCOMPARE(printer.writes().size(), 1);
    QCOMPARE(printer.writes().first(), expected);
  }

  // Replies to an inquiry of SERIAL: waiting holds replies left unread before it was
  // written, replies those the printer gives to it, one per read.
  void repliesToSerialParseAsThePrinterMeansThem_data()
  {
    QTest::addColumn<Replies>("waiting");
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("reads");
    const QByteArray value = framed("SERIAL", "1234ABCD");
    QTest::newRow("value between CR LF and CR LF FF") << Replies{} << Replies{value} << "1234ABCD" << 1;
    QTest::newRow("no carriage return: to the end")
        << Replies{} << Replies{"@PJL INQUIRE SERIAL\n1234ABCD"} << "1234ABCD" << 1;
    // The first read brings a reply that names a known variable but holds no SERIAL value, which
    // is the sign of a leftover; the second read brings the answer.
    QTest::newRow("stale TLI reply skipped") << Replies{framed("TLI", "TP-100")} << Replies{value} << "1234ABCD" << 2;
    QTest::newRow("two stale replies skipped")
        << Replies{framed("MECHNAME", "desk"), framed("FILACOLOR", "1,2,3:4,5,6")} << Replies{value} << "1234ABCD" << 3;
    // An empty SERIAL value looks just like a leftover reply, a known name without the wanted
    // value, so one more read is spent and finds the printer silent.
    QTest::newRow("empty value costs one more read") << Replies{} << Replies{framed("SERIAL", "")} << "" << 2;
    // MEMSTATUS is not among the names FindCommandofResponse knows, so the reply is not taken for
    // a leftover and the inquiry ends, with the good reply still unread.
    QTest::newRow("MEMSTATUS reply is not recognised: empty at once")
        << Replies{framed("MEMSTATUS", "100")} << Replies{value} << "" << 1;
    // Parts are not joined. The first read has the name without a value, which causes a second
    // read; that one has the value without a name, so it ends the inquiry empty.
    QTest::newRow("split before the line feed")
        << Replies{} << Replies{"@PJL INQUIRE SERIAL", "\r\n1234ABCD\r\n\f"} << "" << 2;
    QTest::newRow("silent printer") << Replies{} << Replies{} << "" << 1;
    // The reply is taken by its received count, so a NUL byte ends nothing.
    QTest::newRow("NUL before the name") << Replies{} << Replies{bytes("\0@PJL INQUIRE SERIAL\nAB")} << "AB" << 1;
  }

  void repliesToSerialParseAsThePrinterMeansThem()
  {
    QFETCH(Replies, waiting);
    QFETCH(Replies, replies);
    QFETCH(QString, expected);
    QFETCH(int, reads);
    FakeUsbPrinter printer;
    for (const QByteArray& reply : waiting) printer.leaveUnread(reply);
    printer.reply(QStringLiteral("SERIAL"), replies);
    QCOMPARE(PJLControl().getPJLValue(printer.open(), QStringLiteral("SERIAL")), expected);
    // Several rows expect an empty value; the read count tells those that gave up at once (1) from
    // those that tried again (2).
    QCOMPARE(printer.reads(), reads);
  }

  void emptyValueOfAnUnknownNameEndsAtOnce_data()
  {
    QTest::addColumn<QString>("variable");
    QTest::newRow("MEMSTATUS") << "MEMSTATUS";
    QTest::newRow("SECURITYPRINT") << "SECURITYPRINT";
    QTest::newRow("NZOFFSET") << "NZOFFSET";
  }

  // The reply is well formed and only its value is empty. As these names are not recognised in a
  // reply, no second read follows, unlike the empty SERIAL value above, which takes two.
  void emptyValueOfAnUnknownNameEndsAtOnce()
  {
    QFETCH(QString, variable);
    FakeUsbPrinter printer;
    printer.answer(variable, "");
    QCOMPARE(PJLControl().getPJLValue(printer.open(), variable), QString());
    QCOMPARE(printer.reads(), 1);
  }

  // The receive room is 256 bytes and the reply is cut at what was received, never read
  // past, even when the transport delivers a full room without any terminator or claims
  // more than it delivered.
  void fullReceiveRoomIsReadWithinItsBound_data()
  {
    QTest::addColumn<int>("replySize");
    QTest::addColumn<int>("overstatement");
    // The echo line takes 20 bytes, so a full room of 256 leaves 236 for the value. The 400-byte
    // reply gives the same 236, its last 144 bytes being dropped.
    QTest::newRow("256 bytes, no terminator") << 256 << 0;
    QTest::newRow("longer reply is cut at 256") << 400 << 0;
    // The expected value is still 236 bytes long: a count larger than the room must not lengthen
    // it.
    QTest::newRow("transport claims more than it gave") << 256 << 5000;
  }

  void fullReceiveRoomIsReadWithinItsBound()
  {
    QFETCH(int, replySize);
    QFETCH(int, overstatement);
    const QByteArray head = "@PJL INQUIRE SERIAL\n";
    QByteArray reply = head;
    // Filled with letters only, so no carriage return or NUL can end the value early. The letters
    // follow the position, the first one at 20 being U, so a cut that starts at the wrong place
    // shows.
    for (int i = reply.size(); i < replySize; ++i) reply += char('A' + i % 26);
    FakeUsbPrinter printer;
    printer.reply(QStringLiteral("SERIAL"), {reply});
    printer.overstateReads(overstatement);
    const QString value = PJLControl().getPJLValue(printer.open(), QStringLiteral("SERIAL"));
    QCOMPARE(value, QString::fromLatin1(reply.mid(head.size(), PJLControl::receiveCapacity - head.size())));
    // Each read has to offer the full room and no more, whatever the transport claimed.
    for (int capacity : printer.readCapacities()) QCOMPARE(capacity, PJLControl::receiveCapacity);
  }

  void oddRepliesGiveEmptyValues_data()
  {
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<int>("reads");
    QTest::newRow("zero bytes") << Replies{QByteArray()} << 1;
    // Forty bytes do arrive, but they hold no known name, so the inquiry ends as it does for zero
    // bytes.
    QTest::newRow("only NUL bytes") << Replies{QByteArray(40, '\0')} << 1;
    QTest::newRow("binary garbage") << Replies{bytes("\xFF\xFE\x00\r\n\x1B%-12345X\x80")} << 1;
    QTest::newRow("cut short in the echo") << Replies{"@PJL INQ"} << 1;
    // From here on the replies do hold the name SERIAL, so each costs a second read, where the
    // rows above stop after the first.
    QTest::newRow("name at the very end") << Replies{"@PJL INQUIRE SERIAL"} << 2;
    QTest::newRow("line feed at the very end") << Replies{"@PJL INQUIRE SERIAL\n"} << 2;
    QTest::newRow("carriage return right after the line feed") << Replies{"SERIAL\n\r"} << 2;
    Replies repeated;
    // Three times the limit, so that the limit ends the loop and not a printer that ran out of
    // replies. The count is the first read plus maxStaleReplies further ones.
    for (int i = 0; i < 3 * PJLControl::maxStaleReplies; ++i) repeated << framed("TLI", "TP-100");
    QTest::newRow("a stale reply repeated for ever") << repeated << PJLControl::maxStaleReplies + 1;
  }

  void oddRepliesGiveEmptyValues()
  {
    QFETCH(Replies, replies);
    QFETCH(int, reads);
    FakeUsbPrinter printer;
    printer.reply(QStringLiteral("SERIAL"), replies);
    QCOMPARE(PJLControl().getPJLValue(printer.open(), QStringLiteral("SERIAL")), QString());
    QCOMPARE(printer.reads(), reads);
  }

  void failedWriteGivesEmptyWithoutReading()
  {
    FakeUsbPrinter printer;
    // An answer is ready on purpose: were the failed write ignored, a read would find 1234ABCD and
    // both the value and the read count would differ.
    printer.answer(QStringLiteral("SERIAL"), "1234ABCD");
    printer.failWrites(-1);
    QCOMPARE(PJLControl().getPJLValue(printer.open(), QStringLiteral("SERIAL")), QString());
    QCOMPARE(printer.reads(), 0);
    // A handle without a transport also has to give an empty value.
    QVERIFY(PJLControl().getPJLValue(Handle(), QStringLiteral("SERIAL")).isEmpty());
  }

  void listFormGivesOneAnswerPerVariable_data()
  {
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all answered, in order")
        << Answers{{"PRINTONLINE", "Y"}, {"FILAMATERIAL", "PLA:ABS"}, {"FILAUSED", "1:2"}, {"FILALENGTH", "9:9"}}
        << QStringList{"PRINTONLINE", "FILAMATERIAL", "FILAUSED", "FILALENGTH"}
        << QStringList{"Y", "PLA:ABS", "1:2", "9:9"};
    // MECHNAME and MEMSTATUS keep empty strings at their own places. Dropping them would move
    // TP-100 from index 2 to 1, and answers are matched to variables by index.
    QTest::newRow("silent ones stay in place")
        << Answers{{"SERIAL", "S1"}, {"TLI", "TP-100"}} << QStringList{"SERIAL", "MECHNAME", "TLI", "MEMSTATUS"}
        << QStringList{"S1", "", "TP-100", ""};
    QTest::newRow("no variables") << Answers{{"SERIAL", "S1"}} << QStringList{} << QStringList{};
  }

  void listFormGivesOneAnswerPerVariable()
  {
    QFETCH(Answers, answers);
    QFETCH(QStringList, variables);
    QFETCH(QStringList, expected);
    FakeUsbPrinter printer;
    script(printer, answers);
    QCOMPARE(PJLControl().getPJLValue(printer.open(), variables), expected);
    // One inquiry goes out per variable, in the order asked; a silent variable does not stop the
    // ones after it.
    QCOMPARE(printer.inquiries(), variables);
  }

  // Single answers and the default each getter puts in place of a missing one.
  void gettersMapAnswers_data()
  {
    QTest::addColumn<QString>("getter");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("status online") << "status" << Answers{{"PRINTONLINE", "Y"}} << "3";
    QTest::newRow("status offline") << "status" << Answers{{"PRINTONLINE", "N"}} << "2";
    // Silence counts as offline, while an answer other than Y or N is handed on unchanged, as the
    // next row shows.
    QTest::newRow("status silent") << "status" << Answers{} << "2";
    QTest::newRow("status other passes") << "status" << Answers{{"PRINTONLINE", "B"}} << "B";
    QTest::newRow("memory") << "memory" << Answers{{"MEMSTATUS", "120"}} << "120";
    QTest::newRow("memory NA") << "memory" << Answers{{"MEMSTATUS", "NA"}} << "99999999";
    QTest::newRow("memory silent") << "memory" << Answers{} << "99999999";
    // NA and silence give 99999999, but an answer that is present and not a number gives 0; 12MB
    // is not read as 12.
    QTest::newRow("memory not a number") << "memory" << Answers{{"MEMSTATUS", "12MB"}} << "0";
    // The value is cut at a carriage return, so a line feed or tab before it is still attached
    // when the getter sees it. The number, the Y of the status and both filament lengths have to
    // come out right all the same.
    QTest::newRow("memory ending in LF") << "memory" << Answers{{"MEMSTATUS", "512\n"}} << "512";
    QTest::newRow("memory ending in TAB") << "memory" << Answers{{"MEMSTATUS", "512\t"}} << "512";
    QTest::newRow("memory ending in CR LF") << "memory" << Answers{{"MEMSTATUS", "512\r\n"}} << "512";
    QTest::newRow("online ending in LF") << "status" << Answers{{"PRINTONLINE", "Y\n"}} << "3";
    QTest::newRow("remains ending in LF")
        << "remains" << Answers{{"FILALENGTH", "100\n"}, {"FILAUSED", "30\t"}} << "70";
    QTest::newRow("security on") << "security" << Answers{{"SECURITYPRINT", "1,0123abcd"}} << "1,0123abcd";
    QTest::newRow("security NA") << "security" << Answers{{"SECURITYPRINT", "NA"}} << "0,0000";
    QTest::newRow("security silent") << "security" << Answers{} << "0,0000";
    QTest::newRow("user name") << "name" << Answers{{"MECHNAME", "Lab"}, {"TLI", "TP-100"}} << "Lab";
    QTest::newRow("user name falls back to TLI") << "name" << Answers{{"TLI", "TP-100"}} << "TP-100";
    QTest::newRow("material NA") << "material" << Answers{{"FILAMATERIAL", "NA"}} << "None";
    QTest::newRow("colour black") << "color" << Answers{{"FILACOLOR", "0,0,0"}} << "30,30,30";
    QTest::newRow("colour silent") << "color" << Answers{} << "230,240,50";
    // A malformed colour gets the same default as a silent printer, so the markup never reaches
    // the caller. Black is well formed and is replaced by 30,30,30.
    QTest::newRow("colour malformed") << "color" << Answers{{"FILACOLOR", "12,<b>"}} << "230,240,50";
    QTest::newRow("remains") << "remains" << Answers{{"FILALENGTH", "100"}, {"FILAUSED", "30"}} << "70";
    // Colons separate the entries, and both the empty one and NA become 0.
    QTest::newRow("z offsets") << "zoffsets" << Answers{{"NZOFFSET", "0.1::NA"}} << "0.1|0|0";
    // The trailing colon makes a third, empty entry. It stays empty in the material list, where NA
    // becomes None.
    QTest::newRow("material list") << "materials" << Answers{{"FILAMATERIAL", "PLA:NA:"}} << "PLA|None|";
  }

  // The getter column holds a name and the chain below maps it to a call. A row with a name the
  // chain lacks fails instead of passing untested.
  void gettersMapAnswers()
  {
    QFETCH(QString, getter);
    QFETCH(Answers, answers);
    QFETCH(QString, expected);
    FakeUsbPrinter printer;
    script(printer, answers);
    PJLControl pjl;
    const Handle handle = printer.open();
    QString actual;
    if (getter == QLatin1String("status"))
      actual = pjl.getStatus(handle);
    else if (getter == QLatin1String("memory"))
      actual = QString::number(pjl.getMemory(handle));
    else if (getter == QLatin1String("security"))
      actual = pjl.getSecurityPrint(handle);
    else if (getter == QLatin1String("name"))
      actual = pjl.getUserPrinterName(handle);
    else if (getter == QLatin1String("material"))
      actual = pjl.getFilaMaterial(handle);
    else if (getter == QLatin1String("color"))
      actual = pjl.getFilaColor(handle);
    else if (getter == QLatin1String("remains"))
      actual = QString::number(pjl.getFilaRemains(handle));
    else if (getter == QLatin1String("zoffsets"))
      actual = pjl.getZOffsetList(handle).join(QLatin1Char('|'));
    else if (getter == QLatin1String("materials"))
      actual = pjl.getFilaMaterialList(handle).join(QLatin1Char('|'));
    else
      QFAIL("unknown getter in the table");
    QCOMPARE(actual, expected);
  }

  void remainingFilamentPerCartridge_data()
  {
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<std::vector<int>>("expected");
    // The second used entry is empty and counts as 0: 100 - 10 = 90, then 100 - 0 = 100.
    QTest::newRow("two cartridges, one used empty")
        << Answers{{"FILALENGTH", "100:100"}, {"FILAUSED", "10:"}} << std::vector<int>{90, 100};
    // An empty answer still splits into one empty entry, so the result is one 0 and not an empty
    // list.
    QTest::newRow("silent printer") << Answers{} << std::vector<int>{0};
    // The used list sets how many results there are. A cartridge without a length entry gives 0,
    // not 0 - 20 = -20.
    QTest::newRow("length list shorter than used")
        << Answers{{"FILALENGTH", "100"}, {"FILAUSED", "10:20:30"}} << std::vector<int>{90, 0, 0};
    QTest::newRow("one entry per used entry")
        << Answers{{"FILALENGTH", "50:60:70"}, {"FILAUSED", "5"}} << std::vector<int>{45};
    // An entry that is present but unreadable counts as 0 and is still subtracted from, so 0 - 1 =
    // -1 stays negative; the second is 7 - 0 = 7.
    QTest::newRow("garbage reads as 0") << Answers{{"FILALENGTH", "x:7"}, {"FILAUSED", "1:y"}}
                                        << std::vector<int>{-1, 7};
  }

  void remainingFilamentPerCartridge()
  {
    QFETCH(Answers, answers);
    QFETCH(std::vector<int>, expected);
    FakeUsbPrinter printer;
    script(printer, answers);
    const std::vector<int> remains = PJLControl().getFilaRemainsList(printer.open());
    QCOMPARE(remains, expected);
    QCOMPARE(printer.inquiries(), (QStringList{"FILALENGTH", "FILAUSED"}));
  }

  void cartridgeTableIsFilledFromTheAnswers_data()
  {
    QTest::addColumn<int>("tableSize");
    QTest::addColumn<bool>("flagBefore");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<bool>("openMaterial");
    QTest::newRow("worked two-cartridge answer")
        << 2 << false
        << Answers{{"FILAMATERIAL", "PLA:NA"},
                   {"FILACOLOR", "255,0,0:NA"},
                   {"FILAUSED", "10:"},
                   {"FILALENGTH", "100:100"}}
        << true << QStringList{"PLA|255,0,0|100|10", "No Info.|255,148,53|100|0"} << false;
    // Silence counts as one cartridge: the first record's total drops from 100 to 0, and the
    // second keeps what cartInit gave it. The flag starts true here, so the row also shows that
    // filling clears it.
    QTest::newRow("silent printer") << 2 << true << Answers{} << true
                                    << QStringList{"No Info.|230,240,50|0|0", "No Info.|255,148,53|100|0"} << false;
    // More cartridges than places is refused as a whole: the result is false and both records keep
    // their initial values, instead of the first two answers being stored.
    QTest::newRow("three cartridges for a table of two")
        << 2 << false
        << Answers{{"FILAMATERIAL", "PLA:ABS:PLA"},
                   {"FILACOLOR", "1,2,3:4,5,6:7,8,9"},
                   {"FILAUSED", "1:2:3"},
                   {"FILALENGTH", "9:9:9"}}
        << false << QStringList{"No Info.|230,240,50|100|0", "No Info.|255,148,53|100|0"} << false;
    // The colour 999,999,999 sets the open-material flag, and the record gets the default colour
    // of its place. In the next row 300,0,0 is out of range too but leaves the flag false.
    QTest::newRow("open material in the second place")
        << 2 << false
        << Answers{{"FILAMATERIAL", "PLA:PLA"},
                   {"FILACOLOR", "10,20,30:999,999,999"},
                   {"FILAUSED", "0:0"},
                   {"FILALENGTH", "50:60"}}
        << true << QStringList{"PLA|10,20,30|50|0", "PLA|255,148,53|60|0"} << true;
    QTest::newRow("black, malformed and markup colours")
        << 3 << false
        << Answers{{"FILAMATERIAL", "A:B:C"},
                   {"FILACOLOR", "0,0,0:300,0,0:<b>1,2,3</b>"},
                   {"FILAUSED", "1:2:3"},
                   {"FILALENGTH", "4:5:6"}}
        << true << QStringList{"A|30,30,30|4|1", "B|255,148,53|5|2", "C|255,148,53|6|3"} << false;
    // Two materials make two cartridges, so the second record is written although other lists are
    // shorter: its colour is the default, and its length becomes 0 instead of staying 100.
    QTest::newRow("shorter colour and length lists")
        << 2 << false << Answers{{"FILAMATERIAL", "PLA:ABS"}, {"FILACOLOR", "9,9,9"}, {"FILALENGTH", "70"}} << true
        << QStringList{"PLA|9,9,9|70|0", "ABS|255,148,53|0|0"} << false;
    // With one material the second record is not touched and keeps its initial total of 100.
    QTest::newRow("one answer for a table of two")
        << 2 << false
        << Answers{{"FILAMATERIAL", "PETG"}, {"FILACOLOR", "1,1,1"}, {"FILAUSED", "3"}, {"FILALENGTH", "8"}} << true
        << QStringList{"PETG|1,1,1|8|3", "No Info.|255,148,53|100|0"} << false;
  }

  void cartridgeTableIsFilledFromTheAnswers()
  {
    QFETCH(int, tableSize);
    QFETCH(bool, flagBefore);
    QFETCH(Answers, answers);
    QFETCH(bool, filled);
    QFETCH(QStringList, records);
    QFETCH(bool, openMaterial);
    // The table and the flag are static and would carry over from the row before, so each row sets
    // both before it asks the printer.
    CartridgeInfo::cartInit(tableSize);
    Profile::machineProfile.open_material_detected = flagBefore;
    FakeUsbPrinter printer;
    script(printer, answers);
    QCOMPARE(PJLControl().setFilaInfoList(printer.open()), filled);
    QStringList table;
    for (const CartData& cartridge : CartridgeInfo::getCartList()) table << record(cartridge);
    QCOMPARE(table, records);
    QCOMPARE(Profile::machineProfile.open_material_detected.load(), openMaterial);
  }

  // Printers attached as (product id, serial); "-" stands for an unrelated device.
  void printerIsChosenBySerial_data()
  {
    QTest::addColumn<QStringList>("attached");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QList<int>>("inquiriesPerPrinter");
    // Asking stops at the first match, so the second printer gets no inquiry. A match in second
    // place or no match at all costs one inquiry each.
    QTest::newRow("first of two") << QStringList{"61B5 S1", "61B5 S2"} << "S1" << 0 << QList<int>{1, 0};
    QTest::newRow("second of two") << QStringList{"61B5 S1", "61B5 S2"} << "S2" << 1 << QList<int>{1, 1};
    QTest::newRow("second model's ids") << QStringList{"61B5 S1", "61C8 S9"} << "S9" << 1 << QList<int>{1, 1};
    QTest::newRow("same serial twice: first wins")
        << QStringList{"61B5 S1", "61B5 S1"} << "S1" << 0 << QList<int>{1, 0};
    QTest::newRow("no match") << QStringList{"61B5 S1", "61C8 S2"} << "S3" << -1 << QList<int>{1, 1};
    QTest::newRow("serial is compared exactly") << QStringList{"61B5 s1"} << "S1" << -1 << QList<int>{1};
    // This device reports the wanted serial, but its ids are not the printers' own, so it is never
    // asked.
    QTest::newRow("unrelated device not asked") << QStringList{"- S1"} << "S1" << -1 << QList<int>{0};
    QTest::newRow("nothing attached") << QStringList{} << "S1" << -1 << QList<int>{};
  }

  void printerIsChosenBySerial()
  {
    QFETCH(QStringList, attached);
    QFETCH(QString, serial);
    QFETCH(int, chosen);
    QFETCH(QList<int>, inquiriesPerPrinter);
    // The provider is given plain pointers. Holding each printer through a unique_ptr keeps its
    // address fixed while the vector grows; stored by value, the printers would move and leave
    // those pointers dangling.
    std::vector<std::unique_ptr<FakeUsbPrinter>> printers;
    FakeUsbDeviceProvider provider;
    for (const QString& line : attached) {
      const QStringList parts = line.split(QLatin1Char(' '));
      printers.push_back(std::make_unique<FakeUsbPrinter>());
      printers.back()->answer(QStringLiteral("SERIAL"), parts.at(1).toUtf8());
      if (parts.at(0) == QLatin1String("-"))
        provider.attach(0x1234, 0x5678, printers.back().get());
      else
        provider.attach(vendor, parts.at(0).toInt(nullptr, 16), printers.back().get());
    }
    const Handle handle = PJLControl().getSelectPrinter(serial);
    QCOMPARE(handle.hasTransport(), chosen >= 0);
    // Both product ids are looked up in this order in every row, even where the first printer
    // already matches.
    QCOMPARE(provider.lookups(), (QList<QPair<int, int>>{{vendor, firstProduct}, {vendor, secondProduct}}));
    for (std::size_t i = 0; i < printers.size(); ++i)
      QCOMPARE(printers[i]->inquiries().size(), inquiriesPerPrinter.at(static_cast<int>(i)));
    // Without a match the handle has no transport, so the write below must not be tried.
    if (chosen < 0) return;
    // Only the returned handle is still open; what goes through it reaches the chosen printer.
    QCOMPARE(handle.useCount(), 1);
    QVERIFY(handle->WriteDataToPrinter("G28\n", 4));
    // Looks at every printer, not just the chosen one, so that bytes going to a wrong printer fail
    // the test too.
    for (std::size_t i = 0; i < printers.size(); ++i)
      QCOMPARE(printers[i]->jobBytes(), static_cast<int>(i) == chosen ? QByteArray("G28\n") : QByteArray());
  }

  void recordOfAUsbPrinter_data()
  {
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("named printer of a known model")
        << Answers{{"SERIAL", "S1"}, {"MECHNAME", "Lab"}, {"TLI", "TP-100"}} << "Lab"
        << "TP-100_folder";
    QTest::newRow("without a name: the model code") << Answers{{"SERIAL", "S1"}, {"TLI", "TP-200"}} << "TP-200"
                                                    << "TP-200_folder";
    // The model list has no XX, so the folder becomes "No Model", while the name still falls back
    // to the code.
    QTest::newRow("unknown model") << Answers{{"SERIAL", "S1"}, {"TLI", "XX"}} << "XX"
                                   << "No Model";
  }

  void recordOfAUsbPrinter()
  {
    QFETCH(Answers, answers);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    ModelMatchList list;
    list.matchList = {{QStringLiteral("TP-100"), QStringLiteral("TP-100_folder")},
                      {QStringLiteral("TP-200"), QStringLiteral("TP-200_folder")}};
    FakeUsbPrinter printer;
    script(printer, answers);
    const PrinterData record = PJLControl().getPrinterInfo(printer.open(), &list);
    QCOMPARE(record.connectionType, QStringLiteral("USB"));
    QCOMPARE(record.address, QString::fromUtf8(answers.value(QStringLiteral("SERIAL"))));
    QCOMPARE(record.printerName, name);
    QCOMPARE(record.modelFolder, folder);
    // Three inquiries in every row: TLI is asked even when MECHNAME gave a name, since the folder
    // depends on it, and it is not asked again when it also serves as the name.
    QCOMPARE(printer.inquiries(), (QStringList{"SERIAL", "MECHNAME", "TLI"}));
  }

  void olderParserStaysWithinTheCount_data()
  {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const QByteArray reply = "@PJL INQUIRE TLI\r\nTP-100\r\n\f";
    QTest::newRow("whole reply") << reply << int(reply.size()) << "TP-100";
    // The echo takes 16 bytes and CR LF two more, so 21 bytes end with "TP-". The value leaves out
    // the last counted byte, which gives TP.
    QTest::newRow("count ends inside the value") << reply << 21 << "TP";
    QTest::newRow("count below 2") << reply << 1 << "";
    // All 24 bytes count, and an A does stand between a line feed and a carriage return, but
    // without the echo of TLI it is not taken as a value.
    QTest::newRow("nothing in common with the echo") << QByteArray("xxxxxxxxxxxxxxxxxxxx\nA\r\n") << 24 << "";
  }

  void olderParserStaysWithinTheCount()
  {
    QFETCH(QByteArray, reply);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // Only the first count bytes are the reply; the rest of the copy must stay unread.
    QByteArray bytes = reply.left(count);
    QCOMPARE(PJLControl().ParsePJL(bytes.data(), count, QStringLiteral("TLI")), expected);
  }
};

TAVIKP_REGISTER_TEST(PJLControlTest);
#include "PJLControlTest.moc"
