#include "model/MeshTopology.h"

#include "common/Diagnostics.h"
#include "model/LoaderThreads.h"
#include "model/Volume.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace MeshTopology {

namespace {

// Fewer faces than this are gone through on the calling thread alone.
constexpr std::size_t parallelFaces = 8192;
// Faces summed up together by the vertices they use, for linking the vertices' faces.
constexpr std::size_t facesPerGroup = 64;

// How many faces other than f lie on the edge between two corners whose face lists are
// around and across, counted up to 2; the first of them, in around's order, in first.
// Both lists ascend, so one walk along each finds them without reading a face.
int facesOnEdge(const Volume::FaceRange& around, const Volume::FaceRange& across, int f, int& first)
{
  const std::uint32_t* next = across.begin();
  int count = 0;
  for (const std::uint32_t g : around) {
    while (next != across.end() && *next < g) ++next;
    if (next == across.end()) break;
    if (*next != g || static_cast<int>(g) == f) continue;
    if (count == 0) first = static_cast<int>(g);
    if (++count > 1) break;
  }
  return count;
}

}  // namespace

std::uint32_t findIndexOfVertex(const FPoint3& p, Volume* volume, VertexCellMap& cells)
{
  const std::uint32_t key = weldKey(p);
  const std::uint32_t found =
      cells.find(key, [&](std::uint32_t index) { return weldsWith(p, volume->vertices[index].loadedPos); });
  if (found != VertexCellMap::none) return found;
  const std::uint32_t index = static_cast<std::uint32_t>(volume->vertices.size());
  volume->vertices.emplace_back();
  VolumeVertex& vertex = volume->vertices.back();
  vertex.loadedPos = p;
  vertex.worldPos = weldMicrometres(p);
  cells.insert(key, index);
  return index;
}

std::uint32_t findIndexOfVertex(const Point3& p, Volume* volume, VertexCellMap& cells)
{
  const std::uint32_t key = static_cast<std::uint32_t>((p.x + 15) / 30) ^
                            (static_cast<std::uint32_t>((p.y + 15) / 30) << 10) ^
                            (static_cast<std::uint32_t>((p.z + 15) / 30) << 20);
  const std::uint32_t found = cells.find(key, [&](std::uint32_t index) {
    const Point3& q = volume->vertices[index].worldPos;
    const std::int64_t dx = static_cast<std::int64_t>(q.x) - p.x;
    const std::int64_t dy = static_cast<std::int64_t>(q.y) - p.y;
    const std::int64_t dz = static_cast<std::int64_t>(q.z) - p.z;
    return std::abs(dx) <= 30 && std::abs(dy) <= 30 && std::abs(dz) <= 30 && dx * dx + dy * dy + dz * dz <= 900;
  });
  if (found != VertexCellMap::none) return found;
  const std::uint32_t index = static_cast<std::uint32_t>(volume->vertices.size());
  volume->vertices.emplace_back();
  VolumeVertex& vertex = volume->vertices.back();
  vertex.loadedPos = FPoint3(p.x / 1000.0, p.y / 1000.0, p.z / 1000.0);
  vertex.worldPos = p;
  cells.insert(key, index);
  return index;
}

namespace {

void appendFace(Volume* volume, std::uint32_t i1, std::uint32_t i2, std::uint32_t i3)
{
  if (i1 == i2 || i2 == i3 || i1 == i3) return;
  VolumeFace face;
  face.vertexIdx[0] = static_cast<std::int32_t>(i1);
  face.vertexIdx[1] = static_cast<std::int32_t>(i2);
  face.vertexIdx[2] = static_cast<std::int32_t>(i3);
  volume->faces.push_back(face);
}

}  // namespace

void addFace(const FPoint3& p1, const FPoint3& p2, const FPoint3& p3, Volume* volume, VertexCellMap& cells)
{
  const std::uint32_t i1 = findIndexOfVertex(p1, volume, cells);
  const std::uint32_t i2 = findIndexOfVertex(p2, volume, cells);
  const std::uint32_t i3 = findIndexOfVertex(p3, volume, cells);
  appendFace(volume, i1, i2, i3);
}

