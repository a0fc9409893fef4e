#include "common/Diagnostics.h"

#include <atomic>
#include <cstdarg>

namespace {

// Null until first set, meaning standard output (stdout is not a constant expression).
std::atomic<std::FILE*> target{nullptr};
std::atomic<bool> targetSet{false};

}  // namespace

std::FILE* setDiagnosticStream(std::FILE* stream)
{
  std::FILE* previous = targetSet.exchange(true) ? target.load() : stdout;
  target.store(stream);
  return previous;
}

void diagnostic(const char* format, ...)
{
  std::FILE* stream = targetSet.load() ? target.load() : stdout;
  if (!stream) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(stream, format, args);
  va_end(args);
}
