#pragma once

#include "common/CommonDef.h"

// An asynchronous USB transfer that could not be started, or that ended on a halted or
// vanished pipe. The message is a fixed text naming the direction.
//
// The program does not reach it. Only USBAsyncConnection throws it. Kept because the
// printer layer offers it: it is built and tested, so it can be put to use without
// being written again.
class USBAsyncException : public CommonDef::Excpetion {
public:
  explicit USBAsyncException(const char* message) : message(message) {}
  const char* GetMessage() const override { return message; }

private:
  const char* message;  // a string literal, never freed
};
