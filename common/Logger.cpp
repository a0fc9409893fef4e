#include "common/Logger.h"

#include "common/PathFinder.h"

#include <QDateTime>

#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string& fileName()
{
  static std::string name = "Logger.log";
  return name;
}

// The log's path, with the data folder made first: on a first run in a fresh home no road
// has made it yet, and the log is opened once, so its first lines would be lost.
QByteArray logPath()
{
  try {
    PathFinder::CreateApplicationLocationDirectory();
  } catch (const std::runtime_error&) {
    // Without the folder the run logs nothing, as the header says.
  }
  return PathFinder::FilePathInApplictionDataLocationDirectory(QString::fromStdString(fileName())).toUtf8();
}

// What ends a line: " (", the local time, ") " and a line feed.
std::string lineEnd()
{
  return " (" + QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz")).toStdString() +
         ") \n";
}

}  // namespace

Logger& Logger::GetInstance()
{
  static Logger instance(logPath().constData());
  return instance;
}

void Logger::SetFileName(const std::string& name) { fileName() = name; }

Logger& Logger::Profiler()
{
  static Logger instance;
  return instance;
}

Logger::Logger(const char* path) : path(path) { stream.open(path, std::ios::out | std::ios::trunc); }

Logger::Logger() = default;

Logger& Logger::operator<<(std::ostream& (*)(std::ostream&))
{
  Guard guard(mutex);
  // Taken under the lock so that the stamps in the file never run backwards.
  stream << lineEnd();
  stream.flush();
  return *this;
}

void Logger::lastLine(const std::string& text)
{
  if (path.empty()) return;
  const int file = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
  if (file < 0) return;
  // A line of its own, even where a holder of the lock stopped in the middle of one.
  char last = '\n';
  const off_t size = ::lseek(file, 0, SEEK_END);
  if (size > 0 && ::pread(file, &last, 1, size - 1) != 1) last = '\n';
  const std::string line = (last == '\n' ? std::string() : std::string("\n")) + text + lineEnd();
  [[maybe_unused]] const ssize_t written = ::write(file, line.data(), line.size());
  ::close(file);
}
