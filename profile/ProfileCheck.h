#pragma once

#include <QString>

#include <string>
#include <vector>

class MachineData;
class SliceProfile;
class SliceProfileForCommon;

// Finds the first printer-model or profile value that a slice cannot use: one outside the
// range written beside it in its own file, one that is no finite number or too large for
// the engine's 32-bit micrometres, and one below a physical limit (a nozzle of no width, a
// negative layer, raft or tool-change height, a negative speed, flow or motion limit).
// The readers store such values as the files give them; the slice sequence and the
// headless driver ask here before any stage runs and stop with the fault's message.
//
// Values without a range on their line are held only to the limits that keep the engine
// sound; a value the program set itself (no file) has no range to answer to.
class ProfileCheck {
public:
  struct Fault {
    enum class Kind {
      OutsideRange,  // outside min..max written beside it
      NotFinite,     // NaN or infinite
      TooLarge,      // its magnitude exceeds maxMagnitude
      BelowLimit,    // below the lowest value the setting can physically have
    };
    Kind kind = Kind::OutsideRange;
    QString file;             // the key file the value was read from; empty when the program set it
    std::string key;          // the setting's name as its key file writes it, legend left out
    double value = 0;         // as held, in the key's unit
    double min = 0;           // OutsideRange: the range written beside the value
    double max = 0;
    double limit = 0;         // BelowLimit: the lowest value; TooLarge: maxMagnitude
    bool limitAllowed = true; // BelowLimit: the limit itself is allowed

    // The user's message, translated: the setting, the file, the value and the range
    // or limit it breaks, and that slicing stopped.
    QString message() const;
  };

  // Largest magnitude of any numeric setting: a length of that many millimetres still
  // fits the engine's 32-bit micrometres.
  static constexpr double maxMagnitude = 2147483;

  // The first unusable numeric value of the machine record, in file order; true when
  // there is none.
  static bool check(const MachineData& machine, Fault* fault);
  // The same for a cartridge profile as the conversion reads it.
  static bool check(const SliceProfile& profile, Fault* fault);
  // What a slice converts: the machine record, then every cartridge profile with the
  // common values laid over a copy of it.
  static bool checkSlice(const std::vector<SliceProfile>& profiles, const SliceProfileForCommon& common,
                         const MachineData& machine, Fault* fault);
};
