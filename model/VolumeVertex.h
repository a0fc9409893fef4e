#pragma once

#include "model/FPoint3.h"
#include "model/Point3.h"

// One shared corner of a model's triangles. The faces that use it are listed by its model
// (Volume::vertexFaces), all vertices' in one list.
struct VolumeVertex {
  FPoint3 loadedPos;  // as read from the file, model frame, millimetres
  Point3 worldPos;    // world position, micrometres
};
