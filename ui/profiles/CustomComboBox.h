#pragma once

#include "profile/ProfileDataI.h"

#include <QComboBox>

// Editor of one coded profile entry: the entry's value is the index of the item shown.
// Keeps a reference value in "originalValue" where the form created that property.
class CustomComboBox : public QComboBox {
  Q_OBJECT

public:
  explicit CustomComboBox(QWidget* parent = nullptr);

  void setProfileValue(ProfileDataI entry);
  // Writes the current index; a code that matched no item goes back as loaded until the
  // user picks an item. The entry's bounds are never touched.
  void getProfileValue(ProfileDataI* entry);
  void setOriginalValue(int value);
  void resetValue();

  // The look of a combo box whose value left its reference.
  static QString highlightStyleSheet();

public slots:
  // Highlights the box while its index differs from the reference.
  void checkValueChanged(int index);

private:
  int loadedValue = 0;   // the code the last load gave
  int loadedIndex = -1;  // the index shown right after that load
  bool hasLoaded = false;
};
