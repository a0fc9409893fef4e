/*
 * Checks the crystal infill planner on grids small enough to work out by hand, then on a 20 mm
 * cube. Cells are marked from triangles, faces of three plane families are made solid to end
 * overhangs, and a height is cut into line segments that are clipped to a region. The helpers set
 * up one of these states directly, so most tests exercise a single stage; the cube test runs them
 * together through plan and generateInfill. Order matters in the helpers: makeVoxel must size the
 * arrays before faces are changed, and findOverhang has to follow those changes.
 */
#include "tests/support/TestSupport.h"

#include "engine/InfillVoxel.h"
#include "model/Polygons.h"
#include "model/Volume.h"
#include "tests/engine/EngineTestSupport.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

using ClipperLib::IntPoint;
using ClipperLib::Path;
using engine::Polygons;
using tavikp::enginetest::Box;
using tavikp::enginetest::OutputCapture;

// QTest::addColumn and QFETCH pass values through QVariant, which needs each column type to be
// known to Qt's meta type system. These declarations must stand at global scope, ahead of the
// first table that uses the types.
Q_DECLARE_METATYPE(engine::Polygons)
Q_DECLARE_METATYPE(ClipperLib::IntPoint)
Q_DECLARE_METATYPE(FPoint3)

namespace {

using Cell = std::tuple<int, int, int>;

// A grid of 1 mm cells around the crystal-frame box (0, 0, 0) .. extent: its node counts
// are extent + 6 per axis. All cells and faces start free; crystal type as given.
void makeGrid(InfillVoxel& voxel, FPoint3 extent, int crystalType = 0)
{
  // Two opposite corners are enough to fix the bounding box. makeVoxel reads the vertices and
  // crystal type set here, so both assignments have to come first.
  voxel.crystalType = crystalType;
  voxel.rotatedVertices = {FPoint3(0, 0, 0), extent};
  OutputCapture quiet(1);
  voxel.makeVoxel(1.0f);
}

// The cells that updateVoxel marks for one triangle given in the crystal frame (grid
// of makeGrid with extent 4), with the world corners that decide its facing.
std::set<Cell> markedCells(const FPoint3 (&crystal)[3], const Point3 (&world)[3], int crystalType, int* hardCount)
{
  // Returns the marked cells as index triples and, through hardCount, how many of them ended up as
  // CELL_TOP. A hard cell is therefore in the set as well as in the count.
  InfillVoxel voxel;
  makeGrid(voxel, FPoint3(4, 4, 4), crystalType);
  Volume volume;
  // makeGrid has already put the two box corners into rotatedVertices, so the triangle's corners
  // land at indices 2 to 4. Five volume vertices keep both lists parallel: the same face index
  // finds the crystal position in one and the world position in the other.
  volume.vertices.resize(5);
  for (int k = 0; k < 3; ++k) {
    voxel.rotatedVertices.push_back(crystal[k]);
    volume.vertices[std::size_t(k) + 2].worldPos = world[k];
  }
  VolumeFace face;
  face.vertexIdx[0] = 2;
  face.vertexIdx[1] = 3;
  face.vertexIdx[2] = 4;
  volume.faces.push_back(face);
  // The triangle is added only after the grid was built, so its corners cannot change the grid's
  // size. They must lie within the 0 .. 4 box for the cell numbers in the table to hold.
  voxel.setMesh(&volume);
  voxel.updateVoxel();
  std::set<Cell> cells;
  *hardCount = 0;
  // There is one cell fewer than nodes on each axis: 10 nodes give the indices 0 to 8.
  for (int i = 0; i < voxel.numX - 1; ++i) {
    for (int j = 0; j < voxel.numY - 1; ++j) {
      for (int k = 0; k < voxel.numZ - 1; ++k) {
        const int state = voxel.voxelState[voxel.cellIndex(i, j, k)];
        if (state != InfillVoxel::CELL_FREE) cells.insert(Cell(i, j, k));
        if (state == InfillVoxel::CELL_TOP) ++*hardCount;
      }
    }
  }
  return cells;
}

// Makes node (4, 4, 4) of a 10 x 10 x 10 node grid the only overhang: its cell's three
// faces solid, the faces below it open.
void singleOverhang(InfillVoxel& voxel)
{
  makeGrid(voxel, FPoint3(4, 4, 4));
  const std::size_t node = voxel.cellIndex(4, 4, 4);
  // Zero makes a face solid. A fresh grid holds 2, which counts as open.
  voxel.planeXY[node] = voxel.planeYZ[node] = voxel.planeZX[node] = 0;
  voxel.findOverhang();
}

// Counts the solid faces in plane p of a family: 0 is XY at z = p, 1 is YZ at x = p, 2 is ZX at y
// = p. The bounds are fixed at 10 nodes per axis, so the grid must come from makeGrid with extent
// 4; a full plane then has 9 * 9 = 81 faces.
int solidFacesOfPlane(const InfillVoxel& voxel, int family, int p)
{
  int count = 0;
  for (int a = 0; a < 10 - 1; ++a) {
    for (int b = 0; b < 10 - 1; ++b) {
      const std::size_t cell = family == 0   ? voxel.cellIndex(a, b, p)
                               : family == 1 ? voxel.cellIndex(p, a, b)
                                             : voxel.cellIndex(b, p, a);
      const std::vector<std::int32_t>& faces = family == 0   ? voxel.planeXY
                                               : family == 1 ? voxel.planeYZ
                                                             : voxel.planeZX;
      count += voxel.solid(faces[cell]) ? 1 : 0;
    }
  }
  return count;
}

// A 20 mm cube on the plate and its sparse area inside 1.2 mm of walls.
Volume cube() { return tavikp::enginetest::makeBoxes({Box{40, 40, 0, 20, 20, 20}}); }
// In micrometres, while the box above is in millimetres: the cube spans 40 to 60 mm, and 1.2 mm
// off each side leaves 41200 to 58800.
Polygons cubeSparse()
{
  Polygons area;
  area.add(Path{{41200, 41200}, {58800, 41200}, {58800, 58800}, {41200, 58800}});
  return area;
}

}  // namespace

