#pragma once

class DataStorage;

// The skirt: closed lines around everything the first layer prints (every model's first
// layer, the support standing on the plate and the wipe tower), distance away from it,
// to prime the nozzle; at distance 0 they touch the models and form a brim. Replaces the
// scene's skirt with the rings, innermost first. Lengths in micrometres.
//
// Support narrower than about two line widths is left outside. Rings are added beyond
// lineCount, one at a time, until all rings together are at least minimalLength long.
// Holes of a ring smaller than 100 line widths squared are closed. z is the height of the
// first layer, at which the support is taken. Without any first-layer part of a model
// there is no skirt.
void generateSkirt(DataStorage* storage, int distance, int lineWidth, int lineCount, int minimalLength, int z);
