#pragma once

#include "model/Polygons.h"

#include <QColor>
#include <QOpenGLBuffer>
#include <QString>
#include <QVector2D>
#include <QVector3D>

#include <vector>

class ConfigSettings;
class DataStorage;
class SliceProfile;
class SliceProfileForCommon;
class Volume;

// Where the selected model has thin walls and where its faces hang over. The thickness
// side slices the model with the current layer settings and measures, at every corner of
// every layer outline, how far the material reaches inward along the corner's bisector;
// the overhang side takes one normal per face. Colours follow thresholds that the panel
// sets, and the 3D view draws the coloured outlines or faces.
//
// The slicer, the progress display and the window's records live in folders that build
// on this one, so they are reached through Host, which the window fills in.
class VolumeAnalysis {
public:
  // What the analyses need of the window: its scene and profiles, the model's slicer
  // and a progress display the user can cancel.
  class Host {
  public:
    virtual ~Host() = default;

    virtual DataStorage& scene() = 0;
    virtual SliceProfileForCommon& commonProfile() = 0;
    // The stand-alone cartridge profile (never loaded) and the engine settings that the
    // analyses convert it into.
    virtual SliceProfile& analysisProfile() = 0;
    virtual ConfigSettings& analysisConfig() = 0;

    // Runs the model's own slicer and replaces its layers by one layer per plane, each
    // at the plane's height and filled with its islands (repairFlags as the islands'
    // builder reads them).
    virtual void sliceVolume(Volume& volume, int firstZ, int layerThickness, bool keepOpenAsClosed,
                             bool extensiveStitching, bool repairOutlines, int repairFlags) = 0;

    // A modal progress display over 0 .. maximum with a Cancel button. setProgress
    // gives the display the chance to see a click; canceled tells whether one came.
    virtual void beginProgress(const QString& title, const QString& label, int maximum) = 0;
    virtual void setProgress(int value) = 0;
    virtual bool progressCanceled() = 0;
    virtual void endProgress() = 0;
  };

  // Corner data, nested like the slice data: per layer, per island, per outline polygon,
  // per corner.
  template <typename T>
  using PerCorner = std::vector<std::vector<std::vector<std::vector<T>>>>;
  template <typename T>
  using PerPolygon = std::vector<std::vector<std::vector<T>>>;

  Host* mainWindow = nullptr;               // source of the profiles, the engine settings and the scene; not owned
  Volume* volume = nullptr;                 // the analysed model, an element of the scene's list; not owned
  int volumeIndex = -1;                     // its index in the scene; -1 until the window sets it
  PerCorner<double> thickness;              // wall thickness at each corner, millimetres
  PerCorner<QVector2D> vertexNormals;       // outward unit normal at each corner
  PerCorner<QColor> colors;                 // colour of each corner
  PerPolygon<QOpenGLBuffer> vertexBuffers;  // corner positions of one polygon, x y z floats in mm
  PerPolygon<QOpenGLBuffer> colorBuffers;   // corner colours of one polygon, r g b floats 0 .. 1
  std::vector<QVector3D> faceNormals;       // unit normal per face, for the overhang test
  std::vector<bool> overhangFaces;          // per face: hangs over
  QOpenGLBuffer overhangColorBuffer{QOpenGLBuffer::VertexBuffer};  // r g b per face corner

  // What the buffers are filled with. The arrays are built without a GL context; the
  // buffers take them over at the next draw, with the view's context current.
  PerPolygon<std::vector<float>> vertexData;
  PerPolygon<std::vector<float>> colorData;
  std::vector<float> overhangColorData;

  VolumeAnalysis() = default;
  ~VolumeAnalysis();
  VolumeAnalysis(const VolumeAnalysis&) = delete;
  VolumeAnalysis& operator=(const VolumeAnalysis&) = delete;

  // Forgets the window and the model and empties the corner lists and their buffers;
  // colours, face normals, overhang flags and the index stay.
  void clear();

  // Places the model in world coordinates and slices it with the window's layer settings.
  void slicing();
  // Measures every layer under a progress display and builds the corner-position
  // arrays; false when the user cancels (the lists stay partly filled).
  bool calcThickness();
  void calcPartThickness(const engine::Polygons& outline, std::vector<std::vector<double>>& partThickness,
                         std::vector<std::vector<QVector2D>>& partNormals);
  // Corner normals (the bisector, out of the material) and edge normals (edge i runs from
  // corner i to i + 1) of one polygon; counter-clockwise outlines and clockwise holes have
  // the material on their left.
  static void calcPolygonNormals(engine::ConstPolygonRef polygon, std::vector<QVector2D>& cornerNormals,
                                 std::vector<QVector2D>& edgeNormals);
  // Thickness in millimetres at every corner of polygon: the nearest hit of a ray from the
  // corner into the material against any edge of the part's outline.
  static void calcPolygonThickness(engine::ConstPolygonRef polygon, std::vector<double>& polygonThickness,
                                   const engine::Polygons& outline, const std::vector<QVector2D>& cornerNormals,
                                   const std::vector<std::vector<QVector2D>>& edgeNormals);
  // Distance in micrometres from corner along direction to the nearest edge of outline;
  // 1e8 when nothing is hit. hitPoint receives that hit.
  static double getThickness(const ClipperLib::IntPoint& corner, const QVector2D& direction,
                             const engine::Polygons& outline, const std::vector<std::vector<QVector2D>>& edgeNormals,
                             QVector2D& hitPoint);
  // Where the ray from corner along direction meets the edge from start to end. hitCode:
  // 0 no hit, 1 at start, 2 at end, 3 inside the edge. Returns the distance along the ray.
  static double projectToSegment(const ClipperLib::IntPoint& corner, const QVector2D& direction,
                                 const ClipperLib::IntPoint& start, const ClipperLib::IntPoint& end,
                                 const QVector2D& edgeNormal, int& hitCode, QVector2D& hitPoint);
  void updateBufferData_vertex_thickness();
  // Colours each corner blue at or above threshold (millimetres), red below.
  void assignPolygonColor(double threshold);
  void updateBufferData_color_thickness();
  // Draws the coloured layer outlines; needs the view's GL context current.
  void drawThickness();

  void initializeOverhang();
  void updateFaceNormals();
  // Marks every face whose normal points down more steeply than angle (degrees) below
  // the horizontal; nothing before the face normals exist.
  void calcOverhangeRegion(double angle);
  void updateBufferData_color_overhang();
  // Draws the model's faces in their overhang colours in the model's placement; needs
  // the view's GL context current.
  void drawOverhang();

  // Writes every vertex's world position (micrometres, truncated) from the model view's
  // placement and lowers the model by its lowest z when that is at most 999 micrometres
  // above the plate (a model on the plate keeps only a rounding remainder). Returns the
  // correction applied, micrometres; then recomputes the model's box.
  static int placeInWorld(Volume& volume);
  // Slices volume as the analyses do: first plane half a layer below the first layer's
  // top, the mesh-repair bits of the converted settings.
  static void sliceWithConfig(Host& host, Volume& volume, const ConfigSettings& config);

  // Colours the analysis uses.
  static QColor thickColor();
  static QColor thinColor();

private:
  // Uploads arrays whose buffers are out of date; the context must be current.
  void uploadThicknessBuffers();
  bool thicknessBuffersDirty = false;
  bool colorBuffersDirty = false;
  bool overhangBufferDirty = false;
};
