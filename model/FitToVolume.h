#pragma once

#include "profile/ConfigSettings.h"

#include <QImage>
#include <QVector3D>

#include <vector>

// Fitting a model to the printable volume, and the printable-area check every placement
// runs: the machine's box less the clearance that adhesion and support need around a
// model and the height a raft takes, and the forbidden regions of some printer models.
// Lengths in millimetres; engine settings in micrometres.

// Clearance around a model that the adhesion lines and the support expansion of the first
// cartridge's settings need, the same in x and y. Supports count when the settings of the
// support cartridge the first cartridge's settings name place them; an index without
// settings: no support.
double adhesionMargin(const std::vector<ConfigSettings>& configs);
// Height a raft of the first cartridge's settings takes under the model; 0 without one.
double raftHeight(const std::vector<ConfigSettings>& configs);

// A machine of width x depth x height (whole mm) with the plate's offsets around the
// printable area, and whether replication printing leaves only the left half.
struct MachineRoom {
  int width = 0;
  int depth = 0;
  int height = 0;
  int offsetX = 0;  // printable area's corner on the plate
  int offsetY = 0;
  bool replication = false;
};
// Room left for a model with the margins given (x and y on each side, z at the top):
// the plate width (halved, whole mm, in replication printing) and depth with the offsets
// on both sides less twice the margins, the height less the z margin.
QVector3D roomForModel(const MachineRoom& machine, const QVector3D& margins);

// The uniform scale that brings size within limits, and in axis the axis that limits it
// (ties go to x before y, and to x or y before z).
double fitRatio(const QVector3D& limits, const QVector3D& size, int* axis);

// The fit that keeps a model clear of the rear corners of the plate: between them
// (narrower) or in front of them (shorter), whichever lets it stay larger; the shorter
// one on a tie.
struct CornerFit {
  QVector3D limits;  // the chosen limits
  int axis = 0;      // the axis that limits the model
  double ratio = 1;  // its uniform scale
};
// limits: the room for the model; marginX and marginY: the side margins plus the bed
// offsets; corner: the x width and y depth of each rear corner.
CornerFit rearCornerFit(const QVector3D& limits, const QVector3D& size, double marginX, double marginY, int offsetX,
                        int offsetY, float cornerWidth, float cornerDepth);

// Whether a world box (low and high corners) keeps inside the printable box: from
// (xLow, yLow, 0) to (widthLimit - xLow, depthLimit - yLow, heightLimit - zTop), with a
// tenth of a micrometre of tolerance for rounding.
bool insidePrintableBox(const QVector3D& low, const QVector3D& high, double xLow, double yLow, int widthLimit,
                        int depthLimit, int heightLimit, double zTop);
// Whether a plate top view (FootprintImage.h, row 0 at the back) covers a pixel of either
// rear corner region, cornerWidth x cornerDepth pixels each.
bool coversRearCorners(const QImage& top, int cornerWidth, int cornerDepth);
// Whether a plate side view (row 0 at the top, column 0 at the front) covers a pixel of
// the front-upper region, depth x height pixels.
bool coversFrontUpperRegion(const QImage& side, int depth, int height);
