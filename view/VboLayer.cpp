// glMultiDrawArrays is core since OpenGL 1.4; its prototype needs this before any GL header.
#define GL_GLEXT_PROTOTYPES
#include "view/VboLayer.h"

#include "engine/gcode/PathType.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>

namespace {

void appendPoint(std::vector<float>& out, const engine::PreviewPoint& point)
{
  out.push_back(static_cast<float>(point.x));
  out.push_back(static_cast<float>(point.y));
  out.push_back(static_cast<float>(point.z));
}

// Creates the buffer if needed and fills it with the list, which may be empty.
void upload(QOpenGLBuffer& buffer, const std::vector<float>& data)
{
  // An existing buffer is refilled in place; an empty list still creates one, which
  // buffersCreated() requires of all ten.
  if (!buffer.isCreated()) buffer.create();
  buffer.bind();
  buffer.allocate(data.data(), static_cast<int>(data.size() * sizeof(float)));
  buffer.release();
}

void drawBuffer(QOpenGLBuffer& buffer, GLenum mode, int count)
{
  if (count <= 0) return;
  buffer.bind();
  // With a buffer bound, the null pointer means byte offset 0 within it, so the bind has to come
  // first.
  glVertexPointer(3, GL_FLOAT, 0, nullptr);
  glDrawArrays(mode, 0, count);
  buffer.release();
}

}  // namespace

// The result is also the index of the type's buffer: type 5 gives 2, type 3 gives -1.
int VboLayer::categoryOf(int type)
{
  const auto found = std::find(categoryTypes.begin(), categoryTypes.end(), type);
  return found == categoryTypes.end() ? -1 : static_cast<int>(found - categoryTypes.begin());
}

bool VboLayer::isStripType(int type)
{
  return type == engine::PATH_SKIRT || type == engine::PATH_WALL_INNER || type == engine::PATH_WALL_OUTER;
}

void VboLayer::updateBufferData(const engine::LayerPathG& layer)
{
  // Old strips have to go first, since the lists below are only appended to; vertexCounts is not
  // part of that clearing and is zeroed separately.
  clearBufferData();
  vertexCounts.fill(0);
  std::array<std::size_t, stripKindCount> stripPoints{};
  // This first pass only counts, so that the reserves below fit. A segment path of 5 points has 4
  // segments, hence 8 vertices and 24 floats; one with a single point adds none. vertexCounts
  // later serves as the draw count too.
  for (const engine::PreviewPath& path : layer.paths) {
    const int category = categoryOf(path.type);
    if (category >= 0 && path.points.size() > 1)
      vertexCounts[static_cast<std::size_t>(category)] += 2 * static_cast<int>(path.points.size() - 1);
    const int kind = stripKindOf(path.type);
    if (kind >= 0) stripPoints[static_cast<std::size_t>(kind)] += path.points.size();
  }
  for (std::size_t c = 0; c < categoryVertices.size(); ++c) {
    categoryVertices[c].clear();
    categoryVertices[c].reserve(3 * static_cast<std::size_t>(vertexCounts[c]));
  }
  for (std::size_t k = 0; k < stripVertices.size(); ++k) stripVertices[k].reserve(3 * stripPoints[k]);
  for (const engine::PreviewPath& path : layer.paths) {
    const int category = categoryOf(path.type);
    if (category >= 0) {
      std::vector<float>& out = categoryVertices[static_cast<std::size_t>(category)];
      // Inner points are stored twice, as separate segments share no vertices: points A, B, C
      // become A B B C. Testing i + 1 keeps an empty path from wrapping the unsigned size.
      for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
        appendPoint(out, path.points[i]);
        appendPoint(out, path.points[i + 1]);
      }
    } else if (isStripType(path.type)) {
      const std::size_t kind = static_cast<std::size_t>(stripKindOf(path.type));
      std::vector<float>& out = stripVertices[kind];
      // Firsts count vertices, not floats, and are taken before the points go in: strips of 5 and
      // 3 points get firsts 0 and 5.
      stripFirsts[kind].push_back(static_cast<int>(out.size() / 3));
      stripCounts[kind].push_back(static_cast<int>(path.points.size()));
      for (const engine::PreviewPoint& point : path.points) appendPoint(out, point);
      stripPointCounts.push_back(static_cast<int>(path.points.size()));
      stripTypes.push_back(path.type);
    }
  }
  // Set before the attempt: without a context uploadBuffers() leaves it set, and draw() tries
  // again.
  pending = true;
  uploadBuffers();
}

