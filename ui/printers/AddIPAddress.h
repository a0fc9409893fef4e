#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AddIPAddress;
}

class ModelMatchList;

// Adding a network printer by its address. Add checks, in this order, that this
// computer is on a network, that the four fields form an IPv4 address, that the
// address takes a connection on the job port within a second, that the device is one of
// the maker's 3D printers and that this installation has its model; every failed check
// tells the user why and leaves the dialog open. All on the user-interface thread, which
// the network questions block. Its opener decides whether it deletes itself on close.
class AddIPAddress : public QDialog {
  Q_OBJECT

public:
  AddIPAddress(QWidget* parent, ModelMatchList* matchList);
  ~AddIPAddress() override;

  // Re-applies the form's texts.
  void reUI();

signals:
  // The accepted printer; the connection type is always "Network".
  void sigAddMyPrinter(QString connectionType, QString printerName, QString IP, QString model);
  void sigShowMyPrt();

public slots:
  // Empties the fields and shows the dialog without waiting.
  void initForm();
  void clickAdd();
  // True when the printer is accepted; printerName, ipAddress and modelFolder then hold it.
  bool checkIPAddress();
  // Reports the accepted printer and closes.
  void showMyPrinters();

protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  // A dotted address typed or pasted into a field fills that field and the ones after
  // it, one number each; a field alone keeps at most three characters.
  void spreadAddress(int field, const QString& text);

  std::unique_ptr<Ui::AddIPAddress> ui;
  QString printerName;  // the accepted printer's user-given name
  QString ipAddress;    // its address, rebuilt from the four fields
  QString modelFolder;  // its printer-model folder
  int pressX = 0;       // last mouse press, dialog coordinates
  int pressY = 0;
  ModelMatchList* matchList;  // owned by the main window
};
