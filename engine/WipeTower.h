#pragma once

#include <polyclipping/clipper.hpp>

class DataStorage;
class ConfigSettings;

// The wipe tower: a square column beside the models on which the cartridges of a
// two-cartridge printer lay blocks of lines when they take over on a layer. Lengths in
// micrometres.

// Centre of the tower for a position code, 5 mm clear of the scene box (minX, minY) to
// (maxX, maxY): 0 to 2 along the top (largest y) from left to right, 3 and 4 left and
// right in the middle, 5 to 7 along the bottom. Any other code puts it at the origin.
ClipperLib::IntPoint wipeTowerCentre(int position, int baseSize, ClipperLib::IntPoint sceneMin,
                                     ClipperLib::IntPoint sceneMax);

// Rebuilds the scene's wipeTowerLayers, one per layer, and wipeTowerFootprint from the
// tower settings (those of cartridge 0): a wide base square on layers 0 to 4, tapering on
// layers 5 to 9 to the outer size, an outer ring three line widths wide around a hole, and
// an inner core. With the tower off both are emptied.
void generateWipeTower(DataStorage& storage, const ConfigSettings& settings, int layerCount,
                       ClipperLib::IntPoint sceneMin, ClipperLib::IntPoint sceneMax);
