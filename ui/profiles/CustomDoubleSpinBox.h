#pragma once

#include "profile/ProfileDataD.h"

#include <QDoubleSpinBox>

#include <string>

// Editor of one double profile entry. Takes the entry's range when it has one, narrowed
// to the values a slice accepts for its setting (ProfileCheck::offered), keeps
// the value the user started from in the dynamic property "originalValue" (only when
// the form created that property) and marks "isChangedValue" on every change. The four
// temperature editors, known by object name, work in Fahrenheit when the unit is "F".
// The wheel never steps the value; it scrolls the page around the editor.
class CustomDoubleSpinBox : public QDoubleSpinBox {
  Q_OBJECT

public:
  explicit CustomDoubleSpinBox(QWidget* parent = nullptr);

  // The setting the box edits, by its key name: from the next load on, its bounds follow
  // that setting's limits, whatever range a file gives.
  void setLimitKey(const std::string& key);
  void setProfileValue(ProfileDataD entry);
  // Writes the shown value (rounded to the shown decimals, in Celsius) and the box's
  // bounds. While the shown value is still the one the last load gave, the loaded entry
  // goes back as it was: a value the box had to clamp or round is not lost by showing it.
  void getProfileValue(ProfileDataD* entry);
  void setOriginalValue(double value);
  void resetValue();

  bool eventFilter(QObject* watched, QEvent* event) override;

  // The entry values of a temperature editor are Celsius, shown in Fahrenheit when the
  // unit in Profile::params is exactly "F".
  bool showsFahrenheit() const;

public slots:
  void checkValueChanged(double value);

private:
  // Narrows the bounds to the setting's limits, in the unit shown.
  void followLimits();

  std::string limitKey;      // the setting whose limits bound the box; empty for none
  ProfileDataD loadedEntry;  // the entry as the last load gave it, Celsius
  double loadedShown = 0;    // what the box showed right after that load, in the unit shown
  bool hasLoaded = false;
};
