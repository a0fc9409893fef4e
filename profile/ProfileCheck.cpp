#include "profile/ProfileCheck.h"

#include "common/Generals.h"
#include "common/UserMessage.h"
#include "profile/CartridgeLaying.h"
#include "profile/ConfigSettings.h"
#include "profile/KeyFileFormat.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "profile/SettingLabel.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

// Values that stand for another setting rather than for themselves.
enum class Stands {
  ForItself,
  ZeroForOther,        // 0 is allowed: such a first layer is as high as the others
  NotPositiveForOther  // 0 or less is allowed: such a speed means the print speed
};

// The physical limits of the settings that reach a G-code word or a size, whose breach
// crashes, hangs, writes nonsense into the job or drives the printer where it cannot go: a
// division by a zero nozzle, a negative skin count, negative Z, F or E, an F of 0, a heater
// set below zero or past what it stands, a move kilometres long. They hold whether or not
// the file writes a range beside the value, and whatever range it writes.
struct Limit {
  const char* key;
  double lowest;
  bool allowed;                                              // the lowest value itself is allowed
  double highest = std::numeric_limits<double>::infinity();  // allowed itself
  Stands stands = Stands::ForItself;

  bool standsForOther(double value) const
  {
    return (stands == Stands::ZeroForOther && value == 0) || (stands == Stands::NotPositiveForOther && value <= 0);
  }
};

// No hot end heats past hottestNozzle, and no heater cools below 0 °C.
constexpr double hottest = ProfileCheck::hottestNozzle;
// Every filament that an FFF printer prints flows at this or above; a printing nozzle any
// colder (a heater left off, a typing slip) waits for nothing and grinds the filament.
// A warmer nozzle than the material likes prints poorly, but harms nothing.
constexpr double coldestPrinting = 150;
// No heated bed heats past this; the hot-end figure is far beyond any bed.
constexpr double hottestBed = 150;
// A few metres: no printer, and no length within one, is larger. Sums of a few such
// lengths in micrometres still fit 32 bits.
constexpr double largest = 5000;
// No nozzle is wider, no layer or raft line thicker or wider.
constexpr double widest = 5;
// No FFF printer moves faster, in mm/s, nor accelerates harder, in mm/s².
constexpr double fastest = 1000;
constexpr double strongest = 100000;
constexpr double slowest = ProfileCheck::slowestSpeed;
// Extrusion beyond five times the line's volume, or a line five times as wide as the
// nozzle lays it, is no print.
constexpr double mostFlow = 500;
// A retraction pulls the filament back a few millimetres, a tool change some more: past
// this it leaves the extruder.
constexpr double longestRetraction = 100;
// A nozzle left hot over a still print for longer than this oozes and chars the
// filament; no layer needs longer to cool, in seconds.
constexpr double longestWait = 300;
// No printer's Z axis steps finer; a thinner layer is the layer below printed again.
constexpr double thinnestLayer = 0.01;
// A Z offset corrects the bed's height by a fraction of a millimetre; this much more
// drives the nozzle into the bed or prints in the air.
constexpr double largestZOffset = 2;
// No G-code reader needs a larger thumbnail, in pixels.
constexpr double largestImage = 4096;

