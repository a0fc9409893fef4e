/*
 * Reads, writes and defaults one cartridge's slicing profile through a single table that pairs the
 * key text of the file with a member pointer. Reading, writing, clearing origins and listing names
 * walk that table, so a new setting needs an entry there and, if it has a default, a line in
 * SetProfileDataDefault. A full read applies the defaults, lays the file's lines over them, sorts
 * the keys left out into the report, and last looks the profile name up in the profile lists.
 */
#include "profile/SliceProfile.h"

#include "common/Diagnostics.h"
#include "common/Utilities.h"
#include "profile/CustomProfileListReader.h"
#include "profile/KeyFileFormat.h"

namespace {

// One line of the key file: the key as written and the member it carries. Entries
// with a range are written as value, minimum and maximum, the others as the value.
struct Key {
  const char* written;
  // One of the four pointers is set per entry. Code that picks the member tests d, i and b in turn
  // and takes s as what remains, so an entry must not leave them all null.
  ProfileDataD SliceProfile::*d = nullptr;
  ProfileDataI SliceProfile::*i = nullptr;
  ProfileDataB SliceProfile::*b = nullptr;
  QString SliceProfile::*s = nullptr;
  bool range = false;
  bool writtenOut = true;      // false for keys the reader accepts but the writer never emits
  bool builtInDefault = true;  // false for the members SetProfileDataDefault leaves as they are
  // Derived from written, which works because members are initialised in order of declaration.
  // Reading matches on this shorter name, so a file with another legend behind the key still fits.
  std::string name = KeyFileFormat::keyName(written);
};

// Ranged unless told otherwise, the reverse of I: object_sink and overlap_dual opt out here, while
// support_fill_rate, skirt_line_count, infill_overlap and brim_line_count opt in there.
Key D(const char* written, ProfileDataD SliceProfile::*member, bool range = true)
{
  Key key{written};
  key.d = member;
  key.range = range;
  return key;
}
Key I(const char* written, ProfileDataI SliceProfile::*member, bool range = false)
{
  Key key{written};
  key.i = member;
  key.range = range;
  return key;
}
Key B(const char* written, ProfileDataB SliceProfile::*member)
{
  Key key{written};
  key.b = member;
  return key;
}
Key S(const char* written, QString SliceProfile::*member)
{
  Key key{written};
  key.s = member;
  return key;
}

// The keys in the order the writer emits them, then the one the reader also accepts.
const std::vector<Key>& keys()
{
  using P = SliceProfile;
  // Built once, on the first call, and not changed afterwards, so positions in the table can serve
  // as indices, as they do in readKeyFile.
  static const std::vector<Key> table = [] {
    std::vector<Key> k = {
        D("layer_height(mm):", &P::layer_height),
        D("wall_thickness(mm):", &P::wall_thickness),
        B("retraction_enable(0=Disable,1=Enable):", &P::retraction_enable),
        D("solid_layer_thickness(mm):", &P::solid_layer_thickness),
        D("fill_density(%):", &P::fill_density),
        D("nozzle_size(mm):", &P::nozzle_size),
        D("printer_speed(mm/s):", &P::printer_speed),
        D("print_temperature:", &P::print_temperature),
        D("print_bed_temperature(C):", &P::print_bed_temperature),
        B("standby_temperature_enabled:", &P::standby_temperature_enabled),
        D("operating_standby_temperature(C):", &P::operating_standby_temperature),
        D("initial_standby_temperature(C):", &P::initial_standby_temperature),
        B("preheat_enabled(0=Disable,1=Enable):", &P::preheat_enabled),
        D("preheat_threshold_time(sec):", &P::preheat_threshold_time),
        I("support_placement(0=None,1=Touching_buildplate,2=Everywhere):", &P::support_placement),
        I("support_cartridge_index:", &P::support_cartridge_index),
        I("support_pattern(0=Grid,1=Line,2=Zigzag):", &P::support_pattern),
        D("support_angle(deg):", &P::support_angle),
        I("support_fill_rate(%):", &P::support_fill_rate, true),
        D("support_xy_distance(mm):", &P::support_xy_distance),
        D("support_z_distance(mm):", &P::support_z_distance),
        D("support_horizontal_expansion(mm):", &P::support_horizontal_expansion),
        B("support_interface_enabled(0=False,1=True):", &P::support_interface_enabled),
        D("support_interface_count:", &P::support_interface_count),
        I("support_interface_pattern(0=Lines,1=Concentric):", &P::support_interface_pattern),
        I("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft):", &P::platform_adhesion),
        B("wipe_tower_enabled(0=False,1=True):", &P::wipe_tower_enabled),
        I("wipe_tower_position:", &P::wipe_tower_position),
        D("wipe_tower_fill_density(%):", &P::wipe_tower_fill_density),
        D("wipe_tower_raft_margin(mm):", &P::wipe_tower_raft_margin),
        D("wipe_tower_base_size(mm):", &P::wipe_tower_base_size),
        D("wipe_tower_outer_size(mm):", &P::wipe_tower_outer_size),
        D("wipe_tower_inner_size(mm):", &P::wipe_tower_inner_size),
        D("filament_diameter(mm):", &P::filament_diameter),
        D("filament_flow(%):", &P::filament_flow),
        D("retraction_speed(mm/s):", &P::retraction_speed),
        D("retraction_amount(mm):", &P::retraction_amount),
        D("retraction_min_travel(mm):", &P::retraction_min_travel),
        I("retraction_combing(0=Off,1=All,2=No_Skin):", &P::retraction_combing),
        D("retraction_minimal_extrusion(mm):", &P::retraction_minimal_extrusion),
        D("retraction_hop(mm):", &P::retraction_hop),
        D("toolchange_retraction_amount(mm):", &P::toolchange_retraction_amount),
        D("toolchange_retraction_speed(mm/s):", &P::toolchange_retraction_speed),
        D("toolchange_lowering_bed(mm):", &P::toolchange_lowering_bed),
        D("toolchange_extra_restart_amount(mm):", &P::toolchange_extra_restart_amount),
        D("toolchange_extra_restart_speed(mm/s):", &P::toolchange_extra_restart_speed),
        D("layer0_thickness(mm):", &P::layer0_thickness),
        D("layer0_width_factor(%):", &P::layer0_width_factor),
        D("object_sink(mm):", &P::object_sink, false),
        D("overlap_dual(mm):", &P::overlap_dual, false),
        D("travel_speed(mm/s):", &P::travel_speed),
        D("bottom_layer_speed(mm/s):", &P::bottom_layer_speed),
        D("infill_speed(mm/s):", &P::infill_speed),
        D("solidarea_speed(mm/s):", &P::solidarea_speed),
        D("inset0_speed(mm/s):", &P::inset0_speed),
        D("insetx_speed(mm/s):", &P::insetx_speed),
        D("cool_min_layer_time(sec):", &P::cool_min_layer_time),
        B("fan_enabled(0=False,1=True):", &P::fan_enabled),
        I("skirt_line_count:", &P::skirt_line_count, true),
        D("skirt_gap(mm):", &P::skirt_gap),
        D("skirt_minimal_length(mm):", &P::skirt_minimal_length),
        D("fan_full_height(mm):", &P::fan_full_height),
        D("fan_speed_regular(%):", &P::fan_speed_regular),
        D("fan_speed_max(%):", &P::fan_speed_max),
        D("cool_min_feedrate(%):", &P::cool_min_feedrate),
        B("cool_head_lift(0=False,1=True):", &P::cool_head_lift),
        B("solid_top(0=False,1=True):", &P::solid_top),
        B("solid_bottom(0=False,1=True):", &P::solid_bottom),
        B("skin_outline(0=False,1=True):", &P::skin_outline),
        I("skin_type(0=Line,1=Concentric):", &P::skin_type),
        B("infill_before_wall(0=False,1=True):", &P::infill_before_wall),
        I("infill_overlap(%):", &P::infill_overlap, true),
        I("infill_pattern(0=Automatic,1=Grid,2=Lines,3=Concentric,4=Crystal(I),5=Crystal(II)):", &P::infill_pattern),
        B("spiralize(0=False,1=True):", &P::spiralize),
        B("simple_mode(0=False,1=True):", &P::simple_mode),
        I("brim_line_count:", &P::brim_line_count, true),
        I("adhesion_cartridge_index:", &P::adhesion_cartridge_index),
        D("raft_margin(mm):", &P::raft_margin),
        D("raft_line_spacing(mm):", &P::raft_line_spacing),
        D("raft_airgap_all(mm):", &P::raft_airgap_all),
        D("raft_airgap_layer0(mm):", &P::raft_airgap_layer0),
        B("raft_inset_enabled(0=Disabled,1=Enabled):", &P::raft_inset_enabled),
        D("raft_inset_offset(0mm~1mm):", &P::raft_inset_offset),
        B("raft_temperature_control(0=Disabled,1=Enabled):", &P::raft_temperature_control),
        B("raft_incline_enabled(0=Disabled,1=Enabled):", &P::raft_incline_enabled),
        D("raft_base_thickness(mm):", &P::raft_base_thickness),
        D("raft_base_linewidth(mm):", &P::raft_base_linewidth),
        D("raft_base_speed(mm/s):", &P::raft_base_speed),
        D("raft_interface_thickness(mm):", &P::raft_interface_thickness),
        D("raft_interface_linewidth(mm):", &P::raft_interface_linewidth),
        D("raft_interface_speed(mm/s):", &P::raft_interface_speed),
        D("raft_surface_layers:", &P::raft_surface_layers),
        D("raft_surface_thickness(mm):", &P::raft_surface_thickness),
        D("raft_surface_linewidth(mm):", &P::raft_surface_linewidth),
        D("raft_surface_speed(mm/s):", &P::raft_surface_speed),
        B("fix_horrible_union_all_type_a(0=False,1=True):", &P::fix_horrible_union_all_type_a),
        B("fix_horrible_union_all_type_b(0=False,1=True):", &P::fix_horrible_union_all_type_b),
        B("fix_horrible_use_open_bits(0=False,1=True):", &P::fix_horrible_use_open_bits),
        B("fix_horrible_extensive_stitching(0=False,1=True):", &P::fix_horrible_extensive_stitching),
        S("filament_material:", &P::filament_material),
        S("profile_name:", &P::profile_name),
    };
    // It needs no colon or legend because the text never reaches a file; the entry is there so
    // that a line with this key still finds its member.
    Key ooze = B("ooze_shield", &P::ooze_shield);
    ooze.writtenOut = false;
    k.push_back(ooze);
    // A file without these leaves whatever the record held before, which is no setting
    // anybody chose.
    for (Key& key : k) {
      // The list must hold exactly the keyed members that SetProfileDataDefault does not assign.
      // Give one a default there and it has to leave this list, or the report would call it kept
      // or without value. A name that equals no key changes nothing.
      for (const char* name :
           {"support_cartridge_index", "support_interface_enabled", "support_interface_count",
            "support_interface_pattern", "toolchange_lowering_bed", "toolchange_extra_restart_speed", "skin_outline",
            "skin_type", "infill_before_wall", "raft_base_speed", "raft_interface_speed", "raft_surface_speed"})
        if (key.name == name) key.builtInDefault = false;
    }
    return k;
  }();
  return table;
}

}  // namespace

