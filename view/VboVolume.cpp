#include "view/VboVolume.h"

#include "model/Volume.h"
#include "profile/CartridgeInfo.h"

#include <QOpenGLContext>
#include <QQuaternion>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QMatrix4x4 rotationOf(const qglviewer::Quaternion& q)
{
  QMatrix4x4 m;
  m.rotate(QQuaternion(static_cast<float>(q[3]), static_cast<float>(q[0]), static_cast<float>(q[1]),
                       static_cast<float>(q[2])));
  return m;
}

bool sameQuaternion(const qglviewer::Quaternion& a, const qglviewer::Quaternion& b)
{
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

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
  glColor4ub(static_cast<GLubyte>(color.red()), static_cast<GLubyte>(color.green()),
             static_cast<GLubyte>(color.blue()), static_cast<GLubyte>(alpha));
}

}  // namespace

VboVolume::VboVolume(Volume* volume)
{
  if (volume) setVolume(volume);
}

VboVolume::VboVolume(const VboVolume& other)
    : frame(other.frame),
      referenceFrame(other.referenceFrame),
      size(other.size),
      minReal(other.minReal),
      maxReal(other.maxReal),
      outOfRange(other.outOfRange),
      moved(other.moved),
      rotated(other.rotated),
      scaled(other.scaled),
      savedScaleFactor(other.savedScaleFactor),
      scaleFactor(other.scaleFactor),
      accumulatedScale(other.accumulatedScale),
      currentScale(other.currentScale),
      boxCenter(other.boxCenter)
{
}

VboVolume& VboVolume::operator=(const VboVolume& other)
{
  if (this == &other) return *this;
  parent = other.parent;
  // Buffer handles are shared, not duplicated: the GL buffer lives until its last handle goes.
  vertexBuffer = other.vertexBuffer;
  normalBuffer = other.normalBuffer;
  frame = other.frame;
  referenceFrame = other.referenceFrame;
  savedOrientation = other.savedOrientation;
  size = other.size;
  minReal = other.minReal;
  maxReal = other.maxReal;
  outOfRange = other.outOfRange;
  moved = other.moved;
  rotated = other.rotated;
  scaled = other.scaled;
  savedScaleFactor = other.savedScaleFactor;
  scaleFactor = other.scaleFactor;
  accumulatedScale = other.accumulatedScale;
  currentScale = other.currentScale;
  boxCenter = other.boxCenter;
  pendingVertices = other.pendingVertices;
  pendingNormals = other.pendingNormals;
  return *this;
}

VboVolume::~VboVolume() = default;

void VboVolume::setVolume(Volume* volume)
{
  if (!volume) return;
  parent = volume;
  clear();
  calcCOG_fromOringPoints();
  updateBufferData();
  recomputeBox();
}

void VboVolume::copyTransform(VboVolume* other) const
{
  other->frame = frame;
  other->referenceFrame = referenceFrame;
  other->savedScaleFactor = savedScaleFactor;
  other->scaleFactor = scaleFactor;
  other->accumulatedScale = accumulatedScale;
  other->currentScale = currentScale;
}

void VboVolume::clear()
{
  // Dropping the handles frees the GL buffers now when their context is current, else
  // when it next is (or with the context).
  vertexBuffer = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
  normalBuffer = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
}

void VboVolume::calcCOG_fromOringPoints()
{
  if (!parent || parent->vertices.empty()) return;
  QVector3D lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  QVector3D hi = -lo;
  for (const VolumeVertex& v : parent->vertices) {
    const QVector3D p(static_cast<float>(v.loadedPos.x), static_cast<float>(v.loadedPos.y),
                      static_cast<float>(v.loadedPos.z));
    for (int axis = 0; axis < 3; ++axis) {
      lo[axis] = std::min(lo[axis], p[axis]);
      hi[axis] = std::max(hi[axis], p[axis]);
    }
  }
  boxCenter = (lo + hi) / 2.0f;
}

std::vector<QVector3D> VboVolume::getPtsOrigin_fromParent() const
{
  std::vector<QVector3D> points;
  if (!parent) return points;
  points.reserve(parent->vertices.size());
  for (const VolumeVertex& v : parent->vertices) {
    points.emplace_back(static_cast<float>(v.loadedPos.x) - boxCenter.x(), static_cast<float>(v.loadedPos.y) - boxCenter.y(),
                        static_cast<float>(v.loadedPos.z) - boxCenter.z());
  }
  return points;
}

std::vector<QVector3D> VboVolume::getPtsAfterScale_fromParent() const
{
  std::vector<QVector3D> points = getPtsOrigin_fromParent();
  const QMatrix4x4 transform = currentScale * accumulatedScale;
  if (transform.isIdentity()) return points;
  for (QVector3D& p : points) p = transform.map(p);
  return points;
}

