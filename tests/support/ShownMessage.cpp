#include "tests/support/ShownMessage.h"

#include <QImage>
#include <cmath>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QTextLayout>

namespace tavikp::test {

namespace {

bool isRichText(const QLabel& label)
{
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// The rectangle the label lays its text out in, in its own coordinates.
QRect textRoom(const QLabel& label)
{
  const int margin = label.margin();
  return label.contentsRect().adjusted(margin, margin, -margin, -margin);
}

// The size the label's text takes when laid out in its room, as the label lays it out:
// plain text through the painter's text layout, rich text through a document.
QSize neededSize(const QLabel& label)
{
  const QRect room = textRoom(label);
  if (!isRichText(label))
    return label.fontMetrics()
        .boundingRect(room, int(label.alignment()) | Qt::TextWordWrap, label.text())
        .size();
  QTextDocument document;
  document.setDefaultFont(label.font());
  document.setDocumentMargin(0);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setHtml(label.text());
  document.setTextWidth(room.width());
  return QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
}

QString sizeText(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// The text drawn on one line in `font`, as an image as wide as `width`.
QImage drawnOnOneLine(const QString& text, const QFont& font, int width)
{
  QImage image(width, 2 * QFontMetrics(font).height(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  return image;
}

}  // namespace

QString withoutFormatCharacters(QString text)
{
  static const QRegularExpression format(QStringLiteral("\\p{Cf}"));
  return text.remove(format);
}

QStringList unshownParts(QWidget& box, const QString& message)
{
  QStringList problems;
  auto* label = box.findChild<QLabel*>(QStringLiteral("Message"));
  if (!label) return {QStringLiteral("the box has no label \"Message\"")};
  if (withoutFormatCharacters(label->text()) != message) {
    problems << QStringLiteral("the label holds \"%1\"").arg(label->text());
  } else if (label->text() != message && !isRichText(*label)) {
    // The marks the label's text carries besides the message draw nothing. A mark between
    // two letters parts a kerning pair, which moves the letters after it by a fraction of
    // a pixel: the comparison draws without kerning.
    QFont font = label->font();
    font.setKerning(false);
    const int width = QFontMetrics(font).horizontalAdvance(message) + 100;
    if (drawnOnOneLine(label->text(), font, width) != drawnOnOneLine(message, font, width))
      problems << QStringLiteral("the label's text draws otherwise than the message");
  }
  const QSize room = textRoom(*label).size();
  const QSize needed = neededSize(*label);
  if (needed.width() > room.width() || needed.height() > room.height())
    problems << QStringLiteral("the text needs %1, the label has %2").arg(sizeText(needed), sizeText(room));
  QRect shown = label->rect();
  for (QWidget* inner = label; !inner->isWindow(); inner = inner->parentWidget())
    shown = shown.intersected(QRect(label->mapFrom(inner->parentWidget(), QPoint(0, 0)), inner->parentWidget()->size()));
  if (shown != label->rect())
    problems << QStringLiteral("%1 of the label's %2 are shown").arg(sizeText(shown.size()), sizeText(label->size()));
  const QSize screen = box.screen()->availableGeometry().size();
  if (box.width() > screen.width() || box.height() > screen.height())
    problems << QStringLiteral("the box is %1 on a screen of %2").arg(sizeText(box.size()), sizeText(screen));
  if (box.width() < 370 || box.width() > 500)
    problems << QStringLiteral("the box is %1 wide, not 370 to 500").arg(box.width());
  return problems;
}

QStringList wrappedLines(QWidget& box)
{
  auto* label = box.findChild<QLabel*>(QStringLiteral("Message"));
  QString text = label->text();
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, label->font());
  QTextOption option(label->alignment());
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    line.setLineWidth(textRoom(*label).width());
  layout.endLayout();
  QStringList lines;
  for (int i = 0; i < layout.lineCount(); ++i)
    lines << withoutFormatCharacters(text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength())).trimmed();
  return lines;
}

}  // namespace tavikp::test
