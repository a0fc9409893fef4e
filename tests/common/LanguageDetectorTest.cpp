/*
 * Checks which byte encoding LanguageDetector chooses for a locale name, and how its shared
 * instance follows the system locale. The table test builds a detector for each row, so the choice
 * under test does not depend on the machine's own locale. The second test goes through the static
 * functions and works out the expected language from QLocale itself.
 */
#include "tests/support/TestSupport.h"

#include "common/LanguageDetector.h"

#include <QLocale>

class LanguageDetectorTest : public QObject {
  Q_OBJECT

private slots:
  // "local" rows expect the local 8-bit encoding: the language is neither "ko" nor "zh".
  void encodingFollowsLanguage_data()
  {
    const QString korean = QString::fromUtf8("\xed\x95\x9c\xea\xb8\x80");   // Korean "hangul"
    const QString chinese = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");  // Chinese "zhongwen"
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ko_KR: EUC-KR") << "ko_KR" << korean << QByteArray("\xc7\xd1\xb1\xdb");
    QTest::newRow("zh_CN: GB18030") << "zh_CN" << chinese << QByteArray("\xd6\xd0\xce\xc4");
    QTest::newRow("zh_TW: GB18030 too") << "zh_TW" << chinese << QByteArray("\xd6\xd0\xce\xc4");
    QTest::newRow("ASCII unchanged") << "ko_KR"
                                     << "PLA 210" << QByteArray("PLA 210");
    QTest::newRow("no underscore: no language") << "ko" << korean << QByteArray("local");
    QTest::newRow("cut at the last underscore") << "ko_Kore_KR" << korean << QByteArray("local");
    QTest::newRow("language code compared exactly") << "KO_KR" << korean << QByteArray("local");
    QTest::newRow("other language") << "de_DE" << korean << QByteArray("local");
  }
  void encodingFollowsLanguage()
  {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Replaced here by what this machine's local encoding makes of the text, so these rows hold
    // under whatever locale the tests run.
    if (bytes == "local") bytes = text.toLocal8Bit();
    QCOMPARE(LanguageDetector(locale).ConvertWithCodec(text), bytes);
  }

  void instanceFollowsSystemLocale()
  {
    QCOMPARE(&LanguageDetector::GetLanguageDetector(), &LanguageDetector::GetLanguageDetector());
    const QString name = QLocale::system().name();
    // The table's rule again: "de_DE" gives "de", and a name without an underscore, such as "C",
    // gives an empty string.
    const int cut = name.lastIndexOf('_');
    QCOMPARE(LanguageDetector::WhatLanguage(), cut < 0 ? QString() : name.left(cut));
  }
};

TAVIKP_REGISTER_TEST(LanguageDetectorTest);
#include "LanguageDetectorTest.moc"
