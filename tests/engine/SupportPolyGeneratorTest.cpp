#include "tests/support/TestSupport.h"

#include "engine/SupportPolyGenerator.h"
#include "engine/SupportStorage.h"
#include "tests/engine/EngineTestSupport.h"

#include <algorithm>

using ClipperLib::IntPoint;
using ClipperLib::Path;
using tavikp::enginetest::boxOf;

namespace {

constexpr int S = 400;  // cell size

// A generated grid of width x height empty cells whose cell (0, 0) is centred at
// (10000, 20000), no Z distance or expansion unless set.
SupportStorage emptyGrid(int width, int height)
{
  SupportStorage grid;
  grid.generated = true;
  grid.gridScale = S;
  grid.gridOffset = IntPoint(10000, 20000);
  grid.gridWidth = width;
  grid.gridHeight = height;
  grid.grid.assign(grid.cellCount(), {});
  grid.enabled.assign(grid.cellCount(), {});
  grid.layerThickness = 200;
  return grid;
}

// Puts one point in a cell (kept sorted by height).
void addPoint(SupportStorage& grid, int x, int y, int z, bool enabled)
{
  std::vector<SupportPoint>& points = grid.grid[grid.cellIndex(x, y)];
  std::vector<bool>& flags = grid.enabled[grid.cellIndex(x, y)];
  const auto at =
      std::upper_bound(points.begin(), points.end(), z, [](int height, const SupportPoint& p) { return height < p.z; });
  flags.insert(flags.begin() + (at - points.begin()), enabled);
  points.insert(at, SupportPoint{z, enabled ? -1.0 : 1.0});
}

// Enables an overhang at 5000 over every cell of the rows, given as strings of '#' (cell
// with support) and '.', the first string being row 0.
void paint(SupportStorage& grid, const QStringList& rows)
{
  for (int y = 0; y < rows.size(); ++y)
    for (int x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] == '#') addPoint(grid, x, y, 5000, true);
}

