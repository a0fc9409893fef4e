/*
 * Measures wall thickness and overhangs of one model and shows both as colours, blue for good and
 * red for critical. For thickness, slicing() places and slices the model, calcThickness() sends a
 * ray into the solid from the corners of the layer outlines, assignPolygonColor() compares the
 * distances with a threshold, and drawThickness() draws the outlines. For overhangs, face normals
 * are made from the world positions first, then tested against an angle, then drawn over the
 * model's own buffers. The calculating steps only fill plain float arrays and set dirty flags; the
 * draw calls, which have a current OpenGL context, upload them.
 */
#include "model/VolumeAnalysis.h"

#include "model/DataStorage.h"
#include "model/Volume.h"
#include "profile/ConfigSettings.h"
#include "profile/ProfileToConfig.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// After the conversion to millimetres a miss reads as 100000, so it counts as thick for any
// threshold up to that.
constexpr double kNoHit = 1e8;  // micrometres: a ray that leaves the part

// A float holds whole numbers exactly up to 16777216, so micrometre coordinates stay exact up to
// about 16.7 metres from the origin.
QVector2D toVector(const ClipperLib::IntPoint& p)
{
  return QVector2D(static_cast<float>(p.X), static_cast<float>(p.Y));
}

// Unit left normal of the edge from a to b; zero for an edge of zero length.
QVector2D leftNormal(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
  // For the edge (0, 0) to (10, 0) this is (0, 10), normalized to (0, 1), which points to the left
  // of the direction of travel.
  return QVector2D(static_cast<float>(a.Y - b.Y), static_cast<float>(b.X - a.X)).normalized();
}

// The edges of one part sorted into square cells, so that a ray visits only the cells it
// crosses, nearest first. Every edge's box is grown by a few micrometres, because a hit
// that snaps to an end point after truncation may lie just outside the edge itself.
class EdgeGrid {
public:
  // Names an edge by its polygon and its start corner; the end is the next corner, wrapping to
  // corner 0 after the last.
  struct Edge {
    int polygon;
    int index;
  };

  // Finds the box of all corners, picks a cell size from the edge count, then files each edge
  // under the cells its padded box touches. An outline without corners leaves cells empty, which
  // nearest() answers with kNoHit.
  explicit EdgeGrid(const engine::Polygons& outline) : outline(outline)
  {
    std::size_t edgeCount = 0;
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    for (const ClipperLib::Path& path : outline.paths) {
      edgeCount += path.size();
      for (const ClipperLib::IntPoint& p : path) {
        minX = std::min(minX, double(p.X));
        maxX = std::max(maxX, double(p.X));
        minY = std::min(minY, double(p.Y));
        maxY = std::max(maxY, double(p.Y));
      }
    }
    if (edgeCount == 0) return;
    // The whole box is padded by the same amount as the edges, so a padded edge box cannot start
    // left of or below the origin.
    originX = minX - kPad;
    originY = minY - kPad;
    const double width = maxX - minX + 2 * kPad;
    const double height = maxY - minY + 2 * kPad;
    // About two edges per cell along a typical outline.
    cellSize = std::max(std::sqrt(width * height / double(edgeCount)), 50.0);
    // The cap of 1024 limits memory for large outlines. A padded box of 1000 by 500 with 8 edges
    // gives sqrt(500000 / 8) = 250, hence 5 columns and 3 rows.
    columns = std::min(1024, static_cast<int>(width / cellSize) + 1);
    rows = std::min(1024, static_cast<int>(height / cellSize) + 1);
    // The size is set again from the final counts so that the cells span the box even when a count
    // was capped. In the example it becomes max(1000 / 5, 500 / 3) = 200. The tiny factor keeps
    // the far border inside the last cell.
    cellSize = std::max(width / columns, height / rows) * (1 + 1e-9);
    cells.assign(static_cast<std::size_t>(columns) * rows, {});
    for (int poly = 0; poly < static_cast<int>(outline.paths.size()); ++poly) {
      const ClipperLib::Path& path = outline.paths[poly];
      for (int j = 0; j < static_cast<int>(path.size()); ++j) {
        const ClipperLib::IntPoint& a = path[j];
        const ClipperLib::IntPoint& b = path[(j + 1) % path.size()];
        // The box is filed, not the line itself, so a slanted edge is also listed in cells it does
        // not cross. That costs extra tests but cannot lose a hit.
        const int c0 = column(std::min(a.X, b.X) - kPad);
        const int c1 = column(std::max(a.X, b.X) + kPad);
        const int r0 = row(std::min(a.Y, b.Y) - kPad);
        const int r1 = row(std::max(a.Y, b.Y) + kPad);
        for (int r = r0; r <= r1; ++r)
          for (int c = c0; c <= c1; ++c) cells[static_cast<std::size_t>(r) * columns + c].push_back({poly, j});
      }
    }
    // Queries are numbered from 1, so 0 marks an edge that has not been tested yet.
    stamp.assign(outline.paths.size(), {});
    for (std::size_t p = 0; p < outline.paths.size(); ++p) stamp[p].assign(outline.paths[p].size(), 0);
  }

