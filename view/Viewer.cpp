/*
 * Draws the 3D view of the build plate and the models on it and answers what lies under the
 * cursor. preDraw clears the frame and loads the camera, then draw paints the plate, hands over to
 * one drawing method per view mode and ends with the corner axes and file names. Picking reads
 * pickFbo, which holds either the model codes or the support plane; the selection outline is
 * traced from a mask image into a line image and blended over the scene. pickImageSource and
 * outlineImageSource list the numbers those images were made from, so an unchanged image is kept
 * and code that overwrites one must clear its list.
 */
#include "view/Viewer.h"

#include "common/Logger.h"
#include "common/PathFinder.h"
#include "engine/FFFProcessor.h"
#include "model/Volume.h"
#include "model/VolumeAnalysis.h"
#include "profile/CartridgeInfo.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"
#include "view/DrawBox.h"
#include "view/OffscreenPass.h"
#include "view/PickCode.h"
#include "view/VboVolume.h"
#include "engine/JobDocument.h"
#include "view/ViewerHost.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QVector4D>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

namespace {

void setColor(const QColor& color)
{
  glColor4ub(static_cast<GLubyte>(color.red()), static_cast<GLubyte>(color.green()), static_cast<GLubyte>(color.blue()),
             static_cast<GLubyte>(color.alpha()));
}

// The part of a model's file name the overlay shows: no folders, at most 20 characters.
QString overlayName(const QString& path)
{
  const QString name = QFileInfo(path).fileName();
  // A name of 20 characters passes unchanged; one of 21 is cut to 20 and gets three dots, so the
  // result can be 23 characters long. An empty path gives an empty name.
  return name.size() > 20 ? name.left(20) + QStringLiteral("...") : name;
}

// A GL matrix (column after column) as the toolkit's matrix type.
QMatrix4x4 fromGlMatrix(const GLdouble (&m)[16])
{
  QMatrix4x4 matrix;
  // GL keeps the columns one after the other, so the x translation in m[12] (column 3, row 0)
  // lands in matrix(0, 3). The values are narrowed to float.
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) matrix(row, column) = static_cast<float>(m[4 * column + row]);
  return matrix;
}

}  // namespace

Viewer::Viewer(QWidget* parent) : QGLViewer(parent), debugFlags(10, false)
{
  // The base class would write its camera state into the working folder on close.
  setStateFileName(QString());
  // With tracking on, move events arrive while no button is held.
  setAttribute(Qt::WA_MouseTracking);

  actionMoveToCenter = new QAction(this);
  actionDeleteObject = new QAction(this);
  actionMultiplyObject = new QAction(this);
  actionLayFlat = new QAction(this);
  actionDeleteAllObjects = new QAction(this);
  actionReloadAllObjects = new QAction(this);
  actionDeleteAllSupports = new QAction(this);
  actionResetAllSupports = new QAction(this);
  actionMergeObjects = new QAction(this);
  actionSplitObjects = new QAction(this);
  // Dereferences all ten actions, so it must come after the last of them is created.
  setActionTexts();
}

Viewer::~Viewer()
{
  // The buffers and the program belong to this view's context.
  makeGlCurrent();
  deleteFramebuffers();
  delete outlineProgram;
  outlineProgram = nullptr;
}

// --- Initialisation and frames ---

void Viewer::init()
{
  // Both sides of a triangle are drawn, so a mesh with facets turned the wrong way still shows
  // without holes.
  glDisable(GL_CULL_FACE);
  // Offsets stay enabled for filled and for wire faces from here on. The drawing methods only
  // change the amount with glPolygonOffset, where 0, 0 means none.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_POLYGON_OFFSET_LINE);
  glEnable(GL_LINE_SMOOTH);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
  update();

  IsometricCamera();

  // The left button selects and drags models, so it moves no camera.
  setMouseBinding(Qt::NoModifier, Qt::RightButton, CAMERA, ROTATE);
  setMouseBinding(Qt::ShiftModifier, Qt::RightButton, CAMERA, TRANSLATE);
  setMouseBinding(Qt::NoModifier, Qt::LeftButton, CAMERA, NO_MOUSE_ACTION);

  setBackgroundColor(clearColor);
  glClearColor(clearColor.redF(), clearColor.greenF(), clearColor.blueF(), clearColor.alphaF());
  setFPSIsDisplayed(false);
  update();

  camera()->setType(qglviewer::Camera::PERSPECTIVE);
  camera()->setFieldOfView(M_PI / 4.0);
  // A drag released at speed must not leave the camera spinning.
  camera()->frame()->setSpinningSensitivity(1e6);
  // The library puts the near and far planes at the clipping coefficient times the scene radius
  // around the scene centre, and keeps the near plane in front of the camera by the near
  // coefficient. With a scene radius of 100 the depth range reaches 300 to either side, and the
  // near plane comes no closer than 0.0001 x 3 x 100 = 0.03.
  camera()->setZNearCoefficient(0.0001);
  camera()->setZClippingCoefficient(3.0);

  changeScreen();
  loadOutlineProgram(PathFinder::PathInApplicationOwnDirectory(QStringLiteral("shader")));
  update();
}

bool Viewer::loadOutlineProgram(const QString& folder)
{
  // Without a context the call fails and leaves the program in use as it was. Past this point the
  // old program is gone, so a failed load leaves outlineProgram null and outlinedVolumes then
  // returns nothing to outline.
  if (!makeGlCurrent()) return false;
  delete outlineProgram;
  outlineProgram = nullptr;
  outlineImageSource.clear();
  const QString vertexFile = folder + QStringLiteral("/outline.vert");
  const QString fragmentFile = folder + QStringLiteral("/outline.frag");
  auto program = std::make_unique<QOpenGLShaderProgram>();
  bool usable = QFile::exists(vertexFile) && QFile::exists(fragmentFile);
  QString problem = QStringLiteral("missing");
  if (usable) {
    // The chain stops at the first step that fails, so the log read afterwards describes that
    // step. Until release() below, the unique_ptr owns the program and deletes it on the failing
    // return.
    usable = program->addShaderFromSourceFile(QOpenGLShader::Vertex, vertexFile) &&
             program->addShaderFromSourceFile(QOpenGLShader::Fragment, fragmentFile) && program->link();
    problem = program->log().simplified();
  }
  if (!usable) {
    Logger::GetInstance() << "Viewer - no selection outline, shader in " << folder.toStdString() << ": "
                          << problem.toStdString() << std::endl;
    return false;
  }
  outlineProgram = program.release();
  return true;
}

void Viewer::changeScreen()
{
  if (!makeGlCurrent()) return;
  // The buffers have a fixed size, so they are replaced rather than resized. A widget of 800 x 600
  // with a pixel ratio of 2 gets images of 1600 x 1200. An empty widget gets none: the three
  // pointers stay null, which the picking and outline methods test before use.
  deleteFramebuffers();
  const int ratio = devicePixelRatio();
  const QSize size(width() * ratio, height() * ratio);
  if (!size.isEmpty()) {
    QOpenGLFramebufferObjectFormat withDepth;
    withDepth.setAttachment(QOpenGLFramebufferObject::Depth);
    withDepth.setTextureTarget(GL_TEXTURE_2D);
    pickFbo = new QOpenGLFramebufferObject(size, withDepth);
    // The two outline images have no depth attachment, so depth tests pass everywhere in them and
    // a mask drawn there holds the whole silhouette of a model.
    outlineMaskFbo = new QOpenGLFramebufferObject(size, GL_TEXTURE_2D);
    outlineFbo = new QOpenGLFramebufferObject(size, GL_TEXTURE_2D);
  }
  // Making a buffer may leave it bound; the widget draws into its own framebuffer.
  context()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
}

void Viewer::preDraw()
{
  // The background follows clearColor, which its setter may change between frames.
  glClearColor(clearColor.redF(), clearColor.greenF(), clearColor.blueF(), clearColor.alphaF());
  // The stencil holds the selection outline's mask (drawMeshs); clearing it with the depth
  // costs nothing more, since both share one buffer.
  glClearStencil(0);
  // A clear obeys the colour mask. draw masks the alpha channel only between its push and pop, so
  // this clear still writes the background's alpha.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // The argument replaces the matrix in force instead of multiplying onto it. This matters because
  // drawCornerAxis leaves its own projection behind at the end of each frame.
  camera()->loadProjectionMatrix(true);
  camera()->loadModelViewMatrix(true);
}

