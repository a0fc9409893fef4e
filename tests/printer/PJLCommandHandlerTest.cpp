/*
 * Checks two methods of the handler that GetPJLCommandHanlder returns, ParsePJL and
 * FindCommandofResponse, on fixed reply bytes with no printer involved. QtTest runs each slot once
 * per row of the slot of the same name ending in _data. ParsePJL's empty result stands for a name
 * not found as well as for an empty value, so a caller cannot tell the two apart from it alone.
 */
#include "tests/support/TestSupport.h"

#include "printer/PJLCommandHandler.h"

#include <string>

// Cutting a value out of one PJL reply, and telling which variable a reply belongs to.
class PJLCommandHandlerTest : public QObject {
  Q_OBJECT

private slots:
  void valueIsCutFromTheReply_data()
  {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("CR LF value CR LF FF")
        << QByteArray("@PJL INQUIRE SERIAL\r\n1234ABCD\r\n\f") << "SERIAL" << QByteArray("1234ABCD");
    QTest::newRow("no carriage return") << QByteArray("@PJL INQUIRE SERIAL\n1234ABCD") << "SERIAL"
                                        << QByteArray("1234ABCD");
    // The line feed between x and y comes before TLI and does not count: the value starts after
    // the first line feed behind the name and ends at the next carriage return, so TP-200 is left
    // out.
    QTest::newRow("first line feed after the name")
        << QByteArray("x\ny @PJL INQUIRE TLI\r\nTP-100\r\nTP-200\r\n") << "TLI" << QByteArray("TP-100");
    QTest::newRow("first occurrence of the name") << QByteArray("TLI\nA\rTLI\nB\r") << "TLI" << QByteArray("A");
    QTest::newRow("another variable") << QByteArray("@PJL INQUIRE TLI\r\nTP-100\r\n") << "SERIAL" << QByteArray();
    // The one line feed stands before the name, so no value has a start.
    QTest::newRow("no line feed after the name") << QByteArray("\n@PJL INQUIRE SERIAL\r") << "SERIAL" << QByteArray();
    QTest::newRow("empty value") << QByteArray("@PJL INQUIRE SERIAL\r\n\r\n\f") << "SERIAL" << QByteArray();
    QTest::newRow("empty reply") << QByteArray() << "SERIAL" << QByteArray();
    // Taken as a match at the start, an empty name would give X here; the result must be empty.
    QTest::newRow("empty variable") << QByteArray("\nX\r") << "" << QByteArray();
  }

  void valueIsCutFromTheReply()
  {
    QFETCH(QByteArray, reply);
    QFETCH(QString, variable);
    QFETCH(QByteArray, expected);
    const std::string bytes(reply.constData(), static_cast<std::size_t>(reply.size()));
    const std::string value =
        PJLCommandHandler::GetPJLCommandHanlder().ParsePJL(bytes, static_cast<int>(bytes.size()), variable);
    QCOMPARE(QByteArray(value.data(), static_cast<int>(value.size())), expected);
  }

  void replyIsTracedToTheFirstKnownName_data()
  {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("TLI") << QByteArray("@PJL INQUIRE TLI\r\nTP-100\r\n") << QByteArray("TLI");
    QTest::newRow("FILACOLOR") << QByteArray("@PJL INQUIRE FILACOLOR\r\n1,2,3\r\n") << QByteArray("FILACOLOR");
    // PRINTONLINE stands last in the bytes but comes before FILAUSED and SERIAL in the handler's
    // search order.
    QTest::newRow("order, not position, decides")
        << QByteArray("FILAUSED\r\n1\r\nSERIAL\r\nS\r\nPRINTONLINE\r\nY") << QByteArray("PRINTONLINE");
    QTest::newRow("MEMSTATUS is not known") << QByteArray("@PJL INQUIRE MEMSTATUS\r\n100\r\n") << QByteArray();
    QTest::newRow("SECURITYPRINT is not known") << QByteArray("@PJL INQUIRE SECURITYPRINT\r\n1,ab\r\n") << QByteArray();
    QTest::newRow("names are case-sensitive") << QByteArray("serial\r\nS\r\n") << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray();
  }

  void replyIsTracedToTheFirstKnownName()
  {
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, expected);
    const std::string found = PJLCommandHandler::GetPJLCommandHanlder().FindCommandofResponse(reply.toStdString());
    QCOMPARE(QByteArray::fromStdString(found), expected);
  }
};

TAVIKP_REGISTER_TEST(PJLCommandHandlerTest);
#include "PJLCommandHandlerTest.moc"
