/*
 * Moves a switch between a profile entry and a check box, with a reference held in a dynamic
 * property that resetValue restores and checkValueChanged compares against.
 */
#include "ui/profiles/CustomCheckBox.h"

#include "ui/profiles/ChangeMark.h"

#include <QVariant>

CustomCheckBox::CustomCheckBox(QWidget* parent) : QCheckBox(parent) {}

void CustomCheckBox::setProfileValue(ProfileDataB entry) { setChecked(entry.value); }

void CustomCheckBox::getProfileValue(ProfileDataB* entry) { entry->value = isChecked(); }

void CustomCheckBox::setOriginalValue(bool value)
{
  // Writing the property unconditionally would create it, and so bring a box that has no reference
  // into resets and change marks.
  if (property(kOriginalValueProperty).isValid()) setProperty(kOriginalValueProperty, value);
}

void CustomCheckBox::resetValue()
{
  const QVariant original = property(kOriginalValueProperty);
  if (original.isValid()) setChecked(original.toBool());
}

void CustomCheckBox::checkValueChanged(int)
{
  QString sheet = QStringLiteral("QCheckBox::indicator\n{\n\t");
  // A styled indicator loses its native tick, so the checked state needs an image of its own.
  if (isChecked()) sheet += QStringLiteral("image: url(:/tavikP/Resources/checkMarker.png);\n\t");
  sheet += QStringLiteral(
      "background-color: rgb(255, 255, 127);\n\twidth: 12px; height: 12px;\n\tborder-color: rgb(0, 0, 0);\n\t"
      "border-width: 1px;\n\tborder-style: solid;\n};");
  markAgainstOriginal(this, isChecked(), sheet);
}
