#include "tests/support/TestSupport.h"

#include "engine/SupportGrid.h"
#include "engine/SupportStorage.h"
#include "model/DataStorage.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/ScopedThreads.h"

#include <cstring>

using ClipperLib::IntPoint;
using tavikp::enginetest::gridImage;
using tavikp::enginetest::makeBoxes;
using tavikp::enginetest::makeFrustum;
using tavikp::enginetest::makeT;
using tavikp::test::manyThreads;
using tavikp::test::ScopedThreads;

namespace {

// A scene of the given models, boxes taken as loading leaves them.
void fillScene(DataStorage& scene, const std::vector<Volume>& models)
{
  for (const Volume& model : models) {
    scene.volumes.push_back(model);
    scene.volumes.back().init();
  }
  scene.updateDataChange();
}

// Support placements as the conversion gives them: angle and "everywhere".
struct Placement {
  int angle;
  bool everywhere;
};
const Placement EVERYWHERE{45, true};
const Placement FROM_PLATE{45, false};
const Placement NONE{-1, false};

void build(SupportStorage& grid, DataStorage& scene, Placement placement)
{
  generateSupportGrid(grid, &scene, placement.angle, placement.everywhere, 100, 150, 0, true, false, 200);
}

// The cell that holds the world point (x, y) in millimetres, on a built grid.
std::size_t cellAt(const SupportStorage& grid, double x, double y)
{
  const ClipperLib::cInt left = grid.gridOffset.X - grid.gridScale / 2;
  const ClipperLib::cInt bottom = grid.gridOffset.Y - grid.gridScale / 2;
  return grid.cellIndex(int((ClipperLib::cInt(x * 1000) - left) / grid.gridScale),
                        int((ClipperLib::cInt(y * 1000) - bottom) / grid.gridScale));
}

// "z:flag" per point of a cell, bottom first; the flag is + for enabled, - for not.
QStringList describe(const SupportStorage& grid, std::size_t cell)
{
  QStringList points;
  for (std::size_t k = 0; k < grid.grid[cell].size(); ++k) {
    const SupportPoint& p = grid.grid[cell][k];
    const bool enabled = cell < grid.enabled.size() && k < grid.enabled[cell].size() && grid.enabled[cell][k];
    points << QStringLiteral("%1%2%3").arg(p.z).arg(p.cosAngle < 0 ? "v" : "^").arg(enabled ? "+" : "-");
  }
  return points;
}

// Moves a model's vertices without touching any box, as a model moved after the boxes
// were taken; millimetres.
void shiftVertices(Volume& model, double dx, double dy)
{
  for (VolumeVertex& vertex : model.vertices) {
    vertex.worldPos.x += static_cast<std::int32_t>(dx * 1000);
    vertex.worldPos.y += static_cast<std::int32_t>(dy * 1000);
  }
}

// Models for the grid built on one thread and on several: "cone" (a 40-sided frustum:
// cap faces crossing many columns, side corners sharing a column), "sliver" (two boxes
// 60 x 0.5 mm: faces crossing 150 columns over one row line), "stack" (boxes on each
// other: points of equal height from the top of one and the bottom of the next, whose
// order only the order of arrival decides), "moved" (a T and a box whose vertices left
// the grid on two sides after the box was taken).
std::vector<Volume> modelsOf(const QString& name)
{
  if (name == "cone") return {makeFrustum(20, 20, 12, 4, 12, 40)};
  if (name == "sliver") return {makeBoxes({{5, 10.2, 0, 60, 0.5, 2}, {5, 12.2, 1, 60, 0.5, 3}})};
  if (name == "stack")
    return {makeBoxes({{10, 10, 0, 12, 12, 4}, {10, 10, 4, 12, 12, 4}, {12, 12, 8, 8, 8, 4}}),
            makeBoxes({{10, 10, 12, 12, 12, 2}})};
  return {makeT(20, 20), makeBoxes({{30, 10, 0, 8, 8, 5}})};
}

// The first cell where two grids differ, in words.
QString firstCellDifference(const SupportStorage& a, const SupportStorage& b)
{
  if (a.grid.size() != b.grid.size()) return QStringLiteral("%1 / %2 cells").arg(a.grid.size()).arg(b.grid.size());
  for (std::size_t cell = 0; cell < a.grid.size(); ++cell) {
    const QStringList pa = describe(a, cell), pb = describe(b, cell);
    if (pa != pb) return QStringLiteral("cell %1: %2 / %3").arg(cell).arg(pa.join(' '), pb.join(' '));
  }
  return QStringLiteral("a normal, an active mark or the grid size");
}

}  // namespace

