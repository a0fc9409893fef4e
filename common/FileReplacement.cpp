#include "common/FileReplacement.h"

#include "common/PathFinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Writes go to the disk in pieces of this size; a caller's small blocks are gathered.
constexpr std::size_t kBufferSize = std::size_t(1) << 16;

bool writeAll(int fd, const char* data, std::size_t size)
{
  while (size > 0) {
    const ssize_t done = ::write(fd, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return true;
}

// Writes the file's data out to the disk: a full disk may show only then. A file system
// that cannot sync says EINVAL, which is no failure of the content.
bool syncToDisk(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }

// Copies `from` from its start to `to` from its start, and writes it out to the disk;
// 0, or the errno of the failure. Holes stay holes: a sparse file of a gigabyte with no
// blocks costs no gigabyte where it is copied. The file system tells where the data lies;
// one that cannot tell has it all read as data.
int copyAll(int from, int to)
{
  struct stat facts {};
  if (::fstat(from, &facts) != 0) return errno;
  std::vector<char> block(kBufferSize);
  off_t at = 0;
  while (at < facts.st_size) {
    off_t data = ::lseek(from, at, SEEK_DATA);
    if (data < 0 && errno == ENXIO) break;
    if (data < 0 && errno != EINVAL) return errno;
    off_t hole = data < 0 ? facts.st_size : ::lseek(from, data, SEEK_HOLE);
    if (data < 0) data = at;
    if (hole < 0) return errno;
    if (hole > facts.st_size) hole = facts.st_size;
    for (off_t offset = data; offset < hole;) {
      const ssize_t got =
          ::pread(from, block.data(), std::min<std::size_t>(block.size(), static_cast<std::size_t>(hole - offset)), offset);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return errno;
      if (got == 0) break;
      if (::lseek(to, offset, SEEK_SET) != offset || !writeAll(to, block.data(), static_cast<std::size_t>(got)))
        return errno;
      offset += got;
    }
    at = hole;
  }
  // A hole at the end is made by the size alone.
  if (::ftruncate(to, facts.st_size) != 0) return errno;
  return syncToDisk(to) ? 0 : errno;
}

std::string folderOf(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A link in a sticky folder that others may write is followed only when it is the user's
// own or the folder owner's, as the system follows it when it protects links there: any
// other user could aim it at one of the user's files.
bool linkRefused(const std::string& path, const struct stat& link)
{
  struct stat folder {};
  if (::stat(folderOf(path).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

// The file at the end of the chain of links that starts at `path` (the path itself when
// it is no link); a link's relative target is taken from the link's own folder. In
// `error`, ELOOP when the chain does not end as the system would follow it, and
// FileReplacement::ForeignLink at a link that is not followed.
std::string walkLinks(std::string path, int& error)
{
  constexpr int kMostLinks = 40;  // as many as the system follows
  for (int followed = 0;; ++followed) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    if (followed == kMostLinks) {
      error = ELOOP;
      return path;
    }
    if (linkRefused(path, link)) {
      error = FileReplacement::ForeignLink;
      return path;
    }
    std::vector<char> target(PATH_MAX);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) == target.size()) {
      error = length < 0 ? errno : ENAMETOOLONG;
      return path;
    }
    const std::string next(target.data(), static_cast<std::size_t>(length));
    path = next.front() == '/' ? next : folderOf(path) + '/' + next;
  }
}

std::string absolutePath(const QString& target) { return QFileInfo(target).absoluteFilePath().toUtf8().toStdString(); }

// The longest name the file system of `folder` takes.
std::size_t longestName(const std::string& folder)
{
  const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return most > 0 ? static_cast<std::size_t>(most) : std::size_t(NAME_MAX);
}

// A new file in `folder` named `name`, then `suffix`, a dot and six letters, that no other
// file has; the file is made with O_EXCL, so two running copies never share one. A name
// the file system takes may leave no room for what is added: it is cut short, never in
// the middle of a character. The descriptor, or -1 with errno set and `path` empty.
int createUnique(const std::string& folder, std::string name, const std::string& suffix, mode_t mode,
                 std::string& path)
{
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::size_t kAdded = 7;  // the dot and six letters
  const std::size_t most = longestName(folder);
  if (name.size() + suffix.size() + kAdded > most) {
    name.resize(most > suffix.size() + kAdded ? most - suffix.size() - kAdded : 0);
    // A UTF-8 character goes whole or not at all.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
    if (!name.empty() && (static_cast<unsigned char>(name.back()) & 0x80) != 0) name.pop_back();
  }
  const std::string stem = (folder == "/" ? std::string() : folder) + '/' + name + suffix + '.';
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = stem;
    for (int i = 0; i < 6; ++i) path += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  // Never a name that some other file has: discarding it would remove that file.
  path.clear();
  return -1;
}

bool mayOverrideOwnership()
{
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, data) != 0) return ::geteuid() == 0;
  return (data[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
}

// A sticky folder (such as /tmp) lets only the file's owner, the folder's owner or a user
// who may override ownership remove the file, and so rename another file over it.
bool stickyFolderRefuses(const std::string& file, uid_t fileOwner)
{
  struct stat folder {};
  if (::stat(folderOf(file).c_str(), &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) return false;
  const uid_t user = ::geteuid();
  return fileOwner != user && folder.st_uid != user && !mayOverrideOwnership();
}

// Copies the file open at `from` into a new file readable by its owner alone, named after
// `name`, in the data folder or, when that does not take it whole, the system's temporary
// folder; its path in `copy` and its descriptor, left open to read the copy back, in
// `copyFd`. 0, or the errno of the last failure.
int keepCopy(int from, const std::string& name, std::string& copy, int& copyFd)
{
  QStringList folders;
  try {
    PathFinder::CreateApplicationLocationDirectory();
    folders << PathFinder::GetInstace()->ApplicationDataLocation();
  } catch (const std::runtime_error&) {
    // The temporary folder still serves.
  }
  folders << QDir::tempPath();
  int cause = EIO;
  for (const QString& folder : folders) {
    const int to = createUnique(folder.toUtf8().toStdString(), name, ".old", 0600, copy);
    if (to < 0) {
      cause = errno;
      continue;
    }
    cause = ::lseek(from, 0, SEEK_SET) == 0 ? copyAll(from, to) : errno;
    if (cause == 0) {
      copyFd = to;
      return 0;
    }
    ::close(to);
    ::unlink(copy.c_str());
    copy.clear();
  }
  return cause;
}

// A save that writes a file in place marks it with a lock on one byte far past any
// content, beside its lock of the whole file; another program's lock has no such mark.
constexpr off_t kSavingMark = off_t(1) << 62;

struct flock savingMark(short type)
{
  struct flock mark {};
  mark.l_type = type;
  mark.l_whence = SEEK_SET;
  mark.l_start = kSavingMark;
  mark.l_len = 1;
  return mark;
}

// Locks every record below the mark for this descriptor alone; false when another
// program's or save's record lock stands in the way. A file system that keeps no record
// locks is written unlocked, as one that keeps no flock. One byte is left free below the
// mark, so that the system keeps the two locks apart instead of joining them into one.
bool lockRecords(int fd)
{
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  whole.l_start = 0;
  whole.l_len = kSavingMark - 1;
  return ::fcntl(fd, F_OFD_SETLK, &whole) == 0 || (errno != EAGAIN && errno != EACCES);
}

void markAsSaving(int fd)
{
  struct flock mark = savingMark(F_WRLCK);
  // Without the mark another save is told of another program, not kept out: the lock of
  // the whole file does that.
  (void)::fcntl(fd, F_OFD_SETLK, &mark);
}

bool markedBySave(int fd)
{
  // The mark is that one byte alone: a program's lock of the whole file covers it too.
  struct flock probe = savingMark(F_RDLCK);
  return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK && probe.l_start == kSavingMark &&
         probe.l_len == 1;
}

// overlayfs gives a file that is still in its lower layer the lower file's birth time,
// and the copy it makes in the upper layer on the first open for writing (by any
// program, this one too) a birth time of its own: it keeps none for the file's life.
constexpr long kOverlayMagic = 0x794c7630;

bool keepsBirthTimes(int folder, const char* path, int flags)
{
  struct statfs system {};
  const int got = (flags & AT_EMPTY_PATH) != 0 ? ::fstatfs(folder, &system) : ::statfs(path, &system);
  return got == 0 && system.f_type != kOverlayMagic;
}

// What a file was when it was looked at. `file` tells it from every other, a later one
// under the same inode too, by what the file system gives for the file's whole life: its
// device and inode; its birth time where the system keeps one; and the file system's
// handle for it (the inode with its generation, which a new file given an old inode does
// not share) where it gives one. `state` changes with its content, its mode and its owner.
struct FileFacts {
  std::string file;  // empty when there is none
  std::string state;
};

// Of the file `path` names, from `folder` (AT_FDCWD, or with AT_EMPTY_PATH the open file
// itself), links not followed.
FileFacts factsAt(int folder, const char* path, int flags)
{
  struct statx facts {};
  if (::statx(folder, path, flags | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &facts) != 0) return {};
  const auto time = [](const struct statx_timestamp& at) {
    return std::to_string(at.tv_sec) + '.' + std::to_string(at.tv_nsec);
  };
  FileFacts seen;
  seen.file = std::to_string(facts.stx_dev_major) + ':' + std::to_string(facts.stx_dev_minor) + ':' +
              std::to_string(facts.stx_ino);
  if ((facts.stx_mask & STATX_BTIME) != 0 && keepsBirthTimes(folder, path, flags))
    seen.file += " born " + time(facts.stx_btime);
  struct {
    struct file_handle head;
    unsigned char bytes[MAX_HANDLE_SZ];
  } handle{};
  handle.head.handle_bytes = MAX_HANDLE_SZ;
  int mount = 0;
  if (::name_to_handle_at(folder, path, &handle.head, &mount, flags & AT_EMPTY_PATH) == 0) {
    seen.file += " handle " + std::to_string(handle.head.handle_type) + ':';
    for (unsigned i = 0; i < handle.head.handle_bytes; ++i) seen.file += std::to_string(handle.bytes[i]) + ',';
  }
  seen.state = "changed " + time(facts.stx_ctime) + " modified " + time(facts.stx_mtime) + " size " +
               std::to_string(facts.stx_size) + " mode " + std::to_string(facts.stx_mode) + " owner " +
               std::to_string(facts.stx_uid) + ':' + std::to_string(facts.stx_gid);
  return seen;
}

FileFacts factsOf(const std::string& path) { return factsAt(AT_FDCWD, path.c_str(), 0); }

FileFacts factsOf(int fd) { return factsAt(fd, "", AT_EMPTY_PATH); }

// The file open at `looked` (a file of `facts`, named `name`) opened again for writing, in
// `fd`, without blocking; 0, or the errno or FileReplacement::Cause of the failure. The
// same open file, not the name, which may lead elsewhere by now. Where the process may not
// reach its own open files through /proc (no /proc, or a process that changed its user),
// the name, which must still lead to that file: while `looked` holds it open, its inode
// cannot go to another file.
int reopenForWriting(int looked, const struct stat& facts, const std::string& name, int& fd)
{
  fd = ::open(("/proc/self/fd/" + std::to_string(looked)).c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) return 0;
  fd = ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ELOOP ? int(FileReplacement::OtherFile) : errno;
  struct stat again {};
  if (::fstat(fd, &again) == 0 && again.st_dev == facts.st_dev && again.st_ino == facts.st_ino) return 0;
  ::close(fd);
  fd = -1;
  return FileReplacement::OtherFile;
}

// Why a save refuses a file of this kind: it writes ordinary files only.
int kindRefusal(mode_t mode)
{
  if (S_ISDIR(mode)) return EISDIR;
  return S_ISREG(mode) ? 0 : FileReplacement::NotAFile;
}

// What tells one file from another: its device and inode, or, for a file not there yet,
// its folder's and its name.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;
  bool operator==(const FileIdentity& other) const
  {
    return device == other.device && inode == other.inode && name == other.name;
  }
};

bool identify(const std::string& path, FileIdentity& identity)
{
  struct stat facts {};
  if (::stat(path.c_str(), &facts) == 0) {
    identity = {facts.st_dev, facts.st_ino, std::string()};
    return true;
  }
  if (::stat(folderOf(path).c_str(), &facts) != 0) return false;
  identity = {facts.st_dev, facts.st_ino, path.substr(path.rfind('/') + 1)};
  return true;
}

}  // namespace

FileReplacement::FileReplacement(const QString& target, Fallback fallback) : chosen(target), fallback(fallback)
{
  // Links are followed to the file they lead to, so that every link stays a link.
  replaced = walkLinks(absolutePath(target), linkError);
}

FileReplacement::FileReplacement(const QString& target, Fallback fallback, const Answer* answer)
    : FileReplacement(target, fallback)
{
  answered = answer != nullptr;
  if (answer) this->answer = *answer;
}

FileReplacement::Answer FileReplacement::answerFor(const QString& target)
{
  int cause = 0;
  const FileFacts facts = factsOf(walkLinks(absolutePath(target), cause));
  Answer answer;
  answer.existed = !facts.file.empty();
  answer.file = facts.file;
  answer.state = facts.state;
  return answer;
}

int FileReplacement::refusalOf(const QString& target, Fallback fallback)
{
  int cause = 0;
  const std::string end = walkLinks(absolutePath(target), cause);
  if (cause != 0) return cause;
  struct stat facts {};
  const bool found = ::lstat(end.c_str(), &facts) == 0;
  if (found && kindRefusal(facts.st_mode) != 0) return kindRefusal(facts.st_mode);
  // As open() refuses it: a file the user may not write, or a new file beside it that the
  // folder does not take from the user, unless the save writes the file in place then.
  if (found && ::faccessat(AT_FDCWD, end.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  int beside = ::faccessat(AT_FDCWD, folderOf(end).c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
  if (beside == 0 && found && stickyFolderRefuses(end, facts.st_uid)) beside = EPERM;
  const bool inPlace = found && fallback == Fallback::InPlaceWhenRefused && (beside == EACCES || beside == EPERM);
  return inPlace ? 0 : beside;
}

bool FileReplacement::changedElsewhere(int code)
{
  return code == InUse || code == OtherFile || code == Changed || code == NameTaken;
}

int FileReplacement::anotherFile() const { return answered && answer.existed ? OtherFile : NameTaken; }

int FileReplacement::answerMismatch(const std::string& file, const std::string& state) const
{
  if (!answered) return 0;
  if (!answer.existed) return file.empty() ? 0 : NameTaken;
  if (file != answer.file) return OtherFile;
  return state == answer.state ? 0 : Changed;
}

FileReplacement::~FileReplacement()
{
  if (!committed) discard();
}

bool FileReplacement::fail(int code)
{
  if (error == 0) error = code != 0 ? code : EIO;
  discard();
  return false;
}

bool FileReplacement::open()
{
  if (linkError != 0) return fail(linkError);
  struct stat existing {};
  const bool found = ::lstat(replaced.c_str(), &existing) == 0;
  // The chain ended at a file; a link there now was put in its place since.
  if (found && S_ISLNK(existing.st_mode)) return fail(anotherFile());
  const FileFacts facts = found ? factsOf(replaced) : FileFacts();
  seen = facts.file;
  // The user said yes (or was not asked) about another file than the one there now, or
  // about that file as it was before another program changed it.
  if (const int mismatch = answerMismatch(facts.file, facts.state)) return fail(mismatch);
  if (found && kindRefusal(existing.st_mode) != 0) return fail(kindRefusal(existing.st_mode));
  exists = found;
  bool refused = false;
  if (exists) {
    existingMode = existing.st_mode & 07777;
    existingOwner = existing.st_uid;
    existingGroup = existing.st_gid;
    // A file the user may not write is not replaced behind its back.
    if (::faccessat(AT_FDCWD, replaced.c_str(), W_OK, AT_EACCESS) != 0) return fail(errno);
    refused = stickyFolderRefuses(replaced, existing.st_uid);
  }
  int cause = EPERM;
  if (!refused) {
    // Readable by the user alone until finish() gives it the target's mode and group: the
    // group it is made with may hold people the target's group does not. A new file's own
    // mode is the one it is made with (the umask's), kept for finish() before anything is
    // written, so that a temporary left by a killed program is the user's alone too.
    fd = createUnique(folderOf(replaced), replaced.substr(replaced.rfind('/') + 1), std::string(),
                      exists ? (existingMode & 0600) : 0666, written);
    struct stat made {};
    if (fd >= 0 && !exists && ::fstat(fd, &made) == 0) {
      existingMode = made.st_mode & 07777;
      (void)::fchmod(fd, existingMode & 0600);
    }
    if (fd >= 0) {
      buffer.reserve(kBufferSize);
      return true;
    }
    cause = errno;
  }
  // A folder that lets the user write the file but not replace it: the file is written
  // where it is, as it always was there.
  const bool renameRefused = refused || cause == EACCES || cause == EPERM;
  if (!(renameRefused && exists && fallback == Fallback::InPlaceWhenRefused)) return fail(cause);
  if (!openInPlace()) return false;
  buffer.reserve(kBufferSize);
  return true;
}

bool FileReplacement::openInPlace()
{
  // The one file of the whole write: the old content is read, the new written and the
  // old put back through it, so that a link or another file put in the target's place
  // meanwhile is never written. Opened before the copy is made, so that a file that
  // refuses costs no copy; without blocking on a special file put there. It is looked at
  // before it is opened for writing: that open may itself change the file (overlayfs
  // copies a file of its lower layer up then, which gives it a new birth and change
  // time), and the answer is about the file as the user left it.
  const int looked = ::open(replaced.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  // A link put in the file's place since it was looked at.
  if (looked < 0) return fail(errno == ELOOP ? anotherFile() : errno);
  struct stat opened {};
  int cause = ::fstat(looked, &opened) != 0 ? errno : kindRefusal(opened.st_mode);
  if (cause == 0) {
    const FileFacts facts = factsOf(looked);
    cause = answerMismatch(facts.file, facts.state);
  }
  if (cause == 0) cause = reopenForWriting(looked, opened, replaced, fd);
  if (cause == OtherFile) cause = anotherFile();
  ::close(looked);
  if (cause != 0) return fail(cause);
  if (::fstat(fd, &opened) != 0) return fail(errno);
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) return fail(errno);
  // Two saves that wrote one file at once would mix their contents, and a program that
  // reads or writes the file under its own lock would meet a half-written one. A file
  // system that keeps no locks (some network mounts) is written as before, unlocked.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    return fail(markedBySave(fd) ? InUse : HeldElsewhere);
  // A program may lock records instead (lockf, fcntl), which an flock neither sees nor
  // keeps out; a lock of the records of the whole file does both.
  if (!lockRecords(fd)) return fail(markedBySave(fd) ? InUse : HeldElsewhere);
  markAsSaving(fd);
  // A save that renamed its file over this one before the lock was taken: what is open is
  // no longer the file the user named.
  struct stat named {};
  if (::lstat(replaced.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
    return fail(InUse);
  existingMode = opened.st_mode & 07777;
  existingOwner = opened.st_uid;
  existingGroup = opened.st_gid;
  const int copied = keepCopy(fd, QFileInfo(chosen).fileName().toUtf8().toStdString(), copy, copyFd);
  // Without a copy the old content could be lost: the file is not touched.
  if (copied != 0) return fail(copied);
  inPlace = true;
  written = replaced;
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return fail(errno);
  return true;
}

bool FileReplacement::flushBuffer()
{
  if (!buffer.empty() && !writeAll(fd, buffer.data(), buffer.size())) return fail(errno);
  buffer.clear();
  return true;
}

bool FileReplacement::write(const char* data, qint64 size)
{
  if (fd < 0 || finished) return false;
  if (size <= 0) return true;
  total += size;
  const auto bytes = static_cast<std::size_t>(size);
  if (buffer.size() + bytes <= kBufferSize) {
    buffer.append(data, bytes);
    return true;
  }
  if (!flushBuffer()) return false;
  if (bytes >= kBufferSize) return writeAll(fd, data, bytes) || fail(errno);
  buffer.append(data, bytes);
  return true;
}

bool FileReplacement::finish()
{
  if (finished) return error == 0 && !written.empty();
  if (fd < 0) return false;
  if (!flushBuffer()) return false;
  struct stat now {};
  // Some file systems take a write they cannot hold; the size shows it.
  if (::fstat(fd, &now) != 0) return fail(errno);
  if (now.st_size != total) return fail(ENOSPC);
  if (exists && !inPlace) {
    // The owner first: changing it may clear mode bits that the mode then sets again.
    if (::fchown(fd, existingOwner, existingGroup) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), existingGroup);
    (void)::fchmod(fd, existingMode);
  } else if (!inPlace) {
    (void)::fchmod(fd, existingMode);
  }
  if (!syncToDisk(fd)) return fail(errno);
  if (!inPlace) {
    const int closing = ::close(fd);
    fd = -1;
    if (closing != 0 && errno != EINTR) return fail(errno);
  }
  buffer = std::string();
  finished = true;
  return true;
}

bool FileReplacement::commit()
{
  if (committed) return true;
  if (!finish()) return false;
  if (inPlace) {
    committed = true;
    closeInPlace();
    return true;
  }
  // A file that another save writes in place now is not replaced under it: that save
  // would be told it succeeded. Another program's lock is no save's, and that program
  // keeps the old file it holds.
  const int held = ::open(replaced.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK && markedBySave(held)) {
    ::close(held);
    return fail(InUse);
  }
  // The answer holds for the file it named, as it was, until the rename: one put in its
  // place while the new content was written (or where there was none), or changed by
  // another program meanwhile, is not replaced.
  const FileFacts facts = factsOf(replaced);
  if (const int mismatch = answerMismatch(facts.file, facts.state)) {
    if (held >= 0) ::close(held);
    return fail(mismatch);
  }
  const bool renamed = ::rename(written.c_str(), replaced.c_str()) == 0;
  int cause = errno;
  if (held >= 0) ::close(held);
  // A rename refused because another file took the name (another user's, in a sticky
  // folder) is told as that, not as the permission it lacked.
  if (!renamed && factsOf(replaced).file != seen) cause = anotherFile();
  if (!renamed) return fail(cause);
  committed = true;
  return true;
}

bool FileReplacement::commitAll(const std::vector<FileReplacement*>& files, FileFailure* failure)
{
  // `at` failed; those before it up to `committed` replaced their targets.
  const auto failed = [&](std::size_t at, std::size_t committed) {
    if (failure) {
      *failure = {files[at]->target(), files[at]->errorCode(), {}};
      for (std::size_t i = 0; i < committed; ++i) failure->replaced << files[i]->target();
    }
    for (std::size_t i = committed; i < files.size(); ++i) files[i]->discard();
    return false;
  };
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!files[i]->finish()) return failed(i, 0);
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!files[i]->commit()) return failed(i, i);
  return true;
}

void FileReplacement::restoreInPlace()
{
  if (settled) return;
  settled = true;
  int cause = 0;
  if (::lseek(copyFd, 0, SEEK_SET) != 0 || ::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
    cause = errno;
  else
    cause = copyAll(copyFd, fd);
  if (cause == 0) return;
  restoreError = cause;
  // Part of the old content could be taken for the whole of it; the copy keeps it all.
  (void)::ftruncate(fd, 0);
}

void FileReplacement::closeInPlace()
{
  if (fd >= 0) ::close(fd);
  fd = -1;
  if (copyFd >= 0) ::close(copyFd);
  copyFd = -1;
  // A copy whose content did not come back is kept, and named by keptCopy().
  if (restoreError == 0 && !copy.empty()) {
    ::unlink(copy.c_str());
    copy.clear();
  }
}

void FileReplacement::discard()
{
  if (inPlace) {
    if (!committed && fd >= 0) restoreInPlace();
    closeInPlace();
  } else {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!written.empty() && !committed) ::unlink(written.c_str());
  }
  finished = true;
  written.clear();
}

QString FileReplacement::keptCopy() const { return restoreError != 0 ? QString::fromUtf8(copy.c_str()) : QString(); }

QString FileReplacement::temporaryFile() const
{
  return inPlace || committed ? QString() : QString::fromUtf8(written.c_str());
}

QString FileReplacement::copyOfOldContent() const
{
  return inPlace && !settled ? QString::fromUtf8(copy.c_str()) : QString();
}

QString FileReplacement::endOfLinks(const QString& target, int* error)
{
  int cause = 0;
  const std::string end = walkLinks(absolutePath(target), cause);
  if (error) *error = cause;
  return QString::fromUtf8(end.c_str());
}

int FileReplacement::firstSharedEnd(const QStringList& targets)
{
  std::vector<FileIdentity> seen;
  for (int i = 0; i < targets.size(); ++i) {
    int cause = 0;
    FileIdentity identity;
    // A chain that cannot be followed fails that file's own save.
    if (!identify(walkLinks(absolutePath(targets.at(i)), cause), identity) || cause != 0) continue;
    if (std::find(seen.begin(), seen.end(), identity) != seen.end()) return i;
    seen.push_back(identity);
  }
  return -1;
}

int replaceWithCopy(const QString& source, const QString& target)
{
  FileFailure failure;
  return replaceWithCopies({source}, {target}, nullptr, &failure) ? 0 : failure.code;
}

bool replaceWithCopies(const QStringList& sources, const QStringList& targets,
                       const std::vector<FileReplacement::Answer>* answers, FileFailure* failure)
{
  const auto failed = [&](const QString& file, int code) {
    if (failure) *failure = {file, code != 0 ? code : EIO, {}};
    return false;
  };
  if (sources.size() != targets.size() || (answers && answers->size() != std::size_t(targets.size())))
    return failed(targets.value(0), EINVAL);
  std::vector<std::unique_ptr<FileReplacement>> files;
  std::vector<FileReplacement*> order;
  std::vector<char> block(kBufferSize);
  for (int i = 0; i < targets.size(); ++i) {
    QFile in(sources.at(i));
    if (!in.open(QIODevice::ReadOnly)) return failed(targets.at(i), ENOENT);
    files.push_back(std::make_unique<FileReplacement>(targets.at(i), FileReplacement::Fallback::None,
                                                      answers ? &answers->at(std::size_t(i)) : nullptr));
    FileReplacement& out = *files.back();
    order.push_back(&out);
    if (!out.open()) return failed(targets.at(i), out.errorCode());
    for (;;) {
      const qint64 got = in.read(block.data(), static_cast<qint64>(block.size()));
      if (got < 0) return failed(targets.at(i), EIO);
      if (got == 0) break;
      if (!out.write(block.data(), got)) return failed(targets.at(i), out.errorCode());
    }
    // Closed while it waits, so that a save of many files holds no descriptor for each.
    if (!out.finish()) return failed(targets.at(i), out.errorCode());
  }
  return FileReplacement::commitAll(order, failure);
}

QString replacedBeforeFailure(const FileFailure& failure)
{
  if (failure.replaced.isEmpty()) return QString();
  QStringList shown;
  for (const QString& file : failure.replaced) shown << QDir::toNativeSeparators(file);
  return QCoreApplication::translate("FileReplacement", "FileMsg_ReplacedBefore").arg(shown.join(QLatin1Char('\n')));
}

QString fileErrorCause(int code)
{
  // A failure that left no error number was still a failure to write.
  switch (code != 0 ? code : EIO) {
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("FileReplacement", "FileCause_PermissionDenied");
    case ENOSPC:
    case EDQUOT:
      return QCoreApplication::translate("FileReplacement", "FileCause_NoSpace");
    case EMFILE:
    case ENFILE:
      return QCoreApplication::translate("FileReplacement", "FileCause_TooManyOpenFiles");
    case EROFS:
      return QCoreApplication::translate("FileReplacement", "FileCause_ReadOnly");
    case EISDIR:
      return QCoreApplication::translate("FileReplacement", "FileCause_IsFolder");
    case ENOENT:
    case ENOTDIR:
      return QCoreApplication::translate("FileReplacement", "FileCause_NoFolder");
    case ELOOP:
      return QCoreApplication::translate("FileReplacement", "FileCause_LinkLoop");
    case ENAMETOOLONG:
      return QCoreApplication::translate("FileReplacement", "FileCause_NameTooLong");
    case EFBIG:
      return QCoreApplication::translate("FileReplacement", "FileCause_TooLarge");
    case EIO:
      return QCoreApplication::translate("FileReplacement", "FileCause_DiskError");
    case FileReplacement::ForeignLink:
      return QCoreApplication::translate("FileReplacement", "FileCause_ForeignLink");
    case FileReplacement::InUse:
      return QCoreApplication::translate("FileReplacement", "FileCause_InUse");
    case FileReplacement::SameFile:
      return QCoreApplication::translate("FileReplacement", "FileCause_SameFile");
    case FileReplacement::NotAFile:
      return QCoreApplication::translate("FileReplacement", "FileCause_NotAFile");
    case FileReplacement::HeldElsewhere:
      return QCoreApplication::translate("FileReplacement", "FileCause_HeldElsewhere");
    case FileReplacement::OtherFile:
      return QCoreApplication::translate("FileReplacement", "FileCause_OtherFile");
    case FileReplacement::Changed:
      return QCoreApplication::translate("FileReplacement", "FileCause_Changed");
    case FileReplacement::NameTaken:
      return QCoreApplication::translate("FileReplacement", "FileCause_NameTaken");
    default:
      // The system's own text is English whatever the window's language; its number is
      // what a user can look up or pass on.
      return QCoreApplication::translate("FileReplacement", "FileCause_Other").arg(code);
  }
}
