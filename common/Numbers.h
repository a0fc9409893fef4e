#pragma once

#include <cmath>
#include <limits>

// int(x), truncated toward zero, for values read from files or computed from them: a
// value beyond the int range (a broken profile, a coordinate that does not fit) saturates
// instead of being undefined, and NaN gives 0.
inline int truncatedInt(double x)
{
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (x <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}
