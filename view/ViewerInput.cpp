// The 3D view's input: the picking read-back under the cursor, selection by clicks,
// dragging of models, the support brush, keys, the wheel's distance limits and the
// context menus.
#include "view/Viewer.h"

#include "common/Logger.h"
#include "common/Messages.h"
#include "engine/FFFProcessor.h"
#include "model/Volume.h"
#include "view/PickCode.h"
#include "view/VboVolume.h"
#include "engine/JobDocument.h"
#include "view/ViewerHost.h"

#include <QAbstractSlider>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Korean keyboards deliver the jamo on the M and S keys instead of the Latin letters.
constexpr int kKeyHangulM = 0x3161;
constexpr int kKeyHangulS = 0x3134;

// A drag may take the selection this far beyond the bed on every side, mm.
constexpr double kDragMargin = 100.0;

bool contains(const std::vector<int>& list, int value)
{
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Rounds to whole logical pixels before scaling, so at a ratio of 2 a position of 10.6 becomes 11
// and then 22. showContextMenu relies on this when it converts the press position back.
QPoint Viewer::devicePoint(const QPointF& logical) const { return logical.toPoint() * devicePixelRatio(); }

// Also true for coloured layers, where hovering still picks models; selecting, dragging and
// deleting ask normalMode() instead and so stay off there.
bool Viewer::normalViewShown() const { return mode() == ViewMode::Normal || mode() == ViewMode::ColoredLayer; }

bool Viewer::normalMode() const { return mode() == ViewMode::Normal; }

bool Viewer::editMode() const { return mode() == ViewMode::SupportEdit; }

// --- Picking ---

void Viewer::updateCurrentState()
{
  // Reads what lies under cursorPos, which callers must set first. The model views update pickHit
  // and the hovered model and part; support editing updates planeHit instead. In other modes the
  // last results stay in place.
  if (!mainWindow) return;
  if (normalViewShown()) {
    // With the coloured-layer switch on, the frames leave the plane's image to be read.
    if (mode() == ViewMode::Normal) refreshPickImage();
    pickHit = readPixelFBO(pickFbo, cursorPos, pickPoint, pickColor);
    int volume = -1;
    int part = -1;
    // A hit whose colour is no model's (the background under a depth below 1) is a miss.
    if (pickHit && !PickCode(pickColor[0], pickColor[1], pickColor[2], pickColor[3]).decode(&volume, &part))
      pickHit = false;
    if (pickHit) {
      if (volume != hoveredVolume) emit MouseIsOnVolume(volume);
      // Entering a new part is announced before leaving the old one, and both signals go out
      // before the members change, so the old pair is still at hand for the second signal.
      if (volume != hoveredVolume || part != hoveredPart) {
        emit MouseIsOnVolumeMaterial(volume, part);
        // Leaving a model already sent its signal. Going from model 2, part 1 to the background
        // and back onto a part 1 therefore sends no second one.
        if (!(hoveredVolume == -1 && hoveredPart == part)) emit MouseIsOutVolumeMaterial(hoveredVolume, hoveredPart);
      }
      hoveredVolume = volume;
      hoveredPart = part;
    } else {
      if (hoveredVolume != -1) emit MouseIsOutVolumeMaterial(hoveredVolume, hoveredPart);
      // Only the model is reset. The last part is kept, and the test on entering a model compares
      // against it.
      hoveredVolume = -1;
    }
  } else if (mode() == ViewMode::SupportEdit) {
    planeHit = readPixelFBO(pickFbo, cursorPos, pickPoint, pickColor);
  }
}

// --- Mouse ---

void Viewer::mousePressEvent(QMouseEvent* event)
{
  // Qt reports no button in move events, so the pressed one is remembered here for dragging,
  // painting and the release.
  pressedButton = static_cast<int>(event->button());
  pressPos = devicePoint(event->localPos());
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (mainWindow && event->button() == Qt::MiddleButton && modifiers != Qt::ShiftModifier) {
    // A middle click frames what is shown. The callback, a fixed view of the empty scene, is used
    // only in the layer view without models.
    fitCameraToShown(normalMode(), [this] {
      setCameraViewOrientation(qglviewer::Vec(0, 1, 0), qglviewer::Vec(1, 0, 0), viewSceneRadius);
    });
  } else if (mainWindow && event->button() == Qt::LeftButton) {
    if (normalMode())
      leftPressInNormalMode(modifiers);
    else if (planeHit && editMode())
      paintSupport(modifiers == Qt::ControlModifier);
  }
  update();
  QGLViewer::mousePressEvent(event);
}

// Prepares a drag of the model under the cursor. It must run before selectVolume(), because the
// comparison needs the previous selection. The picked point becomes the start from which
// dragSelection() measures its first step.
void Viewer::grabHovered()
{
  if (hoveredVolume != selectedVolume) {
    if (VboVolume* hovered = getVolume(hoveredVolume)) hovered->saveCurrentScaleTransform();
  }
  dragStartPoint = qglviewer::Vec(pickPoint[0], pickPoint[1], pickPoint[2]);
}

// Without a modifier a click replaces the selection, Ctrl adds to the group and Shift takes away
// from it; other combinations do nothing. The group is either empty, with selectedVolume standing
// alone, or holds several models including the selected one.
void Viewer::leftPressInNormalMode(Qt::KeyboardModifiers modifiers)
{
  const auto removeMember = [this](int volume) {
    multiSelection.erase(std::remove(multiSelection.begin(), multiSelection.end(), volume), multiSelection.end());
  };
  if (modifiers == Qt::NoModifier) {
    if (!pickHit) {
      multiSelection.clear();
      // After a miss hoveredVolume is -1, so this clears the selection.
      selectVolume(hoveredVolume);
      return;
    }
    grabHovered();
    // A click on a member keeps the group, so that it can be dragged together.
    if (!contains(multiSelection, hoveredVolume)) multiSelection.clear();
    selectVolume(hoveredVolume);
  } else if (modifiers == Qt::ControlModifier) {
    if (!pickHit) return;
    // With nothing selected there is no group to extend, so Ctrl behaves like a plain click.
    if (multiSelection.empty() && !getVolume(selectedVolume)) {
      grabHovered();
      selectVolume(hoveredVolume);
      return;
    }
    // The current selection joins first: with model 1 selected, Ctrl on model 3 gives the group 1,
    // 3 and selects 3. Clicking a member adds no duplicate, and the last entry becomes the
    // selection.
    if (selectedVolume >= 0 && !contains(multiSelection, selectedVolume)) multiSelection.push_back(selectedVolume);
    if (!contains(multiSelection, hoveredVolume)) multiSelection.push_back(hoveredVolume);
    selectVolume(multiSelection.back());
  } else if (modifiers == Qt::ShiftModifier) {
    if (!pickHit) return;
    // A copy is needed because the next block may reset hoveredVolume before the group is
    // searched.
    const int hovered = hoveredVolume;
    if (multiSelection.empty() && hovered == selectedVolume) {
      // Forgetting the hover as well makes another click at the same spot, before any mouse move,
      // count as a miss.
      selectedVolume = hoveredVolume = -1;
      pickHit = false;
      emit NoSelectedVolume();
      if (volumeCount() == 0) emit resetColoredLayerListSig();
    }
    if (contains(multiSelection, hovered)) {
      removeMember(hovered);
      // Removing the only entry leaves nothing to select, so the selection goes too.
      selectVolume(multiSelection.empty() ? -1 : multiSelection.back());
    }
    // A group of one is dissolved: taking 3 out of 1, 3 selects model 1 and leaves the group
    // empty.
    if (multiSelection.size() == 1) multiSelection.clear();
  }
}

// Switches support on or off at the last picked point. Callers check planeHit first, since after a
// miss that point is not on the plane.
void Viewer::paintSupport(bool disable)
{
  if (!mainWindow) return;
  FFFProcessor& pipeline = mainWindow->slicingPipeline();
  SupportEditor& editor = pipeline.supportEditor;
  // Picked points include the pipeline's placement shift, while the support editor works without
  // it.
  const double x = pickPoint[0] - pipeline.shiftX;
  const double y = pickPoint[1] - pipeline.shiftY;
  if (disable)
    editor.Disable(x, y);
  else
    editor.Enable(x, y);
  // The editor keeps its height in micrometres and the plane is drawn in millimetres, hence the
  // factor.
  editPlane.updateColorData(document->dataStorage.supportStorage, editor, editor.getZ() * 0.001);
}

void Viewer::mouseMoveEvent(QMouseEvent* event)
{
  cursorPos = devicePoint(event->localPos());
  // While the camera is dragged every move changes the view, so each pick would draw the
  // picking image anew for a hover nobody sees; the release picks once instead.
  if (!camera()->frame()->isManipulated()) updateCurrentState();
  if (pressedButton == Qt::LeftButton && mainWindow) {
    const bool dragging = selectedVolume >= 0 && normalMode() && !mainWindow->isShownAnalysisDialog();
    if (dragging) {
      // Holding a modifier stops the drag, so a Ctrl or Shift click that slips a little does not
      // move the group it is changing.
      if (event->modifiers() == Qt::NoModifier) dragSelection();
    } else if (planeHit && editMode()) {
      paintSupport(event->modifiers() == Qt::ControlModifier);
    }
  }
  update();
  QGLViewer::mouseMoveEvent(event);
}

// Moves the selection so that the grabbed point follows the cursor at constant height. The
// cursor's ray is cut with the horizontal plane through dragStartPoint, and the sideways
// difference is the step.
void Viewer::dragSelection()
{
  const VboVolume* selected = getVolume(selectedVolume);
  if (!selected) return;
  qglviewer::Vec origin;
  qglviewer::Vec direction;
  convertClickToLine(cursorPos, origin, direction);
  // A ray parallel to the plate never meets the grab plane.
  if (direction.z == 0.0) return;
  // With the ray starting at z = 100, a direction z of -0.5 and the grabbed point at z = 20, t is
  // 160.
  const double t = (dragStartPoint.z - origin.z) / direction.z;
  const qglviewer::Vec onPlane = origin + t * direction;
  const qglviewer::Vec step(onPlane.x - dragStartPoint.x, onPlane.y - dragStartPoint.y, 0.0);
  const qglviewer::Vec target = selected->frame.position() + step;
  // Tests the selected model's frame position, not its outline: on a bed 200 wide, x may run from
  // -100 to 300.
  const bool inside = target.x >= -kDragMargin && target.x <= bedWidth + kDragMargin && target.y >= -kDragMargin &&
                      target.y <= bedDepth + kDragMargin;
  // A refused step leaves dragStartPoint alone, so once the cursor comes back the step is measured
  // from the last accepted place and the model does not lag behind.
  if (!inside) return;
  dragCurrentPoint = step;
  SelectedVolumeTranslate(step.x, step.y, 0.0);
  dragStartPoint = onPlane;
}

void Viewer::mouseReleaseEvent(QMouseEvent* event)
{
  const int released = pressedButton;
  // Cleared before the context menu is considered, because showContextMenu() refuses while the
  // right button counts as held.
  pressedButton = 0;
  // Makes up for the picks skipped while the camera moved. It must come before the base class
  // handles the release, which ends the manipulation, and before the menu, which acts on the
  // hovered model.
  if (camera()->frame()->isManipulated()) {
    cursorPos = devicePoint(event->localPos());
    updateCurrentState();
  }
  if (released == Qt::LeftButton) {
    // Runs at the end of any left click or drag with a selection, provided there is another model
    // to push.
    if (mainWindow && selectedVolume >= 0 && normalMode() && !mainWindow->isShownAnalysisDialog() &&
        (volumeCount() > 1 || multiSelection.size() >= 2))
      modelCollisionAvoidance();
  } else if (released == Qt::RightButton) {
    showContextMenu(event->localPos().toPoint());
  }
  QGLViewer::mouseReleaseEvent(event);
}

// The event is not passed on, so QGLViewer's own double-click actions do not run.
void Viewer::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (!mainWindow || event->button() != Qt::LeftButton) return;
  fitCameraToShown(normalViewShown(), [this] { fitCameraToModel(qglviewer::Vec(0, 1, 0), qglviewer::Vec(0, 0, 1)); });
}