void addFace(const Point3& p1, const Point3& p2, const Point3& p3, Volume* volume, VertexCellMap& cells)
{
  const std::uint32_t i1 = findIndexOfVertex(p1, volume, cells);
  const std::uint32_t i2 = findIndexOfVertex(p2, volume, cells);
  const std::uint32_t i3 = findIndexOfVertex(p3, volume, cells);
  appendFace(volume, i1, i2, i3);
}

int getFaceIdxWithPoints(int a, int b, int f, const Volume* volume)
{
  const std::vector<VolumeFace>& faces = volume->faces;
  const std::vector<VolumeVertex>& vertices = volume->vertices;
  const auto otherCorner = [](const VolumeFace& face, int a, int b) {
    for (int k = 0; k < 3; ++k) {
      if (face.vertexIdx[k] != a && face.vertexIdx[k] != b) return face.vertexIdx[k];
    }
    return -1;
  };

  // A face uses b exactly when b's list holds it.
  const Volume::FaceRange around = volume->vertexFaces(static_cast<std::size_t>(a));
  int first = -1;
  const int count = facesOnEdge(around, volume->vertexFaces(static_cast<std::size_t>(b)), f, first);
  if (count < 2) return first;

  // Several faces on one edge: take the one reached first when turning about the edge
  // from this face's own side.
  const int o = otherCorner(faces[static_cast<std::size_t>(f)], a, b);
  if (o < 0) return -1;
  struct Vec {
    double x, y, z;
  };
  const auto toVec = [&](int v) {
    const Point3& p = vertices[static_cast<std::size_t>(v)].worldPos;
    return Vec{p.x * 0.001, p.y * 0.001, p.z * 0.001};
  };
  const auto sub = [](Vec p, Vec q) { return Vec{p.x - q.x, p.y - q.y, p.z - q.z}; };
  const auto cross = [](Vec p, Vec q) {
    return Vec{p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
  };
  const auto dot = [](Vec p, Vec q) { return p.x * q.x + p.y * q.y + p.z * q.z; };
  const auto length = [&](Vec p) { return std::sqrt(dot(p, p)); };

  const Vec pa = toVec(a);
  const Vec e = sub(toVec(b), pa);
  const double eLength = length(e);
  const Vec u{e.x / eLength, e.y / eLength, e.z / eLength};
  const Vec n0 = cross(sub(toVec(o), pa), e);

  int result = -1;
  double bound = 1000.0;
  for (const std::uint32_t g : around) {
    if (static_cast<int>(g) == f) continue;
    const VolumeFace& face = faces[g];
    if (face.vertexIdx[0] != b && face.vertexIdx[1] != b && face.vertexIdx[2] != b) continue;
    const int d = otherCorner(face, a, b);
    if (d < 0) continue;
    const Vec n1 = cross(sub(toVec(d), pa), e);
    double angle = std::atan2(static_cast<float>(dot(cross(n0, n1), u)), static_cast<float>(dot(n0, n1)));
    if (angle < 0) angle += 2.0 * M_PI;
    if (std::isnan(angle)) continue;
    // Two faces folded onto each other: reported for whoever repairs the model.
    // Composed first and written in one piece: the neighbours are found on several threads.
    if (angle == 0.0) {
      std::ostringstream line;
      line << length(u) << "; " << length(n1) << ";" << length(n0) << '\n';
      diagnosticError("%s", line.str().c_str());
    }
    if (angle < bound) {
      bound = angle;
      result = static_cast<int>(g);
    }
  }
  return result;
}

void linkVertexFaces(Volume* volume)
{
  const std::vector<VolumeFace>& faces = volume->faces;
  const std::size_t vertexCount = volume->vertices.size();
  Volume::FaceIndexList& start = volume->vertexFaceStart;
  Volume::FaceIndexList& list = volume->vertexFaceList;
  const auto named = [vertexCount](std::int32_t v) { return v >= 0 && static_cast<std::size_t>(v) < vertexCount; };
  const std::size_t shares = LoaderThreads::sharesFor(faces.size(), parallelFaces);

  // First the count of each vertex's faces, then (summed up) the end of its stretch of the
  // list; filling a stretch from its end backwards leaves its start there.
  start.clear();
  list.clear();
  if (shares == 1) {
    start.assign(vertexCount + 1, 0);
    for (const VolumeFace& face : faces) {
      for (const std::int32_t v : face.vertexIdx) {
        if (named(v)) ++start[static_cast<std::size_t>(v)];
      }
    }
    std::uint32_t total = 0;
    for (std::size_t v = 0; v < vertexCount; ++v) start[v] = total += start[v];
    start[vertexCount] = total;
    list.resize(total);
    // Faces come in order, so each stretch, filled backwards, is filled from the last face.
    for (std::size_t f = faces.size(); f-- > 0;) {
      for (int k = 2; k >= 0; --k) {
        const std::int32_t v = faces[f].vertexIdx[k];
        if (named(v)) list[--start[static_cast<std::size_t>(v)]] = static_cast<std::uint32_t>(f);
      }
    }
    return;
  }

  // On several threads each thread owns a range of vertices and goes through the faces,
  // taking only the corners of its own vertices: every stretch is then counted, summed up
  // and filled by one thread, in face order, with no atomic steps and no sorting after.
  // A face mostly uses vertices made close to it, so the faces are first summed up in
  // groups by the lowest and highest vertex they use, and a thread skips the groups that
  // use none of its vertices.
  const std::size_t groups = (faces.size() + facesPerGroup - 1) / facesPerGroup;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> used(groups);  // per group: lowest, highest
  LoaderThreads::reserveLarge(start, vertexCount + 1);
  start.resize(vertexCount + 1);
  LoaderThreads::run(shares, [&](std::size_t share, std::size_t shareCount) {
    const auto [first, end] = LoaderThreads::range(groups, share, shareCount);
    for (std::size_t g = first; g < end; ++g) {
      // Compared unsigned, so a corner that names no vertex widens the group to the end.
      std::uint32_t low = ~0u, high = 0;
      for (std::size_t f = g * facesPerGroup; f < std::min(faces.size(), (g + 1) * facesPerGroup); ++f) {
        for (const std::int32_t v : faces[f].vertexIdx) {
          low = std::min(low, static_cast<std::uint32_t>(v));
          high = std::max(high, static_cast<std::uint32_t>(v));
        }
      }
      used[g] = {low, high};
    }
  });
  // Calls step(f, place) for every corner of face f, faces in order (backwards: from the
  // last face and its last corner), whose vertex lies in [first, first + width), place
  // being the vertex's index from first.
  const auto forCorners = [&](std::size_t first, std::size_t width, bool backwards, auto step) {
    const std::size_t last = first + width - 1;
    for (std::size_t n = 0; n < groups && width > 0; ++n) {
      const std::size_t g = backwards ? groups - 1 - n : n;
      if (used[g].second < first || used[g].first > last) continue;
      const std::size_t low = g * facesPerGroup;
      const std::size_t high = std::min(faces.size(), low + facesPerGroup);
      for (std::size_t m = low; m < high; ++m) {
        const std::size_t f = backwards ? high - 1 - (m - low) : m;
        for (int c = 0; c < 3; ++c) {
          const int k = backwards ? 2 - c : c;
          // Also leaves out corners that name no vertex.
          const std::size_t place = static_cast<std::size_t>(static_cast<std::uint32_t>(faces[f].vertexIdx[k])) - first;
          if (place < width) step(f, place);
        }
      }
    }
  };
  // A few ranges per thread, so that the others take over the ranges of a thread the
  // system stalls, unless that has the faces gone through several times over: a group
  // is gone through once by every range that holds one of its vertices, and faces that
  // use vertices from all over are gone through by every range. Then one per thread.
  const std::size_t threads = LoaderThreads::threadsFor(faces.size(), parallelFaces);
  std::size_t ranges = shares;
  if (vertexCount > 0) {
    std::size_t visits = 0;
    for (const auto& [low, high] : used) {
      const std::size_t from = std::min<std::size_t>(low, vertexCount - 1);
      const std::size_t to = std::min<std::size_t>(high, vertexCount - 1);
      if (from <= to) {
        visits += LoaderThreads::rangeHolding(vertexCount, to, ranges) -
                  LoaderThreads::rangeHolding(vertexCount, from, ranges) + 1;
      }
    }
    if (2 * visits > threads * groups) ranges = threads;
  }
  std::vector<std::uint32_t> before(ranges + 1, 0);  // per range: the corners of the ranges before it
  LoaderThreads::run(ranges, [&](std::size_t share, std::size_t shareCount) {
    const auto [first, end] = LoaderThreads::range(vertexCount, share, shareCount);
    std::uint32_t* const count = start.data() + first;
    std::fill(count, count + (end - first), 0u);
    forCorners(first, end - first, false, [&](std::size_t, std::size_t v) { ++count[v]; });
    std::uint32_t total = 0;
    for (std::size_t v = 0; v < end - first; ++v) count[v] = total += count[v];
    before[share + 1] = total;
  });
  for (std::size_t share = 0; share < ranges; ++share) before[share + 1] += before[share];
  const std::uint32_t total = before[ranges];
  start[vertexCount] = total;
  LoaderThreads::reserveLarge(list, total);
  list.resize(total);
  LoaderThreads::run(ranges, [&](std::size_t share, std::size_t shareCount) {
    const auto [first, end] = LoaderThreads::range(vertexCount, share, shareCount);
    std::uint32_t* const place = start.data() + first;
    for (std::size_t v = 0; v < end - first; ++v) place[v] += before[share];
    // Each stretch, filled backwards from the last face, ends up in face order.
    forCorners(first, end - first, true,
               [&](std::size_t f, std::size_t v) { list[--place[v]] = static_cast<std::uint32_t>(f); });
  });
}

void setFaceNeighbours(std::size_t f, Volume* volume)
{
  VolumeFace& face = volume->faces[f];
  const int self = static_cast<int>(f);
  Volume::FaceRange around[3];
  for (int k = 0; k < 3; ++k) around[k] = volume->vertexFaces(static_cast<std::size_t>(face.vertexIdx[k]));
  for (int k = 0; k < 3; ++k) {
    // The one face on the edge, found as getFaceIdxWithPoints finds it; an edge of several
    // faces is left to it.
    int found = -1;
    const int count = facesOnEdge(around[k], around[(k + 1) % 3], self, found);
    face.neighborIdx[k] =
        count > 1 ? getFaceIdxWithPoints(face.vertexIdx[k], face.vertexIdx[(k + 1) % 3], self, volume) : found;
  }
}

void updateFaceTouching(Volume* volume)
{
  linkVertexFaces(volume);
  for (std::size_t j = 0; j < volume->faces.size(); ++j) setFaceNeighbours(j, volume);
}

bool hasHole(const Volume* volume)
{
  const std::vector<VolumeFace>& faces = volume->faces;
  const auto open = [&](bool found, std::size_t first, std::size_t end) {
    for (std::size_t j = first; !found && j < end; ++j) {
      const VolumeFace& face = faces[j];
      found = face.neighborIdx[0] == -1 || face.neighborIdx[1] == -1 || face.neighborIdx[2] == -1;
    }
    return found;
  };
  // A closed model, the common case, has every face looked at: on every thread.
  return LoaderThreads::foldInOrder(faces.size(), parallelFaces, false, open, [](bool a, bool b) { return a || b; });
}

namespace {

// The signed volume of the prism between a face and z = 0, cubic millimetres; 0 for a
// face whose sides make no triangle in rounding.
double volumeUnder(const Volume* volume, const VolumeFace& face)
{
  const FPoint3& p0 = volume->vertices[static_cast<std::size_t>(face.vertexIdx[0])].loadedPos;
  const FPoint3& p1 = volume->vertices[static_cast<std::size_t>(face.vertexIdx[1])].loadedPos;
  const FPoint3& p2 = volume->vertices[static_cast<std::size_t>(face.vertexIdx[2])].loadedPos;
  const auto side = [](const FPoint3& a, const FPoint3& b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
  };
  const double l01 = side(p0, p1);
  const double l12 = side(p1, p2);
  const double l20 = side(p2, p0);
  const double h = (l01 + l12 + l20) / 2.0;
  const double area2 = (h - l01) * (h - l12) * (h - l20) * h;
  if (area2 < 0.0) return 0.0;
  const double sign = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x) > 0.0 ? 1.0 : -1.0;
  return sign * std::sqrt(area2) * (p0.z + p1.z + p2.z) / 3.0;
}

}  // namespace

