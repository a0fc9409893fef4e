/*
 * Edits a coded entry as an item index, remembering the loaded code beside the index it produced
 * so that an unknown code survives a load and a save.
 */
#include "ui/profiles/CustomComboBox.h"

#include "ui/dialogs/widgets/WheelGuard.h"
#include "ui/profiles/ChangeMark.h"

#include <QVariant>

QString CustomComboBox::highlightStyleSheet()
{
  return QStringLiteral(
      "background-color: rgb(255, 255, 127);\nborder-width: 1px;\nborder-style: solid;\nborder-color: rgb(152, 152, "
      "152); ");
}

CustomComboBox::CustomComboBox(QWidget* parent) : QComboBox(parent) { WheelGuard::guard(this); }

void CustomComboBox::setProfileValue(ProfileDataI entry)
{
  setCurrentIndex(entry.value);
  loadedValue = entry.value;
  // Read back from the box, not copied from the entry: with three items, code 7 shows index -1,
  // and getProfileValue returns 7 until another index is chosen.
  loadedIndex = currentIndex();
  hasLoaded = true;
}

void CustomComboBox::getProfileValue(ProfileDataI* entry)
{
  entry->value = (hasLoaded && currentIndex() == loadedIndex) ? loadedValue : currentIndex();
}

void CustomComboBox::setOriginalValue(int value)
{
  if (property(kOriginalValueProperty).isValid()) setProperty(kOriginalValueProperty, value);
}

void CustomComboBox::resetValue()
{
  const QVariant original = property(kOriginalValueProperty);
  if (original.isValid()) setCurrentIndex(original.toInt());
}

void CustomComboBox::checkValueChanged(int index) { markAgainstOriginal(this, index, highlightStyleSheet()); }
