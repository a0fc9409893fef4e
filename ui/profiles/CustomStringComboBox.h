#pragma once

#include <QComboBox>
#include <QString>

// Editor of a text chosen from a list (the material, the profile name). The profile-name
// editor, comboBox_profileNameList, shows "Unknown Profile" for a name its list lacks
// and then never writes that text back; any other box keeps its selection for a text
// it lacks.
class CustomStringComboBox : public QComboBox {
  Q_OBJECT

public:
  explicit CustomStringComboBox(QWidget* parent = nullptr);

  void setProfileValue(QString text);
  void getProfileValue(QString* text);
  void setOriginalValue(QString value);
  void resetValue();

public slots:
  // Highlights the box while its text differs from the reference.
  void checkValueChanged(QString text);

private:
  bool isProfileNameEditor() const;
};