double calcVolume(const Volume* volume)
{
  const std::vector<VolumeFace>& faces = volume->faces;
  // The terms are found on every thread and added up here in face order, since the
  // rounding of the sum depends on its order. Adding the 0 of a skipped face changes
  // nothing: a sum that starts at 0 is never -0. The terms' room is left unfilled (every
  // term is written before it is added), so its pages are first touched by the threads.
  LoaderThreads::Scratch<double> terms;
  terms.reserve(faces.size());
  LoaderThreads::run(LoaderThreads::sharesFor(faces.size(), parallelFaces), [&](std::size_t share, std::size_t shares) {
    const auto [first, end] = LoaderThreads::range(faces.size(), share, shares);
    for (std::size_t j = first; j < end; ++j) terms[j] = volumeUnder(volume, faces[j]);
  });
  double total = 0.0;
  for (std::size_t j = 0; j < faces.size(); ++j) total += terms[j];
  return total;
}

void flipFaceNormal(Volume* volume)
{
  for (VolumeFace& face : volume->faces) {
    std::swap(face.vertexIdx[1], face.vertexIdx[2]);
    std::swap(face.neighborIdx[0], face.neighborIdx[2]);
  }
}

double cornerAngle(const FPoint3& a, const FPoint3& b, const FPoint3& c)
{
  const auto distance = [](const FPoint3& p, const FPoint3& q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
  };
  if (distance(a, b) == 0.0 || distance(a, c) == 0.0) return 0.0;
  return std::fabs((std::atan2(c.y - a.y, c.x - a.x) - std::atan2(b.y - a.y, b.x - a.x)) * 180.0 / M_PI);
}

