#pragma once

#include "model/Polygons.h"

// Fill patterns: each turns a region into the lines that fill it and appends them to a
// result the caller owns (nothing already there is removed, so passes accumulate). Line
// fills append one open two-point path per line; the concentric fill appends closed rings.
// Lengths in micrometres, overlap in percent of the line width, angles in degrees.
//
// Line fills work in a frame rotated by the angle. Their scan lines lie at X = m * spacing
// + spacing / 2 of that frame for whole numbers m, so every region filled at the same angle
// and spacing gets lines on the same grid. Results run scan line by scan line in
// increasing rotated X, each line from its lower to its higher rotated Y. A spacing of 0
// or less, or an empty region, appends nothing.
namespace engine {

// Parallel lines at the angle across the region grown by lineWidth * overlap / 100.
// Pairs of crossings shorter than lineWidth / 5 give no line.
void generateLineInfill(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing, int infillOverlap,
                        double rotation);

// As generateLineInfill, but the crossings are taken from the grown region shrunk by
// extraOffset, and each line is then lengthened by extraOffset at both ends.
void generateLineInfill_offset(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing, int infillOverlap,
                               double rotation, int extraOffset);

// As generateLineInfill on the region after strips half a line width wide along its
// edges parallel to the Y axis have been removed. The last argument is not used.
void generateLineInfill_vertical_offset(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing,
                                        int infillOverlap, double rotation, int unused);

// Two line passes at double spacing, at the angle and at the angle + 90.
void generateGridInfill(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing, int infillOverlap,
                        double rotation);

// A grid (two passes at double spacing) when the spacing exceeds four line widths,
// otherwise one line pass at the spacing.
void generateAutomaticInfill(const Polygons& in, Polygons& result, int lineWidth, int lineSpacing, int infillOverlap,
                             double rotation);

// Concentric rings: the region's own polygons, then the region shrunk by inset, by twice
// inset, ... until nothing is left. An inset of 0 or less (a fill density of 0 %) appends
// nothing.
void generateConcentricInfill(Polygons outline, Polygons& result, int inset);

// qsort order of signed 64-bit values: -1, 0 or 1.
int compare_int64_t(const void* a, const void* b);

}  // namespace engine
