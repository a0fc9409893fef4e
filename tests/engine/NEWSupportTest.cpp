#include "tests/support/TestSupport.h"

#include "engine/NEWSupport.h"
#include "model/Polygons.h"

#include <algorithm>
#include <cmath>
#include <set>

using ClipperLib::IntPoint;
using ClipperLib::Path;
using engine::Polygons;
using TROV::NEWSupport;

Q_DECLARE_METATYPE(engine::Polygons)

namespace {

constexpr int MM = 1000;

// Axis-aligned rectangle in millimetres, counter-clockwise unless reversed.
Path rect(double x0, double y0, double x1, double y1, bool clockwise = false)
{
  Path path{{ClipperLib::cInt(x0 * MM), ClipperLib::cInt(y0 * MM)},
            {ClipperLib::cInt(x1 * MM), ClipperLib::cInt(y0 * MM)},
            {ClipperLib::cInt(x1 * MM), ClipperLib::cInt(y1 * MM)},
            {ClipperLib::cInt(x0 * MM), ClipperLib::cInt(y1 * MM)}};
  if (clockwise) ClipperLib::ReversePath(path);
  return path;
}

Polygons polygons(std::initializer_list<Path> paths)
{
  Polygons result;
  for (const Path& path : paths) result.add(path);
  return result;
}

// The support area under the arms of a T: the 60 x 40 mm bar minus the 20 x 20 mm stem.
Polygons tOverhangSupport() { return polygons({rect(0, 10, 60, 50), rect(20, 20, 40, 40, true)}); }

// Support lines with spacing 2 mm, width 0.4 mm, strips of 20 mm with a 0.6 mm gap.
Polygons generate(const Polygons& region, double angle = 0, bool partition = true, int spacing = 2000,
                  int pitch = 20000)
{
  Polygons area = region;
  Polygons result;
  NEWSupport support(&area, &result, spacing, 400, 15, 3, angle);
  int a = 0, b = 0, c = 0;
  support.generateNEWSupport(a, b, c, pitch, 600, partition);
  return result;
}

// Paths as "x0,y0>x1,y1" in millimetres.
QString text(const Path& path)
{
  return QString("%1,%2>%3,%4")
      .arg(path[0].X / double(MM))
      .arg(path[0].Y / double(MM))
      .arg(path[1].X / double(MM))
      .arg(path[1].Y / double(MM));
}

std::set<QString> texts(const Polygons& result)
{
  std::set<QString> all;
  for (const Path& path : result.paths) all.insert(text(path));
  return all;
}

// The cut list of the scan line at x after the crossings have been registered and modified.
QList<double> modifiedCuts(const Polygons& region, double x)
{
  Polygons area = region;
  Polygons result;
  NEWSupport support(&area, &result, 2000, 400, 15, 0, 0);
  int a = 0, b = 0, c = 0;
  support.init(a, b, c, 20000, 600, true);
  support.registerCutList();
  support.modifyCutList();
  QList<double> ys;
  for (const auto& list : support.cutLists()) {
    if (list.empty() || list.front().x != std::int64_t(x * MM)) continue;
    for (const NEWSupport::Crossing& crossing : list) ys << crossing.y / double(MM);
  }
  return ys;
}

}  // namespace

class NEWSupportTest : public QObject {
  Q_OBJECT

private slots:
  void rectangleIsCutIntoStrips();
  void gapZoneEdgeCases_data();
  void gapZoneEdgeCases();
  void connectionsLongerThanThreeSpacingsAreDropped();
  void sameEdgeConnectionHasNoLengthLimit();
  void diamondTipIsJoinedAlongOutline();
  void withoutPartitionNothingIsSplit();
  void tOverhangStripsStaySeparate_data();
  void tOverhangStripsStaySeparate();
  void degenerateInputGivesNoLines_data();
  void degenerateInputGivesNoLines();
  void firstLayerSetsStripState();
};

void NEWSupportTest::rectangleIsCutIntoStrips()
{
  const Polygons result = generate(polygons({rect(10, 10, 20, 60)}));
  std::set<QString> expected;
  for (int x = 11; x <= 19; x += 2) {
    const bool down = x % 4 == 3;  // 11, 15 and 19 run downward
    const double pieces[3][2] = {{10, 19.4}, {20.6, 39.4}, {40.6, 60}};
    for (const auto& piece : pieces) {
      const double from = down ? piece[1] : piece[0];
      const double to = down ? piece[0] : piece[1];
      expected.insert(QString("%1,%2>%3,%4").arg(x).arg(from).arg(x).arg(to));
    }
  }
  // Upper ends joined after lines with odd x / 2, lower ends after the others.
  for (int x = 11; x < 19; x += 2) {
    const bool upper = (x / 2) % 2 == 1;
    const QList<double> ys = upper ? QList<double>{19.4, 39.4, 60} : QList<double>{10, 20.6, 40.6};
    for (double y : ys) expected.insert(QString("%1,%2>%3,%4").arg(x).arg(y).arg(x + 2).arg(y));
  }
  QCOMPARE(result.size(), expected.size());
  QCOMPARE(texts(result), expected);
}