void Viewer::draw()
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  // The widget's image stays opaque: the translucent plate, regions and ghosts blend
  // into its colour only, so that grabbed images and thumbnails show what the screen does.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  drawGridBox();
  switch (mode()) {
    case ViewMode::Normal:
      drawNormalMode();
      break;
    case ViewMode::ColoredLayer:
      drawColoredLayerMode();
      break;
    case ViewMode::Layer:
      drawLayerMode();
      break;
    case ViewMode::SupportEdit:
      drawEditMode();
      break;
    case ViewMode::None:
      break;
  }
  // Comes after the mode's drawing because it clears the depth in its corner and replaces the
  // projection.
  drawCornerAxis();
  glPopMatrix();
  glPopAttrib();
  if (!document || !document->isSlicing()) drawFileNameList();
}

void Viewer::drawGridBox()
{
  const float w = bedWidth;
  const float d = bedDepth;
  const float h = bedHeight;
  const float c = gridCellSize;
  const MachineData& machine = Profile::machineProfile;

  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glDisable(GL_LIGHTING);
  glColor3ub(255, 255, 255);
  glLineWidth(0.5f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_LINE_SMOOTH);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  glPolygonOffset(0.0f, 0.0f);

  if (mainWindow && mainWindow->replicationPrintChecked()) {
    // Replication printing uses the left half of the plate; the bed offsets do not apply.
    glPushMatrix();
    // DrawBox centres the box on the origin. A width of w / 2 centred at w / 4 therefore spans x
    // from 0 to w / 2, the left half of the plate.
    glTranslatef(w / 4, d / 2, h / 2);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    DrawBox(w / 2, d, h);
    glPopMatrix();
    glBegin(GL_LINES);
    // Adding 0.9 before the cut rounds an odd count up: 21 cells give 11.4 and so 11 columns, 20
    // cells give 10.9 and so 10. The loop then draws the lines between the columns, 1 to 10 or 1
    // to 9.
    const int columns = static_cast<int>(gridCountX * 0.5 + 0.9);
    for (int i = 1; i < columns; ++i) {
      glVertex3f(i * c, 0, 0);
      glVertex3f(i * c, d, 0);
    }
    for (int j = 1; j < gridCountY; ++j) {
      glVertex3f(0, j * c, 0);
      glVertex3f(w / 2, j * c, 0);
    }
    glEnd();
    drawReplicationPrintingMode();
  } else {
    glPushMatrix();
    glTranslatef(bedBoxCenter[0], bedBoxCenter[1], bedBoxCenter[2]);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    DrawBox(w, d, h);
    glPopMatrix();
    const float x0 = static_cast<float>(bedOffsetX);
    const float y0 = static_cast<float>(bedOffsetY);
    glBegin(GL_LINES);
    // Starts at 1 and stops before the count because the box already draws both edges. With cells
    // of 10 a width of 200 counts 20 cells and gets lines at 10 to 190; a width of 205 counts 21
    // and gets one more at 200.
    for (int i = 1; i < gridCountX; ++i) {
      glVertex3f(x0 + i * c, y0, 0);
      glVertex3f(x0 + i * c, y0 + d, 0);
    }
    for (int j = 1; j < gridCountY; ++j) {
      glVertex3f(x0, y0 + j * c, 0);
      glVertex3f(x0 + w, y0 + j * c, 0);
    }
    glEnd();
  }

  const VboVolume* selected = getVolume(selectedVolume);
  // The region shows only while a model is selected, and then only if that model is out of range
  // or showFrontUpperRegion is set.
  if (machine.restrict_frontUpperRegion_enabled.value && selected && (selected->outOfRange || showFrontUpperRegion))
    drawFrontUpperRegion();

  // The negative offset pulls the filled marks toward the viewer, while the plate below is pushed
  // back by 0.5. All of them lie at z = 0 and would otherwise fight over the same pixels.
  glPolygonOffset(-1.0f, -1.0f);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColor3ub(21, 50, 67);
  glBegin(GL_QUADS);
  glVertex3f(0, -0.3f * c, 0);
  glVertex3f(plateWidth, -0.3f * c, 0);
  glVertex3f(plateWidth, -0.1f * c, 0);
  glVertex3f(0, -0.1f * c, 0);
  glEnd();
  // The arrow in front of the plate points at the operator's side and is centred on the bed, not
  // on the wider plate. With cells of 10 its base runs from m - 5 to m + 5 at y = -3, and its tip
  // lies at y = -8.66 - 1 = -9.66.
  const float m = bedOffsetX + w / 2;
  glBegin(GL_TRIANGLES);
  glVertex3f(m - c / 2, -0.3f * c, 0);
  glVertex3f(m + c / 2, -0.3f * c, 0);
  glVertex3f(m, -(std::sqrt(3.0f) / 2) * c - 0.1f * c, 0);
  glEnd();

  if (machine.restrict_rearQuadRegion_enabled.value) {
    glBegin(GL_QUADS);
    // The same rectangle is drawn twice against the rear edge, once from the left side of the
    // plate and once ending at its right side.
    for (const float left : {0.0f, plateWidth - rearRegionWidth}) {
      glVertex3f(left, plateDepth - rearRegionDepth, 0);
      glVertex3f(left + rearRegionWidth, plateDepth - rearRegionDepth, 0);
      glVertex3f(left + rearRegionWidth, plateDepth, 0);
      glVertex3f(left, plateDepth, 0);
    }
    glEnd();
  }

  // The plate is translucent and behind the grid, so that the lines stay visible on it.
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glPolygonOffset(0.5f, 0.5f);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColor4ub(32, 32, 32, 51);
  glBegin(GL_QUADS);
  glVertex3f(0, 0, 0);
  glVertex3f(plateWidth, 0, 0);
  glVertex3f(plateWidth, plateDepth, 0);
  glVertex3f(0, plateDepth, 0);
  glEnd();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  glPopMatrix();
  glPopAttrib();
}

namespace {

// A translucent grey box centred at (x, y, z) over whatever is drawn.
void drawRegionBox(float x, float y, float z, float w, float d, float h)
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glTranslatef(x, y, z);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4ub(190, 190, 190, 153);
  // The plate and its regions are drawn before the models. If this box wrote depth, models drawn
  // later inside or behind it would fail the depth test and vanish.
  glDepthMask(GL_FALSE);
  DrawBox(w, d, h);
  glDepthMask(GL_TRUE);
  glPopMatrix();
  glPopAttrib();
}

}  // namespace

void Viewer::drawReplicationPrintingMode()
{
  // A box of half the bed's width centred at three quarters of it covers x from bedWidth / 2 to
  // bedWidth, the half that replication printing leaves unused.
  drawRegionBox(0.75f * bedWidth, bedDepth / 2, bedHeight / 2, bedWidth / 2, bedDepth, bedHeight);
}

void Viewer::drawFrontUpperRegion()
{
  // The box hangs from the top of the bed volume at its front edge. With a bed height of 200 and a
  // region height of 50 its centre lies at z = 175 and it spans 150 to 200.
  drawRegionBox(bedWidth / 2, frontUpperRegionDepth / 2, bedHeight - frontUpperRegionHeight / 2, bedWidth,
                frontUpperRegionDepth, frontUpperRegionHeight);
}

double Viewer::objectSink() const
{
  if (!document || document->sliceProfiles.empty()) return 0.0;
  // The sink the engine places the models by: the first cartridge's in force, the common
  // profile laid over it, as the conversion reads it (micrometres, never negative).
  const SliceProfile first = document->commonProfile.inForce(document->sliceProfiles.front());
  return ProfileToConfig().objectSink(first) * 0.001 * 0.001;
}

void Viewer::drawNormalMode()
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glPushMatrix();
  glTranslated(0.0, 0.0, -objectSink());
  // The picking image is drawn by the next pick (refreshPickImage), not here: while the
  // camera turns, each frame would draw the whole scene a second time for no reader.
  const bool outlined = !mainWindow->analysisDialogShown();
  std::vector<VboVolume*> marked;
  if (outlined) marked = outlinedVolumes();
  // The scene pass leaves the outline's mask in the stencil, so the marked models are not
  // drawn a second time for it.
  const bool maskInStencil = !marked.empty() && framebufferHasStencil();
  // Emptied when the stencil cannot be read back, so that drawMeshs marks nothing. drawOutline2
  // collects the marked models again and then draws them into the mask itself.
  if (!maskInStencil) marked.clear();
  drawMeshs(marked);
  // Has to follow drawMeshs: the stencil marks come from that pass, and the line is blended over
  // the finished models.
  if (outlined) drawOutline2(maskInStencil);
  if (highlightedVolume != -1) drawOutline_part2();
  glPopMatrix();
  glPopMatrix();
  glPopAttrib();
}

