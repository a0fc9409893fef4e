#pragma once

#include "model/VolumePlacement.h"

#include <QOpenGLBuffer>

#include <vector>

// The view object of one model: its placement (VolumePlacement) and its GPU buffers.
//
// GPU buffers are only touched while a GL context is current: the vertex and normal lists
// are built from the model when it is bound, scaled or reloaded, and uploaded at the next
// draw (or uploadBuffers), so models can be loaded, placed and sliced without any context.
// Copying and destroying it needs no GL, so the scene code that holds models by value
// never calls into the view.
class VboVolume : public VolumePlacement {
public:
  QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};  // three floats per corner, three corners per face
  QOpenGLBuffer normalBuffer{QOpenGLBuffer::VertexBuffer};  // the face's unit normal per corner

  explicit VboVolume(Volume* volume = nullptr)
  {
    if (volume) setVolume(volume);
  }
  // Copies placement, box, flags and scale but no model and no buffers; the copy becomes
  // drawable after setVolume.
  VboVolume(const VboVolume& other) : VolumePlacement(other) {}
  // Copies every member, the model pointer and the (shared) buffer handles included: the
  // GL buffer lives until its last handle goes.
  VboVolume& operator=(const VboVolume& other) = default;
  ~VboVolume() = default;

  // Copies placement and scale (no buffers, box or flags) into other.
  void copyTransform(VboVolume* other) const { VolumePlacement::copyTransform(other); }
  // Drops the GPU buffers.
  void clear();

  // Per-face corner and normal lists of the scaled points; left alone without a model.
  void getBufferDate_fromParent(std::vector<QVector3D>& vertices, std::vector<QVector3D>& normals) const;
  // Rebuilds the buffer contents; an empty model keeps the old buffers.
  void updateBufferData();
  // Rebuilds what the model's changes made out of date and uploads pending buffer
  // contents when a GL context is current; true when both buffers exist afterwards.
  bool uploadBuffers();
  bool buffersCreated() const { return vertexBuffer.isCreated() && normalBuffer.isCreated(); }
  bool uploadPending() const { return meshChanged || !pendingVertices.empty(); }

  // Drawing with the fixed-function client arrays; nothing is drawn without buffers.
  void draw(bool wire, bool useColors);
  void drawOnFBO();
  void drawPart(int k, bool wire);
  void draw_transparent_clipped(double layer, double layerHeight, bool wire, bool useColors);

private:
  // Binds both buffers to the client arrays inside the model's placement; false without buffers.
  bool beginDraw(bool wire);
  void endDraw();
  // Every part in its own colour, else its cartridge's, with the given alpha byte.
  void drawPartsInColour(int alpha);
  // First corner and corner count of part k in the buffers.
  bool partRange(int k, int& first, int& count) const;

  std::vector<float> pendingVertices;  // buffer contents not yet uploaded
  std::vector<float> pendingNormals;
};
