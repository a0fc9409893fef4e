#pragma once

#include "model/Polygons.h"

#include <polyclipping/clipper.hpp>

#include <cstdint>
#include <vector>

namespace TROV {

// The zig-zag support lines of one support area of one layer, cut into strips. The area
// is crossed by parallel scan lines (in the pattern's frame, rotated by the angle) and
// divided into bands along Y: a scan line stops a gap below every band boundary and
// resumes a gap above it, and stretch ends that fall within a gap of a boundary are
// moved out of it, so the support is made of separate strips. Within a band the ends of
// neighbouring lines are joined by short connections (straight, along the outline, or by
// a small step), so each strip is a connected zig-zag. Every line and connection is
// appended to the result as a two-point open path.
//
// One object serves one area: build it, optionally call initParams, call
// generateNEWSupport once, discard it. The area is rotated in place, so pass a copy.
class NEWSupport {
public:
  // One point where a scan line crosses the area's outline, or a stretch end inserted at
  // a band boundary.
  struct Crossing {
    std::int32_t polygon = -1;    // index of the outline polygon; -1 for an inserted crossing
    std::int64_t x = 0;           // the scan line's X, micrometres
    std::int64_t y = 0;           // the crossing's Y, micrometres
    std::int32_t edgeStart = -1;  // index in the polygon of the crossed edge's start point; -1 when inserted
    std::int32_t edgeEnd = -1;    // index of the edge's end point; -1 when inserted
    std::int32_t band = 0;        // band of y when the crossing was found
  };

  // Band height and gap of the strips, micrometres.
  static constexpr int STRIP_PITCH = 20000;
  static constexpr int STRIP_GAP = 600;

  NEWSupport(engine::Polygons* area, engine::Polygons* result, int lineSpacing, int lineWidth, int overlap, int layerNr,
             double angle);

  // The support lines of one layer's support area with angle 0, strip pitch and gap as
  // above and bands enforced. On layer 0 the strip state (origin and strip spacing) is
  // computed from the area first; the lines depend only on the area and the settings.
  static void addSupportLines(const engine::Polygons& region, engine::Polygons& result, int lineSpacing, int lineWidth,
                              int overlap, int layerNr, int& originX, int& originY, int& stripSpacing);

  // init, registerCutList, modifyCutList, partitioning and connect, in this order. The
  // three references are passed on to init, which does not use them.
  void generateNEWSupport(int& originX, int& originY, int& stripSpacing, int pitch, int gap, bool partition);
  // Rotates the area, takes its extents, makes one empty cut list per scan line and sets
  // the band parameters.
  void init(int& originX, int& originY, int& stripSpacing, int pitch, int gap, bool partition);
  // Fills every scan line's cut list with its crossings, sorted by Y.
  void registerCutList();
  // Drops pairs of crossings closer than the gap and moves stretch ends out of the gap
  // zones; the first and last crossing of a scan line stay.
  void modifyCutList();
  // With partition set, cuts every stretch at each band boundary it spans.
  void partitioning(bool partition);
  // Emits the lines and their connections, then empties the cut lists.
  void connect();
  // Extents of the (unrotated) area, the band count and the band height that divides it
  // evenly: the minimum X and Y and that band height go to the references.
  void initParams(int& minX, int& minY, int& bandHeightOut, int pitch, int gap);

  void connectSplittedLines(int line, int x);
  void findClosestIdx(int& index, ClipperLib::IntPoint query, int line, int parity);
  bool isOnSameOutlineEdge(int line, int crossing, int line2, int crossing2, int x);
  void connectOutline(int line, int crossing, int line2, int crossing2, int x, int parity);
  void connect_OUTLINE_OUTLINE(int line, int crossing, int line2, int crossing2, int x, int unused);
  void connect_OUTLINE_INTERIOR(int line, int crossing, int line2, int crossing2, int x, int parity);
  void connect_INTERIOR_INTERIOR(int line, int crossing, int line2, int crossing2, int x, int unused);
  void lineConnect(ClipperLib::IntPoint a, ClipperLib::IntPoint b);
  double getDistance(ClipperLib::IntPoint a, ClipperLib::IntPoint b) const;
  bool betweenSplitSpace(ClipperLib::IntPoint a, ClipperLib::IntPoint b) const;
  void diffZLineConnect(ClipperLib::IntPoint a, ClipperLib::IntPoint b);
  void sameIdxLineConnect(ClipperLib::IntPoint a, ClipperLib::IntPoint b);

  // Band index of a Y (truncating division) and whether it lies within a gap of a band
  // boundary. Without a positive band height there are no bands.
  std::int32_t bandOf(std::int64_t y) const;
  bool inGapZone(std::int64_t y) const;

  const std::vector<std::vector<Crossing>>& cutLists() const { return cuts; }

  engine::Polygons* area;                // the support area, owned by the caller; rotated in place by init
  engine::Polygons* result;              // the caller's output: two-point paths are appended
  std::int64_t scanStartX;               // X of scan line 0 minus half a spacing, micrometres
  std::int64_t minY;                     // smallest Y of the (rotated) area
  std::int64_t maxX;                     // largest X; scan lines run while their X is below it
  std::int64_t maxY;                     // largest Y
  std::int32_t lineSpacing;              // distance between scan lines, micrometres
  std::int32_t lineWidth;                // extrusion line width, micrometres
  std::int32_t overlap;                  // infill overlap, percent; the area is not grown by it
  std::int32_t layerNr;                  // the caller's layer number
  double angle;                          // pattern angle, degrees
  double rotation[4] = {1, 0, 0, 1};     // cos, -sin, sin, cos of the angle
  std::int32_t bandOriginY = 0;          // Y at which band 0 begins, micrometres
  std::int32_t bandOriginX = 0;          // X counterpart of the band origin
  std::int32_t bandHeight = 0;           // height of one band, micrometres
  std::int32_t pitch = 0;                // the pitch passed to init or initParams, micrometres
  std::int32_t gap = 0;                  // half the free space around each band boundary, micrometres
  std::int32_t maxConnectionLength = 0;  // connections this long or longer are not made: three spacings
  bool partition = false;                // bands are enforced

private:
  void emitPath(ClipperLib::IntPoint a, ClipperLib::IntPoint b);
  // Smallest X, Y and largest X, Y over the area's points; false for an area without points.
  bool takeExtents();

  std::vector<std::vector<Crossing>> cuts;  // one list of crossings per scan line
};

// qsort comparators of crossings: ascending and descending Y.
int compareSeg_int64_t(const void* a, const void* b);
int reverse_compareSeg_int64_t(const void* a, const void* b);

}  // namespace TROV
