/*
 * Walks the list of printers once on its own thread and tests an atomic flag between them, so a
 * stop never interrupts a query that is under way.
 */
#include "printer/unreached/USBPrinterFinderThread.h"

#include "printer/PJLControl.h"

USBPrinterFinderThread::USBPrinterFinderThread(QObject* parent) : QThread(parent) {}

USBPrinterFinderThread::~USBPrinterFinderThread()
{
  StopThread();
  wait();
}

// Nothing clears the flag again, so a stopped object would report no printers if restarted.
void USBPrinterFinderThread::StopThread() { stop = true; }

void USBPrinterFinderThread::run()
{
  PJLControl pjl;
  for (const CommunicationInterface<Communication>& printer : pjl.getAllTarvelPrinter()) {
    if (stop) break;
    const QString name = pjl.getUserPrinterName(printer);
    if (name.isEmpty()) continue;
    emit USBPrinter(name, pjl.getSerial(printer));
  }
  emit stopProgress();
}
