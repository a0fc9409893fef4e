#include "tests/support/TestSupport.h"

#include "engine/Infill.h"
#include "tests/engine/EngineTestSupport.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <limits>

using ClipperLib::cInt;
using ClipperLib::Path;
using engine::Polygons;
using tavikp::enginetest::polygonsOf;
using tavikp::enginetest::rectangle;

Q_DECLARE_METATYPE(engine::Polygons)

namespace {

// A fill line as "x0,y0>x1,y1" (from its first point to its second), a ring as
// "ring x0,y0..x1,y1" (its box).
QString describe(const Path& path)
{
  if (path.size() == 2) return QString("%1,%2>%3,%4").arg(path[0].X).arg(path[0].Y).arg(path[1].X).arg(path[1].Y);
  cInt x0 = std::numeric_limits<cInt>::max(), y0 = x0, x1 = std::numeric_limits<cInt>::min(), y1 = x1;
  for (const ClipperLib::IntPoint& p : path) {
    x0 = std::min(x0, p.X);
    y0 = std::min(y0, p.Y);
    x1 = std::max(x1, p.X);
    y1 = std::max(y1, p.Y);
  }
  return QString("ring %1,%2..%3,%4").arg(x0).arg(y0).arg(x1).arg(y1);
}

QStringList describe(const Polygons& polygons)
{
  QStringList lines;
  for (const Path& path : polygons.paths) lines << describe(path);
  return lines;
}

// Vertical lines at each x from y0 to y1, in order.
QStringList vertical(std::initializer_list<int> xs, int y0, int y1)
{
  QStringList lines;
  for (int x : xs) lines << QString("%1,%2>%1,%3").arg(x).arg(y0).arg(y1);
  return lines;
}

// Horizontal lines at each y from x0 to x1, in order.
QStringList horizontal(std::initializer_list<int> ys, int x0, int x1)
{
  QStringList lines;
  for (int y : ys) lines << QString("%2,%1>%3,%1").arg(y).arg(x0).arg(x1);
  return lines;
}

void fill(const QString& pattern, const Polygons& in, Polygons& out, int width, int spacing, int overlap, double angle,
          int extra)
{
  if (pattern == "lines") engine::generateLineInfill(in, out, width, spacing, overlap, angle);
  if (pattern == "offset") engine::generateLineInfill_offset(in, out, width, spacing, overlap, angle, extra);
  if (pattern == "vertical") engine::generateLineInfill_vertical_offset(in, out, width, spacing, overlap, angle, extra);
  if (pattern == "grid") engine::generateGridInfill(in, out, width, spacing, overlap, angle);
  if (pattern == "automatic") engine::generateAutomaticInfill(in, out, width, spacing, overlap, angle);
  if (pattern == "concentric") engine::generateConcentricInfill(in, out, spacing);
}

}  // namespace

