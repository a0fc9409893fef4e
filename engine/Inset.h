#pragma once

struct SliceLayer;
struct SliceLayerPart;
struct SupportLayer;
struct SupportLayerPart;

// Walls of a layer's islands. The first wall is centred half a line width (offset)
// inside the outline, every further one a line width further in; each is computed from
// the outline, not from the wall before it. Lengths in micrometres.

// Sets the part's comb boundary (one line width inside the outline) and its walls. An
// inset count of 0 gives one wall equal to the outline; a negative count none. The walls
// stop at the first one that comes out empty.
void generateInsets(SliceLayerPart* part, int offset, int insetCount);
// The same for every part of the layer; then parts left without walls are removed
// unless keepPartsWithoutInsets.
void generateInsets(SliceLayer* layer, int offset, int insetCount, bool keepPartsWithoutInsets);

// Walls of a support island (no comb boundary).
void generateSupportInsets(SupportLayerPart* part, int offset, int insetCount);
// The same for every part of the support layer; parts left without walls are removed.
void generateSupportInsets(SupportLayer* layer, int offset, int insetCount);
