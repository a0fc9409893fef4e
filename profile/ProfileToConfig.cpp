/*
 * Turns one cartridge's profile and the printer model's machine record into engine settings, and
 * builds the texts that go with the G-code: heat-up blocks, start and end code, thumbnail, email
 * lines and the slicing summary. The conversion takes a profile that already carries the common
 * values; the overloads that accept a common profile lay them over copies first, so the caller's
 * profiles stay as they are. Profile entries mostly go through read or readWhen, which lets
 * keysRead run the same code and learn which entries a job depends on; an entry taken by plain
 * .value escapes that record. The conversion with a common profile replaces the whole settings
 * object, so it has to run before GenerateStartEndCode stores its texts there. The heat-up blocks
 * are also kept in the shared machine record.
 */
#include "profile/ProfileToConfig.h"

#include "common/CLocale.h"
#include "common/Cartridge.h"
#include "common/Diagnostics.h"
#include "common/Numbers.h"
#include "common/Logger.h"
#include "common/SettingsStore.h"
#include "common/PathFinder.h"
#include "profile/CartridgeLaying.h"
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
  // 80 base64 characters carry exactly 60 bytes, so a chunk never splits a group of four
  // characters and each line can be decoded by itself.
  const QByteArray encoded = bytes.toBase64();
  const int chunkLength = 80;
  // Rounds up so that a short last chunk gets its own line: 200 characters give (200 + 79) / 80 =
  // 3 lines, the last with 40 characters. Empty input gives 0, and the text is then the leading
  // line break alone.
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
  // The pointer leads into the caller's list, so it holds only until that list is resized.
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
  // Writes into the list it was given, not into a copy. The GenerateStartEndCode overload with a
  // common profile passes copies; a caller of the other overload finds its own first profile
  // changed.
  if (!machine.has_heated_bed.value) first.print_bed_temperature.value = 0;
  return &first;
}

// Raising of the print temperature while the raft cartridge prints the raft.
double raftTemperatureRaise(const QString& material)
{
  // The raise is in degrees on top of the print temperature, so PLA at 210 aims at 240 before
  // GenerateM104Code applies its ceiling. Names are compared exactly, letter case included, and
  // any other material gets no raise.
  if (material == QLatin1String("PLA") || material == QLatin1String("WOOD")) return 30;
  if (material == QLatin1String("ABS") || material == QLatin1String("PETG") || material == QLatin1String("HIPS"))
    return 20;
  return 0;
}

}  // namespace

// The converter works on the one shared machine record rather than a copy, so what
// GenerateStartEndCode stores there is seen by every other user of that record.
ProfileToConfig::ProfileToConfig() : machine(&Profile::machineProfile) {}

// A negative jobCartridges means the count was not given and the machine record decides. keysRead
// sets it, to ask about a job without touching the machine record.
int ProfileToConfig::cartridgeCount() const { return jobCartridges >= 0 ? jobCartridges : machine->extruder_count.value; }

ProfileToConfig::~ProfileToConfig() = default;

void ProfileToConfig::ConvertToConfig(SliceProfile* profile, SliceProfileForCommon* common, ConfigSettings* settings)
{
  // The common values go into a copy, so the caller's profile keeps its own values for the shared
  // keys.
  SliceProfile copy = *profile;
  common->SetSliceProfileDataFromCommon(&copy);
  *settings = ConfigSettings();
  // Only this overload starts from fresh settings. The one called here leaves a field it does not
  // assign as it was, such as the skirt distance when there is no adhesion.
  ConvertToConfig(&copy, settings);
}

