/*
 * Plans infill walls on the planes of a cubic grid standing on one corner, then cuts them at a
 * given height into lines. Planning rotates the mesh, marks the cells it touches, floods the
 * outside and lists unsupported corners, in that order, because each stage reads the cell and face
 * arrays the one before filled. The steps then compare trial walls, which touch only scratch
 * arrays or are undone, and commit one wall at a time until no listed corner lacks support. The
 * face arrays outlive planning: generateInfill() slices them for each height, so it needs a
 * finished plan and adds nothing when there is no grid.
 */
#include "engine/InfillVoxel.h"

#include "common/Diagnostics.h"
#include "model/Volume.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// Processor time in seconds, as the diagnostics report it.
double processorSeconds(std::clock_t since) { return static_cast<double>(std::clock() - since) / 1000000.0; }

// Crystal-frame (x, y, z) of the face (a, b) of plane p of a family: XY planes hold (x, y)
// at z = p, YZ planes (y, z) at x = p, ZX planes (z, x) at y = p.
inline void planeToGrid(int family, int a, int b, int p, int& x, int& y, int& z)
{
  // The two in-plane axes follow the cycle x, y, z, x, so a is the axis after the fixed one and b
  // the next. WallGrowth relies on this when it finds the crossing families as family + 1 and
  // family + 2 modulo 3.
  if (family == 0) {
    x = a;
    y = b;
    z = p;
  } else if (family == 1) {
    x = p;
    y = a;
    z = b;
  } else {
    x = b;
    y = p;
    z = a;
  }
}

// The matrix is stored row by row. The result is written while the input is still being read, so
// in and out must be different arrays.
void multiply(const double* matrix, const double in[3], double out[3])
{
  for (int row = 0; row < 3; ++row) {
    out[row] = matrix[3 * row] * in[0] + matrix[3 * row + 1] * in[1] + matrix[3 * row + 2] * in[2];
  }
}

}  // namespace

// The last column holds the same 0.577 in all three rows, so a step along any grid axis climbs the
// same world height. The height of a node therefore depends only on i + j + k, which getLine()
// uses to find the faces a layer cuts. This holds while the post rotation stays the identity set
// here.
InfillVoxel::InfillVoxel()
    : crystalRotation{0.8164965809277259,   0,
                      0.5773502691896257,   -0.40824829046386296,
                      0.7071067811865476,   0.5773502691896257,
                      -0.40824829046386296, -0.7071067811865476,
                      0.5773502691896257},
      postRotation{1, 0, 0, 0, 1, 0, 0, 0, 1},
      inversePostRotation{1, 0, 0, 0, 1, 0, 0, 0, 1}
{
  // The rotation is orthonormal, so its transpose is its inverse. A changed crystalRotation must
  // stay orthonormal, or getPosition() would no longer undo rotateMesh().
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      inverseCrystalRotation[3 * row + column] = crystalRotation[3 * column + row];
  }
}

// Chooses the wall type and the step variant from the pattern code, then runs the whole planning.
// The line distance arrives in micrometres and is handed on in millimetres.
void InfillVoxel::plan(Volume* volume, int infillPattern, int sparseInfillLineDistance)
{
  if (!plansCrystalWalls(infillPattern)) {
    // No layer cuts crystal lines for these patterns; drop what an earlier slice planned.
    clear();
    // clear() releases the arrays but leaves the node counts, and loops bounded by old counts
    // would index empty arrays.
    numX = numY = numZ = 0;
    return;
  }
  const bool lookAhead = infillPattern == codeOf(InfillPattern::CrystalILookAhead) ||
                         infillPattern == codeOf(InfillPattern::CrystalIILookAhead);
  // The type is the distance from the first pattern of the same group, so a look-ahead pattern and
  // its plain counterpart get the same type. Type 1 switches on the separate marking of
  // upward-facing triangles, and the value itself is written into the faces of committed walls.
  crystalType = infillPattern - codeOf(lookAhead ? InfillPattern::CrystalILookAhead : InfillPattern::CrystalI);
  setMesh(volume);
  run(sparseInfillLineDistance * 0.001, lookAhead ? 1 : 0);
}

// Swapping with an empty vector gives the memory back, which vector::clear() would not do. The
// overhang list and the node counts are left alone.
void InfillVoxel::clear()
{
  std::vector<std::int32_t>().swap(voxelState);
  std::vector<std::int32_t>().swap(planeXY);
  std::vector<std::int32_t>().swap(planeYZ);
  std::vector<std::int32_t>().swap(planeZX);
  std::vector<std::uint8_t>().swap(visitedXY);
  std::vector<std::uint8_t>().swap(visitedYZ);
  std::vector<std::uint8_t>().swap(visitedZX);
  std::vector<std::int32_t>().swap(backupXY);
  std::vector<std::int32_t>().swap(backupYZ);
  std::vector<std::int32_t>().swap(backupZX);
}

// Runs the planning stages in their required order and times them. Variant 0 commits walls with
// step(), any other value with the look-ahead step3().
void InfillVoxel::run(double lineSpacing, int variant)
{
  if (lineSpacing <= 0 || targetVolume == nullptr || targetVolume->vertices.empty()) return;
  const std::clock_t start = std::clock();
  rotateMesh();
  // Cells are 2.5 times the line spacing wide: a distance of 2000 micrometres arrives as 2 mm and
  // gives cells of 5 mm.
  makeVoxel(static_cast<float>(lineSpacing * 3 / 1.2));
  if (!hasGrid()) return;
  std::clock_t stage = std::clock();
  updateVoxel();
  diagnostic(lcEngine(), "(InfillVoxel Class) Time of boundary unit block detection : %lfsec\n",
             processorSeconds(stage));
  stage = std::clock();
  checkOutside();
  diagnostic(lcEngine(), "(InfillVoxel Class) Time of outside propagation : %lfsec\n", processorSeconds(stage));
  findOverhang();
  // Every committed wall ends its overhang, so there are at most as many steps as
  // overhangs; the bound only guards against a step that would not.
  const std::size_t maxSteps = overhangs.size() + 1;
  if (variant != 0) {
    totalArea = 0;
    for (std::size_t n = 0; n < maxSteps && step3(); ++n) {
    }
  } else {
    for (std::size_t n = 0; n < maxSteps && step(); ++n) {
    }
  }
  // The steps and the later slicing read only the face arrays, so the cell states can go as soon
  // as the overhangs are known. findOverhang() returns an empty list from here on until a new grid
  // is filled.
  std::vector<std::int32_t>().swap(voxelState);
  diagnostic(lcEngine(), "Total Area : %d\n", totalArea);
  diagnostic(lcEngine(), "(InfillVoxel Class) Total time of infill generation: %lfsec\n", processorSeconds(start));
}

