#pragma once

#include "model/Polygons.h"
#include "engine/gcode/Comb.h"
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodePath.h"
#include "engine/gcode/GCodePathConfig.h"
#include "engine/gcode/PathOrderOptimizer.h"
#include "engine/gcode/PathPrintTimeInfo_accumulated.h"

#include <polyclipping/clipper.hpp>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// Collects the moves of one layer before any G-code of it is written: travels are
// routed inside the current part by the comb and marked for retraction, polygon sets are
// visited in the order the path order optimizer chooses. Then the layer is slowed down
// to its minimal layer time and written through the G-code writer, with tool-change
// temperatures and the preheat command of an idle cartridge. Micrometres, mm/s, seconds.
//
// One planner lives for one layer: construct, add, forceMinimalLayerTime, write.
class GCodePlanner {
public:
  GCodePlanner(GCodeExport& gcode, const std::vector<int>& travelSpeeds,
               const std::vector<int>& retractionMinimalDistances, bool spiralize);
  // A planner for a layer that starts with the nozzle at start and the cartridge
  // extruder current, whatever the writer holds now: the layer can be planned while the
  // writer is still busy with the one before.
  GCodePlanner(GCodeExport& gcode, const std::vector<int>& travelSpeeds,
               const std::vector<int>& retractionMinimalDistances, bool spiralize, ClipperLib::IntPoint start,
               int extruder);
  GCodePlanner(const GCodePlanner&) = delete;
  GCodePlanner& operator=(const GCodePlanner&) = delete;

  // --- path selection ------------------------------------------------------------
  GCodePath* getLatestPathWithConfig(GCodePathConfig* config);
  GCodePath* getLatestPathWithConfigAndUserExtruder(GCodePathConfig* config, int extruder);
  void forceNewPathStart();

  // --- adding moves --------------------------------------------------------------
  void addTravel(ClipperLib::IntPoint p);
  void addTravelWithUserExtruder(ClipperLib::IntPoint p, int extruder);
  void addExtrusionMove(ClipperLib::IntPoint p, GCodePathConfig* config);
  void addExtrusionMoveWithUserExturder(ClipperLib::IntPoint p, GCodePathConfig* config, int extruder);
  // Travels back inside the comb boundary when the last position lies outside it.
  void moveInsideCombBoundary(int distance);
  void addPolygon(ConstPolygonRef polygon, int startIndex, GCodePathConfig* config);
  void addPolygonWithUserExtruder(ConstPolygonRef polygon, int startIndex, GCodePathConfig* config, int extruder);
  void addPolygonsByOptimizer(const Polygons& polygons, GCodePathConfig* config);
  void addPolygonsByOptimizerWithUserExtruder(const Polygons& polygons, GCodePathConfig* config, int extruder);
  void addPolygonsByOptimizer_insetToinfill_filteredTheta(const Polygons& polygons, GCodePathConfig* config);
  // A closed polygon whose last preretractLength micrometres use preretractConfig.
  void addPolygonWithPreretraction(ConstPolygonRef polygon, int startIndex, GCodePathConfig* config,
                                   GCodePathConfig* preretractConfig, int preretractLength);
  // overmoveLength micrometres along the polygon from its start, continuing from
  // wherever the nozzle is.
  void addPolygonWithOverMove(ConstPolygonRef polygon, int startIndex, GCodePathConfig* overmoveConfig,
                              int overmoveLength);
  void addPolygonWithPreretractionAndOvermoving(ConstPolygonRef polygon, int startIndex, GCodePathConfig* config,
                                                GCodePathConfig* preretractConfig, GCodePathConfig* overmoveConfig,
                                                int preretractLength, int overmoveLength);
  void addPolygonsByOptimizerWithPreretractionAndOvermoving(const Polygons& polygons, GCodePathConfig* config,
                                                            GCodePathConfig* preretractConfig,
                                                            GCodePathConfig* overmoveConfig, int preretractLength,
                                                            int overmoveLength);

  // --- layer time ----------------------------------------------------------------
  // Slows extrusion down so that the layer takes at least the minimal layer time of the
  // current cartridge; what slowing down cannot make up becomes extraTime.
  void forceMinimalLayerTime(const std::vector<double>& minimalLayerTimes, const std::vector<int>& minimalFeedrates);
  // Seconds of the one move of path that ends at point index.
  double calculateNaivePrintTotalTime(bool, bool, GCodePath* path, int index) const;

  // --- handing over --------------------------------------------------------------
  // Gives the paths copies of the configurations they use that the planner does not
  // own, so that their owner may refresh them for the next layer before this one is
  // written. Call once, when the layer is planned.
  void ownPathConfigs();
  // Where the nozzle stands and which cartridge is current once the writer has written
  // this layer from the start the planner was given: the start of the next layer.
  ClipperLib::IntPoint endPosition(bool liftHead) const;
  int endExtruder() const;