// Finds the keys by doing the work: it runs the conversion and both heat-up blocks with recording
// switched on, then matches the recorded entry addresses against the numeric keys. An entry read
// only under a condition is therefore reported only when this profile meets the condition; the fan
// speeds, for example, are missing while the fan is off.
std::vector<std::string> ProfileToConfig::keysRead(const SliceProfile& profile, const ProfileCheck::Job& job)
{
  ProfileToConfig converter;
  converter.jobCartridges = job.cartridges;
  std::vector<const void*> read;
  converter.reads = &read;
  // Every cartridge as profile is: the start code's heat-up blocks read the first one's
  // bed and every one's print and standby temperatures.
  std::vector<SliceProfile> profiles(size_t(std::max(job.cartridges, 1)), profile);
  // From here on the profile list must not grow or move, because the recorded addresses are
  // compared with the entries of these very copies.
  ConfigSettings settings;
  converter.ConvertToConfig(&profiles.front(), &settings);
  const std::vector<bool> used(profiles.size(), true);
  converter.GenerateStartTemperatureCode(&profiles, used, {0});
  converter.GenerateStartTemperatureCode2(&profiles, used, {0});
  std::vector<std::string> keys;
  for (const SliceProfile::NumericKey& key : SliceProfile::numericKeys()) {
    // A key counts when any of the copies had it read: the conversion touches the first copy only,
    // while the heat-up blocks also read temperatures of the others.
    const bool taken = std::any_of(profiles.begin(), profiles.end(), [&](const SliceProfile& p) {
      // A numeric key points to either a double or an integer entry; both become untyped addresses
      // so that one list can hold them.
      const void* entry = key.d ? static_cast<const void*>(&(p.*key.d)) : static_cast<const void*>(&(p.*key.i));
      return std::find(read.begin(), read.end(), entry) != read.end();
    });
    if (taken && ProfileCheck::usedByJob(key.name, job)) keys.push_back(key.name);
  }
  return keys;
}

// Result in micrometres: 0.5 mm gives 500. A negative entry counts as 0, so the object is never
// lifted by it.
int ProfileToConfig::objectSink(const SliceProfile& profile)
{
  return truncatedInt(std::max(read(profile.object_sink) * 1000, 0.0));
}

// Gives -1 for no support. With two or more cartridges the index comes back as the profile holds
// it, without a range check, so the caller has to test it.
int ProfileToConfig::supportCartridge(const SliceProfile& profile)
{
  if (read(profile.support_placement) == codeOf(SupportPlacement::None)) return -1;
  // As the adhesion: a model of one cartridge prints the support with it.
  return cartridgeCount() < 2 ? 0 : read(profile.support_cartridge_index);
}

int ProfileToConfig::adhesionCartridge(const SliceProfile& profile)
{
  if (read(profile.platform_adhesion) == codeOf(AdhesionType::None)) return -1;
  // A model of one cartridge prints everything with it, whatever an old file names.
  return cartridgeCount() < 2 ? 0 : read(profile.adhesion_cartridge_index);
}

double ProfileToConfig::CalculateEdgeWidth(SliceProfile* profile)
{
  const double w = read(profile->wall_thickness);
  const double n = read(profile->nozzle_size);
  if (read(profile->spiralize) || read(profile->simple_mode)) return w;
  if (w < 0.01) return n;
  if (w < n) return w;
  // The small reduction of the nozzle size absorbs rounding: 1.2 / 0.4 comes out just under 3 in
  // doubles and would truncate to 2, whereas 1.2 / 0.3999 truncates to 3.
  const int k = truncatedInt(w / (n - 0.0001));
  if (k == 0) return n;
  const double e = w / k;
  return e > 1.5 * n ? w / (k + 1) : e;
}

// Rounds up to whole layers: 0.7 mm at 0.2 mm layers is 3.4995, so 4 layers, and 0.6 mm is 2.9995,
// so 3. Subtracting 0.0001 keeps a quotient that rounding puts just above a whole number from
// costing an extra layer; a thickness of 0 gives 0.
int ProfileToConfig::CalculateSolidLayerCount(SliceProfile* profile)
{
  const double layer = read(profile->layer_height);
  // Must come before the division; the conversion also runs on profiles that were not checked.
  if (layer == 0) return 1;
  return truncatedInt(std::ceil((read(profile->solid_layer_thickness) - 0.0001) / layer));
}

// Counterpart of CalculateEdgeWidth: for an ordinary wall, the count times that width is the wall
// thickness again, such as 2 lines of 0.35 for 0.7. The 0.0001 and the 1.5 limit have to stay the
// same in both, or the printed wall no longer has the thickness asked for.
int ProfileToConfig::CalculateLineCount(SliceProfile* profile)
{
  const double w = read(profile->wall_thickness);
  const double n = read(profile->nozzle_size);
  if (w < 0.01) return 0;
  if (w < n || read(profile->spiralize) || read(profile->simple_mode)) return 1;
  int k = std::max(1, truncatedInt(w / (n - 0.0001)));
  if (w / k > 1.5 * n) ++k;
  return k;
}

