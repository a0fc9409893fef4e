#include "app/tavikP.h"
#include "tests/app/ModelFiles.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/ShownMessage.h"
#include "tests/support/TestSupport.h"

#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "engine/StageProgress.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "ui/dialogs/Switch.h"
#include "view/Viewer.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

using tavikp::test::Box;
using tavikp::test::writeBoxes;

namespace {

// One AMF object of two closed 10 mm cubes, 5 mm apart, each its own volume and material.
bool writeTwoMaterialAmf(const QString& path)
{
  QByteArray text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<amf unit=\"millimeter\">\n <object id=\"1\">\n  <mesh>\n"
      "   <vertices>\n";
  for (double x0 : {0.0, 15.0}) {
    for (int c = 0; c < 8; ++c) {
      const double x = x0 + ((c & 1) ? 10 : 0), y = (c & 2) ? 10 : 0, z = (c & 4) ? 10 : 0;
      text += QStringLiteral("    <vertex><coordinates><x>%1</x><y>%2</y><z>%3</z></coordinates></vertex>\n")
                  .arg(x)
                  .arg(y)
                  .arg(z)
                  .toLatin1();
    }
  }
  text += "   </vertices>\n";
  static const int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                   {1, 3, 7}, {1, 7, 5}, {3, 2, 6}, {3, 6, 7}, {2, 0, 4}, {2, 4, 6}};
  for (int volume = 0; volume < 2; ++volume) {
    text += QStringLiteral("   <volume materialid=\"%1\">\n").arg(volume + 1).toLatin1();
    for (const auto& f : faces)
      text += QStringLiteral("    <triangle><v1>%1</v1><v2>%2</v2><v3>%3</v3></triangle>\n")
                  .arg(f[0] + 8 * volume)
                  .arg(f[1] + 8 * volume)
                  .arg(f[2] + 8 * volume)
                  .toLatin1();
    text += "   </volume>\n";
  }
  text += "  </mesh>\n </object>\n <material id=\"1\"/>\n <material id=\"2\"/>\n</amf>\n";
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The G-code without the header's picture, which only the window draws.
QByteArray withoutThumbnail(const QByteArray& gcode)
{
  QByteArray kept;
  for (const QByteArray& line : gcode.split('\n'))
    if (!line.startsWith(";IMAGE[")) kept += line + '\n';
  return kept;
}

// Whether a non-interactive box showed the message of the key, whatever its %1 and %2.
bool shown(const QString& key)
{
  QString pattern = QRegularExpression::escape(QCoreApplication::translate("tavikP", qPrintable(key)));
  pattern.replace(QRegularExpression(QStringLiteral("\\\\?%\\d")), QStringLiteral(".*"));
  const QRegularExpression text(QStringLiteral("^") + pattern + QStringLiteral("$"),
                                QRegularExpression::DotMatchesEverythingOption);
  for (const QString& message : commonDialog::shownMessages())
    if (text.match(message).hasMatch()) return true;
  return false;
}

// A stage dialog that reports Cancel in the stage of the given progress label.
struct CancelAt {
  static QString label;
};
QString CancelAt::label;

class CancellingDialog : public StageProgressDialog {
public:
  explicit CancellingDialog(bool armed) : armed(armed) {}
  void setValue(int) override {}
  bool wasCanceled() const override { return armed; }

private:
  bool armed;
};

std::unique_ptr<StageProgressDialog> cancellingDialog(EngineHost*, const QString& label, int)
{
  return std::make_unique<CancellingDialog>(label == CancelAt::label);
}

}  // namespace

// Slicing from the window: the checks before a slice, the split and merge of models made
// of several materials, the layer-change lists, and what the window shows afterwards.
class tavikPSlicingTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

  QString file(const QString& name) const { return folder.filePath(name); }

  QString cube()
  {
    const QString path = file(QStringLiteral("cube.stl"));
    if (!QFileInfo::exists(path)) writeBoxes(path, {{0, 0, 0, 10, 10, 10}});
    return path;
  }

  static int layerCount(const QByteArray& gcode) { return static_cast<int>(gcode.count(";LAYER:")); }

