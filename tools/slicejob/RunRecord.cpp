#include "tools/slicejob/RunRecord.h"

#include "common/PathFinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary G-code a slice makes in the data folder, named before it exists.
const char* const sliceSuffixes[] = {".tempGcodeI", ".tempGcodeF"};

std::mutex recordLock;
int recordFile = -1;
char recordPath[4096] = "";          // for removeNow; empty while there is no record
std::map<int, std::string> entries;  // by id: "<device> <inode> <path>", 0 0 for one named before it exists
int nextId = 0;

QString dataFolder() { return PathFinder::FilePathInApplictionDataLocationDirectory(QString()); }

QString recordPrefix() { return QCoreApplication::applicationName() + QStringLiteral("-run-"); }

bool isSliceFile(const QString& path)
{
  for (const char* suffix : sliceSuffixes)
    if (path.endsWith(QLatin1String(suffix))) return true;
  return false;
}

// Writes the record anew; a record cut by SIGKILL midway only loses its last line.
void writeRecord()
{
  std::string text;
  for (const auto& entry : entries) text += entry.second + '\n';
  if (::ftruncate(recordFile, 0) != 0) return;
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::pwrite(recordFile, text.data() + done, text.size() - done, off_t(done));
    if (wrote <= 0) return;
    done += std::size_t(wrote);
  }
}

// Makes this run's record and locks it. A record that another run took for an ended
// one's in the moment between its making and its lock is gone from its folder: made anew.
bool makeRecord()
{
  const QString folder = dataFolder();
  QDir().mkpath(folder);
  for (int attempt = 0; attempt < 5; ++attempt) {
    QByteArray name = QFile::encodeName(folder + recordPrefix() + QStringLiteral("XXXXXX"));
    const int file = ::mkostemp(name.data(), O_CLOEXEC);
    if (file < 0) return false;
    struct stat made {};
    if (::flock(file, LOCK_EX) == 0 && ::fstat(file, &made) == 0 && made.st_nlink > 0 &&
        std::size_t(name.size()) < sizeof recordPath) {
      recordFile = file;
      std::strcpy(recordPath, name.constData());
      return true;
    }
    ::close(file);
  }
  return false;
}

void dropRecord()
{
  if (recordFile < 0) return;
  ::unlink(recordPath);
  recordPath[0] = '\0';
  ::close(recordFile);
  recordFile = -1;
}

// Takes away what one line of an ended run's record names, when it still is what that
// run made: the same device and inode, or for the slice's temporary G-code a file of
// that name in the record's folder; always the user's own, never through a link.
void removeNamed(const QString& line, const QString& folder)
{
  const QString device = line.section(QLatin1Char(' '), 0, 0);
  const QString inode = line.section(QLatin1Char(' '), 1, 1);
  const QString path = line.section(QLatin1Char(' '), 2);
  if (path.isEmpty()) return;
  const QByteArray native = QFile::encodeName(path);
  struct stat found {};
  if (::lstat(native.constData(), &found) != 0 || found.st_uid != ::getuid()) return;
  if (device == QLatin1String("0") && inode == QLatin1String("0")) {
    if (!S_ISREG(found.st_mode) || !isSliceFile(path) || QFileInfo(path).absolutePath() + '/' != folder) return;
  } else if (QString::number(found.st_dev) != device || QString::number(found.st_ino) != inode) {
    return;
  }
  if (S_ISDIR(found.st_mode))
    QDir(path).removeRecursively();
  else if (S_ISREG(found.st_mode))
    ::unlink(native.constData());
}

}  // namespace

namespace RunRecord {

void removeStale()
{
  const QString folder = dataFolder();
  const QStringList records =
      QDir(folder).entryList({recordPrefix() + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
  for (const QString& name : records) {
    const QByteArray path = QFile::encodeName(folder + name);
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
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
      for (const QByteArray& line : text.readAll().split('\n')) removeNamed(QFile::decodeName(line), folder);
      text.close();
    }
    ::unlink(path.constData());
    ::close(file);
  }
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
  if (recordFile < 0 && !makeRecord()) return;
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
  if (recordPath[0] != '\0') ::unlink(recordPath);
}

}  // namespace RunRecord
