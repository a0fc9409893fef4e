/*
 * Appends to two parallel vectors and empties both together, so equal indexes describe the same
 * layer.
 */
#include "engine/gcode/RecordingPreviewSink.h"

namespace engine {

void RecordingPreviewSink::addLayer(const LayerPathG& layer, int cartridgeCount)
{
  layers.push_back(layer);
  cartridgeCounts.push_back(cartridgeCount);
}

void RecordingPreviewSink::clear()
{
  layers.clear();
  cartridgeCounts.clear();
}

}  // namespace engine
