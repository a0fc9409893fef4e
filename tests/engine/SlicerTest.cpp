#include "tests/support/TestSupport.h"

#include "engine/SliceLayer.h"
#include "engine/Slicer.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "tests/support/ScopedThreads.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <set>

using ClipperLib::IntPoint;
using ClipperLib::Path;

namespace {

// A closed box in millimetres, welded and with neighbours as a reader leaves it.
Volume makeBox(double x0, double y0, double z0, double sx, double sy, double sz)
{
  Volume volume;
  VertexCellMap cells;
  const FPoint3 v[8] = {{x0, y0, z0},      {x0 + sx, y0, z0},      {x0 + sx, y0 + sy, z0},      {x0, y0 + sy, z0},
                        {x0, y0, z0 + sz}, {x0 + sx, y0, z0 + sz}, {x0 + sx, y0 + sy, z0 + sz}, {x0, y0 + sy, z0 + sz}};
  const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& q : quads) {
    ModelIO::addFace(v[q[0]], v[q[1]], v[q[2]], &volume, cells);
    ModelIO::addFace(v[q[0]], v[q[2]], v[q[3]], &volume, cells);
  }
  ModelIO::updateFaceTouching(&volume);
  volume.min();
  volume.max();
  return volume;
}

// A model of `count` faces with no edge neighbours, for planes whose segments are set by
// hand; linked lists faces i -> i + 1 within each ring given by ringSizes.
Volume faceHolder(int count, const std::vector<int>& ringSizes = {})
{
  Volume volume;
  volume.faces.resize(static_cast<std::size_t>(count));
  for (VolumeFace& face : volume.faces) face.neighborIdx[0] = face.neighborIdx[1] = face.neighborIdx[2] = -1;
  int first = 0;
  for (int size : ringSizes) {
    for (int i = 0; i < size; ++i)
      volume.faces[static_cast<std::size_t>(first + i)].neighborIdx[0] = first + (i + 1) % size;
    first += size;
  }
  return volume;
}

void addSegments(SlicerLayer& plane, const Path& points, bool closed)
{
  const std::size_t count = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < count; ++i) {
    CutSegment segment;
    segment.start = points[i];
    segment.end = points[(i + 1) % points.size()];
    segment.faceIndex = static_cast<int>(plane.segments.size());
    plane.faceToSegment[segment.faceIndex] = segment.faceIndex;
    plane.segments.push_back(segment);
  }
}

// A closed cube of side millimetres at (x0, y0, 0) whose every side is cut into n x n
// squares of two faces each: 12 n^2 faces. The upright sides come last, so that with
// n >= 74 the faces of the last one, which every plane cuts, lie beyond face 65535.
Volume makeFineCube(double x0, double y0, double side, int n)
{
  Volume volume;
  VertexCellMap cells;
  // Lattice corners: every coordinate from one expression, so that shared corners weld.
  const auto at = [&](int kx, int ky, int kz) {
    return FPoint3(x0 + side * kx / n, y0 + side * ky / n, side * kz / n);
  };
  struct Side {
    int o[3], a[3], b[3];  // origin and the two edge directions, a x b facing out
  };
  const Side sides[6] = {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, n}, {1, 0, 0}, {0, 1, 0}},
                         {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, n, 0}, {0, 0, 1}, {1, 0, 0}},
                         {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{n, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (const Side& f : sides) {
    const auto corner = [&](int i, int j) {
      return at(f.o[0] + f.a[0] * i + f.b[0] * j, f.o[1] + f.a[1] * i + f.b[1] * j, f.o[2] + f.a[2] * i + f.b[2] * j);
    };
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        const FPoint3 p00 = corner(i, j), p10 = corner(i + 1, j), p11 = corner(i + 1, j + 1), p01 = corner(i, j + 1);
        ModelIO::addFace(p00, p10, p11, &volume, cells);
        ModelIO::addFace(p00, p11, p01, &volume, cells);
      }
    }
  }
  ModelIO::updateFaceTouching(&volume);
  volume.min();
  volume.max();
  return volume;
}

double area(const Path& path) { return std::fabs(ClipperLib::Area(path)); }

}  // namespace

Q_DECLARE_METATYPE(ClipperLib::Path)