// Converts the vertices from micrometres to millimetres and turns them into the grid's frame. The
// result keeps the vertex order of the volume, because updateVoxel() uses one face index for both
// lists.
void InfillVoxel::rotateMesh()
{
  rotatedVertices.clear();
  if (targetVolume == nullptr) return;
  rotatedVertices.reserve(targetVolume->vertices.size());
  for (const VolumeVertex& vertex : targetVolume->vertices) {
    const double world[3] = {vertex.worldPos.x * 0.001, vertex.worldPos.y * 0.001, vertex.worldPos.z * 0.001};
    double crystal[3];
    double rotated[3];
    multiply(crystalRotation, world, crystal);
    multiply(postRotation, crystal, rotated);
    rotatedVertices.emplace_back(rotated[0], rotated[1], rotated[2]);
  }
}

// Lays a grid around the rotated mesh with three spare cells on each side. The spare cells give
// the flood fill a connected way round the model and keep neighbour lookups inside the arrays. On
// an unusable size, an empty box or too many cells the counts stay 0 and the arrays empty.
void InfillVoxel::makeVoxel(float size)
{
  clear();
  voxelSize = size;
  numX = numY = numZ = 0;
  FPoint3 low, high;
  if (!(size > 0) || !boxAround(rotatedVertices, low, high)) return;
  const double s = size;
  gridOrigin[0] = low.x - 3 * s;
  gridOrigin[1] = low.y - 3 * s;
  gridOrigin[2] = low.z - 3 * s;
  // These are counts of nodes; cells along an axis are one fewer. A mesh 10 cells long gives 10 +
  // 6 = 16 nodes and 15 cells, numbered 0 to 14, and its vertices run from coordinate 3 to 13.
  const double nodes[3] = {std::ceil((high.x + 3 * s - (low.x - 3 * s)) / s),
                           std::ceil((high.y + 3 * s - (low.y - 3 * s)) / s),
                           std::ceil((high.z + 3 * s - (low.z - 3 * s)) / s)};
  // The product is formed in double so that it can't overflow before it is compared with the
  // limit. The negated test also turns away a count that is not a number.
  const double cells = (nodes[0] - 1) * (nodes[1] - 1) * (nodes[2] - 1);
  if (!(cells > 0) || cells > static_cast<double>(MAX_CELLS)) {
    diagnostic(lcEngine(), "Number of voxel for infill : too many (%.0f cells), no crystal infill\n", cells);
    return;
  }
  numX = static_cast<std::int32_t>(nodes[0]);
  numY = static_cast<std::int32_t>(nodes[1]);
  numZ = static_cast<std::int32_t>(nodes[2]);
  const std::size_t count = static_cast<std::size_t>(cells);
  // The face arrays have one entry per cell and share cellIndex() with the cells: the entry of
  // cell (i, j, k) is that cell's lower face in the family, at z = k, x = i or y = j.
  voxelState.assign(count, CELL_FREE);
  planeXY.assign(count, CELL_FREE);
  planeYZ.assign(count, CELL_FREE);
  planeZX.assign(count, CELL_FREE);
  const std::size_t xy = static_cast<std::size_t>(numX - 1) * (numY - 1);
  const std::size_t yz = static_cast<std::size_t>(numY - 1) * (numZ - 1);
  const std::size_t zx = static_cast<std::size_t>(numZ - 1) * (numX - 1);
  // The visited and backup arrays cover a single plane of their family, since one wall stays
  // within one plane.
  visitedXY.assign(xy, 0);
  visitedYZ.assign(yz, 0);
  visitedZX.assign(zx, 0);
  backupXY.assign(xy, 0);
  backupYZ.assign(yz, 0);
  backupZX.assign(zx, 0);
  diagnostic(lcEngine(), "Number of voxel for infill : %d, %d, %d\n", numX, numY, numZ);
}

void InfillVoxel::mark(int i, int j, int k, bool hard)
{
  // The grid's margin keeps every cell of the volume's own triangles inside; this only
  // protects against a volume changed since rotateMesh.
  if (i < 0 || j < 0 || k < 0 || i > numX - 2 || j > numY - 2 || k > numZ - 2) return;
  // A hard mark wins whatever the order of the triangles: it replaces a surface mark, and a later
  // soft mark leaves it in place.
  std::int32_t& state = voxelState[cellIndex(i, j, k)];
  if (hard)
    state = CELL_TOP;
  else if (state != CELL_TOP)
    state = CELL_SURFACE;
}

