/*
 * Edits which support points of a grid owned elsewhere are switched on, one height at a time. setZ
 * stores the grid and height and derives a cached type per cell; painting then changes the grid's
 * flags and keeps that cache in step, while getType reads the cache and checkSupportType the flags
 * themselves. Both brush directions share one routine, and every height lookup goes through
 * pointAtHeight, which relies on each cell's points being stored in ascending z.
 */
#include "engine/SupportEditor.h"

#include "engine/SupportStorage.h"
#include "profile/ConfigSettings.h"

#include <algorithm>
#include <cstdint>

int SupportEditor::pointAtHeight(std::size_t cell) const
{
  const std::vector<SupportPoint>& points = supportStorage->grid[cell];
  // Limiting the search to the shorter of the two lists lets callers use the returned index on the
  // flags without a further check.
  const std::size_t count = std::min(points.size(), supportStorage->enabled[cell].size());
  for (std::size_t k = 0; k < count; ++k) {
    // The first hit is the lowest one only because of the ascending order: with points at 200, 800
    // and 1500 and z at 800, the result is 1.
    if (points[k].z >= z) return static_cast<int>(k);
  }
  return -1;
}

void SupportEditor::setZ(SupportStorage* grid, int z)
{
  supportStorage = grid;
  this->z = z;
  // Emptied before the early return, so a null or cell-less grid leaves no types from the previous
  // one behind.
  typeGrid.clear();
  if (!grid || !grid->hasCells()) return;
  typeGrid.assign(grid->cellCount(), TYPE_NONE);
  for (int i = 0; i < grid->gridWidth; ++i) {
    for (int j = 0; j < grid->gridHeight; ++j) {
      if (i == 0 || j == 0 || i == grid->gridWidth - 1 || j == grid->gridHeight - 1) continue;
      const std::size_t cell = grid->cellIndex(i, j);
      const int k = pointAtHeight(cell);
      if (k < 0) continue;
      typeGrid[cell] = grid->enabled[cell][static_cast<std::size_t>(k)] ? TYPE_ENABLED : TYPE_DISABLED;
    }
  }
}

int SupportEditor::getType(int column, int row) const
{
  // The column needs its own test: one past the row's end would otherwise give the index of a cell
  // in the next row.
  if (!supportStorage || column < 0 || row < 0 || column >= supportStorage->gridWidth ||
      row >= supportStorage->gridHeight)
    return TYPE_NONE;
  const std::size_t cell = supportStorage->cellIndex(column, row);
  return cell < typeGrid.size() ? typeGrid[cell] : TYPE_NONE;
}

int SupportEditor::checkSupportType(ClipperLib::IntPoint cell) const
{
  if (!supportStorage || !supportStorage->hasCells()) return TYPE_NONE;
  const SupportStorage& grid = *supportStorage;
  if (cell.X <= 0 || cell.Y <= 0 || cell.X >= grid.gridWidth - 1 || cell.Y >= grid.gridHeight - 1) return TYPE_NONE;
  const std::size_t index = grid.cellIndex(static_cast<int>(cell.X), static_cast<int>(cell.Y));
  const int k = pointAtHeight(index);
  if (k < 0) return TYPE_NONE;
  return grid.enabled[index][static_cast<std::size_t>(k)] ? TYPE_ENABLED : TYPE_DISABLED;
}

Point3 SupportEditor::getPoint(int column, int row) const
{
  if (!supportStorage) return Point3(0, 0, z);
  const SupportStorage& grid = *supportStorage;
  const std::int64_t x = grid.gridOffset.X + static_cast<std::int64_t>(column) * grid.gridScale;
  const std::int64_t y = grid.gridOffset.Y + static_cast<std::int64_t>(row) * grid.gridScale;
  return Point3(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), z);
}

void SupportEditor::Enable(double x, double y) { paint(x, y, true); }

void SupportEditor::Disable(double x, double y) { paint(x, y, false); }

void SupportEditor::paint(double x, double y, bool on)
{
  if (!supportStorage || !supportStorage->hasCells()) return;
  SupportStorage& grid = *supportStorage;
  // Millimetres become micrometres, then a cell index: x = 12.5 with offset 2000 and scale 1000
  // gives (12500 - 2000) / 1000 = 10.
  const std::int64_t cx = (static_cast<std::int64_t>(x * 1000) - grid.gridOffset.X) / grid.gridScale;
  const std::int64_t cy = (static_cast<std::int64_t>(y * 1000) - grid.gridOffset.Y) / grid.gridScale;
  const std::int64_t r = radius;
  // Clamping keeps the indices inside the grid; a brush wholly outside leaves first above last, so
  // the loops do nothing.
  const std::int64_t firstColumn = std::max<std::int64_t>(cx - r, 0);
  const std::int64_t lastColumn = std::min<std::int64_t>(cx + r, grid.gridWidth - 1);
  const std::int64_t firstRow = std::max<std::int64_t>(cy - r, 0);
  const std::int64_t lastRow = std::min<std::int64_t>(cy + r, grid.gridHeight - 1);
  for (std::int64_t i = firstColumn; i <= lastColumn; ++i) {
    for (std::int64_t j = firstRow; j <= lastRow; ++j) {
      // With radius 2, a cell 2 columns away is painted (4 > 4 fails), but one 2 columns and 1 row
      // away is not (5 > 4). Radius 0 paints the centre cell alone.
      if ((cx - i) * (cx - i) + (cy - j) * (cy - j) > r * r) continue;
      const std::size_t cell = grid.cellIndex(static_cast<int>(i), static_cast<int>(j));
      const int k = pointAtHeight(cell);
      if (k < 0) continue;
      grid.enabled[cell][static_cast<std::size_t>(k)] = on;
      // TYPE_NONE stays, so border cells keep showing none even when their flag was just changed.
      if (cell < typeGrid.size() && typeGrid[cell] != TYPE_NONE) typeGrid[cell] = on ? TYPE_ENABLED : TYPE_DISABLED;
    }
  }
}

void SupportEditor::deleteAllsupports()
{
  if (!supportStorage) return;
  for (std::vector<bool>& flags : supportStorage->enabled) std::fill(flags.begin(), flags.end(), false);
}

void SupportEditor::resetAllsupports(int placement)
{
  if (!supportStorage) return;
  // Clearing first leaves off whatever the chosen placement doesn't visit, such as the higher
  // points under TouchingBuildplate.
  deleteAllsupports();
  if (!supportStorage->hasCells()) return;
  const double sinA = SupportStorage::downwardThreshold(supportStorage->angle);
  for (std::size_t cell = 0; cell < supportStorage->grid.size(); ++cell) {
    const std::vector<SupportPoint>& points = supportStorage->grid[cell];
    std::vector<bool>& flags = supportStorage->enabled[cell];
    const std::size_t count = std::min(points.size(), flags.size());
    if (placement == codeOf(SupportPlacement::Everywhere)) {
      // Negating the cosine makes downward-facing points positive. With a threshold of 0.5, a
      // cosAngle of -0.7 turns the point on, while -0.5 and 0.3 leave it off.
      for (std::size_t k = 0; k < count; ++k) flags[k] = -points[k].cosAngle > sinA;
    } else if (placement == codeOf(SupportPlacement::TouchingBuildplate) && count > 0) {
      flags[0] = -points[0].cosAngle > sinA;
    }
  }
}
