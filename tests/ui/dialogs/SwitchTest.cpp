/*
 * Drives a sliding on/off switch and checks its state, its signal, its slide and its painted
 * colours. A toggle, by click or by manualMouseRelease, flips state and starts a
 * QPropertyAnimation on the offset property, which the helpers find as a child of the switch.
 * Tests set that animation's time by hand instead of waiting, to its end through finishSlide or to
 * its middle directly. The paint test grabs the switch on a white frame and compares single pixels
 * with blended colours.
 */
#include "tests/support/TestSupport.h"

#include "ui/dialogs/Switch.h"

#include <QEvent>
#include <QImage>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QWidget>

namespace {

constexpr int kWidth = 30;  // as the window's form sizes the switch
constexpr int kHeight = 14;
constexpr int kNominal = 10;  // the switch's nominal thumb size
constexpr int kMargin = 3;

QPropertyAnimation* slideOf(Switch& sw) { return sw.findChild<QPropertyAnimation*>(); }

// Lets a running slide reach its end at once, so no test waits for the clock.
void finishSlide(Switch& sw)
{
  QPropertyAnimation* slide = slideOf(sw);
  // Setting the time to the full duration applies the end value and also stops the animation, so a
  // later toggle begins from a finished slide.
  slide->setCurrentTime(slide->duration());
}

// Colour of `top` drawn at `opacity` over `under`.
QColor blend(const QColor& top, double opacity, const QColor& under)
{
  // Works on one channel: black at 0.38 over white gives 0 * 0.38 + 255 * 0.62 = 158.1, rounded to
  // 158.
  auto mix = [&](int a, int b) { return qRound(a * opacity + b * (1 - opacity)); };
  return QColor(mix(top.red(), under.red()), mix(top.green(), under.green()), mix(top.blue(), under.blue()));
}

bool near(const QColor& actual, const QColor& expected)
{
  // Each channel may differ by 2, which leaves room for rounding when the painter blends.
  return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2 &&
         qAbs(actual.blue() - expected.blue()) <= 2;
}

}  // namespace

class SwitchTest : public QObject {
  Q_OBJECT

private slots:
  void startsOffWithThumbAtLeftEnd()
  {
    Switch sw;
    QVERIFY(!sw.state);
    QCOMPARE(sw.offset(), kNominal / 2);
    // The slide sets the offset through the property of this name, so the property must read the
    // same as the getter.
    QCOMPARE(sw.property("offset").toInt(), kNominal / 2);
  }

  void clickTogglesOnlyWithLeftButton_data()
  {
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<int>("button");  // a Qt::MouseButton
    QTest::addColumn<bool>("expectedState");
    QTest::addColumn<int>("expectedSignals");
    QTest::newRow("left turns an off switch on") << false << int(Qt::LeftButton) << true << 1;
    QTest::newRow("left turns an on switch off") << true << int(Qt::LeftButton) << false << 1;
    QTest::newRow("right leaves an off switch off") << false << int(Qt::RightButton) << false << 0;
    QTest::newRow("right leaves an on switch on") << true << int(Qt::RightButton) << true << 0;
    QTest::newRow("middle leaves an off switch off") << false << int(Qt::MiddleButton) << false << 0;
  }
  void clickTogglesOnlyWithLeftButton()
  {
    QFETCH(bool, startOn);
    QFETCH(int, button);
    QFETCH(bool, expectedState);
    QFETCH(int, expectedSignals);

    Switch sw;
    sw.setCheckable(true);  // as the window's form sets it; the flag must not matter
    sw.resize(kWidth, kHeight);
    sw.show();
    // Turning the switch on comes before the spy is created, so this toggle's signal is not
    // counted.
    if (startOn) sw.manualMouseRelease();
    QSignalSpy toggled(&sw, &Switch::coloredLayerSignal);

    QTest::mouseClick(&sw, Qt::MouseButton(button), Qt::NoModifier, QPoint(kWidth / 2, kHeight / 2));

    QCOMPARE(sw.state, expectedState);
    QCOMPARE(toggled.count(), expectedSignals);
  }