  // The nearest hit along the ray, as the plain search over every edge finds it.
  double nearest(const ClipperLib::IntPoint& corner, const QVector2D& direction,
                 const std::vector<std::vector<QVector2D>>& edgeNormals)
  {
    // Holds a distance along the ray in micrometres, given that direction has unit length.
    double best = kNoHit;
    if (cells.empty()) return best;
    ++query;
    const double dx = direction.x();
    const double dy = direction.y();
    // A corner normal is zero when its two edge normals cancel, as at a spike that doubles back.
    // Such a corner has no ray and reports no hit.
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0)) return best;
    // Walk the cells the ray crosses (a standard grid traversal), from the corner's cell.
    const double px = double(corner.X) - originX;
    const double py = double(corner.Y) - originY;
    // The corner is one of the outline's own and so lies within the box; the clamp catches
    // rounding at the border.
    int c = std::clamp(static_cast<int>(std::floor(px / cellSize)), 0, columns - 1);
    int r = std::clamp(static_cast<int>(std::floor(py / cellSize)), 0, rows - 1);
    const int stepC = dx > 0 ? 1 : -1;
    const int stepR = dy > 0 ? 1 : -1;
    const double inf = std::numeric_limits<double>::infinity();
    // Distance along the ray between two column borders: with cells of 200 and dx = 0.5 it is 400.
    // An infinite value means that the ray runs parallel to those borders and never crosses one.
    const double deltaC = dx != 0 ? cellSize / std::fabs(dx) : inf;
    const double deltaR = dy != 0 ? cellSize / std::fabs(dy) : inf;
    // Distance to the first border ahead, which is the cell's right side when moving right and its
    // left side when moving left. With px = 250, column 1 and cells of 200, dx = 0.5 gives (400 -
    // 250) / 0.5 = 300, and dx = -0.5 gives (200 - 250) / -0.5 = 100.
    double nextC = dx != 0 ? ((c + (dx > 0 ? 1 : 0)) * cellSize - px) / dx : inf;
    double nextR = dy != 0 ? ((r + (dy > 0 ? 1 : 0)) * cellSize - py) / dy : inf;
    QVector2D hit;
    for (;;) {
      for (const Edge& edge : cells[static_cast<std::size_t>(r) * columns + c]) {
        // An edge may be listed in several cells; the stamp makes sure one query tests it once,
        // without clearing any marks between queries.
        unsigned& seen = stamp[edge.polygon][edge.index];
        if (seen == query) continue;
        seen = query;
        const ClipperLib::Path& path = outline.paths[edge.polygon];
        int code = 0;
        const double t =
            VolumeAnalysis::projectToSegment(corner, direction, path[edge.index], path[(edge.index + 1) % path.size()],
                                             edgeNormals[edge.polygon][edge.index], code, hit);
        // The code has to be checked as well as t, because a miss returns 0, which would otherwise
        // win as the shortest distance.
        if (code > 0 && t < best) best = t;
      }
      // Every hit nearer than the cell's far side lies in a cell already searched; the
      // small margin covers the single-precision hit points.
      const double leave = std::min(nextC, nextR);
      if (best <= leave - 1.0) break;
      // Steps over whichever border comes first. Leaving the grid ends the search, since the
      // padded edges all lie inside it.
      if (nextC < nextR) {
        c += stepC;
        if (c < 0 || c >= columns) break;
        nextC += deltaC;
      } else {
        r += stepR;
        if (r < 0 || r >= rows) break;
        nextR += deltaR;
      }
    }
    return best;
  }

