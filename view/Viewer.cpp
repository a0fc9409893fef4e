#include "view/Viewer.h"

#include "model/Volume.h"
#include "profile/Profile.h"
#include "view/VboVolume.h"
#include "view/ViewerHost.h"

#include <QAction>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <iterator>

Viewer::Viewer(QWidget* parent) : QGLViewer(parent), debugFlags(10, false)
{
  // The base class would write its camera state into the working folder on close.
  setStateFileName(QString());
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
  glDisable(GL_CULL_FACE);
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
  setFPSIsDisplayed(false);

  camera()->setType(qglviewer::Camera::PERSPECTIVE);
  camera()->setFieldOfView(M_PI / 4.0);
  // A drag released at speed must not leave the camera spinning.
  camera()->frame()->setSpinningSensitivity(1e6);
  camera()->setZNearCoefficient(0.0001);
  camera()->setZClippingCoefficient(3.0);

  changeScreen();
  update();
}

void Viewer::changeScreen()
{
  if (!makeGlCurrent()) return;
  deleteFramebuffers();
  const int ratio = devicePixelRatio();
  const QSize size(width() * ratio, height() * ratio);
  if (!size.isEmpty()) {
    QOpenGLFramebufferObjectFormat withDepth;
    withDepth.setAttachment(QOpenGLFramebufferObject::Depth);
    withDepth.setTextureTarget(GL_TEXTURE_2D);
    pickFbo = new QOpenGLFramebufferObject(size, withDepth);
    outlineMaskFbo = new QOpenGLFramebufferObject(size, GL_TEXTURE_2D);
    outlineFbo = new QOpenGLFramebufferObject(size, GL_TEXTURE_2D);
  }
  // Making a buffer may leave it bound; the widget draws into its own framebuffer.
  context()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
}

void Viewer::preDraw()
{
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  camera()->loadProjectionMatrix(true);
  camera()->loadModelViewMatrix(true);
}

void Viewer::draw()
{
  glClearColor(clearColor.redF(), clearColor.greenF(), clearColor.blueF(), clearColor.alphaF());
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Viewer::setRenderingTwoSide(bool state)
{
  if (makeGlCurrent()) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, state ? GL_TRUE : GL_FALSE);
  update();
}

void Viewer::setVisualMoveLine(bool visible)
{
  visualMoveLine = visible;
  update();
}

void Viewer::SetLayer(int n)
{
  layerNr = n;
  update();
}

void Viewer::drawAxis_new2(double) {}

// --- Scene access ---

int Viewer::volumeCount() const
{
  return mainWindow ? static_cast<int>(mainWindow->dataStorage.volumes.size()) : 0;
}

Volume* Viewer::volumeAt(int i) const
{
  if (i < 0 || i >= volumeCount()) return nullptr;
  return &*std::next(mainWindow->dataStorage.volumes.begin(), i);
}

VboVolume* Viewer::getSelectedVolume()
{
  return getVolume(selectedVolume);
}

VboVolume* Viewer::getVolume(int i)
{
  Volume* volume = volumeAt(i);
  return volume ? &volume->vbo : nullptr;
}

void Viewer::setToggleAll(bool value)
{
  debugFlags.assign(10, value);
}

// --- Picking and selection ---

bool Viewer::readPixelFBO(QOpenGLFramebufferObject*, const QPoint&, float*, unsigned char*)
{
  return false;
}

void Viewer::updateCurrentState() {}

void Viewer::convertClickToLine(const QPoint& point, qglviewer::Vec& origin, qglviewer::Vec& direction)
{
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
  for (GLint& v : viewport) v *= ratio;
  GLdouble wx = 0, wy = 0, wz = 0;
  gluUnProject(x, y, depth, modelView, projection, viewport, &wx, &wy, &wz);
  return qglviewer::Vec(wx, wy, wz);
}

void Viewer::updateViewerState(const QPoint& point)
{
  cursorPos = point * devicePixelRatio();
  updateCurrentState();
  update();
}

void Viewer::selectVolume(int i)
{
  if (Volume* volume = volumeAt(i)) {
    selectedVolume = hoveredVolume = i;
    pickHit = true;
    camera()->setPivotPoint(volume->vbo.frame.position());
    emit VolumeSelected();
    return;
  }
  selectedVolume = hoveredVolume = -1;
  pickHit = false;
  emit NoSelectedVolume();
  if (volumeCount() == 0) emit resetColoredLayerListSig();
}

bool Viewer::isMultiObjectsSelected() const
{
  return multiSelection.size() >= 2;
}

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
    if (!volume) continue;
    if (!first) first = volume;
    else if (volume->scaleFactor != first->scaleFactor) return false;
  }
  return true;
}

