#include "engine/gcode/GCodeReader.h"

#include "common/AppInfo.h"
#include "common/CLocale.h"
#include "common/Numbers.h"
#include "engine/gcode/GCodeExport.h"

#include <QByteArray>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <memory>

namespace engine {

namespace {

constexpr std::size_t LIMIT = static_cast<std::size_t>(GCodeReader::LINE_LIMIT);
constexpr std::size_t BLOCK_SIZE = std::size_t(1) << 20;
constexpr int HEADER_DETECTION_LINES = 10;
constexpr int BOX_MIN_START = 9999999;
const char* const DELIMITERS = " [:]";

// The C library's white space in the C locale.
inline bool isSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

inline bool startsWith(const char* text, const char* prefix)
{
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Reads a file in large blocks and hands out lines, as fgets would, and white-space
// separated tokens, as fscanf("%s") would, without ever writing past the caller's buffer.
class BlockInput {
public:
  explicit BlockInput(std::FILE* file) : file(file), block(new char[BLOCK_SIZE]) {}

  // Up to limit characters, up to and including a line feed, NUL-terminated into out
  // (limit + 1 bytes). False at the end of the file.
  bool readLine(char* out, std::size_t limit, std::size_t& length)
  {
    length = 0;
    while (length < limit) {
      if (pos == size && !refill()) break;
      const char* start = block.get() + pos;
      const std::size_t available = std::min(size - pos, limit - length);
      const void* lineFeed = std::memchr(start, '\n', available);
      const std::size_t n = lineFeed != nullptr ? static_cast<const char*>(lineFeed) - start + 1 : available;
      std::memcpy(out + length, start, n);
      length += n;
      pos += n;
      if (lineFeed != nullptr) break;
    }
    out[length] = '\0';
    return length > 0;
  }

  // The next token, NUL-terminated into out (limit + 1 bytes). A token longer than limit
  // is consumed whole and reported through tooLong; lineEnd tells whether a line feed or
  // carriage return came before it since the last token. False at the end of the file.
  bool readToken(char* out, std::size_t limit, std::size_t& length, bool& tooLong, bool& lineEnd)
  {
    lineEnd = false;
    for (;;) {
      if (pos == size && !refill()) return false;
      for (; pos < size && isSpace(static_cast<unsigned char>(block[pos])); ++pos)
        lineEnd = lineEnd || block[pos] == '\n' || block[pos] == '\r';
      if (pos < size) break;
    }
    length = 0;
    tooLong = false;
    for (;;) {
      if (pos == size && !refill()) break;
      const char* data = block.get();
      std::size_t i = pos;
      while (i < size && !isSpace(static_cast<unsigned char>(data[i]))) ++i;
      const std::size_t n = i - pos;
      if (length + n <= limit) {
        std::memcpy(out + length, data + pos, n);
        length += n;
      } else {
        tooLong = true;
      }
      pos = i;
      if (i < size) break;
    }
    out[length] = '\0';
    return true;
  }

  bool failed() const { return readError; }

private:
  bool refill()
  {
    if (atEnd) return false;
    size = std::fread(block.get(), 1, BLOCK_SIZE, file);
    pos = 0;
    if (size == 0) {
      atEnd = true;
      readError = std::ferror(file) != 0;
      return false;
    }
    return true;
  }

  std::FILE* file;
  std::unique_ptr<char[]> block;  // the part of the file being handed out
  std::size_t pos = 0;            // next unread byte of block
  std::size_t size = 0;           // bytes held in block
  bool atEnd = false;
  bool readError = false;
};

// atof in the C locale, whatever the user's locale: the longest decimal prefix, 0 when
// there is none. Values that overflow a double count as 0, so that no infinite
// coordinate reaches the preview.
double parseNumber(const char* text)
{
  static const double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* p = text;
  while (isSpace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  std::uint64_t mantissa = 0;
  int digits = 0;  // significant digits in mantissa
  int scale = 0;   // power of ten that mantissa is to be multiplied with
  bool any = false;
  for (; isDigit(static_cast<unsigned char>(*p)); ++p) {
    any = true;
    if (digits < 19) {
      mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
      if (mantissa != 0) ++digits;
    } else {
      ++scale;
    }
  }
  if (*p == '.') {
    for (++p; isDigit(static_cast<unsigned char>(*p)); ++p) {
      any = true;
      if (digits < 19) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        if (mantissa != 0) ++digits;
        --scale;
      }
    }
  }
  if (!any) return 0.0;
  if ((*p == 'e' || *p == 'E') && (isDigit(static_cast<unsigned char>(p[1])) ||
                                   ((p[1] == '+' || p[1] == '-') && isDigit(static_cast<unsigned char>(p[2]))))) {
    ++p;
    bool negativeExponent = false;
    if (*p == '+' || *p == '-') {
      negativeExponent = *p == '-';
      ++p;
    }
    int exponent = 0;
    for (; isDigit(static_cast<unsigned char>(*p)); ++p) {
      if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
    }
    scale += negativeExponent ? -exponent : exponent;
  }
  double value;
  // Up to 15 digits and a power of ten up to 22 are exact in a double, so one
  // multiplication or division rounds exactly as strtod does.
  if (digits <= 15 && scale >= -22 && scale <= 22) {
    const double m = static_cast<double>(mantissa);
    value = scale < 0 ? m / powersOfTen[-scale] : m * powersOfTen[scale];
    if (negative) value = -value;
  } else {
    value = strtod_l(text, nullptr, cLocale());
  }
  return std::isfinite(value) ? value : 0.0;
}

inline std::int32_t clampedDifference(std::int32_t high, std::int32_t low)
{
  const long long difference = static_cast<long long>(high) - low;
  if (difference > INT_MAX) return INT_MAX;
  if (difference < INT_MIN) return INT_MIN;
  return static_cast<std::int32_t>(difference);
}

// A line end left at the end of a line piece: the header values never hold one.
void stripLineEnd(char* line, std::size_t& length)
{
  while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) line[--length] = '\0';
}

// The index i of a line that begins with prefix, then i in plain decimal, then ":"; -1
// for any other line.
int cartridgeKeyIndex(const char* line, const char* prefix)
{
  const std::size_t n = std::strlen(prefix);
  if (std::strncmp(line, prefix, n) != 0) return -1;
  const char* p = line + n;
  if (!isDigit(static_cast<unsigned char>(*p))) return -1;
  if (*p == '0' && isDigit(static_cast<unsigned char>(p[1]))) return -1;
  long long index = 0;
  for (; isDigit(static_cast<unsigned char>(*p)); ++p) {
    index = index * 10 + (*p - '0');
    if (index > INT_MAX) return -1;
  }
  return *p == ':' ? static_cast<int>(index) : -1;
}

// One call of GCodeReader::read.
class ReadPass {
public:
  // Without a writer the pass only looks for the first move word and changes nothing
  // outside reader and facts.
  ReadPass(GCodeReader& reader, GCodeExport* gcode, GCodeFileFacts& facts, BlockInput& input)
      : reader(reader), gcode(gcode), facts(facts), input(input), buffer(new char[LIMIT + 1])
  {
  }

