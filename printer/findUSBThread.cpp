/*
 * The search runs once, start to finish, on the worker thread and reports through signals;
 * stopProgress follows even when nothing was found.
 */
#include "printer/findUSBThread.h"

#include "printer/PJLControl.h"
#include "printer/PrinterData.h"

findUSBThread::findUSBThread(ModelMatchList* list) : matchList(list) {}

// Qt aborts when a running QThread is destroyed, so run() must have returned first.
findUSBThread::~findUSBThread() { wait(); }

void findUSBThread::run()
{
  PJLControl control;
  std::vector<CommunicationInterface<Communication>> printers = control.getAllTarvelPrinter(false);
  for (const CommunicationInterface<Communication>& printer : printers) {
    if (!printer.hasTransport()) continue;
    const PrinterData record = control.getPrinterInfo(printer, matchList);
    if (!record.printerName.isEmpty()) emit gotMachine(record.printerName, record.address, record.modelFolder);
  }
  emit stopProgress();
  printers.clear();
}
