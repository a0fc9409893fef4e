#include "tests/support/TestSupport.h"

#include "engine/SupportStorage.h"
#include "engine/SupportEditor.h"

using ClipperLib::IntPoint;

namespace {

constexpr int N = 7;  // grid of N x N cells, 400 micrometres, cell (0, 0) centred at (10, 20) mm

// Every cell holds a plate point at 0 (on), a model top at 3000 (off) and an overhang at
// 5000 (off) facing down; the overhang of (3, 3) is on.
SupportStorage makeGrid()
{
  SupportStorage grid;
  grid.generated = true;
  grid.angle = 45;
  grid.gridScale = 400;
  grid.gridOffset = IntPoint(10000, 20000);
  grid.gridWidth = N;
  grid.gridHeight = N;
  grid.grid.assign(grid.cellCount(), {SupportPoint{0, -1}, SupportPoint{3000, 1}, SupportPoint{5000, -0.9}});
  grid.enabled.assign(grid.cellCount(), {true, false, false});
  grid.enabled[grid.cellIndex(3, 3)][2] = true;
  return grid;
}

// Millimetres of a point inside cell (i, j).
double cellX(int i) { return (10000 + 400 * i + 50) / 1000.0; }
double cellY(int j) { return (20000 + 400 * j + 50) / 1000.0; }

// The cells whose overhang (point 2) is on, as "i,j".
QStringList overhangsOn(const SupportStorage& grid)
{
  QStringList cells;
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i)
      if (grid.enabled[grid.cellIndex(i, j)][2]) cells << QStringLiteral("%1,%2").arg(i).arg(j);
  return cells;
}

}  // namespace

class SupportEditorTest : public QObject {
  Q_OBJECT

private slots:
  // The type of a cell at an edit height: its lowest point at or above the height decides.
  void cellTypesFollowThePointAtTheHeight_data()
  {
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("type");
    QTest::newRow("border cell") << 4000 << 0 << 3 << 0;
    QTest::newRow("overhang off") << 4000 << 2 << 2 << 1;
    QTest::newRow("overhang on") << 4000 << 3 << 3 << 2;
    QTest::newRow("height on the overhang itself") << 5000 << 3 << 3 << 2;
    QTest::newRow("model top off") << 2000 << 3 << 3 << 1;
    QTest::newRow("plate point on") << 0 << 3 << 3 << 2;
    QTest::newRow("above every point") << 5001 << 3 << 3 << 0;
    QTest::newRow("outside the grid") << 4000 << N << 3 << 0;
  }

