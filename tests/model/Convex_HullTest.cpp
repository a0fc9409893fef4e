/*
 * Builds convex hulls from point clouds and boxes, then checks their shape, where growth stops and
 * which rotation lays a face on the bed. The tests point hull.model at a Volume they own and call
 * run(), which loads the points, grows the mesh from a tetrahedron and fills facetList; the public
 * mesh, lists and done flag are then inspected. A hull cut short by the iteration limit still
 * makes run() succeed, so done has to be read separately from its result. Qt Test calls a _data()
 * slot first and then the test of the same name once per row.
 */
#include "tests/support/TestSupport.h"

#include "model/Convex_Hull.h"
#include "tests/model/SolidFixtures.h"

#include <cmath>
#include <limits>
#include <random>

namespace {

// Facet angles are measured against this direction, so a face resting on the bed has an angle of
// 180 degrees and a top face 0.
const float kUp[3] = {0.0f, 0.0f, 1.0f};

// The eight corners of a 10 mm cube, numbered x + 2y + 4z.
std::vector<FPoint3> cubeCorners()
{
  // The order matters as much as the positions, because tests expect particular indices: 1 is (10,
  // 0, 0), 2 is (0, 10, 0), 4 is (0, 0, 10) and 7 is the corner opposite 0.
  std::vector<FPoint3> corners;
  for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? 10 : 0, i & 2 ? 10 : 0, i & 4 ? 10 : 0);
  return corners;
}

// Every face normal of the mesh lies along an axis.
bool facesAreAxisAligned(const trov::TriMesh& mesh)
{
  // A unit normal lies along an axis exactly when its largest absolute component is 1. A slanted
  // face such as the one through corners 1, 2 and 4 has 0.577 in each component and is rejected.
  for (trov::TriMesh::FaceHandle f : mesh.faces()) {
    const trov::TriMesh::Normal& n = mesh.normal(f);
    const double largest = std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])});
    if (std::fabs(largest - 1.0) > 1e-9) return false;
  }
  return true;
}

}  // namespace

// Many checks rest on face counts: a closed triangle mesh without handles has 2V - 4 faces, so 4
// vertices give 4 faces, 8 give 12 and 104 give 204. Each added vertex therefore brings two more
// faces.
class Convex_HullTest : public QObject {
  Q_OBJECT

private slots:
  void cubeGrowsFromItsTetrahedronInFourIterations();
  void clashingExtremePointsAreReplaced();
  void pointsCloserThanTheMinimumDistanceStayOut_data();
  void pointsCloserThanTheMinimumDistanceStayOut();
  void largeHullStopsAfterTheIterationLimit();
  void randomCloudsGiveClosedConvexHulls_data();
  void randomCloudsGiveClosedConvexHulls();
  void laysTheBestFaceOnTheBed_data();
  void laysTheBestFaceOnTheBed();
  void widenedAreaCountsNearlyCoplanarNeighbours();
  void modelsWithoutASolidTetrahedronFail_data();
  void modelsWithoutASolidTetrahedronFail();
  void clearPreparesForAnotherModel();
};

void Convex_HullTest::cubeGrowsFromItsTetrahedronInFourIterations()
{
  // The hull keeps a pointer to the model, so the Volume is declared first and outlives the hull.
  Volume model = fixtures::cloud(cubeCorners());
  Convex_Hull hull;
  hull.model = &model;
  // run() loads the points; driving the steps by hand shows each iteration.
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  QCOMPARE(hull.mesh.n_vertices(), std::size_t(8));
  QCOMPARE(hull.mesh.n_faces(), std::size_t(12));
  QVERIFY(facesAreAxisAligned(hull.mesh));
  QVERIFY(hull.done);

  int a = -1, b = -1, c = -1, d = -1;
  QVERIFY(hull.makeSimplex(a, b, c, d));
  // Ties go to the lowest index. Corners 0, 2 and 4 span the plane x = 0, from which corners 1, 3,
  // 5 and 7 are all 10 mm away, so 1 is taken. The extra parentheses keep the commas of the list
  // from splitting the macro's arguments.
  QCOMPARE((std::vector<int>{a, b, c, d}), (std::vector<int>{0, 2, 4, 1}));

  // Only the mesh and the flag are reset. hull.clear() would drop the model as well, while the
  // steps below still need what run() loaded.
  hull.mesh.clear();
  hull.done = false;
  QVERIFY(hull.newTetrahedron(a, b, c, d));
  QCOMPARE(hull.mesh.n_faces(), std::size_t(4));
  int iterations = 0;
  while (!hull.done) {
    // step2() changes the faces, so the normals are renewed before the next step1(). The flag is
    // read between the two steps because step1() can end the growth, and then there is no apex for
    // step2() to add.
    hull.mesh.update_normals();
    hull.step1();
    if (hull.done) break;
    // The slanted face lies in x + y + z = 10. Corner 7 is 20 / sqrt(3) = 11.5 mm in front of it,
    // corners 3, 5 and 6 only 5.8 mm, so the farthest point comes first.
    if (iterations == 0) QCOMPARE(hull.mesh.point(hull.apex), Convex_Hull::Point(10, 10, 10));
    hull.step2();
    ++iterations;
    // Bounds the loop, so that a hull that never finishes fails the test instead of hanging it.
    QVERIFY(iterations <= 4);
  }
  // Four of the eight corners are in the tetrahedron already, and each iteration adds one of the
  // others.
  QCOMPARE(iterations, 4);
  QCOMPARE(hull.mesh.n_faces(), std::size_t(12));
  // A closed hull: every halfedge has a face.
  std::vector<Convex_Hull::HalfedgeHandle> rim;
  hull.makeBoundaryHehs(rim);
  QVERIFY(rim.empty());
}