constexpr Limit limits[] = {
    {"layer_height", thinnestLayer, true, widest},
    {"wall_thickness", 0, true, largest},
    {"solid_layer_thickness", 0, true, largest},
    {"fill_density", 0, true, 100},
    // The wall count divides by the nozzle less 0.1 µm, and the line width follows the
    // nozzle: no printing nozzle is finer than 10 µm.
    {"nozzle_size", 0.01, true, widest},
    {"printer_speed", slowest, true, fastest},
    {"print_temperature", coldestPrinting, true, hottest},
    {"print_bed_temperature", 0, true, hottestBed},
    {"operating_standby_temperature", 0, true, hottest},
    {"initial_standby_temperature", 0, true, hottest},
    {"support_angle", 0, true, 90},
    {"support_fill_rate", 0, true, 100},
    {"support_xy_distance", 0, true, largest},
    {"support_z_distance", 0, true, largest},
    {"support_horizontal_expansion", -largest, true, largest},
    {"wipe_tower_fill_density", 0, true, 100},
    {"wipe_tower_raft_margin", 0, true, largest},
    {"wipe_tower_base_size", 0, true, largest},
    {"wipe_tower_outer_size", 0, true, largest},
    {"wipe_tower_inner_size", 0, true, largest},
    // Every filament sold for FFF printers is 1.75 mm, 2.85 mm or 3 mm thick.
    {"filament_diameter", 1, true, 3.5},
    {"filament_flow", 0, false, mostFlow},
    {"retraction_speed", slowest, true, fastest},
    {"retraction_amount", 0, true, longestRetraction},
    {"retraction_min_travel", 0, true, largest},
    {"retraction_minimal_extrusion", 0, true, largest},
    {"retraction_hop", 0, true, widest},
    {"toolchange_retraction_amount", 0, true, longestRetraction},
    {"toolchange_retraction_speed", slowest, true, fastest},
    {"toolchange_lowering_bed", 0, true, widest},
    {"toolchange_extra_restart_amount", -longestRetraction, true, longestRetraction},
    {"toolchange_extra_restart_speed", slowest, true, fastest},
    {"layer0_thickness", thinnestLayer, true, widest, Stands::ZeroForOther},
    {"layer0_width_factor", 0, false, mostFlow},
    {"object_sink", -largest, true, largest},
    {"overlap_dual", -largest, true, largest},
    {"travel_speed", slowest, true, fastest},
    {"bottom_layer_speed", slowest, true, fastest},
    {"infill_speed", slowest, true, fastest, Stands::NotPositiveForOther},
    {"solidarea_speed", slowest, true, fastest, Stands::NotPositiveForOther},
    {"inset0_speed", slowest, true, fastest, Stands::NotPositiveForOther},
    {"insetx_speed", slowest, true, fastest, Stands::NotPositiveForOther},
    {"fan_full_height", -largest, true, largest},
    {"fan_speed_regular", 0, true, 100},
    {"fan_speed_max", 0, true, 100},
    {"cool_min_layer_time", 0, true, longestWait},
    {"cool_min_feedrate", 0, true, fastest},
    // Of the line width; past a whole width the fill overlaps the walls beyond them.
    {"infill_overlap", -100, true, 100},
    {"brim_line_count", 0, true, 1000},
    {"skirt_line_count", 0, true, 1000},
    {"skirt_gap", 0, true, largest},
    {"skirt_minimal_length", 0, true, largest},
    {"raft_margin", 0, true, largest},
    {"raft_line_spacing", 0, true, largest},
    {"raft_airgap_all", 0, true, widest},
    {"raft_airgap_layer0", 0, true, widest},
    {"raft_inset_offset", -largest, true, largest},
    {"raft_base_thickness", 0, true, widest},
    {"raft_base_linewidth", 0, true, widest},
    {"raft_interface_thickness", 0, true, widest},
    {"raft_interface_linewidth", 0, true, widest},
    {"raft_interface_speed", slowest, true, fastest},
    {"raft_surface_layers", 0, true, 1000},
    {"raft_surface_thickness", 0, true, widest},
    {"raft_surface_linewidth", 0, true, widest},
    {"raft_surface_speed", slowest, true, fastest},
    {"machine_width", 0, false, largest},
    {"machine_depth", 0, false, largest},
    {"machine_height", 0, false, largest},
    // Within the machine's own size (checked apart).
    {"machine_width_offset", -largest, true, largest},
    {"machine_depth_offset", -largest, true, largest},
    {"machine_max_feedrate_X", 0, true, fastest},
    {"machine_max_feedrate_Y", 0, true, fastest},
    {"machine_max_feedrate_Z", 0, true, fastest},
    {"machine_max_feedrate_E", 0, true, fastest},
    {"machine_min_feedrate", 0, true, fastest},
    // The print-time estimate divides by every acceleration.
    {"machine_acceleration", 0, false, strongest},
    {"machine_max_acceleration_X", 0, false, strongest},
    {"machine_max_acceleration_Y", 0, false, strongest},
    {"machine_max_acceleration_Z", 0, false, strongest},
    {"machine_max_acceleration_E", 0, false, strongest},
    {"machine_max_jerk_XY", 0, true, fastest},
    {"machine_max_jerk_Z", 0, true, fastest},
    {"machine_max_jerk_E", 0, true, fastest},
    {"fan_speed_low_limit_value", 0, true, 100},
    {"raft_base_retraction_amount", -longestRetraction, true, longestRetraction},
    // Within the machine's height (checked apart).
    {"startcode_Z_leveling", 0, true, largest},
    {"startcode_Z_offsetFuction_value", -largestZOffset, true, largestZOffset},
    {"thumbnail_image_width", 0, true, largestImage},
    {"thumbnail_image_height", 0, true, largestImage},
};

const Limit* limitOf(const std::string& key)
{
  for (const Limit& limit : limits)
    if (key == limit.key) return &limit;
  return nullptr;
}

// The settings chosen from a list, and the last code of each list as its code owns it. A
// file writes no range beside most of them, and one it writes may hold codes the engine
// has no branch for: such a code slices without skins, infill or adhesion.
struct List {
  const char* key;
  int32_t last;
};

