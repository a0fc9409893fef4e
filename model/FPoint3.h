#pragma once

#include <algorithm>
#include <vector>

// A point in millimetres (positions as loaded, world points in millimetres).
struct FPoint3 {
  double x = 0.0;  // millimetres
  double y = 0.0;  // millimetres
  double z = 0.0;  // millimetres

  FPoint3() = default;
  FPoint3(double x, double y, double z) : x(x), y(y), z(z) {}

  bool operator==(const FPoint3& other) const { return x == other.x && y == other.y && z == other.z; }
  bool operator!=(const FPoint3& other) const { return !(*this == other); }
};

// The smaller and the larger of each coordinate of two points: the corners of the box
// around both.
inline FPoint3 lowerCorner(const FPoint3& a, const FPoint3& b)
{
  return FPoint3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
}
inline FPoint3 upperCorner(const FPoint3& a, const FPoint3& b)
{
  return FPoint3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
}

// The corners of the box around the points; false, with low and high as they were, when
// there are none.
inline bool boxAround(const std::vector<FPoint3>& points, FPoint3& low, FPoint3& high)
{
  if (points.empty()) return false;
  low = high = points.front();
  for (const FPoint3& p : points) {
    low = lowerCorner(low, p);
    high = upperCorner(high, p);
  }
  return true;
}
