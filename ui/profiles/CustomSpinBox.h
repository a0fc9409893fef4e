#pragma once

#include "profile/ProfileDataI.h"

#include <QSpinBox>

// Editor of one integer profile entry: the entry's range when it has one, a reference
// value in "originalValue" where the form created it, and no stepping by the wheel.
class CustomSpinBox : public QSpinBox {
  Q_OBJECT

public:
  explicit CustomSpinBox(QWidget* parent = nullptr);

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
  ProfileDataI loadedEntry;  // the entry as the last load gave it
  int loadedShown = 0;       // the value shown right after that load
  bool hasLoaded = false;
};
