#pragma once

#include "model/Arrangement.h"
#include "profile/ConfigSettings.h"
#include "view/VboColoredLayerPlane.h"
#include "view/VboEditPlane.h"
#include "view/VboPath.h"
#include "view/ViewMode.h"

#include <QColor>
#include <QGLViewer/qglviewer.h>
#include <QImage>
#include <QMenu>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector2D>
#include <QVector3D>
#include <polyclipping/clipper.hpp>

#include <cstdint>
#include <functional>
#include <vector>

class QAbstractSlider;
class QAction;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class VboVolume;
class JobDocument;
class ViewerHost;
class Volume;

// The main window's 3D view: the plate, the models in the mode the window's view-mode
// buttons choose, the picking image, the selection outline, the camera presets and fits,
// and the placement tools (move, rotate, scale, drop, centre, fit to the printable
// volume, arrange, collision avoidance, lay flat) with the printable-area check they all
// run; the picking read-back, selection, mouse and key input and the context menus; the
// support-edit and coloured-layer planes; and, while the analysis panel is open, the
// wall-thickness or overhang colours of the analysed model. It draws the scene of the job
// document it is given and calls back into the window through its ViewerHost.
//
// World coordinates are millimetres: origin at the front-left corner of the plate, x to
// the right, y to the back, z up. The printable area lies on the plate at
// (bedOffsetX, bedOffsetY).
class Viewer : public QGLViewer {
  Q_OBJECT

public:
  explicit Viewer(QWidget* parent);
  ~Viewer() override;

  // The mode the window shows the view in; the window sets it whenever it switches view.
  // None until it does.
  void setMode(ViewMode mode) { shownMode = mode; }
  ViewMode mode() const { return shownMode; }

