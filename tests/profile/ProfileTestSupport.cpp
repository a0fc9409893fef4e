/*
 * Gives the profile tests a capture of standard output, whole-file reading and writing, the
 * program log and the locale rows. StdoutCapture points the process's output descriptor at a
 * temporary file, and text() points it back and reads that file. openLog() must run before
 * logText(), since it fills the path that logText() reads.
 */
#include "tests/profile/ProfileTestSupport.h"

#include "common/Logger.h"
#include "common/PathFinder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace tavikp::profiletest {

StdoutCapture::StdoutCapture()
{
  std::cout.flush();
  std::fflush(stdout);
  // Without the temporary file, saved stays -1, and text() returns empty bytes and leaves standard
  // output alone.
  if (!file.open()) return;
  saved = ::dup(STDOUT_FILENO);
  ::dup2(file.handle(), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture() { text(); }

QByteArray StdoutCapture::text()
{
  if (saved < 0) return captured;
  // Flushed before switching back, or buffered output would land on the real standard output.
  std::cout.flush();
  std::fflush(stdout);
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  saved = -1;
  QFile reader(file.fileName());
  if (reader.open(QIODevice::ReadOnly)) captured = reader.readAll();
  return captured;
}

QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

namespace {
QString& logPath()
{
  static QString path;
  return path;
}
}  // namespace

void openLog()
{
  PathFinder::CreateApplicationLocationDirectory();
  logPath() = PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log"));
  Logger::GetInstance() << ">>> profile tests" << std::endl;
}

QByteArray logText() { return readFile(logPath()); }

QString authoredProfileFolder() { return QDir::cleanPath(tavikp::test::dataDir() + "/../../resources/profile"); }

void addLocaleRows()
{
  QTest::addColumn<QByteArray>("locale");
  for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) QTest::newRow(locale) << QByteArray(locale);
}

}  // namespace tavikp::profiletest
