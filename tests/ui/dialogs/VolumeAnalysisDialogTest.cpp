#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/AnalysisFixtures.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"

#include "ui/dialogs/VolumeAnalysisDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// Turns a prism made by analysisfixtures::prism upright: its outline then lies in the
// x-y plane and it is extruded along z.
void standUp(Volume& volume)
{
  for (VolumeVertex& vertex : volume.vertices) std::swap(vertex.loadedPos.y, vertex.loadedPos.z);
  // Swapping two axes mirrors the model, so every face turns over.
  for (VolumeFace& face : volume.faces) std::swap(face.vertexIdx[1], face.vertexIdx[2]);
  volume.updateNeighboringInformation();
}

// A comb standing 5 mm high: a 30 x 5 mm back with three teeth 10 mm long and 0.2, 1
// and 3 mm wide.
Volume comb()
{
  Volume volume = analysisfixtures::prism({{0, 0},
                                           {30, 0},
                                           {30, 5},
                                           {27, 5},
                                           {27, 15},
                                           {24, 15},
                                           {24, 5},
                                           {15.5, 5},
                                           {15.5, 15},
                                           {14.5, 15},
                                           {14.5, 5},
                                           {5.2, 5},
                                           {5.2, 15},
                                           {5, 15},
                                           {5, 5},
                                           {0, 5}},
                                          5);
  standUp(volume);
  return volume;
}

// An upside-down L: a 10 mm column with an arm reaching 20 mm out at its top, whose
// underside hangs over.
Volume overhangingArm()
{
  return analysisfixtures::prism({{0, 0}, {10, 0}, {10, 30}, {30, 30}, {30, 40}, {0, 40}}, 10);
}

// The window with its analysis of one model, sliced and measured as the analysis
// command does.
class AnalysedWindow : public RecordingWindowHost {
public:
  VolumeAnalysis analysis;
  analysisfixtures::EngineAnalysisHost engine;
  bool menusEnabled = false;
  int menuEnables = 0;
  QPointer<VolumeAnalysisDialog> panel;

  explicit AnalysedWindow(const Volume& model)
  {
    job.commonProfile.layer_height.value = 0.2;
    job.commonProfile.layer0_thickness.value = 0.3;
    job.dataStorage.volumes.push_back(model);
    Volume& volume = job.dataStorage.volumes.back();
    volume.init();
    volume.vbo.translate(100, 100, 0);
    volume.vbo.translate(0, 0, -volume.vbo.calc_min_real().z());
    engine.storage = &job.dataStorage;
    engine.common = &job.commonProfile;
    analysis.clear();
    analysis.mainWindow = &engine;
    analysis.volume = &volume;
    analysis.volumeIndex = 0;
    analysis.slicing();
    analysis.calcThickness();
    analysis.initializeOverhang();
  }

  // As the window does it: the panel goes later, from the event loop, and the menus come
  // back once.
  void DeleteAnalysisDialog() override
  {
    RecordingWindowHost::DeleteAnalysisDialog();
    if (!panel) return;
    panel->deleteLater();
    panel = nullptr;
    menusEnabled = true;
    ++menuEnables;
  }
};

// Draws the analysis of one model as the 3D view does, seen from above or from below,
// with an orthographic camera over the model's box.
class AnalysisCanvas : public QOpenGLWidget {
public:
  VolumeAnalysis* analysis = nullptr;
  bool overhang = false;

protected:
  void paintGL() override
  {
    auto* gl = context()->versionFunctions<QOpenGLFunctions_2_1>();
    gl->initializeOpenGLFunctions();
    gl->glClearColor(1, 1, 1, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl->glEnable(GL_DEPTH_TEST);
    const Volume& volume = *analysis->volume;
    const double margin = 2;
    gl->glMatrixMode(GL_PROJECTION);
    gl->glLoadIdentity();
    gl->glOrtho(volume.boxMin.x * 0.001 - margin, volume.boxMax.x * 0.001 + margin, volume.boxMin.y * 0.001 - margin,
                volume.boxMax.y * 0.001 + margin, -1000, 1000);
    gl->glMatrixMode(GL_MODELVIEW);
    gl->glLoadIdentity();
    if (overhang) {
      // From below, lit from the camera, so that undersides show.
      const GLfloat light[4] = {0, 0, 1, 0};
      gl->glLightfv(GL_LIGHT0, GL_POSITION, light);
      gl->glEnable(GL_LIGHT0);
      gl->glScalef(1, 1, -1);
      analysis->volume->vbo.uploadBuffers();
      analysis->drawOverhang();
    } else {
      analysis->drawThickness();
    }
  }
};

struct ColourCount {
  int red = 0;
  int blue = 0;
};

ColourCount countColours(const QImage& image)
{
  ColourCount count;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 60 && c.red() > 3 * c.blue() && c.green() < c.red() / 3) ++count.red;
      if (c.blue() > 60 && c.blue() > 3 * c.red() && c.green() < c.blue() / 3) ++count.blue;
    }
  return count;
}

}  // namespace

