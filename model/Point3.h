#pragma once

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
