#include "tests/support/TestSupport.h"

#include "printer/PrinterText.h"

namespace {

// The bytes of a literal, zero bytes included.
template <int size>
QByteArray withZeros(const char (&text)[size])
{
  return QByteArray(text, size - 1);
}

}  // namespace

// Text from a printer's bytes: UTF-8 where the bytes are UTF-8, every other byte as its
// Latin-1 character, control characters as visible stand-ins; names cut to the printer
// list's limit.
class PrinterTextTest : public QObject {
  Q_OBJECT

private slots:
  void decodesBytesAsSent_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("Lab Printer 1") << QStringLiteral("Lab Printer 1");
    QTest::newRow("UTF-8") << QByteArray("B\xc3\xbcro-Drucker \xe3\x83\x97\xe3\x83\xaa\xe3\x83\xb3\xe3\x82\xbf")
                           << QString::fromUtf8("B\u00fcro-Drucker \u30d7\u30ea\u30f3\u30bf");
    QTest::newRow("outside the BMP") << QByteArray("\xf0\x9f\x96\xa8") << QString::fromUtf8("\U0001F5A8");
    QTest::newRow("Latin-1 byte") << QByteArray("PL\xc1") << QString::fromUtf8("PL\u00c1");
    QTest::newRow("Latin-1 byte after UTF-8")
        << QByteArray("B\xc3\xbcro \xff") << QString::fromUtf8("B\u00fcro \u00ff");
    // Bytes read as Latin-1 that are C1 controls stand as U+FFFD, one for each.
    QTest::newRow("sequence cut at the end") << QByteArray("ab\xe3\x83") << QString::fromUtf8("ab\u00e3\ufffd");
    QTest::newRow("overlong form") << QByteArray("\xc0\xaf") << QString::fromUtf8("\u00c0\u00af");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QString::fromUtf8("\u00ed\u00a0\ufffd");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString::fromUtf8("\u00f4\ufffd\ufffd\ufffd");
    // Expected texts with a byte-order mark are written in UTF-16: Qt's UTF-8 decoding
    // would drop it.
    QTest::newRow("byte-order mark at the start") << QByteArray("\xef\xbb\xbfLab") << QStringLiteral("\uFEFFLab");
    QTest::newRow("byte-order mark after a Latin-1 byte")
        << QByteArray("PL\xc1\xef\xbb\xbfX") << QStringLiteral("PL\u00C1\uFEFFX");
    QTest::newRow("byte-order marks, twice")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf") << QStringLiteral("\uFEFF\uFEFF");
    // A terminal's colour and title sequences, a bell, a zero byte and the line breaks
    // of C1 and Unicode: every one stands as U+FFFD, and the rest follows.
    QTest::newRow("terminal controls") << withZeros("Lab\x1b[31mRED\x1b]0;t\x07\x00tail\x7f")
                                       << QString::fromUtf8("Lab\uFFFD[31mRED\uFFFD]0;t\uFFFD\uFFFDtail\uFFFD");
    QTest::newRow("line breaks") << QByteArray(
                                        "a\nb\rc\xc2\x85"
                                        "d\xe2\x80\xa8"
                                        "e\xe2\x80\xa9"
                                        "f")
                                 << QString::fromUtf8("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf");
    QTest::newRow("C1 control in UTF-8") << QByteArray(
                                                "a\xc2\x9b"
                                                "b")
                                         << QString::fromUtf8("a\ufffdb");
    QTest::newRow("C1 control as a Latin-1 byte") << QByteArray(
                                                         "a\x85\x9b"
                                                         "b")
                                                  << QString::fromUtf8("a\uFFFD\ufffdb");
    QTest::newRow("quotes") << QByteArray("Tarvel \"Quoted\" Model") << QStringLiteral("Tarvel \"Quoted\" Model");
    QTest::newRow("empty") << QByteArray() << QString();
  }
  void decodesBytesAsSent()
  {
    QFETCH(QByteArray, bytes);
    QTEST(PrinterText::decode(bytes), "text");
  }

  // A printer's answer loses the line ends and blanks around it before its control
  // characters are replaced, so that numbers and Y/N answers read as they were meant.
  void answersLoseTheLineEndsAroundThem_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");  // as the getters read it; 0 when it is none
    QTest::newRow("ending in LF") << QByteArray("512\n") << QStringLiteral("512") << 512;
    QTest::newRow("ending in TAB") << QByteArray("512\t") << QStringLiteral("512") << 512;
    QTest::newRow("ending in CR LF") << QByteArray("512\r\n") << QStringLiteral("512") << 512;
    QTest::newRow("blanks around") << QByteArray(" \t512 ") << QStringLiteral("512") << 512;
    QTest::newRow("Y ending in LF") << QByteArray("Y\n") << QStringLiteral("Y") << 0;
    QTest::newRow("only line ends") << QByteArray("\r\n") << QString() << 0;
    // Inside the value a control character still shows as U+FFFD.
    QTest::newRow("line break inside") << QByteArray("Lab\nPrinter\r\n") << QStringLiteral("Lab\uFFFDPrinter") << 0;
    QTest::newRow("byte-order mark kept") << QByteArray("\xef\xbb\xbfLab\n") << QStringLiteral("\uFEFFLab") << 0;
  }
  void answersLoseTheLineEndsAroundThem()
  {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, number);
    const QString answer = PrinterText::answer(bytes);
    QCOMPARE(answer, text);
    QCOMPARE(answer.toInt(), number);
  }

  void namesAreCutToTheListsLimit_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    const QString full = QString(PrinterText::maxNameLength, QLatin1Char('n'));
    QTest::newRow("short") << QStringLiteral("Lab Printer 1") << QStringLiteral("Lab Printer 1");
    QTest::newRow("exactly the limit") << full << full;
    QTest::newRow("300 characters") << QString(300, QLatin1Char('n')) << full;
    const QString printer = QString::fromUtf8("\U0001F5A8");
    QTest::newRow("character outside the BMP across the limit")
        << full.left(PrinterText::maxNameLength - 1) + printer + QStringLiteral("tail")
        << full.left(PrinterText::maxNameLength - 1);
    QTest::newRow("character outside the BMP just inside the limit")
        << full.left(PrinterText::maxNameLength - 2) + printer + QStringLiteral("tail")
        << full.left(PrinterText::maxNameLength - 2) + printer;
  }
  void namesAreCutToTheListsLimit()
  {
    QFETCH(QString, name);
    QTEST(PrinterText::boundedName(name), "kept");
  }
};

TAVIKP_REGISTER_TEST(PrinterTextTest);
#include "PrinterTextTest.moc"
