#pragma once

#include "profile/KeyFileFormat.h"
#include "profile/ProfileDataB.h"
#include "profile/ProfileDataD.h"
#include "profile/ProfileDataI.h"
#include "profile/ProfileValueText.h"

#include <QString>

#include <string>
#include <vector>

// The slicing profile of one cartridge: every setting a user can choose per cartridge,
// in user units, with the profile's name and the filament material. A plain value type,
// copied member by member wherever a working or reference copy is needed. Stored as a
// profile key file (SaveSliceProfile / SetProfileDataDefault2).
//
// Default construction leaves every entry zero (false) and both strings empty, but for
// the speeds that SetProfileDataDefault leaves as they are: those hold the authored
// profiles' values, as no speed of 0 slices. The built-in defaults are applied only by
// SetProfileDataDefault, which the reader calls.
//
// The value-text operations (getProfileValue, SetProfileData) come from ProfileValueText;
// a range violation is printed on standard output as "profile error : min value - ..."
// or "... max value - ...".
class SliceProfile : public ProfileValueText<sliceProfileRangeMessage> {
public:
  SliceProfile() = default;

  bool custom_profile = false;  // false when the profile lists name this a standard profile
  QString profile_name;         // as shown in the profile lists
  ProfileDataD layer_height;    // mm
  ProfileDataD wall_thickness;  // mm
  ProfileDataB retraction_enable;
  ProfileDataD solid_layer_thickness;  // mm
  ProfileDataD fill_density;           // %
  ProfileDataD nozzle_size;            // mm
  ProfileDataD printer_speed;          // mm/s
  ProfileDataD print_temperature;      // degrees Celsius
  ProfileDataD print_bed_temperature;  // degrees Celsius
  ProfileDataB standby_temperature_enabled;
  ProfileDataD operating_standby_temperature;  // degrees Celsius
  ProfileDataD initial_standby_temperature;    // degrees Celsius
  ProfileDataB preheat_enabled;
  ProfileDataD preheat_threshold_time;  // s
  QString filament_material;            // "PLA", "ABS", "FLEXIBLE", ...
  ProfileDataI support_placement;       // 0 none, 1 touching the build plate, 2 everywhere
  ProfileDataI platform_adhesion;       // 0 none, 1 skirt, 2 brim, 3 raft
  ProfileDataB wipe_tower_enabled;
  ProfileDataD wipe_tower_outer_size;                     // mm
  ProfileDataD wipe_tower_base_size;                      // mm
  ProfileDataD wipe_tower_inner_size;                     // mm
  ProfileDataD wipe_tower_fill_density;                   // %
  ProfileDataI wipe_tower_position;                       // 0..7: rear left, rear centre, rear right, middle left,
                                                          // middle right, front left, front centre, front right
  ProfileDataD wipe_tower_raft_margin;                    // mm
  ProfileDataI wipe_tower_outer_cartridge_index;          // no key; 0 = first cartridge
  ProfileDataI wipe_tower_inner_cartridge_index;          // no key; 0 = first cartridge
  ProfileDataB ooze_shield;                               // read but never written
  ProfileDataD filament_diameter;                         // mm
  ProfileDataD filament_flow;                             // %
  ProfileDataD retraction_speed;                          // mm/s
  ProfileDataD retraction_amount;                         // mm
  ProfileDataD retraction_min_travel;                     // mm
  ProfileDataI retraction_combing;                        // 0 off, 1 all, 2 no skin
  ProfileDataD retraction_minimal_extrusion;              // mm
  ProfileDataD retraction_hop;                            // mm
  ProfileDataD toolchange_retraction_amount;              // mm
  ProfileDataD toolchange_retraction_speed;               // mm/s
  ProfileDataD toolchange_lowering_bed;                   // mm
  ProfileDataD toolchange_extra_restart_amount;           // mm
  ProfileDataD toolchange_extra_restart_speed{0, 0, 20};  // mm/s
  ProfileDataD layer0_thickness;                          // mm
  ProfileDataD layer0_width_factor;                       // %
  ProfileDataD object_sink;                               // mm
  ProfileDataD overlap_dual;                              // mm
  ProfileDataD travel_speed;                              // mm/s
  ProfileDataD bottom_layer_speed;                        // mm/s
  ProfileDataD infill_speed;                              // mm/s
  ProfileDataD solidarea_speed;                           // mm/s
  ProfileDataD inset0_speed;                              // mm/s
  ProfileDataD insetx_speed;                              // mm/s
  ProfileDataD cool_min_layer_time;                       // s
  ProfileDataB fan_enabled;
  ProfileDataD fan_full_height;    // mm
  ProfileDataD fan_speed_regular;  // %
  ProfileDataD fan_speed_max;      // %
  ProfileDataD cool_min_feedrate;  // %
  ProfileDataB cool_head_lift;
  ProfileDataB solid_top;
  ProfileDataB solid_bottom;
  ProfileDataB skin_outline;
  ProfileDataI skin_type;       // 0 line, 1 concentric
  ProfileDataI infill_overlap;  // %
  ProfileDataI infill_pattern;  // 0 automatic, 1 grid, 2 lines, 3 concentric,
                                // 4 crystal (I), 5 crystal (II)
  ProfileDataB infill_before_wall;
  ProfileDataI support_cartridge_index;       // 0 = first cartridge
  ProfileDataI support_pattern;               // 0 grid, 1 line, 2 zigzag
  ProfileDataD support_angle;                 // degrees
  ProfileDataI support_fill_rate;             // %
  ProfileDataD support_xy_distance;           // mm
  ProfileDataD support_z_distance;            // mm
  ProfileDataD support_horizontal_expansion;  // mm
  ProfileDataB support_interface_enabled;
  ProfileDataD support_interface_count;    // layers, held as a double
  ProfileDataI support_interface_pattern;  // 0 lines, 1 concentric
  ProfileDataB spiralize;
  ProfileDataB simple_mode;
  ProfileDataI adhesion_cartridge_index;        // cartridge of skirt, brim or raft; 0 = first
  ProfileDataI brim_line_count;                 // lines
  ProfileDataI skirt_line_count;                // lines
  ProfileDataD skirt_gap;                       // mm
  ProfileDataD skirt_minimal_length;            // mm
  ProfileDataD raft_margin;                     // mm
  ProfileDataD raft_line_spacing;               // mm
  ProfileDataD raft_base_thickness;             // mm
  ProfileDataD raft_base_linewidth;             // mm
  ProfileDataD raft_base_speed{0, 0, 15};       // mm/s
  ProfileDataD raft_interface_thickness;        // mm
  ProfileDataD raft_interface_linewidth;        // mm
  ProfileDataD raft_interface_speed{0, 0, 25};  // mm/s
  ProfileDataD raft_airgap_all;                 // mm
  ProfileDataD raft_airgap_layer0;              // mm
  ProfileDataD raft_surface_layers;             // count, held as a double
  ProfileDataD raft_surface_thickness;          // mm
  ProfileDataD raft_surface_linewidth;          // mm
  ProfileDataD raft_surface_speed{0, 0, 40};    // mm/s
  ProfileDataB raft_inset_enabled;
  ProfileDataD raft_inset_offset;  // mm, 0 to 1
  ProfileDataB raft_temperature_control;
  ProfileDataB raft_incline_enabled;
  ProfileDataB fix_horrible_union_all_type_a;
  ProfileDataB fix_horrible_union_all_type_b;
  ProfileDataB fix_horrible_use_open_bits;
  ProfileDataB fix_horrible_extensive_stitching;
  // Every member without a built-in default holds a value that a key file gave: false in
  // a new record until a read leaves none of them without one.
  bool keysWithoutDefaultRead = false;

