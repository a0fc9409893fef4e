/*
 * Checks the search that picks which facet of a model's convex hull should go down onto the bed,
 * and the turn that puts it there. The tests build small solids or point sets, give a StaticChull
 * their address and call run, which fills a ranked facet list and returns an angle in degrees
 * followed by an axis. Several tests apply that turn to the same model and measure again, so a
 * turn in the wrong direction cannot pass. Asking for a given rank, or re-ranking for another up
 * direction, builds on the hull and list left by an earlier run.
 */
#include "tests/support/TestSupport.h"

#include "model/StaticChull.h"
#include "tests/model/SolidFixtures.h"

#include <QVector3D>

#include <cmath>
#include <limits>

namespace {

const float kUp[3] = {0.0f, 0.0f, 1.0f};

// Turns are applied one after another in list order, so {30 about x}, {40 about z} first tilts the
// solid and then swings it about the vertical.
struct Turn {
  double degrees;
  FPoint3 axis;
};

// Runs the lay-flat search of a fresh hull over the model.
bool layFlat(Volume& model, float rotation[4], const float up[3] = kUp)
{
  // Each call gets a new hull, so nothing is carried over when a test asks again after turning the
  // model.
  StaticChull hull;
  hull.clear();
  hull.model = &model;
  return hull.run(rotation, up);
}

// The model turned as the lay-flat tool turns it: about the returned axis by the angle.
void applyRotation(Volume& model, const float rotation[4])
{
  const FPoint3 axis(rotation[1], rotation[2], rotation[3]);
  // A model that already lies flat gets a zero axis, which gives no direction to turn about, so it
  // stays as it is.
  if (axis.x == 0.0 && axis.y == 0.0 && axis.z == 0.0) return;
  fixtures::rotateLoaded(model, rotation[0], axis);
}

}  // namespace

// Lets a QVariant carry the list from the data function to QFETCH. Qt wants this macro outside any
// namespace.
Q_DECLARE_METATYPE(std::vector<Turn>)

class StaticChullTest : public QObject {
  Q_OBJECT

private slots:
  void laysTheBestFacetOnTheBed_data();
  void laysTheBestFacetOnTheBed();
  void flatModelsGetAFlatHull_data();
  void flatModelsGetAFlatHull();
  void pointSetsWithoutAPlaneFail_data();
  void pointSetsWithoutAPlaneFail();
  void facetsOfACubeAreRankedWithTheirPlanes();
  void rotationAtRankZeroMatchesRun();
  void otherUpDirectionReranksWithoutRebuilding();
  void upwardNormalGetsAPerpendicularAxis_data();
  void upwardNormalGetsAPerpendicularAxis();
};

// The expected angle is what the chosen facet's normal lacks to 180 degrees from up: the bottom of
// a cube tilted by 30 stands at 150 and needs 30. The angle is not negative, so a tilt of -35 also
// expects 35 and the direction lies in the axis. axisAlong is -1 where the axis is zero, where it
// is horizontal but along neither x nor y, or where equal facets tie.
void StaticChullTest::laysTheBestFacetOnTheBed_data()
{
  QTest::addColumn<QString>("shape");
  QTest::addColumn<std::vector<Turn>>("turns");
  QTest::addColumn<double>("angle");
  QTest::addColumn<int>("axisAlong");  // 0 x, 1 y, -1 any horizontal direction

  QTest::newRow("cube resting on the bed") << "cube" << std::vector<Turn>{} << 0.0 << -1;
  QTest::newRow("cube tilted 30 about x") << "cube" << std::vector<Turn>{{30.0, {1, 0, 0}}} << 30.0 << 0;
  QTest::newRow("cube tilted 20 about y") << "cube" << std::vector<Turn>{{20.0, {0, 1, 0}}} << 20.0 << 1;
  QTest::newRow("cube tilted -35 about x") << "cube" << std::vector<Turn>{{-35.0, {1, 0, 0}}} << 35.0 << 0;
  QTest::newRow("cube tilted then turned about z")
      << "cube" << std::vector<Turn>{{30.0, {1, 0, 0}}, {40.0, {0, 0, 1}}} << 30.0 << -1;
  // The large face (120 degrees from up) beats the small side face that already leans
  // towards the bed (150 degrees): area counts, not only the angle.
  QTest::newRow("slab tilted 60 about x") << "slab" << std::vector<Turn>{{60.0, {1, 0, 0}}} << 60.0 << 0;
  // Upside down the sides lean 45 degrees towards the bed and outrank the larger base,
  // which faces straight up.
  QTest::newRow("pyramid upside down") << "pyramid" << std::vector<Turn>{{180.0, {1, 0, 0}}} << 45.0 << -1;
}

