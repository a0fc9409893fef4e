#include "model/TriangleWelder.h"

#include "model/LoaderThreads.h"
#include "model/MeshTopology.h"
#include "model/Volume.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The share that welds a key. Fibonacci hashing on the high bits, so that the cell table
// of a share, which hashes the key's low bits, still spreads its keys.
std::size_t shareOf(std::uint32_t key, std::size_t shares)
{
  return static_cast<std::size_t>((static_cast<std::uint64_t>(key * 0x9E3779B1u) * shares) >> 32);
}

}  // namespace

TriangleWelder::TriangleWelder(Volume* volume)
    : volume(volume), shares(LoaderThreads::threadsFor(parallelCorners, parallelCorners))
{
}

void TriangleWelder::reserve(std::size_t triangles)
{
  // A closed mesh has about half as many vertices as triangles; the keys never share out
  // evenly, so each share's lists get a quarter more than its part, lest they reallocate
  // (and fault in their pages again) near the end. The cell table is at most half full, so
  // it has that room already.
  const std::size_t perShare = triangles / 2 / shares.size();
  for (Share& share : shares) {
    share.cells.reserve(perShare);
    share.cells.reserveVertices(perShare * 5 / 4 + 64);
    share.positions.reserve(perShare * 5 / 4 + 64);
    share.vertex.reserve(perShare * 5 / 4 + 64);
  }
}