void Viewer::beginPickDrawing()
{
  // Leaves one attribute set and one matrix pushed. The caller pops both, matrix first, before its
  // offscreen pass ends.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  // The codes must reach the buffer exactly as drawn, alpha included.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
}

void Viewer::draw_FBO()
{
  if (!pickFbo || !mainWindow) return;
  // Drawing the whole scene again costs as much as the visible frame; an image that would
  // come out the same is kept.
  std::vector<double> source = pickImageSourceNow();
  // The comparison is exact, so the smallest camera move or a change in a model's placement,
  // contents or part ranges makes the image be drawn again.
  if (source == pickImageSource) return;
  OffscreenPass pass(*pickFbo, *this);
  if (!pass.isActive()) return;
  beginPickDrawing();
  // Dithering could alter a colour by one step, which would turn it into another code.
  glDisable(GL_DITHER);
  // Counts in list order, the same numbering that volumeAt uses, so a decoded model number can be
  // handed to getVolume directly.
  int index = 0;
  for (Volume& volume : document->dataStorage.volumes) {
    PickCode::encode(index++, 0).makeCurrentColor();
    volume.vbo.drawOnFBO();
  }
  glPopMatrix();
  glPopAttrib();
  // Stored only once the image is complete. A pass that could not start returns earlier and leaves
  // the old list, so the next call tries again.
  pickImageSource = std::move(source);
  ++pickImagesDrawn;
}

namespace {

// The current matrices and a framebuffer's size: where an offscreen image is drawn.
void appendViewSource(std::vector<double>& source, const QOpenGLFramebufferObject& fbo)
{
  // Adds 34 numbers: two matrices of 16 and the size. The matrices are read from GL, so the caller
  // must have loaded the ones the image will be drawn with, placement shifts included.
  GLdouble matrix[16];
  glGetDoublev(GL_PROJECTION_MATRIX, matrix);
  source.insert(source.end(), std::begin(matrix), std::end(matrix));
  glGetDoublev(GL_MODELVIEW_MATRIX, matrix);
  source.insert(source.end(), std::begin(matrix), std::end(matrix));
  source.push_back(fbo.width());
  source.push_back(fbo.height());
}

// What a model's drawing is made of: its buffers' contents, placement and part ranges.
void appendModelSource(std::vector<double>& source, VboVolume& view)
{
  // A change not yet uploaded is uploaded now, so that it shows in the serial.
  view.uploadBuffers();
  // Adds the serial, 16 matrix values, the face count, the part count and one end per part: 21
  // numbers for a model of two parts. The count ahead of the ends tells where the next model
  // starts. Colours are left out, since neither the codes nor the white mask depend on them.
  source.push_back(static_cast<double>(view.contentSerial()));
  GLdouble matrix[16];
  view.frame.getWorldMatrix(matrix);
  source.insert(source.end(), std::begin(matrix), std::end(matrix));
  const Volume* model = view.parent;
  // A view without a model gives -1, which keeps it apart from a model with 0 faces.
  source.push_back(model ? static_cast<double>(model->faces.size()) : -1.0);
  source.push_back(model ? static_cast<double>(model->parts.size()) : -1.0);
  if (model)
    for (const VolumePart& part : model->parts) source.push_back(part.faceEnd);
}

}  // namespace

std::vector<double> Viewer::pickImageSourceNow()
{
  std::vector<double> source;
  appendViewSource(source, *pickFbo);
  for (Volume& volume : document->dataStorage.volumes) appendModelSource(source, volume.vbo);
  return source;
}

void Viewer::refreshPickImage()
{
  // May be called outside a frame, hence the context is made current here and both matrices are
  // put back at the end.
  if (!pickFbo || !mainWindow || !makeGlCurrent()) return;
  // The matrices of a normal-mode frame, so that the frame after finds the image made.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  camera()->loadProjectionMatrix(true);
  camera()->loadModelViewMatrix(true);
  // The same shift as in drawNormalMode. Without it the image would lie at another height than the
  // models on screen, and its source list would not match theirs.
  glTranslated(0.0, 0.0, -objectSink());
  draw_FBO();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

QColor Viewer::cartridgeTableColor(int index, const QColor& fallback)
{
  CartData data;
  // An index outside the table, or an entry that cannot be read, gives the caller's fallback. An
  // entry whose colour text is not a colour gives the colour for cartridge -1 instead.
  if (index < 0 || index >= CartridgeInfo::getCartCount() || !CartridgeInfo::getCartData(index, &data)) return fallback;
  if (!CartridgeInfo::isColorText(data.color)) return CartridgeInfo::getCartColor(-1);
  // A text such as "255, 148, 53" is split at the commas and trimmed to the colour (255, 148, 53).
  // Reading fields 0 to 2 relies on isColorText having accepted the text first, since at() needs
  // the index to exist.
  const QStringList rgb = data.color.split(QLatin1Char(','));
  return QColor(rgb.at(0).trimmed().toInt(), rgb.at(1).trimmed().toInt(), rgb.at(2).trimmed().toInt());
}

bool Viewer::framebufferHasStencil() const
{
  // Asks about the framebuffer bound at the moment of the call, so it has to be called while the
  // widget's own is bound, not inside an offscreen pass.
  GLint bits = 0;
  GLint samples = 0;
  glGetIntegerv(GL_STENCIL_BITS, &bits);
  // A multisampled buffer's stencil cannot be read back pixel by pixel.
  glGetIntegerv(GL_SAMPLES, &samples);
  return bits > 0 && samples == 0;
}

void Viewer::drawMeshs(const std::vector<VboVolume*>& stencilled)
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  // The wire edges and the analysis overlay are drawn first and pulled toward the viewer. The same
  // faces drawn afterwards with an offset of 0 lie behind them and do not cover them.
  glPolygonOffset(-1.0f, -1.0f);
  std::list<Volume>& volumes = document->dataStorage.volumes;
  if (debugFlags.size() > 1 && debugFlags[1]) {
    glColor3ub(0, 0, 0);
    glLineWidth(1.0f);
    for (Volume& volume : volumes) volume.vbo.draw(true, false);
  }
  // With the analysis panel shown, its overlay lies just in front of the analysed model,
  // which is drawn light grey; the other models show their cartridge colours.
  const bool analysing = mode() == ViewMode::Normal && mainWindow->isShownAnalysisDialog();
  VolumeAnalysis* analysis = analysing ? mainWindow->analysis() : nullptr;
  // A negative volumeIndex means that no model is analysed. Then no overlay is drawn, and each
  // model takes its cartridge colour below.
  const Volume* analysed = analysis && analysis->volumeIndex >= 0 ? analysis->volume : nullptr;
  if (analysed) {
    if (mainWindow->analysisShowsOverhang()) {
      // Filled faces only: line smoothing would change none of its pixels but send the
      // whole mesh through Mesa's software renderer's slow per-primitive stages.
      glDisable(GL_LINE_SMOOTH);
      analysis->drawOverhang();
    } else {
      analysis->drawThickness();
    }
  }
  const bool editing = mode() == ViewMode::SupportEdit;
  glPolygonOffset(0.0f, 0.0f);
  for (Volume& volume : volumes) {
    // Compares addresses: the marked views are the vbo members of the volumes in this very list,
    // as getVolume returns them.
    const bool stencil = std::find(stencilled.begin(), stencilled.end(), &volume.vbo) != stencilled.end();
    if (stencil) {
      // Every fragment marks, hidden or not: the outline goes round the whole silhouette.
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0xFF);
      glStencilFunc(GL_ALWAYS, 0xFF, 0xFF);
      glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    }
    // VboVolume::draw ignores the part colours of a model out of range and uses the current
    // colour, so it has to be set before. The analysing and editing branches set a colour of their
    // own afterwards, so the out-of-range colour shows only in the last branch.
    if (volume.vbo.outOfRange) setColor(outOfRangeColor);
    if (analysing) {
      if (&volume == analysed)
        glColor3f(0.8f, 0.8f, 0.8f);
      else
        setColor(cartridgeTableColor(volume.cartridge(), outOfRangeColor));
      volume.vbo.draw(false, false);
    } else if (editing) {
      setColor(modelColor);
      volume.vbo.draw(false, false);
    } else {
      volume.vbo.draw(false, true);
    }
    if (stencil) glDisable(GL_STENCIL_TEST);
  }
  glPopMatrix();
  glPopAttrib();
}

