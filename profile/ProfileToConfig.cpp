#include "profile/ProfileToConfig.h"

#include "common/CLocale.h"
#include "common/Cartridge.h"
#include "common/Diagnostics.h"
#include "common/Numbers.h"
#include "common/Logger.h"
#include "common/SettingsStore.h"
#include "common/PathFinder.h"
#include "profile/ConfigSettings.h"
#include "profile/MachineData.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Millimetres to micrometres, truncated: int(x × 1000). Every conversion here truncates
// through truncatedInt: a slice refuses broken files before it converts them
// (ProfileCheck), but the conversion runs on every profile edit as well and must never
// overflow.
int um(double millimetres) { return truncatedInt(millimetres * 1000); }

// The texts of this class go into G-code files and are formatted in the C locale into
// buffers of this many bytes unless said otherwise.
constexpr std::size_t TEXT_BUFFER = 1000;

// Base64 text cut into lines of 80 characters: "\n" then one "<prefix>[k/T] chunk\n"
// per chunk.
std::string chunkedBase64(const QByteArray& bytes, const char* prefix)
{
  const QByteArray encoded = bytes.toBase64();
  const int chunkLength = 80;
  const int total = (encoded.size() + chunkLength - 1) / chunkLength;
  std::string text = "\n";
  for (int k = 0; k < total; ++k) {
    const QByteArray chunk = encoded.mid(k * chunkLength, chunkLength);
    text += prefix;
    text += '[' + std::to_string(k + 1) + '/' + std::to_string(total) + "] ";
    text.append(chunk.constData(), size_t(chunk.size()));
    text += '\n';
  }
  return text;
}

void logMissingProfile(const char* operation, int index, size_t count)
{
  Logger::GetInstance() << ">>> ProfileToConfig::" << operation << ": no profile for cartridge " << index << " ("
                        << count << " profiles)" << std::endl;
}

// The profile of a cartridge, or null (with a log line) when the list has none.
const SliceProfile* profileOf(const char* operation, const std::vector<SliceProfile>* profiles, int index)
{
  if (index >= 0 && size_t(index) < profiles->size()) return &(*profiles)[size_t(index)];
  logMissingProfile(operation, index, profiles->size());
  return nullptr;
}

// The first cartridge's profile, which gives the bed temperature of the start code: 0 on
// a printer model without a heated bed. Null, with a log line, for an empty list.
SliceProfile* bedProfile(const char* operation, std::vector<SliceProfile>* profiles, const MachineData& machine)
{
  if (profiles->empty()) {
    logMissingProfile(operation, 0, 0);
    return nullptr;
  }
  SliceProfile& first = profiles->front();
  if (!machine.has_heated_bed.value) first.print_bed_temperature.value = 0;
  return &first;
}

// Raising of the print temperature while the raft cartridge prints the raft.
double raftTemperatureRaise(const QString& material)
{
  if (material == QLatin1String("PLA") || material == QLatin1String("WOOD")) return 30;
  if (material == QLatin1String("ABS") || material == QLatin1String("PETG") || material == QLatin1String("HIPS"))
    return 20;
  return 0;
}

}  // namespace

ProfileToConfig::ProfileToConfig() : machine(&Profile::machineProfile) {}

ProfileToConfig::~ProfileToConfig() = default;

void ProfileToConfig::ConvertToConfig(SliceProfile* profile, SliceProfileForCommon* common, ConfigSettings* settings)
{
  SliceProfile copy = *profile;
  common->SetSliceProfileDataFromCommon(&copy);
  ConvertToConfig(&copy, settings);
}

double ProfileToConfig::CalculateEdgeWidth(SliceProfile* profile)
{
  const double w = profile->wall_thickness.value;
  const double n = profile->nozzle_size.value;
  if (profile->spiralize.value || profile->simple_mode.value) return w;
  if (w < 0.01) return n;
  if (w < n) return w;
  const int k = truncatedInt(w / (n - 0.0001));
  if (k == 0) return n;
  const double e = w / k;
  return e > 1.5 * n ? w / (k + 1) : e;
}

