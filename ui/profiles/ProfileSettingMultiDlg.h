#pragma once

#include <QDialog>

// The advanced-mode profile dialog; it shows only a Close button for now and changes
// no profile. Application-modal; it deletes itself when closed.
class ProfileSettingMultiDlg : public QDialog {
  Q_OBJECT

public:
  explicit ProfileSettingMultiDlg(QWidget* parent);
  ~ProfileSettingMultiDlg() override;

signals:
  // Declared for the window's use; nothing emits it.
  void focusChanged(bool);
};