private:
  // Used both for the grid's box and for the edges filed in it; the two must stay equal, or edge
  // boxes would reach outside the grid.
  static constexpr double kPad = 4;  // micrometres around every edge's box

  // The clamp puts coordinates on or past the far border into the last column instead of indexing
  // beyond it.
  int column(double x) const { return std::clamp(static_cast<int>((x - originX) / cellSize), 0, columns - 1); }
  int row(double y) const { return std::clamp(static_cast<int>((y - originY) / cellSize), 0, rows - 1); }

  // Held by reference, so the outline must outlive the grid and keep its corners unchanged, as
  // cells and stamp index into it.
  const engine::Polygons& outline;
  double originX = 0;
  double originY = 0;
  double cellSize = 1;
  int columns = 0;
  int rows = 0;
  std::vector<std::vector<Edge>> cells;
  // Changed by each query, so one grid cannot serve two threads at once.
  std::vector<std::vector<unsigned>> stamp;  // query number that last tested each edge
  unsigned query = 0;
};

// Three floats per colour, fractions 0 .. 1.
void appendColor(std::vector<float>& data, const QColor& color)
{
  data.push_back(static_cast<float>(color.redF()));
  data.push_back(static_cast<float>(color.greenF()));
  data.push_back(static_cast<float>(color.blueF()));
}

// Makes a fresh buffer each time, so it works for one that was never created as well as for one
// holding older data. It needs a current OpenGL context.
void fill(QOpenGLBuffer& buffer, const std::vector<float>& data)
{
  buffer.destroy();
  buffer.create();
  buffer.bind();
  buffer.allocate(data.data(), static_cast<int>(data.size() * sizeof(float)));
  buffer.release();
}

// Frees the OpenGL side of the buffers and then empties the nested lists of layers, parts and
// polygons.
template <typename T>
void destroyAll(VolumeAnalysis::PerPolygon<T>& buffers)
{
  for (auto& layer : buffers)
    for (auto& part : layer)
      for (auto& buffer : part) buffer.destroy();
  buffers.clear();
}

// Gives the fixed-function calls that the draw methods depend on, or null when no context is
// current or the context does not offer OpenGL 2.1 functions. Callers then draw nothing.
QOpenGLFunctions_2_1* legacyFunctions()
{
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return nullptr;
  auto* functions = context->versionFunctions<QOpenGLFunctions_2_1>();
  if (functions && !functions->initializeOpenGLFunctions()) return nullptr;
  return functions;
}

}  // namespace

VolumeAnalysis::~VolumeAnalysis()
{
  // Buffers of a context that is gone need no freeing; with it current they are freed now.
  if (QOpenGLContext::currentContext()) {
    destroyAll(vertexBuffers);
    destroyAll(colorBuffers);
    overhangColorBuffer.destroy();
  }
}

// Drops the model and its thickness results. The overhang members keep their contents, but with
// volume null drawOverhang() returns before using them.
void VolumeAnalysis::clear()
{
  mainWindow = nullptr;
  volume = nullptr;
  thickness.clear();
  vertexNormals.clear();
  destroyAll(vertexBuffers);
  destroyAll(colorBuffers);
  vertexData.clear();
  colorData.clear();
}

// Hue 240 at full saturation and value is pure blue, the same blue that the overhang colours use
// for faces without overhang.
QColor VolumeAnalysis::thickColor() { return QColor::fromHsv(240, 255, 255, 255).toRgb(); }

QColor VolumeAnalysis::thinColor() { return QColor(255, 0, 0, 255); }

// Writes each vertex's world position in whole micrometres from the scaled points and the frame of
// the model view, lowers or raises the result in z, and refreshes the box. Returns the amount
// subtracted from z, 0 for a model without points.
int VolumeAnalysis::placeInWorld(Volume& volume)
{
  const std::vector<QVector3D> points = volume.vbo.getPtsAfterScale_fromParent();
  // The smaller count keeps both lists in range; vertices beyond it keep their former world
  // position.
  const std::size_t count = std::min(points.size(), volume.vertices.size());
  std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
  for (std::size_t i = 0; i < count; ++i) {
    const qglviewer::Vec world =
        volume.vbo.frame.inverseCoordinatesOf(qglviewer::Vec(points[i].x(), points[i].y(), points[i].z()));
    Point3& p = volume.vertices[i].worldPos;
    // The cast cuts towards zero: 1.2345 mm becomes 1234, and -1.2345 mm becomes -1234.
    p.x = static_cast<std::int32_t>(world.x * 1000);
    p.y = static_cast<std::int32_t>(world.y * 1000);
    p.z = static_cast<std::int32_t>(world.z * 1000);
    lowest = std::min(lowest, p.z);
  }
  int shift = 0;
  if (count > 0) {
    // The lowest point lands on z = 0 unless it is higher than 999. A lowest z of -250 lifts the
    // model by 250 and one of 400 lowers it by 400, while one of 5000 is lowered by just 999, to
    // 4001.
    shift = std::min<std::int32_t>(999, lowest);
    if (shift != 0)
      for (std::size_t i = 0; i < count; ++i) volume.vertices[i].worldPos.z -= shift;
  }
  // Called for their side effect of storing boxMax and boxMin. They must follow the shift, because
  // slicing() copies the boxes to the scene.
  volume.max();
  volume.min();
  return shift;
}

