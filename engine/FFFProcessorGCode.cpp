// The layer half of the engine's G-code: the raft layers, and every model layer planned
// with its skirt, support, models and wipe-tower blocks, then written with its header,
// pause, preheat and fan lines.
#include "engine/FFFProcessor.h"

#include "common/Cartridge.h"
#include "common/Diagnostics.h"
#include "engine/EngineHost.h"
#include "engine/JobDocument.h"
#include "engine/Infill.h"
#include "engine/LayerLoop.h"
#include "engine/NEWSupport.h"
#include "engine/Raft.h"
#include "engine/StageProgress.h"
#include "engine/gcode/Comb.h"
#include "engine/gcode/GCodeLine.h"
#include "engine/gcode/GCodePlanner.h"
#include "engine/gcode/PathOrderOptimizer.h"
#include "model/DataStorage.h"
#include "profile/CartridgeLaying.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"

#include <QDebug>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using ClipperLib::IntPoint;

// Sparse infill and skin lines without a bridge run at 45 degrees on even layers and at
// 135 on odd ones, so that neighbouring layers cross.
double layerAngle(int layerNr) { return layerNr % 2 == 0 ? 45 : 135; }

// The first layers print slower: from the bottom layer speed on layer 0 the speed rises
// linearly to its own value on layer `layers`. Unsigned 32-bit arithmetic, as the
// printers' own slicer computed it, so the figures in the G-code stay the same.
int rampedSpeed(int speed, int bottomSpeed, int layerNr, int layers)
{
  if (layerNr >= layers) return speed;
  const std::uint32_t v = static_cast<std::uint32_t>(speed);
  const std::uint32_t b = static_cast<std::uint32_t>(bottomSpeed);
  const std::uint32_t i = static_cast<std::uint32_t>(layerNr);
  const std::uint32_t n = static_cast<std::uint32_t>(layers);
  return static_cast<int>(std::min(v, v * i / n + b * (n - i) / n));
}

// min(value, maximum) where a maximum above the value is taken as whole degrees.
int cappedTemperature(int value, double maximum) { return value <= maximum ? value : static_cast<int>(maximum); }

// The polygon a part is ordered by: its first polygon, or an empty one that the path
// order optimizer leaves out.
engine::ConstPolygonRef firstPolygon(const engine::Polygons& polygons)
{
  static const ClipperLib::Path none;
  return polygons.empty() ? engine::ConstPolygonRef(none) : polygons[0];
}

// One setting of every cartridge, in cartridge order.
template <typename T = int>
std::vector<T> perCartridge(const std::vector<ConfigSettings>& configs, int32_t ConfigSettings::*setting)
{
  std::vector<T> values;
  values.reserve(configs.size());
  for (const ConfigSettings& c : configs) values.push_back(static_cast<T>(c.*setting));
  return values;
}

bool isSolubleSupportMaterial(const std::string& material) { return material == "PVA" || material == "PVA+"; }

// "M532 L<n>": the running layer number the printer shows, then a line feed.
void writeLayerCounter(engine::GCodeExport& gcode, int number)
{
  engine::GCodeLine line;
  line.text("M532 L").integer(number).ch('\n');
  gcode.writeText(line);
}

}  // namespace