  ViewerHost* mainWindow = nullptr;        // the window holding the view; not owned
  JobDocument* document = nullptr;         // the job whose scene the view shows; not owned
  std::vector<bool> debugFlags;            // ten switches for the digit keys; [1]: black wireframe
  VboPath vboPath;                         // the tool-path preview of the layer view
  VboEditPlane editPlane;                  // the support-edit plane
  VboColoredLayerPlane coloredLayerPlane;  // the plane at the chosen layer in the coloured-layer mode
  int layerNr = 0;                         // layer shown in the layer and plane modes
  bool showFrontUpperRegion = false;       // draw the front-upper forbidden region
  float rearRegionWidth = 4;               // x size of each rear-corner forbidden region, mm
  float rearRegionDepth = 14;              // y size of each rear-corner forbidden region, mm
  float frontUpperRegionDepth = 12;        // y depth of the front-upper region from the front edge, mm
  float frontUpperRegionHeight = 10;       // z height of that region down from the top, mm
  std::vector<int> multiSelection;         // volume indices selected together, in click order
  QMenu modelMenu;                         // context menu on a model
  QMenu sceneMenu;                         // context menu on empty space
  QMenu supportMenu;                       // context menu in support editing
  QMenu layerMenu;                         // context menu in the layer view
  QAction* actionMoveToCenter = nullptr;   // the ten context actions; children of the view
  QAction* actionDeleteObject = nullptr;
  QAction* actionMultiplyObject = nullptr;
  QAction* actionLayFlat = nullptr;
  QAction* actionDeleteAllObjects = nullptr;
  QAction* actionReloadAllObjects = nullptr;
  QAction* actionDeleteAllSupports = nullptr;
  QAction* actionResetAllSupports = nullptr;
  QAction* actionMergeObjects = nullptr;
  QAction* actionSplitObjects = nullptr;
  QPoint cursorPos;                // cursor used for picking, device pixels
  QPoint pressPos;                 // last mouse press, device pixels
  int pressedButton = 0;           // Qt button code of the last press, 0 after release
  float pickPoint[3] = {0, 0, 0};  // world point under the cursor at the last hit, mm
  // Picked code (PickCode): red and green the low bytes of volume and part, blue and
  // alpha their high bytes, so that codes stay distinct past 255 models or parts.
  unsigned char pickColor[4] = {0, 0, 0, 255};
  bool pickHit = false;     // the last volume pick hit a model
  bool planeHit = false;    // the last plane pick hit the support-edit plane
  int selectedVolume = -1;  // -1 for none
  int hoveredVolume = -1;   // under the cursor, -1 for none
  int hoveredPart = -1;
  int highlightedVolume = -1;  // part drawn highlighted, -1 for none
  int highlightedPart = -1;
  qglviewer::Vec dragStartPoint;               // world point where the current drag grabbed, mm
  qglviewer::Vec dragCurrentPoint;             // movement of the current drag step, mm
  QColor clearColor{208, 208, 208, 255};       // background
  QColor modelColor{230, 240, 50, 255};        // models in support editing; highlight base
  QColor outOfRangeColor{150, 150, 150, 255};  // models outside the printable area
  QColor outlineColor{255, 50, 50, 30};        // selection outline over a grey model
  QColor planeColor{255, 255, 255, 250};       // the two edit planes
  int gridCountX = 21;                         // grid cells along x
  int gridCountY = 20;                         // grid cells along y
  float gridCellSize = 10;                     // mm
  float bedWidth = 210;                        // printable volume, mm
  float bedDepth = 200;
  float bedHeight = 195;
  float bedHalfWidth = 105;
  float bedHalfDepth = 100;
  float bedHalfHeight = 97.5f;
  float bedBoxCenter[3] = {0, 0, 0};  // centre of the printable volume on the plate, mm
  float plateWidth = 0;               // printable area plus the offsets on both sides, mm
  float plateDepth = 0;
  float plateHeight = 0;
  int bedOffsetX = 0;  // printable area's corner on the plate, mm
  int bedOffsetY = 0;
  int bedOffsetZ = 0;             // always 0
  float maxCameraDistance = 500;  // camera-to-pivot limits, mm
  float minCameraDistance = 1;
  double defaultSceneRadius = 160;  // isometric and reset views, mm
  double viewSceneRadius = 500;     // other fixed views and camera fitting, mm
  // QGLViewer 2.8 is built on QOpenGLWidget, so the offscreen buffers and the shader are
  // QOpenGL objects. All three buffers have the widget's size in device pixels.
  QOpenGLFramebufferObject* pickFbo = nullptr;         // picking colours with depth; owned
  QOpenGLFramebufferObject* outlineMaskFbo = nullptr;  // outline passes, colour only; owned
  QOpenGLFramebufferObject* outlineFbo = nullptr;
  float pathOffset[3] = {0, 0, 0};                 // display offset of the tool-path preview, mm
  bool focusRegained = false;                      // the view gained keyboard focus
  QOpenGLShaderProgram* outlineProgram = nullptr;  // selection outline shader; owned
  float modelGap = 2;                              // clearance kept between models, mm

  // Recreates the three framebuffers at the widget's device-pixel size; does nothing
  // before the GL context exists.
  void changeScreen();

  // View object of the selected volume, of volume i; null for an invalid index.
  VboVolume* getSelectedVolume();
  VboVolume* getVolume(int i);
  void setToggleAll(bool value);

  // Picking. Reads the pixel of fbo at a point in device pixels (y down) into colorOut
  // (four bytes: red, green, blue, alpha) and, when something was drawn there, its world
  // point into pointOut (three floats, mm); true for such a hit. False, writing nothing,
  // for a null buffer or before the GL context exists.
  bool readPixelFBO(QOpenGLFramebufferObject* fbo, const QPoint& point, float* pointOut, unsigned char* colorOut);
  void updateCurrentState();
  // The viewing ray (origin, unit direction) through a point in device pixels.
  void convertClickToLine(const QPoint& point, qglviewer::Vec& origin, qglviewer::Vec& direction);
  // World point of a window point in device pixels (y down) at a depth in [0, 1].
  qglviewer::Vec unProjectPoint(double x, double y, double depth);
  // Takes a point in logical pixels as the cursor and picks there.
  void updateViewerState(const QPoint& point);