class InfillTest : public QObject {
  Q_OBJECT

private slots:
  // Every pattern on small regions: which lines come out, where, in which order and
  // direction. For the concentric fill "spacing" is the inset distance.
  void fillsRegion_data()
  {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Polygons>("in");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("overlap");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QStringList>("expected");

    const Polygons square = polygonsOf({rectangle(0, 0, 10000, 10000)});
    const QStringList none;

    // Scan lines at X = m * spacing + spacing / 2, each across the whole square.
    QTest::newRow("lines at 0 degrees") << "lines" << square << 400 << 1000 << 0 << 0.0 << 0
                                        << vertical({500, 1500, 2500, 3500, 4500, 5500, 6500, 7500, 8500, 9500}, 0,
                                                    10000);
    QTest::newRow("lines at 90 degrees run from the top down")
        << "lines" << square << 400 << 1000 << 0 << 90.0 << 0
        << horizontal({9500, 8500, 7500, 6500, 5500, 4500, 3500, 2500, 1500, 500}, 0, 10000);
    // The same grid of scan lines at negative coordinates.
    QTest::newRow("lines at negative coordinates")
        << "lines" << polygonsOf({rectangle(-7300, -4200, -2300, 800)}) << 400 << 1000 << 0 << 0.0 << 0
        << vertical({-6500, -5500, -4500, -3500, -2500}, -4200, 800);
    QStringList aroundHole = vertical({500, 1500, 2500}, 0, 10000);
    for (int x : {3500, 4500, 5500, 6500})
      aroundHole << QString("%1,0>%1,3000").arg(x) << QString("%1,7000>%1,10000").arg(x);
    aroundHole << vertical({7500, 8500, 9500}, 0, 10000);
    QTest::newRow("lines around a hole") << "lines"
                                         << polygonsOf({rectangle(0, 0, 10000, 10000),
                                                        rectangle(3000, 3000, 7000, 7000, true)})
                                         << 400 << 1000 << 0 << 0.0 << 0 << aroundHole;
    // Pairs of crossings closer than a fifth of the line width (80) give no line.
    QTest::newRow("strip 79 high is too thin")
        << "lines" << polygonsOf({rectangle(0, 0, 10000, 79)}) << 400 << 1000 << 0 << 0.0 << 0 << none;
    QTest::newRow("strip 80 high gets lines")
        << "lines" << polygonsOf({rectangle(0, 0, 10000, 80)}) << 400 << 1000 << 0 << 0.0 << 0
        << vertical({500, 1500, 2500, 3500, 4500, 5500, 6500, 7500, 8500, 9500}, 0, 80);
    // 400 * 50 % grows the square by 200 on every side before it is cut.
    QTest::newRow("overlap grows the region") << "lines" << polygonsOf({rectangle(0, 0, 3000, 3000)}) << 400 << 1000
                                              << 50 << 0.0 << 0 << vertical({500, 1500, 2500}, -200, 3200);

    // Crossings from the square shrunk by 600, lines lengthened by 600 again: the scan
    // lines nearest the sides no longer meet it.
    QTest::newRow("offset lines") << "offset" << square << 400 << 1000 << 0 << 0.0 << 600
                                  << vertical({1500, 2500, 3500, 4500, 5500, 6500, 7500, 8500}, 0, 10000);
    // Strips of 200 along the two sides parallel to Y leave 300 to 9400 in X; the scan
    // line at 9500 falls away, the lines still run the full height.
    QTest::newRow("vertical offset loses the Y sides")
        << "vertical" << polygonsOf({rectangle(100, 0, 9600, 5000)}) << 400 << 1000 << 0 << 0.0 << 0
        << vertical({500, 1500, 2500, 3500, 4500, 5500, 6500, 7500, 8500}, 0, 5000);

    // Two passes at double spacing, the second at the angle + 90.
    QTest::newRow("grid") << "grid" << square << 400 << 1000 << 0 << 0.0 << 0
                          << vertical({1000, 3000, 5000, 7000, 9000}, 0, 10000) +
                                 horizontal({9000, 7000, 5000, 3000, 1000}, 0, 10000);
    // Automatic: a grid once the spacing exceeds four line widths (1600).
    QTest::newRow("automatic 1601 is a grid")
        << "automatic" << square << 400 << 1601 << 0 << 0.0 << 0
        << vertical({1601, 4803, 8005}, 0, 10000) + horizontal({8005, 4803, 1601}, 0, 10000);
    QTest::newRow("automatic 1600 is one line pass") << "automatic" << square << 400 << 1600 << 0 << 0.0 << 0
                                                     << vertical({800, 2400, 4000, 5600, 7200, 8800}, 0, 10000);

    // The outline, then every 1000 further in, until shrinking by 5000 leaves nothing.
    QTest::newRow("concentric rings") << "concentric" << square << 400 << 1000 << 0 << 0.0 << 0
                                      << QStringList{"ring 0,0..10000,10000", "ring 1000,1000..9000,9000",
                                                     "ring 2000,2000..8000,8000", "ring 3000,3000..7000,7000",
                                                     "ring 4000,4000..6000,6000"};

    // Degenerate input returns at once with nothing; a spacing of -1 is a 0 % density.
    for (const char* pattern : {"lines", "offset", "vertical", "grid", "automatic", "concentric"}) {
      QTest::addRow("%s: empty region", pattern) << pattern << Polygons() << 400 << 1000 << 0 << 0.0 << 0 << none;
      QTest::addRow("%s: zero spacing", pattern) << pattern << square << 400 << 0 << 0 << 0.0 << 0 << none;
      QTest::addRow("%s: 0 %% density", pattern) << pattern << square << 400 << -1 << 0 << 0.0 << 0 << none;
    }
    QTest::newRow("overlap that shrinks the region away")
        << "lines" << polygonsOf({rectangle(0, 0, 1000, 1000)}) << 400 << 1000 << -200 << 0.0 << 0 << none;
  }