// Works in two passes: the first clears origin, range mark and unread text of the numeric entries,
// the second assigns the values. Members without a built-in default lose their origin too but keep
// their value, which is why readKeyFile reports them apart.
void SliceProfile::SetProfileDataDefault()
{
  // A default is no file's value, and a value kept from an earlier file no longer
  // belongs to the file read next: the reader notes the origin of what it reads.
  for (const Key& k : keys()) {
    if (k.d) {
      (this->*k.d).file = nullptr;
      (this->*k.d).ranged = false;
      (this->*k.d).unread[0] = '\0';
    } else if (k.i) {
      (this->*k.i).file = nullptr;
      (this->*k.i).ranged = false;
      (this->*k.i).unread[0] = '\0';
    }
  }
  // Taken as custom until readKeyFile finds the name in the profile lists, so a profile the lists
  // do not know stays custom.
  custom_profile = true;
  profile_name = QStringLiteral("Unknown Profile");
  filament_material = QStringLiteral("PLA");

  layer_height.value = 0.4;
  wall_thickness.value = 0.8;
  retraction_enable.value = true;
  solid_layer_thickness.value = 0.6;
  fill_density.value = 15;
  nozzle_size.value = 0.4;
  printer_speed.value = 50;
  print_temperature.value = 210;
  print_bed_temperature.value = 0;
  standby_temperature_enabled.value = false;
  operating_standby_temperature.value = 210;
  initial_standby_temperature.value = 210;
  preheat_enabled.value = false;
  preheat_threshold_time.value = 300;
  support_placement.value = 0;
  platform_adhesion.value = 2;
  wipe_tower_enabled.value = true;
  wipe_tower_outer_size.value = 9;
  wipe_tower_base_size.value = 15;
  wipe_tower_inner_size.value = 5;
  wipe_tower_fill_density.value = 50;
  wipe_tower_position.value = 0;
  wipe_tower_raft_margin.value = 5;
  ooze_shield.value = false;
  filament_diameter.value = 1.75;
  filament_flow.value = 100;
  retraction_speed.value = 120;
  retraction_amount.value = 6;
  retraction_min_travel.value = 1.5;
  retraction_combing.value = 1;
  retraction_minimal_extrusion.value = 0.02;
  retraction_hop.value = 0;
  toolchange_retraction_amount.value = 16.5;
  toolchange_retraction_speed.value = 30;
  toolchange_extra_restart_amount.value = -0.5;
  layer0_thickness.value = 0.6;
  layer0_width_factor.value = 100;
  object_sink.value = 0;
  overlap_dual.value = 0.15;
  travel_speed.value = 150;
  bottom_layer_speed.value = 10;
  infill_speed.value = 0;
  solidarea_speed.value = 0;
  inset0_speed.value = 0;
  insetx_speed.value = 0;
  cool_min_layer_time.value = 5;
  fan_enabled.value = true;
  fan_full_height.value = 0.6;
  fan_speed_regular.value = 50;
  fan_speed_max.value = 50;
  cool_min_feedrate.value = 10;
  cool_head_lift.value = false;
  solid_top.value = true;
  solid_bottom.value = true;
  infill_overlap.value = 15;
  infill_pattern.value = 0;
  support_pattern.value = 0;
  support_angle.value = 50;
  support_fill_rate.value = 15;
  support_xy_distance.value = 0.7;
  support_z_distance.value = 0.15;
  // The whole entry is replaced here, with minimum 0, maximum 5 and value 0.8, whereas the
  // neighbouring lines set the value and leave the limits alone.
  support_horizontal_expansion = {0, 5, 0.8};
  spiralize.value = false;
  simple_mode.value = false;
  adhesion_cartridge_index.value = 0;
  brim_line_count.value = 20;
  skirt_line_count.value = 1;
  skirt_gap.value = 3;
  skirt_minimal_length.value = 150;
  raft_margin.value = 4;
  raft_line_spacing.value = 2;
  raft_base_thickness.value = 0.3;
  raft_base_linewidth.value = 1;
  raft_interface_thickness.value = 0.27;
  raft_interface_linewidth.value = 0.4;
  raft_airgap_all.value = 0;
  raft_airgap_layer0.value = 0.3;
  raft_surface_layers.value = 2;
  raft_surface_thickness.value = 0.14;
  raft_surface_linewidth.value = 0.4;
  raft_inset_enabled.value = true;
  raft_inset_offset.value = 0.5;
  raft_temperature_control.value = true;
  raft_incline_enabled.value = true;
  fix_horrible_union_all_type_a.value = false;
  fix_horrible_union_all_type_b.value = false;
  fix_horrible_use_open_bits.value = false;
  fix_horrible_extensive_stitching.value = false;
}

