#pragma once

#include "profile/ProfileCheck.h"
#include "profile/ProfileDataD.h"
#include "ui/profiles/OfferedRange.h"

#include <QDoubleSpinBox>

#include <string>

// Editor of one double profile entry. Offers the entry's range when it has one, narrowed
// to the values a slice accepts for its setting (OfferedRange), and shows the value the
// entry holds even outside them; keeps
// the value the user started from in the dynamic property "originalValue" (only when
// the form created that property) and marks "isChangedValue" on every change. The four
// temperature editors, known by object name, work in Fahrenheit when the unit is "F".
// The wheel steps the value only while the box has the focus (WheelGuard).
class CustomDoubleSpinBox : public QDoubleSpinBox {
  Q_OBJECT

public:
  explicit CustomDoubleSpinBox(QWidget* parent = nullptr);

  // The setting the box edits, by its key name: from the next load on, its bounds follow
  // that setting's limits, whatever range a file gives.
  void setLimitKey(const std::string& key);
  // Shows the entry's value as it is, also outside what the box offers.
  void setProfileValue(ProfileDataD entry);
  // Writes the shown value (rounded to the shown decimals, in Celsius) and the bounds the
  // box offers. While the shown value is still the one the last load gave, the loaded entry
  // goes back as it was: a value the box had to clamp or round is not lost by showing it.
  void getProfileValue(ProfileDataD* entry);
  void setOriginalValue(double value);
  void resetValue();
  // Offers nothing above high, in the unit shown (a layer no higher than the nozzle).
  void offerAtMost(double high);
  double offeredMinimum() const { return offered.lowest(); }
  double offeredMaximum() const { return offered.highest(); }
  // Marks the box while the slice would refuse its value for the fault's reason; null
  // clears the mark.
  void markRefusal(const ProfileCheck::Fault* fault);


  // The entry values of a temperature editor are Celsius, shown in Fahrenheit when the
  // unit in Profile::params is exactly "F".
  bool showsFahrenheit() const;

protected:
  void paintEvent(QPaintEvent* event) override;

public slots:
  void checkValueChanged(double value);

private:
  // Shows value (in the unit shown) unclamped by what the box offers.
  void showHeld(double value);
  // Once the value is back among the offered ones, the box offers only those again.
  void settleRange();

  std::string limitKey;      // the setting whose limits bound the box; empty for none
  OfferedRange offered;      // in the unit shown
  bool showing = false;      // showHeld is moving the range and value
  ProfileDataD loadedEntry;  // the entry as the last load gave it, Celsius
  double loadedShown = 0;    // what the box showed right after that load, in the unit shown
  bool hasLoaded = false;
};
