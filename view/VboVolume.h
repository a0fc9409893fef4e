#pragma once

#include "model/VolumePlacement.h"

#include <QOpenGLBuffer>

#include <cstdint>
#include <memory>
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
  // GL buffer lives until its last handle goes. Contents not yet uploaded are shared too,
  // so whichever of the two draws first uploads them for both. The layer view copies the
  // model view every frame: it calls uploadBuffers on the model view first, so that a
  // change not yet rebuilt is rebuilt once there and not in every copy.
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
  bool uploadPending() const { return meshChanged || pending != nullptr; }
  // Names the contents of the uploaded buffers: a new number for every upload, shared by
  // the copies that draw from them; 0 without buffers. What is drawn from the buffers
  // can be kept as long as this stays the same.
  std::uint64_t contentSerial() const { return bufferSerial; }
  // Uploads made by all view objects so far.
  static std::uint64_t uploadCount();
  // Box of the uploaded corners in the model frame (mm); meaningful while contentSerial
  // is not 0. Callers map it by frame to find where the model is drawn.
  QVector3D meshLow() const { return bufferLow; }
  QVector3D meshHigh() const { return bufferHigh; }

  // Drawing with the fixed-function client arrays in the model's placement (on top of the
  // caller's model-view matrix), with a GL context current; nothing is drawn without a
  // model or buffers. Every call saves and restores the GL attributes and the matrix.
  //
  // Each part in its own colour (when its alpha is not 0) or its cartridge's colour; all
  // faces in the current colour when useColors is off or the model is out of range (the
  // view sets its out-of-range grey first). wire draws the triangle edges.
  void draw(bool wire, bool useColors);
  // The picking pass: the current colour names the model (PickCode::encode(model, 0), as
  // the view sets it; lighting off); every part k is drawn in PickCode::encode(model, k).
  void drawOnFBO();
  // Part k alone in the current colour; nothing for a part that does not exist.
  void drawPart(int k, bool wire);
  // The layer view's ghost: only what lies above the layers shown (z from (layer + 2) x
  // layerHeight up to 2000 mm, world), blended without writing depth; the parts' colours
  // at alpha 51 with useColors, else a faint grey.
  void draw_transparent_clipped(double layer, double layerHeight, bool wire, bool useColors);

private:
  // Binds both buffers to the client arrays inside the model's placement; false without buffers.
  bool beginDraw(bool wire);
  void endDraw();
  // Every part in its own colour, else its cartridge's, with the given alpha byte.
  void drawPartsInColour(int alpha);
  // First corner and corner count of part k in the buffers.
  bool partRange(int k, int& first, int& count) const;
  // Draws corners [first, first + count) as triangles, within what the buffers hold.
  void drawCorners(int first, int count) const;

  // Buffer contents waiting for a GL context, and the buffers made from them; shared
  // with copies, so the upload happens once for all of them.
  struct PendingUpload {
    std::vector<float> vertices;  // three floats per corner
    std::vector<float> normals;
    QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer normalBuffer{QOpenGLBuffer::VertexBuffer};
    int corners = 0;
    std::uint64_t serial = 0;  // given at the upload
    QVector3D low, high;       // box of the corners
  };
  std::shared_ptr<PendingUpload> pending;
  int bufferCorners = 0;            // corners held by the uploaded buffers
  std::uint64_t bufferSerial = 0;   // contentSerial
  QVector3D bufferLow, bufferHigh;  // meshLow, meshHigh
};
