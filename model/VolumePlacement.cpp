/*
 * Keeps a model's placement on the plate: a frame that turns and moves it, two scale matrices
 * applied before that frame, and a cached world box. A loaded position becomes a world position in
 * a fixed order: subtract boxCenter, apply accumulatedScale, apply currentScale, then map through
 * frame. The turn and scale setters refresh the cached box, while plain moves only set moved, so
 * minReal and maxReal keep their earlier values until the next recomputeBox. The millimetre
 * setters divide by the cached size, so it has to be current.
 */
#include "model/VolumePlacement.h"

#include "model/LoaderThreads.h"
#include "model/Volume.h"

#include <QQuaternion>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QMatrix4x4 rotationOf(const qglviewer::Quaternion& q)
{
  QMatrix4x4 m;
  // qglviewer stores a quaternion as x, y, z, w, while QQuaternion takes the scalar first, so q[3]
  // leads.
  m.rotate(QQuaternion(static_cast<float>(q[3]), static_cast<float>(q[0]), static_cast<float>(q[1]),
                       static_cast<float>(q[2])));
  return m;
}

// The match is exact: a rounding difference, or the negated quaternion of the same turn, counts as
// different.
bool sameQuaternion(const qglviewer::Quaternion& a, const qglviewer::Quaternion& b)
{
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

// Fewer vertices than this are measured on the calling thread alone.
constexpr std::size_t parallelVertices = 16384;

// A vertex's as-loaded position in the model frame, in single precision as drawn, mm.
QVector3D originPoint(const FPoint3& p, const QVector3D& centre)
{
  // Cast before subtracting, because boxCenter was found from the same single-precision values.
  return QVector3D(static_cast<float>(p.x) - centre.x(), static_cast<float>(p.y) - centre.y(),
                   static_cast<float>(p.z) - centre.z());
}

// The box of a set of points, one corner per array.
template <typename Number>
struct Extent {
  Number lo[3];
  Number hi[3];

  static Extent empty()
  {
    // An inverted box, so the first point replaces both corners and joining an empty box changes
    // nothing. numeric_limits min is the smallest positive value for these types, so hi starts
    // from -most instead.
    constexpr Number most = std::numeric_limits<Number>::max();
    return Extent{{most, most, most}, {-most, -most, -most}};
  }
  // Corners compared as one pass over the points compares them, so that ranges boxed apart
  // and then joined in order give the same box.
  void add(const Number (&low)[3], const Number (&high)[3])
  {
    for (int axis = 0; axis < 3; ++axis) {
      // The running value goes first: std::min and std::max then keep it when the new number is
      // NaN, so a NaN never enters the box.
      lo[axis] = std::min(lo[axis], low[axis]);
      hi[axis] = std::max(hi[axis], high[axis]);
    }
  }
  void add(const Number (&p)[3]) { add(p, p); }
  static Extent join(Extent a, const Extent& b)
  {
    a.add(b.lo, b.hi);
    return a;
  }
};

// The world box of a placement's scaled points, and whether every placed x and y is a
// finite number.
struct PlacedBox {
  Extent<double> box = Extent<double>::empty();
  bool finite = true;

  static PlacedBox join(PlacedBox a, const PlacedBox& b)
  {
    a.box = Extent<double>::join(a.box, b.box);
    a.finite = a.finite && b.finite;
    return a;
  }
};

// The points of getPtsAfterScale_fromParent, placed one by one without holding them all:
// the points of a large model would be fresh memory to fill first. The placement has a
// model with points.
PlacedBox placedBox(const VolumePlacement& placement)
{
  const std::vector<VolumeVertex>& vertices = placement.parent->vertices;
  const QMatrix4x4 transform = placement.currentScale * placement.accumulatedScale;
  const bool scaledPoints = !transform.isIdentity();
  return LoaderThreads::foldInOrder(
      vertices.size(), parallelVertices, PlacedBox(),
      [&](PlacedBox placed, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
          QVector3D p = originPoint(vertices[i].loadedPos, placement.boxCenter);
          if (scaledPoints) p = transform.map(p);
          const qglviewer::Vec w = placement.frame.inverseCoordinatesOf(qglviewer::Vec(p.x(), p.y(), p.z()));
          const double point[3] = {w.x, w.y, w.z};
          placed.box.add(point);
          // Checked apart from the box, which drops NaN coordinates; z is left out because only
          // the footprint query reads the flag.
          placed.finite = placed.finite && std::isfinite(w.x) && std::isfinite(w.y);
        }
        return placed;
      },
      PlacedBox::join);
}

}  // namespace