void VolumeAnalysis::sliceWithConfig(Host& host, Volume& volume, const ConfigSettings& config)
{
  // A set of bits: 0x10 and 0x04 are passed on as flags of their own, while any of 0x01, 0x02 and
  // 0x08 asks for repair. A value of 0x06 therefore gives false, true, true and 1.
  const int fix = config.fixHorrible;
  const bool repair = (fix & 0x0b) != 0;
  // The islands' builder reads its argument as repair bits; the analyses ask only for
  // the union, as their slices always have.
  host.sliceVolume(volume, config.initialLayerThickness - config.layerThickness / 2, config.layerThickness,
                   (fix & 0x10) != 0, (fix & 0x04) != 0, repair, repair ? 1 : 0);
}

// Prepares volume->layers for calcThickness(). The order matters: placing sets the box that the
// scene receives, and the configuration must be converted from the profiles before it is used to
// slice.
void VolumeAnalysis::slicing()
{
  if (!mainWindow || !volume) return;
  placeInWorld(*volume);
  DataStorage& scene = mainWindow->scene();
  // The scene's box is replaced by that of this one model, so its former extent is lost.
  scene.boxMax = volume->boxMax;
  scene.boxMin = volume->boxMin;
  scene.sceneSize = Point3(volume->boxMax.x - volume->boxMin.x, volume->boxMax.y - volume->boxMin.y,
                           volume->boxMax.z - volume->boxMin.z);
  ProfileToConfig().ConvertToConfig(&mainWindow->analysisProfile(), &mainWindow->commonProfile(),
                                    &mainWindow->analysisConfig());
  sliceWithConfig(*mainWindow, *volume, mainWindow->analysisConfig());
}

// Fills thickness, in millimetres, and the corner normals, both indexed by layer, part, polygon
// and corner. Returns false without a window or model, or after a cancel.
bool VolumeAnalysis::calcThickness()
{
  if (!mainWindow || !volume) return false;
  const int layerCount = static_cast<int>(volume->layers.size());
  mainWindow->beginProgress(QCoreApplication::translate("VolumeAnalysis", "Calculating.."),
                            QCoreApplication::translate("VolumeAnalysis", "Calculating Thickness.."), layerCount);
  thickness.assign(volume->layers.size(), {});
  vertexNormals.assign(volume->layers.size(), {});
  for (int l = 0; l < layerCount; ++l) {
    const SliceLayer& layer = volume->layers[l];
    thickness[l].resize(layer.parts.size());
    vertexNormals[l].resize(layer.parts.size());
    for (std::size_t p = 0; p < layer.parts.size(); ++p)
      calcPartThickness(layer.parts[p].outline, thickness[l][p], vertexNormals[l][p]);
    // Cancelling takes effect between layers. The layers done so far stay in thickness, later ones
    // stay empty, and the vertex data is not rebuilt.
    if (mainWindow->progressCanceled()) {
      mainWindow->endProgress();
      return false;
    }
    mainWindow->setProgress(l);
  }
  mainWindow->endProgress();
  // Replaces only the outline positions; colours for the new values come from a following
  // assignPolygonColor().
  updateBufferData_vertex_thickness();
  return true;
}

void VolumeAnalysis::calcPartThickness(const engine::Polygons& outline, std::vector<std::vector<double>>& partThickness,
                                       std::vector<std::vector<QVector2D>>& partNormals)
{
  const std::size_t count = outline.size();
  partThickness.assign(count, {});
  partNormals.assign(count, {});
  std::vector<std::vector<QVector2D>> edgeNormals(count);
  // Normals of all polygons are needed before the first ray, because a ray from the outer contour
  // may end on a hole and the other way round.
  for (std::size_t i = 0; i < count; ++i) calcPolygonNormals(outline[i], partNormals[i], edgeNormals[i]);
  // The plain search tests every corner against every edge of the part; the grid gives
  // the same answers while testing only the edges near each ray.
  EdgeGrid grid(outline);
  for (std::size_t i = 0; i < count; ++i) {
    const ClipperLib::Path& path = outline.paths[i];
    partThickness[i].resize(path.size());
    // The stored normals point away from the ray's side, so the direction is negated. The distance
    // comes back in micrometres and is stored in millimetres.
    for (std::size_t k = 0; k < path.size(); ++k)
      partThickness[i][k] = grid.nearest(path[k], -partNormals[i][k], edgeNormals) * 0.001;
  }
}

