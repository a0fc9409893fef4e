#include "tools/slicejob/GCodeInfoCommand.h"

#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodeFileFacts.h"
#include "engine/gcode/GCodeReader.h"
#include "tools/slicejob/DriverSetup.h"

#include <cstdio>
#include <string>

int gcodeInfoCommand(const QStringList& args)
{
  // An argument error says why before the usage (status 2).
  if (!takesOnlyOptions(args)) return 2;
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
  const QString fault = readGCodeFile(args.at(2), reader, gcode, facts);
  if (!fault.isEmpty()) {
    std::fprintf(stderr, "%s\n", fault.toUtf8().constData());
    return 1;
  }
  const std::string text = reader.infoText(facts);
  std::printf("file=%s\n%s", path.constData(), text.c_str());
  return standardOutputWritten() ? 0 : 1;
}
