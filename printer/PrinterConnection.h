#pragma once

#include "printer/NetworkControl.h"

#include <QString>

// One printer as the checks before a print and the print job reach it: by its address,
// and, for a network printer, through the SNMP questions asked of it. Whether the printer
// has fallen silent is decided here, once for every kind of connection.
class PrinterConnection {
public:
  explicit PrinterConnection(const QString& address) : address(address) {}
  virtual ~PrinterConnection();
  PrinterConnection(const PrinterConnection&) = delete;
  PrinterConnection& operator=(const PrinterConnection&) = delete;

  const QString address;  // IPv4 address, or the serial number of a USB printer

  // True once the printer let an SNMP question go unanswered: its answers since are
  // stand-ins, which nothing may judge, and the user is told that it does not answer. A
  // USB printer's missing answer is an answer of its own (state "2"), never silence.
  bool silent() const { return snmp && snmp->notAnswering(address); }

protected:
  // A network connection names the control it asks through; null for USB.
  void asksThrough(const NetworkControl* control) { snmp = control; }

private:
  const NetworkControl* snmp = nullptr;
};
