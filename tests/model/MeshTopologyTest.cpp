#include "tests/support/TestSupport.h"
#include "tests/support/ScopedThreads.h"

#include "model/MeshTopology.h"
#include "model/Volume.h"

#include <cmath>
#include <limits>
#include <random>

Q_DECLARE_METATYPE(std::vector<FPoint3>)
Q_DECLARE_METATYPE(std::vector<VolumeFace>)

namespace {

// The ear order as the readers always cut polygons, one full scan per ear: every corner in
// polygon order takes over when its angle is below the best angle so far rounded to single
// precision; without any usable angle the first three corners make the last face.
std::vector<VolumeFace> earsByScanning(std::vector<std::int32_t> polygon, const std::vector<FPoint3>& points)
{
  std::vector<VolumeFace> faces;
  while (polygon.size() >= 3) {
    const std::size_t n = polygon.size();
    float smallest = std::numeric_limits<float>::max();
    std::size_t best = n;
    for (std::size_t j = 0; j < n; ++j) {
      const double angle = MeshTopology::cornerAngle(points[static_cast<std::size_t>(polygon[j])],
                                                     points[static_cast<std::size_t>(polygon[(j + 1) % n])],
                                                     points[static_cast<std::size_t>(polygon[(j + n - 1) % n])]);
      if (std::isnan(angle)) continue;
      if (angle < smallest) {
        smallest = static_cast<float>(angle);
        best = j;
      }
    }
    VolumeFace face;
    if (best == n) {
      for (int k = 0; k < 3; ++k) face.vertexIdx[k] = polygon[static_cast<std::size_t>(k)];
      faces.push_back(face);
      break;
    }
    face.vertexIdx[0] = polygon[best];
    face.vertexIdx[1] = polygon[(best + 1) % n];
    face.vertexIdx[2] = polygon[(best + n - 1) % n];
    faces.push_back(face);
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return faces;
}

std::vector<FPoint3> regularPolygon(int corners, double radius, double noise, unsigned seed)
{
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> jitter(-noise, noise);
  std::vector<FPoint3> points;
  for (int i = 0; i < corners; ++i) {
    const double a = 2.0 * M_PI * i / corners;
    points.emplace_back(radius * std::cos(a) + jitter(random), radius * std::sin(a) + jitter(random), 0.0);
  }
  return points;
}

VolumeFace face(std::int32_t a, std::int32_t b, std::int32_t c)
{
  VolumeFace f;
  f.vertexIdx[0] = a;
  f.vertexIdx[1] = b;
  f.vertexIdx[2] = c;
  return f;
}

// Faces in a scattered order over vertexCount vertices, with a fan of fanFaces faces
// around vertex 0 spread among them.
std::vector<VolumeFace> scatteredFaces(int vertexCount, int faceCount, int fanFaces, unsigned seed)
{
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::int32_t> vertex(1, vertexCount - 1);
  std::vector<VolumeFace> faces;
  for (int f = 0; f < faceCount; ++f) {
    const bool fan = f % (faceCount / fanFaces) == 0;
    faces.push_back(face(fan ? 0 : vertex(random), vertex(random), vertex(random)));
  }
  return faces;
}

// Faces as a welded mesh numbers its vertices: a strip whose vertices are made as the faces
// come, so that each stretch of faces uses a narrow range of vertices, with a face now
// and then reaching back to vertex 0 or to a vertex far behind, corners outside the
// vertices, and faces that use one vertex twice.
std::vector<VolumeFace> stripWithStrays(int faceCount, int vertexCount, int strayEvery)
{
  std::vector<VolumeFace> faces;
  for (int f = 0; f < faceCount; ++f) {
    const std::int32_t a = f / 2 + 1;
    if (f % strayEvery == 0) {
      faces.push_back(face(a, 0, a + 1));
    } else if (f % (strayEvery + 12) == 0) {
      faces.push_back(face(a, a / 3, a + 2));
    } else if (f % (strayEvery + 16) == 0) {
      faces.push_back(face(-1, a, vertexCount + 5));
    } else if (f % (strayEvery + 22) == 0) {
      faces.push_back(face(a, a, a + 1));
    } else {
      faces.push_back(face(a, a + 1, a + 2));
    }
  }
  return faces;
}

}  // namespace

class MeshTopologyTest : public QObject {
  Q_OBJECT

private slots:
  void splitsPolygonsAsTheCornerScanDid_data();
  void splitsPolygonsAsTheCornerScanDid();
  void nearTiesFollowTheSinglePrecisionScan();
  void linksEveryVertexToItsFacesInFaceOrder_data();
  void linksEveryVertexToItsFacesInFaceOrder();
  void findsTheFacesOnEachEdge_data();
  void findsTheFacesOnEachEdge();
};

void MeshTopologyTest::splitsPolygonsAsTheCornerScanDid_data()
{
  QTest::addColumn<std::vector<FPoint3>>("points");
  // A triangle is one face; the corner it starts at is the one the scan picks.
  QTest::newRow("triangle") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {1, 3, 0}};
  QTest::newRow("the same triangle from another corner") << std::vector<FPoint3>{{10, 0, 0}, {1, 3, 0}, {0, 0, 0}};
  QTest::newRow("equilateral triangle") << regularPolygon(3, 10.0, 0.0, 1);
  QTest::newRow("triangle with a corner twice") << std::vector<FPoint3>{{5, 5, 0}, {0, 0, 0}, {0, 0, 0}};
  QTest::newRow("upright triangle") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {4, 0, 10}};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("triangle with a NaN corner") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {nan, 3, 0}};
  QTest::newRow("triangle of NaN corners") << std::vector<FPoint3>{{nan, 0, 0}, {0, nan, 0}, {nan, nan, 0}};
  QTest::newRow("unit square") << std::vector<FPoint3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  QTest::newRow("clockwise square") << std::vector<FPoint3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  // Equal angles up to rounding: the ties decide every ear.
  QTest::newRow("regular 12-gon") << regularPolygon(12, 10.0, 0.0, 1);
  QTest::newRow("regular 257-gon") << regularPolygon(257, 50.0, 0.0, 1);
  QTest::newRow("257-gon with nanometre noise") << regularPolygon(257, 50.0, 1e-6, 2);
  std::vector<FPoint3> star;
  for (int i = 0; i < 40; ++i) {
    const double a = 2.0 * M_PI * i / 40;
    const double r = i % 2 ? 4.0 : 10.0;
    star.emplace_back(r * std::cos(a), r * std::sin(a), 0.0);
  }
  QTest::newRow("star of 20 points") << star;
  QTest::newRow("repeated and collinear corners")
      << std::vector<FPoint3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 2, 0}, {0, 1, 0}};
  // Seen from above the side of a box is a line: every angle is 0 or 180 degrees.
  QTest::newRow("upright quad") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(-20.0, 20.0);
  std::vector<FPoint3> scattered;
  for (int i = 0; i < 300; ++i) scattered.emplace_back(place(random), place(random), place(random));
  QTest::newRow("300 scattered corners") << scattered;
}