// Stores the right-hand normals of each edge and corner, which point out of the material when the
// solid lies to the left of the edges. At corner (0, 0) of a counterclockwise square of side 1000,
// the left normals (1, 0) and (0, 1) make the corner normal (-0.707, -0.707). The negated ray
// crosses to the opposite corner, about 1414 micrometres or 1.414 mm away.
void VolumeAnalysis::calcPolygonNormals(engine::ConstPolygonRef polygon, std::vector<QVector2D>& cornerNormals,
                                        std::vector<QVector2D>& edgeNormals)
{
  const std::size_t n = polygon.size();
  cornerNormals.resize(n);
  edgeNormals.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before taking one off avoids wrapping below zero in unsigned arithmetic when i is
    // 0.
    const ClipperLib::IntPoint& previous = polygon[(i + n - 1) % n];
    const ClipperLib::IntPoint& current = polygon[i];
    const ClipperLib::IntPoint& next = polygon[(i + 1) % n];
    const QVector2D a = leftNormal(previous, current);
    const QVector2D b = leftNormal(current, next);
    cornerNormals[i] = -(a + b).normalized();
    // Entry i belongs to the edge from corner i to corner i + 1, the numbering that the searches
    // rely on.
    edgeNormals[i] = -b;
  }
}

void VolumeAnalysis::calcPolygonThickness(engine::ConstPolygonRef polygon, std::vector<double>& polygonThickness,
                                          const engine::Polygons& outline, const std::vector<QVector2D>& cornerNormals,
                                          const std::vector<std::vector<QVector2D>>& edgeNormals)
{
  polygonThickness.resize(polygon.size());
  QVector2D hit;
  for (std::size_t i = 0; i < polygon.size(); ++i)
    polygonThickness[i] = getThickness(polygon[i], -cornerNormals[i], outline, edgeNormals, hit) * 0.001;
}

// Tests every edge of the outline and keeps the smallest distance; on a tie the edge found first
// stays. When nothing is hit it returns kNoHit and leaves hitPoint as it was.
double VolumeAnalysis::getThickness(const ClipperLib::IntPoint& corner, const QVector2D& direction,
                                    const engine::Polygons& outline,
                                    const std::vector<std::vector<QVector2D>>& edgeNormals, QVector2D& hitPoint)
{
  double best = kNoHit;
  // A separate variable is needed because projectToSegment() may write a point even when it then
  // rejects the edge.
  QVector2D hit;
  for (std::size_t p = 0; p < outline.size(); ++p) {
    const ClipperLib::Path& path = outline.paths[p];
    for (std::size_t j = 0; j < path.size(); ++j) {
      int code = 0;
      const double t =
          projectToSegment(corner, direction, path[j], path[(j + 1) % path.size()], edgeNormals[p][j], code, hit);
      if (code > 0 && t < best) {
        best = t;
        hitPoint = hit;
      }
    }
  }
  return best;
}

// Intersects the ray with the edge's line, then checks that the point lies on the edge. Returns
// the distance, with hitCode 1 for the start, 2 for the end, 3 for between them and 0 for no hit.
// From (0, 0) along (1, 0), the edge (500, -100) to (500, 100) gives t = 500 and code 3.
double VolumeAnalysis::projectToSegment(const ClipperLib::IntPoint& corner, const QVector2D& direction,
                                        const ClipperLib::IntPoint& start, const ClipperLib::IntPoint& end,
                                        const QVector2D& edgeNormal, int& hitCode, QVector2D& hitPoint)
{
  hitCode = 0;
  // Edges that touch the corner would be met at distance 0 and hide the opposite wall. The
  // comparison is by position, so edges of other polygons that share the point are skipped too.
  if ((corner.X == start.X && corner.Y == start.Y) || (corner.X == end.X && corner.Y == end.Y)) return 0;
  // An edge of zero length has no normal, and one parallel to the ray is never met.
  if (start.X == end.X && start.Y == end.Y) return 0;
  const float facing = QVector2D::dotProduct(direction, edgeNormal);
  if (facing == 0 || !std::isfinite(facing)) return 0;
  const QVector2D p = toVector(corner);
  const QVector2D s = toVector(start);
  const QVector2D e = toVector(end);
  // The sign of the normal cancels out in this quotient, so an edge is met from either side. A
  // negative t lies behind the corner.
  const float t = QVector2D::dotProduct(s - p, edgeNormal) / facing;
  if (!std::isfinite(t) || t < 0) return 0;
  const QVector2D h = p + t * direction;
  hitPoint = h;
  const auto hx = static_cast<ClipperLib::cInt>(h.x());
  const auto hy = static_cast<ClipperLib::cInt>(h.y());
  // Cutting the point to whole micrometres lets a near miss count as the end point: (500.7, 100.2)
  // matches (500, 100). This has to come before the range test below, which could reject such a
  // point.
  if (hx == start.X && hy == start.Y) {
    hitCode = 1;
    return t;
  }
  if (hx == end.X && hy == end.Y) {
    hitCode = 2;
    return t;
  }
  // The point is outside when exactly one product is negative. For the edge (500, 100) to (500,
  // 300) and the point (500, 0) they are -20000 and 60000, so there is no hit.
  if (QVector2D::dotProduct(e - s, h - s) * QVector2D::dotProduct(s - e, h - e) < 0) return 0;
  hitCode = 3;
  return t;
}

