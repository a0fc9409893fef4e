#pragma once

#include "common/Cartridge.h"
#include "engine/InfillVoxel.h"
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodePathConfig.h"
#include "engine/gcode/PairIndexInfo_Cartridge_WipeTower.h"
#include "profile/ConfigSettings.h"
#include "engine/SupportEditor.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class Volume;
struct SliceLayerPart;

class DataStorage;
class EngineHost;
class SkirtRings;
class TaskAlongside;
class JobDocument;
namespace engine {
class GCodePlanner;
}

// The slicing engine: takes the engine settings of every cartridge and runs the slicing
// stages over the scene in a fixed order, from placing the models on the bed through the
// walls, skins and sparse regions of every layer to the wipe tower, skirt and raft. The
// window that holds it gives it mainWindow and storage. Everything runs on the
// user-interface thread; the long stages show a modal progress dialog whose Cancel stops
// them after the current layer.
class SliceProfileForCommon;

class FFFProcessor : public QObject {
  Q_OBJECT

public:
  explicit FFFProcessor(QObject* parent = nullptr);
  ~FFFProcessor() override;

  // Takes a copy of every cartridge's settings (one record per cartridge of the printer
  // model) and builds the path configurations and the G-code writer's settings from
  // them. False, with a message and nothing changed, when the settings or the common
  // profile name a support or adhesion cartridge that the list does not hold.
  bool setConfig(std::vector<ConfigSettings>& newConfigs);
  // Runs the stages; with supportEditOnly only the placement and the support grid. False
  // when a stage was cancelled or failed.
  bool processing(bool supportEditOnly);

  // Why a scene cannot be printed, whatever its layers turn out to be.
  enum class SceneFit {
    Fits,
    TooTall,        // its top, raised by the raft, lies above the printable height
    LargerThanBed,  // wider or deeper than the bed
    BesideBed,      // nowhere over the bed
  };
  // Where the scene's models will stand once positioning has placed them, against the
  // printer of the settings c (cartridge 0's): bed, printable height and raft. Reads the
  // models where they are now; an empty scene fits.
  static SceneFit sceneFit(const ConfigSettings& c, const DataStorage& scene);
  // sceneFit for the scene and settings taken; when the scene does not fit, shows its
  // message, takes the window back to its edit view and returns false. processing asks
  // first, so that nothing that grows with the scene's size (the support grid, the
  // layers) is built for a scene that cannot be printed; the window may ask before it
  // starts a slice.
  bool checkSceneFits();
  // Moves every model to its print position (the configured object position and sink).
  void positioning();
  // Cuts every model into layers of islands; false when cancelled.
  bool slicing();

  // Region stages, in the order processing runs them.
  // Rebuilds the support grid when the scene or the support settings changed.
  void generatingSupportDataStructure();
  // The support area of every layer, split into islands.
  void generatingSupportLayers();
  // Raises every layer's print height by the raft.
  void applyingRaftThickness();
  // Walls of layer 0 of every model and of the first support layer.
  void generatingInsetFirstLayer();
  // Walls of every further layer; with thinCheck, sets thinPartFound when a part has
  // outline that its first wall does not cover. False when cancelled.
  bool generatingInset(bool thinCheck);
  // Skin and sparse regions of every layer of the models and the support. False when
  // cancelled.
  bool generatingSkinAndSparse();
  // The wipe tower of every layer beside the models, when it is on.
  void generatingWipeTower();
  // The skirt (or brim) and, with a raft, the raft outline; then the check that they and
  // everything printed lie on the bed. False when something leaves it; offPlate then
  // says what.
  bool generatingSkirtRaft();

  // What of a job reaches past the plate: the models themselves, or what is printed
  // around them as settings make it.
  enum class OffPlate { Nothing, Models, Skirt, Brim, Raft, Support, WipeTower };
  OffPlate offPlate = OffPlate::Nothing;  // found by the last generatingSkirtRaft
  // The message for what reaches past the plate though the models lie on it: it names
  // the settings that make it as large or place it there, with their values in common,
  // the job's shared values. Empty for Nothing and Models.
  static QString offPlateMessage(OffPlate what, const SliceProfileForCommon& common);

