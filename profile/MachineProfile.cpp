#include "profile/MachineProfile.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/Utilities.h"
#include "profile/KeyFileFormat.h"
#include "profile/MachineData.h"
#include "profile/Profile.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using M = MachineData;

enum class Kind { IntRange, DoubleRange, DoubleValue, Switch, Text };

// One line of the machine file: the label the writer puts before the value, the key
// the reader looks for at the start of a line, and the member.
struct Line {
  const char* label;
  const char* key;
  Kind kind;
  ProfileDataI M::*i = nullptr;
  ProfileDataD M::*d = nullptr;
  ProfileDataB M::*b = nullptr;
};

Line I(const char* label, const char* key, ProfileDataI M::*member) { return {label, key, Kind::IntRange, member}; }
Line DR(const char* label, const char* key, ProfileDataD M::*member)
{
  return {label, key, Kind::DoubleRange, nullptr, member};
}
Line DV(const char* label, const char* key, ProfileDataD M::*member)
{
  return {label, key, Kind::DoubleValue, nullptr, member};
}
Line B(const char* label, const char* key, ProfileDataB M::*member)
{
  return {label, key, Kind::Switch, nullptr, nullptr, member};
}

// In the order the writer emits them, which is also the order in which the reader
// tries the keys (available_materials is read before the numeric keys).
const std::vector<Line>& lines()
{
  static const std::vector<Line> table = {
      I("machine_width(mm):", "machine_width(mm)", &M::machine_width),
      I("machine_depth(mm):", "machine_depth(mm)", &M::machine_depth),
      I("machine_height(mm):", "machine_height", &M::machine_height),
      I("machine_width_offset(mm):", "machine_width_offset", &M::machine_width_offset),
      I("machine_depth_offset(mm):", "machine_depth_offset", &M::machine_depth_offset),
      I("machine_shape:", "machine_shape", &M::machine_shape),
      B("machine_center_is_zero(0=False,1=True):", "machine_center_is_zero", &M::machine_center_is_zero),
      DV("machine_max_feedrate_X(mm/s):", "machine_max_feedrate_X", &M::machine_max_feedrate_X),
      DV("machine_max_feedrate_Y(mm/s):", "machine_max_feedrate_Y", &M::machine_max_feedrate_Y),
      DV("machine_max_feedrate_Z(mm/s):", "machine_max_feedrate_Z", &M::machine_max_feedrate_Z),
      DV("machine_max_feedrate_E(mm/s):", "machine_max_feedrate_E", &M::machine_max_feedrate_E),
      DV("machine_min_feedrate(mm/s):", "machine_min_feedrate", &M::machine_min_feedrate),
      DV("machine_acceleration(mm/s^2):", "machine_acceleration", &M::machine_acceleration),
      DV("machine_max_acceleration_X(mm/s^2):", "machine_max_acceleration_X", &M::machine_max_acceleration_X),
      DV("machine_max_acceleration_Y(mm/s^2):", "machine_max_acceleration_Y", &M::machine_max_acceleration_Y),
      DV("machine_max_acceleration_Z(mm/s^2):", "machine_max_acceleration_Z", &M::machine_max_acceleration_Z),
      DV("machine_max_acceleration_E(mm/s^2):", "machine_max_acceleration_E", &M::machine_max_acceleration_E),
      DV("machine_max_jerk_XY(mm/s):", "machine_max_jerk_XY", &M::machine_max_jerk_XY),
      DV("machine_max_jerk_Z(mm/s):", "machine_max_jerk_Z", &M::machine_max_jerk_Z),
      DV("machine_max_jerk_E(mm/s):", "machine_max_jerk_E", &M::machine_max_jerk_E),
      B("has_heated_bed(0=False,1=True):", "has_heated_bed", &M::has_heated_bed),
      B("auto_center(0=False,1=True):", "auto_center", &M::auto_center),
      I("extruder_count:", "extruder_count", &M::extruder_count),
      B("cooling_control_enabled(0=False,1=True):", "cooling_control_enabled", &M::cooling_control_enabled),
      I("fan_speed_low_limit_value(%):", "fan_speed_low_limit_value", &M::fan_speed_low_limit_value),
      B("material_selection_enabled(0=False,1=True):", "material_selection_enabled", &M::material_selection_enabled),
      {"available_materials:", "available_materials", Kind::Text},
      B("raft_base_fan_control_enabled(0=False,1=True):", "raft_base_fan_control_enabled",
        &M::raft_base_fan_control_enabled),
      DR("raft_base_retraction_amount(mm):", "raft_base_retraction_amount", &M::raft_base_retraction_amount),
      B("raft_base_pathLengthLimit_enabled(0=False,1=True):", "raft_base_pathLengthLimit_enabled",
        &M::raft_base_pathLengthLimit_enabled),
      B("restrict_frontUpperRegion_enabled(0=False,1=True):", "restrict_frontUpperRegion_enabled",
        &M::restrict_frontUpperRegion_enabled),
      B("restrict_rearQuadRegion_enabled(0=False,1=True):", "restrict_rearQuadRegion_enabled",
        &M::restrict_rearQuadRegion_enabled),
      DR("startcode_Z_leveling(mm):", "startcode_Z_leveling", &M::startcode_Z_leveling),
      DR("startcode_Z_offsetFuction_value(mm):", "startcode_Z_offsetFuction_value",
         &M::startcode_Z_offsetFuction_value),
      I("default_cam_distance:", "default_cam_distance", &M::default_cam_distance),
      I("thumbnail_image_width(pixel):", "thumbnail_image_width", &M::thumbnail_image_width),
      I("thumbnail_image_height(pixel):", "thumbnail_image_height", &M::thumbnail_image_height),
      I("company(0=Tarvel, 1=Brenlow, 2=Vantor):", "company", &M::company),
      B("has_web_camera(0=False,1=True):", "has_web_camera", &M::has_web_camera),
      I("gcode_flavor(0=REPRAP,1=ULTIGCODE,2=MAKERBOT,3=BFB,4=MACH3,5=VOLUMATRIC):", "gcode_flavor", &M::gcode_flavor),
  };
  return table;
}

