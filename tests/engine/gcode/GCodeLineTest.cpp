#include "engine/gcode/GCodeLine.h"

#include "tests/support/TestSupport.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

using engine::GCodeLine;

namespace {

QByteArray printed(double value, int precision)
{
  char text[128];
  std::snprintf(text, sizeof text, "%.*f", precision, value);
  return QByteArray(text);
}

QByteArray fixedText(double value, int precision)
{
  GCodeLine line;
  line.fixed(value, precision);
  return QByteArray(line.data(), static_cast<int>(line.size()));
}

}  // namespace

class GCodeLineTest : public QObject {
  Q_OBJECT

private slots:
  // Extrusion values and heights come out as printf prints them, digit for digit.
  void fixedPrintsAsPrintf_data()
  {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::newRow("zero") << 0.0 << 5;
    QTest::newRow("negative zero keeps its sign") << -0.0 << 5;
    QTest::newRow("tiny negative rounds to a signed zero") << -0.000001 << 5;
    QTest::newRow("carry into the whole part") << 0.999996 << 5;
    QTest::newRow("carry across every digit") << 9999.999996 << 5;
    // Decimal halves a double holds only nearly: printf decides by the stored value.
    QTest::newRow("stored just below a half") << 0.000015 << 5;
    QTest::newRow("stored just above a half") << 1.000005 << 5;
    QTest::newRow("exact binary half, to even") << 0.125 << 2;
    QTest::newRow("exact binary half, odd digit") << 0.375 << 2;
    QTest::newRow("tool-change retraction") << -20.0 << 5;
    QTest::newRow("height in millimetres") << 0.3 << 3;
    QTest::newRow("float height") << static_cast<double>(12.345f) << 3;
    QTest::newRow("no decimals") << 2.5 << 0;
    QTest::newRow("zeros right after the point") << 3.00042 << 5;
    QTest::newRow("only zeros before the last decimal") << 0.00001 << 5;
    QTest::newRow("negative below one") << -0.0625 << 4;
    QTest::newRow("most quick digits") << 999999999.123456 << 6;
    QTest::newRow("whole number, every digit") << 123456789.0 << 0;
    QTest::newRow("large, past the quick digits") << 3.0e12 << 5;
    QTest::newRow("infinity") << HUGE_VAL << 5;
  }

  void fixedPrintsAsPrintf()
  {
    QFETCH(double, value);
    QFETCH(int, precision);
    QCOMPARE(fixedText(value, precision), printed(value, precision));
  }

  // Coordinates in micrometres come out as "%0.3f" of the millimetres, the sign and the
  // zeros between the point and the first digit included.
  void micrometresPrintsAsPrintf_data()
  {
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("zero") << 0LL << QByteArray("0.000");
    QTest::newRow("one micrometre") << 1LL << QByteArray("0.001");
    QTest::newRow("minus one micrometre") << -1LL << QByteArray("-0.001");
    QTest::newRow("zeros after the point") << 100005LL << QByteArray("100.005");
    QTest::newRow("exact millimetres") << 230000LL << QByteArray("230.000");
    QTest::newRow("negative, zeros after the point") << -12034LL << QByteArray("-12.034");
    QTest::newRow("largest") << static_cast<qlonglong>(LLONG_MAX) << QByteArray("9223372036854775.807");
    QTest::newRow("most negative") << static_cast<qlonglong>(LLONG_MIN) << QByteArray("-9223372036854775.808");
  }

  void micrometresPrintsAsPrintf()
  {
    QFETCH(qlonglong, value);
    QFETCH(QByteArray, expected);
    char text[64];
    std::snprintf(text, sizeof text, "%0.3f", static_cast<double>(value) / 1000.0);
    if (value > -(1LL << 53) && value < (1LL << 53)) QCOMPARE(QByteArray(text), expected);
    GCodeLine line;
    line.text("X").micrometres(value).ch(' ');
    QCOMPARE(QByteArray(line.data(), static_cast<int>(line.size())), "X" + expected + " ");
    QCOMPARE(std::strlen(line.data()), line.size());
  }

