#pragma once

#include "profile/MachineData.h"

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QLineEdit;
class WindowHost;

namespace Ui {
class ProfileSettingMachineDlg;
}

// The "Printer Setting" dialog: shows the current printer model's build size, nozzles
// and heated bed, lets the user switch to another installed model, set whether the
// origin is the bed centre, and enter the e-mail recipients and check count that the
// G-code start block carries. Modeless; it deletes itself when closed and then stores
// the e-mail values.
class ProfileSettingMachineDlg : public QDialog {
  Q_OBJECT

public:
  // host is the window (the parent) whose settings and printer model the dialog changes;
  // null: the settings store is used directly and a model change reaches no window.
  ProfileSettingMachineDlg(QWidget* parent, WindowHost* host);
  ~ProfileSettingMachineDlg() override;

  void LoadSettingValue();
  // Commits the dialog. False, with nothing of the printer-model record changed, when the
  // recipients fail their check.
  bool SaveSettingValue();
  void SetConnectControlforApplyButton();
  // Selects the model whose folder is named `model`; nothing when there is none.
  void changeModel(QString model);
  void setModelEnabled(bool enabled);

  // `text` split at `separator`: leading blanks are removed from every token; a
  // separator at either end or next to another adds no token, blanks between two
  // separators an empty one.
  static std::vector<std::string> stringSplit(std::string text, char separator);
  // True when the whole of `address` is one e-mail address.
  static bool validateEmailSingleAddress(QString address);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

public slots:
  void accept() override;
  void cancel();
  void UpdateData();
  void machineWarning(int state);
  bool validateLineEdit(QLineEdit* edit);
  bool validateLineEdit();
  bool validateEmailString();
  void machineChanged(int index);
  void comboBox_machineList_changed(int index);
  void SetEnabledApplyButton();
  void SetDisabledApplyButton();

private:
  void showAlert(const char* key);
  void showModelFacts(const MachineData& data);
  void setEmailEnabled(bool enabled);

  WindowHost* host;       // the main window; null without one or once it is destroyed
  QString storedAddress;  // "emailAddress": as read at opening, then as last saved
  int storedCount = 0;    // "emailCount": as read at opening, then as last saved
  Ui::ProfileSettingMachineDlg* ui;
  MachineData* machine;  // Profile::machineProfile
  MachineData working;   // the record the dialog edits; a model change reads into it
  int pressX = 0;        // last mouse-press point, dialog coordinates
  int pressY = 0;
};