// The first four tokens of a machine-file line. A key whose legend holds blanks, as
// "company(0=Tarvel, 1=Brenlow, 2=Vantor):" does, stays one token, so that the value
// after it is read as the value and a written file reads back as it was written. A key
// written without the blank after its colon ("machine_width(mm):230") is parted from its
// value there.
std::vector<std::string> machineTokens(const std::string& line)
{
  std::vector<std::string> all = KeyFileFormat::tokens(line, line.size());
  if (!all.empty() && all[0].find('(') != std::string::npos && all[0].find(')') == std::string::npos) {
    for (std::size_t last = 1; last < all.size(); ++last) {
      if (all[last].find(')') == std::string::npos) continue;
      std::string key = all[0];
      for (std::size_t k = 1; k <= last; ++k) key += ' ' + all[k];
      all.erase(all.begin(), all.begin() + long(last) + 1);
      all.insert(all.begin(), key);
      break;
    }
  }
  if (!all.empty()) {
    const std::size_t colon = all[0].find(':');
    if (colon != std::string::npos && colon + 1 < all[0].size()) {
      std::string value = all[0].substr(colon + 1);
      all[0].resize(colon + 1);
      all.insert(all.begin() + 1, std::move(value));
    }
  }
  if (all.size() > 4) all.resize(4);
  return all;
}

double number(const std::vector<std::string>& tokens, std::size_t index)
{
  return index < tokens.size() ? KeyFileFormat::toDouble(tokens[index], KeyFileFormat::maxMachineToken) : 0;
}

// Truncated toward zero; a number beyond 32 bits counts as unreadable.
int32_t truncated(double value)
{
  if (!(value > -2147483649.0 && value < 2147483648.0)) return 0;
  return int32_t(std::trunc(value));
}

// The part of a G-code line that a printer runs: the line without its comments (from
// ";" to the end, and each in parentheses). False when a parenthesis is never closed:
// where the comment ends is then unknown, and the part is what comes before it.
bool commandPart(const std::string& line, std::string* command)
{
  command->clear();
  for (std::size_t i = 0; i < line.size() && line[i] != ';'; ++i) {
    if (line[i] != '(') {
      *command += line[i];
      continue;
    }
    const std::size_t close = line.find(')', i);
    if (close == std::string::npos) return false;
    // The comment parts the words around it as a blank would.
    *command += ' ';
    i = close;
  }
  return true;
}

