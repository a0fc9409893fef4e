#pragma once

#include "profile/ProfileCheck.h"
#include "profile/ProfileDataI.h"
#include "ui/profiles/OfferedRange.h"

#include <QSpinBox>

#include <string>

// Editor of one integer profile entry: offers the entry's range when it has one, narrowed
// to the values a slice accepts for its setting (OfferedRange), and shows the value the
// entry holds even outside them; a reference value in "originalValue" where the form
// created it, and no stepping by the wheel unless focused (WheelGuard).
class CustomSpinBox : public QSpinBox {
  Q_OBJECT

public:
  explicit CustomSpinBox(QWidget* parent = nullptr);

  // The setting the box edits, by its key name: from the next load on, its bounds follow
  // that setting's limits, whatever range a file gives.
  void setLimitKey(const std::string& key);
  // Shows the entry's value as it is, also outside what the box offers.
  void setProfileValue(ProfileDataI entry);
  // Writes value and the bounds the box offers; an entry the box had to clamp goes back as loaded until
  // the shown value changes.
  void getProfileValue(ProfileDataI* entry);
  void setOriginalValue(int value);
  void resetValue();
  int offeredMinimum() const;
  int offeredMaximum() const;
  // Marks the box while the slice would refuse its value for the fault's reason; null
  // clears the mark.
  void markRefusal(const ProfileCheck::Fault* fault);


protected:
  void paintEvent(QPaintEvent* event) override;

public slots:
  // Highlights the box while its value differs from the reference.
  void checkValueChanged(int value);

private:
  // Shows value unclamped by what the box offers.
  void showHeld(int value);
  // Once the value is back among the offered ones, the box offers only those again.
  void settleRange();

  std::string limitKey;      // the setting whose limits bound the box; empty for none
  OfferedRange offered;      // whole numbers
  bool showing = false;      // showHeld is moving the range and value
  ProfileDataI loadedEntry;  // the entry as the last load gave it
  int loadedShown = 0;       // the value shown right after that load
  bool hasLoaded = false;
};
