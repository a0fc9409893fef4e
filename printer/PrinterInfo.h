#pragma once

#include <atomic>
#include <memory>

struct PrinterData;

// Reads a printer's cartridges into the program-wide cartridge table, over SNMP for a
// network printer and by PJL inquiries for a USB printer. Runs on whatever thread calls
// it; the table takes care of its own locking. The window keeps one for the life of the
// window, with a printer record of its own.
class PrinterInfo {
public:
  PrinterInfo();
  ~PrinterInfo();
  PrinterInfo(const PrinterInfo&) = delete;
  PrinterInfo& operator=(const PrinterInfo&) = delete;

  // Whether a network printer's job port is tried before its cartridges are asked. A
  // caller that knows the printer answers skips it: every connection to the job port is
  // one the printer takes for a job, an empty one here.
  enum class PortCheck { First, Skip };

  // True when the table was filled from the printer. An unreachable network printer, one
  // whose SNMP agent does not answer, a USB printer that is not attached or refuses the
  // report, a null record or another connection type give false and leave the table as
  // it was. A set `abandon` (a Cancel, a thread being stopped) ends the network
  // printer's waits within 50 ms and leaves the table as it was.
  bool setFilamentData(PrinterData* printer, const std::atomic<bool>* abandon = nullptr,
                       PortCheck port = PortCheck::First);

private:
  bool setNetworkFilamentData(const PrinterData& printer, const std::atomic<bool>* abandon, PortCheck port);
  bool setUsbFilamentData(const PrinterData& printer);

  std::unique_ptr<PrinterData> ownPrinter;  // a printer record of its own, made and freed with it; nothing reads it
};
