/*
 * Checks the geometry, placement and buffer handling of VboVolume on a box read from an STL file.
 * The first four tests work without OpenGL: init() binds the vbo to its volume and prepares the
 * drawing data, and the transforms report through their return value whether anything changed. The
 * last test makes a context and follows the pending data into GL buffers, including those shared
 * with a layer copy.
 */
#include "tests/support/TestSupport.h"

#include "model/ModelIO.h"
#include "model/Volume.h"
#include "view/VboVolume.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cmath>

namespace {

// A 20 x 10 x 4 mm box at (100, 50, 0) in model coordinates.
Volume makeBox()
{
  std::vector<Volume> volumes;
  ModelIO reader;
  reader.loadModel((tavikp::test::dataDir() + "/model/box_20x10x4.stl").toUtf8().constData(), volumes);
  // A failed load gives an empty Volume, which the checks on size then reject. The result is a
  // copy, so the caller runs init() on its own object.
  return volumes.empty() ? Volume() : volumes.front();
}

// Compares by distance, with 0.001 mm allowed for float rounding.
bool near(const QVector3D& a, const QVector3D& b) { return (a - b).length() < 1e-3f; }

}  // namespace

class VboVolumeTest : public QObject {
  Q_OBJECT

private slots:
  void bindsWithoutAnyGlContext();
  void scalesAlongThePlateAxesWhateverTheOrientation();
  void changesThatChangeNothingReturnFalse();
  void copyHasPlacementButNoModel();
  void uploadsBuffersOnceAContextIsCurrent();
};

void VboVolumeTest::bindsWithoutAnyGlContext()
{
  // A context left current by another test would make the checks on missing buffers meaningless.
  QVERIFY(!QOpenGLContext::currentContext());
  std::vector<Volume> scene{makeBox()};
  Volume& box = scene.front();
  // Six sides of two triangles each make 12 faces, and three corners per face give the 36 points
  // expected below.
  QCOMPARE(box.faces.size(), std::size_t(12));
  box.init();
  QCOMPARE(box.vbo.parent, &box);
  // The centre is the corner plus half the size: 100 + 10, 50 + 5 and 0 + 2. minReal is measured
  // from that centre, hence minus half the size.
  QVERIFY(near(box.vbo.boxCenter, QVector3D(110, 55, 2)));
  QVERIFY(near(box.vbo.size, QVector3D(20, 10, 4)));
  QVERIFY(near(box.vbo.minReal, QVector3D(-10, -5, -2)));
  QVERIFY(!box.vbo.buffersCreated());
  QVERIFY(box.vbo.uploadPending());
  QCOMPARE(box.vbo.getPtsDraw_fromParent().size(), std::size_t(36));
  QCOMPARE(box.vbo.getIndexArray_fromParent().size(), std::size_t(36));
  // Drawing without a context does nothing rather than touching GL.
  box.vbo.draw(false, true);
  QVERIFY(!box.vbo.buffersCreated());
  // The radius is half the box's diagonal: the root of 10² + 5² + 2² = 129, about 11.36 mm.
  QVERIFY(std::fabs(box.vbo.calc_max_radius() - std::sqrt(100.0 + 25.0 + 4.0)) < 1e-5);
}

void VboVolumeTest::scalesAlongThePlateAxesWhateverTheOrientation()
{
  Volume box = makeBox();
  box.init();
  // A quarter turn about z swaps the extents in x and y.
  QVERIFY(box.vbo.rotate_global(90, 0, 0, 1));
  QVERIFY(near(box.vbo.size, QVector3D(10, 20, 4)));
  // Doubles the extent along the plate's x, from 10 to 20. Scaling along the model's own x, which
  // now points along the plate's y, would give 10 x 40 instead.
  QVERIFY(box.vbo.setScale(2, 1, 1));
  QVERIFY(near(box.vbo.size, QVector3D(20, 20, 4)));
  QVERIFY(box.vbo.scaled);

  box.vbo.saveCurrentScaleTransform();
  QVERIFY(box.vbo.setScale(1.5, 1, 1));
  // Raising x from 1.5 to 3 is a factor of 2, and the uniform scale applies it to the other axes
  // too: (3, 2, 2).
  QVERIFY(box.vbo.setScale2(3, 0, true));
  QVERIFY(near(box.vbo.scaleFactor, QVector3D(3, 2, 2)));
  // Also undoes the scale saved above, but keeps the rotation: the size is 10 x 20 again, not 20 x
  // 10.
  QVERIFY(box.vbo.resetScale());
  QVERIFY(near(box.vbo.size, QVector3D(10, 20, 4)));
}

