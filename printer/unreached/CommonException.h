#pragma once

#include "common/CommonDef.h"

// A printer object that cannot do its work at all, such as a sender without a printer.
//
// The program does not reach it. Only the USBPrinterSender constructor throws it. Kept
// because the printer layer offers it: it is built and tested, so it can be put to use
// without being written again.
class CommonException : public CommonDef::Excpetion {
public:
  explicit CommonException(const char* message) : message(message) {}
  ~CommonException() override = default;
  const char* GetMessage() const override { return message; }

private:
  const char* message;  // a string literal, never freed
};
