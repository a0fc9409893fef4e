#include "tests/support/TestSupport.h"

#include "model/FootprintImage.h"

#include <QRectF>

#include <vector>

namespace {

// Flat meshes for footprints: rectangles in the plane z = 0 (or x = 0), two triangles each.
struct Mesh {
  std::vector<QVector3D> points;
  std::vector<VolumeFace> faces;

  void addQuad(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d)
  {
    const int first = static_cast<int>(points.size());
    points.insert(points.end(), {a, b, c, d});
    VolumeFace lower;
    lower.vertexIdx[0] = first;
    lower.vertexIdx[1] = first + 1;
    lower.vertexIdx[2] = first + 2;
    VolumeFace upper;
    upper.vertexIdx[0] = first;
    upper.vertexIdx[1] = first + 2;
    upper.vertexIdx[2] = first + 3;
    faces.push_back(lower);
    faces.push_back(upper);
  }
  void addTop(const QRectF& r)
  {
    addQuad(QVector3D(r.left(), r.top(), 0), QVector3D(r.right(), r.top(), 0), QVector3D(r.right(), r.bottom(), 0),
            QVector3D(r.left(), r.bottom(), 0));
  }
  // A wall in the plane x = 0: y across, z up.
  void addWall(const QRectF& r)
  {
    addQuad(QVector3D(0, r.left(), r.top()), QVector3D(0, r.right(), r.top()), QVector3D(0, r.right(), r.bottom()),
            QVector3D(0, r.left(), r.bottom()));
  }
};

Mesh top(const QRectF& r)
{
  Mesh mesh;
  mesh.addTop(r);
  return mesh;
}

// An L of two 5 mm arms, 20 mm along x and 20 mm along y, corner at the origin.
Mesh lShape()
{
  Mesh mesh;
  mesh.addTop(QRectF(0, 0, 20, 5));
  mesh.addTop(QRectF(0, 5, 5, 15));
  return mesh;
}

using Matrix = std::vector<double>;  // column-major 4 x 4

Matrix identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// A quarter turn about z, then a move by (dx, dy): (x, y) goes to (dx - y, dy + x).
Matrix quarterTurnThenMove(double dx, double dy) { return {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, dx, dy, 0, 1}; }

int coveredCount(const QImage& image)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += footprintCovered(image.pixel(x, y)) ? 1 : 0;
  return count;
}

enum FrameKind { PlateTop, PlateSide };

}  // namespace

Q_DECLARE_METATYPE(VolumeFace)

// Footprint images drawn in software from a model's triangles.
class FootprintImageTest : public QObject {
  Q_OBJECT

private slots:
  void fillCoversPixelCentres_data();
  void fillCoversPixelCentres();
  void boxFrameIsCutToWholePixels();
};

void FootprintImageTest::fillCoversPixelCentres_data()
{
  QTest::addColumn<int>("frameKind");
  QTest::addColumn<std::vector<QVector3D>>("points");
  QTest::addColumn<std::vector<VolumeFace>>("faces");
  QTest::addColumn<Matrix>("matrix");
  QTest::addColumn<int>("count");
  QTest::addColumn<QPoint>("covered");
  QTest::addColumn<QPoint>("uncovered");

  // The plate is 60 x 40 mm from above: column c spans x [c, c + 1), row r spans y
  // [39 - r, 40 - r). From the right it is 40 mm deep and 30 mm high.
  const Mesh box = top(QRectF(10, 5, 10, 10));
  QTest::newRow("box on whole millimetres")
      << int(PlateTop) << box.points << box.faces << identity() << 100 << QPoint(19, 34) << QPoint(20, 34);
  // Centres on an edge count, so a box on half millimetres covers one column more.
  const Mesh half = top(QRectF(10.5, 5, 10, 10));
  QTest::newRow("box on half millimetres")
      << int(PlateTop) << half.points << half.faces << identity() << 110 << QPoint(20, 30) << QPoint(21, 30);
  // The L turned a quarter and moved: its x arm now runs along y at x 35..40, its y arm
  // along x at y 10..15, and the notch between them stays uncovered.
  const Mesh l = lShape();
  QTest::newRow("rotated L") << int(PlateTop) << l.points << l.faces << quarterTurnThenMove(40, 10) << 175
                             << QPoint(25, 27) << QPoint(25, 20);
  QTest::newRow("rotated L, its long arm")
      << int(PlateTop) << l.points << l.faces << quarterTurnThenMove(40, 10) << 175 << QPoint(36, 12) << QPoint(34, 12);
  Mesh wall;
  wall.addWall(QRectF(5, 0, 10, 10));
  QTest::newRow("wall from the right") << int(PlateSide) << wall.points << wall.faces << identity() << 100
                                       << QPoint(5, 29) << QPoint(5, 19);
  QTest::newRow("flat box seen edge on") << int(PlateSide) << box.points << box.faces << identity() << 0
                                         << QPoint(-1, -1) << QPoint(5, 29);
  // Only the triangle over the box's upper left half stays: rows of 10 down to 1 pixels.
  Mesh broken = box;
  broken.faces.front().vertexIdx[2] = 99;
  QTest::newRow("face naming a missing point")
      << int(PlateTop) << broken.points << broken.faces << identity() << 55 << QPoint(10, 34) << QPoint(19, 34);
  Mesh infinite = box;
  infinite.points[0] = QVector3D(qInf(), 5, 0);
  QTest::newRow("point not finite") << int(PlateTop) << infinite.points << infinite.faces << identity() << 0
                                    << QPoint(-1, -1) << QPoint(10, 34);
}

void FootprintImageTest::fillCoversPixelCentres()
{
  QFETCH(int, frameKind);
  QFETCH(std::vector<QVector3D>, points);
  QFETCH(std::vector<VolumeFace>, faces);
  QFETCH(Matrix, matrix);
  QFETCH(int, count);
  QFETCH(QPoint, covered);
  QFETCH(QPoint, uncovered);
  const FootprintFrame frame =
      frameKind == PlateTop ? FootprintFrame::plate(60, 40, 0, 1) : FootprintFrame::plate(40, 30, 1, 2);
  QImage image = blankFootprintImage(frame);
  QCOMPARE(image.size(), QSize(frame.width, frame.height));
  double m[16];
  std::copy(matrix.begin(), matrix.end(), m);
  fillFootprint(image, frame, points, m, faces, footprintColour(258));
  QCOMPARE(coveredCount(image), count);
  if (covered.x() >= 0) QCOMPARE(image.pixel(covered), qRgb(2, 0, 255));
  QCOMPARE(image.pixel(uncovered), qRgb(0, 0, 0));
}

void FootprintImageTest::boxFrameIsCutToWholePixels()
{
  const FootprintFrame frame = FootprintFrame::topOfBox(QVector3D(10.5f, 5, 0), QVector3D(20.9f, 15.5f, 3));
  QCOMPARE(frame.width, 10);
  QCOMPARE(frame.height, 10);
  QCOMPARE(frame.left, 10.5);
  QCOMPARE(frame.top, 15.5);
  QVERIFY(qAbs(frame.pixelH - 1.04) < 1e-6);
  QVERIFY(qAbs(frame.pixelV - 1.05) < 1e-6);
  // A box thinner than a pixel has no image.
  const FootprintFrame flat = FootprintFrame::topOfBox(QVector3D(0, 0, 0), QVector3D(0.5f, 8, 1));
  QCOMPARE(flat.width, 0);
  QVERIFY(blankFootprintImage(flat).isNull());
}

TAVIKP_REGISTER_TEST(FootprintImageTest);
#include "FootprintImageTest.moc"
