/*
 * Gives every grid corner the base colour at alpha 0.5, whatever the editor holds.
 */
#include "view/VboColoredLayerPlane.h"

void VboColoredLayerPlane::cornerColor(const SupportEditor&, int, int, float* rgba) const
{
  rgba[0] = baseColor[0];
  rgba[1] = baseColor[1];
  rgba[2] = baseColor[2];
  rgba[3] = 0.5f;
}
