#pragma once

#include "model/Point3.h"

#include <polyclipping/clipper.hpp>

#include <cstddef>
#include <vector>

class SupportStorage;

// The support brush: switches single support points of the scene's support grid on and
// off with a circular brush on a horizontal plane at a chosen height. Per cell it keeps
// the state of the point the brush would change at that height, for the edit plane.
class SupportEditor {
public:
  // Cell types of getType.
  static constexpr int TYPE_NONE = 0;      // border cell, or no point at or above the height
  static constexpr int TYPE_DISABLED = 1;  // the lowest point at or above the height is off
  static constexpr int TYPE_ENABLED = 2;   // it is on

  // Takes the grid (not owned) and the edit height in micrometres, and rebuilds the cell
  // types for them.
  void setZ(SupportStorage* grid, int z);
  int getZ() const { return z; }
  // The type of a cell; TYPE_NONE outside the grid or before the first setZ.
  int getType(int column, int row) const;

  // Brush centred at the plate point (x, y), millimetres in the grid's frame: in every
  // cell within the radius, the lowest point at or above the height is turned on or off.
  // Points below the height and higher points are never changed.
  void Enable(double x, double y);
  void Disable(double x, double y);
  // Turns every point of the grid off.
  void deleteAllsupports();
  // Selects the points anew by the grid's support angle for a SupportPlacement code
  // (TouchingBuildplate: only each cell's lowest point; None selects nothing). The cell
  // types stay until the next setZ.
  void resetAllsupports(int placement);
  // Brush radius in cells.
  void setRadius(int radius) { this->radius = radius; }
  int getRadius() const { return radius; }
  // The type of the lowest point at or above the height in the cell at column X, row Y,
  // read from the grid itself rather than from the cell types; TYPE_NONE on the border,
  // outside the grid or before the first setZ.
  int checkSupportType(ClipperLib::IntPoint cell) const;
  // The corner of cell (column, row) at the edit height, micrometres.
  Point3 getPoint(int column, int row) const;

private:
  void paint(double x, double y, bool on);
  // Index of the lowest point of the cell at or above z, or -1.
  int pointAtHeight(std::size_t cell) const;

  SupportStorage* supportStorage = nullptr;  // the grid being edited
  int z = 0;                                 // edit height, micrometres
  std::vector<int> typeGrid;                 // per cell, column + row x grid width
  int radius = 0;                            // brush radius, cells
};
