#pragma once

#include <string>

// The values a number editor offers for one setting, in the unit it shows: the entry's
// range when it has one, narrowed to the values a slice accepts for the setting
// (ProfileCheck::offered), and all of those when it has none. An editor tied to no setting
// offers the entry's range, else what it offered before (its form's bounds at first). A
// value the profile holds outside them is still shown as it is: the box's own range then
// reaches out to that value, and no further.
class OfferedRange {
public:
  // The bounds the box starts from, its form's; taken the first time only.
  void start(double low, double high);
  // Takes an entry's range (in the unit shown) when it has one, then narrows what is
  // offered to the limits of setting key (none for an empty key) on the grid of the box's
  // decimals; a range wholly outside those limits gives way to them. An entry of a setting
  // without a range offers the setting's limits, or any value a slice takes where the
  // setting has none.
  void follow(bool hasRange, double min, double max, const std::string& key, int decimals, bool fahrenheit);
  // Offers nothing above high (kept no lower than the lowest offered).
  void atMost(double high);

  // Writes an edited entry's bounds, low to high as offered, through the entry's own
  // setRange. An entry that had no range keeps none: what an editor offers it is no range
  // the user chose, and written into the file it would refuse values the slice takes.
  template <class Entry, class Bound>
  static void writeBounds(Entry* entry, bool hadRange, Bound low, Bound high)
  {
    if (hadRange)
      entry->setRange(low, high);
    else
      entry->setRange(0, 0);
  }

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
