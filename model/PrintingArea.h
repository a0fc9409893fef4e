#pragma once

class DataStorage;

// The extent on the plate of what a job prints, millimetres.
struct PlateExtent {
  double xMin = 999;  // an empty extent starts here, so that any model lowers it
  double xMax = 0;
  double yMin = 999;
  double yMax = 0;
};

// The printing area of a sliced scene: the models' extent widened by the outline printed
// around them, which is the scene's raft outline when mode is the Raft adhesion code, else
// its skirt when skirtLineCount (the first cartridge's) is at least 1, else nothing. The
// outline's corners are taken in single precision, as the header's figures always were;
// an outline without points widens nothing.
PlateExtent printingAreaOf(const PlateExtent& models, const DataStorage& scene, int mode, int skirtLineCount);