  void manualMouseReleaseToggles_data()
  {
    QTest::addColumn<int>("calls");
    QTest::addColumn<bool>("expectedState");
    QTest::newRow("once turns on") << 1 << true;
    QTest::newRow("twice turns back off") << 2 << false;
    QTest::newRow("three times is on again") << 3 << true;
  }
  void manualMouseReleaseToggles()
  {
    QFETCH(int, calls);
    QFETCH(bool, expectedState);
    Switch sw;
    sw.resize(kWidth, kHeight);
    QSignalSpy toggled(&sw, &Switch::coloredLayerSignal);
    // The calls follow each other without finishing the slides: state flips with each call,
    // whether or not the thumb has arrived.
    for (int i = 0; i < calls; ++i) sw.manualMouseRelease();
    QCOMPARE(sw.state, expectedState);
    QCOMPARE(toggled.count(), calls);
  }

  void slideEndsAtTheStateEnd_data()
  {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("expectedEnd");
    QTest::newRow("on, form size") << kWidth << kHeight << true << kWidth - kNominal;
    QTest::newRow("off, form size") << kWidth << kHeight << false << kNominal / 2;
    // The on end follows the width, 64 - 10 = 54 against 30 - 10 = 20 at form size. The off end
    // stays at 10 / 2 = 5 although the height changes too.
    QTest::newRow("on, wider switch") << 64 << 20 << true << 64 - kNominal;
    QTest::newRow("off, wider switch") << 64 << 20 << false << kNominal / 2;
  }
  void slideEndsAtTheStateEnd()
  {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, on);
    QFETCH(int, expectedEnd);
    Switch sw;
    sw.resize(width, height);
    // The switch is turned on in both cases, so that the off case slides back from the on end
    // rather than testing a thumb that never moved.
    sw.manualMouseRelease();
    finishSlide(sw);
    if (!on) sw.manualMouseRelease();