  void run()
  {
    start();
    detectHeader();
    if (reader.ownGCodeFile) scanHeader();
    if (!materialSeen) {
      for (QString& material : facts.gcodeMaterials) material = QStringLiteral("NONE");
    }
    facts.materialFound = materialSeen;
    scanBody();
    if (gcode) finish();
  }

  // Whether the body holds a move word, the preview's first record.
  bool moveFound() const { return moveSeen; }

private:
  void start()
  {
    if (gcode) {
      gcode->clear();
      // The preview shows this file alone from here on.
      if (PreviewSink* sink = gcode->getPreviewSink()) sink->clear();
      last =
          PreviewPoint{gcode->headPosition.x / 1000.0, gcode->headPosition.y / 1000.0, gcode->headPosition.z / 1000.0};
      current = last;
    }
    facts.gcodePrinterModel = QStringLiteral("NONE");
    facts.gcodeUsedNozzle = 0;
    facts.printerModelFound = false;
    facts.printTimeFound = false;
    facts.filamentFound = false;
    facts.massFound = false;
    facts.materialFound = false;
    facts.cartridgeCountFound = false;
    facts.usedNozzleFound = false;
    facts.usedCartridgesFound = false;
    reader.ownGCodeFile = false;
    reader.profileBlockFound = false;
    reader.profileBlockMissing = false;
    reader.boxMin = Point3(BOX_MIN_START, BOX_MIN_START, BOX_MIN_START);
    reader.boxMax = Point3(0, 0, 0);
    reader.boxSize = Point3();
    reader.layerCount = 0;
    reader.recordsPerType.fill(0);
    reader.pointCount = 0;
  }