Q_DECLARE_METATYPE(Placement)

class SupportGridTest : public QObject {
  Q_OBJECT

private slots:
  // The T-shaped overhang, a 4 x 4 pillar 6 mm high under a 16 x 4 bar, centred at
  // (20, 20). Under an arm the cell holds the bar's bottom (facing down) and top; above
  // the pillar also the pillar's bottom on the plate and its top. "v" faces down, "^" up,
  // "+" enabled. The two points at 6000 above the pillar have no fixed order.
  void tShapedOverhangCells_data()
  {
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<QStringList>("arm");
    QTest::addColumn<QStringList>("pillar");

    QTest::newRow("everywhere") << EVERYWHERE << QStringList{"6000v+", "8000^-"}
                                << QStringList{"0v+", "6000^-", "6000v+", "8000^-"};
    QTest::newRow("from the plate: the bar over the pillar stays off")
        << FROM_PLATE << QStringList{"6000v+", "8000^-"} << QStringList{"0v+", "6000^-", "6000v-", "8000^-"};
    QTest::newRow("none") << NONE << QStringList{"6000v-", "8000^-"}
                          << QStringList{"0v-", "6000^-", "6000v-", "8000^-"};
  }

  void tShapedOverhangCells()
  {
    QFETCH(Placement, placement);
    QFETCH(QStringList, arm);
    QFETCH(QStringList, pillar);
    DataStorage scene;
    fillScene(scene, {makeT(20, 20)});
    SupportStorage& grid = scene.supportStorage;
    build(grid, scene, placement);

    QVERIFY(grid.generated);
    QCOMPARE(describe(grid, cellAt(grid, 14.1, 20.1)), arm);
    QCOMPARE(describe(grid, cellAt(grid, 25.9, 19.1)), arm);
    QStringList above = describe(grid, cellAt(grid, 20.1, 20.1));
    if (above.size() == 4 && above[1].contains('v')) std::swap(above[1], above[2]);
    QCOMPARE(above, pillar);
    // Beside the model nothing is recorded.
    QVERIFY(grid.grid[cellAt(grid, 20.1, 17.8)].empty());
  }

  void gridCoversTheSceneWithACellMargin()
  {
    DataStorage scene;
    fillScene(scene, {makeT(20, 20)});
    SupportStorage& grid = scene.supportStorage;
    build(grid, scene, EVERYWHERE);
    // The box runs from (12, 18) to (28, 22) mm; cell (0, 0) is centred 200 micrometres
    // left of and below the box's corner.
    QCOMPARE(grid.gridOffset, IntPoint(11800, 17800));
    QCOMPARE(grid.gridScale, 400);
    QCOMPARE(grid.gridWidth, 43);
    QCOMPARE(grid.gridHeight, 13);
    QCOMPARE(grid.grid.size(), std::size_t(43 * 13));
    // Active: cells with points and the cells strictly inside the grown box; never the border.
    QVERIFY(grid.activeCells[grid.cellIndex(1, 1)]);
    QVERIFY(grid.grid[grid.cellIndex(41, 11)].empty());
    QVERIFY(grid.activeCells[grid.cellIndex(41, 11)]);
    QVERIFY(!grid.activeCells[grid.cellIndex(0, 0)]);
    QVERIFY(!grid.activeCells[grid.cellIndex(42, 12)]);
  }

