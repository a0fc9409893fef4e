#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The settings that hold a code keep it as a plain integer, since the record is copied and
// stored whole as integers; conditions compare them with a named code through codeOf.
// The numbers are those of the profile keys and the printer-model file.

// infillPattern, and a profile's infill_pattern (which offers 0 to 5).
enum class InfillPattern : int32_t {
  Automatic = 0,
  Grid = 1,
  Lines = 2,
  Concentric = 3,
  CrystalI = 4,            // voxel-plane infill planned for the whole model: every surface cell solid
  CrystalII = 5,           // the same, solid only where upward-facing surfaces pass
  CrystalILookAhead = 6,   // Crystal(I) walls chosen by look-ahead; no layer cuts lines from them
  CrystalIILookAhead = 7,  // Crystal(II) likewise
};

// supportType, and a profile's support_pattern.
enum class SupportType : int32_t {
  Grid = 0,  // line passes crossing at right angles
  Lines = 1,
  StripPartitioned = 2,  // lines in strips across the bed ("Zigzag" in the profile)
};

// supportPlacement, and a profile's support_placement.
enum class SupportPlacement : int32_t {
  None = 0,
  TouchingBuildplate = 1,
  Everywhere = 2,
};

// A profile's platform_adhesion and the G-code writer's platformAdhesion. The engine
// settings hold no adhesion code: a raft shows there as raft layer thicknesses, a skirt or
// brim as skirt lines.
enum class AdhesionType : int32_t {
  None = 0,
  Skirt = 1,
  Brim = 2,
  Raft = 3,
};

// skinType, and a profile's skin_type.
enum class SkinType : int32_t {
  Lines = 0,
  Concentric = 1,
};

// supportInterfacePattern, and a profile's support_interface_pattern.
enum class SupportInterfacePattern : int32_t {
  Lines = 0,
  Concentric = 1,
};

// enableCombing, and a profile's retraction_combing.
enum class CombingMode : int32_t {
  Off = 0,
  All = 1,
  NoSkin = 2,  // travels between and after skin lines are not combed
};

// gcodeFlavor, the printer model's gcode_flavor and the G-code writer's flavour.
enum class GCodeFlavor : int32_t {
  RepRap = 0,
  UltiGCode = 1,
  MakerBot = 2,
  BFB = 3,
  Mach3 = 4,
  Volumatric = 5,
};

// wipeTowerPosition, and a profile's wipe_tower_position: where beside the models'
// footprint the tower stands, seen from the front of the printer.
enum class WipeTowerPosition : int32_t {
  RearLeft = 0,
  RearCentre = 1,
  RearRight = 2,
  MiddleLeft = 3,
  MiddleRight = 4,
  FrontLeft = 5,
  FrontCentre = 6,
  FrontRight = 7,
};

// The stored number of a named code.
template <typename Code>
constexpr int32_t codeOf(Code code)
{
  static_assert(std::is_enum_v<Code>, "codeOf takes a named code");
  return static_cast<int32_t>(code);
}

// The last code of each list that a profile or printer-model file may choose from: every
// code from 0 up to it is one of the list, and no other is.
constexpr int32_t lastOffered(InfillPattern)
{
  // The look-ahead patterns are the engine's own; no file offers them.
  return codeOf(InfillPattern::CrystalII);
}
constexpr int32_t lastOffered(SupportType) { return codeOf(SupportType::StripPartitioned); }
constexpr int32_t lastOffered(SupportPlacement) { return codeOf(SupportPlacement::Everywhere); }
constexpr int32_t lastOffered(AdhesionType) { return codeOf(AdhesionType::Raft); }
constexpr int32_t lastOffered(SkinType) { return codeOf(SkinType::Concentric); }
constexpr int32_t lastOffered(SupportInterfacePattern) { return codeOf(SupportInterfacePattern::Concentric); }
constexpr int32_t lastOffered(CombingMode) { return codeOf(CombingMode::NoSkin); }
constexpr int32_t lastOffered(GCodeFlavor) { return codeOf(GCodeFlavor::Volumatric); }
constexpr int32_t lastOffered(WipeTowerPosition) { return codeOf(WipeTowerPosition::FrontRight); }

// The slicing engine's view of one cartridge: every setting the slicing pipeline and the
// G-code writer read, as 32-bit integers in engine units (micrometres for lengths, mm/s
// for speeds, percent, degrees Celsius, degrees of angle, seconds, counts and codes),
// with the material name and the G-code texts. One record per cartridge; filled by the
// profile conversion and the start/end G-code generation.
//
// A key index names most integer settings, so a setting can be set from a key and a
// text (setSetting). A copy's index names the copy's own members.
class ConfigSettings {
public:
  // A position of two integers, micrometres.
  struct Point {
    int32_t X = 0;
    int32_t Y = 0;
  };

