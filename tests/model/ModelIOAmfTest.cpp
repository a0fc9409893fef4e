/*
 * Feeds AMF models, as plain text and inside zip archives, to ModelIO::loadModel and checks the
 * volumes, part records, messages, signals and work file that come out. Cases start from the
 * three-object fixture or from a small tetrahedron text that a test changes by replacing pieces of
 * it, and the result goes through shared checks such as checkThreeObjects. All tests share one
 * temporary directory; init sets up a data folder instance inside it before each test or data row,
 * cleanup drops it, and the reader leaves its text there as result.txt. Two tests near the end run
 * the slicejob program as a separate process and are skipped where it is not built.
 */
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "tests/model/MeshFileFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using modeltest::fixture;
using modeltest::openEdges;
using modeltest::readFile;
using modeltest::writeFile;

namespace {

using Entries = QList<QPair<QByteArray, QByteArray>>;

// One expected part record: end of its face range, material id and colour.
struct PartRecord {
  // One past the part's last face, counted over the whole object: a cube with ends 6 and 12 has
  // faces 0 to 5 in its first part and 6 to 11 in its second.
  int faceEnd;
  int materialId;
  // Alpha 0, as in (255, 255, 255, 0), stands for a part without a colour of its own.
  QColor color;
};

// Writes the text as an AMF file in the folder and reads it; why that failed, else empty.
QString loadAmfText(const QTemporaryDir& folder, const QByteArray& text, std::vector<Volume>& volumes)
{
  const QString path = folder.filePath("text.amf");
  if (!writeFile(path, text)) return "cannot write " + path;
  ModelIO reader;
  // The prefix keeps the result non-empty for a failed load even if the reader gave no message, as
  // callers judge only by emptiness.
  return reader.loadModel(path.toUtf8().constData(), volumes) ? QString() : "not loaded: " + reader.errorString();
}

// Checks the three models of three_objects.amf.
void checkThreeObjects(const std::vector<Volume>& models)
{
  // A failed check returns from this helper, not from the test that called it. This one has to
  // come first because the loop below indexes the models without looking at their number.
  QCOMPARE(models.size(), std::size_t(3));
  const QColor orange(255, 127, 0, 255), blue(0, 0, 255, 255), green(0, 255, 0, 255), none(255, 255, 255, 0);
  const std::vector<std::vector<PartRecord>> parts{
      // The volume without a colour takes its material's; the one with a colour keeps it.
      {{6, 1, orange}, {12, 2, blue}},
      // The object's colour comes before the material's.
      {{4, 1, green}},
      // A material without a colour leaves the part to its cartridge.
      {{4, 2, none}}};
  const std::vector<std::size_t> vertices{8, 4, 4};
  // 1000 is a cube with edges of 10. A tetrahedron with three edges of 5 at right angles has 5 * 5
  // * 5 / 6, about 20.83. The comparison below leaves 1e-9 for rounding in the sum.
  const std::vector<double> volumes{1000.0, 125.0 / 6.0, 125.0 / 6.0};
  const std::vector<double> maxX{10.0, 25.0, 35.0};
  for (std::size_t m = 0; m < 3; ++m) {
    const Volume& model = models[m];
    QCOMPARE(model.vertices.size(), vertices[m]);
    QCOMPARE(model.parts.size(), parts[m].size());
    for (std::size_t k = 0; k < parts[m].size(); ++k) {
      QCOMPARE(model.parts[k].faceEnd, parts[m][k].faceEnd);
      QCOMPARE(model.parts[k].materialId, parts[m][k].materialId);
      QCOMPARE(model.parts[k].color, parts[m][k].color);
      QCOMPARE(model.parts[k].cartridgeIdx, 0);
    }
    // The last part has to end at the last face, otherwise some faces would belong to no part.
    QCOMPARE(int(model.faces.size()), parts[m].back().faceEnd);
    QCOMPARE(openEdges(model), 0);
    QVERIFY(std::fabs(ModelIO::calcVolume(&model) - volumes[m]) < 1e-9);
    // Texture data is skipped: no stray point joins the last object.
    QCOMPARE(model.maxF().x, maxX[m]);
    for (const VolumeVertex& v : model.vertices) QCOMPARE(v.worldPos, Point3());
  }
}

}  // namespace

class ModelIOAmfTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();
  void readsObjectsVolumesAndMaterials_data();
  void readsObjectsVolumesAndMaterials();
  void readsTheFirstFileOfAnArchive_data();
  void readsTheFirstFileOfAnArchive();
  void colourComponentsAreLimited_data();
  void colourComponentsAreLimited();
  void volumesSplitTheFacesIntoRanges();
  void coordinateWithYBeforeXGoesToThePreviousVertex();
  void readsDecimalPointsUnderAnyLocale();
  void badInputFailsAndLeavesTheListAlone_data();
  void badInputFailsAndLeavesTheListAlone();
  void refusesAnArchiveThatUnpacksPastTheDefaultLimit();
  void cancelLeavesTheListAlone();
  void progressRunsOncePerObject();
  void slicejobInfoReportsEveryObject();
  void truncatedFileIsToldOnceByItsOwnName();

private:
  // The reader leaves the AMF text here for plain files as well as for archives, so tests can see
  // which text was really read.
  QString workFile() const { return temp.filePath("data/result.txt"); }

  // Lives as long as the test object, so files written by one test or row are still there for the
  // next, and fixed names such as text.amf are overwritten.
  QTemporaryDir temp;
  // Declared after temp and therefore destroyed before it, while the folder it points to still
  // exists.
  std::unique_ptr<PathFinder::ScopedInstance> dataFolder;
};

void ModelIOAmfTest::init()
{
  // mkpath also succeeds when the folder is already there, as it is from the second test on.
  // Nothing is deleted here, so a result.txt from an earlier test may remain.
  QVERIFY(QDir(temp.path()).mkpath("data"));
  dataFolder = std::make_unique<PathFinder::ScopedInstance>(temp.filePath("data"));
}

// Has to empty the pointer before the next init: an assignment over a live instance would build
// the new one first and run the old one's destructor after it.
void ModelIOAmfTest::cleanup() { dataFolder.reset(); }

void ModelIOAmfTest::readsObjectsVolumesAndMaterials_data()
{
  // Either a path to a fixture or a recipe of the form kind:name, which the test turns into a file
  // of that name in the temporary directory.
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("format");
  QTest::newRow("plain") << fixture("three_objects.amf") << int(ModelIO::Format::Amf);
  // Made with the zip tool; a folder entry comes before the model.
  QTest::newRow("zipped, folder first") << fixture("three_objects_zipped.amf") << int(ModelIO::Format::AmfZipped);
  QTest::newRow("upper-case extension") << QString("copy:THREE.AMF") << int(ModelIO::Format::Amf);
  // XML needs no declaration, and may begin with a byte order mark.
  QTest::newRow("no XML declaration") << QString("strip-declaration:plain.amf") << int(ModelIO::Format::Amf);
  QTest::newRow("byte order mark") << QString("bom:bom.amf") << int(ModelIO::Format::Amf);
  QTest::newRow("archive written by minizip, stored")
      << QString("stored-zip:stored.amf") << int(ModelIO::Format::AmfZipped);
}

void ModelIOAmfTest::readsObjectsVolumesAndMaterials()
{
  QFETCH(QString, file);
  QFETCH(int, format);
  const QByteArray text = readFile(fixture("three_objects.amf"));
  QVERIFY(!text.isEmpty());
  // The colon alone marks a recipe, so fixture paths must not contain one. "bom:bom.amf", for
  // example, writes the fixture text with three extra bytes in front to bom.amf.
  if (file.contains(':')) {
    const QString kind = file.section(':', 0, 0);
    file = temp.filePath(file.section(':', 1));
    if (kind == "copy") QVERIFY(writeFile(file, text));
    // Cuts everything before the root element, so the text starts directly with it.
    if (kind == "strip-declaration") QVERIFY(writeFile(file, text.mid(text.indexOf("<amf"))));
    if (kind == "bom") QVERIFY(writeFile(file, "\xEF\xBB\xBF" + text));
    if (kind == "stored-zip") QVERIFY(modeltest::writeZip(file, {{"three_objects.amf", text}}, false));
  }

  // One empty volume stands in the list beforehand; it shows whether loading appends or replaces,
  // and the loaded models start at index 1.
  std::vector<Volume> volumes(1);
  ModelIO reader;
  QVERIFY2(reader.loadModel(file.toUtf8().constData(), volumes), qPrintable(reader.errorString()));
  QCOMPARE(int(reader.loadedFormat()), format);
  QVERIFY(reader.errorString().isEmpty());
  // Appended after what the list held.
  QVERIFY(volumes.front().faces.empty());
  checkThreeObjects(std::vector<Volume>(volumes.begin() + 1, volumes.end()));
  // The unpacked text is left in the data folder.
  QCOMPARE(readFile(workFile()).right(100), text.right(100));
}