// Turns the outlines into world positions in millimetres, three floats per corner, at the height
// of their slice plane. Counts are limited to what thickness and the layers both have, in case the
// two differ.
void VolumeAnalysis::updateBufferData_vertex_thickness()
{
  destroyAll(vertexBuffers);
  vertexData.clear();
  if (!volume) return;
  const std::size_t layerCount = std::min(thickness.size(), volume->layers.size());
  vertexBuffers.resize(layerCount);
  vertexData.resize(layerCount);
  for (std::size_t l = 0; l < layerCount; ++l) {
    const SliceLayer& layer = volume->layers[l];
    const float z = static_cast<float>(layer.sliceZ * 0.001);
    const std::size_t partCount = std::min(thickness[l].size(), layer.parts.size());
    vertexBuffers[l].resize(partCount);
    vertexData[l].resize(partCount);
    for (std::size_t p = 0; p < partCount; ++p) {
      const engine::Polygons& outline = layer.parts[p].outline;
      vertexBuffers[l][p].resize(outline.size(), QOpenGLBuffer(QOpenGLBuffer::VertexBuffer));
      vertexData[l][p].resize(outline.size());
      for (std::size_t i = 0; i < outline.size(); ++i) {
        std::vector<float>& data = vertexData[l][p][i];
        data.reserve(outline.paths[i].size() * 3);
        for (const ClipperLib::IntPoint& point : outline.paths[i]) {
          data.push_back(static_cast<float>(point.X * 0.001));
          data.push_back(static_cast<float>(point.Y * 0.001));
          data.push_back(z);
        }
      }
    }
  }
  thicknessBuffersDirty = true;
}

// The threshold is in millimetres, and a value equal to it counts as thick. With 0.8, a wall of
// 0.8 turns blue and one of 0.79 red. It can be called again with another threshold without
// repeating the measurement.
void VolumeAnalysis::assignPolygonColor(double threshold)
{
  const QColor thick = thickColor();
  const QColor thin = thinColor();
  colors.resize(thickness.size());
  for (std::size_t l = 0; l < thickness.size(); ++l) {
    colors[l].resize(thickness[l].size());
    for (std::size_t p = 0; p < thickness[l].size(); ++p) {
      colors[l][p].resize(thickness[l][p].size());
      for (std::size_t i = 0; i < thickness[l][p].size(); ++i) {
        const std::vector<double>& values = thickness[l][p][i];
        std::vector<QColor>& out = colors[l][p][i];
        out.resize(values.size());
        for (std::size_t k = 0; k < values.size(); ++k) out[k] = values[k] >= threshold ? thick : thin;
      }
    }
  }
  updateBufferData_color_thickness();
}

// Takes its layout from vertexData, so the vertex data must be built first for positions and
// colours to match.
void VolumeAnalysis::updateBufferData_color_thickness()
{
  destroyAll(colorBuffers);
  colorData.clear();
  colorBuffers.resize(vertexData.size());
  colorData.resize(vertexData.size());
  for (std::size_t l = 0; l < vertexData.size() && l < colors.size(); ++l) {
    colorBuffers[l].resize(vertexData[l].size());
    colorData[l].resize(vertexData[l].size());
    for (std::size_t p = 0; p < vertexData[l].size() && p < colors[l].size(); ++p) {
      colorBuffers[l][p].resize(vertexData[l][p].size(), QOpenGLBuffer(QOpenGLBuffer::VertexBuffer));
      colorData[l][p].resize(vertexData[l][p].size());
      for (std::size_t i = 0; i < vertexData[l][p].size() && i < colors[l][p].size(); ++i) {
        std::vector<float>& data = colorData[l][p][i];
        data.reserve(colors[l][p][i].size() * 3);
        for (const QColor& color : colors[l][p][i]) appendColor(data, color);
      }
    }
  }
  colorBuffersDirty = true;
}