// Marks the cells touched by each triangle in three passes: its corners, the grid planes crossed
// by its edges, and the grid lines that pierce its interior. Faces with a vertex index out of
// range are skipped. It needs the rotated vertices and the grid of the same volume.
void InfillVoxel::updateVoxel()
{
  if (!hasGrid() || targetVolume == nullptr) return;
  const double s = voxelSize;
  const int vertexCount = static_cast<int>(rotatedVertices.size());
  for (const VolumeFace& face : targetVolume->faces) {
    bool valid = true;
    for (int corner = 0; corner < 3; ++corner) {
      valid = valid && face.vertexIdx[corner] >= 0 && face.vertexIdx[corner] < vertexCount;
    }
    if (!valid) continue;
    const VolumeVertex* v[3];
    FPoint3 p[3];
    FPoint3 r[3];
    for (int corner = 0; corner < 3; ++corner) {
      v[corner] = &targetVolume->vertices[static_cast<std::size_t>(face.vertexIdx[corner])];
      r[corner] = rotatedVertices[static_cast<std::size_t>(face.vertexIdx[corner])];
      // Grid coordinates count cells from the origin, so the whole part of a coordinate is the
      // cell number. The margin keeps them positive, which makes the truncating casts below round
      // down.
      p[corner] = FPoint3((r[corner].x - gridOrigin[0]) / s, (r[corner].y - gridOrigin[1]) / s,
                          (r[corner].z - gridOrigin[2]) / s);
    }

    bool hard = false;
    // The normal is taken from the unrotated positions because up means world Z. A triangle is
    // hard when its normal lies within 45 degrees of straight up, the cosine being above 0.7071;
    // which side counts as up follows from the vertex order.
    if (crystalType == 1) {
      const double ax = (v[1]->worldPos.x - v[0]->worldPos.x) * 0.001;
      const double ay = (v[1]->worldPos.y - v[0]->worldPos.y) * 0.001;
      const double az = (v[1]->worldPos.z - v[0]->worldPos.z) * 0.001;
      const double bx = (v[2]->worldPos.x - v[0]->worldPos.x) * 0.001;
      const double by = (v[2]->worldPos.y - v[0]->worldPos.y) * 0.001;
      const double bz = (v[2]->worldPos.z - v[0]->worldPos.z) * 0.001;
      const double nx = ay * bz - az * by;
      const double ny = az * bx - ax * bz;
      const double nz = ax * by - ay * bx;
      const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
      // A triangle without area has no direction and counts as upward-facing.
      hard = length == 0 || !(nz / length <= 0.7071067811865475);
    }

    for (int corner = 0; corner < 3; ++corner) {
      mark(static_cast<int>(p[corner].x), static_cast<int>(p[corner].y), static_cast<int>(p[corner].z), hard);
    }

    for (int edge = 0; edge < 3; ++edge) {
      const FPoint3& e0 = p[edge];
      const FPoint3& e1 = p[(edge + 1) % 3];
      for (int axis = 0; axis < 3; ++axis) {
        const double c0 = axis == 0 ? e0.x : axis == 1 ? e0.y : e0.z;
        const double c1 = axis == 0 ? e1.x : axis == 1 ? e1.y : e1.z;
        // Both ends lie in the same cell layer along this axis, so no plane needs marking, and the
        // division by hi - lo below can't meet a zero.
        if (static_cast<int>(c0) == static_cast<int>(c1)) continue;
        const FPoint3& a = c0 < c1 ? e0 : e1;
        const FPoint3& b = c0 < c1 ? e1 : e0;
        const double lo = std::min(c0, c1);
        const double hi = std::max(c0, c1);
        // Each whole u is a grid plane the edge passes, and the cells on both sides of it are
        // marked. An edge from 2.3 to 4.6 crosses 3 and 4, marking layers 2 and 3 and then 3 and
        // 4; at u = 3 the point lies at t = 0.7 / 2.3, about 0.30.
        for (double u = std::ceil(lo); u < hi; u += 1) {
          const double t = (u - lo) / (hi - lo);
          const FPoint3 q(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z));
          const int iu = static_cast<int>(u);
          if (axis == 0) {
            mark(iu - 1, static_cast<int>(q.y), static_cast<int>(q.z), hard);
            mark(iu, static_cast<int>(q.y), static_cast<int>(q.z), hard);
          } else if (axis == 1) {
            mark(static_cast<int>(q.x), iu - 1, static_cast<int>(q.z), hard);
            mark(static_cast<int>(q.x), iu, static_cast<int>(q.z), hard);
          } else {
            mark(static_cast<int>(q.x), static_cast<int>(q.y), iu - 1, hard);
            mark(static_cast<int>(q.x), static_cast<int>(q.y), iu, hard);
          }
        }
      }
    }

    // The interior: only a triangle spreading over cells along two axes or more has one.
    int spreadAxes = 0;
    for (int axis = 0; axis < 3; ++axis) {
      double lo = axis == 0 ? p[0].x : axis == 1 ? p[0].y : p[0].z;
      double hi = lo;
      for (int corner = 1; corner < 3; ++corner) {
        const double c = axis == 0 ? p[corner].x : axis == 1 ? p[corner].y : p[corner].z;
        lo = std::min(lo, c);
        hi = std::max(hi, c);
      }
      if (std::floor(hi) - std::floor(lo) != 0) ++spreadAxes;
    }
    if (spreadAxes < 2) continue;

    const double ax = r[1].x - r[0].x, ay = r[1].y - r[0].y, az = r[1].z - r[0].z;
    const double bx = r[2].x - r[0].x, by = r[2].y - r[0].y, bz = r[2].z - r[0].z;
    // Only the size of each component matters for choosing the scan plane. Seen along the largest
    // one the triangle has its widest projection, so the depth c2 changes by no more than about
    // one cell from one grid line to the next.
    const double nx = std::fabs(ay * bz - az * by);
    const double ny = std::fabs(az * bx - ax * bz);
    const double nz = std::fabs(ax * by - ay * bx);
    // Scan in the plane of the two other axes, relabelled cyclically so that the
    // dominant normal axis comes last: dominant 2 = z, 1 = y, 0 = x.
    const int dominant = nz > std::max(nx, ny) ? 2 : ny > nx ? 1 : 0;
    struct C {
      double c0, c1, c2;
    };
    C q[3];
    for (int corner = 0; corner < 3; ++corner) {
      const FPoint3& g = p[corner];
      if (dominant == 2)
        q[corner] = C{g.x, g.y, g.z};
      else if (dominant == 1)
        q[corner] = C{g.z, g.x, g.y};
      else
        q[corner] = C{g.y, g.z, g.x};
    }
    // Three exchanges sort the corners by c0, so the long edge runs from q[0] to q[2] and the
    // middle corner splits the scan in two.
    if (q[0].c0 > q[1].c0) std::swap(q[0], q[1]);
    if (q[1].c0 > q[2].c0) std::swap(q[1], q[2]);
    if (q[0].c0 > q[1].c0) std::swap(q[0], q[1]);
    // Gives the point of an edge at c0 = u. The edge must not be level in c0; the scan loops
    // ensure this, since their bodies run only when u fits between two different end values.
    auto at = [](const C& a, const C& b, double u) {
      const double t = (u - a.c0) / (b.c0 - a.c0);
      return C{a.c0 + t * (b.c0 - a.c0), a.c1 + t * (b.c1 - a.c1), a.c2 + t * (b.c2 - a.c2)};
    };
    // Undoes the relabelling, so each branch has to be the inverse of the one that filled q. With
    // y dominant q holds (z, x, y), and (c1, c2, c0) is again (x, y, z).
    auto markRelabelled = [&](int c0, int c1, int c2) {
      if (dominant == 2)
        mark(c0, c1, c2, hard);
      else if (dominant == 1)
        mark(c1, c2, c0, hard);
      else
        mark(c2, c0, c1, hard);
    };
    // Walks the row between two edge points. Each whole pair (u, w) is a grid line along the
    // dominant axis, and the four cells around that line are marked at the depth where it meets
    // the triangle. If both points have equal c1 the loop doesn't run, so the division is not
    // reached.
    auto scanRow = [&](double u, const C& first, const C& second) {
      const C& high = first.c1 > second.c1 ? first : second;
      const C& low = first.c1 > second.c1 ? second : first;
      const int iu = static_cast<int>(u);
      for (double w = std::ceil(low.c1); w < high.c1; w += 1) {
        const double c2 = low.c2 + (w - low.c1) * (high.c2 - low.c2) / (high.c1 - low.c1);
        const int t = static_cast<int>(c2);
        const int iw = static_cast<int>(w);
        markRelabelled(iu - 1, iw - 1, t);
        markRelabelled(iu, iw - 1, t);
        markRelabelled(iu - 1, iw, t);
        markRelabelled(iu, iw, t);
      }
    };
    // The first scan covers the part up to the middle corner, the second the part after it. The
    // half-open ranges keep a row through the middle corner from being scanned twice.
    for (double u = std::ceil(q[0].c0); u < q[1].c0; u += 1) scanRow(u, at(q[0], q[1], u), at(q[0], q[2], u));
    for (double u = std::ceil(q[1].c0); u < q[2].c0; u += 1) scanRow(u, at(q[1], q[2], u), at(q[0], q[2], u));
  }
}