void NEWSupportTest::gapZoneEdgeCases_data()
{
  QTest::addColumn<Polygons>("area");
  QTest::addColumn<QList<double>>("cuts");
  // Stretches of the scan line at x = 11 mm (band boundary at 20 mm, gap 0.6 mm).
  QTest::newRow("short stretch between others is removed")
      << polygons({rect(10, 0, 12, 10), rect(10, 19.7, 12, 20.3), rect(10, 30, 12, 40)})
      << QList<double>{0, 10, 30, 40};
  QTest::newRow("short stretch alone stays") << polygons({rect(10, 19.7, 12, 20.3)}) << QList<double>{19.7, 20.3};
  QTest::newRow("end just above a boundary moves below it")
      << polygons({rect(10, 0, 12, 20.1), rect(10, 30, 12, 40)}) << QList<double>{0, 19.4, 30, 40};
  QTest::newRow("start just below a boundary moves above it")
      << polygons({rect(10, 0, 12, 10), rect(10, 39.8, 12, 50)}) << QList<double>{0, 10, 40.6, 50};
  QTest::newRow("narrow hole is closed") << polygons(
                                                {rect(10, 0, 12, 10), rect(10, 10.5, 12, 15), rect(10, 30, 12, 40)})
                                         << QList<double>{0, 15, 30, 40};
}

void NEWSupportTest::gapZoneEdgeCases()
{
  QFETCH(Polygons, area);
  QFETCH(QList<double>, cuts);
  QCOMPARE(modifiedCuts(area, 11), cuts);
}

void NEWSupportTest::connectionsLongerThanThreeSpacingsAreDropped()
{
  Polygons area;
  Polygons result;
  NEWSupport support(&area, &result, 2000, 400, 15, 0, 0);
  int a = 0, b = 0, c = 0;
  support.init(a, b, c, 20000, 600, true);
  support.lineConnect(IntPoint(0, 0), IntPoint(5999, 0));
  support.lineConnect(IntPoint(0, 0), IntPoint(6000, 0));
  support.lineConnect(IntPoint(0, 0), IntPoint(3600, 4800));  // exactly 6 mm
  QCOMPARE(texts(result), std::set<QString>{"0,0>5.999,0"});
  // Step connections follow the same limit and keep off the band gaps.
  support.diffZLineConnect(IntPoint(0, 5000), IntPoint(2000, 9000));
  QCOMPARE(int(result.size()), 4);
  support.diffZLineConnect(IntPoint(0, 5000), IntPoint(2000, 11000));   // 6.3 mm
  support.diffZLineConnect(IntPoint(0, 19500), IntPoint(2000, 18000));  // in a gap zone
  QCOMPARE(int(result.size()), 4);
  QVERIFY(texts(result).count("0.4,5>0.4,9"));
}

void NEWSupportTest::sameEdgeConnectionHasNoLengthLimit()
{
  // The top edge climbs 4 mm per line: the upper ends of lines 11 and 13 lie 8.2 mm
  // apart on that edge and are still joined.
  const Path quad{{10 * MM, 10 * MM}, {20 * MM, 10 * MM}, {20 * MM, 60 * MM}, {10 * MM, 20 * MM}};
  const std::set<QString> all = texts(generate(polygons({quad}), 0, false));
  QVERIFY(all.count("11,24>13,32"));
  QVERIFY(all.count("15,40>17,48"));
}

void NEWSupportTest::diamondTipIsJoinedAlongOutline()
{
  const Path diamond{{20 * MM, 10 * MM}, {30 * MM, 20 * MM}, {20 * MM, 30 * MM}, {10 * MM, 20 * MM}};
  const std::set<QString> all = texts(generate(polygons({diamond})));
  QVERIFY(all.count("19,29>20,30"));
  QVERIFY(all.count("20,30>21,29"));
  QVERIFY(!all.count("19,29>21,29"));
}

void NEWSupportTest::withoutPartitionNothingIsSplit()
{
  const Polygons result = generate(polygons({rect(10, 10, 20, 60)}), 0, false);
  std::set<QString> expected{"11,60>11,10", "13,10>13,60", "15,60>15,10", "17,10>17,60", "19,60>19,10",
                             "11,60>13,60", "13,10>15,10", "15,60>17,60", "17,10>19,10"};
  QCOMPARE(texts(result), expected);
}

void NEWSupportTest::tOverhangStripsStaySeparate_data()
{
  QTest::addColumn<double>("angle");
  QTest::addColumn<int>("spacing");
  QTest::newRow("angle 0, 2 mm") << 0.0 << 2000;
  QTest::newRow("angle 0, 1.2 mm") << 0.0 << 1200;
  QTest::newRow("angle 30, 2 mm") << 30.0 << 2000;
  QTest::newRow("angle 90, 3 mm") << 90.0 << 3000;
}