  // The support-edit slider for a scene whose top lies at sceneTop with layers of
  // layerThickness (both micrometres): layers 0 to maximum, starting at value, and the
  // first edit height z. Not valid for a thickness of 0 or less.
  struct EditLayerRange {
    bool valid = false;
    int maximum = 0;
    int value = 0;
    int z = 0;  // micrometres
  };
  static EditLayerRange editLayerRange(int sceneTop, int layerThickness);
  // Sets the window's edit slider to the range of the scene and the pipeline's first
  // engine settings, and puts the support editor and the edit plane at the first edit
  // height. A layer thickness of 0 or less is told to the user and changes nothing;
  // false then, or without a window.
  bool beginSupportEditing();

  // Selection and queries.
  void selectVolume(int i);
  bool isMultiObjectsSelected() const;
  bool isSplitAvailable();
  bool isSelectedObjectsSameScale();

  // Camera fitting.
  void fitCameraToVolume(const VboVolume* volume, const qglviewer::Vec& viewDirection, const qglviewer::Vec& upVector);
  void fitCameraToModel(const qglviewer::Vec& viewDirection, const qglviewer::Vec& upVector);

  // 1 inside the printable box, 0 outside, -1 in a rear corner, -2 in the front-upper
  // region; 0 for null. Marks the model out of range for every result but 1.
  int checkVolumeRange(VboVolume* volume);
  // Bed, grid and plate from the current printer model (Profile::machineProfile).
  void setMachineSize();
  // Sizes, halves and grid counts only.
  void setMachineSize(int width, int depth, int height);
  void calc_PathOffset();
  // The axis triad with arrows of the given length, in the current matrices.
  void drawAxis_new2(double length);

  // Footprint images at one pixel per millimetre: every model filled in the colour
  // (index mod 256, 0, 255) on opaque black, so a pixel is covered when its blue byte is
  // not 0. They are drawn in software from the models' triangles with the pixel-centre
  // rule, so arranging and the range check need no GL context.
  // Top view of the plate, row 0 at its back edge; mode 1: every model but the selected
  // one, 2: the selected one, anything else: all of them.
  QImage saveToImageUpperView_all(int mode);
  // Volume i alone from above, cut to its world box (empty image for an invalid index).
  QImage saveToImageUpperView_one(int i);
  // The plate seen from the right with the selected model alone: column 0 at the front
  // edge, row 0 at the top of the build volume.
  QImage checkUpperFrontRegionImage();
  // Grows every footprint by one pixel up, left, right and down.
  static QImage dilationImage(const QImage& image);

  // Where the free-spot search of model/Arrangement.h puts a footprint on a plate image.
  using SpotChoice = FreeSpot;
  static SpotChoice findFreeSpot(const QImage& plate, const QImage& footprint, QPointF target);

  // Moves the selected model to the free spot nearest the bed centre (the left half's
  // centre in replication printing) or nearest target (world mm), keeping about 3 mm
  // from the others. A plate without room gives the spot of least overlap, and the model
  // is marked out of range when it overlaps another there. Expects a valid selection.
  void arrangeSelectedVolume();
  void arrangeSelectedVolume(QVector3D target);
  // Lays every model out anew, the first at the bed centre, and makes the new places
  // their reference positions; the last model stays selected.
  void reArrangeAll();
  // Renders every model on a transparent background, width x height pixels, and writes
  // "Thumbnail.png" in the data folder. Any old file is deleted first, so that after a
  // false result (no model, no GL context, a failed write) no stale picture is left.
  bool saveThumbnail(int width, int height);
  // The selected model rendered alone, 250 x 250 pixels; empty without a selection or a
  // GL context.
  QImage saveThumbnail_SelectedVolume();

  // Pushes the models too close to the selected one out of the way, each pushed one
  // pushing those it then touches, and drops the selection onto the plate. The pushes are
  // bounded, so that no arrangement of footprints can keep it going.
  void modelCollisionAvoidance();
  // The push that moves footprint b clear of footprint a along x or y (the shorter one);
  // zero when they are apart in either direction.
  QVector2D getMovingVector(const std::vector<QVector2D>& a, const std::vector<QVector2D>& b);
  // The signed push along direction that brings b modelGap clear of a; 0 when it is.
  float checkingDirection(const QVector2D& direction, const std::vector<QVector2D>& a, const std::vector<QVector2D>& b);
  // The polygon in micrometres, each coordinate truncated towards zero.
  static ClipperLib::Path getClipperPath(const std::vector<QVector2D>& polygon);
  // Turns the model so that the best face of its convex hull lies on the plate, then
  // drops it onto the plate.
  void ConvexHullRotateRun(VboVolume* volume);

