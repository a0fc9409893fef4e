#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/PanelFixtures.h"
#include "tests/view/ViewFixtures.h"

#include "model/ModelIO.h"
#include "profile/CartridgeInfo.h"
#include "ui/dialogs/ColoredLayerDialog.h"
#include "ui/printers/SelectCartridgeDialog.h"
#include "view/Viewer.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <QGLViewer/camera.h>

#include <QRegularExpression>

#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

constexpr double kSide = 10.0;  // cube side of the hover fixture, mm

// The main window as the panel sees it: the editing panels' window with a real 3D view
// over a real scene, plus the window's customColorChanged() signal, which the window
// connects to the panel it opens.
class CartridgeWindow : public PanelHost {
  Q_OBJECT

signals:
  void customColorChanged();
};

// A window on the two-cartridge printer.
struct Rig {
  CartridgeWindow host;
  QPointer<SelectCartridgeDialog> panel;
  bool loaded = false;

  Rig() { loaded = host.loadPrinter(QStringLiteral("TP-200")); }
  ~Rig() { delete panel.data(); }

  // Adds the models of a file of tests/data/model side by side on the plate.
  bool addFile(const QString& name)
  {
    std::vector<Volume> models;
    ModelIO reader;
    const QString path = tavikp::test::dataDir() + QStringLiteral("/model/") + name;
    if (!reader.loadModel(path.toUtf8().constData(), models)) return false;
    double x = 60;
    for (Volume& model : models) {
      host.job.dataStorage.volumes.push_back(model);
      Volume& stored = host.job.dataStorage.volumes.back();
      stored.init();
      stored.vbo.translate(x, 100, 0);
      x += 40;
    }
    return true;
  }

  void open()
  {
    host.show();
    panel = new SelectCartridgeDialog(&host, &host, &host);
    QObject::connect(&host, &CartridgeWindow::customColorChanged, panel.data(), &SelectCartridgeDialog::volumeSelected);
    panel->setContents();
  }

  QComboBox* combo(const QString& row) const
  {
    return panel->findChild<QComboBox*>(QStringLiteral("selectCart_") + row);
  }
  QString dotStyle(const QString& row) const
  {
    const auto* dot = panel->findChild<QFrame*>(QStringLiteral("selectedInfo_") + row);
    return dot ? dot->styleSheet() : QString();
  }
  QString frameStyle(const QString& row) const
  {
    const auto* frame = panel->findChild<QFrame*>(QStringLiteral("meshFrame_") + row);
    return frame ? frame->styleSheet() : QString();
  }
  // Every part's cartridge index, "model_part=index", in scene order.
  QStringList records() const
  {
    QStringList out;
    int i = 0;
    for (const Volume& model : host.job.dataStorage.volumes) {
      for (std::size_t j = 0; j < model.parts.size(); ++j)
        out << QStringLiteral("%1_%2=%3").arg(i).arg(j).arg(model.parts[j].cartridgeIdx);
      ++i;
    }
    return out;
  }
  // The rows the panel shows, by combo name, in the body's order.
  QStringList comboNames() const
  {
    QStringList out;
    for (const QComboBox* box : panel->findChildren<QComboBox*>()) out << box->objectName();
    out.sort();
    return out;
  }
};

QString rgb(const QColor& colour)
{
  return QStringLiteral("background-color: rgb(%1,%2,%3);").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

bool hasRedFrame(const QString& style) { return style.contains(QStringLiteral("border-color: rgb(255, 0, 0);")); }

}  // namespace

class SelectCartridgeDialogTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CartridgeInfo::setUsingCustomColor(false); }

  // One block per model and one row per part, named by their indexes; each combo offers
  // the printer's cartridges and shows the part's stored cartridge; opening writes nothing.
  void rowsFollowTheScene_data()
  {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("combos");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("separators");

    QTest::newRow("no model") << QString() << QStringList() << QStringList{"No loaded model."} << QStringList();
    QTest::newRow("three models, the first of two parts")
        << "three_objects.amf" << QStringList{"selectCart_0_0", "selectCart_0_1", "selectCart_1_0", "selectCart_2_0"}
        << QStringList{"Object1", "Object2", "Object3"} << QStringList{"objectLine_1", "objectLine_2"};
  }

  void rowsFollowTheScene()
  {
    QFETCH(QString, file);
    QFETCH(QStringList, combos);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, separators);
    Rig rig;
    QVERIFY(rig.loaded);
    if (!file.isEmpty()) QVERIFY(rig.addFile(file));
    if (rig.host.job.dataStorage.volumes.size() > 0 && rig.host.job.dataStorage.volumes.front().parts.size() > 1)
      rig.host.job.dataStorage.volumes.front().parts[1].cartridgeIdx = 1;
    const QStringList before = rig.records();
    rig.open();

    QCOMPARE(rig.comboNames(), combos);
    for (const QString& name : combos) {
      const QComboBox* box = rig.combo(name.mid(QStringLiteral("selectCart_").size()));
      QCOMPARE(box->count(), 2);
      QCOMPARE(box->itemText(0), QStringLiteral("Cartridge (1)"));
      QCOMPARE(box->itemText(1), QStringLiteral("Cartridge (2)"));
      QCOMPARE(box->currentIndex(), name == "selectCart_0_1" ? 1 : 0);
    }
    QStringList shownTitles;
    for (int i = 0; i < titles.size(); ++i) {
      const auto* label = rig.panel->findChild<QLabel*>(QStringLiteral("objectName_%1").arg(i));
      QVERIFY(label);
      shownTitles << label->text();
    }
    QCOMPARE(shownTitles, titles);
    QStringList lines;
    for (const QFrame* frame : rig.panel->findChildren<QFrame*>(QRegularExpression("^objectLine_")))
      lines << frame->objectName();
    lines.sort();
    QCOMPARE(lines, separators);
    QCOMPARE(rig.records(), before);
    QCOMPARE(rig.panel->height(), rig.host.height() - 70);
    QCOMPARE(rig.panel->width(), 220);
    if (!file.isEmpty()) {
      // A part with a colour of its own keeps it; one without shows its cartridge's.
      QVERIFY2(rig.dotStyle("0_0").contains(rgb(QColor(255, 127, 0))), qPrintable(rig.dotStyle("0_0")));
      QVERIFY2(rig.dotStyle("2_0").contains(rgb(CartridgeInfo::getCartColor(0))), qPrintable(rig.dotStyle("2_0")));
      panelfixtures::saveOverModel(rig.host, *rig.panel, QStringLiteral("SelectCartridgeDialogTest_twoPartModel"));
    } else {
      tavikp::test::saveScreenshot(*rig.panel, QStringLiteral("SelectCartridgeDialogTest_noModel"));
    }
  }

  // Choosing the second cartridge writes index 1 into that part alone and repaints the
  // view once; the dot takes the cartridge's colour unless the part has its own.
  void choosingACartridgeWritesThePart_data()
  {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QColor>("dot");

    QTest::newRow("part with its own colour")
        << "0_1" << QStringList{"0_0=0", "0_1=1", "1_0=0", "2_0=0"} << QColor(0, 0, 255);
    QTest::newRow("part in its cartridge's colour")
        << "2_0" << QStringList{"0_0=0", "0_1=0", "1_0=0", "2_0=1"} << QColor();
  }

  void choosingACartridgeWritesThePart()
  {
    QFETCH(QString, row);
    QFETCH(QStringList, records);
    QFETCH(QColor, dot);
    Rig rig;
    QVERIFY(rig.loaded);
    QVERIFY(rig.addFile("three_objects.amf"));
    rig.open();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.host.viewer));
    QCoreApplication::processEvents();
    QSignalSpy paints(&rig.host.viewer, &QGLViewer::drawFinished);
    rig.combo(row)->setCurrentIndex(1);
    QCOMPARE(rig.records(), records);
    QTRY_VERIFY(paints.count() >= 1);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count(), 1);
    const QColor expected = dot.isValid() ? dot : CartridgeInfo::getCartColor(1);
    QVERIFY2(rig.dotStyle(row).contains(rgb(expected)), qPrintable(rig.dotStyle(row)));
  }

  // Rows built before the scene changed behind the panel's back write nothing and do
  // not crash when their combo changes.
  void staleRowsChangeNothing_data()
  {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("last model deleted") << "model"
                                        << "2_0" << QStringList{"0_0=0", "0_1=0", "1_0=0"};
    QTest::newRow("all models deleted") << "all"
                                        << "1_0" << QStringList();
    QTest::newRow("second part gone") << "part"
                                      << "0_1" << QStringList{"0_0=0", "1_0=0", "2_0=0"};
  }

  void staleRowsChangeNothing()
  {
    QFETCH(QString, change);
    QFETCH(QString, row);
    QFETCH(QStringList, records);
    Rig rig;
    QVERIFY(rig.loaded);
    QVERIFY(rig.addFile("three_objects.amf"));
    rig.open();
    std::list<Volume>& volumes = rig.host.job.dataStorage.volumes;
    if (change == "model") volumes.pop_back();
    if (change == "all") volumes.clear();
    if (change == "part") volumes.front().parts.pop_back();
    rig.combo(row)->setCurrentIndex(1);
    QCOMPARE(rig.records(), records);
    // The view's next report rebuilds the rows from the scene as it is now.
    emit rig.host.viewer.NoSelectedVolume();
    QVERIFY(!rig.combo(row));
  }

  // The selected models' blocks are tinted: the one selected, or every member of a
  // multi-selection; clearing the selection removes the tint.
  void selectionTintsBlocks_data()
  {
    QTest::addColumn<int>("selected");
    QTest::addColumn<std::vector<int>>("multi");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QString>("style");

    const QString tint = "{ background-color: rgba(255, 255, 0, 80); }";
    QTest::newRow("one model") << 1 << std::vector<int>() << false << "#objectFrame_1" + tint;
    QTest::newRow("two models") << 2 << std::vector<int>{0, 2} << false << "#objectFrame_0, #objectFrame_2" + tint;
    QTest::newRow("none") << -1 << std::vector<int>() << false << "#objectFrame_-1" + tint;
    QTest::newRow("selection cleared") << 1 << std::vector<int>() << true << QString();
  }

  void selectionTintsBlocks()
  {
    QFETCH(int, selected);
    QFETCH(std::vector<int>, multi);
    QFETCH(bool, cleared);
    QFETCH(QString, style);
    Rig rig;
    QVERIFY(rig.loaded);
    QVERIFY(rig.addFile("three_objects.amf"));
    rig.open();
    rig.host.viewer.selectedVolume = selected;
    rig.host.viewer.multiSelection = multi;
    emit rig.host.viewer.VolumeSelected();
    if (cleared) emit rig.host.viewer.NoSelectedVolume();
    const auto* body = rig.panel->findChild<QFrame*>(QStringLiteral("body"));
    QCOMPARE(body->styleSheet(), style);
    QCOMPARE(rig.comboNames().size(), 4);
  }

  // The window's colour change rebuilds the dots with the cartridges' new colours.
  void customColoursReachTheDots()
  {
    Rig rig;
    QVERIFY(rig.loaded);
    QVERIFY(rig.addFile("three_objects.amf"));
    rig.open();
    QVERIFY(CartridgeInfo::setCustomColor(0, QColor(10, 20, 30)));
    CartridgeInfo::setUsingCustomColor(true);
    emit rig.host.customColorChanged();
    QVERIFY2(rig.dotStyle("2_0").contains(rgb(QColor(10, 20, 30))), qPrintable(rig.dotStyle("2_0")));
    // A part with its own colour is not recoloured.
    QVERIFY(rig.dotStyle("1_0").contains(rgb(QColor(0, 255, 0))));
  }

  // The pointer moving over the parts in the view frames the row of the part under it
  // in red and no other; the pointer over a row outlines that part in the view.
  void hoverLinksViewAndRows_data()
  {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("red");

    QTest::newRow("onto part 0") << QStringList{"0_0"} << QStringList{"0_0"};
    QTest::newRow("part 0 to part 1") << QStringList{"0_0", "0_1"} << QStringList{"0_1"};
    QTest::newRow("to the other model") << QStringList{"0_1", "1_0"} << QStringList{"1_0"};
    QTest::newRow("off every model") << QStringList{"0_0", "-"} << QStringList();
  }

  void hoverLinksViewAndRows()
  {
    QFETCH(QStringList, path);
    QFETCH(QStringList, red);
    Rig rig;
    QVERIFY(rig.loaded);
    Viewer& viewer = rig.host.viewer;
    rig.host.job.dataStorage.volumes.push_back(viewfixtures::cubeGrid(2, 1, kSide, 20.0));
    Volume& twoParts = rig.host.job.dataStorage.volumes.back();
    twoParts.init();
    twoParts.vbo.translate(60, 60, kSide / 2);
    rig.host.job.dataStorage.volumes.push_back(viewfixtures::cube(kSide));
    Volume& single = rig.host.job.dataStorage.volumes.back();
    single.init();
    single.vbo.translate(120, 60, kSide / 2);
    rig.open();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.isValid());

    // Straight down at the two models.
    const qglviewer::Vec centre(90, 60, 0);
    qglviewer::Camera& camera = *viewer.camera();
    viewer.setSceneCenter(centre);
    viewer.setSceneRadius(60);
    camera.setPosition(centre + qglviewer::Vec(0, 0, 60 / std::sin(camera.fieldOfView() / 2.0) * 1.2));
    camera.setViewDirection(qglviewer::Vec(0, 0, -1));
    camera.setUpVector(qglviewer::Vec(0, 1, 0));
    viewer.grabFramebuffer();
    camera.computeProjectionMatrix();
    camera.computeModelViewMatrix();
    const auto pixelOf = [&camera](double x, double y) {
      const qglviewer::Vec p = camera.projectedCoordinatesOf(qglviewer::Vec(x, y, kSide));
      return QPoint(qRound(p.x), qRound(p.y));
    };
    for (const QString& step : path) {
      QPoint point(5, viewer.height() - 5);
      if (step == "0_0" || step == "0_1") {
        const QPointF c = viewfixtures::gridCubeCentre(2, 1, kSide, 20.0, step == "0_1" ? 1 : 0, 0);
        point = pixelOf(60 + c.x(), 60 + c.y());
      } else if (step == "1_0") {
        point = pixelOf(120, 60);
      }
      QMouseEvent move(QEvent::MouseMove, point, viewer.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&viewer, &move);
    }
    QStringList framed;
    for (const QString row : {"0_0", "0_1", "1_0"})
      if (hasRedFrame(rig.frameStyle(row))) framed << row;
    QCOMPARE(framed, red);
    panelfixtures::saveOverModel(rig.host, *rig.panel,
                                 QStringLiteral("SelectCartridgeDialogTest_hover_") + QString::number(path.size()) +
                                     (red.isEmpty() ? QStringLiteral("_none") : QStringLiteral("_") + red.first()));

    // From the panel to the view: entering a row outlines its part, leaving drops it.
    auto* row = rig.panel->findChild<QFrame*>(QStringLiteral("meshFrame_0_1"));
    QVERIFY(row);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    QCOMPARE(viewer.highlightedVolume, 0);
    QCOMPARE(viewer.highlightedPart, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    QCOMPARE(viewer.highlightedVolume, -1);
    QCOMPARE(viewer.highlightedPart, -1);
  }

  // The two side panels under the cartridge button, open while the window is destroyed:
  // the window's own side is gone before its child panels are, so a panel's destructor
  // must no longer reach for the button (a call then lands in a destroyed object).
  void windowDestroyedWithThePanelOpen_data()
  {
    QTest::addColumn<QString>("panel");
    QTest::newRow("cartridge assignment") << "cartridges";
    QTest::newRow("layer colours") << "layers";
  }
  void windowDestroyedWithThePanelOpen()
  {
    QFETCH(QString, panel);
    auto* host = new CartridgeWindow;
    QVERIFY(host->loadPrinter(QStringLiteral("TP-200")));
    host->addBox(host->viewer.bedWidth / 2, host->viewer.bedDepth / 2, 20, 20, 2);
    host->job.coloredLayerList = {ColoredLayer(-10, 0), ColoredLayer(10000, 0)};
    host->colouredLayers = panel == QLatin1String("layers");
    host->show();
    const qint64 closedArrow = host->cartridge.icon().cacheKey();
    QPointer<QDialog> open;
    if (panel == QLatin1String("layers"))
      open = new ColoredLayerDialog(host, host, host);
    else
      open = new SelectCartridgeDialog(host, host, host);
    open->show();
    QVERIFY(QTest::qWaitForWindowExposed(open));
    // Opening turned the button's arrow: the panel does reach the button while both live.
    QVERIFY(host->cartridge.icon().cacheKey() != closedArrow);
    delete host;
    QVERIFY(open.isNull());
  }
};

TAVIKP_REGISTER_TEST(SelectCartridgeDialogTest);
#include "SelectCartridgeDialogTest.moc"