constexpr List lists[] = {
    {"support_placement", lastOffered(SupportPlacement{})},
    {"platform_adhesion", lastOffered(AdhesionType{})},
    {"wipe_tower_position", lastOffered(WipeTowerPosition{})},
    {"retraction_combing", lastOffered(CombingMode{})},
    {"skin_type", lastOffered(SkinType{})},
    {"infill_pattern", lastOffered(InfillPattern{})},
    {"support_pattern", lastOffered(SupportType{})},
    {"support_interface_pattern", lastOffered(SupportInterfacePattern{})},
    {"gcode_flavor", lastOffered(GCodeFlavor{})},
};

const List* listOf(const std::string& key)
{
  for (const List& list : lists)
    if (key == list.key) return &list;
  return nullptr;
}

// One numeric entry, whichever its type.
struct Entry {
  const std::string& key;
  double value;
  double min;
  double max;
  const char* file;
  bool hasRange;       // min and max bound the value
  const char* unread;  // the value as its file wrote it when that was no number
  bool whole;          // a whole number
};

bool usable(const Entry& e, ProfileCheck::Fault* fault)
{
  using Kind = ProfileCheck::Fault::Kind;
  Kind kind;
  double limit = 0;
  bool limitAllowed = true;
  const Limit* physical = limitOf(e.key);
  const List* list = listOf(e.key);
  // The reader stored 0 for the text; a value set since then is the program's own.
  if (e.unread[0] != '\0' && e.value == 0) {
    kind = Kind::NotNumber;
  } else if (!std::isfinite(e.value)) {
    kind = Kind::NotFinite;
  } else if (e.hasRange && (e.value < e.min || e.value > e.max)) {
    kind = Kind::OutsideRange;
  } else if (list && (e.value < 0 || e.value > list->last)) {
    kind = Kind::NotInList;
    limit = list->last;
  } else if (std::fabs(e.value) > ProfileCheck::maxMagnitude) {
    kind = Kind::TooLarge;
    limit = ProfileCheck::maxMagnitude;
  } else if (physical && !physical->standsForOther(e.value) &&
             (physical->allowed ? e.value < physical->lowest : e.value <= physical->lowest)) {
    kind = Kind::BelowLimit;
    limit = physical->lowest;
    limitAllowed = physical->allowed;
  } else if (physical && e.value > physical->highest) {
    kind = Kind::AboveLimit;
    limit = physical->highest;
  } else {
    return true;
  }
  fault->kind = kind;
  fault->file = e.file ? QString::fromUtf8(e.file) : QString();
  fault->key = e.key;
  fault->value = e.value;
  fault->written = kind == Kind::NotNumber ? QString::fromUtf8(e.unread) : QString();
  fault->min = e.hasRange ? e.min : 0;
  fault->max = e.hasRange ? e.max : 0;
  fault->limit = limit;
  fault->limitAllowed = limitAllowed;
  fault->limitKey.clear();
  fault->cartridge = -1;
  fault->whole = e.whole;
  return false;
}

// Every setting is read unless the caller says otherwise.
bool anySetting(const std::string&) { return true; }

template <typename Record, typename Keys, typename Read = bool (*)(const std::string&)>
bool checkEntries(const Record& record, const Keys& keys, ProfileCheck::Fault* fault, Read read = anySetting)
{
  for (const auto& key : keys) {
    if (!read(key.name)) continue;
    if (key.d) {
      const ProfileDataD& d = record.*key.d;
      if (!usable({key.name, d.value, d.min, d.max, d.file, d.hasRange(), d.unread, false}, fault)) return false;
    } else {
      const ProfileDataI& i = record.*key.i;
      if (!usable({key.name, double(i.value), double(i.min), double(i.max), i.file, i.hasRange(), i.unread, true},
                  fault))
        return false;
    }
  }
  return true;
}

// A number as short as it reads back exactly, in the C locale: -0.2, 0.0001, 1e+300,
// 2147483647.
QString number(double value)
{
  char buffer[64];
  const double magnitude = std::fabs(value);
  const bool fixed = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          fixed ? std::chars_format::fixed : std::chars_format::scientific);
  return error == std::errc() ? QString::fromLatin1(buffer, int(end - buffer)) : QStringLiteral("?");
}

QString translated(const char* key, const char* english) { return translatedOr("ProfileCheck", key, english); }