std::vector<QVector3D> VboVolume::getPtsDraw_fromParent() const
{
  std::vector<QVector3D> corners;
  if (!parent) return corners;
  const std::vector<QVector3D> points = getPtsAfterScale_fromParent();
  corners.reserve(parent->faces.size() * 3);
  for (const VolumeFace& face : parent->faces) {
    for (int c = 0; c < 3; ++c) corners.push_back(points[static_cast<std::size_t>(face.vertexIdx[c])]);
  }
  return corners;
}

std::vector<int> VboVolume::getIndexArray_fromParent() const
{
  std::vector<int> indices;
  if (!parent) return indices;
  indices.reserve(parent->faces.size() * 3);
  for (const VolumeFace& face : parent->faces) indices.insert(indices.end(), face.vertexIdx, face.vertexIdx + 3);
  return indices;
}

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
  flatten(vertices, pendingVertices);
  flatten(normals, pendingNormals);
  uploadBuffers();
}

bool VboVolume::uploadBuffers()
{
  if (!pendingVertices.empty() && QOpenGLContext::currentContext()) {
    upload(vertexBuffer, pendingVertices);
    upload(normalBuffer, pendingNormals);
    pendingVertices = std::vector<float>();
    pendingNormals = std::vector<float>();
  }
  return buffersCreated();
}

void VboVolume::calc_min_max_real(QVector3D& minimum, QVector3D& maximum) const
{
  const std::vector<QVector3D> points = getPtsAfterScale_fromParent();
  if (points.empty()) return;
  double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  double hi[3] = {-lo[0], -lo[1], -lo[2]};
  for (const QVector3D& p : points) {
    const qglviewer::Vec w = frame.inverseCoordinatesOf(qglviewer::Vec(p.x(), p.y(), p.z()));
    for (int axis = 0; axis < 3; ++axis) {
      lo[axis] = std::min(lo[axis], w[axis]);
      hi[axis] = std::max(hi[axis], w[axis]);
    }
  }
  minimum = QVector3D(static_cast<float>(lo[0]), static_cast<float>(lo[1]), static_cast<float>(lo[2]));
  maximum = QVector3D(static_cast<float>(hi[0]), static_cast<float>(hi[1]), static_cast<float>(hi[2]));
}

void VboVolume::recomputeBox()
{
  calc_min_max_real(minReal, maxReal);
  size = maxReal - minReal;
}

QVector3D VboVolume::calc_size()
{
  recomputeBox();
  return size;
}

QVector3D VboVolume::calc_min_real() const
{
  QVector3D minimum;
  QVector3D maximum;
  calc_min_max_real(minimum, maximum);
  return minimum;
}

QVector3D VboVolume::calc_max_real() const
{
  QVector3D minimum;
  QVector3D maximum;
  calc_min_max_real(minimum, maximum);
  return maximum;
}

double VboVolume::calc_max_radius() const
{
  double radius = 0.0;
  for (const QVector3D& p : getPtsAfterScale_fromParent()) radius = std::max(radius, static_cast<double>(p.length()));
  return radius;
}

bool VboVolume::translate(double x, double y, double z)
{
  if (x == 0.0 && y == 0.0 && z == 0.0) return false;
  frame.translate(qglviewer::Vec(x, y, z));
  moved = true;
  return true;
}

bool VboVolume::resetPosition()
{
  const qglviewer::Vec d = referenceFrame.position() - frame.position();
  if (d.x == 0.0 && d.y == 0.0 && d.z == 0.0) return false;
  frame.translate(d);
  moved = true;
  return true;
}

bool VboVolume::rotateInModelFrame(double degree, const qglviewer::Vec& axis)
{
  const qglviewer::Quaternion q(axis, degree * M_PI / 180.0);
  frame.rotateAroundPoint(q, frame.position());
  recomputeBox();
  rotated = true;
  return true;
}

bool VboVolume::rotate(double degree, double x, double y, double z)
{
  if (degree == 0.0 || (x == 0.0 && y == 0.0 && z == 0.0)) return false;
  return rotateInModelFrame(degree, qglviewer::Vec(x, y, z));
}

bool VboVolume::rotate_global(double degree, double x, double y, double z)
{
  if (degree == 0.0 || (x == 0.0 && y == 0.0 && z == 0.0)) return false;
  return rotateInModelFrame(degree, frame.orientation().inverseRotate(qglviewer::Vec(x, y, z)));
}

bool VboVolume::resetOrientation()
{
  if (sameQuaternion(frame.orientation().normalized(), referenceFrame.orientation().normalized())) return false;
  frame.setOrientation(referenceFrame.orientation());
  recomputeBox();
  rotated = true;
  return true;
}

void VboVolume::saveCurrentOrientation() { savedOrientation = frame.orientation().normalized(); }

bool VboVolume::loadOrientation()
{
  if (sameQuaternion(frame.orientation().normalized(), savedOrientation)) return false;
  frame.setOrientation(savedOrientation);
  recomputeBox();
  rotated = true;
  return true;
}

void VboVolume::updateScaleTransform_from_ScaleFactor()
{
  const QMatrix4x4 r = rotationOf(frame.orientation());
  QMatrix4x4 s;
  s.scale(scaleFactor.x() / savedScaleFactor.x(), scaleFactor.y() / savedScaleFactor.y(),
          scaleFactor.z() / savedScaleFactor.z());
  currentScale = r.transposed() * s * r;
}

