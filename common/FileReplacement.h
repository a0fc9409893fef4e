#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Which file a save could not write, and the errno (or FileReplacement::Cause) of why; for
// a save of several files, those it had replaced already when it failed.
struct FileFailure {
  QString file;
  int code = 0;
  QStringList replaced;
};

// The new content of a file the user chose, written so that the file is replaced only once
// the content is whole: the text goes to a temporary file beside the target, which is
// renamed over it at commit(). A target that already exists keeps its mode, and its group
// (its owner too, for root) where the user may keep them, as an edit in place would; until
// then the temporary file is readable by its owner alone, so that a private file's content
// is never shown to others. A chain of symbolic links is followed to the file at its end,
// which is replaced; every link stays. A link in a sticky folder that others may write
// (such as /tmp) is followed only when it is the user's own or the folder owner's, as the
// system itself follows links there when it protects them: another user could aim it at
// any of the user's files.
//
// A target that exists but cannot be replaced by a rename (a folder where the user may
// write the file but not create one, or a sticky folder, which lets only the owners
// replace their files) is refused as not permitted, or, with InPlaceWhenRefused, written
// in place through one descriptor that is never opened again by name: its old content is
// first copied elsewhere (the data folder, else the system's temporary folder) and put
// back through that descriptor when the write fails or is discarded. While it is written
// in place the file is locked, with a whole-file lock (flock) and a record lock over all
// of it, so that programs using either kind see it: another save of it, in place or by a
// rename over it, is refused as in use meanwhile, so that two saves never mix in one
// file; a lock that another program holds on it, of either kind (an flock, a POSIX
// record lock as lockf takes, an open-file-description lock), refuses a write in place
// too, told as that program's. The
// copy keeps the file's holes as holes. The temporary file and the copy are named after
// the target, cut short where the longest name the system takes leaves no room for what
// is added.
//
// Every failure keeps the system's error number (errno), or one of the causes below, and
// the file it concerns.
class FileReplacement {
public:
  enum class Fallback { None, InPlaceWhenRefused };
  // Causes of a refusal that the system has no error number for; above every errno.
  enum Cause : int {
    ForeignLink = 0x10000,  // a link another user made in a sticky folder others may write
    InUse,                  // another save writes the file in place now
    SameFile,               // two files of one save lead to one file
    NotAFile,               // a name of a special file (a pipe, a device), which is not saved over
    HeldElsewhere,          // another program holds a lock on the file
    OtherFile,              // the name leads to another file than the one the user was asked about
    Changed,                // the file the user was asked about was changed since (its content, mode or owner)
    NameTaken,              // a file was put under the name since the save began, where there was none
                            // when the user was asked (or, asked nothing, another in place of the one found)
  };

  // The file a name led to when the user was asked whether to replace it, as it was then,
  // or that no file was there. A file is known by more than its device and inode, which a
  // file made under the name after the old one was removed may well get again: by its
  // birth time and by the handle the file system gives it (its inode with the inode's
  // generation), each only where the file system gives it and keeps it for the file's
  // life. Where it gives neither, a file made again under the same inode is told from the
  // old one only by its change time, and so is told as changed.
  struct Answer {
    bool existed = false;
    std::string file;   // which file: empty when there was none
    std::string state;  // what it was: its change and modification times, size and mode
  };
  // What an answer given now about `target` holds for.
  static Answer answerFor(const QString& target);
  // Why a save of `target` is refused before anything is written or asked, whatever the
  // answer: links that are not followed (as endOfLinks), a folder (EISDIR), a special file
  // such as a pipe or a device (NotAFile), a file the user may not write, a folder that is
  // missing or takes no new file from the user (where the save, by `fallback`, does not
  // write the file in place); 0 when nothing there refuses it.
  static int refusalOf(const QString& target, Fallback fallback = Fallback::None);
  // Whether a failure of this cause met a file that another save or program wrote,
  // changed or put under the name meanwhile: the file there is then not as the save
  // found it, though the save did not touch it.
  static bool changedElsewhere(int code);

