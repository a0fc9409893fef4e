/*
 * Keeps the settings that cartridge profiles share and moves them between this common record and a
 * SliceProfile. One table ties a key to a member here, its namesake in SliceProfile and a built-in
 * default; reading, writing, copying and comparing walk it, so an entry added there takes part in
 * them. A record starts from the defaults, a file is read over it, and its entries are then copied
 * into cartridge profiles. markShared and keysMarkedBy form a pair that traces which settings a
 * copy passed on.
 */
#include "profile/SliceProfileForCommon.h"

#include "common/Diagnostics.h"
#include "profile/KeyFileFormat.h"
#include "profile/SliceProfile.h"

#include <cstring>

namespace {

using C = SliceProfileForCommon;
using P = SliceProfile;

// One common entry: the key as written (null for the two entries without a key), the
// common member, its namesake in the cartridge profile and the built-in default.
struct Entry {
  const char* written = nullptr;
  // One pair is set per entry: d with pd, i with pi or b with pb. Both halves must name the same
  // setting, since the copies go from one to the other without a check.
  ProfileDataD C::*d = nullptr;
  ProfileDataD P::*pd = nullptr;
  ProfileDataI C::*i = nullptr;
  ProfileDataI P::*pi = nullptr;
  ProfileDataB C::*b = nullptr;
  ProfileDataB P::*pb = nullptr;
  bool range = false;
  // Doubles serve the three kinds: a whole number converts back exactly, and a switch is held as 1
  // or 0.
  double value = 0, min = 0, max = 0;  // built-in default
  std::string name;
};

Entry D(const char* written, ProfileDataD C::*member, ProfileDataD P::*namesake, bool range, double value,
        double min = 0, double max = 0)
{
  Entry e;
  e.written = written;
  e.d = member;
  e.pd = namesake;
  e.range = range;
  e.value = value;
  e.min = min;
  e.max = max;
  e.name = KeyFileFormat::keyName(written);
  return e;
}
Entry I(const char* written, ProfileDataI C::*member, ProfileDataI P::*namesake, bool range, int value, int min = 0,
        int max = 0)
{
  // keyName gets an empty text in place of a null pointer. The next line puts the null back, as
  // that is what marks an entry without a key for the loops below.
  Entry e = D(written ? written : "", nullptr, nullptr, range, value, min, max);
  e.written = written;
  e.i = member;
  e.pi = namesake;
  return e;
}
Entry B(const char* written, ProfileDataB C::*member, ProfileDataB P::*namesake, bool value)
{
  Entry e = D(written, nullptr, nullptr, false, value ? 1 : 0);
  e.b = member;
  e.pb = namesake;
  return e;
}

// Names for the range column of the table: range writes the value with its minimum and maximum,
// single the value alone.
constexpr bool range = true;
constexpr bool single = false;

// The 57 keyed entries in the order the writer emits them, then the two cartridge
// indices of the wipe tower, which no file holds.
const std::vector<Entry>& entries()
{
  // The last numbers of a line are value, minimum and maximum. They are separate from the defaults
  // of SliceProfile and can disagree with them: layer_height is 0.2 here and 0.4 there,
  // platform_adhesion 3 here and 2 there.
  static const std::vector<Entry> table = {
      D("layer_height(mm):", &C::layer_height, &P::layer_height, range, 0.2, 0.05, 0.4),
      D("nozzle_size(mm):", &C::nozzle_size, &P::nozzle_size, range, 0.4, 0.4, 0.4),
      D("print_bed_temperature(C):", &C::print_bed_temperature, &P::print_bed_temperature, range, 60, 30, 110),
      I("support_placement(0=None,1=Touching_buildplate,2=Everywhere):", &C::support_placement, &P::support_placement,
        single, 0),
      I("support_cartridge_index:", &C::support_cartridge_index, &P::support_cartridge_index, single, 0),
      I("support_pattern(0=Grid,1=Line,2=Zigzag):", &C::support_pattern, &P::support_pattern, single, 2),
      D("support_angle(deg):", &C::support_angle, &P::support_angle, range, 60, 0, 90),
      I("support_fill_rate(%):", &C::support_fill_rate, &P::support_fill_rate, range, 20, 0, 100),
      D("support_xy_distance(mm):", &C::support_xy_distance, &P::support_xy_distance, range, 0.8, 0, 999),
      D("support_z_distance(mm):", &C::support_z_distance, &P::support_z_distance, range, 0.2, 0, 999),
      D("support_horizontal_expansion(mm):", &C::support_horizontal_expansion, &P::support_horizontal_expansion, range,
        0, 0, 5),
      B("support_interface_enabled(0=False,1=True):", &C::support_interface_enabled, &P::support_interface_enabled,
        false),
      D("support_interface_count:", &C::support_interface_count, &P::support_interface_count, range, 999),
      I("support_interface_pattern(0=Lines,1=Concentric):", &C::support_interface_pattern,
        &P::support_interface_pattern, single, 0),
      I("platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft):", &C::platform_adhesion, &P::platform_adhesion, single, 3),
      B("wipe_tower_enabled(0=False,1=True):", &C::wipe_tower_enabled, &P::wipe_tower_enabled, false),
      I("wipe_tower_position:", &C::wipe_tower_position, &P::wipe_tower_position, single, 1),
      D("wipe_tower_fill_density(%):", &C::wipe_tower_fill_density, &P::wipe_tower_fill_density, range, 50, 10, 100),
      D("wipe_tower_raft_margin(mm):", &C::wipe_tower_raft_margin, &P::wipe_tower_raft_margin, range, 8, 0, 999),
      D("wipe_tower_base_size(mm):", &C::wipe_tower_base_size, &P::wipe_tower_base_size, range, 15, 9, 200),
      D("wipe_tower_outer_size(mm):", &C::wipe_tower_outer_size, &P::wipe_tower_outer_size, range, 9, 6, 200),
      D("wipe_tower_inner_size(mm):", &C::wipe_tower_inner_size, &P::wipe_tower_inner_size, range, 6, 3, 100),
      I("retraction_combing(0=Off,1=All,2=No_Skin):", &C::retraction_combing, &P::retraction_combing, single, 1),
      D("toolchange_lowering_bed(mm):", &C::toolchange_lowering_bed, &P::toolchange_lowering_bed, range, 0.2, 0, 1),
      D("layer0_thickness(mm):", &C::layer0_thickness, &P::layer0_thickness, range, 0, 0, 0.4),
      D("layer0_width_factor(%):", &C::layer0_width_factor, &P::layer0_width_factor, range, 100, 50, 300),
      D("object_sink(mm):", &C::object_sink, &P::object_sink, single, 0),
      D("overlap_dual(mm):", &C::overlap_dual, &P::overlap_dual, single, 0.15),
      I("skirt_line_count:", &C::skirt_line_count, &P::skirt_line_count, range, 2, 0, 999),
      D("skirt_gap(mm):", &C::skirt_gap, &P::skirt_gap, range, 2, 0, 999),
      D("skirt_minimal_length(mm):", &C::skirt_minimal_length, &P::skirt_minimal_length, range, 150, 0, 999),
      B("spiralize(0=False,1=True):", &C::spiralize, &P::spiralize, false),
      B("simple_mode(0=False,1=True):", &C::simple_mode, &P::simple_mode, false),
      I("brim_line_count:", &C::brim_line_count, &P::brim_line_count, range, 10, 0, 999),
      I("adhesion_cartridge_index:", &C::adhesion_cartridge_index, &P::adhesion_cartridge_index, single, 0),
      D("raft_margin(mm):", &C::raft_margin, &P::raft_margin, range, 2, 0, 999),
      D("raft_line_spacing(mm):", &C::raft_line_spacing, &P::raft_line_spacing, range, 1, 0.1, 999),
      D("raft_airgap_all(mm):", &C::raft_airgap_all, &P::raft_airgap_all, range, 0, 0, 0.4),
      D("raft_airgap_layer0(mm):", &C::raft_airgap_layer0, &P::raft_airgap_layer0, range, 0.25, 0, 0.4),
      B("raft_inset_enabled(0=Disabled,1=Enabled):", &C::raft_inset_enabled, &P::raft_inset_enabled, true),
      D("raft_inset_offset(0mm~1mm):", &C::raft_inset_offset, &P::raft_inset_offset, range, 0.5, 0, 1),
      B("raft_temperature_control(0=Disabled,1=Enabled):", &C::raft_temperature_control, &P::raft_temperature_control,
        false),
      B("raft_incline_enabled(0=Disabled,1=Enabled):", &C::raft_incline_enabled, &P::raft_incline_enabled, false),
      D("raft_base_thickness(mm):", &C::raft_base_thickness, &P::raft_base_thickness, range, 0.3, 0, 0.4),
      D("raft_base_linewidth(mm):", &C::raft_base_linewidth, &P::raft_base_linewidth, range, 1, 0, 5),
      D("raft_base_speed(mm/s):", &C::raft_base_speed, &P::raft_base_speed, range, 15),
      D("raft_interface_thickness(mm):", &C::raft_interface_thickness, &P::raft_interface_thickness, range, 0.27, 0,
        0.4),
      D("raft_interface_linewidth(mm):", &C::raft_interface_linewidth, &P::raft_interface_linewidth, range, 0.4, 0, 5),
      D("raft_interface_speed(mm/s):", &C::raft_interface_speed, &P::raft_interface_speed, range, 25),
      D("raft_surface_layers:", &C::raft_surface_layers, &P::raft_surface_layers, range, 2, 0, 10),
      D("raft_surface_thickness(mm):", &C::raft_surface_thickness, &P::raft_surface_thickness, range, 0.3, 0, 0.4),
      D("raft_surface_linewidth(mm):", &C::raft_surface_linewidth, &P::raft_surface_linewidth, range, 0.4, 0, 5),
      D("raft_surface_speed(mm/s):", &C::raft_surface_speed, &P::raft_surface_speed, range, 40),
      B("fix_horrible_union_all_type_a(0=False,1=True):", &C::fix_horrible_union_all_type_a,
        &P::fix_horrible_union_all_type_a, true),
      B("fix_horrible_union_all_type_b(0=False,1=True):", &C::fix_horrible_union_all_type_b,
        &P::fix_horrible_union_all_type_b, false),
      B("fix_horrible_use_open_bits(0=False,1=True):", &C::fix_horrible_use_open_bits, &P::fix_horrible_use_open_bits,
        false),
      B("fix_horrible_extensive_stitching(0=False,1=True):", &C::fix_horrible_extensive_stitching,
        &P::fix_horrible_extensive_stitching, false),
      I(nullptr, &C::wipe_tower_outer_cartridge_index, &P::wipe_tower_outer_cartridge_index, range, 0),
      I(nullptr, &C::wipe_tower_inner_cartridge_index, &P::wipe_tower_inner_cartridge_index, range, 0),
  };
  return table;
}

}  // namespace

