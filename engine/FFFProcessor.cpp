#include "engine/FFFProcessor.h"

#include "common/Diagnostics.h"
#include "common/PathFinder.h"
#include "common/UserMessage.h"
#include "engine/EngineHost.h"
#include "engine/JobDocument.h"
#include "engine/Inset.h"
#include "engine/LayerLoop.h"
#include "engine/Raft.h"
#include "engine/Skin.h"
#include "engine/Skirt.h"
#include "engine/StageProgress.h"
#include "engine/SupportGrid.h"
#include "engine/SupportPolyGenerator.h"
#include "engine/WipeTower.h"
#include "model/DataStorage.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileToConfig.h"
#include "profile/SettingLabel.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QScopeGuard>
#include <QTime>

#include <omp.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock seconds: the stages run on every core, so process time would count each
// thread's share.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void reportSlicingTime(Clock::time_point start)
{
  diagnostic(lcEngine(), "slicing time : %lfsec\n", secondsSince(start));
}

void reportFirstLayerInsetTime(double seconds)
{
  diagnostic(lcEngine(), "generatingInsetFirstLayer time : %lfsec\n", seconds);
}

// Temporary G-code files in the data folder, named by the time of day. The process id
// keeps two running copies of the program apart; ':' is not allowed in every file system.
QString temporaryGCodePath(const char* suffix)
{
  QString path = PathFinder::FilePathInApplictionDataLocationDirectory(QString()) +
                 QTime::currentTime().toString(Qt::TextDate) + QStringLiteral("-%1").arg(::getpid()) +
                 QLatin1String(suffix);
  return path.replace(QLatin1Char(':'), QLatin1Char('_'));
}

// The bed in engine coordinates, micrometres, limits included.
struct BedRectangle {
  std::int64_t minX, maxX, minY, maxY;

  // Whether every point lies at least margin inside the bed.
  bool holds(const ClipperLib::Paths& paths, std::int64_t margin) const
  {
    for (const ClipperLib::Path& path : paths) {
      for (const ClipperLib::IntPoint& p : path) {
        if (p.X < minX + margin || p.X > maxX - margin || p.Y < minY + margin || p.Y > maxY - margin) return false;
      }
    }
    return true;
  }
};

BedRectangle bedOf(const ConfigSettings& c)
{
  BedRectangle bed;
  if (c.machineCenterIsZero != 0) {
    bed = {-(c.machineWidth / 2), c.machineWidth / 2, -(c.machineDepth / 2), c.machineDepth / 2};
  } else {
    bed = {0, c.machineWidth, 0, c.machineDepth};
  }
  const std::int64_t dx = static_cast<std::int64_t>(Profile::machineProfile.machine_width_offset.value) * 1000;
  const std::int64_t dy = static_cast<std::int64_t>(Profile::machineProfile.machine_depth_offset.value) * 1000;
  bed.minX += dx;
  bed.maxX += dx;
  bed.minY += dy;
  bed.maxY += dy;
  return bed;
}

// The translation positioning applies to every vertex (subtracted), micrometres.
struct PlacementShift {
  std::int64_t dx, dy, dz;
};

PlacementShift placementShift(const ConfigSettings& c, const DataStorage& scene)
{
  const Point3& low = scene.boxMin;
  const Point3& high = scene.boxMax;
  if (c.autoCenter == 1) {
    return {(static_cast<std::int64_t>(low.x) + high.x) / 2 - c.objectPosition.X,
            (static_cast<std::int64_t>(low.y) + high.y) / 2 - c.objectPosition.Y,
            static_cast<std::int64_t>(low.z) + c.objectSink};
  }
  return {c.objectPosition.X, c.objectPosition.Y, c.objectSink};
}

// How far applyingRaftThickness raises the layers above the first, micrometres.
std::int64_t raftLift(const ConfigSettings& c)
{
  return static_cast<std::int64_t>(c.raftBaseThickness) + c.raftInterfaceThickness +
         static_cast<std::int64_t>(c.raftSurfaceLayers) * c.raftSurfaceThickness + c.raftAirGapAll;
}

// What of the models, the support and the wipe tower's base leaves the bed, first found
// in that order: every island of every layer is looked at. The skirt and raft go around
// all of them, but a print without adhesion has neither.
FFFProcessor::OffPlate printedPartOffBed(const DataStorage& scene, const BedRectangle& bed)
{
  using OffPlate = FFFProcessor::OffPlate;
  for (const Volume& volume : scene.volumes) {
    for (const SliceLayer& layer : volume.layers) {
      for (const SliceLayerPart& part : layer.parts) {
        if (!bed.holds(part.outline.paths, 0)) return OffPlate::Models;
      }
    }
  }
  for (const SupportLayer& layer : scene.supportLayers) {
    for (const SupportLayerPart& part : layer.parts) {
      if (!bed.holds(part.outline.paths, 0)) return OffPlate::Support;
    }
  }
  if (!scene.wipeTowerLayers.empty() && !bed.holds(scene.wipeTowerFootprint.paths, 0)) return OffPlate::WipeTower;
  return OffPlate::Nothing;
}

