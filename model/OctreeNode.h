#pragma once

#include "model/FPoint3.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class Volume;

// One box of an octree over the triangles of several models, used to tell whether the
// surfaces of two models meet. A box keeps the triangles that touch it and is split in
// eight only while it holds triangles of two or more models, down to maxDepth. Leaves at
// that depth still holding triangles of two models are the critical nodes: any of them
// means the models overlap. Models wholly inside one another without their surfaces
// meeting are not reported.
//
// The triangles are read from each model's worldPoints (millimetres), which must not
// change while the tree exists. A model without worldPoints (or with fewer than its
// vertices), and triangles with a corner that is not a finite number, take no part.
//
// Use: construct a root, setModels_maxError, buildTree, getCriticalNodes, read
// criticalNodes. The root is the caller's object; every other node is owned by its parent.
class OctreeNode {
public:
  std::vector<std::vector<std::int32_t>> facets;  // per model, faces touching this box; emptied once split
  OctreeNode* parent = nullptr;                   // null for the root
  std::vector<OctreeNode*> children;              // none for a leaf, else eight (owned), see calcSubBLF
  std::vector<OctreeNode*> leaves;                // after a split: the leaves below, depth first
  std::vector<OctreeNode*> criticalNodes;         // filled by getCriticalNodes on the root
  std::vector<const Volume*> models;              // the models in scene order, same in every node
  FPoint3 size;                                   // box extent, millimetres
  FPoint3 halfSize;                               // half the extent
  FPoint3 blf;                                    // minimum corner (bottom, left, front)
  FPoint3 center;
  std::int32_t maxDepth = 0;  // level at which splitting stops
  std::int32_t level = 0;     // 0 for the root
  bool isCritical = false;

  // Deepest tree ever built, whatever depth or error is asked for. A scene of the
  // readers' kilometre range needs 22 levels at 1 mm; deeper would only exhaust memory.
  static constexpr std::int32_t kDepthLimit = 24;

  OctreeNode() = default;
  ~OctreeNode();
  OctreeNode(const OctreeNode&) = delete;
  OctreeNode& operator=(const OctreeNode&) = delete;

  // Takes the models in order and sets the root box and depth so that the deepest boxes
  // have a diagonal below maxError millimetres; an empty list changes nothing. With cube
  // the box is cubic, centred on the models' box.
  void setModels_maxError(const std::list<Volume>& volumes, double maxError, bool cube);
  void setModels_maxError(const std::vector<Volume>& volumes, double maxError, bool cube);
  // The same with the depth given directly.
  void setModels(const std::vector<Volume>& volumes, std::int32_t depth, bool cube);
  // Root box over the models' worldPoints and the full face list of every model. A
  // maxError that is not a positive number builds no levels (maxDepth 0).
  void initailize(double maxError, bool cube);
  void initailize(std::int32_t depth, bool cube);

  // Splits this node, depth first, while it holds triangles of two or more models.
  void buildTree();
  // Keeps of the parent's faces those touching this box.
  void calcIntersectedFacet();
  // Whether the triangle touches this box (touching a face, edge or corner counts);
  // false for a face or corner index outside the model.
  bool isOverlapWithTriangle(const Volume* model, std::int32_t face) const;
  void getLeafNodes(std::vector<OctreeNode*>& result);
  void getCriticalNodes();
  // Minimum corner of child 0 ... 7.
  FPoint3 calcSubBLF(int child) const;
  OctreeNode* getRootNode();
  // Destroys the children and empties every list, so that the root can be set up again.
  void clear();