SliceProfileForCommon::SliceProfileForCommon() { SetProfileDataDefault(); }

void SliceProfileForCommon::SetProfileDataDefault()
{
  // An entry written with a range holds its built-in one, as a file would give it.
  for (const Entry& e : entries()) {
    if (e.d) {
      // Replacing the whole entry drops old limits and origin along with the value, so setRange
      // has to come after it. layer_height first becomes 0.2 with limits 0 and 0, then gets the
      // limits 0.05 to 0.4.
      this->*e.d = {0, 0, e.value};
      if (e.range) (this->*e.d).setRange(e.min, e.max);
    } else if (e.i) {
      this->*e.i = {0, 0, int32_t(e.value)};
      if (e.range) (this->*e.i).setRange(int32_t(e.min), int32_t(e.max));
    } else {
      (this->*e.b).value = e.value != 0;
    }
  }
  // Not in the table, so it is set by hand, and the copies and comparisons below do not carry it.
  ooze_shield.value = false;
}

// Unlike its namesake in SliceProfile this applies no defaults: a key the file lacks keeps what
// the record holds, and a file that cannot be read leaves the record as it was. A caller who wants
// defaults beneath the file has to set them first.
bool SliceProfileForCommon::SetProfileDataDefault2(const char* path)
{
  std::vector<std::string> lines;
  if (!KeyFileFormat::readLines(path, &lines)) {
    diagnostic(lcProfile(), "Default profile loading failure!! %s\n\n", path);
    return false;
  }
  diagnostic(lcProfile(), "Default profile loading complete!! %s\n\n", path);

  // The origin for the numeric entries. TakeChanged and keysMarkedBy compare origins by pointer,
  // not by text.
  const char* file = KeyFileFormat::lastingPath(path);
  std::string key, valueText;
  for (const std::string& line : lines) {
    if (!KeyFileFormat::splitKeyLine(line, &key, &valueText)) continue;
    for (const Entry& e : entries()) {
      // The name has to begin the key, and the first entry that fits takes the line; entries
      // without a key cannot be reached from a file.
      if (!e.written || !KeyFileFormat::startsWith(key, e.name)) continue;
      if (e.d)
        KeyFileFormat::readEntry(&(this->*e.d), valueText, rangeMessage, file);
      else if (e.i)
        KeyFileFormat::readEntry(&(this->*e.i), valueText, rangeMessage, file);
      else
        SetProfileData(&(this->*e.b), valueText);
      break;
    }
  }
  return true;
}

