#include "common/Logger.h"

#include "common/PathFinder.h"

#include <QDateTime>

#include <stdexcept>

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

Logger::Logger(const char* path) { stream.open(path, std::ios::out | std::ios::trunc); }

Logger::Logger() = default;

Logger& Logger::operator<<(std::ostream& (*)(std::ostream&))
{
  Guard guard(mutex);
  // Taken under the lock so that the stamps in the file never run backwards.
  const QByteArray stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz")).toUtf8();
  stream << " (" << stamp.constData() << ") \n";
  stream.flush();
  return *this;
}
