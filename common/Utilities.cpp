#include "common/Utilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace Utilities {

QString PathInApplicationOwnDirectory() { return QCoreApplication::applicationDirPath(); }

bool IsFileExist(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly);
}

bool CopyTofile(const QString& from, const QString& to) {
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
    if (got == 0) break;
    if (target.write(block, got) != got) {
      target.cancelWriting();
      return false;
    }
    total += got;
  }
  return CommitWhole(target, total);
}

bool CommitWhole(QSaveFile& file, qint64 size) {
  if (!file.flush() || file.size() != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace Utilities
