#pragma once

#include "common/ProgressIndicator.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AddIPAddress;
}

class ModelMatchList;
class PrinterAddressQuery;

// Adding a network printer by its address. Add checks, in this order, that this
// computer is on a network, that the four fields form an IPv4 address, that the
// address takes a connection on the job port (as long as a print job waits for it),
// that the device answers and is one of the maker's 3D printers and that this
// installation has its model; every failed check tells the user why and leaves the
// dialog open. The network questions run on a thread of their own while a spinner
// turns; the dialog keeps answering, and Cancel stops the questions and gives the fields
// back. Its opener decides whether it deletes itself on close.
class AddIPAddress : public QDialog {
  Q_OBJECT

public:
  AddIPAddress(QWidget* parent, ModelMatchList* matchList);
  ~AddIPAddress() override;

  // Re-applies the form's texts.
  void reUI();
  // The printer is being asked: the fields and Add wait, Cancel stops the asking.
  bool isAsking() const;

signals:
  // The accepted printer; the connection type is always "Network".
  void sigAddMyPrinter(QString connectionType, QString printerName, QString IP, QString model);
  void sigShowMyPrt();

public slots:
  // Empties the fields and shows the dialog without waiting.
  void initForm();
  void clickAdd();
  // The checks of this computer and the fields; when they pass, starts asking the
  // printer and returns true. The answer comes to answered().
  bool checkIPAddress();
  // Reports the accepted printer and closes.
  void showMyPrinters();
  // Cancel: stops asking the printer and gives the fields back; when nothing is being
  // asked, closes the dialog.
  void clickCancel();
  // Escape and the title bar's close button stop any asking first.
  void reject() override;

private slots:
  // The printer's answers are in: accepted, or the user is told why not.
  void answered();

protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  // A dotted address typed or pasted into a field fills that field and the ones after
  // it, one number each; a field alone keeps at most three characters.
  void spreadAddress(int field, const QString& text);
  // Starts the network questions about address on their own thread.
  void startAsking(const QString& address);
  // Abandons the questions under way and joins their thread (about 50 ms at most).
  void stopAsking();
  // The fields, Add, the spinner and the status line for asking, or for typing.
  void showAsking(bool asking, const QString& address = QString());

  std::unique_ptr<Ui::AddIPAddress> ui;
  std::unique_ptr<PrinterAddressQuery> query;  // the questions under way, if any
  ProgressIndicator spinner;                   // turns while the printer is asked
  QString printerName;  // the accepted printer's user-given name
  QString ipAddress;    // its address, rebuilt from the four fields
  QString modelFolder;  // its printer-model folder
  int pressX = 0;       // last mouse press, dialog coordinates
  int pressY = 0;
  ModelMatchList* matchList;  // owned by the main window
};
