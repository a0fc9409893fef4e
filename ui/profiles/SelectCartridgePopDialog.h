#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SelectCartridgePopDialog;
}

// The modal choice of the cartridge whose profile is imported (mode 0) or exported
// (mode 1; its last entry, "All Cartridge", stands for every cartridge). OK hands the
// chosen index to the window. It deletes itself when closed.
class SelectCartridgePopDialog : public QDialog {
  Q_OBJECT

public:
  SelectCartridgePopDialog(QWidget* parent, int mode);
  ~SelectCartridgePopDialog() override;

private slots:
  void clickOk();

private:
  std::unique_ptr<Ui::SelectCartridgePopDialog> ui;
  int dialogMode;  // 0 import, 1 export; any other value lists nothing and only closes
};