void VboVolumeTest::changesThatChangeNothingReturnFalse()
{
  Volume box = makeBox();
  box.init();
  // Cleared first, so that a flag found set further down comes from one of the calls in between.
  box.vbo.moved = box.vbo.rotated = box.vbo.scaled = false;
  QVERIFY(!box.vbo.translate(0, 0, 0));
  QVERIFY(!box.vbo.rotate(0, 0, 0, 1));
  // An axis of zero length gives no direction to turn about, so even 30 degrees changes nothing.
  QVERIFY(!box.vbo.rotate(30, 0, 0, 0));
  QVERIFY(!box.vbo.setScale2_mm(box.vbo.size.x(), 0, false));
  QVERIFY(!box.vbo.setScale(1, 1, 1));
  QVERIFY(!box.vbo.resetScale());
  QVERIFY(!box.vbo.resetPosition());
  QVERIFY(!box.vbo.moved && !box.vbo.rotated && !box.vbo.scaled);
  QVERIFY(box.vbo.translate(5, 0, 0));
  QVERIFY(box.vbo.moved);
  QVERIFY(box.vbo.resetPosition());
  box.vbo.saveCurrentOrientation();
  // The orientation was saved just before, so loading it changes nothing until the next rotation.
  QVERIFY(!box.vbo.loadOrientation());
  QVERIFY(box.vbo.rotate(45, 0, 0, 1));
  QVERIFY(box.vbo.loadOrientation());
  QVERIFY(near(box.vbo.size, QVector3D(20, 10, 4)));
}

void VboVolumeTest::copyHasPlacementButNoModel()
{
  Volume box = makeBox();
  box.init();
  box.vbo.translate(7, 8, 9);
  const VboVolume copy(box.vbo);
  // The copy keeps position and size but is cut off from the volume, so whatever is computed from
  // the parent comes back empty and nothing waits for upload.
  QVERIFY(!copy.parent);
  QVERIFY(copy.getPtsAfterScale_fromParent().empty());
  QCOMPARE(copy.frame.position().x, 7.0);
  QVERIFY(near(copy.size, box.vbo.size));
  QVERIFY(!copy.uploadPending());
}

void VboVolumeTest::uploadsBuffersOnceAContextIsCurrent()
{
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create()) QSKIP("no OpenGL context on this machine");
  std::vector<Volume> scene{makeBox()};
  Volume& box = scene.front();
  // Runs before the context is made current, so the upload has to wait for uploadBuffers().
  box.init();
  QVERIFY(!box.vbo.buffersCreated());
  QVERIFY(context.makeCurrent(&surface));
  QVERIFY(box.vbo.uploadBuffers());
  for (QOpenGLBuffer* buffer : {&box.vbo.vertexBuffer, &box.vbo.normalBuffer}) {
    // QOpenGLBuffer reports the size of a bound buffer only. 36 points of three 4-byte floats make
    // 432 bytes, for positions and normals alike.
    QVERIFY(buffer->bind());
    QCOMPARE(buffer->size(), int(36 * 3 * sizeof(float)));
    buffer->release();
  }
  QVERIFY(!box.vbo.uploadPending());
  // The layer-view copy shares the buffers; rebinding the model view leaves them to it.
  box.vboLayer = box.vbo;
  box.init();
  // The model view rebuilds its buffers when it next draws or uploads.
  QVERIFY(box.vbo.uploadPending());
  QVERIFY(box.vbo.uploadBuffers());
  QVERIFY(box.vboLayer.buffersCreated());
  QVERIFY(box.vbo.buffersCreated());
  // The rebuilt model view has buffers of its own, while the copy keeps those it shared before.
  QVERIFY(box.vboLayer.vertexBuffer.bufferId() != box.vbo.vertexBuffer.bufferId());
  box.vbo.draw(false, false);
  QCOMPARE(context.functions()->glGetError(), GLenum(GL_NO_ERROR));
  context.doneCurrent();
}

TAVIKP_REGISTER_TEST(VboVolumeTest);
#include "VboVolumeTest.moc"