void Viewer::drawColoredLayerMode()
{
  const std::vector<ColoredLayer>& list = document->coloredLayerList;
  // A band runs from one entry to the next, so fewer than two entries give none. The models are
  // then not drawn at all, since this mode draws them only band by band.
  if (list.size() < 2) return;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glEnable(GL_CLIP_PLANE0);
  glEnable(GL_CLIP_PLANE1);
  glPushMatrix();
  glTranslated(0.0, 0.0, -objectSink());
  draw_FBO_Plane();
  drawColoredLayer();
  const FFFProcessor& pipeline = mainWindow->slicingPipeline();
  // Moves only the plane. The bands are already drawn, and their clip planes were given without
  // this shift.
  glTranslated(pipeline.shiftX, pipeline.shiftY, pipeline.shiftZ);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  // The bands' clip planes must not cut the plane that shows where they change.
  glDisable(GL_CLIP_PLANE0);
  glDisable(GL_CLIP_PLANE1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The surface brings its own corner colours; this current colour is for the plane's support
  // lines.
  setColor(planeColor);
  coloredLayerPlane.draw();
  glDisable(GL_BLEND);
  glPopMatrix();
  glPopAttrib();
  glPopMatrix();
  glPopMatrix();
  glPopAttrib();
}

void Viewer::drawColoredLayer()
{
  std::vector<ColoredLayer>& list = document->coloredLayerList;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  // Sorts the document's own list in place, not a copy. Both the bands and the search for an
  // earlier cartridge rely on neighbours being in rising layer order.
  std::sort(list.begin(), list.end(),
            [](const ColoredLayer& a, const ColoredLayer& b) { return a.layerNr < b.layerNr; });
  const double h = document->commonProfile.layer_height.value;
  const int cartridges = CartridgeInfo::getCartCount();
  const auto bandColor = [&](std::size_t k) {
    // With a single cartridge there is no second colour to show, so the bands alternate between
    // its colour and orange and the changes stay visible.
    if (cartridges < 2) return k % 2 == 0 ? CartridgeInfo::getCartColor(0) : QColor(255, 148, 53);
    int cartridge = list[k].cartIdx;
    // A pause keeps the colour printed before it.
    for (std::size_t earlier = k; cartridge == -1 && earlier-- > 0;) cartridge = list[earlier].cartIdx;
    if (cartridge < 0 || cartridge >= cartridges) return outOfRangeColor;
    return CartridgeInfo::getCartColor(cartridge);
  };
  // The last entry only closes the band before it, so three entries make two bands.
  for (std::size_t k = 0; k + 1 < list.size(); ++k) {
    // GL keeps the points where the plane equation is not negative: z - lower x h >= 0 and upper x
    // h - z >= 0. Entries at layers 10 and 25 with a layer height of 0.2 mm keep z from 2 to 5 mm.
    // The planes are fixed by the matrix in force now, before each model applies its own
    // placement.
    const GLdouble lower[4] = {0.0, 0.0, 1.0, -list[k].layerNr * h};
    const GLdouble upper[4] = {0.0, 0.0, -1.0, list[k + 1].layerNr * h};
    glClipPlane(GL_CLIP_PLANE0, lower);
    glClipPlane(GL_CLIP_PLANE1, upper);
    setColor(bandColor(k));
    // Every model is drawn whole for each band and cut by the clip planes. The part colours are
    // off so that the band's colour is used.
    for (Volume& volume : document->dataStorage.volumes) volume.vbo.draw(false, false);
  }
  glPopMatrix();
  glPopAttrib();
}

void Viewer::drawLayerMode()
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_LIGHTING);
  // The offset serves the tool path only and is popped before the ghosts, which carry their own
  // placement.
  glTranslatef(pathOffset[0], pathOffset[1], pathOffset[2]);
  vboPath.draw(layerNr);
  glPopMatrix();
  glPopAttrib();

  const double layerHeight = document->commonProfile.layer_height.value;
  // The offset is scaled by 0.001, so a value of 300 lifts the ghosts by 0.3.
  const double lift = document->layerViewZOffset * 0.001;
  for (Volume& volume : document->dataStorage.volumes) {
    // Uploaded first, so that the copy shares the model view's buffers instead of
    // building its own.
    volume.vbo.uploadBuffers();
    // The copy resets the placement each frame, so the lift that follows is applied once and does
    // not add up from frame to frame.
    volume.vboLayer = volume.vbo;
    volume.vboLayer.translate(0.0, 0.0, lift);
    // Drawn after the opaque path, because ghosts blend with what is already there and write no
    // depth. At layer 10 with a height of 0.2 mm the ghost starts at (10 + 2) x 0.2 = 2.4 mm.
    volume.vboLayer.draw_transparent_clipped(layerNr, layerHeight, false, false);
  }
}

void Viewer::drawEditMode()
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glPushMatrix();
  glTranslated(0.0, 0.0, -objectSink());
  // Passes no marked models, so no stencil marks are written and this mode has no selection
  // outline.
  drawMeshs();
  // The plane lives in the grid's frame, which the pipeline's placement moved.
  const FFFProcessor& pipeline = mainWindow->slicingPipeline();
  glTranslated(pipeline.shiftX, pipeline.shiftY, pipeline.shiftZ);
  draw_FBO_Plane();
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  setColor(planeColor);
  editPlane.draw();
  glDisable(GL_BLEND);
  glPopMatrix();
  glPopAttrib();
  glPopMatrix();
  glPopMatrix();
  glPopAttrib();
}

void Viewer::draw_FBO_Plane()
{
  if (!pickFbo || !mainWindow) return;
  OffscreenPass pass(*pickFbo, *this);
  if (!pass.isActive()) return;
  // The plane goes into the same image as the model codes, so the codes are gone now. With the
  // list emptied, the next draw_FBO draws them again instead of taking the image for current.
  pickImageSource.clear();
  beginPickDrawing();
  glDisable(GL_CULL_FACE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  DataStorage& scene = document->dataStorage;
  // The scene's box comes in micrometres and is divided to millimetres. The rectangle covers the
  // box in x and y at the support editor's height, so the depth under the cursor gives the point
  // on the plane.
  const Point3 low = scene.min();
  const Point3 high = scene.max();
  const double x0 = low.x / 1000.0;
  const double y0 = low.y / 1000.0;
  const double x1 = high.x / 1000.0;
  const double y1 = high.y / 1000.0;
  const double z = mainWindow->slicingPipeline().supportEditor.getZ() / 1000.0;
  glColor3ub(255, 0, 0);
  glBegin(GL_TRIANGLES);
  glVertex3d(x0, y0, z);
  glVertex3d(x1, y0, z);
  glVertex3d(x1, y1, z);
  glVertex3d(x0, y0, z);
  glVertex3d(x1, y1, z);
  glVertex3d(x0, y1, z);
  glEnd();
  glPopMatrix();
  glPopAttrib();
}

void Viewer::drawCornerAxis()
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int size = 100 * devicePixelRatio();
  glViewport(viewport[0], viewport[1], size, size);
  // A clear ignores the viewport: only the scissor keeps it to the corner, where the
  // scene's depth is still in the way.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport[0], viewport[1], size, size);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glMatrixMode(GL_PROJECTION);
  // Replaced without a push, so the camera's projection is lost for the rest of the frame.
  // Anything that needs it must be drawn before; preDraw loads it again for the next frame.
  glLoadIdentity();
  glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const qglviewer::Vec direction = camera()->viewDirection();
  const qglviewer::Vec up = camera()->upVector();
  // The eye stays at the origin and only the directions are taken over, so the axes turn with the
  // camera but neither move nor zoom. The 2 units of the projection fill 100 widget pixels, so an
  // axis of 0.8 is at most 40 pixels long.
  gluLookAt(0.0, 0.0, 0.0, direction.x, direction.y, direction.z, up.x, up.y, up.z);
  drawAxis_new2(0.8);
  glPopMatrix();
  glPopAttrib();
}