bool FFFProcessor::writeGCode(DataStorage& scene)
{
  if (!ready() || !mainWindow || !document) return false;
  const ConfigSettings& c0 = configs.front();

  gcode.resetTotalPrintTime();
  // The written layers' moves are timed on a core beside the writer while it writes the
  // layers after them; it does not wait for a timing task still busy. The same steps in
  // the same order give the same total.
  TaskAlongside timing;
  if (omp_get_max_threads() > 1)
    gcode.timeAlongside([&timing](std::function<void()> task) { timing.start(std::move(task)); },
                        [&timing]() { timing.wait(); }, [&timing]() { return timing.busyNow(); });
  const auto stopTiming = qScopeGuard([this]() {
    try {
      gcode.timeAlongside(nullptr, nullptr);
    } catch (...) {
      // Reached only on the way out of a failed stage: its figures are not used.
    }
  });
  // Each layer's preview records are dropped once it is written; without a sink to
  // receive them they are not built at all.
  gcode.setPreviewRecorded(gcode.getPreviewSink() != nullptr);
  const auto recordPreviewAgain = qScopeGuard([this]() { gcode.setPreviewRecorded(true); });
  gcode.firstMovePending = true;
  gcode.layerOnRaft = false;
  raftPathTooShort = false;
  solubleSupport = false;
  firstWipeTowerPending = true;
  modelPathPlanned = false;
  gcode.usedCartridges = jobCartridges(scene);
  gcode.resetNozzleHeat();
  gcode.startLaidBox();
  gcode.startLaidBox();

  // The skins processing left to this stage (skinsBesideGCode) are made in ascending
  // order by the threads that plan, between plans, and by those that do not. A layer may
  // be planned once its own skins are made: its plan reads no other layer's. Their dialog
  // comes first, as the skin stage's would, and this stage's once they are all made.
  const bool skinsPending = skinsLeftToGCode && layerCount > 0;
  std::optional<StageProgress> skinsProgress;
  if (skinsPending) skinsProgress.emplace(*this, "Generating Skin..", layerCount);

  writeRaftGCode(scene);

  std::optional<StageProgress> progress;
  StageProgressDialog* dialog = nullptr;
  const auto showProgress = [&]() {
    progress.emplace(*this, "Generating GCode..", layerCount);
    dialog = progress->dialog();
  };
  if (!skinsProgress) showProgress();
  qCDebug(lcEngine, "writeGcode 5");
  planCrystalInfill(scene);

  skirtWritten = false;
  const std::vector<int> flows = perCartridge(configs, &ConfigSettings::filamentFlow);
  const std::vector<int> travelSpeeds = perCartridge(configs, &ConfigSettings::moveSpeed);
  const std::vector<int> retractionDistances = perCartridge(configs, &ConfigSettings::retractionMinimalDistance);
  const std::vector<double> minimalLayerTimes = perCartridge<double>(configs, &ConfigSettings::minimalLayerTime);
  const std::vector<int> minimalFeedrates = perCartridge(configs, &ConfigSettings::minimalFeedrate);

  const bool raft = raftPresent(c0);
  const int cartridgeCount = mainWindow->getCartridgeCountTotal();
  const bool coloredLayer = mainWindow->coloredLayerSwitchOn();
  coloredLayers = coloredLayer;
  const bool liftHead = c0.coolHeadLift > 0;
  const bool supportPrinted = scene.supportStorage.generated && c0.supportExtruder >= 0;
  bool ascending = true;
  int layerZeroExtruder = 0;  // the cartridge layer 0 starts with

  // Layers are planned beside the writer, at most a few layers per thread ahead of it, so
  // that only their plans and the lines made ahead for them are held.
  const int threads = std::max(1, omp_get_max_threads());
  const int ahead = 4 * threads;
  reserveLinesAhead(0, 0);
  const auto dropLinesAhead = qScopeGuard([this]() {
    linesAhead = {};
    linesAheadMade = {};
  });
  layerPlansMade = 0;
  // Crystal infill is cut from one grid per model that only one thread may use.
  const bool sideBySide = threads > 1 && infillVoxels.empty();

  const std::vector<const ConfigSettings*> skinSupportSettings =
      skinsPending ? supportSettingsByLayer() : std::vector<const ConfigSettings*>();
  // Layers whose skins are made: from nextSkins up, none; below skinsEnd, all.
  std::atomic<int> nextSkins{skinsPending ? 0 : layerCount};
  std::atomic<bool> skinsStop{false};
  std::mutex skinsGuard;
  std::vector<char> skinsMade(static_cast<std::size_t>(skinsPending ? layerCount : 0), 0);  // under skinsGuard
  int skinsEnd = skinsPending ? 0 : layerCount;                                             // under skinsGuard
  std::exception_ptr skinsFailure;                                                          // under skinsGuard

  // Where a layer leaves the nozzle and which cartridge it leaves current: all that the
  // plan of the layer after it reads of it.
  struct HeadState {
    IntPoint position;
    int extruder = 0;
    bool operator==(const HeadState& other) const { return position == other.position && extruder == other.extruder; }
  };

  // A layer planned and waiting to be written.
  struct PlannedLayer {
    int number = 0;
    int thickness = 0;  // micrometres
    int z = 0;          // print height, micrometres
    std::unique_ptr<engine::GCodePlanner> planner;
    std::vector<int> fans;   // percent, per cartridge
    bool modelPath = false;  // plans a wall, fill or skin path
    HeadState end;           // once the layer is written
  };

  // Planning reads nothing the writer changes: the nozzle and cartridge the layer starts
  // from are given, and the writer's settings for the layer travel with the plan. It
  // changes nothing but the plan and what only layer 0's own plan reads (the skirt and
  // first wipe-tower flags), so layers can be planned on every core.
  const auto plan = [&](int i, const HeadState& start) {
    makeLayerLinesAhead(i);
    PathConfigs paths = layerPathConfigs(i);
    PlannedLayer layer;
    layer.number = i;
    layer.thickness = i == 0 ? c0.initialLayerThickness : c0.layerThickness;
    layer.z = layerZ(i, raft);
    layer.planner = std::make_unique<engine::GCodePlanner>(gcode, travelSpeeds, retractionDistances,
                                                           c0.spiralizeMode != 0, start.position, start.extruder);
    engine::GCodePlanner& planner = *layer.planner;

    const std::vector<PairIndexInfo_Cartridge_WipeTower> cartridges = wipeTowerPairs(cartridgeCount);
    if (i == 0) {
      planner.currentExtruder = layerZeroExtruder;
      // With a raft the skirt is printed on the raft's base layer.
      if (!raft) addSkirtToGCode(planner, paths, scene);
    }
    if (supportPrinted) addSupportToGCode(planner, paths, i, cartridges);
    for (const std::pair<int, int>& entry : ascending ? volumeOrderAscending : volumeOrderDescending)
      addVolumeLayerToGCode(planner, paths, entry.second, i, cartridges);
    layer.modelPath = plansModelPath(planner, paths);

    planner.forceMinimalLayerTime(minimalLayerTimes, minimalFeedrates);
    layer.fans = layerFanSpeeds(planner.extrudeSpeedFactor);
    layer.end = HeadState{planner.endPosition(liftHead), planner.endExtruder()};
    planner.ownPathConfigs();
    return layer;
  };
  const auto write = [&](PlannedLayer& layer, int fanCount) {
    engine::GCodePlanner& planner = *layer.planner;
    const int i = layer.number;
    for (const std::pair<int, double>& fan : planner.fanCommandsBefore) gcode.writeFanCommand(fan.first, fan.second);
    gcode.setExtrusion(layer.thickness, c0.filamentDiameter, flows, c0.wipeTowerFlow);
    gcode.setZ(layer.z);
    gcode.resetStartPosition();
    gcode.startLaidBox();
    if (raft) gcode.layerOnRaft = i == 0;

    writeLayerHeader(i, coloredLayer);
    planPreheat(planner, liftHead, layer.thickness, i);
    writeFanCommands(i, layer.fans, fanCount, layingCartridges(planner, cartridgeCount));
    if (gcode.multiCartridge) planner.nextLayerCartridges = layerCartridges(i + 1, cartridgeCount, supportPrinted);
    planner.writeGCode2(liftHead, layer.thickness, i, &document->cartridgeOrder, planner.pathTimeInfos,
                        gcode.timePreheat, false);
    gcode.layerOnRaft = false;
  };

  // While a layer is written, the layers after it are planned beside it, from where it
  // will leave the nozzle. Should the writer leave it elsewhere, the layers after are
  // planned again from there, so the file is the one a layer-by-layer run writes. With
  // one thread the writer plans each layer itself, from where the layer before left it.
  LayerChain<HeadState, PlannedLayer> chain;
  // Layers of a simple model (a box: walls and a few infill lines) plan in a few tens of
  // microseconds, and most of their ends follow their starts: there, guesses only keep
  // the lowest layer's plan waiting, and planning them one by one beside the writer is
  // faster. A detailed model's layers take a millisecond or more and are still guessed.
  constexpr std::chrono::microseconds guessFloor(200);
  chain.guessOnlyFromPlansOf(guessFloor);
  chain.limitTo(skinsEnd);
  // Makes the skins of the next layer that has none; false when none is left or the
  // skins stopped. On thread 0 it shows how far the skins came and sees a Cancel.
  const auto makeNextSkins = [&]() {
    if (skinsStop.load(std::memory_order_relaxed)) return false;
    const int i = nextSkins.fetch_add(1, std::memory_order_relaxed);
    if (i >= layerCount) return false;
    bool made = false;
    std::exception_ptr thrown;
    try {
      if (skinsProgress->beginLayer(i)) {
        skinsOfLayer(i, skinSupportSettings);
        made = true;
      }
    } catch (...) {
      thrown = std::current_exception();
    }
    const std::lock_guard<std::mutex> lock(skinsGuard);
    if (thrown && !skinsFailure) skinsFailure = thrown;
    if (!made) skinsStop.store(true, std::memory_order_relaxed);
    skinsMade[static_cast<std::size_t>(i)] = 1;
    while (skinsEnd < layerCount && skinsMade[static_cast<std::size_t>(skinsEnd)]) ++skinsEnd;
    // Once the skins stopped (a failure, a cancel) the layers are let through without
    // them: the writer stops at its next layer.
    chain.limitTo(skinsStop.load(std::memory_order_relaxed) ? layerCount : skinsEnd);
    return true;
  };
  // Makes skins until every layer's are made or they stopped; planNow() may plan a layer
  // and return true, and is asked before each.
  const auto makeSkins = [&](const auto& planNow) {
    while (planNow() || makeNextSkins()) {
    }
  };
  const auto noPlan = []() { return false; };
  const auto planFrom = [&](int first, const HeadState& start) {
    reserveLinesAhead(first, layerCount);
    chain.beginFrom(first, layerCount, ahead, start);
  };
  const auto writeLayers = [&](bool alongside) {
    PlannedLayer layer;
    if (!alongside) makeSkins(noPlan);
    if (skinsStop.load(std::memory_order_relaxed)) {
      gcode.close();
      return false;
    }
    if (alongside && layerCount > 0) planFrom(0, HeadState{gcode.getPositionXY(), gcode.getExtruderNr()});
    // While layer 0, the longest, is planned.
    gcode.prepareBuffers();
    for (int i = 0; i < layerCount; ++i) {
      if (!alongside) {
        layer = plan(i, HeadState{gcode.getPositionXY(), gcode.getExtruderNr()});
        ++layerPlansMade;
      } else if (!chain.take(i, layer)) {
        return false;
      }
      const int fanCount = mainWindow->replicationPrintChecked() ? 1 : cartridgeCount;
      write(layer, fanCount);
      if (!modelPathPlanned) modelPathPlanned = layer.modelPath;
      gcode.publishPreview();

      if (skinsProgress) {
        bool allMade = false;
        {
          const std::lock_guard<std::mutex> lock(skinsGuard);
          allMade = skinsEnd == layerCount;
        }
        const bool goOn = allMade ? skinsProgress->finish() : skinsProgress->beginLayer(i);
        if (!goOn || skinsStop.load(std::memory_order_relaxed)) {
          gcode.close();
          return false;
        }
        if (allMade) {
          skinsProgress.reset();
          showProgress();
        }
      }
      if (stageStopAsked(dialog)) {
        gcode.close();
        diagnostic(lcEngine(), "canceled!\n");
        return false;
      }
      if (dialog) dialog->setValue(i);
      const bool onCourse = gcode.getPositionXY() == layer.end.position && gcode.getExtruderNr() == layer.end.extruder;
      if (!onCourse && alongside && i + 1 < layerCount) {
        chain.stop();
        chain.idle();
        planFrom(i + 1, HeadState{gcode.getPositionXY(), gcode.getExtruderNr()});
      }
    }
    // The stage's end shows, and a Cancel pressed as its last layer showed is heard.
    if (dialog) dialog->setValue(layerCount);
    if (stageStopAsked(dialog)) {
      gcode.close();
      return false;
    }
    return true;
  };

  // Layer 0 chooses the model order for every layer, before any layer is planned.
  layerZeroExtruder = gcode.getExtruderNr();
  ascending = chooseStartOrder(layerZeroExtruder, scene, supportPrinted, coloredLayer);
  lastLayers.assign(gcode.multiCartridge ? static_cast<std::size_t>(std::max(cartridgeCount, 0)) : 0, -1);
  for (int i = 0; i < layerCount && gcode.multiCartridge; ++i) {
    const std::vector<bool> laying = layerCartridges(i, cartridgeCount, supportPrinted);
    for (std::size_t c = 0; c < laying.size(); ++c)
      if (laying[c]) lastLayers[c] = i;
  }
  bool written = false;
  if (threads > 1) {
    // The planners are the threads of the caller's team, which the stages before have
    // started already: a team of its own would cost a new thread per core. The caller,
    // thread 0, writes; the window is only ever called from its thread.
    std::exception_ptr writerFailure;
    const auto dropLines = [this](int layerNr) {
      linesAhead[static_cast<std::size_t>(layerNr - linesAheadFirst)] = {};
    };
#pragma omp parallel num_threads(threads)
    {
      if (omp_get_thread_num() == 0) {
        try {
          written = writeLayers(omp_get_num_threads() > 1);
        } catch (...) {
          writerFailure = std::current_exception();
        }
        skinsStop.store(true, std::memory_order_relaxed);
        chain.close();
      } else if (sideBySide || omp_get_thread_num() == 1) {
        const auto endOf = [](const PlannedLayer& planned) { return planned.end; };
        makeSkins([&]() { return chain.planOne(plan, endOf, dropLines); });
        chain.serve(plan, endOf, dropLines);
      } else {
        makeSkins(noPlan);
      }
    }
    layerPlansMade += chain.plansMade();
    if (writerFailure) std::rethrow_exception(writerFailure);
  } else {
    written = writeLayers(false);
  }
  if (skinsFailure) std::rethrow_exception(skinsFailure);
  if (!written) return false;
  skinsLeftToGCode = false;
  if (layerCount > 0) document->layerViewZOffset = layerZ(layerCount - 1, raft) - (layerCount - 1) * c0.layerThickness;

  const bool modelsPlaced =
      std::any_of(scene.volumes.begin(), scene.volumes.end(), [](const Volume& v) { return !v.faces.empty(); });
  if (modelsPlaced && !modelPathPlanned) {
    // Walls thinner than a line, a needle, a surface the repair left open: the layers
    // hold nothing to print, and a job of skirt and start code alone is no print.
    gcode.close();
    showMessage("ProcessorMsg_NothingPrinted");
    return false;
  }
  qCDebug(lcEngine, "writeGcode 6");
  // A timing task that failed fails the stage here rather than leave the total short.
  gcode.timeAlongside(nullptr, nullptr);
  gcode.tellFileSize();
  maxObjectHeight = std::max(maxObjectHeight, scene.sceneSize.z - c0.objectSink);
  document->printingArea[4] = 0;
  document->printingArea[5] = gcode.targetZ / 1000.0;
  return true;
}