// Floods the cells around the model and then copies the cell states onto the faces. It must follow
// updateVoxel(), whose marked cells are what stops the flood.
void InfillVoxel::checkOutside()
{
  if (!hasGrid()) return;
  outsideStack.clear();
  // Cell (1, 1, 1) is the lowest one the flood may enter and lies in the empty margin, so it is
  // outside the model.
  outsideStack.push_back(static_cast<std::int32_t>(cellIndex(1, 1, 1)));
  const std::int32_t plane = (numY - 1) * (numZ - 1);
  while (!outsideStack.empty()) {
    const std::int32_t index = outsideStack.back();
    outsideStack.pop_back();
    // The index splits back with z running fastest: x is index / plane, y the rest divided by numZ
    // - 1, z the remainder.
    propagateOutside(index / plane, (index % plane) / (numZ - 1), index % (numZ - 1));
  }
  // Each pass writes the six faces of its cells over those of earlier passes, so a face shared by
  // an outside and a surface cell ends as surface, and a top cell beats both. Top cells exist for
  // type 1 alone. Faces between two untouched inner cells stay CELL_FREE.
  const int passes = crystalType == 1 ? 3 : 2;
  const std::int32_t passState[3] = {CELL_OUTSIDE, CELL_SURFACE, CELL_TOP};
  for (int pass = 0; pass < passes; ++pass) {
    const std::int32_t wanted = passState[pass];
    for (int i = 1; i <= numX - 3; ++i) {
      for (int j = 1; j <= numY - 3; ++j) {
        for (int k = 1; k <= numZ - 3; ++k) {
          if (voxelState[cellIndex(i, j, k)] != wanted) continue;
          planeXY[cellIndex(i, j, k)] = wanted;
          planeXY[cellIndex(i, j, k + 1)] = wanted;
          planeYZ[cellIndex(i, j, k)] = wanted;
          planeYZ[cellIndex(i + 1, j, k)] = wanted;
          planeZX[cellIndex(i, j, k)] = wanted;
          planeZX[cellIndex(i, j + 1, k)] = wanted;
        }
      }
    }
  }
}

// Handles one cell of the flood and queues its six neighbours instead of recursing, so a large
// grid can't exhaust the call stack.
void InfillVoxel::propagateOutside(int i, int j, int k)
{
  // The outermost layer of cells is never entered.
  if (i == 0 || j == 0 || k == 0 || i >= numX - 2 || j >= numY - 2 || k >= numZ - 2) return;
  std::int32_t& state = voxelState[cellIndex(i, j, k)];
  // Cells ranked below CELL_FREE end the flood here. CELL_OUTSIDE has to be among them, or visited
  // cells would be queued again without end.
  if (state < CELL_FREE) return;
  state = CELL_OUTSIDE;
  outsideStack.push_back(static_cast<std::int32_t>(cellIndex(i + 1, j, k)));
  outsideStack.push_back(static_cast<std::int32_t>(cellIndex(i - 1, j, k)));
  outsideStack.push_back(static_cast<std::int32_t>(cellIndex(i, j + 1, k)));
  outsideStack.push_back(static_cast<std::int32_t>(cellIndex(i, j - 1, k)));
  outsideStack.push_back(static_cast<std::int32_t>(cellIndex(i, j, k + 1)));
  outsideStack.push_back(static_cast<std::int32_t>(cellIndex(i, j, k - 1)));
}

// Tells whether a node is an unsupported corner. The three faces that rise from it along two axes
// must be solid, which makes it the lowest point of a cell corner, and the six faces that go up
// along one axis and down along another must not be. It reads entries at x - 1, y - 1 and z - 1,
// so the node's coordinates must be at least 1.
bool InfillVoxel::faceTest(const Point3& n) const
{
  const int x = n.x, y = n.y, z = n.z;
  if (!solid(planeXY[cellIndex(x, y, z)]) || !solid(planeYZ[cellIndex(x, y, z)]) ||
      !solid(planeZX[cellIndex(x, y, z)])) {
    return false;
  }
  return !solid(planeXY[cellIndex(x, y - 1, z)]) && !solid(planeXY[cellIndex(x - 1, y, z)]) &&
         !solid(planeYZ[cellIndex(x, y, z - 1)]) && !solid(planeYZ[cellIndex(x, y - 1, z)]) &&
         !solid(planeZX[cellIndex(x - 1, y, z)]) && !solid(planeZX[cellIndex(x, y, z - 1)]);
}

// Collects the unsupported corners that face the inside of the model. It needs the cell states, so
// it has to run after checkOutside() and before run() releases them.
void InfillVoxel::findOverhang()
{
  overhangs.clear();
  if (!hasGrid() || voxelState.empty()) return;
  for (int x = 1; x <= numX - 3; ++x) {
    for (int y = 1; y <= numY - 3; ++y) {
      for (int z = 1; z <= numZ - 3; ++z) {
        // These are the three cells below the corner's faces. If one is outside, the corner
        // belongs to the underside of the model itself and infill could not reach it.
        if (voxelState[cellIndex(x - 1, y, z)] == CELL_OUTSIDE || voxelState[cellIndex(x, y - 1, z)] == CELL_OUTSIDE ||
            voxelState[cellIndex(x, y, z - 1)] == CELL_OUTSIDE) {
          continue;
        }
        const Point3 node(x, y, z);
        if (faceTest(node)) overhangs.push_back(node);
      }
    }
  }
}

// Drops corners that have gained support. It only removes entries, so code that takes a wall back
// must also restore an earlier copy of the list.
void InfillVoxel::updateOverhang()
{
  if (!hasGrid()) {
    overhangs.clear();
    return;
  }
  overhangs.erase(std::remove_if(overhangs.begin(), overhangs.end(), [this](const Point3& n) { return !faceTest(n); }),
                  overhangs.end());
}

// Clears the record and the area of one family. Trial walls add to both, so without this call a
// second trial would stop at the faces of the first and count on top of its area.
void InfillVoxel::resetTrial(int family)
{
  std::vector<std::uint8_t>& visited = family == 0 ? visitedXY : family == 1 ? visitedYZ : visitedZX;
  std::fill(visited.begin(), visited.end(), 0);
  counter(family) = 0;
}

// Starts a wall at one of the faces faceTest() wants empty, beside the node on its lower side.
// Filling that face is what ends the overhang. A trial fills the visited array of the family, a
// commit writes into the face array.
void InfillVoxel::growWall(int family, const Point3& node, bool commit)
{
  if (family == 0)
    propagatePlaneXY(node.x - 1, node.y, node.z, commit);
  else if (family == 1)
    propagatePlaneYZ(node.x, node.y - 1, node.z, commit);
  else
    propagatePlaneZX(node.x, node.y, node.z - 1, commit);
}

namespace {

// The connected faces of one grid plane that a wall can reach from its start face, for
// the three families alike. A face (a, b) of plane p of family f is moved from across
// its four edges; the faces of the two crossing families standing on those edges on the
// plane's upper side stop the wall when solid.
struct WallGrowth {
  // The object lives for one call. Visited and pending are borrowed from the voxel object, so the
  // many trial walls reuse the same memory.
  InfillVoxel& voxel;
  int family;
  int p;
  bool commit;
  int countA;  // nodes along a
  int countB;  // nodes along b
  std::vector<std::uint8_t>& visited;
  std::vector<std::int32_t>& pending;

