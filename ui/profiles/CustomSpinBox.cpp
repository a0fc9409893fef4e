#include "ui/profiles/CustomSpinBox.h"

#include "ui/profiles/ChangeMark.h"

#include "profile/ProfileCheck.h"

#include <QEvent>
#include <QFont>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

CustomSpinBox::CustomSpinBox(QWidget* parent) : QSpinBox(parent) { installEventFilter(this); }

void CustomSpinBox::setProfileValue(ProfileDataI entry)
{
  if (entry.min != entry.max) {
    setMinimum(entry.min);
    setMaximum(entry.max);
  }
  followLimits();
  setValue(entry.value);
  loadedEntry = entry;
  loadedShown = value();
  hasLoaded = true;
}

void CustomSpinBox::setLimitKey(const std::string& key) { limitKey = key; }

void CustomSpinBox::followLimits()
{
  double lowest = 0;
  double highest = 0;
  if (limitKey.empty() || !ProfileCheck::offered(limitKey, 0, &lowest, &highest)) return;
  const auto bounded = [](double value) {
    return int(std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
  };
  // A file's range wholly outside the limits gives way to them.
  int low = std::max(minimum(), bounded(std::ceil(lowest)));
  int high = std::min(maximum(), bounded(std::floor(highest)));
  if (low > high) {
    low = bounded(std::ceil(lowest));
    high = bounded(std::floor(highest));
  }
  setRange(low, high);
}

void CustomSpinBox::getProfileValue(ProfileDataI* entry)
{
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

void CustomSpinBox::setOriginalValue(int value)
{
  if (!property(kOriginalValueProperty).isValid()) return;
  setProperty(kOriginalValueProperty, value);
  setFont(QFont(QStringLiteral("Liberation Sans"), 11, QFont::Normal, false));
}

void CustomSpinBox::resetValue()
{
  const QVariant original = property(kOriginalValueProperty);
  if (original.isValid()) setValue(original.toInt());
}

void CustomSpinBox::checkValueChanged(int value)
{
  markAgainstOriginal(this, value, QStringLiteral("background-color: rgb(255, 255, 127);"));
}

bool CustomSpinBox::eventFilter(QObject* watched, QEvent* event)
{
  // Left unaccepted, the wheel goes on to the enclosing scroll area, which scrolls.
  if (event->type() == QEvent::Wheel && qobject_cast<QAbstractSpinBox*>(watched)) {
    event->ignore();
    return true;
  }
  return QSpinBox::eventFilter(watched, event);
}
