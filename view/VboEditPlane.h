#pragma once

#include "view/VboSupportPlane.h"

// The support-edit plane: red where the point the brush would change is on, blue where
// it is off, the base colour where there is nothing to change; with the support lines.
class VboEditPlane : public VboSupportPlane {
protected:
  void cornerColor(const SupportEditor& editor, int column, int row, float* rgba) const override;
  bool drawsSupportLines() const override { return true; }
};