int ProfileToConfig::CalculateSolidLayerCount(SliceProfile* profile)
{
  const double layer = profile->layer_height.value;
  if (layer == 0) return 1;
  return truncatedInt(std::ceil((profile->solid_layer_thickness.value - 0.0001) / layer));
}

int ProfileToConfig::CalculateLineCount(SliceProfile* profile)
{
  const double w = profile->wall_thickness.value;
  const double n = profile->nozzle_size.value;
  if (w < 0.01) return 0;
  if (w < n || profile->spiralize.value || profile->simple_mode.value) return 1;
  int k = std::max(1, truncatedInt(w / (n - 0.0001)));
  if (w / k > 1.5 * n) ++k;
  return k;
}

int ProfileToConfig::MinimalExtruderCount(SliceProfile* profile)
{
  if (profile->support_placement.value == codeOf(SupportPlacement::None)) return 1;
  return machine->extruder_count.value < 2 ? 1 : 2;
}

void ProfileToConfig::RaftSettingReset(ConfigSettings* s)
{
  s->raftMargin = 0;
  s->raftLineSpacing = 0;
  s->raftBaseThickness = 0;
  s->raftBaseLinewidth = 0;
  s->raftBaseSpeed = 0;
  s->raftInterfaceThickness = 0;
  s->raftInterfaceLinewidth = 0;
  s->raftInterfaceLineSpacing = 0;
  s->raftInterfaceSpeed = 0;
  s->raftFanSpeed = 0;
  s->raftSurfaceThickness = 0;
  s->raftSurfaceLinewidth = 0;
  s->raftSurfaceLineSpacing = 0;
  s->raftSurfaceLayers = 0;
  s->raftSurfaceSpeed = 0;
  s->raftAirGapAll = 0;
  s->raftAirGapLayer0 = 0;
}

std::string ProfileToConfig::GeneratePreSwitchExtruderCode(SliceProfile* profile)
{
  return formatC(TEXT_BUFFER, "G0 Z%.3f\n", profile->layer_height.value);
}

std::string ProfileToConfig::GeneratePostSwitchExtruderCode(SliceProfile* profile)
{
  return formatC(TEXT_BUFFER, "G0 Z-%.3f\n", profile->layer_height.value);
}

