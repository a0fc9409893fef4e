#pragma once

// One switch of a profile; a switch has no range.
struct ProfileDataB {
  bool value = false;
};