// parent, savedOrientation, meshChanged and rebound keep their defaults. A new field must be
// listed here by hand to be copied, whereas the defaulted assignment copies everything, parent
// included.
VolumePlacement::VolumePlacement(const VolumePlacement& other)
    : frame(other.frame),
      referenceFrame(other.referenceFrame),
      size(other.size),
      minReal(other.minReal),
      maxReal(other.maxReal),
      outOfRange(other.outOfRange),
      moved(other.moved),
      rotated(other.rotated),
      scaled(other.scaled),
      savedScaleFactor(other.savedScaleFactor),
      scaleFactor(other.scaleFactor),
      accumulatedScale(other.accumulatedScale),
      currentScale(other.currentScale),
      boxCenter(other.boxCenter)
{
}

void VolumePlacement::setVolume(Volume* volume)
{
  if (!volume) return;
  parent = volume;
  rebound = true;
  // The centre comes first because recomputeBox measures points relative to boxCenter. With no
  // vertices both steps leave the earlier centre and box in place.
  calcCOG_fromOringPoints();
  markMeshChanged();
  recomputeBox();
}

void VolumePlacement::copyTransform(VolumePlacement* other) const
{
  other->frame = frame;
  other->referenceFrame = referenceFrame;
  other->savedScaleFactor = savedScaleFactor;
  other->scaleFactor = scaleFactor;
  other->accumulatedScale = accumulatedScale;
  other->currentScale = currentScale;
}

void VolumePlacement::markMeshChanged()
{
  // A model without faces has nothing to draw, so there is nothing to rebuild.
  meshChanged = parent && !parent->faces.empty();
}

void VolumePlacement::calcCOG_fromOringPoints()
{
  if (!parent || parent->vertices.empty()) return;
  const std::vector<VolumeVertex>& vertices = parent->vertices;
  const Extent<float> box = LoaderThreads::foldInOrder(
      vertices.size(), parallelVertices, Extent<float>::empty(),
      [&](Extent<float> extent, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
          const FPoint3& q = vertices[i].loadedPos;
          const float p[3] = {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z)};
          extent.add(p);
        }
        return extent;
      },
      Extent<float>::join);
  const QVector3D lo(box.lo[0], box.lo[1], box.lo[2]);
  const QVector3D hi(box.hi[0], box.hi[1], box.hi[2]);
  boxCenter = (lo + hi) / 2.0f;
}

std::vector<QVector3D> VolumePlacement::getPtsOrigin_fromParent() const
{
  std::vector<QVector3D> points;
  if (!parent) return points;
  points.reserve(parent->vertices.size());
  for (const VolumeVertex& v : parent->vertices) points.push_back(originPoint(v.loadedPos, boxCenter));
  return points;
}

std::vector<QVector3D> VolumePlacement::getPtsAfterScale_fromParent() const
{
  std::vector<QVector3D> points = getPtsOrigin_fromParent();
  const QMatrix4x4 transform = currentScale * accumulatedScale;
  if (transform.isIdentity()) return points;
  for (QVector3D& p : points) p = transform.map(p);
  return points;
}

std::vector<QVector3D> VolumePlacement::getPtsDraw_fromParent() const
{
  std::vector<QVector3D> corners;
  if (!parent) return corners;
  const std::vector<QVector3D> points = getPtsAfterScale_fromParent();
  corners.reserve(parent->faces.size() * 3);
  for (const VolumeFace& face : parent->faces) {
    // Shared vertices are repeated, three entries per face in face order. The indices are not
    // checked, so they must lie within the vertex list.
    for (int c = 0; c < 3; ++c) corners.push_back(points[static_cast<std::size_t>(face.vertexIdx[c])]);
  }
  return corners;
}

std::vector<int> VolumePlacement::getIndexArray_fromParent() const
{
  std::vector<int> indices;
  if (!parent) return indices;
  indices.reserve(parent->faces.size() * 3);
  for (const VolumeFace& face : parent->faces) indices.insert(indices.end(), face.vertexIdx, face.vertexIdx + 3);
  return indices;
}