// A value of setting key as the user reads it: a temperature with its unit, in degrees
// Fahrenheit (to two decimals) for a user who chose them; any other value as held.
QString shown(const std::string& key, double value)
{
  if (!ProfileCheck::isTemperature(key)) return number(value);
  if (Profile::params[0] == QLatin1String("F"))
    // Adding 0 turns a rounded -0 into 0.
    return number(std::round(Generals::convertTemperatureUnitCtoF(value) * 100) / 100 + 0.0) +
           QStringLiteral(" \u00b0F");
  return number(value) + QStringLiteral(" \u00b0C");
}

bool isCartridgeIndex(const std::string& key)
{
  return key == "support_cartridge_index" || key == "adhesion_cartridge_index";
}

// A code of setting key, chosen from a list or naming a cartridge: in the window by the
// name its editor shows ("Cartridge(2)", "No Skin"), the code itself where no editor names
// it; without editors the code, which the file holds.
QString codeShown(const std::string& key, double code, bool window)
{
  if (!window || code < 0 || code != std::floor(code) || code > std::numeric_limits<int>::max()) return number(code);
  if (isCartridgeIndex(key)) return SettingLabel::cartridge(int(code));
  const QStringList names = SettingLabel::choices(key);
  return code < names.size() ? names.at(int(code)) : number(code);
}

// The codes 0 to last of setting key as a message lists its choices: in the window by the
// names its editor shows; without editors each code with that name beside it,
// "2 = No Skin", since the file is edited by its codes.
QString choicesShown(const std::string& key, int last, bool window)
{
  QStringList shown;
  for (int code = 0; code <= last; ++code) {
    const QString name = codeShown(key, code, true);
    const QString text = QString::number(code);
    shown << (name == text ? text : window ? name : text + QStringLiteral(" = ") + name);
  }
  return shown.join(translated("ProfileMsg_ChoiceSeparator", ", "));
}

}  // namespace

bool ProfileCheck::chosenFromList(const std::string& key, int* lastCode)
{
  const List* list = listOf(key);
  if (list && lastCode) *lastCode = list->last;
  return list != nullptr;
}

bool ProfileCheck::isTemperature(const std::string& key)
{
  return key == "print_temperature" || key == "print_bed_temperature" || key == "operating_standby_temperature" ||
         key == "initial_standby_temperature";
}

QString ProfileCheck::Fault::shownValue() const { return kind == Kind::NotNumber ? written : shown(key, value); }

bool ProfileCheck::Fault::writtenAsFraction() const
{
  double decimal = 0;
  return kind == Kind::NotNumber && whole &&
         KeyFileFormat::parseDouble(written.toStdString(), KeyFileFormat::maxProfileToken, &decimal) &&
         decimal != std::trunc(decimal);
}