  // Stores the built-in defaults (values only; support_horizontal_expansion also gets
  // the range 0 to 5). Ranges, and the members without a built-in default, keep what
  // they hold.
  void SetProfileDataDefault();
  // Applies the built-in defaults, then reads the profile key file at path (UTF-8).
  // False when the file cannot be opened; the record then holds the defaults.
  bool SetProfileDataDefault2(const char* path);
  // What a read found: why it read nothing, and the keys the file did not give a value
  // for, in file order. Those with a built-in default took it; those without one kept the
  // value of the profile read into the record before, or, in a record never read into,
  // have none that a slice could rely on.
  struct ReadReport {
    KeyFileFormat::Refusal refusal;
    std::vector<std::string> withDefault;
    std::vector<std::string> keptEarlier;
    std::vector<std::string> withoutValue;
  };
  // The same, reporting into report (when given).
  bool SetProfileDataDefault2(const char* path, ReadReport* report);
  // Reads the profile key file at path (UTF-8) over the record as it is, without the
  // built-in defaults: a key the file does not give keeps its value, range and origin
  // (reported as kept). False, with the record unchanged, when the file cannot be read.
  bool ReadProfileOver(const char* path, ReadReport* report = nullptr);
  // Writes the record as a profile key file at path (UTF-8), replacing the old file
  // only once the new one is complete. Reports nothing.
  void SaveSliceProfile(const char* path);
  // The names of the keys SaveSliceProfile writes, in file order (legends left out).
  static std::vector<std::string> writtenKeyNames();
  // A numeric entry of the key file: its name and the member (one of the two set).
  struct NumericKey {
    std::string name;
    ProfileDataD SliceProfile::*d;
    ProfileDataI SliceProfile::*i;
  };
  // Every numeric entry that a key file carries, in file order.
  static const std::vector<NumericKey>& numericKeys();
  // The name of the key that carries the member, legend left out; empty for none.
  static std::string keyName(ProfileDataD SliceProfile::*member);
  static std::string keyName(ProfileDataI SliceProfile::*member);

private:
  // The reading of both readers; defaultsApplied tells whether the keys with a built-in
  // default took it before the read.
  bool readKeyFile(const char* path, ReadReport* report, bool defaultsApplied);
};
