#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class PrinterStateHost;
class WindowHost;

namespace Ui {
class CartridgeDialog;
}

// The cartridge information dialog: one row per cartridge of the printer model with its
// title, a ten-segment bar of the remaining filament, the material and a button that
// picks the cartridge's custom colour, and the switch between reported and custom
// colours. On opening it reads the chosen printer when that printer is of the current
// model. A chosen colour is stored at once; the switch only on OK. It deletes itself
// when closed.
class CartridgeDialog : public QDialog {
  Q_OBJECT

public:
  // host is the main window and printers its chosen printer; without both the dialog
  // shows the cartridge table without reading a printer.
  CartridgeDialog(QWidget* parent, WindowHost* host, PrinterStateHost* printers);
  ~CartridgeDialog() override;

  // Rebuilds every row from the cartridge table.
  void refreshContents();
  // Empties the cartridge frame.
  void deleteFilaInfo();
  // Adds the row of cartridge index with level coloured segments (0 to 10).
  void addFilaInfo(int index, int level, QString material);

signals:
  // OK was pressed: the custom-colour switch may have changed.
  void customColorChanged();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private slots:
  void clickedColorSetting();
  void clickedOK();
  void stateChanged_usingCustomColor();

private:
  WindowHost* mainWindow = nullptr;  // the main window; null without one
  std::unique_ptr<Ui::CartridgeDialog> ui;
  int pressX = 0;  // where the mouse button went down, dialog coordinates
  int pressY = 0;
};
