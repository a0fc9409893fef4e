#include "ui/profiles/CustomComboBox.h"

#include <QVariant>

namespace {
const char* const kOriginal = "originalValue";
}

QString CustomComboBox::highlightStyleSheet() {
  return QStringLiteral(
      "background-color: rgb(255, 255, 127);\nborder-width: 1px;\nborder-style: solid;\nborder-color: rgb(152, 152, "
      "152); ");
}

CustomComboBox::CustomComboBox(QWidget* parent) : QComboBox(parent) {}

void CustomComboBox::setProfileValue(ProfileDataI entry) {
  setCurrentIndex(entry.value);
  loadedValue = entry.value;
  loadedIndex = currentIndex();
  hasLoaded = true;
}

void CustomComboBox::getProfileValue(ProfileDataI* entry) {
  entry->value = (hasLoaded && currentIndex() == loadedIndex) ? loadedValue : currentIndex();
}

void CustomComboBox::setOriginalValue(int value) {
  if (property(kOriginal).isValid())
    setProperty(kOriginal, value);
}

void CustomComboBox::resetValue() {
  const QVariant original = property(kOriginal);
  if (original.isValid())
    setCurrentIndex(original.toInt());
}

void CustomComboBox::checkValueChanged(int index) {
  if (!isEnabled()) {
    setStyleSheet(QString());
    return;
  }
  const QVariant original = property(kOriginal);
  if (!original.isValid())
    return;
  setStyleSheet(index == original.toInt() ? QString() : highlightStyleSheet());
}
