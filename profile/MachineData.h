#pragma once

#include "profile/ProfileDataB.h"
#include "profile/ProfileDataD.h"
#include "profile/ProfileDataI.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <string>

// What the program knows about one printer model: build volume, motion limits, heated
// bed, cartridge count, names, materials, switches for special behaviour, thumbnail
// size, G-code flavour and the start and end G-code. Read from the model folder's
// machine_setting_value.ini and profile_start_end_code.ini (MachineProfile).
//
// A value type: default construction leaves every number 0, every switch false and
// every text and the list empty; copies take every member. The open-material flag is
// written by the cartridge-state thread while the user-interface thread reads it, so
// it is atomic.
class MachineData {
public:
  // An atomic switch that copies with its record (a plain std::atomic does not copy).
  struct AtomicFlag : std::atomic<bool> {
    AtomicFlag(bool value = false) : std::atomic<bool>(value) {}
    AtomicFlag(const AtomicFlag& other) : std::atomic<bool>(other.load()) {}
    AtomicFlag& operator=(const AtomicFlag& other)
    {
      store(other.load());
      return *this;
    }
    using std::atomic<bool>::operator=;
  };

  ProfileDataI machine_width;               // build volume X, mm
  ProfileDataI machine_depth;               // build volume Y, mm
  ProfileDataI machine_height;              // build volume Z, mm
  ProfileDataI machine_width_offset;        // X offset of the printable area, mm
  ProfileDataI machine_depth_offset;        // Y offset of the printable area, mm
  ProfileDataI machine_shape;               // bed shape code, only stored
  ProfileDataB machine_center_is_zero;      // the coordinate origin is the bed centre
  ProfileDataD machine_max_feedrate_X;      // mm/s
  ProfileDataD machine_max_feedrate_Y;      // mm/s
  ProfileDataD machine_max_feedrate_Z;      // mm/s
  ProfileDataD machine_max_feedrate_E;      // mm/s
  ProfileDataD machine_min_feedrate;        // mm/s
  ProfileDataD machine_acceleration;        // mm/s^2
  ProfileDataD machine_max_acceleration_X;  // mm/s^2
  ProfileDataD machine_max_acceleration_Y;  // mm/s^2
  ProfileDataD machine_max_acceleration_Z;  // mm/s^2
  ProfileDataD machine_max_acceleration_E;  // mm/s^2
  ProfileDataD machine_max_jerk_XY;         // mm/s
  ProfileDataD machine_max_jerk_Z;          // mm/s
  ProfileDataD machine_max_jerk_E;          // mm/s
  ProfileDataB has_heated_bed;
  ProfileDataB auto_center;                 // the engine centres the models
  ProfileDataI extruder_count;              // cartridges; sizes every per-cartridge list
  QString machine_model;                    // model name
  QString group_model;                      // model group name (G-code header, print jobs)
  QString available_materials;              // accepted materials joined by "_"
  ProfileDataB cooling_control_enabled;     // the panels offer the cooling settings
  ProfileDataI fan_speed_low_limit_value;   // lowest fan speed written, %
  ProfileDataB material_selection_enabled;  // consulted by profile import
  ProfileDataB raft_base_fan_control_enabled;
  ProfileDataD raft_base_retraction_amount;  // mm
  ProfileDataB raft_base_pathLengthLimit_enabled;
  ProfileDataB restrict_frontUpperRegion_enabled;
  ProfileDataB restrict_rearQuadRegion_enabled;
  ProfileDataD startcode_Z_leveling;             // Z of the first start-code move, mm
  ProfileDataD startcode_Z_offsetFuction_value;  // Z offset of the start code, mm
  ProfileDataI company;                          // 0 Tarvel, 1 Brenlow, 2 Vantor
  ProfileDataB has_web_camera;
  ProfileDataI gcode_flavor;            // 0 REPRAP, 1 ULTIGCODE, 2 MAKERBOT, 3 BFB, 4 MACH3, 5 VOLUMATRIC
  ProfileDataI default_cam_distance;    // camera distance of the 3D view, mm
  ProfileDataB replication_print_mode;  // no key: the same model printed by both nozzles
  ProfileDataI thumbnail_image_width;   // pixels
  ProfileDataI thumbnail_image_height;  // pixels
  std::string start_temperature_code;   // heat-up block before start_code, rebuilt per slice
  std::string start_temperature_code2;  // waiting heat-up block after start_code
  std::string start_code;               // from profile_start_end_code.ini
  std::string end_code;                 // from profile_start_end_code.ini
  QStringList material_list;            // available_materials split at "_"
  AtomicFlag open_material_detected;    // an open-material cartridge was reported
};
