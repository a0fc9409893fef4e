#include "engine/SupportGrid.h"

#include "engine/LayerLoop.h"
#include "engine/SupportStorage.h"
#include "model/DataStorage.h"
#include "model/Volume.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

using ClipperLib::IntPoint;

namespace {

constexpr int CELL_SIZE = 400;  // micrometres

// A face corner in grid columns and rows, with its height in micrometres.
struct GridCorner {
  std::int64_t gx;
  std::int64_t gy;
  std::int64_t z;
};

// Row and height where the edge p-q crosses column i (p.gx < q.gx).
void edgeAtColumn(const GridCorner& p, const GridCorner& q, std::int64_t i, std::int64_t& y, std::int64_t& z)
{
  const std::int64_t span = q.gx - p.gx;
  y = p.gy + ((i - p.gx) * (q.gy - p.gy)) / span;
  z = p.z + ((i - p.gx) * (q.z - p.z)) / span;
}

// Adds to column i the points of the face between its two edges at that column.
void fillColumn(SupportStorage& storage, std::int64_t i, const GridCorner& p1, const GridCorner& q1,
                const GridCorner& p2, const GridCorner& q2, double cosAngle, bool heightInDouble)
{
  std::int64_t yA, zA, yB, zB;
  edgeAtColumn(p1, q1, i, yA, zA);
  edgeAtColumn(p2, q2, i, yB, zB);
  std::int64_t yLow = yA, zLow = zA, yHigh = yB, zHigh = zB;
  if (yB < yA) {
    yLow = yB;
    zLow = zB;
    yHigh = yA;
    zHigh = zA;
  }
  if (i < 0 || i >= storage.gridWidth) return;
  const std::int64_t rowSpan = yHigh - yLow;
  for (std::int64_t j = std::max<std::int64_t>(yLow, 0); j < yHigh && j < storage.gridHeight; ++j) {
    std::int64_t z;
    if (heightInDouble)
      z = static_cast<std::int64_t>(static_cast<double>(j - yLow) * static_cast<double>(zHigh - zLow) /
                                        static_cast<double>(rowSpan) +
                                    static_cast<double>(zLow));
    else
      z = zLow + ((j - yLow) * (zHigh - zLow)) / rowSpan;
    SupportPoint point;
    point.z = static_cast<std::int32_t>(z);
    point.cosAngle = cosAngle;
    storage.grid[storage.cellIndex(static_cast<int>(i), static_cast<int>(j))].push_back(point);
  }
}

// Records where the face crosses the vertical lines of the cells it covers. Each column
// from the lowest corner's up to, not including, the highest corner's gets the rows
// between the face's two edges; a face seen edge-on from above leaves nothing.
// heightInDouble: the heights of the columns before the middle corner are interpolated
// in double precision (the one-model grid does so).
void rasterizeFace(SupportStorage& storage, const Point3& p0, const Point3& p1, const Point3& p2, bool heightInDouble)
{
  const double ux = double(p1.x) - p0.x, uy = double(p1.y) - p0.y, uz = double(p1.z) - p0.z;
  const double vx = double(p2.x) - p0.x, vy = double(p2.y) - p0.y, vz = double(p2.z) - p0.z;
  const double nx = uy * vz - uz * vy;
  const double ny = uz * vx - ux * vz;
  const double nz = ux * vy - uy * vx;
  // A zero normal gives NaN, which fails every later comparison: never facing down.
  const double cosAngle = nz / std::sqrt(nx * nx + ny * ny + nz * nz);

  // Every grid is built with cells of CELL_SIZE: dividing by the constant spares a
  // division instruction per coordinate, with the same rounding toward zero.
  const IntPoint offset = storage.gridOffset;
  GridCorner corners[3];
  const Point3* points[3] = {&p0, &p1, &p2};
  for (int k = 0; k < 3; ++k) {
    corners[k].gx = (points[k]->x - offset.X) / CELL_SIZE;
    corners[k].gy = (points[k]->y - offset.Y) / CELL_SIZE;
    corners[k].z = points[k]->z;
  }
  // Ordered by column; of two corners in one column the later in the face keeps its
  // later place (an insertion sort moves a corner only past higher columns).
  if (corners[1].gx < corners[0].gx) std::swap(corners[0], corners[1]);
  if (corners[2].gx < corners[1].gx) {
    std::swap(corners[1], corners[2]);
    if (corners[1].gx < corners[0].gx) std::swap(corners[0], corners[1]);
  }
  const GridCorner& a = corners[0];
  const GridCorner& b = corners[1];
  const GridCorner& c = corners[2];
  // Columns outside the grid get nothing; they are not visited.
  const std::int64_t width = storage.gridWidth;
  for (std::int64_t i = std::max<std::int64_t>(a.gx, 0); i < std::min(b.gx, width); ++i)
    fillColumn(storage, i, a, b, a, c, cosAngle, heightInDouble);
  for (std::int64_t i = std::max<std::int64_t>(b.gx, 0); i < std::min(c.gx, width); ++i)
    fillColumn(storage, i, b, c, a, c, cosAngle, false);
}

void rasterizeVolume(SupportStorage& storage, const Volume& volume, bool heightInDouble)
{
  const std::vector<VolumeVertex>& vertices = volume.vertices;
  for (const VolumeFace& face : volume.faces) {
    rasterizeFace(storage, vertices[face.vertexIdx[0]].worldPos, vertices[face.vertexIdx[1]].worldPos,
                  vertices[face.vertexIdx[2]].worldPos, heightInDouble);
  }
}

void sortCell(std::vector<SupportPoint>& points)
{
  if (points.size() > 1) std::qsort(points.data(), points.size(), sizeof(SupportPoint), cmp_SupportPoint);
}

void allocateCells(SupportStorage& storage)
{
  const std::size_t count = storage.cellCount();
  storage.grid.assign(count, {});
  storage.enabled.assign(count, {});
}

}  // namespace