  std::size_t cell(int f, int a, int b) const
  {
    // The index is built from the wall's own coordinates but serves the arrays of all families,
    // because these share one numbering.
    int x, y, z;
    planeToGrid(f, a, b, p, x, y, z);
    return voxel.cellIndex(x, y, z);
  }
  std::vector<std::int32_t>& facesOf(int f) { return f == 0 ? voxel.planeXY : f == 1 ? voxel.planeYZ : voxel.planeZX; }

  // Counts and records a face at the moment it is queued, not when it is taken from the stack;
  // otherwise two neighbours could queue and count it twice.
  void take(int a, int b, std::int32_t& area)
  {
    ++area;
    if (commit)
      facesOf(family)[cell(family, a, b)] = voxel.crystalType;
    else
      visited[static_cast<std::size_t>(b) + static_cast<std::size_t>(a) * (countB - 1)] = 1;
    // Faces are packed with a running fastest, unlike visited, where b does. With 16 nodes along
    // a, face (3, 2) becomes 3 + 2 * 15 = 33, and 33 % 15 and 33 / 15 give 3 and 2 back.
    pending.push_back(a + b * (countA - 1));
  }

  // Grows a wall from its start face, which is taken without any test, by a stack-driven flood.
  // The area is added to the caller's counter, so the caller resets it when a fresh count is
  // wanted.
  void run(int a0, int b0, std::int32_t& area)
  {
    const int crossingA = (family + 1) % 3;  // stands on the edges between faces along a
    const int crossingB = (family + 2) % 3;  // stands on the edges between faces along b
    pending.clear();
    take(a0, b0, area);
    std::vector<std::int32_t>& own = facesOf(family);
    std::vector<std::int32_t>& acrossA = facesOf(crossingA);
    std::vector<std::int32_t>& acrossB = facesOf(crossingB);
    while (!pending.empty()) {
      const int packed = pending.back();
      pending.pop_back();
      const int a = packed % (countA - 1);
      const int b = packed / (countA - 1);
      // Faces on the rim of the plane are part of the wall but don't spread further, which keeps
      // the neighbour lookups below inside the arrays.
      if (a <= 0 || b <= 0 || a > countA - 3 || b > countB - 3) continue;
      // The crossing face always lies at the larger coordinate of the two faces, since an entry is
      // stored under its lower corner: between a - 1 and a it is a, between a and a + 1 it is a +
      // 1.
      const struct {
        int a, b;  // the neighbour face
        const std::vector<std::int32_t>* wall;
        int ta, tb;  // the crossing face between them
      } moves[4] = {{a - 1, b, &acrossA, a, b},
                    {a + 1, b, &acrossA, a + 1, b},
                    {a, b - 1, &acrossB, a, b},
                    {a, b + 1, &acrossB, a, b + 1}};
      for (const auto& move : moves) {
        // Only a trial needs the visited record. A commit writes the wall type into the faces, so
        // open() must refuse that value for the growth to end.
        if (!commit && visited[static_cast<std::size_t>(move.b) + static_cast<std::size_t>(move.a) * (countB - 1)])
          continue;
        if (!voxel.open(own[cell(family, move.a, move.b)])) continue;
        if (voxel.solid((*move.wall)[cell(family, move.ta, move.tb)])) continue;
        take(move.a, move.b, area);
      }
    }
  }
};

}  // namespace

void InfillVoxel::propagatePlaneXY(int x, int y, int z, bool commit)
{
  if (!hasGrid()) return;
  WallGrowth{*this, 0, z, commit, numX, numY, visitedXY, pending}.run(x, y, areaXY);
}

void InfillVoxel::propagatePlaneYZ(int x, int y, int z, bool commit)
{
  if (!hasGrid()) return;
  WallGrowth{*this, 1, x, commit, numY, numZ, visitedYZ, pending}.run(y, z, areaYZ);
}

void InfillVoxel::propagatePlaneZX(int x, int y, int z, bool commit)
{
  if (!hasGrid()) return;
  WallGrowth{*this, 2, y, commit, numZ, numX, visitedZX, pending}.run(z, x, areaZX);
}

// Grows a trial wall in each family from the node and returns the smallest area with its family.
// Areas of 5, 5 and 7 give family 1. The face arrays stay unchanged.
void InfillVoxel::calcPlane(int& family, int& area, Point3 node)
{
  for (int f = 0; f < 3; ++f) resetTrial(f);
  growWall(0, node, false);
  growWall(1, node, false);
  growWall(2, node, false);
  area = std::min({areaXY, areaYZ, areaZX});
  // Ties go to the later family.
  if (areaXY < areaYZ)
    family = areaXY < areaZX ? 0 : 2;
  else
    family = areaYZ < areaZX ? 1 : 2;
}

// Commits one wall: each overhang proposes its cheapest wall, and the largest of these proposals
// is built. With cheapest walls of 12 and 18 faces the one with 18 goes first; on a tie the
// earlier overhang is kept. Returns false once no overhang is left.
bool InfillVoxel::step()
{
  updateOverhang();
  if (overhangs.empty()) return false;
  int bestArea = -1;
  int bestFamily = 0;
  Point3 bestNode;
  for (const Point3& node : overhangs) {
    int family = 0;
    int area = 0;
    calcPlane(family, area, node);
    if (area > bestArea) {
      bestArea = area;
      bestFamily = family;
      bestNode = node;
    }
  }
  areaXY = areaYZ = areaZX = 0;
  // The estimates before and after feed the diagnostic only and have no part in the choice.
  const double before = calcTotalAreaForOverhang();
  growWall(bestFamily, bestNode, true);
  const double after = calcTotalAreaForOverhang();
  diagnostic(lcEngine(), "before : %lf, after : %lf\n", before, bestArea + after);
  return true;
}

