/*
 * Both constructors run begin(), which saves the viewport, binds the framebuffer object and only
 * then sets active. readPixel() and end() do nothing while that flag is clear, so the destructor's
 * call to end() has no effect after an explicit one.
 */
#include "view/OffscreenPass.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

OffscreenPass::OffscreenPass(QOpenGLFramebufferObject& fbo, QOpenGLWidget& widget)
    : fbo(fbo), returnTo(widget.defaultFramebufferObject())
{
  begin();
}

OffscreenPass::OffscreenPass(QOpenGLFramebufferObject& fbo, unsigned returnFramebuffer)
    : fbo(fbo), returnTo(returnFramebuffer)
{
  begin();
}

OffscreenPass::~OffscreenPass() { end(); }

void OffscreenPass::begin()
{
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context || !fbo.isValid()) return;
  QOpenGLFunctions* gl = context->functions();
  // Saved before the viewport is changed below, since end() puts these four values back.
  gl->glGetIntegerv(GL_VIEWPORT, viewport);
  if (!fbo.bind()) return;
  gl->glViewport(0, 0, fbo.width(), fbo.height());
  active = true;
}

void OffscreenPass::end()
{
  if (!active) return;
  active = false;
  // release() keeps Qt's record of the bound framebuffer right, but binds the context's
  // default, which for a widget outside paintGL is 0; the explicit bind puts the right
  // one back.
  fbo.release();
  QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
  gl->glBindFramebuffer(GL_FRAMEBUFFER, returnTo);
  gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

bool OffscreenPass::readPixel(const QPoint& point, Sample* out) const
{
  if (!active || !out) return false;
  if (point.x() < 0 || point.y() < 0 || point.x() >= fbo.width() || point.y() >= fbo.height()) return false;
  QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
  const int x = point.x();
  // GL counts rows from the bottom: in a framebuffer 100 high, point y 0 reads row 99 and y 99
  // reads row 0.
  const int y = fbo.height() - 1 - point.y();
  unsigned char rgba[4] = {0, 0, 0, 0};
  gl->glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  out->color = qRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
  out->depth = 1.0f;
  // Without a depth attachment the sample keeps the 1 set above.
  if (fbo.attachment() != QOpenGLFramebufferObject::NoAttachment) {
    gl->glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &out->depth);
  }
  return true;
}
