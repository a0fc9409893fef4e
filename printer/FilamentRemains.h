#pragma once

// Filament left in a cartridge from the printer's two figures, in the printer's unit
// (metres). The difference is taken in 64 bits, so no pair of figures can wrap around to
// a large remainder; a negative figure is no reading at all and gives 0, so that a job
// that needs filament asks the user rather than trusting it. The result is clamped to
// the int range.
int filamentRemains(int length, int used);
