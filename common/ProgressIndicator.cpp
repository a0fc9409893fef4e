/*
 * Draws a spinner whose whole motion is one angle: each timer tick advances it and asks for a
 * repaint, and painting derives the rest from that angle and the current widget size. The timer id
 * doubles as the running flag, so starting, stopping and changing the pace keep it at -1 while no
 * timer runs.
 */
#include "common/ProgressIndicator.h"

#include <QPainter>

namespace {
constexpr int kCapsules = 12;
constexpr int kStepDegrees = 360 / kCapsules;
}  // namespace

ProgressIndicator::Geometry ProgressIndicator::geometryFor(int side)
{
  Geometry g;
  g.outerRadius = static_cast<int>((side - 1) * 0.5);
  g.innerRadius = static_cast<int>((side - 1) * 0.5 * 0.38);
  g.capsuleHeight = g.outerRadius - g.innerRadius;
  // Side 20 gives radii 9 and 3, height 6 and width 2 (6 * 0.35 = 2.1, cut to an integer).
  g.capsuleWidth = static_cast<int>(g.capsuleHeight * (side > 32 ? 0.23 : 0.35));
  g.cornerRadius = g.capsuleWidth / 2;
  return g;
}

ProgressIndicator::ProgressIndicator(QWidget* parent) : QWidget(parent)
{
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFocusPolicy(Qt::NoFocus);
}

QSize ProgressIndicator::sizeHint() const { return QSize(20, 20); }

int ProgressIndicator::heightForWidth(int w) const { return w; }

void ProgressIndicator::startAnimation()
{
  angle = 0;
  if (timerId == -1) timerId = startTimer(delay);
}

void ProgressIndicator::stopAnimation()
{
  if (timerId != -1) killTimer(timerId);
  timerId = -1;
  update();
}

void ProgressIndicator::setAnimationDelay(int newDelay)
{
  delay = newDelay;
  if (timerId != -1) {
    killTimer(timerId);
    // A Qt timer keeps the interval it was started with, so a new pace needs a new timer.
    timerId = startTimer(delay);
  }
}

void ProgressIndicator::setDisplayedWhenStopped(bool state)
{
  displayedWhenStopped = state;
  update();
}

void ProgressIndicator::setColor(const QColor& newColor)
{
  capsuleColor = newColor;
  update();
}

void ProgressIndicator::timerEvent(QTimerEvent*)
{
  // The widget runs no timer but the animation's, so every tick is a step.
  angle = (angle + kStepDegrees) % 360;
  update();
}

void ProgressIndicator::paintEvent(QPaintEvent*)
{
  if (!isAnimated() && !displayedWhenStopped) return;

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  const Geometry g = geometryFor(qMin(width(), height()));
  const QPoint centre((width() - 1) / 2, (height() - 1) / 2);
  const int left = static_cast<int>(-g.capsuleWidth * 0.5);

  for (int i = 0; i < kCapsules; ++i) {
    QColor c = capsuleColor;
    c.setAlphaF(1.0f - static_cast<float>(i) / kCapsules);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c);
    painter.save();
    painter.translate(centre);
    // Capsule i trails the leader by i steps: at angle 60, capsule 1 stands at 30 degrees and
    // capsule 3 at -30, the same as 330.
    painter.rotate(angle - kStepDegrees * i);
    painter.drawRoundedRect(left, -g.outerRadius, g.capsuleWidth, g.capsuleHeight, g.cornerRadius, g.cornerRadius);
    painter.restore();
  }
}
