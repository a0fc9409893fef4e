#pragma once

#include "engine/CutSegment.h"
#include "engine/FaceSegmentMap.h"
#include "model/Polygons.h"

#include <cstdint>
#include <vector>

class Volume;

// One slicing plane of a model: the cut segments of its faces and the polygons chained
// from them. Lengths in micrometres.
class SlicerLayer {
public:
  std::vector<CutSegment> segments;  // in the order the faces were visited
  FaceSegmentMap faceToSegment;      // face index -> index in segments (a face cuts a plane once)
  int z = 0;                         // height of the plane
  engine::Polygons closedPolygons;   // closed loops of the plane
  engine::Polygons openPolygons;     // polylines that stayed open

  // Chains the segments into closed and open polygons, following the faces' edge
  // neighbours of volume; closes gaps of damaged meshes in passes of growing reach.
  void makePolygons(Volume* volume, bool keepOpenAsClosed, bool extensiveStitching, bool clearSegments);

  // The two gap passes of makePolygons over its working list of open polylines. A
  // polyline closed or joined into another stays in the list as an empty entry; loops
  // go to closed. joinNearEnds appends to each polyline, in index order, every one whose
  // first point lies under 20 micrometres from its last. closeSmallestGaps then closes
  // the smallest gap of all, up to 10 millimetres, again and again; two facing last
  // points join the shorter polyline reversed onto the longer one.
  static void joinNearEnds(std::vector<ClipperLib::Path>& open, engine::Polygons& closed);
  static void closeSmallestGaps(std::vector<ClipperLib::Path>& open, engine::Polygons& closed);

private:
  // Where a point meets the edge of a closed polygon.
  struct PolygonProjection {
    ClipperLib::IntPoint point;  // foot point on the edge
    int polygonIndex = -1;       // -1 when no edge lies within reach
    int pointIndex = -1;         // the edge runs from point pointIndex - 1 to pointIndex
  };
  // The way from one point to another along one closed polygon.
  struct PolygonGap {
    std::int64_t length = -1;  // micrometres; -1 when the points are not on one polygon
    int polygonIndex = -1;
    int pointIndexA = -1;  // edge end point of the first point's edge
    int pointIndexB = -1;  // edge end point of the second point's edge
    bool forward = true;   // the shorter way runs along the polygon's point order
  };

  PolygonProjection projectOntoClosedPolygons(ClipperLib::IntPoint p) const;
  PolygonGap gapAlongClosedPolygon(ClipperLib::IntPoint p0, ClipperLib::IntPoint p1) const;
  void stitchAlongClosedPolygons(std::vector<ClipperLib::Path>& open);
};
