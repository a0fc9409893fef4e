#pragma once

#include "profile/SliceProfile.h"

#include <QString>

#include <string>
#include <vector>

// Texts of the final G-code file's header block, which the printer and the G-code reader
// read back: the version line, one settings block per used cartridge, the model's name and
// the cartridge-use figures.
class GCodeHeaderText {
public:
  // "\n;<application name> Version : <version>\n\n".
  static std::string currentVersionOutput();
  // The number of true flags.
  static int getUsedCountFromCartridgeState(std::vector<bool> state);
  // One letter per flag, "T" or "F", joined by ":".
  static std::string getTFstringFromCartridgeState(std::vector<bool> state);
  // The block listing one cartridge's settings, one comment line per setting; profile is
  // the cartridge's profile with the common values laid over it.
  static std::string currentProfileOutput(SliceProfile profile, int cartridgeIndex);
  // The model's file name without folder and suffix as ";FILENAME[k/n] <Base64>" lines of
  // at most 80 Base64 characters; empty for a name that is empty without its suffix.
  static std::string encodeFileName(QString path);
};
