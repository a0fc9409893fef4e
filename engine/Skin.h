#pragma once

#include "model/Polygons.h"

class DataStorage;
class Volume;
struct SliceLayer;
struct SupportLayer;

// Skin and sparse regions of the parts of one layer, once every layer has its walls.
// Skin is the solid region: what has no material downSkinCount layers below (down skin)
// or upSkinCount layers above (up skin), plus the thin gap between the first and second
// wall. Sparse is the region inside the walls that gets the infill pattern. Only the
// layers exactly downSkinCount below and upSkinCount above are consulted. Lengths in
// micrometres, infillOverlap in percent.

// skinOutline, skinParts and bridgeAngles of every part of layer layerNr of the volume.
void generateSkins(int layerNr, Volume* volume, int extrusionWidth, int downSkinCount, int upSkinCount,
                   int infillOverlap);
// sparseOutline of every part of that layer.
void generateSparse(int layerNr, Volume* volume, int extrusionWidth, int downSkinCount, int upSkinCount);

// The same two on the scene's support layer layerNr; the skin is the support interface.
void generateSupportSkins(int layerNr, DataStorage* storage, int extrusionWidth, int downSkinCount, int upSkinCount,
                          int infillOverlap);
void generateSupportSparse(int layerNr, DataStorage* storage, int extrusionWidth, int downSkinCount, int upSkinCount);

// Both of the above for one layer, as generateSkins then generateSparse would make them:
// the region inside the innermost wall, which both start from, is grown once.
void generateSkinsAndSparse(int layerNr, Volume* volume, int extrusionWidth, int downSkinCount, int upSkinCount,
                            int infillOverlap);
void generateSupportSkinsAndSparse(int layerNr, DataStorage* storage, int extrusionWidth, int downSkinCount,
                                   int upSkinCount, int infillOverlap);

// Direction, in whole degrees 0 to 359, of the lines of a skin part that spans two
// islands of the layer below: from the centre of the largest island it rests on to that
// of the second largest. -1 when it rests on fewer than two islands or on more than five
// polygons.
int bridgeAngle(engine::Polygons skinPart, SliceLayer* layerBelow);
int bridgeAngle(engine::Polygons skinPart, SupportLayer* layerBelow);
