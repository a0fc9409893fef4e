#pragma once

#include "profile/KeyFileFormat.h"
#include "profile/ProfileDataB.h"
#include "profile/ProfileDataD.h"
#include "profile/ProfileDataI.h"

#include <QString>

#include <string>

// Operations on the value text of one key-file line (everything after the key's
// separator), shared by the profile records that read key files. They use no member of
// the record; the records differ only in the prefix of the range messages, printed on
// standard output as RangeMessage + "min value - ..." or RangeMessage + "max value - ...".
template <const char* RangeMessage>
class ProfileValueText {
public:
  static void getProfileValue(std::string text, QString* value, QString* min, QString* max)
  {
    KeyFileFormat::splitValueText(text, value, min, max, RangeMessage);
  }
  static void getProfileValue(std::string text, double* value, double* min, double* max)
  {
    KeyFileFormat::readValue(text, value, min, max, RangeMessage);
  }
  static void getProfileValue(std::string text, int* value, int* min, int* max)
  {
    KeyFileFormat::readValue(text, value, min, max, RangeMessage);
  }
  static void getProfileValue(std::string text, bool* value) { KeyFileFormat::readValue(text, value); }

  static void SetProfileData(QString* target, std::string text) { *target = KeyFileFormat::readText(text); }
  // As a key-file reader reads the text, from no file: three tokens give the entry its
  // range (none for 0 to 0), fewer leave it without one.
  static void SetProfileData(ProfileDataD* entry, std::string text)
  {
    KeyFileFormat::readEntry(entry, text, RangeMessage, nullptr);
  }
  static void SetProfileData(ProfileDataI* entry, std::string text)
  {
    KeyFileFormat::readEntry(entry, text, RangeMessage, nullptr);
  }
  static void SetProfileData(ProfileDataB* entry, std::string text) { getProfileValue(std::move(text), &entry->value); }

  // The prefix, for the readers that parse entries themselves.
  static constexpr const char* rangeMessage = RangeMessage;
};

// The prefixes of the two profile records.
inline constexpr char sliceProfileRangeMessage[] = "profile error : ";
inline constexpr char commonProfileRangeMessage[] = "common profile error : ";
