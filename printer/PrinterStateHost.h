#pragma once

#include "printer/PrinterData.h"

class PrinterInfo;

// What the cartridge-state thread needs of the window that starts it: the chosen printer
// and the window's cartridge reader. The window implements it and hands it to each thread
// it starts. Both are asked on the thread that constructs
// FindPrinterInfo (the interface thread), never from the worker.
class PrinterStateHost {
public:
  virtual ~PrinterStateHost();

  // A copy of the printer chosen now.
  virtual PrinterData currentPrinterRecord() const = 0;
  // The window's reader; it must outlive every FindPrinterInfo the window starts
  // (the window waits for them before it goes). Null: the thread uses a reader of its own.
  virtual PrinterInfo* currentPrinterInfo() = 0;
};
