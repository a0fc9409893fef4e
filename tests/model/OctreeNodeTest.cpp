/*
 * Checks an octree that splits space into ever smaller boxes and reports the ones, called
 * critical, where the surfaces of two or more models meet. Most tests take the same path: build
 * small models, hand them to a root node with a maximum error or a depth, split the tree, collect
 * the critical nodes, then inspect the results. The node's triangle-box test is also compared with
 * a slow reference composed here from the node's separate steps. The root refers to the models by
 * address, so each model container has to outlive the work done on its tree. Remaining cases cover
 * depth limits, child numbering, damaged models, empty input and reuse of a root.
 */
#include "tests/support/TestSupport.h"

#include "model/OctreeNode.h"
#include "tests/model/SolidFixtures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <random>

namespace {

// Opposite corners of an axis-aligned box. It stays an aggregate so that the test rows can write
// it as nested braces.
struct Box {
  FPoint3 lo;
  FPoint3 hi;
};

// Keeps the order of the list, so entry i of a node's facets belongs to box i of the row.
std::vector<Volume> boxes(const std::vector<Box>& list)
{
  std::vector<Volume> models;
  for (const Box& b : list) models.push_back(fixtures::box(b.lo, b.hi));
  return models;
}

// The check as the slice command runs it: 1 mm boxes in a cubic root.
template <class Models>
void buildCheck(OctreeNode& root, const Models& models)
{
  // The three calls depend on this order: the models and the depth must be set before the tree is
  // split, and critical nodes can be collected only from a built tree.
  root.setModels_maxError(models, 1.0, true);
  root.buildTree();
  root.getCriticalNodes();
}

// Models with a non-empty face list in a node, by index.
std::vector<int> modelsIn(const OctreeNode* node)
{
  // Indices come out in ascending order, so callers can compare the result directly with a literal
  // such as {0, 2}.
  std::vector<int> result;
  for (std::size_t i = 0; i < node->facets.size(); ++i) {
    if (!node->facets[i].empty()) result.push_back(static_cast<int>(i));
  }
  return result;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The triangle-box test composed from the node's own steps in the published order, with
// no shortcut: the reference for the faster paths of the tree.
bool publishedTest(const OctreeNode& node, const FPoint3& a, const FPoint3& b, const FPoint3& c)
{
  const FPoint3& m = node.center;
  // Moving the triangle into coordinates centred on the box turns the box into [-halfSize,
  // halfSize] on each axis, which the range checks below rely on.
  const FPoint3 v0(a.x - m.x, a.y - m.y, a.z - m.z), v1(b.x - m.x, b.y - m.y, b.z - m.z),
      v2(c.x - m.x, c.y - m.y, c.z - m.z);
  const FPoint3 e[3] = {{v1.x - v0.x, v1.y - v0.y, v1.z - v0.z},
                        {v2.x - v1.x, v2.y - v1.y, v2.z - v1.z},
                        {v0.x - v2.x, v0.y - v2.y, v0.z - v2.z}};
  // Through a volatile float: GCC 12 was seen to vectorise a loop of these conversions
  // into plain absolute values, which is not the published rounding.
  const auto single = [](double v) {
    volatile float rounded = static_cast<float>(std::fabs(v));
    return static_cast<double>(rounded);
  };
  // f[i][k] is the absolute component k of edge i, rounded to float. It must pass through the same
  // rounding as the tree, or borderline triangles could get different answers.
  double f[3][3];
  for (int i = 0; i < 3; ++i) {
    f[i][0] = single(e[i].x);
    f[i][1] = single(e[i].y);
    f[i][2] = single(e[i].z);
  }
  // Nine candidate separating axes, each the cross product of a triangle edge and a box axis. Both
  // ends of an edge project to the same value on its axes, so two corners are enough: one end and
  // the corner opposite. For e[0], from v0 to v1, every call therefore includes v2. One separated
  // axis settles the answer as no overlap.
  if (!node.axisTest_x01(e[0].z, e[0].y, f[0][2], f[0][1], v0, v2) ||
      !node.axisTest_y02(e[0].z, e[0].x, f[0][2], f[0][0], v0, v2) ||
      !node.axisTest_z12(e[0].y, e[0].x, f[0][1], f[0][0], v1, v2) ||
      !node.axisTest_x01(e[1].z, e[1].y, f[1][2], f[1][1], v0, v2) ||
      !node.axisTest_y02(e[1].z, e[1].x, f[1][2], f[1][0], v0, v2) ||
      !node.axisTest_z0(e[1].y, e[1].x, f[1][1], f[1][0], v0, v1) ||
      !node.axisTest_x2(e[2].z, e[2].y, f[2][2], f[2][1], v0, v1) ||
      !node.axisTest_y1(e[2].z, e[2].x, f[2][2], f[2][0], v0, v1) ||
      !node.axisTest_z12(e[2].y, e[2].x, f[2][1], f[2][0], v1, v2))
    return false;
  double lo, hi;
  // The box's own axes come next. The comparisons are strict, so contact counts as overlap: with a
  // half size of 1, a triangle lying at x = 1 gives lo = 1 and is not rejected.
  OctreeNode::findMinMax(v0.x, v1.x, v2.x, lo, hi);
  if (lo > node.halfSize.x || hi < -node.halfSize.x) return false;
  OctreeNode::findMinMax(v0.y, v1.y, v2.y, lo, hi);
  if (lo > node.halfSize.y || hi < -node.halfSize.y) return false;
  OctreeNode::findMinMax(v0.z, v1.z, v2.z, lo, hi);
  if (lo > node.halfSize.z || hi < -node.halfSize.z) return false;
  // The last candidate is the triangle's normal, e[0] x e[1]. Any corner fixes the plane, and v0
  // is used. Reaching this line means that no other axis separated the two shapes.
  const FPoint3 n(e[0].y * e[1].z - e[0].z * e[1].y, e[0].z * e[1].x - e[0].x * e[1].z,
                  e[0].x * e[1].y - e[0].y * e[1].x);
  return OctreeNode::planeBoxOverlap(n, v0, node.halfSize);
}

// Triangles in [0, 10] (reaching both ends) whose corners often sit exactly on, or a hair off, the planes
// 0, 2.5, 5, 7.5 and 10 where the boxes of the first two levels meet.
Volume randomTriangles(int count, unsigned seed)
{
  // The fixed seed makes the engine produce the same sequence on each run, so a failure can be
  // repeated.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> anywhere(0.0, 10.0);
  std::uniform_int_distribution<int> pick(0, 5);
  const auto near = [&]() {
    const int kind = pick(random);
    // Drawn from 0 to 4, which gives 0, 2.5, 5, 7.5 or 10. The draw happens even when kind 4 or 5
    // then ignores the plane.
    const double plane = 2.5 * std::uniform_int_distribution<int>(0, 4)(random);
    if (kind == 0) return plane;
    // The neighbouring double above the plane, the smallest step off it; the next line takes the
    // one below.
    if (kind == 1) return std::nextafter(plane, 11.0);
    if (kind == 2) return std::nextafter(plane, -1.0);
    if (kind == 3) return plane + 1e-7;
    return anywhere(random);
  };
  // The clamp undoes steps past the ends, such as the neighbour above 10, so no coordinate can
  // enlarge the root box beyond 10 mm.
  const auto coordinate = [&]() { return std::clamp(near(), 0.0, 10.0); };
  std::vector<FPoint3> points;
  std::vector<std::array<int, 3>> triangles;
  std::uniform_real_distribution<double> small(-0.3, 0.3);
  for (int t = 0; t < count; ++t) {
    // Every other triangle is small, so that many lie wholly inside one box.
    const FPoint3 centre(coordinate(), coordinate(), coordinate());
    for (int k = 0; k < 3; ++k) {
      if (t % 2) {
        // Corner 0 keeps the x of the centre unchanged, so a small triangle can still have a
        // corner exactly on an x plane. The other offsets stay below about 0.3 mm, little against
        // the 2.5 mm boxes of level 2.
        points.emplace_back(std::clamp(centre.x + (k ? small(random) : 0.0), 0.0, 10.0),
                            std::clamp(centre.y + small(random), 0.0, 10.0),
                            std::clamp(centre.z + small(random), 0.0, 10.0));
      } else {
        points.emplace_back(coordinate(), coordinate(), coordinate());
      }
    }
    // No corners are shared: triangle 2 uses points 6, 7 and 8.
    triangles.push_back({3 * t, 3 * t + 1, 3 * t + 2});
  }
  Volume model;
  for (const FPoint3& p : points) {
    // One vertex is added per point because a model with fewer world points than vertices is left
    // out of the tree.
    model.vertices.emplace_back();
    model.vertices.back().loadedPos = p;
  }
  model.worldPoints = points;
  for (const auto& t : triangles) {
    VolumeFace face;
    for (int k = 0; k < 3; ++k) face.vertexIdx[k] = t[static_cast<std::size_t>(k)];
    model.faces.push_back(face);
  }
  return model;
}

}  // namespace

// Lets Qt Test carry a list of boxes as a column value. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Box>)

class OctreeNodeTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test runs each private slot as a test, and calls the slot with the _data suffix first to
  // fill the rows. The name pairs must therefore stay in step.
  void criticalNodesWhereSurfacesMeet_data();
  void criticalNodesWhereSurfacesMeet();
  void sceneListGivesTheSameAnswer();
  void criticalNodesAreDeepestBoxesOfTheMeetingModels();
  void depthFromTheMaximumError_data();
  void depthFromTheMaximumError();
  void depthGivenDirectly_data();
  void depthGivenDirectly();
  void shortcutsAgreeWithThePublishedTest();
  void triangleAgainstBox_data();
  void triangleAgainstBox();
  void childCornersFollowTheirNumbers_data();
  void childCornersFollowTheirNumbers();
  void modelsWithoutUsableCornersTakeNoPart_data();
  void modelsWithoutUsableCornersTakeNoPart();
  void emptyListChangesNothing();
  void clearEmptiesTheRootForReuse();
};