class SlicerTest : public QObject {
  Q_OBJECT

private slots:
  void cubeCutsIntoOneIslandPerLayer_data();
  void cubeCutsIntoOneIslandPerLayer();
  void zeroLayerHeightMakesNoPlanes();
  void facesFlatInOrTouchingAPlaneGiveNoSegment();
  void ringGapsCloseUpToTenMillimetres_data();
  void ringGapsCloseUpToTenMillimetres();
  void facingEndsJoinShorterReversedOntoLonger();
  void loopsShorterThanAMillimetreAreDropped_data();
  void loopsShorterThanAMillimetreAreDropped();
  void keepOpenAsClosedKeepsAnOpenPolylineInBothLists();
  void extensiveStitchingClosesAlongAClosedPolygon();
  void gapBridgingDropsHolesAndMergesNearIslands();
  void newPartHasTheSmallestBox();
  void hollowCubeGivesIslandWithHole();
  void benchmarkModelSlicesIntoClosedLayers();
  void faceMapAnswersAsATreeMap_data();
  void faceMapAnswersAsATreeMap();
  void fineCubeCutsIntoOneSquarePerPlane_data();
  void fineCubeCutsIntoOneSquarePerPlane();
  void planeWorkSeesEachPlaneOnce_data();
  void planeWorkSeesEachPlaneOnce();
};

void SlicerTest::cubeCutsIntoOneIslandPerLayer_data()
{
  QTest::addColumn<int>("firstZ");
  QTest::addColumn<int>("layerHeight");
  QTest::addColumn<int>("planes");
  QTest::addColumn<int>("lowestZ");
  QTest::newRow("first 150, layers 300") << 150 << 300 << 33 << 150;
  QTest::newRow("first 100, layers 200") << 100 << 200 << 50 << 100;
  QTest::newRow("first above the top: one plane at the top") << 20000 << 300 << 1 << 10000;
}

void SlicerTest::cubeCutsIntoOneIslandPerLayer()
{
  QFETCH(int, firstZ);
  QFETCH(int, layerHeight);
  QFETCH(int, planes);
  QFETCH(int, lowestZ);
  Volume cube = makeBox(0, 0, 0, 10, 10, 10);
  cube.init();
  cube.slicer.run(firstZ, layerHeight, false, false, true);
  QCOMPARE(cube.slicer.layers.size(), std::size_t(planes));
  for (std::size_t i = 0; i < cube.slicer.layers.size(); ++i) {
    SlicerLayer& plane = cube.slicer.layers[i];
    QCOMPARE(plane.z, lowestZ + static_cast<int>(i) * layerHeight);
    QVERIFY(plane.segments.empty());
    QCOMPARE(plane.closedPolygons.size(), std::size_t(1));
    QCOMPARE(area(plane.closedPolygons[0].path()), 1.0e8);
    QVERIFY(plane.openPolygons.empty());
    SliceLayer layer;
    Slicer::createLayerWithParts(layer, &plane, 0);
    QCOMPARE(layer.parts.size(), std::size_t(1));
    QCOMPARE(layer.parts[0].box.min, IntPoint(0, 0));
    QCOMPARE(layer.parts[0].box.max, IntPoint(10000, 10000));
    QCOMPARE(layer.parts[0].outline.size(), std::size_t(1));
  }
}

void SlicerTest::zeroLayerHeightMakesNoPlanes()
{
  Volume cube = makeBox(0, 0, 0, 10, 10, 10);
  cube.init();
  cube.slicer.run(150, 0, false, false, true);
  QVERIFY(cube.slicer.layers.empty());
  cube.slicer.run(150, -300, false, false, true);
  QVERIFY(cube.slicer.layers.empty());
}