void Viewer::drawFileNameList()
{
  if (!mainWindow) return;
  QStringList names;
  // A model of several parts is listed under its last part's file; one without parts keeps an
  // empty line, so the rows still match the models.
  for (const Volume& volume : document->dataStorage.volumes)
    names << (volume.parts.empty() ? QString() : volume.parts.back().fileName);
  // The text goes through a QPainter, which leaves depth testing and blending off;
  // the next frame must not inherit that.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glColor3ub(55, 55, 55);
  const QFont font(QStringLiteral("Liberation Sans"), 11, QFont::Normal);
  for (const OverlayText& line : fileNameOverlay(names, document->gcodeFilePath))
    drawText(line.position.x(), line.position.y(), line.text, font);
  glPopAttrib();
}

std::vector<Viewer::OverlayText> Viewer::fileNameOverlay(const QStringList& modelFiles, const QString& gcodeFile)
{
  std::vector<OverlayText> lines;
  if (modelFiles.isEmpty()) {
    lines.push_back({QPoint(10, 20), overlayName(gcodeFile)});
    return lines;
  }
  const int count = modelFiles.size();
  const int shown = std::min(count, 10);
  // The newest model stands lowest, and each older one 15 pixels higher. Three models give y = 50,
  // 35 and 20. Of twelve, only the ten newest are shown, from 165 up to 30.
  const int newestY = count <= 10 ? 15 * count + 5 : 165;
  for (int k = 0; k < shown; ++k)
    lines.push_back({QPoint(10, newestY - 15 * k), overlayName(modelFiles.at(count - 1 - k))});
  return lines;
}

// --- Selection outline ---

QColor Viewer::outlineLineColor(const QColor& base) const
{
  QColor line;
  // Grey, black and white have no hue to turn, so they take the fixed outline colour. For others
  // the turn sets the line off from the model: a hue of 30 becomes 542, which is 182.
  if (base.hslHue() == -1 && base.hslSaturation() == 0) {
    line = outlineColor;
  } else {
    // Past 360 the colour type wraps the hue: 512 turns it by 152 degrees.
    line.setHsl(base.hslHue() + 512, base.hslSaturation(), base.lightness());
    line = line.toRgb();
  }
  line.setAlpha(30);
  return line;
}

float Viewer::outlineThickness(float atNearest, float atFarthest) const
{
  // Nothing lies between equal or reversed distances, and this test also keeps the division below
  // away from zero.
  const float range = maxCameraDistance - minCameraDistance;
  if (range <= 0.0f) return atNearest;
  const float distance =
      static_cast<float>((camera()->pivotPoint() - camera()->position()) * camera()->viewDirection());
  // A straight line between the two widths. With distances from 10 to 110 and widths of 2 and 0.5,
  // a camera at 60 gives 0.5 + 1.5 x 50 / 100 = 1.25. The distance is measured to the pivot point
  // along the view direction, not to the marked model.
  return atFarthest + (atNearest - atFarthest) * (maxCameraDistance - distance) / range;
}

std::vector<VboVolume*> Viewer::outlinedVolumes()
{
  std::vector<VboVolume*> marked;
  // Without the shader or the buffers nothing can be traced. The empty list also keeps
  // drawNormalMode from marking the stencil.
  if (!outlineProgram || !outlineMaskFbo || !outlineFbo) return marked;
  // The selected model is usually the hovered one too: each is marked once.
  const auto mark = [this, &marked](int i) {
    VboVolume* volume = getVolume(i);
    if (volume && std::find(marked.begin(), marked.end(), volume) == marked.end()) marked.push_back(volume);
  };
  for (int i : multiSelection) mark(i);
  // An index of -1 for no selection or no hover passes through getVolume as null and is not
  // marked.
  mark(selectedVolume);
  mark(hoveredVolume);
  return marked;
}

void Viewer::drawOutline2(bool maskInStencil)
{
  const std::vector<VboVolume*> marked = outlinedVolumes();
  if (marked.empty()) return;
  std::function<void()> drawMarked;
  // An empty function tells drawOutlineOf to take the mask from the stencil that drawMeshs left.
  if (!maskInStencil)
    drawMarked = [&marked] {
      for (VboVolume* volume : marked) volume->draw(false, false);
    };
  // The leading 1.0 sets this outline's source list apart from that of drawOutline_part2, which
  // starts with 2.0. Both share the mask and line images, so one must never be taken for the
  // other.
  drawOutlineOf(marked, {1.0}, drawMarked, outlineLineColor(CartridgeInfo::getCartColor(0)),
                outlineThickness(2.0f, 0.5f));
}

void Viewer::drawOutline_part2()
{
  VboVolume* volume = getVolume(highlightedVolume);
  if (!volume || !outlineProgram || !outlineMaskFbo || !outlineFbo) return;
  // The part number goes into the source list because the model's own numbers stay the same when
  // another of its parts is highlighted.
  drawOutlineOf(
      {volume}, {2.0, static_cast<double>(highlightedPart)},
      [this, volume] { volume->drawPart(highlightedPart, true); }, outlineLineColor(modelColor),
      outlineThickness(3.0f, 1.0f));
}

void Viewer::drawOutlineOf(const std::vector<VboVolume*>& marked, std::vector<double> source,
                           const std::function<void()>& drawMarked, const QColor& lineColor, float thickness)
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  // blendOutline loads identity into both matrices, so both are saved here. The current ones must
  // still be the scene's, as the box, the source list and the mask depend on them.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The shader looks at most 3 pixels away; the rest covers wide or smoothed mask lines.
  const QRect traced = screenBoxOf(marked, 8);
  appendViewSource(source, *outlineFbo);
  for (VboVolume* volume : marked) appendModelSource(source, *volume);
  source.insert(source.end(), {lineColor.redF(), lineColor.greenF(), lineColor.blueF(), lineColor.alphaF(),
                               static_cast<double>(thickness)});
  // A line image that would come out the same is blended again as it is.
  if (source != outlineImageSource) {
    outlineImageSource.clear();
    {
      // The marked models in white on black: the mask the outline shader traces.
      OffscreenPass mask(*outlineMaskFbo, *this);
      glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      glColor3ub(255, 255, 255);
      glDisable(GL_LIGHTING);
      glDisable(GL_BLEND);
      if (drawMarked) drawMarked();
    }
    // Runs after the block above has ended the mask pass, because the stencil to read belongs to
    // the widget's framebuffer. That pass has cleared the mask to black, which stays outside the
    // copied box.
    if (!drawMarked) copyStencilToMask(traced);
    traceOutline(lineColor, thickness, traced);
    outlineImageSource = std::move(source);
  }
  blendOutline(traced);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}

