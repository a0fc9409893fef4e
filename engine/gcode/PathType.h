#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

// Kinds of path, shared by the layer planner, the preview records and the G-code reader.
// The number is what the preview stores; the name is what follows ";TYPE:" in G-code.
enum PathType : std::uint8_t {
  PATH_TRAVEL = 0,
  PATH_SKIRT = 1,
  PATH_SKIN = 2,
  PATH_WALL_INNER = 3,
  PATH_WALL_OUTER = 4,
  PATH_FILL = 5,
  PATH_SUPPORT = 6,
  PATH_PRERETRACT0 = 7,
  PATH_OVERMOVE0 = 8,
  PATH_PRERETRACTX = 9,
  PATH_OVERMOVEX = 10,
  PATH_RAFT = 11,
  PATH_SUPPORT_SKIN = 12,
  PATH_WIPE_TOWER = 13,
};

constexpr int PATH_TYPE_COUNT = 14;

// The configuration name of each path type, indexed by its code.
inline const char* pathTypeName(int code)
{
  static const char* const names[PATH_TYPE_COUNT] = {
      "travel",      "SKIRT",     "SKIN",        "WALL-INNER", "WALL-OUTER", "FILL",         "SUPPORT",
      "PRERETRACT0", "OVERMOVE0", "PRERETRACTX", "OVERMOVEX",  "RAFT",       "SUPPORT_SKIN", "WIPE_TOWER"};
  return (code >= 0 && code < PATH_TYPE_COUNT) ? names[code] : "";
}

// The code of a configuration name (exact comparison), or -1 for a name outside the list.
inline int pathTypeFromName(const char* name)
{
  if (name == nullptr) return -1;
  for (int code = 0; code < PATH_TYPE_COUNT; ++code) {
    if (std::strcmp(name, pathTypeName(code)) == 0) return code;
  }
  return -1;
}

}  // namespace engine