// Properties of the lines on the support area of a T-shaped overhang: all of it inside
// the area, nothing in or across a band gap (in the pattern's frame), connections short,
// and the lines covering the area at the spacing.
void NEWSupportTest::tOverhangStripsStaySeparate()
{
  QFETCH(double, angle);
  QFETCH(int, spacing);
  const Polygons region = tOverhangSupport();
  const Polygons result = generate(region, angle, true, spacing);
  QVERIFY(!result.empty());
  const Polygons tolerance = region.offset(5);
  const Polygons inner = region.offset(-5);
  const double radians = angle / 180.0 * M_PI;
  auto patternY = [&](const IntPoint& p) { return p.X * std::sin(radians) + p.Y * std::cos(radians); };
  double lineLength = 0;
  for (const Path& path : result.paths) {
    QCOMPARE(int(path.size()), 2);
    const IntPoint middle((path[0].X + path[1].X) / 2, (path[0].Y + path[1].Y) / 2);
    QVERIFY2(tolerance.inside(path[0], true) && tolerance.inside(path[1], true) && tolerance.inside(middle, true),
             qPrintable(text(path)));
    const double y0 = patternY(path[0]);
    const double y1 = patternY(path[1]);
    for (int boundary = -60000; boundary <= 100000; boundary += 20000) {
      // No path bridges a gap; a point in a gap is an end of a scan line on the outline.
      QVERIFY2(std::min(y0, y1) >= boundary - 600 - 2 || std::max(y0, y1) <= boundary + 600 + 2,
               qPrintable(text(path)));
      for (int k = 0; k < 2; ++k) {
        const double y = k == 0 ? y0 : y1;
        if (y > boundary - 600 + 2 && y < boundary + 600 - 2)
          QVERIFY2(!inner.inside(path[std::size_t(k)]), qPrintable(text(path)));
      }
    }
    const double length = std::hypot(double(path[1].X - path[0].X), double(path[1].Y - path[0].Y));
    const bool alongScanLine =
        std::abs((path[1].X - path[0].X) * std::cos(radians) - (path[1].Y - path[0].Y) * std::sin(radians)) < 2;
    if (alongScanLine)
      lineLength += length;
    else
      QVERIFY2(length < 3.0 * spacing, qPrintable(text(path)));
  }
  // Area 2000 mm^2 at the spacing, less the gaps; scan-line sampling adds a few per cent.
  const double full = 2000.0 * MM * MM / spacing;
  QVERIFY2(lineLength > 0.8 * full && lineLength < 1.1 * full, qPrintable(QString::number(lineLength / full)));
}

void NEWSupportTest::degenerateInputGivesNoLines_data()
{
  QTest::addColumn<Polygons>("area");
  QTest::addColumn<int>("spacing");
  QTest::addColumn<int>("pitch");
  QTest::addColumn<int>("count");  // -1: some lines
  QTest::newRow("empty area") << Polygons() << 2000 << 20000 << 0;
  QTest::newRow("polygon without points") << polygons({Path()}) << 2000 << 20000 << 0;
  QTest::newRow("zero spacing") << polygons({rect(10, 10, 20, 60)}) << 0 << 20000 << 0;
  QTest::newRow("negative spacing") << polygons({rect(10, 10, 20, 60)}) << -2000 << 20000 << 0;
  QTest::newRow("area narrower than the spacing") << polygons({rect(10.2, 10, 10.8, 60)}) << 2000 << 20000 << 0;
  QTest::newRow("zero pitch: no bands") << polygons({rect(10, 10, 20, 60)}) << 2000 << 0 << 9;
}

void NEWSupportTest::degenerateInputGivesNoLines()
{
  QFETCH(Polygons, area);
  QFETCH(int, spacing);
  QFETCH(int, pitch);
  QFETCH(int, count);
  QCOMPARE(int(generate(area, 0, true, spacing, pitch).size()), count);
}

void NEWSupportTest::firstLayerSetsStripState()
{
  const Polygons region = polygons({rect(10, 10, 20, 60)});
  int originX = -1, originY = -1, stripSpacing = -1;
  Polygons first;
  NEWSupport::addSupportLines(region, first, 2000, 400, 15, 0, originX, originY, stripSpacing);
  QCOMPARE(originX, 10000);
  QCOMPARE(originY, 10000);
  QCOMPARE(stripSpacing, (50000 - 2 * 600 * 2) / 3);
  // Later layers keep the state; the lines depend on the area alone.
  Polygons later;
  NEWSupport::addSupportLines(region, later, 2000, 400, 15, 5, originX, originY, stripSpacing);
  QCOMPARE(originX, 10000);
  QCOMPARE(texts(later), texts(first));
  QCOMPARE(texts(first), texts(generate(region)));
  QCOMPARE(region.paths.front(), rect(10, 10, 20, 60));
}

TAVIKP_REGISTER_TEST(NEWSupportTest);
#include "NEWSupportTest.moc"
