#pragma once

#include "profile/KeyFileFormat.h"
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
  // their values. False when the file cannot be read (KeyFileFormat::readLines), with the
  // reason in *refusal when given.
  bool SetMachineDataDefault2(const char* path, MachineData* data);
  bool SetMachineDataDefault2(const char* path, MachineData* data, KeyFileFormat::Refusal* refusal);

  // What a start and end code file lacks, or holds that no printer should run.
  struct StartEndFault {
    enum class Kind {
      None,
      NotRead,    // the file could not be read: refusal says why
      NoEndCode,  // no end marker, or an end code of blanks and comments only
      BadLine,    // a line that would make a printer do harm (isHarmlessGCode)
      LongLine,   // a line longer than any needs to be (KeyFileFormat::maxLineBytes)
    };
    Kind kind = Kind::None;
    KeyFileFormat::Refusal refusal;
    std::string line;  // BadLine: the line; LongLine: its start
  };
  // Replaces start_code and end_code of Profile::machineProfile from the file at path.
  // False, with the reason in *fault when given, when the file cannot be read, leaves the
  // end code without a command (no marker on its first line, nothing but blanks or
  // comments: the job would end with heaters and motors on), holds a line that would harm
  // a printer (isHarmlessGCode) or one longer than any needs to be. A start code of
  // comments only is fine: the heat-up and homing lines are written around it whatever it
  // holds.
  bool LoadStartEndDefaultCode(const char* path);
  bool LoadStartEndDefaultCode(const char* path, StartEndFault* fault);
  // False when the G-code line would make a printer do harm as written: a word cut off
  // before its number ("M104 S", "G1 X-") in a command whose numbers move the head, set a
  // position or a temperature, or such a command with a comment in parentheses never
  // closed. Blanks between a word's letter and its number are skipped, as firmware skips
  // them ("G1 X145 Y 145"). The comments (from ";", and in parentheses), a leading line
  // number and a trailing checksum are left out; every other line passes as written:
  // other commands with their own words ("G28 W", "M115 U3.13.0", "M862.3 P \"TP-100\"",
  // "M0 Remove the print") and a host's lines ("START_PRINT BED=60", "@pause", "%").
  static bool isHarmlessGCode(const std::string& line);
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