// Where the skirt goes for these settings: around a raft it lies on the raft's base,
// wider by its line; without one, on the first layer. Micrometres.
struct SkirtPlacement {
  int distance;
  int lineWidth;
  int z;
};

SkirtPlacement skirtPlacement(const ConfigSettings& c)
{
  if (raftPresent(c)) return {c.raftMargin + c.raftBaseLinewidth, c.raftBaseLinewidth, c.raftBaseThickness};
  return {c.skirtDistance, c.layer0extrusionWidth, c.initialLayerThickness};
}

}  // namespace

FFFProcessor::FFFProcessor(QObject* parent) : QObject(parent)
{
  finalGCodePath = temporaryGCodePath(".tempGcodeF");
  incompleteGCodePath = temporaryGCodePath(".tempGcodeI");
}

FFFProcessor::~FFFProcessor() = default;

int FFFProcessor::commonSupportCartridge() const { return configs.empty() ? -1 : configs.front().supportExtruder; }

int FFFProcessor::adhesionCartridge() const { return configs.empty() ? -1 : configs.front().adhesionExtruder; }

int FFFProcessor::settingsIndex(int cartridge) const
{
  return cartridge >= 0 && static_cast<std::size_t>(cartridge) < configs.size() ? cartridge : 0;
}

const ConfigSettings& FFFProcessor::settingsOf(int cartridge) const
{
  return configs[static_cast<std::size_t>(settingsIndex(cartridge))];
}

int FFFProcessor::supportCartridgeOfLayer(int layerNr) const
{
  if (mainWindow && document && mainWindow->coloredLayerSwitchOn())
    return EngineHost::getCartIndexFromCartridgeLayerList(document->cartridgeLayerList, layerNr);
  return configs.front().supportExtruder;
}

std::vector<const ConfigSettings*> FFFProcessor::supportSettingsByLayer() const
{
  std::vector<const ConfigSettings*> settings(static_cast<std::size_t>(std::max(layerCount, 0)));
  for (int i = 0; i < layerCount; ++i) settings[static_cast<std::size_t>(i)] = &settingsOf(supportCartridgeOfLayer(i));
  return settings;
}

void FFFProcessor::showMessage(const char* key)
{
  showUserMessage(mainWindow ? mainWindow->dialogParent() : nullptr, tr(key));
}

void FFFProcessor::refuseMissingCartridge()
{
  if (mainWindow && document && !document->sliceProfiles.empty()) {
    SliceProfile first = document->sliceProfiles.front();
    document->commonProfile.SetSliceProfileDataFromCommon(&first);
    const ProfileCheck::Job job(static_cast<int>(document->sliceProfiles.size()),
                                mainWindow->replicationPrintChecked(), mainWindow->coloredLayerSwitchOn());
    for (const char* key : {"adhesion_cartridge_index", "support_cartridge_index"}) {
      ProfileCheck::Fault fault;
      if (!ProfileCheck::checkSetting(first, job, key, &fault)) {
        // Shared: shown with the first cartridge's advanced settings.
        fault.cartridge = 0;
        showUserMessage(mainWindow->dialogParent(), fault.message());
        return;
      }
    }
  }
  showMessage("ProcessorMsgB");
}