bool SliceProfile::SetProfileDataDefault2(const char* path) { return SetProfileDataDefault2(path, nullptr); }

// The defaults go in before the file, so that a key the file gives wins over its default; the
// other order would undo the read.
bool SliceProfile::SetProfileDataDefault2(const char* path, ReadReport* report)
{
  SetProfileDataDefault();
  return readKeyFile(path, report, true);
}

// Passing false also changes the report: a missing key goes to keptEarlier even when it has a
// built-in default, because that default was not applied.
bool SliceProfile::ReadProfileOver(const char* path, ReadReport* report) { return readKeyFile(path, report, false); }

// Reads the lines, feeds them through the table while noting which keys got a value, then reports
// the rest and settles custom_profile. No member is touched before the lines are in hand, so a
// refused file leaves the record as the caller prepared it.
bool SliceProfile::readKeyFile(const char* path, ReadReport* report, bool defaultsApplied)
{
  ReadReport found;

  std::vector<std::string> lines;
  if (!KeyFileFormat::readLines(path, &lines, &found.refusal)) {
    if (report) *report = found;
    diagnostic(lcProfile(), "Default profile loading failure!!%s\n\n", path);
    return false;
  }
  diagnostic(lcProfile(), "Default profile loading complete!!%s\n\n", path);

  // Numeric entries keep their origin as a bare pointer that outlives this call, so the caller's
  // own path cannot be stored; lastingPath supplies the text to point to.
  const char* file = KeyFileFormat::lastingPath(path);
  std::string key, valueText;
  // Runs parallel to keys() by index. A text key counts as given even with nothing behind it,
  // since an empty text is a value, while a number or switch needs at least one token.
  std::vector<bool> given(keys().size(), false);
  for (const std::string& line : lines) {
    if (!KeyFileFormat::splitKeyLine(line, &key, &valueText)) continue;
    for (std::size_t n = 0; n < keys().size(); ++n) {
      const Key& k = keys()[n];
      // A prefix test where the first hit wins: a name that begins another name would have to
      // stand after it in the table. A key that fits no entry is passed over.
      if (!KeyFileFormat::startsWith(key, k.name)) continue;
      // A line without a value gives nothing, as the readers leave the member then.
      given[n] = given[n] || !KeyFileFormat::tokens(valueText, 1).empty() || k.s;
      if (k.d)
        KeyFileFormat::readEntry(&(this->*k.d), valueText, rangeMessage, file);
      else if (k.i)
        KeyFileFormat::readEntry(&(this->*k.i), valueText, rangeMessage, file);
      else if (k.b)
        SetProfileData(&(this->*k.b), valueText);
      else
        SetProfileData(&(this->*k.s), valueText);
      // One line feeds one member at most. A key that occurs twice is read twice, the later line
      // over the earlier.
      break;
    }
  }
  diagnostic(lcProfile(), " filament_material : %s\n", filament_material.toUtf8().constData());
  // Example: a new record reads a file without skirt_gap and skin_type through
  // SetProfileDataDefault2. skirt_gap took its built-in 3 and goes to withDefault; skin_type has
  // no default and, with keysWithoutDefaultRead still false, goes to withoutValue. Had an earlier
  // read set that flag, skin_type would go to keptEarlier.
  for (std::size_t n = 0; n < keys().size(); ++n) {
    const Key& k = keys()[n];
    // ooze_shield is read but not reported as missing, because the files written here do not
    // contain it.
    if (given[n] || !k.writtenOut) continue;
    (k.builtInDefault && defaultsApplied          ? found.withDefault
     : keysWithoutDefaultRead || !defaultsApplied ? found.keptEarlier
                                                  : found.withoutValue)
        .push_back(k.name);
  }
  // Updated after the loop, which must judge by what the record held before this read. Once set it
  // stays set, since SetProfileDataDefault does not touch the values of those members.
  keysWithoutDefaultRead = keysWithoutDefaultRead || found.withoutValue.empty();
  if (report) *report = found;

  // The first list entry of that name decides. Without a match custom_profile keeps what it held:
  // true after the defaults, or the record's former value when a file is read over it.
  if (!profile_name.isEmpty()) {
    CustomProfileListReader lists;
    for (const Generals::ProfileList& entry : lists.getProfileList(true, true)) {
      if (entry.name == profile_name) {
        custom_profile = entry.isCustom;
        break;
      }
    }
  }
  return true;
}