void SlicerTest::facesFlatInOrTouchingAPlaneGiveNoSegment()
{
  Volume volume;
  VertexCellMap cells;
  // Flat in the plane z = 1 mm, and touching it with one corner only.
  ModelIO::addFace({0, 0, 1}, {5, 0, 1}, {0, 5, 1}, &volume, cells);
  ModelIO::addFace({10, 0, 1}, {15, 0, 2}, {10, 5, 2}, &volume, cells);
  // One corner on the plane, one above, one below: a cut ending at that corner.
  ModelIO::addFace({20, 0, 1}, {45, 0, 0}, {20, 25, 2}, &volume, cells);
  ModelIO::updateFaceTouching(&volume);
  volume.min();
  volume.max();
  volume.init();
  volume.slicer.run(1000, 1000, false, false, true);
  QCOMPARE(volume.slicer.layers.size(), std::size_t(2));
  const SlicerLayer& plane = volume.slicer.layers[0];
  QCOMPARE(plane.z, 1000);
  QVERIFY(plane.closedPolygons.empty());
  // The only cut: from the corner (20, 0) to the middle of the far edge, more than 10 mm
  // long, so it stays an open polyline.
  QCOMPARE(plane.openPolygons.size(), std::size_t(1));
  const Path& cut = plane.openPolygons[0].path();
  QCOMPARE(cut.size(), std::size_t(2));
  QVERIFY(cut[0] == IntPoint(20000, 0) || cut[1] == IntPoint(20000, 0));
  QVERIFY(cut[0] == IntPoint(32500, 12500) || cut[1] == IntPoint(32500, 12500));
}

void SlicerTest::ringGapsCloseUpToTenMillimetres_data()
{
  QTest::addColumn<int>("gap");
  QTest::addColumn<bool>("closes");
  QTest::newRow("10 um: closed while chaining") << 10 << true;
  QTest::newRow("15 um: closed by joining ends") << 15 << true;
  QTest::newRow("30 um: closed as the smallest gap") << 30 << true;
  QTest::newRow("9.999 mm: still closed") << 9999 << true;
  QTest::newRow("10 mm: never joined") << 10000 << false;
}

void SlicerTest::ringGapsCloseUpToTenMillimetres()
{
  QFETCH(int, gap);
  QFETCH(bool, closes);
  // A 20 mm square ring of four cuts whose last one stops `gap` short of the first corner.
  SlicerLayer plane;
  addSegments(plane, Path{{0, 0}, {20000, 0}, {20000, 20000}, {0, 20000}, {0, gap}}, false);
  Volume volume = faceHolder(4, {4});
  plane.makePolygons(&volume, false, false, true);
  QCOMPARE(plane.closedPolygons.size(), std::size_t(closes ? 1 : 0));
  QCOMPARE(plane.openPolygons.size(), std::size_t(closes ? 0 : 1));
  if (closes) QVERIFY(std::fabs(area(plane.closedPolygons[0].path()) - 4.0e8) < 20000.0 * gap);
}

void SlicerTest::facingEndsJoinShorterReversedOntoLonger()
{
  SlicerLayer plane;
  addSegments(plane, Path{{0, 0}, {10000, 0}, {10000, 10000}}, false);
  addSegments(plane, Path{{0, 30}, {0, 10000}, {9970, 10000}}, false);
  Volume volume = faceHolder(4);
  plane.makePolygons(&volume, false, false, true);
  QVERIFY(plane.openPolygons.empty());
  QCOMPARE(plane.closedPolygons.size(), std::size_t(1));
  // The shorter polyline runs backwards after the longer one; the straight point at
  // (9970, 10000) is optimised away.
  QCOMPARE(plane.closedPolygons[0].path(), (Path{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 30}}));
}

void SlicerTest::loopsShorterThanAMillimetreAreDropped_data()
{
  QTest::addColumn<Path>("loop");
  QTest::addColumn<bool>("kept");
  QTest::newRow("999 um") << Path{{0, 0}, {300, 0}, {300, 200}, {1, 200}} << false;
  QTest::newRow("1000 um") << Path{{0, 0}, {300, 0}, {300, 200}, {0, 200}} << true;
}

void SlicerTest::loopsShorterThanAMillimetreAreDropped()
{
  QFETCH(Path, loop);
  QFETCH(bool, kept);
  SlicerLayer plane;
  addSegments(plane, loop, true);
  Volume volume = faceHolder(4, {4});
  plane.makePolygons(&volume, false, false, true);
  QVERIFY(plane.openPolygons.empty());
  QCOMPARE(plane.closedPolygons.size(), std::size_t(kept ? 1 : 0));
}