  // Looks at the first lines for this program's marker and for a cartridge profile
  // block. The lines looked at are consumed.
  void detectHeader()
  {
    const QByteArray marker = ";" + AppInfo::getAppName().toUtf8();
    std::size_t length = 0;
    for (int n = 0; n < HEADER_DETECTION_LINES; ++n) {
      if (!input.readLine(buffer.get(), LIMIT, length)) break;
      const char* line = buffer.get();
      if (startsWith(line, ";IMAGE") ||
          std::strncmp(line, marker.constData(), static_cast<std::size_t>(marker.size())) == 0) {
        reader.ownGCodeFile = true;
      }
      if (reader.ownGCodeFile && startsWith(line, ";[Cartridge_Number]")) {
        reader.profileBlockFound = true;
        return;
      }
    }
    // Also when the file ends within the first lines: a header without a profile block
    // carries the one-cartridge facts.
    if (reader.ownGCodeFile) reader.profileBlockMissing = true;
  }

  // The value tokens of a header line that begins with key; null when it does not.
  const std::vector<char*>* split(char* line, const char* key)
  {
    auto result = GCodeReader::parserGcodeCommand(line, key, DELIMITERS);
    if (!result.first) return nullptr;
    tokens = std::move(result.second);
    tokens.pop_back();  // the terminating null pointer
    return &tokens;
  }

  // Token k of the last split, or null when the line has fewer tokens.
  const char* token(std::size_t k) const { return k < tokens.size() ? tokens[k] : nullptr; }

  void scanHeader()
  {
    facts.gcodeFilament.clear();
    facts.gcodeMass.clear();
    facts.gcodeMaterials.clear();
    facts.gcodeUsedCartridges.clear();
    const bool single = reader.profileBlockMissing;
    const bool block = reader.profileBlockFound;
    std::size_t length = 0;
    while (input.readLine(buffer.get(), LIMIT, length)) {
      char* line = buffer.get();
      stripLineEnd(line, length);
      if (split(line, ";PRINTER_MODEL:")) {
        if (token(1) == nullptr) {
          facts.gcodePrinterModel = QStringLiteral("NONE");
        } else {
          // A model name is read as at most two words.
          QString model = QString::fromUtf8(token(1));
          if (token(2) != nullptr) model += QLatin1Char(' ') + QString::fromUtf8(token(2));
          facts.gcodePrinterModel = model;
          facts.printerModelFound = true;
        }
      } else if (split(line, ";ESTIMATION_TIME:")) {
        // Hours, minutes and seconds; a line with fewer fields gives no time at all.
        if (token(3) != nullptr) {
          facts.gcodePrintTime = leadingInt(token(1)) * 3600.0 + leadingInt(token(2)) * 60.0 + leadingInt(token(3));
          facts.printTimeFound = true;
        }
      } else if (single && split(line, ";ESTIMATION_FILAMENT:")) {
        if (token(1) != nullptr) {
          facts.gcodeFilament.push_back(leadingInt(token(1)));
          facts.filamentFound = true;
        }
      } else if (single && split(line, ";MASS:")) {
        if (token(1) != nullptr) {
          facts.gcodeMass.push_back(parseNumber(token(1)));
          facts.massFound = true;
        }
      } else if (single && split(line, ";MATERIAL:")) {
        if (token(1) != nullptr) {
          facts.gcodeMaterials.push_back(QString::fromLatin1(token(1)));
          materialSeen = true;
        }
      } else if (block && split(line, ";CARTRIDGE_COUNT_TOTAL:")) {
        if (token(1) != nullptr) {
          facts.gcodeCartridgeCount = leadingInt(token(1));
          facts.cartridgeCountFound = true;
        }
      } else if (block && split(line, ";USEDNOZZLE:")) {
        if (token(1) != nullptr) {
          facts.gcodeUsedNozzle = leadingInt(token(1));
          facts.usedNozzleFound = true;
        }
      } else if (block && split(line, ";CARTRIDGE_USED_STATE:")) {
        readCartridgeState();
      } else if (block && !facts.gcodeUsedCartridges.empty() && readCartridgeFact(line)) {
      } else if (block && startsWith(line, "M605 S2")) {
        facts.gcodeReplicationPrint = true;
      } else if (startsWith(line, ";LAYER:")) {
        if (single) {
          facts.gcodeCartridgeCount = 1;
          facts.gcodeUsedNozzle = 1;
          facts.gcodeUsedCartridges.assign(1, true);
          facts.cartridgeCountFound = true;
          facts.usedNozzleFound = true;
          facts.usedCartridgesFound = true;
        }
        markerSeen = true;
        return;
      }
    }
  }

