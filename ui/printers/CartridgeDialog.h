#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CartridgeDialog;
}

// The cartridge information dialog. For now it shows an empty dialog with a Close
// button; it neither reads the printer nor changes the cartridge table.
class CartridgeDialog : public QDialog {
  Q_OBJECT

public:
  // Sends customColorChanged() to the parent's refreshFilaInfo() when the parent has
  // that slot.
  explicit CartridgeDialog(QWidget* parent);
  ~CartridgeDialog() override;

signals:
  // The custom cartridge colours or their switch changed.
  void customColorChanged();

private:
  std::unique_ptr<Ui::CartridgeDialog> ui;
};