  explicit FileReplacement(const QString& target, Fallback fallback = Fallback::None);
  // With an answer (may be null), the name must still lead to the file the user was asked
  // about when open() is called, as it was then; else nothing is written and the cause is
  // OtherFile, Changed when it is that file, changed, or NameTaken when the name was free.
  FileReplacement(const QString& target, Fallback fallback, const Answer* answer);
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
  // the target's mode and group, and closes it. A temporary file then holds no descriptor
  // open while it waits for commit(); a file written in place keeps its one descriptor
  // and its lock until commit() or discard(). False on failure, which discards it.
  bool finish();
  // finish() when not done yet, then renames the temporary file over the target. With an
  // answer, the name must still lead to the file the user was asked about, unchanged (or
  // still to none); else nothing is replaced and the cause is OtherFile, Changed or
  // NameTaken, as above. A rename refused because another file took the name meanwhile is
  // OtherFile where the user was asked about a file there, else NameTaken.
  bool commit();
  // Commits each of `files` in turn, which are finished first, all of them, so that a
  // full disk shows before any target is replaced. False at the first that fails, which
  // `failure` (when given) names with its cause and the files replaced before it; the
  // files after it are discarded and stay as they were.
  static bool commitAll(const std::vector<FileReplacement*>& files, FileFailure* failure = nullptr);
  // Removes the temporary file; the target stays as it was. A file being written in place
  // gets its old content back; when that fails it is emptied, since a cut-off file could
  // be taken for whole, and keptCopy() names the copy that holds the old content.
  void discard();

  bool isInPlace() const { return inPlace; }
  // The target existed when open() was called.
  bool existed() const { return exists; }
  // The errno of the first failure, or a Cause; 0 when none.
  int errorCode() const { return error; }
  // The file the user chose.
  const QString& target() const { return chosen; }
  // After a failed or discarded write in place whose old content could not be put back:
  // the file that keeps the old content, and the errno of why it could not; else empty
  // and 0.
  QString keptCopy() const;
  // While it is open and neither committed nor discarded: the temporary file that takes
  // the new content (empty when written in place), and, written in place, the copy that
  // keeps the old content (else empty); for a caller that may have to end the process
  // before either is settled.
  QString temporaryFile() const;
  QString copyOfOldContent() const;
  int restoreErrorCode() const { return restoreError; }

  // The file a save of `target` writes: the end of its chain of links, followed as
  // above, as an absolute path; `target` made absolute when it is no link. With `error`,
  // the errno or Cause of why the chain cannot be followed (0 when it can).
  static QString endOfLinks(const QString& target, int* error = nullptr);
  // The index of the first of `targets` whose save would write the same file as an
  // earlier one's (a link to it, another hard link); -1 when each writes a file of its
  // own.
  static int firstSharedEnd(const QStringList& targets);

private:
  bool fail(int code);
  // 0 when the answer (if any) holds for a file of these facts (none, when `file` is
  // empty); else OtherFile or Changed.
  int answerMismatch(const std::string& file, const std::string& state) const;
  // The cause when another file than the one found stands under the name: OtherFile where
  // the user was asked about a file there, else NameTaken.
  int anotherFile() const;
  bool flushBuffer();
  bool openInPlace();
  void restoreInPlace();
  void closeInPlace();

  QString chosen;        // as the caller named it
  std::string replaced;  // the file replaced: the chosen one, or the file at the end of its links
  int linkError = 0;     // why the links could not be followed, 0 when they could
  std::string written;   // the temporary file, or `replaced` when in place
  std::string copy;      // in place: the copy of the old content, until it is no longer needed
  Fallback fallback;
  std::string seen;  // the identity of the file at `replaced` when open() looked, empty when none
  bool answered = false;
  Answer answer;
  int fd = -1;      // the temporary file, or in place the target itself, locked
  int copyFd = -1;  // in place: the copy of the old content, open for reading it back
  bool exists = false;  // the target existed when opened
  unsigned existingMode = 0;  // the mode the file takes at the end: the older file's, or a new file's own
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

// The cause of a failure with error number (or FileReplacement::Cause) `code`, in the
// program's language: a cause a user meets saving files in its own words, any other as
// the system's error number.
QString fileErrorCause(int code);

// Copies the file `source` over `target` through a FileReplacement (the rules of a save
// the user named); 0, or the errno or Cause of the failure.
int replaceWithCopy(const QString& source, const QString& target);
// Copies sources[i] over targets[i], each through a FileReplacement bound to answers[i]
// when answers are given, and replaces the targets only once every copy is whole
// (FileReplacement::commitAll). False on failure, told in `failure`.
bool replaceWithCopies(const QStringList& sources, const QStringList& targets,
                       const std::vector<FileReplacement::Answer>* answers, FileFailure* failure);

// For the message of a save of several files that failed: the words that name the files
// it had replaced already, each on a line of its own; empty when it had replaced none.
QString replacedBeforeFailure(const FileFailure& failure);