void OctreeNodeTest::criticalNodesWhereSurfacesMeet_data()
{
  QTest::addColumn<std::vector<Box>>("models");
  QTest::addColumn<bool>("overlap");

  const Box a{{0, 0, 0}, {20, 20, 20}};
  QTest::newRow("two cubes 10 mm apart") << std::vector<Box>{a, {{30, 0, 0}, {50, 20, 20}}} << false;
  // The deepest boxes have a diagonal below 1 mm, so none of them can reach across a 1.5 mm gap.
  QTest::newRow("two cubes 1.5 mm apart") << std::vector<Box>{a, {{21.5, 0, 0}, {41.5, 20, 20}}} << false;
  // Contact without any shared volume counts as meeting, here by a face and in the next rows by an
  // edge and by a single corner.
  QTest::newRow("faces touching") << std::vector<Box>{a, {{20, 0, 0}, {40, 20, 20}}} << true;
  QTest::newRow("edges touching") << std::vector<Box>{a, {{20, 20, 0}, {40, 40, 20}}} << true;
  QTest::newRow("corners touching") << std::vector<Box>{a, {{20, 20, 20}, {40, 40, 40}}} << true;
  QTest::newRow("overlapping by half") << std::vector<Box>{a, {{10, 5, 0}, {30, 25, 20}}} << true;
  QTest::newRow("stacked one on the other") << std::vector<Box>{a, {{5, 5, 20}, {15, 15, 30}}} << true;
  // Only surfaces are compared. A cube wholly inside another shares its volume, yet gives no
  // critical node while the faces stay apart.
  QTest::newRow("small cube inside, surfaces 5 mm apart")
      << std::vector<Box>{{{0, 0, 0}, {30, 30, 30}}, {{5, 5, 5}, {25, 25, 25}}} << false;
  QTest::newRow("one model") << std::vector<Box>{a} << false;
  // The first two cubes are 10 mm apart, so the answer must come from a pair that does not include
  // the first model.
  QTest::newRow("third cube touches the second")
      << std::vector<Box>{a, {{30, 0, 0}, {50, 20, 20}}, {{50, 0, 0}, {70, 20, 20}}} << true;
}

