#pragma once

#include "printer/Communication.h"
#include "printer/CommunicationInterface.h"
#include "printer/unreached/Sender.h"

#include <QString>

// Sends job bytes to one attached USB printer, found by its serial number when the sender
// is made; it keeps that printer's transport for its whole life.
//
// The program does not reach it. Only USBPrinter::GetPrinterSender makes it, and
// nothing constructs a USBPrinter. Kept because the printer layer offers it: it is
// built and tested, so it can be put to use without being written again.
class USBPrinterSender : public Sender {
public:
  // Throws CommonException when no attached printer has this serial number. flag is
  // passed on to the printer lookup, which does not use it.
  USBPrinterSender(const QString& serial, bool flag);

  bool WriteDataToPrinter(const char* data, int length) override;

private:
  CommunicationInterface<Communication> transport;
};
