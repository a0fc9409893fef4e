#include "tests/support/TestSupport.h"

#include "model/OctreeNode.h"
#include "tests/view/ViewFixtures.h"
#include "view/DrawBox.h"
#include "view/OctreeRender.h"
#include "view/OffscreenPass.h"

#include <GL/gl.h>

using viewfixtures::Canvas;
using viewfixtures::colourNear;

namespace {

void setBox(OctreeNode& node, double x, double y, double z, double side)
{
  node.center = FPoint3(x, y, z);
  node.size = FPoint3(side, side, side);
  node.halfSize = FPoint3(side / 2, side / 2, side / 2);
  node.blf = FPoint3(x - side / 2, y - side / 2, z - side / 2);
}

}  // namespace

class OctreeRenderTest : public QObject {
  Q_OBJECT

private slots:
  void boxFacesPointOutwards_data();
  void boxFacesPointOutwards();
  void drawsTheChosenNodesAsWireBoxes_data();
  void drawsTheChosenNodesAsWireBoxes();
};

void OctreeRenderTest::boxFacesPointOutwards_data()
{
  QTest::addColumn<double>("angle");
  QTest::addColumn<int>("axis");  // 0 x, 1 y
  QTest::newRow("top") << 0.0 << 0;
  QTest::newRow("bottom") << 180.0 << 0;
  QTest::newRow("right") << -90.0 << 1;
  QTest::newRow("left") << 90.0 << 1;
  QTest::newRow("back") << 90.0 << 0;
  QTest::newRow("front") << -90.0 << 0;
}

void OctreeRenderTest::boxFacesPointOutwards()
{
  QFETCH(double, angle);
  QFETCH(int, axis);
  Canvas canvas(32, 32);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  {
    OffscreenPass pass(canvas.framebuffer(), 0u);
    canvas.setView(Canvas::Look::Down, -10, 10, -10, 10);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A face turned towards the viewer is drawn only when it is wound counter-clockwise
    // from outside, and lit only when its normal points outwards.
    glEnable(GL_CULL_FACE);
    const GLfloat towardsViewer[4] = {0, 0, 1, 0};
    const GLfloat white[4] = {1, 1, 1, 1};
    const GLfloat none[4] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, towardsViewer);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, white);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glRotated(angle, axis == 0 ? 1 : 0, axis == 1 ? 1 : 0, 0);
    DrawBox(8, 12, 6);
  }
  const QImage image = canvas.image();
  // Full light on the face turned to the viewer (a face seen from inside would be culled
  // or unlit).
  QVERIFY(qRed(image.pixel(canvas.pixelOf(0, 0))) > 240);
  QCOMPARE(QColor(image.pixel(canvas.pixelOf(9, 9))), QColor(Qt::black));
}

void OctreeRenderTest::drawsTheChosenNodesAsWireBoxes_data()
{
  QTest::addColumn<QString>("operation");
  QTest::addColumn<bool>("leftShown");   // the leaf holding triangles
  QTest::addColumn<bool>("rightShown");  // the empty leaf
  QTest::addColumn<bool>("rootShown");
  QTest::newRow("every leaf") << "renderTree" << true << true << false;
  QTest::newRow("leaves with triangles") << "renderTree_onlyContainModel" << true << false << false;
  QTest::newRow("the node itself") << "renderSelf" << false << false << true;
}

void OctreeRenderTest::drawsTheChosenNodesAsWireBoxes()
{
  QFETCH(QString, operation);
  QFETCH(bool, leftShown);
  QFETCH(bool, rightShown);
  QFETCH(bool, rootShown);
  Canvas canvas(100, 100);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  // A root of side 16 at the origin with two leaves of side 6 inside it.
  OctreeNode root;
  OctreeNode left;
  OctreeNode right;
  setBox(root, 0, 0, 0, 16);
  setBox(left, -4, 0, 0, 6);
  setBox(right, 4, 0, 0, 6);
  left.facets = {{}, {2, 5}};
  right.facets = {{}, {}};
  root.leaves = {&left, &right};
  {
    OffscreenPass pass(canvas.framebuffer(), 0u);
    canvas.setView(Canvas::Look::Down, -10, 10, -10, 10);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3ub(255, 255, 255);
    if (operation == "renderTree")
      renderTree(root);
    else if (operation == "renderTree_onlyContainModel")
      renderTree_onlyContainModel(root);
    else
      renderSelf(root);
    GLint polygonMode[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    QCOMPARE(polygonMode[0], GLint(GL_FILL));
  }
  const QImage image = canvas.image();
  const QColor line(Qt::white);
  QCOMPARE(colourNear(image, canvas.pixelOf(-7, 1), line), leftShown);   // left leaf's left edge
  QCOMPARE(colourNear(image, canvas.pixelOf(-4, -3), line), leftShown);  // its front edge
  QCOMPARE(colourNear(image, canvas.pixelOf(7, 1), line), rightShown);   // right leaf's right edge
  QCOMPARE(colourNear(image, canvas.pixelOf(4, 3), line), rightShown);   // its back edge
  QCOMPARE(colourNear(image, canvas.pixelOf(-8, -5), line), rootShown);  // root's left edge
  QCOMPARE(colourNear(image, canvas.pixelOf(9, 9), line), false);        // outside every box
  // Wire boxes only: the inside of a leaf stays empty.
  QCOMPARE(QColor(image.pixel(canvas.pixelOf(-4, 1))), QColor(Qt::black));
}

TAVIKP_REGISTER_TEST(OctreeRenderTest);
#include "OctreeRenderTest.moc"