// Qt Test runs the private slots; one named like another with _data added fills the table for it,
// and that test then runs once per row.
class InfillVoxelTest : public QObject {
  Q_OBJECT

private slots:
  void noSpacingPlansNothing_data();
  void noSpacingPlansNothing();
  void nodeCountsCoverTheVolume();
  void trianglesMarkTheirCells_data();
  void trianglesMarkTheirCells();
  void calcPlaneBreaksTies_data();
  void calcPlaneBreaksTies();
  void singleOverhangGetsOneWall();
  void withoutOverhangNothingIsPlanned();
  void stepAllRestoresTheGrid();
  void heightsOutsideTheGridUseTopLevel();
  void nonSolidFaceSplitsRun();
  void segmentsAreClippedToRegion_data();
  void segmentsAreClippedToRegion();
  void cubeSparseAreaGetsCrystalLines_data();
  void cubeSparseAreaGetsCrystalLines();
  void copiesOwnTheirArrays();
};

void InfillVoxelTest::noSpacingPlansNothing_data()
{
  QTest::addColumn<double>("spacing");
  QTest::addColumn<bool>("withVertices");
  QTest::newRow("zero spacing") << 0.0 << true;
  QTest::newRow("negative spacing") << -2.0 << true;
  QTest::newRow("volume without vertices") << 2.0 << false;
}

void InfillVoxelTest::noSpacingPlansNothing()
{
  QFETCH(double, spacing);
  QFETCH(bool, withVertices);
  Volume volume = withVertices ? cube() : Volume();
  InfillVoxel voxel;
  voxel.setMesh(&volume);
  voxel.run(spacing, 0);
  QVERIFY(!voxel.hasGrid());
  QVERIFY(voxel.planeXY.empty() && voxel.voxelState.empty());
  Polygons lines;
  // Asking for lines without a grid must be harmless: the area is a real one, so the empty result
  // can only come from the missing plan.
  voxel.generateInfill(cubeSparse(), lines, 400, 15, 10);
  QVERIFY(lines.empty());
}

