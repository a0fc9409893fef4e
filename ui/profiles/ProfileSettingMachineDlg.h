#pragma once

#include <QDialog>

// The printer settings dialog; it shows only a Close button for now and changes
// neither the printer model record nor the stored e-mail settings. It deletes itself
// when closed.
class ProfileSettingMachineDlg : public QDialog {
  Q_OBJECT

public:
  explicit ProfileSettingMachineDlg(QWidget* parent);
  ~ProfileSettingMachineDlg() override;
};
