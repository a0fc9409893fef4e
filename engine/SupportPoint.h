#pragma once

#include <cstdint>

// One crossing of a model face with the vertical line of a support-grid cell.
struct SupportPoint {
  std::int32_t z = 0;   // world height of the face at the cell, micrometres
  double cosAngle = 0;  // z component of the face's unit normal; -1 for a face seen from below
};

// Orders support points by height for qsort: z of a minus z of b.
int cmp_SupportPoint(const void* a, const void* b);