void InfillVoxelTest::nodeCountsCoverTheVolume()
{
  // Extents of exactly 4, 2.5 and 0 cell edges: ceil(10), ceil(8.5) and ceil(6) nodes.
  InfillVoxel voxel;
  // The 2.5 extent shows the rounding up: 2.5 + 6 = 8.5 becomes 9 nodes. An extent of 0 still gets
  // the 6 nodes of margin.
  makeGrid(voxel, FPoint3(4, 2.5, 0));
  QCOMPARE(voxel.numX, 10);
  QCOMPARE(voxel.numY, 9);
  QCOMPARE(voxel.numZ, 6);
  // Face arrays are sized by cells, not nodes, so each factor is a node count less one.
  QCOMPARE(int(voxel.planeXY.size()), 9 * 8 * 5);
  // The box starts at 0 and the grid three cells before it. A coordinate c within the box
  // therefore falls in cell floor(c) + 3.
  QCOMPARE(voxel.gridOrigin[0], -3.0);
}

// With the grid starting at -3, coordinate 0.5 lies in cell 3 and 2.5 in cell 5. The crystal
// corners decide which cells are marked; the world corners only decide whether a marked cell is
// hard.
void InfillVoxelTest::trianglesMarkTheirCells_data()
{
  QTest::addColumn<QVector<double>>("corners");  // crystal frame, nine coordinates
  QTest::addColumn<QVector<int>>("world");       // world corners, nine micrometre coordinates
  QTest::addColumn<int>("crystalType");
  QTest::addColumn<QString>("cells");  // marked cells, "i,j,k" sorted
  QTest::addColumn<int>("hard");
  const QVector<int> flat{0, 0, 0, 1000, 0, 0, 0, 1000, 0};
  QTest::newRow("inside one cell") << QVector<double>{0.1, 0.1, 0.1, 0.5, 0.1, 0.1, 0.1, 0.5, 0.3} << flat << 0
                                   << "3,3,3" << 0;
  QTest::newRow("along one axis: no interior")
      << QVector<double>{0.1, 0.1, 0.1, 2.5, 0.2, 0.1, 0.2, 0.3, 0.2} << flat << 0 << "3,3,3 4,3,3 5,3,3" << 0;
  // x = 1.0 is the plane between cells 3 and 4, and both are expected. Two corners coincide, so
  // this also covers a triangle that collapses to an edge.
  QTest::newRow("edge starting on a grid plane")
      << QVector<double>{1.0, 0.5, 0.5, 2.5, 0.5, 0.5, 2.5, 0.5, 0.5} << flat << 0 << "3,3,3 4,3,3 5,3,3" << 0;
  // The corners give a normal along (0, -1, 1), whose upward share is about 0.71. This is the
  // limit case, and it must stay soft.
  QTest::newRow("crystal type 1, 45 degree slope: soft")
      << QVector<double>{0.1, 0.1, 0.1, 0.5, 0.1, 0.1, 0.1, 0.5, 0.3}
      << QVector<int>{0, 0, 0, 1000, 0, 0, 0, 1000, 1000} << 1 << "3,3,3" << 0;
  // Raising the third corner by 500 instead of 1000 gives a normal along (0, -0.5, 1), an upward
  // share of about 0.89, which is past the limit.
  QTest::newRow("crystal type 1, gentler slope: hard")
      << QVector<double>{0.1, 0.1, 0.1, 0.5, 0.1, 0.1, 0.1, 0.5, 0.3} << QVector<int>{0, 0, 0, 1000, 0, 0, 0, 1000, 500}
      << 1 << "3,3,3" << 1;
  // Three equal world corners have no normal to compare, so this row pins the result for a
  // zero-length one.
  QTest::newRow("crystal type 1, no area: hard") << QVector<double>{0.1, 0.1, 0.1, 0.5, 0.1, 0.1, 0.1, 0.5, 0.3}
                                                 << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0} << 1 << "3,3,3" << 1;
  QTest::newRow("crystal type 0 never marks hard")
      << QVector<double>{0.1, 0.1, 0.1, 0.5, 0.1, 0.1, 0.1, 0.5, 0.3} << flat << 0 << "3,3,3" << 0;
  // A triangle across two axes: its interior cells between the edges are marked too.
  QTest::newRow("interior of a wide triangle")
      << QVector<double>{0.5, 0.5, 0.5, 3.5, 0.5, 0.5, 0.5, 3.5, 0.5} << flat << 0
      << "3,3,3 3,4,3 3,5,3 3,6,3 4,3,3 4,4,3 4,5,3 4,6,3 5,3,3 5,4,3 5,5,3 6,3,3 6,4,3" << 0;
}