  // One flag per cartridge of the count read before; the line may hold fewer.
  void readCartridgeState()
  {
    facts.gcodeUsedCartridges.clear();
    for (long long k = 1; k <= facts.gcodeCartridgeCount && token(static_cast<std::size_t>(k)) != nullptr; ++k) {
      const char* flag = token(static_cast<std::size_t>(k));
      if (std::strcmp(flag, "T") == 0) facts.gcodeUsedCartridges.push_back(true);
      if (std::strcmp(flag, "F") == 0) facts.gcodeUsedCartridges.push_back(false);
    }
    facts.usedCartridgesFound = true;
    // Every per-cartridge list follows the flags; an unused cartridge has no facts.
    const std::size_t count = facts.gcodeUsedCartridges.size();
    facts.gcodeFilament.resize(count, 0.0);
    facts.gcodeMass.resize(count, 0.0);
    facts.gcodeMaterials.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      if (facts.gcodeUsedCartridges[i]) continue;
      facts.gcodeFilament[i] = 0;
      facts.gcodeMass[i] = 0;
      facts.gcodeMaterials[i] = QStringLiteral("NONE");
    }
  }

  // The filament, mass or material line of a used cartridge; false for any other line.
  bool readCartridgeFact(char* line)
  {
    static const char* const prefixes[] = {";ESTIMATION_FILAMENT_CARTRIDGE_", ";MASS_CARTRIDGE_",
                                           ";MATERIAL_CARTRIDGE_"};
    for (int kind = 0; kind < 3; ++kind) {
      const int index = cartridgeKeyIndex(line, prefixes[kind]);
      if (index < 0) continue;
      const std::size_t i = static_cast<std::size_t>(index);
      if (i >= facts.gcodeUsedCartridges.size() || !facts.gcodeUsedCartridges[i]) return false;
      split(line, prefixes[kind]);
      if (token(1) == nullptr) return true;
      if (kind == 0) {
        facts.gcodeFilament[i] = leadingInt(token(1));
        facts.filamentFound = true;
      } else if (kind == 1) {
        facts.gcodeMass[i] = parseNumber(token(1));
        facts.massFound = true;
      } else {
        facts.gcodeMaterials[i] = QString::fromLatin1(token(1));
        materialSeen = true;
      }
      return true;
    }
    return false;
  }

  // Adds the current point to a record of the given type: to the last record when it
  // has that type, otherwise to a new record that starts at the last point.
  void addPoint(int type)
  {
    std::vector<PreviewPath>& paths = gcode->preview.paths;
    if (paths.empty() || paths.back().type != type) {
      paths.emplace_back();
      paths.back().type = static_cast<std::uint8_t>(type);
      paths.back().extruder = 0;
      paths.back().points.push_back(last);
    }
    paths.back().points.push_back(current);
  }

  // An overmove continues the extrusion that precedes it, so it keeps its own colour
  // though it extrudes nothing.
  bool overmove() const { return type == PATH_OVERMOVE0 || type == PATH_OVERMOVEX; }