void MeshTopologyTest::splitsPolygonsAsTheCornerScanDid()
{
  QFETCH(std::vector<FPoint3>, points);
  std::vector<std::int32_t> polygon;
  for (std::size_t i = 0; i < points.size(); ++i) polygon.push_back(static_cast<std::int32_t>(i));
  std::vector<VolumeFace> faces;
  MeshTopology::splitPolygon(polygon, points, faces);
  const std::vector<VolumeFace> expected = earsByScanning(polygon, points);
  QCOMPARE(faces.size(), points.size() - 2);
  QCOMPARE(faces.size(), expected.size());
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (int k = 0; k < 3; ++k) QCOMPARE(faces[f].vertexIdx[k], expected[f].vertexIdx[k]);
  }
}

void MeshTopologyTest::nearTiesFollowTheSinglePrecisionScan()
{
  // Corners 0 and 1 have angles 2.3e-6 and 1.1e-6 degrees below 90, both 90 in single
  // precision: the scan lets the later one take over, so corner 1 is cut first, although
  // corner 0's angle is the smaller.
  const std::vector<FPoint3> points{{0, 0, 0}, {1, 0, 0}, {1 - 2e-8, 1, 0}, {4e-8, 1, 0}};
  const double angle0 = MeshTopology::cornerAngle(points[0], points[1], points[3]);
  const double angle1 = MeshTopology::cornerAngle(points[1], points[2], points[0]);
  QVERIFY(angle0 < angle1 && angle1 < 90.0);
  QCOMPARE(static_cast<float>(angle0), 90.0f);
  QCOMPARE(static_cast<float>(angle1), 90.0f);
  std::vector<VolumeFace> faces;
  MeshTopology::splitPolygon({0, 1, 2, 3}, points, faces);
  QCOMPARE(faces.size(), std::size_t(2));
  QCOMPARE(faces[0].vertexIdx[0], 1);
  QCOMPARE(faces[0].vertexIdx[1], 2);
  QCOMPARE(faces[0].vertexIdx[2], 0);
}