void fileSupportGridFaces(SupportStorage& storage, const DataStorage& scene, int angle, bool everywhere, int XYDistance,
                          int ZDistance, int horizontalExpansion, int layerThickness)
{
  storage.clearGrid();
  storage.generated = true;
  storage.gridScale = CELL_SIZE;
  storage.gridOffset = IntPoint(static_cast<ClipperLib::cInt>(scene.boxMin.x) - CELL_SIZE,
                                static_cast<ClipperLib::cInt>(scene.boxMin.y) - CELL_SIZE);
  storage.gridWidth = static_cast<int>((scene.boxMax.x - storage.gridOffset.X + CELL_SIZE) / CELL_SIZE + 1);
  storage.gridHeight = static_cast<int>((scene.boxMax.y - storage.gridOffset.Y + CELL_SIZE) / CELL_SIZE + 1);
  allocateCells(storage);
  storage.angle = angle;
  storage.everywhere = everywhere;
  storage.XYDistance = XYDistance;
  storage.ZDistance = ZDistance;
  storage.horizontalExpansion = horizontalExpansion;
  storage.layerThickness = layerThickness;

  storage.footprint.clear();
  for (const Volume& volume : scene.volumes) {
    const ClipperLib::cInt x0 = (volume.boxMin.x - CELL_SIZE - storage.gridOffset.X) / CELL_SIZE;
    const ClipperLib::cInt y0 = (volume.boxMin.y - CELL_SIZE - storage.gridOffset.Y) / CELL_SIZE;
    const ClipperLib::cInt x1 = (volume.boxMax.x + CELL_SIZE - storage.gridOffset.X) / CELL_SIZE;
    const ClipperLib::cInt y1 = (volume.boxMax.y + CELL_SIZE - storage.gridOffset.Y) / CELL_SIZE;
    engine::Polygons rectangle;
    rectangle.add(ClipperLib::Path{IntPoint(x0, y0), IntPoint(x1, y0), IntPoint(x1, y1), IntPoint(x0, y1)});
    storage.footprint = storage.footprint.unionPolygons(rectangle);
    rasterizeVolume(storage, volume, false);
  }
}