  // The end of the move being read: to the travel record when it extrudes nothing (a G0,
  // a G1 without an E word such as the end code's lift and park, a homing move),
  // otherwise to the record of the current type (nothing before a type is named).
  void addOpenMoveEnd()
  {
    if (travel || (!extrudes && !overmove())) {
      addPoint(PATH_TRAVEL);
      last = current;
    } else if (type != -1) {
      addPoint(type);
      last = current;
    }
  }

  // A move word closes the move before it.
  void addMoveEnd()
  {
    moveSeen = true;
    if (gcode) addOpenMoveEnd();
    extrudes = false;
  }

  void moveG0()
  {
    addMoveEnd();
    if (!overmove()) travel = true;
  }

  void moveG1()
  {
    addMoveEnd();
    travel = false;
  }

  // G28 drives the named axes home: the head moves, and nothing is extruded.
  void moveHome()
  {
    addMoveEnd();
    travel = true;
  }

  static void growAxis(double millimetres, std::int32_t& low, std::int32_t& high)
  {
    const double value = millimetres * 1000.0;
    if (value > high) high = truncatedInt(value);
    if (low > value) low = truncatedInt(value);
  }

  void growBox()
  {
    for (const PreviewPath& path : gcode->preview.paths) {
      if (path.type == PATH_TRAVEL) continue;
      for (const PreviewPoint& p : path.points) {
        growAxis(p.x, reader.boxMin.x, reader.boxMax.x);
        growAxis(p.y, reader.boxMin.y, reader.boxMax.y);
        growAxis(p.z, reader.boxMin.z, reader.boxMax.z);
      }
    }
  }

  void publishLayer()
  {
    for (const PreviewPath& path : gcode->preview.paths) {
      ++reader.recordsPerType[path.type];
      reader.pointCount += static_cast<long long>(path.points.size());
    }
    ++reader.layerCount;
    gcode->publishPreview();
  }

  // The first marker opens the first layer; every later one closes the open layer.
  void layerMarker()
  {
    if (!markerSeen) {
      markerSeen = true;
      return;
    }
    if (!gcode) return;
    growBox();
    publishLayer();
  }

  void typeTag(const char* name)
  {
    static const struct {
      const char* name;
      int type;
    } tags[] = {{"SKIRT", PATH_SKIRT},
                {"SKIN", PATH_SKIN},
                {"WALL-INNER", PATH_WALL_INNER},
                {"WALL-OUTER", PATH_WALL_OUTER},
                {"FILL", PATH_FILL},
                {"SUPPORT", PATH_SUPPORT},
                {"PRERETRACT0", PATH_PRERETRACT0},
                {"OVERMOVE0", PATH_OVERMOVE0},
                {"PRERETRACTX", PATH_PRERETRACTX},
                {"OVERMOVEX", PATH_OVERMOVEX},
                {"RAFT", PATH_RAFT},
                {"SUPPORT_SKIN", PATH_SUPPORT_SKIN},
                {"WIPE_TOWER", PATH_WIPE_TOWER}};
    for (const auto& tag : tags) {
      if (std::strcmp(name, tag.name) == 0) {
        type = tag.type;
        return;
      }
    }
  }

  // Comment words that other programs put before their paths.
  bool commentWord(const char* token)
  {
    static const struct {
      const char* word;
      int type;
    } words[] = {{"skirt", PATH_SKIRT},      {"solid", PATH_SKIN},  {"inner", PATH_WALL_INNER},
                 {"outer", PATH_WALL_OUTER}, {"infill", PATH_FILL}, {"support", PATH_SUPPORT}};
    for (const auto& word : words) {
      if (std::strcmp(token, word.word) == 0) {
        type = word.type;
        return true;
      }
    }
    return false;
  }

