#pragma once

#include <QString>

namespace Utilities {

// The folder that holds the executable.
QString PathInApplicationOwnDirectory();

// True when `path` names a file that can be opened for reading.
bool IsFileExist(const QString& path);

// Copies the file `from` over `to`. The copy is written beside `to` and renamed over it
// at the end, so a source that cannot be read or a failed write leaves `to` as it was.
// True when `to` holds the whole copy.
bool CopyTofile(const QString& from, const QString& to);

}  // namespace Utilities
