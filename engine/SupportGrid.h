#pragma once

class DataStorage;
class SupportStorage;
class Volume;

// Building the support grid (SupportStorage) from the models' faces.

// Rebuilds the scene's grid: cells of 400 micrometres over the scene's box grown by one
// cell, every face rasterised into the cells it covers, each cell's points sorted by
// height and enabled by the angle rule. Afterwards gridOffset is the centre of cell
// (0, 0). The two change flags are accepted for the caller's convenience and not read:
// the caller calls only when one of them is set.
void generateSupportGrid(SupportStorage& storage, DataStorage* scene, int angle, bool everywhere, int XYDistance,
                         int ZDistance, int horizontalExpansion, bool sceneChanged, bool supportChanged,
                         int layerThickness);

// The two steps of generateSupportGrid, for a caller that has other work to do between
// them. fileSupportGridFaces lays out the cells and files every face into them, on the
// calling thread alone: it only reads the scene's boxes, vertices and faces, so it may
// run beside work that reads them too. settleSupportGrid then sorts and flags the cells,
// on every thread or on the calling thread alone (beside other work, where a team of its
// own would cost more to start than the settling takes), and centres gridOffset.
void fileSupportGridFaces(SupportStorage& storage, const DataStorage& scene, int angle, bool everywhere, int XYDistance,
                          int ZDistance, int horizontalExpansion, int layerThickness);
void settleSupportGrid(SupportStorage& storage, bool onEveryThread = true);

// Builds a grid of one model alone in storage and returns its support volume estimate:
// per cell 16 x the supported height in millimetres for 400-micrometre cells, that is one
// hundred times the volume in cubic millimetres. Adds to overhangArea the downward-facing
// area beyond the angle, in cells. The enabled lists are left empty.
double calSupportVol(SupportStorage& storage, Volume* volume, int angle, bool everywhere, int XYDistance, int ZDistance,
                     int horizontalExpansion, double& overhangArea);
