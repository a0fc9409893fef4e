#pragma once

#include <cstdint>

// One numeric profile entry held as a 32-bit integer (counts, codes, percentages), with
// the range that the profile file it came from gives for it; the range is only stored.
struct ProfileDataI {
  int32_t min = 0;    // lowest value the file allows
  int32_t max = 0;    // highest value the file allows
  int32_t value = 0;  // the setting, in the unit or code of its key's legend
};