int VboLayer::stripKindOf(int type)
{
  const auto found = std::find(stripKindTypes.begin(), stripKindTypes.end(), type);
  return found == stripKindTypes.end() ? -1 : static_cast<int>(found - stripKindTypes.begin());
}

bool VboLayer::uploadBuffers()
{
  if (pending && QOpenGLContext::currentContext()) {
    for (std::size_t c = 0; c < categoryBuffers.size(); ++c) {
      upload(categoryBuffers[c], categoryVertices[c]);
      // Assigning a new vector gives the memory back, which clear() would not; drawing needs only
      // the buffers and counts from here on.
      categoryVertices[c] = std::vector<float>();
    }
    for (std::size_t k = 0; k < stripBuffers.size(); ++k) {
      upload(stripBuffers[k], stripVertices[k]);
      stripVertices[k] = std::vector<float>();
    }
    pending = false;
  }
  return buffersCreated();
}

bool VboLayer::buffersCreated() const
{
  const auto created = [](const QOpenGLBuffer& buffer) { return buffer.isCreated(); };
  return !pending && std::all_of(categoryBuffers.begin(), categoryBuffers.end(), created) &&
         std::all_of(stripBuffers.begin(), stripBuffers.end(), created);
}

void VboLayer::clearBufferData()
{
  // Fresh handles free the old GL names now when their context is current, else when
  // it next is, so clearing needs no context. Each handle is made on its own: copies of
  // one handle would share one GL buffer.
  for (QOpenGLBuffer& buffer : categoryBuffers) buffer = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
  for (QOpenGLBuffer& buffer : stripBuffers) buffer = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
  for (std::vector<int>& list : stripFirsts) list.clear();
  for (std::vector<int>& list : stripCounts) list.clear();
  stripPointCounts.clear();
  stripTypes.clear();
  for (std::vector<float>& list : categoryVertices) list = std::vector<float>();
  for (std::vector<float>& list : stripVertices) list = std::vector<float>();
  // The numbers in vertexCounts stay, but draw() stops because the fresh handles are not created.
  pending = false;
}

void VboLayer::setColour(int entry) const
{
  const std::array<float, 3>& colour = (*colorTable)[static_cast<std::size_t>(entry)];
  glColor3f(colour[0], colour[1], colour[2]);
}

void VboLayer::drawExtrusions(int colourOffset)
{
  // The category buffers after travel, which only the travel pass draws.
  for (std::size_t c = 1; c < categoryBuffers.size(); ++c) {
    // Type 5 takes entry 5 with offset 0 and entry 20 with olderOffset.
    setColour(colourOffset + categoryTypes[c]);
    drawBuffer(categoryBuffers[c], GL_LINES, vertexCounts[c]);
  }
  for (std::size_t k = 0; k < stripBuffers.size(); ++k) {
    if (stripCounts[k].empty()) continue;
    setColour(colourOffset + stripKindTypes[k]);
    stripBuffers[k].bind();
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    // One call draws all strips of the kind without joining the end of one to the start of the
    // next.
    glMultiDrawArrays(GL_LINE_STRIP, stripFirsts[k].data(), stripCounts[k].data(),
                      static_cast<GLsizei>(stripCounts[k].size()));
    stripBuffers[k].release();
  }
}

void VboLayer::draw(bool travel, bool thin, bool bold)
{
  // The last test also performs a waiting upload, so it comes after the context check.
  if (!colorTable || !QOpenGLContext::currentContext() || !uploadBuffers()) return;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  // glPushAttrib() does not cover client state, so the vertex array switch and pointer are saved
  // separately.
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glPushMatrix();
  glEnableClientState(GL_VERTEX_ARRAY);
  if (bold) {
    glLineWidth(3.0f);
    drawExtrusions(0);
  }
  if (thin) {
    glLineWidth(1.0f);
    drawExtrusions(olderOffset);
  }
  if (travel) {
    glLineWidth(1.0f);
    glEnable(GL_LINE_SMOOTH);
    // Travel takes its colour from the older half of the table even on the top layer.
    setColour(olderOffset + engine::PATH_TRAVEL);
    drawBuffer(categoryBuffers[0], GL_LINES, vertexCounts[0]);
    glDisable(GL_LINE_SMOOTH);
  }
  glPopMatrix();
  glPopClientAttrib();
  glPopAttrib();
}