private slots:
  void initTestCase()
  {
    QVERIFY(folder.isValid());
    commonDialog::setNonInteractive(true);
  }

  void init()
  {
    commonDialog::clearShownMessages();
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
  }

  // The road through the layer-view button: a cube on TP-100 gives the final file with
  // its header, no intermediate file, and a layer slider over every preview layer.
  void cubeSlicesIntoTheFinalFileAndThePreview()
  {
    auto window = tavikp::test::openWindow();
    window->loadModelFile(cube());
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    QVERIFY(window->Slice());
    QVERIFY(!window->document().isSlicing());
    const QByteArray gcode = readFile(window->slicingPipeline().finalGCodePath);
    QVERIFY(gcode.contains(";LOCATION:"));
    QVERIFY(gcode.contains(";OPERATINGZONE:"));
    QVERIFY(gcode.contains(";LAYER:0"));
    QVERIFY(!QFileInfo::exists(window->slicingPipeline().incompleteGCodePath));
    const int previewLayers = static_cast<int>(window->form().viewer->vboPath.layers.size());
    QVERIFY(previewLayers >= layerCount(gcode));
    QCOMPARE(window->form().layerSlider->maximum(), previewLayers);
    QCOMPARE(window->form().layerSlider->value(), previewLayers);
    QCOMPARE(window->form().MaxLayerNo->text(), QString::number(previewLayers));
    QVERIFY(window->form().actionSave_GCode->isEnabled());
    QVERIFY(window->form().printString->text().contains(QStringLiteral("Cartridge(1) : ")));
    QCOMPARE(window->document().usedCartridgesAfterSlicing, std::vector<bool>{true});
    // Back in the normal view the model is drawn again where it stood.
    window->form().normalViewer->click();
    const QImage normal = window->form().viewer->grabFramebuffer();
    normal.save(tavikp::test::buildDir() + QStringLiteral("/screenshots/tavikPSlicing_normal_after_slice.png"));
    // The plate and frame are grey; the model is the only strongly coloured thing in the
    // middle of the view.
    int modelPixels = 0;
    for (int y = normal.height() / 3; y < 9 * normal.height() / 10; y += 2) {
      for (int x = normal.width() / 3; x < 2 * normal.width() / 3; x += 2) {
        const QColor c = normal.pixelColor(x, y);
        if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80) ++modelPixels;
      }
    }
    QVERIFY2(modelPixels > 50, qPrintable(QString::number(modelPixels)));
  }

  // The window marks its slice once from start to end, whichever way it ends, and its
  // progress is reported while the mark is set.
  void sliceIsMarkedOnceFromStartToEnd_data()
  {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("sliced");
    QTest::addColumn<int>("marks");  // starts and ends told
    QTest::newRow("empty scene") << "empty" << false << 0;
    QTest::newRow("a cube") << "cube" << true << 1;
    QTest::newRow("a cube outside the bed") << "outside" << false << 1;
  }

  void sliceIsMarkedOnceFromStartToEnd()
  {
    QFETCH(QString, scene);
    QFETCH(bool, sliced);
    QFETCH(int, marks);
    auto window = tavikp::test::openWindow();
    if (scene != "empty") window->loadModelFile(cube());
    if (scene == "outside") window->document().dataStorage.volumes.front().vbo.outOfRange = true;
    JobDocument& document = window->document();
    QSignalSpy started(&document, &JobDocument::sliceStarted);
    QSignalSpy finished(&document, &JobDocument::sliceFinished);
    int reportsWhileMarked = 0;
    int reports = 0;
    connect(
        &window->slicingPipeline(), &FFFProcessor::updateProgressValue, this,
        [&] {
          ++reports;
          if (document.isSlicing()) ++reportsWhileMarked;
        },
        Qt::DirectConnection);

    QCOMPARE(window->Slice(), sliced);
    QCOMPARE(int(started.count()), marks);
    QCOMPARE(int(finished.count()), marks);
    QVERIFY(!document.isSlicing());
    QCOMPARE(reports > 0, sliced);
    QCOMPARE(reportsWhileMarked, reports);
  }

  void emptySceneSlicesNothing()
  {
    auto window = tavikp::test::openWindow();
    QVERIFY(!window->Slice());
    QVERIFY(!window->document().isSlicing());
    QVERIFY(commonDialog::shownMessages().isEmpty());
    // The layer-view button goes back to the view the user came from.
    window->form().layerViewer->click();
    QVERIFY(window->form().normalViewer->isChecked());
    QVERIFY(!window->form().layerViewer->isChecked());
  }

  // A cancel in any stage leaves no temporary file and the scene as it was: the model
  // of two parts is one model of two parts again.
  void cancelInAnyStageLeavesNothingBehind_data() { tavikp::test::addSliceStageRows(); }

  void cancelInAnyStageLeavesNothingBehind()
  {
    QFETCH(QString, stage);
    auto window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    const QString amf = file(QStringLiteral("two.amf"));
    QVERIFY(writeTwoMaterialAmf(amf));
    window->loadModelFile(amf);
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    QVERIFY(window->Slice());
    const qglviewer::Vec placedAt = window->document().dataStorage.volumes.front().vbo.frame.position();

    CancelAt::label = stage;
    const StageProgressFactory previous = setStageProgressFactory(&cancellingDialog);
    const auto restore = qScopeGuard([previous] { setStageProgressFactory(previous); });
    window->form().layerViewer->setChecked(false);
    window->form().normalViewer->setChecked(true);
    window->form().layerViewer->click();
    QVERIFY(!window->form().layerViewer->isChecked());
    QVERIFY(window->form().normalViewer->isChecked());
    QVERIFY(!window->document().isSlicing());
    QVERIFY(!QFileInfo::exists(window->slicingPipeline().finalGCodePath));
    QVERIFY(!QFileInfo::exists(window->slicingPipeline().incompleteGCodePath));
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    const Volume& model = window->document().dataStorage.volumes.front();
    QCOMPARE(int(model.parts.size()), 2);
    QCOMPARE(int(model.faces.size()), 24);
    QCOMPARE((model.vbo.frame.position() - placedAt).norm(), 0.0);
  }

  // A re-slice in the layer view that is cancelled leaves the layer view: the preview and
  // summary there belong to a file the slice has already removed.
  void cancelledResliceLeavesTheLayerView_data()
  {
    QTest::addColumn<QString>("road");
    QTest::newRow("profile change") << "profile";
    QTest::newRow("switch to the easy mode") << "mode";
  }

  void cancelledResliceLeavesTheLayerView()
  {
    QFETCH(QString, road);
    SettingsStore::setValue(QStringLiteral("mode"), QStringLiteral("advanced"));
    auto window = tavikp::test::openWindow();
    window->loadModelFile(cube());
    window->form().layerViewer->click();
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(!window->form().printString->text().isEmpty());

    CancelAt::label = QStringLiteral("Generating polygons..");
    const StageProgressFactory previous = setStageProgressFactory(&cancellingDialog);
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    const auto restore = qScopeGuard([previous] {
      setStageProgressFactory(previous);
      commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    });
    if (road == QLatin1String("profile")) {
      window->afterProfileChanged(true);
    } else {
      window->changeSettingMode(window->form().actionEasy_Mode);
      QCOMPARE(window->settingModeKey(), QStringLiteral("easy"));
    }

    QVERIFY(!QFileInfo::exists(window->slicingPipeline().finalGCodePath));
    QVERIFY(!window->form().layerViewer->isChecked());
    QVERIFY(window->form().normalViewer->isChecked());
    QVERIFY(!window->form().layerFrame->isVisible());
    QVERIFY(window->form().printString->text().isEmpty());
  }

  // A profile change that does not slice again still shows the warnings of the last
  // slice in the layer view, the raft warning first; the file of that slice stays.
  void profileChangeInTheLayerViewWarnsAgain_data()
  {
    QTest::addColumn<bool>("raft");
    QTest::addColumn<bool>("thin");
    QTest::addColumn<bool>("overhang");
    QTest::addColumn<QStringList>("keys");  // one entry per box, keys joined by "+"
    QTest::newRow("nothing found") << false << false << false << QStringList();
    QTest::newRow("raft path") << true << false << false << QStringList{"MainMsg_SlicingRaftPathWarning"};
    QTest::newRow("overhangs") << false << false << true << QStringList{"MainMsgV"};
    QTest::newRow("all three") << true << true << true
                               << QStringList{"MainMsg_SlicingRaftPathWarning", "MainMsgT+MainMsgV"};
  }

  void profileChangeInTheLayerViewWarnsAgain()
  {
    QFETCH(bool, raft);
    QFETCH(bool, thin);
    QFETCH(bool, overhang);
    QFETCH(QStringList, keys);
    auto window = tavikp::test::openWindow();
    window->loadModelFile(cube());
    window->form().layerViewer->click();
    QVERIFY(window->form().layerViewer->isChecked());
    const QByteArray sliced = readFile(window->slicingPipeline().finalGCodePath);
    QVERIFY(!sliced.isEmpty());
    window->slicingPipeline().raftPathTooShort = raft;
    window->slicingPipeline().thinPartFound = thin;
    window->slicingPipeline().overhangFound = overhang;
    QVERIFY(!window->thinOverhangWarningHidden());
    commonDialog::clearShownMessages();

    window->afterProfileChanged(false);

    QStringList expected;
    for (const QString& box : keys) {
      QStringList texts;
      for (const QString& key : box.split(QLatin1Char('+')))
        texts << QCoreApplication::translate("tavikP", qPrintable(key));
      expected << texts.join(QLatin1Char('\n'));
    }
    QCOMPARE(commonDialog::shownMessages(), expected);
    QVERIFY(window->form().layerViewer->isChecked());
    QCOMPARE(readFile(window->slicingPipeline().finalGCodePath), sliced);
  }

  // Back from a cancelled slice into the support-edit view, the edit plane is prepared
  // for the profile in force, as on any way into that view.
  void cancelledSliceFallsBackIntoAPreparedEditPlane()
  {
    auto window = tavikp::test::openWindow();
    const QString path = file(QStringLiteral("short.stl"));
    QVERIFY(writeBoxes(path, {{0, 0, 0, 10, 10, 2.9}}));
    window->loadModelFile(path);
    const auto layerHeight = [&window](double mm) {
      window->document().commonProfile.layer_height.value = mm;
      for (SliceProfile& profile : window->document().sliceProfiles) profile.layer_height.value = mm;
    };
    layerHeight(0.2);
    window->form().editViewer->click();
    QVERIFY(window->form().editViewer->isChecked());
    QCOMPARE(window->form().editSlider->maximum(), 14);

    layerHeight(0.1);
    CancelAt::label = QStringLiteral("Generating polygons..");
    const StageProgressFactory previous = setStageProgressFactory(&cancellingDialog);
    const auto restore = qScopeGuard([previous] { setStageProgressFactory(previous); });
    window->form().layerViewer->click();
    QVERIFY(window->form().editViewer->isChecked());
    QVERIFY(!window->form().layerViewer->isChecked());
    QCOMPARE(window->form().editSlider->maximum(), 29);
  }

  // The window slices as the headless driver does: for the same scene both write the same
  // file, but for the header's picture.
  void windowAndDriverWriteTheSameGCode_data()
  {
    QTest::addColumn<QString>("model");  // a file name in the test folder, or a full path
    QTest::addColumn<QString>("printer");
    QTest::newRow("sample model on TP-100")
        << QDir(tavikp::test::dataDir() + "/../../resources/samples").absoluteFilePath("frustum.stl") << "TP-100";
    QTest::newRow("two-part AMF on TP-200") << "two.amf"
                                            << "TP-200";
    const BenchModel bench = benchModel();
    if (bench.kind != BenchModel::None) QTest::newRow("benchmark model on TP-100") << bench.path << "TP-100";
  }

  void windowAndDriverWriteTheSameGCode()
  {
    QFETCH(QString, model);
    QFETCH(QString, printer);
    if (QFileInfo(model).isRelative()) {
      model = file(model);
      QVERIFY(writeTwoMaterialAmf(model));
    }
    // The driver is built beside the tests, when the developer tools are part of the build.
    const QString slicejob = QCoreApplication::applicationDirPath() + QStringLiteral("/slicejob");
    if (!QFileInfo(slicejob).isExecutable()) QSKIP("the headless driver slicejob is not built");
    auto window = tavikp::test::openWindow(printer);
    window->loadModelFile(model);
    QVERIFY(window->Slice());
    const QByteArray fromWindow = readFile(window->slicingPipeline().finalGCodePath);

    const QString out = file(QStringLiteral("driver.gcode"));
    QProcess driver;
    driver.start(slicejob,
                 {QStringLiteral("slice"), model, QStringLiteral("--printer"), printer, QStringLiteral("-o"), out});
    QVERIFY(driver.waitForFinished(120000));
    QVERIFY2(driver.exitCode() == 0, driver.readAllStandardError().constData());
    const QByteArray fromDriver = readFile(out);
    QVERIFY(fromWindow.contains(";IMAGE["));
    QVERIFY(layerCount(fromDriver) > 0);
    QCOMPARE(withoutThumbnail(fromWindow), withoutThumbnail(fromDriver));
  }

  // A model of two materials is sliced as two pieces at exactly its place and is one
  // model of two parts again afterwards.
  void twoMaterialModelIsSplitAndMergedBack()
  {
    auto window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    const QString amf = file(QStringLiteral("split.amf"));
    QVERIFY(writeTwoMaterialAmf(amf));
    window->loadModelFile(amf);
    window->SplitAllBeforeSlicing();
    QCOMPARE(window->lastSplitIndices(), std::vector<int>{0});
    QCOMPARE(window->lastSplitCounts(), std::vector<int>{2});
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 2);
    window->update_VBO_to_Volume_All();
    const Volume& left = window->document().dataStorage.volumes.front();
    const Volume& right = window->document().dataStorage.volumes.back();
    // The pieces lie 5 mm apart, as inside the model.
    QCOMPARE(right.boxMin.x - left.boxMax.x, 5000);
    QCOMPARE(left.boxMin.z, 0);
    window->MergingAllAfterSlicing();
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    QCOMPARE(int(window->document().dataStorage.volumes.front().parts.size()), 2);
  }

  void materialPairsAreChecked_data()
  {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("bothUsed");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<bool>("sliced");
    QTest::addColumn<QString>("message");
    QTest::newRow("PLA with ABS is refused") << "PLA"
                                             << "ABS" << true << false << false << "msg_diffMaterial";
    QTest::newRow("PLA with ABS, replication") << "PLA"
                                               << "ABS" << true << true << true << "";
    QTest::newRow("PLA with ABS, one cartridge used") << "PLA"
                                                      << "ABS" << false << false << true << "";
    QTest::newRow("FLEXIBLE twice warns and slices")
        << "FLEXIBLE"
        << "FLEXIBLE" << true << false << true << "msg_difficultCombination";
    QTest::newRow("PLA with PVA") << "PLA"
                                  << "PVA" << true << false << true << "";
  }

  void materialPairsAreChecked()
  {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, bothUsed);
    QFETCH(bool, replication);
    QFETCH(bool, sliced);
    QFETCH(QString, message);
    auto window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    window->loadModelFile(cube());
    window->document().commonProfile.platform_adhesion.value = 0;
    window->document().commonProfile.support_placement.value = 0;
    if (bothUsed) window->document().dataStorage.volumes.front().parts.front().cartridgeIdx = 1;
    // A raft on cartridge 1 under a model on cartridge 2 uses both; a skirt would be laid
    // by the model's.
    window->document().commonProfile.platform_adhesion.value = bothUsed ? 3 : 0;
    window->document().commonProfile.adhesion_cartridge_index.value = 0;
    window->form().actionReplication_Print->setChecked(replication);
    window->document().sliceProfiles.at(0).filament_material = first;
    window->document().sliceProfiles.at(1).filament_material = second;
    QCOMPARE(window->validateMaterialCombination(&window->document().sliceProfiles), sliced);
    // The check warns of a difficult pair itself; a refusal is told by the slice.
    if (message.isEmpty() || !sliced)
      QVERIFY(commonDialog::shownMessages().isEmpty());
    else
      QVERIFY2(shown(message), qPrintable(commonDialog::shownMessages().join('|')));
    if (!sliced) {
      commonDialog::clearShownMessages();
      QVERIFY(!window->Slice());
      QVERIFY(shown(message));
      QVERIFY(!window->document().isSlicing());
      QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    }
  }

  // The engine settings of a slice depend only on the choices in force: any order of
  // adhesion and support choices and of profile files imported into a cartridge, each
  // sliced, gives the G-code a fresh window gives for the last choices (a skirt's minimal
  // length, 999 mm, leaves nothing behind for a brim or a raft), and the headless
  // driver's when they end at the factory profile's own. A step is "adhesion <type>
  // <cartridge>", "support <placement> <cartridge>" (as the panels choose them) or
  // "import <file> <cartridge>" through the Profile menu: "factory" the material's
  // factory file, "raft" and "support" that file with a raft or support by cartridge 1.
  void anyOrderOfAdhesionChoicesSlicesAsAFreshWindow_data()
  {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("material");     // every cartridge's factory profile
    QTest::addColumn<QStringList>("steps");    // in the order made
    QTest::addColumn<QStringList>("fresh");    // the fresh window's steps
    QTest::addColumn<bool>("asDriver");        // they end at the profile's own: the driver's G-code
    const QString tp100 = QStringLiteral("TP-100"), tp200 = QStringLiteral("TP-200");
    const QString pla = QStringLiteral("PLA"), abs = QStringLiteral("ABS");
    QTest::newRow("skirt, then brim") << tp100 << pla << QStringList{"adhesion 1 0", "adhesion 2 0"}
                                      << QStringList{"adhesion 2 0"} << true;
    QTest::newRow("skirt, raft, then brim")
        << tp100 << pla << QStringList{"adhesion 1 0", "adhesion 3 0", "adhesion 2 0"} << QStringList{"adhesion 2 0"}
        << true;
    QTest::newRow("skirt, then raft") << tp100 << pla << QStringList{"adhesion 1 0", "adhesion 3 0"}
                                      << QStringList{"adhesion 3 0"} << false;
    QTest::newRow("raft, then skirt") << tp100 << pla << QStringList{"adhesion 3 0", "adhesion 1 0"}
                                      << QStringList{"adhesion 1 0"} << false;
    QTest::newRow("brim, then none") << tp100 << pla << QStringList{"adhesion 2 0", "adhesion 0 0"}
                                     << QStringList{"adhesion 0 0"} << false;
    // Imports and support choices, before and after one another.
    QTest::newRow("TP-100: support, a raft file, then brim and no support")
        << tp100 << pla << QStringList{"support 2 0", "import raft 0", "adhesion 2 0", "support 0 0"} << QStringList{}
        << true;
    QTest::newRow("TP-100: the factory file after a raft and support")
        << tp100 << pla << QStringList{"adhesion 3 0", "support 1 0", "import factory 0"} << QStringList{} << true;
    // The raft's fan steps follow the adhesion in force, not the type a file left in the
    // first cartridge's own profile.
    QTest::newRow("TP-200: a raft file into cartridge 1, then brim")
        << tp200 << pla << QStringList{"import raft 0", "adhesion 2 0"} << QStringList{} << true;
    QTest::newRow("TP-200 ABS: brim, a support file, then raft and no support")
        << tp200 << abs << QStringList{"adhesion 2 0", "import support 0", "adhesion 3 0", "support 0 0"}
        << QStringList{} << true;
    QTest::newRow("TP-200: support by cartridge 2, then none")
        << tp200 << pla << QStringList{"support 2 1", "support 0 0"} << QStringList{} << true;
    // The file brings its brim by cartridge 1 to cartridge 1; the support stays cartridge
    // 2's choice until it is taken away.
    QTest::newRow("TP-200: raft and support by cartridge 2, the factory file into cartridge 1, then no support")
        << tp200 << pla << QStringList{"adhesion 3 1", "support 1 1", "import factory 0", "support 0 0"}
        << QStringList{} << true;
    QTest::newRow("TP-200: a support file into cartridge 2, then no support and brim by cartridge 1")
        << tp200 << pla << QStringList{"import support 1", "adhesion 3 1", "support 0 0", "adhesion 2 0"}
        << QStringList{} << true;
    QTest::newRow("TP-200: a raft by cartridge 2, then a support by cartridge 2")
        << tp200 << pla << QStringList{"adhesion 3 1", "support 2 1"} << QStringList{"support 2 1", "adhesion 3 1"}
        << false;
  }

  void anyOrderOfAdhesionChoicesSlicesAsAFreshWindow()
  {
    QFETCH(QString, printer);
    QFETCH(QString, material);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, fresh);
    QFETCH(bool, asDriver);
    const QString factory = ProfileControl::installedProfileFolder() + QLatin1Char('/') + printer +
                            QStringLiteral("/profile_setting_value_%1.ini").arg(material);
    const QByteArray factoryText = readFile(factory);
    QVERIFY(!factoryText.isEmpty());
    // The factory file with one choice changed, as a file another job exported.
    const auto withLine = [&](const QByteArray& start, const QByteArray& value) {
      QByteArray text;
      for (const QByteArray& line : factoryText.split('\n'))
        text += (line.startsWith(start) ? start + value : line) + '\n';
      return text;
    };
    const QMap<QString, QByteArray> files{
        {QStringLiteral("factory"), factoryText},
        {QStringLiteral("raft"), withLine("platform_adhesion(", "0=None,1=Skirt,2=Brim,3=Raft): 3")},
        {QStringLiteral("support"), withLine("support_placement(", "0=None,1=Touching_buildplate,2=Everywhere): 2")}};
    const auto open = [&] {
      auto window = tavikp::test::openWindow(printer);
      window->form().actionReplication_Print->setChecked(false);
      Profile::machineProfile.replication_print_mode.value = false;
      window->loadModelFile(cube());
      JobDocument& doc = window->document();
      for (SliceProfile& cartridge : doc.sliceProfiles)
        if (!cartridge.SetProfileDataDefault2(factory.toUtf8().constData())) return decltype(window)();
      ProfileControl control(&doc.sliceProfiles, &doc.commonProfile, &doc.configs);
      control.generateCommonProfileFromSliceProfile(-1, -1, -1, -1, {});
      control.updateConfigForMultiCartridge();
      return window;
    };
    // Makes one step as the user does: a choice as the panels make it (derived over the
    // cartridges the job then uses), an import through the menu and its file dialog.
    const auto make = [&](tavikP& window, const QString& step) {
      const QStringList word = step.split(QLatin1Char(' '));
      const int cartridge = word.value(2).toInt();
      JobDocument& doc = window.document();
      if (word.front() == QLatin1String("import")) {
        const QString path = file(word.value(1) + QStringLiteral("_import.ini"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(files.value(word.value(1))) <= 0)
          return false;
        out.close();
        commonDialog::clearShownMessages();
        tavikp::test::answerFileDialog(path);
        window.ImportProfile(cartridge);
        return shown(QStringLiteral("MainMsgN"));
      }
      SliceProfileForCommon choices = doc.commonProfile;
      if (word.front() == QLatin1String("adhesion")) {
        choices.platform_adhesion.value = word.value(1).toInt();
        choices.adhesion_cartridge_index.value = cartridge;
      } else {
        choices.support_placement.value = word.value(1).toInt();
        choices.support_cartridge_index.value = cartridge;
      }
      ProfileControl control(&doc.sliceProfiles, &doc.commonProfile, &doc.configs);
      control.generateCommonProfileFromSliceProfile(
          choices.platform_adhesion.value, choices.adhesion_cartridge_index.value, choices.support_placement.value,
          choices.support_cartridge_index.value, window.getUsedCartIdx(choices));
      if (choices.platform_adhesion.value == 1) doc.commonProfile.skirt_minimal_length.value = 999;
      control.updateConfigForMultiCartridge();
      return true;
    };
    auto window = open();
    QVERIFY(window);
    for (const QString& step : steps) {
      QVERIFY2(make(*window, step), qPrintable(step + QLatin1Char(' ') + commonDialog::shownMessages().join('|')));
      QVERIFY2(window->Slice(), qPrintable(step + QLatin1Char(' ') + commonDialog::shownMessages().join('|')));
    }
    const QByteArray afterChoices = withoutThumbnail(readFile(window->slicingPipeline().finalGCodePath));
    window.reset();

    auto again = open();
    QVERIFY(again);
    for (const QString& step : fresh) QVERIFY2(make(*again, step), qPrintable(step));
    QVERIFY(again->Slice());
    const QByteArray fromFresh = withoutThumbnail(readFile(again->slicingPipeline().finalGCodePath));
    again.reset();
    QVERIFY(layerCount(fromFresh) > 0);
    QCOMPARE(afterChoices, fromFresh);
    if (!asDriver) return;

    const QString slicejob = QCoreApplication::applicationDirPath() + QStringLiteral("/slicejob");
    if (!QFileInfo(slicejob).isExecutable()) QSKIP("the headless driver slicejob is not built");
    const QString out = file(QStringLiteral("driver.gcode"));
    QProcess driver;
    driver.start(slicejob, {QStringLiteral("slice"), cube(), QStringLiteral("--printer"), printer,
                            QStringLiteral("--material"), material, QStringLiteral("-o"), out});
    QVERIFY(driver.waitForFinished(120000));
    QVERIFY2(driver.exitCode() == 0, driver.readAllStandardError().constData());
    QCOMPARE(afterChoices, withoutThumbnail(readFile(out)));
  }

  // A value the slice refuses is named, with where to mend it, before the placement check
  // that its margin makes fail: a raft margin of a kilometre marks the model outside the
  // plate, but the window names raft_margin rather than asking for a move, in every
  // language; Japanese sentences follow each other without a blank.
  void refusedValueIsNamedBeforeThePlacementCheck_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("named");  // as the editor's label names it, the key beside it
    QTest::newRow("en") << "en" << "Extra Margin (mm) (raft_margin)";
    QTest::newRow("de") << "de" << QString::fromUtf8("Zusätzlicher Rand (mm) (raft_margin)");
    QTest::newRow("ja") << "ja" << QString::fromUtf8("追加マージン (mm) (raft_margin)");
  }

  void refusedValueIsNamedBeforeThePlacementCheck()
  {
    QFETCH(QString, language);
    QFETCH(QString, named);
    auto window = tavikp::test::openWindow();
    const auto chooseLanguage = [&](const QString& code) {
      for (QAction* action : window->form().menuLanguage->actions())
        if (action->property("lang").toString() == code) action->trigger();
    };
    const auto english = qScopeGuard([&] { chooseLanguage(QStringLiteral("en")); });
    chooseLanguage(language);
    window->loadModelFile(cube());
    JobDocument& doc = window->document();
    ProfileControl(&doc.sliceProfiles, &doc.commonProfile, &doc.configs)
        .generateCommonProfileFromSliceProfile(3, 0, -1, 0, {});
    doc.commonProfile.raft_margin.value = 1000000;
    // The view's range check, with that margin, finds the model outside.
    doc.dataStorage.volumes.front().vbo.outOfRange = true;
    commonDialog::clearShownMessages();
    QVERIFY(!window->Slice());
    const QStringList messages = commonDialog::shownMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.front().contains(named), qPrintable(messages.front()));
    QVERIFY(!shown(QStringLiteral("MainMsgB")));
    // The sentence that says where to mend it.
    const QString mend = QCoreApplication::translate("ProfileCheck", "ProfileMsg_MendInSettings").arg(1);
    QVERIFY(mend != QLatin1String("ProfileMsg_MendInSettings"));
    QVERIFY2(messages.front().endsWith(mend), qPrintable(messages.front()));
    if (language == QLatin1String("ja"))
      QVERIFY2(!messages.front().contains(QStringLiteral("\u3002 ")), qPrintable(messages.front()));
    QVERIFY(!window->document().isSlicing());
    // As the user meets it: the box shows that message whole.
    const tavikp::test::SeenBox seen = tavikp::test::seenInBox([&] { QVERIFY(!window->Slice()); },
                                                               QStringLiteral("tavikPSlicing_refusedValue_") + language);
    QCOMPARE(seen.text, messages.front());
    QVERIFY2(seen.unshown.isEmpty(), qPrintable(seen.unshown.join(QLatin1Char('\n'))));
  }

  // The same job sliced twice in one window gives the same file: the time estimate of the
  // first slice (each layer's preheat comments) does not reach the second.
  void secondSliceInOneWindowGivesTheFirstsFile()
  {
    const QString amf = file(QStringLiteral("twice.amf"));
    QVERIFY(writeTwoMaterialAmf(amf));
    auto window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    window->loadModelFile(amf);
    QVERIFY(window->Slice());
    const QByteArray first = readFile(window->slicingPipeline().finalGCodePath);
    QVERIFY(first.contains(";T0 time_end"));
    QVERIFY(window->Slice());
    QCOMPARE(readFile(window->slicingPipeline().finalGCodePath), first);
  }

  // A raft chosen for the job prints the raft's fan steps whatever adhesion the first
  // cartridge's own profile kept from an earlier choice: the window gives the driver's
  // G-code for the same profile. The hidden choices of a model of one cartridge (support
  // and adhesion on a second one, from an old shared profile) stop nothing. A file of many
  // islands, some equally near one another, is placed on the same micrometres on both
  // roads, so that the islands are printed in the same order.
  void jobFollowsTheChoicesInForce_data()
  {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("storedAdhesion");  // the first cartridge's own, before the slice; -1 keeps it
    QTest::addColumn<int>("hiddenIndex");     // both cartridge indexes of the common values
    QTest::addColumn<bool>("pillars");        // a plate of pillars in one file rather than a cube
    QTest::newRow("raft on TP-200, brim stored") << "TP-200" << "ABS" << 2 << 0 << false;
    QTest::newRow("TP-100, support and adhesion on a second cartridge") << "TP-100" << "PLA" << 2 << 1 << false;
    QTest::newRow("TP-100, a plate of pillars in one file") << "TP-100" << "PLA" << -1 << 0 << true;
  }

  void jobFollowsTheChoicesInForce()
  {
    QFETCH(QString, printer);
    QFETCH(QString, material);
    QFETCH(int, storedAdhesion);
    QFETCH(int, hiddenIndex);
    QFETCH(bool, pillars);
    const QString model = pillars ? file(QStringLiteral("pillars.stl")) : cube();
    if (pillars) QVERIFY(tavikp::test::writePillarPlate(model, 10, 1));
    const QString slicejob = QCoreApplication::applicationDirPath() + QStringLiteral("/slicejob");
    if (!QFileInfo(slicejob).isExecutable()) QSKIP("the headless driver slicejob is not built");
    auto window = tavikp::test::openWindow(printer);
    // The driver prints without replication, which an earlier window may have left on in
    // the printer model's record.
    window->form().actionReplication_Print->setChecked(false);
    Profile::machineProfile.replication_print_mode.value = false;
    window->loadModelFile(model);
    JobDocument& doc = window->document();
    const QString profile = ProfileControl::installedProfileFolder() + QLatin1Char('/') + printer +
                            QStringLiteral("/profile_setting_value_%1.ini").arg(material);
    for (SliceProfile& cartridge : doc.sliceProfiles) QVERIFY(cartridge.SetProfileDataDefault2(profile.toUtf8().constData()));
    ProfileControl control(&doc.sliceProfiles, &doc.commonProfile, &doc.configs);
    control.generateCommonProfileFromSliceProfile(-1, -1, -1, -1, {});
    control.updateConfigForMultiCartridge();
    if (storedAdhesion >= 0) doc.sliceProfiles.front().platform_adhesion.value = storedAdhesion;
    doc.commonProfile.support_cartridge_index.value = hiddenIndex;
    if (hiddenIndex != 0) doc.commonProfile.adhesion_cartridge_index.value = hiddenIndex;
    commonDialog::clearShownMessages();
    QVERIFY2(window->Slice(), qPrintable(commonDialog::shownMessages().join('|')));
    const QByteArray fromWindow = withoutThumbnail(readFile(window->slicingPipeline().finalGCodePath));

    const QString out = file(QStringLiteral("driver.gcode"));
    QProcess driver;
    driver.start(slicejob, {QStringLiteral("slice"), model, QStringLiteral("--printer"), printer,
                            QStringLiteral("--material"), material, QStringLiteral("-o"), out});
    QVERIFY(driver.waitForFinished(120000));
    QVERIFY2(driver.exitCode() == 0, driver.readAllStandardError().constData());
    const QByteArray fromDriver = withoutThumbnail(readFile(out));
    // The header's profile block records the stored indexes; what is printed is the same.
    const auto printed = [](const QByteArray& gcode) { return gcode.mid(gcode.indexOf("\n;FILENAME[")); };
    QCOMPARE(printed(fromWindow), printed(fromDriver));
  }

  // The window checks a cartridge's settings for what that cartridge lays, as the driver
  // does: one that prints only support reads none of the settings of parts, one named for a
  // brim alone lays nothing (the first layer's cartridge lays the brim) and idles, and the
  // start code then waits for the nozzle that does print. A value the job reads is refused
  // by name.
  void cartridgeIsCheckedForWhatItLays_data()
  {
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<int>("support");
    QTest::addColumn<QString>("damaged");  // in the second cartridge's settings
    QTest::addColumn<bool>("sliced");
    QTest::newRow("support on 2, its fill density") << 0 << 2 << "fill_density" << true;
    QTest::newRow("support on 2, its travel speed") << 0 << 2 << "travel_speed" << false;
    QTest::newRow("brim named on 2, its travel speed") << 2 << 0 << "travel_speed" << true;
    QTest::newRow("skirt named on 2, its filament flow") << 1 << 0 << "filament_flow" << true;
  }

  void cartridgeIsCheckedForWhatItLays()
  {
    QFETCH(int, adhesion);
    QFETCH(int, support);
    QFETCH(QString, damaged);
    QFETCH(bool, sliced);
    auto window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    window->form().actionReplication_Print->setChecked(false);
    Profile::machineProfile.replication_print_mode.value = false;
    window->loadModelFile(cube());
    JobDocument& doc = window->document();
    QCOMPARE(doc.sliceProfiles.size(), std::size_t(2));
    QCOMPARE(doc.dataStorage.volumes.front().parts.front().cartridgeIdx, 0);
    doc.commonProfile.platform_adhesion.value = adhesion;
    doc.commonProfile.adhesion_cartridge_index.value = 1;
    doc.commonProfile.support_placement.value = support;
    doc.commonProfile.support_cartridge_index.value = 1;
    bool found = false;
    for (const SliceProfile::NumericKey& key : SliceProfile::numericKeys()) {
      if (key.name != damaged.toStdString()) continue;
      // As a damaged recent-profile file leaves it.
      SliceProfile& second = doc.sliceProfiles[1];
      if (key.d) {
        (second.*key.d).value = 0;
        std::strcpy((second.*key.d).unread, "abc");
      } else {
        (second.*key.i).value = 0;
        std::strcpy((second.*key.i).unread, "abc");
      }
      found = true;
    }
    QVERIFY(found);
    commonDialog::clearShownMessages();
    const bool done = window->Slice();
    const QStringList messages = commonDialog::shownMessages();
    QVERIFY2(done == sliced, qPrintable(messages.join('|')));
    if (!sliced) {
      QCOMPARE(messages.size(), 1);
      QVERIFY2(messages.front().contains(damaged), qPrintable(messages.front()));
      return;
    }
    const QByteArray gcode = readFile(window->slicingPipeline().finalGCodePath);
    const QByteArray start = gcode.left(gcode.indexOf(";Layer count:"));
    QVERIFY2(start.contains("M109 T0 "), start.constData());
    if (support == 0) QVERIFY2(!start.contains("M109 T1 "), start.constData());
  }

  // When what is printed around the models reaches past the plate, though the models lie
  // well inside it, the refusal names the setting that makes it so and its value rather
  // than asking for the models to be moved: as its editor's label in the window's
  // language, with the key beside it.
  void settingThatReachesPastThePlateIsNamed_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<int>("support");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("named");
    QTest::newRow("raft margin") << "en" << 3 << 0 << "raft_margin" << 999.0
                                 << "with Extra Margin (mm) (raft_margin) = 999, what";
    QTest::newRow("raft margin, Japanese") << "ja" << 3 << 0 << "raft_margin" << 999.0
                                           << QString::fromUtf8("追加マージン (mm) (raft_margin) = 999 のため");
    QTest::newRow("raft margin, German") << "de" << 3 << 0 << "raft_margin" << 999.0
                                         << QString::fromUtf8("mit Zusätzlicher Rand (mm) (raft_margin) = 999 ragt");
    QTest::newRow("brim lines") << "en" << 2 << 0 << "brim_line_count" << 500.0
                                << "Brim Line Count (brim_line_count) = 500";
    QTest::newRow("skirt lines") << "en" << 1 << 0 << "skirt_line_count" << 500.0
                                 << "Skirt Line Count (skirt_line_count) = 500";
    // A skirt that fits, with support that spreads past the plate: the support is named.
    QTest::newRow("support expansion under a skirt")
        << "en" << 1 << 2 << "support_horizontal_expansion" << 999.0
        << "Horizontal Expansion (mm) (support_horizontal_expansion) = 999";
  }

  void settingThatReachesPastThePlateIsNamed()
  {
    QFETCH(QString, language);
    QFETCH(int, adhesion);
    QFETCH(int, support);
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(QString, named);
    auto window = tavikp::test::openWindow();
    const auto chooseLanguage = [&](const QString& code) {
      for (QAction* action : window->form().menuLanguage->actions())
        if (action->property("lang").toString() == code) action->trigger();
    };
    const auto english = qScopeGuard([&] { chooseLanguage(QStringLiteral("en")); });
    chooseLanguage(language);
    window->loadModelFile(cube());
    JobDocument& doc = window->document();
    ProfileControl control(&doc.sliceProfiles, &doc.commonProfile, &doc.configs);
    control.generateCommonProfileFromSliceProfile(adhesion, 0, support, 0, {});
    if (key == QLatin1String("raft_margin"))
      doc.commonProfile.raft_margin.value = value;
    else if (key == QLatin1String("brim_line_count"))
      doc.commonProfile.brim_line_count.value = int(value);
    else if (key == QLatin1String("skirt_line_count"))
      doc.commonProfile.skirt_line_count.value = int(value);
    else {
      // A file may write a range wide enough for it.
      doc.commonProfile.support_horizontal_expansion.setRange(0, 1000);
      doc.commonProfile.support_horizontal_expansion.value = value;
    }
    control.updateConfigForMultiCartridge();
    Volume& model = doc.dataStorage.volumes.front();
    QCOMPARE(window->form().viewer->checkVolumeRange(&model.vbo), 0);
    QVERIFY(model.vbo.outOfRange);
    commonDialog::clearShownMessages();
    QVERIFY(!window->Slice());
    const QStringList messages = commonDialog::shownMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.front().contains(named), qPrintable(messages.front()));
    QVERIFY(!shown(QStringLiteral("MainMsgB")));
  }

  // A model outside the printable area refuses the slice and leaves the last final file.
  void modelOutsideThePrintableAreaIsRefused()
  {
    auto window = tavikp::test::openWindow();
    window->loadModelFile(cube());
    QVERIFY(window->Slice());
    const QByteArray before = readFile(window->slicingPipeline().finalGCodePath);
    Volume& model = window->document().dataStorage.volumes.front();
    model.vbo.outOfRange = true;
    commonDialog::clearShownMessages();
    QVERIFY(!window->Slice());
    QVERIFY(shown(QStringLiteral("MainMsgB")));
    QVERIFY(!window->document().isSlicing());
    QCOMPARE(readFile(window->slicingPipeline().finalGCodePath), before);
    QVERIFY(window->form().normalViewer->isChecked());
  }

  void printSummary_data()
  {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QVector<double>>("filament");
    QTest::addColumn<QVector<double>>("mass");
    QTest::addColumn<QVector<bool>>("used");
    QTest::addColumn<bool>("replication");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::newRow("one cartridge") << 3725.0 << QVector<double>{2345.6} << QVector<double>{7.04} << QVector<bool>{true}
                                   << false << "1hr 2min  Cartridge(1) : 2.35m 7.0g" << 12;
    QTest::newRow("under an hour") << 3599.0 << QVector<double>{1000} << QVector<double>{3} << QVector<bool>{true}
                                   << false << "59min  Cartridge(1) : 1.00m 3.0g" << 12;
    QTest::newRow("exactly an hour") << 3600.0 << QVector<double>{1000} << QVector<double>{3} << QVector<bool>{true}
                                     << false << "1hr 0min  Cartridge(1) : 1.00m 3.0g" << 12;
    QTest::newRow("two used cartridges") << 30.0 << QVector<double>{1000, 2000} << QVector<double>{3, 6}
                                         << QVector<bool>{true, true} << false
                                         << "0min  Cartridge(1) : 1.00m 3.0g\nCartridge(2) : 2.00m 6.0g" << 10;
    QTest::newRow("replication lists both")
        << 120.0 << QVector<double>{1500, 0} << QVector<double>{4.5, 0} << QVector<bool>{true, false} << true
        << "2min  Cartridge(1) : 1.50m 4.5g\nCartridge(2) : 1.50m 4.5g" << 10;
    QTest::newRow("no mass: the next starts a line")
        << 60.0 << QVector<double>{1000, 2000} << QVector<double>{0, 6} << QVector<bool>{true, true} << false
        << "1min  Cartridge(1) : 1.00m\nCartridge(2) : 2.00m 6.0g" << 10;
    QTest::newRow("unused and missing entries are left out")
        << 60.0 << QVector<double>{1000} << QVector<double>{3} << QVector<bool>{false, true} << false << "1min  " << 12;
  }

  void printSummary()
  {
    QFETCH(double, seconds);
    QFETCH(QVector<double>, filament);
    QFETCH(QVector<double>, mass);
    QFETCH(QVector<bool>, used);
    QFETCH(bool, replication);
    QFETCH(QString, text);
    QFETCH(int, points);
    auto window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    // The loaded-file road takes time, cartridge count and flags from the members.
    window->document().setGCodeFileState(JobDocument::GCodeFileState::Reading);
    window->document().gcodeFile.gcodePrintTime = seconds;
    window->document().gcodeFile.gcodeCartridgeCount = used.size();
    window->document().gcodeFile.gcodeUsedCartridges = std::vector<bool>(used.begin(), used.end());
    window->form().actionReplication_Print->setChecked(replication);
    window->setPrintString(std::vector<double>(filament.begin(), filament.end()),
                           std::vector<double>(mass.begin(), mass.end()));
    QCOMPARE(window->form().printString->text(), text);
    const QFont font = window->form().printString->font();
    QVERIFY(font.bold());
    if (text.contains(QLatin1Char('\n'))) {
      // Two lines take 10 points, or less where both would not fit the bar otherwise.
      QVERIFY(font.pointSize() <= points && font.pointSize() >= 8);
      QVERIFY(2 * QFontMetrics(font).lineSpacing() <= window->form().printString->contentsRect().height() ||
              font.pointSize() == 8);
    } else {
      QCOMPARE(font.pointSize(), points);
    }
    // A time of 0 leaves the text alone.
    window->document().gcodeFile.gcodePrintTime = 0;
    window->setPrintString({}, {});
    QCOMPARE(window->form().printString->text(), text);
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPSlicing_summary_") + QTest::currentDataTag());
  }

  // The summary stays whole in its bar at the size the window opens with, on a wide
  // window, and after the window shrinks under a summary on show.
  void summaryFitsItsBar_data()
  {
    QTest::addColumn<QSize>("size");      // invalid: the size the window opens with
    QTest::addColumn<QSize>("resizeTo");  // invalid: no resize after the summary
    QTest::addColumn<int>("cartridges");
    QTest::newRow("opening size, one cartridge") << QSize() << QSize() << 1;
    QTest::newRow("wide, two cartridges") << QSize(1280, 1024) << QSize() << 2;
    QTest::newRow("shrunk to the opening size under the summary") << QSize(1600, 1100) << QSize(1024, 761) << 1;
  }
  void summaryFitsItsBar()
  {
    QFETCH(QSize, size);
    QFETCH(QSize, resizeTo);
    QFETCH(int, cartridges);
    SettingsStore::setValue(QStringLiteral("model"), QStringLiteral("TP-200"));
    auto window = std::make_unique<tavikP>();
    if (size.isValid()) window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->form().layerViewer->setChecked(true);
    window->document().setGCodeFileState(JobDocument::GCodeFileState::Reading);
    window->document().gcodeFile.gcodePrintTime = 4710;
    window->document().gcodeFile.gcodeCartridgeCount = cartridges;
    window->document().gcodeFile.gcodeUsedCartridges = std::vector<bool>(std::size_t(cartridges), true);
    window->setPrintString(std::vector<double>(std::size_t(cartridges), 4030),
                           std::vector<double>(std::size_t(cartridges), 12));
    if (resizeTo.isValid()) {
      window->resize(resizeTo);
      QTRY_COMPARE(window->size(), resizeTo);
    }
    QLabel* label = window->form().printString;
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPSlicing_summary_fits_") + QTest::currentDataTag());
    QVERIFY(label->text().startsWith(QLatin1String("1hr 18min  Cartridge(1) : 4.03m 12.0g")));
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QStringLiteral("%1 px needed, %2 x %3 px given, %4 points")
                            .arg(label->heightForWidth(label->width()))
                            .arg(label->width())
                            .arg(label->height())
                            .arg(label->font().pointSize())));
  }

  // Both findings after one slice: the raft warning first, then the thin-wall one; its
  // check box, left ticked, silences the next one until a model is loaded.
  void warningsComeInOrderAndTheCheckBoxSilences()
  {
    auto window = tavikp::test::openWindow();
    const QString path = file(QStringLiteral("fin.stl"));
    // A small block with a fin too thin for walls.
    QVERIFY(writeBoxes(path, {{0, 0, 0, 6, 6, 2}, {6, 2.8, 0, 8, 0.35, 2}}));
    window->loadModelFile(path);
    QVERIFY(!window->thinOverhangWarningHidden());
    Profile::machineProfile.raft_base_pathLengthLimit_enabled.value = 1;
    const auto restore = qScopeGuard([] { Profile::machineProfile.raft_base_pathLengthLimit_enabled.value = 0; });
    window->document().commonProfile.platform_adhesion.value = 3;
    window->document().sliceProfiles.front().platform_adhesion.value = 3;
    window->document().commonProfile.support_placement.value = 0;
    window->form().layerViewer->click();
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(window->slicingPipeline().raftPathTooShort);
    QVERIFY(window->slicingPipeline().thinPartFound);
    const QStringList messages = commonDialog::shownMessages();
    const QString raft = QCoreApplication::translate("tavikP", "MainMsg_SlicingRaftPathWarning");
    const QString thin = QCoreApplication::translate("tavikP", "MainMsgT");
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages.at(0).startsWith(raft));
    QVERIFY(messages.at(1).startsWith(thin));
    QVERIFY(window->thinOverhangWarningHidden());

    // Again from the normal view: the raft warning comes back, the thin-wall one not.
    commonDialog::clearShownMessages();
    window->form().normalViewer->click();
    window->form().layerViewer->click();
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY(commonDialog::shownMessages().at(0).startsWith(raft));
  }

  // Unticking the box lets the next slice warn again.
  void untickedCheckBoxWarnsAgain()
  {
    auto window = tavikp::test::openWindow();
    commonDialog::setNonInteractive(false);
    const auto interactive = qScopeGuard([] { commonDialog::setNonInteractive(true); });
    bool wasTicked = false;
    QTimer::singleShot(50, [&wasTicked] {
      QWidget* box = QApplication::activeModalWidget();
      QCheckBox* tick = box ? box->findChild<QCheckBox*>() : nullptr;
      if (!tick) return;
      wasTicked = tick->isChecked();
      tick->click();
      static_cast<commonDialog*>(box)->clickOk();
    });
    window->showWarningAboutModel_Thin_Overhang(false, 0);
    QVERIFY(wasTicked);
    QVERIFY(!window->thinOverhangWarningHidden());
  }

  // The switch on with a pause at layer 5: the pause follows the layer's header and its
  // counter line; a pause entry at layer 0 writes none.
  void pauseScheduleWritesThePause()
  {
    auto window = tavikp::test::openWindow();
    window->loadModelFile(cube());
    window->form().btn_coloredLayer->state = true;
    window->document().coloredLayerList = {ColoredLayer(-10, 0), ColoredLayer(0, -1), ColoredLayer(5, -1),
                                           ColoredLayer(10000, 0)};
    QVERIFY(window->Slice());
    window->form().btn_coloredLayer->state = false;
    QCOMPARE(window->document().pauseLayerList, (std::vector<int>{0, 5}));
    const QByteArray gcode = readFile(window->slicingPipeline().finalGCodePath);
    const int at = gcode.indexOf(";LAYER:5\n");
    QVERIFY2(gcode.mid(at).startsWith(";LAYER:5\nM532 L6\n\nTX\t\t;Pause\n"), gcode.mid(at, 80).constData());
    QCOMPARE(int(gcode.count("TX\t\t;Pause")), 1);
  }

  void layerListsAreDerived_data()
  {
    QTest::addColumn<QVector<QPoint>>("list");  // (layerNr, cartIdx)
    QTest::addColumn<QVector<int>>("pauses");
    QTest::addColumn<QVector<QPoint>>("cartridges");
    QTest::addColumn<QVector<QPoint>>("lookups");  // (layer, cartridge)
    QTest::newRow("reset list") << QVector<QPoint>{{-10, 0}, {10000, 0}} << QVector<int>{}
                                << QVector<QPoint>{{-10, 0}, {10000, 0}}
                                << QVector<QPoint>{{0, 0}, {500, 0}, {10000, 0}, {-11, 0}};
    QTest::newRow("change and pause") << QVector<QPoint>{{-10, 0}, {50, 1}, {80, -1}, {10000, 0}} << QVector<int>{80}
                                      << QVector<QPoint>{{-10, 0}, {50, 1}, {10000, 0}}
                                      << QVector<QPoint>{{49, 0}, {50, 1}, {80, 1}, {9999, 1}, {10000, 0}, {-11, 0}};
    QTest::newRow("mixed") << QVector<QPoint>{{-10, 0}, {3, 1},  {5, -1}, {10, 0},
                                              {14, -1}, {45, 1}, {80, 0}, {10000, 0}}
                           << QVector<int>{5, 14}
                           << QVector<QPoint>{{-10, 0}, {3, 1}, {10, 0}, {45, 1}, {80, 0}, {10000, 0}}
                           << QVector<QPoint>{{2, 0}, {3, 1}, {9, 1}, {10, 0}, {44, 0}, {45, 1}, {79, 1}, {80, 0}};
  }

  void layerListsAreDerived()
  {
    QFETCH(QVector<QPoint>, list);
    QFETCH(QVector<int>, pauses);
    QFETCH(QVector<QPoint>, cartridges);
    QFETCH(QVector<QPoint>, lookups);
    const auto toList = [](const QVector<QPoint>& points) {
      std::vector<ColoredLayer> made;
      for (const QPoint& p : points) made.emplace_back(p.x(), p.y());
      return made;
    };
    auto window = tavikp::test::openWindow();
    window->document().coloredLayerList = toList(list);
    const std::vector<int> derivedPauses =
        window->generatePauseListFromColoredLayerList(window->document().coloredLayerList);
    QCOMPARE(QVector<int>(derivedPauses.begin(), derivedPauses.end()), pauses);
    const std::vector<ColoredLayer> derived =
        window->generateCartridgeLayerList(window->document().coloredLayerList, derivedPauses);
    QVector<QPoint> got;
    for (const ColoredLayer& entry : derived) got.append(QPoint(entry.layerNr, entry.cartIdx));
    QCOMPARE(got, cartridges);
    for (const QPoint& lookup : lookups)
      QVERIFY2(EngineHost::getCartIndexFromCartridgeLayerList(derived, lookup.x()) == lookup.y(),
               qPrintable(QString("layer %1").arg(lookup.x())));
    QCOMPARE(EngineHost::getCartIndexFromCartridgeLayerList({ColoredLayer(-10, 1)}, 5), 0);
  }

  // The models' extent from their outlines seen from above, widened by the skirt; the raft
  // outline counts in mode 3 even without a skirt.
  void printingArea_data()
  {
    QTest::addColumn<int>("skirtLines");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("widened");
    QTest::newRow("no skirt") << 0 << 0 << false;
    QTest::newRow("skirt") << 1 << 0 << true;
    QTest::newRow("raft without skirt") << 0 << 3 << true;
  }

  void printingArea()
  {
    QFETCH(int, skirtLines);
    QFETCH(int, mode);
    QFETCH(bool, widened);
    auto window = tavikp::test::openWindow();
    window->loadModelFile(cube());
    const QVector2D low = window->calculateMinPointOfModel();
    const QVector2D high = window->calculateMaxPointOfModel();
    QVERIFY(std::abs(high.x() - low.x() - 10) < 0.01);
    window->document().configs.front().skirtLineCount = skirtLines;
    const ClipperLib::Path ring = {{static_cast<ClipperLib::cInt>(low.x() * 1000) - 3000, 1000},
                                   {static_cast<ClipperLib::cInt>(high.x() * 1000) + 3000, 1000},
                                   {static_cast<ClipperLib::cInt>(high.x() * 1000) + 3000, 250000}};
    window->document().dataStorage.skirt.paths = {ring};
    window->document().dataStorage.raftOutline.paths = {ring};
    window->calculatePrintingArea(mode);
    if (widened) {
      QVERIFY(std::abs(window->document().printingArea[0] - (low.x() - 3)) < 0.01);
      QCOMPARE(window->document().printingArea[2], 1.0);
      QVERIFY(std::abs(window->document().printingArea[3] - 250) < 0.01);
    } else {
      QCOMPARE(window->document().printingArea[0], double(low.x()));
      QCOMPARE(window->document().printingArea[1], double(high.x()));
      QCOMPARE(window->document().printingArea[2], double(low.y()));
      QCOMPARE(window->document().printingArea[3], double(high.y()));
    }
    // Models outside the printable area do not count.
    window->document().dataStorage.volumes.front().vbo.outOfRange = true;
    QCOMPARE(window->calculateMinPointOfModel(), QVector2D(999, 999));
    QCOMPARE(window->calculateMaxPointOfModel(), QVector2D(0, 0));
  }

  // World positions are truncated toward zero in micrometres.
  void worldPositionsTruncateTowardZero()
  {
    auto window = tavikp::test::openWindow();
    window->loadModelFile(cube());
    Volume& model = window->document().dataStorage.volumes.front();
    const QVector3D low = model.vbo.calc_min_real();
    model.vbo.translate(10.0007 - low.x(), -10.0007 - low.y(), 0);
    window->update_VBO_to_Volume(0);
    QCOMPARE(model.boxMin.x, 10000);
    QCOMPARE(model.boxMin.y, -10000);
  }

  // The layer view of the benchmark model at a low, a middle and the top layer, for the eye.
  void benchmarkModelLayerViewScreenshots()
  {
    TAVIKP_BENCH_MODEL(model);
    auto window = tavikp::test::openWindow();
    window->loadModelFile(model.path);
    window->form().layerViewer->click();
    QVERIFY(window->form().layerViewer->isChecked());
    const int top = window->form().layerSlider->maximum();
    QVERIFY(top > 100);
    for (int layer : {10, top / 2, top}) {
      window->form().layerSlider->setValue(layer);
      QCOMPARE(window->form().viewer->layerNr, layer);
      window->form().viewer->repaint();
      tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPSlicing_benchmark_model_layer_%1").arg(layer));
    }
  }

  // A block with a tongue narrower than one line, which the first wall does not reach:
  // the warning after its slice is written in English, check box included.
  void thinPartWarningShowsEnglishText()
  {
    const QString model = file(QStringLiteral("tongue.stl"));
    QVERIFY(tavikp::test::writeBoxes(model, {{100, 100, 0, 10, 10, 3}, {110, 104.85, 0, 8, 0.3, 3}}));
    auto window = tavikp::test::openWindow();
    window->loadModelFile(model);
    commonDialog::setNonInteractive(false);
    const auto interactive = qScopeGuard([] { commonDialog::setNonInteractive(true); });
    QStringList messages, ticks;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<commonDialog*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      messages << box->findChild<QLabel*>(QStringLiteral("Message"))->text();
      auto* tick = box->findChild<QCheckBox*>(QStringLiteral("checkBox"));
      if (tick && tick->isVisible()) {
        ticks << tick->text();
        tavikp::test::saveScreenshot(*box, QStringLiteral("tavikPSlicing_thin_wall_warning_en"));
      }
      box->clickOk();
    });
    poll.start(100);
    window->form().layerViewer->click();
    poll.stop();
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(window->slicingPipeline().thinPartFound);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QLatin1String("walls")) && !messages[0].contains(QLatin1String("MainMsg")),
             qPrintable(messages[0]));
    QCOMPARE(ticks, QStringList{QStringLiteral("Do not show this warning again")});
  }
};

TAVIKP_REGISTER_TEST(tavikPSlicingTest);
#include "tavikPSlicingTest.moc"
