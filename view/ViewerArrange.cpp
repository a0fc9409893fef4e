// Footprint images of the plate and its models, arranging them on it, and the rendered
// thumbnails of the scene and of one model.
#include "view/Viewer.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "model/Arrangement.h"
#include "model/FootprintImage.h"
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

// The model's placed triangles filled into a footprint image.
void drawFootprint(QImage& image, const FootprintFrame& frame, const VboVolume& volume, QRgb colour)
{
  const Volume* model = volume.parent;
  // A view object without a parent model draws nothing and leaves the image as it was, so the
  // callers need no check of their own.
  if (!model || image.isNull()) return;
  double matrix[16];
  volume.frame.getWorldMatrix(matrix);
  // The points already carry the model's scale and the frame's matrix adds only rotation and
  // translation, so unscaled points here would give a footprint of the wrong size.
  fillFootprint(image, frame, volume.getPtsAfterScale_fromParent(), matrix, model->faces, colour);
}

}  // namespace

// --- Footprint images ---

QImage Viewer::plateTopView(const std::vector<FootprintModel>& models) const
{
  // Axes 0 and 1 make x the columns and y the rows; the plate size includes the offsets around the
  // printable area.
  const FootprintFrame frame = FootprintFrame::plate(plateWidth, plateDepth, 0, 1);
  QImage image = blankFootprintImage(frame);
  for (const FootprintModel& model : models) drawFootprint(image, frame, *model.volume, footprintColour(model.index));
  return image;
}

QImage Viewer::plateSideView(const std::vector<FootprintModel>& models) const
{
  // Axes 1 and 2 put y along the columns and z along the rows.
  const FootprintFrame frame = FootprintFrame::plate(plateDepth, plateHeight, 1, 2);
  QImage image = blankFootprintImage(frame);
  for (const FootprintModel& model : models) drawFootprint(image, frame, *model.volume, footprintColour(model.index));
  return image;
}

