/*
 * Boxes, links, divides, joins and rewelds a triangle mesh held as vertex and face lists. Faces
 * name their vertices by index and, per edge, the one face across it; updateNeighboringInformation
 * fills in those links and split follows them, so they must be up to date before it runs. getPart
 * copies chosen faces into a mesh with its own numbering, while merging appends another mesh by
 * shifting its indices.
 */
#include "model/Volume.h"

#include "model/LoaderThreads.h"
#include "model/MeshTopology.h"

#include <algorithm>
#include <cstdint>
#include <utility>

void Volume::init()
{
  changed = true;
  slicer.volume = this;
  vbo.setVolume(this);
}

namespace {

// Fewer vertices than this are boxed on the calling thread alone.
constexpr std::size_t parallelVertices = 16384;

// One corner of the box around one position of every vertex (lowerCorner or
// upperCorner); a zero point without vertices. Found on every thread, with the point one
// pass in order finds (of equal coordinates such as -0 and 0, the first).
template <typename Point, typename Member, typename Corner>
Point extreme(const std::vector<VolumeVertex>& vertices, Member member, Corner corner)
{
  if (vertices.empty()) return Point();
  // The fold starts from the first vertex rather than a zero point, which would pull the origin
  // into the box.
  return LoaderThreads::foldInOrder(
      vertices.size(), parallelVertices, vertices.front().*member,
      [&](Point result, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) result = corner(result, vertices[i].*member);
        return result;
      },
      corner);
}

const auto lower = [](const auto& a, const auto& b) { return lowerCorner(a, b); };
const auto upper = [](const auto& a, const auto& b) { return upperCorner(a, b); };

}  // namespace

Point3 Volume::min()
{
  boxMin = extreme<Point3>(vertices, &VolumeVertex::worldPos, lower);
  return boxMin;
}

Point3 Volume::max()
{
  boxMax = extreme<Point3>(vertices, &VolumeVertex::worldPos, upper);
  return boxMax;
}

FPoint3 Volume::minF() const { return extreme<FPoint3>(vertices, &VolumeVertex::loadedPos, lower); }

FPoint3 Volume::maxF() const { return extreme<FPoint3>(vertices, &VolumeVertex::loadedPos, upper); }

void Volume::calMinMax_mm(FPoint3& minimum, FPoint3& maximum) const { boxAround(worldPoints, minimum, maximum); }

// Changes loadedPos alone, so minF and maxF follow the scaling while min and max, which read
// worldPos, do not.
void Volume::scaleOringPts(double sx, double sy, double sz)
{
  for (VolumeVertex& v : vertices) {
    v.loadedPos.x *= sx;
    v.loadedPos.y *= sy;
    v.loadedPos.z *= sz;
  }
}

// Links two faces where an edge has exactly two. neighborIdx[k] belongs to the edge from corner k
// to the next corner, wrapping to 0: for faces (0,1,2) and (2,1,3), the shared edge (1,2) sets
// neighborIdx[1] of face 0 to 1 and neighborIdx[0] of face 1 to 0.
void Volume::updateNeighboringInformation()
{
  MeshTopology::linkVertexFaces(this);
  const std::uint32_t faceCount = static_cast<std::uint32_t>(faces.size());

  // Undirected edges as (smaller, larger) vertex pairs, numbered in sorted order.
  using Edge = std::pair<std::int32_t, std::int32_t>;
  std::vector<Edge> edgeOf(static_cast<std::size_t>(faceCount) * 3);
  for (std::uint32_t f = 0; f < faceCount; ++f) {
    VolumeFace& face = faces[f];
    for (int k = 0; k < 3; ++k) {
      face.neighborIdx[k] = -1;
      const std::int32_t a = face.vertexIdx[k];
      const std::int32_t b = face.vertexIdx[(k + 1) % 3];
      edgeOf[3 * f + k] = a < b ? Edge(a, b) : Edge(b, a);
    }
  }
  std::vector<Edge> edges = edgeOf;
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  // Faces per edge, in ascending face order (a face using one pair twice is listed twice).
  std::vector<std::uint32_t> edgeNumber(edgeOf.size());
  std::vector<std::uint32_t> start(edges.size() + 1, 0);
  for (std::size_t i = 0; i < edgeOf.size(); ++i) {
    edgeNumber[i] = static_cast<std::uint32_t>(std::lower_bound(edges.begin(), edges.end(), edgeOf[i]) - edges.begin());
    // Counted one place up, so that the running sum leaves in start[e] where the faces of edge e
    // begin: counts 1, 1, 2 become 0, 1, 2, 4.
    ++start[edgeNumber[i] + 1];
  }
  for (std::size_t e = 0; e < edges.size(); ++e) start[e + 1] += start[e];
  std::vector<std::uint32_t> edgeFaces(edgeOf.size());
  // A copy to advance, since start is still needed below to tell how many faces an edge has.
  std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
  for (std::size_t i = 0; i < edgeOf.size(); ++i) edgeFaces[fill[edgeNumber[i]]++] = static_cast<std::uint32_t>(i / 3);

  for (std::size_t i = 0; i < edgeOf.size(); ++i) {
    const std::uint32_t e = edgeNumber[i];
    if (start[e + 1] - start[e] != 2) continue;  // open or shared by three or more faces
    const std::uint32_t f = static_cast<std::uint32_t>(i / 3);
    const std::uint32_t first = edgeFaces[start[e]];
    // The other of the two faces; a face that lists the edge twice itself becomes its own
    // neighbour.
    faces[f].neighborIdx[i % 3] = static_cast<std::int32_t>(first != f ? first : edgeFaces[start[e] + 1]);
  }
}