  void scanBody()
  {
    char* token = buffer.get();
    std::size_t length = 0;
    bool tooLong = false;
    bool lineEnd = false;
    // The rest of the line is a comment: its words ("E3D nozzle") are no G-code words.
    bool inComment = false;
    while (input.readToken(token, LIMIT, length, tooLong, lineEnd)) {
      if (!gcode && moveSeen) return;
      if (lineEnd) inComment = false;
      if (tooLong) continue;
      const bool commented = inComment;
      // A comment begun inside a word ("X10;E5") ends the line's words after that one.
      if (std::strchr(token, ';') != nullptr) inComment = true;
      if (commented && token[0] != ';') {
        if (!commentWord(token) && std::strcmp(token, "layer") == 0) layerMarker();
        continue;
      }
      switch (token[0]) {
        case 'X':
          current.x = parseNumber(token + 1);
          break;
        case 'Y':
          current.y = parseNumber(token + 1);
          break;
        case 'E':
          // A word of a comment ("End") is no E word.
          if (std::strchr("0123456789.+-", token[1]) != nullptr && token[1] != '\0') extrudes = true;
          break;
        case 'G':
          if (length == 2 && token[1] == '0')
            moveG0();
          else if (length == 2 && token[1] == '1')
            moveG1();
          else if (length == 3 && token[1] == '2' && token[2] == '8')
            moveHome();
          break;
        case 'Z':
          // A bare Z is taken as 0 only in this program's own files.
          if (token[1] != '\0' || reader.ownGCodeFile) current.z = parseNumber(token + 1);
          break;
        case ';':
          if (startsWith(token, ";TYPE:"))
            typeTag(token + 6);
          else if (startsWith(token, ";LAYER:"))
            layerMarker();
          break;
        default:
          if (!commentWord(token) && std::strcmp(token, "layer") == 0) layerMarker();
          break;
      }
    }
  }

  void finish()
  {
    // The end of the last move has no command word after it.
    if (moveSeen) addOpenMoveEnd();
    growBox();
    reader.boxSize =
        Point3(clampedDifference(reader.boxMax.x, reader.boxMin.x), clampedDifference(reader.boxMax.y, reader.boxMin.y),
               clampedDifference(reader.boxMax.z, reader.boxMin.z));
    if (!gcode->preview.paths.empty()) publishLayer();
  }

  GCodeReader& reader;
  GCodeExport* gcode;  // null while only looking for a move
  GCodeFileFacts& facts;
  BlockInput& input;
  std::unique_ptr<char[]> buffer;  // one line piece or token
  std::vector<char*> tokens;       // pieces of the last split header line
  PreviewPoint current;            // end of the move being read, mm
  PreviewPoint last;               // end of the last move added to a record, mm
  int type = -1;                   // current path type; -1 until a type is named
  bool travel = true;              // the previous move word was G0 or G28
  bool extrudes = false;           // the move being read carries an E word
  bool markerSeen = false;         // the first layer marker has been read
  bool materialSeen = false;       // a material name was read
  bool moveSeen = false;           // a move word was read in the body
};

}  // namespace

std::pair<bool, std::vector<char*>> GCodeReader::parserGcodeCommand(char* line, const char* key, const char* delimiters)
{
  std::pair<bool, std::vector<char*>> result(false, {});
  if (line == nullptr || key == nullptr || std::strncmp(line, key, std::strlen(key)) != 0) return result;
  result.first = true;
  // strtok_r rather than strtok: no state shared with other code in the process.
  char* position = nullptr;
  for (char* piece = strtok_r(line, delimiters, &position); piece != nullptr;
       piece = strtok_r(nullptr, delimiters, &position)) {
    result.second.push_back(piece);
  }
  result.second.push_back(nullptr);
  return result;
}

