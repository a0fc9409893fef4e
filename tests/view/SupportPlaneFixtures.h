#pragma once

#include "engine/SupportStorage.h"

// A support grid built in code for the edit-plane tests: 12 x 10 cells of 4 mm, cell
// (0, 0) at (40, 40) mm. Every cell of columns 1 to 10 and rows 1 to 8 lies in the model
// area (the outline is that rectangle, in cells). Cells of rows 1 to 6 hold a plate point
// at 0 (on), a model top at 3 mm (off) and an overhang at 5 mm facing down, on in
// columns below 6 and off from column 6 on; the other cells hold no points. At an edit
// height of 4 mm the cells of rows 1 to 6 are thus red (columns 1 to 5) or blue (6 to 10)
// and the rest show the base colour.
namespace supportplanefixtures {

constexpr int kColumns = 12;
constexpr int kRows = 10;
constexpr int kCell = 4000;      // micrometres
constexpr int kOffsetX = 40000;  // micrometres
constexpr int kOffsetY = 40000;

inline bool holdsPoints(int column, int row) { return column >= 1 && column <= 10 && row >= 1 && row <= 6; }
inline bool inModelArea(int column, int row) { return column >= 1 && column <= 10 && row >= 1 && row <= 8; }
inline bool overhangOn(int column) { return column < 6; }

inline SupportStorage grid()
{
  SupportStorage storage;
  storage.angle = 45;
  storage.gridScale = kCell;
  storage.gridOffset = ClipperLib::IntPoint(kOffsetX, kOffsetY);
  storage.gridWidth = kColumns;
  storage.gridHeight = kRows;
  storage.grid.assign(storage.cellCount(), {});
  storage.enabled.assign(storage.cellCount(), {});
  storage.activeCells.assign(storage.cellCount(), false);
  for (int i = 0; i < kColumns; ++i) {
    for (int j = 0; j < kRows; ++j) {
      const std::size_t cell = storage.cellIndex(i, j);
      storage.activeCells[cell] = inModelArea(i, j);
      if (!holdsPoints(i, j)) continue;
      storage.grid[cell] = {SupportPoint{0, -1}, SupportPoint{3000, 1}, SupportPoint{5000, -0.9}};
      storage.enabled[cell] = {true, false, overhangOn(i)};
    }
  }
  storage.footprint.paths = {{{1, 1}, {10, 1}, {10, 8}, {1, 8}}};
  return storage;
}

}  // namespace supportplanefixtures