class VolumeAnalysisDialogTest : public QObject {
  Q_OBJECT

private slots:
  void opensWithTheOverhangBoxOffAndStaysOnTop()
  {
    RecordingWindowHost host;
    VolumeAnalysisDialog panel(&host, nullptr, nullptr, &host);
    auto* overhang = panel.findChild<QCheckBox*>("checkBox_overhang");
    QVERIFY(overhang);
    QVERIFY(!overhang->isChecked());
    QCOMPARE(overhang->text(), QString("Display Overhang"));
    QVERIFY(panel.findChild<QPushButton*>("pushButton_done"));
    QCOMPARE(panel.windowTitle(), QString("Analysis"));
    QVERIFY(panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(host.calls.isEmpty());
  }

  // The panel opens at 0.40 mm and 60 degrees with the overhang controls off, and both
  // colourings are ready before it shows.
  void opensAtTheStartValuesWithBothColouringsReady()
  {
    AnalysedWindow window(comb());
    VolumeAnalysisDialog panel(&window, &window.analysis, nullptr, &window);
    QCOMPARE(panel.findChild<QDoubleSpinBox*>("doubleSpinBox_minthick")->value(), 0.40);
    QCOMPARE(panel.findChild<QSlider*>("horizontalSlider_minthick")->value(), 40);
    QCOMPARE(panel.findChild<QSpinBox*>("spinBox_overhang")->value(), 60);
    QCOMPARE(panel.findChild<QSlider*>("horizontalSlider_overhang")->value(), 60);
    QVERIFY(panel.findChild<QDoubleSpinBox*>("doubleSpinBox_minthick")->isEnabled());
    QVERIFY(!panel.findChild<QSpinBox*>("spinBox_overhang")->isEnabled());
    QVERIFY(!panel.findChild<QSlider*>("horizontalSlider_overhang")->isEnabled());
    QVERIFY(!window.analysis.colors.empty());
    QCOMPARE(window.analysis.overhangFaces.size(), window.analysis.faceNormals.size());
    // Only the 0.2 mm tooth is thinner than 0.40 mm.
    int red = 0;
    int blue = 0;
    for (const auto& layer : window.analysis.colors)
      for (const auto& part : layer)
        for (const auto& polygon : part)
          for (const QColor& colour : polygon) (colour == VolumeAnalysis::thinColor() ? red : blue)++;
    QVERIFY(red > 0);
    QVERIFY(blue > red);
  }

  // The box and the slider follow each other without running round: the slider holds
  // hundredths of the box's millimetres.
  void thicknessBoxAndSliderFollowEachOther_data()
  {
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("box");
    QTest::newRow("1.23 in the box") << "box" << 1.23 << 123 << 1.23;
    QTest::newRow("slider to 77") << "slider" << 77.0 << 77 << 0.77;
    QTest::newRow("slider to 500") << "slider" << 500.0 << 500 << 5.00;
    QTest::newRow("box past its range") << "box" << 7.5 << 500 << 5.00;
  }
  void thicknessBoxAndSliderFollowEachOther()
  {
    QFETCH(QString, control);
    QFETCH(double, value);
    QFETCH(int, slider);
    QFETCH(double, box);
    AnalysedWindow window(comb());
    VolumeAnalysisDialog panel(&window, &window.analysis, nullptr, &window);
    auto* spin = panel.findChild<QDoubleSpinBox*>("doubleSpinBox_minthick");
    auto* bar = panel.findChild<QSlider*>("horizontalSlider_minthick");
    if (control == "box")
      spin->setValue(value);
    else
      bar->setValue(static_cast<int>(value));
    QCOMPARE(bar->value(), slider);
    QCOMPARE(spin->value(), box);
    // The colours follow the new threshold.
    for (std::size_t l = 0; l < window.analysis.thickness.size(); ++l)
      for (std::size_t p = 0; p < window.analysis.thickness[l].size(); ++p)
        for (std::size_t i = 0; i < window.analysis.thickness[l][p].size(); ++i)
          for (std::size_t k = 0; k < window.analysis.thickness[l][p][i].size(); ++k)
            QCOMPARE(window.analysis.colors[l][p][i][k], window.analysis.thickness[l][p][i][k] >= box
                                                             ? VolumeAnalysis::thickColor()
                                                             : VolumeAnalysis::thinColor());
  }

  // Without an analysed model (the window forgot it) the controls only follow each
  // other; nothing is recoloured.
  void withoutAnAnalysedModelOnlyTheControlsMove()
  {
    AnalysedWindow window(overhangingArm());
    VolumeAnalysisDialog panel(&window, &window.analysis, nullptr, &window);
    const auto colours = window.analysis.colors;
    const auto overhang = window.analysis.overhangFaces;
    window.analysis.volumeIndex = -1;
    panel.findChild<QCheckBox*>("checkBox_overhang")->setChecked(true);
    panel.findChild<QSlider*>("horizontalSlider_minthick")->setValue(450);
    panel.findChild<QSlider*>("horizontalSlider_overhang")->setValue(5);
    QCOMPARE(panel.findChild<QSpinBox*>("spinBox_overhang")->value(), 5);
    QVERIFY(window.analysis.colors == colours);
    QVERIFY(window.analysis.overhangFaces == overhang);
  }

  // Display Overhang switches which controls are live; the values survive.
  void overhangBoxSwitchesTheControls()
  {
    AnalysedWindow window(overhangingArm());
    VolumeAnalysisDialog panel(&window, &window.analysis, nullptr, &window);
    auto* check = panel.findChild<QCheckBox*>("checkBox_overhang");
    check->setChecked(true);
    QVERIFY(!panel.findChild<QDoubleSpinBox*>("doubleSpinBox_minthick")->isEnabled());
    QVERIFY(!panel.findChild<QSlider*>("horizontalSlider_minthick")->isEnabled());
    QVERIFY(panel.findChild<QSpinBox*>("spinBox_overhang")->isEnabled());
    QVERIFY(panel.overhangChecked());
    panel.findChild<QSpinBox*>("spinBox_overhang")->setValue(90);
    QCOMPARE(panel.findChild<QSlider*>("horizontalSlider_overhang")->value(), 90);
    // At 90 degrees nothing hangs over: the test is strictly steeper than straight down.
    QVERIFY(std::none_of(window.analysis.overhangFaces.begin(), window.analysis.overhangFaces.end(),
                         [](bool over) { return over; }));
    panel.findChild<QSpinBox*>("spinBox_overhang")->setValue(89);
    QVERIFY(std::any_of(window.analysis.overhangFaces.begin(), window.analysis.overhangFaces.end(),
                        [](bool over) { return over; }));
    check->setChecked(false);
    QVERIFY(panel.findChild<QSlider*>("horizontalSlider_minthick")->isEnabled());
    QCOMPARE(panel.findChild<QSlider*>("horizontalSlider_overhang")->value(), 89);
  }

  // However the panel is closed it asks the window to delete it. Done asks twice: its
  // click closes the panel, whose rejection asks once, and the click itself asks again;
  // the window's DeleteAnalysisDialog must take a second call.
  void closingAsksTheWindowToDeleteThePanel_data()
  {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expectedRequests");
    QTest::newRow("Done") << "done" << 2;
    QTest::newRow("Escape") << "escape" << 1;
    QTest::newRow("title bar close") << "close" << 1;
  }
  void closingAsksTheWindowToDeleteThePanel()
  {
    QFETCH(QString, how);
    QFETCH(int, expectedRequests);
    RecordingWindowHost host;
    VolumeAnalysisDialog panel(&host, nullptr, nullptr, &host);
    panel.show();
    tavikp::test::saveScreenshot(panel, "VolumeAnalysisDialogTest_open");

    if (how == "done")
      panel.findChild<QPushButton*>("pushButton_done")->click();
    else if (how == "escape")
      QTest::keyClick(&panel, Qt::Key_Escape);
    else
      panel.close();

    QVERIFY(!panel.isVisible());
    QCOMPARE(host.calls, QStringList(QVector<QString>(expectedRequests, "DeleteAnalysisDialog()").toList()));
  }

  // With a window that deletes the panel as the real one does, every way of closing it
  // ends with the panel gone, the menus back once and the panel flag cleared.
  void closingLeavesTheWindowWithItsMenus_data()
  {
    QTest::addColumn<QString>("how");
    QTest::newRow("Done") << "done";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("title bar close") << "close";
  }
  void closingLeavesTheWindowWithItsMenus()
  {
    QFETCH(QString, how);
    AnalysedWindow window(comb());
    window.panel = new VolumeAnalysisDialog(&window, &window.analysis, nullptr, &window);
    window.setAnalysisDialogShown(true);
    window.panel->show();
    if (how == "done")
      window.panel->findChild<QPushButton*>("pushButton_done")->click();
    else if (how == "escape")
      QTest::keyClick(window.panel, Qt::Key_Escape);
    else
      window.panel->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.panel.isNull());
    QVERIFY(window.findChildren<VolumeAnalysisDialog*>().isEmpty());
    QCOMPARE(window.menuEnables, 1);
    QVERIFY(!window.analysisDialogShown());
  }

