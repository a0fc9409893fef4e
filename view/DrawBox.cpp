#include "view/DrawBox.h"

#include <GL/gl.h>

void DrawBox(double x, double y, double z)
{
  const double hx = x / 2.0;
  const double hy = y / 2.0;
  const double hz = z / 2.0;
  glBegin(GL_QUADS);
  glNormal3d(0.0, 0.0, 1.0);
  glVertex3d(-hx, -hy, hz);
  glVertex3d(hx, -hy, hz);
  glVertex3d(hx, hy, hz);
  glVertex3d(-hx, hy, hz);

  glNormal3d(0.0, 0.0, -1.0);
  glVertex3d(-hx, -hy, -hz);
  glVertex3d(-hx, hy, -hz);
  glVertex3d(hx, hy, -hz);
  glVertex3d(hx, -hy, -hz);

  glNormal3d(1.0, 0.0, 0.0);
  glVertex3d(hx, -hy, -hz);
  glVertex3d(hx, hy, -hz);
  glVertex3d(hx, hy, hz);
  glVertex3d(hx, -hy, hz);

  glNormal3d(-1.0, 0.0, 0.0);
  glVertex3d(-hx, -hy, -hz);
  glVertex3d(-hx, -hy, hz);
  glVertex3d(-hx, hy, hz);
  glVertex3d(-hx, hy, -hz);

  glNormal3d(0.0, 1.0, 0.0);
  glVertex3d(-hx, hy, -hz);
  glVertex3d(-hx, hy, hz);
  glVertex3d(hx, hy, hz);
  glVertex3d(hx, hy, -hz);

  glNormal3d(0.0, -1.0, 0.0);
  glVertex3d(-hx, -hy, -hz);
  glVertex3d(hx, -hy, -hz);
  glVertex3d(hx, -hy, hz);
  glVertex3d(-hx, -hy, hz);
  glEnd();
}