// Answers 2 as soon as there is support on a model with two or more cartridges, whichever
// cartridge prints it. It takes the count of the machine record itself, not that of
// cartridgeCount.
int ProfileToConfig::MinimalExtruderCount(SliceProfile* profile)
{
  if (profile->support_placement.value == codeOf(SupportPlacement::None)) return 1;
  return machine->extruder_count.value < 2 ? 1 : 2;
}

// Needed because the settings may come in already filled: choosing another adhesion must not leave
// the numbers of an earlier raft behind. The inset and temperature-control fields of the raft are
// not among those cleared.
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

// Forms a pair with GeneratePostSwitchExtruderCode: a layer height of 0.2 gives "G0 Z0.200" before
// and "G0 Z-0.200" after the switch. The two cancel out only when the printer takes them as
// relative moves.
std::string ProfileToConfig::GeneratePreSwitchExtruderCode(SliceProfile* profile)
{
  return formatC(TEXT_BUFFER, "G0 Z%.3f\n", profile->layer_height.value);
}

std::string ProfileToConfig::GeneratePostSwitchExtruderCode(SliceProfile* profile)
{
  return formatC(TEXT_BUFFER, "G0 Z-%.3f\n", profile->layer_height.value);
}

// The order of the blocks matters, since later settings build on earlier ones: speeds fall back to
// the print speed, the fan layer uses the initial layer thickness, support copies the fill overlap
// and the print speed, and a solid fill overrides the skin counts.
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
    // Both ends are handled apart from the formula: 0 would divide by zero, and 100 returns the
    // very line width the engine extrudes, so the lines lie side by side. Between them the
    // distance grows as the percentage falls: lines of 0.4 mm at 20 percent are 0.4 * 100 * 1000 /
    // 20 = 2000 µm apart.
    if (percent == 0) return -1;
    if (percent == 100) return lineWidth;
    return truncatedInt(edgeWidth * 100 * 1000 / percent);
  };

  // Material and temperatures.
  s.material = p.filament_material.toStdString();
  // Cuts off the fraction, while the heat-up lines print the same entry rounded: 210.6 is 210 here
  // and S211 in the M109 line.
  s.print_temperature = truncatedInt(read(p.print_temperature));
  s.standby_temperature_enabled = read(p.standby_temperature_enabled);
  s.operating_standby_temperature = truncatedInt(read(p.operating_standby_temperature));
  s.initial_standby_temperature = truncatedInt(read(p.initial_standby_temperature));
  s.preheatEnabled = read(p.preheat_enabled);
  s.preheatThresholdTime = truncatedInt(read(p.preheat_threshold_time));
  s.preheatCoolingRate = 10000;
  s.preheatHeatingRate = 400;

  // Layers, widths and walls.
  s.layerThickness = um(read(p.layer_height));
  const int layerThickness = s.layerThickness;  // L, before the zero guard at the end
  // An initial layer thickness of 0 or less means none of its own, and the first layer is then as
  // thick as the others.
  s.initialLayerThickness = read(p.layer0_thickness) > 0 ? um(read(p.layer0_thickness)) : layerThickness;
  s.filamentDiameter = um(read(p.filament_diameter));
  s.filamentFlow = truncatedInt(read(p.filament_flow));
  s.extrusionWidth = lineWidth;
  // The factor is a percentage of the line width: 0.4 mm at 150 gives 600 µm. It starts from the
  // width in mm, so only the final result is truncated.
  s.layer0extrusionWidth = truncatedInt(edgeWidth * read(p.layer0_width_factor) / 100 * 1000);
  // Provisional counts: a fill density of 100 replaces both further down, even where the top or
  // bottom switch is off.
  s.downSkinCount = read(p.solid_bottom) ? solidLayers : 0;
  s.upSkinCount = read(p.solid_top) ? solidLayers : 0;
  s.skinOutline = read(p.skin_outline);
  s.skinType = read(p.skin_type);
  s.infillBeforeWall = read(p.infill_before_wall);
  s.infillOverlap = read(p.infill_overlap);
  // The stand-alone line count gives 1 in simple mode; the conversion prints no walls.
  s.insetCount = read(p.simple_mode) ? 0 : CalculateLineCount(profile);

  // Speeds; an entry of 0 or less falls back to the print speed.
  s.bottomSpeedupLayers = 4;
  s.bottomLayerSpeed = truncatedInt(read(p.bottom_layer_speed));
  s.printSpeed = truncatedInt(read(p.printer_speed));
  // The test comes after truncation, so an entry of 0.5 also falls back. The print speed has to be
  // stored before the first call; the travel and bottom-layer speeds do not use this fallback.
  const auto speedOrPrintSpeed = [&](double speed) {
    const int value = truncatedInt(speed);
    return value > 0 ? value : s.printSpeed;
  };
  s.infillSpeed = speedOrPrintSpeed(read(p.infill_speed));
  s.inset0Speed = speedOrPrintSpeed(read(p.inset0_speed));
  s.insetXSpeed = speedOrPrintSpeed(read(p.insetx_speed));
  s.skinSpeed = speedOrPrintSpeed(read(p.solidarea_speed));
  s.moveSpeed = truncatedInt(read(p.travel_speed));
  s.supportSpeed = s.printSpeed;

  // Cooling.
  // A printer model whose raft base drives the fan runs it in fixed steps: nothing reads the
  // profile's fan speeds and full-speed height.
  const bool profileFans = !m.raft_base_fan_control_enabled.value;
  const bool fanOn = readWhen(profileFans, p.fan_enabled);
  s.fanSpeedRegular = fanOn ? truncatedInt(readWhen(profileFans, p.fan_speed_regular)) : 0;
  s.fanSpeedMax = fanOn ? truncatedInt(readWhen(profileFans, p.fan_speed_max)) : 0;
  s.minimalLayerTime = truncatedInt(read(p.cool_min_layer_time));
  s.minimalFeedrate = truncatedInt(read(p.cool_min_feedrate));
  s.coolHeadLift = read(p.cool_head_lift);
  // Counts layers from 0 and finds the one whose top reaches the height. With a first layer of 300
  // µm and layers of 200, a height of 0.5 mm gives (500 - 300 - 1) / 200 + 1 = 1.995, so layer 1,
  // whose top is at 500; 0.6 mm gives layer 2. Subtracting 1 keeps a height that ends exactly on a
  // layer from moving to the next one, and heights within the first layer give 0.
  s.fanFullOnLayerNr =
      layerThickness == 0
          ? 0
          : std::max(0, truncatedInt((readWhen(profileFans, p.fan_full_height) * 1000 - s.initialLayerThickness - 1) /
                                         layerThickness +
                                     1));

  // Support.
  const int placement = read(p.support_placement);
  if (placement == codeOf(SupportPlacement::None)) {
    s.supportExtruder = 0;
  } else if (const int chosen = supportCartridge(p); chosen == 0 || chosen == 1) {
    // Any other index, as an old file might hold, leaves the field as it stood: its default when
    // the settings were reset by the overload with a common profile.
    s.supportExtruder = chosen;
  }
  s.supportPlacement = placement;
  if (placement == codeOf(SupportPlacement::None))
    s.supportAngle = -1;
  else
    s.supportAngle = read(p.support_angle) == 0 ? 1 : truncatedInt(read(p.support_angle));
  s.supportEverywhere = placement == codeOf(SupportPlacement::Everywhere) ? 1 : 0;
  // Without support the engine builds none and reads none of its settings, nor of the
  // interface's without an interface.
  const bool support = placement != codeOf(SupportPlacement::None);
  const double fillRate = readWhen(support, p.support_fill_rate);
  // Rates below 1 percent count as no fill, which also keeps the division away from 0. Unlike
  // lineDistance, 100 has no case of its own here and goes through the formula.
  s.supportLineDistance = fillRate < 1 ? -1 : truncatedInt(edgeWidth * 100 * 1000 / fillRate);
  s.supportXYDistance = um(readWhen(support, p.support_xy_distance));
  s.supportZDistance = um(readWhen(support, p.support_z_distance));
  s.supportHorizontalExpansion = um(readWhen(support, p.support_horizontal_expansion));
  // Has to be stored before the next line, which lets the interface entries be read only when
  // support and interface are both on.
  s.supportInterfaceEnabled = readWhen(support, p.support_interface_enabled);
  const bool supportInterface = support && s.supportInterfaceEnabled;
  s.supportInterfacePattern = readWhen(supportInterface, p.support_interface_pattern);
  s.supportInterfaceCount = truncatedInt(readWhen(supportInterface, p.support_interface_count));
  s.supportInterfaceCount2 = s.supportInterfaceCount;
  s.supportInterfaceCount3 = s.supportInterfaceCount;
  s.supportInterfaceOverlap = s.infillOverlap;
  s.supportInterfaceSpeed = s.printSpeed;
  // Copied after the choice of cartridge above, so that both fields name the same one.
  s.supportExtruderCopy = s.supportExtruder;
  s.supportInterfaceFixed1 = 1;
  s.supportType = readWhen(support, p.support_pattern);

  // Retraction and tool change.
  s.retractionAmount = read(p.retraction_enable) ? um(read(p.retraction_amount)) : 0;
  // Switching retraction off shows only in the amount, which becomes 0; the speed, minimum travel
  // and hop are converted all the same.
  s.retractionSpeed = truncatedInt(read(p.retraction_speed));
  s.retractionMinimalDistance = um(read(p.retraction_min_travel));
  s.minimalExtrusionBeforeRetraction = um(read(p.retraction_minimal_extrusion));
  s.retractionZHop = um(read(p.retraction_hop));
  s.toolchangeRetractionAmount = um(read(p.toolchange_retraction_amount));
  s.toolchangeRetractionSpeed = truncatedInt(read(p.toolchange_retraction_speed));
  // Over a raft the bed goes down and back up by the same amount at a change of tools, which
  // a model of one cartridge never makes.
  const bool raftOnOne = p.platform_adhesion.value == codeOf(AdhesionType::Raft) && cartridgeCount() < 2;
  s.toolchangeLoweringBed = um(readWhen(!raftOnOne, p.toolchange_lowering_bed));
  s.toolchangeExtraRestartAmount = um(read(p.toolchange_extra_restart_amount));
  s.toolchangeExtraRestartSpeed = truncatedInt(read(p.toolchange_extra_restart_speed));
  // Just two codes pass through; any other one, including a code unknown to this program, turns
  // combing off.
  const int combing = read(p.retraction_combing);
  s.enableCombing = combing == codeOf(CombingMode::All) || combing == codeOf(CombingMode::NoSkin)
                        ? combing
                        : codeOf(CombingMode::Off);
  s.retractionWithComb = 0;
  // No stage of the engine overlaps parts by it.
  s.multiVolumeOverlap = 0;
  s.objectSink = objectSink(p);

  // Fill.
  s.infillPattern = read(p.infill_pattern);
  s.sparseInfillLineDistance = lineDistance(read(p.fill_density));

  // Adhesion. Only a raft is laid by the cartridge the adhesion names.
  s.adhesionExtruder = 0;
  // A code outside the four cases changes nothing but the cartridge, which is already 0 by then;
  // skirt and raft fields keep what the settings held before.
  switch (read(p.platform_adhesion)) {
    case codeOf(AdhesionType::None):
      s.skirtLineCount = 0;
      RaftSettingReset(settings);
      break;
    case codeOf(AdhesionType::Skirt):
      s.skirtDistance = um(read(p.skirt_gap));
      s.skirtLineCount = read(p.skirt_line_count);
      s.skirtMinLength = um(read(p.skirt_minimal_length));
      RaftSettingReset(settings);
      break;
    case codeOf(AdhesionType::Brim):
      // The engine gets a brim as a skirt at distance 0, with the brim's own line count, so the
      // lines start right at the outline.
      s.skirtDistance = 0;
      s.skirtLineCount = read(p.brim_line_count);
      RaftSettingReset(settings);
      break;
    case codeOf(AdhesionType::Raft): {
      // Cannot be -1 here, since that answer is reserved for no adhesion and this case is a raft.
      s.adhesionExtruder = adhesionCartridge(p);
      s.skirtDistance = 0;
      s.skirtLineCount = 0;
      s.raftMargin = um(read(p.raft_margin));
      s.raftLineSpacing = read(p.raft_line_spacing) == 0 ? 100 : um(read(p.raft_line_spacing));
      s.raftBaseThickness = um(read(p.raft_base_thickness));
      s.raftBaseLinewidth = um(read(p.raft_base_linewidth));
      // The raft base prints at the bottom-layer speed.
      s.raftBaseSpeed = truncatedInt(read(p.bottom_layer_speed));
      s.raftInterfaceThickness = um(read(p.raft_interface_thickness));
      // A width of 0 means the nozzle size. The interface lines are spaced at twice their width
      // (0.4 mm gives 400 wide and 800 apart), leaving gaps, while the surface lines below are
      // spaced at exactly their width and close the layer.
      const double interfaceWidth =
          read(p.raft_interface_linewidth) == 0 ? read(p.nozzle_size) : read(p.raft_interface_linewidth);
      s.raftInterfaceLinewidth = truncatedInt(interfaceWidth * 1000);
      s.raftInterfaceLineSpacing = truncatedInt(interfaceWidth * 1000 * 2);
      s.raftInterfaceSpeed = truncatedInt(read(p.raft_interface_speed));
      s.raftFanSpeed = 0;
      s.raftSurfaceThickness = um(read(p.raft_surface_thickness));
      const double surfaceWidth =
          read(p.raft_surface_linewidth) == 0 ? read(p.nozzle_size) : read(p.raft_surface_linewidth);
      s.raftSurfaceLinewidth = truncatedInt(surfaceWidth * 1000);
      s.raftSurfaceLineSpacing = truncatedInt(surfaceWidth * 1000);
      s.raftSurfaceLayers = truncatedInt(read(p.raft_surface_layers));
      s.raftSurfaceSpeed = truncatedInt(read(p.raft_surface_speed));
      s.raftAirGapAll = um(read(p.raft_airgap_all));
      // The first-layer gap is an addition to the general one, not a replacement: 0.2 and 0.1 mm
      // make 300 µm. The sum is formed before truncation, so two fractions are not lost
      // separately.
      s.raftAirGapLayer0 = truncatedInt(read(p.raft_airgap_layer0) * 1000 + read(p.raft_airgap_all) * 1000);
      s.raftInsetEnabled = read(p.raft_inset_enabled);
      s.raftInsetOffset = um(read(p.raft_inset_offset));
      s.raftTemperatureControl = read(p.raft_temperature_control);
      break;
    }
    default:
      break;
  }
  s.raftInclineEnabled = read(p.raft_incline_enabled);

  // A solid fill makes every layer a skin layer.
  if (read(p.fill_density) == 100) {
    // Set after the ordinary counts on purpose. The number only has to exceed the layers of a
    // print for every layer to fall within the skin.
    s.downSkinCount = 10000;
    s.upSkinCount = 10000;
  }

  // Wipe tower and ooze shield.
  // A printer of one cartridge wipes nothing: its panel offers no tower, whatever a file holds.
  s.wipeTowerEnabled = read(p.wipe_tower_enabled) && cartridgeCount() >= 2;
  // The tower's measures are converted even when the tower is off; wipeTowerEnabled alone decides
  // whether there is one.
  s.wipeTowerLineDistance = lineDistance(read(p.wipe_tower_fill_density));
  s.wipeTowerOuterSize = um(read(p.wipe_tower_outer_size));
  s.wipeTowerBaseSize = um(read(p.wipe_tower_base_size));
  s.wipeTowerInnerSize = um(read(p.wipe_tower_inner_size));
  s.wipeTowerFlow = 100;
  s.wipeTowerOuterWallWidth = truncatedInt(3.0 * lineWidth);
  s.wipeTowerPosition = read(p.wipe_tower_position);
  // Only a raft reaches under the wipe tower.
  const bool raft = p.platform_adhesion.value == codeOf(AdhesionType::Raft);
  s.wipeTowerRaftMargin = truncatedInt(1000 * readWhen(raft, p.wipe_tower_raft_margin));
  s.wipeTowerOuterExtruder = read(p.wipe_tower_outer_cartridge_index);
  s.wipeTowerInnerExtruder = read(p.wipe_tower_inner_cartridge_index);
  s.enableOozeShield = read(p.ooze_shield);

  // Placement, printer model and modes. The models go to the bed centre in machine
  // coordinates unless the machine's origin already is the centre.
  s.autoCenter = m.auto_center.value;
  // The bed centre is used when the two switches differ, and 0,0 when they are alike. A factor of
  // 500 is half the bed in micrometres: a width of 200 mm gives 100000.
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
  s.spiralizeMode = read(p.spiralize);
  s.simpleMode = read(p.simple_mode);
  // Packs four independent switches into one number, so each needs its own bit: union type A and
  // extensive stitching together give 0x01 + 0x04 = 5.
  s.fixHorrible = (read(p.fix_horrible_union_all_type_a) ? 0x01 : 0) |
                  (read(p.fix_horrible_union_all_type_b) ? 0x02 : 0) | (read(p.fix_horrible_use_open_bits) ? 0x10 : 0) |
                  (read(p.fix_horrible_extensive_stitching) ? 0x04 : 0);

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
  // Copies are needed twice over: the common values must not overwrite the caller's profiles, and
  // the heat-up blocks may set the first profile's bed temperature to 0.
  std::vector<SliceProfile> copies = *profiles;
  for (SliceProfile& copy : copies) common->SetSliceProfileDataFromCommon(&copy);
  GenerateStartEndCode(&copies, configs, unused, std::move(usedCartridges), std::move(firstCartridges));
}

