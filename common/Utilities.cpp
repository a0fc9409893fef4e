/*
 * Helpers for whole-file writes and single-line text. Both writers fill a QSaveFile and finish in
 * CommitWhole, which checks the byte count before the rename, so a failure on the way leaves the
 * target untouched.
 */
#include "common/Utilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace Utilities {

QString PathInApplicationOwnDirectory() { return QCoreApplication::applicationDirPath(); }

bool IsFileExist(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly);
}

bool CopyTofile(const QString& from, const QString& to)
{
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  QSaveFile target(to);
  if (!target.open(QIODevice::WriteOnly)) return false;
  char block[64 * 1024];
  qint64 total = 0;
  for (;;) {
    const qint64 got = source.read(block, sizeof block);
    if (got < 0) {
      target.cancelWriting();
      return false;
    }
    // Zero bytes mean the end of the source, so an empty source commits an empty copy.
    if (got == 0) break;
    if (target.write(block, got) != got) {
      target.cancelWriting();
      return false;
    }
    total += got;
  }
  return CommitWhole(target, total);
}

bool CommitWhole(QSaveFile& file, qint64 size)
{
  // The flush comes first so that size() counts the bytes still held in the buffer.
  if (!file.flush() || file.size() != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool WriteWholeFile(const QString& path, const char* data, qint64 size)
{
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(data, size) != size) {
    file.cancelWriting();
    return false;
  }
  return CommitWhole(file, size);
}

std::string OneLine(std::string text)
{
  std::replace(text.begin(), text.end(), '\n', ' ');
  // A CR LF pair becomes two blanks, so the text keeps its length.
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}

std::string OneLine(const QString& text) { return OneLine(text.toStdString()); }

}  // namespace Utilities