void ProfileToConfig::ConvertToConfig(SliceProfile* profile, ConfigSettings* settings)
{
  const SliceProfile& p = *profile;
  ConfigSettings& s = *settings;
  const MachineData& m = *machine;

  // Values that several settings derive from, computed once before anything is stored.
  const double edgeWidth = CalculateEdgeWidth(profile);       // E, mm
  const int lineWidth = truncatedInt(1000 * edgeWidth);       // W, µm
  const int solidLayers = CalculateSolidLayerCount(profile);  // S
  // Line distance for a fill percentage: -1 for no fill, W for solid.
  const auto lineDistance = [&](double percent) {
    if (percent == 0) return -1;
    if (percent == 100) return lineWidth;
    return truncatedInt(edgeWidth * 100 * 1000 / percent);
  };

  // Material and temperatures.
  s.material = p.filament_material.toStdString();
  s.print_temperature = truncatedInt(p.print_temperature.value);
  s.standby_temperature_enabled = p.standby_temperature_enabled.value;
  s.operating_standby_temperature = truncatedInt(p.operating_standby_temperature.value);
  s.initial_standby_temperature = truncatedInt(p.initial_standby_temperature.value);
  s.preheatEnabled = p.preheat_enabled.value;
  s.preheatThresholdTime = truncatedInt(p.preheat_threshold_time.value);
  s.preheatCoolingRate = 10000;
  s.preheatHeatingRate = 400;

  // Layers, widths and walls.
  s.layerThickness = um(p.layer_height.value);
  const int layerThickness = s.layerThickness;  // L, before the zero guard at the end
  s.initialLayerThickness = p.layer0_thickness.value > 0 ? um(p.layer0_thickness.value) : layerThickness;
  s.filamentDiameter = um(p.filament_diameter.value);
  s.filamentFlow = truncatedInt(p.filament_flow.value);
  s.extrusionWidth = lineWidth;
  s.layer0extrusionWidth = truncatedInt(edgeWidth * p.layer0_width_factor.value / 100 * 1000);
  s.downSkinCount = p.solid_bottom.value ? solidLayers : 0;
  s.upSkinCount = p.solid_top.value ? solidLayers : 0;
  s.skinOutline = p.skin_outline.value;
  s.skinType = p.skin_type.value;
  s.infillBeforeWall = p.infill_before_wall.value;
  s.infillOverlap = p.infill_overlap.value;
  // The stand-alone line count gives 1 in simple mode; the conversion prints no walls.
  s.insetCount = p.simple_mode.value ? 0 : CalculateLineCount(profile);

  // Speeds; an entry of 0 or less falls back to the print speed.
  s.bottomSpeedupLayers = 4;
  s.bottomLayerSpeed = truncatedInt(p.bottom_layer_speed.value);
  s.printSpeed = truncatedInt(p.printer_speed.value);
  const auto speedOrPrintSpeed = [&](double speed) {
    const int value = truncatedInt(speed);
    return value > 0 ? value : s.printSpeed;
  };
  s.infillSpeed = speedOrPrintSpeed(p.infill_speed.value);
  s.inset0Speed = speedOrPrintSpeed(p.inset0_speed.value);
  s.insetXSpeed = speedOrPrintSpeed(p.insetx_speed.value);
  s.skinSpeed = speedOrPrintSpeed(p.solidarea_speed.value);
  s.moveSpeed = truncatedInt(p.travel_speed.value);
  s.supportSpeed = s.printSpeed;

  // Cooling.
  s.fanSpeedRegular = p.fan_enabled.value ? truncatedInt(p.fan_speed_regular.value) : 0;
  s.fanSpeedMax = p.fan_enabled.value ? truncatedInt(p.fan_speed_max.value) : 0;
  s.minimalLayerTime = truncatedInt(p.cool_min_layer_time.value);
  s.minimalFeedrate = truncatedInt(p.cool_min_feedrate.value);
  s.coolHeadLift = p.cool_head_lift.value;
  s.fanFullOnLayerNr =
      layerThickness == 0
          ? 0
          : std::max(0,
                     truncatedInt((p.fan_full_height.value * 1000 - s.initialLayerThickness - 1) / layerThickness + 1));

  // Support.
  const int placement = p.support_placement.value;
  if (placement == codeOf(SupportPlacement::None)) {
    s.supportExtruder = 0;
  } else if (m.extruder_count.value < 2) {
    s.supportExtruder = 0;
  } else if (p.support_cartridge_index.value == 0 || p.support_cartridge_index.value == 1) {
    s.supportExtruder = p.support_cartridge_index.value;
  }
  s.supportPlacement = placement;
  if (placement == codeOf(SupportPlacement::None))
    s.supportAngle = -1;
  else
    s.supportAngle = p.support_angle.value == 0 ? 1 : truncatedInt(p.support_angle.value);
  s.supportEverywhere = placement == codeOf(SupportPlacement::Everywhere) ? 1 : 0;
  s.supportLineDistance =
      p.support_fill_rate.value < 1 ? -1 : truncatedInt(edgeWidth * 100 * 1000 / p.support_fill_rate.value);
  s.supportXYDistance = um(p.support_xy_distance.value);
  s.supportZDistance = um(p.support_z_distance.value);
  s.supportHorizontalExpansion = um(p.support_horizontal_expansion.value);
  s.supportInterfaceEnabled = p.support_interface_enabled.value;
  s.supportInterfacePattern = p.support_interface_pattern.value;
  s.supportInterfaceCount = truncatedInt(p.support_interface_count.value);
  s.supportInterfaceCount2 = truncatedInt(p.support_interface_count.value);
  s.supportInterfaceCount3 = truncatedInt(p.support_interface_count.value);
  s.supportInterfaceOverlap = p.infill_overlap.value;
  s.supportInterfaceSpeed = s.printSpeed;
  s.supportExtruderCopy = s.supportExtruder;
  s.supportInterfaceFixed1 = 1;
  s.supportType = p.support_pattern.value;

  // Retraction and tool change.
  s.retractionAmount = p.retraction_enable.value ? um(p.retraction_amount.value) : 0;
  s.retractionSpeed = truncatedInt(p.retraction_speed.value);
  s.retractionMinimalDistance = um(p.retraction_min_travel.value);
  s.minimalExtrusionBeforeRetraction = um(p.retraction_minimal_extrusion.value);
  s.retractionZHop = um(p.retraction_hop.value);
  s.toolchangeRetractionAmount = um(p.toolchange_retraction_amount.value);
  s.toolchangeRetractionSpeed = truncatedInt(p.toolchange_retraction_speed.value);
  s.toolchangeLoweringBed = um(p.toolchange_lowering_bed.value);
  s.toolchangeExtraRestartAmount = um(p.toolchange_extra_restart_amount.value);
  s.toolchangeExtraRestartSpeed = truncatedInt(p.toolchange_extra_restart_speed.value);
  const int combing = p.retraction_combing.value;
  s.enableCombing = combing == codeOf(CombingMode::All) || combing == codeOf(CombingMode::NoSkin)
                        ? combing
                        : codeOf(CombingMode::Off);
  s.retractionWithComb = 0;
  s.multiVolumeOverlap = um(p.overlap_dual.value);
  s.objectSink = truncatedInt(std::max(p.object_sink.value * 1000, 0.0));

  // Fill.
  s.infillPattern = p.infill_pattern.value;
  s.sparseInfillLineDistance = lineDistance(p.fill_density.value);

  // Adhesion.
  switch (p.platform_adhesion.value) {
    case codeOf(AdhesionType::None):
      s.skirtLineCount = 0;
      RaftSettingReset(settings);
      break;
    case codeOf(AdhesionType::Skirt):
      s.adhesionExtruder = p.adhesion_cartridge_index.value;
      s.skirtDistance = um(p.skirt_gap.value);
      s.skirtLineCount = p.skirt_line_count.value;
      s.skirtMinLength = um(p.skirt_minimal_length.value);
      RaftSettingReset(settings);
      break;
    case codeOf(AdhesionType::Brim):
      s.adhesionExtruder = p.adhesion_cartridge_index.value;
      s.skirtDistance = 0;
      s.skirtLineCount = p.brim_line_count.value;
      RaftSettingReset(settings);
      break;
    case codeOf(AdhesionType::Raft): {
      s.adhesionExtruder = p.adhesion_cartridge_index.value;
      s.skirtDistance = 0;
      s.skirtLineCount = 0;
      s.raftMargin = um(p.raft_margin.value);
      s.raftLineSpacing = p.raft_line_spacing.value == 0 ? 100 : um(p.raft_line_spacing.value);
      s.raftBaseThickness = um(p.raft_base_thickness.value);
      s.raftBaseLinewidth = um(p.raft_base_linewidth.value);
      // The raft base prints at the bottom-layer speed.
      s.raftBaseSpeed = truncatedInt(p.bottom_layer_speed.value);
      s.raftInterfaceThickness = um(p.raft_interface_thickness.value);
      const double interfaceWidth =
          p.raft_interface_linewidth.value == 0 ? p.nozzle_size.value : p.raft_interface_linewidth.value;
      s.raftInterfaceLinewidth = truncatedInt(interfaceWidth * 1000);
      s.raftInterfaceLineSpacing = truncatedInt(interfaceWidth * 1000 * 2);
      s.raftInterfaceSpeed = truncatedInt(p.raft_interface_speed.value);
      s.raftFanSpeed = 0;
      s.raftSurfaceThickness = um(p.raft_surface_thickness.value);
      const double surfaceWidth =
          p.raft_surface_linewidth.value == 0 ? p.nozzle_size.value : p.raft_surface_linewidth.value;
      s.raftSurfaceLinewidth = truncatedInt(surfaceWidth * 1000);
      s.raftSurfaceLineSpacing = truncatedInt(surfaceWidth * 1000);
      s.raftSurfaceLayers = truncatedInt(p.raft_surface_layers.value);
      s.raftSurfaceSpeed = truncatedInt(p.raft_surface_speed.value);
      s.raftAirGapAll = um(p.raft_airgap_all.value);
      s.raftAirGapLayer0 = truncatedInt(p.raft_airgap_layer0.value * 1000 + p.raft_airgap_all.value * 1000);
      s.raftInsetEnabled = p.raft_inset_enabled.value;
      s.raftInsetOffset = um(p.raft_inset_offset.value);
      s.raftTemperatureControl = p.raft_temperature_control.value;
      break;
    }
    default:
      break;
  }
  s.raftInclineEnabled = p.raft_incline_enabled.value;

  // A solid fill makes every layer a skin layer.
  if (p.fill_density.value == 100) {
    s.downSkinCount = 10000;
    s.upSkinCount = 10000;
  }

  // Wipe tower and ooze shield.
  // A printer of one cartridge wipes nothing: its panel offers no tower, whatever a file holds.
  s.wipeTowerEnabled = p.wipe_tower_enabled.value && m.extruder_count.value >= 2;
  s.wipeTowerLineDistance = lineDistance(p.wipe_tower_fill_density.value);
  s.wipeTowerOuterSize = um(p.wipe_tower_outer_size.value);
  s.wipeTowerBaseSize = um(p.wipe_tower_base_size.value);
  s.wipeTowerInnerSize = um(p.wipe_tower_inner_size.value);
  s.wipeTowerFlow = 100;
  s.wipeTowerOuterWallWidth = truncatedInt(3.0 * lineWidth);
  s.wipeTowerPosition = p.wipe_tower_position.value;
  s.wipeTowerRaftMargin = truncatedInt(1000 * p.wipe_tower_raft_margin.value);
  s.wipeTowerOuterExtruder = p.wipe_tower_outer_cartridge_index.value;
  s.wipeTowerInnerExtruder = p.wipe_tower_inner_cartridge_index.value;
  s.enableOozeShield = p.ooze_shield.value;

  // Placement, printer model and modes. The models go to the bed centre in machine
  // coordinates unless the machine's origin already is the centre.
  s.autoCenter = m.auto_center.value;
  if (m.auto_center.value != m.machine_center_is_zero.value) {
    s.objectPosition.X = truncatedInt(m.machine_width.value * 500.0);
    s.objectPosition.Y = truncatedInt(m.machine_depth.value * 500.0);
  } else {
    s.objectPosition.X = 0;
    s.objectPosition.Y = 0;
  }
  s.machineWidth = um(m.machine_width.value);
  s.machineDepth = um(m.machine_depth.value);
  s.machineHeight = um(m.machine_height.value);
  s.machineCenterIsZero = m.machine_center_is_zero.value;
  s.gcodeFlavor = m.gcode_flavor.value;
  s.spiralizeMode = p.spiralize.value;
  s.simpleMode = p.simple_mode.value;
  s.fixHorrible = (p.fix_horrible_union_all_type_a.value ? 0x01 : 0) |
                  (p.fix_horrible_union_all_type_b.value ? 0x02 : 0) | (p.fix_horrible_use_open_bits.value ? 0x10 : 0) |
                  (p.fix_horrible_extensive_stitching.value ? 0x04 : 0);

  // Extruder switch texts.
  s.preSwitchExtruderCode = GeneratePreSwitchExtruderCode(profile);
  s.postSwitchExtruderCode = GeneratePostSwitchExtruderCode(profile);

  // Last: the engine divides by the layer thickness.
  if (s.layerThickness <= 0) s.layerThickness = 1000;
}