// Passes the smaller label across each neighbour link until a pass changes nothing. Labels end as
// 1 to the returned count, in order of each group's smallest face index, so 0, 0, 2, 2 becomes 1,
// 1, 2, 2; without faces the result is 0 and labels is empty.
int Volume::split(std::vector<int>& labels) const
{
  labels.clear();
  if (faces.empty()) return 0;
  const std::size_t faceCount = faces.size();
  labels.resize(faceCount);
  std::vector<int> parentOf(faceCount);
  for (std::size_t i = 0; i < faceCount; ++i) labels[i] = parentOf[i] = static_cast<int>(i);

  while (true) {
    bool changedAny = false;
    for (std::size_t f = 0; f < faceCount; ++f) {
      for (int k = 0; k < 3; ++k) {
        const int g = faces[f].neighborIdx[k];
        if (g < 0) continue;
        const int a = labels[f];
        const int b = labels[static_cast<std::size_t>(g)];
        if (a == b) continue;
        const int m = std::min(a, b);
        parentOf[static_cast<std::size_t>(a)] = m;
        parentOf[static_cast<std::size_t>(b)] = m;
        labels[f] = m;
        labels[static_cast<std::size_t>(g)] = m;
        changedAny = true;
      }
    }
    if (!changedAny) break;
    // Takes each label straight to the root of its chain, so that a small label need not creep on
    // face by face. parentOf never points to a larger label, so the walk ends.
    for (std::size_t j = 0; j < faceCount; ++j) {
      int root = labels[j];
      while (parentOf[static_cast<std::size_t>(root)] != root) root = parentOf[static_cast<std::size_t>(root)];
      if (root != labels[j]) {
        parentOf[static_cast<std::size_t>(labels[j])] = root;
        labels[j] = root;
      }
    }
  }

  std::vector<int> distinct(labels);
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (int& label : labels)
    label = static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), label) - distinct.begin()) + 1;
  return static_cast<int>(distinct.size());
}

// Vertices are renumbered in order of first use: faces (5,7,9) and (9,7,2) become (0,1,2) and
// (2,1,3). A part or face index out of range gives an empty volume.
Volume Volume::getPart(const std::vector<int>& faceIndices, int partIndex) const
{
  Volume part;
  const bool validPart = partIndex >= 0 && partIndex < static_cast<int>(parts.size());
  const bool validFaces = std::all_of(faceIndices.begin(), faceIndices.end(),
                                      [this](int f) { return f >= 0 && f < static_cast<int>(faces.size()); });
  if (!validPart || !validFaces) return part;

  constexpr std::int32_t unmapped = -1;
  std::vector<std::int32_t> mapped(vertices.size(), unmapped);
  part.faces.resize(faceIndices.size());
  for (std::size_t d = 0; d < faceIndices.size(); ++d) {
    const VolumeFace& source = faces[static_cast<std::size_t>(faceIndices[d])];
    for (int j = 0; j < 3; ++j) {
      const std::size_t v = static_cast<std::size_t>(source.vertexIdx[j]);
      if (mapped[v] == unmapped) {
        mapped[v] = static_cast<std::int32_t>(part.vertices.size());
        part.vertices.push_back(vertices[v]);
      }
      part.faces[d].vertexIdx[j] = mapped[v];
    }
  }
  part.updateNeighboringInformation();
  part.parts.push_back(parts[static_cast<std::size_t>(partIndex)]);
  // The new volume holds a single part, which ends at its own face count, not where it ended in
  // the source.
  part.parts.back().faceEnd = static_cast<std::int32_t>(faceIndices.size());
  part.vbo = vbo;
  part.changed = true;
  part.slicer.volume = &part;
  part.vbo.setVolume(&part);
  return part;
}

// Appends without welding, so coinciding vertices of the two meshes stay separate. With 8 vertices
// and 12 faces here, an added face's vertex 3 becomes 11, its neighbour 2 becomes 14, and a
// faceEnd of 12 becomes 24. Null or the volume itself is ignored.
void Volume::merging(const Volume* other)
{
  if (!other || other == this) return;
  const std::uint32_t vertexOffset = static_cast<std::uint32_t>(vertices.size());
  const std::int32_t faceOffset = static_cast<std::int32_t>(faces.size());

  vertices.insert(vertices.end(), other->vertices.begin(), other->vertices.end());
  faces.reserve(faces.size() + other->faces.size());
  for (const VolumeFace& source : other->faces) {
    VolumeFace face = source;
    for (int k = 0; k < 3; ++k) {
      face.vertexIdx[k] += static_cast<std::int32_t>(vertexOffset);
      // -1 stands for no neighbour and must not be shifted into a face index.
      if (face.neighborIdx[k] != -1) face.neighborIdx[k] += faceOffset;
    }
    faces.push_back(face);
  }
  for (const VolumePart& source : other->parts) {
    parts.push_back(source);
    parts.back().faceEnd += faceOffset;
  }
  MeshTopology::linkVertexFaces(this);
  init();
}

// Expands the faces to loose corners and welds them again by loadedPos, so vertices no face uses
// disappear and the rest are renumbered. The corners must be copied before the lists are cleared.
void Volume::converting_PLY_STL_PLY()
{
  std::vector<FPoint3> corners;
  corners.reserve(faces.size() * 3);
  for (const VolumeFace& face : faces) {
    for (int k = 0; k < 3; ++k) corners.push_back(vertices[static_cast<std::size_t>(face.vertexIdx[k])].loadedPos);
  }
  vertices.clear();
  faces.clear();
  VertexCellMap cells;
  // A sixth of the corners is half the faces, about the vertex count of a closed mesh: 12 faces
  // give 36 corners and room for 7 cells.
  cells.reserve(corners.size() / 6 + 1);
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
    MeshTopology::addFace(corners[i], corners[i + 1], corners[i + 2], this, cells);
  MeshTopology::updateFaceTouching(this);
}
