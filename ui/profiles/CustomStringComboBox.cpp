/*
 * A combo box for text entries that selects items by exact, case-sensitive match. The box whose
 * object name marks it as the profile name list has its own handling of unknown names.
 */
#include "ui/profiles/CustomStringComboBox.h"

#include "ui/profiles/ChangeMark.h"

#include "common/Generals.h"
#include "ui/dialogs/widgets/WheelGuard.h"
#include "ui/profiles/CustomComboBox.h"

#include <QVariant>

CustomStringComboBox::CustomStringComboBox(QWidget* parent) : QComboBox(parent) { WheelGuard::guard(this); }

bool CustomStringComboBox::isProfileNameEditor() const
{
  return objectName() == QLatin1String("comboBox_profileNameList");
}

// An unknown name makes the name list show the placeholder, which is added only if not yet there.
// Any other box keeps its present selection when the text matches no item.
void CustomStringComboBox::setProfileValue(QString text)
{
  if (isProfileNameEditor()) {
    if (findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
      text = Generals::unknownProfileName;
      if (findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) addItem(text);
    }
    setCurrentText(text);
    return;
  }
  const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) setCurrentIndex(index);
}

void CustomStringComboBox::getProfileValue(QString* text)
{
  // The placeholder is no real profile name, so the caller's text is left untouched. In other
  // cases a box without a selection yields an empty string.
  if (isProfileNameEditor() && currentText() == Generals::unknownProfileName) return;
  *text = currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void CustomStringComboBox::setOriginalValue(QString value)
{
  if (property(kOriginalValueProperty).isValid()) setProperty(kOriginalValueProperty, value);
}

void CustomStringComboBox::resetValue()
{
  const QVariant original = property(kOriginalValueProperty);
  if (!original.isValid()) return;
  // The boxes are not editable, so this only selects a matching item.
  setCurrentText(original.toString());
}

void CustomStringComboBox::checkValueChanged(QString text)
{
  markAgainstOriginal(this, text, CustomComboBox::highlightStyleSheet());
}
