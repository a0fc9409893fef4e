#include "tools/slicejob/GCodeInfoCommand.h"

#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodeFileFacts.h"
#include "engine/gcode/GCodeReader.h"
#include "tools/slicejob/DriverSetup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why the file at path could not be read: the system's own words for what opening or
// reading it met, or that it is no ordinary file.
std::string unreadableCause(const QByteArray& path)
{
  const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return ::strerrordesc_np(errno);
  struct stat facts {};
  int cause = ::fstat(file, &facts) != 0 ? errno : 0;
  if (cause == 0 && !S_ISREG(facts.st_mode)) {
    ::close(file);
    return S_ISDIR(facts.st_mode) ? "it is a folder" : "it is no ordinary file";
  }
  char byte = 0;
  if (cause == 0 && ::read(file, &byte, 1) < 0) cause = errno;
  ::close(file);
  return ::strerrordesc_np(cause != 0 ? cause : EIO);
}

}  // namespace

int gcodeInfoCommand(const QStringList& args)
{
  // An argument error says why before the usage (status 2).
  if (args.size() != 3) {
    refuseCommandLine(args.size() < 3 ? QStringLiteral("no G-code file is given")
                                      : QStringLiteral("gcode-info takes one file"));
    return 2;
  }
  const QByteArray path = args.at(2).toUtf8();
  engine::GCodeExport gcode;
  engine::GCodeReader reader;
  engine::GCodeFileFacts facts;
  // The window's rule: a file without a move is no G-code to show (a model file, a text).
  const engine::GCodeReader::Content content = engine::GCodeReader::inspect(path.constData());
  if (content == engine::GCodeReader::Content::NoMoves) {
    std::fprintf(stderr, "slicejob: %s holds no G-code moves: it is not a G-code file\n", path.constData());
    return 1;
  }
  if (content == engine::GCodeReader::Content::Unreadable || !reader.read(path.constData(), gcode, facts)) {
    std::fprintf(stderr, "slicejob: cannot read the G-code file %s: %s\n", path.constData(),
                 unreadableCause(path).c_str());
    return 1;
  }
  const std::string text = reader.infoText(facts);
  std::printf("file=%s\n%s", path.constData(), text.c_str());
  return standardOutputWritten() ? 0 : 1;
}