void SlicerTest::keepOpenAsClosedKeepsAnOpenPolylineInBothLists()
{
  for (bool keep : {false, true}) {
    SlicerLayer plane;
    addSegments(plane, Path{{0, 0}, {20000, 0}, {20000, 20000}}, false);
    Volume volume = faceHolder(2);
    plane.makePolygons(&volume, keep, false, true);
    QCOMPARE(plane.openPolygons.size(), std::size_t(1));
    QCOMPARE(plane.closedPolygons.size(), std::size_t(keep ? 1 : 0));
  }
}

void SlicerTest::extensiveStitchingClosesAlongAClosedPolygon()
{
  for (bool stitch : {false, true}) {
    SlicerLayer plane;
    addSegments(plane, Path{{0, 0}, {30000, 0}, {30000, 30000}, {0, 30000}}, true);
    // Both ends on the square's right edge, 20 mm apart: too far for the gap passes.
    addSegments(plane, Path{{30000, 5000}, {40000, 5000}, {40000, 25000}, {30000, 25000}}, false);
    Volume volume = faceHolder(7, {4});
    plane.makePolygons(&volume, false, stitch, true);
    QCOMPARE(plane.openPolygons.size(), std::size_t(stitch ? 0 : 1));
    QCOMPARE(plane.closedPolygons.size(), std::size_t(stitch ? 2 : 1));
    if (stitch) QCOMPARE(area(plane.closedPolygons[1].path()), 2.0e8);
  }
}

