/*
 * Gives storage to the program-wide variables that the header declares extern.
 */
#include "profile/Profile.h"

namespace Profile {

MachineData machineProfile;
QString params[2];

}  // namespace Profile
