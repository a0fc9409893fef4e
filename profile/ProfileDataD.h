#pragma once

// One numeric profile entry held as a double, with the range that the profile file it
// came from gives for it. Reading never enforces the range; a slice refuses a value that
// breaks it (ProfileCheck), naming the file it came from.
struct ProfileDataD {
  double min = 0;              // lowest value the file allows, in the entry's unit
  double max = 0;              // highest value the file allows, in the entry's unit
  double value = 0;            // the setting, in the unit of its key's legend
  const char* file = nullptr;  // key file the value was read from (KeyFileFormat::lastingPath),
                               // null when the program set it
  bool ranged = false;         // min and max were written beside the value on that file's line
  // Whether min and max bound the value at all: a stored range of 0 to 0 is none, and then
  // neither caps nor floors anything. Readers of min or max ask this first.
  bool hasRange() const { return ranged; }
  // Takes low and high as the range the value answers to. A range of 0 to 0 is none: it is
  // what this program once wrote for a value that had none, and no setting is chosen from a
  // single 0.
  void setRange(double low, double high)
  {
    min = low;
    max = high;
    ranged = isRange(low, high);
  }
  // Takes the range of other as it stands, whether it bounds anything or not.
  void setRange(const ProfileDataD& other)
  {
    min = other.min;
    max = other.max;
    ranged = other.ranged;
  }
  // Whether low and high would make a range (setRange).
  static bool isRange(double low, double high) { return !(low == 0 && high == 0); }
  // The value token as that file wrote it when it was no number (the reader stored 0 for
  // it), cut to fit; empty otherwise. It stands only while the value is still that 0.
  char unread[32] = {};
};
