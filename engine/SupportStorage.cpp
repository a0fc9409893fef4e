/*
 * Orders support points by height and answers two questions about a filled grid: whether an
 * enabled point off the plate calls for support, and whether a steep downward face was left
 * without it.
 */
#include "engine/SupportStorage.h"

#include <cmath>

int cmp_SupportPoint(const void* a, const void* b)
{
  return static_cast<const SupportPoint*>(a)->z - static_cast<const SupportPoint*>(b)->z;
}

void SupportStorage::needSupport()
{
  generated = false;
  if (!hasCells()) return;
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    const std::vector<SupportPoint>& points = grid[cell];
    const std::vector<bool>& flags = enabled[cell];
    for (std::size_t k = 0; k < points.size() && k < flags.size(); ++k) {
      // A point at height 0 lies on the plate, with no room below it for support.
      if (flags[k] && points[k].z != 0) {
        generated = true;
        return;
      }
    }
  }
}

bool SupportStorage::checkOverhang() const
{
  if (!hasCells()) return false;
  const double sinA = downwardThreshold(angle);
  for (int x = 0; x < gridWidth; ++x) {
    for (int y = 0; y < gridHeight; ++y) {
      const std::size_t cell = cellIndex(x, y);
      const std::vector<SupportPoint>& points = grid[cell];
      const std::vector<bool>& flags = enabled[cell];
      for (std::size_t k = 0; k < flags.size() && k < points.size(); ++k) {
        if (-points[k].cosAngle > sinA && !flags[k] && points[k].z > 0) return true;
      }
    }
  }
  return false;
}

// At 30 degrees the threshold is about 0.5, so a face with cosAngle -0.7 exceeds it and one with
// -0.3 does not.
double SupportStorage::downwardThreshold(int angleDegrees) { return std::sin(angleDegrees / 180.0 * M_PI); }