// Groups the candidate walls that turn out to be the same wall. Candidate c stands for overhang c
// / 3 and family c % 3, so 14 is overhang 4 with family 2. A group is named by its first
// candidate, and candidateArea is filled for these representatives alone. Overhangs must be up to
// date, as the indices refer to that list.
void InfillVoxel::buildGroups(std::vector<std::vector<int>>* members)
{
  const int candidates = static_cast<int>(overhangs.size()) * 3;
  candidateGroup.resize(static_cast<std::size_t>(candidates));
  for (int c = 0; c < candidates; ++c) candidateGroup[static_cast<std::size_t>(c)] = c;
  candidateArea.assign(static_cast<std::size_t>(candidates), 0);
  groupSize.assign(static_cast<std::size_t>(candidates), 0);
  if (members != nullptr) members->assign(static_cast<std::size_t>(candidates), {});
  for (int c = 0; c < candidates; ++c) {
    // The candidate has joined an earlier group, whose trial wall already covers it.
    if (candidateGroup[static_cast<std::size_t>(c)] != c) continue;
    const int family = c % 3;
    const Point3 node = overhangs[static_cast<std::size_t>(c / 3)];
    if (members != nullptr) (*members)[static_cast<std::size_t>(c)].push_back(c / 3);
    resetTrial(family);
    growWall(family, node, false);
    const std::vector<std::uint8_t>& visited = family == 0 ? visitedXY : family == 1 ? visitedYZ : visitedZX;
    // Steps of 3 stay within the family. Only nodes in the same plane can be reached, and filling
    // either of the two faces tested is enough to end the later overhang.
    for (int later = c + 3; later < candidates; later += 3) {
      const Point3& n = overhangs[static_cast<std::size_t>(later / 3)];
      bool reached = false;
      // The two faces of the plane next to the later node on a lower side.
      if (family == 0 && n.z == node.z) {
        reached = visited[static_cast<std::size_t>(n.y) + static_cast<std::size_t>(n.x - 1) * (numY - 1)] ||
                  visited[static_cast<std::size_t>(n.y - 1) + static_cast<std::size_t>(n.x) * (numY - 1)];
      } else if (family == 1 && n.x == node.x) {
        reached = visited[static_cast<std::size_t>(n.z) + static_cast<std::size_t>(n.y - 1) * (numZ - 1)] ||
                  visited[static_cast<std::size_t>(n.z - 1) + static_cast<std::size_t>(n.y) * (numZ - 1)];
      } else if (family == 2 && n.y == node.y) {
        reached = visited[static_cast<std::size_t>(n.x) + static_cast<std::size_t>(n.z - 1) * (numX - 1)] ||
                  visited[static_cast<std::size_t>(n.x - 1) + static_cast<std::size_t>(n.z) * (numX - 1)];
      }
      if (!reached) continue;
      candidateGroup[static_cast<std::size_t>(later)] = c;
      if (members != nullptr) (*members)[static_cast<std::size_t>(c)].push_back(later / 3);
    }
    candidateArea[static_cast<std::size_t>(c)] = counter(family);
  }
}

// Estimates the wall area still needed by splitting each wall evenly among the candidates in its
// group and adding up the cheapest share of each overhang. A wall of 60 faces serving three
// overhangs costs each 20; an overhang with shares of 20, 45 and 30 adds 20.
double InfillVoxel::calcTotalAreaForOverhang()
{
  updateOverhang();
  if (overhangs.empty()) return 0;
  buildGroups(nullptr);
  const std::size_t candidates = candidateGroup.size();
  for (std::size_t c = 0; c < candidates; ++c) ++groupSize[static_cast<std::size_t>(candidateGroup[c])];
  groupShare.assign(candidates, 0.0);
  for (std::size_t c = 0; c < candidates; ++c) {
    if (groupSize[c] != 0) groupShare[c] = static_cast<double>(candidateArea[c]) / groupSize[c];
  }
  double total = 0;
  for (std::size_t e = 0; e < overhangs.size(); ++e) {
    double smallest = groupShare[static_cast<std::size_t>(candidateGroup[3 * e])];
    smallest = std::min(smallest, groupShare[static_cast<std::size_t>(candidateGroup[3 * e + 1])]);
    smallest = std::min(smallest, groupShare[static_cast<std::size_t>(candidateGroup[3 * e + 2])]);
    total += smallest;
  }
  return total;
}

// Estimates the remaining area by a greedy cover. Each overhang picks its smallest wall, then the
// largest pick among the uncovered overhangs is counted in full and covers its whole group. If A
// picks a wall of 60 that also reaches B, B one of 40 and C one of 25, the total is 60 + 25 = 85.
double InfillVoxel::calcTotalAreaForOverhang2()
{
  updateOverhang();
  if (overhangs.empty()) return 0;
  std::vector<std::vector<int>> members;
  buildGroups(&members);
  const std::size_t candidates = candidateGroup.size();
  for (std::size_t c = 0; c < candidates; ++c) ++groupSize[static_cast<std::size_t>(candidateGroup[c])];

  const std::size_t n = overhangs.size();
  std::vector<int> chosen(n);
  for (std::size_t e = 0; e < n; ++e) {
    const int g0 = candidateGroup[3 * e];
    const int g1 = candidateGroup[3 * e + 1];
    const int g2 = candidateGroup[3 * e + 2];
    auto area = [this](int g) { return candidateArea[static_cast<std::size_t>(g)]; };
    if (area(g0) < area(g1))
      chosen[e] = area(g0) < area(g2) ? g0 : g2;
    else
      chosen[e] = area(g1) < area(g2) ? g1 : g2;
  }
  std::vector<bool> covered(n, false);
  std::size_t left = n;
  double total = 0;
  while (left > 0) {
    std::size_t taken = n;
    for (std::size_t e = 0; e < n; ++e) {
      if (covered[e]) continue;
      if (taken == n ||
          candidateArea[static_cast<std::size_t>(chosen[e])] > candidateArea[static_cast<std::size_t>(chosen[taken])]) {
        taken = e;
      }
    }
    const int group = chosen[taken];
    total += candidateArea[static_cast<std::size_t>(group)];
    // The overhang taken is on its group's member list, so every pass covers it.
    covered[taken] = true;
    --left;
    for (int e : members[static_cast<std::size_t>(group)]) {
      if (!covered[static_cast<std::size_t>(e)]) {
        covered[static_cast<std::size_t>(e)] = true;
        --left;
      }
    }
  }
  return total;
}

// Saves or restores the whole plane of one family through the node. That is enough to undo a
// committed wall, as growth writes only to its own plane. Each family has room for one saved
// plane, so a second save overwrites the first.
void InfillVoxel::copyPlane(int family, const Point3& node, bool save)
{
  // The plane's faces and where each is kept in the family's backup array.
  const int countA = family == 0 ? numX : family == 1 ? numY : numZ;
  const int countB = family == 0 ? numY : family == 1 ? numZ : numX;
  const int p = family == 0 ? node.z : family == 1 ? node.x : node.y;
  std::vector<std::int32_t>& states = faces(family);
  std::vector<std::int32_t>& backup = family == 0 ? backupXY : family == 1 ? backupYZ : backupZX;
  for (int a = 0; a < countA - 1; ++a) {
    for (int b = 0; b < countB - 1; ++b) {
      int x, y, z;
      planeToGrid(family, a, b, p, x, y, z);
      std::int32_t& face = states[cellIndex(x, y, z)];
      std::int32_t& kept = backup[static_cast<std::size_t>(b) + static_cast<std::size_t>(a) * (countB - 1)];
      if (save)
        kept = face;
      else
        face = kept;
    }
  }
}

