#include "model/TriangleWelder.h"

#include "model/LoaderThreads.h"
#include "model/MeshTopology.h"
#include "model/Volume.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

namespace {

constexpr std::uint32_t none = VertexCellMap::none;
// The words of the scratch table a corner takes, and those the weld keeps per corner.
constexpr std::size_t cornerWords = sizeof(FPoint3) / sizeof(std::uint32_t);
constexpr std::size_t wordsPerCorner = 5;
static_assert(sizeof(FPoint3) % sizeof(std::uint32_t) == 0 && alignof(FPoint3) <= alignof(std::max_align_t),
              "corners lie at the front of the word table");

// The share that welds a key. Fibonacci hashing on the high bits, so that the cell table
// of a share, which hashes the key's low bits, still spreads its keys.
std::size_t shareOf(std::uint32_t key, std::size_t shares)
{
  return static_cast<std::size_t>((static_cast<std::uint64_t>(key * 0x9E3779B1u) * shares) >> 32);
}

std::size_t powerOfTwoAtLeast(std::size_t n)
{
  std::size_t size = 16;
  while (size < n) size *= 2;
  return size;
}

}  // namespace

TriangleWelder::TriangleWelder(Volume* volume)
    : volume(volume), shares(LoaderThreads::sharesFor(parallelCorners, parallelCorners))
{
}

void TriangleWelder::reserve(std::size_t triangles, std::size_t vertexCount)
{
  LoaderThreads::reserveLarge(volume->faces, triangles);
  LoaderThreads::reserveLarge(volume->vertices, vertexCount);
  if (shares.size() == 1) {
    serialCells.reserve(triangles / 2);
    return;
  }
  for (const Share& share : shares) {
    if (share.entryCount > 0) return;  // welding has begun
  }
  // A closed mesh has about half as many vertices as triangles; the keys never share out
  // evenly, so each share gets a quarter more entries than its part. The table is sized
  // for the share's part at most half full: a share given more keys grows its table,
  // but tables sized for the most any share gets would be mostly fresh memory never used.
  const std::size_t part = triangles / 2 / shares.size() + 64;
  const std::size_t entryRoom = part * 5 / 4;
  const std::size_t slotCount = powerOfTwoAtLeast(2 * part);
  const std::size_t words = 2 * slotCount + 2 * entryRoom;
  pool.reserve(words * shares.size());
  for (std::size_t s = 0; s < shares.size(); ++s) {
    Share& share = shares[s];
    share.table = pool.data() + s * words;
    share.slotCount = slotCount;
    share.entries = share.table + 2 * slotCount;
    share.entryRoom = entryRoom;
  }
  // Every slot starts free, each share's table freed on a thread of its own; the entries'
  // words are written before they are read.
  LoaderThreads::run(3 * triangles < parallelCorners ? 1 : shares.size(), [&](std::size_t piece, std::size_t pieces) {
    for (std::size_t s = piece; s < shares.size(); s += pieces)
      std::fill(shares[s].table, shares[s].table + 2 * slotCount, none);
  });
}

void TriangleWelder::growSlots(Share& share)
{
  const std::size_t slotCount = std::max<std::size_t>(16, 2 * share.slotCount);
  std::vector<std::uint32_t> grown(2 * slotCount);
  for (std::size_t i = 0; i < slotCount; ++i) grown[2 * i + 1] = none;
  const std::size_t mask = slotCount - 1;
  for (std::size_t i = 0; i < share.slotCount; ++i) {
    if (share.table[2 * i + 1] == none) continue;
    const std::uint32_t key = share.table[2 * i];
    std::size_t j = VertexCellMap::spread(key) & mask;
    while (grown[2 * j + 1] != none) j = (j + 1) & mask;
    grown[2 * j] = key;
    grown[2 * j + 1] = share.table[2 * i + 1];
  }
  share.ownTable.swap(grown);
  share.table = share.ownTable.data();
  share.slotCount = slotCount;
}

void TriangleWelder::growEntries(Share& share)
{
  const std::size_t room = std::max<std::size_t>(64, 2 * share.entryRoom);
  std::vector<std::uint32_t> grown(2 * room);
  std::copy(share.entries, share.entries + 2 * share.entryCount, grown.begin());
  share.ownEntries.swap(grown);
  share.entries = share.ownEntries.data();
  share.entryRoom = room;
}

std::uint32_t TriangleWelder::weld(Share& share, std::uint32_t key, const FPoint3& p, std::uint32_t c,
                                   const FPoint3* corners, bool& made)
{
  if (2 * (share.cells + 1) > share.slotCount) growSlots(share);
  const std::size_t mask = share.slotCount - 1;
  std::size_t i = VertexCellMap::spread(key) & mask;
  while (share.table[2 * i + 1] != none && share.table[2 * i] != key) i = (i + 1) & mask;
  std::uint32_t last = none;
  for (std::uint32_t e = share.table[2 * i + 1]; e != none; e = share.entries[2 * e]) {
    const std::uint32_t owner = share.entries[2 * e + 1];
    const FPoint3& q = e < share.blockFirst ? volume->vertices[owner].loadedPos : corners[owner];
    if (MeshTopology::weldsWith(p, q)) {
      made = false;
      return e;
    }
    last = e;
  }
  if (share.entryCount == share.entryRoom) growEntries(share);
  const std::uint32_t e = static_cast<std::uint32_t>(share.entryCount++);
  share.entries[2 * e] = none;
  share.entries[2 * e + 1] = c;
  if (last == none) {
    share.table[2 * i] = key;
    share.table[2 * i + 1] = e;
    ++share.cells;
  } else {
    share.entries[2 * last] = e;
  }
  made = true;
  return e;
}

