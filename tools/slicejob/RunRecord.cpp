#include "tools/slicejob/RunRecord.h"

#include "common/PathFinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary G-code a slice makes in the data folder, named before it exists.
const char* const sliceSuffixes[] = {".tempGcodeI", ".tempGcodeF"};

std::mutex recordLock;
int recordFile = -1;  // this run's record, open and locked; -1 while there is none
// The record's path, chosen with the run's first record and never changed after: a signal
// handler on any thread reads it (removeNow) while another thread may make or rewrite the
// record. A record made again later takes the same name.
char recordPath[4096] = "";
std::atomic<bool> recordNamed{false};  // recordPath holds the name
std::atomic<bool> recordLives{false};  // a record of this run is at recordPath
std::map<int, std::string> entries;    // by id: "<device> <inode> <path>", 0 0 for one named before it exists
int nextId = 0;

QString dataFolder() { return PathFinder::FilePathInApplictionDataLocationDirectory(QString()); }

QString recordPrefix() { return QCoreApplication::applicationName() + QStringLiteral("-run-"); }

bool isSliceFile(const std::string& name)
{
  for (const char* suffix : sliceSuffixes) {
    const std::size_t length = std::strlen(suffix);
    if (name.size() > length && name.compare(name.size() - length, length, suffix) == 0) return true;
  }
  return false;
}

bool writeWhole(int file, const std::string& text)
{
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::pwrite(file, text.data() + done, text.size() - done, off_t(done));
    if (wrote <= 0) return false;
    done += std::size_t(wrote);
  }
  return true;
}

// A record file made, locked and holding text: at `fixed` (a name this run took before)
// or under a new name like every record's, left in `made`. A record that another run took
// for an ended one's in the moment between its making and its lock is gone from its
// folder: made anew. -1 when none could be made.
int makeRecordFile(const char* fixed, QByteArray& made, const std::string& text)
{
  for (int attempt = 0; attempt < 5; ++attempt) {
    made = fixed ? QByteArray(fixed)
                 : QFile::encodeName(dataFolder() + recordPrefix() + QStringLiteral("XXXXXX"));
    if (std::size_t(made.size()) >= sizeof recordPath) return -1;
    const int file = fixed ? ::open(fixed, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
                           : ::mkostemp(made.data(), O_CLOEXEC);
    if (file < 0) return -1;
    struct stat found {};
    if (::flock(file, LOCK_EX) == 0 && ::fstat(file, &found) == 0 && found.st_nlink > 0) {
      // Only whole lines name anything (removeNamed): a write cut short names less.
      if (writeWhole(file, text)) return file;
      ::unlink(made.constData());
      ::close(file);
      return -1;
    }
    ::close(file);
  }
  return -1;
}

// Puts the entries in this run's record. A record there already stays whole until the new
// one is: the new is written beside it and renamed over it, so that SIGKILL at any moment
// leaves a record that names every file the run has (or two records, both read by the
// next run).
void writeRecord()
{
  std::string text;
  for (const auto& entry : entries) text += entry.second + '\n';
  QByteArray made;
  if (recordFile < 0) {
    QDir().mkpath(dataFolder());
    const int file = makeRecordFile(recordNamed.load() ? recordPath : nullptr, made, text);
    if (file < 0) return;
    if (!recordNamed.load()) {
      std::strcpy(recordPath, made.constData());
      recordNamed.store(true, std::memory_order_release);
    }
    recordFile = file;
    recordLives.store(true);
    return;
  }
  const int file = makeRecordFile(nullptr, made, text);
  if (file < 0) return;
  if (::rename(made.constData(), recordPath) != 0) {
    ::unlink(made.constData());
    ::close(file);
    return;
  }
  ::close(recordFile);
  recordFile = file;
}

void dropRecord()
{
  if (recordFile < 0) return;
  recordLives.store(false);
  ::unlink(recordPath);
  ::close(recordFile);
  recordFile = -1;
}

// The line's path parts: the folder it names and the name in it.
std::pair<std::string, std::string> splitPath(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

// Takes away what one line of an ended run's record names, when it still is what that
// run made: the same device and inode, or for the slice's temporary G-code a file of
// that name in the record's own folder (`folder`, open, with its facts `folderFacts`),
// however the path spells that folder; always the user's own, never through a link.
void removeNamed(const std::string& line, int folder, const struct stat& folderFacts)
{
  const std::size_t first = line.find(' ');
  const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
  if (second == std::string::npos || second + 1 >= line.size()) return;
  const std::string device = line.substr(0, first);
  const std::string inode = line.substr(first + 1, second - first - 1);
  const std::string path = line.substr(second + 1);
  struct stat found {};
  if (device == "0" && inode == "0") {
    const auto [where, name] = splitPath(path);
    struct stat place {};
    if (name.empty() || !isSliceFile(name) || ::stat(where.c_str(), &place) != 0 ||
        place.st_dev != folderFacts.st_dev || place.st_ino != folderFacts.st_ino)
      return;
    if (::fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode) ||
        found.st_uid != ::getuid())
      return;
    ::unlinkat(folder, name.c_str(), 0);
    return;
  }
  if (::lstat(path.c_str(), &found) != 0 || found.st_uid != ::getuid() ||
      std::to_string(found.st_dev) != device || std::to_string(found.st_ino) != inode)
    return;
  if (S_ISDIR(found.st_mode))
    QDir(QFile::decodeName(QByteArray::fromStdString(path))).removeRecursively();
  else if (S_ISREG(found.st_mode))
    ::unlink(path.c_str());
}

}  // namespace

namespace RunRecord {

void removeStale()
{
  const QString folderPath = dataFolder();
  const int folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  struct stat folderFacts {};
  if (::fstat(folder, &folderFacts) != 0) {
    ::close(folder);
    return;
  }
  const QStringList records =
      QDir(folderPath).entryList({recordPrefix() + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
  for (const QString& name : records) {
    const QByteArray native = QFile::encodeName(name);
    const int file = ::openat(folder, native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) continue;
    struct stat record {};
    // A run that still lives holds its record locked; one that another run has just
    // handled is no longer in the folder.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0 || ::fstat(file, &record) != 0 || record.st_nlink == 0 ||
        record.st_uid != ::getuid()) {
      ::close(file);
      continue;
    }
    QFile text;
    if (text.open(file, QIODevice::ReadOnly)) {
      const QByteArray content = text.readAll();
      // A last line without its line end was cut short.
      const QList<QByteArray> lines = content.left(content.lastIndexOf('\n') + 1).split('\n');
      for (const QByteArray& line : lines) removeNamed(line.toStdString(), folder, folderFacts);
      text.close();
    }
    ::unlinkat(folder, native.constData(), 0);
    ::close(file);
  }
  ::close(folder);
}

Entry::Entry(const QString& path) : id(-1)
{
  if (path.isEmpty()) return;
  const std::lock_guard<std::mutex> hold(recordLock);
  id = nextId++;
  struct stat found {};
  const QByteArray native = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  const bool exists = ::lstat(native.constData(), &found) == 0;
  entries[id] = (exists ? std::to_string(found.st_dev) + ' ' + std::to_string(found.st_ino) : std::string("0 0")) +
                ' ' + native.toStdString();
  writeRecord();
}

Entry::~Entry()
{
  if (id < 0) return;
  const std::lock_guard<std::mutex> hold(recordLock);
  entries.erase(id);
  if (entries.empty())
    dropRecord();
  else if (recordFile >= 0)
    writeRecord();
}

void removeNow()
{
  if (recordNamed.load(std::memory_order_acquire) && recordLives.load()) ::unlink(recordPath);
}

}  // namespace RunRecord
