#pragma once

#include "engine/gcode/LayerPathG.h"

#include <QOpenGLBuffer>

#include <array>
#include <vector>

// The GPU line buffers of one printed layer of the tool-path preview.
//
// Fill, skin, support, raft, wipe tower and travel are each gathered into one buffer of
// separate segments, so a layer draws its bulk with one call per kind; skirt and wall
// paths stay connected strips, gathered into one buffer per kind and drawn with one
// multi-draw call. A layer therefore holds ten buffers however many paths it has. The
// vertex lists are built from the writer's records without GL and uploaded once, at the
// first chance with a GL context current (at once when one is current, else at the first
// draw).
class VboLayer {
public:
  static constexpr int colorCount = 30;
  // Entry c is the colour of path type c on the top layers drawn, entry olderOffset + c
  // its colour on older layers; red, green and blue in 0..1.
  static constexpr int olderOffset = 15;
  using ColorTable = std::array<std::array<float, 3>, colorCount>;

  // The path types gathered into one buffer of segments each, in buffer order.
  static constexpr int categoryCount = 7;
  static constexpr std::array<int, categoryCount> categoryTypes = {0, 2, 5, 6, 11, 12, 13};
  // Position of a path type among categoryTypes, or -1 when it is not one of them.
  static int categoryOf(int type);
  // Whether a path type is drawn as connected strips (skirt and walls).
  static bool isStripType(int type);
  // The strip kinds, in buffer order.
  static constexpr int stripKindCount = 3;
  static constexpr std::array<int, stripKindCount> stripKindTypes = {1, 3, 4};
  // Position of a path type among stripKindTypes, or -1.
  static int stripKindOf(int type);

  const ColorTable* colorTable = nullptr;  // the owning preview's colours; nothing is drawn without it

  std::array<QOpenGLBuffer, categoryCount> categoryBuffers;  // three floats per vertex, two vertices per segment
  std::array<int, categoryCount> vertexCounts{};             // vertices of each category, uploaded or not
  std::array<QOpenGLBuffer, stripKindCount> stripBuffers;    // per strip kind, its strips' points one after another
  std::array<std::vector<int>, stripKindCount> stripFirsts;  // per strip kind, the first vertex of each strip
  std::array<std::vector<int>, stripKindCount> stripCounts;  // per strip kind, the points of each strip
  std::vector<int> stripPointCounts;                         // points of each strip, in writing order
  std::vector<int> stripTypes;                               // path type code (1, 3 or 4) of each strip

  VboLayer() = default;
  ~VboLayer() = default;
  // The buffers are shared handles; a copy would let two layers release one buffer.
  VboLayer(const VboLayer&) = delete;
  VboLayer& operator=(const VboLayer&) = delete;

  // Replaces the layer's contents by the records' paths (points in millimetres); the
  // extruder of a record plays no part.
  void updateBufferData(const engine::LayerPathG& layer);
  // Uploads what is waiting when a GL context is current; true when every buffer exists.
  bool uploadBuffers();
  bool uploadPending() const { return pending; }
  bool buffersCreated() const;
  // Drops the GPU buffers and the strips. Without a context current the GL names are
  // freed when the context next is current.
  void clearBufferData();

  // Draws any combination of the passes, in the order bold, thin, travel: bold in the
  // top-layer colours at width 3, thin in the older colours at width 1, travel in the
  // travel colour at width 1, smoothed. Needs a current GL context and uploaded buffers;
  // the caller's GL attributes and matrix are kept.
  void draw(bool travel, bool thin, bool bold);

private:
  // Lists waiting for a context; emptied once uploaded.
  std::array<std::vector<float>, categoryCount> categoryVertices;
  std::array<std::vector<float>, stripKindCount> stripVertices;
  bool pending = false;

  // Skin to wipe tower as segments, then every strip, with colour entries offset by
  // colourOffset.
  void drawExtrusions(int colourOffset);
  void setColour(int entry) const;
};
