#pragma once

#include "model/Polygons.h"
#include "model/FPoint3.h"
#include "model/Point3.h"
#include "profile/ConfigSettings.h"

#include <polyclipping/clipper.hpp>

#include <cstdint>
#include <vector>

class Volume;

// Whether a fill pattern needs its model's crystal walls planned before any layer is
// written: Crystal(I), Crystal(II) and their look-ahead variants.
inline bool plansCrystalWalls(int infillPattern) { return infillPattern >= codeOf(InfillPattern::CrystalI); }

// Whether the layers cut their sparse lines from those walls: only Crystal(I) and (II).
inline bool cutsCrystalLines(int infillPattern)
{
  return infillPattern == codeOf(InfillPattern::CrystalI) || infillPattern == codeOf(InfillPattern::CrystalII);
}

// The crystal infill of one volume: a support structure planned in three dimensions
// before any layer is written, from which every layer's fill lines are cut.
//
// The volume sits in a cubic voxel grid tilted so that the world's vertical runs along
// the cube diagonal: every grid face leans at the same angle to the plate. The cells the
// surface passes through are marked, the outside is flooded, and overhangs (grid nodes
// where solid faces meet in a downward corner with nothing solid below) are listed. Then,
// step by step, a flat wall of grid faces is grown through an overhang's node in one of
// the three face orientations until it meets solid faces, and committed, until no
// overhang is left. Each layer's lines are where the horizontal plane at the layer's top
// cuts the solid faces, clipped to the layer part's sparse region.
//
// Grid indices: a cell (i, j, k) spans gridOrigin + voxelSize * [i, i+1] x [j, j+1] x
// [k, k+1] in the crystal frame; per-cell arrays are indexed k + (NZ-1) * (j + i * (NY-1)).
// Each cell owns the three faces through its lowest node: XY (z = k), YZ (x = i) and
// ZX (y = j). A face is solid when its state equals crystalType.
class InfillVoxel {
public:
  // Cell states.
  static constexpr int CELL_FREE = 2;      // initial; inside the volume after the outside fill
  static constexpr int CELL_SURFACE = 0;   // the surface passes through it
  static constexpr int CELL_TOP = 1;       // an upward-facing triangle passes through it (crystal type 1)
  static constexpr int CELL_OUTSIDE = -1;  // outside the volume
  // Grids larger than this many cells are not planned (the volume gets no crystal infill).
  static constexpr long long MAX_CELLS = 64LL * 1024 * 1024;

  InfillVoxel();

  // Sets crystalType and plans the walls for a volume whose cartridge uses the given
  // fill pattern (Crystal(I) and (II): planning variant 0; their look-ahead variants:
  // variant 1) with the given sparse line distance in micrometres. Other patterns leave
  // no grid, as no layer cuts their lines.
  void plan(Volume* volume, int infillPattern, int sparseInfillLineDistance);

  void setMesh(Volume* volume) { targetVolume = volume; }
  // Plans the walls: lineSpacing is the sparse line distance in millimetres; variant 0
  // picks walls by the local rule (step), any other the look-ahead (step3). Nothing
  // happens for a spacing of 0 or less, or a volume without vertices.
  void run(double lineSpacing, int variant);
  // Releases the grid arrays.
  void clear();

  // --- planning steps ----------------------------------------------------------------
  void rotateMesh();
  void makeVoxel(float size);
  void updateVoxel();
  void checkOutside();
  void propagateOutside(int i, int j, int k);
  void findOverhang();
  void updateOverhang();
  void propagatePlaneXY(int x, int y, int z, bool commit);
  void propagatePlaneYZ(int x, int y, int z, bool commit);
  void propagatePlaneZX(int x, int y, int z, bool commit);
  void calcPlane(int& family, int& area, Point3 node);
  bool step();

  // --- look-ahead planning -----------------------------------------------------------
  double calcTotalAreaForOverhang();
  double calcTotalAreaForOverhang2();
  bool step3();
  bool step2();
  void updatePlanes();
  // Random-restart search over wall orders; trials is 2147483647 when planning for real.
  // Leaves the faces and overhangs as it found them; totalArea holds the best sum.
  bool stepAll(int trials = 2147483647);

  // --- layer lines -------------------------------------------------------------------
  // Appends the crystal lines at height z (mm) inside outline, grown by the overlap, to
  // result as two-point paths. Nothing without a planned grid.
  void generateInfill(const engine::Polygons& outline, engine::Polygons& result, int lineWidth, int overlapPercent,
                      double z);
  void getLine(double z);
  void addLineSegment(ClipperLib::IntPoint& a, ClipperLib::IntPoint& b, engine::Polygons& region,
                      engine::Polygons& result);
  FPoint3 getInterPoint(FPoint3& a, FPoint3& b, double z);
  FPoint3 getPosition(int i, int j, int k);