// True when code holds a line with anything but blanks and comments.
bool hasCommand(const std::string& code)
{
  std::size_t start = 0;
  std::string command;
  while (start < code.size()) {
    std::size_t end = code.find('\n', start);
    if (end == std::string::npos) end = code.size();
    commandPart(code.substr(start, end - start), &command);
    if (command.find_first_not_of(" \t\r\v\f") != std::string::npos) return true;
    start = end + 1;
  }
  return false;
}

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), int(text.size())); }

}  // namespace

bool MachineProfile::SetMachineDataDefault2(const char* path, MachineData* data)
{
  return SetMachineDataDefault2(path, data, nullptr);
}

bool MachineProfile::SetMachineDataDefault2(const char* path, MachineData* data, KeyFileFormat::Refusal* refusal)
{
  data->open_material_detected = false;
  Logger::GetInstance() << "Default Machine profile : " << path << std::endl;

  std::vector<std::string> fileLines;
  if (!KeyFileFormat::readLines(path, &fileLines, refusal)) {
    diagnostic(lcProfile(), "Default Machine profile loading failure!!\n\n");
    Logger::GetInstance() << "Default Machine profile loading failure!!" << std::endl;
    return false;
  }
  diagnostic(lcProfile(), "Default Machine profile loading complete!!\n\n");
  Logger::GetInstance() << "Default Machine profile loading complete!!" << std::endl;

  const char* file = KeyFileFormat::lastingPath(path);

  for (const std::string& text : fileLines) {
    const std::vector<std::string> t = machineTokens(text);
    if (t.empty()) continue;
    const std::string& key = t[0];
    double value = number(t, 1), min = 0, max = 0;
    if (t.size() == 4) {
      min = number(t, 2);
      max = number(t, 3);
    } else {
      const std::string second = t.size() > 1 ? t[1] : std::string();
      const std::string third = t.size() > 2 ? t[2] : std::string();
      const QString name = third.empty() ? fromUtf8(second) : fromUtf8(second) + ' ' + fromUtf8(third);
      if (KeyFileFormat::startsWith(key, "machine_model")) {
        data->machine_model = name;
        continue;
      }
      if (KeyFileFormat::startsWith(key, "group_model")) {
        data->group_model = name;
        continue;
      }
      if (KeyFileFormat::startsWith(key, "available_materials")) {
        data->available_materials = fromUtf8(second);
        data->material_list = data->available_materials.split('_', Qt::KeepEmptyParts, Qt::CaseSensitive);
        continue;
      }
    }
    for (const Line& line : lines()) {
      if (line.kind == Kind::Text || !KeyFileFormat::startsWith(key, line.key)) continue;
      const std::string written = t.size() > 1 ? t[1] : std::string();
      double parsed = 0;
      const bool isNumber = KeyFileFormat::parseDouble(written, KeyFileFormat::maxMachineToken, &parsed);
      switch (line.kind) {
        case Kind::IntRange:
          data->*line.i = {0, 0, truncated(value), file};
          (data->*line.i).setRange(truncated(min), truncated(max));
          KeyFileFormat::noteUnread((data->*line.i).unread, written, isNumber);
          break;
        case Kind::DoubleRange:
          data->*line.d = {0, 0, value, file};
          (data->*line.d).setRange(min, max);
          KeyFileFormat::noteUnread((data->*line.d).unread, written, isNumber);
          break;
        case Kind::DoubleValue:
          (data->*line.d).value = value;
          (data->*line.d).file = file;
          (data->*line.d).ranged = false;
          KeyFileFormat::noteUnread((data->*line.d).unread, written, isNumber);
          break;
        case Kind::Switch:
          (data->*line.b).value = value != 0;
          break;
        case Kind::Text:
          break;
      }
      break;
    }
  }
  return true;
}

const std::vector<MachineProfile::NumericKey>& MachineProfile::numericKeys()
{
  static const std::vector<NumericKey> table = [] {
    std::vector<NumericKey> numeric;
    for (const Line& line : lines()) {
      if (line.kind == Kind::Switch || line.kind == Kind::Text) continue;
      numeric.push_back({KeyFileFormat::keyName(line.label), line.d, line.i});
    }
    return numeric;
  }();
  return table;
}

