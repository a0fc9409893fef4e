/*
 * Builds the models, settings and surroundings that engine tests slice with. The mesh builders
 * feed triangles to ModelIO::addFace through one vertex map per model and then call finishModel,
 * which needs every face in place; addModel copies the result into the host's scene. Settings come
 * in two steps, loadPrinterProfiles and then convertProfiles, so that a test can alter the
 * profiles in between. The printer model and machine record are global state in Profile, which is
 * why SliceTestEnvironment restores or clears them after each test function.
 */
#include "tests/engine/EngineTestSupport.h"

#include "common/commonDialog.h"
#include "model/ModelIO.h"
#include "model/VertexCellMap.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "profile/ProfileToConfig.h"

#include <QCoreApplication>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unistd.h>

namespace tavikp::enginetest {

QVector<qint64> boxOf(const ClipperLib::Paths& paths)
{
  const engine::AABB box = engine::Polygons(paths).boundingBox();
  return {box.min.X, box.min.Y, box.max.X, box.max.Y};
}

OutputCapture::OutputCapture(int fd) : fd(fd)
{
  // Text still in stdio buffers belongs to the time before the capture, so it is pushed out to the
  // old target first.
  std::fflush(nullptr);
  // With no file, saved stays -1: output flows on as before and text() returns an empty array.
  if (!file.open()) return;
  saved = dup(fd);
  dup2(file.handle(), fd);
}

OutputCapture::~OutputCapture() { text(); }

QByteArray OutputCapture::text()
{
  if (saved < 0) return captured;
  // Buffered text has to reach the file before the descriptor points back to its old target.
  std::fflush(nullptr);
  dup2(saved, fd);
  close(saved);
  saved = -1;
  // The duplicated descriptors share one file offset, which the writes left at the end.
  file.seek(0);
  captured = file.readAll();
  return captured;
}

namespace {

// The faces added, linked to their neighbours, as one part record for cartridge 0, with
// the model's box.
void finishModel(Volume& volume)
{
  ModelIO::updateFaceTouching(&volume);
  VolumePart part;
  part.faceEnd = static_cast<std::int32_t>(volume.faces.size());
  volume.parts.push_back(part);
  volume.min();
  volume.max();
}

}  // namespace

Volume makeBoxes(const std::vector<Box>& boxes, bool sideOpen)
{
  Volume volume;
  VertexCellMap cells;
  // Corner order: bottom 0-3, top 4-7, counter-clockwise from (x, y); quads wound so that
  // their normals point out of the box.
  const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const Box& b : boxes) {
    const double x1 = b.x + b.sx, y1 = b.y + b.sy, z1 = b.z + b.sz;
    const FPoint3 v[8] = {{b.x, b.y, b.z}, {x1, b.y, b.z}, {x1, y1, b.z}, {b.x, y1, b.z},
                          {b.x, b.y, z1},  {x1, b.y, z1},  {x1, y1, z1},  {b.x, y1, z1}};
    for (int k = 0; k < 6; ++k) {
      const int* q = quads[k];
      // Quad 5 joins corners 3, 0, 4 and 7, all at b.x, the lowest x.
      if (sideOpen && k == 5) continue;
      // Both triangles keep the quad's winding and so its outward normal: {0, 3, 2, 1} becomes
      // 0-3-2 and 0-2-1.
      ModelIO::addFace(v[q[0]], v[q[1]], v[q[2]], &volume, cells);
      ModelIO::addFace(v[q[0]], v[q[2]], v[q[3]], &volume, cells);
    }
  }
  finishModel(volume);
  return volume;
}

Volume makeFrustum(double x, double y, double bottomRadius, double topRadius, double height, int sides)
{
  Volume volume;
  VertexCellMap cells;
  const double step = 2 * M_PI / sides;
  // The last side asks for corner(sides), a full turn round: corner(0) again up to rounding, so
  // the ring closes only if the two become one vertex.
  const auto corner = [&](int k, double radius, double z) {
    return FPoint3(x + radius * std::cos(k * step), y + radius * std::sin(k * step), z);
  };
  const FPoint3 bottomCentre(x, y, 0), topCentre(x, y, height);
  for (int k = 0; k < sides; ++k) {
    const FPoint3 b0 = corner(k, bottomRadius, 0), b1 = corner(k + 1, bottomRadius, 0);
    const FPoint3 t0 = corner(k, topRadius, height), t1 = corner(k + 1, topRadius, height);
    // The bottom fan runs from b1 to b0 and the top fan from t0 to t1, so that one faces down and
    // the other up.
    ModelIO::addFace(bottomCentre, b1, b0, &volume, cells);
    ModelIO::addFace(topCentre, t0, t1, &volume, cells);
    ModelIO::addFace(b0, b1, t1, &volume, cells);
    ModelIO::addFace(b0, t1, t0, &volume, cells);
  }
  finishModel(volume);
  return volume;
}

Volume makeT(double x, double y) { return makeBoxes({{x - 2, y - 2, 0, 4, 4, 6}, {x - 8, y - 2, 6, 16, 4, 2}}); }

Volume makeBridge(double x, double y)
{
  // With planes 29 and 30 at 6.0 and 6.2 mm, the joint at 6.1 falls between them.
  return makeBoxes({{x - 8, y - 2, 0, 4, 4, 6.1}, {x + 4, y - 2, 0, 4, 4, 6.1}, {x - 8, y - 2, 6.1, 16, 4, 2}});
}

