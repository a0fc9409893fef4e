/*
 * Subtracts used from length, going negative when more was used than the length; a negative input
 * gives 0.
 */
#include "printer/FilamentRemains.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int filamentRemains(int length, int used)
{
  if (length < 0 || used < 0) return 0;
  const std::int64_t left = std::int64_t(length) - std::int64_t(used);
  return int(std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
