#include "ui/dialogs/widgets/ElidedLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

QString ElidedLabel::shownText() const
{
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const
{
  // Room for a short text whole, and for the first characters of a long one. Measured in
  // fractions and rounded up: eliding compares the text's exact width, which a rounded-down
  // whole-pixel width would cut by a letter.
  const int startShown = 4;
  const QFontMetricsF metrics(font());
  const qreal width = std::min(metrics.horizontalAdvance(text()),
                               metrics.horizontalAdvance(text().left(startShown) + QChar(0x2026)));
  const QMargins margins = contentsMargins();
  return QSize(int(std::ceil(width)) + margins.left() + margins.right(),
               fontMetrics().height() + margins.top() + margins.bottom());
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/)
{
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), shownText(), foregroundRole());
}