void InfillVoxelTest::trianglesMarkTheirCells()
{
  QFETCH(QVector<double>, corners);
  QFETCH(QVector<int>, world);
  QFETCH(int, crystalType);
  QFETCH(QString, cells);
  QFETCH(int, hard);
  FPoint3 crystal[3];
  Point3 worldCorners[3];
  for (int k = 0; k < 3; ++k) {
    crystal[k] = FPoint3(corners[3 * k], corners[3 * k + 1], corners[3 * k + 2]);
    worldCorners[k] = Point3(world[3 * k], world[3 * k + 1], world[3 * k + 2]);
  }
  // Receives the hard count by pointer; markedCells resets it before counting.
  int hardCount = 0;
  const std::set<Cell> marked = markedCells(crystal, worldCorners, crystalType, &hardCount);
  QStringList got;
  for (const Cell& cell : marked)
    got << QString("%1,%2,%3").arg(std::get<0>(cell)).arg(std::get<1>(cell)).arg(std::get<2>(cell));
  // The set iterates by i, then j, then k. Cells in the table must be written in that order,
  // separated by single spaces, or the strings differ.
  QCOMPARE(got.join(' '), cells);
  QCOMPARE(hardCount, hard);
}

void InfillVoxelTest::calcPlaneBreaksTies_data()
{
  QTest::addColumn<FPoint3>("extent");
  QTest::addColumn<int>("family");
  QTest::addColumn<int>("area");
  // With nothing solid a wall takes its whole plane but the four corner faces.
  QTest::newRow("XY = YZ < ZX gives YZ") << FPoint3(4, 2, 4) << 1 << 9 * 7 - 4;
  // Extents 2, 4, 4 give 7, 9 and 9 cells: XY and ZX both cost 7 * 9 - 4 = 59 and YZ costs 9 * 9 -
  // 4 = 77.
  QTest::newRow("XY = ZX < YZ gives ZX") << FPoint3(2, 4, 4) << 2 << 7 * 9 - 4;
  QTest::newRow("YZ = ZX <= XY gives ZX") << FPoint3(4, 4, 2) << 2 << 9 * 7 - 4;
  QTest::newRow("all equal gives ZX") << FPoint3(4, 4, 4) << 2 << 9 * 9 - 4;
  QTest::newRow("XY smallest") << FPoint3(2, 2, 4) << 0 << 7 * 7 - 4;
}

void InfillVoxelTest::calcPlaneBreaksTies()
{
  QFETCH(FPoint3, extent);
  QFETCH(int, family);
  QFETCH(int, area);
  InfillVoxel voxel;
  makeGrid(voxel, extent);
  // Starting from -1, which no row expects, shows that calcPlane really wrote both outputs.
  int gotFamily = -1;
  int gotArea = -1;
  voxel.calcPlane(gotFamily, gotArea, Point3(3, 3, 3));
  QCOMPARE(gotFamily, family);
  QCOMPARE(gotArea, area);
}