void TriangleWelder::prefetchSlot(const Share& share, std::uint32_t key)
{
  if (share.slotCount == 0) return;
  __builtin_prefetch(&share.table[2 * (VertexCellMap::spread(key) & (share.slotCount - 1))]);
}

void TriangleWelder::prefetchCell(const Share& share, std::uint32_t key, const FPoint3* corners,
                                  std::size_t count) const
{
  if (share.slotCount == 0) return;
  const std::uint32_t* slot = &share.table[2 * (VertexCellMap::spread(key) & (share.slotCount - 1))];
  if (slot[1] == none || slot[0] != key) return;
  const std::uint32_t owner = share.entries[2 * slot[1] + 1];
  if (slot[1] < share.blockFirst) {
    if (owner < volume->vertices.size()) __builtin_prefetch(&volume->vertices[owner].loadedPos);
  } else if (owner < count) {
    __builtin_prefetch(&corners[owner]);
  }
}

FPoint3* TriangleWelder::cornerRoom(std::size_t count, std::size_t kept)
{
  if (count > cornerCapacity) {
    // Corners at the front, so that growing keeps the kept ones; on one thread the weld
    // needs no words of its own.
    work.grow((cornerWords + (shares.size() == 1 ? 0 : wordsPerCorner)) * count, cornerWords * kept);
    cornerCapacity = count;
  }
  return reinterpret_cast<FPoint3*>(work.data());
}