  void faceWithinOneColumnLeavesNoPoints()
  {
    DataStorage scene;
    // 0.15 mm wide: every corner falls into one cell column.
    fillScene(scene, {makeBoxes({{20.05, 20, 2, 0.15, 3, 1}})});
    build(scene.supportStorage, scene, EVERYWHERE);
    for (const std::vector<SupportPoint>& points : scene.supportStorage.grid) QVERIFY(points.empty());
  }

  // needSupport decides whether any support is generated: enabled points on the plate
  // itself (z = 0) need none. checkOverhang reports downward points left without support.
  void supportNeededAndOverhangs_data()
  {
    QTest::addColumn<bool>("tShape");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<bool>("needed");
    QTest::addColumn<bool>("overhang");

    QTest::newRow("cube on the plate, from the plate") << false << FROM_PLATE << false << false;
    QTest::newRow("cube on the plate, none") << false << NONE << false << false;
    QTest::newRow("T everywhere") << true << EVERYWHERE << true << false;
    QTest::newRow("T from the plate") << true << FROM_PLATE << true << true;
    QTest::newRow("T none") << true << NONE << false << true;
  }

  void supportNeededAndOverhangs()
  {
    QFETCH(bool, tShape);
    QFETCH(Placement, placement);
    QFETCH(bool, needed);
    QFETCH(bool, overhang);
    DataStorage scene;
    fillScene(scene, {tShape ? makeT(20, 20) : makeBoxes({{10, 10, 0, 10, 10, 10}})});
    SupportStorage& grid = scene.supportStorage;
    build(grid, scene, placement);
    QCOMPARE(grid.checkOverhang(), overhang);
    grid.needSupport();
    QCOMPARE(grid.generated, needed);
  }

  // The grid's cells are sorted and flagged on every thread: every cell must hold the same
  // points in the same order as on one thread (points of equal height keep the order in
  // which they arrived), with the same flags and active marks.
  void sameGridOnEveryThreadCount_data()
  {
    QTest::addColumn<QString>("models");
    QTest::addColumn<Placement>("placement");
    QTest::newRow("cone, everywhere") << "cone" << EVERYWHERE;
    QTest::newRow("sliver, from the plate") << "sliver" << FROM_PLATE;
    QTest::newRow("stack of two models, everywhere") << "stack" << EVERYWHERE;
    QTest::newRow("models moved off the grid, from the plate") << "moved" << FROM_PLATE;
  }

  void sameGridOnEveryThreadCount()
  {
    QFETCH(QString, models);
    QFETCH(Placement, placement);
    const std::vector<Volume> volumes = modelsOf(models);
    const int threadCounts[2] = {1, manyThreads()};
    DataStorage scenes[2];
    for (int t = 0; t < 2; ++t) {
      fillScene(scenes[t], volumes);
      if (models == "moved") {
        shiftVertices(scenes[t].volumes.front(), -15, 2);
        shiftVertices(scenes[t].volumes.back(), 4, -4);
      }
      const ScopedThreads threads(threadCounts[t]);
      build(scenes[t].supportStorage, scenes[t], placement);
    }
    const SupportStorage& a = scenes[0].supportStorage;
    const SupportStorage& b = scenes[1].supportStorage;
    // The fixture reaches what it is for: columns for several threads, cells with points,
    // equal heights in one cell where the row says so.
    QVERIFY(a.gridWidth >= 30);
    std::size_t filled = 0, ties = 0;
    for (const std::vector<SupportPoint>& points : a.grid) {
      filled += points.empty() ? 0 : 1;
      for (std::size_t k = 1; k < points.size(); ++k)
        ties += points[k].z == points[k - 1].z && points[k].cosAngle != points[k - 1].cosAngle ? 1 : 0;
    }
    QVERIFY(filled >= 100);
    if (models == "stack") QVERIFY(ties > 100);
    if (gridImage(a) != gridImage(b)) QFAIL(qPrintable(firstCellDifference(a, b)));

    // The one-model grid of the orientation search, with its figures.
    SupportStorage grids[2];
    double volume[2] = {0, 0}, area[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
      Volume model = volumes.front();
      const ScopedThreads threads(threadCounts[t]);
      volume[t] = calSupportVol(grids[t], &model, placement.angle, placement.everywhere, 100, 150, 0, area[t]);
    }
    if (gridImage(grids[0]) != gridImage(grids[1])) QFAIL(qPrintable(firstCellDifference(grids[0], grids[1])));
    QVERIFY(std::memcmp(&volume[0], &volume[1], sizeof(double)) == 0);
    QVERIFY(std::memcmp(&area[0], &area[1], sizeof(double)) == 0);
  }