  // The window destroyed with the panel open has lost its host side before the panel
  // goes; the panel must not call it then (a call would reach a destroyed object).
  void destroyingTheWindowFirstCallsNoHost()
  {
    bool told = false;
    struct WatchedHost : RecordingWindowHost {
      bool* told = nullptr;
      void setAnalysisDialogShown(bool shown) override
      {
        *told = true;
        RecordingWindowHost::setAnalysisDialogShown(shown);
      }
    };
    auto* host = new WatchedHost;
    host->told = &told;
    QPointer<VolumeAnalysisDialog> panel = new VolumeAnalysisDialog(host, nullptr, nullptr, host);
    panel->show();
    delete host;
    QVERIFY(panel.isNull());
    QVERIFY(!told);
  }

  void destroyingThePanelClearsTheWindowsFlag()
  {
    RecordingWindowHost host;
    host.setAnalysisDialogShown(true);
    auto* panel = new VolumeAnalysisDialog(&host, nullptr, nullptr, &host);
    delete panel;
    QVERIFY(!host.analysisDialogShown());
  }

  // What the 3D view shows: thin walls red and the others blue at the panel's threshold;
  // faces hanging over red and the others blue at its angle.
  void drawsTheColouringOfTheMode_data()
  {
    QTest::addColumn<bool>("overhang");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("expectRed");
    QTest::addColumn<bool>("expectBlue");
    QTest::newRow("thickness at 0.40 mm") << false << 40 << true << true;
    QTest::newRow("thickness at 0.20 mm") << false << 20 << false << true;
    QTest::newRow("overhang at 60 degrees") << true << 60 << true << true;
    QTest::newRow("overhang at 90 degrees") << true << 90 << false << true;
  }
  void drawsTheColouringOfTheMode()
  {
    QFETCH(bool, overhang);
    QFETCH(int, value);
    QFETCH(bool, expectRed);
    QFETCH(bool, expectBlue);
    AnalysedWindow window(overhang ? overhangingArm() : comb());
    VolumeAnalysisDialog panel(&window, &window.analysis, nullptr, &window);
    panel.findChild<QCheckBox*>("checkBox_overhang")->setChecked(overhang);
    if (overhang)
      panel.findChild<QSlider*>("horizontalSlider_overhang")->setValue(value);
    else
      panel.findChild<QSlider*>("horizontalSlider_minthick")->setValue(value);

    AnalysisCanvas canvas;
    canvas.analysis = &window.analysis;
    canvas.overhang = overhang;
    canvas.resize(400, 300);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    if (!canvas.context() || !canvas.context()->versionFunctions<QOpenGLFunctions_2_1>())
      QSKIP("no OpenGL 2.1 on this display");
    const QImage image = canvas.grabFramebuffer();
    tavikp::test::saveScreenshot(
        canvas, QString("VolumeAnalysisDialogTest_%1_%2").arg(overhang ? "overhang" : "thickness").arg(value));
    const ColourCount count = countColours(image);
    QCOMPARE(count.red > 0, expectRed);
    QCOMPARE(count.blue > 0, expectBlue);
    canvas.makeCurrent();
    window.analysis.clear();
    canvas.doneCurrent();
  }
};

TAVIKP_REGISTER_TEST(VolumeAnalysisDialogTest);
#include "VolumeAnalysisDialogTest.moc"