void OctreeNodeTest::criticalNodesWhereSurfacesMeet()
{
  QFETCH(std::vector<Box>, models);
  QFETCH(bool, overlap);
  const std::vector<Volume> volumes = boxes(models);
  OctreeNode root;
  buildCheck(root, volumes);
  QCOMPARE(!root.criticalNodes.empty(), overlap);
  for (const OctreeNode* node : root.criticalNodes) {
    QVERIFY(node->isCritical);
    // A critical node has to keep faces of at least two different models; many faces of a single
    // model are not enough.
    QVERIFY(modelsIn(node).size() >= 2);
  }
}

void OctreeNodeTest::sceneListGivesTheSameAnswer()
{
  std::list<Volume> scene;
  scene.push_back(fixtures::box({0, 0, 0}, {20, 20, 20}));
  scene.push_back(fixtures::box({20, 0, 0}, {40, 20, 20}));
  OctreeNode fromList;
  buildCheck(fromList, scene);
  QCOMPARE(fromList.models.size(), std::size_t(2));
  // Compares addresses: the root points at the caller's models and holds no copies, so the scene
  // list must stay alive while the tree is in use.
  QCOMPARE(fromList.models.front(), &scene.front());

  // These are copies at other addresses, so only the numbers of critical nodes and leaves can be
  // compared between the two trees.
  const std::vector<Volume> vector(scene.begin(), scene.end());
  OctreeNode fromVector;
  buildCheck(fromVector, vector);
  QVERIFY(!fromList.criticalNodes.empty());
  QCOMPARE(fromList.criticalNodes.size(), fromVector.criticalNodes.size());
  QCOMPARE(fromList.leaves.size(), fromVector.leaves.size());
}

