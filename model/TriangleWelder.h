#pragma once

#include "model/FPoint3.h"
#include "model/LoaderThreads.h"
#include "model/VertexCellMap.h"

#include <cstdint>
#include <vector>

class Volume;

// Welds triangle corners into a model's shared vertices on every thread OpenMP is set to,
// with the same vertices and faces, in the same order, as welding the corners one by one
// with MeshTopology::addFace.
//
// Welding a corner looks only at the earlier corners of its own cell key, so the corners
// are shared out by key: the corners of a block are first sorted by share (stably, so each
// share's corners stay in file order), then the corners of each share are welded, a few
// shares per thread, telling for every corner the earlier corner whose vertex it takes,
// or that it makes a new one. A short pass in file order then numbers the new vertices as
// the one-by-one weld creates them. Corners come in blocks (any number of whole
// triangles), so that only one block of them is held at a time.
class TriangleWelder {
public:
  // Fewer corners than this are welded on the calling thread alone.
  static constexpr std::size_t parallelCorners = 8192;

  // Welds into volume, whose vertex and face lists must be empty.
  explicit TriangleWelder(Volume* volume);

  // Makes room for about this many triangles and vertices in the model's lists and the
  // weld cells of every share; only before the first block.
  void reserve(std::size_t triangles, std::size_t vertexCount);
  // Room for the next block of count corners, three per triangle in order, keeping the
  // first kept corners written there before; valid until the next call. The corners and
  // the weld's own words per corner share one scratch table, so a block takes one stretch
  // of fresh memory instead of two.
  FPoint3* cornerRoom(std::size_t count, std::size_t kept);
  // Welds the first count corners of the room and appends every face whose three corners
  // weld to three different vertices.
  void addTriangles(std::size_t count);

private:
  // The weld cells of the keys one share owns: an open-addressing table from cell key to
  // the share's first entry of that key, and per entry (one per vertex the share's corners
  // made) the next entry of the same key and the vertex. All shares start in one stretch
  // of memory each within pool, so that filling them costs a few large pages instead of
  // thousands of small ones; a share that outgrows its stretch moves to storage of its own.
  struct Share {
    std::uint32_t* table = nullptr;    // two words per slot: cell key, first entry (none: free)
    std::size_t slotCount = 0;         // a power of two, at most half of them used
    std::size_t cells = 0;             // slots in use
    std::uint32_t* entries = nullptr;  // two words per entry: next entry of its key (none: last), vertex
    std::size_t entryCount = 0;
    std::size_t entryRoom = 0;
    // Entries from here on were made by the current block; until the block's vertices are
    // numbered, their second word is the corner that made them.
    std::size_t blockFirst = 0;
    std::vector<std::uint32_t> ownTable;  // storage once the stretch of the pool is outgrown
    std::vector<std::uint32_t> ownEntries;
  };

  // The entry of share whose vertex corner c (at p, of cell key) welds to, made new when
  // there is none; made tells which.
  std::uint32_t weld(Share& share, std::uint32_t key, const FPoint3& p, std::uint32_t c, const FPoint3* corners,
                     bool& made);
  // Ask for the memory a later weld of key reads: its table slot, and (once the slot has
  // arrived) the position of its cell's first vertex. Only hints; nothing is changed.
  static void prefetchSlot(const Share& share, std::uint32_t key);
  void prefetchCell(const Share& share, std::uint32_t key, const FPoint3* corners, std::size_t count) const;
  static void growSlots(Share& share);
  static void growEntries(Share& share);

  Volume* volume;
  std::vector<Share> shares;
  LoaderThreads::Scratch<std::uint32_t> pool;  // the first storage of every share
  VertexCellMap serialCells;                   // the one-by-one weld's cells, on one thread
  // The corners of the current block (six words each), then five words per corner: its
  // cell key; the vertex, the creating corner of this block, or none; whether the match
  // is a corner of this block; its vertex; and, in a separate order, the block's corners
  // sorted by share.
  LoaderThreads::Scratch<std::uint32_t> work;
  std::size_t cornerCapacity = 0;  // corners the front of work has room for
};
