#include "engine/Slicer.h"

#include "common/Diagnostics.h"
#include "engine/LayerLoop.h"
#include "engine/SliceLayer.h"
#include "model/Volume.h"

#include <omp.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

using ClipperLib::IntPoint;

namespace {

// The planes a face reaches, first to last; first > last when none.
struct PlaneReach {
  std::int32_t first;
  std::int32_t last;
};

// Point at height z on the edge from a to b; callers guarantee a.z != b.z.
IntPoint pointAtHeight(const Point3& a, const Point3& b, std::int64_t z)
{
  const std::int64_t dz = static_cast<std::int64_t>(b.z) - a.z;
  const std::int64_t t = z - a.z;
  return IntPoint(a.x + t * (static_cast<std::int64_t>(b.x) - a.x) / dz,
                  a.y + t * (static_cast<std::int64_t>(b.y) - a.y) / dz);
}

// The cut of one face with the plane at z, in the winding that keeps the model's inside on
// one fixed side; false when the face gives no segment there.
bool cutFace(const Point3& p0, const Point3& p1, const Point3& p2, int z, CutSegment& segment)
{
  if (p0.z < z && z <= p1.z && z <= p2.z) {
    segment.start = pointAtHeight(p0, p2, z);
    segment.end = pointAtHeight(p0, p1, z);
  } else if (p0.z > z && z > p1.z && z > p2.z) {
    segment.start = pointAtHeight(p0, p1, z);
    segment.end = pointAtHeight(p0, p2, z);
  } else if (p1.z < z && z <= p0.z && z <= p2.z) {
    segment.start = pointAtHeight(p1, p0, z);
    segment.end = pointAtHeight(p1, p2, z);
  } else if (p1.z > z && z > p0.z && z > p2.z) {
    segment.start = pointAtHeight(p1, p2, z);
    segment.end = pointAtHeight(p1, p0, z);
  } else if (p2.z < z && z <= p0.z && z <= p1.z) {
    segment.start = pointAtHeight(p2, p1, z);
    segment.end = pointAtHeight(p2, p0, z);
  } else if (p2.z > z && z > p0.z && z > p1.z) {
    segment.start = pointAtHeight(p2, p0, z);
    segment.end = pointAtHeight(p2, p1, z);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int Slicer::planeCount(const Volume* volume, int firstZ, int layerThickness)
{
  // A zero or negative layer height would make endless planes.
  if (!volume || layerThickness <= 0) return 0;
  const int top = volume->boxMax.z;
  const int first = std::min(firstZ, top);
  return static_cast<int>((static_cast<std::int64_t>(top) - first) / layerThickness + 1);
}

void Slicer::run(int firstZ, int layerThickness, bool keepOpenAsClosed, bool extensiveStitching, bool clearSegments,
                 const PlaneWork& work)
{
  layers.clear();
  if (!volume || layerThickness <= 0) return;

  const int first = std::min(firstZ, volume->boxMax.z);
  const std::int64_t layerCount = planeCount(volume, firstZ, layerThickness);
  diagnostic(lcEngine(), "Layer count: %i\n", static_cast<int>(layerCount));
  layers.resize(static_cast<std::size_t>(layerCount));
  for (std::size_t i = 0; i < layers.size(); ++i)
    layers[i].z = static_cast<int>(first + static_cast<std::int64_t>(i) * layerThickness);

  const std::vector<VolumeVertex>& vertices = volume->vertices;
  const std::vector<VolumeFace>& faces = volume->faces;
  const int faceCount = static_cast<int>(faces.size());
  const std::int64_t planeCount = static_cast<std::int64_t>(layers.size());

  // The planes a face reaches, [low, high]; low > high when none. Faces above the box
  // (moved after the box was taken) have no plane to go to.
  const auto reachOf = [&](const VolumeFace& face) {
    const int z0 = vertices[face.vertexIdx[0]].worldPos.z;
    const int z1 = vertices[face.vertexIdx[1]].worldPos.z;
    const int z2 = vertices[face.vertexIdx[2]].worldPos.z;
    const std::int64_t low = std::clamp<std::int64_t>(
        (static_cast<std::int64_t>(std::min({z0, z1, z2})) - first) / layerThickness, 0, planeCount);
    const std::int64_t high = std::clamp<std::int64_t>(
        (static_cast<std::int64_t>(std::max({z0, z1, z2})) - first) / layerThickness, -1, planeCount - 1);
    return PlaneReach{static_cast<std::int32_t>(low), static_cast<std::int32_t>(high)};
  };

  // Each plane's list of the faces reaching it, in face order: the faces are filed in
  // chunks, each chunk on its own into lists of its own, and a plane's faces are read
  // chunk after chunk, so every plane lists its segments in face order, as when one
  // thread cuts them all. Several chunks per thread let the others take over the chunks
  // of a thread that the system holds back, and as a chunk counts and files its faces
  // without waiting for the others, the threads meet once, not twice. Fresh memory
  // costs more here than the counting: the planes a face reaches are worked out again
  // when it is filed rather than kept, and a chunk holds at most 65536 faces, so that
  // its lists keep a face as its place in the chunk, in 16 bits.
  constexpr std::int64_t chunkFaces = std::int64_t(1) << 16;
  const int threads = std::max(omp_get_max_threads(), 1);
  const std::int64_t chunkCount =
      std::max<std::int64_t>(threads == 1 ? 1 : 4 * threads, (faceCount + chunkFaces - 1) / chunkFaces);
  const std::size_t planes = layers.size();
  const auto chunkBegin = [&](std::int64_t chunk) { return static_cast<int>(faceCount * chunk / chunkCount); };
  struct ChunkLists {
    std::vector<std::size_t> begins;          // plane j's places are [begins[j], begins[j + 1])
    std::unique_ptr<std::uint16_t[]> places;  // face - the chunk's first face
  };
  std::vector<ChunkLists> chunkLists(static_cast<std::size_t>(chunkCount));
  forEachLayer(0, static_cast<int>(chunkCount), [&](int chunk) {
    ChunkLists& lists = chunkLists[static_cast<std::size_t>(chunk)];
    std::vector<std::size_t>& begins = lists.begins;
    begins.assign(planes + 1, 0);
    const int begin = chunkBegin(chunk);
    const int end = chunkBegin(chunk + 1);
    for (int f = begin; f < end; ++f) {
      const PlaneReach planesReached = reachOf(faces[static_cast<std::size_t>(f)]);
      for (std::int32_t j = planesReached.first; j <= planesReached.last; ++j)
        ++begins[static_cast<std::size_t>(j) + 1];
    }
    for (std::size_t j = 0; j < planes; ++j) begins[j + 1] += begins[j];
    // Left unfilled: written in full before it is read.
    lists.places.reset(new std::uint16_t[begins[planes]]);
    std::vector<std::size_t> next(begins.begin(), begins.end() - 1);
    for (int f = begin; f < end; ++f) {
      const PlaneReach planesReached = reachOf(faces[static_cast<std::size_t>(f)]);
      for (std::int32_t j = planesReached.first; j <= planesReached.last; ++j)
        lists.places[next[static_cast<std::size_t>(j)]++] = static_cast<std::uint16_t>(f - begin);
    }
  });
  std::vector<std::size_t> load(planes, 0);
  for (const ChunkLists& lists : chunkLists) {
    for (std::size_t j = 0; j < planes; ++j) load[j] += lists.begins[j + 1] - lists.begins[j];
  }

  // Chaining a plane's segments takes longer the more there are: on several threads the
  // planes are handed out busiest first, so that no thread starts a long plane when the
  // others are done. One thread takes them lowest first, as a layer-by-layer stage would.
  std::vector<int> byLoad(planes);
  std::iota(byLoad.begin(), byLoad.end(), 0);
  if (threads > 1) {
    std::stable_sort(byLoad.begin(), byLoad.end(), [&load](int a, int b) {
      return load[static_cast<std::size_t>(a)] > load[static_cast<std::size_t>(b)];
    });
  }
  forEachLayer(0, static_cast<int>(planeCount), [&](int rank) {
    if (work.begin && !work.begin(rank)) return;
    const int j = byLoad[static_cast<std::size_t>(rank)];
    SlicerLayer& plane = layers[static_cast<std::size_t>(j)];
    const std::size_t at = static_cast<std::size_t>(j);
    plane.segments.reserve(load[at]);
    plane.faceToSegment.reserve(load[at]);
    for (std::int64_t chunk = 0; chunk < chunkCount; ++chunk) {
      const ChunkLists& lists = chunkLists[static_cast<std::size_t>(chunk)];
      const int base = chunkBegin(chunk);
      for (std::size_t k = lists.begins[at]; k < lists.begins[at + 1]; ++k) {
        const int f = base + lists.places[k];
        const VolumeFace& face = faces[static_cast<std::size_t>(f)];
        const Point3& p0 = vertices[face.vertexIdx[0]].worldPos;
        const Point3& p1 = vertices[face.vertexIdx[1]].worldPos;
        const Point3& p2 = vertices[face.vertexIdx[2]].worldPos;
        if (plane.z < std::min({p0.z, p1.z, p2.z})) continue;
        CutSegment segment;
        if (!cutFace(p0, p1, p2, plane.z, segment)) continue;
        segment.faceIndex = f;
        plane.faceToSegment[segment.faceIndex] = static_cast<int>(plane.segments.size());
        plane.segments.push_back(segment);
      }
    }
    // The plane's polygons come from its own segments only.
    plane.makePolygons(volume, keepOpenAsClosed, extensiveStitching, clearSegments);
    plane.segments.clear();
    plane.segments.shrink_to_fit();
    plane.faceToSegment.clear();
    if (work.done) work.done(j);
  });
}

void Slicer::createLayerWithParts(SliceLayer& layer, SlicerLayer* slicerLayer, int repairFlags)
{
  layer.openLines = slicerLayer->openPolygons;

  if (repairFlags & 2) {
    for (ClipperLib::Path& polygon : slicerLayer->closedPolygons.paths) {
      if (ClipperLib::Orientation(polygon)) ClipperLib::ReversePath(polygon);
    }
  }

  const bool bridgeGaps = (repairFlags & 8) != 0;
  const std::vector<engine::PolygonsPart> islands =
      bridgeGaps ? slicerLayer->closedPolygons.offset(1000).splitIntoParts(repairFlags != 0)
                 : slicerLayer->closedPolygons.splitIntoParts(repairFlags != 0);

  for (const engine::PolygonsPart& island : islands) {
    layer.parts.emplace_back();
    SliceLayerPart& part = layer.parts.back();
    if (bridgeGaps) {
      engine::Polygons outer;
      if (!island.empty()) outer.add(island[0]);
      part.outline = outer.offset(-1000);
    } else {
      part.outline = island;
    }
    part.box = part.outline.boundingBox();
  }
}

void Slicer::sliceIntoLayers(Volume& volume, int firstZ, int layerThickness, bool keepOpenAsClosed,
                             bool extensiveStitching, int repairFlags)
{
  volume.slicer.volume = &volume;
  volume.slicer.run(firstZ, layerThickness, keepOpenAsClosed, extensiveStitching, false);
  volume.layers.assign(volume.slicer.layers.size(), SliceLayer());
  // Each layer is made from its own plane only.
  forEachLayer(0, static_cast<int>(volume.layers.size()), [&volume, repairFlags](int i) {
    const auto at = static_cast<std::size_t>(i);
    volume.layers[at].sliceZ = volume.layers[at].printZ = volume.slicer.layers[at].z;
    createLayerWithParts(volume.layers[at], &volume.slicer.layers[at], repairFlags);
  });
}