bool FFFProcessor::setConfig(std::vector<ConfigSettings>& newConfigs)
{
  if (!mainWindow || !document) {
    diagnosticError("FFFProcessor::setConfig: no window to read the common profile from\n");
    return false;
  }
  const int count = static_cast<int>(newConfigs.size());
  // Every cartridge the settings name must have settings; a wrong index would otherwise
  // end the program with a range error in the middle of a slice.
  bool valid = count > 0;
  for (const ConfigSettings& config : newConfigs) {
    valid = valid && config.supportExtruder >= 0 && config.supportExtruder < count && config.adhesionExtruder >= 0 &&
            config.adhesionExtruder < count;
  }
  const int s = valid ? newConfigs.front().supportExtruder : 0;
  if (!valid) {
    refuseMissingCartridge();
    return false;
  }

  const std::size_t n = newConfigs.size();
  if (n != configs.size()) {
    configs.assign(n, ConfigSettings());
    pathConfigs.skirt.assign(n, engine::GCodePathConfig());
    pathConfigs.inset0.assign(n, engine::GCodePathConfig());
    pathConfigs.insetX.assign(n, engine::GCodePathConfig());
    pathConfigs.infill.assign(n, engine::GCodePathConfig());
    pathConfigs.skin.assign(n, engine::GCodePathConfig());
  }

  const ConfigSettings& oldSupport = configs[static_cast<std::size_t>(s)];
  const ConfigSettings& newSupport = newConfigs[static_cast<std::size_t>(s)];
  supportSettingsChanged = oldSupport.supportEverywhere != newSupport.supportEverywhere ||
                           oldSupport.supportAngle != newSupport.supportAngle ||
                           oldSupport.supportExtruder != newSupport.supportExtruder ||
                           oldSupport.supportLineDistance != newSupport.supportLineDistance ||
                           oldSupport.supportType != newSupport.supportType ||
                           oldSupport.supportXYDistance != newSupport.supportXYDistance ||
                           oldSupport.supportZDistance != newSupport.supportZDistance ||
                           oldSupport.supportHorizontalExpansion != newSupport.supportHorizontalExpansion;

  gcode.anyPreheat = false;
  const int cartridgeCount = mainWindow->getCartridgeCountTotal();
  for (std::size_t i = 0; i < n; ++i) {
    configs[i] = newConfigs[i];
    const ConfigSettings& c = configs[i];
    const ConfigSettings& first = configs.front();
    const bool spiralize = first.spiralizeMode != 0;
    const int width = c.extrusionWidth;
    pathConfigs.skirt[i] = engine::GCodePathConfig(c.printSpeed, width, "SKIRT", spiralize);
    pathConfigs.inset0[i] = engine::GCodePathConfig(c.inset0Speed, width, "WALL-OUTER", spiralize);
    pathConfigs.insetX[i] = engine::GCodePathConfig(c.insetXSpeed, width, "WALL-INNER", spiralize);
    pathConfigs.infill[i] = engine::GCodePathConfig(c.infillSpeed, width, "FILL", spiralize);
    pathConfigs.skin[i] = engine::GCodePathConfig(c.skinSpeed, width, "SKIN", spiralize);

    const int cartridge = static_cast<int>(i);
    gcode.setToolChangeSettings(c.toolchangeRetractionAmount, c.toolchangeRetractionSpeed,
                                c.toolchangeExtraRestartAmount, c.toolchangeExtraRestartSpeed, cartridge);
    gcode.setSwitchExtruderCode(c.preSwitchExtruderCode, c.postSwitchExtruderCode, cartridge);
    gcode.setFlavor(c.gcodeFlavor);
    gcode.setRetractionSettings(c.retractionAmount, c.retractionSpeed, c.minimalExtrusionBeforeRetraction,
                                c.retractionZHop, c.retractionAmountPrime, cartridge);

    gcode.liftHeight = first.layerThickness;
    gcode.liftSpeed = first.printSpeed;
    gcode.firstLayerWidth = first.layer0extrusionWidth;
    gcode.firstLayerSpeed = first.bottomLayerSpeed;
    gcode.toolChangeLowering = first.toolchangeLoweringBed;
    const BedRectangle bed = bedOf(first);
    gcode.bed = {static_cast<ClipperLib::cInt>(bed.minX), static_cast<ClipperLib::cInt>(bed.minY),
                 static_cast<ClipperLib::cInt>(bed.maxX), static_cast<ClipperLib::cInt>(bed.maxY)};
    gcode.raftFirstSpeed = first.raftBaseSpeed;
    gcode.cartridgeCount = cartridgeCount;
    gcode.multiCartridge = cartridgeCount > 1;
    gcode.raftFanControl = Profile::machineProfile.raft_base_fan_control_enabled.value;

    // A new centre rule moves every model, so the support grid must be rebuilt.
    const bool centerIsZero = c.machineCenterIsZero != 0;
    if (centerIsZero != lastCenterIsZero) {
      lastCenterIsZero = centerIsZero;
      if (storage) storage->changed = true;
    }

    if (i < static_cast<std::size_t>(engine::GCodeExport::MAX_CARTRIDGES)) {
      gcode.cartridgeStarted[i] = false;
      gcode.printTemperature[i] = c.print_temperature;
      gcode.standbyEnabled[i] = c.standby_temperature_enabled != 0;
      gcode.standbyTemperature[i] = c.operating_standby_temperature;
      gcode.initialStandbyTemperature[i] = c.initial_standby_temperature;
      gcode.preheatOn[i] = c.preheatEnabled != 0;
      if (gcode.preheatOn[i]) gcode.anyPreheat = true;
      gcode.preheatThreshold[i] = c.preheatThresholdTime;
      gcode.coolDownRate[i] = c.preheatCoolingRate * 0.001;
      gcode.heatUpRate[i] = c.preheatHeatingRate * 0.001;
    }
  }

  const ConfigSettings& support = configs[static_cast<std::size_t>(s)];
  const bool spiralize = configs.front().spiralizeMode != 0;
  pathConfigs.support = engine::GCodePathConfig(support.supportSpeed, support.extrusionWidth, "SUPPORT", spiralize);
  pathConfigs.supportSkin =
      engine::GCodePathConfig(support.supportSpeed, support.extrusionWidth, "SUPPORT_SKIN", spiralize);
  pathConfigs.wipeTower = engine::GCodePathConfig(support.printSpeed, support.extrusionWidth, "WIPE_TOWER", spiralize);

  wipeTowerFillKnown = !document->sliceProfiles.empty();
  if (wipeTowerFillKnown) {
    SliceProfile first = document->sliceProfiles.front();
    document->commonProfile.SetSliceProfileDataFromCommon(&first);
    wipeTowerDensity = first.wipe_tower_fill_density.value;
    wipeTowerLineWidth = ProfileToConfig().CalculateEdgeWidth(&first);
  }

  gcode.platformAdhesion = document->commonProfile.platform_adhesion.value;
  gcode.noAdhesion = gcode.platformAdhesion == codeOf(AdhesionType::None);
  if (!gcode.multiCartridge) {
    gcode.standbyEnabled.fill(false);
    gcode.preheatOn.fill(false);
  }
  return true;
}