// member must not be null: entries of the other kinds hold a null d and would match it.
std::string SliceProfileForCommon::keyName(ProfileDataD SliceProfileForCommon::*member)
{
  for (const Entry& e : entries())
    if (e.d == member) return e.name;
  return std::string();
}

std::string SliceProfileForCommon::keyName(ProfileDataI SliceProfileForCommon::*member)
{
  for (const Entry& e : entries())
    if (e.i == member) return e.name;
  return std::string();
}

void SliceProfileForCommon::SaveSliceProfile(const char* path)
{
  std::string text;
  text.reserve(3000);
  for (const Entry& e : entries()) {
    // The two wipe tower cartridge indices stop here, so they do not survive a save followed by a
    // read into a new record.
    if (!e.written) continue;
    if (e.d)
      KeyFileFormat::appendLine(&text, e.written, this->*e.d, e.range);
    else if (e.i)
      KeyFileFormat::appendLine(&text, e.written, this->*e.i, e.range);
    else
      KeyFileFormat::appendLine(&text, e.written, this->*e.b);
  }
  KeyFileFormat::writeFile(path, text);
}

void SliceProfileForCommon::SetSliceProfileDataFromCommon(SliceProfile* target)
{
  SetSliceProfileDataFromCommon(target, nullptr);
}