void ModelIOAmfTest::readsTheFirstFileOfAnArchive_data()
{
  QTest::addColumn<bool>("deflate");
  QTest::newRow("deflated") << true;
  QTest::newRow("stored") << false;
}

void ModelIOAmfTest::readsTheFirstFileOfAnArchive()
{
  QFETCH(bool, deflate);
  const QString path = temp.filePath("two_files.amf");
  const QByteArray threeObjects = readFile(fixture("three_objects.amf"));
  // The folder entry must be passed over and the second file ignored: second.amf would bring three
  // objects, so a count of one proves that first.amf was read.
  QVERIFY(modeltest::writeZip(
      path, {{"folder/", ""}, {"first.amf", modeltest::tetrahedronAmf()}, {"second.amf", threeObjects}}, deflate));
  std::vector<Volume> volumes;
  ModelIO reader;
  QVERIFY2(reader.loadModel(path.toUtf8().constData(), volumes), qPrintable(reader.errorString()));
  QCOMPARE(volumes.size(), std::size_t(1));
  QCOMPARE(volumes[0].faces.size(), std::size_t(4));
  QCOMPARE(volumes[0].parts[0].materialId, 1);
  QCOMPARE(readFile(workFile()), modeltest::tetrahedronAmf());
}

void ModelIOAmfTest::colourComponentsAreLimited_data()
{
  QTest::addColumn<QByteArray>("colour");
  QTest::addColumn<QColor>("expected");
  // 0.5 * 255 is 127.5 and must give 127, so the value is not rounded to the nearest. Nor is it
  // simply cut: in the six-decimals row 0.498039 * 255 is 126.99995 and must give 127, not 126.
  QTest::newRow("fractions") << QByteArray("<r>1</r><g>0.5</g><b>0</b>") << QColor(255, 127, 0);
  QTest::newRow("above one") << QByteArray("<r>1.5</r><g>0</g><b>0</b>") << QColor(255, 0, 0);
  QTest::newRow("below zero") << QByteArray("<r>-0.2</r><g>1</g><b>1</b>") << QColor(0, 255, 255);
  // A component that is no number, nan included, counts as 0 and the file still loads. A
  // coordinate of that kind makes the whole load fail, as the bad input rows check.
  QTest::newRow("not a number") << QByteArray("<r>nan</r><g>x</g><b>1</b>") << QColor(0, 0, 255);
  // What this program writes for 127 (six decimals) reads back as 127.
  QTest::newRow("six decimals") << QByteArray("<r>0.498039</r><g>0.003922</g><b>0.996078</b>") << QColor(127, 1, 254);
  // Green and blue left out keep the values of the colour read before (the object's).
  QTest::newRow("blue only after a white object") << QByteArray("<b>0.2</b>") << QColor(255, 255, 51);
}

void ModelIOAmfTest::colourComponentsAreLimited()
{
  QFETCH(QByteArray, colour);
  QFETCH(QColor, expected);
  QByteArray text = modeltest::tetrahedronAmf();
  // replace does nothing and reports nothing when its search text is missing, so these strings
  // must match the tetrahedron text letter for letter.
  text.replace("<volume materialid=\"1\">", "<volume materialid=\"1\"><color>" + colour + "</color>");
  // The object's own colour is read first; the volume's colour comes before it.
  text.replace("<mesh>", "<color><r>1</r><g>1</g><b>1</b></color><mesh>");
  std::vector<Volume> volumes;
  const QString error = loadAmfText(temp, text, volumes);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QCOMPARE(volumes[0].parts[0].color, expected);
}