void SlicerTest::gapBridgingDropsHolesAndMergesNearIslands()
{
  SlicerLayer plane;
  plane.closedPolygons.add(Path{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
  plane.closedPolygons.add(Path{{3000, 3000}, {3000, 7000}, {7000, 7000}, {7000, 3000}});
  plane.closedPolygons.add(Path{{11500, 0}, {15000, 0}, {15000, 10000}, {11500, 10000}});
  SlicerLayer bridged = plane;

  SliceLayer plain;
  Slicer::createLayerWithParts(plain, &plane, 0);
  QCOMPARE(plain.parts.size(), std::size_t(2));
  SliceLayer repaired;
  Slicer::createLayerWithParts(repaired, &bridged, 8);
  QCOMPARE(repaired.parts.size(), std::size_t(1));
  QCOMPARE(repaired.parts[0].outline.size(), std::size_t(1));
  QCOMPARE(repaired.parts[0].box.min, IntPoint(0, 0));
  QCOMPARE(repaired.parts[0].box.max, IntPoint(15000, 10000));
}

void SlicerTest::newPartHasTheSmallestBox()
{
  const SliceLayerPart part;
  const ClipperLib::cInt smallest = std::numeric_limits<ClipperLib::cInt>::min();
  QCOMPARE(part.box.min, IntPoint(smallest, smallest));
  QCOMPARE(part.box.max, IntPoint(smallest, smallest));
}

void SlicerTest::hollowCubeGivesIslandWithHole()
{
  // A 10 mm cube with a 4 mm void in the middle: the void's faces point into it.
  Volume volume = makeBox(0, 0, 0, 10, 10, 10);
  Volume cavity = makeBox(3, 3, 3, 4, 4, 4);
  ModelIO::flipFaceNormal(&cavity);
  volume.merging(&cavity);
  volume.min();
  volume.max();
  volume.slicer.run(150, 300, false, false, true);
  QCOMPARE(volume.slicer.layers.size(), std::size_t(33));
  for (int index : {5, 16}) {
    SliceLayer layer;
    Slicer::createLayerWithParts(layer, &volume.slicer.layers[static_cast<std::size_t>(index)], 0);
    QCOMPARE(layer.parts.size(), std::size_t(1));
    const bool throughVoid = index == 16;  // z 4.95 mm
    QCOMPARE(layer.parts[0].outline.size(), std::size_t(throughVoid ? 2 : 1));
    QCOMPARE(layer.parts[0].outline.inside(IntPoint(5000, 5000)), !throughVoid);
    QVERIFY(layer.parts[0].outline.inside(IntPoint(1500, 5000)));
  }
}

void SlicerTest::benchmarkModelSlicesIntoClosedLayers()
{
  TAVIKP_BENCH_MODEL(model);
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY(reader.loadModel(model.localPath().constData(), volumes));
  Volume& read = volumes.front();
  read.init();
  read.min();
  read.max();
  read.slicer.run(100, 200, false, false, true);
  // 0.2 mm layers over a first of 0.1 mm through benchy's 48 mm, the vase's 90 mm.
  QCOMPARE(read.slicer.layers.size(), std::size_t(model.kind == BenchModel::Benchy ? 240 : 450));
  for (std::size_t i = 0; i < read.slicer.layers.size(); ++i) {
    SlicerLayer& plane = read.slicer.layers[i];
    QVERIFY2(plane.openPolygons.empty(), qPrintable(QString("open polylines at z %1").arg(plane.z)));
    SliceLayer layer;
    Slicer::createLayerWithParts(layer, &plane, 0);
    QVERIFY2(!layer.parts.empty(), qPrintable(QString("no island at z %1").arg(plane.z)));
    for (const SliceLayerPart& part : layer.parts) {
      QVERIFY(part.box.min.X >= read.boxMin.x && part.box.max.X <= read.boxMax.x);
      QVERIFY(part.box.min.Y >= read.boxMin.y && part.box.max.Y <= read.boxMax.y);
    }
  }
}

void SlicerTest::faceMapAnswersAsATreeMap_data()
{
  QTest::addColumn<QVector<int>>("faces");
  QTest::addColumn<int>("indexAfter");  // faces filed before the map is indexed; -1: never
  QTest::newRow("ascending, as the slicer files them") << QVector<int>{2, 5, 6, 40, 41} << -1;
  QTest::newRow("descending") << QVector<int>{9, 7, 3, 1, 0} << -1;
  QTest::newRow("mixed, with a face written twice") << QVector<int>{8, 3, 12, 3, 0, 12, 5} << -1;
  QTest::newRow("ascending, indexed") << QVector<int>{2, 5, 6, 40, 41} << 5;
  QTest::newRow("one face, indexed") << QVector<int>{7} << 1;
  QTest::newRow("clustered far apart, indexed")
      << QVector<int>{0, 1, 2, 3, 31, 32, 33, 34, 35, 36, 37, 38, 1000000, 1000001, 2147483646} << 15;
  QTest::newRow("filed on after indexing") << QVector<int>{8, 3, 12, 40, 0, 12, 5, 41} << 4;
  QTest::newRow("filed on at the end after indexing") << QVector<int>{2, 5, 6, 40, 41, 43, 200} << 5;
}

// The map of a plane's faces to its segments finds what an ordered tree map would, for
// every face filed and for those never filed, whatever the order of filing.
void SlicerTest::faceMapAnswersAsATreeMap()
{
  QFETCH(QVector<int>, faces);
  QFETCH(int, indexAfter);
  FaceSegmentMap map;
  std::map<int, int> expected;
  for (int k = 0; k < faces.size(); ++k) {
    if (k == indexAfter) map.index();
    map[faces[k]] = 100 + k;
    expected[faces[k]] = 100 + k;
  }
  if (indexAfter == faces.size()) map.index();
  QCOMPARE(map.size(), expected.size());
  std::vector<int> asked;
  for (int face = -1; face <= 45; ++face) asked.push_back(face);
  for (int face : faces) {
    asked.push_back(face - 1);
    asked.push_back(face);
    if (face < std::numeric_limits<int>::max()) asked.push_back(face + 1);
  }
  for (int face : asked) {
    const auto found = map.find(face);
    const auto want = expected.find(face);
    QCOMPARE(found == map.end(), want == expected.end());
    if (want != expected.end()) QCOMPARE(found->second, want->second);
  }
  int previous = -1;
  for (const FaceSegmentMap::Entry& entry : map) {
    QVERIFY(entry.first > previous);
    previous = entry.first;
  }
  map.clear();
  QVERIFY(map.empty());
  QVERIFY(map.find(faces.front()) == map.end());
}

void SlicerTest::fineCubeCutsIntoOneSquarePerPlane_data()
{
  QTest::addColumn<int>("squares");  // per side edge
  QTest::newRow("12 faces") << 1;
  QTest::newRow("9600 faces") << 20;
  QTest::newRow("76800 faces: more than 16-bit face numbers reach") << 80;
}

// Every plane of a closed cube is one 10 x 10 mm square, however many faces the cube has
// and wherever in the face list the cutting faces lie; on one thread and on several the
// planes' polygons are the same, point for point, as the faces are cut in face order.
void SlicerTest::fineCubeCutsIntoOneSquarePerPlane()
{
  QFETCH(int, squares);
  Volume cubes[2] = {makeFineCube(5, 5, 10, squares), makeFineCube(5, 5, 10, squares)};
  QCOMPARE(cubes[0].faces.size(), std::size_t(12) * std::size_t(squares) * std::size_t(squares));
  const int threads[2] = {1, tavikp::test::manyThreads()};
  for (int t = 0; t < 2; ++t) {
    const tavikp::test::ScopedThreads scoped(threads[t]);
    cubes[t].init();
    cubes[t].slicer.run(100, 200, false, false, true);
    QCOMPARE(cubes[t].slicer.layers.size(), std::size_t(50));
    for (const SlicerLayer& plane : cubes[t].slicer.layers) {
      QVERIFY2(plane.openPolygons.empty(), qPrintable(QString("open polylines at z %1").arg(plane.z)));
      QCOMPARE(plane.closedPolygons.size(), std::size_t(1));
      QCOMPARE(area(plane.closedPolygons[0].path()), 1.0e8);
    }
  }
  for (std::size_t i = 0; i < cubes[0].slicer.layers.size(); ++i)
    QCOMPARE(cubes[1].slicer.layers[i].closedPolygons.paths, cubes[0].slicer.layers[i].closedPolygons.paths);
}

void SlicerTest::planeWorkSeesEachPlaneOnce_data()
{
  QTest::addColumn<bool>("several");
  QTest::addColumn<int>("stopAt");  // the first rank refused; -1: none
  for (const bool several : {false, true}) {
    const char* threads = several ? "several threads" : "one thread";
    QTest::newRow(qPrintable(QString("%1, every plane").arg(threads))) << several << -1;
    QTest::newRow(qPrintable(QString("%1, the first refused").arg(threads))) << several << 0;
    QTest::newRow(qPrintable(QString("%1, from the eighth refused").arg(threads))) << several << 7;
  }
}

// Each plane is begun under one rank, ranks 0 to planes - 1; a plane begun is handed to
// done once its polygons are made, and a refused one is neither cut nor handed over. One
// thread takes the planes lowest first.
void SlicerTest::planeWorkSeesEachPlaneOnce()
{
  QFETCH(bool, several);
  QFETCH(int, stopAt);
  const tavikp::test::ScopedThreads threads(several ? tavikp::test::manyThreads() : 1);
  Volume cube = makeBox(0, 0, 0, 10, 10, 10);
  cube.init();
  std::mutex guard;
  std::vector<int> ranks, done;
  Slicer::PlaneWork work;
  work.begin = [&](int rank) {
    const std::lock_guard<std::mutex> lock(guard);
    ranks.push_back(rank);
    return stopAt < 0 || rank < stopAt;
  };
  work.done = [&](int plane) {
    const std::lock_guard<std::mutex> lock(guard);
    // The plane's polygons are made when it is handed over.
    if (cube.slicer.layers[std::size_t(plane)].closedPolygons.size() == 1) done.push_back(plane);
  };
  cube.slicer.run(100, 200, false, false, true, work);
  const int planes = 50;
  QCOMPARE(cube.slicer.layers.size(), std::size_t(planes));
  std::sort(ranks.begin(), ranks.end());
  QCOMPARE(int(ranks.size()), planes);
  for (int k = 0; k < planes; ++k) QCOMPARE(ranks[std::size_t(k)], k);
  const int expected = stopAt < 0 ? planes : stopAt;
  QCOMPARE(int(done.size()), expected);
  QCOMPARE(int(std::set<int>(done.begin(), done.end()).size()), expected);
  if (!several) {
    for (int k = 0; k < expected; ++k) QCOMPARE(done[std::size_t(k)], k);
  }
  int withPolygons = 0;
  for (const SlicerLayer& plane : cube.slicer.layers) withPolygons += plane.closedPolygons.empty() ? 0 : 1;
  QCOMPARE(withPolygons, expected);
}

TAVIKP_REGISTER_TEST(SlicerTest);
#include "SlicerTest.moc"