bool FFFProcessor::cartridgesExist()
{
  const int count = static_cast<int>(configs.size());
  bool valid = true;
  for (const Volume& volume : storage->volumes) {
    const int cartridge = volume.cartridge();
    valid = valid && cartridge >= 0 && cartridge < count;
  }
  if (mainWindow && document && mainWindow->coloredLayerSwitchOn()) {
    for (const ColoredLayer& entry : document->cartridgeLayerList)
      valid = valid && entry.cartIdx >= 0 && entry.cartIdx < count;
  }
  if (!valid) showMessage("ProcessorMsgB");
  return valid;
}

FFFProcessor::SceneFit FFFProcessor::sceneFit(const ConfigSettings& c, const DataStorage& scene)
{
  // The vertices themselves, not the stored boxes: a box may be older than the last move.
  bool any = false;
  Point3 low, high;
  for (const Volume& volume : scene.volumes) {
    for (const VolumeVertex& vertex : volume.vertices) {
      low = any ? lowerCorner(low, vertex.worldPos) : vertex.worldPos;
      high = any ? upperCorner(high, vertex.worldPos) : vertex.worldPos;
      any = true;
    }
  }
  const std::int64_t x0 = low.x, y0 = low.y, x1 = high.x, y1 = high.y, z1 = high.z;
  if (!any) return SceneFit::Fits;
  const BedRectangle bed = bedOf(c);
  if (x1 - x0 > bed.maxX - bed.minX || y1 - y0 > bed.maxY - bed.minY) return SceneFit::LargerThanBed;
  const PlacementShift shift = placementShift(c, scene);
  if (z1 - shift.dz + raftLift(c) > c.machineHeight) return SceneFit::TooTall;
  if (x1 - shift.dx < bed.minX || x0 - shift.dx > bed.maxX || y1 - shift.dy < bed.minY || y0 - shift.dy > bed.maxY)
    return SceneFit::BesideBed;
  return SceneFit::Fits;
}

bool FFFProcessor::checkSceneFits()
{
  if (!ready()) return false;
  const char* key = nullptr;
  switch (sceneFit(configs.front(), *storage)) {
    case SceneFit::Fits:
      return true;
    case SceneFit::TooTall:
      key = "ProcessorMsg_TooTall";
      break;
    case SceneFit::LargerThanBed:
      key = "ProcessorMsg_LargerThanPlate";
      break;
    case SceneFit::BesideBed:
      key = "ProcessorMsgA";
      break;
  }
  showMessage(key);
  if (mainWindow) mainWindow->sliceDoesNotFitBed();
  return false;
}

QString FFFProcessor::offPlateMessage(OffPlate what, const SliceProfileForCommon& common)
{
  std::vector<std::pair<const char*, double>> settings;
  switch (what) {
    case OffPlate::Nothing:
    case OffPlate::Models:
      return QString();
    case OffPlate::Skirt:
      settings = {{"skirt_gap", common.skirt_gap.value},
                  {"skirt_line_count", common.skirt_line_count.value},
                  {"skirt_minimal_length", common.skirt_minimal_length.value}};
      break;
    case OffPlate::Brim:
      settings = {{"brim_line_count", common.brim_line_count.value}};
      break;
    case OffPlate::Raft:
      settings = {{"raft_margin", common.raft_margin.value}};
      break;
    case OffPlate::Support:
      settings = {{"support_horizontal_expansion", common.support_horizontal_expansion.value}};
      break;
    case OffPlate::WipeTower:
      settings = {{"wipe_tower_position", common.wipe_tower_position.value},
                  {"wipe_tower_base_size", common.wipe_tower_base_size.value}};
      if (common.platform_adhesion.value == codeOf(AdhesionType::Raft))
        settings.emplace_back("wipe_tower_raft_margin", common.wipe_tower_raft_margin.value);
      break;
  }
  QStringList named;
  for (const auto& [key, value] : settings)
    named << QStringLiteral("%1 = %2").arg(SettingLabel::named(key), QString::number(value));
  return tr("ProcessorMsg_SettingOffPlate").arg(named.join(QStringLiteral(", ")));
}

void FFFProcessor::releaseSliceData()
{
  infillVoxels = std::vector<InfillVoxel>();
  skirtAhead.reset();
  skinsLeftToGCode = false;
  layerCount = 0;
  if (!storage) return;
  storage->clear();
  // clear() keeps the lists' capacity; assigning empty ones hands the memory back.
  storage->supportLayers = std::vector<SupportLayer>();
  storage->wipeTowerLayers = std::vector<WipeTowerLayer>();
  for (Volume& volume : storage->volumes) {
    volume.layers = std::vector<SliceLayer>();
    volume.slicer.layers = std::vector<SlicerLayer>();
  }
  storage->layerCount = 0;
  storage->changed = true;
}