void ModelIOAmfTest::volumesSplitTheFacesIntoRanges()
{
  // Three volumes of one object take one, none and three triangles; a volume without
  // attributes names no material, one whose attribute is no integer names material 0.
  QByteArray text = modeltest::tetrahedronAmf();
  text.replace("<volume materialid=\"1\">", "<volume materialid=\"7\">");
  // Closes the first volume before this triangle, adds an empty volume and opens a third. replace
  // changes every match, so the search text must fit a single triangle line; a second match would
  // add more volumes than the three expected.
  text.replace("    <triangle><v1>0</v1><v2>1</v2>",
               "   </volume>\n   <volume>\n   </volume>\n   <volume id=\"x\">\n"
               "    <triangle><v1>0</v1><v2>1</v2>");
  std::vector<Volume> volumes;
  const QString error = loadAmfText(temp, text, volumes);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const std::vector<VolumePart>& parts = volumes[0].parts;
  QCOMPARE(parts.size(), std::size_t(3));
  // Ends 1, 1 and 4 mean face 0, no face, and faces 1 to 3: a volume without triangles repeats the
  // end of the one before it.
  QCOMPARE(parts[0].faceEnd, 1);
  QCOMPARE(parts[1].faceEnd, 1);
  QCOMPARE(parts[2].faceEnd, 4);
  QCOMPARE(parts[0].materialId, 7);
  QCOMPARE(parts[1].materialId, -1);
  QCOMPARE(parts[2].materialId, 0);
}

// It is the x that opens a new vertex; y and z go to the latest one. The 9 stands before the x of
// vertex 3 and so lands in vertex 2, while vertex 3, left without a y, gets 0.
void ModelIOAmfTest::coordinateWithYBeforeXGoesToThePreviousVertex()
{
  QByteArray text = modeltest::tetrahedronAmf();
  text.replace("<x>0</x><y>0</y><z>5</z>", "<y>9</y><x>0</x><z>5</z>");
  std::vector<Volume> volumes;
  const QString error = loadAmfText(temp, text, volumes);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QCOMPARE(volumes[0].vertices[2].loadedPos, FPoint3(0, 9, 0));
  QCOMPARE(volumes[0].vertices[3].loadedPos, FPoint3(0, 0, 5));
}

void ModelIOAmfTest::readsDecimalPointsUnderAnyLocale()
{
  // German writes a decimal comma, so a number parser that follows the locale would stop at the
  // point and read 5.25 as 5 and each of the colour fractions as 0.
  tavikp::test::ScopedLocale german("de_DE.UTF-8");
  if (!german.available()) QSKIP("de_DE.UTF-8 is not installed");
  QByteArray text = modeltest::tetrahedronAmf();
  text.replace("<x>5</x>", "<x>5.25</x>");
  text.replace("<volume materialid=\"1\">", "<volume materialid=\"1\"><color><r>0.2</r><g>0.4</g><b>0.6</b></color>");
  std::vector<Volume> volumes;
  const QString error = loadAmfText(temp, text, volumes);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QCOMPARE(volumes[0].vertices[1].loadedPos.x, 5.25);
  QCOMPARE(volumes[0].parts[0].color, QColor(51, 102, 153));
}

