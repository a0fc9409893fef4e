#pragma once

// What the 3D view draws and how it answers the mouse and keys. The window decides it
// from its view-mode buttons and the coloured-layer switch and sets it on the view.
enum class ViewMode {
  None,          // no view-mode button is checked: the plate without models
  Normal,        // the models, picking, selection and placement tools
  ColoredLayer,  // the normal view with the coloured-layer switch on: the layer plane and bands
  Layer,         // the tool-path preview of a slice or a loaded G-code file
  SupportEdit,   // the models and the support-edit plane with its brush
};