int FFFProcessor::wipeTowerLineSpacing(double lineWidth, int fill)
{
  const double spacing = lineWidth * 100 * 1000 / fill;
  // A width beyond what 32-bit micrometres hold would overflow the cast; the widest
  // spacing fills the region as sparsely as such a width would.
  const double widest = std::numeric_limits<int>::max();
  if (spacing >= 0 && spacing < widest) return static_cast<int>(spacing);
  return spacing < 0 ? 0 : std::numeric_limits<int>::max();
}

bool FFFProcessor::plansModelPath(const engine::GCodePlanner& planner, const PathConfigs& paths)
{
  for (const engine::GCodePath& path : planner.paths) {
    if (path.points.empty() || !path.config) continue;
    for (const std::vector<engine::GCodePathConfig>* kind :
         {&paths.inset0, &paths.insetX, &paths.infill, &paths.skin}) {
      for (const engine::GCodePathConfig& config : *kind) {
        if (path.config == &config) return true;
      }
    }
  }
  return false;
}

FFFProcessor::PathConfigs FFFProcessor::layerPathConfigs(int layerNr) const
{
  PathConfigs paths = pathConfigs;
  const ConfigSettings& c0 = configs.front();
  std::vector<int> widths;
  for (const ConfigSettings& c : configs) widths.push_back(layerNr == 0 ? c.layer0extrusionWidth : c.extrusionWidth);
  const int s = settingsIndex(commonSupportCartridge());

  const int rampLayers = c0.bottomSpeedupLayers;
  const bool spiralize = c0.spiralizeMode != 0;
  for (std::size_t j = 0; j < configs.size(); ++j) {
    const ConfigSettings& c = configs[j];
    const auto refresh = [&](engine::GCodePathConfig& config, int speed) {
      config.lineWidth = widths[j];
      config.spiralize = spiralize;
      config.speed = rampedSpeed(speed, c.bottomLayerSpeed, layerNr, rampLayers);
    };
    refresh(paths.skirt[j], c.printSpeed);
    refresh(paths.inset0[j], c.inset0Speed);
    refresh(paths.insetX[j], c.insetXSpeed);
    refresh(paths.infill[j], c.infillSpeed);
    refresh(paths.skin[j], c.skinSpeed);
  }
  const ConfigSettings& support = configs[static_cast<std::size_t>(s)];
  const int lastBottomSpeed = configs.back().bottomLayerSpeed;
  for (engine::GCodePathConfig* config : {&paths.support, &paths.supportSkin, &paths.wipeTower}) {
    config->lineWidth = widths[static_cast<std::size_t>(s)];
    config->spiralize = spiralize;
  }
  paths.support.speed = rampedSpeed(support.supportSpeed, lastBottomSpeed, layerNr, rampLayers);
  paths.supportSkin.speed = rampedSpeed(support.supportSpeed, lastBottomSpeed, layerNr, rampLayers);
  paths.wipeTower.speed = rampedSpeed(support.printSpeed, lastBottomSpeed, layerNr, rampLayers);
  return paths;
}

int FFFProcessor::layerZ(int layerNr, bool raft) const
{
  const ConfigSettings& c0 = configs.front();
  int z = layerNr * c0.layerThickness + c0.initialLayerThickness + c0.raftBaseThickness + c0.raftInterfaceThickness +
          c0.raftSurfaceThickness * c0.raftSurfaceLayers;
  if (raft) z += layerNr == 0 ? c0.raftAirGapLayer0 : c0.raftAirGapAll;
  return z;
}

std::vector<PairIndexInfo_Cartridge_WipeTower> FFFProcessor::wipeTowerPairs(int cartridgeCount) const
{
  const ConfigSettings& c0 = configs.front();
  std::vector<PairIndexInfo_Cartridge_WipeTower> cartridges(static_cast<std::size_t>(std::max(cartridgeCount, 0)));
  if (cartridgeCount >= 2 && c0.wipeTowerEnabled != 0) {
    for (int j = 0; j < cartridgeCount; ++j)
      cartridges[static_cast<std::size_t>(j)] =
          PairIndexInfo_Cartridge_WipeTower(j, j != c0.wipeTowerOuterExtruder ? 1 : 0);
  }
  return cartridges;
}