void VboVolume::applyScale()
{
  updateScaleTransform_from_ScaleFactor();
  updateBufferData();
  recomputeBox();
  scaled = true;
}

bool VboVolume::setScale(double x, double y, double z)
{
  const QVector3D factors(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  if (factors == scaleFactor) return false;
  scaleFactor = factors;
  applyScale();
  return true;
}

bool VboVolume::setScale_mm(double x, double y, double z)
{
  const QVector3D requested(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  if (requested == size) return false;
  QVector3D factors = scaleFactor;
  for (int axis = 0; axis < 3; ++axis) {
    // A flat axis has no size to scale from; it keeps its factor.
    if (size[axis] != 0.0f) factors[axis] = scaleFactor[axis] * (requested[axis] / size[axis]);
  }
  if (factors == scaleFactor) return false;
  scaleFactor = factors;
  applyScale();
  return true;
}

bool VboVolume::setScale2(double s, int dim, bool isUniform)
{
  if (dim < 0 || dim > 2) return false;
  const float value = static_cast<float>(s);
  if (value == scaleFactor[dim]) return false;
  if (isUniform) {
    if (scaleFactor[dim] == 0.0f) return false;
    scaleFactor *= value / scaleFactor[dim];
  } else {
    scaleFactor[dim] = value;
  }
  applyScale();
  return true;
}

bool VboVolume::setScale2_mm(double mm, int dim, bool isUniform)
{
  if (dim < 0 || dim > 2 || size[dim] == 0.0f) return false;
  const double r = mm / size[dim];
  if (r == 1.0) return false;
  return setScale2(r * scaleFactor[dim], dim, isUniform);
}

bool VboVolume::resetScale()
{
  if (accumulatedScale.isIdentity() && currentScale.isIdentity()) return false;
  accumulatedScale.setToIdentity();
  currentScale.setToIdentity();
  savedScaleFactor = QVector3D(1.0f, 1.0f, 1.0f);
  scaleFactor = QVector3D(1.0f, 1.0f, 1.0f);
  updateBufferData();
  recomputeBox();
  scaled = true;
  return true;
}

bool VboVolume::scaleOrigin(double x, double y, double z)
{
  if (!parent) return false;
  parent->scaleOringPts(x, y, z);
  scaleFactor = QVector3D(1.0f, 1.0f, 1.0f);
  updateBufferData();
  recomputeBox();
  scaled = true;
  return true;
}

void VboVolume::saveCurrentScaleTransform()
{
  accumulatedScale = currentScale * accumulatedScale;
  currentScale.setToIdentity();
  savedScaleFactor = scaleFactor;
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
  if (!parent || !uploadBuffers()) return false;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  GLdouble m[16];
  frame.getWorldMatrix(m);
  glMultMatrixd(m);
  glPolygonMode(GL_FRONT_AND_BACK, wire ? GL_LINE : GL_FILL);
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

void VboVolume::drawPartsInColour(int alpha)
{
  for (int k = 0; k < static_cast<int>(parent->parts.size()); ++k) {
    int first = 0;
    int count = 0;
    if (!partRange(k, first, count)) continue;
    const VolumePart& part = parent->parts[static_cast<std::size_t>(k)];
    setColorBytes(part.color.alpha() != 0 ? part.color : CartridgeInfo::getCartColor(part.cartridgeIdx), alpha);
    glDrawArrays(GL_TRIANGLES, first, count);
  }
}

void VboVolume::draw(bool wire, bool useColors)
{
  if (!beginDraw(wire)) return;
  if (useColors && !outOfRange) {
    drawPartsInColour(255);
  } else {
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(parent->faces.size() * 3));
  }
  endDraw();
}

void VboVolume::drawOnFBO()
{
  if (!beginDraw(false)) return;
  GLfloat current[4];
  glGetFloatv(GL_CURRENT_COLOR, current);
  const GLubyte red = static_cast<GLubyte>(current[0] * 255.0f);
  for (int k = 0; k < static_cast<int>(parent->parts.size()); ++k) {
    int first = 0;
    int count = 0;
    if (!partRange(k, first, count)) continue;
    glColor3ub(red, static_cast<GLubyte>(k % 256), 1);
    glDrawArrays(GL_TRIANGLES, first, count);
  }
  endDraw();
}

void VboVolume::drawPart(int k, bool wire)
{
  int first = 0;
  int count = 0;
  if (!partRange(k, first, count)) return;
  if (!beginDraw(wire)) return;
  glDrawArrays(GL_TRIANGLES, first, count);
  endDraw();
}

void VboVolume::draw_transparent_clipped(double layer, double layerHeight, bool wire, bool useColors)
{
  if (!uploadBuffers()) return;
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
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(parent->faces.size() * 3));
    }
    endDraw();
  }
  glPopMatrix();
  glPopAttrib();
}