void VolumePlacement::calc_min_max_real(QVector3D& minimum, QVector3D& maximum) const
{
  // Without points the outputs stay as passed in, so recomputeBox keeps the old box, and
  // calc_min_real and calc_max_real return zero vectors.
  if (!parent || parent->vertices.empty()) return;
  const Extent<double> box = placedBox(*this).box;
  minimum = QVector3D(static_cast<float>(box.lo[0]), static_cast<float>(box.lo[1]), static_cast<float>(box.lo[2]));
  maximum = QVector3D(static_cast<float>(box.hi[0]), static_cast<float>(box.hi[1]), static_cast<float>(box.hi[2]));
}

bool VolumePlacement::calc_extent_xy(QVector2D& low, QVector2D& high) const
{
  if (!parent || parent->vertices.empty()) return false;
  const PlacedBox placed = placedBox(*this);
  if (!placed.finite) return false;
  low = QVector2D(static_cast<float>(placed.box.lo[0]), static_cast<float>(placed.box.lo[1]));
  high = QVector2D(static_cast<float>(placed.box.hi[0]), static_cast<float>(placed.box.hi[1]));
  return true;
}

void VolumePlacement::recomputeBox()
{
  calc_min_max_real(minReal, maxReal);
  size = maxReal - minReal;
}

QVector3D VolumePlacement::calc_size()
{
  recomputeBox();
  return size;
}

QVector3D VolumePlacement::calc_min_real() const
{
  QVector3D minimum;
  QVector3D maximum;
  calc_min_max_real(minimum, maximum);
  return minimum;
}

QVector3D VolumePlacement::calc_max_real() const
{
  QVector3D minimum;
  QVector3D maximum;
  calc_min_max_real(minimum, maximum);
  return maximum;
}

double VolumePlacement::calc_max_radius() const
{
  double radius = 0.0;
  // Distance is taken from the model-frame origin, the box centre of the loaded points, so moves
  // and turns do not affect it; no points gives 0.
  for (const QVector3D& p : getPtsAfterScale_fromParent()) radius = std::max(radius, static_cast<double>(p.length()));
  return radius;
}

bool VolumePlacement::onlyMoved() const
{
  return sameQuaternion(frame.orientation(), qglviewer::Quaternion()) &&
         (currentScale * accumulatedScale).isIdentity();
}

qglviewer::Vec VolumePlacement::moveOffset() const
{
  // A point lands at loaded - boxCenter + position, so the constant part is position - boxCenter:
  // centre 20 and position 50 add 30, taking 10 to 40. This holds only while onlyMoved is true.
  return frame.position() - qglviewer::Vec(boxCenter.x(), boxCenter.y(), boxCenter.z());
}

bool VolumePlacement::translate(double x, double y, double z)
{
  if (x == 0.0 && y == 0.0 && z == 0.0) return false;
  frame.translate(qglviewer::Vec(x, y, z));
  moved = true;
  return true;
}

bool VolumePlacement::resetPosition()
{
  const qglviewer::Vec d = referenceFrame.position() - frame.position();
  if (d.x == 0.0 && d.y == 0.0 && d.z == 0.0) return false;
  frame.translate(d);
  moved = true;
  return true;
}

bool VolumePlacement::rotateInModelFrame(double degree, const qglviewer::Vec& axis)
{
  const qglviewer::Quaternion q(axis, degree * M_PI / 180.0);
  // The pivot is the frame's own position, where the model's box centre sits, so the model turns
  // on the spot. Its axis-aligned box still changes, for example from 10 x 20 to 20 x 10 after 90
  // degrees about z, hence the recompute.
  frame.rotateAroundPoint(q, frame.position());
  recomputeBox();
  rotated = true;
  return true;
}

bool VolumePlacement::rotate(double degree, double x, double y, double z)
{
  if (degree == 0.0 || (x == 0.0 && y == 0.0 && z == 0.0)) return false;
  return rotateInModelFrame(degree, qglviewer::Vec(x, y, z));
}

bool VolumePlacement::rotate_global(double degree, double x, double y, double z)
{
  if (degree == 0.0 || (x == 0.0 && y == 0.0 && z == 0.0)) return false;
  // rotateInModelFrame wants the axis in the frame's coordinates, so the world axis is turned back
  // first: with the model already at 90 degrees about z, world x becomes (0, -1, 0).
  return rotateInModelFrame(degree, frame.orientation().inverseRotate(qglviewer::Vec(x, y, z)));
}

bool VolumePlacement::resetOrientation()
{
  if (sameQuaternion(frame.orientation().normalized(), referenceFrame.orientation().normalized())) return false;
  frame.setOrientation(referenceFrame.orientation());
  recomputeBox();
  rotated = true;
  return true;
}

