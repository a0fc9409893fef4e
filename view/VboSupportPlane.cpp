/*
 * Turns the support grid into a flat plane of coloured squares with an outline and, in some
 * planes, vertical support lines. The two update methods fill plain lists and set pending flags;
 * draw() uploads what is pending and so needs a current GL context. updateBufferData() has to run
 * first, since updateColorData() relies on its gridVertexIndex and vertexCount; after that,
 * colours and support lines can be refreshed alone. Derived classes choose the corner colours
 * through cornerColor() and the lines through drawsSupportLines().
 */
#include "view/VboSupportPlane.h"

#include "engine/SupportEditor.h"
#include "engine/SupportStorage.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// A fresh buffer of the given type holding data (possibly nothing: an empty buffer still
// counts as built, so that a plane without supports keeps its outline).
template <typename T>
void upload(QOpenGLBuffer& buffer, QOpenGLBuffer::Type type, const std::vector<T>& data)
{
  buffer = QOpenGLBuffer(type);
  buffer.create();
  buffer.bind();
  buffer.allocate(data.data(), static_cast<int>(data.size() * sizeof(T)));
  buffer.release();
}

void addPoint(std::vector<float>& list, double x, double y, double z)
{
  list.push_back(static_cast<float>(x));
  list.push_back(static_cast<float>(y));
  list.push_back(static_cast<float>(z));
}

}  // namespace

VboSupportPlane::~VboSupportPlane() = default;

void VboSupportPlane::updateBufferData(SupportStorage& storage, SupportEditor& editor, double z)
{
  planeZ = z;
  gridWidth = std::max(storage.gridWidth, 0);
  gridHeight = std::max(storage.gridHeight, 0);
  vertices.clear();
  indices.clear();
  outline.clear();
  // -1 marks a cell without a vertex; the triangle and colour loops skip it.
  gridVertexIndex.assign(storage.cellCount(), -1);

  const double offsetX = static_cast<double>(storage.gridOffset.X);
  const double offsetY = static_cast<double>(storage.gridOffset.Y);
  const double scale = storage.gridScale;
  const auto active = [&storage](std::size_t cell) {
    return cell < storage.activeCells.size() && storage.activeCells[cell];
  };
  int count = 0;
  for (int i = 0; i < gridWidth; ++i) {
    for (int j = 0; j < gridHeight; ++j) {
      const std::size_t cell = storage.cellIndex(i, j);
      if (!active(cell)) continue;
      gridVertexIndex[cell] = count++;
      // Offset 5000 and scale 500 put column 3 at x = (5000 + 1500) / 1000 = 6.5.
      addPoint(vertices, (offsetX + i * scale) / 1000.0, (offsetY + j * scale) / 1000.0, z);
    }
  }
  vertexCount = count;

  for (int i = 0; i + 1 < gridWidth; ++i) {
    for (int j = 0; j + 1 < gridHeight; ++j) {
      const int a = gridVertexIndex[storage.cellIndex(i, j)];
      const int b = gridVertexIndex[storage.cellIndex(i + 1, j)];
      const int c = gridVertexIndex[storage.cellIndex(i, j + 1)];
      const int d = gridVertexIndex[storage.cellIndex(i + 1, j + 1)];
      // A square is filled only if all four corners are active, so a lone active cell has a vertex
      // but no surface.
      if (a < 0 || b < 0 || c < 0 || d < 0) continue;
      // Two triangles split the square along the diagonal from a to d, wound the same way: (0,0)
      // (1,0) (1,1) and (0,0) (1,1) (0,1).
      for (int corner : {a, b, d, a, d, c}) indices.push_back(static_cast<unsigned int>(corner));
    }
  }
  indexCount = static_cast<int>(indices.size());

  for (const ClipperLib::Path& polygon : storage.footprint.paths) {
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k) {
      // The modulo joins the last point to the first: 4 points give 4 segments, 8 vertices. Points
      // are in grid steps, so they are scaled before the offset is added.
      for (const ClipperLib::IntPoint& p : {polygon[k], polygon[(k + 1) % n]})
        addPoint(outline, (p.X * scale + offsetX) / 1000.0, (p.Y * scale + offsetY) / 1000.0, z);
    }
  }
  outlineCount = static_cast<int>(outline.size() / 3);

  geometryPending = true;
  updateColorData(storage, editor, z);
}