bool FFFProcessor::processing(bool supportEditOnly)
{
  skirtAhead.reset();
  skinsLeftToGCode = false;
  if (!ready()) return false;
  if (!supportEditOnly && !cartridgesExist()) return false;
  if (!checkSceneFits()) return false;

  positioning();
  if (supportEditOnly) {
    generatingSupportDataStructure();
    return true;
  }

  // The support grid is built beside the slicing: both only read the models, and the
  // grid is first needed by the support layers. Building it is serial and would otherwise
  // keep every other core waiting.
  const Clock::time_point sliceStart = Clock::now();
  // The task writes gridSeconds: declared first, it outlives the task's runner, whose end
  // waits for the task on every way out of this frame, an exception from the slicing
  // (out of memory) included.
  double gridSeconds = 0;
  std::optional<TaskAlongside> beside;
  const bool rebuildGrid = beginSupportGrid();
  if (rebuildGrid) {
    beside.emplace();
    beside->start([this, &gridSeconds]() { gridSeconds = buildSupportGrid(true); });
  }
  // The grid's thread takes one core: slicing on all of them as well would leave one
  // slicing thread waiting for a core at every step's end.
  const int teamSize = omp_get_max_threads();
  if (rebuildGrid && teamSize > 1) omp_set_num_threads(teamSize - 1);
  bool sliced = false;
  {
    const auto wholeTeam = qScopeGuard([teamSize]() { omp_set_num_threads(teamSize); });
    sliced = sliceModels();
  }
  if (rebuildGrid) {
    beside->wait();
    finishSupportGrid(gridSeconds);
  }

  SupportStorage& grid = storage->supportStorage;
  overhangFound = grid.checkOverhang();
  grid.needSupport();
  diagnostic(lcEngine(), overhangFound ? "there is overhang\n" : "there isn't overhang\n");

  reportSlicingTime(sliceStart);
  if (!sliced) return false;
  generatingSupportLayers();
  applyingRaftThickness();
  // The skirt needs the first layer's islands, the support grid and the wipe tower, which
  // are all final once the tower is built: its rings are grown among the wall stage's
  // layers, not in a loop of their own, where a few rings more than threads leave most
  // threads idle. The tower reads nothing of the walls.
  generatingWipeTower();
  const SkirtPlacement skirt = skirtPlacement(configs.front());
  skirtAhead =
      std::make_unique<SkirtRings>(*storage, skirt.distance, skirt.lineWidth, configs.front().skirtLineCount, skirt.z);
  // Layer 0's walls are made among the other layers' rather than before them, alone on
  // one core.
  if (!insetLayers(true, true)) {
    skirtAhead.reset();
    return false;
  }
  // With skinsBesideGCode on several threads the layer G-code makes every layer's skins
  // beside its writer.
  skinsLeftToGCode = skinsBesideGCode && omp_get_max_threads() > 1;
  if (!skinsLeftToGCode && !generatingSkinAndSparse()) {
    skirtAhead.reset();
    return false;
  }
  if (generatingSkirtRaft()) return true;
  const QString named = document ? offPlateMessage(offPlate, document->commonProfile) : QString();
  if (named.isEmpty())
    showMessage("ProcessorMsgA");
  else
    showUserMessage(mainWindow ? mainWindow->dialogParent() : nullptr, named);
  if (mainWindow) mainWindow->sliceDoesNotFitBed();
  return false;
}

void FFFProcessor::positioning()
{
  if (!ready()) return;
  const Clock::time_point start = Clock::now();
  const PlacementShift shift = placementShift(configs.front(), *storage);
  const std::int64_t dx = shift.dx, dy = shift.dy, dz = shift.dz;
  shiftX = dx / 1000.0;
  shiftY = dy / 1000.0;
  shiftZ = dz / 1000.0;
  if (dx != 0 || dy != 0 || dz != 0) {
    for (Volume& volume : storage->volumes) {
      for (VolumeVertex& vertex : volume.vertices) {
        vertex.worldPos.x = static_cast<std::int32_t>(vertex.worldPos.x - dx);
        vertex.worldPos.y = static_cast<std::int32_t>(vertex.worldPos.y - dy);
        vertex.worldPos.z = static_cast<std::int32_t>(vertex.worldPos.z - dz);
      }
    }
  }
  // The slicer takes its plane count from the box, which must enclose the vertices where
  // they are now.
  for (Volume& volume : storage->volumes) {
    volume.min();
    volume.max();
  }
  diagnostic(lcEngine(), "positioning time : %lfsec\n", secondsSince(start));
}

bool FFFProcessor::slicing()
{
  if (!ready()) return false;
  const Clock::time_point start = Clock::now();
  const bool completed = sliceModels();
  reportSlicingTime(start);
  return completed;
}

