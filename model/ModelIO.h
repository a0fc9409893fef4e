#pragma once

#include "common/FileReplacement.h"
#include "model/FPoint3.h"
#include "model/Point3.h"
#include "model/VertexCellMap.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

class TiXmlElement;
class TiXmlNode;
class Volume;
struct PlacedMesh;

// Reads one model file (STL ASCII or binary, PLY ASCII or binary in either byte order, OBJ,
// AMF plain or zipped) into triangle meshes with edge neighbours, and writes models as ASCII
// STL, AMF and ASCII PLY. One file per load; progress runs from 0 to 80 while reading and
// from 80 to 100 while the neighbours are found; LoadCancel, or the program's end
// (ProgramEnd), stops a running load. A failed or cancelled load leaves the caller's list
// as it was and says why in errorString(). The mesh work itself (welding, neighbours,
// polygon splitting, the closing checks) is MeshTopology's; the mesh operations below
// forward to it. The readers live in ModelIOStl.cpp, ModelIOPly.cpp, ModelIOObj.cpp and
// ModelIOAmf.cpp, the writers in ModelIOWriters.cpp.
class ModelIO : public QObject {
  Q_OBJECT

public:
  // Which reader produced the models.
  enum class Format { None, StlBinary, StlAscii, PlyBinary, PlyAscii, Obj, Amf, AmfZipped };

  // The largest AMF text, plain or unpacked from an archive, that is read, bytes. Parsing
  // holds the whole text and its element tree in memory.
  static constexpr std::int64_t defaultAmfTextLimit = std::int64_t(256) << 20;
  // The deepest element nesting of an AMF text that is parsed; the parser recurses per level.
  static constexpr int maxXmlDepth = 256;
  // The longest line of an STL, OBJ or PLY text that is read, bytes. Real lines are short;
  // a damaged file without line ends is refused once a line passes this.
  static constexpr std::int64_t defaultTextLineLimit = std::int64_t(1) << 20;

  explicit ModelIO(QObject* parent = nullptr);
  ~ModelIO() override;

  // Reads path (bytes as given, UTF-8 from the interface) and appends its models to
  // volumes: one for STL, PLY and OBJ, one per object for AMF. False, with the list as it
  // was, when the file cannot be opened or read, its extension is not one of ".stl",
  // ".ply", ".obj", ".amf" (any case), its data is damaged, or the load was cancelled.
  bool loadModel(const char* path, std::vector<Volume>& volumes);

  // Why the last load failed, in English for logs and the command line; empty after a
  // successful one.
  QString errorString() const;
  // A caller that tells the user why a load failed (errorString) itself, as the shell
  // drivers do, keeps the reader from saying it on the error diagnostics too.
  void setFailureToldByCaller(bool told) { failureToldByCaller = told; }
  // The same in the language the program shows (its installed translator's).
  QString translatedError() const;
  // The reader that produced the last loaded model.
  Format loadedFormat() const { return format; }
  static const char* formatName(Format format);

  bool isBinarySTL(const char* path);
  bool loadVolumeSTL_binary_new(const char* path);
  bool loadVolumeSTL_ascii_new(const char* path);
  bool isBinaryPLY(const char* path);
  bool loadVolumePLY_binary(const char* path);
  bool loadVolumePLY_ascii(const char* path);
  bool loadVolumeOBJ_ascii(const char* path);
  // The detection and fallback of one format on currentVolume.
  bool loadModelSTL(const char* path);
  bool loadModelPLY(const char* path);
  bool loadModelOBJ(const char* path);

  // AMF: one model per object element, one part record per volume element with its
  // material id and colour. The text, plain or unpacked from the archive's first file, is
  // also left in the data folder as "result.txt". Models are appended only when every
  // object was read.
  bool loadModelAMF(const char* path, std::vector<Volume>& volumes);
  // True when the file starts with a zip signature.
  bool isZippedAMF(const char* path);
  // The first file of the archive, refused when it unpacks to more than amfTextLimit().
  bool unzipAMF(const char* archive, std::string& text);
  // The whole file, refused when it is larger than amfTextLimit().
  bool toTextAMF(const char* path, std::string& text);
  // Parses the text and appends one finished model per object.
  bool loadVolumeAMF(const std::string& text, std::vector<Volume>& volumes);
  // Handles one node, then its children (those of a texture excepted).
  void parseXML(const TiXmlNode* node, int depth, std::vector<Volume>& volumes,
                std::vector<std::vector<FPoint3>>& pointLists);
  void setAmfTextLimit(std::int64_t bytes) { amfLimit = bytes; }
  std::int64_t amfTextLimit() const { return amfLimit; }
  void setTextLineLimit(std::int64_t bytes) { lineLimit = bytes; }
  std::int64_t textLineLimit() const { return lineLimit; }

