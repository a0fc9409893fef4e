#pragma once

#include "profile/MachineData.h"

#include <QString>

// The program-wide profile state that every subsystem reaches directly.
namespace Profile {

// The record of the current printer model, filled by the profile control whenever the
// printer model changes.
extern MachineData machineProfile;

// [0] the temperature unit shown, "C" or "F"; [1] the folder name of the current
// printer model under the "profile" folder beside the program (and in the data folder).
// Both empty at start; set by the main window.
extern QString params[2];

}  // namespace Profile