void ProfileToConfig::GenerateStartEndCode(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                                           std::vector<ConfigSettings>* configs, int unused,
                                           std::vector<bool> usedCartridges, std::vector<int> firstCartridges)
{
  std::vector<SliceProfile> copies = *profiles;
  for (SliceProfile& copy : copies) common->SetSliceProfileDataFromCommon(&copy);
  GenerateStartEndCode(&copies, configs, unused, std::move(usedCartridges), std::move(firstCartridges));
}

void ProfileToConfig::GenerateStartEndCode(std::vector<SliceProfile>* profiles, std::vector<ConfigSettings>* configs,
                                           int, std::vector<bool> usedCartridges, std::vector<int> firstCartridges)
{
  machine->start_temperature_code = GenerateStartTemperatureCode(profiles, usedCartridges, firstCartridges);
  machine->start_temperature_code2 = GenerateStartTemperatureCode2(profiles, usedCartridges, firstCartridges);

  const QString address = SettingsStore::value(QStringLiteral("emailAddress"));
  std::string emailText;
  if (address.trimmed().isEmpty())
    emailText = "\n" + GenerateEmailCount(0);
  else
    emailText =
        GenerateEmailAddress(address) + GenerateEmailCount(SettingsStore::value(QStringLiteral("emailCount")).toInt());

  const std::string imageText =
      GenerateImageText(
          PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Thumbnail.png")).toUtf8().constData()) +
      "\n";
  const std::string startCode = "\n\n" + machine->start_temperature_code + machine->start_code +
                                machine->start_temperature_code2 + "G28\t;Home\n" +
                                formatC(30, "G0 F9000 Z%.2f", machine->startcode_Z_leveling.value) + "\n";
  const std::string endCode = "\n\n" + machine->end_code;

  for (ConfigSettings& config : *configs) {
    config.imageText = imageText;
    config.emailText = emailText;
    config.startCode = startCode;
    config.endCode = endCode;
  }
}

std::string ProfileToConfig::GenerateStartTemperatureCode(std::vector<SliceProfile>* profiles,
                                                          std::vector<bool> usedCartridges, std::vector<int>)
{
  SliceProfile* first = bedProfile("GenerateStartTemperatureCode", profiles, *machine);
  if (!first) return "\n";
  std::string code =
      formatC(TEXT_BUFFER, "M140 S%.f\t\t;Heat up the bed without waiting\n", first->print_bed_temperature.value);
  const auto used = std::count(usedCartridges.begin(), usedCartridges.end(), true);
  if (used == 1) {
    code += GenerateM104Code(profiles, usedCartridges.front() ? 0 : 1);
  } else if (used == 2) {
    code += GenerateM104Code(profiles, 0);
    code += GenerateM104Code(profiles, 1);
  }
  return code + "\n";
}

std::string ProfileToConfig::GenerateStartTemperatureCode2(std::vector<SliceProfile>* profiles,
                                                           std::vector<bool> usedCartridges,
                                                           std::vector<int> firstCartridges)
{
  SliceProfile* first = bedProfile("GenerateStartTemperatureCode2", profiles, *machine);
  if (!first) return "\n";
  std::string code = formatC(TEXT_BUFFER, "M190 S%.f\t\t;Heat up the bed\n", first->print_bed_temperature.value);

  const int cartridges = machine->extruder_count.value;
  int target = -1;
  if (cartridges == 1) {
    target = 0;
  } else if (cartridges >= 2) {
    const int adhesion = first->platform_adhesion.value;
    if (adhesion == codeOf(AdhesionType::Skirt) || adhesion == codeOf(AdhesionType::Brim) ||
        adhesion == codeOf(AdhesionType::Raft)) {
      target = first->adhesion_cartridge_index.value;
    } else if (!firstCartridges.empty()) {
      target = firstCartridges.front();
    } else {
      // Nothing names a first cartridge: wait for the first one the job uses.
      const auto it = std::find(usedCartridges.begin(), usedCartridges.end(), true);
      if (it != usedCartridges.end()) target = int(it - usedCartridges.begin());
    }
  }

  if (target >= 0 && size_t(target) < usedCartridges.size() && usedCartridges[size_t(target)]) {
    code += GenerateM109Code(profiles, target);
    if (!machine->replication_print_mode.value) {
      for (int j = 0; j < cartridges; ++j) {
        if (j == target) continue;
        const SliceProfile* other = profileOf("GenerateStartTemperatureCode2", profiles, j);
        if (!other) continue;
        code += formatC(TEXT_BUFFER, "M104 T%i S%.f\t\t;Heat up the %ith nozzle without waiting\n", j,
                        other->initial_standby_temperature.value, j);
      }
    }
  }
  return code + "\n";
}

std::string ProfileToConfig::GenerateM104Code(std::vector<SliceProfile>* profiles, int index)
{
  const SliceProfile* found = profileOf("GenerateM104Code", profiles, index);
  if (!found) return std::string();
  const SliceProfile& cartridge = *found;
  double temperature = cartridge.print_temperature.value;
  if (profiles->front().platform_adhesion.value == codeOf(AdhesionType::Raft) &&
      cartridge.raft_temperature_control.value && index == cartridge.adhesion_cartridge_index.value)
    temperature += raftTemperatureRaise(cartridge.filament_material);
  temperature = std::min(temperature, raftTemperatureCeiling(cartridge.print_temperature));
  return formatC(TEXT_BUFFER, "M104 T%i S%.f\t\t;Heat up the %ith nozzle without waiting\n", index, temperature, index);
}

double ProfileToConfig::raftTemperatureCeiling(const ProfileDataD& printTemperature)
{
  const double hottest = ProfileCheck::hottestNozzle;
  return printTemperature.hasRange() ? std::min(printTemperature.max, hottest) : hottest;
}

std::string ProfileToConfig::GenerateM109Code(std::vector<SliceProfile>* profiles, int index)
{
  const SliceProfile* found = profileOf("GenerateM109Code", profiles, index);
  if (!found) return std::string();
  const SliceProfile& cartridge = *found;
  const double temperature = cartridge.print_temperature.value;
  if (profiles->front().platform_adhesion.value == codeOf(AdhesionType::Raft) &&
      cartridge.raft_temperature_control.value)
    return formatC(TEXT_BUFFER, ";Not applied M109 code to T%i by raft-temperature-control function\n", index);
  return formatC(TEXT_BUFFER, "M109 T%i S%.f\t\t;Heat up %ith nozzle nozzle\n", index, temperature, index);
}

std::string ProfileToConfig::GenerateZoffsetCode(SliceProfile* profile, SliceProfileForCommon* common)
{
  const std::string notApplied = ";Not applied Z offset function\n\n";
  const std::string fixed = "M206 X0.0 Y0.0 Z-0.15\t\t;Offset z direction\n\n";
  const QString& material = profile->filament_material;
  const bool raft = common->platform_adhesion.value == codeOf(AdhesionType::Raft);
  if (material == QLatin1String("PLA") || material == QLatin1String("PVA") || material == QLatin1String("PVA+")) {
    if (raft) return notApplied;
    return formatC(TEXT_BUFFER, "M206 X0.0 Y0.0 Z%.2f\t\t;Offset z direction\n\n",
                   machine->startcode_Z_offsetFuction_value.value);
  }
  if (material == QLatin1String("ABS") || material == QLatin1String("PETG") || material == QLatin1String("HIPS"))
    return fixed;
  if (material == QLatin1String("WOOD")) return raft ? notApplied : fixed;
  return notApplied;
}

std::string ProfileToConfig::GenerateImageText(const char* path)
{
  diagnostic(lcProfile(), "GenerateImageText: %s\n", path);
  QFile file(QString::fromUtf8(path));
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  return chunkedBase64(bytes, ";IMAGE");
}

std::string ProfileToConfig::GenerateEmailCount(int count)
{
  return ";EMAIL_CHECKCOUNT: [" + std::to_string(count) + "]\n";
}

std::string ProfileToConfig::GenerateEmailAddress(QString address)
{
  if (address.isEmpty()) return "\n;EMAIL_RECIPIENTS[1/1]\n";
  return chunkedBase64(address.toUtf8(), ";EMAIL_RECIPIENTS");
}

void ProfileToConfig::GenerateSlicingResult(double seconds, double filamentLength, double supportLength)
{
  const int s = truncatedInt(seconds);
  if (truncatedInt(seconds / 3600) <= 0)
    printTimeText = formatC(TEXT_BUFFER, ";Print time : %d mins %d sec\n", (s % 3600) / 60, s % 60);
  else
    printTimeText = formatC(TEXT_BUFFER, ";Print time: %d hours %d mins %d sec\n", s / 3600, (s % 3600) / 60, s % 60);

  filamentText = formatC(TEXT_BUFFER, ";Filament: %.2f meter / %.2f g\n", filamentLength / 1000,
                         summaryFilamentMass(filamentLength));
  supportFilamentText = formatC(TEXT_BUFFER, ";Support Filament: %.2f meter / %.2f g\n", supportLength / 1000,
                                summaryFilamentMass(supportLength));
}
