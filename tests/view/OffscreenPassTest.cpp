#include "tests/support/TestSupport.h"

#include "model/Volume.h"
#include "tests/view/ViewFixtures.h"
#include "view/OffscreenPass.h"
#include "view/PickCode.h"
#include "view/VboVolume.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLWidget>

#include <GL/gl.h>

#include <cmath>
#include <memory>

namespace {

// Draws a lit cube with black edges, runs a picking pass into a small framebuffer of its
// own in the middle of painting, then draws a magenta marker into its top-left corner.
// The marker only shows where it should if the pass gave back the widget's framebuffer
// and viewport.
class PassWidget : public QOpenGLWidget {
public:
  Volume* model = nullptr;
  std::unique_ptr<QOpenGLFramebufferObject> pickFbo;  // the picking image of the last frame
  OffscreenPass::Sample centreSample;                 // read inside the pass, at the framebuffer's centre
  bool sampled = false;

  ~PassWidget() override
  {
    makeCurrent();
    pickFbo.reset();
    doneCurrent();
  }

protected:
  void initializeGL() override
  {
    pickFbo = std::make_unique<QOpenGLFramebufferObject>(64, 48, QOpenGLFramebufferObject::Depth);
  }

  void paintGL() override
  {
    glClearColor(208 / 255.0f, 208 / 255.0f, 208 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    const double aspect = double(width()) / height();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-12 * aspect, 12 * aspect, -12, 12, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat towardsViewer[4] = {0.3f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, towardsViewer);
    glRotated(-60, 1, 0, 0);
    glRotated(-30, 0, 0, 1);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    model->vbo.draw(false, true);
    glDisable(GL_LIGHTING);
    glColor3ub(0, 0, 0);
    glLineWidth(1.5f);
    model->vbo.draw(true, false);

    {
      OffscreenPass pass(*pickFbo, *this);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      PickCode::encode(0, 0).makeCurrentColor();
      model->vbo.drawOnFBO();
      sampled = pass.readPixel(QPoint(pickFbo->width() / 2, pickFbo->height() / 2), &centreSample);
    }

    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3ub(255, 0, 255);
    glBegin(GL_QUADS);
    glVertex2d(-1.0, 0.8);
    glVertex2d(-0.8, 0.8);
    glVertex2d(-0.8, 1.0);
    glVertex2d(-1.0, 1.0);
    glEnd();
  }
};

GLint boundFramebuffer()
{
  GLint binding = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
  return binding;
}

QRect currentViewport()
{
  GLint v[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, v);
  return QRect(v[0], v[1], v[2], v[3]);
}

}  // namespace

class OffscreenPassTest : public QObject {
  Q_OBJECT

private slots:
  void widgetKeepsItsPictureAfterAPass();
  void returnsToTheGivenFramebufferAndViewport();
  void readsPixelsCountedFromTheTop();
  void refusesPointsOutsideTheFramebuffer_data();
  void refusesPointsOutsideTheFramebuffer();
};

void OffscreenPassTest::widgetKeepsItsPictureAfterAPass()
{
  std::vector<Volume> scene{viewfixtures::cube(10)};
  Volume& model = scene.front();
  model.parts.front().color = QColor(255, 148, 53);
  model.init();
  PassWidget widget;
  widget.model = &model;
  widget.resize(320, 240);
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  const QImage image = widget.grabFramebuffer();
  if (!widget.isValid()) QSKIP("no OpenGL context on this machine");
  tavikp::test::saveScreenshot(widget, "OffscreenPassTest_litCube");
  const qreal ratio = image.devicePixelRatio();
  const auto pixel = [&](int x, int y) { return QColor(image.pixel(QPoint(x, y) * ratio)); };

  // The marker drawn after the pass lands in the widget's top-left corner...
  QCOMPARE(pixel(8, 8), QColor(255, 0, 255));
  // ...and not in the corner the pass's own viewport would have put it.
  QVERIFY(pixel(3, 240 - 45) != QColor(255, 0, 255));
  // The cube drawn before the pass is still there, lit but in its own hue.
  // A point of the top face, (2.5, -2.5, 5) mm, clear of its edges and its diagonal.
  const QColor top = pixel(169, 94);
  QVERIFY2(std::abs(top.hsvHueF() - QColor(255, 148, 53).hsvHueF()) < 0.02, qPrintable(top.name()));
  QVERIFY(top.hsvSaturationF() > 0.5);
  QCOMPARE(pixel(5, 230), QColor(208, 208, 208));
  // The read-back inside the pass saw the picking image.
  QVERIFY(widget.sampled);
  QCOMPARE(widget.centreSample.color, PickCode::encode(0, 0).rgba());
  QVERIFY(widget.centreSample.depth < 1.0f);

  // Between frames, as an event handler reads the picking image under the cursor: the
  // widget's framebuffer (not 0) is bound again afterwards.
  widget.makeCurrent();
  {
    OffscreenPass pass(*widget.pickFbo, widget);
    OffscreenPass::Sample sample;
    QVERIFY(pass.readPixel(QPoint(widget.pickFbo->width() / 2, widget.pickFbo->height() / 2), &sample));
    QCOMPARE(sample.color, PickCode::encode(0, 0).rgba());
  }
  QCOMPARE(boundFramebuffer(), GLint(widget.defaultFramebufferObject()));
  widget.doneCurrent();
}

void OffscreenPassTest::returnsToTheGivenFramebufferAndViewport()
{
  viewfixtures::Canvas canvas(40, 30);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  // The canvas's framebuffer stands in for a widget's own.
  QOpenGLFramebufferObject& outer = canvas.framebuffer();
  QVERIFY(outer.bind());
  glViewport(3, 4, 20, 10);
  QOpenGLFramebufferObject inner(16, 16);
  QVERIFY(outer.bind());
  {
    OffscreenPass pass(inner, outer.handle());
    QVERIFY(pass.isActive());
    QCOMPARE(boundFramebuffer(), GLint(inner.handle()));
    QCOMPARE(currentViewport(), QRect(0, 0, 16, 16));
    pass.end();
    QVERIFY(!pass.isActive());
    QCOMPARE(boundFramebuffer(), GLint(outer.handle()));
    // Ending twice (early, then with the scope) changes nothing the second time.
    glViewport(1, 1, 5, 5);
  }
  QCOMPARE(boundFramebuffer(), GLint(outer.handle()));
  QCOMPARE(currentViewport(), QRect(1, 1, 5, 5));
  {
    OffscreenPass pass(inner, outer.handle());
  }
  QCOMPARE(boundFramebuffer(), GLint(outer.handle()));
  QCOMPARE(currentViewport(), QRect(1, 1, 5, 5));
}

void OffscreenPassTest::readsPixelsCountedFromTheTop()
{
  viewfixtures::Canvas canvas(16, 16);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  OffscreenPass pass(canvas.framebuffer(), 0u);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // GL counts rows from the bottom: row 15 is the top row.
  glEnable(GL_SCISSOR_TEST);
  glScissor(2, 15, 1, 1);
  glClearColor(1, 0, 0, 1);
  glClearDepth(0.25);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  OffscreenPass::Sample top;
  OffscreenPass::Sample bottom;
  QVERIFY(pass.readPixel(QPoint(2, 0), &top));
  QVERIFY(pass.readPixel(QPoint(2, 15), &bottom));
  QCOMPARE(top.color, qRgba(255, 0, 0, 255));
  QCOMPARE(top.depth, 0.25f);
  QCOMPARE(bottom.color, qRgba(0, 0, 0, 255));
  QCOMPARE(bottom.depth, 1.0f);
}

void OffscreenPassTest::refusesPointsOutsideTheFramebuffer_data()
{
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<bool>("inside");
  QTest::newRow("left of it") << QPoint(-1, 0) << false;
  QTest::newRow("above it") << QPoint(0, -1) << false;
  QTest::newRow("right of it") << QPoint(16, 0) << false;
  QTest::newRow("below it") << QPoint(0, 12) << false;
  QTest::newRow("last pixel") << QPoint(15, 11) << true;
}

void OffscreenPassTest::refusesPointsOutsideTheFramebuffer()
{
  QFETCH(QPoint, point);
  QFETCH(bool, inside);
  viewfixtures::Canvas canvas(16, 12);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  OffscreenPass pass(canvas.framebuffer(), 0u);
  OffscreenPass::Sample sample;
  QCOMPARE(pass.readPixel(point, &sample), inside);
  pass.end();
  QVERIFY(!pass.readPixel(QPoint(0, 0), &sample));
}

TAVIKP_REGISTER_TEST(OffscreenPassTest);
#include "OffscreenPassTest.moc"
