/*
 * Builds box models in memory and offers an offscreen canvas for checking how they are drawn. The
 * model builders append boxes to one volume and compute the neighbouring information once at the
 * end. The canvas creates its context and framebuffer on construction; setView then loads the
 * matrices and keeps the rectangle that pixelOf later uses to find where a world point landed.
 */
#include "tests/view/ViewFixtures.h"

#include "view/VboVolume.h"

#include <GL/gl.h>

namespace viewfixtures {

namespace {

// Appends a box of extents (sx, sy, sz) with its low corner at (x, y, 0) as a part of its own.
void appendBox(Volume& volume, double x, double y, double sx, double sy, double sz)
{
  // Corners numbered x + 2y + 4z, faces wound outwards.
  static const int kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                    {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
  // Face indices count from the start of the volume, so the second box's corner 0 is vertex 8.
  const auto first = static_cast<std::int32_t>(volume.vertices.size());
  // The bits of c choose the corner: c = 5 (binary 101) gives (x + sx, y, sz).
  for (int c = 0; c < 8; ++c) {
    VolumeVertex vertex;
    vertex.loadedPos = FPoint3(x + (c & 1 ? sx : 0.0), y + (c & 2 ? sy : 0.0), c & 4 ? sz : 0.0);
    volume.vertices.push_back(vertex);
  }
  for (const auto& f : kFaces) {
    VolumeFace face;
    for (int k = 0; k < 3; ++k) face.vertexIdx[k] = first + f[k];
    volume.faces.push_back(face);
  }
  VolumePart part;
  // One past the part's last face: 12 after the first box, 24 after the second.
  part.faceEnd = static_cast<std::int32_t>(volume.faces.size());
  volume.parts.push_back(part);
}

}  // namespace

Volume cubeGrid(int columns, int rows, double side, double pitch)
{
  Volume volume;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) appendBox(volume, i * pitch, j * pitch, side, side, side);
  volume.updateNeighboringInformation();
  return volume;
}

Volume box(double x, double y, double z)
{
  Volume volume;
  appendBox(volume, 0.0, 0.0, x, y, z);
  volume.updateNeighboringInformation();
  return volume;
}

Volume cube(double side) { return cubeGrid(1, 1, side, side); }

QVector3D low(const VboVolume& volume)
{
  QVector3D a;
  QVector3D b;
  volume.calc_min_max_real(a, b);
  return a;
}

QVector3D high(const VboVolume& volume)
{
  QVector3D a;
  QVector3D b;
  volume.calc_min_max_real(a, b);
  return b;
}

QPointF gridCubeCentre(int columns, int rows, double side, double pitch, int i, int j)
{
  // The last cube adds its side, not a pitch: 3 columns of side 20 at pitch 30 span 80, so cube 0
  // is centred at 10 - 40 = -30.
  const double width = (columns - 1) * pitch + side;
  const double depth = (rows - 1) * pitch + side;
  return QPointF(i * pitch + side / 2 - width / 2, j * pitch + side / 2 - depth / 2);
}

Canvas::Canvas(int w, int h) : width(w), height(h)
{
  surface.create();
  // On failure fbo stays null, which is what isValid reports.
  if (!context.create() || !context.makeCurrent(&surface)) return;
  fbo = std::make_unique<QOpenGLFramebufferObject>(w, h, QOpenGLFramebufferObject::Depth);
  if (!fbo->isValid()) fbo.reset();
}

Canvas::~Canvas()
{
  // The framebuffer's GL objects must be released while their context is current.
  if (!fbo || !context.makeCurrent(&surface)) return;
  fbo.reset();
  context.doneCurrent();
}

void Canvas::setView(Look look, double left, double right, double bottom, double top)
{
  view[0] = left;
  view[1] = right;
  view[2] = bottom;
  view[3] = top;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(left, right, bottom, top, -1000.0, 1000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Turns world z up the screen and looks along +y.
  if (look == Look::FromFront) glRotated(-90.0, 1.0, 0.0, 0.0);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
}

QPoint Canvas::pixelOf(double horizontal, double vertical) const
{
  // With 200 pixels over 0 to 100, 25 falls in column 50; the right edge itself gives 200, one
  // past the last column.
  const double x = (horizontal - view[0]) / (view[1] - view[0]) * width;
  const double y = (view[3] - vertical) / (view[3] - view[2]) * height;
  return QPoint(static_cast<int>(x), static_cast<int>(y));
}

QImage Canvas::image() { return fbo->toImage().convertToFormat(QImage::Format_RGB32); }

bool colourNear(const QImage& image, const QPoint& point, const QColor& colour, int radius)
{
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p = point + QPoint(dx, dy);
      // Only the position has tolerance; the colour must match exactly. Points outside the image
      // are skipped.
      if (image.valid(p) && QColor(image.pixel(p)).rgb() == colour.rgb()) return true;
    }
  }
  return false;
}

}  // namespace viewfixtures