Path sorted(Path path)
{
  std::sort(path.begin(), path.end(),
            [](const IntPoint& a, const IntPoint& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
  return path;
}

}  // namespace

class SupportPolyGeneratorTest : public QObject {
  Q_OBJECT

private slots:
  void rectangleOfCellsIsTracedFromEdgeToCentre()
  {
    // Cells at columns 5 to 7 in rows 10 and 11.
    SupportStorage grid = emptyGrid(12, 14);
    for (int x = 5; x <= 7; ++x)
      for (int y = 10; y <= 11; ++y) addPoint(grid, x, y, 5000, true);
    SupportPolyGenerator generator(grid, 1000);
    QCOMPARE(generator.polygons.size(), std::size_t(1));
    QCOMPARE(generator.fillCount, 1);
    const Path expected{IntPoint(10000 + 7 * S, 20000 + 10 * S - S / 2), IntPoint(10000 + 7 * S, 20000 + 11 * S),
                        IntPoint(10000 + 5 * S - S / 2, 20000 + 11 * S),
                        IntPoint(10000 + 5 * S - S / 2, 20000 + 10 * S - S / 2)};
    QCOMPARE(sorted(generator.polygons[0].path()), sorted(expected));
    QVERIFY(generator.done.empty());
  }

  void singleCellHasNoArea()
  {
    SupportStorage grid = emptyGrid(8, 8);
    addPoint(grid, 3, 3, 5000, true);
    SupportPolyGenerator generator(grid, 1000);
    QCOMPARE(generator.fillCount, 1);
    QVERIFY(generator.polygons.empty());
  }

  // A U: the fill from the bottom row follows only the left column up; the right column
  // is found by the scan as a region of its own.
  void uShapeIsTracedAsTwoRegions()
  {
    SupportStorage grid = emptyGrid(8, 7);
    paint(grid, {"........", ".#####..", ".#...#..", ".#...#..", ".#...#..", "........", "........"});
    SupportPolyGenerator generator(grid, 1000);
    QCOMPARE(generator.fillCount, 2);
    QCOMPARE(generator.polygons.size(), std::size_t(2));
    // The bottom row with the left leg, then the right leg from its second row up.
    QCOMPARE(boxOf({generator.polygons[0].path()}),
             (QVector<qint64>{10000 + S - S / 2, 20000 + S - S / 2, 10000 + 5 * S, 20000 + 4 * S}));
    QCOMPARE(boxOf({generator.polygons[1].path()}),
             (QVector<qint64>{10000 + 5 * S - S / 2, 20000 + 2 * S - S / 2, 10000 + 5 * S, 20000 + 4 * S}));
  }

  void borderCellsNeverNeedSupport()
  {
    SupportStorage grid = emptyGrid(6, 6);
    paint(grid, {"######", "######", "######", "######", "######", "######"});
    SupportPolyGenerator generator(grid, 1000);
    QCOMPARE(generator.fillCount, 1);
    // Only the inner 4 x 4 cells: from the left edge of column 1 to the centre of column
    // 4, from the lower edge of row 1 to the centre of row 4.
    QCOMPARE(generator.polygons.size(), std::size_t(1));
    const Path expected{IntPoint(10000 + 4 * S, 20000 + S - S / 2), IntPoint(10000 + 4 * S, 20000 + 2 * S),
                        IntPoint(10000 + 4 * S, 20000 + 3 * S),     IntPoint(10000 + 4 * S, 20000 + 4 * S),
                        IntPoint(10000 + S - S / 2, 20000 + 4 * S), IntPoint(10000 + S - S / 2, 20000 + 3 * S),
                        IntPoint(10000 + S - S / 2, 20000 + 2 * S), IntPoint(10000 + S - S / 2, 20000 + S - S / 2)};
    ClipperLib::Paths cleaned;
    ClipperLib::SimplifyPolygon(expected, cleaned);
    QCOMPARE(cleaned.size(), std::size_t(1));
    QCOMPARE(std::abs(generator.polygons[0].area()), std::abs(ClipperLib::Area(cleaned[0])));
  }

  void notGeneratedGridGivesNoArea()
  {
    SupportStorage grid = emptyGrid(8, 8);
    paint(grid, {"........", ".####...", ".####..."});
    grid.generated = false;
    SupportPolyGenerator generator(grid, 1000);
    QVERIFY(generator.polygons.empty());
    QCOMPARE(generator.fillCount, 0);
  }

  void expansionGrowsTheArea()
  {
    SupportStorage grid = emptyGrid(8, 8);
    paint(grid, {"........", ".####...", ".####...", ".####..."});
    grid.horizontalExpansion = 300;
    SupportPolyGenerator generator(grid, 1000);
    QCOMPARE(generator.polygons.size(), std::size_t(1));
    // Traced: 3.5 cells wide and 2.5 high; grown by 300 on every side.
    const double width = 3.5 * S + 600, height = 2.5 * S + 600;
    QCOMPARE(std::abs(generator.polygons[0].area()), width * height);
  }

  // Which heights one cell supports: a model top at 700 (off) under an enabled point at
  // 900, or a surface at 849 or 850 under an enabled point at 1150 or 1149.
  void heightsThatNeedSupport_data()
  {
    QTest::addColumn<int>("zDistance");
    QTest::addColumn<QVector<int>>("points");  // heights; the last one is enabled
    QTest::addColumn<int>("z");
    QTest::addColumn<bool>("needed");

    const QVector<int> topUnderOverhang{700, 900};
    QTest::newRow("no gap, at the top below") << 0 << topUnderOverhang << 800 << false;
    QTest::newRow("no gap, just above the top") << 0 << topUnderOverhang << 801 << true;
    QTest::newRow("no gap, half a layer under the overhang") << 0 << topUnderOverhang << 1000 << true;
    QTest::newRow("no gap, above the overhang") << 0 << topUnderOverhang << 1001 << false;
    QTest::newRow("gap 150, surface well below") << 150 << QVector<int>{849, 1150} << 1000 << true;
    QTest::newRow("gap 150, surface too close") << 150 << QVector<int>{850, 1150} << 1000 << false;
    QTest::newRow("gap 150, overhang too close") << 150 << QVector<int>{849, 1149} << 1000 << false;
    QTest::newRow("gap 150, lowest point is the overhang") << 150 << QVector<int>{1150} << 1000 << true;
  }

  void heightsThatNeedSupport()
  {
    QFETCH(int, zDistance);
    QFETCH(QVector<int>, points);
    QFETCH(int, z);
    QFETCH(bool, needed);
    SupportStorage grid = emptyGrid(5, 5);
    grid.ZDistance = zDistance;
    for (int i = 0; i < points.size(); ++i) {
      // A 2 x 2 block, so that the traced area is not empty.
      for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y) addPoint(grid, x, y, points[i], i == points.size() - 1);
    }
    SupportPolyGenerator generator(grid, z);
    QCOMPARE(!generator.polygons.empty(), needed);
  }
};

TAVIKP_REGISTER_TEST(SupportPolyGeneratorTest);
#include "SupportPolyGeneratorTest.moc"
