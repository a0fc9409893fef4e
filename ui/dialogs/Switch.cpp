/*
 * Draws the switch and slides its thumb. A left release or manualMouseRelease reaches toggleState,
 * which flips the state, starts the slide and emits the signal while the thumb is still on its
 * way. The animation then writes the offset property through setOffset, and paintEvent places the
 * thumb from it.
 */
#include "ui/dialogs/Switch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace {
const QColor kThumbOff("#d5d5d5");
const QColor kThumbDisabled("#BDBDBD");
const QColor kDefaultOn("#00f0d4");
constexpr int kNominalThumb = 10;
constexpr int kMargin = 3;
constexpr int kSlideMs = 120;
constexpr qreal kTrackRadius = 8;
}  // namespace

Switch::Switch(QWidget* parent) : Switch(QBrush(kDefaultOn), parent) {}

// The animation finds its property by the name "offset", which must match the Q_PROPERTY
// declaration. The thumb's centre starts at 10 / 2 = 5, the off position.
Switch::Switch(const QBrush& onBrush, QWidget* parent)
    : QAbstractButton(parent),
      offset_(kNominalThumb / 2),
      thumbY_(kNominalThumb / 2),
      height_(kNominalThumb),
      margin_(kMargin),
      thumbBrush_(kThumbOff),
      onBrush_(onBrush),
      animation_(new QPropertyAnimation(this, "offset", this))
{
}

void Switch::setOffset(int value)
{
  offset_ = value;
  update();
}

void Switch::manualMouseRelease() { toggleState(); }

void Switch::toggleState()
{
  state = !state;
  thumbBrush_ = state ? onBrush_ : QBrush(kThumbOff);

  // A running slide must be stopped first, or start() would ignore the new end points.
  animation_->stop();
  animation_->setDuration(kSlideMs);
  // The on position is taken from the width at this moment: a switch 40 pixels wide slides from 5
  // to 30, and back from wherever the thumb stands to 5.
  if (state) {
    animation_->setStartValue(height_ / 2);
    animation_->setEndValue(width() - height_);
  } else {
    animation_->setStartValue(offset_);
    animation_->setEndValue(height_ / 2);
  }
  animation_->start();

  emit coloredLayerSignal();
}

void Switch::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) toggleState();
  QAbstractButton::mouseReleaseEvent(event);
}

void Switch::enterEvent(QEvent* event)
{
  setCursor(Qt::PointingHandCursor);
  QAbstractButton::enterEvent(event);
}

void Switch::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setPen(Qt::NoPen);
  const QRectF track(margin_, margin_, width() - 2 * margin_, height() - 2 * margin_);
  // The thumb is placed by the nominal size but drawn as tall as the widget.
  const QRectF thumb(offset_ - height_ / 2, thumbY_ - height_ / 2, height(), height());

  if (!isEnabled()) {
    p.setBrush(Qt::black);
    p.setOpacity(0.12);
    p.drawRoundedRect(track, kTrackRadius, kTrackRadius);
    p.setOpacity(1.0);
    p.setBrush(kThumbDisabled);
    p.drawEllipse(thumb);
    return;
  }

  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(state ? onBrush_ : QBrush(Qt::black));
  p.setOpacity(state ? 0.5 : 0.38);
  p.drawRoundedRect(track, kTrackRadius, kTrackRadius);
  // Only the track is translucent; the thumb is drawn at full opacity.
  p.setOpacity(1.0);
  p.setBrush(thumbBrush_);
  p.drawEllipse(thumb);
}