void ModelIOAmfTest::badInputFailsAndLeavesTheListAlone_data()
{
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QByteArray>("data");
  QTest::addColumn<QString>("message");

  const QByteArray tetra = modeltest::tetrahedronAmf();
  // Works on a copy because replace changes its object in place; the rows that follow need tetra
  // as it was.
  const auto edited = [&](const char* from, const char* to) { return QByteArray(tetra).replace(from, to); };
  QByteArray deep = "<?xml version=\"1.0\"?><amf>";
  // The elements are never closed, so the text is also not well-formed. Expecting the depth
  // message means that the depth is checked while reading, before the end of the text is reached.
  for (int i = 0; i < 100000; ++i) deep += "<a>";

  QTest::newRow("not XML") << "plain" << QByteArray("solid cube\n  facet normal 0 0 1\n") << "not well-formed XML";
  // The length is given because the data holds a zero byte, where a plain C string would end.
  QTest::newRow("binary junk") << "plain" << QByteArray("\x01\x02\x03\x00\xff", 5) << "not well-formed XML";
  QTest::newRow("cut short") << "plain" << tetra.left(tetra.size() / 2) << "not well-formed XML";
  QTest::newRow("triangle names a vertex past the last")
      << "plain" << edited("<v3>3</v3>", "<v3>8</v3>") << "triangle 2 names vertex 8, but the object has 4 vertices";
  QTest::newRow("negative vertex index") << "plain" << edited("<v1>1</v1>", "<v1>-1</v1>") << "names vertex -1";
  // 4294967295 is 2^32 - 1 and would become -1 in a signed 32-bit index. The message has to show
  // the number as the file has it.
  QTest::newRow("vertex index beyond any index")
      << "plain" << edited("<v3>3</v3>", "<v3>4294967295</v3>")
      << "triangle 2 names vertex 4294967295, but the object has 4 vertices";
  QTest::newRow("coordinate that is a word") << "plain" << edited("<y>5</y>", "<y>five</y>") << "not a number";
  QTest::newRow("vertex index that is no number")
      << "plain" << edited("<v2>2</v2><v3>1", "<v2>two</v2><v3>1") << "names vertex that is no number";
  QTest::newRow("no object") << "plain" << QByteArray("<?xml version=\"1.0\"?>\n<amf><material id=\"1\"/></amf>\n")
                             << "holds no object";
  QTest::newRow("object without triangles")
      << "plain" << QByteArray("<?xml version=\"1.0\"?><amf><object id=\"0\"><mesh><vertices/></mesh></object></amf>")
      << "object 1 holds no triangles";
  // Ten million empty objects took some 2 KB each before the first was refused: an
  // object without triangles is refused before any memory goes to the objects.
  QByteArray empties = "<?xml version=\"1.0\"?><amf>";
  // Nine bytes each, about 9 MB in all, which is far below the default text limit; the refusal
  // must come from the missing triangles and not from the size.
  for (int i = 0; i < 1000000; ++i) empties += "<object/>";
  empties += "</amf>";
  QTest::newRow("a million empty objects") << "plain" << empties << "object 1 holds no triangles";
  QTest::newRow("a million empty objects, zipped") << "zip" << empties << "object 1 holds no triangles";
  QByteArray trailing = tetra;
  // The first object is complete, yet the load must fail as a whole and add nothing to the list.
  trailing.replace("</amf>", QByteArray("<object id=\"1\"></object>").repeated(100000) + "</amf>");
  QTest::newRow("a model followed by empty objects") << "plain" << trailing << "object 2 holds no triangles";
  QTest::newRow("triangle only in a comment")
      << "plain"
      << QByteArray(
             "<?xml version=\"1.0\"?><amf><object id=\"0\"><mesh><!-- <triangle> --></mesh></object>"
             "</amf>")
      << "object 1 holds no triangles";
  QTest::newRow("coordinate not a number") << "plain" << edited("<y>5</y>", "<y>nan</y>") << "not a number";
  QTest::newRow("coordinate beyond a kilometre") << "plain" << edited("<z>5</z>", "<z>5e9</z>") << "beyond";
  QTest::newRow("elements nested 100000 deep") << "plain" << deep << "deeper than 256 levels";
  // Works only while the tetrahedron text is longer than 500 bytes.
  QTest::newRow("text larger than the limit") << "plain, limit 500" << tetra << "larger than 500 bytes";
  QTest::newRow("archive unpacking past the limit")
      << "zip, limit 64 KiB" << tetra << "unpacks to more than 65536 bytes";
  QTest::newRow("archive without files") << "zip" << QByteArray() << "holds no model file";
  QTest::newRow("archive of a folder only") << "zip of a folder" << QByteArray() << "holds no model file";
  QTest::newRow("archive whose first file is no XML")
      << "zip" << QByteArray("read me first\n") << "not well-formed XML";
  QTest::newRow("archive whose data was changed") << "stored zip, damaged" << tetra << "checksum";
  QTest::newRow("archive cut short") << "zip, cut" << tetra << "neither AMF text nor a readable zip archive";
}

