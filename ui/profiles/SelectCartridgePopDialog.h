#pragma once

#include <QDialog>

#include <memory>

class WindowHost;

namespace Ui {
class SelectCartridgePopDialog;
}

// The modal choice of the cartridge whose profile is imported (mode 0) or exported
// (mode 1; its last entry, "All Cartridge", stands for every cartridge). OK hands the
// chosen index to the window. It deletes itself when closed.
class SelectCartridgePopDialog : public QDialog {
  Q_OBJECT

public:
  // host is the window whose import or export OK starts.
  SelectCartridgePopDialog(QWidget* parent, int mode, WindowHost& host);
  ~SelectCartridgePopDialog() override;

private slots:
  void clickOk();

private:
  std::unique_ptr<Ui::SelectCartridgePopDialog> ui;
  int dialogMode;  // 0 import, 1 export; any other value lists nothing and only closes
  WindowHost& host;
};
