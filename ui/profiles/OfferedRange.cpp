#include "ui/profiles/OfferedRange.h"

#include "common/Generals.h"
#include "profile/ProfileCheck.h"

#include <algorithm>

void OfferedRange::start(double lowest, double highest)
{
  if (started) return;
  low = lowest;
  high = highest;
  started = true;
}

void OfferedRange::follow(bool hasRange, double min, double max, const std::string& key, int decimals, bool fahrenheit)
{
  if (hasRange) {
    low = min;
    high = max;
  }
  if (key.empty()) return;
  // Without a range of its own, an entry offers every value the slice takes for its
  // setting: what the editor offered before (its form's bounds, a toolkit default, an
  // earlier profile's range) answers to nothing the user chose.
  double lowest = -ProfileCheck::maxMagnitude;
  double highest = ProfileCheck::maxMagnitude;
  const bool limited = ProfileCheck::offered(key, decimals, &lowest, &highest);
  if (!hasRange) {
    low = -ProfileCheck::maxMagnitude;
    high = ProfileCheck::maxMagnitude;
  }
  if (!limited) return;
  if (fahrenheit) {
    lowest = Generals::convertTemperatureUnitCtoF(lowest);
    highest = Generals::convertTemperatureUnitCtoF(highest);
  }
  low = std::max(low, lowest);
  high = std::min(high, highest);
  if (low > high) {
    low = std::max(lowest, -ProfileCheck::maxMagnitude);
    high = std::min(highest, ProfileCheck::maxMagnitude);
  }
}

void OfferedRange::atMost(double highest) { high = std::max(low, std::min(high, highest)); }