void ProfileToConfig::GenerateStartEndCode(std::vector<SliceProfile>* profiles, std::vector<ConfigSettings>* configs,
                                           int, std::vector<bool> usedCartridges, std::vector<int> firstCartridges)
{
  // Both blocks are rebuilt on each call and replace the earlier ones in the machine record, so
  // they always belong to the latest profiles and cartridges.
  machine->start_temperature_code = GenerateStartTemperatureCode(profiles, usedCartridges, firstCartridges);
  machine->start_temperature_code2 = GenerateStartTemperatureCode2(profiles, usedCartridges, firstCartridges);

  // An address of blanks alone counts as none: no recipient line is written and the count is 0,
  // whatever count is stored.
  const QString address = SettingsStore::value(QStringLiteral("emailAddress"));
  std::string emailText;
  if (address.trimmed().isEmpty())
    emailText = "\n" + GenerateEmailCount(0);
  else
    emailText =
        GenerateEmailAddress(address) + GenerateEmailCount(SettingsStore::value(QStringLiteral("emailCount")).toInt());

  // The thumbnail is read from disk at this moment, so it has to be written before this call. A
  // file that cannot be opened leaves only line breaks here.
  const std::string imageText =
      GenerateImageText(
          PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Thumbnail.png")).toUtf8().constData()) +
      "\n";
  // The order lets heating overlap with the model's own start code: bed and nozzles begin to heat
  // without waiting, the start code runs, then the second block waits for the temperatures, and
  // only after that does the printer home and move to the starting height.
  const std::string startCode = "\n\n" + machine->start_temperature_code + machine->start_code +
                                machine->start_temperature_code2 + "G28\t;Home\n" +
                                formatC(30, "G0 F9000 Z%.2f", machine->startcode_Z_leveling.value) + "\n";
  const std::string endCode = "\n\n" + machine->end_code;

  // Every cartridge's settings get the same four texts, so it does not matter which of them the
  // G-code header is taken from.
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
      formatC(TEXT_BUFFER, "M140 S%.f\t\t;Heat up the bed without waiting\n", read(first->print_bed_temperature));
  const auto used = std::count(usedCartridges.begin(), usedCartridges.end(), true);
  if (used == 1) {
    // A single used cartridge is number 0 when the first flag is set and is taken to be 1
    // otherwise. A count other than 1 or 2 adds no nozzle line, and the block heats just the bed.
    code += GenerateM104Code(profiles, usedCartridges.front() ? 0 : 1);
  } else if (used == 2) {
    code += GenerateM104Code(profiles, 0);
    code += GenerateM104Code(profiles, 1);
  }
  return code + "\n";
}

// Waits for the bed and then for the one nozzle that starts the print, while the other cartridges
// are sent to their initial standby temperature. That replaces the print temperature the first
// block may have given them.
std::string ProfileToConfig::GenerateStartTemperatureCode2(std::vector<SliceProfile>* profiles,
                                                           std::vector<bool> usedCartridges,
                                                           std::vector<int> firstCartridges)
{
  SliceProfile* first = bedProfile("GenerateStartTemperatureCode2", profiles, *machine);
  if (!first) return "\n";
  std::string code = formatC(TEXT_BUFFER, "M190 S%.f\t\t;Heat up the bed\n", read(first->print_bed_temperature));

  const int cartridges = cartridgeCount();
  int target = -1;
  if (cartridges == 1) {
    target = 0;
  } else if (cartridges >= 2) {
    // The value -1 tells startNozzle that no cartridge lays a raft.
    const int raft = read(first->platform_adhesion) == codeOf(AdhesionType::Raft) ? adhesionCartridge(*first) : -1;
    target = CartridgeLaying::startNozzle(usedCartridges, raft, firstCartridges);
  }

  // Without a starting nozzle among the used cartridges the block ends after the bed line, and no
  // standby temperatures are set either.
  if (target >= 0 && size_t(target) < usedCartridges.size() && usedCartridges[size_t(target)]) {
    code += GenerateM109Code(profiles, target);
    // In replication mode this block leaves the other nozzles alone, so the temperatures from the
    // first block are not lowered to standby.
    if (!machine->replication_print_mode.value) {
      // Runs over all cartridges of the job, not just the used ones, so an idle cartridge is set
      // to its standby temperature too.
      for (int j = 0; j < cartridges; ++j) {
        if (j == target) continue;
        const SliceProfile* other = profileOf("GenerateStartTemperatureCode2", profiles, j);
        if (!other) continue;
        code += formatC(TEXT_BUFFER, "M104 T%i S%.f\t\t;Heat up the %ith nozzle without waiting\n", j,
                        read(other->initial_standby_temperature), j);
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
  double temperature = read(cartridge.print_temperature);
  // Only the cartridge that lays the raft is raised, and only if its own profile asks for it. The
  // adhesion type comes from the first profile, the switch and the cartridge index from the
  // profile being heated.
  if (read(profiles->front().platform_adhesion) == codeOf(AdhesionType::Raft) &&
      read(cartridge.raft_temperature_control) && index == adhesionCartridge(cartridge))
    temperature += raftTemperatureRaise(cartridge.filament_material);
  // Applies with or without a raise. PLA at 210 whose file allows up to 230 would go to 240 over a
  // raft and is held at 230.
  temperature = std::min(temperature, raftTemperatureCeiling(cartridge.print_temperature));
  return formatC(TEXT_BUFFER, "M104 T%i S%.f\t\t;Heat up the %ith nozzle without waiting\n", index, temperature, index);
}

// The lower of the file's maximum and the program's own limit. An entry without a range has a
// maximum of 0, which would switch the nozzle off if it were taken as a limit, so hasRange is
// asked first.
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
  const double temperature = read(cartridge.print_temperature);
  // Under raft temperature control the wait becomes a G-code comment, which the printer skips; the
  // nozzle then has only the target set by the M104 line of the first block.
  if (read(profiles->front().platform_adhesion) == codeOf(AdhesionType::Raft) &&
      read(cartridge.raft_temperature_control))
    return formatC(TEXT_BUFFER, ";Not applied M109 code to T%i by raft-temperature-control function\n", index);
  return formatC(TEXT_BUFFER, "M109 T%i S%.f\t\t;Heat up %ith nozzle nozzle\n", index, temperature, index);
}

// The material decides first, then the raft. PLA and the PVA kinds take the machine's offset
// unless there is a raft; ABS, PETG and HIPS get the fixed offset even over a raft; WOOD gets it
// only without one; any other material gets none. Where nothing applies, a G-code comment says so.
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
  // A file that cannot be opened leaves the bytes empty, and the result is a single line break
  // without an ";IMAGE" line.
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  return chunkedBase64(bytes, ";IMAGE");
}

std::string ProfileToConfig::GenerateEmailCount(int count)
{
  return ";EMAIL_CHECKCOUNT: [" + std::to_string(count) + "]\n";
}

std::string ProfileToConfig::GenerateEmailAddress(QString address)
{
  // Handled apart because chunkedBase64 writes no line at all for empty input, and this keeps a
  // recipient line in the text.
  if (address.isEmpty()) return "\n;EMAIL_RECIPIENTS[1/1]\n";
  return chunkedBase64(address.toUtf8(), ";EMAIL_RECIPIENTS");
}

// Keeps the three summary texts in the object instead of returning them. Whole seconds are split
// up: 3725 gives 1 hours 2 mins 5 sec, and 125 takes the short form, 2 mins 5 sec. The short form
// has a space before its colon and the long one has none, so a search for one does not find the
// other.
void ProfileToConfig::GenerateSlicingResult(double seconds, double filamentLength, double supportLength)
{
  const int s = truncatedInt(seconds);
  if (truncatedInt(seconds / 3600) <= 0)
    printTimeText = formatC(TEXT_BUFFER, ";Print time : %d mins %d sec\n", (s % 3600) / 60, s % 60);
  else
    printTimeText = formatC(TEXT_BUFFER, ";Print time: %d hours %d mins %d sec\n", s / 3600, (s % 3600) / 60, s % 60);

  // Lengths come in millimetres and are shown in metres, so 2500 prints as 2.50; the mass is
  // worked out from the length in millimetres.
  filamentText = formatC(TEXT_BUFFER, ";Filament: %.2f meter / %.2f g\n", filamentLength / 1000,
                         summaryFilamentMass(filamentLength));
  supportFilamentText = formatC(TEXT_BUFFER, ";Support Filament: %.2f meter / %.2f g\n", supportLength / 1000,
                                summaryFilamentMass(supportLength));
}
