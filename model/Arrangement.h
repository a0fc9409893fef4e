#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>

// Where the free-spot search puts a footprint on a plate image.
struct FreeSpot {
  QPoint offset;      // the footprint's top-left pixel on the plate image
  QPoint centre;      // the footprint's centre pixel there (offset + half its size)
  bool free = false;  // no covered footprint pixel meets a covered plate pixel
};

// Arranging models on the plate, on footprint images at one pixel per millimetre
// (FootprintImage.h).

// The spot whose centre is nearest target (image pixels), the target itself excepted, at
// which no covered pixel of footprint meets a covered pixel of plate; ties go to the
// smallest column, then row. Without one, the spot of least overlap. Overlaps are counted
// through per-row prefix sums of plate (one subtraction per run of covered footprint
// pixels), and a spot whose box is empty in the plate's summed-area table needs no
// count. footprint must fit in plate.
FreeSpot findFreeSpot(const QImage& plate, const QImage& footprint, QPointF target);

// Where arranging puts a model whose top-view footprint is footprint on the plate whose
// top view without it is others: the world position (mm) of the footprint's centre
// nearest target (world mm) that keeps about 3 mm from the other footprints, or of least
// overlap when the plate has no room. A footprint larger than the plate goes beside the
// target, 10 % of its size to the right and to the front.
QPointF arrangedPosition(const QImage& others, const QImage& footprint, QPointF target);