bool FFFProcessor::chooseStartOrder(int& extruder, const DataStorage& scene, bool supportPrinted, bool coloredLayer)
{
  volumeOrder.clear();
  int index = 0;
  for (const Volume& volume : scene.volumes) volumeOrder.emplace_back(volume.cartridge(), index++);
  const auto byCartridge = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; };
  // A stable sort keeps models of one cartridge in scene order, so a scene slices the
  // same way every time.
  volumeOrderAscending = volumeOrder;
  std::stable_sort(volumeOrderAscending.begin(), volumeOrderAscending.end(), byCartridge);
  volumeOrderDescending = volumeOrder;
  std::stable_sort(volumeOrderDescending.begin(), volumeOrderDescending.end(),
                   [&](const std::pair<int, int>& a, const std::pair<int, int>& b) { return byCartridge(b, a); });

  // Start with the cartridge that is current already (the raft's), else the one the
  // support is not printed with, so that layer 0 changes cartridge least.
  const bool ascending = !CartridgeLaying::descendingFrom(extruder, supportPrinted, configs.front().supportExtruder);

  const auto& order = ascending ? volumeOrderAscending : volumeOrderDescending;
  if (coloredLayer)
    extruder = EngineHost::getCartIndexFromCartridgeLayerList(document->cartridgeLayerList, 0);
  else if (!order.empty())
    extruder = order.front().first;
  return ascending;
}

void FFFProcessor::addSkirtToGCode(engine::GCodePlanner& planner, PathConfigs& paths, const DataStorage& scene)
{
  if (scene.skirt.empty() || skirtWritten) return;
  // Enter the skirt at the point of its outermost line nearest to the nozzle.
  const IntPoint here = gcode.getPositionXY();
  const engine::ConstPolygonRef last = scene.skirt.back();
  IntPoint start = here;
  float best = 0;
  for (std::size_t k = 0; k < last.size(); ++k) {
    const float dx = static_cast<float>(last[k].X - here.X);
    const float dy = static_cast<float>(last[k].Y - here.Y);
    const float d = dx * dx + dy * dy;
    if (k == 0 || d < best) {
      best = d;
      start = last[k];
    }
  }
  planner.addTravel(start);
  planner.addPolygonsByOptimizer(scene.skirt, &paths.skirt[0]);
  skirtWritten = true;
}

std::vector<int> FFFProcessor::layerFanSpeeds(int extrudeSpeedFactor) const
{
  // Between the regular speed when the layer prints at full speed and the maximum when
  // the minimal layer time halved the speed or more.
  const int factor = extrudeSpeedFactor;
  std::vector<int> fans;
  for (const ConfigSettings& c : configs) {
    if (factor > 50)
      fans.push_back((factor - 50) * c.fanSpeedRegular / 50 + (100 - factor) * c.fanSpeedMax / 50);
    else
      fans.push_back(c.fanSpeedMax);
  }
  return fans;
}

std::vector<bool> FFFProcessor::jobCartridges(const DataStorage& scene) const
{
  std::vector<bool> used = document->usedCartridgeStateFromIndex;
  const ConfigSettings& c0 = configs.front();
  if (document->sliceProfiles.empty() || document->modelCartridgeState.size() != used.size() ||
      (scene.supportStorage.generated && c0.supportExtruder >= 0))
    return used;
  // Support chosen where the models need none is printed by no cartridge.
  CartridgeLaying laying = CartridgeLaying::of(document->modelCartridgeState,
                                               document->commonProfile.inForce(document->sliceProfiles.front()));
  laying.support = -1;
  std::vector<bool> laid = laying.any();
  for (std::size_t i = 0; i < used.size(); ++i) used[i] = used[i] && laid[i];
  return used;
}

void FFFProcessor::writeLayerHeader(int layerNr, bool coloredLayer)
{
  gcode.writeNewLine();
  gcode.writeNewLine();
  gcode.writeComment("%s", std::string(71, '-').c_str());
  gcode.writeComment("LAYER:%d", layerNr);
  writeLayerCounter(gcode, ++writtenLayerCount);

  if (coloredLayer && layerNr > 0 && !document->pauseLayerList.empty() &&
      EngineHost::isPauseFromPauseLayerList(document->pauseLayerList, layerNr)) {
    gcode.writeNewLine();
    gcode.writeCode("TX\t\t;Pause");
    gcode.writeNewLine();
  }
}

void FFFProcessor::planPreheat(engine::GCodePlanner& planner, bool liftHead, int layerThickness, int layerNr)
{
  planner.pathTimeInfos.clear();
  gcode.resetPathPrintTime_timeCalculate();
  gcode.resetExtrusionValue_timeCalculate();
  gcode.reset_pathPrintTime_pathEndPrintTime();
  if (!gcode.multiCartridge) {
    gcode.timeEnd.clear();
    gcode.timeStandby.clear();
    gcode.timePreheat.clear();
    return;
  }
  planner.getPathPrintTimeInfo(liftHead, layerThickness, layerNr, false);
  planner.getPreheatStartTime();
  if (!gcode.anyPreheat) return;
  gcode.writeNewLine();
  for (int j = 0; j < gcode.cartridgeCount; ++j) {
    const std::size_t u = static_cast<std::size_t>(j);
    const int other = j >= 1 ? j - 1 : 1;
    const double threshold = engine::GCodeExport::slot(gcode.preheatThreshold, j);
    gcode.writeComment("T%d time_end (path print end time of T%d): %g ", j, j,
                       u < gcode.timeEnd.size() ? gcode.timeEnd[u] : 0.0);
    gcode.writeComment("T%d time_threshold (based of T%d)        : %g ", j, other, threshold);
    gcode.writeComment("T%d time_standby (based of T%d)          : %g ", j, other,
                       u < gcode.timeStandby.size() ? gcode.timeStandby[u] : 0.0);
    gcode.writeComment("T%d time_preheat (preheat code for T%d)  : %g ", j, other,
                       u < gcode.timePreheat.size() ? gcode.timePreheat[u] : 0.0);
  }
  gcode.writeNewLine();
}

std::vector<bool> FFFProcessor::layingCartridges(const engine::GCodePlanner& planner, int cartridgeCount)
{
  std::vector<bool> laying(static_cast<std::size_t>(std::max(cartridgeCount, 0)), false);
  for (const engine::GCodePath& path : planner.paths) {
    if (!engine::GCodePlanner::laysLine(path)) continue;
    if (path.extruder >= 0 && static_cast<std::size_t>(path.extruder) < laying.size())
      laying[static_cast<std::size_t>(path.extruder)] = true;
  }
  return laying;
}

std::vector<bool> FFFProcessor::layerCartridges(int layerNr, int cartridgeCount, bool supportPrinted) const
{
  std::vector<bool> laying(static_cast<std::size_t>(std::max(cartridgeCount, 0)), false);
  const auto mark = [&laying](int c) {
    if (c >= 0 && static_cast<std::size_t>(c) < laying.size()) laying[static_cast<std::size_t>(c)] = true;
  };
  if (!storage || layerNr < 0 || layerNr >= layerCount) return laying;
  const std::size_t n = static_cast<std::size_t>(layerNr);
  if (supportPrinted && n < storage->supportLayers.size() && !storage->supportLayers[n].parts.empty()) {
    bool soluble = false;
    mark(supportCartridge(layerNr, &soluble));
  }
  for (const std::pair<int, int>& entry : volumeOrderAscending) {
    const Volume* volume = storage->getVolume(entry.second);
    if (volume && n < volume->layers.size()) mark(layerCartridge(*volume, layerNr));
  }
  return laying;
}

