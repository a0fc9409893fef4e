#pragma once

#include "profile/SliceProfileForCommon.h"

#include <vector>

class WindowHost;

// The cartridges a job would use under a given common profile, as the window counts
// them (models' parts, coloured layers or replication, adhesion and support), ascending.
class UsedCartridges {
public:
  UsedCartridges() = delete;

  // Empty without a window.
  static std::vector<int> of(WindowHost* window, const SliceProfileForCommon& common);
};
