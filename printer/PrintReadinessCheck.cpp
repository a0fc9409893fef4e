#include "printer/PrintReadinessCheck.h"

#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "printer/PJLControl.h"
#include "printer/PrinterInfo.h"
#include "profile/CartridgeInfo.h"

#include <QStringList>

namespace {

const int reachTimeoutMs = 7000;

}  // namespace

PrintReadinessCheck::PrintReadinessCheck(const PrinterData& printer, bool modelMatches, PrinterInfo* reader)
    : QThread(nullptr), printer(printer), modelMatches(modelMatches), reader(reader)
{
}

PrintReadinessCheck::~PrintReadinessCheck()
{
  abandon();
  wait();
}

bool PrintReadinessCheck::statusTakesJob(const QString& status)
{
  return status == QLatin1String("3") || status == QLatin1String("4");
}

void PrintReadinessCheck::run()
{
  const bool network = printer.connectionType == QLatin1String("Network");
  const bool passed = network ? checkNetworkPrinter() : checkUsbPrinter();
  if (!passed || wasAbandoned()) return;
  // The printer's cartridges as they are now, not as the panel last showed them.
  CartridgeInfo::cartInit();
  PrinterData asked = printer;
  if (reader) reader->setFilamentData(&asked, &abandoned);
  if (!wasAbandoned()) reached = Stage::Cartridges;
}

bool PrintReadinessCheck::checkNetworkPrinter()
{
  NetworkConnection connection;
  if (!connection.checkNetwork()) return false;
  reached = Stage::Network;
  if (!connection.checkConnection(printer.address, reachTimeoutMs, &abandoned) || wasAbandoned()) return false;
  reached = Stage::Transport;
  NetworkControl control;
  control.setAbandon(&abandoned);
  status = control.getStatus(printer.address);
  if (wasAbandoned() || !statusTakesJob(status) || !modelMatches) return false;
  reached = Stage::StateAndModel;
  security = control.getSecurityPrint(printer.address);
  return !wasAbandoned();
}

bool PrintReadinessCheck::checkUsbPrinter()
{
  PJLControl pjl;
  const CommunicationInterface<Communication> transport = pjl.getSelectPrinter(printer.address, false);
  if (!transport.hasTransport()) return false;
  reached = Stage::Transport;
  const QStringList answers = pjl.getPJLValue(
      transport, QStringList{QStringLiteral("PRINTONLINE"), QStringLiteral("FILAMATERIAL"), QStringLiteral("FILAUSED"),
                             QStringLiteral("FILALENGTH")});
  if (answers.size() != 4 || wasAbandoned()) return false;
  reached = Stage::Answers;
  // PRINTONLINE answers "Y" or "N"; read as the printer's state, as the status inquiry
  // does, so that an online USB printer can print.
  status = PJLControl::statusOfOnlineAnswer(answers.first().trimmed());
  if (!statusTakesJob(status) || !modelMatches) return false;
  reached = Stage::StateAndModel;
  security = pjl.getSecurityPrint(transport);
  return !wasAbandoned();
}