void VboSupportPlane::updateColorData(SupportStorage& storage, SupportEditor& editor, double)
{
  colors.clear();
  colors.reserve(static_cast<std::size_t>(vertexCount) * 4);
  // The loop order and the skip must match those that built the vertices, because the n-th colour
  // belongs to the n-th vertex.
  for (int i = 0; i < gridWidth; ++i) {
    for (int j = 0; j < gridHeight; ++j) {
      const std::size_t cell = static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * gridWidth;
      if (cell >= gridVertexIndex.size() || gridVertexIndex[cell] < 0) continue;
      float rgba[4] = {0, 0, 0, 0};
      cornerColor(editor, i, j, rgba);
      colors.insert(colors.end(), rgba, rgba + 4);
    }
  }

  supportLines.clear();
  supportLineCount = 0;
  // A grid whose width has changed since the geometry was built gives no lines, as column and row
  // are recovered from the width: with width 4, cell 6 is column 2, row 1.
  if (storage.hasCells() && storage.gridWidth == gridWidth) {
    const double scale = storage.gridScale;
    for (std::size_t cell = 0; cell < storage.grid.size(); ++cell) {
      const std::vector<SupportPoint>& points = storage.grid[cell];
      const std::vector<bool>& flags = storage.enabled[cell];
      const double x = (storage.gridOffset.X + scale * static_cast<double>(cell % gridWidth)) / 1000.0;
      const double y = (storage.gridOffset.Y + scale * static_cast<double>(cell / gridWidth)) / 1000.0;
      for (std::size_t k = 0; k < std::min(points.size(), flags.size()); ++k) {
        if (!flags[k]) continue;
        addPoint(supportLines, x, y, points[k].z / 1000.0);
        addPoint(supportLines, x, y, k == 0 ? 0.0 : points[k - 1].z / 1000.0);
        supportLineCount += 2;
      }
    }
  }
  colorPending = true;
}

// The colour and support line buffers stay, but draw() stops at the missing vertex buffer until
// updateBufferData() has run again.
void VboSupportPlane::clear()
{
  vertexBuffer = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
  indexBuffer = QOpenGLBuffer(QOpenGLBuffer::IndexBuffer);
  outlineBuffer = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
  vertices.clear();
  indices.clear();
  outline.clear();
  vertexCount = indexCount = outlineCount = 0;
  geometryPending = false;
}

void VboSupportPlane::uploadPending()
{
  // Separate flags let a colour change leave the geometry buffers alone.
  if (geometryPending) {
    upload(vertexBuffer, QOpenGLBuffer::VertexBuffer, vertices);
    upload(indexBuffer, QOpenGLBuffer::IndexBuffer, indices);
    upload(outlineBuffer, QOpenGLBuffer::VertexBuffer, outline);
    geometryPending = false;
  }
  if (colorPending) {
    upload(colorBuffer, QOpenGLBuffer::VertexBuffer, colors);
    upload(supportLineBuffer, QOpenGLBuffer::VertexBuffer, supportLines);
    colorPending = false;
  }
}

void VboSupportPlane::drawSurface()
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glDisable(GL_CULL_FACE);
  // As for the models (VboVolume::beginDraw): smoothing changes no filled pixel but keeps
  // Mesa's software renderer on its slow per-primitive path.
  glDisable(GL_LINE_SMOOTH);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  colorBuffer.bind();
  glColorPointer(4, GL_FLOAT, 0, nullptr);
  vertexBuffer.bind();
  glVertexPointer(3, GL_FLOAT, 0, nullptr);
  indexBuffer.bind();
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
  indexBuffer.release();
  vertexBuffer.release();
  // Client array switches are outside glPushAttrib(), so they are turned off by hand.
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glEnable(GL_CULL_FACE);
  glPopMatrix();
  glPopAttrib();
}

void VboSupportPlane::drawSegments(QOpenGLBuffer& buffer, int count, bool black)
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  if (black) glColor3f(0.0f, 0.0f, 0.0f);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glEnableClientState(GL_VERTEX_ARRAY);
  buffer.bind();
  glVertexPointer(3, GL_FLOAT, 0, nullptr);
  glDrawArrays(GL_LINES, 0, count);
  buffer.release();
  glDisableClientState(GL_VERTEX_ARRAY);
  glPopMatrix();
  glPopAttrib();
}

void VboSupportPlane::draw()
{
  uploadPending();
  if (!vertexBuffer.isCreated() || !indexBuffer.isCreated() || !colorBuffer.isCreated()) return;
  // Without a full square the surface is skipped, yet the outline can still be drawn.
  if (indexCount > 0) drawSurface();
  if (drawsSupportLines()) {
    if (!supportLineBuffer.isCreated()) return;
    drawSegments(supportLineBuffer, supportLineCount, false);
  }
  if (!outlineBuffer.isCreated()) return;
  drawSegments(outlineBuffer, outlineCount, true);
}
