#pragma once

#include "model/FPoint3.h"
#include "model/VertexCellMap.h"

#include <cstdint>
#include <vector>

class Volume;

// Welds triangle corners into a model's shared vertices on every thread OpenMP is set to,
// with the same vertices, faces and face lists, in the same order, as welding the corners
// one by one with MeshTopology::addFace.
//
// Welding a corner looks only at the earlier corners of its own cell key, so the corners
// are shared out by key: each thread welds the corners of its keys in file order and
// tells, for every corner, the earlier corner whose vertex it takes, or that it makes a new
// one. A short pass in file order then numbers the new vertices as the one-by-one weld
// creates them. Corners come in blocks (any number of whole triangles), so that only one
// block of them is held at a time.
class TriangleWelder {
public:
  // Fewer corners than this are welded on the calling thread alone.
  static constexpr std::size_t parallelCorners = 8192;

  // Welds into volume, whose vertex and face lists must be empty.
  explicit TriangleWelder(Volume* volume);

  // Makes room for about this many triangles in every thread's weld cells.
  void reserve(std::size_t triangles);
  // Welds the corners, three per triangle in order, and appends every face whose three
  // corners weld to three different vertices.
  void addTriangles(const std::vector<FPoint3>& corners);
  // Gives every vertex the faces that use it, in face order. Call once, after the last block.
  // (On one thread the faces are given as they are welded.)
  void linkFaces();

private:
  // The weld cells of the keys one thread owns. Entries are the vertices made by those
  // keys' corners, numbered within the share.
  struct Share {
    VertexCellMap cells;
    std::vector<FPoint3> positions;       // per entry: the vertex's position
    std::vector<std::uint32_t> vertex;    // per entry: the vertex index, once numbered
    std::vector<std::uint32_t> creators;  // per entry made in the current block: its corner there
  };

  Volume* volume;
  std::vector<Share> shares;
  // Per corner of the current block.
  std::vector<std::uint32_t> keys;
  std::vector<std::uint32_t> matches;   // the vertex, the creating corner of this block, or none
  std::vector<std::uint8_t> madeHere;   // the match is a corner of this block
  std::vector<std::uint32_t> vertexOf;  // the corner's vertex index
};
