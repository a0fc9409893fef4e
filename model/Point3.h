#pragma once

#include <algorithm>
#include <cstdint>

// A point or box corner in integer micrometres (world positions, boxes).
struct Point3 {
  std::int32_t x = 0;  // micrometres
  std::int32_t y = 0;  // micrometres
  std::int32_t z = 0;  // micrometres

  Point3() = default;
  Point3(std::int32_t x, std::int32_t y, std::int32_t z) : x(x), y(y), z(z) {}

  bool operator==(const Point3& other) const { return x == other.x && y == other.y && z == other.z; }
  bool operator!=(const Point3& other) const { return !(*this == other); }
};

// The smaller and the larger of each coordinate of two points: the corners of the box
// around both.
inline Point3 lowerCorner(const Point3& a, const Point3& b)
{
  return Point3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
}
inline Point3 upperCorner(const Point3& a, const Point3& b)
{
  return Point3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
}
