/*
 * Keeps the layers of a tool-path preview and decides which passes each one draws. addLayer()
 * builds a VboLayer from the records at once, with or without a GL context, and draw() later walks
 * the layers from the bottom up. They all point at the one colorTable held here, so setColor()
 * shows at the next draw without any buffer being rebuilt.
 */
#include "view/VboPath.h"

#include <QOpenGLContext>

#include <algorithm>

VboPath::VboPath()
    : colorTable{{
          {0.0f, 0.0f, 0.0f},  // travel: never drawn in the current colours
          {0.0f, 1.0f, 1.0f},  // SKIRT
          {1.0f, 0.0f, 1.0f},  // SKIN
          {1.0f, 1.0f, 0.0f},  // WALL-INNER
          {1.0f, 0.0f, 0.0f},  // WALL-OUTER
          {0.0f, 1.0f, 0.0f},  // FILL
          {0.0f, 0.9f, 0.9f},  // SUPPORT
          {0.0f, 0.0f, 0.0f},  // codes 7 to 10 are never drawn
          {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f},  // RAFT
          {1.0f, 0.75f, 0.25f},                                                              // SUPPORT_SKIN
          {0.6f, 0.6f, 0.85f},                                                               // WIPE_TOWER
          {0.0f, 0.0f, 0.0f},                                                                // unused
          {0.0f, 0.2f, 0.5f},                                                                // travel, on every layer
          {0.0f, 1.0f, 0.8f},                                                                // SKIRT
          {0.8f, 0.0f, 0.8f},                                                                // SKIN
          {0.8f, 0.8f, 0.0f},                                                                // WALL-INNER
          {0.5f, 0.0f, 0.0f},                                                                // WALL-OUTER
          {0.0f, 0.8f, 0.0f},                                                                // FILL
          {0.0f, 0.7f, 0.7f},                                                                // SUPPORT
          {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f},  // RAFT
          {0.75f, 0.5f, 0.0f},  // SUPPORT_SKIN
          {0.5f, 0.5f, 0.75f},  // WIPE_TOWER
          {0.0f, 0.0f, 0.0f},   // unused
      }}
{
}

VboPath::~VboPath() { clear(); }

void VboPath::addLayer(const engine::LayerPathG& layer, int /*cartridgeCount*/)
{
  // Held by pointer because a VboLayer can be neither copied nor moved, which a growing vector of
  // layers would need.
  layers.push_back(std::make_unique<VboLayer>());
  VboLayer& added = *layers.back();
  added.colorTable = &colorTable;
  added.updateBufferData(layer);
}

void VboPath::clear()
{
  for (std::unique_ptr<VboLayer>& layer : layers) layer->clearBufferData();
  layers.clear();
}

void VboPath::draw(int n)
{
  if (layers.empty() || !QOpenGLContext::currentContext()) return;
  // With 10 layers held, n = 0 gives 1 and n = 25 gives 10.
  const int k = std::min(std::max(n, 1), static_cast<int>(layers.size()));
  for (int i = 0; i + 1 < k; ++i) {
    // For k = 10, layers 0 to 6 are older and thin, 7 and 8 are bold, and layer 9 is drawn after
    // the loop. With k up to 3 no layer counts as older.
    const bool older = i < k - 3;
    layers[static_cast<std::size_t>(i)]->draw(false, older, !older);
  }
  layers[static_cast<std::size_t>(k - 1)]->draw(visualMoveLine, false, true);
}

void VboPath::setColor(float r, float g, float b, int index)
{
  if (index < 0 || index >= VboLayer::colorCount) return;
  // The table holds 0..1, so 255 becomes 1 and 51 becomes 0.2.
  colorTable[static_cast<std::size_t>(index)] = {r / 255.0f, g / 255.0f, b / 255.0f};
}