void InfillVoxelTest::singleOverhangGetsOneWall()
{
  OutputCapture quiet(1);
  InfillVoxel voxel;
  singleOverhang(voxel);
  QCOMPARE(int(voxel.overhangs.size()), 1);
  QCOMPARE(voxel.overhangs[0], Point3(4, 4, 4));
  // One overhang: three groups of one, each wall 81 faces less the corners and the
  // node's own solid face.
  QCOMPARE(voxel.calcTotalAreaForOverhang(), 76.0);
  // 81 faces less 4 corners less 1 already solid is 76, and both estimates must agree on it when
  // there is just one overhang.
  QCOMPARE(voxel.calcTotalAreaForOverhang2(), 76.0);
  QCOMPARE(voxel.candidateGroup, (std::vector<std::int32_t>{0, 1, 2}));
  QCOMPARE(voxel.candidateArea, (std::vector<std::int32_t>{76, 76, 76}));

  // Look-ahead: every wall costs 76 and ends the overhang; the earliest (XY) stays best.
  InfillVoxel lookAhead = voxel;
  // Works on a copy, so the local rule further down starts from the same untouched grid. The total
  // is cleared first so that the 76 checked next comes from step3.
  lookAhead.totalArea = 0;
  QVERIFY(lookAhead.step3());
  QCOMPARE(lookAhead.totalArea, 76);
  // The plane holds 77 solid faces though the wall cost 76: the node's own face was solid before
  // and is not charged again. The other two planes through the node keep just that one face.
  QCOMPARE(solidFacesOfPlane(lookAhead, 0, 4), 77);
  QCOMPARE(solidFacesOfPlane(lookAhead, 1, 4), 1);
  QCOMPARE(solidFacesOfPlane(lookAhead, 2, 4), 1);
  // The wall removed the last overhang, so another step has nothing to do and reports false.
  QVERIFY(!lookAhead.step3());

  // Local rule: equal walls go to the last family, ZX.
  QVERIFY(voxel.step());
  QCOMPARE(solidFacesOfPlane(voxel, 2, 4), 77);
  QCOMPARE(solidFacesOfPlane(voxel, 0, 4), 1);
  QVERIFY(!voxel.step());
  QVERIFY(voxel.overhangs.empty());
}

void InfillVoxelTest::withoutOverhangNothingIsPlanned()
{
  OutputCapture quiet(1);
  InfillVoxel voxel;
  makeGrid(voxel, FPoint3(4, 4, 4));
  // With every face open there is nothing to hold up. Both estimates must then be zero and all
  // three step variants must return false rather than place a wall.
  voxel.findOverhang();
  QVERIFY(voxel.overhangs.empty());
  QCOMPARE(voxel.calcTotalAreaForOverhang(), 0.0);
  QCOMPARE(voxel.calcTotalAreaForOverhang2(), 0.0);
  QVERIFY(!voxel.step3());
  QVERIFY(!voxel.step2());
  QVERIFY(!voxel.step());
}

void InfillVoxelTest::stepAllRestoresTheGrid()
{
  OutputCapture quiet(1);
  InfillVoxel voxel;
  singleOverhang(voxel);
  // Taken after the overhang was set up and before planning, so the comparison below covers the
  // solid faces of the starting state too.
  const std::vector<std::int32_t> xy = voxel.planeXY;
  const std::vector<std::int32_t> zx = voxel.planeZX;
  // stepAll leaves its result in totalArea while the faces and the overhang list return to what
  // they were, so it can be called to price a plan without committing to it.
  QVERIFY(voxel.stepAll(3));
  QCOMPARE(voxel.totalArea, 76);
  QVERIFY(voxel.planeXY == xy);
  QVERIFY(voxel.planeZX == zx);
  QCOMPARE(voxel.overhangs, std::vector<Point3>{Point3(4, 4, 4)});
}

void InfillVoxelTest::heightsOutsideTheGridUseTopLevel()
{
  InfillVoxel voxel;
  makeGrid(voxel, FPoint3(4, 4, 4));
  std::fill(voxel.planeXY.begin(), voxel.planeXY.end(), 0);
  std::fill(voxel.planeYZ.begin(), voxel.planeYZ.end(), 0);
  std::fill(voxel.planeZX.begin(), voxel.planeZX.end(), 0);
  // Levels number the sum of a cell's three indices. The last cell on each axis of 10 nodes is 8,
  // so the top level is 8 + 8 + 8 = 24.
  const int top = voxel.numX + voxel.numY + voxel.numZ - 6;
  // Only the height of getPosition(n, 0, 0) is used here. n goes up to 25, far past the 10 nodes
  // of the axis, because one step along any axis climbs one level.
  const double levelHeight = voxel.getPosition(1, 0, 0).z - voxel.getPosition(0, 0, 0).z;
  const double topLow = voxel.getPosition(top, 0, 0).z;
  // The same faces are cut (the points themselves follow the height).
  voxel.getLine(topLow + 0.5 * levelHeight);
  const std::size_t inTopLevel = voxel.lineSegments.size();
  QVERIFY(inTopLevel > 0);
  // A height below the grid and one above it must both fall back to the top level instead of
  // indexing outside the arrays.
  voxel.getLine(voxel.getPosition(0, 0, 0).z - 1.0);
  QCOMPARE(voxel.lineSegments.size(), inTopLevel);
  voxel.getLine(voxel.getPosition(top + 1, 0, 0).z + 5.0);
  QCOMPARE(voxel.lineSegments.size(), inTopLevel);
  voxel.getLine(voxel.getPosition(0, 0, 0).z + 0.5 * levelHeight);
  QCOMPARE(voxel.lineSegments.size(), inTopLevel);  // level 0 mirrors the top corner
  // Level 12 is halfway between 0 and 24, where the cut crosses the widest part of the grid and so
  // meets more faces than at a corner.
  voxel.getLine(voxel.getPosition(12, 0, 0).z + 0.5 * levelHeight);
  QVERIFY(voxel.lineSegments.size() > inTopLevel);
}

