/*
 * Runs formatC and, through a variadic wrapper, vsnprintfC under a German locale, then uses plain
 * snprintf to show that the locale is still in force.
 */
#include "tests/support/TestSupport.h"

#include "common/CLocale.h"

#include <cstdarg>
#include <cstdio>

namespace {

int measured(const char* format, ...) __attribute__((format(printf, 1, 2)));
int measured(const char* format, ...)
{
  std::va_list args;
  va_start(args, format);
  const int n = vsnprintfC(nullptr, 0, format, args);
  va_end(args);
  return n;
}

}  // namespace

// Numbers in the files the program writes keep a decimal point under a comma-decimal
// locale, and the user's locale is back in force afterwards.
class CLocaleTest : public QObject {
  Q_OBJECT

private slots:
  void formatsWithPointUnderCommaLocale_data()
  {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("fits") << 32 << "G1 X1.500 E-0.25";
    // The size includes the terminating null, so 8 leaves room for the seven characters of "G1
    // X1.5".
    QTest::newRow("cut at size - 1") << 8 << "G1 X1.5";
    QTest::newRow("no room") << 1 << "";
  }
  void formatsWithPointUnderCommaLocale()
  {
    QFETCH(int, size);
    QFETCH(QString, text);
    tavikp::test::ScopedLocale german("de_DE.UTF-8");
    if (!german.available()) QSKIP("de_DE.UTF-8 is not installed");
    QCOMPARE(QString::fromStdString(formatC(static_cast<std::size_t>(size), "G1 X%.3f E%g", 1.5, -0.25)), text);
    // The full length of "G1 X1.500 E-0.25" without its terminator, whatever the row's size.
    QCOMPARE(measured("G1 X%.3f E%g", 1.5, -0.25), 16);
    char local[16];
    // Without this comma, the checks above could pass under a locale that uses a point anyway.
    std::snprintf(local, sizeof local, "%.1f", 1.5);
    QCOMPARE(QByteArray(local), QByteArray("1,5"));
  }
};

TAVIKP_REGISTER_TEST(CLocaleTest);
#include "CLocaleTest.moc"
