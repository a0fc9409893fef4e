/*
 * Edits a profile entry in a spin box whose range may be wider than what it offers. Loading works
 * out the offered limits first, then showHeld stretches the range around the held value; later
 * value changes run settleRange, which narrows it again once the value is among the offered ones.
 * Reading back returns the loaded value while the display still matches it, and otherwise converts
 * to Celsius and rounds.
 */
#include "ui/profiles/CustomDoubleSpinBox.h"

#include "ui/profiles/ChangeMark.h"
#include "ui/profiles/RefusalMark.h"
#include "ui/dialogs/widgets/WheelGuard.h"

#include "common/Generals.h"
#include "profile/Profile.h"

#include <QFont>
#include <QVariant>

#include <cmath>

namespace {
const char* const kChanged = "isChangedValue";

// The editors are named after their settings.
bool isTemperatureName(const QString& name)
{
  const QLatin1String prefix("doubleSpinBox_");
  return name.startsWith(prefix) && ProfileCheck::isTemperature(name.mid(prefix.size()).toStdString());
}
}  // namespace

CustomDoubleSpinBox::CustomDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
  connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &CustomDoubleSpinBox::checkValueChanged);
  connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &CustomDoubleSpinBox::settleRange);
  WheelGuard::guard(this);
}

bool CustomDoubleSpinBox::showsFahrenheit() const
{
  return Profile::params[0] == QLatin1String("F") && isTemperatureName(objectName());
}

void CustomDoubleSpinBox::setProfileValue(ProfileDataD entry)
{
  const bool fahrenheit = showsFahrenheit();
  const auto shown = [fahrenheit](double celsius) {
    return fahrenheit ? Generals::convertTemperatureUnitCtoF(celsius) : celsius;
  };
  offered.start(minimum(), maximum());
  offered.follow(entry.hasRange(), shown(entry.min), shown(entry.max), limitKey, decimals(), fahrenheit);
  showHeld(shown(entry.value));
  loadedEntry = entry;
  // Taken from the box because setValue rounds: with two decimals 0.126 shows as 0.13, and
  // comparing against the entry itself would look like an edit.
  loadedShown = value();
  hasLoaded = true;
}

void CustomDoubleSpinBox::setLimitKey(const std::string& key) { limitKey = key; }

void CustomDoubleSpinBox::showHeld(double held)
{
  offered.start(minimum(), maximum());
  // setRange may clamp the old value and emit valueChanged before the held value is in; the flag
  // stops settleRange from narrowing the range in between.
  showing = true;
  setRange(offered.lowestShowing(held), offered.highestShowing(held));
  setValue(held);
  showing = false;
}

void CustomDoubleSpinBox::settleRange()
{
  if (!showing && offered.holds(value())) setRange(offered.lowest(), offered.highest());
}

void CustomDoubleSpinBox::offerAtMost(double high)
{
  offered.start(minimum(), maximum());
  offered.atMost(high);
  // A value already above the new limit stays shown instead of being clamped.
  showHeld(value());
}

void CustomDoubleSpinBox::markRefusal(const ProfileCheck::Fault* fault)
{
  showRefusal(this, fault ? refusalText(*fault, showsFahrenheit(), isTemperatureName(objectName())) : QString());
}

void CustomDoubleSpinBox::getProfileValue(ProfileDataD* entry)
{
  if (hasLoaded && value() == loadedShown) {
    entry->value = loadedEntry.value;
    entry->setRange(loadedEntry);
    return;
  }
  offered.start(minimum(), maximum());
  double shown = value();
  double high = offered.highest();
  double low = offered.lowest();
  if (showsFahrenheit()) {
    shown = Generals::convertTemperatureUnitFtoC(shown);
    high = Generals::convertTemperatureUnitFtoC(high);
    low = Generals::convertTemperatureUnitFtoC(low);
  }
  // Rounding follows the conversion, so it acts on Celsius: with one decimal the scale is 10 and
  // 99.444 is stored as 99.4.
  const int scale = static_cast<int>(std::pow(10.0, decimals()));
  entry->value = std::round(shown * scale) / scale;
  OfferedRange::writeBounds(entry, hasLoaded ? loadedEntry.hasRange() : entry->hasRange(), low, high);
}

void CustomDoubleSpinBox::setOriginalValue(double value)
{
  if (!property(kOriginalValueProperty).isValid()) return;
  // Kept in the unit shown, so resetValue can pass it to showHeld unconverted.
  setProperty(kOriginalValueProperty, showsFahrenheit() ? Generals::convertTemperatureUnitCtoF(value) : value);
  setFont(QFont(QStringLiteral("Liberation Sans"), 11, QFont::Normal, false));
}

void CustomDoubleSpinBox::resetValue()
{
  const QVariant original = property(kOriginalValueProperty);
  if (original.isValid()) showHeld(original.toDouble());
}

void CustomDoubleSpinBox::checkValueChanged(double)
{
  if (property(kChanged).isValid()) setProperty(kChanged, true);
}

void CustomDoubleSpinBox::paintEvent(QPaintEvent* event)
{
  // The base class paints first, or it would cover the frame.
  QDoubleSpinBox::paintEvent(event);
  paintRefusalFrame(this);
}
