#include "printer/PrinterInfo.h"

#include "printer/PrinterData.h"

PrinterInfo::PrinterInfo() : ownPrinter(std::make_unique<PrinterData>()) {}

PrinterInfo::~PrinterInfo() = default;

bool PrinterInfo::setFilamentData(PrinterData* /*printer*/)
{
  return false;
}