void FFFProcessor::writeFanCommands(int layerNr, const std::vector<int>& fans, int fanCount,
                                    const std::vector<bool>& laying)
{
  // A nozzle that laid its last line idles from here on, its fan stopped.
  const auto done = [&](std::size_t j) {
    return !laying[j] && j < lastLayers.size() && lastLayers[j] < layerNr &&
           engine::GCodeExport::slot(gcode.fanSpeed, static_cast<int>(j)) > 0;
  };
  for (std::size_t j = 0; j < laying.size(); ++j)
    if (done(j)) gcode.writeFanCommand(static_cast<int>(j), 0);
  if (Profile::machineProfile.raft_base_fan_control_enabled.value) {
    // Fixed steps over the first layers, on the fans of the nozzles that print the layer:
    // a nozzle that lays nothing here keeps its fan as it was.
    for (std::size_t j = 0; j < laying.size(); ++j) {
      if (!laying[j]) continue;
      const int c = static_cast<int>(j);
      if (raftChosen())
        gcode.writeFanCommand(c, layerNr == 0 ? 12.5 : layerNr == 1 ? 25 : 100);
      else if (layerNr > 0)
        gcode.writeFanCommand(c, layerNr == 1 ? 25 : layerNr == 2 ? 50 : 100);
    }
    return;
  }
  const int lowLimit = Profile::machineProfile.fan_speed_low_limit_value.value;
  const std::vector<bool>& used = gcode.usedCartridges;
  for (int j = 0; j < fanCount && static_cast<std::size_t>(j) < configs.size(); ++j) {
    // The fan of a nozzle the job never prints with stays off, as does one that is done.
    if (static_cast<std::size_t>(j) < used.size() && !used[static_cast<std::size_t>(j)]) continue;
    if (static_cast<std::size_t>(j) < laying.size() && !laying[static_cast<std::size_t>(j)] &&
        static_cast<std::size_t>(j) < lastLayers.size() && lastLayers[static_cast<std::size_t>(j)] < layerNr)
      continue;
    const ConfigSettings& c = configs[static_cast<std::size_t>(j)];
    int fan = fans[static_cast<std::size_t>(j)];
    // The fan comes up step by step until the layer where it runs at full speed.
    if (layerNr < c.fanFullOnLayerNr)
      fan = static_cast<int>(static_cast<std::uint32_t>(fan) * static_cast<std::uint32_t>(layerNr) /
                             static_cast<std::uint32_t>(c.fanFullOnLayerNr));
    if (fan != 0 && fan < lowLimit) fan = lowLimit;
    gcode.writeFanCommand(j, fan);
  }
}

bool FFFProcessor::raftChosen() const { return gcode.platformAdhesion == codeOf(AdhesionType::Raft); }

void FFFProcessor::writeRaftGCode(DataStorage& scene)
{
  if (!ready() || !mainWindow || !document) return;
  const ConfigSettings& c0 = configs.front();
  gcode.writeComment("Layer count: %d", layerCount);
  qCDebug(lcEngine, "writeGcode 1");
  maxObjectHeight = 0;
  gcode.preview.clear();
  if (engine::PreviewSink* sink = gcode.getPreviewSink()) sink->clear();

  const MachineData& machine = Profile::machineProfile;
  engine::GCodeLine line;
  const auto writePrimeLine = [&](int retractionSpeed) {
    line.clear();
    line.format("G1 F%d E%lf\n", retractionSpeed * 60, machine.raft_base_retraction_amount.value);
    gcode.writeText(line);
  };

  if (!raftPresent(c0)) {
    writePrimeLine(c0.retractionSpeed);
    qCDebug(lcEngine, "writeGcode 4");
    return;
  }
  qCDebug(lcEngine, "writeGcode 2");
  qCDebug(lcEngine, "writeGcode 3");

  const int a = settingsIndex(c0.adhesionExtruder);
  const ConfigSettings& r = configs[static_cast<std::size_t>(a)];
  const int surfaceLayers = r.raftSurfaceLayers;
  const int incline = r.raftInclineEnabled != 0 ? r.raftBaseLinewidth / 3 : 0;
  engine::GCodePathConfig baseConfig(r.raftBaseSpeed > 0 ? r.raftBaseSpeed : r.bottomLayerSpeed, r.raftBaseLinewidth,
                                     "RAFT", false);
  engine::GCodePathConfig interfaceConfig(r.raftInterfaceSpeed > 0 ? r.raftInterfaceSpeed : r.bottomLayerSpeed,
                                          r.raftInterfaceLinewidth, "RAFT", false);
  engine::GCodePathConfig surfaceConfig(r.raftSurfaceSpeed > 0 ? r.raftSurfaceSpeed : r.printSpeed,
                                        r.raftSurfaceLinewidth, "RAFT", false);
  const std::vector<int> flows = perCartridge(configs, &ConfigSettings::filamentFlow);
  const std::vector<int> travelSpeeds = perCartridge(configs, &ConfigSettings::moveSpeed);
  const std::vector<int> retractionDistances = perCartridge(configs, &ConfigSettings::retractionMinimalDistance);

  const int temperature = r.print_temperature;
  const std::size_t profileIndex = static_cast<std::size_t>(a);
  const double maximum =
      profileIndex < document->sliceProfiles.size()
          ? ProfileToConfig::raftTemperatureCeiling(document->sliceProfiles[profileIndex].print_temperature)
          : static_cast<double>(temperature);
  const bool hotMaterial = r.material == "PLA" || r.material == "ETC";
  const auto writeTemperature = [&](const char* command, int value) {
    line.clear();
    line.format("%s T%i S%d\n", command, a, value);
    gcode.writeText(line);
  };
  const auto writeLayerHeader = [&](const char* label, const char* name, int number) {
    gcode.startLaidBox();
    gcode.writeNewLine();
    if (number > 0) {
      gcode.writeComment("%s_%d", label, number);
      gcode.writeComment("%s_%d", name, number);
    } else {
      gcode.writeComment("%s", label);
      gcode.writeComment("%s", name);
    }
    writeLayerCounter(gcode, ++writtenLayerCount);
  };
  // Base layer: the outline, shrunk once more per surface layer when the raft's edges
  // incline, and its lines.
  {
    if (r.raftFanSpeed != 0) gcode.writeFanCommand(a, r.raftFanSpeed);
    writeLayerHeader("LAYER:-3", "RAFT BASE", 0);
    if (machine.raft_base_fan_control_enabled.value) gcode.writeFanCommand(a, 12.5);
    // The start code leaves the raft's nozzle to this wait under the raft's temperature
    // control, whatever the material: its first line follows at once.
    if (r.raftTemperatureControl != 0)
      writeTemperature("M109", cappedTemperature(temperature + (hotMaterial ? 30 : 20), maximum));
    gcode.markNozzleWaited(a);
    writePrimeLine(r.retractionSpeed);

    engine::GCodePlanner planner(gcode, travelSpeeds, retractionDistances, r.spiralizeMode != 0);
    planner.currentExtruder = a;
    gcode.setZ(r.raftBaseThickness);
    gcode.writeMove(IntPoint(gcode.headPosition.x, gcode.headPosition.y), r.moveSpeed, 0, false);
    gcode.setExtrusion(r.raftBaseThickness, r.filamentDiameter, flows, c0.wipeTowerFlow);

    const int shrink = (surfaceLayers + 1) * incline;
    planner.addPolygonsByOptimizer(scene.skirt, &baseConfig);
    planner.addPolygonsByOptimizer(scene.raftOutline.offset(-shrink), &baseConfig);
    const int regionShrink = r.raftInsetEnabled != 0 ? shrink + r.raftInsetOffset : shrink;
    const engine::Polygons region = scene.raftOutline.offset(-regionShrink);
    if (r.raftInsetEnabled != 0) planner.addPolygonsByOptimizer(region, &baseConfig);
    engine::Polygons lines;
    engine::generateLineInfill_vertical_offset(region, lines, r.raftBaseLinewidth, r.raftLineSpacing, r.infillOverlap,
                                               0, r.raftBaseLinewidth);
    planner.addPolygonsByOptimizer(lines, &baseConfig);

    if (machine.raft_base_pathLengthLimit_enabled.value && raftChosen()) {
      const double length = planner.writeGcode_extrusionPathLength(false, r.raftBaseThickness, true);
      diagnostic(lcEngine(), "raftPathLength = %f\n", length);
      raftPathTooShort = length < 780;
      diagnostic(lcEngine(), raftPathTooShort ? "raftPathLength limit (<780)\n" : "raftPathLength not limit (>=780)\n");
    } else {
      planner.writeGCode(false, r.raftBaseThickness, true);
      raftPathTooShort = false;
    }
    gcode.publishPreview();
  }

  // Interface layer: lines across the base, at 45 degrees under surface layers.
  {
    if (r.raftFanSpeed != 0) gcode.writeFanCommand(a, r.raftFanSpeed);
    writeLayerHeader("LAYER:-2", "RAFT INTERFACE", 0);
    if (machine.raft_base_fan_control_enabled.value) gcode.writeFanCommand(a, 25);
    if (r.raftTemperatureControl != 0) {
      const int rise = surfaceLayers < 1 ? 0 : surfaceLayers == 1 ? 10 : hotMaterial ? 13 : 10;
      writeTemperature("M104", cappedTemperature(temperature + rise, maximum));
    }
    engine::GCodePlanner planner(gcode, travelSpeeds, retractionDistances, r.spiralizeMode != 0);
    gcode.setZ(r.raftBaseThickness + r.raftInterfaceThickness);
    gcode.setExtrusion(r.raftInterfaceThickness, r.filamentDiameter, flows, c0.wipeTowerFlow);
    const engine::Polygons outline = scene.raftOutline.offset(-surfaceLayers * incline);
    planner.addPolygonsByOptimizer(outline, &surfaceConfig);
    engine::Polygons lines;
    engine::generateLineInfill(outline, lines, r.raftInterfaceLinewidth, r.raftInterfaceLineSpacing, r.infillOverlap,
                               surfaceLayers > 0 ? 45 : 90);
    planner.addPolygonsByOptimizer(lines, &interfaceConfig);
    planner.writeGCode(false, r.raftInterfaceThickness, false);
    gcode.publishPreview();
  }

  // Surface layers: each a quarter turn from the one below.
  for (int s = 1; s <= surfaceLayers; ++s) {
    writeLayerHeader("LAYER:-1", "RAFT SURFACE", s);
    if (machine.raft_base_fan_control_enabled.value) gcode.writeFanCommand(a, 50);
    int surfaceTemperature = temperature;
    if (r.raftTemperatureControl != 0 && surfaceLayers >= 2)
      surfaceTemperature = cappedTemperature(s == 1 ? temperature + 5 : temperature, maximum);
    writeTemperature("M104", surfaceTemperature);

    engine::GCodePlanner planner(gcode, travelSpeeds, retractionDistances, r.spiralizeMode != 0);
    gcode.setZ(r.raftBaseThickness + r.raftInterfaceThickness + r.raftSurfaceThickness * s);
    gcode.setExtrusion(r.raftSurfaceThickness, r.filamentDiameter, flows, c0.wipeTowerFlow);
    const engine::Polygons outline = scene.raftOutline.offset(-(surfaceLayers - s) * incline);
    planner.addPolygonsByOptimizer(outline, &baseConfig);
    engine::Polygons lines;
    engine::generateLineInfill(outline, lines, r.raftSurfaceLinewidth, r.raftSurfaceLineSpacing, r.infillOverlap,
                               90.0 * s);
    planner.addPolygonsByOptimizer(lines, &surfaceConfig);
    planner.writeGCode(false, r.raftInterfaceThickness, false);
    gcode.publishPreview();
  }
  qCDebug(lcEngine, "writeGcode 4");
}