// Frames the scene according to the mode while keeping the present viewing direction and up
// vector. In the normal case only a hovered model is framed; over the background the camera stays
// put.
void Viewer::fitCameraToShown(bool normal, const std::function<void()>& emptyLayerView)
{
  const qglviewer::Vec direction = camera()->viewDirection();
  const qglviewer::Vec up = camera()->upVector();
  if (normal) {
    if (const VboVolume* hovered = getVolume(hoveredVolume)) fitCameraToVolume(hovered, direction, up);
  } else if (editMode()) {
    fitCameraToModel(direction, up);
  } else if (mode() == ViewMode::Layer) {
    if (volumeCount() > 0)
      fitCameraToModel(direction, up);
    else
      emptyLayerView();
  }
}

void Viewer::wheelEvent(QWheelEvent* event)
{
  // The base class zooms first; the result is then brought back into the allowed range.
  QGLViewer::wheelEvent(event);
  qglviewer::Camera& cam = *camera();
  const qglviewer::Vec view = cam.viewDirection();
  // Distance to the pivot measured along the viewing direction. With a maximum of 500, a distance
  // of 520 moves the camera 20 forward; with a minimum of 50, a distance of 30 moves it 20 back.
  const float distance = static_cast<float>((cam.pivotPoint() - cam.position()) * view);
  if (distance > maxCameraDistance)
    cam.setPosition(cam.position() + static_cast<double>(distance - maxCameraDistance) * view);
  else if (distance < minCameraDistance)
    cam.setPosition(cam.position() + static_cast<double>(distance - minCameraDistance) * view);
}

