#include "tests/support/TestSupport.h"

#include "model/FitToVolume.h"
#include "model/FootprintImage.h"

namespace {

// The room on a 210 x 200 x 195 mm machine with 3 mm margins: 206 x 194 x 195 mm.
const QVector3D kRoom(206, 194, 195);

}  // namespace

// The geometry of fitting a model to the printable volume and of the printable-area check.
class FitToVolumeTest : public QObject {
  Q_OBJECT

private slots:
  void ratioNamesTheLimitingAxis_data();
  void ratioNamesTheLimitingAxis();
  void rearCornersTakeTheLargerFit_data();
  void rearCornersTakeTheLargerFit();
  void printableBoxHasATolerance_data();
  void printableBoxHasATolerance();
  void regionsAreFoundInTheViews_data();
  void regionsAreFoundInTheViews();
};

void FitToVolumeTest::ratioNamesTheLimitingAxis_data()
{
  QTest::addColumn<QVector3D>("limits");
  QTest::addColumn<QVector3D>("size");
  QTest::addColumn<double>("ratio");
  QTest::addColumn<int>("axis");

  QTest::newRow("small cube grows to the height") << QVector3D(210, 200, 195) << QVector3D(10, 10, 10) << 19.5 << 2;
  QTest::newRow("width limits") << QVector3D(100, 200, 300) << QVector3D(10, 10, 10) << 10.0 << 0;
  QTest::newRow("depth limits") << QVector3D(200, 100, 300) << QVector3D(10, 10, 10) << 10.0 << 1;
  QTest::newRow("x before y") << QVector3D(100, 100, 300) << QVector3D(10, 10, 10) << 10.0 << 0;
  QTest::newRow("x before z") << QVector3D(100, 200, 100) << QVector3D(10, 10, 10) << 10.0 << 0;
  QTest::newRow("large model shrinks") << QVector3D(200, 200, 200) << QVector3D(400, 100, 100) << 0.5 << 0;
  // A flat model's x ratio is infinite and never limits.
  QTest::newRow("no extent in x") << QVector3D(100, 100, 100) << QVector3D(0, 10, 10) << 10.0 << 1;
}

void FitToVolumeTest::ratioNamesTheLimitingAxis()
{
  QFETCH(QVector3D, limits);
  QFETCH(QVector3D, size);
  QFETCH(double, ratio);
  QFETCH(int, axis);
  int got = -1;
  QCOMPARE(fitRatio(limits, size, &got), ratio);
  QCOMPARE(got, axis);
}

void FitToVolumeTest::rearCornersTakeTheLargerFit_data()
{
  QTest::addColumn<QVector3D>("size");
  QTest::addColumn<double>("margin");  // side margin plus bed offset, x and y
  QTest::addColumn<QVector3D>("limits");
  QTest::addColumn<int>("axis");
  QTest::addColumn<double>("ratio");

  // Corners 4 x 14 mm against a margin of 2: between them the width loses 2 x 3 mm, in
  // front of them the depth loses 13 mm once.
  QTest::newRow("deep model passes between the corners")
      << QVector3D(100, 190, 50) << 2.0 << QVector3D(200, 194, 195) << 1 << 194.0 / 190.0;
  QTest::newRow("wide model stays in front of them")
      << QVector3D(205, 100, 50) << 2.0 << QVector3D(206, 181, 195) << 0 << 206.0 / 205.0;
  QTest::newRow("tall model: a tie goes in front")
      << QVector3D(10, 10, 195) << 2.0 << QVector3D(206, 181, 195) << 2 << 1.0;
  // A margin as large as the corners leaves the room as it is.
  QTest::newRow("corners inside the margin") << QVector3D(103, 97, 50) << 20.0 << kRoom << 0 << 2.0;
}

