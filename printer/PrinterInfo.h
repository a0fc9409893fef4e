#pragma once

#include <memory>

struct PrinterData;

// Reads a printer's cartridges into the program-wide cartridge table. For now no printer
// is ever reached: the table is left as it is and every read reports failure.
class PrinterInfo {
public:
  PrinterInfo();
  ~PrinterInfo();
  PrinterInfo(const PrinterInfo&) = delete;
  PrinterInfo& operator=(const PrinterInfo&) = delete;

  // True when the table was filled from the printer; always false for now.
  bool setFilamentData(PrinterData* printer);

private:
  std::unique_ptr<PrinterData> ownPrinter;  // a record of its own that no operation reads
};
