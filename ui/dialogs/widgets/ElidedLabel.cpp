#include "ui/dialogs/widgets/ElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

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
  // Room for a short text whole, and for the first characters of a long one.
  const int startShown = 4;
  const QFontMetrics metrics = fontMetrics();
  const int width =
      std::min(metrics.horizontalAdvance(text()), metrics.horizontalAdvance(text().left(startShown) + QChar(0x2026)));
  const QMargins margins = contentsMargins();
  return QSize(width + margins.left() + margins.right(), metrics.height() + margins.top() + margins.bottom());
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/)
{
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), shownText(), foregroundRole());
}
