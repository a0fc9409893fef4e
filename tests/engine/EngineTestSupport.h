#pragma once

#include "engine/EngineHost.h"
#include "engine/JobDocument.h"
#include "model/Polygons.h"
#include "engine/SupportStorage.h"
#include "model/Volume.h"
#include "common/PathFinder.h"
#include "profile/MachineData.h"
#include "profile/ConfigSettings.h"

#include <QByteArray>
#include <QRect>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTranslator>
#include <QVector>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <vector>

// Fixtures shared by the engine tests: models built from boxes, and a window stand-in
// through which the engine runs without the main window.
namespace tavikp::enginetest {

// The box of the polygons as (min x, min y, max x, max y), micrometres.
QVector<qint64> boxOf(const ClipperLib::Paths& paths);

// Everything a built support grid holds, each point's height and normal bit for bit,
// with its flag.
QByteArray gridImage(const SupportStorage& grid);

// Collects what the process writes to a file descriptor (1 standard output, 2 standard
// error) between construction and text().
class OutputCapture {
public:
  explicit OutputCapture(int fd);
  ~OutputCapture();
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;
  // Stops capturing (once) and returns everything written.
  QByteArray text();

private:
  int fd;
  int saved = -1;
  QTemporaryFile file;
  QByteArray captured;
};

// An axis-aligned box in millimetres: corner and size.
struct Box {
  double x, y, z;
  double sx, sy, sz;
};

// One model of closed boxes (welded, with neighbours, one part record for cartridge 0),
// world positions in micrometres and its box computed. With sideOpen, each box lacks its
// wall at its lowest x, so every layer cuts it into an open line.
Volume makeBoxes(const std::vector<Box>& boxes, bool sideOpen = false);

// A pillar of 4 x 4 mm, 6 mm high, under a 16 x 4 x 2 mm bar centred on it: the T-shaped
// overhang, arms 6 mm long on either side, at (x, y) on the plate.
Volume makeT(double x, double y);
// Two 4 x 4 mm pillars 6.1 mm high, 8 mm apart along X, carrying a 16 x 4 x 2 mm slab,
// centred at (x, y). At 0.2 mm layers from 0.2 mm no slicing plane meets the joint:
// layers 0 to 29 cut the pillars, 30 to 39 the slab.
Volume makeBridge(double x, double y);

// A frustum of a cone standing at (x, y) on the plate, in millimetres: a regular polygon
// of the given sides, bottomRadius at the plate and topRadius at height. One model as
// makeBoxes makes it.
Volume makeFrustum(double x, double y, double bottomRadius, double topRadius, double height, int sides);

// An axis-aligned rectangle, counter-clockwise, or clockwise for a hole.
ClipperLib::Path rectangle(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1,
                           bool hole = false);
// A polygon set of the given paths, in order.
engine::Polygons polygonsOf(std::initializer_list<ClipperLib::Path> paths);

// A model of one layer whose one island is outline (outer boundary first, then its
// holes), with the island's box: enough for the stages that read only the first layer.
Volume firstLayerModel(const engine::Polygons& outline);

// Support standing on the plate up to 5 mm under each rectangle of cells (first and last
// column, first and last row, inclusive). Cells are 400 micrometres, cell (0, 0) centred
// on the origin, 100 by 100 of them; the outermost ring never holds support. A strip k
// cells wide gives a support area (k - 0.5) * 400 wide.
void supportOnPlate(SupportStorage& grid, const std::vector<QRect>& cells);

// The engine's window: a plain widget as dialog parent, the coloured-layer switch as a
// flag, and counts of the window calls the engine makes. It is its own job document, so
// a test reaches the scene and profiles as the host's members.
class TestHost : public EngineHost, public JobDocument {
public:
  QWidget window;
  bool coloredLayer = false;
  int printingAreaCalls = 0;
  int printingAreaMode = -1;  // the mode of the last calculatePrintingArea
  int normalViewCalls = 0;

  bool coloredLayerSwitchOn() const override { return coloredLayer; }
  bool replicationPrintChecked() const override { return false; }
  QWidget* dialogParent() override { return &window; }
  void calculatePrintingArea(int mode) override
  {
    ++printingAreaCalls;
    printingAreaMode = mode;
  }
  void sliceDoesNotFitBed() override { ++normalViewCalls; }
  void getUsedCartridgeStateFromIndex() override { markUsedCartridges(getCartridgeCountTotal(), coloredLayer, false); }

  // Appends a copy of the model to the scene and takes note of it as loading does.
  Volume& addModel(const Volume& volume);
};

// Loads the one-cartridge printer model TP-100 with its easy "normal" PLA profile into
// the host's profiles, lets adjust change the profiles, and converts them into one
// settings record per cartridge. False when the printer model cannot be loaded.
template <typename Adjust>
bool loadTp100(TestHost& host, std::vector<ConfigSettings>& configs, Adjust adjust);
// The same with the two-cartridge printer model TP-200 (PLA in both cartridges).
template <typename Adjust>
bool loadTp200(TestHost& host, std::vector<ConfigSettings>& configs, Adjust adjust);
bool loadTp100Profiles(TestHost& host);
bool loadPrinterProfiles(TestHost& host, const QString& printerModel, std::size_t cartridges);
void convertProfiles(TestHost& host, std::vector<ConfigSettings>& configs);

template <typename Adjust>
bool loadTp100(TestHost& host, std::vector<ConfigSettings>& configs, Adjust adjust)
{
  if (!loadTp100Profiles(host)) return false;
  adjust(host);
  convertProfiles(host, configs);
  return true;
}

template <typename Adjust>
bool loadTp200(TestHost& host, std::vector<ConfigSettings>& configs, Adjust adjust)
{
  if (!loadPrinterProfiles(host, QStringLiteral("TP-200"), 2)) return false;
  adjust(host);
  convertProfiles(host, configs);
  return true;
}

// What a test of whole stages needs around it: headless messages and the English texts
// for the whole test class, and a fresh data folder and the printer-model record restored
// for each test function. Call its four functions from the slots of the same names.
class SliceTestEnvironment {
public:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void cleanup();
  // A path in this test function's data folder; the folder itself for an empty name.
  QString dataFile(const QString& name) const { return name.isEmpty() ? data->path() : data->filePath(name); }

private:
  std::unique_ptr<QTemporaryDir> data;
  std::unique_ptr<PathFinder::ScopedInstance> dataFolder;
  MachineData savedMachine;
  QTranslator english;
};

}  // namespace tavikp::enginetest