void StaticChullTest::laysTheBestFacetOnTheBed()
{
  QFETCH(QString, shape);
  QFETCH(std::vector<Turn>, turns);
  QFETCH(double, angle);
  QFETCH(int, axisAlong);

  // Any other name builds the pyramid. The slab's large faces measure 40 x 20 = 800 against 200
  // for its 40 x 5 sides, a ratio of four that decides the tilted slab row.
  Volume model = shape == "cube"   ? fixtures::box({-10, -10, -10}, {10, 10, 10})
                 : shape == "slab" ? fixtures::box({-20, -10, -2.5}, {20, 10, 2.5})
                                   : fixtures::pyramid(20.0, 10.0);
  for (const Turn& t : turns) fixtures::rotateLoaded(model, t.degrees, t.axis);

  // The values are preset to -1 so that the zeros expected for a resting cube must have been
  // written by run.
  float rotation[4] = {-1, -1, -1, -1};
  QVERIFY(layFlat(model, rotation));
  QVERIFY2(std::fabs(rotation[0] - angle) < 1e-3, qPrintable(QString::number(rotation[0])));
  const double axis[3] = {rotation[1], rotation[2], rotation[3]};
  if (angle == 0.0) {
    QCOMPARE(axis[0], 0.0);
    QCOMPARE(axis[1], 0.0);
    QCOMPARE(axis[2], 0.0);
    return;
  }
  // up x n is always horizontal.
  QVERIFY(std::fabs(axis[2]) < 1e-6);
  // 1 - axisAlong is the other horizontal component. Only sizes are checked here, not the sign.
  if (axisAlong >= 0) {
    QVERIFY(std::fabs(axis[axisAlong]) > 0.1);
    QVERIFY(std::fabs(axis[1 - axisAlong]) < 1e-6);
  }
  // Turning as told brings the facet down: asked again, nothing is left to turn.
  applyRotation(model, rotation);
  // This second search catches a wrong sign: a cube tilted by 30 and turned the wrong way would
  // stand at 60, and the search would again ask for about 30.
  float again[4];
  QVERIFY(layFlat(model, again));
  // The limit is looser than for the first angle because the model was turned by a float angle and
  // axis, and that rounding remains in its points.
  QVERIFY2(std::fabs(again[0]) < 1e-2, qPrintable(QString::number(again[0])));
}

void StaticChullTest::flatModelsGetAFlatHull_data()
{
  QTest::addColumn<std::vector<FPoint3>>("points");
  QTest::addColumn<double>("tilt");

  const std::vector<FPoint3> triangle{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
  const std::vector<FPoint3> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}};
  QTest::newRow("single triangle on the bed") << triangle << 0.0;
  QTest::newRow("single triangle tilted 30") << triangle << 30.0;
  QTest::newRow("flat square with a middle point tilted 50") << square << 50.0;
}

void StaticChullTest::flatModelsGetAFlatHull()
{
  QFETCH(std::vector<FPoint3>, points);
  QFETCH(double, tilt);
  // One face is enough even for the five-point square, since the final check goes over all
  // vertices and not over faces.
  Volume model = fixtures::mesh(points, {{0, 1, 2}});
  fixtures::rotateLoaded(model, tilt, {1, 0, 0});

  float rotation[4];
  QVERIFY(layFlat(model, rotation));
  // Either side of a flat model may go down; what matters is that it ends up flat.
  applyRotation(model, rotation);
  // Heights are compared with the first vertex and not with zero, because the turn only levels the
  // model and does not lower it.
  const double z0 = model.vertices.front().loadedPos.z;
  for (const VolumeVertex& v : model.vertices)
    QVERIFY2(std::fabs(v.loadedPos.z - z0) < 1e-4, qPrintable(QString::number(v.loadedPos.z)));
}

