#pragma once

#include "profile/ProfileDataB.h"

#include <QCheckBox>

// Editor of one profile switch, with a reference value in "originalValue" where the
// form created that property.
class CustomCheckBox : public QCheckBox {
  Q_OBJECT

public:
  explicit CustomCheckBox(QWidget* parent = nullptr);

  void setProfileValue(ProfileDataB entry);
  void getProfileValue(ProfileDataB* entry);
  void setOriginalValue(bool value);
  void resetValue();

public slots:
  // Paints the indicator pale yellow while the state differs from the reference.
  void checkValueChanged(int state);
};