void FFFProcessor::planCrystalInfill(DataStorage& scene)
{
  const bool anyCrystal = std::any_of(configs.begin(), configs.end(),
                                      [](const ConfigSettings& c) { return plansCrystalWalls(c.infillPattern); });
  if (!anyCrystal) {
    infillVoxels.clear();
    return;
  }
  const bool coloredLayer = mainWindow && document && mainWindow->coloredLayerSwitchOn();
  infillVoxels.resize(scene.volumes.size());
  std::size_t v = 0;
  for (Volume& volume : scene.volumes) {
    int c = settingsIndex(volume.cartridge());
    // In coloured-layer mode the layers of a model are printed by the cartridges of the
    // layer list, so a crystal pattern of any of them needs the plan.
    if (coloredLayer && !cutsCrystalLines(configs[static_cast<std::size_t>(c)].infillPattern)) {
      for (const ColoredLayer& entry : document->cartridgeLayerList) {
        const int k = settingsIndex(entry.cartIdx);
        if (cutsCrystalLines(configs[static_cast<std::size_t>(k)].infillPattern)) {
          c = k;
          break;
        }
      }
    }
    const ConfigSettings& cc = configs[static_cast<std::size_t>(c)];
    infillVoxels[v++].plan(&volume, cc.infillPattern, cc.sparseInfillLineDistance);
  }
}

