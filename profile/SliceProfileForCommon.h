#pragma once

#include "profile/ProfileDataB.h"
#include "profile/ProfileDataD.h"
#include "profile/ProfileDataI.h"
#include "profile/ProfileValueText.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class SliceProfile;

// The profile entries that apply to the whole print rather than one cartridge. Every
// entry has a namesake in SliceProfile; the common values are laid over a copy of a
// cartridge profile before it is converted, and taken from a cartridge profile when the
// common profile is derived. Stored as a key file of its own (57 keys, the cartridge
// line format); its reader also picks the shared values out of any cartridge key file.
//
// The value-text operations come from ProfileValueText, as in SliceProfile; range
// violations are printed as "common profile error : min value - ..." and "... max value
// - ...".
class SliceProfileForCommon : public ProfileValueText<commonProfileRangeMessage> {
public:
  // Every entry zero, then the built-in defaults.
  SliceProfileForCommon();

  ProfileDataD layer_height;             // mm
  ProfileDataD nozzle_size;              // mm
  ProfileDataI brim_line_count;          // lines
  ProfileDataI skirt_line_count;         // lines
  ProfileDataD skirt_gap;                // mm
  ProfileDataD skirt_minimal_length;     // mm
  ProfileDataD toolchange_lowering_bed;  // mm
  ProfileDataB wipe_tower_enabled;
  ProfileDataD wipe_tower_outer_size;             // mm
  ProfileDataD wipe_tower_base_size;              // mm
  ProfileDataD wipe_tower_fill_density;           // %
  ProfileDataI wipe_tower_position;               // 0..7, see SliceProfile
  ProfileDataD wipe_tower_raft_margin;            // mm
  ProfileDataD wipe_tower_inner_size;             // mm
  ProfileDataI wipe_tower_outer_cartridge_index;  // no key; 0 = first cartridge
  ProfileDataI wipe_tower_inner_cartridge_index;  // no key; 0 = first cartridge
  ProfileDataB spiralize;
  ProfileDataB simple_mode;
  ProfileDataB fix_horrible_union_all_type_a;
  ProfileDataB fix_horrible_union_all_type_b;
  ProfileDataB fix_horrible_use_open_bits;
  ProfileDataB fix_horrible_extensive_stitching;
  ProfileDataI retraction_combing;        // 0 off, 1 all, 2 no skin
  ProfileDataD overlap_dual;              // mm
  ProfileDataD object_sink;               // mm
  ProfileDataD layer0_thickness;          // mm
  ProfileDataD raft_airgap_all;           // mm
  ProfileDataI platform_adhesion;         // 0 none, 1 skirt, 2 brim, 3 raft
  ProfileDataI adhesion_cartridge_index;  // 0 = first cartridge
  ProfileDataD raft_margin;               // mm
  ProfileDataD raft_line_spacing;         // mm
  ProfileDataD raft_base_thickness;       // mm
  ProfileDataD raft_base_linewidth;       // mm
  ProfileDataD raft_base_speed;           // mm/s
  ProfileDataD raft_interface_thickness;  // mm
  ProfileDataD raft_interface_linewidth;  // mm
  ProfileDataD raft_interface_speed;      // mm/s
  ProfileDataB raft_incline_enabled;
  ProfileDataB raft_temperature_control;
  ProfileDataD raft_airgap_layer0;      // mm
  ProfileDataD raft_surface_layers;     // count, held as a double
  ProfileDataD raft_surface_thickness;  // mm
  ProfileDataD raft_surface_linewidth;  // mm
  ProfileDataD raft_surface_speed;      // mm/s
  ProfileDataB raft_inset_enabled;
  ProfileDataD raft_inset_offset;        // mm, 0 to 1
  ProfileDataD print_bed_temperature;    // degrees Celsius
  ProfileDataD layer0_width_factor;      // %
  ProfileDataI support_placement;        // 0 none, 1 touching the build plate, 2 everywhere
  ProfileDataI support_cartridge_index;  // 0 = first cartridge
  ProfileDataI support_pattern;          // 0 grid, 1 line, 2 zigzag
  ProfileDataD support_xy_distance;      // mm
  ProfileDataD support_z_distance;       // mm
  ProfileDataB support_interface_enabled;
  ProfileDataD support_interface_count;       // layers, held as a double
  ProfileDataI support_interface_pattern;     // 0 lines, 1 concentric
  ProfileDataI support_fill_rate;             // %
  ProfileDataD support_angle;                 // degrees
  ProfileDataD support_horizontal_expansion;  // mm
  ProfileDataB ooze_shield;                   // no key; handed to every cartridge by the profile control