namespace {

// The file at path, opened for reading; null when it cannot be opened or is a folder.
std::FILE* openRegularFile(const char* path)
{
  if (path == nullptr) return nullptr;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return nullptr;
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

}  // namespace

bool GCodeReader::read(const char* path, GCodeExport& gcode, GCodeFileFacts& facts)
{
  std::FILE* file = openRegularFile(path);
  if (file == nullptr) return false;
  BlockInput input(file);
  ReadPass pass(*this, &gcode, facts, input);
  pass.run();
  std::fclose(file);
  return true;
}

GCodeReader::Content GCodeReader::inspect(const char* path)
{
  std::FILE* file = openRegularFile(path);
  if (file == nullptr) return Content::Unreadable;
  BlockInput input(file);
  GCodeReader scratch;
  GCodeFileFacts facts;
  ReadPass pass(scratch, nullptr, facts, input);
  pass.run();
  const bool failed = input.failed();
  std::fclose(file);
  if (failed) return Content::Unreadable;
  return pass.moveFound() ? Content::Moves : Content::NoMoves;
}

bool GCodeReader::isGCodeName(const QString& path)
{
  const QString suffix = QFileInfo(path).suffix();
  for (const char* gcode : {"gcode", "gco", "g"})
    if (suffix.compare(QLatin1String(gcode), Qt::CaseInsensitive) == 0) return true;
  return false;
}

std::string GCodeReader::infoText(const GCodeFileFacts& facts) const
{
  QString text;
  auto line = [&text](const char* key, const QString& value) {
    text += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('\n');
  };
  const QString missing = QStringLiteral("missing");
  line("own_header", ownGCodeFile ? QStringLiteral("yes") : QStringLiteral("no"));
  line("header_format", !ownGCodeFile       ? QStringLiteral("none")
                        : profileBlockFound ? QStringLiteral("profile_blocks")
                                            : QStringLiteral("single"));
  line("printer_model", facts.printerModelFound ? facts.gcodePrinterModel : missing);
  line("print_time_s", facts.printTimeFound ? QString::number(facts.gcodePrintTime, 'f', 0) : missing);
  line("cartridge_count", facts.cartridgeCountFound ? QString::number(facts.gcodeCartridgeCount) : missing);
  line("used_cartridges", facts.usedNozzleFound ? QString::number(facts.gcodeUsedNozzle) : missing);
  QString state;
  for (std::size_t i = 0; i < facts.gcodeUsedCartridges.size(); ++i) {
    if (i > 0) state += QLatin1Char(':');
    state += facts.gcodeUsedCartridges[i] ? QLatin1Char('T') : QLatin1Char('F');
  }
  line("cartridge_state", facts.usedCartridgesFound ? state : missing);
  line("replication_print", facts.gcodeReplicationPrint ? QStringLiteral("1") : QStringLiteral("0"));
  for (std::size_t i = 0; i < facts.gcodeFilament.size(); ++i) {
    const QByteArray key = "filament_mm_" + QByteArray::number(static_cast<qulonglong>(i));
    line(key.constData(), facts.filamentFound ? QString::number(facts.gcodeFilament[i], 'f', 0) : missing);
  }
  if (facts.gcodeFilament.empty()) line("filament_mm", missing);
  for (std::size_t i = 0; i < facts.gcodeMass.size(); ++i) {
    const QByteArray key = "mass_g_" + QByteArray::number(static_cast<qulonglong>(i));
    line(key.constData(), facts.massFound ? QString::number(facts.gcodeMass[i], 'f', 1) : missing);
  }
  if (facts.gcodeMass.empty()) line("mass_g", missing);
  for (std::size_t i = 0; i < facts.gcodeMaterials.size(); ++i) {
    const QByteArray key = "material_" + QByteArray::number(static_cast<qulonglong>(i));
    line(key.constData(), facts.materialFound ? facts.gcodeMaterials[i] : missing);
  }
  if (facts.gcodeMaterials.empty()) line("material", missing);
  line("layers", QString::number(layerCount));
  for (int type = 0; type < PATH_TYPE_COUNT; ++type) {
    const QByteArray key = QByteArray("paths_") + pathTypeName(type);
    line(key.constData(), QString::number(recordsPerType[static_cast<std::size_t>(type)]));
  }
  line("points", QString::number(pointCount));
  if (boxMax.x >= boxMin.x) {
    line("box_min_um", QStringLiteral("%1,%2,%3").arg(boxMin.x).arg(boxMin.y).arg(boxMin.z));
    line("box_max_um", QStringLiteral("%1,%2,%3").arg(boxMax.x).arg(boxMax.y).arg(boxMax.z));
  } else {
    line("box_min_um", missing);
    line("box_max_um", missing);
  }
  return text.toStdString();
}

}  // namespace engine
