#pragma once

#include "model/VolumeAnalysis.h"

#include <QImage>
#include <QVector3D>

#include <vector>

class Volume;

// Searches a print orientation for one model. It tries six fixed turns of the model's
// orientation one after the other; for each it drops the model onto the plate, measures
// three costs (the support the orientation needs, the overhanging surface and the area
// of thin regions in its layers; smaller is better) and takes a thumbnail. At the end
// the model is back in the orientation it had.
//
// Only the searched model is turned, however many models the view has selected.
class PrintOptimum {
public:
  // What the search needs of the window besides what the thickness analysis needs: the
  // support estimate of the slicing engine and the 3D view's pictures.
  class Host : public VolumeAnalysis::Host {
  public:
    // The support amount for volume alone, on the scene's support grid; adds the
    // overhanging surface to overhang.
    virtual double estimateSupport(Volume& volume, int angle, int xyDistance, int zDistance, int horizontalExpansion,
                                   double& overhang) = 0;
    // The model at index rendered alone, for a candidate's picture.
    virtual QImage thumbnail(int index) = 0;
    // The model at index was turned or moved: check its range and redraw the view.
    virtual void placementChanged(int index) = 0;
  };

  static constexpr int candidateCount = 6;

  std::vector<double> rotationAngles;              // per candidate, degrees
  std::vector<QVector3D> rotationAxes;             // per candidate, a world axis
  Host* mainWindow = nullptr;                      // set by optimize; not owned
  Volume* volume = nullptr;                        // the searched model; not owned
  std::vector<double> cost_supportFilamentLength;  // per candidate: the support estimate
  std::vector<double> cost_overhangLength;         // per candidate: the overhang measure of that estimate
  std::vector<double> cost_thicknessRigionLength;  // per candidate: thin-region area of the layers, square micrometres
  std::vector<QImage> thumbnails;                  // per candidate: the model in that orientation

  PrintOptimum();

  // Measures every candidate of the model at index. supportAngle in degrees; the nozzle
  // size takes no part. False without a window or a model at index (nothing touched),
  // and when the user cancels (the model keeps the candidate it was measuring).
  bool optimize(Host* window, int index, double supportAngle, double nozzleSize);
  // Turns the model from the orientation saved by the last search by candidate's turn
  // and drops it onto the plate.
  void rotateModelSelected(int candidate);

  // One measurement's steps on volume.
  void orienting();
  void slicing();
  // Area of what is narrower than 400 micrometres in every layer, square micrometres.
  double calcThickness();

  // Restores the saved orientation, turns the model by candidate and drops it.
  void applyCandidate(int candidate);

private:
  int volumeIndex = -1;
};