namespace {

// The rank of a corner in the ear order. The corners used to be scanned in polygon order,
// each taking over when its angle was below the best one's angle rounded to single
// precision. So the smallest rounded angle wins; among corners of that rounded angle, the
// last one whose exact angle lies below the rounded value, or else the first one.
struct EarRank {
  float rounded;       // the angle rounded to single precision
  bool above;          // the exact angle is not below the rounded one
  std::int64_t order;  // position in the polygon, negated for corners below their rounded angle
  std::uint32_t corner;
  std::uint32_t version;  // the corner's version when ranked; older ranks are stale

  // Reversed, for a heap whose top is the next ear.
  bool operator<(const EarRank& other) const
  {
    if (rounded != other.rounded) return rounded > other.rounded;
    if (above != other.above) return above;
    return order > other.order;
  }
};

// Ranks corner i of a polygon, whose neighbours after and before it lie at b and c; false
// when its angle is not a number, which leaves the corner out of the ear order.
bool rankCorner(const FPoint3& a, const FPoint3& b, const FPoint3& c, std::uint32_t i, std::uint32_t version,
                EarRank& rank)
{
  const double angle = cornerAngle(a, b, c);
  if (std::isnan(angle)) return false;
  const float rounded = static_cast<float>(angle);
  const bool above = !(angle < rounded);
  rank = EarRank{rounded, above, above ? std::int64_t(i) : -std::int64_t(i), i, version};
  return true;
}

}  // namespace