void Convex_HullTest::clashingExtremePointsAreReplaced()
{
  // Point 0 is both the smallest x and the largest z: the largest z among the others
  // (point 4) takes the place of c.
  Volume model = fixtures::cloud({{0, 0, 10}, {10, 0, 0}, {5, 10, 0}, {5, 5, 5}, {6, 2, 8}});
  Convex_Hull hull;
  hull.model = &model;
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  int a = -1, b = -1, c = -1, d = -1;
  QVERIFY(hull.makeSimplex(a, b, c, d));
  // Points 0, 2 and 4 span the plane y + z = 10. Point 3 lies in it and would give a flat
  // tetrahedron, which leaves point 1 for d.
  QCOMPARE((std::vector<int>{a, b, c, d}), (std::vector<int>{0, 2, 4, 1}));
}

void Convex_HullTest::pointsCloserThanTheMinimumDistanceStayOut_data()
{
  QTest::addColumn<double>("below");
  QTest::addColumn<int>("vertices");
  // A tetrahedron with its face in z = 0, and one more point that far below that face.
  QTest::newRow("0.29 mm in front") << 0.29 << 4;
  // The limit itself counts as far enough: a point is left out only when it is closer than 0.3 mm.
  QTest::newRow("exactly 0.3 mm in front") << 0.3 << 5;
  QTest::newRow("0.31 mm in front") << 0.31 << 5;
}

void Convex_HullTest::pointsCloserThanTheMinimumDistanceStayOut()
{
  QFETCH(double, below);
  QFETCH(int, vertices);
  Volume model = fixtures::cloud({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}, {2, 2, -below}});
  Convex_Hull hull;
  hull.model = &model;
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  QCOMPARE(int(hull.mesh.n_vertices()), vertices);
  // The added point sees just the face in z = 0, which is replaced by three new ones: 4 - 1 + 3 =
  // 6 faces for 5 vertices.
  QCOMPARE(int(hull.mesh.n_faces()), 2 * vertices - 4);
}

void Convex_HullTest::largeHullStopsAfterTheIterationLimit()
{
  // 400 points on a sphere, all of them hull vertices.
  std::vector<FPoint3> sphere;
  const double golden = M_PI * (3.0 - std::sqrt(5.0));
  for (int i = 0; i < 400; ++i) {
    // The half step keeps z off the poles, from 0.99875 down to -0.99875, so r is never zero and
    // no two points coincide.
    const double z = 1.0 - 2.0 * (i + 0.5) / 400;
    const double r = std::sqrt(1.0 - z * z);
    sphere.emplace_back(50.0 * r * std::cos(golden * i), 50.0 * r * std::sin(golden * i), 50.0 * z);
  }
  Volume model = fixtures::cloud(sphere);
  Convex_Hull hull;
  hull.model = &model;
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  // run() succeeds although points are still waiting outside the hull; done stays false to tell
  // the two endings apart.
  QVERIFY(!hull.done);
  // Four vertices of the tetrahedron plus one for each of 100 iterations.
  QCOMPARE(hull.mesh.n_vertices(), std::size_t(104));
  QCOMPARE(hull.mesh.n_faces(), std::size_t(2 * 104 - 4));
  QCOMPARE(hull.facetList.size(), hull.mesh.n_faces());
}

