#pragma once

#include "engine/gcode/LayerPathG.h"

namespace engine {

// Receives the preview records of every layer the G-code writer has written. The 3D
// view's tool-path preview is one receiver; tests and the headless driver record them.
class PreviewSink {
public:
  virtual ~PreviewSink() = default;

  // One written layer; cartridgeCount is the printer model's cartridge count, which the
  // view needs to size its per-cartridge buffers. The records are valid only during
  // the call.
  virtual void addLayer(const LayerPathG& layer, int cartridgeCount) = 0;
  // Forgets every layer received so far: a new G-code file begins.
  virtual void clear() {}
};

}  // namespace engine
