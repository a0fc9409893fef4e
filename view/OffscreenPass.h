#pragma once

#include <QPoint>
#include <QRgb>

class QOpenGLFramebufferObject;
class QOpenGLWidget;

// One offscreen render or read-back: for its lifetime a framebuffer object is bound and
// the viewport covers it; when it ends, the framebuffer it returns to is bound again and
// the viewport restored.
//
// A QOpenGLWidget draws into a framebuffer of its own, so "back" is the widget's
// defaultFramebufferObject(), never 0 (binding 0 would send everything drawn after the
// pass to nowhere the widget shows). The widget's context must be current: inside
// paintGL, or after makeCurrent() in an event handler. GL state other than the binding
// and the viewport is the caller's.
//
//   {
//     OffscreenPass pass(*pickFbo, *this);
//     ... draw the picking image ...
//     pass.readPixel(cursor, &sample);
//   }   // the widget's framebuffer and viewport are back
class OffscreenPass {
public:
  // One pixel read back from the pass's framebuffer.
  struct Sample {
    QRgb color = 0;      // red, green, blue and alpha bytes as stored
    float depth = 1.0f;  // window depth in [0, 1]; 1 where nothing was drawn or without a depth buffer
  };

  // Returns to the widget's own framebuffer when the pass ends.
  OffscreenPass(QOpenGLFramebufferObject& fbo, QOpenGLWidget& widget);
  // Returns to the given framebuffer (e.g. 0 for a context on an offscreen surface).
  OffscreenPass(QOpenGLFramebufferObject& fbo, unsigned returnFramebuffer);
  ~OffscreenPass();
  OffscreenPass(const OffscreenPass&) = delete;
  OffscreenPass& operator=(const OffscreenPass&) = delete;

  // False when no context was current or the framebuffer could not be bound; nothing
  // is drawn into it then, and ending the pass changes nothing.
  bool isActive() const { return active; }
  // Rebinds and restores now rather than at the end of the scope.
  void end();

  // The pixel at a point in device pixels, counted from the framebuffer's top-left corner
  // (as widget coordinates times the device pixel ratio). False outside the framebuffer
  // or when the pass is not active. The depth is read only when the framebuffer has a
  // depth attachment.
  bool readPixel(const QPoint& point, Sample* out) const;

private:
  QOpenGLFramebufferObject& fbo;
  unsigned returnTo = 0;  // framebuffer bound when the pass ends
  int viewport[4] = {0, 0, 0, 0};
  bool active = false;

  void begin();
};