// Works on a copy, so profile keeps its own values. In the result the shared settings win, while
// members outside the table, such as filament_material and print_temperature, stay the
// cartridge's.
SliceProfile SliceProfileForCommon::inForce(const SliceProfile& profile) const
{
  SliceProfile copy = profile;
  SetSliceProfileDataFromCommon(&copy, nullptr);
  return copy;
}

void SliceProfileForCommon::GetCommonProfileFromSliceProfile(SliceProfile* source)
{
  GetCommonProfileFromSliceProfile(*source, nullptr);
}

// Copies whole entries, so limits, origin and unread text travel with the value. target must not
// be null.
void SliceProfileForCommon::SetSliceProfileDataFromCommon(SliceProfile* target,
                                                          const std::function<bool(const std::string&)>& which) const
{
  for (const Entry& e : entries()) {
    // A filter is asked by key name, so with one given the entries without a key are left out. An
    // empty filter copies the full table, those entries included.
    if (which && (!e.written || !which(e.name))) continue;
    if (e.d)
      target->*e.pd = this->*e.d;
    else if (e.i)
      target->*e.pi = this->*e.i;
    else
      target->*e.pb = this->*e.b;
  }
}

// The same walk in the other direction, with the same filter rule; members of source outside the
// table are ignored.
void SliceProfileForCommon::GetCommonProfileFromSliceProfile(const SliceProfile& source,
                                                             const std::function<bool(const std::string&)>& which)
{
  for (const Entry& e : entries()) {
    if (which && (!e.written || !which(e.name))) continue;
    if (e.d)
      this->*e.d = source.*e.pd;
    else if (e.i)
      this->*e.i = source.*e.pi;
    else
      this->*e.b = source.*e.pb;
  }
}