void SliceProfile::SaveSliceProfile(const char* path)
{
  std::string text;
  text.reserve(6000);
  for (const Key& k : keys()) {
    if (!k.writtenOut) continue;
    // A text is joined here, as in "filament_material: PLA", and goes through OneLine first,
    // because a line break inside a name would end the line early and start one that could read as
    // another key.
    if (k.d)
      KeyFileFormat::appendLine(&text, k.written, this->*k.d, k.range);
    else if (k.i)
      KeyFileFormat::appendLine(&text, k.written, this->*k.i, k.range);
    else if (k.b)
      KeyFileFormat::appendLine(&text, k.written, this->*k.b);
    else
      text += std::string(k.written) + ' ' + Utilities::OneLine(this->*k.s) + '\n';
  }
  KeyFileFormat::writeFile(path, text);
}

// Filtered from keys() once and then shared. The two wipe tower cartridge indices are not in it,
// having no key in this table.
const std::vector<SliceProfile::NumericKey>& SliceProfile::numericKeys()
{
  static const std::vector<NumericKey> table = [] {
    std::vector<NumericKey> numeric;
    for (const Key& k : keys())
      if (k.d || k.i) numeric.push_back({k.name, k.d, k.i});
    return numeric;
  }();
  return table;
}

// Searches by comparing member pointers. member must not be null, since the whole-number entries
// hold a null d and the first of them would match.
std::string SliceProfile::keyName(ProfileDataD SliceProfile::*member)
{
  for (const NumericKey& key : numericKeys())
    if (key.d == member) return key.name;
  return std::string();
}

// The same search over i, where the decimal entries hold the null. A member without a key, such as
// wipe_tower_outer_cartridge_index, gives the empty string.
std::string SliceProfile::keyName(ProfileDataI SliceProfile::*member)
{
  for (const NumericKey& key : numericKeys())
    if (key.i == member) return key.name;
  return std::string();
}

// Wider than numericKeys, as switches and texts are included. It names the same set of keys that
// readKeyFile can report as missing.
std::vector<std::string> SliceProfile::writtenKeyNames()
{
  std::vector<std::string> names;
  for (const Key& k : keys())
    if (k.writtenOut) names.push_back(k.name);
  return names;
}
