#include "ui/printers/PrinterAlert.h"

#include "common/Messages.h"
#include "common/commonDialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

namespace {

// A printer text takes at most about half of a message line, so that the words around it
// still share its line.
const int printerTextWidth = 220;
// Characters kept from each end before the text is measured: a value of the printer list
// may be a megabyte long, and nothing that long is ever shown.
const int measuredEnds = 128;

}  // namespace

QString PrinterAlert::elided(const QString& text, const QFont& font, int widthPixels)
{
  QString measured = text;
  if (measured.size() > 2 * measuredEnds) {
    // A character outside the basic plane takes two units; it is kept whole or not at all.
    const int head = text.at(measuredEnds - 1).isHighSurrogate() ? measuredEnds - 1 : measuredEnds;
    const int tail = text.at(text.size() - measuredEnds).isLowSurrogate() ? measuredEnds - 1 : measuredEnds;
    measured = text.left(head) + QChar(0x2026) + text.right(tail);
  }
  return QFontMetrics(font).elidedText(measured, Qt::ElideMiddle, widthPixels);
}

QString PrinterAlert::substituted(const QString& sentence, const QStringList& texts)
{
  QString result;
  for (int i = 0; i < sentence.size(); ++i) {
    const QChar c = sentence.at(i);
    if (c == QLatin1Char('%') && i + 1 < sentence.size()) {
      const int number = sentence.at(i + 1).digitValue();
      if (number >= 1 && number <= texts.size()) {
        result += texts.at(number - 1);
        ++i;
        continue;
      }
    }
    result += c;
  }
  return result;
}

void PrinterAlert::alert(QWidget* parent, const QString& sentence, const QStringList& printerTexts)
{
  commonDialog box(parent);
  const auto* message = box.findChild<QLabel*>(QStringLiteral("Message"));
  const QFont font = message ? message->font() : box.font();
  QStringList shown;
  for (const QString& text : printerTexts) shown << elided(text, font, printerTextWidth);
  setMessage(box, MessageKind::Warning, substituted(sentence, shown), MessageButton::Ok);
  box.exec();
}
