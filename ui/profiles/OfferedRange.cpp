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
  double lowest = 0;
  double highest = 0;
  if (key.empty() || !ProfileCheck::offered(key, decimals, &lowest, &highest)) return;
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
