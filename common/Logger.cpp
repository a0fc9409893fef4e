#include "common/Logger.h"

#include "common/PathFinder.h"

#include <QDateTime>

Logger& Logger::GetInstance()
{
  static Logger instance(PathFinder::FilePathInApplictionDataLocationDirectory("Logger.log").toUtf8().constData());
  return instance;
}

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
