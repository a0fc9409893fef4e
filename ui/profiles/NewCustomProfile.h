#pragma once

#include "common/Generals.h"

#include <QDialog>
#include <QString>

#include <vector>

namespace Ui {
class NewCustomProfile;
}

// The "New Custom Profile" dialog: a name, a description and a source (one of the
// printer model's listed profiles, or a profile file on disk). OK copies the source into
// the model's data folder as name + ".ini", lists it in the custom list and opens the
// custom profile editor on it. Modal; hidden when closed, it lives with its parent.
class NewCustomProfile : public QDialog {
  Q_OBJECT

public:
  explicit NewCustomProfile(QWidget* parent);
  ~NewCustomProfile() override;

  void setNewUI();
  // The trimmed name is usable: not empty, free of the forbidden characters and of line
  // breaks, not made of dots only, and not listed yet. Tells the user why not.
  bool checkValidName();
  // Copies source into the model folder as name + ".ini", never over an existing file.
  bool generateProfileFile(QString source);
  // Appends the new profile to the custom list.
  bool AddToXmlList();
  // Asks for a profile file; false, with the first listed profile chosen again, when
  // none is chosen.
  bool exportedProfile();

  // The characters a profile name may not hold, as they would break its file name.
  static const QString& forbiddenCharacters();

signals:
  // A profile was created and the dialog has closed.
  void new_customprofile_destroyed();

public slots:
  void saveNewProfile();
  bool setText(QString text);
  void setTextLength();
  void addPro_comboBox_currentIndexChanged(int index);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void showAlert(const char* key);

  Ui::NewCustomProfile* ui;
  QString name;                    // the new profile's name, trimmed on OK
  QString description;             // taken on OK
  QString fileName;                // name + ".ini", once the copy is made
  bool longNameAlertOpen = false;  // one length alert at a time
  bool longDescriptionAlertOpen = false;
  std::vector<Generals::ProfileList> entries;  // the listed profiles, in combo order
  qint32 pressX = 0;                           // last mouse-press point, dialog coordinates
  qint32 pressY = 0;
  QString exportedPath;  // the file chosen for "Exported Profile"
  QString modelFolder;   // data folder/model/, where the copy goes
};
