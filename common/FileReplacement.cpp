#include "common/FileReplacement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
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

// A temporary name beside `path` that no other file has; the file is made with O_EXCL, so
// two running copies never share one.
int createBeside(const std::string& path, std::string& name)
{
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + '.';
    for (int i = 0; i < 6; ++i) name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

FileReplacement::FileReplacement(const QString& target, Fallback fallback) : chosen(target), fallback(fallback)
{
  // A link is followed to the file it names, so that the link stays a link.
  const QFileInfo info(target);
  replaced = (info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath()).toUtf8().toStdString();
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
  struct stat existing {};
  exists = ::stat(replaced.c_str(), &existing) == 0;
  if (exists) {
    if (!S_ISREG(existing.st_mode)) return fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
    existingMode = existing.st_mode & 07777;
    existingOwner = existing.st_uid;
    existingGroup = existing.st_gid;
    // A file the user may not write is not replaced behind its back.
    if (::faccessat(AT_FDCWD, replaced.c_str(), W_OK, AT_EACCESS) != 0) return fail(errno);
  }
  fd = createBeside(replaced, written);
  if (fd < 0) {
    const int cause = errno;
    // A folder that lets the user write the file but not create one: the file is written
    // where it is, as it always was there.
    const bool folderClosed = cause == EACCES || cause == EPERM;
    if (!(folderClosed && exists && fallback == Fallback::InPlaceWhenNoTemporary)) return fail(cause);
    written = replaced;
    fd = ::open(replaced.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    inPlace = true;
  }
  buffer.reserve(kBufferSize);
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
  if (finished) return fd < 0 && error == 0 && !written.empty();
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
  }
  // A full disk may show only when the data is written out; a file system that cannot
  // sync says EINVAL, which is no failure of the content.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return fail(errno);
  const int closing = ::close(fd);
  fd = -1;
  if (closing != 0 && errno != EINTR) return fail(errno);
  buffer = std::string();
  finished = true;
  return true;
}

bool FileReplacement::commit()
{
  if (committed) return true;
  if (!finish()) return false;
  if (!inPlace && ::rename(written.c_str(), replaced.c_str()) != 0) return fail(errno);
  committed = true;
  return true;
}

void FileReplacement::discard()
{
  if (fd >= 0) {
    // A file cut off part way could be taken for whole; written in place, it is emptied.
    if (inPlace && !committed) (void)::ftruncate(fd, 0);
    ::close(fd);
    fd = -1;
  }
  if (!inPlace && !written.empty() && !committed) ::unlink(written.c_str());
  finished = true;
  written.clear();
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
    default:
      return QString::fromLocal8Bit(std::strerror(code != 0 ? code : EIO));
  }
}