void ModelIOAmfTest::badInputFailsAndLeavesTheListAlone()
{
  // Chooses how bad.amf is made and which limit the reader gets. The strings must match those in
  // the data function: a kind that fits no earlier branch ends in the last one, which packs the
  // data ahead of a good model.
  QFETCH(QString, kind);
  QFETCH(QByteArray, data);
  QFETCH(QString, message);
  const QString path = temp.filePath("bad.amf");
  QFile::remove(path);
  ModelIO reader;
  if (kind.startsWith("plain")) {
    QVERIFY(writeFile(path, data));
    if (kind.endsWith("limit 500")) reader.setAmfTextLimit(500);
  } else if (kind == "zip of a folder") {
    QVERIFY(modeltest::writeZip(path, {{"models/", ""}}));
  } else if (kind == "zip" && data.isEmpty()) {
    QVERIFY(modeltest::writeZip(path, {}));
  } else if (kind == "zip, limit 64 KiB") {
    QVERIFY(modeltest::writeZipOfSpaces(path, data, 1 << 20));
    // 64 << 10 is 65536, the number the expected message names; the size passed to the archive is
    // 1 << 20, sixteen times as much.
    reader.setAmfTextLimit(64 << 10);
  } else if (kind == "stored zip, damaged") {
    // Stored without compression, so that the text can be found and changed directly in the
    // archive's bytes.
    QVERIFY(modeltest::writeZip(path, {{"model.amf", data}}, false));
    QByteArray archive = readFile(path);
    const int at = archive.indexOf("<v1>1</v1>");
    QVERIFY(at > 0);
    // Four characters past the start of "<v1>1</v1>" is the digit. Turning 1 into 2 keeps the
    // length, the XML and the index range valid, so only the checksum can reveal the change.
    archive[at + 4] = '2';
    QVERIFY(writeFile(path, archive));
  } else if (kind == "zip, cut") {
    QVERIFY(modeltest::writeZip(path, {{"model.amf", data}}));
    // A zip archive keeps its directory at the end, so the first 60 bytes alone cannot be opened
    // as one.
    QVERIFY(writeFile(path, readFile(path).left(60)));
  } else {
    // The good model in second place shows that the reader does not go on to another file when the
    // first is no AMF.
    QVERIFY(modeltest::writeZip(path, {{"readme.txt", data}, {"model.amf", modeltest::tetrahedronAmf()}}));
  }

  // A model loaded before stays as it was, and the earlier text is not taken for this file.
  std::vector<Volume> volumes;
  // A separate reader loads the good model, so the one under test has only its limit set and no
  // earlier load behind it.
  ModelIO first;
  QVERIFY(first.loadModel(fixture("three_objects.amf").toUtf8().constData(), volumes));
  QCOMPARE(volumes.size(), std::size_t(3));
  QVERIFY(readFile(workFile()).contains("Cube of two volumes"));

  QVERIFY(!reader.loadModel(path.toUtf8().constData(), volumes));
  QVERIFY2(reader.errorString().contains(message), qPrintable(reader.errorString()));
  // Holds also for archives that opened properly and failed only because of the text inside.
  QCOMPARE(reader.loadedFormat(), ModelIO::Format::None);
  checkThreeObjects(volumes);
  QVERIFY(!readFile(workFile()).contains("Cube of two volumes"));
}

void ModelIOAmfTest::refusesAnArchiveThatUnpacksPastTheDefaultLimit()
{
  // About 300 KB on disk, a little more than the limit once unpacked.
  const QString path = temp.filePath("bomb.amf");
  QVERIFY(modeltest::writeZipOfSpaces(path, "<?xml version=\"1.0\"?>\n<amf>", ModelIO::defaultAmfTextLimit));
  // Less than 1 MiB on disk shows that the size of the file itself gives no hint of what it
  // unpacks to.
  QVERIFY(QFileInfo(path).size() < 1 << 20);
  std::vector<Volume> volumes(1);
  ModelIO reader;
  QCOMPARE(reader.amfTextLimit(), ModelIO::defaultAmfTextLimit);
  QVERIFY(!reader.loadModel(path.toUtf8().constData(), volumes));
  QVERIFY2(reader.errorString().contains("unpacks to more than 256 MiB"), qPrintable(reader.errorString()));
  QCOMPARE(volumes.size(), std::size_t(1));
  // Whatever was unpacked before the refusal must not stay on disk. QFileInfo gives size 0 for a
  // missing file too, so removing the file passes as well.
  QCOMPARE(QFileInfo(workFile()).size(), 0);
}

void ModelIOAmfTest::cancelLeavesTheListAlone()
{
  std::vector<Volume> volumes(1);
  ModelIO reader;
  // The slot runs inside the signal, so LoadCancel is called while loadModel is still at work.
  // Waiting for a value above 80 puts the cancel late in the load, where objects added too early
  // would show in the list.
  connect(&reader, &ModelIO::fileCurrentLocate, &reader, [&](int value) {
    if (value > 80) reader.LoadCancel();
  });
  QVERIFY(!reader.loadModel(fixture("three_objects.amf").toUtf8().constData(), volumes));
  QVERIFY(reader.errorString().contains("cancelled"));
  QCOMPARE(volumes.size(), std::size_t(1));
}

