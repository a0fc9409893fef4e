#pragma once

#include "common/CommonDef.h"

// A printer object that cannot do its work at all, such as a sender without a printer.
class CommonException : public CommonDef::Excpetion {
public:
  explicit CommonException(const char* message) : message(message) {}
  ~CommonException() override = default;
  const char* GetMessage() const override { return message; }

private:
  const char* message;  // a string literal, never freed
};