  // Writers. Each returns false, and leaves an existing file as it was, when the file
  // cannot be created or written completely. Numbers are written with a decimal point
  // whatever the locale. "World" positions are the model as its view places, rotates and
  // scales it on the build plate, in millimetres.
  static bool writeVolumeSTL_globalCoordinate(const char* path, const Volume* volume);
  static bool writeVolumeAMF(const char* path, const std::list<Volume>& volumes);
  // ASCII STL of the as-loaded positions.
  static bool writeVolumeSTL(const char* path, const Volume* volume);
  static bool writeVolumeSTL_globalCoordinate_All(const char* path, const std::list<Volume>& volumes);
  // ASCII PLY of the as-loaded positions.
  static bool writeVolumePly(const char* path, const Volume* volume);
  // The same text from copies of the models, for a save that runs on a thread of its own;
  // `percent`, when given, follows the share of the text written, 0 to 100, and
  // `failure`, when given, names the file that could not be written and why. The STL
  // writer writes meshes[i] to paths[i] (UTF-8) and replaces no file before every file
  // was written whole, so that a failure part way leaves all of them as they were; a file
  // written waits closed, so a save may hold more files than the process may open. When a
  // later file cannot replace its target after earlier ones did, `failure` names those.
  // `answers`, when given, are the user's answers to the question whether to replace
  // each file (one for each path): a file that is no longer the one asked about is not
  // written.
  static bool writePlacedSTL(const std::vector<std::string>& paths, const std::vector<PlacedMesh>& meshes,
                             std::atomic<int>* percent = nullptr, FileFailure* failure = nullptr,
                             const std::vector<FileReplacement::Answer>* answers = nullptr);
  static bool writePlacedAMF(const std::string& path, const std::vector<PlacedMesh>& meshes,
                             std::atomic<int>* percent = nullptr, FileFailure* failure = nullptr,
                             const FileReplacement::Answer* answer = nullptr);
  // One world position per vertex, in vertex order, millimetres. A model whose view is not
  // bound to it (a copy not yet given init()) is placed by a view bound to it for the call.
  static std::vector<FPoint3> worldPositions(const Volume& volume);

  // Angle in degrees at point a between the directions to b and c, measured in the XY
  // plane (0 to 360); 0 when a coincides with b or c. Indices are 1-based.
  static double getAngle(int a, int b, int c, const std::vector<FPoint3>& points);
  // 0 when equal ignoring case, else the difference of the first differing characters.
  static int stringcasecompare(const char* a, const char* b);

  // Welding: the index of the vertex of currentVolume within 0.03 micrometres of p in p's
  // 30-micrometre cell, created when there is none.
  std::uint32_t findIndexOfVertex(const FPoint3& p);
  static std::uint32_t findIndexOfVertex(const FPoint3& p, Volume* volume, VertexCellMap& cells);
  std::uint32_t findIndexOfVertex(const Point3& p);
  // Welds the corners and appends the face unless two corners weld together.
  void addFace(const FPoint3& p1, const FPoint3& p2, const FPoint3& p3);
  static void addFace(const FPoint3& p1, const FPoint3& p2, const FPoint3& p3, Volume* volume, VertexCellMap& cells);
  void addFace(const Point3& p1, const Point3& p2, const Point3& p3);

  // Post-processing every reader ends with: finds the edge neighbours; true when the model
  // has at least one vertex and one face and no cancel arrived.
  bool finish();
  // The face across edge a-b of face f, or -1.
  int getFaceIdxWithPoints(int a, int b, int f);
  static int getFaceIdxWithPoints(int a, int b, int f, const Volume* volume);
  static void updateFaceTouching(Volume* volume);

