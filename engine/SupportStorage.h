#pragma once

#include "model/Polygons.h"
#include "engine/SupportPoint.h"

#include <cstddef>
#include <vector>

// The scene's support grid: square cells of gridScale micrometres over the build plate.
// Each cell lists, sorted by height, every point where a model face crosses the cell's
// vertical line, with one enabled flag per point. An enabled point means the space below
// it, down to the next model surface or the plate, needs support.
class SupportStorage {
public:
  bool generated = false;                       // support is to be generated from this grid
  int angle = 0;                                // support angle, degrees; -1 when placement is none
  bool everywhere = false;                      // support also on the model, not only from the plate
  int XYDistance = 0;                           // horizontal gap between support and model, micrometres
  int ZDistance = 0;                            // vertical gap between support and model, micrometres
  int horizontalExpansion = 0;                  // growth of every support area, micrometres
  int layerThickness = 0;                       // micrometres
  ClipperLib::IntPoint gridOffset;              // world position of cell (0, 0): its centre once built, micrometres
  int gridScale = 400;                          // cell size, micrometres
  int gridWidth = 0;                            // cell columns (X)
  int gridHeight = 0;                           // cell rows (Y)
  engine::Polygons footprint;                   // every model's box grown by one cell, in cell units
  std::vector<std::vector<SupportPoint>> grid;  // per cell x + y * gridWidth, sorted by z
  std::vector<std::vector<bool>> enabled;       // per cell, one flag per point of grid
  std::vector<bool> activeCells;                // per cell: holds points or lies inside footprint

  // Clears generated and frees the point lists and flags; footprint and activeCells stay.
  // Defined here because the scene store clears the grid it holds by value.
  void clearGrid()
  {
    generated = false;
    // Swapping with empty lists releases the memory, which clear() would keep.
    std::vector<std::vector<SupportPoint>>().swap(grid);
    std::vector<std::vector<bool>>().swap(enabled);
  }
  // generated := some point is enabled and not at z = 0.
  void needSupport();
  // Whether some point faces down beyond the support angle, is not enabled and lies
  // above the plate.
  bool checkOverhang() const;

  // The point lists and flags exist for every cell of gridWidth x gridHeight.
  bool hasCells() const
  {
    const std::size_t count = cellCount();
    return count > 0 && grid.size() == count && enabled.size() == count;
  }
  std::size_t cellCount() const
  {
    if (gridWidth <= 0 || gridHeight <= 0) return 0;
    return static_cast<std::size_t>(gridWidth) * static_cast<std::size_t>(gridHeight);
  }
  std::size_t cellIndex(int x, int y) const
  {
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(gridWidth);
  }
  // The angle rule: a point faces down beyond the support angle when -cosAngle exceeds
  // this value, sin(angleDegrees). A face with a zero normal (cosAngle NaN) never does.
  static double downwardThreshold(int angleDegrees);
};
