#pragma once

#include <QString>

#include <string>

// The new content of a file the user chose, written so that the file is replaced only once
// the content is whole: the text goes to a temporary file beside the target, which is
// renamed over it at commit(). A target that already exists keeps its mode, and its group
// (its owner too, for root) where the user may keep them, as an edit in place would; a
// symbolic link is followed, so the file it names is replaced and the link stays.
//
// With InPlaceWhenNoTemporary, a target that exists but beside which no temporary file can
// be made (a folder where the user may write the file but not create one) is truncated and
// written in place instead: the old content is then lost if the write fails.
//
// Every failure keeps the system's error number (errno) and the file it concerns.
class FileReplacement {
public:
  enum class Fallback { None, InPlaceWhenNoTemporary };

  explicit FileReplacement(const QString& target, Fallback fallback = Fallback::None);
  // Discards what was written unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Makes the temporary file (or opens the target in place); false on failure.
  bool open();
  // Appends bytes; false once anything failed.
  bool write(const char* data, qint64 size);
  // Writes out what is buffered, checks that every byte reached the disk, gives the file
  // the target's mode and group, and closes it. The file then holds no descriptor open
  // while it waits for commit(); false on failure, which discards it.
  bool finish();
  // finish() when not done yet, then renames the temporary file over the target.
  bool commit();
  // Removes the temporary file; the target stays as it was. A file being written in place
  // is emptied instead, since a cut-off file could be taken for whole.
  void discard();

  bool isInPlace() const { return inPlace; }
  // The errno of the first failure, 0 when none.
  int errorCode() const { return error; }
  // The file the user chose.
  const QString& target() const { return chosen; }

private:
  bool fail(int code);
  bool flushBuffer();

  QString chosen;        // as the caller named it
  std::string replaced;  // the file replaced: the chosen one, or the file its link names
  std::string written;   // the temporary file, or `replaced` when in place
  Fallback fallback;
  int fd = -1;
  bool exists = false;  // the target existed when opened
  unsigned existingMode = 0;
  unsigned existingOwner = 0;
  unsigned existingGroup = 0;
  bool inPlace = false;
  bool finished = false;
  bool committed = false;
  int error = 0;
  std::string buffer;
  qint64 total = 0;  // bytes handed to write()
};

// The cause of a failure with error number `code`, as the system names it, in the
// program's language for the causes a user meets saving files (no permission, no space
// left, too many open files, a read-only file system).
QString fileErrorCause(int code);

// Which file a save could not write, and the errno of why.
struct FileFailure {
  QString file;
  int code = 0;
};
