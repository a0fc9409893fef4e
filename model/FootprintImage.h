#pragma once

#include "model/VolumeFace.h"

#include <QImage>
#include <QVector3D>

#include <vector>

// How the world maps onto a footprint image: the axis shown left to right and the one
// shown bottom to top, the world coordinates of the image's left and top edges and the
// millimetres per pixel along each.
struct FootprintFrame {
  int width = 0;        // pixels
  int height = 0;       // pixels
  int axisH = 0;        // world axis shown left to right: 0 x, 1 y, 2 z
  int axisV = 1;        // world axis shown bottom to top
  double left = 0.0;    // world coordinate of the left edge, mm
  double top = 0.0;     // world coordinate of the top edge, mm
  double pixelH = 1.0;  // mm per pixel along axisH
  double pixelV = 1.0;  // mm per pixel along axisV

  // A plate view at one pixel per millimetre: `across` mm of axisH from 0 left to right,
  // `down` mm of axisV from its top edge down.
  static FootprintFrame plate(float across, float down, int axisH, int axisV);
  // The top view of a world box (low and high corners, mm), cut to whole pixels.
  static FootprintFrame topOfBox(const QVector3D& low, const QVector3D& high);
};

// Footprint images: models filled at one pixel per millimetre in a colour on opaque
// black, so that a pixel is covered when its blue byte is not 0. They are drawn in
// software, so arranging and the printable-area check need no GL context.

// Whether a footprint pixel is covered.
inline bool footprintCovered(QRgb pixel) { return qBlue(pixel) != 0; }
// The colour of model index: (index mod 256, 0, 255).
QRgb footprintColour(int index);
// An opaque black image of the frame's size; null for an empty frame.
QImage blankFootprintImage(const FootprintFrame& frame);
// Fills, in colour, every pixel whose centre lies in one of the triangles of faces over
// points placed by matrix (column-major, as GL keeps it) and projected onto the frame's
// two axes. Triangles seen edge on cover nothing, as in GL; faces naming a point that
// does not exist or is not finite are skipped.
void fillFootprint(QImage& image, const FootprintFrame& frame, const std::vector<QVector3D>& points,
                   const double (&matrix)[16], const std::vector<VolumeFace>& faces, QRgb colour);
// Grows every footprint by one pixel up, left, right and down; a grown pixel takes the
// colour of the first covering neighbour in that order.
QImage dilateFootprints(const QImage& image);
