#pragma once

// Where a printer object sends job bytes.
//
// The program does not reach it. Its only kind, USBPrinterSender, is made only by
// USBPrinter::GetPrinterSender. Kept because the printer layer offers it: it is built
// and tested, so it can be put to use without being written again.
class Sender {
public:
  virtual ~Sender() = default;
  // True when all length bytes went out.
  virtual bool WriteDataToPrinter(const char* data, int length) = 0;
};