  void fillsRegion()
  {
    QFETCH(QString, pattern);
    QFETCH(Polygons, in);
    QFETCH(int, width);
    QFETCH(int, spacing);
    QFETCH(int, overlap);
    QFETCH(double, angle);
    QFETCH(int, extra);
    QFETCH(QStringList, expected);
    Polygons out;
    fill(pattern, in, out, width, spacing, overlap, angle, extra);
    QCOMPARE(describe(out), expected);
  }

  // Regions filled at the same angle and spacing share one grid of scan lines, whatever
  // their position, so the lines of neighbouring regions line up.
  void scanLinesShareOneGrid_data()
  {
    QTest::addColumn<double>("angle");
    QTest::newRow("0 degrees") << 0.0;
    QTest::newRow("45 degrees") << 45.0;
    QTest::newRow("135 degrees") << 135.0;
  }

  void scanLinesShareOneGrid()
  {
    QFETCH(double, angle);
    const double c = std::cos(angle / 180 * 3.141592653589793), n = std::sin(angle / 180 * 3.141592653589793);
    for (cInt x0 : {-53100, -700, 0, 1234, 98765}) {
      Polygons out;
      engine::generateLineInfill(polygonsOf({rectangle(x0, -4321, x0 + 20000, 15000)}), out, 400, 1000, 0, angle);
      QVERIFY(!out.empty());
      for (const Path& line : out.paths) {
        // The line's position across the scan direction, in the rotated frame.
        const double across = line[0].X * c - line[0].Y * n;
        const double phase = std::fmod(std::fmod(across, 1000.0) + 1000.0, 1000.0);
        QVERIFY2(std::abs(phase - 500) <= 2, qPrintable(QString("x0 %1: phase %2").arg(x0).arg(phase)));
      }
    }
  }

  // What the result already holds stays in front of the new lines.
  void appendsToTheResult()
  {
    Polygons out = polygonsOf({{{1, 1}, {2, 2}}});
    engine::generateLineInfill(polygonsOf({rectangle(0, 0, 2000, 2000)}), out, 400, 1000, 0, 0);
    engine::generateConcentricInfill(polygonsOf({rectangle(0, 0, 2000, 2000)}), out, 1000);
    QCOMPARE(describe(out), QStringList({"1,1>2,2", "500,0>500,2000", "1500,0>1500,2000", "ring 0,0..2000,2000"}));
  }

  void compareOrdersAscending_data()
  {
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("less") << qint64(-5) << qint64(3) << -1;
    QTest::newRow("equal") << qint64(7) << qint64(7) << 0;
    QTest::newRow("greater") << qint64(9) << qint64(-9) << 1;
    QTest::newRow("far apart") << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::max() << -1;
    QTest::newRow("far apart, reversed") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::min()
                                         << 1;
  }

  void compareOrdersAscending()
  {
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(int, order);
    const std::int64_t x = a, y = b;
    QCOMPARE(engine::compare_int64_t(&x, &y), order);
  }
};

TAVIKP_REGISTER_TEST(InfillTest);
#include "InfillTest.moc"