  // Builds outlineProgram from "outline.vert" and "outline.frag" in folder. A missing
  // file or a shader that fails to compile or link leaves no program (one log line), and
  // the view then draws no outline.
  bool loadOutlineProgram(const QString& folder);
  // The line colour of an outline around models of the given colour: its hue turned by
  // 152 degrees, or outlineColor for a grey; alpha 30 either way.
  QColor outlineLineColor(const QColor& base) const;
  // Outline thickness in pixels for the current camera: atNearest with the camera at
  // minCameraDistance from the pivot, atFarthest at maxCameraDistance, linear between.
  float outlineThickness(float atNearest, float atFarthest) const;

  // One line of the file-name overlay: its baseline start in widget pixels and its text.
  struct OverlayText {
    QPoint position;
    QString text;
  };
  // The overlay for the models' file names in scene order (the newest last), or for the
  // G-code file shown when there are no models: at most the ten newest names, newest
  // lowest, each cut to 20 characters and "..." when longer.
  static std::vector<OverlayText> fileNameOverlay(const QStringList& modelFiles, const QString& gcodeFile);

signals:
  void VolumeSelected();
  void VolumeChanged();
  void MouseIsOnVolume(int volume);
  void MouseIsOnVolumeMaterial(int volume, int part);
  void MouseIsOutVolumeMaterial(int volume, int part);
  void NoSelectedVolume();
  void resetColoredLayerListSig();

public slots:
  void setRenderingTwoSide(bool state);
  void setVisualMoveLine(bool visible);
  void setCameraViewOrientation(qglviewer::Vec viewDirection, qglviewer::Vec cam_X_direction, double sceneRadius);
  void IsometricCamera();
  void TopView();
  void RightView();
  void LeftView();
  void FrontView();
  void ResetCamera();
  void ResetPosition();
  void BedCenter();
  void OnPlatform();
  void SelectedVolumeTranslate(double x, double y, double z);
  void ResetOrientation();
  void SelectedVolumeRotate(double degree, double axis_x, double axis_y, double axis_z);
  void SelectedVolumeRotate_X(double degree);
  void SelectedVolumeRotate_Y(double degree);
  void SelectedVolumeRotate_Z(double degree);
  void ResetScale();
  void SelectedVolumeScale(double scale_x, double scale_y, double scale_z);
  void SelectedVolumeScale_mm(double scale_x_mm, double scale_y_mm, double scale_z_mm);
  void SelectedVolumeScale2(double scale, int dim, bool isUniform = false);
  void SelectedVolumeScale2_mm(double scale_mm, int dim, bool isUniform = false);
  void MaxSize(bool deformOrigin = false);
  void MaxSize(VboVolume* vol, bool deformOrigin = false);
  void MaxSize_XYLimit(bool deformOrigin = false);
  void MaxSize_ZLimit(bool deformOrigin = false);
  bool maxSizeSubFunction2(VboVolume* v, int state, bool deformOrigin = false);
  // Clearance around a model that the adhesion lines and the support expansion of the
  // given engine settings need, mm; the same in x and y.
  double calculateXmargin(const std::vector<ConfigSettings>& configs);
  double calculateYmargin(const std::vector<ConfigSettings>& configs);
  // Height a raft takes under the model, mm.
  double calculateZmargin(const std::vector<ConfigSettings>& configs);
  // Room left for a model in the current printer model's volume with the margins given
  // (offset_h is not used).
  QVector3D calculateMaxSizeFromMachine(QVector3D xzyMargin, int offset_w, int offset_d, int offset_h);
  void SetLayer(int n);
  void drawSelectedMesh(int objectIdx, int meshIdx);
  void setEnabled_contextMenu_CenterOnPlatform(bool enabled);
  void setEnabled_contextMenu_MultiplyObject(bool enabled);
  void setEnabled_contextMenu_MergeObjects(bool enabled);
  void setEnabled_contextMenu_SplitObjects(bool enabled);
  void LayFlat();
  // One pass of pushing others away from selected; true when a model moved.
  bool moving(const Volume* selected, const std::vector<Volume*>& others);
  // Whether the selected model may move by (x, y, z) within 100 mm around the bed; with
  // out, the move clamped to that limit.
  bool checkAvailableMove(double x, double y, double z, qglviewer::Vec* out = nullptr);
  void setColorDefaultRGB(int red, int green, int blue);
  void setColorBackgroundRGB(int red, int green, int blue);
  void setColorDisableRGBQ(int red, int green, int blue);
  void setColorOnVolumeRGB(int red, int green, int blue);
  // Fills the four context menus; the main window calls it once.
  void creatContextMenu();
  // Applies the current translation to the ten actions.
  void changeLang();