void Viewer::drawSelectedMesh(int objectIdx, int meshIdx)
{
  highlightedVolume = objectIdx;
  highlightedPart = meshIdx;
  update();
}

// --- Camera ---

void Viewer::setCameraViewOrientation(qglviewer::Vec, qglviewer::Vec, double) {}
void Viewer::IsometricCamera() {}
void Viewer::TopView() {}
void Viewer::RightView() {}
void Viewer::LeftView() {}
void Viewer::FrontView() {}
void Viewer::ResetCamera() {}
void Viewer::fitCameraToVolume(const VboVolume*, const qglviewer::Vec&, const qglviewer::Vec&) {}
void Viewer::fitCameraToModel(const qglviewer::Vec&, const qglviewer::Vec&) {}

// --- Placement ---

void Viewer::ResetPosition() {}
void Viewer::BedCenter() {}
void Viewer::OnPlatform() {}
void Viewer::SelectedVolumeTranslate(double, double, double) {}
void Viewer::ResetOrientation() {}
void Viewer::SelectedVolumeRotate(double, double, double, double) {}
void Viewer::SelectedVolumeRotate_X(double) {}
void Viewer::SelectedVolumeRotate_Y(double) {}
void Viewer::SelectedVolumeRotate_Z(double) {}
void Viewer::ResetScale() {}
void Viewer::SelectedVolumeScale(double, double, double) {}
void Viewer::SelectedVolumeScale_mm(double, double, double) {}
void Viewer::SelectedVolumeScale2(double, int, bool) {}
void Viewer::SelectedVolumeScale2_mm(double, int, bool) {}
void Viewer::LayFlat() {}

bool Viewer::moving(const Volume*, const std::vector<Volume*>&)
{
  return false;
}

bool Viewer::checkAvailableMove(double, double, double, qglviewer::Vec*)
{
  return false;
}

int Viewer::checkVolumeRange(VboVolume* volume)
{
  if (!volume) return 0;
  return volume->outOfRange ? 0 : 1;
}

// --- Fitting to the printable volume ---

void Viewer::MaxSize(bool) {}
void Viewer::MaxSize(VboVolume*, bool) {}
void Viewer::MaxSize_XYLimit(bool) {}
void Viewer::MaxSize_ZLimit(bool) {}
void Viewer::maxSizeSubFunction(VboVolume*, int, bool) {}

bool Viewer::maxSizeSubFunction2(VboVolume*, int, bool)
{
  return false;
}

double Viewer::sideMargin(const std::vector<ConfigSettings>& configs) const
{
  if (configs.empty()) return 0.0;
  const ConfigSettings& first = configs.front();
  double margin = 0.0;  // micrometres
  if (first.raftBaseThickness > 0 && first.raftInterfaceThickness > 0) {
    margin = first.raftMargin + first.raftBaseLinewidth * 0.5 * std::sqrt(2.0) + first.extrusionWidth;
  } else if (first.skirtLineCount != 0) {
    const double line = first.layer0extrusionWidth;
    margin = first.skirtLineCount * line + first.skirtDistance + std::sqrt(2.0) / 2.0 * line + line;
  }
  // Supports may be printed by another cartridge; it decides whether they exist, the
  // first cartridge how far they spread.
  if (mainWindow) {
    const int supportCartridge = mainWindow->commonProfile.support_cartridge_index.value;
    if (supportCartridge >= 0 && supportCartridge < static_cast<int>(configs.size()) &&
        configs[supportCartridge].supportPlacement != codeOf(SupportPlacement::None))
      margin += first.supportHorizontalExpansion;
  }
  return margin * 0.001;
}

double Viewer::calculateXmargin(const std::vector<ConfigSettings>& configs)
{
  return sideMargin(configs);
}

double Viewer::calculateYmargin(const std::vector<ConfigSettings>& configs)
{
  return sideMargin(configs);
}

double Viewer::calculateZmargin(const std::vector<ConfigSettings>& configs)
{
  if (configs.empty()) return 0.0;
  const ConfigSettings& first = configs.front();
  if (first.raftBaseThickness <= 0 || first.raftInterfaceThickness <= 0) return 0.0;
  // Summed in whole micrometres; the 100 is the gap the raft leaves to the model.
  const long long height = static_cast<long long>(first.raftBaseThickness) + first.raftInterfaceThickness +
                           static_cast<long long>(first.raftSurfaceLayers) * first.raftSurfaceThickness +
                           first.raftAirGapAll + 100;
  return height * 0.001;
}

