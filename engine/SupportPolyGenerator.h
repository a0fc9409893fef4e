#pragma once

#include "model/Polygons.h"

#include <vector>

class SupportStorage;

// The support area at one height, traced from the support grid: cells whose deciding
// point above that height is enabled are joined row by row into polygons, which are then
// grown by the grid's horizontal expansion. Short-lived: built, read and dropped by its
// user.
class SupportPolyGenerator {
public:
  engine::Polygons polygons;  // the support area at height z, micrometres
  SupportStorage& storage;    // the scene's support grid
  int z;                      // height the area is built for, micrometres
  int zDistance = 0;          // the grid's vertical gap between support and model, micrometres
  std::vector<int> done;      // per cell: 0, or the number of the fill that took it; only while building
  int fillCount = 0;          // fills started so far

  // Builds polygons; leaves them empty when the grid is not generated.
  SupportPolyGenerator(SupportStorage& storage, int z);

  // Whether the cell (X column, Y row) needs support at z and has not been taken. The
  // outermost ring of cells never does.
  bool needSupportAt(ClipperLib::IntPoint cell);
  // Traces one region from a cell that needs support and appends its polygon: up the
  // right side through the centres of each row's last cell, back down the left edges.
  // Only the first stretch of each next row that starts under the previous row's stretch
  // is followed; other stretches become regions of their own.
  void lazyFill(ClipperLib::IntPoint cell);
};