  // The grid settled on the calling thread alone, as when it is built beside the slicing,
  // is the grid settled on every thread.
  void settledAsideAsOnEveryThread_data() { sameGridOnEveryThreadCount_data(); }

  void settledAsideAsOnEveryThread()
  {
    QFETCH(QString, models);
    QFETCH(Placement, placement);
    const std::vector<Volume> volumes = modelsOf(models);
    const ScopedThreads threads(manyThreads());
    DataStorage scenes[2];
    for (DataStorage& scene : scenes) fillScene(scene, volumes);
    build(scenes[0].supportStorage, scenes[0], placement);
    SupportStorage& aside = scenes[1].supportStorage;
    fileSupportGridFaces(aside, scenes[1], placement.angle, placement.everywhere, 100, 150, 0, 200);
    settleSupportGrid(aside, false);
    std::size_t active = 0;
    for (std::size_t cell = 0; cell < aside.activeCells.size(); ++cell) active += aside.activeCells[cell] ? 1 : 0;
    QVERIFY(active >= 100);
    if (gridImage(scenes[0].supportStorage) != gridImage(aside))
      QFAIL(qPrintable(firstCellDifference(scenes[0].supportStorage, aside)));
  }

  void clearGridKeepsTheFootprint()
  {
    DataStorage scene;
    fillScene(scene, {makeT(20, 20)});
    SupportStorage& grid = scene.supportStorage;
    build(grid, scene, EVERYWHERE);
    const std::vector<bool> active = grid.activeCells;
    grid.clearGrid();
    QVERIFY(!grid.generated);
    QVERIFY(grid.grid.empty() && grid.enabled.empty());
    QVERIFY(!grid.hasCells());
    QCOMPARE(grid.activeCells, active);
    QVERIFY(!grid.footprint.empty());
    // A cleared grid answers without reading cells.
    QVERIFY(!grid.checkOverhang());
    grid.needSupport();
    QVERIFY(!grid.generated);
  }

  // One model's support volume (one hundred times the cubic millimetres) and overhang
  // area (in cells) for the orientation search.
  void supportVolumeOfOneModel_data()
  {
    QTest::addColumn<bool>("tShape");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("area");
    // Two arms of 6 x 4 mm, 6 mm above the plate: 300 cells of 16 x 6.
    QTest::newRow("T") << true << 28800.0 << 300.0;
    QTest::newRow("cube standing on the plate") << false << 0.0 << 0.0;
  }

  void supportVolumeOfOneModel()
  {
    QFETCH(bool, tShape);
    QFETCH(double, volume);
    QFETCH(double, area);
    Volume model = tShape ? makeT(20, 20) : makeBoxes({{10, 10, 0, 10, 10, 10}});
    SupportStorage grid;
    double overhangArea = 0;
    const double result = calSupportVol(grid, &model, 45, true, 100, 150, 0, overhangArea);
    QCOMPARE(result + 1, volume + 1);
    QCOMPARE(overhangArea + 1, area + 1);
    QVERIFY(grid.generated);
    QCOMPARE(grid.gridOffset, IntPoint(model.boxMin.x, model.boxMin.y));
  }
};

TAVIKP_REGISTER_TEST(SupportGridTest);
#include "SupportGridTest.moc"
