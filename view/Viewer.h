#pragma once

#include "profile/ConfigSettings.h"

#include <QColor>
#include <QGLViewer/qglviewer.h>
#include <QMenu>
#include <QPoint>
#include <QVector3D>

#include <vector>

class QAction;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class VboVolume;
class ViewerHost;
class Volume;

// The main window's 3D view. It paints the background only; selection, menus, machine
// geometry and the picking framebuffers are in place, while the placement, fitting and
// camera-preset slots do nothing yet and the range check keeps a model's mark as it is.
//
// World coordinates are millimetres: origin at the front-left corner of the plate, x to
// the right, y to the back, z up. The printable area lies on the plate at
// (bedOffsetX, bedOffsetY).
class Viewer : public QGLViewer {
  Q_OBJECT

public:
  explicit Viewer(QWidget* parent);
  ~Viewer() override;

  ViewerHost* mainWindow = nullptr;     // the window holding the view and its scene; not owned
  std::vector<bool> debugFlags;         // ten switches for the digit keys; [1]: black wireframe
  int layerNr = 0;                      // layer shown in the layer and plane modes
  bool showFrontUpperRegion = false;    // draw the front-upper forbidden region
  float rearRegionWidth = 4;            // x size of each rear-corner forbidden region, mm
  float rearRegionDepth = 14;           // y size of each rear-corner forbidden region, mm
  float frontUpperRegionDepth = 12;     // y depth of the front-upper region from the front edge, mm
  float frontUpperRegionHeight = 10;    // z height of that region down from the top, mm
  std::vector<int> multiSelection;      // volume indices selected together, in click order
  QMenu modelMenu;                      // context menu on a model
  QMenu sceneMenu;                      // context menu on empty space
  QMenu supportMenu;                    // context menu in support editing
  QMenu layerMenu;                      // context menu in the layer view
  QAction* actionMoveToCenter = nullptr;  // the ten context actions; children of the view
  QAction* actionDeleteObject = nullptr;
  QAction* actionMultiplyObject = nullptr;
  QAction* actionLayFlat = nullptr;
  QAction* actionDeleteAllObjects = nullptr;
  QAction* actionReloadAllObjects = nullptr;
  QAction* actionDeleteAllSupports = nullptr;
  QAction* actionResetAllSupports = nullptr;
  QAction* actionMergeObjects = nullptr;
  QAction* actionSplitObjects = nullptr;
  QPoint cursorPos;                     // cursor used for picking, device pixels
  QPoint pressPos;                      // last mouse press, device pixels
  int pressedButton = 0;                // Qt button code of the last press, 0 after release
  float pickPoint[3] = {0, 0, 0};       // world point under the cursor at the last hit, mm
  unsigned char pickColor[3] = {0, 0, 0};  // picked colour: red volume, green part
  bool pickHit = false;                 // the last volume pick hit a model
  bool planeHit = false;                // the last plane pick hit the support-edit plane
  int selectedVolume = -1;              // -1 for none
  int hoveredVolume = -1;               // under the cursor, -1 for none
  int hoveredPart = -1;
  int highlightedVolume = -1;           // part drawn highlighted, -1 for none
  int highlightedPart = -1;
  qglviewer::Vec dragStartPoint;        // world point where the current drag grabbed, mm
  qglviewer::Vec dragCurrentPoint;      // movement of the current drag step, mm
  QColor clearColor{208, 208, 208, 255};     // background
  QColor modelColor{230, 240, 50, 255};      // models in support editing; highlight base
  QColor outOfRangeColor{150, 150, 150, 255};  // models outside the printable area
  QColor outlineColor{255, 50, 50, 30};      // selection outline over a grey model
  QColor planeColor{255, 255, 255, 250};     // the two edit planes
  int gridCountX = 21;                  // grid cells along x
  int gridCountY = 20;                  // grid cells along y
  float gridCellSize = 10;              // mm
  float bedWidth = 210;                 // printable volume, mm
  float bedDepth = 200;
  float bedHeight = 195;
  float bedHalfWidth = 105;
  float bedHalfDepth = 100;
  float bedHalfHeight = 97.5f;
  float bedBoxCenter[3] = {0, 0, 0};    // centre of the printable volume on the plate, mm
  float plateWidth = 0;                 // printable area plus the offsets on both sides, mm
  float plateDepth = 0;
  float plateHeight = 0;
  int bedOffsetX = 0;                   // printable area's corner on the plate, mm
  int bedOffsetY = 0;
  int bedOffsetZ = 0;                   // always 0
  float maxCameraDistance = 500;        // camera-to-pivot limits, mm
  float minCameraDistance = 1;
  double defaultSceneRadius = 160;      // isometric and reset views, mm
  double viewSceneRadius = 500;         // other fixed views and camera fitting, mm
  // QGLViewer 2.8 is built on QOpenGLWidget, so the offscreen buffers and the shader are
  // QOpenGL objects. All three buffers have the widget's size in device pixels.
  QOpenGLFramebufferObject* pickFbo = nullptr;         // picking colours with depth; owned
  QOpenGLFramebufferObject* outlineMaskFbo = nullptr;  // outline passes, colour only; owned
  QOpenGLFramebufferObject* outlineFbo = nullptr;
  float pathOffset[3] = {0, 0, 0};      // display offset of the tool-path preview, mm
  bool focusRegained = false;           // the view gained keyboard focus
  QOpenGLShaderProgram* outlineProgram = nullptr;  // selection outline shader; owned
  float modelGap = 2;                   // clearance kept between models, mm