QString ProfileCheck::Fault::message(bool editors, Stopped stopped) const
{
  const QString where = file.isEmpty() ? translated("ProfileMsg_ProgramSettings", "the current settings") : file;
  // The window names a setting as its editor does; without editors the file's key is the name.
  const auto name = [editors](const std::string& setting) {
    return editors ? SettingLabel::named(setting) : QString::fromStdString(setting);
  };
  const QString setting = name(key);
  // The window names codes as its editors do.
  const bool window = editors && SettingLabel::editorsShown();
  const bool coded = chosenFromList(key) || isCartridgeIndex(key);
  const auto valueShown = [&](double v) { return coded ? codeShown(key, v, window) : shown(key, v); };
  QString text;
  switch (kind) {
    case Kind::OutsideRange:
      text = translated("ProfileMsg_ValueOutsideRange",
                        "The setting %1 in %2 is %3, outside the range %4 to %5 written beside it.")
                 .arg(setting, where, valueShown(value), valueShown(min), valueShown(max));
      break;
    case Kind::NotNumber:
      text = writtenAsFraction() ? translated("ProfileMsg_ValueNotWhole",
                                              "The setting %1 in %2 is written as \"%3\"; it must be a whole number.")
                                       .arg(setting, where, written)
                                 : translated("ProfileMsg_ValueNotNumber",
                                              "The setting %1 in %2 is written as \"%3\", which is no number.")
                                       .arg(setting, where, written);
      break;
    case Kind::AboveLimit:
      text = (limitKey.empty()
                  ? translated("ProfileMsg_ValueAboveMaximum", "The setting %1 in %2 is %3; it must be at most %4.")
                        .arg(setting, where, shown(key, value), shown(key, limit))
                  : translated("ProfileMsg_ValueAboveSetting",
                               "The setting %1 in %2 is %3; it must be at most %4, the value of %5.")
                        .arg(setting, where, shown(key, value), shown(key, limit), name(limitKey)));
      break;
    case Kind::NotFinite:
      text = translated("ProfileMsg_ValueNotFinite", "The setting %1 in %2 is %3, which is no finite number.")
                 .arg(setting, where, number(value));
      break;
    case Kind::TooLarge:
      text = translated("ProfileMsg_ValueTooLarge", "The setting %1 in %2 is %3; no setting may exceed %4 in size.")
                 .arg(setting, where, number(value), number(limit));
      break;
    case Kind::BelowLimit:
      text = (limitAllowed
                  ? translated("ProfileMsg_ValueBelowMinimum", "The setting %1 in %2 is %3; it must be at least %4.")
                  : translated("ProfileMsg_ValueNotAboveMinimum",
                               "The setting %1 in %2 is %3; it must be greater than %4."))
                 .arg(setting, where, shown(key, value), shown(key, limit));
      break;
    case Kind::NotInList:
      text =
          translated("ProfileMsg_ValueNoneOfChoices", "The setting %1 in %2 is %3, which is none of its choices: %4.")
              .arg(setting, where, valueShown(value), choicesShown(key, int(limit), window));
      break;
  }
  // Japanese and Chinese sentences follow each other without a blank.
  const auto then = [&text](const QString& next) {
    return text.endsWith(QChar(0x3002)) ? text + next : text + QLatin1Char(' ') + next;
  };
  switch (stopped) {
    case Stopped::Slicing:
      text = then(translated("ProfileMsg_SlicingStopped", "Slicing stopped."));
      break;
    case Stopped::SupportEditing:
      text = then(translated("ProfileMsg_SupportEditingStopped", "The support editor was not opened."));
      break;
    case Stopped::LayerChanges:
      text = then(translated("ProfileMsg_LayerChangesStopped", "The Layer Color panel was not opened."));
      break;
  }
  if (cartridge < 0) return text;
  if (!editors)
    return then(
        translated("ProfileMsg_MendInFileHeadless", "Correct it in that file, or pass a profile with a usable value."));
  if (ProfileCheck::editedOnlyInFiles(key))
    return then(translated("ProfileMsg_MendInFile",
                           "No editor shows this setting: correct it in that file, or import a profile that gives a "
                           "usable value."));
  return then(
      translated("ProfileMsg_MendInSettings", "Mend it in the advanced settings of cartridge %1.").arg(cartridge + 1));
}

namespace {

// A fault of entry, which breaks a limit that another setting or the material sets.
template <typename Entry>
bool refuse(const Entry& entry, const char* key, ProfileCheck::Fault::Kind kind, double limit, bool limitAllowed,
            const char* limitKey, ProfileCheck::Fault* fault)
{
  fault->kind = kind;
  fault->file = entry.file ? QString::fromUtf8(entry.file) : QString();
  fault->key = key;
  fault->value = entry.value;
  fault->written.clear();
  fault->min = entry.hasRange() ? entry.min : 0;
  fault->max = entry.hasRange() ? entry.max : 0;
  fault->limit = limit;
  fault->limitAllowed = limitAllowed;
  fault->limitKey = limitKey ? limitKey : "";
  fault->cartridge = -1;
  fault->whole = std::is_same_v<Entry, ProfileDataI>;
  return false;
}

// An offset of the printable area within the machine's size along its axis.
bool withinSize(const ProfileDataI& offset, const char* key, const ProfileDataI& size, const char* sizeKey,
                ProfileCheck::Fault* fault)
{
  using Kind = ProfileCheck::Fault::Kind;
  if (offset.value > size.value) return refuse(offset, key, Kind::AboveLimit, size.value, true, sizeKey, fault);
  if (offset.value < -size.value) return refuse(offset, key, Kind::BelowLimit, -size.value, true, nullptr, fault);
  return true;
}

// A layer higher than the nozzle is wide leaves the nozzle's opening above the line it
// lays: nothing sticks.
bool layerFitsNozzle(const SliceProfile& profile, ProfileCheck::Fault* fault)
{
  const ProfileDataD& layer = profile.layer_height;
  if (layer.value > profile.nozzle_size.value)
    return refuse(layer, "layer_height", ProfileCheck::Fault::Kind::AboveLimit, profile.nozzle_size.value, true,
                  "nozzle_size", fault);
  return true;
}

// The cartridge indexes a job reads must name one of its cartridges: the engine takes the
// support's lines and the adhesion's nozzle from that cartridge's settings.
bool cartridgeNamed(const SliceProfile& profile, const std::string& key, int cartridges, ProfileCheck::Fault* fault)
{
  using Kind = ProfileCheck::Fault::Kind;
  const ProfileDataI* index = key == "support_cartridge_index"    ? &profile.support_cartridge_index
                              : key == "adhesion_cartridge_index" ? &profile.adhesion_cartridge_index
                                                                  : nullptr;
  if (!index || (index->value >= 0 && index->value <= cartridges - 1)) return true;
  return refuse(*index, key.c_str(), Kind::NotInList, cartridges - 1, true, nullptr, fault);
}

}  // namespace

