#pragma once

// One numeric profile entry held as a double, with the range that the profile file it
// came from gives for it. The range is reported when a file breaks it, never enforced.
struct ProfileDataD {
  double min = 0;    // lowest value the file allows, in the entry's unit
  double max = 0;    // highest value the file allows, in the entry's unit
  double value = 0;  // the setting, in the unit of its key's legend
};
