#pragma once

#include "common/ProgressIndicator.h"

#include <QDialog>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class AddMyPrinter;
}

class ModelMatchList;
class QLabel;
class QTreeWidgetItem;
class findUSBThread;
class searchIPThread;

// The printer search. In "Network" mode eight threads ask every address of this
// computer's subnet (at most a /16, nearest third octets first) whether one of the
// maker's printers is there; in "USB" mode one thread lists the attached USB printers.
// Printers appear as rows while the search goes on; Add (or a double click) reports the
// chosen one. Closing the dialog, by any means, stops the workers and waits for them.
class AddMyPrinter : public QDialog {
  Q_OBJECT

public:
  AddMyPrinter(QWidget* parent, ModelMatchList* matchList);
  ~AddMyPrinter() override;

  // The subnet a network search probes, for a caller that knows it: host and the
  // subnet's prefix length (narrowed to 16 when wider). Without it the search takes this
  // computer's address and the netmask of its interface.
  void setSearchRange(const QHostAddress& host, int prefixLength);
  // Starts the search in the current mode and shows the dialog without waiting.
  void findMyPrinters();
  // The scan threads of the current network search.
  const QList<searchIPThread*>& searchThreads() const { return threads; }
  // True while the spinner turns: some worker of the search has not finished.
  bool isSearching() const { return spinner.isAnimated(); }
  // The search has ended without finding a printer, and the dialog says so.
  bool saysNoneFound() const;
  // Re-applies the form's texts.
  void reUI();

signals:
  // The chosen printer; IP holds the serial number in "USB" mode.
  void sigAddMyPrinter(QString connectionType, QString printerName, QString IP, QString model);
  // The user chose to add a printer by its address instead.
  void sigShowAddIP();
  void sigShowMyPrt();
  void labelClicked();

public slots:
  // Keeps the mode ("Network" or "USB") and starts the search.
  void showAddMyPrinter(QString connectionType);
  void showAddNetPrinter();
  void showAddUSBPrinter();
  // A printer found: name, address (or serial number), model folder.
  void addComp(QString a, QString b, QString c);
  void click_action(QTreeWidgetItem* tree, int a);
  void clickAdd();
  // Reports the current row, unless its model has no profiles here.
  void showMyPrinters();
  void showAddIPAddress();
  void clickCancel();
  void clickClose();
  // Asks the scan threads to stop after their current probe.
  void threadStop();
  bool threadIsRunning();
  // A worker has finished; the spinner stops with the last one.
  void stopAni();

protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  // Stops every worker of the search and waits for it; its late reports are dropped.
  void stopAndJoin();

  QList<searchIPThread*> threads;  // the scan threads of the current network search; owned
  QString connectionType;          // the mode: "Network" or "USB"
  std::unique_ptr<Ui::AddMyPrinter> ui;
  QHostAddress hostAddress;   // the address the network search starts from
  ProgressIndicator spinner;  // turns while the search runs
  int pressX = 0;             // last mouse press, dialog coordinates
  int pressY = 0;
  const int nameColumn = 0;
  const int modelColumn = 1;
  const int addressColumn = 2;
  QWidget* parentWidget;               // the opener, parent of the no-network message
  ModelMatchList* matchList;           // owned by the main window; shared read-only with the workers
  int prefixLength = 0;                // of the subnet searched; 0 until known
  bool rangeGiven = false;             // the caller set the range
  findUSBThread* usbThread = nullptr;  // the worker of a USB search; owned
  int startedWorkers = 0;              // workers of the current search
  int endedWorkers = 0;                // of those, the ones that reported their end
  QLabel* noneFound = nullptr;         // over the empty list: the search found no printer
};