Volume& TestHost::addModel(const Volume& volume)
{
  dataStorage.volumes.push_back(volume);
  Volume& stored = dataStorage.volumes.back();
  stored.init();
  dataStorage.updateDataChange();
  return stored;
}

bool loadTp100Profiles(TestHost& host) { return loadPrinterProfiles(host, QStringLiteral("TP-100"), 1); }

bool loadPrinterProfiles(TestHost& host, const QString& printerModel, std::size_t cartridges)
{
  Profile::params[1] = printerModel;
  std::vector<ConfigSettings> loaded;
  ProfileControl control(&host.sliceProfiles, &host.commonProfile, &loaded);
  return control.loadProfileByMachine(QStringLiteral("easy"), true) && host.sliceProfiles.size() == cartridges;
}

ClipperLib::Path rectangle(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1,
                           bool hole)
{
  // Counter-clockwise only while x0 < x1 and y0 < y1; swapping the corners on one axis would turn
  // the path round.
  ClipperLib::Path path{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  if (hole) ClipperLib::ReversePath(path);
  return path;
}

engine::Polygons polygonsOf(std::initializer_list<ClipperLib::Path> paths)
{
  engine::Polygons polygons;
  for (const ClipperLib::Path& path : paths) polygons.add(path);
  return polygons;
}

Volume firstLayerModel(const engine::Polygons& outline)
{
  Volume volume;
  SliceLayerPart part;
  const QVector<qint64> box = boxOf(outline.paths);
  part.box.min = ClipperLib::IntPoint(box[0], box[1]);
  part.box.max = ClipperLib::IntPoint(box[2], box[3]);
  part.outline = outline;
  volume.layers.resize(1);
  volume.layers[0].parts.push_back(part);
  return volume;
}

void supportOnPlate(SupportStorage& grid, const std::vector<QRect>& cells)
{
  grid.gridWidth = 100;
  grid.gridHeight = 100;
  grid.gridScale = 400;
  grid.gridOffset = ClipperLib::IntPoint(0, 0);
  grid.layerThickness = 200;
  grid.ZDistance = 0;
  grid.horizontalExpansion = 0;
  // Sized only after the grid's width and height are set; the three arrays must stay in step, cell
  // by cell.
  grid.grid.assign(grid.cellCount(), {});
  grid.enabled.assign(grid.cellCount(), {});
  grid.activeCells.assign(grid.cellCount(), false);
  for (const QRect& rect : cells) {
    // QRect's bottom() and right() are inclusive: QRect(10, 20, 3, 2) fills columns 10 to 12 and
    // rows 20 to 21, six cells.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        SupportPoint underside;
        underside.z = 5000;
        underside.cosAngle = -1;
        grid.grid[grid.cellIndex(x, y)] = {underside};
        grid.enabled[grid.cellIndex(x, y)] = {true};
        grid.activeCells[grid.cellIndex(x, y)] = true;
      }
    }
  }
  grid.generated = true;
}

void convertProfiles(TestHost& host, std::vector<ConfigSettings>& configs)
{
  configs.assign(host.sliceProfiles.size(), ConfigSettings());
  for (std::size_t i = 0; i < configs.size(); ++i)
    ProfileToConfig().ConvertToConfig(&host.sliceProfiles[i], &host.commonProfile, &configs[i]);
}

void SliceTestEnvironment::initTestCase()
{
  commonDialog::setNonInteractive(true);
  QVERIFY(english.load(PathFinder::PathInApplicationOwnDirectory("languages/tavikp_en.qm")));
  QCoreApplication::installTranslator(&english);
}

void SliceTestEnvironment::cleanupTestCase() { QCoreApplication::removeTranslator(&english); }

void SliceTestEnvironment::init()
{
  savedMachine = Profile::machineProfile;
  data = std::make_unique<QTemporaryDir>();
  dataFolder = std::make_unique<PathFinder::ScopedInstance>(data->path());
}

void SliceTestEnvironment::cleanup()
{
  // The path override is dropped while the folder it was given still exists; the next line deletes
  // that folder.
  dataFolder.reset();
  data.reset();
  Profile::machineProfile = savedMachine;
  Profile::params[1].clear();
}

QByteArray gridImage(const SupportStorage& grid)
{
  QByteArray image;
  const auto put = [&image](const void* data, std::size_t size) {
    image.append(static_cast<const char*>(data), static_cast<int>(size));
  };
  put(&grid.gridOffset, sizeof grid.gridOffset);
  put(&grid.gridWidth, sizeof grid.gridWidth);
  put(&grid.gridHeight, sizeof grid.gridHeight);
  for (std::size_t cell = 0; cell < grid.grid.size(); ++cell) {
    const std::size_t count = grid.grid[cell].size();
    put(&count, sizeof count);
    for (std::size_t k = 0; k < count; ++k) {
      // Fields are copied one by one, since any padding inside SupportPoint could hold different
      // bytes in equal grids.
      put(&grid.grid[cell][k].z, sizeof(std::int32_t));
      put(&grid.grid[cell][k].cosAngle, sizeof(double));
      // A flag beyond the end of its array reads as off, and so does the active mark below, so
      // arrays shorter than the grid are allowed.
      const bool enabled = cell < grid.enabled.size() && k < grid.enabled[cell].size() && grid.enabled[cell][k];
      image.append(enabled ? '+' : '-');
    }
    image.append(cell < grid.activeCells.size() && grid.activeCells[cell] ? 'a' : '.');
  }
  return image;
}

}  // namespace tavikp::enginetest
