#pragma once

#include "common/CommonDef.h"

#include <string>

// Failure of a GlobalMutex; the message names the mutex class and the failed step.
class MutexException : public CommonDef::Excpetion {
public:
  explicit MutexException(const std::string& detail);
  const char* GetMessage() const override;

private:
  std::string message;  // "Error from GlobalMutex::" and the detail
};