void Convex_HullTest::randomCloudsGiveClosedConvexHulls_data()
{
  QTest::addColumn<unsigned>("seed");
  QTest::addColumn<bool>("onAGrid");
  QTest::newRow("ball") << 1u << false;
  QTest::newRow("another ball") << 2u << false;
  // Coordinates on a 5 mm grid: many points coplanar with hull faces and tied distances.
  QTest::newRow("grid points") << 3u << true;
}

void Convex_HullTest::randomCloudsGiveClosedConvexHulls()
{
  QFETCH(unsigned, seed);
  QFETCH(bool, onAGrid);
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
  std::vector<FPoint3> scattered;
  // Points are tested after snapping, so both kinds of cloud stay inside the 50 mm ball. The grid
  // has only about 4,200 places there, so 2000 draws also produce duplicates.
  while (scattered.size() < 2000) {
    FPoint3 p(coordinate(random), coordinate(random), coordinate(random));
    if (onAGrid) p = FPoint3(5 * std::round(p.x / 5), 5 * std::round(p.y / 5), 5 * std::round(p.z / 5));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 2500.0) scattered.push_back(p);
  }
  Volume model = fixtures::cloud(scattered);
  Convex_Hull hull;
  hull.model = &model;
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  const trov::TriMesh& mesh = hull.mesh;
  QVERIFY(mesh.n_vertices() <= 104);
  QCOMPARE(mesh.n_faces(), 2 * mesh.n_vertices() - 4);
  std::vector<Convex_Hull::HalfedgeHandle> rim;
  hull.makeBoundaryHehs(rim);
  QVERIFY(rim.empty());
  // Convex and facing outwards: every hull vertex lies behind or on every face.
  for (trov::TriMesh::FaceHandle f : mesh.faces()) {
    // Any corner of the face serves as its reference point: the dot product with the unit normal
    // is then the signed distance from the face's plane, positive in front. The small tolerance
    // absorbs rounding for the face's own corners.
    const Convex_Hull::Point corner = mesh.point(*mesh.cfv_begin(f));
    for (trov::TriMesh::VertexHandle v : mesh.vertices()) QVERIFY(((mesh.point(v) - corner) | mesh.normal(f)) < 1e-6);
  }
  // Once done, every model point is inside, short of the 0.3 mm that is never added.
  if (hull.done) {
    for (const FPoint3& p : scattered) {
      for (trov::TriMesh::FaceHandle f : mesh.faces()) {
        const Convex_Hull::Point corner = mesh.point(*mesh.cfv_begin(f));
        QVERIFY(((Convex_Hull::Point(p.x, p.y, p.z) - corner) | mesh.normal(f)) < Convex_Hull::kMinDistance);
      }
    }
  }
}

void Convex_HullTest::laysTheBestFaceOnTheBed_data()
{
  QTest::addColumn<double>("tilt");
  QTest::addColumn<FPoint3>("axis");
  QTest::newRow("cube resting on the bed") << 0.0 << FPoint3(1, 0, 0);
  QTest::newRow("cube tilted 30 about x") << 30.0 << FPoint3(1, 0, 0);
  QTest::newRow("cube tilted 25 about y") << 25.0 << FPoint3(0, 1, 0);
}

void Convex_HullTest::laysTheBestFaceOnTheBed()
{
  QFETCH(double, tilt);
  QFETCH(FPoint3, axis);
  Volume model = fixtures::box({-10, -10, -10}, {10, 10, 10});
  fixtures::rotateLoaded(model, tilt, axis);
  Convex_Hull hull;
  hull.model = &model;
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  QVERIFY2(std::fabs(rotation[0] - tilt) < 1e-3, qPrintable(QString::number(rotation[0])));
  // The two bottom triangles already face straight down, so the angle is about zero and the axis
  // is returned as zeros. Such an axis cannot be normalized, hence the early return.
  if (tilt == 0.0) {
    QCOMPARE(hull.facetList[0].angle, 180.0);
    QCOMPARE(hull.facetList[1].angle, 180.0);
    for (int i = 1; i < 4; ++i) QCOMPARE(rotation[i], 0.0f);
    return;
  }
  const QVector3D turn(rotation[1], rotation[2], rotation[3]);
  const QVector3D along(float(axis.x), float(axis.y), float(axis.z));
  // Either sign of the axis passes here. The second run settles the direction: turning a cube
  // tilted by 30 degrees the wrong way leaves it at 60, with no face flat on the bed.
  QVERIFY(std::fabs(std::fabs(QVector3D::dotProduct(turn.normalized(), along)) - 1.0f) < 1e-5f);
  fixtures::rotateLoaded(model, rotation[0], FPoint3(rotation[1], rotation[2], rotation[3]));
  float again[4];
  hull.clear();
  // clear() has reset the pointer, so the model must be set again before run().
  hull.model = &model;
  QVERIFY(hull.run(again, kUp));
  QVERIFY(std::fabs(again[0]) < 1e-2);
}

