#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class MyPrinters;
}

class ModelMatchList;

// The user's printer list. For now it shows an empty list with a Close button; it
// deletes itself when closed and never reports a printer.
class MyPrinters : public QDialog {
  Q_OBJECT

public:
  MyPrinters(QWidget* parent, ModelMatchList* matchList);
  ~MyPrinters() override;

  QString currentPrinterAddress;  // the window's current printer, set before showMyPrinters

signals:
  // The printer the user confirmed; mind the order: address second, name third.
  void sigSelectPrinter(QString connectionType, QString ip, QString printerName, QString model);

public slots:
  // Shows the dialog without waiting.
  void showMyPrinters();
  // Would add a printer row; the empty list takes none for now.
  void addCompWithCheck(QString connectionType, QString printerName, QString ip, QString model, QString defaultYN);

private:
  std::unique_ptr<Ui::MyPrinters> ui;
};