void MeshTopologyTest::linksEveryVertexToItsFacesInFaceOrder_data()
{
  QTest::addColumn<int>("vertexCount");
  QTest::addColumn<std::vector<VolumeFace>>("faces");
  QTest::addColumn<int>("threads");
  const std::vector<VolumeFace> strip{face(0, 1, 2), face(2, 1, 3), face(3, 4, 2)};
  QTest::newRow("strip, one thread") << 6 << strip << 1;
  QTest::newRow("strip, many threads") << 6 << strip << tavikp::test::manyThreads();
  // Vertex 5 has no face; a face may use one vertex twice (unwelded files), and a corner
  // outside the vertices is left out.
  const std::vector<VolumeFace> odd{face(1, 1, 2), face(2, 3, 1), face(0, 7, 3), face(-1, 0, 4)};
  QTest::newRow("repeated and foreign corners") << 6 << odd << 1;
  // More faces than one thread links: faces are counted and placed on several threads at
  // once, and vertex 0's long list is put back in face order as the short ones are.
  const std::vector<VolumeFace> scattered = scatteredFaces(3000, 60000, 600, 7);
  QTest::newRow("scattered, one thread") << 3000 << scattered << 1;
  QTest::newRow("scattered, 7 threads") << 3000 << scattered << 7;
  QTest::newRow("scattered, many threads") << 3000 << scattered << tavikp::test::manyThreads();
  // Each thread takes the faces of its own vertices, mostly a stretch of faces of their
  // own; the strays reach into other threads' vertices or name none.
  // Strays now and then leave most groups of faces to one range of vertices; many have
  // each group gone through by several ranges.
  const std::vector<VolumeFace> stray = stripWithStrays(40000, 20003, 997);
  const std::vector<VolumeFace> fewStrays = stripWithStrays(40000, 20003, 9973);
  QTest::newRow("strip with few strays, 7 threads") << 20003 << fewStrays << 7;
  QTest::newRow("strip with few strays, many threads") << 20003 << fewStrays << tavikp::test::manyThreads();
  QTest::newRow("strip with strays, one thread") << 20003 << stray << 1;
  QTest::newRow("strip with strays, 7 threads") << 20003 << stray << 7;
  QTest::newRow("strip with strays, many threads") << 20003 << stray << tavikp::test::manyThreads();
  // Fewer vertices than threads: some threads own none.
  std::vector<VolumeFace> crowded;
  for (int f = 0; f < 9000; ++f) crowded.push_back(face(f % 3, (f + 1) % 3, f % 5 == 0 ? 3 : (f + 2) % 3));
  QTest::newRow("three vertices, 7 threads") << 3 << crowded << 7;
  QTest::newRow("three vertices, many threads") << 3 << crowded << tavikp::test::manyThreads();
}

