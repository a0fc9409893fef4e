#pragma once

#include "view/VboSupportPlane.h"

// The coloured-layer plane: the support-edit plane's surface and outline in the base
// colour only, at the height of the chosen layer; no support lines.
class VboColoredLayerPlane : public VboSupportPlane {
protected:
  void cornerColor(const SupportEditor& editor, int column, int row, float* rgba) const override;
  bool drawsSupportLines() const override { return false; }
};