  // Reports holes, or turns a closed model whose faces point inwards the right way round.
  bool loadCondition(const char* path);
  static bool hasHole(const Volume* volume);
  // Signed volume in cubic millimetres; negative when the faces point inwards.
  static double calcVolume(const Volume* volume);
  static void flipFaceNormal(Volume* volume);

public slots:
  void LoadCancel();

signals:
  void fileMaxSize(int maximum);
  void fileCurrentLocate(int value);
  void fileLoadingState(QString state);

private:
  // Records why a reader failed: the message key of the reason and the texts for its
  // placeholders. A reader that found nothing of its format (not telling) gives way to a
  // telling message of the other reader of the same format.
  bool fail(const char* key, const QStringList& arguments = {}, bool telling = true);
  // fail() for a file that cannot be opened, with the error number the open left.
  bool failOpen(const char* path, int cause);
  void clearError();
  // The reason's text, English or translated, with its placeholders filled in one pass.
  QString reasonText(bool translated) const;
  // Opens the file for a reader; null (with the reason recorded) when the load was
  // cancelled or the file cannot be opened.
  std::FILE* beginReading(const char* path, const char* mode, bool wrongPathLine);
  // Updates progress from a file position; false when a cancel arrived.
  bool reportProgress(std::int64_t position);
  // A cancel arrived, or the program ends (ProgramEnd), which stops a load as its cancel
  // would.
  bool stopAsked() const;
  // The next line of a text reader (raw: ending at LF or CR, as it stands; otherwise up to
  // LF with trailing blanks removed). False at the end of the file, and false with the
  // failure recorded and lineRefused set when the line is longer than textLineLimit().
  // position, when given, moves on by the bytes read.
  bool readLine(std::FILE* file, std::string& line, bool raw, std::int64_t* position = nullptr);
  // The message for a line longer than textLineLimit().
  bool refuseLongLine();
  // Coordinates beyond this many millimetres cannot be welded, boxed and sliced in 32-bit
  // micrometres without overflow.
  static constexpr double maxCoordinateMm = 1.0e6;
  // Whether a coordinate can be welded and sliced: finite and within a kilometre. In the
  // header, since the readers ask it of every corner.
  static bool acceptCoordinate(double value) { return std::isfinite(value) && std::fabs(value) <= maxCoordinateMm; }
  static bool acceptedPoint(const FPoint3& p)
  {
    return acceptCoordinate(p.x) && acceptCoordinate(p.y) && acceptCoordinate(p.z);
  }
  bool acceptPoint(const FPoint3& p);
  // How many bytes a reader that reads in blocks takes at a time.
  std::size_t readBlockBytes() const;
  // Checks every corner index of a file that numbers its own vertices.
  bool checkFaceCorners();
  // Makes currentVolume's faces from the PLY face items (item i has the corners from
  // start[i] up to start[i + 1]): triangles as they are, larger polygons split; false on a
  // corner that names no vertex.
  bool splitPlyFaces(const std::vector<std::int32_t>& corners, const std::vector<std::size_t>& start);
  // The two kinds of node the AMF walk acts on.
  void parseAmfElement(const TiXmlElement* element, std::vector<Volume>& volumes,
                       std::vector<std::vector<FPoint3>>& pointLists);
  void parseAmfText(const TiXmlNode* text, std::vector<Volume>& volumes, std::vector<std::vector<FPoint3>>& pointLists);
  // Gives object k's model its vertices, part ends and colours; false on a corner index
  // that names no vertex, a bad coordinate or an object without triangles.
  bool buildAmfObject(std::size_t k, Volume& volume, const std::vector<FPoint3>& points);
  // Leaves the AMF text as the work file in the data folder (empty when there is none).
  void writeAmfWorkFile(const std::string& text);

  VertexCellMap vertexCellMap;
  QList<QColor> materialColors;  // per AMF material element; alpha 0 until it has a colour
  QList<int> materialIds;        // per AMF material element, its id
  QList<QColor> objectColors;    // per AMF object element; alpha 0 until it has a colour
  // Per AMF object element, its first triangle corner beyond every index, as written; empty
  // while it has none.
  QStringList farCorners;
  QColor workColor;              // the AMF colour being read
  Volume* currentVolume = nullptr;
  bool cancelRequested = false;
  std::int64_t fileSize = 0;  // bytes; 64-bit so that files past 2 GiB report progress too
  double fileSizeInverse = 0.0;
  int progressMax = 100;
  int readProgressMax = 80;
  int progressValue = 0;
  int progressShown = 0;
  std::int64_t amfLimit = defaultAmfTextLimit;
  std::int64_t lineLimit = defaultTextLineLimit;
  bool lineRefused = false;  // the last readLine found a line longer than lineLimit

  bool failureToldByCaller = false;  // the caller says why a load failed, not the reader
  const char* errorKey = nullptr;  // the reason of the last failure, a "ModelIO" message key
  QStringList errorArguments;      // its placeholders' texts
  bool errorIsTelling = false;
  int errorCause = 0;  // the error number of a file that could not be opened, else 0
  Format format = Format::None;
};

// Reads one line byte by byte, ending at LF or CR (replaced by a terminating zero); returns
// a pointer to that zero, or null at the end of the file or when n bytes hold no line end.
// The readers themselves read lines of any length.
char* fgets_meshmodel(char* buffer, int n, std::FILE* file);

// The integer value of the element's first attribute; 0 when it has none or the value is
// not an integer.
int getAttribute(const TiXmlElement* element);
