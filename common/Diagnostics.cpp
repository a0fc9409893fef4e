/*
 * Writes printf-style messages to two replaceable streams, one for category-gated diagnostics and
 * one for errors; a null stream drops its messages. Each setter returns the previous stream, so
 * that a caller can restore it.
 */
#include "common/Diagnostics.h"

#include <atomic>
#include <cstdarg>

namespace {

// Made on first use, since stdout is no constant a global could start from.
std::atomic<std::FILE*>& target()
{
  static std::atomic<std::FILE*> stream{stdout};
  return stream;
}

std::atomic<std::FILE*>& errorTarget()
{
  static std::atomic<std::FILE*> stream{stderr};
  return stream;
}

void writeTo(std::FILE* stream, const char* format, va_list args)
{
  if (stream) std::vfprintf(stream, format, args);
}

}  // namespace

std::FILE* setDiagnosticStream(std::FILE* stream) { return target().exchange(stream); }

std::FILE* setDiagnosticErrorStream(std::FILE* stream) { return errorTarget().exchange(stream); }

void diagnostic(const QLoggingCategory& category, const char* format, ...)
{
  // Checked before any formatting, so a disabled category costs little; the arguments themselves
  // are still evaluated by the caller.
  if (!category.isDebugEnabled()) return;
  va_list args;
  va_start(args, format);
  writeTo(target().load(), format, args);
  va_end(args);
}

void diagnosticError(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  writeTo(errorTarget().load(), format, args);
  va_end(args);
}
