#pragma once

#include "common/LogCategories.h"

#include <cstdio>

// The lines a library reports while it works (a model loaded, a stage's time, a profile
// read), each under its library's logging category: written only while that category's
// debug lines are enabled (QT_LOGGING_RULES), so that a normal run prints nothing. They
// all pass through here so that a caller whose standard output carries its own results
// (the headless driver, the benchmarks) can send them to another stream or drop them,
// without touching file descriptors.
void diagnostic(const QLoggingCategory& category, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The failures the program reports on standard error (a file that cannot be read or
// written, a step out of memory): the same road, to its own stream, so that a caller can
// redirect them apart from the progress lines.
void diagnosticError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sends later diagnosticError() lines to `stream` (nullptr drops them) and returns the
// previous stream. Standard error until changed.
std::FILE* setDiagnosticErrorStream(std::FILE* stream);

// Sends later diagnostics to `stream` (nullptr drops them) and returns the previous
// stream. Standard output until changed.
std::FILE* setDiagnosticStream(std::FILE* stream);

// Redirects diagnostics while it lives.
class ScopedDiagnosticStream {
public:
  explicit ScopedDiagnosticStream(std::FILE* stream) : previous(setDiagnosticStream(stream)) {}
  ~ScopedDiagnosticStream() { setDiagnosticStream(previous); }
  ScopedDiagnosticStream(const ScopedDiagnosticStream&) = delete;
  ScopedDiagnosticStream& operator=(const ScopedDiagnosticStream&) = delete;

private:
  std::FILE* previous;
};
