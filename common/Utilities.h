#pragma once

#include <QString>

class QSaveFile;

namespace Utilities {

// The folder that holds the executable.
QString PathInApplicationOwnDirectory();

// True when `path` names a file that can be opened for reading.
bool IsFileExist(const QString& path);

// Copies the file `from` over `to`. The copy is written beside `to` and renamed over it
// at the end, so a source that cannot be read or a failed write leaves `to` as it was.
// True when `to` holds the whole copy.
bool CopyTofile(const QString& from, const QString& to);

// Renames a finished QSaveFile over its target when exactly `size` bytes reached the disk.
// QSaveFile::commit() alone misses a write that fails while its buffer is flushed (a full
// disk), and would rename a cut-off file over the user's file; this discards it instead.
bool CommitWhole(QSaveFile& file, qint64 size);

}  // namespace Utilities
