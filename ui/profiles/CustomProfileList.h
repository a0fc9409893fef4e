#pragma once

#include "common/Generals.h"
#include "profile/CustomProfileListReader.h"

#include <QDialog>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <vector>

namespace Ui {
class CustomProfileList;
}

// The "Custom Profile List" dialog: the current printer model's custom profiles in a
// Name / Description table, with New, Edit, Delete and in-place description changes.
// Deletions and descriptions are made on the list as read and reach the disk, with the
// removal of the deleted profiles' key files, only on Apply or OK. Modal; it deletes
// itself when closed.
class CustomProfileList : public QDialog {
  Q_OBJECT

public:
  explicit CustomProfileList(QWidget* parent);
  ~CustomProfileList() override;

  // True when fileLocation is the plain name of a file in the model folder, the list
  // reader's rule for custom entries. Only such files are read, written or removed for a
  // custom profile.
  static bool isCustomFileName(const QString& fileLocation);

  void showXmlList();
  void deleteProfile(std::vector<int> rows);
  void deleteFile(int row);
  void setUI();

private slots:
  void ViewAddProfileList();
  void saveProfileList();
  void listBtn_delete_clicked();
  void listBtn_edit_clicked();
  void listBtn_OK_clicked();
  void SetEnabledApplyButton(bool enabled);
  bool onDataChanged(int row, int column);
  void resetProfileList();
  void blockColumn(int row, int column);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  // Reads the custom list from the disk; false when it could not be read or parsed.
  bool readList();
  // The profile elements behind the table rows, in row order.
  std::vector<QDomElement> profileElements();
  void rebuildEntries();
  void showAlert(const QString& text);

  Ui::CustomProfileList* ui;
  CustomProfileListReader reader;              // paths and the custom list as last read
  bool listReadable = false;                   // the last read parsed; only then is the list written
  std::vector<Generals::ProfileList> entries;  // row i of the table is entry i
  QStringList deletionQueue;                   // key files of profiles deleted since the last save
  bool filling = false;                        // the table is being refilled; cell changes are not edits
  bool pendingDeletion = false;                // New saves first
  int pressX = 0;                              // last mouse-press point, dialog coordinates
  int pressY = 0;
};