void Viewer::copyStencilToMask(const QRect& box)
{
  if (box.isEmpty()) return;
  // One byte per pixel: a box of 101 x 51 needs 5151 bytes.
  stencilMarks.resize(static_cast<std::size_t>(box.width()) * static_cast<std::size_t>(box.height()));
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  // The rows are packed without gaps, as the buffer is sized for. GL's default alignment of 4
  // would pad rows of 101 bytes to 104 and write past the end of the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glReadPixels(box.x(), box.y(), box.width(), box.height(), GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencilMarks.data());
  // Marks are 255, so they arrive as white.
  glBindTexture(GL_TEXTURE_2D, outlineMaskFbo->texture());
  glTexSubImage2D(GL_TEXTURE_2D, 0, box.x(), box.y(), box.width(), box.height(), GL_LUMINANCE, GL_UNSIGNED_BYTE,
                  stencilMarks.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  glPopClientAttrib();
}

QRect Viewer::screenBoxOf(const std::vector<VboVolume*>& volumes, int margin) const
{
  const int ratio = devicePixelRatio();
  const QRect view(0, 0, width() * ratio, height() * ratio);
  GLdouble projection[16];
  GLdouble modelView[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  const QMatrix4x4 toClip = fromGlMatrix(projection) * fromGlMatrix(modelView);
  constexpr double none = std::numeric_limits<double>::infinity();
  double left = none;
  double right = -none;
  double bottom = none;
  double top = -none;
  for (const VboVolume* volume : volumes) {
    if (volume->contentSerial() == 0) continue;  // nothing uploaded, nothing drawn
    GLdouble placement[16];
    volume->frame.getWorldMatrix(placement);
    const QMatrix4x4 modelToClip = toClip * fromGlMatrix(placement);
    const QVector3D low = volume->meshLow();
    const QVector3D high = volume->meshHigh();
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the number choose low or high per axis: corner 5 is binary 101 and takes
      // high x, low y and high z. Together the eight corners enclose the mesh in its placement.
      const QVector4D clip = modelToClip * QVector4D(corner & 1 ? high.x() : low.x(), corner & 2 ? high.y() : low.y(),
                                                     corner & 4 ? high.z() : low.z(), 1.0f);
      // Behind or at the camera the projection folds over: trace everything.
      if (clip.w() <= 1e-6f) return view;
      // Maps -1 to 1 onto the image in device pixels: x / w = 0.5 in a view 1600 wide gives 0.75 x
      // 1600 = 1200. y grows upward from the bottom edge, as glScissor and glReadPixels expect.
      const double x = (clip.x() / clip.w() + 1.0) / 2.0 * view.width();
      const double y = (clip.y() / clip.w() + 1.0) / 2.0 * view.height();
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
  }
  // The bounds are still infinite when no model had uploaded contents; the box is then empty.
  if (left > right || bottom > top) return QRect();
  // Rounds outward before the margin is added. Edges at 100.4 and 200.2 with a margin of 8 give
  // columns 92 to 209, both included, so a width of 118. The cut with the view below leaves an
  // empty box for a model outside the window.
  const QRect box(QPoint(static_cast<int>(std::floor(left)) - margin, static_cast<int>(std::floor(bottom)) - margin),
                  QPoint(static_cast<int>(std::ceil(right)) + margin, static_cast<int>(std::ceil(top)) + margin));
  return box.intersected(view);
}

void Viewer::traceOutline(const QColor& lineColor, float thickness, const QRect& traced)
{
  QOpenGLFunctions* gl = context()->functions();
  {
    OffscreenPass pass(*outlineFbo, *this);
    // The composite below reads the line image's alpha.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Outside the traced box the shader would write this very transparent black.
    glEnable(GL_SCISSOR_TEST);
    glScissor(traced.x(), traced.y(), traced.width(), traced.height());
    outlineProgram->bind();
    gl->glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, outlineMaskFbo->texture());
    // The sampler gets the number of the texture unit, 0, which is the one activated above, not
    // the texture's own name.
    outlineProgram->setUniformValue("mask", 0);
    outlineProgram->setUniformValue("lineColor", lineColor);
    outlineProgram->setUniformValue("width", static_cast<GLfloat>(width()));
    outlineProgram->setUniformValue("height", static_cast<GLfloat>(height()));
    outlineProgram->setUniformValue("lineThickness", thickness);
    temRenderScreenAlignedQuad();
    outlineProgram->release();
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
  }
}

void Viewer::blendOutline(const QRect& traced)
{
  // With identity matrices the corners at -1 and 1 are the corners of the viewport, so the line
  // image covers the frame pixel for pixel. The caller has saved both matrices and restores them.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The line goes over everything, so the outline of a hidden model shows through those in front
  // of it.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  // Blending a transparent pixel changes nothing, so only the traced box is blended.
  glEnable(GL_SCISSOR_TEST);
  glScissor(traced.x(), traced.y(), traced.width(), traced.height());
  // The texture is multiplied by the current colour, so anything but white would tint the line.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, outlineFbo->texture());
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(-1.0f, -1.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(1.0f, -1.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(1.0f, 1.0f);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(-1.0f, 1.0f);
  glEnd();
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_TEXTURE_2D);
}

void Viewer::temRenderScreenAlignedQuad()
{
  const int ratio = devicePixelRatio();
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  // Set to the size of the offscreen images in device pixels, so that the two triangles cover one
  // completely.
  glViewport(0, 0, width() * ratio, height() * ratio);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
  // A clear obeys the scissor, so when called from traceOutline this touches only the traced box
  // and leaves the transparent black around it.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBegin(GL_TRIANGLES);
  glVertex2f(-1.0f, -1.0f);
  glVertex2f(1.0f, -1.0f);
  glVertex2f(1.0f, 1.0f);
  glVertex2f(-1.0f, -1.0f);
  glVertex2f(1.0f, 1.0f);
  glVertex2f(-1.0f, 1.0f);
  glEnd();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}

void Viewer::setRenderingTwoSide(bool state)
{
  if (makeGlCurrent()) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, state ? GL_TRUE : GL_FALSE);
  update();
}

void Viewer::setVisualMoveLine(bool visible)
{
  vboPath.visualMoveLine = visible;
  update();
}

void Viewer::drawAxis_new2(double length)
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushMatrix();
  glEnable(GL_LIGHTING);
  const double radius = 0.05 * length;
  glColor3ub(26, 26, 187);
  // drawArrow points along +z. A turn of 90 degrees about y brings that to +x, and one of -90
  // degrees about x brings it to +y, so one call serves all three axes.
  drawArrow(length, radius, 12);
  glPushMatrix();
  glRotated(90.0, 0.0, 1.0, 0.0);
  glColor3ub(189, 26, 26);
  drawArrow(length, radius, 12);
  glPopMatrix();
  glPushMatrix();
  glRotated(-90.0, 1.0, 0.0, 0.0);
  glColor3ub(26, 105, 26);
  drawArrow(length, radius, 12);
  glPopMatrix();
  glDisable(GL_LIGHTING);

  // The letters are placed through the matrices in force here (the corner viewport),
  // not through the camera, which the base class's text placement would use.
  GLdouble modelView[16];
  GLdouble projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const double ratio = devicePixelRatio();
  const double at = 1.05 * length;
  struct Letter {
    const char* text;
    double x, y, z;
    QColor color;
  };
  const Letter letters[] = {
      {"Z", 0, 0, at, QColor(26, 26, 187)}, {"X", at, 0, 0, QColor(189, 26, 26)}, {"Y", 0, at, 0, QColor(26, 105, 26)}};
  QPoint positions[3];
  for (int i = 0; i < 3; ++i) {
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(letters[i].x, letters[i].y, letters[i].z, modelView, projection, viewport, &wx, &wy, &wz);
    // gluProject counts device pixels from the bottom, drawText widget pixels from the top. With a
    // ratio of 2 and a height of 600, a result of (150, 60) becomes (75, 570).
    positions[i] = QPoint(static_cast<int>(wx / ratio), static_cast<int>(height() - wy / ratio));
  }
  // The text painter takes the viewport it finds for the whole widget.
  glViewport(0, 0, static_cast<GLsizei>(width() * ratio), static_cast<GLsizei>(height() * ratio));
  for (int i = 0; i < 3; ++i) {
    setColor(letters[i].color);
    drawText(positions[i].x(), positions[i].y(), QString::fromLatin1(letters[i].text));
  }
  glPopMatrix();
  glPopAttrib();
}

// --- Scene access ---

int Viewer::volumeCount() const { return document ? static_cast<int>(document->dataStorage.volumes.size()) : 0; }

Volume* Viewer::volumeAt(int i) const
{
  // An index outside the list, -1 included, gives null, which callers use as their test for no
  // such model.
  if (i < 0 || i >= volumeCount()) return nullptr;
  // Walks the list to the model. List nodes do not move, so the pointer stays valid until that
  // model is removed, whereas an index shifts when an earlier one goes.
  return &*std::next(document->dataStorage.volumes.begin(), i);
}

VboVolume* Viewer::getSelectedVolume() { return getVolume(selectedVolume); }

VboVolume* Viewer::getVolume(int i)
{
  Volume* volume = volumeAt(i);
  return volume ? &volume->vbo : nullptr;
}

void Viewer::setToggleAll(bool value) { debugFlags.assign(10, value); }

// --- Picking and selection ---

bool Viewer::readPixelFBO(QOpenGLFramebufferObject* fbo, const QPoint& point, float* pointOut, unsigned char* colorOut)
{
  if (!fbo || !makeGlCurrent()) return false;
  OffscreenPass pass(*fbo, *this);
  OffscreenPass::Sample sample;
  // Both outputs are left untouched when no pixel could be read.
  if (!pass.readPixel(point, &sample)) return false;
  pass.end();
  // The colour is handed out even when nothing was hit, and is then the one the image was cleared
  // to. The return value, not the colour, tells whether something was there; pointOut is filled
  // only on a hit.
  if (colorOut) {
    colorOut[0] = static_cast<unsigned char>(qRed(sample.color));
    colorOut[1] = static_cast<unsigned char>(qGreen(sample.color));
    colorOut[2] = static_cast<unsigned char>(qBlue(sample.color));
    colorOut[3] = static_cast<unsigned char>(qAlpha(sample.color));
  }
  // Nothing drawn there leaves the cleared depth of 1.
  const bool hit = sample.depth < 1.0f;
  if (hit && pointOut) {
    const qglviewer::Vec world = unProjectPoint(point.x(), point.y(), sample.depth);
    pointOut[0] = static_cast<float>(world.x);
    pointOut[1] = static_cast<float>(world.y);
    pointOut[2] = static_cast<float>(world.z);
  }
  return hit;
}