  // Recreates the three framebuffers at the widget's device-pixel size; does nothing
  // before the GL context exists.
  void changeScreen();

  // View object of the selected volume, of volume i; null for an invalid index.
  VboVolume* getSelectedVolume();
  VboVolume* getVolume(int i);
  void setToggleAll(bool value);

  // Picking.
  bool readPixelFBO(QOpenGLFramebufferObject* fbo, const QPoint& point, float* pointOut,
                    unsigned char* colorOut);
  void updateCurrentState();
  // The viewing ray (origin, unit direction) through a point in device pixels.
  void convertClickToLine(const QPoint& point, qglviewer::Vec& origin, qglviewer::Vec& direction);
  // World point of a window point in device pixels (y down) at a depth in [0, 1].
  qglviewer::Vec unProjectPoint(double x, double y, double depth);
  // Takes a point in logical pixels as the cursor and picks there.
  void updateViewerState(const QPoint& point);

  // Selection and queries.
  void selectVolume(int i);
  bool isMultiObjectsSelected() const;
  bool isSplitAvailable();
  bool isSelectedObjectsSameScale();

  // Camera fitting.
  void fitCameraToVolume(const VboVolume* volume, const qglviewer::Vec& viewDirection,
                         const qglviewer::Vec& upVector);
  void fitCameraToModel(const qglviewer::Vec& viewDirection, const qglviewer::Vec& upVector);

  // 1 inside the printable box, 0 outside, -1 in a rear corner, -2 in the front-upper
  // region; 0 for null.
  int checkVolumeRange(VboVolume* volume);
  // Bed, grid and plate from the current printer model (Profile::machineProfile).
  void setMachineSize();
  // Sizes, halves and grid counts only.
  void setMachineSize(int width, int depth, int height);
  void calc_PathOffset();
  void drawAxis_new2(double length);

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
  void setCameraViewOrientation(qglviewer::Vec viewDirection, qglviewer::Vec cam_X_direction,
                                double sceneRadius);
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
  void maxSizeSubFunction(VboVolume* v, int state, bool deformOrigin = false);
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

private slots:
  void showContextMenu(const QPoint& point);

private:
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

  bool visualMoveLine = false;          // the tool-path preview shows travel moves
  QColor onVolumeColor{0, 0, 0, 255};   // kept for its setter; nothing draws it
};