  // One edge-cross-axis test of the triangle-box test: true when that axis does not
  // separate the triangle (corners relative to the box centre) from this box. An axis
  // separates only when the projection lies strictly beyond the projected box radius.
  bool axisTest_x01(double a, double b, double fa, double fb, const FPoint3& v0, const FPoint3& v2) const
  {
    return within(a * v0.y - b * v0.z, a * v2.y - b * v2.z, fa * halfSize.y + fb * halfSize.z);
  }
  bool axisTest_x2(double a, double b, double fa, double fb, const FPoint3& v0, const FPoint3& v1) const
  {
    return within(a * v0.y - b * v0.z, a * v1.y - b * v1.z, fa * halfSize.y + fb * halfSize.z);
  }
  bool axisTest_y02(double a, double b, double fa, double fb, const FPoint3& v0, const FPoint3& v2) const
  {
    return within(-a * v0.x + b * v0.z, -a * v2.x + b * v2.z, fa * halfSize.x + fb * halfSize.z);
  }
  bool axisTest_y1(double a, double b, double fa, double fb, const FPoint3& v0, const FPoint3& v1) const
  {
    return within(-a * v0.x + b * v0.z, -a * v1.x + b * v1.z, fa * halfSize.x + fb * halfSize.z);
  }
  bool axisTest_z12(double a, double b, double fa, double fb, const FPoint3& v1, const FPoint3& v2) const
  {
    return within(a * v1.x - b * v1.y, a * v2.x - b * v2.y, fa * halfSize.x + fb * halfSize.y);
  }
  bool axisTest_z0(double a, double b, double fa, double fb, const FPoint3& v0, const FPoint3& v1) const
  {
    return within(a * v0.x - b * v0.y, a * v1.x - b * v1.y, fa * halfSize.x + fb * halfSize.y);
  }
  static void findMinMax(double x0, double x1, double x2, double& minimum, double& maximum)
  {
    minimum = maximum = x0;
    if (x1 < minimum) minimum = x1;
    if (x1 > maximum) maximum = x1;
    if (x2 < minimum) minimum = x2;
    if (x2 > maximum) maximum = x2;
  }
  // Whether the plane through vert with that normal meets the box of half sizes maxbox
  // centred at the origin.
  static bool planeBoxOverlap(const FPoint3& normal, const FPoint3& vert, const FPoint3& maxbox)
  {
    const double n[3] = {normal.x, normal.y, normal.z};
    const double v[3] = {vert.x, vert.y, vert.z};
    const double box[3] = {maxbox.x, maxbox.y, maxbox.z};
    double vmin[3];
    double vmax[3];
    for (int q = 0; q < 3; ++q) {
      if (n[q] > 0.0) {
        vmin[q] = -box[q] - v[q];
        vmax[q] = box[q] - v[q];
      } else {
        vmin[q] = box[q] - v[q];
        vmax[q] = -box[q] - v[q];
      }
    }
    const float nearDot = static_cast<float>(n[0] * vmin[0] + n[1] * vmin[1] + n[2] * vmin[2]);
    if (nearDot > 0.0f) return false;
    const float farDot = static_cast<float>(n[0] * vmax[0] + n[1] * vmax[1] + n[2] * vmax[2]);
    return farDot >= 0.0f;
  }

private:
  struct Triangle {
    FPoint3 a, b, c;  // corners, millimetres
  };
  struct Bounds {
    FPoint3 lo, hi;  // per axis the smallest and largest corner coordinate, millimetres
  };
  // Per model and face index, the corners and their bounds, read once from worldPoints
  // when the root is set up and shared by every node of the tree.
  struct TriangleTable {
    std::vector<std::vector<Triangle>> corners;
    std::vector<std::vector<Bounds>> bounds;
  };

  std::shared_ptr<const TriangleTable> triangles;

  static bool within(double p, double q, double radius)
  {
    return !((p < q ? p : q) > radius || (p < q ? q : p) < -radius);
  }

  void setModelPointers(std::vector<const Volume*> volumes, double maxError, std::int32_t depth, bool byError,
                        bool cube);
  void setRootBox(bool cube);
  // The triangle-box test on corners in millimetres, and its parts: the box-axis tests on
  // the corners' bounds (-1 separated, 1 overlapping for sure, 0 undecided) and the nine
  // edge-axis tests with the plane test.
  bool triangleOverlaps(const FPoint3& a, const FPoint3& b, const FPoint3& c) const;
  int boundsTest(const Bounds& bounds) const;
  // The same on one axis for a box of that centre and half size.
  static int axisRange(double lo, double hi, double center, double half)
  {
    // Corner minus centre is monotonic in the corner, so testing the bounds is testing
    // the corners' range on this axis.
    const double low = lo - center;
    const double high = hi - center;
    if (low > half || high < -half) return -1;
    // With every corner inside the box, short of its faces by far more than rounding
    // moves anything, no edge axis can separate and the plane passes through the box:
    // the full test could only say yes.
    const double inner = half * (1.0 - 1.0 / (1 << 20));
    return low >= -inner && high <= inner ? 1 : 0;
  }
  // Per model and list entry, for all eight children: bit k set when child k's box-axis
  // tests do not separate the face, bit k + 8 when it lies well inside child k.
  std::vector<std::vector<std::uint16_t>> childReach() const;
  // calcIntersectedFacet with the parent's childReach.
  void takeFacets(int childNumber, const std::vector<std::vector<std::uint16_t>>& reach);
  bool edgeAndPlaneTests(const FPoint3& a, const FPoint3& b, const FPoint3& c) const;
  // Corners of a face that takes part in the check; false otherwise.
  static bool faceCorners(const Volume* model, std::int32_t face, FPoint3& a, FPoint3& b, FPoint3& c);
};
