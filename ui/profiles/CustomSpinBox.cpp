/*
 * An integer box that can show a value outside the range it offers. showHeld widens the range far
 * enough for the held value, and settleRange, run on each value change, returns to the offered
 * bounds once the value lies within them. The loaded entry is remembered, so that an unchanged box
 * hands back its original value and range.
 */
#include "ui/profiles/CustomSpinBox.h"

#include "ui/profiles/ChangeMark.h"
#include "ui/profiles/RefusalMark.h"
#include "ui/dialogs/widgets/WheelGuard.h"

#include <QFont>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A bound of the offered range as the box holds it.
int whole(double value)
{
  // Clamped before the cast, because converting a double beyond int's limits is undefined. For
  // example, 2.6 becomes 3, and 1e12 becomes the largest int.
  return int(
      std::clamp(std::round(value), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}
}  // namespace

CustomSpinBox::CustomSpinBox(QWidget* parent) : QSpinBox(parent)
{
  connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &CustomSpinBox::settleRange);
  WheelGuard::guard(this);
}

void CustomSpinBox::setProfileValue(ProfileDataI entry)
{
  offered.start(minimum(), maximum());
  offered.follow(entry.hasRange(), entry.min, entry.max, limitKey, 0, false);
  showHeld(entry.value);
  loadedEntry = entry;
  loadedShown = value();
  hasLoaded = true;
}

void CustomSpinBox::setLimitKey(const std::string& key) { limitKey = key; }

void CustomSpinBox::showHeld(int held)
{
  offered.start(minimum(), maximum());
  // setRange can change the value and so call settleRange before the held value is in. With 0 to
  // 10 offered and 15 held, narrowing at that moment would make setValue stop at 10.
  showing = true;
  setRange(whole(offered.lowestShowing(held)), whole(offered.highestShowing(held)));
  setValue(held);
  showing = false;
}

void CustomSpinBox::settleRange()
{
  if (!showing && offered.holds(value())) setRange(offeredMinimum(), offeredMaximum());
}

int CustomSpinBox::offeredMinimum() const { return whole(offered.lowest()); }

int CustomSpinBox::offeredMaximum() const { return whole(offered.highest()); }

void CustomSpinBox::markRefusal(const ProfileCheck::Fault* fault)
{
  showRefusal(this, fault ? refusalText(*fault, false, false) : QString());
}

void CustomSpinBox::getProfileValue(ProfileDataI* entry)
{
  if (hasLoaded && value() == loadedShown) {
    entry->value = loadedEntry.value;
    entry->setRange(loadedEntry);
    return;
  }
  offered.start(minimum(), maximum());
  entry->value = value();
  OfferedRange::writeBounds(entry, hasLoaded ? loadedEntry.hasRange() : entry->hasRange(), offeredMinimum(),
                            offeredMaximum());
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
  // Goes through showHeld so that a reference value outside the offered range is restored
  // unclamped.
  if (original.isValid()) showHeld(original.toInt());
}

void CustomSpinBox::checkValueChanged(int value)
{
  markAgainstOriginal(this, value, QStringLiteral("background-color: rgb(255, 255, 127);"));
}

void CustomSpinBox::paintEvent(QPaintEvent* event)
{
  QSpinBox::paintEvent(event);
  paintRefusalFrame(this);
}