void FitToVolumeTest::rearCornersTakeTheLargerFit()
{
  QFETCH(QVector3D, size);
  QFETCH(double, margin);
  QFETCH(QVector3D, limits);
  QFETCH(int, axis);
  QFETCH(double, ratio);
  const CornerFit fit = rearCornerFit(kRoom, size, margin, margin, 0, 0, 4, 14);
  QCOMPARE(fit.limits, limits);
  QCOMPARE(fit.axis, axis);
  QCOMPARE(fit.ratio, ratio);
}

void FitToVolumeTest::printableBoxHasATolerance_data()
{
  QTest::addColumn<QVector3D>("low");
  QTest::addColumn<QVector3D>("high");
  QTest::addColumn<bool>("inside");

  // Printable box on a 210 x 200 x 195 plate with margins 2 (x) and 3 (y) and a 1.5 mm
  // raft: x 2..208, y 3..197, z 0..193.5.
  QTest::newRow("on every limit") << QVector3D(2, 3, 0) << QVector3D(208, 197, 193.5f) << true;
  QTest::newRow("rounding below a micrometre")
      << QVector3D(1.99995f, 3, -0.00005f) << QVector3D(208.00005f, 197, 193.5f) << true;
  QTest::newRow("a micrometre left") << QVector3D(1.999f, 3, 0) << QVector3D(100, 100, 10) << false;
  QTest::newRow("a micrometre to the front") << QVector3D(2, 2.999f, 0) << QVector3D(100, 100, 10) << false;
  QTest::newRow("past the back") << QVector3D(2, 3, 0) << QVector3D(100, 197.01f, 10) << false;
  QTest::newRow("into the raft's height") << QVector3D(2, 3, 0) << QVector3D(100, 100, 193.51f) << false;
  QTest::newRow("below the plate") << QVector3D(2, 3, -0.001f) << QVector3D(100, 100, 10) << false;
}

void FitToVolumeTest::printableBoxHasATolerance()
{
  QFETCH(QVector3D, low);
  QFETCH(QVector3D, high);
  QFETCH(bool, inside);
  QCOMPARE(insidePrintableBox(low, high, 2, 3, 210, 200, 195, 1.5), inside);
}

void FitToVolumeTest::regionsAreFoundInTheViews_data()
{
  QTest::addColumn<QPoint>("pixel");  // the one covered pixel; none when negative
  QTest::addColumn<bool>("rearCorner");
  QTest::addColumn<bool>("frontUpper");

  // A 60 x 40 view; rear corners 4 x 14 pixels in the top row's two ends, front-upper
  // region 12 x 10 pixels in the top left.
  QTest::newRow("in both") << QPoint(2, 5) << true << true;
  QTest::newRow("right rear corner") << QPoint(57, 13) << true << false;
  QTest::newRow("right of the left corner") << QPoint(4, 5) << false << true;
  QTest::newRow("in front of the corner") << QPoint(2, 14) << false << false;
  QTest::newRow("last pixel of the front region") << QPoint(11, 9) << false << true;
  QTest::newRow("beside the front region") << QPoint(12, 9) << false << false;
  QTest::newRow("below the front region") << QPoint(11, 10) << false << false;
  QTest::newRow("nothing covered") << QPoint(-1, -1) << false << false;
}

void FitToVolumeTest::regionsAreFoundInTheViews()
{
  QFETCH(QPoint, pixel);
  QFETCH(bool, rearCorner);
  QFETCH(bool, frontUpper);
  QImage view = blankFootprintImage(FootprintFrame::plate(60, 40, 0, 1));
  if (pixel.x() >= 0) view.setPixel(pixel, footprintColour(0));
  QCOMPARE(coversRearCorners(view, 4, 14), rearCorner);
  QCOMPARE(coversFrontUpperRegion(view, 12, 10), frontUpper);
  // The range check passes no image for a model far from the regions.
  QVERIFY(!coversRearCorners(QImage(), 4, 14));
  QVERIFY(!coversFrontUpperRegion(QImage(), 12, 10));
}

TAVIKP_REGISTER_TEST(FitToVolumeTest);
#include "FitToVolumeTest.moc"
