/*
 * Tests the layer preview from the sorting of paths into vertex counts and strips up to the pixels
 * that reach the canvas. Most drawing tests build layers with across(), render them through
 * drawn(), and then count the pixels of an expected colour in the column through x = 0, so a
 * line's width and colour tell whether its layer was drawn as current, as older or not at all.
 * Tests that draw skip themselves when no framebuffer can be made. The pixel checks depend on the
 * canvas size, the view range and the black background agreeing with each other.
 */
#include "tests/support/TestSupport.h"

#include "engine/gcode/PathType.h"
#include "tests/view/ViewFixtures.h"
#include "view/OffscreenPass.h"
#include "view/VboPath.h"

#include <GL/gl.h>

#include <cstdlib>

using viewfixtures::Canvas;

namespace {

// The canvas shows [-10, 10] mm on both axes at 5 pixels per millimetre.
constexpr int canvasSize = 100;
// 100 pixels over 20 mm. This has to change together with canvasSize and the range that drawn()
// gives to setView, or the lines no longer fall on the rows being checked.
constexpr double pixelsPerMm = 5.0;

// World y of the centre of a pixel row, so that lines fall on whole rows.
double rowCentre(int row) { return 10.0 - (row + 0.5) / pixelsPerMm; }

// The type is narrowed to one byte, as the path record stores it; the points are taken by value
// and moved in.
engine::PreviewPath path(int type, std::vector<engine::PreviewPoint> points)
{
  engine::PreviewPath made;
  made.type = static_cast<std::uint8_t>(type);
  made.points = std::move(points);
  return made;
}

// A path of the type across the canvas on pixel row `row`, at height z.
engine::PreviewPath across(int type, int row, double z)
{
  // Row 25 gives y = 10 - 25.5 / 5 = 4.9 mm. The three points make two segments, so a category
  // stores 4 vertices for this path and a strip stores 3; the buffer sizes checked further down
  // rest on that.
  const double y = rowCentre(row);
  return path(type, {{-8, y, z}, {0, y, z}, {8, y, z}});
}

// An empty list gives a layer without paths, which still takes a place in the preview's layer
// count.
engine::LayerPathG layerOf(std::vector<engine::PreviewPath> paths)
{
  engine::LayerPathG layer;
  layer.paths = std::move(paths);
  return layer;
}

QColor colourOf(const VboPath& preview, int entry)
{
  // The table is indexed by path type for current layers and by VboLayer::olderOffset plus the
  // type for older ones.
  const auto& c = preview.colorTable[static_cast<std::size_t>(entry)];
  return QColor::fromRgbF(static_cast<qreal>(c[0]), static_cast<qreal>(c[1]), static_cast<qreal>(c[2]));
}

bool closeTo(QRgb pixel, const QColor& expected)
{
  // Colours pass from floats to 8-bit channels on both sides, so a small difference from rounding
  // is let through. Alpha is not compared.
  const int tolerance = 2;
  return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
         std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
         std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// Pixels of the colour in the column through x = 0 within four rows of `row`: the width
// of a horizontal line drawn there.
int lineWidthAt(const QImage& image, int row, const QColor& colour)
{
  // Column 50 is the one just right of x = 0, well inside lines that run from -8 to 8 mm.
  const int column = canvasSize / 2;
  int count = 0;
  for (int r = row - 4; r <= row + 4; ++r) {
    // Rows outside the image are skipped, so near the top or bottom edge fewer than nine pixels
    // can be counted.
    if (r >= 0 && r < image.height() && closeTo(image.pixel(column, r), colour)) ++count;
  }
  return count;
}

// All nine rows of the window must be black, so the row has to lie between 4 and 95; closer to an
// edge the count cannot reach nine even on an empty canvas.
bool blankAt(const QImage& image, int row) { return lineWidthAt(image, row, Qt::black) == 9; }

// Draws the preview into the canvas, looking down, on black.
QImage drawn(Canvas& canvas, VboPath& preview, int n)
{
  {
    // The inner scope ends the pass before the canvas is read back below.
    OffscreenPass pass(canvas.framebuffer(), 0u);
    canvas.setView(Canvas::Look::Down, -10, 10, -10, 10);
    // blankAt takes black for "nothing drawn", so the clear colour and that test belong together.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    preview.draw(n);
  }
  return canvas.image();
}

}  // namespace

// QTest can hold a layer in a table column only once its type is known to QVariant, and the
// declaration has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(engine::LayerPathG)

class VboPathTest : public QObject {
  Q_OBJECT

private slots:
  void addLayerSortsPathsIntoBuffers_data();
  void addLayerSortsPathsIntoBuffers();
  void addLayerKeepsTheLayersInOrder();
  void clearEmptiesThePreview();
  void makesNoGlCallsWithoutAContext();
  void drawsEachPathTypeInItsColours_data();
  void drawsEachPathTypeInItsColours();
  void drawsTheTopThreeLayersBold_data();
  void drawsTheTopThreeLayersBold();
  void travelShowsOnTheTopLayerOnlyWhileSwitchedOn_data();
  void travelShowsOnTheTopLayerOnlyWhileSwitchedOn();
  void drawingLeavesTheCallersStateAlone();
  void manyStripsShareBoundedBuffersAndAllShow_data();
  void manyStripsShareBoundedBuffersAndAllShow();
};

void VboPathTest::addLayerSortsPathsIntoBuffers_data()
{
  QTest::addColumn<engine::LayerPathG>("layer");
  // Rows about strips name a category that must stay empty, since the test uses this value to
  // index the vertex counts.
  QTest::addColumn<int>("type");  // category whose vertex count is checked
  QTest::addColumn<int>("vertices");
  QTest::addColumn<QVector<int>>("stripPoints");
  QTest::addColumn<QVector<int>>("stripTypes");
  const engine::PreviewPoint a{0, 0, 0.2};
  const engine::PreviewPoint b{1, 0, 0.2};
  const engine::PreviewPoint c{1, 1, 0.2};
  const engine::PreviewPoint d{0, 1, 0.2};
  // Categories hold separate segments, two vertices each: four points make three segments and so 6
  // vertices. Two records of 2 and 3 points also give 2 + 4 = 6, because no segment joins one
  // record to the next.
  QTest::newRow("fill of four points becomes three segments")
      << layerOf({path(engine::PATH_FILL, {a, b, c, d})}) << int(engine::PATH_FILL) << 6 << QVector<int>{}
      << QVector<int>{};
  QTest::newRow("records of one category add up")
      << layerOf({path(engine::PATH_SKIN, {a, b}), path(engine::PATH_SKIN, {b, c, d})}) << int(engine::PATH_SKIN) << 6
      << QVector<int>{} << QVector<int>{};
  // A lone point has no segment to draw and adds 0 vertices; the second record adds 2.
  QTest::newRow("single-point travel adds nothing")
      << layerOf({path(engine::PATH_TRAVEL, {a}), path(engine::PATH_TRAVEL, {a, b})}) << int(engine::PATH_TRAVEL) << 2
      << QVector<int>{} << QVector<int>{};
  QTest::newRow("wipe tower is a category") << layerOf({path(engine::PATH_WIPE_TOWER, {a, b, c})})
                                            << int(engine::PATH_WIPE_TOWER) << 4 << QVector<int>{} << QVector<int>{};
  // Strips keep their points as they come, so the closed wall of five points counts 5, not 8. The
  // order is that of the paths in the layer, not that of the type numbers.
  QTest::newRow("skirt and walls keep a strip each, in order")
      << layerOf({path(engine::PATH_WALL_OUTER, {a, b, c, d, a}), path(engine::PATH_SKIRT, {a, b}),
                  path(engine::PATH_WALL_INNER, {a, b, c})})
      << int(engine::PATH_FILL) << 0 << QVector<int>{5, 2, 3} << QVector<int>{4, 1, 3};
  // Unlike a category, a strip is recorded even when its single point draws no line.
  QTest::newRow("single-point wall still gets its strip")
      << layerOf({path(engine::PATH_WALL_INNER, {a})}) << int(engine::PATH_SUPPORT) << 0 << QVector<int>{1}
      << QVector<int>{3};
  QTest::newRow("retract and overmove records are ignored")
      << layerOf({path(engine::PATH_PRERETRACT0, {a, b}), path(engine::PATH_OVERMOVE0, {a, b}),
                  path(engine::PATH_PRERETRACTX, {a, b}), path(engine::PATH_OVERMOVEX, {a, b})})
      << int(engine::PATH_TRAVEL) << 0 << QVector<int>{} << QVector<int>{};
}

void VboPathTest::addLayerSortsPathsIntoBuffers()
{
  QFETCH(engine::LayerPathG, layer);
  QFETCH(int, type);
  QFETCH(int, vertices);
  QFETCH(QVector<int>, stripPoints);
  QFETCH(QVector<int>, stripTypes);
  VboPath preview;
  preview.addLayer(layer, 2);
  QCOMPARE(preview.layers.size(), std::size_t(1));
  const VboLayer& added = *preview.layers.front();
  // The sum over the categories must equal the one expected count, which shows that walls and
  // ignored records add no vertices at all.
  int total = 0;
  for (int count : added.vertexCounts) total += count;
  QCOMPARE(added.vertexCounts[static_cast<std::size_t>(VboLayer::categoryOf(type))], vertices);
  // Nothing lands in another category.
  QCOMPARE(total, vertices);
  QCOMPARE(QVector<int>(added.stripPointCounts.begin(), added.stripPointCounts.end()), stripPoints);
  QCOMPARE(QVector<int>(added.stripTypes.begin(), added.stripTypes.end()), stripTypes);
}

void VboPathTest::addLayerKeepsTheLayersInOrder()
{
  VboPath preview;
  for (int i = 0; i < 4; ++i) {
    std::vector<engine::PreviewPath> walls;
    // Layer i gets i + 1 walls, so its strip count alone tells which layer it is and a swap would
    // show.
    for (int w = 0; w <= i; ++w) walls.push_back(path(engine::PATH_WALL_OUTER, {{0, 0, 0}, {1, 0, 0}}));
    preview.addLayer(layerOf(walls), 1);
  }
  QCOMPARE(preview.layers.size(), std::size_t(4));
  for (std::size_t i = 0; i < preview.layers.size(); ++i) {
    QCOMPARE(preview.layers[i]->stripPointCounts.size(), i + 1);
    // The layers point at the preview's own table instead of a copy, so the table has to stay in
    // place for as long as they use it.
    QCOMPARE(preview.layers[i]->colorTable, &preview.colorTable);
  }
}

void VboPathTest::clearEmptiesThePreview()
{
  Canvas canvas(canvasSize, canvasSize);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  // Declared after the canvas, the preview is destroyed first, while the canvas still exists.
  VboPath preview;
  preview.addLayer(layerOf({across(engine::PATH_FILL, 20, 0.2)}), 1);
  preview.addLayer(layerOf({across(engine::PATH_FILL, 60, 0.4)}), 1);
  preview.clear();
  QVERIFY(preview.layers.empty());
  // Asking for two layers of an empty preview must draw nothing; the rows are those the removed
  // layers would have used.
  QImage image = drawn(canvas, preview, 2);
  QVERIFY(blankAt(image, 20));
  QVERIFY(blankAt(image, 60));
  // Filled anew after clearing, it shows only the new layer.
  preview.addLayer(layerOf({across(engine::PATH_FILL, 40, 0.2)}), 1);
  image = drawn(canvas, preview, 2);
  QCOMPARE(lineWidthAt(image, 40, colourOf(preview, engine::PATH_FILL)), 3);
  QVERIFY(blankAt(image, 20));
  QVERIFY(blankAt(image, 60));
}

void VboPathTest::makesNoGlCallsWithoutAContext()
{
  // The test means something only if no earlier test has left a context current on this thread.
  QVERIFY(!QOpenGLContext::currentContext());
  VboPath preview;
  preview.addLayer(layerOf({across(engine::PATH_FILL, 30, 0.2), across(engine::PATH_WALL_OUTER, 50, 0.2)}), 1);
  VboLayer& layer = *preview.layers.front();
  // Without a context the draw has to give up and leave the upload pending. If it marked the
  // upload as done, the first frame with a context would have no buffers to draw from.
  preview.draw(1);
  QVERIFY(!layer.uploadBuffers());
  QVERIFY(layer.uploadPending());
  for (const QOpenGLBuffer& buffer : layer.categoryBuffers) QVERIFY(!buffer.isCreated());
  for (const QOpenGLBuffer& buffer : layer.stripBuffers) QVERIFY(!buffer.isCreated());

  Canvas canvas(canvasSize, canvasSize);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  const QImage image = drawn(canvas, preview, 1);
  QCOMPARE(lineWidthAt(image, 30, colourOf(preview, engine::PATH_FILL)), 3);
  QCOMPARE(lineWidthAt(image, 50, colourOf(preview, engine::PATH_WALL_OUTER)), 3);
  QVERIFY(!layer.uploadPending());
  QVERIFY(layer.buffersCreated());
  QOpenGLBuffer& outer = layer.stripBuffers[static_cast<std::size_t>(VboLayer::stripKindOf(engine::PATH_WALL_OUTER))];
  // QOpenGLBuffer reports its size only while bound.
  QVERIFY(outer.bind());
  // Three points of three floats, 36 bytes.
  QCOMPARE(outer.size(), int(3 * 3 * sizeof(float)));
  outer.release();
  QOpenGLBuffer& fill = layer.categoryBuffers[static_cast<std::size_t>(VboLayer::categoryOf(engine::PATH_FILL))];
  QVERIFY(fill.bind());
  // Two segments make four vertices of three floats, 48 bytes; the points are not shared between
  // segments.
  QCOMPARE(fill.size(), int(4 * 3 * sizeof(float)));
  fill.release();
  // Later frames draw from the same buffers.
  const GLuint fillId = fill.bufferId();
  const GLuint stripId = outer.bufferId();
  // A second frame must keep the same buffer ids, which shows that the buffers are not created
  // anew for each draw.
  drawn(canvas, preview, 1);
  QCOMPARE(fill.bufferId(), fillId);
  QCOMPARE(outer.bufferId(), stripId);
  // glGetError reads the error state of the current context, so the canvas's context is made
  // current first.
  canvas.makeCurrent();
  QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

void VboPathTest::drawsEachPathTypeInItsColours_data()
{
  QTest::addColumn<int>("type");
  QTest::addColumn<QColor>("current");  // invalid: not drawn
  QTest::addColumn<QColor>("older");
  // A default QColor is invalid, which the test reads as "this type must not show here".
  const QColor hidden;
  QTest::newRow("travel") << int(engine::PATH_TRAVEL) << QColor::fromRgbF(0, 0.2, 0.5) << hidden;
  QTest::newRow("SKIRT") << int(engine::PATH_SKIRT) << QColor::fromRgbF(0, 1, 1) << QColor::fromRgbF(0, 1, 0.8);
  QTest::newRow("SKIN") << int(engine::PATH_SKIN) << QColor::fromRgbF(1, 0, 1) << QColor::fromRgbF(0.8, 0, 0.8);
  QTest::newRow("WALL-INNER") << int(engine::PATH_WALL_INNER) << QColor::fromRgbF(1, 1, 0)
                              << QColor::fromRgbF(0.8, 0.8, 0);
  QTest::newRow("WALL-OUTER") << int(engine::PATH_WALL_OUTER) << QColor::fromRgbF(1, 0, 0)
                              << QColor::fromRgbF(0.5, 0, 0);
  QTest::newRow("FILL") << int(engine::PATH_FILL) << QColor::fromRgbF(0, 1, 0) << QColor::fromRgbF(0, 0.8, 0);
  QTest::newRow("SUPPORT") << int(engine::PATH_SUPPORT) << QColor::fromRgbF(0, 0.9, 0.9)
                           << QColor::fromRgbF(0, 0.7, 0.7);
  // Raft has one colour for both ages, so just the line width tells an older raft layer from a
  // current one.
  QTest::newRow("RAFT") << int(engine::PATH_RAFT) << QColor::fromRgbF(0, 0, 1) << QColor::fromRgbF(0, 0, 1);
  QTest::newRow("SUPPORT_SKIN") << int(engine::PATH_SUPPORT_SKIN) << QColor::fromRgbF(1, 0.75, 0.25)
                                << QColor::fromRgbF(0.75, 0.5, 0);
  QTest::newRow("WIPE_TOWER") << int(engine::PATH_WIPE_TOWER) << QColor::fromRgbF(0.6, 0.6, 0.85)
                              << QColor::fromRgbF(0.5, 0.5, 0.75);
  for (int type : {engine::PATH_PRERETRACT0, engine::PATH_OVERMOVE0, engine::PATH_PRERETRACTX, engine::PATH_OVERMOVEX})
    QTest::newRow(engine::pathTypeName(type)) << type << hidden << hidden;
}

void VboPathTest::drawsEachPathTypeInItsColours()
{
  QFETCH(int, type);
  QFETCH(QColor, current);
  QFETCH(QColor, older);
  Canvas canvas(canvasSize, canvasSize);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  // Four layers: the first is older than the top three, the last is the top one.
  const int olderRow = 75;
  const int topRow = 25;
  // The travel row expects a line although the switch is not touched here, so it relies on
  // visualMoveLine being on by default.
  VboPath preview;
  preview.addLayer(layerOf({across(type, olderRow, 0.2)}), 1);
  // Two empty layers push the first one out of the top three: with four layers, indices 1 to 3 are
  // current and index 0 is older.
  preview.addLayer(layerOf({}), 1);
  preview.addLayer(layerOf({}), 1);
  preview.addLayer(layerOf({across(type, topRow, 0.8)}), 1);
  const QImage image = drawn(canvas, preview, 4);
  if (current.isValid())
    QVERIFY(lineWidthAt(image, topRow, current) > 0);
  else
    QVERIFY(blankAt(image, topRow));
  if (older.isValid())
    QCOMPARE(lineWidthAt(image, olderRow, older), 1);
  else
    QVERIFY(blankAt(image, olderRow));
}

void VboPathTest::drawsTheTopThreeLayersBold_data()
{
  QTest::addColumn<int>("layerCount");
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("looks");  // per layer: C current and bold, O older and thin, - not drawn
  // With n layers shown, the current ones start at n - 3 or at 0 if that is negative. For n = 5
  // that is index 2, giving OOCCC; for n = 4 of six layers it is index 1, and the last two stay
  // hidden.
  QTest::newRow("two layers, both current") << 2 << 2 << "CC";
  QTest::newRow("n of 0 shows the first layer") << 3 << 0 << "C--";
  QTest::newRow("n above the layer count shows all") << 2 << 9 << "CC";
  QTest::newRow("five layers, two older") << 5 << 5 << "OOCCC";
  QTest::newRow("slider on the third of five") << 5 << 3 << "CCC--";
  QTest::newRow("slider on the fourth of six") << 6 << 4 << "OCCC--";
}

void VboPathTest::drawsTheTopThreeLayersBold()
{
  QFETCH(int, layerCount);
  QFETCH(int, n);
  QFETCH(QString, looks);
  Canvas canvas(canvasSize, canvasSize);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  VboPath preview;
  // Rows 15 apart keep the nine-row windows from touching. Six layers is the limit: the sixth lies
  // on row 85, a seventh would fall on row 100, outside the image.
  const auto rowOf = [](int layer) { return 10 + 15 * layer; };
  for (int i = 0; i < layerCount; ++i)
    preview.addLayer(layerOf({across(engine::PATH_FILL, rowOf(i), 0.2 * (i + 1))}), 1);
  const QImage image = drawn(canvas, preview, n);
  const QColor current = colourOf(preview, engine::PATH_FILL);
  const QColor older = colourOf(preview, VboLayer::olderOffset + engine::PATH_FILL);
  for (int i = 0; i < layerCount; ++i) {
    const QChar look = looks.at(i);
    // The width is checked along with the colour: 3 pixels for a current layer and 1 for an older
    // one.
    if (look == 'C') {
      QVERIFY2(lineWidthAt(image, rowOf(i), current) == 3, qPrintable(QString("layer %1").arg(i)));
    } else if (look == 'O') {
      QVERIFY2(lineWidthAt(image, rowOf(i), older) == 1, qPrintable(QString("layer %1").arg(i)));
    } else {
      QVERIFY2(blankAt(image, rowOf(i)), qPrintable(QString("layer %1").arg(i)));
    }
  }
}

void VboPathTest::travelShowsOnTheTopLayerOnlyWhileSwitchedOn_data()
{
  QTest::addColumn<bool>("visualMoveLine");
  QTest::addColumn<int>("n");
  QTest::newRow("on, all drawn") << true << 5;
  QTest::newRow("off, all drawn") << false << 5;
  QTest::newRow("on, slider on the second") << true << 2;
  QTest::newRow("off, slider on the second") << false << 2;
}

void VboPathTest::travelShowsOnTheTopLayerOnlyWhileSwitchedOn()
{
  QFETCH(bool, visualMoveLine);
  QFETCH(int, n);
  Canvas canvas(canvasSize, canvasSize);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  VboPath preview;
  preview.visualMoveLine = visualMoveLine;
  const auto travelRow = [](int layer) { return 10 + 15 * layer; };
  // Fill lies five rows below the travel of its layer, so the edge of a 3-pixel fill line reaches
  // into the travel's window. The test therefore counts travel-coloured pixels and does not ask
  // for a blank row.
  const auto fillRow = [](int layer) { return 15 + 15 * layer; };
  for (int i = 0; i < 5; ++i) {
    preview.addLayer(layerOf({across(engine::PATH_TRAVEL, travelRow(i), 0.2 * (i + 1)),
                              across(engine::PATH_FILL, fillRow(i), 0.2 * (i + 1))}),
                     1);
  }
  const QImage image = drawn(canvas, preview, n);
  // The colour looked for is the entry for older layers, even though the travel lies on the top
  // layer.
  const QColor travel = colourOf(preview, VboLayer::olderOffset + engine::PATH_TRAVEL);
  // n counts layers and the loop index starts at 0, so n = 2 puts the top at index 1.
  const int top = n - 1;
  for (int i = 0; i < 5; ++i) {
    const bool shown = visualMoveLine && i == top;
    QVERIFY2((lineWidthAt(image, travelRow(i), travel) > 0) == shown, qPrintable(QString("layer %1").arg(i)));
  }
  // Switching travel off leaves the extrusions of the top layer alone.
  QCOMPARE(lineWidthAt(image, fillRow(top), colourOf(preview, engine::PATH_FILL)), 3);
}

void VboPathTest::drawingLeavesTheCallersStateAlone()
{
  Canvas canvas(canvasSize, canvasSize);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  VboPath preview;
  // Five layers bring in older and current drawing, and the three types cover travel, a category
  // and a strip, so the state is checked after each kind of drawing.
  for (int i = 0; i < 5; ++i)
    preview.addLayer(
        layerOf({across(engine::PATH_TRAVEL, 10 + 10 * i, 0.2), across(engine::PATH_SKIN, 15 + 10 * i, 0.2),
                 across(engine::PATH_WALL_INNER, 20 + 10 * i, 0.2)}),
        1);
  // The pass is opened here instead of through drawn(), so the state can be read back while it is
  // still open.
  OffscreenPass pass(canvas.framebuffer(), 0u);
  canvas.setView(Canvas::Look::Down, -10, 10, -10, 10);
  // Width and colour differ from OpenGL's defaults of 1 and white, so a draw that resets them to
  // the defaults is noticed too.
  glLineWidth(2.0f);
  glColor3f(0.25f, 0.5f, 0.75f);
  GLdouble before[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, before);
  preview.draw(5);
  GLfloat width = 0;
  glGetFloatv(GL_LINE_WIDTH, &width);
  QCOMPARE(width, 2.0f);
  GLfloat colour[4] = {0, 0, 0, 0};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  QCOMPARE(colour[0], 0.25f);
  QCOMPARE(colour[1], 0.5f);
  QCOMPARE(colour[2], 0.75f);
  QVERIFY(!glIsEnabled(GL_LINE_SMOOTH));
  // An array left enabled would make the caller's next draw read vertices through a pointer it
  // never set.
  QVERIFY(!glIsEnabled(GL_VERTEX_ARRAY));
  // Starts at -1 so that a query that writes nothing cannot pass for 0. With a buffer still bound,
  // the caller's own vertex pointers would be taken as offsets into it.
  GLint arrayBuffer = -1;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
  QCOMPARE(arrayBuffer, 0);
  GLdouble after[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, after);
  // Compared element by element with the copy taken before the draw, so an unbalanced push or a
  // leftover translation shows.
  for (int i = 0; i < 16; ++i) QCOMPARE(after[i], before[i]);
  QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

void VboPathTest::manyStripsShareBoundedBuffersAndAllShow_data()
{
  QTest::addColumn<int>("type");
  QTest::newRow("SKIRT") << int(engine::PATH_SKIRT);
  QTest::newRow("WALL-INNER") << int(engine::PATH_WALL_INNER);
  QTest::newRow("WALL-OUTER") << int(engine::PATH_WALL_OUTER);
}

// Strips of different lengths in one layer, each on its own row: every one is drawn where
// it lies and nothing is drawn between them, with the same number of GL buffers as a
// layer with one strip.
void VboPathTest::manyStripsShareBoundedBuffersAndAllShow()
{
  QFETCH(int, type);
  Canvas canvas(canvasSize, canvasSize);
  if (!canvas.isValid()) QSKIP("no OpenGL framebuffer on this machine");
  VboPath preview;
  std::vector<engine::PreviewPath> strips;
  const std::vector<int> rows = {10, 30, 50, 70, 90};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double y = rowCentre(rows[i]);
    std::vector<engine::PreviewPoint> points;
    // Strip i has i + 2 points spread evenly from -8 to 8: strip 0 has just the ends, strip 1 has
    // -8, 0 and 8. With unequal lengths, a wrong start or count for one strip would draw the wrong
    // points.
    for (std::size_t k = 0; k <= i + 1; ++k) points.push_back({-8 + 16.0 * k / (i + 1), y, 0.2});
    strips.push_back(path(type, points));
  }
  preview.addLayer(layerOf(strips), 1);
  const QImage image = drawn(canvas, preview, 1);
  const QColor colour = colourOf(preview, type);
  for (int row : rows) QVERIFY2(lineWidthAt(image, row, colour) == 3, qPrintable(QString("row %1").arg(row)));
  // If strips ran together, a line from x = 8 on row 10 to x = -8 on row 30 would cross the
  // checked column at row 20, which is why the rows halfway between are tested.
  for (int row : {20, 40, 60, 80}) QVERIFY2(blankAt(image, row), qPrintable(QString("between, row %1").arg(row)));
  const VboLayer& layer = *preview.layers.front();
  // The number of buffers is fixed by the kinds of path and does not grow with the strips.
  QCOMPARE(layer.stripBuffers.size() + layer.categoryBuffers.size(), std::size_t(10));
  // The single strips are told apart by their counts, one entry for each strip of the kind.
  QCOMPARE(layer.stripCounts[static_cast<std::size_t>(VboLayer::stripKindOf(type))].size(), rows.size());
}

TAVIKP_REGISTER_TEST(VboPathTest);
#include "VboPathTest.moc"