void splitPolygon(const std::vector<std::int32_t>& corners, const std::vector<FPoint3>& points,
                  std::vector<VolumeFace>& faces)
{
  const std::size_t n = corners.size();
  if (n < 3) return;
  if (n == 3) {
    // A triangle is its own one face, starting at the corner the ear order puts first:
    // found without the lists a polygon's ears need, as most faces of a file are triangles.
    bool ranked = false;
    EarRank first{};
    for (std::uint32_t i = 0; i < 3; ++i) {
      EarRank rank;
      if (!rankCorner(points[static_cast<std::size_t>(corners[i])],
                      points[static_cast<std::size_t>(corners[(i + 1) % 3])],
                      points[static_cast<std::size_t>(corners[(i + 2) % 3])], i, 0, rank))
        continue;
      if (!ranked || first < rank) first = rank;
      ranked = true;
    }
    const std::uint32_t ear = ranked ? first.corner : 0;
    VolumeFace triangle;
    triangle.vertexIdx[0] = corners[ear];
    triangle.vertexIdx[1] = corners[(ear + 1) % 3];
    triangle.vertexIdx[2] = corners[(ear + 2) % 3];
    faces.push_back(triangle);
    return;
  }
  // The remaining corners as a ring in polygon order; the first remaining corner is the
  // lowest position left.
  // The three per-corner lists share one block: one allocation instead of three, and GCC
  // 12 at -O3 misreads the frees of three separate vectors here (-Wfree-nonheap-object).
  std::vector<std::uint32_t> lists(3 * n, 0);
  std::uint32_t* const next = lists.data();
  std::uint32_t* const previous = next + n;
  std::uint32_t* const version = previous + n;
  for (std::size_t i = 0; i < n; ++i) {
    next[i] = static_cast<std::uint32_t>((i + 1) % n);
    previous[i] = static_cast<std::uint32_t>((i + n - 1) % n);
  }
  std::vector<EarRank> heap;
  heap.reserve(3 * n);
  const auto rank = [&](std::uint32_t i) {
    const FPoint3& a = points[static_cast<std::size_t>(corners[i])];
    const FPoint3& b = points[static_cast<std::size_t>(corners[next[i]])];
    const FPoint3& c = points[static_cast<std::size_t>(corners[previous[i]])];
    EarRank ranked;
    if (!rankCorner(a, b, c, i, ++version[i], ranked)) return;
    heap.push_back(ranked);
    std::push_heap(heap.begin(), heap.end());
  };
  for (std::uint32_t i = 0; i < n; ++i) rank(i);

  const auto face = [&](std::uint32_t p0, std::uint32_t p1, std::uint32_t p2) {
    VolumeFace triangle;
    triangle.vertexIdx[0] = corners[p0];
    triangle.vertexIdx[1] = corners[p1];
    triangle.vertexIdx[2] = corners[p2];
    faces.push_back(triangle);
  };
  std::vector<bool> removed(n, false);
  std::uint32_t first = 0;
  std::size_t left = n;
  while (left >= 3) {
    while (!heap.empty() && (removed[heap.front().corner] || heap.front().version != version[heap.front().corner])) {
      std::pop_heap(heap.begin(), heap.end());
      heap.pop_back();
    }
    if (heap.empty()) {
      face(first, next[first], next[next[first]]);
      return;
    }
    const std::uint32_t ear = heap.front().corner;
    std::pop_heap(heap.begin(), heap.end());
    heap.pop_back();
    const std::uint32_t after = next[ear];
    const std::uint32_t before = previous[ear];
    face(ear, after, before);
    removed[ear] = true;
    next[before] = after;
    previous[after] = before;
    if (ear == first) first = after;
    if (--left < 3) break;
    rank(before);
    rank(after);
  }
}

}  // namespace MeshTopology