bool ProfileCheck::check(const MachineData& machine, Fault* fault)
{
  if (!checkEntries(machine, MachineProfile::numericKeys(), fault)) return false;
  if (!withinSize(machine.machine_width_offset, "machine_width_offset", machine.machine_width, "machine_width",
                  fault) ||
      !withinSize(machine.machine_depth_offset, "machine_depth_offset", machine.machine_depth, "machine_depth", fault))
    return false;
  // The first move of the start code goes up to this height.
  const ProfileDataD& leveling = machine.startcode_Z_leveling;
  if (leveling.value > machine.machine_height.value)
    return refuse(leveling, "startcode_Z_leveling", Fault::Kind::AboveLimit, machine.machine_height.value, true,
                  "machine_height", fault);
  return true;
}

bool ProfileCheck::editedOnlyInFiles(const std::string& key)
{
  return key == "nozzle_size" || key == "object_sink" || key == "overlap_dual";
}

bool ProfileCheck::isToolChangeSetting(const std::string& key)
{
  return key.rfind("toolchange_", 0) == 0 || key.rfind("preheat_", 0) == 0 || key == "standby_temperature_enabled" ||
         isStandbyTemperature(key);
}

bool ProfileCheck::isWipeTowerSetting(const std::string& key) { return key.rfind("wipe_tower_", 0) == 0; }

bool ProfileCheck::usedByJob(const std::string& key, const Job& job)
{
  // The first choice of a nozzle lowers the bed as a tool change does, on one cartridge too.
  if (job.cartridges < 2)
    return key == "toolchange_lowering_bed" || (!isToolChangeSetting(key) && !isWipeTowerSetting(key));
  // A job printing with one cartridge of two changes no tools, though it builds the tower;
  // an idle nozzle still waits at its standby temperature, and every layer's preheat
  // timing names both nozzles.
  const int printing = job.printing < 0 ? job.cartridges : std::min(job.printing, job.cartridges);
  if (printing < 2 && isToolChangeSetting(key))
    return key == "toolchange_lowering_bed" || isStandbyTemperature(key) || key.rfind("preheat_", 0) == 0;
  if (job.replication || job.colouredLayers) return !isWipeTowerSetting(key);
  return true;
}

bool ProfileCheck::isStandbyTemperature(const std::string& key)
{
  return key == "initial_standby_temperature" || key == "operating_standby_temperature";
}

bool ProfileCheck::takenFromFirstCartridge(const std::string& key)
{
  // The extrusion of every line, the first extrusion's speed and width, the raft base's
  // speed. The print and retraction speeds it gives in some jobs only: readOfCartridge.
  return key == "filament_diameter" || key == "bottom_layer_speed" || key == "wall_thickness";
}

bool ProfileCheck::actsOnPartsOnly(const std::string& key)
{
  static const char* const keys[] = {
      "fill_density", "infill_pattern",        "infill_speed",    "inset0_speed",        "insetx_speed",
      "skin_type",    "solid_layer_thickness", "solidarea_speed", "cool_min_layer_time", "cool_min_feedrate"};
  return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}