bool FFFProcessor::sliceModels()
{
  const ConfigSettings& c = configs.front();
  layerCount = 0;
  writtenLayerCount = 0;
  omp_set_num_threads(omp_get_max_threads());
  const int firstZ = c.initialLayerThickness - c.layerThickness / 2;
  // The models' boxes are read, not refreshed: positioning refreshed them, and the
  // support grid may be reading them meanwhile.
  std::vector<int> planeCounts;  // per model
  int planes = 0;                // of every model: the models are cut one after another
  for (const Volume& volume : storage->volumes) {
    planeCounts.push_back(Slicer::planeCount(&volume, firstZ, c.layerThickness));
    layerCount = std::max(layerCount, planeCounts.back());
    planes += planeCounts.back();
  }
  storage->layerCount = layerCount;

  StageProgress progress(*this, "Generating polygons..", planes);
  const int repairFlags = c.fixHorrible & 11;
  int planesBefore = 0;  // the planes of the models cut before this one
  std::size_t model = 0;
  for (Volume& volume : storage->volumes) {
    // A model copied into the scene without init would still point at its original.
    volume.slicer.volume = &volume;
    volume.layers.clear();
    const int count = planeCounts[model++];
    volume.layers.resize(static_cast<std::size_t>(count));
    Slicer::PlaneWork work;
    work.begin = [&progress, planesBefore](int rank) { return progress.beginLayer(planesBefore + rank); };
    // Each plane's islands are made as soon as its polygons are.
    work.done = [&volume, repairFlags](int i) {
      const std::size_t layer = static_cast<std::size_t>(i);
      SlicerLayer& plane = volume.slicer.layers[layer];
      SliceLayer& sliceLayer = volume.layers[layer];
      sliceLayer.sliceZ = plane.z;
      sliceLayer.printZ = plane.z;
      Slicer::createLayerWithParts(sliceLayer, &plane, repairFlags);
      plane.closedPolygons.clear();
      plane.openPolygons.clear();
    };
    volume.slicer.run(firstZ, c.layerThickness, (c.fixHorrible & 16) != 0, (c.fixHorrible & 4) != 0, true, work);
    planesBefore += count;
  }
  return progress.finish();
}

void FFFProcessor::generatingSupportDataStructure()
{
  if (!ready() || !beginSupportGrid()) return;
  finishSupportGrid(buildSupportGrid(false));
}

bool FFFProcessor::beginSupportGrid()
{
  if (!storage->changed && !supportSettingsChanged) return false;
  storage->updateDataChange();
  return true;
}

double FFFProcessor::buildSupportGrid(bool aside)
{
  const Clock::time_point start = Clock::now();
  const ConfigSettings& c = configs.front();
  fileSupportGridFaces(storage->supportStorage, *storage, c.supportAngle, c.supportEverywhere != 0, c.supportXYDistance,
                       c.supportZDistance, c.supportHorizontalExpansion, c.layerThickness);
  settleSupportGrid(storage->supportStorage, !aside);
  return secondsSince(start);
}

void FFFProcessor::finishSupportGrid(double buildSeconds)
{
  const Clock::time_point start = Clock::now();
  storage->changed = false;
  supportEditor.setZ(&storage->supportStorage, storage->boxMax.z / 3);
  // The grid may have been built beside the slicing: this is the grid's own time, not
  // the time it held anything up.
  diagnostic(lcEngine(), "supporting time : %lfsec\n", buildSeconds + secondsSince(start));
  if (configs.front().supportPlacement == codeOf(SupportPlacement::None)) storage->supportStorage.generated = false;
}

void FFFProcessor::generatingSupportLayers()
{
  if (!ready()) return;
  const ConfigSettings& c = configs.front();
  storage->supportLayers.clear();
  storage->supportLayers.resize(static_cast<std::size_t>(std::max(layerCount, 0)));
  // Without a grid to support from every layer's support area is empty: the threads
  // need not be woken to find that out.
  if (!storage->supportStorage.generated) return;
  const std::vector<const ConfigSettings*> supportSettings = supportSettingsByLayer();
  const DataStorage& scene = *storage;
  forEachLayer(0, layerCount, [&](int i) {
    const std::size_t index = static_cast<std::size_t>(i);
    const int width = supportSettings[index]->extrusionWidth;
    engine::Polygons area =
        SupportPolyGenerator(storage->supportStorage, i * c.layerThickness + c.initialLayerThickness).polygons;
    for (const Volume& volume : scene.volumes) {
      if (volume.layers.size() <= index) continue;
      for (const SliceLayerPart& part : volume.layers[index].parts) {
        if (area.empty()) break;
        area = area.difference(part.outline.offset(c.supportXYDistance));
      }
    }
    // Opening by three line widths removes pieces too narrow to print.
    area = area.offset(-3 * width).offset(3 * width);

    SupportLayer& layer = storage->supportLayers[index];
    for (engine::PolygonsPart& island : area.splitIntoParts(false)) {
      SupportLayerPart part;
      part.box = island.boundingBox();
      part.outline = std::move(island);
      layer.parts.push_back(std::move(part));
    }
  });
}

