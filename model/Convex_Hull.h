#pragma once

#include "model/TriMesh.h"

#include <vector>

class Volume;

// The convex hull of a model's points as loaded, grown on a half-edge mesh: a first
// tetrahedron, then per iteration the point farthest in front of a face is added, the faces
// it sees are removed and the hole is closed with a fan to it. At most 100 iterations, so
// the hull has at most 104 vertices and may be partial. Its faces are then ranked for
// laying the model flat, each face's area widened by the nearly coplanar faces around it.
//
// Use once: construct, set model, run(); clear() empties it for another model.
class Convex_Hull {
public:
  using VertexHandle = trov::TriMesh::VertexHandle;
  using FaceHandle = trov::TriMesh::FaceHandle;
  using HalfedgeHandle = trov::TriMesh::HalfedgeHandle;
  using Point = trov::TriMesh::Point;

  // One ranked hull face.
  struct f_area {
    int face = -1;       // face handle index in the mesh
    double area = 0.0;   // widened area, square millimetres
    double angle = 0.0;  // degrees between the face's unit normal and up
  };

  static constexpr int kMaxIterations = 100;
  static constexpr double kMinDistance = 0.3;  // millimetres a point must lie in front to be added

  Volume* model = nullptr;                               // not owned; set by the caller before run()
  trov::TriMesh mesh;                                    // the hull under construction
  VertexHandle apex;                                     // the vertex added last (invalid at first)
  std::vector<FaceHandle> visibleFaces;                  // faces that see the point being added
  std::vector<bool> usedPoints;                          // per model point: already a hull vertex
  OpenMesh::FPropHandleT<int> vertexIdxProperty;         // "Vertex_idx": farthest point in front, or -1
  OpenMesh::FPropHandleT<double> checkFaceDistProperty;  // "checkFace_dist": its distance in front, mm
  bool done = false;                                     // no face has a point far enough in front
  std::vector<f_area> facetList;                         // ranked best first
  std::vector<FaceHandle> neighborList;                  // scratch: one face's two-ring

  Convex_Hull();

  void clear();
  // Builds the hull, ranks its faces for the up direction (model frame, unit length) and
  // writes the lay-flat rotation of the best face: angle in degrees, then the axis. False,
  // with a zero rotation and an empty mesh, when there is no model, a coordinate is not a
  // finite number, or no solid first tetrahedron can be chosen (fewer than four points,
  // extreme points that coincide, or four extreme points in one plane).
  bool run(float rotation[4], const float up[3]);

  // The first tetrahedron: a = smallest x, d = largest x, b = largest y, c = largest z
  // (first point wins a tie), clashes replaced by the next best other point. False when
  // there are fewer than four points or no replacement is left.
  bool makeSimplex(int& a, int& b, int& c, int& d) const;
  // Adds the four points and faces facing outwards; false, adding nothing, when the four
  // points lie in one plane.
  bool newTetrahedron(int a, int b, int c, int d);
  // Adds p, q, r or p, r, q, whichever faces away from o, with its normal and farthest point.
  FaceHandle my_add_face(VertexHandle p, VertexHandle q, VertexHandle r, VertexHandle o);
  // Adds p, q, r with its farthest point, counting only points at least kMinDistance in front.
  FaceHandle my_add_face(VertexHandle p, VertexHandle q, VertexHandle r);
  Point Cog(FaceHandle face) const;
  // The face and point to add next; false when none lies far enough in front, or when the
  // chosen point coincides with a corner of its face.
  bool updateHandle(FaceHandle& face, int& point) const;
  void makeNeighbor(std::vector<FaceHandle>& faces) const;
  void makeBoundaries(std::vector<FaceHandle>& visible, const std::vector<FaceHandle>& faces, const Point& point) const;
  void makeBoundaryHehs(std::vector<HalfedgeHandle>& rim) const;
  void addFromBoundary(VertexHandle vertex, const std::vector<HalfedgeHandle>& rim);
  // One iteration: step1 picks the point and the faces it sees, step2 replaces them. step1
  // ends the construction instead when the faces that see the point do not form one disc
  // (points tied in one plane), since closing such a hole would tear the hull.
  void step1();
  void step2();
  double calcF_Area(FaceHandle face) const;
  void CheckTwoNeighborLoop(FaceHandle face);
  void updateF_Area(const float up[3]);
  void setUpRotationMatrix(float rotation[4], const float up[3], const f_area& facet) const;

private:
  // Empties the construction state; the model stays.
  void reset();
  bool fail(float rotation[4]);
  // Narrows the visible faces to those joined to face through visible faces.
  void keepRegionOf(FaceHandle face);
  // Whether the visible faces form one disc: a rim of one simple loop.
  bool visibleRegionIsDisc() const;
  // Sets the face's "Vertex_idx" and "checkFace_dist" from a scan of all model points.
  void setFarthestPoint(FaceHandle face, bool keepFarOnly);

  std::vector<Point> points;  // the model's points as loaded, millimetres
};