void FFFProcessor::addVolumeLayerToGCode(engine::GCodePlanner& planner, PathConfigs& paths, int volumeIndex,
                                         int layerNr, std::vector<PairIndexInfo_Cartridge_WipeTower> cartridges)
{
  Volume* volume = storage ? storage->getVolume(volumeIndex) : nullptr;
  if (!volume || layerNr < 0 || static_cast<std::size_t>(layerNr) >= volume->layers.size()) return;
  SliceLayer& layer = volume->layers[static_cast<std::size_t>(layerNr)];
  const ConfigSettings& c0 = configs.front();

  const int c = layerCartridge(*volume, layerNr);
  const std::size_t k = static_cast<std::size_t>(c);
  const ConfigSettings& cc = configs[k];

  const bool changed = c != planner.currentExtruder;
  planner.currentExtruder = c;

  if (c0.wipeTowerEnabled != 0) {
    if (layerNr == 0) {
      if (firstWipeTowerPending || changed) {
        const int block = solubleSupport ? c0.supportExtruder : c;
        addWipeTower(planner, paths, 0, block, cartridges);
        addWipeTower(planner, paths, 0, block, cartridges);
        firstWipeTowerPending = false;
      }
    } else if (changed) {
      addWipeTower(planner, paths, layerNr, c, cartridges);
    }
  }

  if (c0.simpleMode != 0) {
    // Only the surface of the mesh: every edge of every outline and open line as its own
    // line, printed as outer wall.
    engine::Polygons segments;
    const auto addSegment = [&](const IntPoint& from, const IntPoint& to) { segments.add(ClipperLib::Path{from, to}); };
    for (const SliceLayerPart& part : layer.parts) {
      for (const ClipperLib::Path& polygon : part.outline.paths) {
        for (std::size_t p = 0; p + 1 < polygon.size(); ++p) addSegment(polygon[p], polygon[p + 1]);
        if (!polygon.empty()) addSegment(polygon.back(), polygon.front());
      }
    }
    for (const ClipperLib::Path& polyline : layer.openLines.paths) {
      for (std::size_t p = 0; p + 1 < polyline.size(); ++p) addSegment(polyline[p], polyline[p + 1]);
    }
    planner.addPolygonsByOptimizer(segments, &paths.inset0[k]);
    return;
  }

  // The writer forgets where its last move ended at every layer: parts are ordered from
  // no position at all.
  engine::PathOrderOptimizer partOrder(IntPoint(INT_MIN, INT_MIN));
  for (const SliceLayerPart& part : layer.parts)
    partOrder.addPolygon(firstPolygon(part.insets.empty() ? part.outline : part.insets.front()));
  partOrder.optimize();
  if (layer.parts.empty()) {
    planner.comb.reset();
    return;
  }

  for (const int partIndex : partOrder.order) {
    SliceLayerPart& part = layer.parts[static_cast<std::size_t>(partIndex)];
    if (cc.enableCombing != codeOf(CombingMode::Off)) {
      planner.comb = std::make_unique<engine::Comb>(part.combBoundary);
      planner.alwaysRetract = false;
    } else {
      planner.alwaysRetract = true;
    }
    // Made ahead for the window of layers around this one, or here.
    PartLines madeHere;
    const std::size_t window = static_cast<std::size_t>(layerNr - linesAheadFirst);
    const bool ahead =
        layerNr >= linesAheadFirst && window < linesAhead.size() &&
        static_cast<std::size_t>(volumeIndex) < linesAhead[window].size() &&
        static_cast<std::size_t>(partIndex) < linesAhead[window][static_cast<std::size_t>(volumeIndex)].size();
    PartLines& lines =
        ahead ? linesAhead[window][static_cast<std::size_t>(volumeIndex)][static_cast<std::size_t>(partIndex)]
              : madeHere;
    if (!ahead) lines = makePartLines(volumeIndex, layerNr, c, part, true);
    if (!lines.infillMade) lines.infill = makePartLines(volumeIndex, layerNr, c, part, true).infill;

    const auto walls = [&]() {
      if (cc.insetCount <= 0) return;
      if (c0.spiralizeMode != 0 && layerNr == cc.downSkinCount && !part.insets.empty())
        planner.addPolygonsByOptimizer(part.insets.front(), &paths.insetX[k]);
      for (std::size_t inset = part.insets.size(); inset-- > 0;) {
        if (inset > 0) {
          planner.addPolygonsByOptimizer(part.insets[inset], &paths.insetX[k]);
          continue;
        }
        planner.addPolygonsByOptimizer(part.insets[0], &paths.inset0[k]);
        if (c0.skinOutline != 0 && !part.skinOutline.empty())
          planner.addPolygonsByOptimizer(lines.skinOutline, &paths.inset0[k]);
      }
    };
    const auto infill = [&]() {
      if (cc.sparseInfillLineDistance <= 0) return;
      planner.addPolygonsByOptimizer(lines.infill, &paths.infill[k]);
    };

    if (cc.infillBeforeWall != 0) {
      if (cc.retractionWithComb != 0) planner.retractWhenCombing = false;
      infill();
      if (cc.retractionWithComb != 0) planner.retractWhenCombing = true;
      walls();
    } else {
      if (cc.retractionWithComb != 0) planner.retractWhenCombing = true;
      walls();
      if (cc.retractionWithComb != 0) planner.retractWhenCombing = false;
      infill();
    }

    if (c0.enableCombing == codeOf(CombingMode::NoSkin)) {
      planner.comb.reset();
      planner.alwaysRetract = true;
    }
    planner.addPolygonsByOptimizer(lines.skin, &paths.skin[k]);

    if (!(c0.spiralizeMode != 0 && cc.downSkinCount <= layerNr)) planner.moveInsideCombBoundary(2 * cc.extrusionWidth);
  }
  planner.comb.reset();
}

int FFFProcessor::layerCartridge(const Volume& volume, int layerNr) const
{
  int c = volume.cartridge();
  if (document && coloredLayers)
    c = EngineHost::getCartIndexFromCartridgeLayerList(document->cartridgeLayerList, layerNr);
  return settingsIndex(c);
}

FFFProcessor::PartLines FFFProcessor::makePartLines(int volumeIndex, int layerNr, int cartridge,
                                                    const SliceLayerPart& part, bool crystalToo)
{
  PartLines lines;
  const ConfigSettings& c0 = configs.front();
  const ConfigSettings& cc = configs[static_cast<std::size_t>(cartridge)];
  const int width = layerNr == 0 ? cc.layer0extrusionWidth : cc.extrusionWidth;
  const double angle = layerAngle(layerNr);

  if (c0.skinOutline != 0 && !part.skinOutline.empty())
    lines.skinOutline = part.skinOutline.offset(static_cast<int>(cc.extrusionWidth * -0.5));

  const int spacing = cc.sparseInfillLineDistance;
  const bool crystal =
      cc.infillPattern == codeOf(InfillPattern::CrystalI) || cc.infillPattern == codeOf(InfillPattern::CrystalII);
  lines.infillMade = crystalToo || !crystal;
  if (spacing > 0 && lines.infillMade) {
    switch (cc.infillPattern) {
      case codeOf(InfillPattern::Automatic):
        engine::generateAutomaticInfill(part.sparseOutline, lines.infill, width, spacing, cc.infillOverlap, angle);
        break;
      case codeOf(InfillPattern::Grid):
        engine::generateGridInfill(part.sparseOutline, lines.infill, width, spacing, cc.infillOverlap, angle);
        break;
      case codeOf(InfillPattern::Lines):
        engine::generateLineInfill(part.sparseOutline, lines.infill, width, spacing, cc.infillOverlap, angle);
        break;
      case codeOf(InfillPattern::Concentric):
        engine::generateConcentricInfill(part.sparseOutline, lines.infill, spacing);
        break;
      case codeOf(InfillPattern::CrystalI):
      case codeOf(InfillPattern::CrystalII):
        if (static_cast<std::size_t>(volumeIndex) < infillVoxels.size()) {
          const double top = (layerNr * c0.layerThickness + c0.initialLayerThickness) * 0.001;
          infillVoxels[static_cast<std::size_t>(volumeIndex)].generateInfill(part.sparseOutline, lines.infill, width,
                                                                             cc.infillOverlap, top);
        }
        break;
      default:
        // Other patterns plan no sparse lines; the look-ahead crystal patterns plan walls
        // that no layer cuts.
        break;
    }
  }

  for (std::size_t j = 0; j < part.skinParts.size(); ++j) {
    const int bridge = j < part.bridgeAngles.size() ? part.bridgeAngles[j] : -1;
    if (cc.skinType == codeOf(SkinType::Lines))
      engine::generateLineInfill(part.skinParts[j], lines.skin, width, width, cc.infillOverlap,
                                 bridge >= 0 ? bridge : angle);
    else if (cc.skinType == codeOf(SkinType::Concentric))
      engine::generateConcentricInfill(part.skinParts[j], lines.skin, width);
  }
  return lines;
}

void FFFProcessor::reserveLinesAhead(int first, int end)
{
  const std::size_t layers = static_cast<std::size_t>(std::max(end - first, 0));
  linesAheadFirst = first;
  linesAhead.assign(layers, {});
  linesAheadMade.assign(layers, 0);
}

void FFFProcessor::makeLayerLinesAhead(int layerNr)
{
  const std::size_t w = static_cast<std::size_t>(layerNr - linesAheadFirst);
  if (layerNr < linesAheadFirst || w >= linesAhead.size() || linesAheadMade[w]) return;
  linesAheadMade[w] = 1;
  if (!storage || configs.front().simpleMode != 0) return;
  std::vector<std::vector<PartLines>>& layer = linesAhead[w];
  layer.resize(storage->volumes.size());
  std::size_t v = 0;
  for (const Volume& volume : storage->volumes) {
    if (static_cast<std::size_t>(layerNr) < volume.layers.size()) {
      const int cartridge = layerCartridge(volume, layerNr);
      for (const SliceLayerPart& part : volume.layers[static_cast<std::size_t>(layerNr)].parts)
        layer[v].push_back(makePartLines(static_cast<int>(v), layerNr, cartridge, part, false));
    }
    ++v;
  }
}

