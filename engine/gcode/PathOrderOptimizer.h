#pragma once

#include "model/Polygons.h"

#include <polyclipping/clipper.hpp>

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

// Decides in which order a set of polygons is printed and at which vertex each starts,
// so that travel between them is short. A closed polygon is entered at a vertex and
// printed all the way round; a two-point polygon (a fill or support line) may be printed
// from either end, and lines are chained end to nearest end, preferring among nearly
// equal candidates one parallel to the line just printed.
//
// The caller fills origin (and, for the variants, anchor, the weights and priorPoint),
// appends polygons to candidates, runs one ordering once, and reads order and
// startIndex. The polygons must stay unchanged until then.
class PathOrderOptimizer {
public:
  ClipperLib::IntPoint origin;              // nozzle position before the first polygon
  ClipperLib::IntPoint anchor;              // non-zero enables the weighted start of the filtered over-move ordering
  std::vector<ConstPolygonRef> candidates;  // the polygons to order
  std::vector<int> startIndex;              // result: start vertex per polygon (-1 for an empty one)
  std::vector<int> order;                   // result: candidate indexes in printing order
  int angleInWeight = 0;                    // weight of the turn from the arrival direction to a vertex
  int edgeAngleWeight = 0;                  // weight of the turn onto the polygon's first edge
  int distanceWeight = 0;                   // weight of the distance to a vertex
  ClipperLib::IntPoint priorPoint;          // where the nozzle came from before origin
  // Candidates from which the search for the nearest next polygon uses buckets over the
  // polygons' entry points instead of a scan of every candidate; both choose the same.
  std::size_t bucketSearchMinimum = 64;

  explicit PathOrderOptimizer(ClipperLib::IntPoint origin = ClipperLib::IntPoint()) : origin(origin) {}

  void addPolygon(ConstPolygonRef polygon) { candidates.push_back(polygon); }
  void addPolygons(const Polygons& polygons);

  // Orders every polygon with at least one vertex, nearest first, lines chained.
  void optimize();
  // Variants that choose start vertices by a weighted score of turning angles and
  // distance, and follow each closed polygon with an over-move of the given length.
  void optimize_overmoving(int overMove);
  void optimize_insetToinfill();
  void optimize_overmoving_filteringTheta(int overMove, int thetaDegrees);
  void optimize_insetToinfill_filteringTheta(int thetaDegrees);

  // The point overMove micrometres along the polygon from vertex start, towards
  // increasing indexes; before receives the last vertex passed. A polygon without
  // length gives its start vertex.
  static ClipperLib::IntPoint getOvermovingPoint(ConstPolygonRef polygon, int start, int overMove,
                                                 ClipperLib::IntPoint& before);

private:
  bool anyWeight() const { return angleInWeight != 0 || edgeAngleWeight != 0 || distanceWeight != 0; }
  float weightedScore(ClipperLib::IntPoint vertex, ClipperLib::IntPoint next, ClipperLib::IntPoint current,
                      ClipperLib::IntPoint prior, float* angleInDegrees) const;
  int bestWeightedVertex(ConstPolygonRef polygon, ClipperLib::IntPoint current, ClipperLib::IntPoint prior,
                         float* score, double thetaDegrees) const;
  int nearestVertex(ConstPolygonRef polygon, ClipperLib::IntPoint point) const;
  int cornerStart(ConstPolygonRef polygon, ClipperLib::IntPoint current) const;
  void resetResults();
  void startFirstStarts(bool weighted, double thetaDegrees);
  void buildLineMap(bool everyPolygonAsLine);
  void scoreLine(int index, ClipperLib::IntPoint current, ClipperLib::IntPoint arrival, float& best, int& bestIndex);
  void lineScores(ConstPolygonRef line, ClipperLib::IntPoint current, ClipperLib::IntPoint arrival, float& atStart,
                  float& atEnd) const;
  // Entry points of the unpicked polygons: both ends of a line, the start vertex of any
  // other polygon, which no longer changes once the weighted first pick is made.
  void buildBuckets(bool everyPolygonAsLine);
  void removeFromBuckets(int index, bool line);
  std::size_t bucketOf(ClipperLib::IntPoint p) const;
  // The candidate the scan in index order would pick: least score, the lowest index
  // among equal scores; -1 where none scores below the start value. Sets the start of a
  // line it picks. With a cell key, only the lines with an end in that cell compete.
  int nearestInBuckets(ClipperLib::IntPoint current, ClipperLib::IntPoint arrival, bool everyPolygonAsLine,
                       const std::int32_t* cellKey);
  void chainOrder(bool everyPolygonAsLine, bool weightedFirstPass, double thetaDegrees);
  // Start vertices of the closed polygons along the order: the corner score, or the
  // weighted score when weighted.
  void finalStarts(bool weighted);
  void greedyOvermoveOrder(int overMove);
  void overmoveFinalStarts(int overMove);

  std::vector<bool> picked;                          // per candidate: already placed in order
  std::map<std::int32_t, std::vector<int>> lineMap;  // 20 mm cell key -> lines touching it
  ClipperLib::IntPoint bucketCorner;                 // lower corner of bucket (0, 0), micrometres
  ClipperLib::cInt bucketSize = 1;                   // bucket edge, micrometres
  std::int64_t bucketColumns = 0;                    // buckets along x
  std::int64_t bucketRows = 0;                       // buckets along y; 0 while not built
  std::vector<std::vector<int>> buckets;             // unpicked candidates by entry-point bucket, row by row
  std::map<std::int32_t, int> unpickedLines;         // 20 mm cell key -> unpicked lines touching it
};

// Length of the closed polygon summed edge by edge in single precision, each edge
// truncated to whole micrometres: the measure of the over-move and pre-retraction walks.
float singlePrecisionPerimeter(ConstPolygonRef polygon);

}  // namespace engine