void InfillVoxelTest::nonSolidFaceSplitsRun()
{
  InfillVoxel voxel;
  makeGrid(voxel, FPoint3(4, 4, 4));
  std::fill(voxel.planeXY.begin(), voxel.planeXY.end(), 0);
  const double levelHeight = voxel.getPosition(1, 0, 0).z - voxel.getPosition(0, 0, 0).z;
  // Level 12 cuts XY plane 4 along the faces with x + y = 8 (lower corners) and 7.
  const double z = voxel.getPosition(12, 0, 0).z + 0.5 * levelHeight;
  voxel.getLine(z);
  const std::size_t whole = voxel.lineSegments.size();
  QVERIFY(whole > 0);
  // Reopens one face in the middle of the run x + y = 8. It has to be a middle one: opening an end
  // face would shorten the run without splitting it.
  voxel.planeXY[voxel.cellIndex(4, 4, 4)] = 2;
  voxel.getLine(z);
  // lineSegments stores two points per segment, so one run becoming two adds 2 entries.
  QCOMPARE(voxel.lineSegments.size(), whole + 2);
  // Every segment is straight along its plane: its two ends lie at the height's world
  // positions, within the grid's box.
  for (const IntPoint& p : voxel.lineSegments) QVERIFY(std::abs(p.X) < 20000 && std::abs(p.Y) < 20000);
}