void ModelIOAmfTest::progressRunsOncePerObject()
{
  std::vector<Volume> volumes;
  ModelIO reader;
  QStringList states;
  int hundreds = 0;
  connect(&reader, &ModelIO::fileLoadingState, [&](const QString& state) { states << state; });
  // Only the exact value 100 is counted. Three objects must give three of them, so reading the
  // file, which comes before, must not report 100 itself.
  connect(&reader, &ModelIO::fileCurrentLocate, [&](int value) { hundreds += value == 100 ? 1 : 0; });
  QVERIFY(reader.loadModel(fixture("three_objects.amf").toUtf8().constData(), volumes));
  QCOMPARE(states, (QStringList{"File Loading..", "Post Processing..", "Post Processing..", "Post Processing.."}));
  QCOMPARE(hundreds, 3);
}

void ModelIOAmfTest::slicejobInfoReportsEveryObject()
{
  const QString tool = tavikp::test::buildDir() + "/bin/slicejob";
  if (!QFileInfo(tool).isExecutable()) QSKIP("slicejob is not built in this build folder");
  QProcess process;
  process.start(tool, {"info", fixture("three_objects_zipped.amf")});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  // The output ends with a newline, which would give an empty fourth piece; skipping empty parts
  // leaves one line for each model.
  const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 3);
  // contains leaves room for further fields elsewhere in the line, but the fields quoted together
  // must stay adjacent and in this order.
  QVERIFY2(lines[0].contains("format=amf-zip model=0 vertices=8 faces=12 parts=2 open_edges=0"), qPrintable(lines[0]));
  QVERIFY2(lines[0].contains("part0_face_end=6 part0_material=1 part0_color=255,127,0,255 "
                             "part1_face_end=12 part1_material=2 part1_color=0,0,255,255"),
           qPrintable(lines[0]));
  QVERIFY2(lines[1].contains("model=1 vertices=4 faces=4 parts=1") && lines[1].contains("part0_color=0,255,0,255"),
           qPrintable(lines[1]));
  QVERIFY2(lines[2].contains("model=2") && lines[2].contains("max=35.000,5.000,5.000") &&
               lines[2].contains("part0_material=2 part0_color=255,255,255,0"),
           qPrintable(lines[2]));

  // A file that cannot be read: a message on standard error, nothing on standard output.
  const QString bad = temp.filePath("bad.amf");
  QVERIFY(writeFile(bad, "not xml"));
  process.start(tool, {"info", bad});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 1);
  QVERIFY(process.readAllStandardOutput().isEmpty());
  QVERIFY(process.readAllStandardError().contains("not well-formed XML"));
}

// An AMF file cut short is reported once, in the driver's name, with the user's file and
// the place where its text ends; never with the reader's own work file, nor at line 0.
void ModelIOAmfTest::truncatedFileIsToldOnceByItsOwnName()
{
  const QString tool = tavikp::test::buildDir() + "/bin/slicejob";
  if (!QFileInfo(tool).isExecutable()) QSKIP("slicejob is not built in this build folder");
  const QByteArray tetra = modeltest::tetrahedronAmf();
  const QByteArray cut = tetra.left(tetra.size() / 2);
  const QString file = temp.filePath("cut.amf");
  QVERIFY(writeFile(file, cut));
  QTemporaryDir home;
  QVERIFY(home.isValid());
  QProcess process;
  // The data folder instance of this test does not reach into another process, so the child is
  // steered by its environment. Starting from the system's variables keeps those it needs to run,
  // and only the home and XDG folders are redirected.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  environment.insert("XDG_DATA_HOME", home.filePath(".local/share"));
  environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
  process.setProcessEnvironment(environment);
  process.start(tool, {"info", file});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 1);
  const QByteArray err = process.readAllStandardError();
  const int lines = static_cast<int>(cut.count('\n')) + 1;
  const int column = static_cast<int>(cut.size() - cut.lastIndexOf('\n'));
  // Comparing the whole of standard error, final newline included, is what proves that the message
  // comes once and with nothing beside it.
  QCOMPARE(err, "slicejob: cannot load " + file.toUtf8() + ": the AMF text is not well-formed XML (line " +
                    QByteArray::number(lines) + ", column " + QByteArray::number(column) + ")\n");
  QVERIFY(!err.contains("result.txt"));
}

TAVIKP_REGISTER_TEST(ModelIOAmfTest);
#include "ModelIOAmfTest.moc"
