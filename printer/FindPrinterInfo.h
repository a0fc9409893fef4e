#pragma once

#include "printer/PrinterData.h"

#include <QString>
#include <QThread>

#include <atomic>

class PrinterInfo;
class PrinterStateHost;
class QWidget;

// The printer-state thread that the window starts whenever a printer is chosen: it resets
// the cartridge table, reads the printer's cartridges into it and reports one line per
// cartridge with its remaining level. A network printer is first probed on its job port;
// a USB printer is asked over USB only, its serial number never being taken for a host.
// It deletes itself when it has finished; its signals reach receivers on the interface
// thread queued, in order.
class FindPrinterInfo : public QThread {
  Q_OBJECT

public:
  // mainWindow is the window that starts the thread (the thread has no Qt parent); host
  // is its side whose current printer is read. Without a host there is no printer and
  // every cartridge reads unknown. The record is copied here, on the constructing thread.
  FindPrinterInfo(QWidget* mainWindow, PrinterStateHost* host);

  // Remaining filament in tenths of full, rounded half up twice as the printer's own
  // display does (first to a per cent, then to tenths); 0 when total is 0, negative when
  // more than the total was used.
  static int remainLevel(int total, int used);

  // The window is going or another printer was chosen: every probe still to come or
  // waiting for the printer gives up at once (within 50 ms) and the thread ends without
  // touching the cartridge table again or reporting. Any thread may call it; join with
  // wait().
  void abandon();

signals:
  // One cartridge line: index, remaining level 0 to 10, colour "r,g,b", material.
  void sig_addFilaInfo(int idx, int filaRemainCnt, QString rgb, QString material);
  // The window's cartridge lines are to be removed.
  void sig_deleteFilaInfo();

protected:
  void run() override;

private:
  bool reachable() const;

  bool hasPrinter = false;        // the window named a printer
  PrinterData printer;            // the window's choice when the thread was made
  PrinterInfo* reader = nullptr;  // the window's reader; null: a reader of the thread's own
  std::atomic<bool> abandoned{false};
};
