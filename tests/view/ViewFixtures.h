#pragma once

#include "model/Volume.h"

#include <QColor>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPoint>
#include <QVector3D>

#include <memory>

class VboVolume;

// Models and a small GL canvas built in code for the drawing tests of the view.
namespace viewfixtures {

// A model of columns x rows cubes of the given side (millimetres) in the plane z = 0 to
// side, cube (i, j) with its corner at (i x pitch, j x pitch), each cube its own part
// (numbered row by row). Part colours are unset (the cartridge colour applies).
Volume cubeGrid(int columns, int rows, double side, double pitch);
// One cube of the given side, one part.
Volume cube(double side);
// A box of the given extents (mm) with its low corner at the origin, one part.
Volume box(double x, double y, double z);
// The world box's low and high corners of a bound model, as the view places it now.
QVector3D low(const VboVolume& volume);
QVector3D high(const VboVolume& volume);
// World centre of cube (i, j) of a cubeGrid once bound: the model frame is centred on the
// grid's box.
QPointF gridCubeCentre(int columns, int rows, double side, double pitch, int i, int j);

// An offscreen GL context with a framebuffer of the given device-pixel size (RGBA with
// depth), current while the canvas lives. Views are orthographic and map world
// millimetres onto the framebuffer exactly.
class Canvas {
public:
  enum class Look { Down, FromFront };  // along -z (x right, y up), or along +y (x right, z up)

  Canvas(int width, int height);
  ~Canvas();
  bool isValid() const { return fbo != nullptr; }
  void makeCurrent() { context.makeCurrent(&surface); }
  void doneCurrent() { context.doneCurrent(); }
  QOpenGLFramebufferObject& framebuffer() { return *fbo; }

  // Sets projection and model-view for the world rectangle [left, right] x [bottom, top]
  // on the two axes the look shows, with lighting, blending and culling off.
  void setView(Look look, double left, double right, double bottom, double top);
  // Device pixel (y down) of a world point on the two axes shown.
  QPoint pixelOf(double horizontal, double vertical) const;
  // The framebuffer's colours; use only where alpha is 255 (QImage reads the bytes as
  // premultiplied).
  QImage image();

private:
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
  int width = 0;
  int height = 0;
  double view[4] = {0, 1, 0, 1};  // left, right, bottom, top
};

// Whether any pixel within `radius` of the point has the colour (thin lines may fall on
// either side of an exact boundary).
bool colourNear(const QImage& image, const QPoint& point, const QColor& colour, int radius = 1);

}  // namespace viewfixtures