bool ProfileCheck::readOfCartridge(const SliceProfile& profile, const std::vector<std::string>& taken, const Job& job,
                                   int cartridge, bool printing, bool model, const std::string& key)
{
  if (std::find(taken.begin(), taken.end(), key) == taken.end()) return false;
  // A cartridge printing only support or adhesion prints no part.
  if (printing && !model && actsOnPartsOnly(key)) return false;
  const bool first = cartridge == 0;
  ProfileToConfig conversion;
  const bool raft = profile.platform_adhesion.value == codeOf(AdhesionType::Raft);
  const bool supports = conversion.supportCartridge(profile) == cartridge;
  const bool raftOnly = printing && !model && !supports;  // what it lays is the raft
  // The raft's surface takes the print speed of its cartridge when it has none of its own.
  const bool raftSurfaceAtPrintSpeed =
      raft && conversion.adhesionCartridge(profile) == cartridge && profile.raft_surface_speed.value <= 0;
  if (key == "filament_diameter" && !first) {
    // Every line is extruded for the first cartridge's filament but the raft's, which is
    // extruded for the adhesion cartridge's.
    return printing && raft && conversion.adhesionCartridge(profile) == cartridge;
  }
  // Over a raft the bed goes down and back up by the same amount: only a change of tools
  // after the raft moves it.
  if (key == "toolchange_lowering_bed" && raft && job.printing == 1) return false;
  if (key == "printer_speed") {
    // The first cartridge's lifts the head between layers, at tool changes and over the
    // wipe tower, and lays the skirt; a raft under a job of one cartridge without support
    // or tower leaves none of that. Another cartridge's is the support's and the tower's.
    const bool tower = usedByJob("wipe_tower_enabled", job) && profile.wipe_tower_enabled.value;
    if (first && !(raft && job.printing == 1 && !tower)) return true;
    return printing && (supports || raftSurfaceAtPrintSpeed);
  }
  // The prime line before the first layer takes the first cartridge's retraction speed,
  // or over a raft the raft cartridge's.
  if (key == "retraction_speed" && first && !raft) return true;
  // The first cartridge's settings of the whole job are read whether or not it prints.
  if (first && takenFromFirstCartridge(key)) return true;
  // The support and the wipe tower ramp up their speed from the last cartridge's.
  if (key == "bottom_layer_speed" && cartridge == job.cartridges - 1) return true;
  // On a model of two, the tool-change and preheat lines name every nozzle's print
  // temperature, lift and preheat time, printing or not.
  if (job.cartridges > 1 && (key == "print_temperature" || key == "retraction_hop" || key == "preheat_threshold_time"))
    return true;
  if (key == "initial_standby_temperature" && printing) {
    // The start code waits for the nozzle that lays the first line at its print
    // temperature and holds only the others at their initial standby: the one cartridge of
    // a job printing with one, else the raft's or the one the first layer starts with,
    // which prints a part. Support named for a cartridge may find nothing to hold up, and
    // its nozzle is then held at standby like any other.
    if (job.printing == 1 || (job.printing > 0 && job.first == cartridge)) return false;
  }
  // The wipe tower gets blocks where the tools change, so on the model's layers only when
  // two cartridges lay lines there; with one it gets only its first layer, which is
  // solid, laid by that cartridge. The inner core is laid by the cartridge the tower's
  // outer ring is not for.
  if (key == "wipe_tower_fill_density" && job.layering >= 0 && job.layering < 2) return false;
  if (key == "wipe_tower_inner_size" && job.printing >= 0)
    return printing && !raftOnly && cartridge != profile.wipe_tower_outer_cartridge_index.value;
  // After a raft of its own cartridge the tools change once, from it to the cartridge that
  // lays the model's layers: it leaves and the other arrives, never the reverse.
  if (job.layering == 1 && job.printing == 2 &&
      (key == "toolchange_retraction_amount" || key == "toolchange_retraction_speed"))
    return raftOnly;
  if (job.layering == 1 && job.printing == 2 &&
      (key == "toolchange_extra_restart_amount" || key == "toolchange_extra_restart_speed"))
    return printing && !raftOnly;
  // The raft's outline takes its cartridge's line width only to open the support under it.
  if (raftOnly && key == "wall_thickness") return profile.support_placement.value != codeOf(SupportPlacement::None);
  // An idle nozzle prints nothing, so its heater may be off; only what the start code
  // still writes for it, its standby temperatures, must be usable.
  return printing || isStandbyTemperature(key);
}

namespace {

// Whether the slice reads setting key of the cartridge of that role: readOfCartridge's rule,
// but an idle nozzle's heater may be off: a print temperature of 0 that no file wrote as
// text is no fault.
bool readForCheck(const SliceProfile& profile, const std::vector<std::string>& taken, const ProfileCheck::Job& job,
                  const ProfileCheck::Role& role, const std::string& key)
{
  if (!role.printing && key == "print_temperature" && profile.print_temperature.value == 0 &&
      profile.print_temperature.unread[0] == 0)
    return false;
  return ProfileCheck::readOfCartridge(profile, taken, job, role.cartridge, role.printing, role.model, key);
}

}  // namespace

namespace {

// What each cartridge lays: lines on the model's layers (a part or the support), and
// anything at all (those, or the raft). Models not known: as the window counts them.
struct Laying {
  std::vector<bool> layers;
  std::vector<bool> any;
  int first;  // lays the first line; -1 when not known
};

Laying layingOf(const std::vector<bool>& used, const std::vector<bool>& models, const SliceProfile& choices,
                bool colouredLayers = false)
{
  if (models.empty()) return {used, used, -1};
  std::vector<bool> parts = models;
  parts.resize(used.size(), false);
  const CartridgeLaying laying = CartridgeLaying::of(std::move(parts), choices);
  // The first line is the raft's, a skirt's or brim's, laid by the cartridge the first
  // layer starts with, or without either the first layer's support or part. Which coloured
  // layer comes first is the schedule's, and whether chosen support is printed, and on the
  // first layer, the plate's: not known here where they decide.
  const int first = laying.firstLayerCartridge(laying.support >= 0);
  bool known = (!colouredLayers || laying.raft >= 0) && first == laying.firstLayerCartridge(false);
  if (laying.raft < 0 && choices.platform_adhesion.value == codeOf(AdhesionType::None) && laying.support >= 0)
    known = known && laying.support == first;
  return {laying.onLayers(), laying.any(), known ? first : -1};
}

}  // namespace