  // Gives the member of a record that one key names.
  using Member = int32_t& (*)(ConfigSettings&);

  // Every keyed setting at its built-in default, the start and end code at their
  // built-in texts, "PLA" as material and 0 in every member without a key.
  ConfigSettings();

  std::vector<std::pair<const char*, Member>> settingIndex;  // keys in registration order
  std::string material;                                      // the cartridge's material name

  int32_t print_temperature = 0;              // degrees Celsius
  int32_t standby_temperature_enabled = 0;    // 0 or 1
  int32_t operating_standby_temperature = 0;  // degrees Celsius
  int32_t initial_standby_temperature = 0;    // degrees Celsius

  int32_t preheatEnabled = 0;        // 0 or 1
  int32_t preheatThresholdTime = 0;  // s: idle time below which no preheat is planned
  int32_t preheatCoolingRate = 0;    // thousandths of a degree Celsius per second
  int32_t preheatHeatingRate = 0;    // thousandths of a degree Celsius per second

  int32_t layerThickness = 0;         // micrometres
  int32_t initialLayerThickness = 0;  // micrometres
  int32_t filamentDiameter = 0;       // micrometres
  int32_t filamentFlow = 0;           // %
  int32_t layer0extrusionWidth = 0;   // micrometres
  int32_t extrusionWidth = 0;         // micrometres
  int32_t insetCount = 0;             // wall lines
  int32_t downSkinCount = 0;          // layers
  int32_t upSkinCount = 0;            // layers
  int32_t skirtDistance = 0;          // micrometres
  int32_t skirtLineCount = 0;         // lines
  int32_t skirtMinLength = 0;         // micrometres

  int32_t retractionAmount = 0;                  // micrometres
  int32_t retractionAmountPrime = 0;             // micrometres
  int32_t retractionSpeed = 0;                   // mm/s
  int32_t retractionMinimalDistance = 0;         // micrometres
  int32_t minimalExtrusionBeforeRetraction = 0;  // micrometres
  int32_t retractionZHop = 0;                    // micrometres
  int32_t toolchangeRetractionAmount = 0;        // micrometres
  int32_t toolchangeRetractionSpeed = 0;         // mm/s
  int32_t toolchangeLoweringBed = 0;             // micrometres
  int32_t toolchangeExtraRestartAmount = 0;      // micrometres
  int32_t toolchangeExtraRestartSpeed = 0;       // mm/s

  int32_t enableCombing = 0;            // CombingMode
  int32_t enableOozeShield = 0;         // 0 or 1
  int32_t wipeTowerEnabled = 0;         // 0 or 1
  int32_t wipeTowerOuterSize = 0;       // micrometres
  int32_t wipeTowerBaseSize = 0;        // micrometres
  int32_t wipeTowerInnerSize = 0;       // micrometres
  int32_t wipeTowerOuterWallWidth = 0;  // micrometres, width of the tower's outer ring
  int32_t wipeTowerLineDistance = 0;    // micrometres, -1 = no fill
  int32_t wipeTowerPosition = 0;        // WipeTowerPosition code
  int32_t wipeTowerRaftMargin = 0;      // micrometres
  int32_t wipeTowerFlow = 0;            // %
  int32_t wipeTowerOuterExtruder = 0;   // cartridge index
  int32_t wipeTowerInnerExtruder = 0;   // cartridge index
  int32_t multiVolumeOverlap = 0;       // micrometres

  int32_t bottomSpeedupLayers = 0;       // layers
  int32_t bottomLayerSpeed = 0;          // mm/s
  int32_t printSpeed = 0;                // mm/s
  int32_t inset0Speed = 0;               // mm/s
  int32_t insetXSpeed = 0;               // mm/s
  int32_t moveSpeed = 0;                 // mm/s
  int32_t supportSpeed = 0;              // mm/s
  int32_t fanFullOnLayerNr = 0;          // layer number
  int32_t sparseInfillLineDistance = 0;  // micrometres, -1 = no infill
  int32_t infillOverlap = 0;             // %
  int32_t infillSpeed = 0;               // mm/s
  int32_t infillPattern = 0;             // InfillPattern
  int32_t skinSpeed = 0;                 // mm/s
  int32_t skinOutline = 0;               // 0 or 1
  int32_t skinType = 0;                  // SkinType
  int32_t infillBeforeWall = 0;          // 0 or 1

