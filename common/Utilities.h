#pragma once

#include <QString>

#include <string>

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

// Writes `size` bytes as the whole content of `path` through a QSaveFile committed with
// CommitWhole: a failed open or write leaves the file as it was. True when it holds them.
bool WriteWholeFile(const QString& path, const char* data, qint64 size);

// A text as one line of a line-based file (a key file, a G-code header, an STL "solid"
// line): line feeds and carriage returns become blanks, so the text cannot end its line
// early and have the rest read as a line of its own.
std::string OneLine(std::string text);
// The same for a text written as UTF-8.
std::string OneLine(const QString& text);

}  // namespace Utilities