ProfileCheck::Job ProfileCheck::jobOf(int cartridges, const std::vector<bool>& used, const std::vector<bool>& models,
                                      const SliceProfile& choices, bool replication, bool colouredLayers)
{
  Job job{cartridges, replication, colouredLayers};
  const Laying laying = layingOf(used, models, choices, colouredLayers);
  job.printing = int(std::count(laying.any.begin(), laying.any.end(), true));
  job.layering = int(std::count(laying.layers.begin(), laying.layers.end(), true));
  job.first = laying.first;
  return job;
}

ProfileCheck::Role ProfileCheck::roleOf(const std::vector<bool>& used, const std::vector<bool>& models,
                                        const SliceProfile& choices, int cartridge)
{
  const auto i = std::size_t(cartridge);
  const Laying laying = layingOf(used, models, choices);
  Role role;
  role.cartridge = cartridge;
  role.printing = cartridge >= 0 && i < laying.any.size() && laying.any[i];
  role.model = models.empty() ? role.printing : cartridge >= 0 && i < models.size() && models[i];
  return role;
}

bool ProfileCheck::check(const SliceProfile& profile, const Job& job, Fault* fault, const Role& role)
{
  const std::vector<std::string> taken = ProfileToConfig::keysRead(profile, job);
  const auto read = [&](const std::string& key) { return readForCheck(profile, taken, job, role, key); };
  if (!checkEntries(profile, SliceProfile::numericKeys(), fault, read)) return false;
  for (const char* key : {"support_cartridge_index", "adhesion_cartridge_index"})
    if (read(key) && !cartridgeNamed(profile, key, job.cartridges, fault)) return false;
  return !role.printing || layerFitsNozzle(profile, fault);
}

bool ProfileCheck::checkSlice(const std::vector<SliceProfile>& profiles, const SliceProfileForCommon& common,
                              const MachineData& machine, const std::vector<bool>& used, Fault* fault, bool replication,
                              bool colouredLayers, const std::vector<bool>& models)
{
  if (!check(machine, fault)) return false;
  if (profiles.empty()) return true;
  const SliceProfile choices = common.inForce(profiles.front());
  // One profile a cartridge of the printer model.
  const Job job = jobOf(int(profiles.size()), used, models, choices, replication, colouredLayers);
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    if (!check(common.inForce(profiles[i]), job, fault, roleOf(used, models, choices, int(i)))) {
      fault->cartridge = int(i);
      return false;
    }
  }
  return true;
}

bool ProfileCheck::offered(const std::string& key, int decimals, double* lowest, double* highest)
{
  const Limit* physical = limitOf(key);
  if (!physical) return false;
  const double step = std::pow(10.0, -decimals);
  // The grid of shown values, rounded so that a limit on the grid stays on it.
  double low = std::ceil(physical->lowest / step - 1e-9) * step;
  if (!physical->allowed && low <= physical->lowest) low += step;
  if (physical->stands == Stands::NotPositiveForOther)
    low = -std::numeric_limits<double>::infinity();
  else if (physical->stands == Stands::ZeroForOther && step >= low)
    low = 0;  // the step from 0 reaches the limit: nothing between them can be picked
  *lowest = low;
  *highest = std::isinf(physical->highest) ? physical->highest : std::floor(physical->highest / step + 1e-9) * step;
  return true;
}

bool ProfileCheck::checkSetting(const SliceProfile& profile, const Job& job, const std::string& key, Fault* fault,
                                const Role& role)
{
  return checkSetting(profile, ProfileToConfig::keysRead(profile, job), job, role, key, fault);
}

bool ProfileCheck::checkSetting(const SliceProfile& profile, const std::vector<std::string>& taken, const Job& job,
                                const Role& role, const std::string& key, Fault* fault)
{
  if (!readForCheck(profile, taken, job, role, key)) return true;
  for (const auto& k : SliceProfile::numericKeys())
    if (k.name == key && !checkEntries(profile, std::array{k}, fault)) return false;
  if (key == "layer_height" && role.printing) return layerFitsNozzle(profile, fault);
  return cartridgeNamed(profile, key, job.cartridges, fault);
}
