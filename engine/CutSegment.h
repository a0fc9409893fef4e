#pragma once

#include <polyclipping/clipper.hpp>

// One triangle's cut with a slicing plane, micrometres.
struct CutSegment {
  ClipperLib::IntPoint start;  // where the cut enters the face
  ClipperLib::IntPoint end;    // where it leaves
  int faceIndex = -1;          // the face that produced it
  bool added = false;          // already taken into a polygon
};
