#pragma once

#include "engine/gcode/PreviewSink.h"
#include "view/VboLayer.h"

#include <memory>
#include <vector>

// The tool-path preview of the layer view: the colour table and one VboLayer per written
// layer, in the order the layers were handed in (raft layers first).
//
// Layers can be handed in without a GL context (a headless run, a slice finished while
// the view is hidden); their buffers are then uploaded at the first draw, once.
class VboPath : public engine::PreviewSink {
public:
  VboLayer::ColorTable colorTable;                // current colours by path type, then the older ones
  std::vector<std::unique_ptr<VboLayer>> layers;  // index 0 is the first layer handed in
  bool visualMoveLine = true;                     // travel moves shown on the top drawn layer

  VboPath();
  ~VboPath() override;
  VboPath(const VboPath&) = delete;
  VboPath& operator=(const VboPath&) = delete;

  // Appends a layer built from the records; the cartridge count plays no part, as the
  // preview does not tell cartridges apart.
  void addLayer(const engine::LayerPathG& layer, int cartridgeCount) override;
  // Releases every layer's buffers and deletes the layers.
  void clear() override;

  // Draws layers 1..n (n limited to the layers held, 0 counting as 1): the top three in
  // the current colours at width 3, the ones below in the older colours at width 1, and
  // travel moves on the top layer only while visualMoveLine is set. Needs the view's GL
  // context current; draws nothing without it.
  void draw(int n);

  // Sets colour entry index to the bytes given (0..255); indices outside the table are
  // ignored.
  void setColor(float r, float g, float b, int index);
};
