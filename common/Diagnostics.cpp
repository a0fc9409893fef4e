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

}  // namespace

std::FILE* setDiagnosticStream(std::FILE* stream) { return target().exchange(stream); }

void diagnostic(const char* format, ...)
{
  std::FILE* stream = target().load();
  if (!stream) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(stream, format, args);
  va_end(args);
}
