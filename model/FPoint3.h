#pragma once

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
