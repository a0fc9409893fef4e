#include "tests/support/TestSupport.h"

#include "printer/PrinterText.h"

// Text from a printer's bytes: UTF-8 where the bytes are UTF-8, every other byte as its
// Latin-1 character; names cut to the printer list's limit.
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
    QTest::newRow("sequence cut at the end") << QByteArray("ab\xe3\x83") << QString::fromUtf8("ab\u00e3\u0083");
    QTest::newRow("overlong form") << QByteArray("\xc0\xaf") << QString::fromUtf8("\u00c0\u00af");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QString::fromUtf8("\u00ed\u00a0\u0080");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString::fromUtf8("\u00f4\u0090\u0080\u0080");
    QTest::newRow("quotes") << QByteArray("Tarvel \"Quoted\" Model") << QStringLiteral("Tarvel \"Quoted\" Model");
    QTest::newRow("empty") << QByteArray() << QString();
  }
  void decodesBytesAsSent()
  {
    QFETCH(QByteArray, bytes);
    QTEST(PrinterText::decode(bytes), "text");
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
