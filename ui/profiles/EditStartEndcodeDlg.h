#pragma once

#include <QDialog>

namespace Ui {
class EditStartEndcodeDlg;
}

// Edits the start and end G-code of the current printer model in place in
// Profile::machineProfile; nothing is written to a file. The constructor runs the dialog
// application-modal and returns once it is closed.
class EditStartEndcodeDlg : public QDialog {
  Q_OBJECT

public:
  explicit EditStartEndcodeDlg(QWidget* parent);
  ~EditStartEndcodeDlg() override;

public slots:
  void accept() override;
  void UpdateData();
  void LoadSettingValue();
  void SaveSettingValue();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  Ui::EditStartEndcodeDlg* ui;
  int pressX = 0;  // last mouse-press point, dialog coordinates
  int pressY = 0;
};
