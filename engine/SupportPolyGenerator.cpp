#include "engine/SupportPolyGenerator.h"

#include "engine/SupportStorage.h"

#include <algorithm>

using ClipperLib::IntPoint;

SupportPolyGenerator::SupportPolyGenerator(SupportStorage& storage, int z) : storage(storage), z(z)
{
  if (!storage.generated || !storage.hasCells()) return;
  zDistance = storage.ZDistance;
  done.assign(storage.cellCount(), 0);
  for (int y = 1; y < storage.gridHeight; ++y) {
    for (int x = 1; x < storage.gridWidth; ++x) {
      if (done[storage.cellIndex(x, y)] == 0 && needSupportAt(IntPoint(x, y))) lazyFill(IntPoint(x, y));
    }
  }
  std::vector<int>().swap(done);
  polygons = polygons.offset(storage.horizontalExpansion);
}

bool SupportPolyGenerator::needSupportAt(IntPoint cell)
{
  const ClipperLib::cInt x = cell.X;
  const ClipperLib::cInt y = cell.Y;
  if (x <= 0 || y <= 0 || x >= storage.gridWidth - 1 || y >= storage.gridHeight - 1) return false;
  const std::size_t index = storage.cellIndex(static_cast<int>(x), static_cast<int>(y));
  if (done[index] != 0) return false;
  const std::vector<SupportPoint>& points = storage.grid[index];
  const std::vector<bool>& flags = storage.enabled[index];
  const std::size_t count = std::min(points.size(), flags.size());

  // The lowest point at least the Z distance above z decides (with no Z distance: at most
  // half a layer below z); the surface below it must lie more than the Z distance under z.
  for (std::size_t k = 0; k < count; ++k) {
    if (zDistance > 0) {
      if (points[k].z - zDistance < z) continue;
      return flags[k] && (k == 0 || points[k - 1].z + zDistance < z);
    }
    if (points[k].z + storage.layerThickness / 2 < z) continue;
    return flags[k] && (k == 0 || points[k - 1].z < z);
  }
  return false;
}

void SupportPolyGenerator::lazyFill(IntPoint cell)
{
  ++fillCount;
  const std::size_t polygonIndex = polygons.size();
  polygons.newPoly();
  std::vector<IntPoint> leftSide;

  const ClipperLib::cInt s = storage.gridScale;
  const IntPoint o = storage.gridOffset;
  ClipperLib::cInt x = cell.X;
  ClipperLib::cInt y = cell.Y;
  bool firstRow = true;
  while (true) {
    done[storage.cellIndex(static_cast<int>(x), static_cast<int>(y))] = fillCount;
    ClipperLib::cInt i = x;
    while (needSupportAt(IntPoint(i + 1, y))) {
      done[storage.cellIndex(static_cast<int>(i + 1), static_cast<int>(y))] = fillCount;
      ++i;
    }
    // Left points on the cells' left edges, right points on the last cell's centre; the
    // first row sits on the lower cell edge.
    IntPoint left(o.X + x * s - s / 2, o.Y + y * s);
    IntPoint right(o.X + i * s, o.Y + y * s);
    if (firstRow) {
      left.Y -= s / 2;
      right.Y -= s / 2;
      firstRow = false;
    }
    leftSide.push_back(left);
    polygons[polygonIndex].add(right);

    ++y;
    ClipperLib::cInt p = x;
    while (p <= i && !needSupportAt(IntPoint(p, y))) ++p;
    if (p > i) break;
    while (p > 1 && needSupportAt(IntPoint(p - 1, y))) --p;
    x = p;
  }
  engine::PolygonRef polygon = polygons[polygonIndex];
  for (auto it = leftSide.rbegin(); it != leftSide.rend(); ++it) polygon.add(*it);
}
