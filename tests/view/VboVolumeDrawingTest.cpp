/*
 * Draws volumes through VboVolume into an offscreen framebuffer and checks the pixels that come
 * out: colours, wireframes, picking codes, single parts and the clipped ghost. A test builds its
 * scene from fixtures, calls init() on it, opens an OffscreenPass on a Canvas, sets the view,
 * clears and draws. Colours are then read either from the canvas image once the pass has ended or
 * through the pass while it is still open, which also gives the depth. The expected cartridge
 * colours come from shared CartridgeInfo state that is set up once and put back at the end. The
 * last two tests look at GL state and buffer names instead of pixels.
 */
#include "tests/support/TestSupport.h"

#include "model/Volume.h"
#include "profile/CartridgeInfo.h"
#include "tests/view/ViewFixtures.h"
#include "view/OffscreenPass.h"
#include "view/PickCode.h"
#include "view/VboVolume.h"

#include <GL/gl.h>

#include <cstdlib>

using viewfixtures::Canvas;

namespace {

// A pixel whose every channel lies within tolerance of the expected colour.
bool closeTo(QRgb pixel, const QColor& expected, int tolerance)
{
  // Alpha is left out, so only the visible colour of a blended pixel counts.
  return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
         std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
         std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// Acts on whatever framebuffer is bound, so it has to be called inside a pass. Depth is cleared
// along with colour because some tests expect to read 1.0 wherever nothing was written.
void clearTo(const QColor& colour)
{
  glClearColor(colour.redF(), colour.greenF(), colour.blueF(), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A 10 mm cube in its cartridge's colour, seen from above on black, filled or as a
// wireframe; with the view's state, line smoothing, polygon offsets and blending are on.
// The canvas spans 20 mm on each axis.
QImage cubeFromAbove(Canvas& canvas, bool wire, bool viewState)
{
  // init() runs on the element inside the vector, not on the temporary it was copied from, because
  // the vbo keeps a pointer to its parent volume.
  std::vector<Volume> scene{viewfixtures::cube(10)};
  scene.front().init();
  {
    // The block closes the pass before canvas.image() fetches the result.
    OffscreenPass pass(canvas.framebuffer(), 0u);
    canvas.setView(Canvas::Look::Down, -10, 10, -10, 10);
    clearTo(Qt::black);
    const GLenum viewCapabilities[] = {GL_LINE_SMOOTH, GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE, GL_BLEND};
    if (viewState) {
      for (GLenum capability : viewCapabilities) glEnable(capability);
      // Smoothing puts a line's partial coverage into alpha only. It takes this blend function to
      // turn that into colours between the line and the black behind it, which is what the
      // smoothing test counts.
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    scene.front().vbo.draw(wire, true);
    if (viewState)
      for (GLenum capability : viewCapabilities) glDisable(capability);
  }
  return canvas.image();
}

OffscreenPass::Sample sampleAt(const OffscreenPass& pass, const QPoint& point)
{
  OffscreenPass::Sample sample;
  // An unlikely colour to start from: if readPixel() writes nothing, the comparison in the caller
  // fails instead of matching a default black.
  sample.color = qRgba(1, 2, 3, 4);
  pass.readPixel(point, &sample);
  return sample;
}

}  // namespace

// Qt Test runs initTestCase() first and cleanupTestCase() last. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class VboVolumeDrawingTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void cleanupTestCase();
  void drawsInPartOrCurrentColour_data();
  void drawsInPartOrCurrentColour();
  void wireframeDrawsTheEdgesOnly();
  void lineSmoothingReachesOnlyWireframes_data();
  void lineSmoothingReachesOnlyWireframes();
  void pickingPassDrawsEachPartsCode_data();
  void pickingPassDrawsEachPartsCode();
  void pickingPassKeepsThreeHundredPartsApart();
  void pickingPassKeepsThreeHundredModelsApart();
  void drawPartDrawsOnlyThatPart_data();
  void drawPartDrawsOnlyThatPart();
  void ghostShowsOnlyWhatLiesAboveTheLayers_data();
  void ghostShowsOnlyWhatLiesAboveTheLayers();
  void drawingLeavesTheCallersStateAlone();
  void layerCopySharesTheModelViewsUpload();

private:
  // The cartridge list as it was before these tests, kept because CartridgeInfo is shared by the
  // whole process.
  QList<CartData> savedCartridges;
};

void VboVolumeDrawingTest::initTestCase()
{
  // Has to be taken before the calls below change the shared list.
  savedCartridges = CartridgeInfo::getCartList();
  CartridgeInfo::cartInit(2);
  // The fixture cubes draw in this colour unless a test gives them another, so the same three
  // numbers return as the expected colour in the wireframe and smoothing tests.
  QVERIFY(CartridgeInfo::setCartColor(0, QColor(40, 90, 200)));
  QVERIFY(CartridgeInfo::setCartColor(1, QColor(255, 148, 53)));
}

void VboVolumeDrawingTest::cleanupTestCase()
{
  // The number of cartridges is restored first, then their contents.
  CartridgeInfo::cartInit(savedCartridges.size());
  CartridgeInfo::fillFromPrinter(savedCartridges, false, CartridgeInfo::ExtraCartridges::Ignore);
}

void VboVolumeDrawingTest::drawsInPartOrCurrentColour_data()
{
  QTest::addColumn<QColor>("ownColour");
  QTest::addColumn<int>("cartridge");
  QTest::addColumn<bool>("outOfRange");
  QTest::addColumn<bool>("useColors");
  QTest::addColumn<QColor>("current");
  QTest::addColumn<QColor>("expected");
  // A colour with alpha 0 stands for a part without a colour of its own; the rows that use it
  // expect the cartridge's colour or the current one.
  const QColor none(0, 0, 0, 0);
  // The current colour (9, 9, 9) matches no expected colour in the rows that carry it, so a draw
  // that ignored the part colours would be noticed.
  QTest::newRow("first cartridge") << none << 0 << false << true << QColor(9, 9, 9) << QColor(40, 90, 200);
  QTest::newRow("second cartridge") << none << 1 << false << true << QColor(9, 9, 9) << QColor(255, 148, 53);
  // Only cartridges 0 and 1 are set up, so index 7 has no entry and the part is drawn in a
  // fallback colour.
  QTest::newRow("unknown cartridge") << none << 7 << false << true << QColor(9, 9, 9) << QColor(230, 240, 50);
  // A part's own colour wins over that of its cartridge, here (255, 148, 53).
  QTest::newRow("own colour") << QColor(20, 200, 120) << 1 << false << true << QColor(9, 9, 9) << QColor(20, 200, 120);
  // Being out of range overrides even a part's own colour with part colours switched on: the model
  // takes the current GL colour.
  QTest::newRow("out of range in the view's grey")
      << QColor(20, 200, 120) << 1 << true << true << QColor(150, 150, 150) << QColor(150, 150, 150);
  QTest::newRow("without part colours") << none << 1 << false << false << QColor(90, 30, 200) << QColor(90, 30, 200);
}

void VboVolumeDrawingTest::drawsInPartOrCurrentColour()
{
  QFETCH(QColor, ownColour);
  QFETCH(int, cartridge);
  QFETCH(bool, outOfRange);
  QFETCH(bool, useColors);
  QFETCH(QColor, current);
  QFETCH(QColor, expected);
  Canvas canvas(64, 64);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  std::vector<Volume> scene{viewfixtures::cube(10)};
  Volume& model = scene.front();
  model.parts.front().color = ownColour;
  model.parts.front().cartridgeIdx = cartridge;
  model.init();
  model.vbo.outOfRange = outOfRange;
  {
    OffscreenPass pass(canvas.framebuffer(), 0u);
    QVERIFY(pass.isActive());
    canvas.setView(Canvas::Look::Down, -10, 10, -10, 10);
    clearTo(Qt::black);
    // This is the colour the draw must fall back on when it does not use part colours, so it is
    // set before the draw.
    glColor3ub(static_cast<GLubyte>(current.red()), static_cast<GLubyte>(current.green()),
               static_cast<GLubyte>(current.blue()));
    model.vbo.draw(false, useColors);
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
  }
  const QImage image = canvas.image();
  // The view puts 20 mm on 64 pixels, 3.2 pixels per mm, and the cube covers -5 to 5 mm on both
  // axes. The first two points therefore lie on the top face and the third on the background. The
  // comparison is exact, so a face shaded by lighting would fail.
  QCOMPARE(QColor(image.pixel(canvas.pixelOf(0, 0))), expected);
  QCOMPARE(QColor(image.pixel(canvas.pixelOf(2, -3))), expected);
  QCOMPARE(QColor(image.pixel(canvas.pixelOf(-8, 8))), QColor(Qt::black));
}

// Checks one point inside a triangle, two outer edges and the diagonal. The inner point (2.5,
// -2.5) is black only while the fixture splits the top face along y = x; with the other diagonal a
// line would run through it.
void VboVolumeDrawingTest::wireframeDrawsTheEdgesOnly()
{
  Canvas canvas(64, 64);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  const QImage image = cubeFromAbove(canvas, true, false);
  const QColor cartridge(40, 90, 200);
  // Off the diagonal that splits the top face into its two triangles.
  QCOMPARE(QColor(image.pixel(canvas.pixelOf(2.5, -2.5))), QColor(Qt::black));
  // The edge at x = 5 falls on (5 + 10) x 3.2 = 48, exactly between two pixel columns, and may be
  // rasterised into either. That is why the search covers the neighbourhood rather than a single
  // pixel.
  QVERIFY(viewfixtures::colourNear(image, canvas.pixelOf(5, 0), cartridge));
  QVERIFY(viewfixtures::colourNear(image, canvas.pixelOf(0, -5), cartridge));
  QVERIFY(viewfixtures::colourNear(image, canvas.pixelOf(0, 0), cartridge));
}

void VboVolumeDrawingTest::lineSmoothingReachesOnlyWireframes_data()
{
  QTest::addColumn<bool>("wire");
  QTest::addColumn<bool>("blendedEdges");
  QTest::newRow("filled faces keep hard edges") << false << false;
  QTest::newRow("wireframe edges are smoothed") << true << true;
}

void VboVolumeDrawingTest::lineSmoothingReachesOnlyWireframes()
{
  QFETCH(bool, wire);
  QFETCH(bool, blendedEdges);
  Canvas canvas(64, 64);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  const QImage image = cubeFromAbove(canvas, wire, true);
  const QColor cartridge(40, 90, 200);
  // Sorts the pixels into three kinds: the exact cartridge colour, black background, and anything
  // else, which can only come from an edge mixed with the background.
  int drawn = 0;
  int blended = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel(image.pixel(x, y));
      if (pixel == cartridge)
        ++drawn;
      else if (pixel != QColor(Qt::black))
        ++blended;
    }
  }
  // Without this check an empty image would pass the row for filled faces, since it has no blended
  // pixels either.
  QVERIFY(drawn > 0);
  QCOMPARE(blended > 0, blendedEdges);
}

void VboVolumeDrawingTest::pickingPassDrawsEachPartsCode_data()
{
  QTest::addColumn<int>("volume");
  // 255 and 256 lie on both sides of the point where an index outgrows one byte, and 65535 is the
  // largest that fits in two.
  for (int volume : {0, 1, 255, 256, 299, 65535}) QTest::addRow("model %d", volume) << volume;
}

void VboVolumeDrawingTest::pickingPassDrawsEachPartsCode()
{
  QFETCH(int, volume);
  Canvas canvas(80, 40);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  // Two 10 mm cubes, centred at x = -10 and x = 10.
  std::vector<Volume> scene{viewfixtures::cubeGrid(2, 1, 10, 20)};
  scene.front().init();
  // Stays open to the end of the test, because the samples are read through it.
  OffscreenPass pass(canvas.framebuffer(), 0u);
  // 40 mm on 80 pixels gives 2 pixels per mm. The cubes cover x from -15 to -5 and from 5 to 15,
  // which leaves x = 0 as background.
  canvas.setView(Canvas::Look::Down, -20, 20, -10, 10);
  clearTo(Qt::black);
  // Neither the light nor blending left on by the caller may change a code.
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // drawOnFBO() takes no arguments: the caller passes the model's index in the current colour, as
  // the code of part 0, and the codes of the further parts are worked out from it.
  PickCode::encode(volume, 0).makeCurrentColor();
  scene.front().vbo.drawOnFBO();

  const OffscreenPass::Sample first = sampleAt(pass, canvas.pixelOf(-10, 0));
  const OffscreenPass::Sample second = sampleAt(pass, canvas.pixelOf(10, 0));
  const OffscreenPass::Sample between = sampleAt(pass, canvas.pixelOf(0, 0));
  QCOMPARE(first.color, PickCode::encode(volume, 0).rgba());
  QCOMPARE(second.color, PickCode::encode(volume, 1).rgba());
  QCOMPARE(between.color, qRgba(0, 0, 0, 255));
  // Picking writes depth as well as colour; the gap between the cubes keeps the cleared value.
  QVERIFY(first.depth < 1.0f);
  QCOMPARE(between.depth, 1.0f);
}

void VboVolumeDrawingTest::pickingPassKeepsThreeHundredPartsApart()
{
  // 20 x 15 gives 300 parts, more than one byte can number.
  const int columns = 20;
  const int rows = 15;
  Canvas canvas(160, 120);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  std::vector<Volume> scene{viewfixtures::cubeGrid(columns, rows, 2, 4)};
  scene.front().init();
  OffscreenPass pass(canvas.framebuffer(), 0u);
  // 80 x 60 mm on 160 x 120 pixels is 2 pixels per mm, so a 2 mm cube covers 4 x 4 pixels and its
  // centre is well clear of its neighbours.
  canvas.setView(Canvas::Look::Down, -40, 40, -30, 30);
  clearTo(Qt::black);
  glDisable(GL_LIGHTING);
  PickCode::encode(3, 0).makeCurrentColor();
  scene.front().vbo.drawOnFBO();
  for (int k = 0; k < columns * rows; ++k) {
    // Parts are numbered row by row: part 257 sits in column 257 % 20 = 17 of row 257 / 20 = 12.
    const QPointF centre = viewfixtures::gridCubeCentre(columns, rows, 2, 4, k % columns, k / columns);
    const PickCode code = PickCode::fromRgba(sampleAt(pass, canvas.pixelOf(centre.x(), centre.y())).color);
    // Neither -1 is a valid index, so a value that decode() left unset cannot pass.
    int volume = -1;
    int part = -1;
    QVERIFY2(code.decode(&volume, &part), qPrintable(QString("part %1").arg(k)));
    QCOMPARE(volume, 3);
    QCOMPARE(part, k);
    // Green carries the low byte of the part index. Parts 1 and 257 both have green 1, so the
    // other channels must keep them apart.
    QCOMPARE(int(code.green), k % 256);
  }
}

void VboVolumeDrawingTest::pickingPassKeepsThreeHundredModelsApart()
{
  const int columns = 20;
  const int count = 300;
  Canvas canvas(160, 120);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  std::vector<Volume> scene;
  // Reserved up front because init() ties each vbo to the address of its volume; a reallocation in
  // the middle of the loop would relocate volumes that are already bound.
  scene.reserve(count);
  for (int n = 0; n < count; ++n) {
    scene.push_back(viewfixtures::cube(2));
    scene.back().init();
    const QPointF centre = viewfixtures::gridCubeCentre(columns, count / columns, 2, 4, n % columns, n / columns);
    // The fixture cube is centred on the origin, so moving it by the grid centre gives the same
    // layout as the 300 parts above, with one model per cell.
    scene.back().vbo.translate(centre.x(), centre.y(), 0);
  }
  OffscreenPass pass(canvas.framebuffer(), 0u);
  canvas.setView(Canvas::Look::Down, -40, 40, -30, 30);
  clearTo(Qt::black);
  glDisable(GL_LIGHTING);
  // All models are drawn before the first is read back, so a model painting over an earlier one
  // would show up.
  for (int n = 0; n < count; ++n) {
    PickCode::encode(n, 0).makeCurrentColor();
    scene[static_cast<std::size_t>(n)].vbo.drawOnFBO();
  }
  for (int n = 0; n < count; ++n) {
    const QPointF centre = viewfixtures::gridCubeCentre(columns, count / columns, 2, 4, n % columns, n / columns);
    int volume = -1;
    int part = -1;
    QVERIFY(PickCode::fromRgba(sampleAt(pass, canvas.pixelOf(centre.x(), centre.y())).color).decode(&volume, &part));
    QCOMPARE(volume, n);
    // Each model has a single part, so its index must not have picked up anything from the model
    // number.
    QCOMPARE(part, 0);
  }
}

void VboVolumeDrawingTest::drawPartDrawsOnlyThatPart_data()
{
  QTest::addColumn<int>("part");
  QTest::addColumn<bool>("firstShown");
  QTest::addColumn<bool>("secondShown");
  QTest::newRow("first part") << 0 << true << false;
  QTest::newRow("second part") << 1 << false << true;
  // -1 and 2 are the nearest indices outside the two parts; both must draw nothing rather than
  // fail or pick a neighbour.
  QTest::newRow("negative index") << -1 << false << false;
  QTest::newRow("past the last part") << 2 << false << false;
}

void VboVolumeDrawingTest::drawPartDrawsOnlyThatPart()
{
  QFETCH(int, part);
  QFETCH(bool, firstShown);
  QFETCH(bool, secondShown);
  Canvas canvas(80, 40);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  std::vector<Volume> scene{viewfixtures::cubeGrid(2, 1, 10, 20)};
  scene.front().init();
  {
    OffscreenPass pass(canvas.framebuffer(), 0u);
    canvas.setView(Canvas::Look::Down, -20, 20, -10, 10);
    clearTo(Qt::black);
    // With part colours off, the chosen part appears in this white and the other stays black.
    glColor3ub(255, 255, 255);
    scene.front().vbo.drawPart(part, false);
  }
  const QImage image = canvas.image();
  QCOMPARE(QColor(image.pixel(canvas.pixelOf(-10, 0))), firstShown ? QColor(Qt::white) : QColor(Qt::black));
  QCOMPARE(QColor(image.pixel(canvas.pixelOf(10, 0))), secondShown ? QColor(Qt::white) : QColor(Qt::black));
}

void VboVolumeDrawingTest::ghostShowsOnlyWhatLiesAboveTheLayers_data()
{
  QTest::addColumn<bool>("useColors");
  QTest::addColumn<QColor>("expected");
  // One layer blended over black: colour x alpha / 255.
  QTest::newRow("faint grey") << false << QColor(21, 21, 21);
  // The part's (200, 100, 0) arrives at a fifth of its strength, which is alpha 51: 200 x 51 / 255
  // = 40 and 100 x 51 / 255 = 20.
  QTest::newRow("part colours") << true << QColor(40, 20, 0);
}

void VboVolumeDrawingTest::ghostShowsOnlyWhatLiesAboveTheLayers()
{
  QFETCH(bool, useColors);
  QFETCH(QColor, expected);
  Canvas canvas(80, 80);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  std::vector<Volume> scene{viewfixtures::cube(10)};
  Volume& model = scene.front();
  model.parts.front().color = QColor(200, 100, 0);
  model.init();
  model.vbo.translate(0, 0, 5);  // standing on the plate, z from 0 to 10 mm
  OffscreenPass pass(canvas.framebuffer(), 0u);
  // Here the vertical axis of the canvas is z, from -5 to 15 mm on 80 pixels, or 4 pixels per mm.
  canvas.setView(Canvas::Look::FromFront, -10, 10, -5, 15);
  clearTo(Qt::black);
  // Only the near face, so that one layer is blended.
  glEnable(GL_CULL_FACE);
  // Layer 20 of 0.2 mm: the ghost starts at (20 + 2) x 0.2 = 4.4 mm.
  model.vbo.draw_transparent_clipped(20, 0.2, false, useColors);
  const OffscreenPass::Sample above = sampleAt(pass, canvas.pixelOf(0, 6));
  // 4.6 and 4.2 mm lie 0.2 mm, or 0.8 pixel, on either side of the 4.4 mm cut, so a cut that is
  // one layer off is caught.
  const OffscreenPass::Sample justAbove = sampleAt(pass, canvas.pixelOf(0, 4.6));
  const OffscreenPass::Sample below = sampleAt(pass, canvas.pixelOf(0, 4.2));
  // A tolerance of 1 allows for rounding when the colour is blended. A second blended face would
  // be brighter by far more than that.
  QVERIFY2(closeTo(above.color, expected, 1), qPrintable(QColor(above.color).name()));
  QVERIFY(closeTo(justAbove.color, expected, 1));
  QCOMPARE(below.color, qRgba(0, 0, 0, 255));
  QCOMPARE(sampleAt(pass, canvas.pixelOf(0, 1)).color, qRgba(0, 0, 0, 255));
  // The ghost never hides what is drawn after it.
  QCOMPARE(above.depth, 1.0f);
}

void VboVolumeDrawingTest::drawingLeavesTheCallersStateAlone()
{
  Canvas canvas(32, 32);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  std::vector<Volume> scene{viewfixtures::cube(10)};
  VboVolume& view = scene.front().vbo;
  scene.front().init();
  // Moves the model off the origin, so that a transform left on the modelview matrix would make a
  // difference below.
  view.translate(3, 4, 5);
  OffscreenPass pass(canvas.framebuffer(), 0u);
  canvas.setView(Canvas::Look::Down, -10, 10, -10, 10);
  glColor4ub(1, 2, 3, 255);
  // Filled drawing has to keep smoothing off its faces, so it is switched on here to see that it
  // is still on afterwards.
  glEnable(GL_LINE_SMOOTH);
  GLdouble before[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, before);
  // Runs all four ways of drawing in a row, so the checks below cover what any of them leaves
  // behind.
  view.draw(true, true);
  view.drawOnFBO();
  view.drawPart(0, true);
  view.draw_transparent_clipped(1, 0.2, true, true);
  GLdouble after[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, after);
  for (int i = 0; i < 16; ++i) QCOMPARE(after[i], before[i]);
  // GL_POLYGON_MODE returns two values, one for front and one for back faces, so the array needs
  // both elements.
  GLint polygonMode[2] = {0, 0};
  glGetIntegerv(GL_POLYGON_MODE, polygonMode);
  QCOMPARE(polygonMode[0], GLint(GL_FILL));
  QVERIFY(!glIsEnabled(GL_BLEND));
  QVERIFY(!glIsEnabled(GL_CLIP_PLANE0));
  QVERIFY(!glIsEnabled(GL_CLIP_PLANE1));
  QVERIFY(!glIsEnabled(GL_VERTEX_ARRAY));
  QVERIFY(!glIsEnabled(GL_NORMAL_ARRAY));
  QVERIFY(glIsEnabled(GL_LINE_SMOOTH));
  glDisable(GL_LINE_SMOOTH);
  // Starts as false so that a query that writes nothing fails. The ghost leaves depth untouched,
  // and a mask left off would stop later drawing from writing depth.
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  QVERIFY(depthWrites);
  // Picking reads its model index from the current colour, so a draw that changed it would disturb
  // its caller.
  QCOMPARE(PickCode::currentColor(), PickCode(1, 2, 3, 255));
  QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

void VboVolumeDrawingTest::layerCopySharesTheModelViewsUpload()
{
  Canvas canvas(32, 32);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  std::vector<Volume> scene{viewfixtures::cube(10)};
  Volume& model = scene.front();
  // Without a current context init() can only prepare the data, which leaves the upload pending
  // for the copy to take over.
  canvas.doneCurrent();
  model.init();
  // Built but not uploaded: there is no context.
  QVERIFY(!model.vbo.uploadBuffers());
  QVERIFY(model.vbo.uploadPending());
  model.vboLayer = model.vbo;
  canvas.makeCurrent();
  // Whichever draws first uploads for both.
  QVERIFY(model.vboLayer.uploadBuffers());
  QVERIFY(model.vbo.uploadBuffers());
  // Equal buffer names show that the second uploadBuffers() call reused the first one's upload
  // instead of making its own.
  QCOMPARE(model.vbo.vertexBuffer.bufferId(), model.vboLayer.vertexBuffer.bufferId());
  QCOMPARE(model.vbo.normalBuffer.bufferId(), model.vboLayer.normalBuffer.bufferId());
  QVERIFY(!model.vbo.uploadPending());
  // A scale rebuilds the model view alone; the copy keeps the old buffers until refreshed.
  QVERIFY(model.vbo.setScale(2, 1, 1));
  QVERIFY(model.vbo.uploadBuffers());
  QVERIFY(model.vbo.vertexBuffer.bufferId() != model.vboLayer.vertexBuffer.bufferId());
  // The old buffers must outlive the rebuild, because the layer copy still draws from them.
  QVERIFY(model.vboLayer.buffersCreated());
}

TAVIKP_REGISTER_TEST(VboVolumeDrawingTest);
#include "VboVolumeDrawingTest.moc"