void Viewer::convertClickToLine(const QPoint& point, qglviewer::Vec& origin, qglviewer::Vec& direction)
{
  // Depth 0 is the near plane and depth 1 the far plane, so the line starts on the near plane and
  // runs away from the camera with unit length.
  origin = unProjectPoint(point.x(), point.y(), 0.0);
  direction = unProjectPoint(point.x(), point.y(), 1.0) - origin;
  direction.normalize();
}

qglviewer::Vec Viewer::unProjectPoint(double x, double y, double depth)
{
  GLdouble modelView[16];
  GLdouble projection[16];
  GLint viewport[4];
  camera()->getModelViewMatrix(modelView);
  camera()->getProjectionMatrix(projection);
  // The camera's viewport runs top-down (negative height), so y is passed unflipped.
  camera()->getViewport(viewport);
  const int ratio = devicePixelRatio();
  // Makes the viewport match points in device pixels. For a widget of 800 x 600 with a ratio of 2
  // it becomes (0, 1200, 1600, -1200): y = 0 gives (0 - 1200) / -1200 = 1, the top edge.
  for (GLint& v : viewport) v *= ratio;
  GLdouble wx = 0, wy = 0, wz = 0;
  gluUnProject(x, y, depth, modelView, projection, viewport, &wx, &wy, &wz);
  return qglviewer::Vec(wx, wy, wz);
}

void Viewer::updateViewerState(const QPoint& point)
{
  // Kept in device pixels, the unit that unProjectPoint expects.
  cursorPos = point * devicePixelRatio();
  updateCurrentState();
  update();
}

void Viewer::selectVolume(int i)
{
  if (Volume* volume = volumeAt(i)) {
    // The state is set before the signal goes out, so that connected slots find the new selection.
    selectedVolume = hoveredVolume = i;
    pickHit = true;
    // Camera turns now go round the selected model. Clearing the selection leaves the pivot where
    // it is.
    camera()->setPivotPoint(volume->vbo.frame.position());
    emit VolumeSelected();
    return;
  }
  // An index without a model, such as -1, clears the selection. If the scene is empty as well, a
  // second signal asks for the coloured-layer list to be reset.
  selectedVolume = hoveredVolume = -1;
  pickHit = false;
  emit NoSelectedVolume();
  if (volumeCount() == 0) emit resetColoredLayerListSig();
}

bool Viewer::isMultiObjectsSelected() const { return multiSelection.size() >= 2; }

bool Viewer::isSplitAvailable()
{
  const Volume* volume = volumeAt(selectedVolume);
  return volume && volume->parts.size() > 1;
}

bool Viewer::isSelectedObjectsSameScale()
{
  if (multiSelection.size() < 2) return false;
  const VboVolume* first = nullptr;
  for (int index : multiSelection) {
    const VboVolume* volume = getVolume(index);
    // Indices without a model are skipped, so the others are compared with the first one found.
    if (!volume) continue;
    if (!first)
      first = volume;
    else if (volume->scaleFactor != first->scaleFactor)
      return false;
  }
  return true;
}

void Viewer::drawSelectedMesh(int objectIdx, int meshIdx)
{
  // Only stores the choice; the next normal-mode frame draws it. A model index of -1 turns the
  // highlight off.
  highlightedVolume = objectIdx;
  highlightedPart = meshIdx;
  update();
}

// --- Camera ---

void Viewer::setCameraViewOrientation(qglviewer::Vec viewDirection, qglviewer::Vec cam_X_direction, double sceneRadius)
{
  if (!mainWindow) return;
  const double distance = Profile::machineProfile.default_cam_distance.value;
  const qglviewer::Vec centre(bedBoxCenter[0], bedBoxCenter[1], bedBoxCenter[2]);
  const qglviewer::Vec direction = viewDirection.unit();
  // The screen's x axis crossed with the view direction gives the upward one. For the top view (1,
  // 0, 0) x (0, 0, -1) = (0, 1, 0), so the rear of the plate is at the top of the screen.
  const qglviewer::Vec up = cross(cam_X_direction, direction);
  camera()->setPosition(centre - distance * direction);
  camera()->setViewDirection(direction);
  // The second argument keeps the camera where setPosition put it; otherwise the library would
  // move it to hold the pivot point still on the screen.
  camera()->setUpVector(up, true);
  // Only an empty scene puts the pivot back to the middle of the plate; with models the pivot in
  // use is kept.
  if (volumeCount() == 0) camera()->setPivotPoint(qglviewer::Vec(centre.x, centre.y, 0.0));
  setSceneRadius(sceneRadius);
  update();
  // The far end of the range in outlineThickness: a default distance of 400 gives 600.
  maxCameraDistance = static_cast<float>(1.5 * distance);
  setFocus(Qt::OtherFocusReason);
}

void Viewer::IsometricCamera()
{
  // Looks toward the rear and down by half the forward amount, an angle of about 27 degrees.
  setCameraViewOrientation(qglviewer::Vec(0, 1, -0.5), qglviewer::Vec(1, 0, 0), defaultSceneRadius);
}

void Viewer::TopView() { setCameraViewOrientation(qglviewer::Vec(0, 0, -1), qglviewer::Vec(1, 0, 0), viewSceneRadius); }

void Viewer::RightView()
{
  setCameraViewOrientation(qglviewer::Vec(-1, 0, 0), qglviewer::Vec(0, 1, 0), viewSceneRadius);
}

void Viewer::LeftView()
{
  setCameraViewOrientation(qglviewer::Vec(1, 0, 0), qglviewer::Vec(0, -1, 0), viewSceneRadius);
}

void Viewer::FrontView()
{
  setCameraViewOrientation(qglviewer::Vec(0, 1, 0), qglviewer::Vec(1, 0, 0), viewSceneRadius);
}

void Viewer::ResetCamera()
{
  // A taller machine needs a deeper view volume to keep its far corners.
  camera()->setZClippingCoefficient(static_cast<double>(Profile::machineProfile.machine_height.value / 50));
  // Applies the new coefficient to the projection at once. A machine height of 300 gives 6, twice
  // what init sets.
  camera()->computeProjectionMatrix();
  setCameraViewOrientation(qglviewer::Vec(0, 1, -0.5), qglviewer::Vec(1, 0, 0), defaultSceneRadius);
}

namespace {

// Puts the camera on the line of view through centre, far enough for a sphere of the
// given radius to fill the vertical field of view with a fifth to spare.
void lookAtSphere(qglviewer::Camera& camera, const qglviewer::Vec& centre, double radius,
                  const qglviewer::Vec& viewDirection, const qglviewer::Vec& upVector)
{
  const qglviewer::Vec direction = viewDirection.unit();
  // At radius / sin(half the field of view) the sphere just touches the edges of the view, and 1.2
  // adds the spare room. A radius of 50 at 45 degrees gives 50 / 0.383 x 1.2, about 157.
  const float distance = static_cast<float>(radius / std::sin(camera.fieldOfView() / 2.0) * 1.2);
  camera.setPosition(centre - static_cast<double>(distance) * direction);
  camera.setUpVector(upVector, true);
  camera.setViewDirection(direction);
  camera.setSceneCenter(centre);
  camera.setPivotPoint(centre);
}

}  // namespace

void Viewer::fitCameraToVolume(const VboVolume* volume, const qglviewer::Vec& viewDirection,
                               const qglviewer::Vec& upVector)
{
  if (!volume) return;
  setSceneRadius(viewSceneRadius);
  // Centres on the origin of the model's frame, while fitCameraToModel centres on the middle of
  // the scene's box.
  lookAtSphere(*camera(), volume->frame.position(), volume->calc_max_radius(), viewDirection, upVector);
  update();
}