// The two flags are separate so that a new threshold sends only colours again. It runs from
// drawThickness(), once a current context is certain.
void VolumeAnalysis::uploadThicknessBuffers()
{
  if (thicknessBuffersDirty) {
    for (std::size_t l = 0; l < vertexData.size(); ++l)
      for (std::size_t p = 0; p < vertexData[l].size(); ++p)
        for (std::size_t i = 0; i < vertexData[l][p].size(); ++i) fill(vertexBuffers[l][p][i], vertexData[l][p][i]);
    thicknessBuffersDirty = false;
  }
  if (colorBuffersDirty) {
    for (std::size_t l = 0; l < colorData.size(); ++l)
      for (std::size_t p = 0; p < colorData[l].size(); ++p)
        for (std::size_t i = 0; i < colorData[l][p].size(); ++i) fill(colorBuffers[l][p][i], colorData[l][p][i]);
    colorBuffersDirty = false;
  }
}

void VolumeAnalysis::drawThickness()
{
  QOpenGLFunctions_2_1* gl = legacyFunctions();
  if (!gl || !volume) return;
  uploadThicknessBuffers();
  // Restores line width, lighting and matrix mode at the end. Client array states are not part of
  // this stack, which is why they are switched off by hand.
  gl->glPushAttrib(GL_ALL_ATTRIB_BITS);
  gl->glMatrixMode(GL_MODELVIEW);
  gl->glPushMatrix();
  gl->glLineWidth(2);
  gl->glDisable(GL_LIGHTING);
  gl->glEnableClientState(GL_COLOR_ARRAY);
  gl->glEnableClientState(GL_VERTEX_ARRAY);
  for (std::size_t l = 0; l < vertexBuffers.size() && l < colorBuffers.size(); ++l)
    for (std::size_t p = 0; p < vertexBuffers[l].size() && p < colorBuffers[l].size(); ++p)
      for (std::size_t i = 0; i < vertexBuffers[l][p].size() && i < colorBuffers[l][p].size(); ++i) {
        QOpenGLBuffer& colorBuffer = colorBuffers[l][p][i];
        QOpenGLBuffer& vertexBuffer = vertexBuffers[l][p][i];
        if (!colorBuffer.isCreated() || !vertexBuffer.isCreated()) continue;
        // glColorPointer records the buffer bound at that moment, so the buffer can be released
        // straight afterwards; the vertex pointer works the same way.
        colorBuffer.bind();
        gl->glColorPointer(3, GL_FLOAT, 0, nullptr);
        colorBuffer.release();
        vertexBuffer.bind();
        gl->glVertexPointer(3, GL_FLOAT, 0, nullptr);
        vertexBuffer.release();
        // Three floats make one corner, and the line loop draws the closing edge, so the first
        // corner is not repeated in the data.
        gl->glDrawArrays(GL_LINE_LOOP, 0, static_cast<GLsizei>(vertexData[l][p][i].size() / 3));
      }
  gl->glDisableClientState(GL_VERTEX_ARRAY);
  gl->glDisableClientState(GL_COLOR_ARRAY);
  gl->glPopMatrix();
  gl->glPopAttrib();
}

void VolumeAnalysis::initializeOverhang() { updateFaceNormals(); }

// Computes one unit normal per face from the world positions, which must therefore be up to date.
// The entry index equals the face index, so faces on the plate get an entry as well.
void VolumeAnalysis::updateFaceNormals()
{
  faceNormals.clear();
  if (!volume) return;
  faceNormals.reserve(volume->faces.size());
  const std::vector<VolumeVertex>& vertices = volume->vertices;
  for (const VolumeFace& face : volume->faces) {
    const Point3& a = vertices[face.vertexIdx[0]].worldPos;
    const Point3& b = vertices[face.vertexIdx[1]].worldPos;
    const Point3& c = vertices[face.vertexIdx[2]].worldPos;
    if (a.z <= 0 && b.z <= 0 && c.z <= 0) {
      // A face on the plate never needs support, whichever way it is wound.
      faceNormals.emplace_back(0.0f, 0.0f, 1.0f);
      continue;
    }
    const QVector3D w0(a.x, a.y, a.z);
    const QVector3D w1(b.x, b.y, b.z);
    const QVector3D w2(c.x, c.y, c.z);
    // Points outward for faces wound counterclockwise as seen from outside. A face without area
    // gives a zero vector.
    faceNormals.push_back(QVector3D::crossProduct(w1 - w0, w2 - w1).normalized());
  }
}