void OctreeNodeTest::criticalNodesAreDeepestBoxesOfTheMeetingModels()
{
  // Three models: only the first and the last overlap. The scene's cubic root has a side
  // of 100 mm: diagonal 173.2, so 8 levels and deepest boxes of 100 / 256 mm.
  const std::vector<Volume> volumes =
      boxes({{{0, 0, 0}, {60, 60, 100}}, {{80, 80, 0}, {100, 100, 10}}, {{40, 0, 0}, {70, 30, 50}}});
  OctreeNode root;
  buildCheck(root, volumes);
  // Seven halvings leave 173.2 / 128 = 1.35 mm, still above the 1 mm error; the eighth gives 0.68
  // mm.
  QCOMPARE(root.maxDepth, 8);
  QCOMPARE(root.size.x, 100.0);
  QVERIFY(!root.criticalNodes.empty());
  for (OctreeNode* node : root.criticalNodes) {
    QCOMPARE(node->level, 8);
    QCOMPARE(node->size.x, 100.0 / 256);
    QCOMPARE(node->size.z, 100.0 / 256);
    // The middle model is at least 10 mm from both others, so index 1 must not appear in any
    // critical box.
    QCOMPARE(modelsIn(node), (std::vector<int>{0, 2}));
    QCOMPARE(node->getRootNode(), &root);
  }
  // Every leaf of the root is in its list and split boxes keep no faces.
  std::vector<OctreeNode*> leaves;
  // Compared as sequences, so the fresh walk must also visit the leaves in the order of the stored
  // list.
  root.getLeafNodes(leaves);
  QCOMPARE(leaves, root.leaves);
  for (const std::vector<std::int32_t>& list : root.facets) QVERIFY(list.empty());
}

void OctreeNodeTest::depthFromTheMaximumError_data()
{
  QTest::addColumn<double>("maxError");
  QTest::addColumn<int>("depth");
  // The scene's box is 3 x 4 x 0 mm: diagonal exactly 5.
  QTest::newRow("diagonal below the error") << 5.5 << 0;
  // Halving goes on until the diagonal is strictly below the error. Here 5 is not below 5, but 2.5
  // is, which makes one level.
  QTest::newRow("diagonal equal to the error is halved once") << 5.0 << 1;
  QTest::newRow("half the diagonal") << 2.5 << 2;
  // The diagonals run 5, 2.5, 1.25 and 0.625, so three halvings are needed to get below 1.
  QTest::newRow("1 mm") << 1.0 << 3;
  // Halving never takes a positive diagonal below a zero or negative error in exact arithmetic,
  // and comparisons with NaN are false. These rows expect depth 0 instead of a search for a depth.
  QTest::newRow("zero error") << 0.0 << 0;
  QTest::newRow("negative error") << -1.0 << 0;
  QTest::newRow("error not a number") << kNaN << 0;
  // Reaching this error would take roughly a thousand halvings, so the depth must stop at the
  // limit.
  QTest::newRow("error far below the scene") << 1e-300 << int(OctreeNode::kDepthLimit);
}

