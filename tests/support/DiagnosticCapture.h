#pragma once

#include "common/Diagnostics.h"

#include <QByteArray>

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

}  // namespace tavikp::test