void MeshTopologyTest::linksEveryVertexToItsFacesInFaceOrder()
{
  QFETCH(int, vertexCount);
  QFETCH(std::vector<VolumeFace>, faces);
  QFETCH(int, threads);
  std::vector<std::vector<std::uint32_t>> expected(static_cast<std::size_t>(vertexCount));
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (const std::int32_t v : faces[f].vertexIdx) {
      if (v >= 0 && v < vertexCount) expected[static_cast<std::size_t>(v)].push_back(static_cast<std::uint32_t>(f));
    }
  }
  Volume volume;
  volume.vertices.resize(static_cast<std::size_t>(vertexCount));
  volume.faces = faces;
  // Lists of an earlier shape are replaced, not added to.
  volume.vertexFaceStart.assign(3, 1);
  volume.vertexFaceList.assign(5, 9);
  const tavikp::test::ScopedThreads scoped(threads);
  MeshTopology::linkVertexFaces(&volume);
  QCOMPARE(volume.vertexFaceStart.size(), expected.size() + 1);
  for (std::size_t v = 0; v < expected.size(); ++v) {
    const Volume::FaceRange linked = volume.vertexFaces(v);
    QCOMPARE(std::vector<std::uint32_t>(linked.begin(), linked.end()), expected[v]);
  }
  QCOMPARE(volume.vertexFaceList.size(), std::size_t(volume.vertexFaceStart.back()));
}

void MeshTopologyTest::findsTheFacesOnEachEdge_data()
{
  QTest::addColumn<int>("vertexCount");
  QTest::addColumn<std::vector<VolumeFace>>("faces");
  QTest::newRow("strip") << 6 << std::vector<VolumeFace>{face(0, 1, 2), face(2, 1, 3), face(3, 4, 2)};
  // Three faces on edge 0-1, and faces that use a vertex twice.
  QTest::newRow("fin and repeated corners")
      << 7 << std::vector<VolumeFace>{face(0, 1, 2), face(1, 0, 3), face(0, 1, 4), face(5, 5, 6), face(6, 5, 0)};
  // Few vertices for many faces: edges with none, one and several faces across.
  QTest::newRow("crowded") << 60 << scatteredFaces(60, 3000, 30, 11);
}

void MeshTopologyTest::findsTheFacesOnEachEdge()
{
  QFETCH(int, vertexCount);
  QFETCH(std::vector<VolumeFace>, faces);
  Volume volume;
  std::mt19937 random(5);
  std::uniform_int_distribution<std::int32_t> micrometres(-50000, 50000);
  for (int v = 0; v < vertexCount; ++v) {
    volume.vertices.emplace_back();
    volume.vertices.back().worldPos = Point3(micrometres(random), micrometres(random), micrometres(random));
  }
  volume.faces = faces;
  MeshTopology::linkVertexFaces(&volume);
  int several = 0;
  for (int f = 0; f < static_cast<int>(faces.size()); ++f) {
    // All three edges at once, as the readers find them, give the same faces.
    MeshTopology::setFaceNeighbours(static_cast<std::size_t>(f), &volume);
    for (int k = 0; k < 3; ++k) {
      const int a = faces[static_cast<std::size_t>(f)].vertexIdx[k];
      const int b = faces[static_cast<std::size_t>(f)].vertexIdx[(k + 1) % 3];
      // Every other face that uses b, once for each time it uses a, in face order.
      std::vector<int> across;
      for (int g = 0; g < static_cast<int>(faces.size()); ++g) {
        const std::int32_t* corners = faces[static_cast<std::size_t>(g)].vertexIdx;
        if (g == f || std::find(corners, corners + 3, b) == corners + 3) continue;
        for (int c = 0; c < 3; ++c) {
          if (corners[c] == a) across.push_back(g);
        }
      }
      const int found = MeshTopology::getFaceIdxWithPoints(a, b, f, &volume);
      QCOMPARE(volume.faces[static_cast<std::size_t>(f)].neighborIdx[k], found);
      if (across.size() < 2) {
        QCOMPARE(found, across.empty() ? -1 : across.front());
      } else {
        ++several;
        QVERIFY(found == -1 || std::find(across.begin(), across.end(), found) != across.end());
      }
    }
  }
  QVERIFY(faces.size() < 10 || several > 0);
}

TAVIKP_REGISTER_TEST(MeshTopologyTest);
#include "MeshTopologyTest.moc"
