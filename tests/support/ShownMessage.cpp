/*
 * Checks that a message box really shows its whole message, by laying the label's text out again
 * with Qt's own text classes and comparing the result with the room on screen. unshownParts
 * gathers its findings as sentences, so an empty list means that nothing was found wrong, while
 * shownText and wrappedLines give back the text and its line breaks. A modal box blocks its
 * caller, so onOpenBox has to be called before the box opens; its timer then fires in the box's
 * own event loop.
 */
#include "tests/support/ShownMessage.h"

#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <cmath>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace tavikp::test {

namespace {

// AutoText leaves the choice to the content, so the same guess is made here to measure with the
// matching kind of layout.
bool isRichText(const QLabel& label)
{
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// The rectangle the label lays its text out in, in its own coordinates.
QRect textRoom(const QLabel& label)
{
  // The margin lies inside the contents rectangle: 300 x 80 with a margin of 5 leaves 290 x 70.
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
  // The document's default margin would otherwise count as room the text needs.
  document.setDocumentMargin(0);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setHtml(label.text());
  // The width has to be set before measuring, since the height depends on where the lines wrap.
  document.setTextWidth(room.width());
  // Rounded up, so that a height of 41.2 needs 42 pixels and no fraction is lost.
  return QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
}

QString sizeText(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

}  // namespace

QString withoutFormatCharacters(QString text)
{
  static const QRegularExpression format(QStringLiteral("\\p{Cf}"));
  return text.remove(format);
}

QString shownText(const QLabel& label)
{
  if (!isRichText(label)) return withoutFormatCharacters(label.text());
  QTextDocument document;
  document.setHtml(label.text());
  return withoutFormatCharacters(document.toPlainText());
}

QStringList unshownParts(QWidget& box, const QString& message)
{
  QStringList problems;
  auto* label = box.findChild<QLabel*>(QStringLiteral("Message"));
  if (!label) return {QStringLiteral("the box has no label \"Message\"")};
  // Only the label's side is stripped, so a message that itself holds format characters can never
  // match.
  if (withoutFormatCharacters(label->text()) != message) {
    problems << QStringLiteral("the label holds \"%1\"").arg(label->text());
  } else {
    // The marks the label's text carries besides the message are format characters, which
    // no font draws; each must also take no room on its line, in whatever font draws it.
    const QFontMetricsF metrics(label->font());
    for (const QChar character : label->text())
      if (character.category() == QChar::Other_Format && metrics.horizontalAdvance(character) > 0)
        problems << QStringLiteral("the mark U+%1 takes room").arg(character.unicode(), 4, 16, QLatin1Char('0'));
  }
  const QSize room = textRoom(*label).size();
  const QSize needed = neededSize(*label);
  if (needed.width() > room.width() || needed.height() > room.height())
    problems << QStringLiteral("the text needs %1, the label has %2").arg(sizeText(needed), sizeText(room));
  // A label in a scroll area shows the rest of its lines as the area scrolls; the area
  // itself must then be shown whole.
  QWidget* shownPart = label;
  // A scroll area puts its widget inside a viewport, which makes the area the label's grandparent.
  auto* area = label->parentWidget() ? qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget()) : nullptr;
  if (area && area->widget() == label) {
    const QWidget* view = area->viewport();
    // A label 300 high in a view of 200 leaves 100 below, so the scroll bar must reach at least
    // 100.
    const int below = label->height() - view->height();
    if (label->width() > view->width())
      problems << QStringLiteral("the label is %1 wide in a view of %2").arg(label->width()).arg(view->width());
    if (below > 0 && (area->verticalScrollBar()->isHidden() || area->verticalScrollBar()->maximum() < below))
      problems << QStringLiteral("%1 pixels of the text are below the view, out of reach").arg(below);
    shownPart = area;
  }
  QRect shown = shownPart->rect();
  // Each ancestor up to the window clips the part. With the part 10 pixels left of its parent's
  // edge, the parent's origin maps to x = 10 and the first 10 columns drop out.
  for (QWidget* inner = shownPart; !inner->isWindow(); inner = inner->parentWidget())
    shown = shown.intersected(
        QRect(shownPart->mapFrom(inner->parentWidget(), QPoint(0, 0)), inner->parentWidget()->size()));
  if (shown != shownPart->rect())
    problems << QStringLiteral("%1 of the label's %2 are shown").arg(sizeText(shown.size()), sizeText(shownPart->size()));
  const QRect screen = box.screen()->availableGeometry();
  const QRect outer = framedGeometry(box);
  if (!screen.contains(outer))
    problems << QStringLiteral("the box stands at %1,%2 as %3, the screen's free area is %4,%5 as %6")
                    .arg(outer.x())
                    .arg(outer.y())
                    .arg(sizeText(outer.size()))
                    .arg(screen.x())
                    .arg(screen.y())
                    .arg(sizeText(screen.size()));
  for (const QPushButton* button : box.findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(&box) || button->isFlat()) continue;
    // A button's position is relative to its own parent, which need not be the box.
    const QRect inBox(button->mapTo(&box, QPoint(0, 0)), button->size());
    if (!box.rect().contains(inBox))
      problems << QStringLiteral("the button \"%1\" lies outside the box").arg(button->text());
  }
  if (box.width() < 370 || box.width() > 500)
    problems << QStringLiteral("the box is %1 wide, not 370 to 500").arg(box.width());
  return problems;
}

QStringList wrappedLines(QWidget& box)
{
  auto* label = box.findChild<QLabel*>(QStringLiteral("Message"));
  QString text = label->text();
  // QTextLayout breaks at line separators, not at newlines. The swap is one for one, so positions
  // in the text stay the same.
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, label->font());
  QTextOption option(label->alignment());
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  // Each line needs its width before the next is created, because the next starts where this one
  // ends.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    line.setLineWidth(textRoom(*label).width());
  layout.endLayout();
  QStringList lines;
  // Trimming drops the space or separator a line ends with; an empty line stays in the list as an
  // empty string.
  for (int i = 0; i < layout.lineCount(); ++i)
    lines << withoutFormatCharacters(text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength())).trimmed();
  return lines;
}

void onOpenBox(const std::function<void(QDialog&)>& act)
{
  QTimer::singleShot(100, [act] {
    // Without an open modal dialog after 100 ms, act never runs.
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    QCoreApplication::processEvents();
    act(*box);
    // Closing ends the box's event loop, so the blocked caller can go on even if act left the box
    // open.
    if (box->isVisible()) box->close();
  });
}

}  // namespace tavikp::test