bool MachineProfile::LoadStartEndDefaultCode(const char* path) { return LoadStartEndDefaultCode(path, nullptr); }

bool MachineProfile::LoadStartEndDefaultCode(const char* path, StartEndFault* fault)
{
  MachineData& machine = Profile::machineProfile;
  machine.start_code.clear();
  machine.end_code.clear();
  StartEndFault found;
  const auto refuse = [&](StartEndFault::Kind kind) {
    found.kind = kind;
    if (fault) *fault = found;
    return false;
  };

  std::vector<std::string> fileLines;
  if (!KeyFileFormat::readLines(path, &fileLines, &found.refusal)) {
    Logger::GetInstance() << ">>> Start_End file loading failure!!" << std::endl;
    if (found.refusal.kind != KeyFileFormat::Refusal::Kind::LongLine) return refuse(StartEndFault::Kind::NotRead);
    found.line = found.refusal.start + "...";
    return refuse(StartEndFault::Kind::LongLine);
  }
  Logger::GetInstance() << ">>> Start_End file loading complete!!" << std::endl;
  if (fileLines.empty() || fileLines[0].find(";[START CODE]") == std::string::npos)
    return refuse(StartEndFault::Kind::NoEndCode);

  std::string* code = &machine.start_code;
  for (std::size_t i = 1; i < fileLines.size(); ++i) {
    if (code == &machine.start_code && fileLines[i].find(";[END CODE]") != std::string::npos) {
      code = &machine.end_code;
      continue;
    }
    *code += fileLines[i];
    *code += '\n';
  }
  // A file cut off in a line ("M104 S") would leave the heater on, or worse.
  for (const std::string* text : {&machine.start_code, &machine.end_code}) {
    std::size_t start = 0;
    for (std::size_t end = text->find('\n'); end != std::string::npos; start = end + 1, end = text->find('\n', start)) {
      const std::string line = text->substr(start, end - start);
      if (isHarmlessGCode(line)) continue;
      found.line = line;
      return refuse(StartEndFault::Kind::BadLine);
    }
  }
  // A job without its end code leaves the heaters and motors on. One without a start code
  // of its own still heats up and homes: the program writes those lines around it.
  if (!hasCommand(machine.end_code)) return refuse(StartEndFault::Kind::NoEndCode);
  if (fault) *fault = found;
  return true;
}

bool MachineProfile::isHarmlessGCode(const std::string& line)
{
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::string text;
  const bool closed = commandPart(line, &text);
  // A checksum ends the line a host numbered.
  text = text.substr(0, text.find('*'));
  std::size_t i = 0;
  const auto skipBlanks = [&]() {
    while (i < text.size() && isBlank(text[i])) ++i;
  };
  // The digits of a number at i, a sign and one decimal point allowed; how many.
  const auto readNumber = [&]() {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.')
      for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
    return digits;
  };
  skipBlanks();
  if (i + 1 < text.size() && (text[i] == 'N' || text[i] == 'n') && isDigit(text[i + 1])) {
    ++i;
    readNumber();
    skipBlanks();
  }
  // The command: a G or M code, with its sub-code ("M862.3"); any other line (a host's
  // macro, "@pause", "%") is passed to the printer as written.
  if (i >= text.size() || !isLetter(text[i])) return true;
  const char kind = char(text[i] & ~0x20);
  if (kind != 'G' && kind != 'M') return true;
  const std::size_t numberStart = ++i;
  std::size_t digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  if (digits == 0) return true;
  const std::string number = text.substr(numberStart, i - numberStart);
  if (i < text.size() && text[i] == '.') return true;  // a sub-code: no move, position or heater of these
  const std::string command = kind + number.substr(std::min(number.find_first_not_of('0'), number.size() - 1));
  // The commands whose numbers move the head (G0 to G3), set a position (G92, M206,
  // M851) or a temperature (M104, M109, M140, M190, M141, M191): a word of them cut off
  // before its number moves, sets or heats to what the printer makes of nothing, often 0.
  // The words of any other command are its own affair ("G28 W", "M115 U3.13.0", "M0 Remove
  // the print").
  static const char* const numbered[] = {"G0",   "G1",   "G2",   "G3",   "G92",  "M206", "M851",
                                         "M104", "M109", "M140", "M190", "M141", "M191"};
  if (std::find_if(std::begin(numbered), std::end(numbered), [&](const char* c) { return command == c; }) ==
      std::end(numbered))
    return true;
  // Where a comment never closed ends, and whether a printer reads the words after it,
  // differs between printers.
  if (!closed) return false;
  while (true) {
    skipBlanks();
    if (i >= text.size()) return true;
    if (!isLetter(text[i])) return false;
    ++i;
    // Firmware skips blanks between a word's letter and its number ("Y 145").
    skipBlanks();
    if (readNumber() == 0) return false;
  }
}

