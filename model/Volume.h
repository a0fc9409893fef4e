#pragma once

#include "engine/SliceLayer.h"
#include "engine/Slicer.h"
#include "model/DefaultInitAllocator.h"
#include "model/FPoint3.h"
#include "model/Point3.h"
#include "model/VolumeFace.h"
#include "model/VolumePart.h"
#include "model/VolumeVertex.h"
#include "view/VboVolume.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One loaded model: a triangle mesh with shared vertices and edge neighbours, its box, its
// part records, the slice data of the engine and its two view objects. A value type: a
// copy duplicates everything, the slicer's back-pointer included, so a copy that is to be
// used is given init() first.
class Volume {
public:
  std::vector<VolumeVertex> vertices;
  std::vector<VolumeFace> faces;
  Point3 boxMin;                     // minimum corner of the world positions, micrometres
  Point3 boxMax;                     // maximum corner of the world positions, micrometres
  std::vector<SliceLayer> layers;    // this model's layers after slicing
  Slicer slicer;                     // per-plane slicer state, pointing back at this model
  VboVolume vbo;                     // the model view: placement, scale, GPU buffers
  VboVolume vboLayer;                // the layer-view copy of vbo
  bool changed = false;              // geometry or placement changed since the scene took note
  std::vector<VolumePart> parts;     // part records, in face order
  std::vector<FPoint3> worldPoints;  // world positions in millimetres, empty or one per vertex
  // The faces that use each vertex, all in one list rather than a heap block per vertex:
  // vertex v's are vertexFaceList from vertexFaceStart[v] up to vertexFaceStart[v + 1],
  // in ascending face order (a face that uses a vertex twice is there twice). Made from
  // the faces by MeshTopology::linkVertexFaces.
  using FaceIndexList = std::vector<std::uint32_t, DefaultInitAllocator<std::uint32_t>>;
  FaceIndexList vertexFaceStart;  // one more than the vertices once linked, else empty
  FaceIndexList vertexFaceList;   // face indices

  // A stretch of vertexFaceList.
  struct FaceRange {
    const std::uint32_t* first = nullptr;
    const std::uint32_t* last = nullptr;
    const std::uint32_t* begin() const { return first; }
    const std::uint32_t* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
  };

  Volume() = default;

  // Marks the model changed, points the slicer at it and binds the model view to it.
  void init();

  // The cartridge that prints the model: that of its first part record, 0 without one.
  int cartridge() const { return parts.empty() ? 0 : parts.front().cartridgeIdx; }

  // The faces that use vertex v; none before the lists are linked.
  FaceRange vertexFaces(std::size_t v) const
  {
    if (v + 1 >= vertexFaceStart.size()) return FaceRange();
    return FaceRange{vertexFaceList.data() + vertexFaceStart[v], vertexFaceList.data() + vertexFaceStart[v + 1]};
  }

  // Recompute, store and return the corners of the world positions; (0, 0, 0) when empty.
  Point3 min();
  Point3 max();
  // Corners of the as-loaded positions, millimetres; (0, 0, 0) when empty.
  FPoint3 minF() const;
  FPoint3 maxF() const;
  // Corners of worldPoints; the outputs stay as they were when it is empty.
  void calMinMax_mm(FPoint3& minimum, FPoint3& maximum) const;
  // Scales the as-loaded positions about the model origin.
  void scaleOringPts(double sx, double sy, double sz);

  // Rebuilds every vertex's face list and every face's neighbours from shared vertex
  // indices. Edges shared by more than two faces stay open (-1).
  void updateNeighboringInformation();
  // Labels every face with its edge-connected shell, numbered from 1 in the order of the
  // shells' lowest face; returns the shell count.
  int split(std::vector<int>& labels) const;
  // A new model of the listed faces (vertices renumbered by first use) with a copy of part
  // record partIndex. Indices outside the lists give an empty model.
  Volume getPart(const std::vector<int>& faceIndices, int partIndex) const;
  // Appends the other model's vertices, faces and part records; merging a model into
  // itself does nothing.
  void merging(const Volume* other);
  // Welds coincident corners into shared vertices and rebuilds the neighbours; faces whose
  // corners weld together are dropped.
  void converting_PLY_STL_PLY();
};