QImage Viewer::saveToImageUpperView_all(int mode)
{
  std::vector<FootprintModel> models;
  const int count = volumeCount();
  for (int i = 0; i < count; ++i) {
    // With no selection (-1), mode 1 skips nothing and so draws every model, while mode 2 gives a
    // blank plate.
    if (mode == 1 && i == selectedVolume) continue;
    if (mode == 2 && i != selectedVolume) continue;
    // The scene index is stored, not the place in this list, so a model keeps its colour whichever
    // mode filters the others out.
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
  // The frame spans just the model's own box, which gives a small image that the spot search can
  // try at different places on the plate image.
  const FootprintFrame frame = FootprintFrame::topOfBox(low, high);
  QImage image = blankFootprintImage(frame);
  drawFootprint(image, frame, *volume, footprintColour(i));
  return image;
}

QImage Viewer::checkUpperFrontRegionImage()
{
  const VboVolume* selected = getSelectedVolume();
  // Without a selection the result is a blank image of full plate size, not a null one, so a
  // caller can scan its pixels as usual.
  if (!selected) return plateSideView({});
  return plateSideView({{selected, selectedVolume}});
}

QImage Viewer::dilationImage(const QImage& image) { return dilateFootprints(image); }

// --- Free-spot search and arrangement ---

Viewer::SpotChoice Viewer::findFreeSpot(const QImage& plate, const QImage& footprint, QPointF target)
{
  // The leading :: picks the free function; without it the name would find this member again and
  // recurse without end.
  return ::findFreeSpot(plate, footprint, target);
}

void Viewer::arrangeSelectedVolume()
{
  const QPointF target = bedTarget();
  arrangeSelectedVolume(QVector3D(static_cast<float>(target.x()), static_cast<float>(target.y()), 0.0f));
}

void Viewer::arrangeSelectedVolume(QVector3D target)
{
  VboVolume* selected = getSelectedVolume();
  if (!selected) return;
  // Mode 1 leaves the selected model out of the plate image; otherwise its present footprint would
  // count as an obstacle to itself.
  const QPointF spot = arrangedPosition(saveToImageUpperView_all(1), saveToImageUpperView_one(selectedVolume),
                                        QPointF(target.x(), target.y()));
  // Only x and y change; the height set by an earlier drop onto the plate is kept.
  selected->frame.setPosition(spot.x(), spot.y(), selected->frame.position().z);
  selected->moved = true;
  // Only the printable-area check marks the model: on a full plate it lies where the
  // least overlap is, inside the plate, and stays a model the user can move and slice.
  checkVolumeRange(selected);
}

void Viewer::reArrangeAll()
{
  diagnostic(lcView(), "reArrangeAll\n");
  const int count = volumeCount();
  // All models are first parked far off the plate, so that the second loop sees only those it has
  // already placed. With three models, the search for model 1 finds model 0 on the plate, while
  // model 2 still lies at (-1000, -1000).
  for (int i = 0; i < count; ++i) {
    selectVolume(i);
    // OnPlatform and the arranging calls work on the selection, so each model must be selected
    // before it is moved.
    getSelectedVolume()->frame.setPosition(-1000.0, -1000.0, 0.0);
    OnPlatform();
  }
  for (int i = 0; i < count; ++i) {
    selectVolume(i);
    if (i == 0)
      BedCenter();
    else
      arrangeSelectedVolume();
    VboVolume* volume = getVolume(i);
    // Taken only after placement, so the reference position is the new place and not the parking
    // spot.
    volume->referenceFrame.setPosition(volume->frame.position());
    selectVolume(i);
  }
}

// --- Thumbnails ---

QImage Viewer::renderThumbnail(const std::vector<VboVolume*>& volumes, int width, int height, const QColor* baseColor)
{
  // The context is made current last, so an empty request returns without touching GL.
  if (volumes.empty() || width <= 0 || height <= 0 || !makeGlCurrent()) return QImage();
  QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max());
  // The box starts inside out, low at the largest float and high at its negative, so the first
  // model's corners replace both.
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
  // Crossing x with the view direction gives about (0, 0.45, 0.89): a unit vector square to the
  // view that keeps z upwards in the picture.
  const QVector3D up = QVector3D::crossProduct(QVector3D(1.0f, 0.0f, 0.0f), direction);
  // At 3.2 radii the box's bounding sphere spans asin(1 / 3.2), about 18.2 degrees, either side of
  // the axis. That fits the 22.5 degree half angle of the projection below, with a margin, for
  // pictures at least as wide as they are high.
  const double distance = 3.2 * radius;
  // Stepping back against the direction puts the eye in front of the models and above them: for a
  // radius of 50 mm, about 143 mm towards the front and 72 mm up from the centre.
  const QVector3D eye = centre - static_cast<float>(distance) * direction;

  QOpenGLFramebufferObjectFormat format;
  format.setAttachment(QOpenGLFramebufferObject::Depth);
  format.setInternalTextureFormat(GL_RGBA8);
  QOpenGLFramebufferObject fbo(width, height, format);
  if (!fbo.isValid()) return QImage();
  QImage image;
  {
    // The pass ends with this block, before the buffer declared outside it is destroyed; the image
    // is declared outside too, so that it outlives the pass.
    OffscreenPass pass(fbo, *this);
    if (!pass.isActive()) return QImage();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    // glPushAttrib does not save matrices, so both stacks are pushed here and popped separately
    // below.
    glPushMatrix();
    glLoadIdentity();
    // The cast keeps the aspect ratio from being an integer division. The far plane scales with
    // the distance, which is at least 3.2 because of the minimum radius.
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
    // The last component of 1 makes this a point light, one unit behind the eye, rather than a
    // directional one.
    const GLfloat position[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // Lets glColor calls set the material; with lighting on, the base colour below would otherwise
    // have no effect.
    glEnable(GL_COLOR_MATERIAL);
    gluLookAt(eye.x(), eye.y(), eye.z(), centre.x(), centre.y(), centre.z(), up.x(), up.y(), up.z());
    if (baseColor)
      glColor4ub(static_cast<GLubyte>(baseColor->red()), static_cast<GLubyte>(baseColor->green()),
                 static_cast<GLubyte>(baseColor->blue()), 255);
    for (VboVolume* volume : volumes) volume->draw(false, true);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // Also brings back the matrix mode, lighting, colour mask and clear colour that the view had
    // before.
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
  // Checked after the removal above, so an empty scene also leaves no picture behind.
  if (volumes.empty()) return false;
  const QImage image = renderThumbnail(volumes, width, height, nullptr);
  if (image.isNull()) {
    Logger::GetInstance() << "Viewer - no thumbnail: the view has no OpenGL context or framebuffer" << std::endl;
    return false;
  }
  // Saving does not create folders, so a missing data folder is made first.
  QDir().mkpath(file.absolutePath());
  if (!image.save(path)) {
    // A failed write may leave a partial file, which must not be taken for a finished picture.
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
  // The model is drawn with modelColor as its base colour, whereas the scene thumbnail passes
  // none.
  return renderThumbnail({selected}, 250, 250, &modelColor);
}