void VolumeAnalysis::calcOverhangeRegion(double angle)
{
  if (faceNormals.empty()) return;
  // The angle is measured from the vertical. At 45 degrees the limit is 0.707: a face pointing
  // straight down gives 1 and is marked, while a vertical wall gives 0 and a face leaning 30
  // degrees gives 0.5, and neither is.
  const double limit = std::sin(angle * M_PI / 180.0);
  overhangFaces.resize(faceNormals.size());
  for (std::size_t f = 0; f < faceNormals.size(); ++f) overhangFaces[f] = -double(faceNormals[f].z()) > limit;
  updateBufferData_color_overhang();
}

void VolumeAnalysis::updateBufferData_color_overhang()
{
  overhangColorData.clear();
  if (!volume) return;
  // Sized by the points that are drawn, three per face, and not by overhangFaces; faces without a
  // result turn blue.
  const std::size_t faceCount = volume->vbo.getPtsDraw_fromParent().size() / 3;
  overhangColorData.reserve(faceCount * 9);
  for (std::size_t f = 0; f < faceCount; ++f) {
    const bool over = f < overhangFaces.size() && overhangFaces[f];
    // All three corners get the same colour, so it is not blended across the face.
    for (int corner = 0; corner < 3; ++corner) {
      overhangColorData.push_back(over ? 1.0f : 0.0f);
      overhangColorData.push_back(0.0f);
      overhangColorData.push_back(over ? 0.0f : 1.0f);
    }
  }
  overhangBufferDirty = true;
}

void VolumeAnalysis::drawOverhang()
{
  QOpenGLFunctions_2_1* gl = legacyFunctions();
  if (!gl || !volume) return;
  QOpenGLBuffer& vertexBuffer = volume->vbo.vertexBuffer;
  QOpenGLBuffer& normalBuffer = volume->vbo.normalBuffer;
  if (!vertexBuffer.isCreated() || !normalBuffer.isCreated()) return;
  // The upload waits until here because calcOverhangeRegion() may run without a current context.
  if (overhangBufferDirty) {
    fill(overhangColorBuffer, overhangColorData);
    overhangBufferDirty = false;
  }
  if (!overhangColorBuffer.isCreated()) return;
  // Never more corners than all three buffers hold; a buffer tells its size only while bound.
  auto cornersIn = [](QOpenGLBuffer& buffer) {
    buffer.bind();
    const int bytes = buffer.size();
    buffer.release();
    // A corner takes 12 bytes, so 3600 bytes hold 300 corners. A negative size, which reports a
    // failure, counts as none.
    return std::max(0, bytes) / static_cast<int>(3 * sizeof(float));
  };
  const int corners =
      std::min({static_cast<int>(overhangColorData.size() / 3), cornersIn(vertexBuffer), cornersIn(normalBuffer)});
  GLdouble matrix[16];
  volume->vbo.frame.getWorldMatrix(matrix);
  gl->glPushAttrib(GL_ALL_ATTRIB_BITS);
  gl->glMatrixMode(GL_MODELVIEW);
  gl->glPushMatrix();
  // The model's buffers hold positions before placement, so the frame's matrix is applied here;
  // drawThickness() needs none, as its points are already in world coordinates.
  gl->glMultMatrixd(matrix);
  gl->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  gl->glEnable(GL_LIGHTING);
  // With lighting on, the colour array would have no effect on the faces unless it also sets the
  // material.
  gl->glEnable(GL_COLOR_MATERIAL);
  gl->glEnableClientState(GL_COLOR_ARRAY);
  gl->glEnableClientState(GL_VERTEX_ARRAY);
  gl->glEnableClientState(GL_NORMAL_ARRAY);
  overhangColorBuffer.bind();
  gl->glColorPointer(3, GL_FLOAT, 0, nullptr);
  overhangColorBuffer.release();
  vertexBuffer.bind();
  gl->glVertexPointer(3, GL_FLOAT, 0, nullptr);
  vertexBuffer.release();
  normalBuffer.bind();
  gl->glNormalPointer(GL_FLOAT, 0, nullptr);
  normalBuffer.release();
  gl->glDrawArrays(GL_TRIANGLES, 0, corners);
  gl->glDisableClientState(GL_NORMAL_ARRAY);
  gl->glDisableClientState(GL_VERTEX_ARRAY);
  gl->glDisableClientState(GL_COLOR_ARRAY);
  gl->glPopMatrix();
  gl->glPopAttrib();
}
