#include "view/VboVolume.h"

#include "model/Volume.h"
#include "profile/CartridgeInfo.h"
#include "view/PickCode.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

std::uint64_t uploadsMade = 0;  // UI thread only, as all GL work

// Uploads one list into a freshly created buffer.
void upload(QOpenGLBuffer& buffer, const std::vector<float>& data)
{
  buffer = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
  buffer.create();
  buffer.bind();
  const std::size_t bytes = data.size() * sizeof(float);
  buffer.allocate(data.data(), static_cast<int>(bytes - bytes % 4));
  buffer.release();
}

void setColorBytes(const QColor& color, int alpha)
{
  glColor4ub(static_cast<GLubyte>(color.red()), static_cast<GLubyte>(color.green()), static_cast<GLubyte>(color.blue()),
             static_cast<GLubyte>(alpha));
}

}  // namespace

void VboVolume::clear()
{
  // Dropping the handles frees the GL buffers now when their context is current, else
  // when it next is (or with the context).
  vertexBuffer = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
  normalBuffer = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
  pending.reset();
  bufferCorners = 0;
  bufferSerial = 0;
}

std::uint64_t VboVolume::uploadCount() { return uploadsMade; }

void VboVolume::getBufferDate_fromParent(std::vector<QVector3D>& vertices, std::vector<QVector3D>& normals) const
{
  if (!parent) return;
  vertices = getPtsDraw_fromParent();
  normals.assign(vertices.size(), QVector3D());
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const QVector3D& a = vertices[i];
    const QVector3D& b = vertices[i + 1];
    const QVector3D& c = vertices[i + 2];
    const QVector3D normal = QVector3D::crossProduct(b - a, c - b).normalized();
    normals[i] = normals[i + 1] = normals[i + 2] = normal;
  }
}

void VboVolume::updateBufferData()
{
  meshChanged = false;
  if (rebound) {
    // A model bound anew never shows the old model's buffers, even when it has no faces.
    rebound = false;
    clear();
  }
  std::vector<QVector3D> vertices;
  std::vector<QVector3D> normals;
  getBufferDate_fromParent(vertices, normals);
  if (vertices.empty()) return;
  clear();
  const auto flatten = [](const std::vector<QVector3D>& points, std::vector<float>& out) {
    out.resize(points.size() * 3);
    for (std::size_t i = 0; i < points.size(); ++i) {
      out[3 * i] = points[i].x();
      out[3 * i + 1] = points[i].y();
      out[3 * i + 2] = points[i].z();
    }
  };
  pending = std::make_shared<PendingUpload>();
  flatten(vertices, pending->vertices);
  flatten(normals, pending->normals);
  pending->corners = static_cast<int>(vertices.size());
  pending->low = pending->high = vertices.front();
  for (const QVector3D& corner : vertices) {
    for (int axis = 0; axis < 3; ++axis) {
      pending->low[axis] = std::min(pending->low[axis], corner[axis]);
      pending->high[axis] = std::max(pending->high[axis], corner[axis]);
    }
  }
  uploadBuffers();
}

bool VboVolume::uploadBuffers()
{
  if (meshChanged || rebound) updateBufferData();
  if (pending && QOpenGLContext::currentContext()) {
    if (!pending->vertexBuffer.isCreated()) {
      upload(pending->vertexBuffer, pending->vertices);
      upload(pending->normalBuffer, pending->normals);
      pending->vertices = std::vector<float>();
      pending->normals = std::vector<float>();
      pending->serial = ++uploadsMade;
    }
    vertexBuffer = pending->vertexBuffer;
    normalBuffer = pending->normalBuffer;
    bufferCorners = pending->corners;
    bufferSerial = pending->serial;
    bufferLow = pending->low;
    bufferHigh = pending->high;
    pending.reset();
  }
  return buffersCreated();
}

bool VboVolume::partRange(int k, int& first, int& count) const
{
  if (!parent || k < 0 || k >= static_cast<int>(parent->parts.size())) return false;
  const int begin = k == 0 ? 0 : parent->parts[static_cast<std::size_t>(k - 1)].faceEnd;
  const int end = std::min(parent->parts[static_cast<std::size_t>(k)].faceEnd, static_cast<int>(parent->faces.size()));
  first = 3 * begin;
  count = std::max(0, 3 * (end - begin));
  return true;
}