  void cellTypesFollowThePointAtTheHeight()
  {
    QFETCH(int, z);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, type);
    SupportStorage grid = makeGrid();
    SupportEditor editor;
    editor.setZ(&grid, z);
    QCOMPARE(editor.getZ(), z);
    QCOMPARE(editor.getType(column, row), type);
  }

  // The brush at 4 mm height turns the overhang of every cell within the radius on or
  // off, and nothing else.
  void brushPaintsTheCellsWithinItsRadius_data()
  {
    QTest::addColumn<bool>("enable");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("on");

    QTest::newRow("radius 0 on one cell") << true << 0 << 2 << 4 << QStringList{"3,3", "2,4"};
    QTest::newRow("radius 1: a plus") << true << 1 << 2 << 2 << QStringList{"2,1", "1,2", "2,2", "3,2", "2,3", "3,3"};
    QTest::newRow("radius 1 at the corner, clipped") << true << 1 << 0 << 0 << QStringList{"0,0", "1,0", "0,1", "3,3"};
    QTest::newRow("wholly outside the grid") << true << 2 << 20 << 20 << QStringList{"3,3"};
    QTest::newRow("off") << false << 1 << 3 << 4 << QStringList{};
  }

  void brushPaintsTheCellsWithinItsRadius()
  {
    QFETCH(bool, enable);
    QFETCH(int, radius);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QStringList, on);
    SupportStorage grid = makeGrid();
    SupportEditor editor;
    editor.setZ(&grid, 4000);
    editor.setRadius(radius);
    if (enable)
      editor.Enable(cellX(column), cellY(row));
    else
      editor.Disable(cellX(column), cellY(row));

    QCOMPARE(overhangsOn(grid), on);
    for (std::size_t cell = 0; cell < grid.cellCount(); ++cell) {
      QVERIFY(grid.enabled[cell][0]);  // below the height: untouched
      QVERIFY(!grid.enabled[cell][1]);
    }
    // The types follow, except on the border.
    for (int j = 0; j < N; ++j)
      for (int i = 0; i < N; ++i) {
        const bool border = i == 0 || j == 0 || i == N - 1 || j == N - 1;
        const int expected = border ? 0 : (on.contains(QStringLiteral("%1,%2").arg(i).arg(j)) ? 2 : 1);
        QCOMPARE(editor.getType(i, j), expected);
      }
  }

  void deleteTurnsEveryPointOff()
  {
    SupportStorage grid = makeGrid();
    SupportEditor editor;
    editor.setZ(&grid, 4000);
    editor.deleteAllsupports();
    for (const std::vector<bool>& flags : grid.enabled)
      for (bool flag : flags) QVERIFY(!flag);
    QCOMPARE(editor.getType(3, 3), 2);  // until the next setZ
    editor.setZ(&grid, 4000);
    QCOMPARE(editor.getType(3, 3), 1);
  }

  // Resetting by placement with a 45 degree angle: the plate points face straight down,
  // the overhangs 64 degrees below horizontal; the model tops face up.
  void resetSelectsByPlacement_data()
  {
    QTest::addColumn<int>("placement");
    QTest::addColumn<QVector<bool>>("flags");  // of every cell
    QTest::newRow("none") << 0 << QVector<bool>{false, false, false};
    QTest::newRow("from the plate: lowest point only") << 1 << QVector<bool>{true, false, false};
    QTest::newRow("everywhere") << 2 << QVector<bool>{true, false, true};
  }

  void resetSelectsByPlacement()
  {
    QFETCH(int, placement);
    QFETCH(QVector<bool>, flags);
    SupportStorage grid = makeGrid();
    SupportEditor editor;
    editor.setZ(&grid, 4000);
    editor.resetAllsupports(placement);
    for (const std::vector<bool>& cell : grid.enabled) QCOMPARE(QVector<bool>(cell.begin(), cell.end()), flags);
  }

  void steepnessAboveTheAngleIsNotEnough()
  {
    SupportStorage grid = makeGrid();
    grid.angle = 70;  // sin 70 = 0.94 > 0.9
    SupportEditor editor;
    editor.setZ(&grid, 4000);
    editor.resetAllsupports(2);
    QCOMPARE(QVector<bool>(grid.enabled[0].begin(), grid.enabled[0].end()), (QVector<bool>{true, false, false}));
  }

  // A lowest point that faces up keeps a cell without support when resetting from the
  // plate, even when a higher point faces down.
  void resetFromThePlateLooksAtTheLowestPointOnly()
  {
    SupportStorage grid = makeGrid();
    grid.grid[grid.cellIndex(2, 2)][0].cosAngle = 1;
    SupportEditor editor;
    editor.setZ(&grid, 0);
    editor.resetAllsupports(1);
    for (std::size_t cell = 0; cell < grid.cellCount(); ++cell) {
      const std::vector<bool>& flags = grid.enabled[cell];
      QCOMPARE(flags[0], cell != grid.cellIndex(2, 2));
      QVERIFY(!flags[1] && !flags[2]);
    }
  }

  // The type read from the grid itself agrees with the cell types after setZ, also after
  // flags changed behind the editor's back, where the cell types lag.
  void supportTypeIsReadFromTheGrid_data()
  {
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("type");
    QTest::newRow("overhang on") << 4000 << 3 << 3 << 2;
    QTest::newRow("overhang off") << 4000 << 2 << 4 << 1;
    QTest::newRow("plate point") << 0 << 2 << 4 << 2;
    QTest::newRow("above every point") << 6000 << 3 << 3 << 0;
    QTest::newRow("first column") << 4000 << 0 << 3 << 0;
    QTest::newRow("last row") << 4000 << 3 << N - 1 << 0;
    QTest::newRow("outside") << 4000 << -1 << 3 << 0;
  }

  void supportTypeIsReadFromTheGrid()
  {
    QFETCH(int, z);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, type);
    SupportStorage grid = makeGrid();
    SupportEditor editor;
    QCOMPARE(editor.checkSupportType(IntPoint(column, row)), 0);  // no grid yet
    editor.setZ(&grid, z);
    QCOMPARE(editor.checkSupportType(IntPoint(column, row)), type);
    QCOMPARE(editor.getType(column, row), type);
    if (type == 0) return;
    // Flip the point at the height directly: the grid answers at once.
    std::vector<bool>& flags = grid.enabled[grid.cellIndex(column, row)];
    const std::size_t k = z == 0 ? 0 : 2;
    flags[k] = !flags[k];
    QCOMPARE(editor.checkSupportType(IntPoint(column, row)), type == 2 ? 1 : 2);
    QCOMPARE(editor.getType(column, row), type);
  }

  // Cell corners in micrometres at the edit height.
  void pointIsTheCellCornerAtTheHeight_data()
  {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("first cell") << 0 << 0 << 10000 << 20000;
    QTest::newRow("inner cell") << 3 << 5 << 11200 << 22000;
    QTest::newRow("beyond the grid") << 9 << -1 << 13600 << 19600;
  }

  void pointIsTheCellCornerAtTheHeight()
  {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, x);
    QFETCH(int, y);
    SupportStorage grid = makeGrid();
    SupportEditor editor;
    editor.setZ(&grid, 2500);
    QCOMPARE(editor.getPoint(column, row), Point3(x, y, 2500));
  }

  void withoutAGridNothingHappens()
  {
    SupportEditor editor;
    editor.setRadius(3);
    editor.Enable(1, 1);
    editor.deleteAllsupports();
    editor.resetAllsupports(2);
    QCOMPARE(editor.getType(0, 0), 0);
    SupportStorage cleared = makeGrid();
    cleared.clearGrid();
    editor.setZ(&cleared, 100);
    editor.Enable(cellX(3), cellY(3));
    QCOMPARE(editor.getType(3, 3), 0);
  }
};

TAVIKP_REGISTER_TEST(SupportEditorTest);
#include "SupportEditorTest.moc"
