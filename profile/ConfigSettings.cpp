/*
 * Fills a settings record with its built-in defaults and lets callers change single settings by
 * text key. The constructor registers each key with a small function that returns a reference to
 * the matching member, and writes the default through that same function. A later call to
 * setSetting searches the index the constructor built and assigns through the function it finds.
 * The functions take the record as an argument instead of remembering an address, so an index
 * copied along with its record still reaches the copy's members. The G-code texts are outside the
 * index and are matched separately.
 */
#include "profile/ConfigSettings.h"

#include "common/CLocale.h"

#include <cstring>
#include <utility>

namespace {

// Folds only A to Z, so the result does not depend on the process locale. Neither pointer may be
// null.
bool equalIgnoringAsciiCase(const char* a, const char* b)
{
  for (; *a && *b; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  // The loop also ends when one text runs out, so this accepts only two texts that end together:
  // "posx" against "posxy" compares 0 with 'y' and is false.
  return *a == *b;
}

// Row N holds the X and Y keys of extruder N. The index keeps these pointers without copying the
// text, which is why they are literals that live as long as the program. Raising
// extruderOffsetCount needs new rows too, since rows left out would be null keys that the
// comparison dereferences.
const char* const extruderOffsetKeys[ConfigSettings::extruderOffsetCount][2] = {
    {"extruderOffset[0].X", "extruderOffset[0].Y"},   {"extruderOffset[1].X", "extruderOffset[1].Y"},
    {"extruderOffset[2].X", "extruderOffset[2].Y"},   {"extruderOffset[3].X", "extruderOffset[3].Y"},
    {"extruderOffset[4].X", "extruderOffset[4].Y"},   {"extruderOffset[5].X", "extruderOffset[5].Y"},
    {"extruderOffset[6].X", "extruderOffset[6].Y"},   {"extruderOffset[7].X", "extruderOffset[7].Y"},
    {"extruderOffset[8].X", "extruderOffset[8].Y"},   {"extruderOffset[9].X", "extruderOffset[9].Y"},
    {"extruderOffset[10].X", "extruderOffset[10].Y"}, {"extruderOffset[11].X", "extruderOffset[11].Y"},
    {"extruderOffset[12].X", "extruderOffset[12].Y"}, {"extruderOffset[13].X", "extruderOffset[13].Y"},
    {"extruderOffset[14].X", "extruderOffset[14].Y"}, {"extruderOffset[15].X", "extruderOffset[15].Y"},
};

// N and Y are template arguments because Member is a plain function pointer and cannot carry an
// index; each pair gives a function of its own.
template <int N, bool Y>
int32_t& extruderOffset(ConfigSettings& c)
{
  return Y ? c.extruderOffset[N].Y : c.extruderOffset[N].X;
}

// The comma fold runs left to right, so keys are added as X then Y of extruder 0, then of extruder
// 1, and so on.
template <int... N>
void registerOffsets(std::vector<std::pair<const char*, ConfigSettings::Member>>& index,
                     std::integer_sequence<int, N...>)
{
  ((index.emplace_back(extruderOffsetKeys[N][0], &extruderOffset<N, false>),
    index.emplace_back(extruderOffsetKeys[N][1], &extruderOffset<N, true>)),
   ...);
}

}  // namespace

// The lambda captures nothing, which lets it convert to Member. The default is evaluated in the
// constructor, so it may read members that earlier lines have set.
#define TAVIKP_SETTING(key, member, defaultValue) \
  registerSetting(                                \
      key, [](ConfigSettings& c) -> int32_t& { return c.member; }, defaultValue)

ConfigSettings::ConfigSettings()
{
  material = "PLA";
  // 82 single keys and 2 x 16 offset keys make 114. This only saves reallocations; a further key
  // would still be stored.
  settingIndex.reserve(114);

  TAVIKP_SETTING("print_temperature", print_temperature, 200);
  TAVIKP_SETTING("standby_temperature_enabled", standby_temperature_enabled, 0);
  TAVIKP_SETTING("operating_standby_temperature", operating_standby_temperature, 200);
  TAVIKP_SETTING("initial_standby_temperature", initial_standby_temperature, 200);
  TAVIKP_SETTING("layerThickness", layerThickness, 300);
  TAVIKP_SETTING("initialLayerThickness", initialLayerThickness, 300);
  TAVIKP_SETTING("filamentDiameter", filamentDiameter, 2890);
  TAVIKP_SETTING("filamentFlow", filamentFlow, 100);
  TAVIKP_SETTING("layer0extrusionWidth", layer0extrusionWidth, 600);
  TAVIKP_SETTING("extrusionWidth", extrusionWidth, 400);
  TAVIKP_SETTING("insetCount", insetCount, 2);
  TAVIKP_SETTING("downSkinCount", downSkinCount, 6);
  TAVIKP_SETTING("upSkinCount", upSkinCount, 6);
  TAVIKP_SETTING("skirtDistance", skirtDistance, 6000);
  TAVIKP_SETTING("skirtLineCount", skirtLineCount, 1);
  TAVIKP_SETTING("skirtMinLength", skirtMinLength, 0);
  TAVIKP_SETTING("bottomSpeedupLayers", bottomSpeedupLayers, 4);
  TAVIKP_SETTING("bottomLayerSpeed", bottomLayerSpeed, 20);
  TAVIKP_SETTING("printSpeed", printSpeed, 50);
  TAVIKP_SETTING("inset0Speed", inset0Speed, 50);
  TAVIKP_SETTING("insetXSpeed", insetXSpeed, 50);
  TAVIKP_SETTING("moveSpeed", moveSpeed, 150);
  TAVIKP_SETTING("fanFullOnLayerNr", fanFullOnLayerNr, 2);
  // Needs extrusionWidth registered above: 5 * 400 gives 2000 micrometres, while an earlier place
  // would give 0. It is computed once, so changing extrusionWidth later leaves it alone.
  TAVIKP_SETTING("sparseInfillLineDistance", sparseInfillLineDistance, 5 * extrusionWidth);
  TAVIKP_SETTING("infillOverlap", infillOverlap, 15);
  TAVIKP_SETTING("infillSpeed", infillSpeed, 50);
  TAVIKP_SETTING("infillPattern", infillPattern, 0);
  TAVIKP_SETTING("skinSpeed", skinSpeed, 50);
  TAVIKP_SETTING("supportType", supportType, 0);
  TAVIKP_SETTING("supportAngle", supportAngle, 45);
  TAVIKP_SETTING("supportEverywhere", supportEverywhere, 1);
  // Copies the 2000 set above, so it must stay below sparseInfillLineDistance.
  TAVIKP_SETTING("supportLineDistance", supportLineDistance, sparseInfillLineDistance);
  TAVIKP_SETTING("supportXYDistance", supportXYDistance, 100);
  TAVIKP_SETTING("supportZDistance", supportZDistance, 150);
  TAVIKP_SETTING("supportExtruder", supportExtruder, -1);
  TAVIKP_SETTING("retractionAmount", retractionAmount, 4500);
  TAVIKP_SETTING("retractionAmountPrime", retractionAmountPrime, 0);
  TAVIKP_SETTING("retractionSpeed", retractionSpeed, 45);
  TAVIKP_SETTING("retractionMinimalDistance", retractionMinimalDistance, 1500);
  TAVIKP_SETTING("minimalExtrusionBeforeRetraction", minimalExtrusionBeforeRetraction, 100);
  TAVIKP_SETTING("retractionZHop", retractionZHop, 0);
  TAVIKP_SETTING("toolchangeRetractionAmount", toolchangeRetractionAmount, 14500);
  TAVIKP_SETTING("enableCombing", enableCombing, 1);
  TAVIKP_SETTING("enableOozeShield", enableOozeShield, 0);
  TAVIKP_SETTING("wipeTowerOuterSize", wipeTowerOuterSize, 0);
  TAVIKP_SETTING("multiVolumeOverlap", multiVolumeOverlap, 0);
  TAVIKP_SETTING("objectPosition.X", objectPosition.X, 0);
  // A second key for the same member: whichever of the two is set last wins. Both lines write the
  // default, so the two values should be kept equal.
  TAVIKP_SETTING("posx", objectPosition.X, 0);
  TAVIKP_SETTING("objectPosition.Y", objectPosition.Y, 0);
  TAVIKP_SETTING("posy", objectPosition.Y, 0);
  TAVIKP_SETTING("objectSink", objectSink, 0);
  TAVIKP_SETTING("autoCenter", autoCenter, 0);
  TAVIKP_SETTING("raftMargin", raftMargin, 4000);
  TAVIKP_SETTING("raftLineSpacing", raftLineSpacing, 1000);
  TAVIKP_SETTING("raftBaseThickness", raftBaseThickness, 1000);
  TAVIKP_SETTING("raftBaseLinewidth", raftBaseLinewidth, 10);
  TAVIKP_SETTING("raftInterfaceThickness", raftInterfaceThickness, 0);
  TAVIKP_SETTING("raftInterfaceLinewidth", raftInterfaceLinewidth, 0);
  TAVIKP_SETTING("raftInterfaceLineSpacing", raftInterfaceLineSpacing, 0);
  TAVIKP_SETTING("raftAirGapAll", raftAirGapAll, 0);
  TAVIKP_SETTING("raftAirGapLayer0", raftAirGapLayer0, 0);
  TAVIKP_SETTING("raftBaseSpeed", raftBaseSpeed, 0);
  TAVIKP_SETTING("raftFanSpeed", raftFanSpeed, 0);
  TAVIKP_SETTING("raftSurfaceThickness", raftSurfaceThickness, 0);
  TAVIKP_SETTING("raftSurfaceLinewidth", raftSurfaceLinewidth, 0);
  TAVIKP_SETTING("raftSurfaceLineSpacing", raftSurfaceLineSpacing, 0);
  TAVIKP_SETTING("raftSurfaceLayers", raftSurfaceLayers, 0);
  TAVIKP_SETTING("raftSurfaceSpeed", raftSurfaceSpeed, 0);
  TAVIKP_SETTING("raftInsetEnabled", raftInsetEnabled, 1);
  TAVIKP_SETTING("raftInsetOffset", raftInsetOffset, 500);
  TAVIKP_SETTING("raftTemperatureControl", raftTemperatureControl, 1);
  TAVIKP_SETTING("raftInclineEnabled", raftInclineEnabled, 0);
  TAVIKP_SETTING("retractionWithComb", retractionWithComb, 0);
  TAVIKP_SETTING("minimalLayerTime", minimalLayerTime, 5);
  TAVIKP_SETTING("minimalFeedrate", minimalFeedrate, 10);
  TAVIKP_SETTING("coolHeadLift", coolHeadLift, 0);
  TAVIKP_SETTING("fanSpeedRegular", fanSpeedRegular, 100);
  TAVIKP_SETTING("fanSpeedMax", fanSpeedMax, 100);
  TAVIKP_SETTING("fixHorrible", fixHorrible, 0);
  TAVIKP_SETTING("spiralizeMode", spiralizeMode, 0);
  TAVIKP_SETTING("simpleMode", simpleMode, 0);
  TAVIKP_SETTING("gcodeFlavor", gcodeFlavor, 0);
  // These bypass registerSetting, so the offsets keep the zeros of their member initializers.
  registerOffsets(settingIndex, std::make_integer_sequence<int, extruderOffsetCount>());

  // Lines starting with a semicolon are G-code comments, so this text turns the fan off, selects
  // units and positioning and homes, but heats nothing.
  startCode =
      "M107\t\t;fan off\nG21\t\t;metric values\nG90\t\t;absolute positioning\nG28\t\t;Home\n"
      ";G92 E - 8; zero the extruded length->test\n"
      ";M109 S(printer nozzle temperature); applied from dialog\n"
      ";M190 S(printer bed temperature); applied from dialog\n";
  endCode = "M2\t;g-code end code for ZEFTA";
}

#undef TAVIKP_SETTING

// The key pointer is stored as it is and must outlive the record and its copies.
void ConfigSettings::registerSetting(const char* key, Member member, int32_t defaultValue)
{
  settingIndex.emplace_back(key, member);
  member(*this) = defaultValue;
}

// Searches linearly and stops at the first match, so "POSX" with "1500" sets objectPosition.X to
// 1500. The key must not be null.
bool ConfigSettings::setSetting(const char* key, const char* value)
{
  for (const auto& [name, member] : settingIndex) {
    if (equalIgnoringAsciiCase(key, name)) {
      // No range check is made here: a code outside its enum is stored as given.
      member(*this) = leadingInt(value);
      return true;
    }
  }
  // The two arrays are parallel: entry i of one belongs to entry i of the other, and the loop
  // bound of 4 must follow their length.
  std::string* const texts[] = {&startCode, &endCode, &preSwitchExtruderCode, &postSwitchExtruderCode};
  const char* const textKeys[] = {"startCode", "endCode", "preSwitchExtruderCode", "postSwitchExtruderCode"};
  for (int i = 0; i < 4; ++i) {
    if (equalIgnoringAsciiCase(key, textKeys[i])) {
      *texts[i] = value;
      return true;
    }
  }
  return false;
}

bool ConfigSettings::readSettings() { return true; }

// The path is never opened, so a missing file gives true as well and the record keeps its values.
bool ConfigSettings::readSettings(const char*) { return true; }
