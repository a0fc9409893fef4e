/*
 * Colours each corner by what the editor reports for its column and row, opaque where there is a
 * point to change.
 */
#include "view/VboEditPlane.h"

#include "engine/SupportEditor.h"

void VboEditPlane::cornerColor(const SupportEditor& editor, int column, int row, float* rgba) const
{
  switch (editor.getType(column, row)) {
    case SupportEditor::TYPE_NONE:
      rgba[0] = baseColor[0];
      rgba[1] = baseColor[1];
      rgba[2] = baseColor[2];
      rgba[3] = 0.5f;
      break;
    case SupportEditor::TYPE_DISABLED:
      rgba[0] = 0.0f;
      rgba[1] = 0.0f;
      rgba[2] = 255.0f;
      rgba[3] = 1.0f;
      break;
    // Whatever else getType() returns is shown red, without a further test.
    default:
      rgba[0] = 255.0f;
      rgba[1] = 0.0f;
      rgba[2] = 0.0f;
      rgba[3] = 1.0f;
      break;
  }
}
