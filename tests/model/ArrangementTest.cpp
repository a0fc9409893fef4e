#include "tests/support/DiagnosticCapture.h"
#include "tests/support/TestSupport.h"

#include "model/Arrangement.h"
#include "model/FootprintImage.h"

#include <QRect>

#include <vector>

namespace {

// Plates of 60 x 40 mm seen from above at one pixel per millimetre (row 0 at the back),
// each with the footprints drawn as covered rectangles of image pixels.
constexpr int kPlateWidth = 60;
constexpr int kPlateDepth = 40;

QImage plateWith(const std::vector<QRect>& covered, int width = kPlateWidth, int height = kPlateDepth)
{
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 0));
  for (const QRect& rect : covered)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) image.setPixel(x, y, footprintColour(1));
  return image;
}

// A model's own top view: every pixel covered.
QImage solidFootprint(int width, int height) { return plateWith({QRect(0, 0, width, height)}, width, height); }

// Fixtures of the arrangement cases.
QImage emptyPlate() { return plateWith({}); }
// A 20 x 20 mm box in the middle of the plate (columns 20..39, rows 10..29).
QImage boxInTheMiddle() { return plateWith({QRect(20, 10, 20, 20)}); }
// Covered but for a strip 8 mm wide along the left edge: after growing the others by
// 3 mm, 5 columns stay free, too few for a 10 mm footprint.
QImage fullPlate() { return plateWith({QRect(8, 0, kPlateWidth - 8, kPlateDepth)}); }

}  // namespace

// Arranging models on footprint images: the free-spot search and where a model lands.
class ArrangementTest : public QObject {
  Q_OBJECT

private slots:
  void arrangedPositionKeepsClearOfOthers_data();
  void arrangedPositionKeepsClearOfOthers();
  void freeSpotTellsWhetherItIsFree_data();
  void freeSpotTellsWhetherItIsFree();
  void fullPlateSaysTooBig();
};

void ArrangementTest::arrangedPositionKeepsClearOfOthers_data()
{
  QTest::addColumn<QImage>("others");
  QTest::addColumn<QSize>("footprint");
  QTest::addColumn<QPointF>("target");  // world mm
  QTest::addColumn<QPointF>("position");

  // The spot on the target is skipped; of the four one pixel away the smallest column
  // comes first in the scan.
  QTest::newRow("empty plate: one pixel left of the target")
      << emptyPlate() << QSize(10, 10) << QPointF(30, 20) << QPointF(29, 20);
  // The box grows by 3 mm; left and right of it are equally near, and the left one is
  // scanned first. Its footprint ends at column 16, three pixels before the box.
  QTest::newRow("two boxes: beside the first with a 3 mm gap")
      << boxInTheMiddle() << QSize(10, 10) << QPointF(30, 20) << QPointF(12, 20);
  QTest::newRow("two boxes: a target right of the box")
      << boxInTheMiddle() << QSize(10, 10) << QPointF(50, 20) << QPointF(49, 20);
  // Least overlap: the footprint's left half on the free columns, first row first.
  QTest::newRow("full plate: least overlap at the free strip")
      << fullPlate() << QSize(10, 10) << QPointF(30, 20) << QPointF(5, 35);
  QTest::newRow("model too big: 10 % of its size beside the target")
      << emptyPlate() << QSize(70, 10) << QPointF(30, 20) << QPointF(37, 19);
  QTest::newRow("model too deep: beside the target too")
      << emptyPlate() << QSize(10, 50) << QPointF(30, 20) << QPointF(31, 15);
  // A target off whole millimetres is measured in single precision like the rest.
  QTest::newRow("fractional target on an empty plate")
      << emptyPlate() << QSize(10, 10) << QPointF(30.3, 19.6) << QPointF(30, 20);
}

void ArrangementTest::arrangedPositionKeepsClearOfOthers()
{
  QFETCH(QImage, others);
  QFETCH(QSize, footprint);
  QFETCH(QPointF, target);
  QFETCH(QPointF, position);
  tavikp::test::DiagnosticCapture quiet;
  QCOMPARE(arrangedPosition(others, solidFootprint(footprint.width(), footprint.height()), target), position);
}

void ArrangementTest::freeSpotTellsWhetherItIsFree_data()
{
  QTest::addColumn<QImage>("plate");
  QTest::addColumn<QPointF>("target");  // image pixels
  QTest::addColumn<QPoint>("offset");
  QTest::addColumn<bool>("free");

  QTest::newRow("empty plate") << emptyPlate() << QPointF(30, 20) << QPoint(24, 15) << true;
  // Without growth the box leaves columns 10..19 free right beside it.
  QTest::newRow("two boxes, touching allowed") << boxInTheMiddle() << QPointF(30, 20) << QPoint(10, 15) << true;
  // A footprint over the free strip still overlaps: the least is at the first offset.
  QTest::newRow("full plate") << plateWith({QRect(5, 0, 55, 40)}) << QPointF(30, 20) << QPoint(0, 0) << false;
  // Exactly as wide as the strip: it fits only at column 0, at the row nearest the target.
  QTest::newRow("strip as wide as the model")
      << plateWith({QRect(10, 0, 50, 40)}) << QPointF(30, 20) << QPoint(0, 15) << true;
}

void ArrangementTest::freeSpotTellsWhetherItIsFree()
{
  QFETCH(QImage, plate);
  QFETCH(QPointF, target);
  QFETCH(QPoint, offset);
  QFETCH(bool, free);
  tavikp::test::DiagnosticCapture quiet;
  const FreeSpot spot = findFreeSpot(plate, solidFootprint(10, 10), target);
  QCOMPARE(spot.offset, offset);
  QCOMPARE(spot.centre, offset + QPoint(5, 5));
  QCOMPARE(spot.free, free);
}

void ArrangementTest::fullPlateSaysTooBig()
{
  {
    tavikp::test::DiagnosticCapture capture;
    arrangedPosition(fullPlate(), solidFootprint(10, 10), QPointF(30, 20));
    QCOMPARE(capture.text(), QByteArray("too big\n"));
  }
  tavikp::test::DiagnosticCapture capture;
  arrangedPosition(emptyPlate(), solidFootprint(10, 10), QPointF(30, 20));
  QCOMPARE(capture.text(), QByteArray());
}

TAVIKP_REGISTER_TEST(ArrangementTest);
#include "ArrangementTest.moc"
