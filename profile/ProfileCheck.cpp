#include "profile/ProfileCheck.h"

#include "common/UserMessage.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The physical limits of the settings whose breach crashes, hangs or writes nonsense into
// the job (a division by a zero nozzle, a negative skin count, negative Z, F or E, a
// negative print time, a heater set below zero or past what any hot end stands). They
// hold whether or not the file writes a range beside the value.
struct Limit {
  const char* key;
  double lowest;
  bool allowed;                                              // the lowest value itself is allowed
  double highest = std::numeric_limits<double>::infinity();  // allowed itself
};

// No hot end or bed of these printers heats past this, and no heater cools below 0 °C.
constexpr double hottest = 400;

constexpr Limit limits[] = {
    // A layer of less than the engine's micrometre is a layer of none.
    {"layer_height", 0.001, true},
    {"wall_thickness", 0, true},
    {"solid_layer_thickness", 0, true},
    {"fill_density", 0, true, 100},
    // The wall count divides by the nozzle less 0.1 µm, and the line width follows the
    // nozzle: no printing nozzle is finer than 10 µm.
    {"nozzle_size", 0.01, true},
    {"printer_speed", 0, false},
    {"print_temperature", 0, true, hottest},
    {"print_bed_temperature", 0, true, hottest},
    {"operating_standby_temperature", 0, true, hottest},
    {"initial_standby_temperature", 0, true, hottest},
    {"support_fill_rate", 0, true, 100},
    {"travel_speed", 0, false},
    {"bottom_layer_speed", 0, false},
    {"retraction_speed", 0, true},
    {"toolchange_retraction_speed", 0, true},
    {"toolchange_extra_restart_speed", 0, true},
    {"raft_interface_speed", 0, true},
    {"raft_surface_speed", 0, true},
    {"filament_diameter", 0, false},
    {"filament_flow", 0, true},
    {"retraction_amount", 0, true},
    {"retraction_hop", 0, true},
    {"toolchange_retraction_amount", 0, true},
    {"toolchange_lowering_bed", 0, true},
    {"layer0_thickness", 0, true},
    {"layer0_width_factor", 0, false},
    {"wipe_tower_fill_density", 0, true, 100},
    {"wipe_tower_outer_size", 0, true},
    {"wipe_tower_base_size", 0, true},
    {"wipe_tower_inner_size", 0, true},
    {"raft_line_spacing", 0, true},
    {"raft_base_thickness", 0, true},
    {"raft_base_linewidth", 0, true},
    {"raft_interface_thickness", 0, true},
    {"raft_interface_linewidth", 0, true},
    {"raft_surface_layers", 0, true},
    {"raft_surface_thickness", 0, true},
    {"raft_surface_linewidth", 0, true},
    {"raft_airgap_all", 0, true},
    {"raft_airgap_layer0", 0, true},
    {"fan_speed_regular", 0, true, 100},
    {"fan_speed_max", 0, true, 100},
    {"machine_width", 0, false},
    {"machine_depth", 0, false},
    {"machine_height", 0, false},
    {"machine_max_feedrate_X", 0, true},
    {"machine_max_feedrate_Y", 0, true},
    {"machine_max_feedrate_Z", 0, true},
    {"machine_max_feedrate_E", 0, true},
    {"machine_min_feedrate", 0, true},
    // The print-time estimate divides by every acceleration.
    {"machine_acceleration", 0, false},
    {"machine_max_acceleration_X", 0, false},
    {"machine_max_acceleration_Y", 0, false},
    {"machine_max_acceleration_Z", 0, false},
    {"machine_max_acceleration_E", 0, false},
    {"machine_max_jerk_XY", 0, true},
    {"machine_max_jerk_Z", 0, true},
    {"machine_max_jerk_E", 0, true},
};

const Limit* limitOf(const std::string& key)
{
  for (const Limit& limit : limits)
    if (key == limit.key) return &limit;
  return nullptr;
}

// One numeric entry, whichever its type.
struct Entry {
  const std::string& key;
  double value;
  double min;
  double max;
  const char* file;
  bool ranged;
  const char* unread;  // the value as its file wrote it when that was no number
};