// --- Keys ---

void Viewer::stepSlider(QAbstractSlider* slider, int delta)
{
  if (!slider) return;
  slider->setValue(std::clamp(slider->value() + delta, slider->minimum(), slider->maximum()));
}

void Viewer::keyPressEvent(QKeyEvent* event)
{
  const int key = event->key();
  // Only the key code: text typed here never reaches the log.
  Logger::GetInstance() << ">>> keyPressEvent key : " << key << std::endl;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  // Swallowed here because QGLViewer closes the viewer on Escape by default.
  if (key == Qt::Key_Escape) return;
  // Handled before the modifiers are looked at, so the arrows step the slider whatever else is
  // held.
  if (key == Qt::Key_Down || key == Qt::Key_Up) {
    const int delta = key == Qt::Key_Up ? 1 : -1;
    if (editMode())
      stepSlider(mainWindow->editSlider(), delta);
    else if (mode() == ViewMode::Layer)
      stepSlider(mainWindow->layerSlider(), delta);
    update();
    return;
  }
  // The keypad's Enter always carries the keypad flag, so it is not counted here.
  if ((modifiers & ~Qt::KeypadModifier) == Qt::AltModifier && key == Qt::Key_Enter) {
    toggleFullScreen();
    return;
  }
  // Other Alt combinations go to QGLViewer's shortcuts. Keys with any other modifier are dropped
  // just below, which includes keypad digits because of their keypad flag.
  if (modifiers == Qt::AltModifier) {
    QGLViewer::keyPressEvent(event);
    return;
  }
  if (modifiers != Qt::NoModifier) return;
  Logger::GetInstance() << ">>> e->modifiers : " << key << std::endl;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    const std::size_t flag = static_cast<std::size_t>(key - Qt::Key_0);
    if (flag < debugFlags.size()) debugFlags[flag] = !debugFlags[flag];
    update();
    return;
  }
  if (!mainWindow) return;
  if (key == Qt::Key_M || key == kKeyHangulM) {
    // Asks whether the panel still exists, not whether it is visible, so a hidden panel blocks
    // merging too.
    if (mainWindow->analysisDialogShown()) return;
    Logger::GetInstance() << ">>> Key_M -> MergingSelectedObjects Call ..." << std::endl;
    mainWindow->MergingSelectedObjects();
  } else if (key == Qt::Key_S || key == kKeyHangulS) {
    // The key follows the menu action's enabled state, so it cannot split when the menu would not.
    if (!actionSplitObjects->isEnabled() || mainWindow->analysisDialogShown()) return;
    Logger::GetInstance() << ">>> Key_S -> SplitSelectedObject Call......" << std::endl;
    mainWindow->SplitSelectedObject();
    update();
    Logger::GetInstance() << ">>> Key_S -> SplitSelectedObject Viewer Update......" << std::endl;
  } else if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
    if (normalMode()) mainWindow->DeleteSelectedVolume();
  }
}