void StaticChullTest::pointSetsWithoutAPlaneFail_data()
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  QTest::addColumn<std::vector<FPoint3>>("points");
  QTest::newRow("no points") << std::vector<FPoint3>{};
  QTest::newRow("one point") << std::vector<FPoint3>{{1, 2, 3}};
  QTest::newRow("two points") << std::vector<FPoint3>{{0, 0, 0}, {1, 1, 1}};
  QTest::newRow("three on a line") << std::vector<FPoint3>{{0, 0, 0}, {1, 2, 3}, {2, 4, 6}};
  QTest::newRow("six on a line") << std::vector<FPoint3>{{0, 0, 0}, {5, 0, 0}, {1, 0, 0},
                                                         {4, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  QTest::newRow("all equal") << std::vector<FPoint3>(5, FPoint3(7, 7, 7));
  // The first three points span a valid plane, so this row and the next show that one non-finite
  // coordinate fails the whole search instead of being skipped.
  QTest::newRow("not a number") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, nan}};
  QTest::newRow("infinite") << std::vector<FPoint3>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {inf, 0, 10}};
}

void StaticChullTest::pointSetsWithoutAPlaneFail()
{
  QFETCH(std::vector<FPoint3>, points);
  Volume model = fixtures::cloud(points);
  StaticChull hull;
  hull.model = &model;
  // Non-zero values go in, so the zeros checked below show that a failed run overwrites the
  // caller's array.
  float rotation[4] = {1, 2, 3, 4};
  QVERIFY(!hull.run(rotation, kUp));
  for (float r : rotation) QCOMPARE(r, 0.0f);
  QVERIFY(hull.facetList.empty());
  QCOMPARE(hull.hull.size_of_facets(), std::size_t(0));
}

void StaticChullTest::facetsOfACubeAreRankedWithTheirPlanes()
{
  Volume model = fixtures::box({0, 0, 0}, {20, 20, 20});
  // Duplicated corners and an inner point do not change the hull.
  model.vertices.push_back(model.vertices[3]);
  model.vertices.emplace_back();
  model.vertices.back().loadedPos = FPoint3(10, 10, 10);

  StaticChull hull;
  hull.model = &model;
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  QCOMPARE(hull.points.size(), model.vertices.size());
  // Six sides of two triangles each make 12 facets, each of area 20 x 20 / 2 = 200. The copied
  // corner and the inner point are counted in points but add no facet.
  QCOMPARE(hull.facetList.size(), std::size_t(12));
  for (std::size_t i = 0; i < hull.facetList.size(); ++i) {
    const StaticChull::FacetInfo& f = hull.facetList[i];
    QVERIFY(std::fabs(f.area - 200.0) < 1e-9);
    // Every corner lies on the facet's plane, and every model point behind or on it.
    for (const VolumeVertex& v : model.vertices) {
      const FPoint3& p = v.loadedPos;
      // The normal points outwards, so the plane's value is negative inside. With a unit normal
      // the top is (0, 0, 1, -20), which gives -10 for the inner point and 0 for the top's
      // corners; the tolerance covers rounding.
      QVERIFY(f.plane[0] * p.x + f.plane[1] * p.y + f.plane[2] * p.z + f.plane[3] <= 1e-9);
    }
    if (i > 0)
      QVERIFY(StaticChull::rankKey(hull.facetList[i - 1].area, hull.facetList[i - 1].angle) >=
              StaticChull::rankKey(f.area, f.angle));
  }
  // With all areas equal, the angle alone decides the order: the two bottom triangles come first
  // and a top one, facing straight up, comes last.
  QCOMPARE(hull.facetList[0].angle, 180.0);
  QCOMPARE(hull.facetList[1].angle, 180.0);
  QCOMPARE(hull.facetList.back().angle, 0.0);
}

