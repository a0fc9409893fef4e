#pragma once

#include "model/FPoint3.h"
#include "model/Point3.h"

#include <cstdint>
#include <vector>

// One shared corner of a model's triangles.
struct VolumeVertex {
  FPoint3 loadedPos;                       // as read from the file, model frame, millimetres
  Point3 worldPos;                         // world position, micrometres
  std::vector<std::uint32_t> vertexFaces;  // faces using this vertex, ascending after a rebuild
};
