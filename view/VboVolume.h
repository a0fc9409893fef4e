#pragma once

#include <QGLViewer/frame.h>
#include <QGLViewer/quaternion.h>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QVector3D>

#include <vector>

class Volume;

// The view object of one model: its placement on the build plate, its scale along the
// plate's axes, its world-space box and its GPU buffers. Coordinates are millimetres; the
// model frame is the model's as-loaded coordinates shifted so that their box centre is the
// origin. The model's own coordinates never change with placement or scale (except through
// scaleOrigin).
//
// GPU buffers are only touched while a GL context is current: the vertex and normal lists
// are built at once, and uploaded then or at the next draw, so models can be loaded,
// placed and sliced without any context.
class VboVolume {
public:
  Volume* parent = nullptr;         // the model shown; not owned
  QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};  // three floats per corner, three corners per face
  QOpenGLBuffer normalBuffer{QOpenGLBuffer::VertexBuffer};  // the face's unit normal per corner
  qglviewer::Frame frame;           // placement: model frame -> world
  qglviewer::Frame referenceFrame;  // placement that a position or orientation reset returns to
  qglviewer::Quaternion savedOrientation;  // kept by saveCurrentOrientation
  QVector3D size;                   // maxReal - minReal, mm
  QVector3D minReal;                // world box of the scaled points, mm
  QVector3D maxReal;
  bool outOfRange = false;          // outside the printable area (the view's range check)
  bool moved = true;                // changed since the scene last took note
  bool rotated = true;
  bool scaled = true;
  QVector3D savedScaleFactor{1.0f, 1.0f, 1.0f};  // factors when currentScale was last folded in
  QVector3D scaleFactor{1.0f, 1.0f, 1.0f};       // current absolute factors along the world axes
  QMatrix4x4 accumulatedScale;      // earlier scale transforms folded together (model frame)
  QMatrix4x4 currentScale;          // scale transform since the last fold (model frame)
  QVector3D boxCenter;              // centre of the box of the model's as-loaded coordinates

  explicit VboVolume(Volume* volume = nullptr);
  // Copies placement, box, flags and scale but no model and no buffers; the copy becomes
  // drawable after setVolume.
  VboVolume(const VboVolume& other);
  // Copies every member, the model pointer and the (shared) buffer handles included.
  VboVolume& operator=(const VboVolume& other);
  ~VboVolume();

  // Binds to a model: new centre, new buffers, new box; placement and scale stay.
  void setVolume(Volume* volume);
  // Copies placement and scale (no buffers, box or flags) into other.
  void copyTransform(VboVolume* other) const;
  // Drops the GPU buffers.
  void clear();

  void calcCOG_fromOringPoints();
  // Per-face corner and normal lists of the scaled points; left alone without a model.
  void getBufferDate_fromParent(std::vector<QVector3D>& vertices, std::vector<QVector3D>& normals) const;
  // Rebuilds the buffer contents; an empty model keeps the old buffers.
  void updateBufferData();
  // Uploads pending buffer contents when a GL context is current; true when both buffers
  // exist afterwards.
  bool uploadBuffers();
  bool buffersCreated() const { return vertexBuffer.isCreated() && normalBuffer.isCreated(); }
  bool uploadPending() const { return !pendingVertices.empty(); }

  void calc_min_max_real(QVector3D& minimum, QVector3D& maximum) const;
  QVector3D calc_size();
  QVector3D calc_min_real() const;
  QVector3D calc_max_real() const;
  double calc_max_radius() const;

  // Placement; each returns true when it changed something.
  bool translate(double x, double y, double z);
  bool resetPosition();
  bool rotate(double degree, double x, double y, double z);         // axis in the model frame
  bool rotate_global(double degree, double x, double y, double z);  // axis in world coordinates
  bool resetOrientation();
  void saveCurrentOrientation();
  bool loadOrientation();

  // Scale along the world axes; each returns true when it changed something.
  bool setScale(double x, double y, double z);
  bool setScale_mm(double x, double y, double z);
  bool setScale2(double s, int dim, bool isUniform);
  bool setScale2_mm(double mm, int dim, bool isUniform);
  bool resetScale();
  bool scaleOrigin(double x, double y, double z);
  void saveCurrentScaleTransform();
  void updateScaleTransform_from_ScaleFactor();

  // Drawing with the fixed-function client arrays; nothing is drawn without buffers.
  void draw(bool wire, bool useColors);
  void drawOnFBO();
  void drawPart(int k, bool wire);
  void draw_transparent_clipped(double layer, double layerHeight, bool wire, bool useColors);

  // Point sets of the model frame, mm; empty without a model.
  std::vector<QVector3D> getPtsOrigin_fromParent() const;
  std::vector<QVector3D> getPtsAfterScale_fromParent() const;
  std::vector<QVector3D> getPtsDraw_fromParent() const;
  std::vector<int> getIndexArray_fromParent() const;

private:
  void recomputeBox();
  void applyScale();
  bool rotateInModelFrame(double degree, const qglviewer::Vec& axis);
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