void TriangleWelder::addTriangles(const std::vector<FPoint3>& corners)
{
  const std::size_t count = corners.size();
  if (shares.size() == 1) {
    // On one thread the corners are welded one by one, faces linked as they come: the
    // passes that share the weld out would only add work there.
    for (std::size_t c = 0; c + 2 < count; c += 3)
      MeshTopology::addFace(corners[c], corners[c + 1], corners[c + 2], volume, shares.front().cells);
    return;
  }
  LoaderThreads::reserveLarge(keys, count);
  LoaderThreads::reserveLarge(matches, count);
  LoaderThreads::reserveLarge(madeHere, count);
  LoaderThreads::reserveLarge(vertexOf, count);
  keys.resize(count);
  matches.resize(count);
  madeHere.resize(count);
  vertexOf.resize(count);
  // Each thread welds the corners of its shares' keys in corner order: against the
  // vertices of earlier blocks (numbered) and the corners of this block that made a new
  // vertex before it (numbered after this pass).
  const std::size_t threads = LoaderThreads::threadsFor(count, parallelCorners);
  LoaderThreads::run(threads, [&](std::size_t thread, std::size_t threadCount) {
    const auto [first, end] = LoaderThreads::range(count, thread, threadCount);
    for (std::size_t c = first; c < end; ++c) keys[c] = MeshTopology::weldKey(corners[c]);
  });
  LoaderThreads::run(threads, [&](std::size_t thread, std::size_t threadCount) {
    for (std::size_t s = thread; s < shares.size(); s += threadCount) shares[s].creators.clear();
    for (std::size_t c = 0; c < count; ++c) {
      const std::size_t s = shareOf(keys[c], shares.size());
      if (s % threadCount != thread) continue;
      Share& share = shares[s];
      const FPoint3& p = corners[c];
      const std::uint32_t entry =
          share.cells.find(keys[c], [&](std::uint32_t e) { return MeshTopology::weldsWith(p, share.positions[e]); });
      if (entry == VertexCellMap::none) {
        const std::uint32_t made = static_cast<std::uint32_t>(share.positions.size());
        share.positions.push_back(p);
        share.vertex.push_back(VertexCellMap::none);
        share.creators.push_back(static_cast<std::uint32_t>(c));
        share.cells.insert(keys[c], made);
        matches[c] = VertexCellMap::none;
      } else if (share.vertex[entry] != VertexCellMap::none) {
        matches[c] = share.vertex[entry];
        madeHere[c] = 0;
      } else {
        matches[c] = share.creators[entry - (share.positions.size() - share.creators.size())];
        madeHere[c] = 1;
      }
    }
  });

  // New vertices are numbered in corner order, as the one-by-one weld creates them, and
  // faces kept in triangle order. Each thread takes one range of whole triangles, counts
  // what it makes, and numbers it after what the ranges before it make.
  const std::size_t triangles = count / 3;
  const auto cornersOf = [&](std::size_t thread, std::size_t threadCount) {
    const auto [first, end] = LoaderThreads::range(triangles, thread, threadCount);
    return std::pair<std::size_t, std::size_t>(3 * first, thread + 1 == threadCount ? count : 3 * end);
  };
  std::vector<std::size_t> before(threads + 1, 0);  // per range: what the earlier ranges make
  LoaderThreads::run(threads, [&](std::size_t thread, std::size_t threadCount) {
    const auto [first, end] = cornersOf(thread, threadCount);
    before[thread + 1] =
        static_cast<std::size_t>(std::count(matches.begin() + static_cast<std::ptrdiff_t>(first),
                                            matches.begin() + static_cast<std::ptrdiff_t>(end), VertexCellMap::none));
  });
  std::vector<VolumeVertex>& vertices = volume->vertices;
  before[0] = vertices.size();
  std::partial_sum(before.begin(), before.end(), before.begin());
  vertices.resize(before[threads]);
  LoaderThreads::run(threads, [&](std::size_t thread, std::size_t threadCount) {
    const auto [first, end] = cornersOf(thread, threadCount);
    std::size_t made = before[thread];
    for (std::size_t c = first; c < end; ++c) {
      if (matches[c] == VertexCellMap::none) {
        vertexOf[c] = static_cast<std::uint32_t>(made);
        VolumeVertex& vertex = vertices[made++];
        vertex.loadedPos = corners[c];
        vertex.worldPos = MeshTopology::weldMicrometres(corners[c]);
      } else if (!madeHere[c]) {
        vertexOf[c] = matches[c];
      }
    }
  });
  // A corner welded to a new vertex of this block takes the number its creator got, in
  // whatever range that lies; then the faces of the range are counted.
  const auto kept = [&](std::size_t c) {
    const std::uint32_t i1 = vertexOf[c], i2 = vertexOf[c + 1], i3 = vertexOf[c + 2];
    return i1 != i2 && i2 != i3 && i1 != i3;
  };
  std::fill(before.begin(), before.end(), 0);
  LoaderThreads::run(threads, [&](std::size_t thread, std::size_t threadCount) {
    const auto [first, end] = cornersOf(thread, threadCount);
    for (std::size_t c = first; c < end; ++c) {
      if (matches[c] != VertexCellMap::none && madeHere[c]) vertexOf[c] = vertexOf[matches[c]];
    }
    std::size_t faceCount = 0;
    for (std::size_t c = first; c + 2 < end; c += 3) faceCount += kept(c) ? 1 : 0;
    before[thread + 1] = faceCount;
  });
  for (Share& share : shares) {
    const std::size_t first = share.positions.size() - share.creators.size();
    for (std::size_t k = 0; k < share.creators.size(); ++k) share.vertex[first + k] = vertexOf[share.creators[k]];
  }

  std::vector<VolumeFace>& faces = volume->faces;
  before[0] = faces.size();
  std::partial_sum(before.begin(), before.end(), before.begin());
  faces.resize(before[threads]);
  LoaderThreads::run(threads, [&](std::size_t thread, std::size_t threadCount) {
    const auto [first, end] = cornersOf(thread, threadCount);
    std::size_t f = before[thread];
    for (std::size_t c = first; c + 2 < end; c += 3) {
      if (!kept(c)) continue;
      VolumeFace& face = faces[f++];
      face.vertexIdx[0] = static_cast<std::int32_t>(vertexOf[c]);
      face.vertexIdx[1] = static_cast<std::int32_t>(vertexOf[c + 1]);
      face.vertexIdx[2] = static_cast<std::int32_t>(vertexOf[c + 2]);
    }
  });
}

void TriangleWelder::linkFaces()
{
  if (shares.size() == 1) return;  // linked while welding
  std::vector<VolumeVertex>& vertices = volume->vertices;
  const std::vector<VolumeFace>& faces = volume->faces;
  // Each thread fills the face lists of one range of vertices, walking the faces in order.
  LoaderThreads::run(LoaderThreads::threadsFor(faces.size(), parallelCorners),
                     [&](std::size_t thread, std::size_t threads) {
                       const auto [low, high] = LoaderThreads::range(vertices.size(), thread, threads);
                       std::vector<std::uint32_t> uses(high - low, 0);
                       for (const VolumeFace& face : faces) {
                         for (const std::int32_t v : face.vertexIdx) {
                           const std::size_t u = static_cast<std::size_t>(v);
                           if (u >= low && u < high) ++uses[u - low];
                         }
                       }
                       for (std::size_t v = low; v < high; ++v) vertices[v].vertexFaces.reserve(uses[v - low]);
                       for (std::size_t f = 0; f < faces.size(); ++f) {
                         for (const std::int32_t v : faces[f].vertexIdx) {
                           const std::size_t u = static_cast<std::size_t>(v);
                           if (u >= low && u < high) vertices[u].vertexFaces.push_back(static_cast<std::uint32_t>(f));
                         }
                       }
                     });
}
