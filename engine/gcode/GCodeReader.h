#pragma once

#include "engine/gcode/GCodeFileFacts.h"
#include "engine/gcode/PathType.h"
#include "model/Point3.h"

#include <QString>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GCodeExport;

// Reads a G-code file back into a layer preview and job facts. The moves become preview
// records of the G-code writer, handed to the writer's preview sink one layer per
// ";LAYER:" marker (or "layer" comment word); the bracketed header block of this
// program's files gives the job facts; the extruded paths give the file's extent. Any
// file that can be opened is read: G-code of other programs gives a preview without
// facts, and unknown commands, comments and malformed values are skipped.
//
// Lines and tokens longer than LINE_LIMIT are never read past the buffer: header lines
// are taken in pieces of that length, and a body token that long is skipped whole.
class GCodeReader {
public:
  static constexpr int LINE_LIMIT = 9999;  // characters of one line piece or token

  // Reads the file at path (UTF-8). False, with nothing changed, when the file cannot be
  // opened or is not a regular file. Otherwise the writer and its preview sink are
  // cleared, every layer of the file is handed to the sink, facts are updated and the
  // result is true. The members below then describe this file.
  bool read(const char* path, GCodeExport& gcode, GCodeFileFacts& facts);

  // What read() would find in a file, learnt without changing anything, so that a caller
  // can refuse a file before it gives up what it shows. NoMoves: the file opens but its
  // body holds no move word (G0 or G1), so it gives no layer to show.
  enum class Content { Unreadable, NoMoves, Moves };
  static Content inspect(const char* path);

  // The file's suffix names G-code: "gcode", "gco" or "g", in any case.
  static bool isGCodeName(const QString& path);

  // Splits line in place at any of the delimiter characters when it begins with key
  // (compared over the key's length): (true, pieces in order followed by one null
  // pointer); (false, empty) when it does not begin with key. The pieces point into line.
  static std::pair<bool, std::vector<char*>> parserGcodeCommand(char* line, const char* key, const char* delimiters);

  // The facts and counts of the last read as "key=value" lines; facts that the file
  // does not carry are given as "missing".
  std::string infoText(const GCodeFileFacts& facts) const;

  bool ownGCodeFile = false;         // the first lines carry this program's header
  bool profileBlockFound = false;    // the header has per-cartridge profile blocks
  bool profileBlockMissing = false;  // the header has none within its first lines
  Point3 boxMin;                     // extent of the non-travel preview points, micrometres
  Point3 boxMax;
  Point3 boxSize;      // boxMax - boxMin (-9999999 per axis when nothing was extruded)
  int layerCount = 0;  // preview layers handed to the sink
  std::array<long long, PATH_TYPE_COUNT> recordsPerType{};  // preview records handed over, per type
  long long pointCount = 0;                                 // preview points handed over
};

}  // namespace engine
