/*
 * Projects triangles onto two world axes, fills them row by row into a pixel image, and can grow
 * the result by a pixel. A FootprintFrame carries the image size and the world-to-pixel mapping;
 * blankFootprintImage makes the canvas from it, and fillFootprint needs that same frame, because
 * it maps points by the frame but clips to the image. Several fills may share one image, a later
 * one replacing the colour of an earlier one where they overlap. dilateFootprints leaves its input
 * alone and returns a new image.
 */
#include "model/FootprintImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr QRgb kUncovered = 0xff000000;  // opaque black

}  // namespace

FootprintFrame FootprintFrame::plate(float across, float down, int axisH, int axisV)
{
  FootprintFrame frame;
  frame.width = static_cast<int>(across);
  frame.height = static_cast<int>(down);
  frame.axisH = axisH;
  frame.axisV = axisV;
  frame.left = 0.0;
  frame.top = down;
  // The cut-off fraction is spread over the pixels, so the image still spans the full length:
  // 215.5 mm gives 215 pixels of about 1.0023 mm. With no pixels, 1.0 avoids a division by zero.
  frame.pixelH = frame.width > 0 ? across / frame.width : 1.0;
  frame.pixelV = frame.height > 0 ? down / frame.height : 1.0;
  return frame;
}

FootprintFrame FootprintFrame::topOfBox(const QVector3D& low, const QVector3D& high)
{
  FootprintFrame frame;
  // A side shorter than 1 mm gives 0 pixels, and blankFootprintImage then returns a null image,
  // which fillFootprint ignores.
  frame.width = static_cast<int>(high.x() - low.x());
  frame.height = static_cast<int>(high.y() - low.y());
  frame.left = low.x();
  frame.top = high.y();
  frame.pixelH = frame.width > 0 ? (high.x() - low.x()) / frame.width : 1.0;
  frame.pixelV = frame.height > 0 ? (high.y() - low.y()) / frame.height : 1.0;
  return frame;
}

// Blue stays 255 so that every index counts as covered; indices 256 apart, such as 3 and 259,
// share a colour.
QRgb footprintColour(int index) { return qRgb(index % 256, 0, 255); }

QImage blankFootprintImage(const FootprintFrame& frame)
{
  if (frame.width <= 0 || frame.height <= 0) return QImage();
  QImage image(frame.width, frame.height, QImage::Format_RGB32);
  image.fill(kUncovered);
  return image;
}

void fillFootprint(QImage& image, const FootprintFrame& frame, const std::vector<QVector3D>& points,
                   const double (&m)[16], const std::vector<VolumeFace>& faces, QRgb colour)
{
  if (image.isNull()) return;
  // Each point in image pixels: h to the right, v down.
  std::vector<double> h(points.size());
  std::vector<double> v(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const QVector3D& p = points[k];
    double world[3];
    for (int axis = 0; axis < 3; ++axis)
      world[axis] = m[axis] * p.x() + m[4 + axis] * p.y() + m[8 + axis] * p.z() + m[12 + axis];
    h[k] = (world[frame.axisH] - frame.left) / frame.pixelH;
    // Rows count downwards while the world axis points up, hence the subtraction from top: with
    // top 200 and 1 mm pixels, 180 lands at 20.
    v[k] = (frame.top - world[frame.axisV]) / frame.pixelV;
  }

  const int count = static_cast<int>(points.size());
  for (const VolumeFace& face : faces) {
    double x[3];
    double y[3];
    bool usable = true;
    for (int c = 0; c < 3 && usable; ++c) {
      const int index = face.vertexIdx[c];
      // The range test must come first, since it guards the lookups after it.
      usable = index >= 0 && index < count && std::isfinite(h[index]) && std::isfinite(v[index]);
      if (usable) {
        x[c] = h[index];
        y[c] = v[index];
      }
    }
    if (!usable) continue;
    const double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    // Twice the signed area; its absolute value is tested, so both windings are filled.
    if (std::fabs(area) < 1e-12) continue;
    const double yLow = std::min({y[0], y[1], y[2]});
    const double yHigh = std::max({y[0], y[1], y[2]});
    // Rows whose centre lies within the triangle's height: from 2.2 to 4.6 these are rows 2 to 4,
    // with centres 2.5 to 4.5.
    const int rowFirst = std::max(0, static_cast<int>(std::ceil(yLow - 0.5)));
    const int rowLast = std::min(image.height() - 1, static_cast<int>(std::floor(yHigh - 0.5)));
    for (int row = rowFirst; row <= rowLast; ++row) {
      const double yc = row + 0.5;
      double xLeft = std::numeric_limits<double>::max();
      double xRight = -xLeft;
      for (int e = 0; e < 3; ++e) {
        const int a = e;
        const int b = (e + 1) % 3;
        // A level edge would divide by zero below; it counts only when it lies exactly on the
        // row's centre line.
        if (y[a] == y[b]) {
          if (y[a] == yc) {
            xLeft = std::min({xLeft, x[a], x[b]});
            xRight = std::max({xRight, x[a], x[b]});
          }
          continue;
        }
        if (yc < std::min(y[a], y[b]) || yc > std::max(y[a], y[b])) continue;
        const double xc = x[a] + (yc - y[a]) * (x[b] - x[a]) / (y[b] - y[a]);
        xLeft = std::min(xLeft, xc);
        xRight = std::max(xRight, xc);
      }
      if (xLeft > xRight) continue;
      const int first = std::max(0, static_cast<int>(std::ceil(xLeft - 0.5)));
      const int last = std::min(image.width() - 1, static_cast<int>(std::floor(xRight - 0.5)));
      QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
      for (int column = first; column <= last; ++column) line[column] = colour;
    }
  }
}

QImage dilateFootprints(const QImage& image)
{
  const QImage input = image.convertToFormat(QImage::Format_RGB32);
  // Neighbours are read from input and written to result; in place, a grown pixel would be grown
  // again and smear right and down.
  QImage result = input;
  const int width = input.width();
  const int height = input.height();
  for (int j = 0; j < height; ++j) {
    const QRgb* above = j > 0 ? reinterpret_cast<const QRgb*>(input.constScanLine(j - 1)) : nullptr;
    const QRgb* here = reinterpret_cast<const QRgb*>(input.constScanLine(j));
    const QRgb* below = j + 1 < height ? reinterpret_cast<const QRgb*>(input.constScanLine(j + 1)) : nullptr;
    QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(j));
    for (int i = 0; i < width; ++i) {
      // Covered pixels are recoloured too: one with a covered pixel above it takes that pixel's
      // colour.
      if (above && footprintCovered(above[i]))
        out[i] = above[i];
      else if (i > 0 && footprintCovered(here[i - 1]))
        out[i] = here[i - 1];
      else if (i + 1 < width && footprintCovered(here[i + 1]))
        out[i] = here[i + 1];
      else if (below && footprintCovered(below[i]))
        out[i] = below[i];
    }
  }
  return result;
}