void Convex_HullTest::widenedAreaCountsNearlyCoplanarNeighbours()
{
  Volume model = fixtures::cloud(cubeCorners());
  Convex_Hull hull;
  hull.model = &model;
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  // The two-ring of a triangle reaches every face of the cube. A face counts itself twice
  // and every face at its angle to up once: top and bottom triangles (50 mm^2) gain their
  // partner, a side triangle the other seven side triangles, all at 90 degrees.
  for (const Convex_Hull::f_area& f : hull.facetList) {
    // A side triangle has 2 x 50 + 7 x 50 = 450, a top or bottom triangle 2 x 50 + 50 = 150.
    const double expected = f.angle == 90.0 ? 450.0 : 150.0;
    QVERIFY2(std::fabs(f.area - expected) < 1e-9, qPrintable(QString::number(f.area)));
  }
  // The bottom triangles lead the list although the side triangles have three times their widened
  // area.
  QCOMPARE(hull.facetList[0].angle, 180.0);
  QCOMPARE(hull.facetList[1].angle, 180.0);
  QCOMPARE(hull.facetList[2].angle, 90.0);
  QCOMPARE(hull.facetList.back().angle, 0.0);

  hull.CheckTwoNeighborLoop(Convex_Hull::FaceHandle(0));
  QVERIFY(std::is_sorted(hull.neighborList.begin(), hull.neighborList.end()));
  QVERIFY(std::find(hull.neighborList.begin(), hull.neighborList.end(), Convex_Hull::FaceHandle(0)) !=
          hull.neighborList.end());
  // All twelve triangles of the cube, the starting face included.
  QCOMPARE(hull.neighborList.size(), std::size_t(12));
}

void Convex_HullTest::modelsWithoutASolidTetrahedronFail_data()
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  QTest::addColumn<std::vector<FPoint3>>("points");
  QTest::newRow("no points") << std::vector<FPoint3>{};
  QTest::newRow("a single triangle") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
  QTest::newRow("four in one plane") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  // All six points satisfy x = z.
  QTest::newRow("many in one tilted plane")
      << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 10}, {10, 10, 10}, {0, 10, 0}, {5, 5, 5}, {3, 7, 3}};
  QTest::newRow("on one line") << std::vector<FPoint3>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
  QTest::newRow("all equal") << std::vector<FPoint3>(6, FPoint3(1, 2, 3));
  // The first four points alone form a solid tetrahedron, so the NaN coordinate is what has to
  // make run() fail.
  QTest::newRow("not a number") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}, {nan, 1, 1}};
}

void Convex_HullTest::modelsWithoutASolidTetrahedronFail()
{
  QFETCH(std::vector<FPoint3>, points);
  Volume model = fixtures::cloud(points);
  Convex_Hull hull;
  hull.model = &model;
  // Non-zero start values show that a failing run() writes zeros itself.
  float rotation[4] = {1, 2, 3, 4};
  QVERIFY(!hull.run(rotation, kUp));
  for (float r : rotation) QCOMPARE(r, 0.0f);
  QCOMPARE(hull.mesh.n_vertices(), std::size_t(0));
  QVERIFY(hull.facetList.empty());

  // A hull without a model fails in the same way as one without points.
  Convex_Hull empty;
  QVERIFY(!empty.run(rotation, kUp));
}

void Convex_HullTest::clearPreparesForAnotherModel()
{
  Volume cube = fixtures::cloud(cubeCorners());
  Convex_Hull hull;
  hull.model = &cube;
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  QVERIFY(hull.done);
  hull.clear();
  QVERIFY(!hull.model);
  QCOMPARE(hull.mesh.n_vertices(), std::size_t(0));

  // Its extents differ from the cube's, but the counts are again those of a box: 8 corners and 12
  // triangles.
  Volume slab = fixtures::box({0, 0, 0}, {40, 20, 5});
  hull.model = &slab;
  QVERIFY(hull.run(rotation, kUp));
  QCOMPARE(hull.mesh.n_vertices(), std::size_t(8));
  QCOMPARE(hull.mesh.n_faces(), std::size_t(12));
  // The named vertex property has to survive clear(), since the handle in vertexIdxProperty is
  // used again by the next run.
  QVERIFY(hull.mesh.get_property_handle(hull.vertexIdxProperty, "Vertex_idx"));
}

TAVIKP_REGISTER_TEST(Convex_HullTest);
#include "Convex_HullTest.moc"
