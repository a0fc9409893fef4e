#pragma once

#include "engine/gcode/PreviewSink.h"

#include <vector>

namespace engine {

// A preview sink that keeps a copy of every layer it receives, for tests and for runs
// without a 3D view.
class RecordingPreviewSink : public PreviewSink {
public:
  std::vector<LayerPathG> layers;    // one entry per received layer, in order
  std::vector<int> cartridgeCounts;  // the cartridge count that came with each layer

  void addLayer(const LayerPathG& layer, int cartridgeCount) override;
  void clear() override;
};

}  // namespace engine
