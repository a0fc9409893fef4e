#include "engine/Slicer.h"

#include "common/Diagnostics.h"
#include "engine/SliceLayer.h"
#include "model/Volume.h"

#include <algorithm>

using ClipperLib::IntPoint;

namespace {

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

void Slicer::run(int firstZ, int layerThickness, bool keepOpenAsClosed, bool extensiveStitching, bool clearSegments)
{
  layers.clear();
  // A zero or negative layer height would make endless planes.
  if (!volume || layerThickness <= 0) return;

  const int top = volume->boxMax.z;
  const int first = std::min(firstZ, top);
  const std::int64_t layerCount = (static_cast<std::int64_t>(top) - first) / layerThickness + 1;
  diagnostic("Layer count: %i\n", static_cast<int>(layerCount));
  layers.resize(static_cast<std::size_t>(layerCount));
  for (std::size_t i = 0; i < layers.size(); ++i)
    layers[i].z = static_cast<int>(first + static_cast<std::int64_t>(i) * layerThickness);

  const std::vector<VolumeVertex>& vertices = volume->vertices;
  const std::int64_t planeCount = static_cast<std::int64_t>(layers.size());
  for (std::size_t faceIndex = 0; faceIndex < volume->faces.size(); ++faceIndex) {
    const VolumeFace& face = volume->faces[faceIndex];
    const Point3& p0 = vertices[face.vertexIdx[0]].worldPos;
    const Point3& p1 = vertices[face.vertexIdx[1]].worldPos;
    const Point3& p2 = vertices[face.vertexIdx[2]].worldPos;
    const int zMin = std::min({p0.z, p1.z, p2.z});
    const int zMax = std::max({p0.z, p1.z, p2.z});
    const std::int64_t jFirst = (static_cast<std::int64_t>(zMin) - first) / layerThickness;
    const std::int64_t jLast = (static_cast<std::int64_t>(zMax) - first) / layerThickness;
    for (std::int64_t j = std::max<std::int64_t>(jFirst, 0); j <= jLast; ++j) {
      // Faces above the box (moved after the box was taken) have no plane to go to.
      if (j >= planeCount) break;
      SlicerLayer& plane = layers[static_cast<std::size_t>(j)];
      if (plane.z < zMin) continue;
      CutSegment segment;
      if (!cutFace(p0, p1, p2, plane.z, segment)) continue;
      segment.faceIndex = static_cast<int>(faceIndex);
      plane.faceToSegment[segment.faceIndex] = static_cast<int>(plane.segments.size());
      plane.segments.push_back(segment);
    }
  }

  for (SlicerLayer& plane : layers) {
    plane.makePolygons(volume, keepOpenAsClosed, extensiveStitching, clearSegments);
    plane.segments.clear();
    plane.segments.shrink_to_fit();
    plane.faceToSegment.clear();
  }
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
