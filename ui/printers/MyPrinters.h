#pragma once

#include "ui/printers/PrinterListFile.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class MyPrinters;
}

class ModelMatchList;
class QModelIndex;
class QTreeWidgetItem;

// The user's printer list: chooses the printer jobs go to, marks the default printer,
// renames and deletes printers, and opens the printer search and adding by address.
// The rows are a working copy of myPrinters.ini in the data folder (five lines per
// printer: type, name, model folder, address, "Y"/"N" default), saved only on OK or on
// a double click that chooses a printer.
class MyPrinters : public QDialog {
  Q_OBJECT

public:
  MyPrinters(QWidget* parent, ModelMatchList* matchList);
  ~MyPrinters() override;

  // Per printer, in row order: type, name, model folder, address, then "Y" when its
  // Default box is ticked, else "N".
  QList<QString> getComp();
  // True when a row holds ip exactly, which becomes the current row; otherwise false,
  // and hasDefault tells whether any row is ticked as default.
  bool checkDup(QString ip);
  // Re-applies the form's texts.
  void reUI();

  QString currentPrinterAddress;  // the window's current printer, set before showMyPrinters

signals:
  // The printer the user confirmed; mind the order: address second, name third. Four
  // empty texts when none was chosen.
  void sigSelectPrinter(QString connectionType, QString ip, QString printerName, QString model);
  void labelClicked();

public slots:
  // Loads the file and shows the dialog without waiting, on the current printer's row;
  // then names each printer of the file that the list had to leave out.
  void showMyPrinters();
  void loadFile();
  // Replaces the file with the rows. A file that could not be read when the list was
  // loaded is first set aside, so a save never destroys printers the list did not show.
  void saveFile();
  // Appends a row as given, without checks; only a name longer than the file holds is cut.
  void addComp(QString connectionType, QString printerName, QString ip, QString model, QString defaultYN);
  // Refuses an address already listed, and a printer whose values the list file cannot
  // hold; the first printer of a list without a default becomes the default.
  void addCompWithCheck(QString connectionType, QString printerName, QString ip, QString model, QString defaultYN);
  void addMyPrinterComp(QString connectionType, QString printerName, QString IP, QString model);
  // Emits the current row's printer, or four empty texts after telling the user.
  void selectPrinter();
  void clickedOkPre();
  void clickedOK();
  void doubleClickAction(QTreeWidgetItem* tree, int col);
  void clickAction(QTreeWidgetItem* tree, int col);
  // A ticked Default box clears every other.
  void itemDataChanged(const QModelIndex& itm, const QModelIndex& ind);
  void showAddNetPrinter();
  void showAddUSBPrinter();
  void showFindIPPrinter();

protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  bool isDefault(int row) const;
  // Moves a file that failed to load out of the way; false when it had to stay.
  bool setAsideUnreadFile(const QString& path);

  std::unique_ptr<Ui::MyPrinters> ui;
  int defaultRow = 0;                                  // the row made current when the list is shown
  bool hasDefault = false;                             // set by checkDup: some row is ticked as default
  const int fieldCount = PrinterListFile::fieldCount;  // values per printer in the file, columns saved per row
  const int typeColumn = 0;
  const int nameColumn = 1;
  const int modelColumn = 2;
  const int ipColumn = 3;
  const int defaultColumn = 4;
  const int deleteColumn = 5;
  int pressX = 0;  // last mouse press, dialog coordinates
  int pressY = 0;
  ModelMatchList* matchList;  // owned by the main window; handed to the add dialogs
  bool fileUnread = false;    // the file exists but did not load; the next save keeps it
  QList<PrinterListFile::LeftOut> leftOut;  // printers of the file the list cannot hold
  bool buildingRow = false;   // addComp is filling a row: its tick is no user's choice
};