  // Draws the models' picking image with the camera's matrices unless pickFbo holds it
  // already; every pick calls it, since frames leave the image to the picks.
  void refreshPickImage();
  // Picking images of the models drawn so far (kept ones not counted).
  std::uint64_t pickImageCount() const { return pickImagesDrawn; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void init() override;
  void preDraw() override;
  void draw() override;

  // Drawing steps of one frame; protected so that a benchmark can time them alone.
  void drawGridBox();
  void drawNormalMode();
  void draw_FBO();  // the picking image of every model into pickFbo
  // The picking image of the support editor's plane over the scene's box into pickFbo.
  void draw_FBO_Plane();
  // Saves the GL state and clears the bound picking buffer for codes drawn unlit and
  // unblended; the caller pops the attributes and the matrix when done.
  void beginPickDrawing();
  // The models; those in stencilled also write 255 into the stencil buffer wherever they
  // cover a pixel, hidden or not (the selection outline's mask).
  void drawMeshs(const std::vector<VboVolume*>& stencilled = {});
  void drawColoredLayerMode();
  void drawColoredLayer();
  void drawLayerMode();
  void drawEditMode();
  void drawReplicationPrintingMode();
  void drawFrontUpperRegion();
  void drawCornerAxis();
  void drawFileNameList();
  // The selection outline and the part highlight, each a mask pass into outlineMaskFbo,
  // a shader pass into outlineFbo and a blend of that image over the view. maskInStencil:
  // the scene pass just drew the marked models into the stencil (drawMeshs), whose marks
  // are copied into the mask instead of drawing the models again.
  void drawOutline2(bool maskInStencil = false);
  // The models the selection outline goes round (multi-selection, selected, hovered);
  // empty when no outline can be drawn.
  std::vector<VboVolume*> outlinedVolumes();
  // Whether the bound framebuffer has a stencil that can be read back.
  bool framebufferHasStencil() const;
  void drawOutline_part2();
  void temRenderScreenAlignedQuad();

private slots:
  void showContextMenu(const QPoint& point);

private:
  ViewMode shownMode = ViewMode::None;

  Volume* volumeAt(int i) const;
  int volumeCount() const;
  // Makes the view's context current; false before it exists.
  bool makeGlCurrent();
  void deleteFramebuffers();
  void setActionTexts();
  // Adhesion and support clearance, mm.
  double sideMargin(const std::vector<ConfigSettings>& configs) const;
  // The event position rounded to logical pixels, then in device pixels.
  QPoint devicePoint(const QPointF& logical) const;
  // The window's normal view, with the coloured-layer switch on or off.
  bool normalViewShown() const;
  // The window's normal view with the coloured-layer switch off, its support-edit view.
  bool normalMode() const;
  bool editMode() const;
  // Left button in the normal mode, by the exact modifier set.
  void leftPressInNormalMode(Qt::KeyboardModifiers modifiers);
  // Fits the camera, along its current direction, to what the view shows: the hovered
  // model when normal, the scene in support editing or in the layer view, and
  // emptyLayerView for a layer view without models. The middle press and the double click
  // differ only in what counts as the normal view and in that last case.
  void fitCameraToShown(bool normal, const std::function<void()>& emptyLayerView);
  // Selects the hovered model as a plain click on it does and takes the grab point.
  void grabHovered();
  // Drags the selection by the cursor's move on the plane of the grab point.
  void dragSelection();
  // Paints supports with the brush at the picked point and refreshes the plane colours.
  void paintSupport(bool disable);
  // Steps a slider by delta within its range.
  static void stepSlider(QAbstractSlider* slider, int delta);
  // Puts the support editor and a plane at layer n of the pipeline's first settings.
  void showPlaneLayer(VboSupportPlane& plane, int n);
  // Draws the marked models into the mask (drawMarked; empty: copies the stencil's marks,
  // copyStencilToMask), traces their outline in the given
  // colour into outlineFbo and blends it over the view. source tells the outline apart
  // from the other one drawn into the same buffers; when the mask and the line would
  // come out as the last ones did, only the blend is done. Only the pixels within reach
  // of the marked models' box on the screen are traced and blended: everywhere else the
  // line image is transparent anyway.
  void drawOutlineOf(const std::vector<VboVolume*>& marked, std::vector<double> source,
                     const std::function<void()>& drawMarked, const QColor& lineColor, float thickness);
  // The shader pass over outlineMaskFbo into outlineFbo, and the blend of outlineFbo over
  // the view, each cut to the traced box.
  void traceOutline(const QColor& lineColor, float thickness, const QRect& traced);
  void blendOutline(const QRect& traced);
  // Copies the stencil marks of the bound framebuffer inside box (device pixels, y up)
  // into the cleared mask, as white.
  void copyStencilToMask(const QRect& box);
  // Device pixels (y up, as the framebuffers count) that the models' boxes cover in the
  // current matrices, grown by margin and cut to the view; the whole view when a box
  // reaches behind the camera.
  QRect screenBoxOf(const std::vector<VboVolume*>& volumes, int margin) const;
  // What a picking image drawn now would be made of: the current matrices, the buffer's
  // size and, per model in scene order, its uploaded contents, placement and part ranges.
  std::vector<double> pickImageSourceNow();
  // Index of a view object in the scene; -1 when it is not a model view of the scene.
  int indexOf(const VboVolume* volume) const;
  // The selected view object and, with two or more in the multi-selection, every other
  // valid member; empty without a selection.
  std::vector<VboVolume*> placementTargets(bool withMembers);
  // Lowers a model onto the plate; true when it moved.
  static bool dropOntoPlate(VboVolume* volume);
  // The target of centring: the bed centre, the left half's in replication printing.
  QPointF bedTarget() const;
  // Recomputes the window's engine settings from its profiles.
  void refreshConfigs();
  // Room for a model in the machine (fit to volume), with the current margins.
  QVector3D fitLimits();
  // Scales volume uniformly to the limit along axis (or its points by ratio); true when it did.
  static bool fitScale(VboVolume* volume, const QVector3D& limits, int axis, double ratio, bool deformOrigin);
  // Footprint images of the given models: the plate from above (row 0 at the back) and
  // from the right (row 0 at the top); index gives each model's colour.
  struct FootprintModel {
    const VboVolume* volume;
    int index;
  };
  QImage plateTopView(const std::vector<FootprintModel>& models) const;
  QImage plateSideView(const std::vector<FootprintModel>& models) const;
  // Renders the models' colours on a transparent background through an offscreen buffer
  // of the view's context, looking along (0, 1, -0.5) at the box of the models; a null
  // image without a context.
  QImage renderThumbnail(const std::vector<VboVolume*>& volumes, int width, int height, const QColor* baseColor);

  // How far the normal, coloured-layer and edit modes lower the models: the sink in
  // force, the one the engine places them by (in millimetres), times 0.001.
  double objectSink() const;
  // A cartridge's colour from the table's colour text; fallback for an index the table
  // does not hold.
  static QColor cartridgeTableColor(int index, const QColor& fallback);

  // pickImageSourceNow of the image in pickFbo; empty when it holds anything else (a new
  // buffer, the support-edit plane).
  std::vector<double> pickImageSource;
  std::uint64_t pickImagesDrawn = 0;  // pickImageCount
  // What the outline buffers were last drawn from (drawOutlineOf); empty when unknown.
  std::vector<double> outlineImageSource;
  std::vector<unsigned char> stencilMarks;  // copyStencilToMask's read-back, kept to spare the allocation
  int collisionPushesLeft = -1;             // pushes the running avoidance may still make; -1 between runs
  QColor onVolumeColor{0, 0, 0, 255};       // kept for its setter; nothing draws it
};