// Tries every distinct wall for real, estimates what would remain, takes it back, and finally
// commits the one with the lowest cost. The flag selects the estimate. Returns false when no
// overhang is left.
bool InfillVoxel::lookAheadStep(bool greedyCover)
{
  auto estimate = [this, greedyCover] {
    return greedyCover ? calcTotalAreaForOverhang2() : calcTotalAreaForOverhang();
  };
  const double before = estimate();
  if (overhangs.empty()) return false;
  // The estimate calls inside the loop prune the overhang list and rebuild the groups, so the loop
  // has to work on copies taken now.
  const std::vector<Point3> savedOverhangs = overhangs;
  const std::vector<std::int32_t> savedGroup = candidateGroup;
  const std::vector<std::int32_t> savedArea = candidateArea;
  const std::vector<std::int32_t> savedSize = groupSize;
  double bestCost = 2147483647.0;
  int best = 0;
  for (int c = 0; c < static_cast<int>(savedGroup.size()); ++c) {
    if (savedGroup[static_cast<std::size_t>(c)] != c) continue;
    const int family = c % 3;
    const Point3 node = savedOverhangs[static_cast<std::size_t>(c / 3)];
    copyPlane(family, node, true);
    growWall(family, node, true);
    // The estimate of the previous candidate removed the corners its wall had supported. That wall
    // is gone again, so the full list must come back first.
    overhangs = savedOverhangs;
    const double after = estimate();
    // The cost is the wall's own area plus the change in the estimate. From an estimate of 200, a
    // wall of 40 that leaves 150 costs -10 and beats a wall of 30 that leaves 175 and costs 5.
    // Equal costs go to the smaller wall.
    const double cost = savedArea[static_cast<std::size_t>(c)] + (after - before);
    if (cost < bestCost) {
      best = c;
      bestCost = cost;
    } else if (cost == bestCost && savedArea[static_cast<std::size_t>(c)] < savedArea[static_cast<std::size_t>(best)]) {
      best = c;
    }
    copyPlane(family, node, false);
  }
  growWall(best % 3, savedOverhangs[static_cast<std::size_t>(best / 3)], true);
  overhangs = savedOverhangs;
  const double after = estimate();
  updateOverhang();
  const int bestArea = savedArea[static_cast<std::size_t>(best)];
  totalArea += bestArea;
  if (greedyCover) {
    diagnostic(lcEngine(), "before : %lf, after : %lf, num of overhang : %d\n", before + totalArea, after + totalArea,
               static_cast<int>(overhangs.size()));
  } else {
    diagnostic(lcEngine(), "before : %lf, after : %lf, num of overhang : %d\n", before + totalArea,
               after + bestArea + totalArea, static_cast<int>(overhangs.size()));
  }
  // The unpruned list may stay, because the estimate at the start of the next step removes the
  // supported corners.
  overhangs = savedOverhangs;
  return true;
}

bool InfillVoxel::step3() { return lookAheadStep(true); }

bool InfillVoxel::step2() { return lookAheadStep(false); }

// Refreshes the overhangs and groups and lists one representative per distinct wall, for stepAll()
// to draw from. With no overhang left all lists are empty.
void InfillVoxel::updatePlanes()
{
  updateOverhang();
  candidateGroup.clear();
  candidateArea.clear();
  groupSize.clear();
  representatives.clear();
  if (overhangs.empty()) return;
  buildGroups(nullptr);
  for (std::size_t c = 0; c < candidateGroup.size(); ++c) {
    if (candidateGroup[c] == static_cast<std::int32_t>(c)) representatives.push_back(static_cast<std::int32_t>(c));
  }
}

// Plays random sequences of walls and keeps the smallest total area found in totalArea. Faces and
// overhangs are put back after each trial, so the walls themselves are not kept.
bool InfillVoxel::stepAll(int trials)
{
  const std::vector<std::int32_t> savedXY = planeXY;
  const std::vector<std::int32_t> savedYZ = planeYZ;
  const std::vector<std::int32_t> savedZX = planeZX;
  const std::vector<Point3> savedOverhangs = overhangs;
  totalArea = 2147483647;
  for (int trial = 0; trial < trials; ++trial) {
    int sum = 0;
    // Each committed wall ends at least its own overhang.
    for (std::size_t n = 0; n <= savedOverhangs.size() && !overhangs.empty(); ++n) {
      updatePlanes();
      if (representatives.empty()) break;
      // The pick indexes the overhang list as updatePlanes() left it, so nothing may change that
      // list before the wall is grown.
      const int pick = representatives[static_cast<std::size_t>(std::rand()) % representatives.size()];
      sum += candidateArea[static_cast<std::size_t>(pick)];
      growWall(pick % 3, overhangs[static_cast<std::size_t>(pick / 3)], true);
    }
    if (sum < totalArea) {
      totalArea = sum;
      diagnostic(lcEngine(), "area : %d, iter : %d\n", sum, trial);
    }
    planeXY = savedXY;
    planeYZ = savedYZ;
    planeZX = savedZX;
    overhangs = savedOverhangs;
  }
  return true;
}

// Gives the world position of a grid node in millimetres. The rotations are undone in the reverse
// order of rotateMesh(), the post rotation first.
FPoint3 InfillVoxel::getPosition(int i, int j, int k)
{
  const double q[3] = {gridOrigin[0] + static_cast<double>(static_cast<float>(i) * voxelSize),
                       gridOrigin[1] + static_cast<double>(static_cast<float>(j) * voxelSize),
                       gridOrigin[2] + static_cast<double>(static_cast<float>(k) * voxelSize)};
  double unrotated[3];
  double world[3];
  multiply(inversePostRotation, q, unrotated);
  multiply(inverseCrystalRotation, unrotated, world);
  return FPoint3(world[0], world[1], world[2]);
}

