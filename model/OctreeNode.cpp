/*
 * Splits space into nested boxes to find where the faces of different models come close to each
 * other. Setting the models fixes the root box and the maximum depth, and caches each usable
 * face's corners and bounds in one table that all nodes of the tree share. Building then splits a
 * box only while faces of at least two models reach it, handing each child the faces that overlap
 * it. Collecting the critical nodes comes last, because it reads the leaf list that the build
 * fills. Nodes own their children but only point to the models, whose volumes must stay in place
 * while the tree uses them.
 */
#include "model/OctreeNode.h"

#include "model/Volume.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Children 0-3 go round the lower half counterclockwise from the minimum corner, 4-7 the
// upper half the same way: per child, whether it lies in the upper half of x, y and z.
const int kChildOffset[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

bool finite(const FPoint3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A model takes part only with one world point per vertex.
bool hasWorldPoints(const Volume* model)
{
  // The first check is needed because a model with neither points nor vertices would pass the
  // second one, 0 >= 0. Surplus points are accepted.
  return !model->worldPoints.empty() && model->worldPoints.size() >= model->vertices.size();
}

}  // namespace

// Deleting a child runs this destructor again, so the whole subtree goes. Pointers to those nodes
// held in an ancestor's leaves or criticalNodes dangle afterwards.
OctreeNode::~OctreeNode()
{
  for (OctreeNode* child : children) delete child;
}

void OctreeNode::setModels_maxError(const std::list<Volume>& volumes, double maxError, bool cube)
{
  std::vector<const Volume*> pointers;
  // The address of the caller's element is kept, not a copy, so the list must outlive the tree's
  // use of it.
  for (const Volume& v : volumes) pointers.push_back(&v);
  setModelPointers(std::move(pointers), maxError, 0, true, cube);
}

void OctreeNode::setModels_maxError(const std::vector<Volume>& volumes, double maxError, bool cube)
{
  std::vector<const Volume*> pointers;
  // Growing or reallocating the caller's vector later would leave these pointers dangling.
  for (const Volume& v : volumes) pointers.push_back(&v);
  setModelPointers(std::move(pointers), maxError, 0, true, cube);
}

void OctreeNode::setModels(const std::vector<Volume>& volumes, std::int32_t depth, bool cube)
{
  std::vector<const Volume*> pointers;
  for (const Volume& v : volumes) pointers.push_back(&v);
  setModelPointers(std::move(pointers), 0.0, depth, false, cube);
}

void OctreeNode::setModelPointers(std::vector<const Volume*> volumes, double maxError, std::int32_t depth, bool byError,
                                  bool cube)
{
  // An empty set returns before clear(), so a tree built earlier stays as it was.
  if (volumes.empty()) return;
  clear();
  models = std::move(volumes);
  if (byError) {
    initailize(maxError, cube);
  } else {
    initailize(depth, cube);
  }
}

void OctreeNode::initailize(double maxError, bool cube)
{
  setRootBox(cube);
  double diagonal = std::sqrt(size.x * size.x + size.y * size.y + size.z * size.z);
  maxDepth = 0;
  // Halving never brings a NaN or infinite diagonal below the error, nor any diagonal
  // below an error of zero or less.
  if (!(maxError > 0.0) || !std::isfinite(diagonal)) return;
  // Each level halves the box and with it the diagonal. With a diagonal of 10 and an error of 1 it
  // goes 5, 2.5, 1.25, 0.625, which gives a maxDepth of 4. A diagonal equal to the error is halved
  // once more, and kDepthLimit bounds the loop for tiny errors.
  while (diagonal >= maxError && maxDepth < kDepthLimit) {
    diagonal /= 2.0;
    ++maxDepth;
  }
}

void OctreeNode::initailize(std::int32_t depth, bool cube)
{
  setRootBox(cube);
  // A negative depth becomes 0, which leaves the root unsplit.
  maxDepth = std::clamp(depth, 0, kDepthLimit);
}

void OctreeNode::setRootBox(bool cube)
{
  FPoint3 lo(std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
             std::numeric_limits<double>::max());
  // The box starts inside out, so the first finite point replaces both corners.
  FPoint3 hi(-lo.x, -lo.y, -lo.z);
  bool any = false;
  // There is one list per model, at the model's own index. Skipped models keep an empty list, so
  // that facets, models and the table stay aligned.
  facets.assign(models.size(), {});
  auto table = std::make_shared<TriangleTable>();
  table->corners.resize(models.size());
  table->bounds.resize(models.size());
  for (std::size_t i = 0; i < models.size(); ++i) {
    const Volume* model = models[i];
    if (!hasWorldPoints(model)) continue;
    // The box covers every finite point of the model, including points that no face uses.
    for (const FPoint3& p : model->worldPoints) {
      if (!finite(p)) continue;
      lo = lowerCorner(lo, p);
      hi = upperCorner(hi, p);
      any = true;
    }
    std::vector<std::int32_t>& list = facets[i];
    list.reserve(model->faces.size());
    std::vector<Triangle>& corners = table->corners[i];
    std::vector<Bounds>& bounds = table->bounds[i];
    // The table is indexed by face number, so a rejected face still has its slot. That slot is not
    // read later, because only faces in the lists are looked up.
    corners.resize(model->faces.size());
    bounds.resize(model->faces.size());
    for (std::size_t f = 0; f < model->faces.size(); ++f) {
      Triangle& t = corners[f];
      if (!faceCorners(model, static_cast<std::int32_t>(f), t.a, t.b, t.c)) continue;
      Bounds& b = bounds[f];
      findMinMax(t.a.x, t.b.x, t.c.x, b.lo.x, b.hi.x);
      findMinMax(t.a.y, t.b.y, t.c.y, b.lo.y, b.hi.y);
      findMinMax(t.a.z, t.b.z, t.c.z, b.lo.z, b.hi.z);
      list.push_back(static_cast<std::int32_t>(f));
    }
  }
  triangles = std::move(table);
  // Without a finite point lo and hi still hold their extreme start values, so the box collapses
  // to a point at the origin.
  if (!any) lo = hi = FPoint3();

  size = FPoint3(hi.x - lo.x, hi.y - lo.y, hi.z - lo.z);
  // The cube grows about the box's centre, not from its lower corner. Extents of 4, 2 and 1 become
  // 4, 4 and 4, and blf moves down by 1 in y and by 1.5 in z.
  if (cube) {
    const double side = std::max({size.x, size.y, size.z});
    size = FPoint3(side, side, side);
  }
  halfSize = FPoint3(size.x / 2.0, size.y / 2.0, size.z / 2.0);
  center = FPoint3((lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0, (lo.z + hi.z) / 2.0);
  blf = FPoint3(center.x - halfSize.x, center.y - halfSize.y, center.z - halfSize.z);
}

// Recursively splits this node, depth first. Calling it again on a split node does nothing,
// because its emptied lists count as unoccupied.
void OctreeNode::buildTree()
{
  if (level >= maxDepth) return;
  int occupied = 0;
  for (const std::vector<std::int32_t>& list : facets) {
    if (!list.empty()) ++occupied;
  }
  // With faces of fewer than two models no two models can meet here, so the node stays a leaf
  // above maxDepth.
  if (occupied < 2) return;

  // Which children each face's bounds reach, found for all eight in one pass.
  const std::vector<std::vector<std::uint16_t>> reach = childReach();
  children.reserve(8);
  for (int k = 0; k < 8; ++k) {
    OctreeNode* child = new OctreeNode;
    // Box, parent and table must be set before the child takes its faces, since the overlap tests
    // read center and halfSize and the faces come from the parent's lists.
    child->size = halfSize;
    child->halfSize = FPoint3(halfSize.x / 2.0, halfSize.y / 2.0, halfSize.z / 2.0);
    child->blf = calcSubBLF(k);
    child->center =
        FPoint3(child->blf.x + child->halfSize.x, child->blf.y + child->halfSize.y, child->blf.z + child->halfSize.z);
    child->parent = this;
    child->models = models;
    child->triangles = triangles;
    child->maxDepth = maxDepth;
    child->level = level + 1;
    children.push_back(child);
    if (triangles) {
      child->takeFacets(k, reach);
    } else {
      child->calcIntersectedFacet();
    }
    child->buildTree();
  }
  for (std::vector<std::int32_t>& list : facets) {
    // Swapping with a temporary frees the memory, which clear() would not have to do. It must wait
    // until all eight children have read these lists.
    std::vector<std::int32_t>().swap(list);
  }
  // The leaves below, depth first: each child's own list already holds its part.
  for (OctreeNode* child : children) {
    // The list holds only nodes below this one, so an unsplit node has an empty list and is added
    // by its parent instead.
    if (child->children.empty()) {
      leaves.push_back(child);
    } else {
      leaves.insert(leaves.end(), child->leaves.begin(), child->leaves.end());
    }
  }
}

// Returns one mask per entry of facets, in the same order. Bit k says that the face's bounds reach
// child k, and bit k + 8 that the bounds alone prove the overlap. A face settled for child 6 alone
// gives 0x4040.
std::vector<std::vector<std::uint16_t>> OctreeNode::childReach() const
{
  // The children's centres and half sizes exactly as buildTree gives them: per axis, the
  // lower and the upper one.
  const FPoint3 h(halfSize.x / 2.0, halfSize.y / 2.0, halfSize.z / 2.0);
  // Children 0 and 6 lie in opposite corners, so together they supply the lower and the upper
  // position on all three axes.
  const FPoint3 low = calcSubBLF(0);
  const FPoint3 high = calcSubBLF(6);
  const double cx[2] = {low.x + h.x, high.x + h.x};
  const double cy[2] = {low.y + h.y, high.y + h.y};
  const double cz[2] = {low.z + h.z, high.z + h.z};

  std::vector<std::vector<std::uint16_t>> reach(facets.size());
  for (std::size_t i = 0; i < facets.size(); ++i) {
    if (!triangles || i >= triangles->bounds.size()) continue;
    const std::vector<Bounds>& bounds = triangles->bounds[i];
    reach[i].reserve(facets[i].size());
    for (const std::int32_t face : facets[i]) {
      if (face < 0 || static_cast<std::size_t>(face) >= bounds.size()) {
        // A zero mask keeps the entries in step with facets[i]; takeFacets pairs the two by
        // position.
        reach[i].push_back(0);
        continue;
      }
      const Bounds& b = bounds[static_cast<std::size_t>(face)];
      int rx[2], ry[2], rz[2];
      for (int j = 0; j < 2; ++j) {
        // Two results per axis serve all eight children, so a face costs 6 range tests instead of
        // 24.
        rx[j] = axisRange(b.lo.x, b.hi.x, cx[j], h.x);
        ry[j] = axisRange(b.lo.y, b.hi.y, cy[j], h.y);
        rz[j] = axisRange(b.lo.z, b.hi.z, cz[j], h.z);
      }
      std::uint16_t bits = 0;
      for (int k = 0; k < 8; ++k) {
        const int* o = kChildOffset[k];
        // The offsets pick the half on each axis: child 5, with {1, 0, 1}, reads rx[1], ry[0] and
        // rz[1].
        const int x = rx[o[0]], y = ry[o[1]], z = rz[o[2]];
        if (x < 0 || y < 0 || z < 0) continue;
        bits |= std::uint16_t(1u << k);
        if (x > 0 && y > 0 && z > 0) bits |= std::uint16_t(1u << (k + 8));
      }
      reach[i].push_back(bits);
    }
  }
  return reach;
}

// Fills this child's lists from its parent's, using the masks to skip most of the work. It needs
// parent and triangles to be set. A face that crosses a border is listed in several siblings.
void OctreeNode::takeFacets(int childNumber, const std::vector<std::vector<std::uint16_t>>& reach)
{
  facets.assign(models.size(), {});
  const std::uint16_t touches = std::uint16_t(1u << childNumber);
  const std::uint16_t inside = std::uint16_t(1u << (childNumber + 8));
  for (std::size_t i = 0; i < models.size() && i < parent->facets.size() && i < reach.size(); ++i) {
    const std::vector<std::int32_t>& source = parent->facets[i];
    // Masks that do not match the list one to one cannot be paired with faces, so that model is
    // left empty here.
    if (reach[i].size() != source.size()) continue;
    const std::vector<Triangle>& corners = triangles->corners[i];
    std::vector<std::int32_t>& list = facets[i];
    for (std::size_t j = 0; j < source.size(); ++j) {
      const std::uint16_t bits = reach[i][j];
      if (!(bits & touches)) continue;
      const Triangle& t = corners[static_cast<std::size_t>(source[j])];
      if ((bits & inside) || edgeAndPlaneTests(t.a, t.b, t.c)) list.push_back(source[j]);
    }
  }
}

// Does the work of takeFacets without masks, testing each of the parent's faces against this box.
// buildTree uses it when there is no triangle table.
void OctreeNode::calcIntersectedFacet()
{
  // A root has no parent list to filter and keeps its own lists.
  if (!parent) return;
  facets.assign(models.size(), {});
  for (std::size_t i = 0; i < models.size() && i < parent->facets.size(); ++i) {
    std::vector<std::int32_t>& list = facets[i];
    if (triangles && i < triangles->corners.size()) {
      // The bounds alone settle most faces; only the rest get the edge and plane tests.
      const std::vector<Triangle>& corners = triangles->corners[i];
      const std::vector<Bounds>& bounds = triangles->bounds[i];
      for (const std::int32_t face : parent->facets[i]) {
        if (face < 0 || static_cast<std::size_t>(face) >= corners.size()) continue;
        const int decided = boundsTest(bounds[static_cast<std::size_t>(face)]);
        if (decided < 0) continue;
        const Triangle& t = corners[static_cast<std::size_t>(face)];
        if (decided > 0 || edgeAndPlaneTests(t.a, t.b, t.c)) list.push_back(face);
      }
      continue;
    }
    FPoint3 a, b, c;
    for (const std::int32_t face : parent->facets[i]) {
      if (faceCorners(models[i], face, a, b, c) && triangleOverlaps(a, b, c)) list.push_back(face);
    }
  }
}

bool OctreeNode::isOverlapWithTriangle(const Volume* model, std::int32_t face) const
{
  FPoint3 a, b, c;
  return model && faceCorners(model, face, a, b, c) && triangleOverlaps(a, b, c);
}

// Fetches a face's world corners. False means a bad face number, a vertex index without a world
// point, or a corner that is not finite; in the last case a, b and c have been written all the
// same.
bool OctreeNode::faceCorners(const Volume* model, std::int32_t face, FPoint3& a, FPoint3& b, FPoint3& c)
{
  if (face < 0 || static_cast<std::size_t>(face) >= model->faces.size()) return false;
  const std::int32_t* corner = model->faces[static_cast<std::size_t>(face)].vertexIdx;
  const std::size_t count = model->worldPoints.size();
  for (int k = 0; k < 3; ++k) {
    if (corner[k] < 0 || static_cast<std::size_t>(corner[k]) >= count) return false;
  }
  a = model->worldPoints[static_cast<std::size_t>(corner[0])];
  b = model->worldPoints[static_cast<std::size_t>(corner[1])];
  c = model->worldPoints[static_cast<std::size_t>(corner[2])];
  // A NaN corner fails every separating test and would seem to touch every box.
  return finite(a) && finite(b) && finite(c);
}

// Separating-axis test of Akenine-Moeller (2001). The result is the conjunction of all
// axis tests, so the cheap box-axis tests run first; each test computes exactly what the
// published order would. The projected box radii use the edge components' absolute
// values rounded to single precision, and the plane test rounds its dot products so.
bool OctreeNode::triangleOverlaps(const FPoint3& a, const FPoint3& b, const FPoint3& c) const
{
  Bounds bounds;
  findMinMax(a.x, b.x, c.x, bounds.lo.x, bounds.hi.x);
  findMinMax(a.y, b.y, c.y, bounds.lo.y, bounds.hi.y);
  findMinMax(a.z, b.z, c.z, bounds.lo.z, bounds.hi.z);
  const int decided = boundsTest(bounds);
  // Only an undecided 0 reaches the costlier tests.
  return decided > 0 || (decided == 0 && edgeAndPlaneTests(a, b, c));
}

// Returns -1 when some axis separates the bounds from the box, 1 when all three axes settle the
// overlap, and 0 when the edges and the plane must decide.
int OctreeNode::boundsTest(const Bounds& bounds) const
{
  const int x = axisRange(bounds.lo.x, bounds.hi.x, center.x, halfSize.x);
  const int y = axisRange(bounds.lo.y, bounds.hi.y, center.y, halfSize.y);
  const int z = axisRange(bounds.lo.z, bounds.hi.z, center.z, halfSize.z);
  if (x < 0 || y < 0 || z < 0) return -1;
  return x > 0 && y > 0 && z > 0 ? 1 : 0;
}

// Tests the nine axes formed by three edges and three box directions, then the triangle's plane.
// The box's own axes are left out, so a true result means overlap only if boundsTest did not
// return -1.
bool OctreeNode::edgeAndPlaneTests(const FPoint3& a, const FPoint3& b, const FPoint3& c) const
{
  // Moving the box centre to the origin makes the box span -halfSize to +halfSize on each axis.
  const FPoint3 v0(a.x - center.x, a.y - center.y, a.z - center.z);
  const FPoint3 v1(b.x - center.x, b.y - center.y, b.z - center.z);
  const FPoint3 v2(c.x - center.x, c.y - center.y, c.z - center.z);
  const FPoint3 e0(v1.x - v0.x, v1.y - v0.y, v1.z - v0.z);
  const FPoint3 e1(v2.x - v1.x, v2.y - v1.y, v2.z - v1.z);
  const FPoint3 e2(v0.x - v2.x, v0.y - v2.y, v0.z - v2.z);

  double fex = static_cast<float>(std::fabs(e0.x));
  double fey = static_cast<float>(std::fabs(e0.y));
  double fez = static_cast<float>(std::fabs(e0.z));
  // Both ends of an edge project to the same value on an axis perpendicular to it, so two corners
  // are enough: for e0, v0 and v2 stand for all three.
  if (!axisTest_x01(e0.z, e0.y, fez, fey, v0, v2)) return false;
  if (!axisTest_y02(e0.z, e0.x, fez, fex, v0, v2)) return false;
  if (!axisTest_z12(e0.y, e0.x, fey, fex, v1, v2)) return false;

  fex = static_cast<float>(std::fabs(e1.x));
  fey = static_cast<float>(std::fabs(e1.y));
  fez = static_cast<float>(std::fabs(e1.z));
  if (!axisTest_x01(e1.z, e1.y, fez, fey, v0, v2)) return false;
  if (!axisTest_y02(e1.z, e1.x, fez, fex, v0, v2)) return false;
  if (!axisTest_z0(e1.y, e1.x, fey, fex, v0, v1)) return false;

  fex = static_cast<float>(std::fabs(e2.x));
  fey = static_cast<float>(std::fabs(e2.y));
  fez = static_cast<float>(std::fabs(e2.z));
  if (!axisTest_x2(e2.z, e2.y, fez, fey, v0, v1)) return false;
  if (!axisTest_y1(e2.z, e2.x, fez, fex, v0, v1)) return false;
  if (!axisTest_z12(e2.y, e2.x, fey, fex, v1, v2)) return false;

  const FPoint3 normal(e0.y * e1.z - e0.z * e1.y, e0.z * e1.x - e0.x * e1.z, e0.x * e1.y - e0.y * e1.x);
  return planeBoxOverlap(normal, v0, halfSize);
}

void OctreeNode::getLeafNodes(std::vector<OctreeNode*>& result)
{
  if (children.empty()) {
    // An unsplit node reports itself here, unlike in leaves. Results are appended to whatever the
    // caller's vector already holds.
    result.push_back(this);
    return;
  }
  for (OctreeNode* child : children) child->getLeafNodes(result);
}

// Must follow buildTree. A node above maxDepth with two occupied lists would have been split, so
// the leaves found here are those at maxDepth.
void OctreeNode::getCriticalNodes()
{
  criticalNodes.clear();
  for (OctreeNode* leaf : leaves) {
    int occupied = 0;
    for (const std::vector<std::int32_t>& list : leaf->facets) {
      if (!list.empty()) ++occupied;
    }
    if (occupied >= 2) {
      leaf->isCritical = true;
      // The tree still owns these nodes; the pointers die with clear() or the root.
      criticalNodes.push_back(leaf);
    }
  }
}

FPoint3 OctreeNode::calcSubBLF(int child) const
{
  // The mask keeps the index within the eight table rows. With blf at the origin and a halfSize of
  // 4, child 5 starts at (4, 0, 4).
  const int* o = kChildOffset[child & 7];
  return FPoint3(blf.x + o[0] * halfSize.x, blf.y + o[1] * halfSize.y, blf.z + o[2] * halfSize.z);
}

OctreeNode* OctreeNode::getRootNode()
{
  OctreeNode* node = this;
  while (node->parent) node = node->parent;
  return node;
}

// Drops the tree and the models but leaves the box, level and maxDepth alone; setModelPointers
// sets the box and maxDepth again right afterwards.
void OctreeNode::clear()
{
  for (OctreeNode* child : children) delete child;
  children.clear();
  models.clear();
  // These pointers refer to nodes deleted above, so they must go too.
  leaves.clear();
  // The critical nodes were among the children just destroyed.
  criticalNodes.clear();
  facets.clear();
  triangles.reset();
}