void OctreeNodeTest::depthFromTheMaximumError()
{
  QFETCH(double, maxError);
  QFETCH(int, depth);
  // Two flat triangles whose common bounds give the 3 x 4 x 0 box. Neither the missing thickness
  // in z nor the second triangle may disturb the depth.
  const std::vector<Volume> volumes{fixtures::mesh({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {{0, 1, 2}}),
                                    fixtures::mesh({{0, 0, 0}, {1, 1, 0}, {0, 4, 0}}, {{0, 1, 2}})};
  OctreeNode root;
  // With false the root keeps the bounds of the models, so x and y have different sizes below;
  // true would ask for a cube.
  root.setModels_maxError(volumes, maxError, false);
  QCOMPARE(root.maxDepth, depth);
  QCOMPARE(root.size.x, 3.0);
  QCOMPARE(root.size.y, 4.0);
  QCOMPARE(root.center.x, 1.5);
  QCOMPARE(root.blf.y, 0.0);
}

void OctreeNodeTest::depthGivenDirectly_data()
{
  QTest::addColumn<int>("requested");
  QTest::addColumn<int>("depth");
  QTest::newRow("three") << 3 << 3;
  QTest::newRow("none") << 0 << 0;
  QTest::newRow("negative") << -2 << 0;
  QTest::newRow("beyond the limit") << 1000 << int(OctreeNode::kDepthLimit);
}

void OctreeNodeTest::depthGivenDirectly()
{
  QFETCH(int, requested);
  QFETCH(int, depth);
  const std::vector<Volume> volumes = boxes({{{0, 0, 0}, {20, 20, 20}}, {{10, 0, 0}, {30, 20, 20}}});
  OctreeNode root;
  root.setModels(volumes, requested, true);
  QCOMPARE(root.maxDepth, depth);
  // Each level can multiply the number of boxes by eight, so for the row at the limit only the
  // clamped depth is checked and no tree is built.
  if (depth > 5) return;
  root.buildTree();
  root.getCriticalNodes();
  // The cubes overlap, yet at depth 0 the root is never split and is not reported as critical
  // itself.
  QCOMPARE(root.criticalNodes.empty(), depth == 0);
  for (const OctreeNode* node : root.criticalNodes) QCOMPARE(node->level, depth);
}

void OctreeNodeTest::shortcutsAgreeWithThePublishedTest()
{
  // Two models of the same 4000 triangles keep every box split down to level 2.
  const Volume model = randomTriangles(4000, 7);
  // A box is worth splitting only while at least two models have faces in it. Using the same
  // triangles twice means that any box reached by one model is reached by the other.
  const std::vector<Volume> volumes{model, model};
  OctreeNode root;
  root.setModels(volumes, 2, false);
  QCOMPARE(root.size, FPoint3(10, 10, 10));
  root.buildTree();
  // Two full levels of eight children each: 8 x 8 = 64. A smaller number would mean that some
  // boxes were not split and the comparison below missed them.
  QCOMPARE(root.leaves.size(), std::size_t(64));

  int touching = 0;
  for (OctreeNode* child : root.children) {
    for (OctreeNode* leaf : child->leaves) {
      std::vector<std::int32_t> expected;
      for (std::size_t f = 0; f < model.faces.size(); ++f) {
        const int* c = model.faces[f].vertexIdx;
        // A face reaches a leaf only through its parent box.
        if (publishedTest(*child, model.worldPoints[c[0]], model.worldPoints[c[1]], model.worldPoints[c[2]]) &&
            publishedTest(*leaf, model.worldPoints[c[0]], model.worldPoints[c[1]], model.worldPoints[c[2]]))
          expected.push_back(static_cast<std::int32_t>(f));
        // Asks the leaf alone, without the parent's filter, so a face that the parent rejects is
        // compared too.
        QCOMPARE(leaf->isOverlapWithTriangle(&model, static_cast<std::int32_t>(f)),
                 publishedTest(*leaf, model.worldPoints[c[0]], model.worldPoints[c[1]], model.worldPoints[c[2]]));
      }
      // Faces were added to expected in ascending order, so the tree must also keep its lists in
      // face order.
      QCOMPARE(leaf->facets[0], expected);
      QCOMPARE(leaf->facets[1], expected);
      touching += static_cast<int>(expected.size());

      // The plain per-child filtering gives the same lists as the tree's own.
      OctreeNode copy;
      copy.parent = child;
      copy.models = leaf->models;
      copy.center = leaf->center;
      copy.halfSize = leaf->halfSize;
      // The child gave up its faces when it was split, so its lists are filled again from the
      // reference test and put back afterwards for the next leaf.
      std::vector<std::vector<std::int32_t>> kept = child->facets;
      child->facets.assign(2, {});
      for (std::size_t f = 0; f < model.faces.size(); ++f) {
        const int* c = model.faces[f].vertexIdx;
        if (publishedTest(*child, model.worldPoints[c[0]], model.worldPoints[c[1]], model.worldPoints[c[2]])) {
          child->facets[0].push_back(static_cast<std::int32_t>(f));
          child->facets[1].push_back(static_cast<std::int32_t>(f));
        }
      }
      copy.calcIntersectedFacet();
      QCOMPARE(copy.facets[0], expected);
      child->facets = kept;
    }
  }
  // The large triangles straddle boundaries and lie in several leaves.
  QVERIFY(touching > 4000);
}

void OctreeNodeTest::triangleAgainstBox_data()
{
  QTest::addColumn<std::vector<FPoint3>>("triangle");
  QTest::addColumn<bool>("overlap");
  // The box is [-1, 1] on every axis.
  QTest::newRow("inside") << std::vector<FPoint3>{{-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0, 0.5, 0.2}} << true;
  // The whole triangle lies in the plane z = 1 and only touches the box, which counts as overlap.
  // The next row lifts it by 0.001 and must fail.
  QTest::newRow("lying in a box face") << std::vector<FPoint3>{{-0.5, -0.5, 1}, {0.5, -0.5, 1}, {0, 0.5, 1}} << true;
  QTest::newRow("just above that face") << std::vector<FPoint3>{{-0.5, -0.5, 1.001},
                                                                {0.5, -0.5, 1.001},
                                                                {0, 0.5, 1.001}}
                                        << false;
  QTest::newRow("touching a box corner with its corner")
      << std::vector<FPoint3>{{1, 1, 1}, {3, 1, 1}, {1, 3, 2}} << true;
  // All three corners lie far outside the box, so a test that looked only for corners inside it
  // would miss this overlap.
  QTest::newRow("much larger, cutting through")
      << std::vector<FPoint3>{{-50, -50, 0.3}, {50, -50, 0.3}, {0, 50, -0.3}} << true;
  // The box ranges overlap and the plane cuts the box, but the edge x + y = 2.5 keeps the
  // triangle off the corner (1, 1).
  QTest::newRow("off a corner, by an edge") << std::vector<FPoint3>{{2, 0.5, 0}, {0.5, 2, 0}, {3, 3, 0}} << false;
  // Only the plane separates here: on x + y + z = 3.2 the nearest box corner (1, 1, 1) reaches 3.
  // In the next row the plane is at 3 and passes through that corner.
  QTest::newRow("plane past the far corner") << std::vector<FPoint3>{{3.2, 0, 0}, {0, 3.2, 0}, {0, 0, 3.2}} << false;
  QTest::newRow("plane through the far corner") << std::vector<FPoint3>{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}} << true;
  // All edges and the normal are zero, so the edge axes and the plane cannot separate anything and
  // the coordinate ranges must decide: 0.2 lies within [-1, 1].
  QTest::newRow("degenerate, a point inside")
      << std::vector<FPoint3>{{0.2, 0.2, 0.2}, {0.2, 0.2, 0.2}, {0.2, 0.2, 0.2}} << true;
  QTest::newRow("degenerate, a segment beside")
      << std::vector<FPoint3>{{1.5, -3, 0}, {1.5, 3, 0}, {1.5, 0, 0}} << false;
  // Ordered comparisons with NaN are false, so checks of the form lo > halfSize do not reject such
  // a corner by themselves. The answer must still be no overlap.
  QTest::newRow("a corner not a number") << std::vector<FPoint3>{{0, 0, 0}, {kNaN, 0.5, 0}, {0.5, 0.5, 0}} << false;
}

