#pragma once

#include "profile/ProfileDataB.h"
#include "profile/ProfileDataD.h"
#include "profile/ProfileDataI.h"

#include <string>
#include <vector>

class MachineData;

// Reader and writer of a printer model's two machine files: machine_setting_value.ini
// (one line per entry: key, value and an optional minimum and maximum) and
// profile_start_end_code.ini (the start and end G-code). It has no state: make one on
// the stack for each call.
class MachineProfile {
public:
  MachineProfile() = default;
  ~MachineProfile() = default;

  // Reads the machine file at path (UTF-8) into data; keys the file does not name keep
  // their values. False when the file cannot be opened.
  bool SetMachineDataDefault2(const char* path, MachineData* data);
  // Replaces start_code and end_code of Profile::machineProfile from the file at path.
  // False when the file cannot be read or leaves either code without a command (no
  // start marker on its first line, nothing but blanks or comments): no printer should
  // run a job made with it.
  bool LoadStartEndDefaultCode(const char* path);
  // Writes Profile::machineProfile as a machine file at path, replacing the old file
  // only once the new one is complete. Reports nothing.
  void SaveMachineProfile(const char* path);
  // Stores the built-in defaults (values only) into Profile::machineProfile.
  void SetMachineDataDefault();

  // A numeric entry of the machine file: its name and the member (one of the two set).
  struct NumericKey {
    std::string name;
    ProfileDataD MachineData::*d;
    ProfileDataI MachineData::*i;
  };
  // Every numeric entry that a machine file carries, in file order.
  static const std::vector<NumericKey>& numericKeys();

  void SetProfileData(ProfileDataI* entry, int value, int min, int max);
  void SetProfileData(ProfileDataD* entry, double value, double min, double max);
  void SetProfileData(ProfileDataD* entry, double value);
  void SetProfileData(ProfileDataB* entry, bool value);
};