void StaticChullTest::rotationAtRankZeroMatchesRun()
{
  Volume model = fixtures::box({-10, -10, -10}, {10, 10, 10});
  fixtures::rotateLoaded(model, 25.0, {1, 1, 0});
  StaticChull hull;
  hull.model = &model;
  float fromRun[4];
  QVERIFY(hull.run(fromRun, kUp));
  float atZero[4];
  // The rank is an index into the facet list as run sorted it, so run must come first and rank 0
  // is its best facet.
  QVERIFY(hull.GetRotationMatrix(atZero, kUp, 0));
  for (int i = 0; i < 4; ++i) QCOMPARE(atZero[i], fromRun[i]);

  float outside[4] = {1, 1, 1, 1};
  // The list's size is the first rank past its end. A rank outside the list returns false and
  // leaves zeros instead of the ones set above.
  QVERIFY(!hull.GetRotationMatrix(outside, kUp, static_cast<int>(hull.facetList.size())));
  QVERIFY(!hull.GetRotationMatrix(outside, kUp, -1));
  for (float r : outside) QCOMPARE(r, 0.0f);
}

void StaticChullTest::otherUpDirectionReranksWithoutRebuilding()
{
  Volume model = fixtures::box({0, 0, 0}, {40, 20, 10});
  StaticChull hull;
  hull.model = &model;
  float rotation[4];
  QVERIFY(hull.run(rotation, kUp));
  const std::size_t facets = hull.hull.size_of_facets();

  // With +x as up, the facets facing -x face straight down.
  const float upX[3] = {1.0f, 0.0f, 0.0f};
  // Computes the angles against the new up direction and reorders the list. The unchanged facet
  // counts below show that the hull is kept.
  hull.SortFaceHandles(upX);
  QCOMPARE(hull.hull.size_of_facets(), facets);
  QCOMPARE(hull.facetList.size(), facets);
  // The two triangles of the face at x = 0 have an area of only 20 x 10 / 2 = 100 each, yet at 180
  // degrees they rank ahead of triangles of 400 at 90.
  QCOMPARE(hull.facetList.front().angle, 180.0);
  QVERIFY(hull.GetRotationMatrix(rotation, upX, 0));
  QCOMPARE(rotation[0], 0.0f);
  // The second-ranked other facets: the large bottom (40 x 20) at 90 degrees from +x.
  QCOMPARE(hull.facetList[2].angle, 90.0);
  // Top and bottom both give triangles of 40 x 20 / 2 = 400 at 90 degrees, so third place is a
  // tie, and this check holds whichever of them wins.
  QVERIFY(std::fabs(hull.facetList[2].area - 400.0) < 1e-9);
}

void StaticChullTest::upwardNormalGetsAPerpendicularAxis_data()
{
  QTest::addColumn<QVector3D>("up");
  QTest::newRow("z up") << QVector3D(0, 0, 1);
  QTest::newRow("x up") << QVector3D(1, 0, 0);
  QTest::newRow("y down") << QVector3D(0, -1, 0);
  QTest::newRow("slanted up") << QVector3D(0.6f, 0.0f, 0.8f);
}

// When the normal equals up, their cross product is zero and gives no axis, so a perpendicular one
// must be chosen for the half turn. Several up directions are tried because a single fixed helper
// axis would fail for an up parallel to it.
void StaticChullTest::upwardNormalGetsAPerpendicularAxis()
{
  QFETCH(QVector3D, up);
  const float u[3] = {up.x(), up.y(), up.z()};
  float rotation[4];
  StaticChull::layFlatRotation(rotation, u, u[0], u[1], u[2]);
  QCOMPARE(rotation[0], 180.0f);
  const QVector3D axis(rotation[1], rotation[2], rotation[3]);
  QVERIFY(axis.length() > 0.5f);
  QVERIFY(std::fabs(QVector3D::dotProduct(axis, up)) < 1e-6f);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
TAVIKP_REGISTER_TEST(StaticChullTest);
#include "StaticChullTest.moc"