bool VboVolume::beginDraw(bool wire)
{
  if (!parent || !QOpenGLContext::currentContext() || !uploadBuffers()) return false;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  GLdouble m[16];
  frame.getWorldMatrix(m);
  glMultMatrixd(m);
  glPolygonMode(GL_FRONT_AND_BACK, wire ? GL_LINE : GL_FILL);
  // Line smoothing changes nothing filled, but together with a polygon offset it sends
  // every triangle through Mesa's software renderer's per-primitive stages, which cost
  // more than half of a frame.
  if (!wire) glDisable(GL_LINE_SMOOTH);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  vertexBuffer.bind();
  glVertexPointer(3, GL_FLOAT, 0, nullptr);
  normalBuffer.bind();
  glNormalPointer(GL_FLOAT, 0, nullptr);
  normalBuffer.release();
  return true;
}

void VboVolume::endDraw()
{
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glPopMatrix();
  glPopAttrib();
}

void VboVolume::drawCorners(int first, int count) const
{
  count = std::min(count, bufferCorners - first);
  if (first < 0 || count <= 0) return;
  // Mesa's software renderer's per-primitive stages (which wireframes and clipped ghosts
  // take) slow down sharply on one very large draw call; calls of at most 12k corners
  // (whole triangles) draw a 225k-facet model there twice as fast.
  constexpr int chunk = 12288;
  for (int start = first; start < first + count; start += chunk)
    glDrawArrays(GL_TRIANGLES, start, std::min(chunk, first + count - start));
}

void VboVolume::drawPartsInColour(int alpha)
{
  for (int k = 0; k < static_cast<int>(parent->parts.size()); ++k) {
    int first = 0;
    int count = 0;
    if (!partRange(k, first, count)) continue;
    const VolumePart& part = parent->parts[static_cast<std::size_t>(k)];
    setColorBytes(part.color.alpha() != 0 ? part.color : CartridgeInfo::getCartColor(part.cartridgeIdx), alpha);
    drawCorners(first, count);
  }
}

void VboVolume::draw(bool wire, bool useColors)
{
  if (!beginDraw(wire)) return;
  if (useColors && !outOfRange) {
    drawPartsInColour(255);
  } else {
    drawCorners(0, static_cast<int>(parent->faces.size() * 3));
  }
  endDraw();
}

void VboVolume::drawOnFBO()
{
  if (!QOpenGLContext::currentContext()) return;
  int volume = 0;
  PickCode::currentColor().decode(&volume, nullptr);
  if (!beginDraw(false)) return;
  // Anything that mixes colours would turn a code into another model's code.
  for (GLenum mixing :
       {GL_LIGHTING, GL_BLEND, GL_TEXTURE_2D, GL_FOG, GL_ALPHA_TEST, GL_DITHER, GL_MULTISAMPLE, GL_POLYGON_SMOOTH}) {
    glDisable(mixing);
  }
  // Unlit codes need no normals; not fetching them spares the vertex stage.
  glDisableClientState(GL_NORMAL_ARRAY);
  for (int k = 0; k < static_cast<int>(parent->parts.size()); ++k) {
    int first = 0;
    int count = 0;
    if (!partRange(k, first, count)) continue;
    PickCode::encode(volume, k).makeCurrentColor();
    drawCorners(first, count);
  }
  endDraw();
}

void VboVolume::drawPart(int k, bool wire)
{
  int first = 0;
  int count = 0;
  if (!partRange(k, first, count)) return;
  if (!beginDraw(wire)) return;
  drawCorners(first, count);
  endDraw();
}

void VboVolume::draw_transparent_clipped(double layer, double layerHeight, bool wire, bool useColors)
{
  if (!parent || !QOpenGLContext::currentContext() || !uploadBuffers()) return;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Both planes are given in world coordinates, before the model's placement.
  const GLdouble below[4] = {0.0, 0.0, 1.0, -(layer + 2.0) * layerHeight};
  const GLdouble above[4] = {0.0, 0.0, -1.0, 2000.0};
  glClipPlane(GL_CLIP_PLANE0, below);
  glClipPlane(GL_CLIP_PLANE1, above);
  glEnable(GL_CLIP_PLANE0);
  glEnable(GL_CLIP_PLANE1);
  if (beginDraw(wire)) {
    if (useColors && !outOfRange) {
      drawPartsInColour(51);
    } else {
      setColorBytes(QColor(210, 210, 210), 25);
      drawCorners(0, static_cast<int>(parent->faces.size() * 3));
    }
    endDraw();
  }
  glPopMatrix();
  glPopAttrib();
}