void TriangleWelder::addTriangles(std::size_t count)
{
  const FPoint3* const corners = reinterpret_cast<const FPoint3*>(work.data());
  if (shares.size() == 1) {
    // On one thread the corners are welded one by one: the passes that share the weld out
    // would only add work there.
    for (std::size_t c = 0; c + 2 < count; c += 3)
      MeshTopology::addFace(corners[c], corners[c + 1], corners[c + 2], volume, serialCells);
    return;
  }
  // Every word of a corner is written before it is read.
  std::uint32_t* const keys = work.data() + cornerWords * cornerCapacity;
  std::uint32_t* const matches = keys + count;       // the vertex, the creating corner of this block, or none
  std::uint32_t* const madeHere = keys + 2 * count;  // the match is a corner of this block
  std::uint32_t* const vertexOf = keys + 3 * count;  // the corner's vertex index
  std::uint32_t* const byShare = keys + 4 * count;   // the corners, share after share, each in file order

  // Each range of corners counts its corners per share; the ranges then put their corners
  // in place, after those of the earlier shares and of the same share's earlier ranges.
  const std::size_t pieces = LoaderThreads::sharesFor(count, parallelCorners);
  const std::size_t shareCount = shares.size();
  std::vector<std::size_t> place(pieces * shareCount, 0);  // per piece and share
  LoaderThreads::run(pieces, [&](std::size_t piece, std::size_t pieceCount) {
    const auto [first, end] = LoaderThreads::range(count, piece, pieceCount);
    std::size_t* const mine = place.data() + piece * shareCount;
    for (std::size_t c = first; c < end; ++c) {
      keys[c] = MeshTopology::weldKey(corners[c]);
      ++mine[shareOf(keys[c], shareCount)];
    }
  });
  std::vector<std::size_t> shareStart(shareCount + 1, 0);
  std::size_t placed = 0;
  for (std::size_t s = 0; s < shareCount; ++s) {
    shareStart[s] = placed;
    for (std::size_t t = 0; t < pieces; ++t) {
      const std::size_t n = place[t * shareCount + s];
      place[t * shareCount + s] = placed;
      placed += n;
    }
  }
  shareStart[shareCount] = placed;
  LoaderThreads::run(pieces, [&](std::size_t piece, std::size_t pieceCount) {
    const auto [first, end] = LoaderThreads::range(count, piece, pieceCount);
    std::size_t* const mine = place.data() + piece * shareCount;
    for (std::size_t c = first; c < end; ++c)
      byShare[mine[shareOf(keys[c], shareCount)]++] = static_cast<std::uint32_t>(c);
  });

  // New vertices are numbered later in corner order, in ranges of whole triangles, one range
  // per piece; the weld counts what each share makes in each range on the way.
  const std::size_t triangles = count / 3;
  const auto rangeOf = [&](std::size_t c) -> std::size_t {
    if (triangles == 0) return 0;
    // Corners after the last whole triangle go with the last range, as cornersOf has them.
    return LoaderThreads::rangeHolding(triangles, std::min(c / 3, triangles - 1), pieces);
  };
  std::vector<std::size_t> madePerRange(shareCount * pieces, 0);  // per share and range

  // The corners of each share are welded in corner order: against the vertices of earlier
  // blocks (numbered) and the corners of this block that made a new vertex before it
  // (numbered after this pass).
  LoaderThreads::run(pieces == 1 ? 1 : shareCount, [&](std::size_t piece, std::size_t pieceCount) {
    for (std::size_t s = piece; s < shareCount; s += pieceCount) {
      Share& share = shares[s];
      std::size_t* const made = madePerRange.data() + s * pieces;
      share.blockFirst = share.entryCount;
      const std::size_t end = shareStart[s + 1];
      for (std::size_t k = shareStart[s]; k < end; ++k) {
        // What a corner compares with lies anywhere in memory: the corner's own key and
        // position, then its table slot, then its cell's first vertex are asked for some
        // corners ahead, each stage once the one before it has arrived.
        if (k + 24 < end) {
          const std::uint32_t ahead = byShare[k + 24];
          __builtin_prefetch(&keys[ahead]);
          __builtin_prefetch(&corners[ahead]);
        }
        if (k + 16 < end) prefetchSlot(share, keys[byShare[k + 16]]);
        if (k + 8 < end) prefetchCell(share, keys[byShare[k + 8]], corners, count);
        const std::uint32_t c = byShare[k];
        bool created = false;
        const std::uint32_t e = weld(share, keys[c], corners[c], c, corners, created);
        if (created) {
          matches[c] = none;
          ++made[rangeOf(c)];
        } else {
          matches[c] = share.entries[2 * e + 1];
          madeHere[c] = e >= share.blockFirst ? 1 : 0;
        }
      }
    }
  });

  // New vertices are numbered in corner order, as the one-by-one weld creates them, and
  // faces kept in triangle order. Each piece is one range of whole triangles (rangeOf's):
  // it numbers what it makes after what the ranges before it make.
  const auto cornersOf = [&](std::size_t piece, std::size_t pieceCount) {
    const auto [first, end] = LoaderThreads::range(triangles, piece, pieceCount);
    return std::pair<std::size_t, std::size_t>(3 * first, piece + 1 == pieceCount ? count : 3 * end);
  };
  std::vector<std::size_t> before(pieces + 1, 0);  // per range: what the earlier ranges make
  for (std::size_t s = 0; s < shareCount; ++s) {
    for (std::size_t p = 0; p < pieces; ++p) before[p + 1] += madePerRange[s * pieces + p];
  }
  std::vector<VolumeVertex>& vertices = volume->vertices;
  before[0] = vertices.size();
  std::partial_sum(before.begin(), before.end(), before.begin());
  LoaderThreads::growLarge(vertices, before[pieces]);
  LoaderThreads::prefaultRoom(vertices, before[pieces] - vertices.size());
  vertices.resize(before[pieces]);
  LoaderThreads::run(pieces, [&](std::size_t piece, std::size_t pieceCount) {
    const auto [first, end] = cornersOf(piece, pieceCount);
    std::size_t made = before[piece];
    for (std::size_t c = first; c < end; ++c) {
      if (matches[c] == none) {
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
  LoaderThreads::run(pieces, [&](std::size_t piece, std::size_t pieceCount) {
    const auto [first, end] = cornersOf(piece, pieceCount);
    for (std::size_t c = first; c < end; ++c) {
      if (matches[c] != none && madeHere[c]) vertexOf[c] = vertexOf[matches[c]];
    }
    std::size_t faceCount = 0;
    for (std::size_t c = first; c + 2 < end; c += 3) faceCount += kept(c) ? 1 : 0;
    before[piece + 1] = faceCount;
    // The entries this block made name their vertex from now on.
    for (std::size_t s = piece; s < shareCount; s += pieceCount) {
      Share& share = shares[s];
      for (std::size_t e = share.blockFirst; e < share.entryCount; ++e)
        share.entries[2 * e + 1] = vertexOf[share.entries[2 * e + 1]];
      share.blockFirst = share.entryCount;
    }
  });

  std::vector<VolumeFace>& faces = volume->faces;
  before[0] = faces.size();
  std::partial_sum(before.begin(), before.end(), before.begin());
  LoaderThreads::growLarge(faces, before[pieces]);
  LoaderThreads::prefaultRoom(faces, before[pieces] - faces.size());
  faces.resize(before[pieces]);
  LoaderThreads::run(pieces, [&](std::size_t piece, std::size_t pieceCount) {
    const auto [first, end] = cornersOf(piece, pieceCount);
    std::size_t f = before[piece];
    for (std::size_t c = first; c + 2 < end; c += 3) {
      if (!kept(c)) continue;
      VolumeFace& face = faces[f++];
      face.vertexIdx[0] = static_cast<std::int32_t>(vertexOf[c]);
      face.vertexIdx[1] = static_cast<std::int32_t>(vertexOf[c + 1]);
      face.vertexIdx[2] = static_cast<std::int32_t>(vertexOf[c + 2]);
    }
  });
}