void OctreeNodeTest::triangleAgainstBox()
{
  QFETCH(std::vector<FPoint3>, triangle);
  QFETCH(bool, overlap);
  Volume model;
  model.vertices.resize(3);
  model.worldPoints = triangle;
  model.faces.resize(1);
  model.faces[0].vertexIdx[0] = 0;
  model.faces[0].vertexIdx[1] = 1;
  model.faces[0].vertexIdx[2] = 2;

  OctreeNode node;
  // The node is filled by hand, without a tree or a parent, so the four fields have to describe
  // the same box.
  node.center = FPoint3(0, 0, 0);
  node.halfSize = FPoint3(1, 1, 1);
  node.size = FPoint3(2, 2, 2);
  node.blf = FPoint3(-1, -1, -1);
  QCOMPARE(node.isOverlapWithTriangle(&model, 0), overlap);
  // The model has one face, so 1 and -1 are both outside the list. They must give false, as must a
  // face naming vertex 3 when only 0 to 2 exist.
  QVERIFY(!node.isOverlapWithTriangle(&model, 1));
  QVERIFY(!node.isOverlapWithTriangle(&model, -1));
  model.faces[0].vertexIdx[2] = 3;
  QVERIFY(!node.isOverlapWithTriangle(&model, 0));
}

void OctreeNodeTest::childCornersFollowTheirNumbers_data()
{
  QTest::addColumn<int>("child");
  QTest::addColumn<FPoint3>("corner");
  // Parent box: minimum corner (10, 20, 30), size (8, 4, 2).
  QTest::newRow("0") << 0 << FPoint3(10, 20, 30);
  QTest::newRow("1") << 1 << FPoint3(14, 20, 30);
  QTest::newRow("2") << 2 << FPoint3(14, 22, 30);
  QTest::newRow("3") << 3 << FPoint3(10, 22, 30);
  QTest::newRow("4") << 4 << FPoint3(10, 20, 31);
  QTest::newRow("5") << 5 << FPoint3(14, 20, 31);
  QTest::newRow("6") << 6 << FPoint3(14, 22, 31);
  QTest::newRow("7") << 7 << FPoint3(10, 22, 31);
}

