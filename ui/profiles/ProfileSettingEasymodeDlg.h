#pragma once

#include <QDialog>

// The easy-mode profile dialog; it shows only a Close button for now and changes no
// profile or preset. Application-modal; it deletes itself when closed.
class ProfileSettingEasymodeDlg : public QDialog {
  Q_OBJECT

public:
  explicit ProfileSettingEasymodeDlg(QWidget* parent);
  ~ProfileSettingEasymodeDlg() override;
};
