#pragma once

#include <QString>

#include <string>

// The new content of a file the user chose, written so that the file is replaced only once
// the content is whole: the text goes to a temporary file beside the target, which is
// renamed over it at commit(). A target that already exists keeps its mode, and its group
// (its owner too, for root) where the user may keep them, as an edit in place would; until
// then the temporary file is readable by its owner alone, so that a private file's content
// is never shown to others. A chain of symbolic links is followed to the file at its end,
// which is replaced; every link stays.
//
// A target that exists but cannot be replaced by a rename (a folder where the user may
// write the file but not create one, or a sticky folder such as /tmp, which lets only the
// owners replace their files) is refused as not permitted, or, with InPlaceWhenRefused,
// written in place: its old content is first copied elsewhere (the data folder, else the
// system's temporary folder) and put back when the write fails or is discarded.
//
// Every failure keeps the system's error number (errno) and the file it concerns.
class FileReplacement {
public:
  enum class Fallback { None, InPlaceWhenRefused };

  explicit FileReplacement(const QString& target, Fallback fallback = Fallback::None);
  // Discards what was written unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Makes the temporary file (or copies the old content and opens the target in place);
  // false on failure, which leaves the target as it was.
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
  // gets its old content back; when that fails it is emptied, since a cut-off file could
  // be taken for whole, and keptCopy() names the copy that holds the old content.
  void discard();

  bool isInPlace() const { return inPlace; }
  // The target existed when open() was called.
  bool existed() const { return exists; }
  // The errno of the first failure, 0 when none.
  int errorCode() const { return error; }
  // The file the user chose.
  const QString& target() const { return chosen; }
  // After a failed or discarded write in place whose old content could not be put back:
  // the file that keeps the old content, and the errno of why it could not; else empty
  // and 0.
  QString keptCopy() const;
  int restoreErrorCode() const { return restoreError; }

private:
  bool fail(int code);
  bool flushBuffer();
  bool openInPlace();
  void restoreInPlace();

  QString chosen;        // as the caller named it
  std::string replaced;  // the file replaced: the chosen one, or the file at the end of its links
  int linkError = 0;     // why the links could not be followed, 0 when they could
  std::string written;   // the temporary file, or `replaced` when in place
  std::string copy;      // in place: the copy of the old content, until it is no longer needed
  Fallback fallback;
  int fd = -1;
  bool exists = false;  // the target existed when opened
  unsigned existingMode = 0;
  unsigned existingOwner = 0;
  unsigned existingGroup = 0;
  bool inPlace = false;
  bool finished = false;
  bool committed = false;
  bool settled = false;  // in place: the old content was put back, or found not to come back
  int error = 0;
  int restoreError = 0;
  std::string buffer;
  qint64 total = 0;  // bytes handed to write()
};

// The cause of a failure with error number `code`, as the system names it, in the
// program's language for the causes a user meets saving files (no permission, no space
// left, too many open files, a read-only file system, a folder of that name).
QString fileErrorCause(int code);

// Which file a save could not write, and the errno of why.
struct FileFailure {
  QString file;
  int code = 0;
};