  EngineHost* mainWindow = nullptr;     // the holding window; parent of every dialog shown
  JobDocument* document = nullptr;      // the job: profiles, layer lists and the slice's results
  int maxObjectHeight = 0;              // scene height minus the object sink, micrometres
  DataStorage* storage = nullptr;       // the scene
  int layerCount = 0;                   // layers of the tallest model, set by slicing
  int writtenLayerCount = 0;            // running layer number of the G-code, raft layers included
  std::vector<ConfigSettings> configs;  // engine settings, one per cartridge
  bool lastCenterIsZero = false;        // machineCenterIsZero of the last setConfig
  engine::GCodeExport gcode;            // the G-code writer
  // How every kind of path is printed. setConfig builds them from the settings; each
  // layer plans with a copy of its own, so that layers can be planned side by side.
  struct PathConfigs {
    std::vector<engine::GCodePathConfig> skirt;   // per cartridge, "SKIRT"
    std::vector<engine::GCodePathConfig> inset0;  // per cartridge, "WALL-OUTER"
    std::vector<engine::GCodePathConfig> insetX;  // per cartridge, "WALL-INNER"
    std::vector<engine::GCodePathConfig> infill;  // per cartridge, "FILL"
    std::vector<engine::GCodePathConfig> skin;    // per cartridge, "SKIN"
    engine::GCodePathConfig support;              // "SUPPORT"
    engine::GCodePathConfig supportSkin;          // "SUPPORT_SKIN"
    engine::GCodePathConfig wipeTower;            // "WIPE_TOWER"
  };
  PathConfigs pathConfigs;                                 // as setConfig built them
  std::vector<std::pair<int, int>> volumeOrder;            // (cartridge, volume index) per volume
  std::vector<std::pair<int, int>> volumeOrderAscending;   // volumeOrder by cartridge, ascending
  std::vector<std::pair<int, int>> volumeOrderDescending;  // volumeOrder by cartridge, descending
  SupportEditor supportEditor;                             // the support brush
  double shiftX = 0;                                       // translation positioning subtracted from every vertex, mm
  double shiftY = 0;
  double shiftZ = 0;
  // The wipe tower's thinning fill, from the first cartridge's profile with the common
  // values in force laid over it, as setConfig found them: its density in percent and line
  // width in millimetres; wipeTowerFillKnown false when there was no profile.
  bool wipeTowerFillKnown = false;
  double wipeTowerDensity = 0;
  double wipeTowerLineWidth = 0;
  bool supportSettingsChanged = true;  // the support cartridge's support settings changed
  bool thinPartFound = false;          // a part too thin for its walls was found
  bool overhangFound = false;          // the support grid reports an unsupported overhang
  bool raftPathTooShort = false;       // set by the raft G-code
  bool solubleSupport = false;         // support is printed in PVA or PVA+
  bool ownGCodeFile = false;           // a read G-code file carries this program's header
  bool profileBlockFound = false;      // a read G-code file holds a cartridge profile block
  bool profileBlockMissing = false;    // its first lines held no such block
  bool skirtWritten = false;           // the skirt of the current G-code file is written
  int newSupportOriginX = 0;           // strip-partitioned support state, micrometres
  int newSupportOriginY = 0;
  int newSupportStripSpacing = 0;
  QString finalGCodePath;                    // temporary file: header, start code, body, end code
  QString incompleteGCodePath;               // temporary file that receives the layer bodies
  std::vector<double> filamentPerCartridge;  // filament length per cartridge of the last G-code, mm
  std::vector<double> massPerCartridge;      // filament mass per cartridge of the last G-code, g
  // Densities in g/mm³, in the order of MATERIAL_DENSITIES: PLA, ABS, WOOD, PETG, HIPS,
  // FLEXIBLE, PVA, PVA+.
  std::array<double, 8> materialDensity = materialDensities();
  bool firstWipeTowerPending = false;     // no wipe-tower block written yet in this G-code file
  bool modelPathPlanned = false;          // a wall, skin or fill of a model was planned in this G-code file
  std::vector<InfillVoxel> infillVoxels;  // crystal infill, one per model in scene order; empty when unused
  bool coloredLayers = false;  // the window's coloured-layer switch as the G-code file began; layer planning reads this
  int layerPlansMade = 0;      // layer plans the last G-code file needed; more than its layers when guesses failed
  // Set by a caller that writes the G-code right after processing. On several threads
  // processing then leaves the skin and sparse regions to writeGCode, which makes them
  // while it writes: the threads that plan its layers make them between plans, so that
  // the writer, serial, starts early and every core stays busy.
  bool skinsBesideGCode = false;