int FFFProcessor::supportCartridge(int layerNr, bool* soluble) const
{
  int c = configs.front().supportExtruder;
  if (document && coloredLayers)
    c = EngineHost::getCartIndexFromCartridgeLayerList(document->cartridgeLayerList, layerNr);
  if (c < 0) return -1;
  c = settingsIndex(c);
  // Soluble support does not stick to the bed: its first layer is printed with the
  // other cartridge.
  if (layerNr == 0 && isSolubleSupportMaterial(configs[static_cast<std::size_t>(c)].material)) {
    c = settingsIndex(otherCartridge(c));
    *soluble = true;
  }
  return c;
}

void FFFProcessor::addSupportToGCode(engine::GCodePlanner& planner, PathConfigs& paths, int layerNr,
                                     std::vector<PairIndexInfo_Cartridge_WipeTower> cartridges)
{
  if (!ready() || !storage->supportStorage.generated) return;
  const ConfigSettings& c0 = configs.front();
  const int c = supportCartridge(layerNr, &solubleSupport);
  if (c < 0) return;
  const bool changed = c != planner.currentExtruder;
  planner.currentExtruder = c;

  if (c0.wipeTowerEnabled != 0) {
    if (layerNr == 0) {
      addWipeTower(planner, paths, 0, c, cartridges);
      addWipeTower(planner, paths, 0, c, cartridges);
    } else if (changed) {
      addWipeTower(planner, paths, layerNr, c, cartridges);
    }
  }

  if (layerNr < 0 || static_cast<std::size_t>(layerNr) >= storage->supportLayers.size()) return;
  std::vector<SupportLayerPart> parts = storage->supportLayers[static_cast<std::size_t>(layerNr)].parts;
  engine::PathOrderOptimizer partOrder(planner.startPosition);
  for (const SupportLayerPart& part : parts) partOrder.addPolygon(firstPolygon(part.outline));
  partOrder.optimize();

  const double lineAngle = layerNr % 2 == 0 ? 90 : 0;
  const double skinAngle = layerAngle(layerNr);
  const ConfigSettings& s = configs[static_cast<std::size_t>(c)];
  const int width = s.extrusionWidth;
  const int overlap = s.infillOverlap;
  for (const int partIndex : partOrder.order) {
    SupportLayerPart& part = parts[static_cast<std::size_t>(partIndex)];
    const engine::Polygons& region = s.supportInterfaceEnabled != 0 ? part.sparseOutline : part.outline;

    engine::Polygons lines;
    const int distance = s.supportLineDistance;
    if (distance > 0) {
      switch (s.supportType) {
        case codeOf(SupportType::Grid):
          if (distance > 4 * width) {
            engine::generateLineInfill(region, lines, width, 2 * distance, overlap, 0);
            engine::generateLineInfill(region, lines, width, 2 * distance, overlap, 90);
          } else {
            engine::generateLineInfill(region, lines, width, distance, overlap, lineAngle);
          }
          break;
        case codeOf(SupportType::Lines):
          if (layerNr == 0) {
            // A denser first layer holds the support on the bed.
            engine::generateLineInfill(region, lines, width, distance, overlap + 150, 0);
            engine::generateLineInfill(region, lines, width, distance, overlap + 150, 90);
          } else {
            engine::generateLineInfill(region, lines, width, distance, overlap, 0);
          }
          break;
        case codeOf(SupportType::StripPartitioned):
          TROV::NEWSupport::addSupportLines(region, lines, distance, width, overlap, layerNr, newSupportOriginX,
                                            newSupportOriginY, newSupportStripSpacing);
          break;
        default:
          // Support types without a line generator here plan no support lines.
          break;
      }
    }

    planner.forceRetraction = true;
    if (s.enableCombing != codeOf(CombingMode::Off)) planner.comb = std::make_unique<engine::Comb>(part.outline);
    if (s.supportType == codeOf(SupportType::Grid)) planner.addPolygonsByOptimizer(part.sparseOutline, &paths.support);
    planner.addPolygonsByOptimizer(lines, &paths.support);

    if (s.supportInterfaceEnabled != 0) {
      engine::Polygons interfaceLines;
      if (layerNr < c0.supportInterfaceCount) {
        if (s.supportInterfacePattern == codeOf(SupportInterfacePattern::Lines))
          engine::generateLineInfill(part.outline, interfaceLines, width, width, overlap, lineAngle);
        else if (s.supportInterfacePattern == codeOf(SupportInterfacePattern::Concentric))
          engine::generateConcentricInfill(part.outline, interfaceLines, width);
      } else {
        for (std::size_t j = 0; j < part.skinParts.size(); ++j) {
          const int bridge = j < part.bridgeAngles.size() ? part.bridgeAngles[j] : -1;
          if (s.supportInterfacePattern == codeOf(SupportInterfacePattern::Lines))
            engine::generateLineInfill(part.skinParts[j], interfaceLines, width, width, overlap,
                                       bridge >= 0 ? bridge : skinAngle);
          else if (s.supportInterfacePattern == codeOf(SupportInterfacePattern::Concentric))
            engine::generateConcentricInfill(part.skinParts[j], interfaceLines, width);
        }
      }
      planner.addPolygonsByOptimizer(interfaceLines, &paths.supportSkin);
      if (!(c0.spiralizeMode != 0 && s.supportInterfaceCount <= layerNr))
        planner.moveInsideCombBoundary(2 * s.extrusionWidth);
    }
    planner.comb.reset();
  }
}

void FFFProcessor::addWipeTower(engine::GCodePlanner& planner, PathConfigs& paths, int layerNr, int cartridge,
                                std::vector<PairIndexInfo_Cartridge_WipeTower> cartridges)
{
  if (!ready()) return;
  const ConfigSettings& c0 = configs.front();
  if (c0.wipeTowerEnabled == 0 || c0.wipeTowerOuterSize < 1) return;
  if (c0.raftFanSpeed != 0) planner.fanCommandsBefore.emplace_back(c0.adhesionExtruder, c0.raftFanSpeed);

  const int d = cartridge == engine::GCodeExport::NO_CARTRIDGE ? 0 : cartridge;
  engine::Polygons region;
  if (d >= 0 && static_cast<std::size_t>(d) < cartridges.size() && layerNr >= 0 &&
      static_cast<std::size_t>(layerNr) < storage->wipeTowerLayers.size()) {
    const WipeTowerLayer& tower = storage->wipeTowerLayers[static_cast<std::size_t>(layerNr)];
    const int set = cartridges[static_cast<std::size_t>(d)].wipeTowerIndex;
    if (set == 0)
      region = tower.outerRing;
    else if (set == 1)
      region = tower.innerCore;
  }
  planner.addPolygonsByOptimizer(region, &paths.wipeTower);

  const ConfigSettings& cd = settingsOf(d);
  const int width = cd.extrusionWidth;
  const double angle = layerAngle(layerNr);
  int spacing = width;
  if (layerNr > 6) {
    // Solid up to layer 6, then ten percentage points thinner per layer down to the
    // configured density.
    const int fill = 170 - 10 * layerNr;
    // At a configured density of 0 % the percentage reaches 0; from there the configured
    // (empty) fill applies instead of a division by zero.
    if (wipeTowerFillKnown && fill > 0 && fill >= wipeTowerDensity) {
      spacing = wipeTowerLineSpacing(wipeTowerLineWidth, fill);
    } else {
      spacing = c0.wipeTowerLineDistance;
    }
  }
  engine::Polygons lines;
  engine::generateLineInfill(region, lines, width, spacing, cd.infillOverlap, angle);
  planner.addPolygonsByOptimizer(lines, &paths.wipeTower);
}
