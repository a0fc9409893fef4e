#pragma once

#include "model/FPoint3.h"
#include "model/Point3.h"
#include "model/VertexCellMap.h"
#include "model/VolumeFace.h"

#include <cstdint>
#include <vector>

class Volume;

// The shape of a triangle mesh apart from any file: welding corners into shared vertices,
// splitting polygons into triangles, finding the face across each edge, and the checks run
// once a model is complete (holes, signed volume, orientation). The readers and the model
// record both build on it.
namespace MeshTopology {

// The 30-micrometre weld cell of a point, as a 32-bit key (neighbouring cells may share a
// key; only points of one key are compared).
inline std::uint32_t weldKey(const FPoint3& p)
{
  const std::int64_t mx = static_cast<std::int64_t>(p.x * 1000.0);
  const std::int64_t my = static_cast<std::int64_t>(p.y * 1000.0);
  const std::int64_t mz = static_cast<std::int64_t>(p.z * 1000.0);
  const std::int32_t qx = static_cast<std::int32_t>((mx + 15) / 30);
  const std::int32_t qy = static_cast<std::int32_t>((my + 15) / 30);
  const std::int32_t qz = static_cast<std::int32_t>((mz + 15) / 30);
  return static_cast<std::uint32_t>(qx) ^ (static_cast<std::uint32_t>(qy) << 10) ^
         (static_cast<std::uint32_t>(qz) << 20);
}
// Whether two points weld: within 0.03 micrometres of each other.
inline bool weldsWith(const FPoint3& p, const FPoint3& q)
{
  const double dx = q.x - p.x;
  const double dy = q.y - p.y;
  const double dz = q.z - p.z;
  return dx * dx + dy * dy + dz * dz <= 8.999999999999999e-10;
}
// A point's micrometres, each coordinate truncated toward zero: a welded vertex's world
// position.
inline Point3 weldMicrometres(const FPoint3& p)
{
  return Point3(static_cast<std::int32_t>(static_cast<std::int64_t>(p.x * 1000.0)),
                static_cast<std::int32_t>(static_cast<std::int64_t>(p.y * 1000.0)),
                static_cast<std::int32_t>(static_cast<std::int64_t>(p.z * 1000.0)));
}

// Welding: the index of the vertex of volume within 0.03 micrometres of p in p's
// 30-micrometre cell of cells, created (with its world position, micrometres) when there
// is none.
std::uint32_t findIndexOfVertex(const FPoint3& p, Volume* volume, VertexCellMap& cells);
// The same on micrometre coordinates, accepting a vertex within 30 micrometres.
std::uint32_t findIndexOfVertex(const Point3& p, Volume* volume, VertexCellMap& cells);

// Welds the corners and appends the face unless two corners weld together. The vertices'
// face lists are made once all faces are there, by linkVertexFaces.
void addFace(const FPoint3& p1, const FPoint3& p2, const FPoint3& p3, Volume* volume, VertexCellMap& cells);
void addFace(const Point3& p1, const Point3& p2, const Point3& p3, Volume* volume, VertexCellMap& cells);

// The face across edge a-b of face f, or -1. Of several faces on one edge, the one reached
// first when turning about the edge from f's side, measured on the world positions. Reads
// the vertices' face lists, which must be linked.
int getFaceIdxWithPoints(int a, int b, int f, const Volume* volume);
// Makes every vertex's face list from the faces: for each face in order, each corner in
// order, the face is added to the corner's list. Corners that name no vertex are left out.
// Shared out over every thread for a large model, with the same lists.
void linkVertexFaces(Volume* volume);
// Sets face f's three neighbours, across the edges from each corner to the next, as
// getFaceIdxWithPoints gives them, reading each corner's face list once. The lists must
// be linked.
void setFaceNeighbours(std::size_t f, Volume* volume);
// Links the vertices' face lists and sets every face's neighbours from them.
void updateFaceTouching(Volume* volume);

// True when any face has an edge without a face across it.
bool hasHole(const Volume* volume);
// Signed volume of the as-loaded positions, cubic millimetres; negative when the faces
// point inwards.
double calcVolume(const Volume* volume);
// Reverses every face, keeping each neighbour entry on its own edge.
void flipFaceNormal(Volume* volume);

// Angle in degrees at a between the directions to b and c, measured in the XY plane
// (0 to 360); 0 when a coincides with b or c.
double cornerAngle(const FPoint3& a, const FPoint3& b, const FPoint3& c);

// Splits the polygon whose corners are indices into points into triangles of those
// indices, appended to faces. Ear by ear, the corner with the smallest angle (cornerAngle
// towards its next and its previous corner) is cut off first as the triangle (corner,
// next, previous); angles that are equal in single precision are settled as a scan in
// polygon order settles them. A polygon left without a usable angle gives its first three
// corners as one face. O(n log n) for n corners.
void splitPolygon(const std::vector<std::int32_t>& corners, const std::vector<FPoint3>& points,
                  std::vector<VolumeFace>& faces);

}  // namespace MeshTopology