    QPropertyAnimation* slide = slideOf(sw);
    QVERIFY(slide);
    QCOMPARE(slide->propertyName(), QByteArray("offset"));
    QCOMPARE(slide->duration(), 120);
    QCOMPARE(slide->endValue().toInt(), expectedEnd);
    finishSlide(sw);
    QCOMPARE(sw.offset(), expectedEnd);
    QCOMPARE(sw.state, on);
  }

  void turningOnStartsFromTheLeftEvenDuringASlide()
  {
    Switch sw;
    sw.resize(kWidth, kHeight);
    sw.manualMouseRelease();
    finishSlide(sw);
    sw.manualMouseRelease();  // sliding back off
    // 60 is half of the 120 ms slide, which puts the thumb between its ends.
    slideOf(sw)->setCurrentTime(60);
    const int midway = sw.offset();
    // If the thumb were already at an end, the checks below could not tell a restart from the left
    // from a start at the thumb's place.
    QVERIFY2(midway > kNominal / 2 && midway < kWidth - kNominal, qPrintable(QString::number(midway)));

    sw.manualMouseRelease();  // on again before the slide ended

    QCOMPARE(slideOf(sw)->state(), QAbstractAnimation::Running);
    // The slide begins again at 5, not at midway, so the thumb jumps to the left end before it
    // moves right.
    QCOMPARE(slideOf(sw)->startValue().toInt(), kNominal / 2);
    QCOMPARE(sw.offset(), kNominal / 2);
    finishSlide(sw);
    QCOMPARE(sw.offset(), kWidth - kNominal);
  }

  void turningOffStartsWhereTheThumbIs()
  {
    Switch sw;
    sw.resize(kWidth, kHeight);
    sw.manualMouseRelease();
    slideOf(sw)->setCurrentTime(60);
    const int midway = sw.offset();
    QVERIFY2(midway > kNominal / 2 && midway < kWidth - kNominal, qPrintable(QString::number(midway)));

    sw.manualMouseRelease();

    // Unlike turning on, turning off takes the thumb's present place as its start, so the thumb
    // does not jump.
    QCOMPARE(slideOf(sw)->startValue().toInt(), midway);
    QCOMPARE(sw.offset(), midway);
    finishSlide(sw);
    QCOMPARE(sw.offset(), kNominal / 2);
  }

  void enteringShowsThePointingHand()
  {
    Switch sw;
    QCOMPARE(sw.cursor().shape(), Qt::ArrowCursor);
    // The event is sent straight to the switch, so the test does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&sw, &enter);
    QCOMPARE(sw.cursor().shape(), Qt::PointingHandCursor);
  }

  void paintsTrackAndThumb_data()
  {
    const QColor onBrush("#00f0d4");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QColor>("trackTop");
    QTest::addColumn<double>("trackOpacity");
    QTest::addColumn<QColor>("thumb");
    QTest::newRow("off") << true << false << QColor(Qt::black) << 0.38 << QColor("#d5d5d5");
    // Half of #00f0d4, which is (0, 240, 212), over white makes an expected track of (128, 248,
    // 234); the thumb has the full colour.
    QTest::newRow("on") << true << true << onBrush << 0.5 << onBrush;
    QTest::newRow("disabled off") << false << false << QColor(Qt::black) << 0.12 << QColor("#BDBDBD");
    // Both disabled rows expect the same colours; only the thumb's place tells on from off.
    QTest::newRow("disabled on") << false << true << QColor(Qt::black) << 0.12 << QColor("#BDBDBD");
  }
  void paintsTrackAndThumb()
  {
    QFETCH(bool, enabled);
    QFETCH(bool, on);
    QFETCH(QColor, trackTop);
    QFETCH(double, trackOpacity);
    QFETCH(QColor, thumb);

    const QColor background(255, 255, 255);
    QWidget frame;
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, background);
    frame.setPalette(palette);
    // The track is translucent, so the expected colour can be worked out only over a known
    // background.
    frame.setAutoFillBackground(true);
    // Leaves a border of 10 pixels around the switch, where the last check looks for stray
    // painting.
    frame.resize(kWidth + 20, kHeight + 20);
    const QPoint at(10, 10);
    auto* sw = new Switch(&frame);
    sw->setGeometry(QRect(at, QSize(kWidth, kHeight)));
    // What the window's form sets; the switch must draw neither.
    sw->setText("PushButton");
    frame.show();
    if (on) {
      sw->manualMouseRelease();
      // The grab must show the thumb at rest, because the track probe lies at the end the thumb
      // has left.
      finishSlide(*sw);
    }
    sw->setEnabled(enabled);

    const QImage image = frame.grab().toImage();
    tavikp::test::saveScreenshot(frame, QString("SwitchTest_%1").arg(QTest::currentDataTag()).replace(' ', '_'));

    // The thumb covers one end of the track; probe the other end and the thumb's centre.
    const QPoint trackProbe = at + (on ? QPoint(kMargin + 3, kHeight / 2) : QPoint(kWidth - kMargin - 4, kHeight / 2));
    // The offset lies 5 to the right of the thumb's left edge: 5 gives 0 when off and 20 gives 15
    // when on. The probe below adds half the height, so it reads x = 7 or x = 22.
    const int thumbLeft = sw->offset() - kNominal / 2;
    const QPoint thumbProbe = at + QPoint(thumbLeft + kHeight / 2, kHeight / 2);

    const QColor expectedTrack = blend(trackTop, trackOpacity, background);
    // When on, the track is read at 3 + 3 = 6, left of the thumb's edge at 15; when off, at 30 - 3
    // - 4 = 23, well right of the thumb's centre at 7.
    const QColor track = image.pixelColor(trackProbe);
    QVERIFY2(near(track, expectedTrack),
             qPrintable(QString("track %1, expected %2").arg(track.name(), expectedTrack.name())));
    const QColor thumbSeen = image.pixelColor(thumbProbe);
    QVERIFY2(near(thumbSeen, thumb), qPrintable(QString("thumb %1, expected %2").arg(thumbSeen.name(), thumb.name())));
    QCOMPARE(image.pixelColor(at - QPoint(5, 5)), background);
  }
};

TAVIKP_REGISTER_TEST(SwitchTest);
#include "SwitchTest.moc"
