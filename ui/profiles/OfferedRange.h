#pragma once

#include <string>

// The values a number editor offers for one setting, in the unit it shows: the entry's
// range when it has one, else what it offered before (its form's bounds at first), narrowed
// to the values a slice accepts for the setting (ProfileCheck::offered). A value the profile
// holds outside them is still shown as it is: the box's own range then reaches out to that
// value, and no further.
class OfferedRange {
public:
  // The bounds the box starts from, its form's; taken the first time only.
  void start(double low, double high);
  // Takes an entry's range (in the unit shown) when it has one, then narrows what is
  // offered to the limits of setting key (none for an empty key) on the grid of the box's
  // decimals; a range wholly outside those limits gives way to them.
  void follow(bool hasRange, double min, double max, const std::string& key, int decimals, bool fahrenheit);
  // Offers nothing above high (kept no lower than the lowest offered).
  void atMost(double high);

  double lowest() const { return low; }
  double highest() const { return high; }
  bool holds(double value) const { return low <= value && value <= high; }
  // The box's range that shows value unclamped: what is offered, reaching out to value.
  double lowestShowing(double value) const { return value < low ? value : low; }
  double highestShowing(double value) const { return value > high ? value : high; }

private:
  bool started = false;
  double low = 0;
  double high = 0;
};
