#include "ui/profiles/RefusalMark.h"

#include "common/Generals.h"
#include "common/UserMessage.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QVariant>

namespace {

const char* const kHelpProperty = "helpToolTip";

QString translated(const char* key, const char* english) { return translatedOr("ProfileSettingWidget", key, english); }

}  // namespace

QString refusalText(const ProfileCheck::Fault& fault, bool fahrenheit, bool temperature)
{
  const auto shown = [&](double celsiusOrOther) {
    const double value = fahrenheit ? Generals::convertTemperatureUnitCtoF(celsiusOrOther) : celsiusOrOther;
    QString text = QString::number(value, 'g', 10);
    if (temperature) text += QLatin1Char(' ') + QChar(fahrenheit ? 0x2109 : 0x2103);
    return text;
  };
  using Kind = ProfileCheck::Fault::Kind;
  switch (fault.kind) {
    case Kind::OutsideRange:
      return translated("SettingMsgRefusedOutsideRange",
                        "Slicing refuses this value: it must lie between %1 and %2, the range its profile gives.")
          .arg(shown(fault.min), shown(fault.max));
    case Kind::AboveLimit:
    case Kind::TooLarge:
      return translated("SettingMsgRefusedAtMost", "Slicing refuses this value: it must be at most %1.")
          .arg(shown(fault.limit));
    case Kind::BelowLimit:
      return (fault.limitAllowed
                  ? translated("SettingMsgRefusedAtLeast", "Slicing refuses this value: it must be at least %1.")
                  : translated("SettingMsgRefusedAbove", "Slicing refuses this value: it must be greater than %1."))
          .arg(shown(fault.limit));
    case Kind::NotNumber:
      if (fault.writtenAsFraction())
        return translated("SettingMsgRefusedNotWhole",
                          "Slicing refuses this value: its profile holds \"%1\" here, where a whole number goes.")
            .arg(fault.written);
      break;
    case Kind::NotFinite:
    case Kind::NotInList:  // a list's editor is a choice box, which marks no refusal
      break;
  }
  return translated("SettingMsgRefusedNoNumber",
                    "Slicing refuses this value: its profile holds no usable number here.");
}

void showRefusal(QAbstractSpinBox* box, const QString& text)
{
  const QVariant help = box->property(kHelpProperty);
  if (text.isEmpty()) {
    if (!help.isValid()) return;
    box->setToolTip(help.toString());
    box->setPalette(QPalette());
    if (auto* field = box->findChild<QLineEdit*>()) field->setPalette(QPalette());
    box->setProperty(kHelpProperty, QVariant());
    box->setProperty(kRefusalProperty, QVariant());
    box->update();
    return;
  }
  if (!help.isValid()) box->setProperty(kHelpProperty, box->toolTip());
  const QString helpText = box->property(kHelpProperty).toString();
  box->setToolTip(helpText.isEmpty() ? text : text + QStringLiteral("\n\n") + helpText);
  // A palette, not a style sheet: the editor keeps its own frame and arrows.
  QPalette marked = box->palette();
  marked.setColor(QPalette::Base, kRefusalField);
  box->setPalette(marked);
  // The text field keeps a palette of its own.
  if (auto* field = box->findChild<QLineEdit*>()) field->setPalette(marked);
  box->setProperty(kRefusalProperty, text);
  box->update();
}

void paintRefusalFrame(QWidget* box)
{
  if (!box->property(kRefusalProperty).isValid()) return;
  QPainter painter(box);
  painter.setPen(QPen(kRefusalFrame, 2));
  painter.drawRect(QRectF(box->rect()).adjusted(1, 1, -1, -1));
}