void Viewer::keyReleaseEvent(QKeyEvent* event) { QGLViewer::keyReleaseEvent(event); }

void Viewer::focusInEvent(QFocusEvent*) { focusRegained = true; }

void Viewer::resizeEvent(QResizeEvent* event)
{
  QGLViewer::resizeEvent(event);
  changeScreen();
}

// --- Context menus ---

void Viewer::showContextMenu(const QPoint& point)
{
  const double ratio = devicePixelRatio();
  // Converts the press back to logical pixels to compare with the release: at a ratio of 2, a
  // stored 22 becomes 11 again. The two must match exactly, so a drag of even one pixel opens no
  // menu.
  const QPoint pressed(qRound(pressPos.x() / ratio), qRound(pressPos.y() / ratio));
  // A right-button drag turns the camera and ends elsewhere; a request while the button
  // is still held comes before the release that decides.
  if (point != pressed || pressedButton == Qt::RightButton || !mainWindow) return;
  QMenu* menu = nullptr;
  if (normalMode()) {
    if (volumeCount() == 0 || mainWindow->isShownAnalysisDialog()) return;
    // The menu's commands act on the selection, so the model under the cursor is selected first;
    // over the background this clears the selection.
    selectVolume(hoveredVolume);
    menu = pickHit ? &modelMenu : &sceneMenu;
  } else if (editMode()) {
    menu = &supportMenu;
  } else if (mode() == ViewMode::Layer) {
    menu = &layerMenu;
  }
  // The coloured-layer view has no menu, so the pointer is still null there.
  if (menu) menu->popup(mapToGlobal(point));
}

