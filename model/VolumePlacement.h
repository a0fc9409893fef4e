#pragma once

#include <QGLViewer/frame.h>
#include <QGLViewer/quaternion.h>
#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>

#include <vector>

class Volume;

// Where one model stands on the build plate: its placement, its scale along the plate's
// axes and its world-space box. Coordinates are millimetres; the model frame is the
// model's as-loaded coordinates shifted so that their box centre is the origin. The
// model's own coordinates never change with placement or scale (except through
// scaleOrigin).
//
// This is the part of a model's view object that the scene, the readers and the writers
// work with; the view object adds the GPU buffers and drawing on top of it. A change that
// alters the drawn mesh only marks it (meshChanged), so the GPU copy is rebuilt when the
// view next draws.
class VolumePlacement {
public:
  Volume* parent = nullptr;                // the model placed; not owned
  qglviewer::Frame frame;                  // placement: model frame -> world
  qglviewer::Frame referenceFrame;         // placement that a position or orientation reset returns to
  qglviewer::Quaternion savedOrientation;  // kept by saveCurrentOrientation
  QVector3D size;                          // maxReal - minReal, mm
  QVector3D minReal;                       // world box of the scaled points, mm
  QVector3D maxReal;
  bool outOfRange = false;  // outside the printable area (the view's range check)
  bool moved = true;        // changed since the scene last took note
  bool rotated = true;
  bool scaled = true;
  QVector3D savedScaleFactor{1.0f, 1.0f, 1.0f};  // factors when currentScale was last folded in
  QVector3D scaleFactor{1.0f, 1.0f, 1.0f};       // current absolute factors along the world axes
  QMatrix4x4 accumulatedScale;                   // earlier scale transforms folded together (model frame)
  QMatrix4x4 currentScale;                       // scale transform since the last fold (model frame)
  QVector3D boxCenter;                           // centre of the box of the model's as-loaded coordinates
  bool meshChanged = false;                      // the drawn corners changed; the GPU copy is out of date
  bool rebound = false;                          // bound to a model since the GPU copy was made

  VolumePlacement() = default;
  // Copies placement, box, flags and scale but no model; the copy is bound by setVolume.
  VolumePlacement(const VolumePlacement& other);
  VolumePlacement& operator=(const VolumePlacement& other) = default;
  ~VolumePlacement() = default;

  // Binds to a model: new centre, new box; placement and scale stay.
  void setVolume(Volume* volume);
  // Copies placement and scale (no box or flags) into other.
  void copyTransform(VolumePlacement* other) const;

  void calcCOG_fromOringPoints();

  void calc_min_max_real(QVector3D& minimum, QVector3D& maximum) const;
  // The smallest and largest world x and y of the scaled points, mm: the extent of the
  // model's footprint, and so of its convex hull, found without building the hull. False,
  // with low and high left as they were, without points or when a placed x or y is not a
  // finite number (where the hull has no vertices).
  bool calc_extent_xy(QVector2D& low, QVector2D& high) const;
  QVector3D calc_size();
  QVector3D calc_min_real() const;
  QVector3D calc_max_real() const;
  double calc_max_radius() const;

  // Whether the placement only moves the model: no turn, no scale.
  bool onlyMoved() const;
  // What the placement adds to every as-loaded position when it only moves the model, mm.
  qglviewer::Vec moveOffset() const;

  // Placement; each returns true when it changed something.
  bool translate(double x, double y, double z);
  bool resetPosition();
  bool rotate(double degree, double x, double y, double z);         // axis in the model frame
  bool rotate_global(double degree, double x, double y, double z);  // axis in world coordinates
  bool resetOrientation();
  void saveCurrentOrientation();
  bool loadOrientation();

  // Scale along the world axes; each returns true when it changed something.
  bool setScale(double x, double y, double z);
  bool setScale_mm(double x, double y, double z);
  bool setScale2(double s, int dim, bool isUniform);
  bool setScale2_mm(double mm, int dim, bool isUniform);
  bool resetScale();
  bool scaleOrigin(double x, double y, double z);
  void saveCurrentScaleTransform();
  void updateScaleTransform_from_ScaleFactor();

  // Point sets of the model frame, mm; empty without a model.
  std::vector<QVector3D> getPtsOrigin_fromParent() const;
  std::vector<QVector3D> getPtsAfterScale_fromParent() const;
  std::vector<QVector3D> getPtsDraw_fromParent() const;
  std::vector<int> getIndexArray_fromParent() const;

private:
  void recomputeBox();
  void applyScale();
  void markMeshChanged();
  bool rotateInModelFrame(double degree, const qglviewer::Vec& axis);
};