  // The lines of a model part that do not depend on where the nozzle stands: its sparse
  // infill, its skin and the wall around its skin. The layer loop makes them once per
  // layer of the window it plans, when it first plans the layer, and keeps them for the
  // plans made again from another start.
  struct PartLines {
    engine::Polygons infill;
    engine::Polygons skin;
    engine::Polygons skinOutline;
    bool infillMade = false;  // crystal infill is made in the layer loop: its grid is not shared
  };
  std::vector<std::vector<std::vector<PartLines>>> linesAhead;  // per layer of the window, per model, per part
  int linesAheadFirst = 0;                                      // the window's first layer
  std::vector<char> linesAheadMade;                             // per layer of the window: its lines are made

  // --- G-code of a processed scene (FFFProcessorGCode.cpp, FFFProcessorFinalFile.cpp) ---
  // Writes the raft and every layer into the writer's open output, making meanwhile the skin
  // and sparse regions that processing left to it (skinsBesideGCode). False when the user
  // cancelled (the output is then closed), nothing could be written, or the scene holds
  // models of which nothing is printed: no wall, skin or fill line (with a message; the
  // output is closed).
  bool writeGCode(DataStorage& scene);
  // The layer-count comment, the prime line and, with a raft, the raft layers.
  void writeRaftGCode(DataStorage& scene);
  // Plans one layer of one model, with the wipe-tower blocks its cartridge change needs.
  void addVolumeLayerToGCode(engine::GCodePlanner& planner, PathConfigs& paths, int volumeIndex, int layerNr,
                             std::vector<PairIndexInfo_Cartridge_WipeTower> cartridges);
  // The cartridge settings index a model's layer is printed with.
  int layerCartridge(const Volume& volume, int layerNr) const;
  // The lines of one part of a model's layer printed with the cartridge settings index
  // (infill only when crystalToo or it is not crystal infill, which only the layer loop
  // may make).
  PartLines makePartLines(int volumeIndex, int layerNr, int cartridge, const SliceLayerPart& part, bool crystalToo);
  // Makes linesAhead a window of empty layers, from first up to end.
  void reserveLinesAhead(int first, int end);
  // Makes the lines of one layer of the window, unless made already; nothing for a layer
  // outside it. Threads may make different layers at once.
  void makeLayerLinesAhead(int layerNr);
  // The cartridge settings index that lays the support of a layer, -1 for none; soluble
  // set when a soluble support's first layer is laid by the other cartridge instead.
  int supportCartridge(int layerNr, bool* soluble) const;
  // Plans the support of one layer.
  void addSupportToGCode(engine::GCodePlanner& planner, PathConfigs& paths, int layerNr,
                         std::vector<PairIndexInfo_Cartridge_WipeTower> cartridges);
  // The spacing of a wipe-tower block's fill lines above layer 6, micrometres: lines of
  // lineWidth millimetres at fill percent. NaN or too wide for an int gives the largest
  // int, a negative width 0 (no lines).
  static int wipeTowerLineSpacing(double lineWidth, int fill);
  // Plans one wipe-tower block of the layer for the cartridge.
  void addWipeTower(engine::GCodePlanner& planner, PathConfigs& paths, int layerNr, int cartridge,
                    std::vector<PairIndexInfo_Cartridge_WipeTower> cartridges);
  // Writes the final file: header block, start code, the layer body, end code. False,
  // with a message, when a file cannot be read or written completely.
  bool writeStartEndCode();

