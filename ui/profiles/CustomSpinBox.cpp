#include "ui/profiles/CustomSpinBox.h"

#include <QEvent>
#include <QFont>
#include <QVariant>

namespace {
const char* const kOriginal = "originalValue";
}

CustomSpinBox::CustomSpinBox(QWidget* parent) : QSpinBox(parent) { installEventFilter(this); }

void CustomSpinBox::setProfileValue(ProfileDataI entry) {
  if (entry.min != entry.max) {
    setMinimum(entry.min);
    setMaximum(entry.max);
  }
  setValue(entry.value);
  loadedEntry = entry;
  loadedShown = value();
  hasLoaded = true;
}

void CustomSpinBox::getProfileValue(ProfileDataI* entry) {
  if (hasLoaded && value() == loadedShown) {
    entry->value = loadedEntry.value;
    entry->max = loadedEntry.max;
    entry->min = loadedEntry.min;
    return;
  }
  entry->value = value();
  entry->max = maximum();
  entry->min = minimum();
}

void CustomSpinBox::setOriginalValue(int value) {
  if (!property(kOriginal).isValid())
    return;
  setProperty(kOriginal, value);
  setFont(QFont(QStringLiteral("Liberation Sans"), 11, QFont::Normal, false));
}

void CustomSpinBox::resetValue() {
  const QVariant original = property(kOriginal);
  if (original.isValid())
    setValue(original.toInt());
}

void CustomSpinBox::checkValueChanged(int value) {
  if (!isEnabled()) {
    setStyleSheet(QString());
    return;
  }
  const QVariant original = property(kOriginal);
  if (!original.isValid())
    return;
  setStyleSheet(value == original.toInt() ? QString()
                                          : QStringLiteral("background-color: rgb(255, 255, 127);"));
}

bool CustomSpinBox::eventFilter(QObject* watched, QEvent* event) {
  // Left unaccepted, the wheel goes on to the enclosing scroll area, which scrolls.
  if (event->type() == QEvent::Wheel && qobject_cast<QAbstractSpinBox*>(watched)) {
    event->ignore();
    return true;
  }
  return QSpinBox::eventFilter(watched, event);
}
