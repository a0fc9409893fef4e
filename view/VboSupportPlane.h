#pragma once

#include <QOpenGLBuffer>

#include <vector>

class SupportEditor;
class SupportStorage;

// A horizontal plane over the support grid at one height, as the support-edit and the
// coloured-layer modes draw it: a surface over the grid's model area with one colour per
// grid corner, a vertical line under every enabled support point and the outline of the
// model area. What the corners show and whether the lines are drawn is the kind's.
//
// The lists are built without GL, so a plane can be rebuilt from any slot; they reach
// the GPU at the next draw, which always runs with the view's context current.
class VboSupportPlane {
public:
  VboSupportPlane() = default;
  virtual ~VboSupportPlane();
  VboSupportPlane(const VboSupportPlane&) = delete;
  VboSupportPlane& operator=(const VboSupportPlane&) = delete;

  QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};       // three floats per vertex, mm
  QOpenGLBuffer colorBuffer{QOpenGLBuffer::VertexBuffer};        // RGBA floats per vertex
  QOpenGLBuffer indexBuffer{QOpenGLBuffer::IndexBuffer};         // surface triangles, unsigned int
  QOpenGLBuffer supportLineBuffer{QOpenGLBuffer::VertexBuffer};  // three floats per line end, mm
  QOpenGLBuffer outlineBuffer{QOpenGLBuffer::VertexBuffer};      // three floats per segment end, mm
  std::vector<int> gridVertexIndex;  // per grid corner (column + row x width): its vertex, or -1
  double planeZ = 0;                 // height of the plane, mm
  int vertexCount = 0;
  int supportLineCount = 0;  // line ends, two per line
  int outlineCount = 0;      // segment ends, two per segment
  int indexCount = 0;
  int gridWidth = 0;  // copied from the grid
  int gridHeight = 0;
  // Colours go to the renderer unscaled, so 172 saturates to white.
  float baseColor[3] = {172.0f, 172.0f, 172.0f};

  // What the buffers hold or are about to hold.
  std::vector<float> vertices;  // three floats per vertex, mm
  std::vector<float> colors;    // four floats per vertex
  std::vector<unsigned int> indices;
  std::vector<float> supportLines;  // three floats per line end, mm
  std::vector<float> outline;       // three floats per segment end, mm

  // Rebuilds the plane at height z (mm) from the grid's model area and outline, then its
  // colours and support lines.
  void updateBufferData(SupportStorage& storage, SupportEditor& editor, double z);
  // Rebuilds the corner colours and the support lines only; the height is not used.
  void updateColorData(SupportStorage& storage, SupportEditor& editor, double z);
  // Draws the surface in its corner colours, the support lines (when the kind draws
  // them) in the current colour and the outline in black. Needs the view's context.
  void draw();
  // Drops the vertex, index and outline buffers.
  void clear();

protected:
  // The RGBA colour of the corner at (column, row).
  virtual void cornerColor(const SupportEditor& editor, int column, int row, float* rgba) const = 0;
  virtual bool drawsSupportLines() const = 0;

private:
  // Moves lists that changed since the last draw into their buffers.
  void uploadPending();
  void drawSurface();
  // Line ends of buffer in the current colour, or in black.
  static void drawSegments(QOpenGLBuffer& buffer, int count, bool black);

  bool geometryPending = false;  // vertices, indices, outline
  bool colorPending = false;     // colours, support lines
};