void FFFProcessor::applyingRaftThickness()
{
  if (!ready()) return;
  const Clock::time_point start = Clock::now();
  const ConfigSettings& c = configs.front();
  const int raft = c.raftBaseThickness + c.raftInterfaceThickness + c.raftSurfaceLayers * c.raftSurfaceThickness;
  for (Volume& volume : storage->volumes) {
    for (std::size_t i = 0; i < volume.layers.size(); ++i) {
      SliceLayer& layer = volume.layers[i];
      layer.printZ = layer.sliceZ + raft + (i == 0 ? c.raftAirGapLayer0 : c.raftAirGapAll);
    }
  }
  diagnostic(lcEngine(), "applyingRaftThickness time : %lfsec\n", secondsSince(start));
}

void FFFProcessor::generatingInsetFirstLayer()
{
  if (!ready()) return;
  const Clock::time_point start = Clock::now();
  insetFirstLayer();
  reportFirstLayerInsetTime(secondsSince(start));
}

void FFFProcessor::insetFirstLayer()
{
  const ConfigSettings& support = settingsOf(commonSupportCartridge());
  bool anyLayer = false;
  for (Volume& volume : storage->volumes) {
    if (volume.layers.empty()) continue;
    const ConfigSettings& c = settingsOf(volume.cartridge());
    generateInsets(&volume.layers.front(), c.layer0extrusionWidth, c.insetCount, false);
    anyLayer = true;
  }
  // Walls made again from the same outlines would be the same, and no part is left
  // without them: once is enough.
  if (anyLayer && !storage->supportLayers.empty())
    generateSupportInsets(&storage->supportLayers.front(), support.extrusionWidth, support.insetCount);
}

bool FFFProcessor::generatingInset(bool thinCheck)
{
  if (!ready()) return false;
  return insetLayers(thinCheck, false);
}

bool FFFProcessor::insetLayers(bool thinCheck, bool firstLayerToo)
{
  const Clock::time_point start = Clock::now();
  thinPartFound = false;
  const ConfigSettings& first = configs.front();
  const ConfigSettings& support = settingsOf(commonSupportCartridge());
  omp_set_num_threads(omp_get_max_threads());
  StageProgress progress(*this, "Generating Inset..", layerCount, 1);
  std::atomic<bool> thinFound{false};
  auto& volumes = storage->volumes;
  std::vector<SupportLayer>& supportLayers = storage->supportLayers;
  // Layer 0, when asked for, is the first task: it is the stage's longest, and it is
  // done even when the stage is cancelled, as before the stage. The skirt's rings, when
  // processing asked for them, are handed out next, outermost (the longest) first.
  double firstLayerSeconds = 0;
  const int firstLayer = firstLayerToo ? 0 : 1;
  const int layers = std::max(layerCount - firstLayer, 0);
  const int rings = skirtAhead ? skirtAhead->ringCount() : 0;
  const int ringsFrom = layers > 0 ? firstLayer + 1 : firstLayer;
  forEachLayer(firstLayer, firstLayer + layers + rings, [&](int task) {
    if (task >= ringsFrom && task < ringsFrom + rings) {
      if (!progress.cancelled()) skirtAhead->grow(ringsFrom + rings - 1 - task);
      return;
    }
    const int i = task < ringsFrom ? task : task - rings;
    if (i == 0) {
      const Clock::time_point firstStart = Clock::now();
      insetFirstLayer();
      firstLayerSeconds = secondsSince(firstStart);
      return;
    }
    if (!progress.beginLayer(i)) return;
    const std::size_t layer = static_cast<std::size_t>(i);
    for (Volume& volume : volumes) {
      const ConfigSettings& c = settingsOf(volume.cartridge());
      int insetCount = c.insetCount;
      // A spiralized print gets thick bottom walls on every other bottom layer.
      if (first.spiralizeMode != 0 && i % 2 == 1 && i < c.downSkinCount) insetCount += 5;
      if (volume.layers.size() > layer)
        generateInsets(&volume.layers[layer], c.extrusionWidth, insetCount, first.simpleMode != 0);
    }
    if (supportLayers.size() > layer) generateSupportInsets(&supportLayers[layer], support.extrusionWidth, 0);

    // Once any layer has shown a thin part, the others need not look.
    if (thinCheck && !thinFound.load(std::memory_order_relaxed)) {
      for (const Volume& volume : volumes) {
        if (volume.layers.size() <= layer) continue;
        const int width = settingsOf(volume.cartridge()).extrusionWidth;
        for (const SliceLayerPart& part : volume.layers[layer].parts) {
          if (part.insets.empty()) continue;
          const engine::Polygons uncovered =
              part.outline.difference(part.insets.front().offset(static_cast<int>(width * 1.5)));
          if (!uncovered.empty()) thinFound.store(true, std::memory_order_relaxed);
        }
      }
    }
  });
  thinPartFound = thinFound.load();
  const bool completed = progress.finish();
  if (firstLayerToo) reportFirstLayerInsetTime(firstLayerSeconds);
  diagnostic(lcEngine(), "generatingInset time : %lfsec\n", secondsSince(start));
  return completed;
}

