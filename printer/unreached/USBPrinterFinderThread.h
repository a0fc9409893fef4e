#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// Lists the maker's attached USB printers and reports each that tells its name, with its
// serial number. Stoppable between printers; its destructor stops it and waits.
//
// The program does not reach it. Nothing constructs it; the printer search uses
// findUSBThread. Kept because the printer layer offers it: it is built and tested, so
// it can be put to use without being written again.
class USBPrinterFinderThread : public QThread {
  Q_OBJECT

public:
  explicit USBPrinterFinderThread(QObject* parent = nullptr);
  ~USBPrinterFinderThread() override;

  // Asks the thread to stop before the next printer.
  void StopThread();

signals:
  // A printer found: its name and its serial number.
  void USBPrinter(QString name, QString serial);
  void gotMachine(QString name, QString serial);
  // The search is over, stopped or not.
  void stopProgress();

protected:
  void run() override;

private:
  std::atomic<bool> stop{false};
};