  // --- G-code files read back, and scene edits that drop the preview (FFFProcessorGCodeFile.cpp) ---
  // Reads the G-code file at path (UTF-8) for the preview: the writer's preview sink gets
  // one layer per layer of the file, the window the facts of its header block, the scene
  // box the extent of its extruded paths. False, with nothing changed, when the file
  // cannot be opened.
  bool loadPathfromGCode(const char* path);
  // Splits line in place at the delimiters when it begins with key: (true, the pieces
  // then one null pointer), else (false, nothing).
  static std::pair<bool, std::vector<char*>> parserGcodeCommand(char* line, const char* key, const char* delimiters);
  // Removes the model at index (nothing for an index outside the scene) or every model;
  // the written G-code and its preview no longer match the scene and are dropped.
  void deleteVolume(int index);
  void deleteVolumeAll();

  // Shows the translated message key in the message dialog, or on standard error when
  // no window can be shown.
  void showMessage(const char* key);
  // Tells why the settings name a cartridge the printer lacks: the cartridge index the
  // shared values hold, by name, value and where to mend it, when one is the cause.
  void refuseMissingCartridge();
  // Frees what the stages built for the scene (layers, support grid and layers, wipe
  // tower, crystal infill) and marks the scene changed, so the next slice starts afresh:
  // after a slice that ran out of memory half-way.
  void releaseSliceData();

  // The cartridge whose settings give the support's and the wipe tower's lines, and the
  // one that prints the skirt, brim or raft: as the conversion settled them in the
  // first settings record (the first cartridge where nothing prints support or adhesion,
  // or the model has one cartridge), never the common profile's stored choice, which may
  // be hidden or name a cartridge this model lacks. -1 before any settings.
  int commonSupportCartridge() const;
  int adhesionCartridge() const;

signals:
  // The layer index a long stage has reached.
  void updateProgressValue(int value);

private:
  // A scene and settings to work on: storage is set and setConfig has taken settings.
  bool ready() const { return storage && !configs.empty(); }
  // The steps of generatingSupportDataStructure, so that processing can slice while the
  // grid is built. beginSupportGrid: whether the grid must be rebuilt, and then the
  // scene's boxes refreshed; buildSupportGrid lays out the cells, files the faces and
  // settles the cells, on the calling thread alone when aside is set, and returns the
  // seconds it took (it only reads the models, as slicing does); finishSupportGrid
  // reports them as the grid's time and marks the grid current.
  bool beginSupportGrid();
  double buildSupportGrid(bool aside);
  void finishSupportGrid(double buildSeconds);
  // The walls of layer 0: generatingInsetFirstLayer without its report.
  void insetFirstLayer();
  // generatingInset; with firstLayerToo layer 0's walls are made among the other layers'
  // and reported first.
  bool insetLayers(bool thinCheck, bool firstLayerToo);
  // slicing without its report.
  bool sliceModels();
  // A cartridge index that has settings: the index itself, or 0 for one the list does
  // not hold (processing and setConfig refuse such settings before any G-code is written).
  int settingsIndex(int cartridge) const;
  // The settings of cartridge k; those of cartridge 0 when the index holds no settings.
  const ConfigSettings& settingsOf(int cartridge) const;
  // The cartridge whose settings the support of layer layerNr uses.
  int supportCartridgeOfLayer(int layerNr) const;
  // The settings of each layer's support cartridge, looked up before a parallel loop so
  // that no thread of the loop asks the window.
  std::vector<const ConfigSettings*> supportSettingsByLayer() const;
  // The skirt's rings, grown beside the wall stage's layers by processing, which then
  // hands them to the skirt stage; null otherwise.
  std::unique_ptr<SkirtRings> skirtAhead;
  // processing left every layer's skin and sparse regions to writeGCode (see
  // skinsBesideGCode), which has not made them yet.
  bool skinsLeftToGCode = false;
  // The skin and sparse regions of layer i of every model and of the support, with the
  // support settings of supportSettingsByLayer. Touches only layer i's results.
  void skinsOfLayer(int i, const std::vector<const ConfigSettings*>& supportSettings);
  // Whether every cartridge the models and the layer-change list name has settings;
  // shows the message when not.
  bool cartridgesExist();
  // Plans the crystal infill of every model whose cartridge uses a crystal pattern, once
  // per job before its first layer; frees the plans when no cartridge uses one.
  void planCrystalInfill(DataStorage& scene);
  // Whether the job's adhesion in force, the common choice setConfig took, is a raft
  // (which prints no raft when its thicknesses are 0; raftPresent tells that). A
  // cartridge's own stored choice may be older than the job's.
  bool raftChosen() const;