void MachineProfile::SaveMachineProfile(const char* path)
{
  const MachineData machine = Profile::machineProfile;
  std::string text;
  text.reserve(2000);
  // Integers are written as their value alone; the reader then leaves their range 0.
  for (const Line& line : lines()) {
    switch (line.kind) {
      case Kind::IntRange:
        KeyFileFormat::appendLine(&text, line.label, machine.*line.i, false);
        break;
      case Kind::DoubleRange:
        KeyFileFormat::appendLine(&text, line.label, machine.*line.d, true);
        break;
      case Kind::DoubleValue:
        KeyFileFormat::appendLine(&text, line.label, machine.*line.d, false);
        break;
      case Kind::Switch:
        KeyFileFormat::appendLine(&text, line.label, machine.*line.b);
        break;
      case Kind::Text:
        text += std::string(line.label) + ' ' + Utilities::OneLine(machine.available_materials) + '\n';
        break;
    }
  }
  KeyFileFormat::writeFile(path, text);
}

void MachineProfile::SetMachineDataDefault()
{
  MachineData& m = Profile::machineProfile;
  m.machine_width.value = 210;
  m.machine_depth.value = 200;
  m.machine_height.value = 195;
  m.machine_width_offset.value = 0;
  m.machine_depth_offset.value = 0;
  m.machine_shape.value = 0;
  m.machine_center_is_zero.value = false;
  m.machine_max_feedrate_X.value = 600;
  m.machine_max_feedrate_Y.value = 600;
  m.machine_max_feedrate_Z.value = 40;
  m.machine_max_feedrate_E.value = 25;
  m.machine_min_feedrate.value = 0.01;
  m.machine_acceleration.value = 2500;
  m.machine_max_acceleration_X.value = 2500;
  m.machine_max_acceleration_Y.value = 2500;
  m.machine_max_acceleration_Z.value = 100;
  m.machine_max_acceleration_E.value = 10000;
  m.machine_max_jerk_XY.value = 25;
  m.machine_max_jerk_Z.value = 0.4;
  m.machine_max_jerk_E.value = 5;
  m.has_heated_bed.value = true;
  m.auto_center.value = false;
  m.extruder_count.value = 1;
  m.machine_model = QStringLiteral("QN740");
  m.group_model = QStringLiteral("QN740");
  m.available_materials = QStringLiteral("PLA_ABS");
  m.cooling_control_enabled.value = true;
  m.fan_speed_low_limit_value.value = 3;
  m.material_selection_enabled.value = true;
  m.raft_base_fan_control_enabled.value = false;
  m.raft_base_retraction_amount.value = -6;
  m.raft_base_pathLengthLimit_enabled.value = false;
  m.restrict_frontUpperRegion_enabled.value = true;
  m.restrict_rearQuadRegion_enabled.value = true;
  m.startcode_Z_leveling.value = 3;
  m.startcode_Z_offsetFuction_value.value = -0.15;
  m.company.value = 0;
  m.has_web_camera.value = true;
  m.gcode_flavor.value = 0;
  m.default_cam_distance.value = 420;
  m.thumbnail_image_width.value = 300;
  m.thumbnail_image_height.value = 360;
  m.material_list = QStringList{QStringLiteral("PLA"), QStringLiteral("ABS")};
  m.open_material_detected = false;
}

void MachineProfile::SetProfileData(ProfileDataI* entry, int value, int min, int max) { *entry = {min, max, value}; }

void MachineProfile::SetProfileData(ProfileDataD* entry, double value, double min, double max)
{
  *entry = {min, max, value};
}

void MachineProfile::SetProfileData(ProfileDataD* entry, double value) { entry->value = value; }

void MachineProfile::SetProfileData(ProfileDataB* entry, bool value) { entry->value = value; }