void Viewer::fitCameraToModel(const qglviewer::Vec& viewDirection, const qglviewer::Vec& upVector)
{
  if (volumeCount() > 0) {
    DataStorage& scene = document->dataStorage;
    const Point3 low = scene.min();
    const Point3 high = scene.max();
    const qglviewer::Vec lowCorner(low.x / 1000.0, low.y / 1000.0, low.z / 1000.0);
    const qglviewer::Vec highCorner(high.x / 1000.0, high.y / 1000.0, high.z / 1000.0);
    setSceneRadius(viewSceneRadius);
    // Half the diagonal is the radius of the sphere round the box: sides of 30, 40 and 120 mm have
    // a diagonal of 130 and give 65.
    lookAtSphere(*camera(), (lowCorner + highCorner) / 2.0, (highCorner - lowCorner).norm() / 2.0, viewDirection,
                 upVector);
    update();
    return;
  }
  const qglviewer::Vec centre(bedBoxCenter[0], bedBoxCenter[1], bedBoxCenter[2]);
  camera()->setUpVector(upVector, true);
  camera()->setViewDirection(viewDirection);
  setSceneCenter(centre);
  camera()->setPivotPoint(qglviewer::Vec(centre.x, centre.y, 0.0));
  setSceneRadius(defaultSceneRadius);
  // Works from the direction, scene centre and radius set above, so it comes after them.
  showEntireScene();
  update();
  // Read after the camera has been placed: one and a half times its distance to the pivot along
  // the view.
  maxCameraDistance =
      static_cast<float>(1.5 * ((camera()->pivotPoint() - camera()->position()) * camera()->viewDirection()));
}

// --- Machine geometry ---

void Viewer::setMachineSize()
{
  const MachineData& machine = Profile::machineProfile;
  const int width = machine.machine_width.value;
  const int depth = machine.machine_depth.value;
  const int height = machine.machine_height.value;
  setMachineSize(width, depth, height);
  bedOffsetX = machine.machine_width_offset.value;
  bedOffsetY = machine.machine_depth_offset.value;
  bedOffsetZ = 0;
  bedBoxCenter[0] = bedOffsetX + width / 2.0f;
  bedBoxCenter[1] = bedOffsetY + depth / 2.0f;
  bedBoxCenter[2] = height / 2.0f;
  // The plate reaches past the bed by the offset on both sides. A width of 200 with an offset of
  // 10 gives a plate of 220, with the bed from 10 to 210 and its centre at 110.
  plateWidth = static_cast<float>(width + 2 * bedOffsetX);
  plateDepth = static_cast<float>(depth + 2 * bedOffsetY);
  plateHeight = static_cast<float>(height);
}

void Viewer::setMachineSize(int width, int depth, int height)
{
  bedWidth = static_cast<float>(width);
  bedDepth = static_cast<float>(depth);
  bedHeight = static_cast<float>(height);
  bedHalfWidth = bedWidth / 2;
  bedHalfDepth = bedDepth / 2;
  bedHalfHeight = bedHeight / 2;
  // Rounded up: a strip narrower than a cell at the far edge still gets one.
  gridCountX = static_cast<int>((width + 9) / gridCellSize);
  gridCountY = static_cast<int>((depth + 9) / gridCellSize);
}

void Viewer::calc_PathOffset()
{
  const MachineData& machine = Profile::machineProfile;
  // When the machine's zero is the middle of the bed, the tool path runs through negative
  // coordinates. Half the bed size moves it to the view's origin at the corner: 110 for a width of
  // 220.
  const bool centred = machine.machine_center_is_zero.value;
  pathOffset[0] = centred ? machine.machine_width.value / 2.0f : 0.0f;
  pathOffset[1] = centred ? machine.machine_depth.value / 2.0f : 0.0f;
  pathOffset[2] = 0.0f;
}

// --- Context menus ---

void Viewer::setActionTexts()
{
  // tr looks up the language in force at the time of the call, so changeLang runs this again after
  // a switch.
  actionMoveToCenter->setText(tr("Move to center"));
  actionDeleteObject->setText(tr("Delete object"));
  actionMultiplyObject->setText(tr("Multiply object"));
  actionLayFlat->setText(tr("Lay Flat"));
  actionMergeObjects->setText(tr("Merge objects"));
  actionSplitObjects->setText(tr("Split objects"));
  actionDeleteAllObjects->setText(tr("Delete all objects"));
  actionReloadAllObjects->setText(tr("Reload all objects"));
  actionDeleteAllSupports->setText(tr("Delete all supports"));
  actionResetAllSupports->setText(tr("Reset all supports"));
}

void Viewer::creatContextMenu()
{
  setContextMenuPolicy(Qt::CustomContextMenu);
  setActionTexts();
  // Cleared first so that a second call cannot list the actions twice.
  modelMenu.clear();
  sceneMenu.clear();
  supportMenu.clear();
  layerMenu.clear();
  // The menus share the same action objects, so a new text or enabled state shows in each of them.
  // The actions belong to the view, so clearing a menu does not delete them.
  modelMenu.addActions({actionMoveToCenter, actionDeleteObject, actionMultiplyObject, actionLayFlat, actionMergeObjects,
                        actionSplitObjects, actionDeleteAllObjects, actionReloadAllObjects});
  sceneMenu.addActions({actionDeleteAllObjects, actionReloadAllObjects});
  supportMenu.addActions({actionDeleteAllSupports, actionResetAllSupports});
  layerMenu.addAction(actionDeleteAllObjects);
  connect(this, &QWidget::customContextMenuRequested, this, &Viewer::showContextMenu, Qt::UniqueConnection);
  connect(actionMoveToCenter, &QAction::triggered, this, &Viewer::BedCenter, Qt::UniqueConnection);
  connect(actionLayFlat, &QAction::triggered, this, &Viewer::LayFlat, Qt::UniqueConnection);
  // The window is no QObject, so its commands are reached through lambdas; those cannot
  // be made unique, so a second call replaces them.
  const auto toWindow = [this](QAction* action, void (ViewerHost::*command)()) {
    // Removes every connection from this action's trigger to the view, so toWindow must not be
    // used for actionMoveToCenter or actionLayFlat, which are connected above.
    disconnect(action, &QAction::triggered, this, nullptr);
    connect(action, &QAction::triggered, this, [this, command] {
      // The window is looked up when the action fires, so the menus can be built before one is
      // set.
      if (mainWindow) (mainWindow->*command)();
    });
  };
  toWindow(actionDeleteObject, &ViewerHost::DeleteSelectedVolume);
  toWindow(actionMultiplyObject, &ViewerHost::ShowMultiplyDialog);
  toWindow(actionMergeObjects, &ViewerHost::MergingSelectedObjects);
  toWindow(actionSplitObjects, &ViewerHost::SplitSelectedObject);
  toWindow(actionDeleteAllObjects, &ViewerHost::DeleteVolume_All);
  toWindow(actionReloadAllObjects, &ViewerHost::ReloadVolume_All);
  toWindow(actionDeleteAllSupports, &ViewerHost::DeleteAllSupports);
  toWindow(actionResetAllSupports, &ViewerHost::ResetAllSupports);
}

void Viewer::changeLang() { setActionTexts(); }

void Viewer::setEnabled_contextMenu_CenterOnPlatform(bool enabled) { actionMoveToCenter->setEnabled(enabled); }

void Viewer::setEnabled_contextMenu_MultiplyObject(bool enabled) { actionMultiplyObject->setEnabled(enabled); }

void Viewer::setEnabled_contextMenu_MergeObjects(bool enabled) { actionMergeObjects->setEnabled(enabled); }

void Viewer::setEnabled_contextMenu_SplitObjects(bool enabled) { actionSplitObjects->setEnabled(enabled); }

// Like the setters below, this only stores the colour and asks for no redraw; it shows with the
// next frame.
void Viewer::setColorDefaultRGB(int red, int green, int blue) { modelColor = QColor(red, green, blue, 255); }

void Viewer::setColorBackgroundRGB(int red, int green, int blue) { clearColor = QColor(red, green, blue, 255); }

void Viewer::setColorDisableRGBQ(int red, int green, int blue) { outOfRangeColor = QColor(red, green, blue, 255); }

void Viewer::setColorOnVolumeRGB(int red, int green, int blue) { onVolumeColor = QColor(red, green, blue, 255); }

// --- GL helpers ---

bool Viewer::makeGlCurrent()
{
  // Fails as long as the widget has no valid context. Callers then leave GL alone.
  if (!isValid()) return false;
  makeCurrent();
  return true;
}

void Viewer::deleteFramebuffers()
{
  // Deleting a framebuffer frees GL objects, so the view's context must be current. The pointers
  // are set to null afterwards, which makes a second call harmless.
  delete pickFbo;
  delete outlineMaskFbo;
  delete outlineFbo;
  pickFbo = outlineMaskFbo = outlineFbo = nullptr;
  // The lists describe images that no longer exist. Left in place, they could make a new, empty
  // buffer pass for a finished image.
  pickImageSource.clear();
  outlineImageSource.clear();
}
