#pragma once

#include "printer/Communication.h"
#include "printer/CommunicationInterface.h"

#include <QString>
#include <QStringList>

// Questions to a USB printer by PJL inquiry. For now no USB device is opened: no printer
// is ever found and every inquiry comes back empty.
class PJLControl {
public:
  // The attached printer whose serial number is serial; a handle without transport for now.
  CommunicationInterface<Communication> getSelectPrinter(QString serial, bool unused = false);
  // The printer's answer to one inquiry; empty for now.
  QString getPJLValue(CommunicationInterface<Communication> transport, QString variable);
  // One answer per name, in order; one empty text per name for now.
  QStringList getPJLValue(CommunicationInterface<Communication> transport, QStringList variables);
  // The security-print flag, a comma and the digest; the off value "0,0000" for now.
  QString getSecurityPrint(CommunicationInterface<Communication> transport);
};