  // Steps of writeGCode for one layer, in the order it runs them.
  // The path configurations of the layer: its line widths, and speeds that ramp up from
  // the bottom layer speed over the first layers.
  PathConfigs layerPathConfigs(int layerNr) const;
  // The layer's print height, raised by the raft and its air gap, micrometres.
  int layerZ(int layerNr, bool raft) const;
  // Which wipe-tower region each cartridge prints its blocks on: the outer ring for the
  // outer cartridge, the inner core for the others (all the outer ring without a tower
  // or a second cartridge).
  std::vector<PairIndexInfo_Cartridge_WipeTower> wipeTowerPairs(int cartridgeCount) const;
  // Layer 0: orders the models by cartridge and sets extruder, the cartridge current
  // before layer 0, to the one that starts, so that the first layer changes cartridge
  // least. True when the models go in ascending order.
  bool chooseStartOrder(int& extruder, const DataStorage& scene, bool supportPrinted, bool coloredLayer);
  // Whether the planned layer holds a wall, skin or fill line of a model.
  static bool plansModelPath(const engine::GCodePlanner& planner, const PathConfigs& paths);
  // Plans the skirt once per file, entered at the point nearest to the nozzle.
  void addSkirtToGCode(engine::GCodePlanner& planner, PathConfigs& paths, const DataStorage& scene);
  // The fan speed of every cartridge, in percent, for the planner's speed factor.
  std::vector<int> layerFanSpeeds(int extrudeSpeedFactor) const;
  // The layer's comments, its running number and, in coloured-layer mode, a pause.
  void writeLayerHeader(int layerNr, bool coloredLayer);
  // Path times of the planned layer for the preheat planning, with their comments when a
  // cartridge preheats.
  void planPreheat(engine::GCodePlanner& planner, bool liftHead, int layerThickness, int layerNr);
  // The layer's fan commands: for the first fanCount cartridges of those the job prints
  // with, or where the printer model steps its fans, for those that lay lines on the layer
  // (laying, one flag per cartridge).
  void writeFanCommands(int layerNr, const std::vector<int>& fans, int fanCount, const std::vector<bool>& laying);
  // Per cartridge: whether the job lays anything with it, the window's list of the
  // cartridges it uses without the support's where the models need no support.
  std::vector<bool> jobCartridges(const DataStorage& scene) const;
  // Per cartridge: whether the planned layer lays a line with it.
  static std::vector<bool> layingCartridges(const engine::GCodePlanner& planner, int cartridgeCount);
  // Per cartridge: whether it has a model layer or a support part to lay on the layer
  // (a block of the wipe tower comes with them), before any layer is planned. The lines a
  // plan finally lays may be fewer; nothing is told for a layer outside the model layers.
  std::vector<bool> layerCartridges(int layerNr, int cartridgeCount, bool supportPrinted) const;
  // Per cartridge: the last model layer it has something to lay on, -1 for none.
  std::vector<int> lastLayers;
};