  // --- output --------------------------------------------------------------------
  // Writes a raft layer.
  void writeGCode(bool liftHead, int layerThickness, bool firstPath);
  // Writes a model layer with tool-change temperatures and the preheat command.
  // firstCartridgeList receives (cartridge, layer) pairs in order of first use.
  void writeGCode2(bool liftHead, int layerThickness, int layerNr, std::vector<int>* firstCartridgeList,
                   std::vector<PathPrintTimeInfo_accumulated> infos, std::vector<double> preheatTimes, bool firstPath);
  // writeGCode that returns the extruded length, millimetres, of the points it wrote one
  // by one.
  double writeGcode_extrusionPathLength(bool liftHead, int layerThickness, bool firstPath);
  // writeGCode2 without the preheat command, through the writer's buffered operations:
  // from a tool change on layer 31 to a cartridge whose other one stands by, the text is
  // held in the writer's textStore (timed into bufferedTime) until the section ends,
  // then written out in its place. Heat-up lines take one plain form.
  void writeGCode2_ToStorage(bool liftHead, int layerThickness, int layerNr, std::vector<int>* firstCartridgeList,
                             bool firstPath);
  // Times every path of the layer for the preheat command.
  void getPathPrintTimeInfo(bool liftHead, int layerThickness, int layerNr, bool);
  double calculatePathPrintTime(GCodePath* path, bool liftHead, int layerThickness, int, bool skipFirst);
  // Per cartridge, when in the layer the idle nozzle must start heating (-1: never).
  std::vector<double> getPreheatStartTime();

  // --- state ---------------------------------------------------------------------
  GCodeExport& gcode;                  // the writer the layer is planned for
  ClipperLib::IntPoint startPosition;  // nozzle at the start of the layer
  int startExtruder = 0;               // cartridge current at the start of the layer
  int angleInWeight = 0;               // weights and angle of the filtered orderings
  int edgeAngleWeight = 0;
  int distanceWeight = 0;
  int thetaDegrees = 0;
  ClipperLib::IntPoint previousPosition;                     // where the move before the last one ended
  ClipperLib::IntPoint lastPosition;                         // where the last added move ends
  bool retractWhenCombing = false;                           // every travel retracts, combed or not
  std::vector<GCodePathConfig> travelConfigs;                // one per cartridge, named "travel"
  std::vector<int> retractionMinimalDistances;               // per cartridge, micrometres
  std::vector<PathPrintTimeInfo_accumulated> pathTimeInfos;  // per path, for the preheat timing
  std::vector<GCodePath> paths;                              // the planned paths, in print order
  std::unique_ptr<Comb> comb;                                // comb of the part being written, or none
  int extrudeSpeedFactor = 100;                              // percent applied to extrusion speeds at output
  int travelSpeedFactor = 100;                               // percent applied to travel speeds at output
  int currentExtruder = 0;                                   // cartridge new paths are given
  bool forceRetraction = false;                              // the next travel is straight and retracts when long
  bool alwaysRetract = false;                                // without a comb, every long travel retracts
  double extraTime = 0;                                      // seconds still missing to the minimal layer time
  std::deque<GCodePathConfig> ownedConfigs;                  // copies made by ownPathConfigs; addresses stay
  std::vector<std::pair<int, double>> fanCommandsBefore;     // (cartridge, percent) to write before the layer
  std::vector<bool> nextLayerCartridges;                     // per cartridge: lays a line on the next layer

  // Whether the path lays a line (a travel, or a path without points, lays none).
  static bool laysLine(const GCodePath& path);

private:
  enum class OutputMode { Raft, RaftLength, Model, ModelBuffered };

  void addTravelTo(ClipperLib::IntPoint p, GCodePath* path);
  // An optimizer over the polygons from the last position, with the planner's weights.
  PathOrderOptimizer weightedOptimizer(const Polygons& polygons) const;
  GCodePathConfig* currentTravelConfig();
  double writeLayer(OutputMode mode, bool liftHead, int layerThickness, int layerNr,
                    std::vector<int>* firstCartridgeList, const std::vector<PathPrintTimeInfo_accumulated>& infos,
                    const std::vector<double>& preheatTimes, bool firstPath);
  void writeToolChange(int newExtruder, int layerNr, std::vector<int>* firstCartridgeList,
                       const std::vector<double>& preheatTimes, bool& firstToolChange);
  // Whether the first line from path from on is the wipe tower's, laid by that path's
  // cartridge.
  bool firstLineOnWipeTower(std::size_t from) const;
  // Moves the head clear of what the layer and the one below lay, waits there for the
  // nozzle at its print temperature, and travels back.
  void writeWaitClearOfPrint(int cartridge);
  // Per cartridge: the index of the last path that lays a line with it, 0 for none.
  std::array<std::size_t, GCodeExport::MAX_CARTRIDGES> lastLines() const;
  void writeToolChangeBuffered(int newExtruder, int layerNr, std::vector<int>* firstCartridgeList,
                               bool& firstToolChange, std::optional<GCodeExport::StorageScope>& holding);
  // Records a cartridge's first use in the print and whether it makes the first change
  // between two real cartridges.
  void noteFirstUse(int cartridge, int layerNr, std::vector<int>* firstCartridgeList, bool& firstToolChange);
  void writeRestartAfterToolChange(bool firstToolChange);
  bool tryWriteMergedRun(std::size_t first, int speed, int lineWidth, std::size_t& lastWritten);
  void writeSpiralized(const GCodePath& path, int speed, int lineWidth, int layerThickness);
  void writeSmallLayerWait();
  int outputSpeed(const GCodePathConfig& config) const;
};

}  // namespace engine
