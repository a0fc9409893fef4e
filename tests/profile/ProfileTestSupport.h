#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

// Helpers shared by the profile tests.
namespace tavikp::profiletest {

// Collects what is printed on standard output (both stdio and std::cout) between its
// construction and text().
class StdoutCapture {
public:
  StdoutCapture();
  ~StdoutCapture();
  // Stops capturing (once) and returns everything printed.
  QByteArray text();
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;

private:
  QTemporaryFile file;
  int saved = -1;
  QByteArray captured;
};

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

// Creates the data folder so that the program log is written, and starts the log.
// Call before anything logs in the test process.
void openLog();
// Everything logged so far.
QByteArray logText();

// The printer-model folders as authored in the source tree.
QString authoredProfileFolder();

// Adds the column "locale" and one row per locale under which a file round trip must
// give the same bytes (the C locale and two with a decimal comma).
void addLocaleRows();

}  // namespace tavikp::profiletest