void settleSupportGrid(SupportStorage& storage, bool onEveryThread)
{
  // Every cell is settled on its own, a column per task. The active marks are collected a
  // byte per cell: threads may not share the words of a bit vector.
  const int angle = storage.angle;
  const bool everywhere = storage.everywhere;
  const double sinA = SupportStorage::downwardThreshold(angle);
  std::vector<char> active(storage.cellCount(), 0);
  const auto settleColumn = [&](int x) {
    for (int y = 0; y < storage.gridHeight; ++y) {
      const std::size_t cell = storage.cellIndex(x, y);
      std::vector<SupportPoint>& points = storage.grid[cell];
      sortCell(points);
      std::vector<bool>& flags = storage.enabled[cell];
      flags.assign(points.size(), false);
      if (everywhere) {
        for (std::size_t k = 0; k < points.size(); ++k) flags[k] = -points[k].cosAngle > sinA;
      } else if (angle > 0 && !points.empty()) {
        flags[0] = -points[0].cosAngle > sinA;
      }
      bool inside = !points.empty();
      for (std::size_t p = 0; !inside && p < storage.footprint.size(); ++p)
        inside = storage.footprint[p].inside(IntPoint(x, y), false);
      active[cell] = inside;
    }
  };
  if (onEveryThread) {
    forEachLayer(0, storage.gridWidth, settleColumn);
  } else {
    for (int x = 0; x < storage.gridWidth; ++x) settleColumn(x);
  }
  storage.activeCells.assign(active.begin(), active.end());
  storage.gridOffset.X += CELL_SIZE / 2;
  storage.gridOffset.Y += CELL_SIZE / 2;
}

void generateSupportGrid(SupportStorage& storage, DataStorage* scene, int angle, bool everywhere, int XYDistance,
                         int ZDistance, int horizontalExpansion, bool, bool, int layerThickness)
{
  fileSupportGridFaces(storage, *scene, angle, everywhere, XYDistance, ZDistance, horizontalExpansion, layerThickness);
  settleSupportGrid(storage);
}

double calSupportVol(SupportStorage& storage, Volume* volume, int angle, bool everywhere, int XYDistance, int ZDistance,
                     int horizontalExpansion, double& overhangArea)
{
  storage.clearGrid();
  storage.generated = true;
  storage.gridOffset = IntPoint(volume->boxMin.x, volume->boxMin.y);
  storage.gridScale = CELL_SIZE;
  storage.gridWidth = (volume->boxMax.x - volume->boxMin.x) / CELL_SIZE + 1;
  storage.gridHeight = (volume->boxMax.y - volume->boxMin.y) / CELL_SIZE + 1;
  storage.grid.assign(storage.cellCount(), {});
  storage.enabled.assign(storage.cellCount(), {});
  storage.angle = angle;
  storage.everywhere = everywhere;
  storage.XYDistance = XYDistance;
  storage.ZDistance = ZDistance;
  storage.horizontalExpansion = horizontalExpansion;

  rasterizeVolume(storage, *volume, true);
  forEachLayer(0, storage.gridWidth, [&](int x) {
    for (int y = 0; y < storage.gridHeight; ++y) sortCell(storage.grid[storage.cellIndex(x, y)]);
  });

  const double sinA = SupportStorage::downwardThreshold(angle);
  const double cellArea = (storage.gridScale * 0.01) * (storage.gridScale * 0.01);
  double supportVolume = 0;
  for (const std::vector<SupportPoint>& points : storage.grid) {
    // Even points are the bottoms of the solid stretches of the column, odd ones their tops.
    for (std::size_t k = 0; k < points.size(); k += 2) {
      if (!(-points[k].cosAngle > sinA)) continue;
      const double height = points[k].z - (k == 0 ? 0 : points[k - 1].z);
      supportVolume += (height * 0.001) * cellArea;
    }

    // Area: one contribution per distinct height, except a pair of opposite horizontal
    // faces at one height (a seam between two bodies), and never the column's last height.
    std::size_t runStart = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
      if (points[k].z == points[k - 1].z) continue;
      bool opposite = false;
      for (std::size_t a = runStart; a < k && !opposite; ++a)
        for (std::size_t b = a + 1; b < k && !opposite; ++b)
          opposite = static_cast<int>(points[a].cosAngle * points[b].cosAngle) < 0;
      const SupportPoint& last = points[k - 1];
      if (!(k - runStart >= 2 && opposite) && last.z >= 2 && -last.cosAngle > sinA)
        overhangArea += 1.0 / (-last.cosAngle);
      runStart = k;
    }
  }
  return supportVolume;
}
