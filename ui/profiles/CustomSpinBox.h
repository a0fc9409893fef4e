#pragma once

#include "profile/ProfileDataI.h"

#include <QSpinBox>

#include <string>

// Editor of one integer profile entry: the entry's range when it has one, narrowed to
// the values a slice accepts for its setting (ProfileCheck::offered), a reference
// value in "originalValue" where the form created it, and no stepping by the wheel.
class CustomSpinBox : public QSpinBox {
  Q_OBJECT

public:
  explicit CustomSpinBox(QWidget* parent = nullptr);

  // The setting the box edits, by its key name: from the next load on, its bounds follow
  // that setting's limits, whatever range a file gives.
  void setLimitKey(const std::string& key);
  void setProfileValue(ProfileDataI entry);
  // Writes value and bounds; an entry the box had to clamp goes back as loaded until
  // the shown value changes.
  void getProfileValue(ProfileDataI* entry);
  void setOriginalValue(int value);
  void resetValue();

  bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
  // Highlights the box while its value differs from the reference.
  void checkValueChanged(int value);

private:
  void followLimits();

  std::string limitKey;      // the setting whose limits bound the box; empty for none
  ProfileDataI loadedEntry;  // the entry as the last load gave it
  int loadedShown = 0;       // the value shown right after that load
  bool hasLoaded = false;
};