void OctreeNodeTest::childCornersFollowTheirNumbers()
{
  QFETCH(int, child);
  QFETCH(FPoint3, corner);
  OctreeNode node;
  node.blf = FPoint3(10, 20, 30);
  node.size = FPoint3(8, 4, 2);
  node.halfSize = FPoint3(4, 2, 1);
  node.center = FPoint3(14, 22, 31);
  QCOMPARE(node.calcSubBLF(child), corner);

  // Built children get the same corners, in this order.
  const std::vector<Volume> volumes = boxes({{{10, 20, 30}, {18, 24, 32}}, {{10, 20, 30}, {18, 24, 32}}});
  OctreeNode root;
  root.setModels(volumes, 1, false);
  root.buildTree();
  QCOMPARE(root.children.size(), std::size_t(8));
  QCOMPARE(root.children[static_cast<std::size_t>(child)]->blf, corner);
  // A child's half sizes are a quarter of the parent's size: 2, 1 and 0.5. Child 0 is therefore
  // centred at (12, 21, 30.5).
  QCOMPARE(root.children[static_cast<std::size_t>(child)]->center, FPoint3(corner.x + 2, corner.y + 1, corner.z + 0.5));
}

void OctreeNodeTest::modelsWithoutUsableCornersTakeNoPart_data()
{
  QTest::addColumn<QString>("damage");
  QTest::newRow("no world points") << "none";
  QTest::newRow("fewer world points than vertices") << "short";
  QTest::newRow("a corner not a number") << "nan";
  QTest::newRow("a corner infinite") << "inf";
  QTest::newRow("a face naming a missing vertex") << "index";
}