  // --- queries for the planner's callers ------------------------------------------------
  bool hasGrid() const { return numX > 0 && !planeXY.empty(); }
  std::size_t cellIndex(int i, int j, int k) const
  {
    return static_cast<std::size_t>(k) + static_cast<std::size_t>(numZ - 1) *
                                             (static_cast<std::size_t>(j) + static_cast<std::size_t>(i) * (numY - 1));
  }
  bool solid(int state) const { return state == crystalType; }
  // A face a wall may take: an even state other than the solid one.
  bool open(int state) const { return state % 2 == 0 && state != crystalType; }

  std::int32_t crystalType = 0;          // 0 or 1: the state of solid faces and committed walls
  Volume* targetVolume = nullptr;        // not owned; its vertices and faces must not change while planning
  std::vector<FPoint3> rotatedVertices;  // vertices in the crystal frame, mm
  std::vector<std::int32_t> voxelState;  // per cell; released at the end of run
  std::int32_t numX = 0;                 // grid nodes along the crystal x axis
  std::int32_t numY = 0;
  std::int32_t numZ = 0;
  float voxelSize = 0;                     // cell edge, mm
  double gridOrigin[3] = {0, 0, 0};        // crystal-frame position of node (0, 0, 0), mm
  std::vector<std::int32_t> planeXY;       // per cell, state of its XY face
  std::vector<std::int32_t> planeYZ;       // per cell, state of its YZ face
  std::vector<std::int32_t> planeZX;       // per cell, state of its ZX face
  double crystalRotation[9];               // world to crystal, row by row
  double inverseCrystalRotation[9];        // crystal to world
  double postRotation[9];                  // identity
  double inversePostRotation[9];           // identity
  std::vector<std::int32_t> outsideStack;  // cells waiting in the outside fill
  std::vector<Point3> overhangs;           // listed overhang nodes
  std::vector<std::uint8_t> visitedXY;     // faces of one XY plane reached by the last trial, y + x (NY-1)
  std::vector<std::uint8_t> visitedYZ;     // one YZ plane, z + y (NZ-1)
  std::vector<std::uint8_t> visitedZX;     // one ZX plane, x + z (NX-1)
  std::int32_t areaXY = 0;                 // faces taken by the last growth of that family
  std::int32_t areaYZ = 0;
  std::int32_t areaZX = 0;
  std::vector<ClipperLib::IntPoint> lineSegments;  // last getLine: two points per segment, micrometres
  std::vector<std::int32_t> candidateGroup;        // per candidate (three per overhang), its group's representative
  std::vector<std::int32_t> candidateArea;         // per representative, the face count of its wall
  std::vector<std::int32_t> groupSize;             // per representative, candidates in its group
  std::vector<std::int32_t> representatives;       // representative candidates, ascending
  std::vector<double> groupShare;                  // per representative, candidateArea / groupSize
  std::vector<std::int32_t> backupXY;              // one plane's face states saved while a wall is tried
  std::vector<std::int32_t> backupYZ;
  std::vector<std::int32_t> backupZX;
  std::int32_t totalArea = 0;  // summed face count of the walls of variant 1

private:
  void mark(int i, int j, int k, bool hard);
  bool faceTest(const Point3& node) const;
  // Grows the wall of candidate family from the node's start face.
  void growWall(int family, const Point3& node, bool commit);
  // Clears the family's visited flags and counter.
  void resetTrial(int family);
  // The candidate groups of the listed overhangs; member lists when members is given.
  void buildGroups(std::vector<std::vector<int>>* members);
  // step3 and step2: the look-ahead step with the greedy cover or the share estimate.
  bool lookAheadStep(bool greedyCover);
  // Saves the plane of a family through the node into the family's backup array, or
  // writes it back.
  void copyPlane(int family, const Point3& node, bool save);
  // The three per-family face arrays and visited arrays by family number.
  std::vector<std::int32_t>& faces(int family) { return family == 0 ? planeXY : family == 1 ? planeYZ : planeZX; }
  std::int32_t& counter(int family) { return family == 0 ? areaXY : family == 1 ? areaYZ : areaZX; }

  std::vector<std::int32_t> pending;  // faces waiting in a wall growth, packed as u + v * plane width
};
