#include "model/Arrangement.h"

#include "common/Diagnostics.h"
#include "model/FootprintImage.h"

#include <vector>

namespace {

// Per-row prefix counts of covered pixels: entry (y, x) counts columns [0, x) of row y.
class RowPrefix {
public:
  explicit RowPrefix(const QImage& image)
      : stride(image.width() + 1), counts(static_cast<std::size_t>(stride) * image.height(), 0)
  {
    for (int y = 0; y < image.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      int* row = &counts[static_cast<std::size_t>(y) * stride];
      for (int x = 0; x < image.width(); ++x) row[x + 1] = row[x] + (footprintCovered(line[x]) ? 1 : 0);
    }
  }
  // Covered pixels of row y in columns [x0, x1).
  int span(int y, int x0, int x1) const
  {
    const int* row = &counts[static_cast<std::size_t>(y) * stride];
    return row[x1] - row[x0];
  }

private:
  int stride;
  std::vector<int> counts;
};

// Summed-area table: entry (y, x) counts covered pixels in rows [0, y) and columns [0, x).
class SummedArea {
public:
  explicit SummedArea(const QImage& image)
      : stride(image.width() + 1), sums(static_cast<std::size_t>(stride) * (image.height() + 1), 0)
  {
    for (int y = 0; y < image.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      int rowSum = 0;
      for (int x = 0; x < image.width(); ++x) {
        rowSum += footprintCovered(line[x]) ? 1 : 0;
        at(y + 1, x + 1) = at(y, x + 1) + rowSum;
      }
    }
  }
  // Covered pixels in the box of w x h pixels whose top-left pixel is (x, y).
  int box(int x, int y, int w, int h) const { return at(y + h, x + w) - at(y, x + w) - at(y + h, x) + at(y, x); }

private:
  int stride;
  std::vector<int> sums;
  int& at(int y, int x) { return sums[static_cast<std::size_t>(y) * stride + x]; }
  int at(int y, int x) const { return sums[static_cast<std::size_t>(y) * stride + x]; }
};

// A row of covered footprint pixels: columns [x0, x1) of row y.
struct Run {
  int y;
  int x0;
  int x1;
};

std::vector<Run> coveredRuns(const QImage& footprint)
{
  std::vector<Run> runs;
  for (int y = 0; y < footprint.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(footprint.constScanLine(y));
    for (int x = 0; x < footprint.width();) {
      if (!footprintCovered(line[x])) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < footprint.width() && footprintCovered(line[x])) ++x;
      runs.push_back({y, start, x});
    }
  }
  return runs;
}

// Covered plate pixels under the footprint's runs placed at (i, j); stops counting once
// the count reaches limit.
int overlapAt(const RowPrefix& plate, const std::vector<Run>& runs, int i, int j, int limit)
{
  int count = 0;
  for (const Run& run : runs) {
    count += plate.span(run.y + j, run.x0 + i, run.x1 + i);
    if (count >= limit) break;
  }
  return count;
}

}  // namespace

FreeSpot findFreeSpot(const QImage& plate, const QImage& footprint, QPointF target)
{
  FreeSpot choice;
  const int width = plate.width();
  const int height = plate.height();
  const int footprintWidth = footprint.width();
  const int footprintHeight = footprint.height();
  const QPoint half(footprintWidth / 2, footprintHeight / 2);
  choice.centre = half;
  if (width < footprintWidth || height < footprintHeight) return choice;

  const QImage plateImage = plate.convertToFormat(QImage::Format_RGB32);
  const RowPrefix rows(plateImage);
  const SummedArea area(plateImage);
  const std::vector<Run> runs = coveredRuns(footprint.convertToFormat(QImage::Format_RGB32));
  const int columnsToTry = width - footprintWidth;
  const int rowsToTry = height - footprintHeight;
  const float targetX = static_cast<float>(target.x());
  const float targetY = static_cast<float>(target.y());

  // Candidates farther than 1000 mm are never taken; the target itself is not either, so
  // a model placed on a free target moves off it by a pixel.
  float best = 1000000.0f;
  bool found = false;
  for (int i = 0; i < columnsToTry; ++i) {
    const float dx = static_cast<float>(i + half.x()) - targetX;
    for (int j = 0; j < rowsToTry; ++j) {
      const float dy = static_cast<float>(j + half.y()) - targetY;
      const float d = dx * dx + dy * dy;
      if (d == 0.0f || !(d < best)) continue;
      if (area.box(i, j, footprintWidth, footprintHeight) != 0 && overlapAt(rows, runs, i, j, 1) != 0) continue;
      best = d;
      choice.offset = QPoint(i, j);
      found = true;
    }
  }
  if (found) {
    choice.free = true;
  } else {
    diagnostic(lcModel(), "too big\n");
    int least = footprintWidth * footprintHeight;
    for (int i = 0; i < columnsToTry; ++i) {
      for (int j = 0; j < rowsToTry; ++j) {
        const int count = overlapAt(rows, runs, i, j, least);
        if (count < least) {
          least = count;
          choice.offset = QPoint(i, j);
        }
      }
    }
    choice.free = least == 0 && columnsToTry > 0 && rowsToTry > 0;
  }
  choice.centre = choice.offset + half;
  return choice;
}

QPointF arrangedPosition(const QImage& others, const QImage& footprint, QPointF target)
{
  // Three steps of growth keep about 3 mm between the new footprint and the others.
  const QImage grown = dilateFootprints(dilateFootprints(dilateFootprints(others)));
  const int width = grown.width();
  const int height = grown.height();
  if (width - footprint.width() < 0 || height - footprint.height() < 0) {
    // Larger than the plate: no spot can hold it, so it goes beside the target.
    return QPointF(target.x() + 0.1 * footprint.width(), target.y() - 0.1 * footprint.height());
  }
  // The image's rows run from the back edge; the search measures in single precision.
  const float row = static_cast<float>(height) - static_cast<float>(target.y());
  const FreeSpot spot = findFreeSpot(grown, footprint, QPointF(target.x(), row));
  return QPointF(spot.centre.x(), height - spot.centre.y());
}
