#pragma once

// Draws, in immediate mode, an axis-aligned box of the given extent (millimetres) centred
// at the origin: six quads, each with its outward normal, wound counter-clockwise seen
// from outside. The current polygon mode decides whether it is filled or a wire box.
void DrawBox(double x, double y, double z);