  // The count of digits, which places every digit, steps up at each power of ten: the
  // power itself and the number below it, at every length up to the largest.
  void digitCountStepsAtPowersOfTen_data()
  {
    QTest::addColumn<bool>("negative");
    QTest::newRow("positive") << false;
    QTest::newRow("negative") << true;
  }

  void digitCountStepsAtPowersOfTen()
  {
    QFETCH(bool, negative);
    long long power = 1;
    for (int k = 0; k <= 18; ++k) {
      for (const long long magnitude : {power - 1, power, power + 1}) {
        const long long value = negative ? -magnitude : magnitude;
        // The integer's own digits with a point before the last three.
        std::string digits = std::to_string(magnitude);
        if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
        digits.insert(digits.size() - 3, 1, '.');
        const QByteArray expected = QByteArray(negative && magnitude != 0 ? "-" : "") + digits.c_str();
        GCodeLine line;
        line.micrometres(value);
        QCOMPARE(QByteArray(line.data(), static_cast<int>(line.size())), expected);
        // The same digits through fixed where a double holds them exactly.
        if (magnitude < (1LL << 53)) {
          const double shifted = static_cast<double>(value);
          QCOMPARE(fixedText(shifted, 0), printed(shifted, 0));
          QCOMPARE(fixedText(shifted / 64, 6), printed(shifted / 64, 6));
        }
      }
      if (k < 18) power *= 10;
    }
  }

  // A number is written whole or not at all: a line never ends in a cut number.
  void numberTooLongForTheLineIsLeftOut_data()
  {
    QTest::addColumn<int>("room");
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("fits exactly") << 7 << -12345LL << QByteArray("-12.345");
    QTest::newRow("one short") << 6 << -12345LL << QByteArray();
    QTest::newRow("padded zeros count") << 5 << 5LL << QByteArray("0.005");
    QTest::newRow("padded zeros one short") << 4 << 5LL << QByteArray();
    QTest::newRow("no room") << 0 << 0LL << QByteArray();
  }

  void numberTooLongForTheLineIsLeftOut()
  {
    QFETCH(int, room);
    QFETCH(qlonglong, value);
    QFETCH(QByteArray, expected);
    GCodeLine line;
    const std::string filler(GCodeLine::CAPACITY - static_cast<std::size_t>(room), 'G');
    line.text(filler.c_str()).micrometres(value);
    QCOMPARE(QByteArray(line.data(), static_cast<int>(line.size())), QByteArray(filler.c_str()) + expected);
    QCOMPARE(std::strlen(line.data()), line.size());
  }

  // The values a print runs through: extrusion totals up to the axis reset and back
  // down by a retraction, heights and offsets, each as printf prints it.
  void fixedMatchesPrintfOverPrintRange_data()
  {
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<int>("precision");
    QTest::newRow("extrusion axis") << -30.0 << 10050.0 << 5;
    QTest::newRow("short extrusions") << -1.0 << 1.0 << 5;
    QTest::newRow("heights") << 0.0 << 400.0 << 3;
  }

  void fixedMatchesPrintfOverPrintRange()
  {
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(int, precision);
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> spread(lowest, highest);
    const double scale = std::pow(10.0, precision);
    for (int i = 0; i < 200000; ++i) {
      double value = spread(random);
      // Every fourth value sits next to a rounding half, where a quick rounding errs.
      if (i % 4 == 0) value = (std::floor(value * scale) + 0.5) / scale;
      if (i % 8 == 0) value = std::nextafter(value, i % 16 == 0 ? HUGE_VAL : -HUGE_VAL);
      const QByteArray expected = printed(value, precision);
      const QByteArray actual = fixedText(value, precision);
      if (actual != expected)
        QFAIL(qPrintable(QString("%1: %2 instead of %3").arg(value, 0, 'g', 17).arg(actual, expected)));
    }
  }
};

TAVIKP_REGISTER_TEST(GCodeLineTest);
#include "GCodeLineTest.moc"