QVector3D Viewer::calculateMaxSizeFromMachine(QVector3D xzyMargin, int offset_w, int offset_d, int)
{
  const MachineData& machine = Profile::machineProfile;
  int plateWidthNow = 2 * offset_w + machine.machine_width.value;
  // Replication printing prints a copy on the right half, so only the left half is free.
  if (mainWindow && mainWindow->replicationPrintChecked()) plateWidthNow /= 2;
  return QVector3D(plateWidthNow - 2 * xzyMargin.x(),
                   2 * offset_d + machine.machine_depth.value - 2 * xzyMargin.y(),
                   machine.machine_height.value - xzyMargin.z());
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
  const bool centred = machine.machine_center_is_zero.value;
  pathOffset[0] = centred ? machine.machine_width.value / 2.0f : 0.0f;
  pathOffset[1] = centred ? machine.machine_depth.value / 2.0f : 0.0f;
  pathOffset[2] = 0.0f;
}

// --- Context menus ---

void Viewer::setActionTexts()
{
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
  modelMenu.addActions({actionMoveToCenter, actionDeleteObject, actionMultiplyObject, actionLayFlat,
                        actionMergeObjects, actionSplitObjects, actionDeleteAllObjects,
                        actionReloadAllObjects});
  sceneMenu.addActions({actionDeleteAllObjects, actionReloadAllObjects});
  supportMenu.addActions({actionDeleteAllSupports, actionResetAllSupports});
  layerMenu.addAction(actionDeleteAllObjects);
  connect(this, &QWidget::customContextMenuRequested, this, &Viewer::showContextMenu, Qt::UniqueConnection);
  connect(actionMoveToCenter, &QAction::triggered, this, &Viewer::BedCenter, Qt::UniqueConnection);
  connect(actionLayFlat, &QAction::triggered, this, &Viewer::LayFlat, Qt::UniqueConnection);
}

void Viewer::changeLang()
{
  setActionTexts();
}

void Viewer::showContextMenu(const QPoint&) {}

void Viewer::setEnabled_contextMenu_CenterOnPlatform(bool enabled)
{
  actionMoveToCenter->setEnabled(enabled);
}

void Viewer::setEnabled_contextMenu_MultiplyObject(bool enabled)
{
  actionMultiplyObject->setEnabled(enabled);
}

void Viewer::setEnabled_contextMenu_MergeObjects(bool enabled)
{
  actionMergeObjects->setEnabled(enabled);
}

void Viewer::setEnabled_contextMenu_SplitObjects(bool enabled)
{
  actionSplitObjects->setEnabled(enabled);
}

void Viewer::setColorDefaultRGB(int red, int green, int blue)
{
  modelColor = QColor(red, green, blue, 255);
}

void Viewer::setColorBackgroundRGB(int red, int green, int blue)
{
  clearColor = QColor(red, green, blue, 255);
}

void Viewer::setColorDisableRGBQ(int red, int green, int blue)
{
  outOfRangeColor = QColor(red, green, blue, 255);
}

void Viewer::setColorOnVolumeRGB(int red, int green, int blue)
{
  onVolumeColor = QColor(red, green, blue, 255);
}

// --- Events ---

QPoint Viewer::devicePoint(const QPointF& logical) const
{
  return logical.toPoint() * devicePixelRatio();
}

void Viewer::mousePressEvent(QMouseEvent* event)
{
  pressedButton = static_cast<int>(event->button());
  pressPos = devicePoint(event->localPos());
  update();
  QGLViewer::mousePressEvent(event);
}

void Viewer::mouseReleaseEvent(QMouseEvent* event)
{
  pressedButton = 0;
  QGLViewer::mouseReleaseEvent(event);
}

void Viewer::mouseDoubleClickEvent(QMouseEvent*) {}

void Viewer::mouseMoveEvent(QMouseEvent* event)
{
  cursorPos = devicePoint(event->localPos());
  updateCurrentState();
  update();
  QGLViewer::mouseMoveEvent(event);
}

void Viewer::wheelEvent(QWheelEvent* event)
{
  QGLViewer::wheelEvent(event);
}

// The base class's keys would act on the whole program (Escape closes every window),
// so no key reaches it.
void Viewer::keyPressEvent(QKeyEvent*) {}

void Viewer::keyReleaseEvent(QKeyEvent* event)
{
  QGLViewer::keyReleaseEvent(event);
}

void Viewer::focusInEvent(QFocusEvent*)
{
  focusRegained = true;
}

void Viewer::resizeEvent(QResizeEvent* event)
{
  QGLViewer::resizeEvent(event);
  changeScreen();
}

// --- GL helpers ---

bool Viewer::makeGlCurrent()
{
  if (!isValid()) return false;
  makeCurrent();
  return true;
}

void Viewer::deleteFramebuffers()
{
  delete pickFbo;
  delete outlineMaskFbo;
  delete outlineFbo;
  pickFbo = outlineMaskFbo = outlineFbo = nullptr;
}