void InfillVoxelTest::segmentsAreClippedToRegion_data()
{
  QTest::addColumn<Polygons>("region");
  QTest::addColumn<IntPoint>("a");
  QTest::addColumn<IntPoint>("b");
  QTest::addColumn<QString>("pieces");
  Polygons square;
  square.add(Path{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
  Polygons withHole = square;
  // The hole runs the opposite way round to the outer square.
  withHole.add(Path{{4000, 4000}, {4000, 6000}, {6000, 6000}, {6000, 4000}});
  QTest::newRow("inside: whole") << square << IntPoint(1000, 5000) << IntPoint(9000, 5000) << "1000,5000>9000,5000";
  QTest::newRow("outside: dropped") << square << IntPoint(11000, 5000) << IntPoint(19000, 5000) << "";
  QTest::newRow("crossing the border") << square << IntPoint(-5000, 5000) << IntPoint(5000, 5000) << "0,5000>5000,5000";
  QTest::newRow("through a hole") << withHole << IntPoint(-2000, 5000) << IntPoint(14000, 5000)
                                  << "0,5000>4000,5000 6000,5000>10000,5000";
  // (0, 0) belongs to two edges of the square. Were both crossings counted, they would cancel out
  // and the piece would be lost.
  QTest::newRow("through a vertex, counted once")
      << square << IntPoint(-1000, -1000) << IntPoint(5000, 5000) << "0,0>5000,5000";
  QTest::newRow("ending on the border") << square << IntPoint(5000, 5000) << IntPoint(10000, 5000)
                                        << "5000,5000>10000,5000";
  // A segment lying on an edge is dropped, whereas the row above, which only ends on one, is kept
  // in full.
  QTest::newRow("along the border: midpoint on it") << square << IntPoint(2000, 0) << IntPoint(8000, 0) << "";
  QTest::newRow("empty region") << Polygons() << IntPoint(1000, 5000) << IntPoint(9000, 5000) << "";
}

void InfillVoxelTest::segmentsAreClippedToRegion()
{
  QFETCH(Polygons, region);
  QFETCH(IntPoint, a);
  QFETCH(IntPoint, b);
  QFETCH(QString, pieces);
  InfillVoxel voxel;
  Polygons result;
  // Clipping needs no grid, so an empty voxel object is enough. Pieces are expected in order from
  // a to b, and each is a separate two-point path.
  voxel.addLineSegment(a, b, region, result);
  QStringList got;
  for (const Path& path : result.paths) {
    QCOMPARE(int(path.size()), 2);
    got << QString("%1,%2>%3,%4").arg(path[0].X).arg(path[0].Y).arg(path[1].X).arg(path[1].Y);
  }
  QCOMPARE(got.join(' '), pieces);
}

void InfillVoxelTest::cubeSparseAreaGetsCrystalLines_data()
{
  QTest::addColumn<int>("pattern");
  QTest::addColumn<double>("z");
  // Patterns 4 to 7 alternate between crystal types 0 and 1, so 6 gives (6 - 4) % 2 = 0 and 7
  // gives 1.
  QTest::newRow("Crystal(I), mid height") << 4 << 10.2;
  QTest::newRow("Crystal(I), low") << 4 << 1.0;
  QTest::newRow("Crystal(II), mid height") << 5 << 10.2;
  QTest::newRow("look-ahead, crystal type 0") << 6 << 10.2;
  QTest::newRow("look-ahead, crystal type 1") << 7 << 14.6;
}

// The crystal fill of a cube's sparse area: planned walls leave no overhang, and the
// lines of a layer lie inside the area grown by the overlap.
void InfillVoxelTest::cubeSparseAreaGetsCrystalLines()
{
  QFETCH(int, pattern);
  QFETCH(double, z);
  Volume volume = cube();
  InfillVoxel voxel;
  {
    OutputCapture quiet(1);
    voxel.plan(&volume, pattern, 2000);
  }
  QVERIFY(voxel.hasGrid());
  QCOMPARE(voxel.crystalType, (pattern - 4) % 2);
  // The cell states are needed only while planning and must be released afterwards, whereas the
  // grid itself stays for generateInfill.
  QVERIFY(voxel.voxelState.empty());
  QVERIFY(voxel.overhangs.empty());
  const Polygons sparse = cubeSparse();
  Polygons lines;
  voxel.generateInfill(sparse, lines, 400, 15, z);
  QVERIFY(!lines.empty());
  // 15 percent of a 400 line is an overlap of 60; the extra 2 micrometres allow for rounding of
  // the end points.
  const Polygons grown = sparse.offset(400 * 15 / 100 + 2);
  double length = 0;
  for (const Path& path : lines.paths) {
    QCOMPARE(int(path.size()), 2);
    QVERIFY(grown.inside(path[0], true) && grown.inside(path[1], true));
    length += std::hypot(double(path[1].X - path[0].X), double(path[1].Y - path[0].Y));
  }
  // A lower bound only: 20 mm of line in total is little for an area 17.6 mm wide, but it catches
  // a fill reduced to fragments.
  QVERIFY(length > 20000);
  // The same object gives the same lines for the same height.
  Polygons again;
  voxel.generateInfill(sparse, again, 400, 15, z);
  QVERIFY(again.paths == lines.paths);
}

void InfillVoxelTest::copiesOwnTheirArrays()
{
  InfillVoxel voxel;
  makeGrid(voxel, FPoint3(4, 4, 4));
  InfillVoxel copy = voxel;
  // Writes to the copy alone; the original has to keep the 2 of a fresh grid, and the moved-to
  // object must then carry the 0.
  copy.planeXY[0] = 0;
  QCOMPARE(voxel.planeXY[0], 2);
  InfillVoxel moved = std::move(copy);
  QCOMPARE(moved.planeXY[0], 0);
  QVERIFY(moved.hasGrid());
  // Clearing the original comes last to show that the moved object holds nothing that belongs to
  // it.
  voxel.clear();
  QVERIFY(!voxel.hasGrid());
  QVERIFY(moved.hasGrid());
}

// The include after this line brings in moc's output. A Q_OBJECT class declared in a .cpp file
// needs it there, or linking fails for lack of its meta object.
TAVIKP_REGISTER_TEST(InfillVoxelTest);
#include "InfillVoxelTest.moc"
