#pragma once

#include "profile/ProfileDataD.h"

#include <cstdint>

// One numeric profile entry held as a 32-bit integer (counts, codes, percentages), with
// the range that the profile file it came from gives for it; as for ProfileDataD, reading
// only stores the range and a slice refuses a value that breaks it.
struct ProfileDataI {
  int32_t min = 0;             // lowest value the file allows
  int32_t max = 0;             // highest value the file allows
  int32_t value = 0;           // the setting, in the unit or code of its key's legend
  const char* file = nullptr;  // key file the value was read from (KeyFileFormat::lastingPath),
                               // null when the program set it
  bool ranged = false;         // min and max were written beside the value on that file's line
  // Whether min and max bound the value at all: a stored range of 0 to 0 is none, and then
  // neither caps nor floors anything. Readers of min or max ask this first.
  bool hasRange() const { return ranged; }
  // As ProfileDataD::setRange.
  void setRange(int32_t low, int32_t high)
  {
    min = low;
    max = high;
    ranged = ProfileDataD::isRange(low, high);
  }
  // Takes the range of other as it stands, whether it bounds anything or not.
  void setRange(const ProfileDataI& other)
  {
    min = other.min;
    max = other.max;
    ranged = other.ranged;
  }
  // The value token as that file wrote it when it was no number (the reader stored 0 for
  // it), cut to fit; empty otherwise. It stands only while the value is still that 0.
  char unread[32] = {};
};