bool FFFProcessor::generatingSkinAndSparse()
{
  if (!ready()) return false;
  const Clock::time_point start = Clock::now();
  omp_set_num_threads(omp_get_max_threads());
  StageProgress progress(*this, "Generating Skin..", layerCount);
  const std::vector<const ConfigSettings*> supportSettings = supportSettingsByLayer();
  // Each layer reads the walls of the layers above and below, which no longer change,
  // and writes only its own skins and sparse regions.
  forEachLayer(0, layerCount, [&](int i) {
    if (progress.beginLayer(i)) skinsOfLayer(i, supportSettings);
  });
  const bool completed = progress.finish();
  diagnostic(lcEngine(), "generatingSkinAndSparse time : %lfsec\n", secondsSince(start));
  return completed;
}

void FFFProcessor::skinsOfLayer(int i, const std::vector<const ConfigSettings*>& supportSettings)
{
  const ConfigSettings& first = configs.front();
  for (Volume& volume : storage->volumes) {
    const ConfigSettings& c = settingsOf(volume.cartridge());
    // A spiralized print gets skins and infill only on its bottom layers.
    if (first.spiralizeMode != 0 && i >= c.downSkinCount) continue;
    if (volume.layers.size() <= static_cast<std::size_t>(i)) continue;
    const int width = i == 0 ? c.layer0extrusionWidth : c.extrusionWidth;
    generateSkinsAndSparse(i, &volume, width, c.downSkinCount, c.upSkinCount, c.infillOverlap);
  }
  const ConfigSettings& support = *supportSettings[static_cast<std::size_t>(i)];
  const int width = i == 0 ? support.layer0extrusionWidth : support.extrusionWidth;
  generateSupportSkinsAndSparse(i, storage, width, support.supportInterfaceCount, support.supportInterfaceCount,
                                support.supportInterfaceOverlap);
}

void FFFProcessor::generatingWipeTower()
{
  if (!ready()) return;
  // The tower stands beside the models where they are now: positioning has moved them
  // since the scene's box was last computed, the models' own boxes are current.
  ClipperLib::IntPoint low(storage->boxMin.x, storage->boxMin.y);
  ClipperLib::IntPoint high(storage->boxMax.x, storage->boxMax.y);
  bool first = true;
  for (const Volume& volume : storage->volumes) {
    if (volume.vertices.empty()) continue;
    if (first) {
      low = ClipperLib::IntPoint(volume.boxMin.x, volume.boxMin.y);
      high = ClipperLib::IntPoint(volume.boxMax.x, volume.boxMax.y);
      first = false;
      continue;
    }
    low.X = std::min<ClipperLib::cInt>(low.X, volume.boxMin.x);
    low.Y = std::min<ClipperLib::cInt>(low.Y, volume.boxMin.y);
    high.X = std::max<ClipperLib::cInt>(high.X, volume.boxMax.x);
    high.Y = std::max<ClipperLib::cInt>(high.Y, volume.boxMax.y);
  }
  generateWipeTower(*storage, configs.front(), layerCount, low, high);
}

bool FFFProcessor::generatingSkirtRaft()
{
  if (!ready()) return false;
  const Clock::time_point start = Clock::now();
  const ConfigSettings& c = configs.front();
  const ConfigSettings& adhesion = settingsOf(adhesionCartridge());
  const bool raft = raftPresent(c);

  const SkirtPlacement skirt = skirtPlacement(c);
  if (skirtAhead && skirtAhead->madeFor(skirt.distance, skirt.lineWidth, c.skirtLineCount, skirt.z))
    skirtAhead->finish(storage, c.skirtMinLength);
  else
    generateSkirt(storage, skirt.distance, skirt.lineWidth, c.skirtLineCount, c.skirtMinLength, skirt.z);
  skirtAhead.reset();
  if (raft) {
    generateRaft(storage, c.raftMargin, adhesion.extrusionWidth, c.wipeTowerRaftMargin);
  } else {
    // An outline from an earlier run with a raft is nothing this print lays down.
    storage->raftOutline.clear();
  }
  if (mainWindow) mainWindow->calculatePrintingArea(codeOf(raft ? AdhesionType::Raft : AdhesionType::None));

  // The margins keep the printed lines, not only their centres, on the bed.
  const BedRectangle bed = bedOf(c);
  const std::int64_t skirtMargin = static_cast<std::int64_t>(c.layer0extrusionWidth * 0.7071067811865476);
  const std::int64_t raftMargin = static_cast<std::int64_t>(adhesion.raftBaseLinewidth * 0.7071067811865476);
  const bool brim = gcode.platformAdhesion == codeOf(AdhesionType::Brim);
  offPlate = printedPartOffBed(*storage, bed);
  // The models first: what goes around them leaves the bed with them.
  if (offPlate == OffPlate::Nothing && !bed.holds(storage->skirt.paths, skirtMargin))
    offPlate = brim ? OffPlate::Brim : OffPlate::Skirt;
  if (offPlate == OffPlate::Nothing && !bed.holds(storage->raftOutline.paths, raftMargin)) offPlate = OffPlate::Raft;
  if (offPlate != OffPlate::Nothing) return false;
  diagnostic(lcEngine(), "generatingSkirtRaft time : %lfsec\n", secondsSince(start));
  return true;
}
