/*
 * Checks a spinner widget by rendering it off screen and reading single pixels, so no window has
 * to be shown. A test sets a size and display options, moves the animation by hand with synthetic
 * timer events, then samples opacity where a capsule should lie. Each test builds its own spinner,
 * so no angle or option carries over. The real timer matters in the two tests that let the event
 * loop run; elsewhere the steps are exact, not timed.
 */
#include "tests/support/TestSupport.h"

#include "common/ProgressIndicator.h"

#include <QImage>
#include <QTimerEvent>
#include <QtMath>

namespace {

// What the spinner paints, on a transparent image, without any background.
QImage paint(ProgressIndicator& spinner)
{
  // A new QImage holds uninitialised memory, so without the fill below stray bytes would count as
  // painted pixels.
  QImage image(spinner.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// One faintly covered pixel is enough for false. An image with no pixels counts as painting
// nothing.
bool paintsNothing(const QImage& image)
{
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return false;
  return true;
}

// Opacity at `degrees` clockwise from the top, two thirds of the way out, where a capsule
// of a 100-pixel spinner is fully covered.
QRgb pixelAt(const QImage& image, int degrees)
{
  // Image y grows downwards, hence the minus before the cosine. At 0 degrees this reads pixel (49,
  // 16). Radius 33 lies between the inner 18 and outer 49 that geometryFor gives for side 100, so
  // callers must resize the spinner to 100 x 100 first.
  const double r = 33.0, a = qDegreesToRadians(double(degrees));
  return image.pixel(int(49.5 + r * std::sin(a)), int(49.5 - r * std::cos(a)));
}
int alphaAt(const QImage& image, int degrees) { return qAlpha(pixelAt(image, degrees)); }

// One animation step, as the spinner's timer delivers it.
void tick(ProgressIndicator& spinner)
{
  // sendEvent delivers at once, without the event loop, so a stopped spinner can be stepped too.
  QTimerEvent event(0);
  QCoreApplication::sendEvent(&spinner, &event);
}

}  // namespace

class ProgressIndicatorTest : public QObject {
  Q_OBJECT

private slots:
  void startsStoppedAndInvisible()
  {
    ProgressIndicator spinner;
    QVERIFY(!spinner.isAnimated());
    QCOMPARE(spinner.animationDelay(), 40);
    QVERIFY(!spinner.isDisplayedWhenStopped());
    QCOMPARE(spinner.color(), QColor(Qt::black));
    QCOMPARE(spinner.sizeHint(), QSize(20, 20));
    QCOMPARE(spinner.heightForWidth(37), 37);
    QCOMPARE(spinner.focusPolicy(), Qt::NoFocus);
    QCOMPARE(spinner.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(spinner.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Big enough to draw capsules, so an empty image comes from the stopped state and not from the
    // size.
    spinner.resize(20, 20);
    QVERIFY(paintsNothing(paint(spinner)));
  }

  void propertiesReachTheSetters()
  {
    ProgressIndicator spinner;
    // setProperty returns true just for a declared property; a misspelt name would become a
    // dynamic one and return false.
    QVERIFY(spinner.setProperty("delay", 75));
    QVERIFY(spinner.setProperty("displayedWhenStopped", true));
    QVERIFY(spinner.setProperty("color", QColor(Qt::red)));
    QCOMPARE(spinner.animationDelay(), 75);
    QVERIFY(spinner.isDisplayedWhenStopped());
    QCOMPARE(spinner.color(), QColor(Qt::red));
  }

  void geometryFollowsTheSmallerSide_data()
  {
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("corner");
    // Height is outer minus inner, and corner is half the width rounded down: 9 - 3 = 6 and 2 / 2
    // = 1.
    QTest::newRow("20, the preferred size") << 20 << 9 << 3 << 6 << 2 << 1;
    QTest::newRow("32 takes 0.35") << 32 << 15 << 5 << 10 << 3 << 1;
    // The width factor changes between these two sides though both have height 10: 10 * 0.35 gives
    // 3, 10 * 0.23 gives 2.3, cut to 2.
    QTest::newRow("33 takes 0.23") << 33 << 16 << 6 << 10 << 2 << 1;
    QTest::newRow("9, square corners") << 9 << 4 << 1 << 3 << 1 << 0;
    QTest::newRow("8, zero width") << 8 << 3 << 1 << 2 << 0 << 0;
    QTest::newRow("1") << 1 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("100") << 100 << 49 << 18 << 31 << 7 << 3;
  }
  void geometryFollowsTheSmallerSide()
  {
    QFETCH(int, side);
    const ProgressIndicator::Geometry g = ProgressIndicator::geometryFor(side);
    QTEST(g.outerRadius, "outer");
    QTEST(g.innerRadius, "inner");
    QTEST(g.capsuleHeight, "height");
    QTEST(g.capsuleWidth, "width");
    QTEST(g.cornerRadius, "corner");
  }

  void smallSpinnersDrawOnlyFromNinePixels_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("8 x 8") << QSize(8, 8) << false;
    // The smaller side decides, so the extra width does not help.
    QTest::newRow("8 high, 40 wide") << QSize(40, 8) << false;
    QTest::newRow("9 x 9") << QSize(9, 9) << true;
    QTest::newRow("20 x 20") << QSize(20, 20) << true;
  }
  void smallSpinnersDrawOnlyFromNinePixels()
  {
    QFETCH(QSize, size);
    QFETCH(bool, drawn);
    ProgressIndicator spinner;
    spinner.resize(size);
    spinner.setDisplayedWhenStopped(true);
    QCOMPARE(!paintsNothing(paint(spinner)), drawn);
  }

  void stoppedSpinnerShowsFrozenCapsulesOnlyWhenAsked()
  {
    ProgressIndicator spinner;
    spinner.resize(100, 100);
    spinner.setColor(Qt::red);
    tick(spinner);  // the leading capsule now points 30 degrees clockwise from the top
    QVERIFY(paintsNothing(paint(spinner)));
    spinner.setDisplayedWhenStopped(true);
    const QImage image = paint(spinner);
    QCOMPARE(alphaAt(image, 30), 255);
    // QColor built from a QRgb ignores alpha, which is why the opacity is checked separately.
    QCOMPARE(QColor(pixelAt(image, 30)), QColor(Qt::red));
  }

  void leadingCapsuleTurnsClockwiseAndTheOthersFade()
  {
    ProgressIndicator spinner;
    spinner.resize(100, 100);
    spinner.setDisplayedWhenStopped(true);
    QImage image = paint(spinner);
    QCOMPARE(alphaAt(image, 0), 255);               // capsule 0, leading
    // 255 * 11 / 12 is 233.75 and 255 / 12 is 21.25; the tolerance of 2 absorbs rounding in the
    // painting.
    QVERIFY(qAbs(alphaAt(image, 330) - 234) <= 2);  // capsule 1: 11/12
    QVERIFY(qAbs(alphaAt(image, 30) - 21) <= 2);    // capsule 11: 1/12
    tick(spinner);
    image = paint(spinner);
    QCOMPARE(alphaAt(image, 30), 255);
    QVERIFY(qAbs(alphaAt(image, 0) - 234) <= 2);
    // With the tick above this makes 12 steps of 30 degrees, back to the top.
    for (int i = 0; i < 11; ++i) tick(spinner);  // a full turn of twelve steps
    QCOMPARE(alphaAt(paint(spinner), 0), 255);
  }

  void startRestartsTheAngleWithoutASecondTimer()
  {
    ProgressIndicator spinner;
    spinner.resize(100, 100);
    spinner.setDisplayedWhenStopped(true);
    spinner.setAnimationDelay(10);
    spinner.startAnimation();
    QVERIFY(spinner.isAnimated());
    tick(spinner);
    QCOMPARE(alphaAt(paint(spinner), 30), 255);
    spinner.startAnimation();
    QCOMPARE(alphaAt(paint(spinner), 0), 255);
    // A second timer would outlive the stop and keep the capsules turning.
    spinner.stopAnimation();
    QVERIFY(!spinner.isAnimated());
    const QImage stopped = paint(spinner);
    // Runs the event loop for about ten periods of the 10 ms delay, enough for a leftover timer to
    // change the picture.
    QTest::qWait(100);
    QCOMPARE(paint(spinner), stopped);
  }

  void delayChangeWhileStoppedIsOnlyStored()
  {
    ProgressIndicator spinner;
    spinner.resize(100, 100);
    spinner.setAnimationDelay(15);
    QVERIFY(!spinner.isAnimated());
    QCOMPARE(spinner.animationDelay(), 15);
    spinner.startAnimation();
    QVERIFY(spinner.isAnimated());
    const QImage first = paint(spinner);
    // Here the real timer has to turn the capsules; the wait ends as soon as a picture differs.
    QTRY_VERIFY_WITH_TIMEOUT(paint(spinner) != first, 3000);
  }

  void delayChangeWhileRunningKeepsTheAngle()
  {
    ProgressIndicator spinner;
    spinner.resize(100, 100);
    spinner.setDisplayedWhenStopped(true);
    spinner.startAnimation();
    tick(spinner);
    // A delay this long keeps the real timer from adding a step, so the angle seen below comes
    // from the one tick.
    spinner.setAnimationDelay(100000);
    QVERIFY(spinner.isAnimated());
    QCOMPARE(spinner.animationDelay(), 100000);
    QCOMPARE(alphaAt(paint(spinner), 30), 255);
    spinner.stopAnimation();
  }
};

TAVIKP_REGISTER_TEST(ProgressIndicatorTest);
#include "ProgressIndicatorTest.moc"