bool usable(const Entry& e, ProfileCheck::Fault* fault)
{
  using Kind = ProfileCheck::Fault::Kind;
  Kind kind;
  double limit = 0;
  bool limitAllowed = true;
  const Limit* physical = limitOf(e.key);
  // The reader stored 0 for the text; a value set since then is the program's own.
  if (e.unread[0] != '\0' && e.value == 0) {
    kind = Kind::NotNumber;
  } else if (!std::isfinite(e.value)) {
    kind = Kind::NotFinite;
  } else if (e.ranged && (e.value < e.min || e.value > e.max)) {
    kind = Kind::OutsideRange;
  } else if (std::fabs(e.value) > ProfileCheck::maxMagnitude) {
    kind = Kind::TooLarge;
    limit = ProfileCheck::maxMagnitude;
  } else if (physical && (physical->allowed ? e.value < physical->lowest : e.value <= physical->lowest)) {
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
  fault->min = e.ranged ? e.min : 0;
  fault->max = e.ranged ? e.max : 0;
  fault->limit = limit;
  fault->limitAllowed = limitAllowed;
  fault->limitKey.clear();
  return false;
}

template <typename Record, typename Keys>
bool checkEntries(const Record& record, const Keys& keys, ProfileCheck::Fault* fault)
{
  for (const auto& key : keys) {
    if (key.d) {
      const ProfileDataD& d = record.*key.d;
      if (!usable({key.name, d.value, d.min, d.max, d.file, d.ranged, d.unread}, fault)) return false;
    } else {
      const ProfileDataI& i = record.*key.i;
      if (!usable({key.name, double(i.value), double(i.min), double(i.max), i.file, i.ranged, i.unread}, fault))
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

}  // namespace

QString ProfileCheck::Fault::message() const
{
  const QString where = file.isEmpty() ? translated("ProfileMsg_ProgramSettings", "the current settings") : file;
  QString text;
  switch (kind) {
    case Kind::OutsideRange:
      text = translated("ProfileMsg_ValueOutsideRange",
                        "The setting %1 in %2 is %3, outside the range %4 to %5 written beside it. "
                        "Slicing stopped.")
                 .arg(QString::fromStdString(key), where, number(value), number(min), number(max));
      break;
    case Kind::NotNumber:
      text = translated("ProfileMsg_ValueNotNumber",
                        "The setting %1 in %2 is written as \"%3\", which is no number. Slicing stopped.")
                 .arg(QString::fromStdString(key), where, written);
      break;
    case Kind::AboveLimit:
      text = (limitKey.empty() ? translated("ProfileMsg_ValueAboveMaximum",
                                            "The setting %1 in %2 is %3; it must be at most %4. Slicing stopped.")
                                     .arg(QString::fromStdString(key), where, number(value), number(limit))
                               : translated("ProfileMsg_ValueAboveSetting",
                                            "The setting %1 in %2 is %3; it must be at most %4, the value of %5. "
                                            "Slicing stopped.")
                                     .arg(QString::fromStdString(key), where, number(value), number(limit),
                                          QString::fromStdString(limitKey)));
      break;
    case Kind::NotFinite:
      text = translated("ProfileMsg_ValueNotFinite",
                        "The setting %1 in %2 is %3, which is no finite number. Slicing stopped.")
                 .arg(QString::fromStdString(key), where, number(value));
      break;
    case Kind::TooLarge:
      text = translated("ProfileMsg_ValueTooLarge",
                        "The setting %1 in %2 is %3; no setting may exceed %4 in size. Slicing stopped.")
                 .arg(QString::fromStdString(key), where, number(value), number(limit));
      break;
    case Kind::BelowLimit:
      text = (limitAllowed ? translated("ProfileMsg_ValueBelowMinimum",
                                        "The setting %1 in %2 is %3; it must be at least %4. Slicing stopped.")
                           : translated("ProfileMsg_ValueNotAboveMinimum",
                                        "The setting %1 in %2 is %3; it must be greater than %4. "
                                        "Slicing stopped."))
                 .arg(QString::fromStdString(key), where, number(value), number(limit));
      break;
  }
  return text;
}

bool ProfileCheck::check(const MachineData& machine, Fault* fault)
{
  return checkEntries(machine, MachineProfile::numericKeys(), fault);
}

bool ProfileCheck::check(const SliceProfile& profile, Fault* fault)
{
  if (!checkEntries(profile, SliceProfile::numericKeys(), fault)) return false;
  // A layer higher than the nozzle is wide leaves the nozzle's opening above the line
  // it lays: nothing sticks.
  const ProfileDataD& layer = profile.layer_height;
  if (layer.value > profile.nozzle_size.value) {
    fault->kind = Fault::Kind::AboveLimit;
    fault->file = layer.file ? QString::fromUtf8(layer.file) : QString();
    fault->key = "layer_height";
    fault->value = layer.value;
    fault->written.clear();
    fault->min = layer.ranged ? layer.min : 0;
    fault->max = layer.ranged ? layer.max : 0;
    fault->limit = profile.nozzle_size.value;
    fault->limitAllowed = true;
    fault->limitKey = "nozzle_size";
    return false;
  }
  return true;
}

bool ProfileCheck::checkSlice(const std::vector<SliceProfile>& profiles, const SliceProfileForCommon& common,
                              const MachineData& machine, Fault* fault)
{
  if (!check(machine, fault)) return false;
  SliceProfileForCommon shared = common;
  for (const SliceProfile& profile : profiles) {
    SliceProfile converted = profile;
    shared.SetSliceProfileDataFromCommon(&converted);
    if (!check(converted, fault)) return false;
  }
  return true;
}