void OctreeNodeTest::modelsWithoutUsableCornersTakeNoPart()
{
  QFETCH(QString, damage);
  // The two cubes are 10 mm apart; a broken corner must neither stretch the root box nor
  // make its triangles seem to touch everything.
  std::vector<Volume> volumes = boxes({{{0, 0, 0}, {20, 20, 20}}, {{30, 0, 0}, {50, 20, 20}}});
  // This reference is valid only until the push_back further down, which may move the models. The
  // addresses held by root go stale at the same point.
  Volume& broken = volumes[1];
  if (damage == "none") broken.worldPoints.clear();
  if (damage == "short") broken.worldPoints.pop_back();
  if (damage == "nan") broken.worldPoints[7].x = kNaN;
  if (damage == "inf") broken.worldPoints[7].z = std::numeric_limits<double>::infinity();
  // Only one index of one face is damaged; the world points stay intact, so the model's other
  // faces remain usable.
  if (damage == "index") broken.faces[3].vertexIdx[1] = 99;

  OctreeNode root;
  buildCheck(root, volumes);
  QVERIFY(root.criticalNodes.empty());
  QVERIFY(std::isfinite(root.size.x) && root.size.x <= 50.0);
  // A model with missing world points is left out as a whole, so the root box shrinks to the first
  // cube, 20 mm wide. In the other rows the good corners of the broken model may still widen it.
  if (damage == "none" || damage == "short") QCOMPARE(root.size.x, 20.0);

  // The usable faces of the broken model still count where they touch.
  volumes.push_back(fixtures::box({50, 0, 0}, {60, 20, 20}));
  OctreeNode again;
  buildCheck(again, volumes);
  // The new cube touches the second model at x = 50. With a single bad corner or index, enough
  // faces remain there to meet it. If the whole model is left out, the nearest other surface is at
  // x = 20, 30 mm away.
  QCOMPARE(again.criticalNodes.empty(), damage == "none" || damage == "short");
}

void OctreeNodeTest::emptyListChangesNothing()
{
  OctreeNode root;
  // Passing temporaries is possible here because an empty list leaves no model address behind in
  // the root.
  root.setModels_maxError(std::vector<Volume>{}, 1.0, true);
  root.setModels_maxError(std::list<Volume>{}, 1.0, true);
  QVERIFY(root.models.empty());
  QVERIFY(root.facets.empty());
  // Both calls must also do nothing on a root that never received a model.
  root.buildTree();
  root.getCriticalNodes();
  QVERIFY(root.children.empty());
  QVERIFY(root.criticalNodes.empty());
}

void OctreeNodeTest::clearEmptiesTheRootForReuse()
{
  // Both model lists live to the end of the test because the root points into them.
  const std::vector<Volume> touching = boxes({{{0, 0, 0}, {20, 20, 20}}, {{20, 0, 0}, {40, 20, 20}}});
  OctreeNode root;
  buildCheck(root, touching);
  QVERIFY(!root.criticalNodes.empty());
  root.clear();
  QVERIFY(root.children.empty());
  QVERIFY(root.leaves.empty());
  QVERIFY(root.criticalNodes.empty());
  QVERIFY(root.models.empty());
  QVERIFY(root.facets.empty());

  const std::vector<Volume> apart = boxes({{{0, 0, 0}, {20, 20, 20}}, {{30, 0, 0}, {50, 20, 20}}});
  buildCheck(root, apart);
  // A critical node left over from the first tree would show up here, since these cubes are 10 mm
  // apart.
  QVERIFY(root.criticalNodes.empty());
  // Setting new models on a built root starts a new tree.
  buildCheck(root, touching);
  QVERIFY(!root.criticalNodes.empty());
  // The address shows that the root now refers to this list and no longer to the cubes that were
  // apart.
  QCOMPARE(root.models.front(), &touching.front());
}

// A Q_OBJECT class defined in a source file needs its moc output included after the definition, as
// the next line does.
TAVIKP_REGISTER_TEST(OctreeNodeTest);
#include "OctreeNodeTest.moc"