  int32_t supportExtruderCopy = 0;         // cartridge index
  int32_t supportPlacement = 0;            // SupportPlacement
  int32_t supportType = 0;                 // SupportType
  int32_t supportAngle = 0;                // degrees, -1 = no support
  int32_t supportEverywhere = 0;           // 0 or 1
  int32_t supportLineDistance = 0;         // micrometres, -1 = none
  int32_t supportXYDistance = 0;           // micrometres
  int32_t supportZDistance = 0;            // micrometres
  int32_t supportHorizontalExpansion = 0;  // micrometres
  int32_t supportExtruder = 0;             // cartridge index
  int32_t supportInterfaceEnabled = 0;     // 0 or 1
  int32_t supportInterfaceCount = 0;       // layers
  int32_t supportInterfaceCount2 = 0;      // layers
  int32_t supportInterfaceCount3 = 0;      // layers
  int32_t supportInterfacePattern = 0;     // SupportInterfacePattern
  int32_t supportInterfaceOverlap = 0;     // %
  int32_t supportInterfaceSpeed = 0;       // mm/s
  int32_t supportInterfaceFixed1 = 0;      // number

  int32_t minimalLayerTime = 0;  // s
  int32_t minimalFeedrate = 0;   // mm/s
  int32_t coolHeadLift = 0;      // 0 or 1
  int32_t fanSpeedRegular = 0;   // %
  int32_t fanSpeedMax = 0;       // %
  int32_t adhesionExtruder = 0;  // cartridge index

  int32_t raftMargin = 0;                // micrometres
  int32_t raftLineSpacing = 0;           // micrometres
  int32_t raftBaseThickness = 0;         // micrometres
  int32_t raftBaseLinewidth = 0;         // micrometres
  int32_t raftBaseSpeed = 0;             // mm/s
  int32_t raftInterfaceThickness = 0;    // micrometres
  int32_t raftInterfaceLinewidth = 0;    // micrometres
  int32_t raftInterfaceLineSpacing = 0;  // micrometres
  int32_t raftInterfaceSpeed = 0;        // mm/s
  int32_t raftFanSpeed = 0;              // %
  int32_t raftSurfaceThickness = 0;      // micrometres
  int32_t raftSurfaceLinewidth = 0;      // micrometres
  int32_t raftSurfaceLineSpacing = 0;    // micrometres
  int32_t raftSurfaceLayers = 0;         // layers
  int32_t raftSurfaceSpeed = 0;          // mm/s
  int32_t raftAirGapAll = 0;             // micrometres
  int32_t raftAirGapLayer0 = 0;          // micrometres
  int32_t raftInsetEnabled = 0;          // 0 or 1
  int32_t raftInsetOffset = 0;           // micrometres
  int32_t raftTemperatureControl = 0;    // 0 or 1
  int32_t raftInclineEnabled = 0;        // 0 or 1
  int32_t retractionWithComb = 0;        // 0 or 1

  Point objectPosition;       // micrometres
  int32_t objectSink = 0;     // micrometres
  int32_t autoCenter = 0;     // 0 or 1
  int32_t fixHorrible = 0;    // mesh-repair bits: 1 union type a, 2 union type b,
                              // 4 extensive stitching, 16 open bits
  int32_t spiralizeMode = 0;  // 0 or 1
  int32_t simpleMode = 0;     // 0 or 1
  int32_t gcodeFlavor = 0;    // GCodeFlavor

  // One offset per extruder, micrometres. The key index names sixteen extruders, so
  // the record keeps sixteen and every key has a member of its own.
  static constexpr int extruderOffsetCount = 16;
  Point extruderOffset[extruderOffsetCount];

  std::string imageText;  // thumbnail lines of the job header
  std::string emailText;  // e-mail lines of the job header
  std::string startCode;
  std::string endCode;
  std::string preSwitchExtruderCode;
  std::string postSwitchExtruderCode;

  int32_t machineWidth = 0;         // micrometres
  int32_t machineDepth = 0;         // micrometres
  int32_t machineHeight = 0;        // micrometres
  int32_t machineCenterIsZero = 0;  // 0 or 1

  // Sets the keyed setting (key compared ignoring ASCII case) to atoi(value), or one of
  // the four G-code texts "startCode", "endCode", "preSwitchExtruderCode" and
  // "postSwitchExtruderCode" to value. False, and nothing changed, for any other key.
  bool setSetting(const char* key, const char* value);
  // Kept for callers that expect them; they do nothing and return true.
  bool readSettings();
  bool readSettings(const char* path);

private:
  void registerSetting(const char* key, Member member, int32_t defaultValue);
};