namespace {

// The strict comparison, for which origin counts too, by pointer: the same number read from
// another file is a change. The template parameter hides the struct Entry above and stands for
// ProfileDataD or ProfileDataI.
template <typename Entry>
bool sameEntry(const Entry& a, const Entry& b)
{
  return a.value == b.value && a.min == b.min && a.max == b.max && a.ranged == b.ranged && a.file == b.file &&
         std::strcmp(a.unread, b.unread) == 0;
}

// Whether a key file writes the two entries alike: value (or the text that stood for
// it) and, where one is written, range; where each came from does not count.
template <typename Entry>
bool writtenAlike(const Entry& a, const Entry& b)
{
  // Limits matter where a range is held, the unread text where the value is 0. Two entries of 0.2
  // with limits 0.05 to 0.4 from different files are alike; two of 0, one with an unread text and
  // one without, are not.
  return a.value == b.value && a.ranged == b.ranged && (!a.ranged || (a.min == b.min && a.max == b.max)) &&
         (a.value != 0 || std::strcmp(a.unread, b.unread) == 0);
}

}  // namespace

// Carries an edit into a record that may hold other values by now. An entry is taken from after
// where it differs from before or where also names it. With layer_height 0.2 before, 0.3 after and
// 0.25 here the result is 0.3; were after still 0.2, the 0.25 would stay.
void SliceProfileForCommon::TakeChanged(const SliceProfileForCommon& before, const SliceProfileForCommon& after,
                                        const std::function<bool(const std::string&)>& also)
{
  for (const Entry& e : entries()) {
    // An entry without a key cannot be named by also, but is still taken when it differs.
    const bool named = also && e.written && also(e.name);
    if (e.d) {
      if (named || !sameEntry(before.*e.d, after.*e.d)) this->*e.d = after.*e.d;
    } else if (e.i) {
      if (named || !sameEntry(before.*e.i, after.*e.i)) this->*e.i = after.*e.i;
    } else if (named || (before.*e.b).value != (after.*e.b).value) {
      this->*e.b = after.*e.b;
    }
  }
}

std::vector<std::string> SliceProfileForCommon::keysDifferingFrom(const SliceProfileForCommon& other) const
{
  std::vector<std::string> keys;
  for (const Entry& e : entries()) {
    if (!e.written) continue;
    // Switches have neither range nor origin, so their value alone decides.
    const bool same = e.d   ? writtenAlike(this->*e.d, other.*e.d)
                      : e.i ? writtenAlike(this->*e.i, other.*e.i)
                            : (this->*e.b).value == (other.*e.b).value;
    if (!same) keys.push_back(e.name);
  }
  return keys;
}

// Leaves a trace that keysMarkedBy can find after the entries have been copied. Numeric entries
// take origin as their file and keep their value; a switch has no place for an origin, so its
// value is flipped. The switches then hold the opposite of the setting, so mark a copy made for
// this purpose; a second call would flip them back.
void SliceProfileForCommon::markShared(SliceProfile* profile, const char* origin)
{
  for (const Entry& e : entries()) {
    if (e.d)
      (profile->*e.pd).file = origin;
    else if (e.i)
      (profile->*e.pi).file = origin;
    else
      (profile->*e.pb).value = !(profile->*e.pb).value;
  }
}

// Counterpart of markShared, for a common record filled from a marked profile. origin must be the
// very pointer given there, not an equal text, and plain must hold the switches as they were
// before marking: spiralize false in plain and true here is listed. Entries without a key may be
// marked but are not listed.
std::vector<std::string> SliceProfileForCommon::keysMarkedBy(const SliceProfileForCommon& plain,
                                                             const char* origin) const
{
  std::vector<std::string> keys;
  for (const Entry& e : entries()) {
    if (!e.written) continue;
    const bool marked = e.d   ? (this->*e.d).file == origin
                        : e.i ? (this->*e.i).file == origin
                              : (this->*e.b).value != (plain.*e.b).value;
    if (marked) keys.push_back(e.name);
  }
  return keys;
}

// This and the two overloads below replace the entry whole, so the limits and origin of a numeric
// target are lost with its value.
void SliceProfileForCommon::SetProfileData(ProfileDataD* target, ProfileDataD source) { *target = source; }

void SliceProfileForCommon::SetProfileData(ProfileDataI* target, ProfileDataI source) { *target = source; }

void SliceProfileForCommon::SetProfileData(ProfileDataB* target, ProfileDataB source) { *target = source; }
