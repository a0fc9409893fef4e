/*
 * Stores the prefixed text, so GetMessage()'s pointer lives with the exception.
 */
#include "common/MutexException.h"

MutexException::MutexException(const std::string& detail) : message("Error from GlobalMutex::" + detail) {}

const char* MutexException::GetMessage() const { return message.c_str(); }
