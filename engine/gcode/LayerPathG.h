#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One point of a preview path, millimetres.
struct PreviewPoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Consecutive moves of one path type, as the 3D view draws them.
struct PreviewPath {
  std::vector<PreviewPoint> points;  // millimetres, in writing order
  std::uint8_t type = 0;             // path type code (PathType)
  int extruder = 0;                  // cartridge current when the record was started
};

// The preview of one written layer: its path records in writing order. A record may span
// several paths and cartridges of the same type.
struct LayerPathG {
  std::vector<PreviewPath> paths;

  bool empty() const { return paths.empty(); }
  void clear() { paths.clear(); }
};

}  // namespace engine