// Stored normalized because loadOrientation compares it without normalizing it again.
void VolumePlacement::saveCurrentOrientation() { savedOrientation = frame.orientation().normalized(); }

bool VolumePlacement::loadOrientation()
{
  if (sameQuaternion(frame.orientation().normalized(), savedOrientation)) return false;
  frame.setOrientation(savedOrientation);
  recomputeBox();
  rotated = true;
  return true;
}

void VolumePlacement::updateScaleTransform_from_ScaleFactor()
{
  const QMatrix4x4 r = rotationOf(frame.orientation());
  QMatrix4x4 s;
  // Only the part since the last fold goes in: factor 3 with 2 already folded gives 1.5.
  s.scale(scaleFactor.x() / savedScaleFactor.x(), scaleFactor.y() / savedScaleFactor.y(),
          scaleFactor.z() / savedScaleFactor.z());
  // Turns a model-frame point to the world axes, scales it there and turns it back. The matrix is
  // rebuilt, not extended, so a scale made before a turn must be folded by
  // saveCurrentScaleTransform first, or the next setter re-aims it along the new axes.
  currentScale = r.transposed() * s * r;
}

void VolumePlacement::applyScale()
{
  updateScaleTransform_from_ScaleFactor();
  markMeshChanged();
  recomputeBox();
  scaled = true;
}

bool VolumePlacement::setScale(double x, double y, double z)
{
  const QVector3D factors(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  if (factors == scaleFactor) return false;
  scaleFactor = factors;
  applyScale();
  return true;
}

bool VolumePlacement::setScale_mm(double x, double y, double z)
{
  const QVector3D requested(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  if (requested == size) return false;
  // Each factor changes by requested over present size: at factor 2 and size 20, asking for 30
  // gives 3.
  QVector3D factors = scaleFactor;
  for (int axis = 0; axis < 3; ++axis) {
    // A flat axis has no size to scale from; it keeps its factor.
    if (size[axis] != 0.0f) factors[axis] = scaleFactor[axis] * (requested[axis] / size[axis]);
  }
  if (factors == scaleFactor) return false;
  scaleFactor = factors;
  applyScale();
  return true;
}

bool VolumePlacement::setScale2(double s, int dim, bool isUniform)
{
  if (dim < 0 || dim > 2) return false;
  const float value = static_cast<float>(s);
  if (value == scaleFactor[dim]) return false;
  if (isUniform) {
    if (scaleFactor[dim] == 0.0f) return false;
    // Setting axis 0 to 2 on factors (1, 2, 4) doubles them all to (2, 4, 8), keeping their
    // proportions.
    scaleFactor *= value / scaleFactor[dim];
  } else {
    scaleFactor[dim] = value;
  }
  applyScale();
  return true;
}

bool VolumePlacement::setScale2_mm(double mm, int dim, bool isUniform)
{
  if (dim < 0 || dim > 2 || size[dim] == 0.0f) return false;
  const double r = mm / size[dim];
  if (r == 1.0) return false;
  return setScale2(r * scaleFactor[dim], dim, isUniform);
}

bool VolumePlacement::resetScale()
{
  if (accumulatedScale.isIdentity() && currentScale.isIdentity()) return false;
  accumulatedScale.setToIdentity();
  currentScale.setToIdentity();
  // Both factors return to 1 together with the matrices; a leftover savedScaleFactor of 2 would
  // turn a later factor 3 into a scale of 1.5.
  savedScaleFactor = QVector3D(1.0f, 1.0f, 1.0f);
  scaleFactor = QVector3D(1.0f, 1.0f, 1.0f);
  markMeshChanged();
  recomputeBox();
  scaled = true;
  return true;
}

bool VolumePlacement::scaleOrigin(double x, double y, double z)
{
  if (!parent) return false;
  parent->scaleOringPts(x, y, z);
  scaleFactor = QVector3D(1.0f, 1.0f, 1.0f);
  markMeshChanged();
  recomputeBox();
  scaled = true;
  return true;
}

void VolumePlacement::saveCurrentScaleTransform()
{
  // The newer scale stands on the left, so it still applies after the older ones. The product of
  // both matrices is unchanged, so neither box nor mesh needs a refresh. currentScale is cleared
  // only after it has been multiplied in.
  accumulatedScale = currentScale * accumulatedScale;
  currentScale.setToIdentity();
  savedScaleFactor = scaleFactor;
}
