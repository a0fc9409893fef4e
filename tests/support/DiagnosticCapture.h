#pragma once

#include "common/Diagnostics.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <cstdio>

// Reading back what the libraries report through diagnostic().
namespace tavikp::test {

// Everything written to a C stream so far.
inline QByteArray streamContents(std::FILE* stream)
{
  std::fflush(stream);
  std::rewind(stream);
  QByteArray text;
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, stream)) > 0) text.append(block, static_cast<int>(got));
  return text;
}

// The tests run with every library's diagnostic lines on, so that they can read them; a
// test that is about the switches sets its own rules.
inline const char* const everyLibraryOn = "tavikp.*.debug=true";

// Logging rules in force while it lives (e.g. "tavikp.engine.debug=true"; empty: the
// program's defaults, every library's lines off); the tests' own rules afterwards.
class ScopedLoggingRules {
public:
  explicit ScopedLoggingRules(const QString& rules) { QLoggingCategory::setFilterRules(rules); }
  ~ScopedLoggingRules() { QLoggingCategory::setFilterRules(QString::fromLatin1(everyLibraryOn)); }
  ScopedLoggingRules(const ScopedLoggingRules&) = delete;
  ScopedLoggingRules& operator=(const ScopedLoggingRules&) = delete;
};

// Everything written to the diagnostic stream while it lives.
class DiagnosticCapture {
public:
  DiagnosticCapture() : file(std::tmpfile()), scope(file) {}
  ~DiagnosticCapture()
  {
    if (file) std::fclose(file);
  }
  DiagnosticCapture(const DiagnosticCapture&) = delete;
  DiagnosticCapture& operator=(const DiagnosticCapture&) = delete;

  // False when no temporary file could be made; the lines are then dropped.
  bool isOpen() const { return file != nullptr; }
  QByteArray text() const { return file ? streamContents(file) : QByteArray(); }

private:
  std::FILE* file;
  ScopedDiagnosticStream scope;
};

// Everything written to the failure stream (diagnosticError) while it lives.
class DiagnosticErrorCapture {
public:
  DiagnosticErrorCapture() : file(std::tmpfile()), previous(setDiagnosticErrorStream(file)) {}
  ~DiagnosticErrorCapture()
  {
    setDiagnosticErrorStream(previous);
    if (file) std::fclose(file);
  }
  DiagnosticErrorCapture(const DiagnosticErrorCapture&) = delete;
  DiagnosticErrorCapture& operator=(const DiagnosticErrorCapture&) = delete;

  bool isOpen() const { return file != nullptr; }
  QByteArray text() const { return file ? streamContents(file) : QByteArray(); }

private:
  std::FILE* file;
  std::FILE* previous;
};

}  // namespace tavikp::test
