/*
 * Puts a chain of questions to a printer address on a worker thread: a connection first, then
 * whether the device is supported, its model and its name. A step that fails sets its outcome and
 * ends the run, and the abandon flag, shared with the network calls, ends it early. The results
 * are plain members without a lock, so they are read only after the thread has finished.
 */
#include "ui/printers/PrinterAddressQuery.h"

#include "common/Logger.h"
#include "common/Utilities.h"
#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"

PrinterAddressQuery::PrinterAddressQuery(const QString& address, ModelMatchList* matchList)
    : QThread(nullptr), asked(address), matchList(matchList)
{
}

PrinterAddressQuery::~PrinterAddressQuery()
{
  // The flag goes up before the join, or the join would last as long as the slowest answer. The
  // join itself must come before the members go, since run() still reads them.
  abandon();
  wait();
}

void PrinterAddressQuery::run()
{
  const QString& address = asked;
  // Set first, so that the early returns after giving up need no outcome of their own.
  outcome = Outcome::Abandoned;
  if (!NetworkConnection().checkConnection(address, connectWaitMs, &abandoned)) {
    if (wasAbandoned()) return;
    Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - " << Utilities::OneLine(address)
                          << " Cannot connect to IP address." << std::endl;
    outcome = Outcome::Unreachable;
    return;
  }
  NetworkControl control;
  control.setAbandon(&abandoned);
  const bool supported = control.checkTarvelMachine(address);
  if (wasAbandoned()) return;
  if (!supported) {
    // A device that gave no answer at all is not known to be another maker's.
    if (control.answersReceived() == 0) {
      Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - " << Utilities::OneLine(address)
                            << " does not answer SNMP." << std::endl;
      outcome = Outcome::NoAnswer;
    } else {
      Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - (AddIPAddressMsgD)Unsupported Printer system.."
                            << std::endl;
      outcome = Outcome::NotSupported;
    }
    return;
  }
  const QString model = control.getModel(address, matchList);
  if (wasAbandoned()) return;
  if (model == QLatin1String("No Model")) {
    Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - NoPrinterModelMsg.." << std::endl;
    outcome = Outcome::NoModel;
    return;
  }
  const QString name = control.getUserPrinterName(address);
  if (wasAbandoned()) return;
  Logger::GetInstance() << ">>> AddIPAddress::checkIPAddress() - printerName : " << Utilities::OneLine(name)
                        << std::endl;
  modelFolder = model;
  printerName = name;
  outcome = Outcome::Accepted;
}