// --- Layers and support editing ---

void Viewer::showPlaneLayer(VboSupportPlane& plane, int n)
{
  FFFProcessor& pipeline = mainWindow->slicingPipeline();
  if (pipeline.configs.empty()) return;
  // Layer heights are whole micrometres: layer 10 at a thickness of 200 lies at 2000 and is drawn
  // at 2.0 mm.
  const int z = n * pipeline.configs.front().layerThickness;
  SupportStorage& storage = document->dataStorage.supportStorage;
  // The editor must be at the new height before the plane's buffers are filled from it.
  pipeline.supportEditor.setZ(&storage, z);
  plane.updateBufferData(storage, pipeline.supportEditor, z * 0.001);
}

void Viewer::SetLayer(int n)
{
  layerNr = n;
  if (editMode())
    showPlaneLayer(editPlane, n);
  else if (mode() == ViewMode::ColoredLayer)
    showPlaneLayer(coloredLayerPlane, n);
  update();
}

// Works out the slider range and starting height for support editing, in micrometres. A scene top
// of 10000 with layers of 200 gives a maximum of 50, a value of 25 and a z of 5000. A top below
// zero counts as zero, and a thickness of zero or less returns an invalid range instead of
// dividing by it.
Viewer::EditLayerRange Viewer::editLayerRange(int sceneTop, int layerThickness)
{
  EditLayerRange range;
  if (layerThickness <= 0) return range;
  range.valid = true;
  range.maximum = std::max(sceneTop, 0) / layerThickness;
  range.value = range.maximum / 2;
  range.z = range.maximum * layerThickness / 2;
  return range;
}

// Starts support editing halfway up the scene. It returns false, with slider and plane untouched,
// when there is no window or no usable layer thickness; missing engine settings count as a
// thickness of zero.
bool Viewer::beginSupportEditing()
{
  if (!mainWindow) return false;
  FFFProcessor& pipeline = mainWindow->slicingPipeline();
  const int thickness = pipeline.configs.empty() ? 0 : pipeline.configs.front().layerThickness;
  const EditLayerRange range = editLayerRange(document->dataStorage.max().z, thickness);
  if (!range.valid) {
    tell(mainWindow->dialogParent(), MessageKind::Warning, tr("ViewerMsg_zeroLayerHeight"));
    return false;
  }
  if (QAbstractSlider* slider = mainWindow->editSlider()) {
    // The limits are set before the value, since the slider would otherwise clamp the value to its
    // old range.
    slider->setMinimum(0);
    slider->setMaximum(range.maximum);
    slider->setValue(range.value);
  }
  SupportStorage& storage = document->dataStorage.supportStorage;
  // The plane is also set up directly, because a slider whose value does not change sends no
  // signal.
  pipeline.supportEditor.setZ(&storage, range.z);
  editPlane.updateBufferData(storage, pipeline.supportEditor, range.z * 0.001);
  update();
  return true;
}