  // Stores the built-in defaults, ranges included.
  void SetProfileDataDefault();
  // Reads the common keys of a key file at path (UTF-8) over the current values; other
  // keys are ignored. False, with the record unchanged, when the file cannot be opened.
  bool SetProfileDataDefault2(const char* path);
  // Writes the 57 common keys to path (UTF-8), replacing the old file only once the
  // new one is complete. Reports nothing.
  void SaveSliceProfile(const char* path);

  // Copies the 57 keyed entries and the two wipe-tower cartridge indices, whole, into
  // the cartridge profile's entries of the same names; nothing else changes.
  void SetSliceProfileDataFromCommon(SliceProfile* target);
  // A cartridge profile as a slice converts it: a copy with this record laid over it
  // (SetSliceProfileDataFromCommon), so that the values in force decide, never a shared
  // value the cartridge's own record still holds.
  SliceProfile inForce(const SliceProfile& profile) const;
  // The same 59 entries, whole, from the cartridge profile into this record.
  void GetCommonProfileFromSliceProfile(SliceProfile* source);
  // The same two copies of only those keyed entries whose key (legend left out) `which`
  // names; an empty `which` copies all 59 entries, as the two above do.
  void SetSliceProfileDataFromCommon(SliceProfile* target, const std::function<bool(const std::string&)>& which) const;
  void GetCommonProfileFromSliceProfile(const SliceProfile& source,
                                        const std::function<bool(const std::string&)>& which);

  // Takes, whole, each of the 59 entries that differs between before and after from
  // after, and each keyed entry whose key `also` names; the others keep their values.
  void TakeChanged(const SliceProfileForCommon& before, const SliceProfileForCommon& after,
                   const std::function<bool(const std::string&)>& also = nullptr);
  // The keys (legend left out) of the keyed entries that a key file would write
  // otherwise than other's: another value or range; where each came from does not count.
  std::vector<std::string> keysDifferingFrom(const SliceProfileForCommon& other) const;
  // Marks every entry of a cartridge profile that has a namesake here, so that a record
  // derived from profiles holding it tells which entries it took from that profile
  // (keysMarkedBy): a number gets `origin` as its file, a switch is flipped. Nothing a
  // derivation decides by (values of numbers, adhesion type, materials) changes.
  static void markShared(SliceProfile* profile, const char* origin);
  // The keys of this record's keyed entries that came from the profile markShared marked
  // with origin; `plain` is the same derivation from the unmarked profiles, against which
  // a flipped switch shows.
  std::vector<std::string> keysMarkedBy(const SliceProfileForCommon& plain, const char* origin) const;

  // The name of the key that carries the member, legend left out; empty for none.
  static std::string keyName(ProfileDataD SliceProfileForCommon::*member);
  static std::string keyName(ProfileDataI SliceProfileForCommon::*member);

  using ProfileValueText::SetProfileData;
  // Whole-entry copies.
  static void SetProfileData(ProfileDataD* target, ProfileDataD source);
  static void SetProfileData(ProfileDataI* target, ProfileDataI source);
  static void SetProfileData(ProfileDataB* target, ProfileDataB source);
};
