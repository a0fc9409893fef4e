// Footprint images of the plate, the free-spot search that arranges models on it, and
// the rendered thumbnails of the scene and of one model.
#include "view/Viewer.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "model/Volume.h"
#include "view/OffscreenPass.h"
#include "view/VboVolume.h"
#include "engine/JobDocument.h"
#include "view/ViewerHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How the world maps onto a footprint image: the axis shown left to right and the one
// shown bottom to top, the world coordinates of the image's left and top edges and the
// millimetres per pixel along each.
struct ImageFrame {
  int width = 0;
  int height = 0;
  int axisH = 0;  // 0 x, 1 y, 2 z
  int axisV = 1;
  double left = 0.0;
  double top = 0.0;
  double pixelH = 1.0;
  double pixelV = 1.0;
};

constexpr QRgb kUncovered = 0xff000000;  // opaque black

bool covered(QRgb pixel)
{
  return qBlue(pixel) != 0;
}

QImage blankImage(const ImageFrame& frame)
{
  if (frame.width <= 0 || frame.height <= 0) return QImage();
  QImage image(frame.width, frame.height, QImage::Format_RGB32);
  image.fill(kUncovered);
  return image;
}

// Fills, in colour, every pixel whose centre lies in one of the model's placed triangles
// projected onto the frame's two axes; triangles seen edge on cover nothing, as in GL.
void fillFootprint(QImage& image, const ImageFrame& frame, const VboVolume& volume, QRgb colour)
{
  const Volume* model = volume.parent;
  if (!model || image.isNull()) return;
  const std::vector<QVector3D> points = volume.getPtsAfterScale_fromParent();
  GLdouble m[16];
  volume.frame.getWorldMatrix(m);
  // Each point in image pixels: h to the right, v down.
  std::vector<double> h(points.size());
  std::vector<double> v(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const QVector3D& p = points[k];
    double world[3];
    for (int axis = 0; axis < 3; ++axis)
      world[axis] = m[axis] * p.x() + m[4 + axis] * p.y() + m[8 + axis] * p.z() + m[12 + axis];
    h[k] = (world[frame.axisH] - frame.left) / frame.pixelH;
    v[k] = (frame.top - world[frame.axisV]) / frame.pixelV;
  }

  const int count = static_cast<int>(points.size());
  for (const VolumeFace& face : model->faces) {
    double x[3];
    double y[3];
    bool usable = true;
    for (int c = 0; c < 3 && usable; ++c) {
      const int index = face.vertexIdx[c];
      usable = index >= 0 && index < count && std::isfinite(h[index]) && std::isfinite(v[index]);
      if (usable) {
        x[c] = h[index];
        y[c] = v[index];
      }
    }
    if (!usable) continue;
    const double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (std::fabs(area) < 1e-12) continue;
    const double yLow = std::min({y[0], y[1], y[2]});
    const double yHigh = std::max({y[0], y[1], y[2]});
    const int rowFirst = std::max(0, static_cast<int>(std::ceil(yLow - 0.5)));
    const int rowLast = std::min(image.height() - 1, static_cast<int>(std::floor(yHigh - 0.5)));
    for (int row = rowFirst; row <= rowLast; ++row) {
      const double yc = row + 0.5;
      double xLeft = std::numeric_limits<double>::max();
      double xRight = -xLeft;
      for (int e = 0; e < 3; ++e) {
        const int a = e;
        const int b = (e + 1) % 3;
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

QRgb footprintColour(int index)
{
  return qRgb(index % 256, 0, 255);
}

// Per-row prefix counts of covered pixels: entry (y, x) counts columns [0, x) of row y.
class RowPrefix {
public:
  explicit RowPrefix(const QImage& image) : stride(image.width() + 1), counts(static_cast<std::size_t>(stride) * image.height(), 0)
  {
    for (int y = 0; y < image.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      int* row = &counts[static_cast<std::size_t>(y) * stride];
      for (int x = 0; x < image.width(); ++x) row[x + 1] = row[x] + (covered(line[x]) ? 1 : 0);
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
  explicit SummedArea(const QImage& image) : stride(image.width() + 1), sums(static_cast<std::size_t>(stride) * (image.height() + 1), 0)
  {
    for (int y = 0; y < image.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      int rowSum = 0;
      for (int x = 0; x < image.width(); ++x) {
        rowSum += covered(line[x]) ? 1 : 0;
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
      if (!covered(line[x])) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < footprint.width() && covered(line[x])) ++x;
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

// --- Footprint images ---

namespace {

// A plate view at one pixel per millimetre: `across` mm of world axis axisH from 0 left to
// right, `down` mm of axis axisV from its top edge down.
ImageFrame plateFrame(float across, float down, int axisH, int axisV)
{
  ImageFrame frame;
  frame.width = static_cast<int>(across);
  frame.height = static_cast<int>(down);
  frame.axisH = axisH;
  frame.axisV = axisV;
  frame.left = 0.0;
  frame.top = down;
  frame.pixelH = frame.width > 0 ? across / frame.width : 1.0;
  frame.pixelV = frame.height > 0 ? down / frame.height : 1.0;
  return frame;
}

}  // namespace

QImage Viewer::plateTopView(const std::vector<FootprintModel>& models) const
{
  const ImageFrame frame = plateFrame(plateWidth, plateDepth, 0, 1);
  QImage image = blankImage(frame);
  for (const FootprintModel& model : models) fillFootprint(image, frame, *model.volume, footprintColour(model.index));
  return image;
}

QImage Viewer::plateSideView(const std::vector<FootprintModel>& models) const
{
  const ImageFrame frame = plateFrame(plateDepth, plateHeight, 1, 2);
  QImage image = blankImage(frame);
  for (const FootprintModel& model : models) fillFootprint(image, frame, *model.volume, footprintColour(model.index));
  return image;
}

QImage Viewer::saveToImageUpperView_all(int mode)
{
  std::vector<FootprintModel> models;
  const int count = volumeCount();
  for (int i = 0; i < count; ++i) {
    if (mode == 1 && i == selectedVolume) continue;
    if (mode == 2 && i != selectedVolume) continue;
    models.push_back({getVolume(i), i});
  }
  return plateTopView(models);
}

QImage Viewer::saveToImageUpperView_one(int i)
{
  const VboVolume* volume = getVolume(i);
  if (!volume) return QImage();
  QVector3D low;
  QVector3D high;
  volume->calc_min_max_real(low, high);
  ImageFrame frame;
  frame.width = static_cast<int>(high.x() - low.x());
  frame.height = static_cast<int>(high.y() - low.y());
  frame.left = low.x();
  frame.top = high.y();
  frame.pixelH = frame.width > 0 ? (high.x() - low.x()) / frame.width : 1.0;
  frame.pixelV = frame.height > 0 ? (high.y() - low.y()) / frame.height : 1.0;
  QImage image = blankImage(frame);
  fillFootprint(image, frame, *volume, footprintColour(i));
  return image;
}

QImage Viewer::checkUpperFrontRegionImage()
{
  const VboVolume* selected = getSelectedVolume();
  if (!selected) return plateSideView({});
  return plateSideView({{selected, selectedVolume}});
}

QImage Viewer::dilationImage(const QImage& image)
{
  const QImage input = image.convertToFormat(QImage::Format_RGB32);
  QImage result = input;
  const int width = input.width();
  const int height = input.height();
  for (int j = 0; j < height; ++j) {
    const QRgb* above = j > 0 ? reinterpret_cast<const QRgb*>(input.constScanLine(j - 1)) : nullptr;
    const QRgb* here = reinterpret_cast<const QRgb*>(input.constScanLine(j));
    const QRgb* below = j + 1 < height ? reinterpret_cast<const QRgb*>(input.constScanLine(j + 1)) : nullptr;
    QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(j));
    for (int i = 0; i < width; ++i) {
      if (above && covered(above[i])) out[i] = above[i];
      else if (i > 0 && covered(here[i - 1])) out[i] = here[i - 1];
      else if (i + 1 < width && covered(here[i + 1])) out[i] = here[i + 1];
      else if (below && covered(below[i])) out[i] = below[i];
    }
  }
  return result;
}

// --- Free-spot search ---

Viewer::SpotChoice Viewer::findFreeSpot(const QImage& plate, const QImage& footprint, QPointF target)
{
  SpotChoice choice;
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
    diagnostic("too big\n");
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

// --- Arrangement ---

void Viewer::arrangeSelectedVolume()
{
  const QPointF target = bedTarget();
  arrangeSelectedVolume(QVector3D(static_cast<float>(target.x()), static_cast<float>(target.y()), 0.0f));
}

void Viewer::arrangeSelectedVolume(QVector3D target)
{
  VboVolume* selected = getSelectedVolume();
  if (!selected) return;
  const QImage bare = saveToImageUpperView_all(1);
  // Three steps of growth keep about 3 mm between the new footprint and the others.
  const QImage others = dilationImage(dilationImage(dilationImage(bare)));
  const QImage footprint = saveToImageUpperView_one(selectedVolume);
  const int width = others.width();
  const int height = others.height();
  double x = 0.0;
  double y = 0.0;
  if (width - footprint.width() < 0 || height - footprint.height() < 0) {
    // Larger than the plate: no spot can hold it, so it goes beside the target.
    x = target.x() + 0.1 * footprint.width();
    y = target.y() - 0.1 * footprint.height();
  } else {
    const SpotChoice spot = findFreeSpot(others, footprint, QPointF(target.x(), height - target.y()));
    x = spot.centre.x();
    y = height - spot.centre.y();
  }
  const qglviewer::Vec position = selected->frame.position();
  selected->frame.setPosition(x, y, position.z);
  selected->moved = true;
  // Only the printable-area check marks the model: on a full plate it lies where the
  // least overlap is, inside the plate, and stays a model the user can move and slice.
  checkVolumeRange(selected);
}

void Viewer::reArrangeAll()
{
  diagnostic("reArrangeAll\n");
  const int count = volumeCount();
  for (int i = 0; i < count; ++i) {
    selectVolume(i);
    getSelectedVolume()->frame.setPosition(-1000.0, -1000.0, 0.0);
    OnPlatform();
  }
  for (int i = 0; i < count; ++i) {
    selectVolume(i);
    if (i == 0) BedCenter();
    else arrangeSelectedVolume();
    VboVolume* volume = getVolume(i);
    volume->referenceFrame.setPosition(volume->frame.position());
    selectVolume(i);
  }
}

// --- Thumbnails ---

QImage Viewer::renderThumbnail(const std::vector<VboVolume*>& volumes, int width, int height, const QColor* baseColor)
{
  if (volumes.empty() || width <= 0 || height <= 0 || !makeGlCurrent()) return QImage();
  QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  QVector3D high = -low;
  for (const VboVolume* volume : volumes) {
    QVector3D a = volume->minReal;
    QVector3D b = volume->maxReal;
    volume->calc_min_max_real(a, b);
    for (int axis = 0; axis < 3; ++axis) {
      low[axis] = std::min(low[axis], a[axis]);
      high[axis] = std::max(high[axis], b[axis]);
    }
  }
  const QVector3D centre = (low + high) / 2.0f;
  // A flat or empty box would put the camera on the model and the far plane at 0.
  const double radius = std::max(static_cast<double>((high - low).length()) / 2.0, 1.0);
  const QVector3D direction = QVector3D(0.0f, 1.0f, -0.5f).normalized();
  const QVector3D up = QVector3D::crossProduct(QVector3D(1.0f, 0.0f, 0.0f), direction);
  const double distance = 3.2 * radius;
  const QVector3D eye = centre - static_cast<float>(distance) * direction;

  QOpenGLFramebufferObjectFormat format;
  format.setAttachment(QOpenGLFramebufferObject::Depth);
  format.setInternalTextureFormat(GL_RGBA8);
  QOpenGLFramebufferObject fbo(width, height, format);
  if (!fbo.isValid()) return QImage();
  QImage image;
  {
    OffscreenPass pass(fbo, *this);
    if (!pass.isActive()) return QImage();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(width) / height, 0.1, 10.0 * distance);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The background must stay transparent in the file, so alpha is written as drawn.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Set with the identity model-view, so the light stays at the camera.
    const GLfloat ambient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat position[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    gluLookAt(eye.x(), eye.y(), eye.z(), centre.x(), centre.y(), centre.z(), up.x(), up.y(), up.z());
    if (baseColor) glColor4ub(static_cast<GLubyte>(baseColor->red()), static_cast<GLubyte>(baseColor->green()),
                              static_cast<GLubyte>(baseColor->blue()), 255);
    for (VboVolume* volume : volumes) volume->draw(false, true);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    // Read while the buffer is still bound, so that reading rebinds nothing.
    image = fbo.toImage();
  }
  return image;
}

bool Viewer::saveThumbnail(int width, int height)
{
  const QString path = PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Thumbnail.png"));
  const QFileInfo file(path);
  // The G-code header embeds whatever picture is there, so an old one must go first.
  if ((file.exists() || file.isSymLink()) && !QFile::remove(path)) {
    Logger::GetInstance() << "Viewer - the old thumbnail cannot be removed: " << path.toStdString() << std::endl;
    return false;
  }
  std::vector<VboVolume*> volumes;
  if (mainWindow)
    for (Volume& volume : document->dataStorage.volumes) volumes.push_back(&volume.vbo);
  if (volumes.empty()) return false;
  const QImage image = renderThumbnail(volumes, width, height, nullptr);
  if (image.isNull()) {
    Logger::GetInstance() << "Viewer - no thumbnail: the view has no OpenGL context or framebuffer" << std::endl;
    return false;
  }
  QDir().mkpath(file.absolutePath());
  if (!image.save(path)) {
    QFile::remove(path);
    Logger::GetInstance() << "Viewer - the thumbnail cannot be written: " << path.toStdString() << std::endl;
    return false;
  }
  return true;
}

QImage Viewer::saveThumbnail_SelectedVolume()
{
  VboVolume* selected = getSelectedVolume();
  if (!selected) return QImage();
  return renderThumbnail({selected}, 250, 250, &modelColor);
}
