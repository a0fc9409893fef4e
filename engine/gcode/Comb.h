#pragma once

#include "model/Polygons.h"

#include <polyclipping/clipper.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Keeps travel moves inside a region of one layer so that the nozzle goes around holes
// and gaps instead of crossing them. Built over a set of boundary polygons (a part's comb
// boundary or a support part's outline; outer boundaries counter-clockwise, holes
// clockwise), it tells whether a straight travel crosses the boundary, which waypoints
// lead around it, and where the nearest point a given distance inside lies. Micrometres.
//
// Each test rewrites the scratch members, so one comb serves one caller at a time.
class Comb {
public:
  // The boundary is not copied: it must outlive the comb and keep its polygon count.
  explicit Comb(Polygons& boundary);

  // Whether the straight line from start to end crosses an edge of the boundary strictly
  // between its ends.
  bool collisionTest(ClipperLib::IntPoint start, ClipperLib::IntPoint end);
  bool preTest(ClipperLib::IntPoint start, ClipperLib::IntPoint end) { return collisionTest(start, end); }
  // Per polygon, the extreme crossings of the last tested travel that lie within it.
  void calcMinmax_t();
  // The polygon whose first crossing is the smallest one beyond x, or NO_INDEX.
  unsigned int getPolygonAbove(std::int64_t x) const;
  // The vertex moved 200 micrometres into the region along the bisector of its edges'
  // inward normals.
  ClipperLib::IntPoint getBounderyPointWithOffset(unsigned int polygonIndex, unsigned int vertexIndex) const;
  // Moves point onto the nearest boundary edge within 2 mm and then distance micrometres
  // to its inner side. False, with the point unchanged, when no edge is that near.
  bool moveInside(ClipperLib::IntPoint* point, int distance);
  // Appends the waypoints of a travel from start to end that stays inside the boundary.
  // False when no such travel was found; the caller then discards combPoints.
  bool calc(ClipperLib::IntPoint start, ClipperLib::IntPoint end, std::vector<ClipperLib::IntPoint>& combPoints);

  Polygons& boundary;                        // the region; outer boundaries and holes
  std::vector<std::int64_t> crossMinX;       // per polygon, smallest crossing of the last travel
  std::vector<std::int64_t> crossMaxX;       // per polygon, largest crossing
  std::vector<unsigned int> crossMinIndex;   // vertex of the edge with the smallest crossing
  std::vector<unsigned int> crossMaxIndex;   // vertex of the edge with the largest crossing
  double rotation[2][2] = {{1, 0}, {0, 1}};  // travel frame: row 0 (cos, sin), row 1 (-sin, cos)
  ClipperLib::IntPoint rotatedStart;         // last tested start in the travel frame
  ClipperLib::IntPoint rotatedEnd;           // last tested end in the travel frame

private:
  ClipperLib::IntPoint rotate(ClipperLib::IntPoint p) const;
  ClipperLib::IntPoint unrotate(ClipperLib::IntPoint p) const;
  void setTravel(ClipperLib::IntPoint start, ClipperLib::IntPoint end);
  // Calls visit(polygon, vertex, x) for every edge crossing the last tested travel line,
  // in edge order, until visit returns false.
  template <typename Visit>
  void forEachCrossing(Visit visit) const;
  bool inside(ClipperLib::IntPoint p) const { return boundary.inside(p, false); }
};

}  // namespace engine
