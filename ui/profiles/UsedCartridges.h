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

  // The window's flags for the slice's check: one per cartridge, true for those the job
  // prints with (used) and for those that print a part (models). Both empty without a window.
  struct State {
    std::vector<bool> used;
    std::vector<bool> models;
  };
  static State stateOf(WindowHost* window, const SliceProfileForCommon& common);
};