// Interpolates the point at height z on the line through a and b. The two must differ in height,
// or the division has no finite result.
FPoint3 InfillVoxel::getInterPoint(FPoint3& a, FPoint3& b, double z)
{
  const double t = (z - a.z) / (b.z - a.z);
  return FPoint3((1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y, t * b.z + (1 - t) * a.z);
}

// Cuts all solid faces at height z, in millimetres, and leaves the cut in lineSegments as pairs of
// start and end points in micrometres. Consecutive solid faces of a plane are joined into one
// segment.
void InfillVoxel::getLine(double z)
{
  lineSegments.clear();
  if (!hasGrid()) return;

  // The level whose height interval holds z, found along three chains of nodes that
  // together climb through every level.
  int level = numX + numY + numZ - 6;
  bool found = false;
  auto tryChain = [&](int x0, int y0, int z0, int dx, int dy, int dz, int count) {
    FPoint3 a = getPosition(x0, y0, z0);
    for (int n = 1; n < count && !found; ++n) {
      FPoint3 b = getPosition(x0 + n * dx, y0 + n * dy, z0 + n * dz);
      // The half-open test gives a height exactly on a node level to the interval above it, so
      // just one level matches. Each edge cut later therefore has different end heights, as
      // pointOnEdge() needs for its division.
      if (a.z <= z && z < b.z) {
        level = x0 + y0 + z0 + n - 1;
        found = true;
      }
      a = b;
    }
  };
  tryChain(0, 0, 0, 1, 0, 0, numX);
  if (!found) tryChain(numX - 2, 0, 0, 0, 1, 0, numY);
  if (!found) tryChain(numX - 2, numY - 2, 0, 0, 0, 1, numZ);

  // The planes of each family: YZ (u = y, v = z), ZX (u = z, v = x), XY (u = x, v = y).
  const struct {
    int family;
    int planes;
    int countU;
    int countV;
  } families[3] = {{1, numX - 1, numY, numZ}, {2, numY - 1, numZ, numX}, {0, numZ - 1, numX, numY}};
  auto pointOnEdge = [z](const FPoint3& a, const FPoint3& b) {
    const double t = (z - a.z) / (b.z - a.z);
    const double x = t * b.x + (1 - t) * a.x;
    const double y = t * b.y + (1 - t) * a.y;
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(x * 1000), static_cast<ClipperLib::cInt>(y * 1000));
  };
  for (const auto& f : families) {
    const std::vector<std::int32_t>& states = faces(f.family);
    for (int p = 0; p < f.planes; ++p) {
      const int d = level - p;
      if (d < 0) continue;
      // Starts at the face with the largest v that the level allows; what the limit on v cuts off
      // goes to u. With level 7, p = 2 and countV = 5, d is 5, v is 3 and u is 2, and the sum is 7
      // again.
      int v = std::min(d, f.countV - 2);
      int u = std::max(0, d - f.countV + 2);
      if (u >= f.countU - 1) continue;
      bool inRun = false;
      ClipperLib::IntPoint runExit;
      for (;;) {
        int x, y, zz;
        planeToGrid(f.family, u, v, p, x, y, zz);
        // The height crosses two kinds of face: those whose lowest corner is on the level, cut
        // just above that corner, and those one level lower, cut just below their top corner. The
        // walk alternates between them.
        const bool lowerCorner = p + u + v == level;
        if (!lowerCorner && p + u + v != level - 1) break;
        const bool isSolid = solid(states[cellIndex(x, y, zz)]);
        if (isSolid) {
          int x1, y1, z1;
          const FPoint3 n = getPosition(x, y, zz);
          planeToGrid(f.family, u + 1, v, p, x1, y1, z1);
          const FPoint3 nu = getPosition(x1, y1, z1);
          planeToGrid(f.family, u, v + 1, p, x1, y1, z1);
          const FPoint3 nv = getPosition(x1, y1, z1);
          ClipperLib::IntPoint entry;
          // The entry lies on the edge shared with the previous face of the walk and the exit on
          // the edge shared with the next, so the cuts of neighbouring faces meet and a run needs
          // only its first entry and last exit.
          if (lowerCorner) {
            entry = pointOnEdge(n, nv);
            runExit = pointOnEdge(n, nu);
          } else {
            planeToGrid(f.family, u + 1, v + 1, p, x1, y1, z1);
            const FPoint3 nuv = getPosition(x1, y1, z1);
            entry = pointOnEdge(nv, nuv);
            runExit = pointOnEdge(nu, nuv);
          }
          if (!inRun) lineSegments.push_back(entry);
          inRun = true;
        } else if (inRun) {
          lineSegments.push_back(runExit);
          inRun = false;
        }
        // From a face on the level the next one is at v - 1, from a face one level lower at u + 1,
        // so the sum stays at level or level - 1 until the plane's edge is reached.
        if (lowerCorner) {
          if (--v < 0) break;
        } else if (++u >= f.countU - 1) {
          break;
        }
      }
      // A run that reaches the edge of the plane is closed here, which keeps the number of points
      // even.
      if (inRun) lineSegments.push_back(runExit);
    }
  }
}

// Clips the segment from a to b against the region and adds the parts inside as separate two-point
// paths. It cuts the segment at each crossing with the region's edges and tests the middle of
// every piece.
void InfillVoxel::addLineSegment(ClipperLib::IntPoint& a, ClipperLib::IntPoint& b, engine::Polygons& region,
                                 engine::Polygons& result)
{
  if (region.empty()) return;
  auto cross = [](double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; };
  std::vector<double> params{0.0, 1.0};
  const double dx = static_cast<double>(b.X - a.X);
  const double dy = static_cast<double>(b.Y - a.Y);
  for (const ClipperLib::Path& polygon : region.paths) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const ClipperLib::IntPoint& p = polygon[i];
      const ClipperLib::IntPoint& q = polygon[(i + 1) % polygon.size()];
      const double ex = static_cast<double>(p.X - q.X);
      const double ey = static_cast<double>(p.Y - q.Y);
      const double d = cross(dx, dy, ex, ey);
      // Edges parallel to the segment give no single crossing point and are skipped; the
      // neighbouring edges supply the cuts.
      if (d == 0) continue;
      const double pax = static_cast<double>(p.X - a.X);
      const double pay = static_cast<double>(p.Y - a.Y);
      const double s = cross(pax, pay, ex, ey) / d;
      const double t = cross(dx, dy, pax, pay) / d;
      // s is the position along the segment and t along the edge. Taking t = 1 but not t = 0
      // counts a crossing through a shared corner once when neither edge is parallel to the
      // segment.
      if (t > 0 && t <= 1 && s > 0 && s < 1) params.push_back(s);
    }
  }
  std::sort(params.begin(), params.end());
  // Crossings at 0.25 and 0.75 give the pieces 0 to 0.25, 0.25 to 0.75 and 0.75 to 1. No edge
  // crosses a piece between its ends, so its middle speaks for all of it.
  for (std::size_t k = 0; k + 1 < params.size(); ++k) {
    const double s0 = params[k];
    const double s1 = params[k + 1];
    const ClipperLib::IntPoint p0(static_cast<ClipperLib::cInt>(s0 * b.X + (1 - s0) * a.X),
                                  static_cast<ClipperLib::cInt>(s0 * b.Y + (1 - s0) * a.Y));
    const ClipperLib::IntPoint p1(static_cast<ClipperLib::cInt>(s1 * b.X + (1 - s1) * a.X),
                                  static_cast<ClipperLib::cInt>(s1 * b.Y + (1 - s1) * a.Y));
    const ClipperLib::IntPoint middle(static_cast<ClipperLib::cInt>(static_cast<double>(p0.X + p1.X) * 0.5),
                                      static_cast<ClipperLib::cInt>(static_cast<double>(p0.Y + p1.Y) * 0.5));
    if (region.inside(middle, false)) result.add(ClipperLib::Path{p0, p1});
  }
}

// Adds the wall lines at height z, in millimetres, clipped to the outline grown by the overlap: a
// width of 400 with 15 percent grows it by 60 micrometres, in whole-number division. getLine()
// rewrites the shared lineSegments, so calls on the same object must not run at the same time.
void InfillVoxel::generateInfill(const engine::Polygons& outline, engine::Polygons& result, int lineWidth,
                                 int overlapPercent, double z)
{
  if (!hasGrid()) return;
  engine::Polygons region = outline.offset(lineWidth * overlapPercent / 100);
  getLine(z);
  for (std::size_t m = 0; m + 1 < lineSegments.size(); m += 2) {
    addLineSegment(lineSegments[m], lineSegments[m + 1], region, result);
  }
}
