#pragma once

#include "common/CommonDef.h"

// A USB device that could not be opened as a printer transport. The message is a fixed
// text that names the failed step; the device finder prints it and skips the device.
class USBException : public CommonDef::Excpetion {
public:
  explicit USBException(const char* message) : message(message) {}
  const char* GetMessage() const override { return message; }

private:
  const char* message;  // a string literal, never freed
};
