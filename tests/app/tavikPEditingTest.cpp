#include "app/tavikP.h"
#include "tests/app/ModelFiles.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/TestSupport.h"

#include "common/commonDialog.h"
#include "profile/ConfigSettings.h"
#include "profile/SettingLabel.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "ui/dialogs/IconDialog.h"
#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/ScaleDialog.h"
#include "ui/dialogs/Switch.h"
#include "view/Viewer.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

using tavikp::test::Box;
using tavikp::test::writeBoxes;

// View modes, support editing, the floating panels and the editing commands of the
// window.
class tavikPEditingTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

  QString box(const QString& name, const std::vector<Box>& boxes)
  {
    const QString path = folder.filePath(name);
    if (!writeBoxes(path, boxes)) qWarning("cannot write %s", qPrintable(path));
    return path;
  }

  // Models of different sizes, so that each can be told by its face count or height.
  void loadModels(tavikP& window, int count)
  {
    for (int i = 0; i < count; ++i)
      window.loadModelFile(box(QStringLiteral("m%1.stl").arg(i), {{0, 0, 0, 5, 5, 2.0 + i}}));
  }

  static std::vector<double> heights(tavikP& window)
  {
    std::vector<double> h;
    for (const Volume& v : window.document().dataStorage.volumes) h.push_back(std::round(v.maxF().z - v.minF().z));
    return h;
  }

  static int checkedModeButtons(tavikP& window)
  {
    return int(window.form().normalViewer->isChecked()) + int(window.form().editViewer->isChecked()) +
           int(window.form().layerViewer->isChecked());
  }

private slots:
  void initTestCase()
  {
    QVERIFY(folder.isValid());
    commonDialog::setNonInteractive(true);
  }

  void init() { commonDialog::clearShownMessages(); }

  // Every road through the mode buttons leaves exactly one of them checked.
  void modeButtonsLeaveOneChecked_data()
  {
    QTest::addColumn<bool>("models");
    QTest::addColumn<QString>("presses");   // n normal, e support edit, l layer view
    QTest::addColumn<QString>("expected");  // the button checked at the end
    QTest::newRow("empty: layer") << false << "l"
                                  << "n";
    QTest::newRow("empty: edit") << false << "e"
                                 << "n";
    QTest::newRow("empty: edit, normal") << false << "en"
                                         << "n";
    QTest::newRow("models: edit") << true << "e"
                                  << "e";
    QTest::newRow("models: layer") << true << "l"
                                   << "l";
    QTest::newRow("models: layer, layer") << true << "ll"
                                          << "l";
    QTest::newRow("models: layer, edit, normal") << true << "len"
                                                 << "n";
    QTest::newRow("models: edit, layer") << true << "el"
                                         << "l";
  }

  void modeButtonsLeaveOneChecked()
  {
    QFETCH(bool, models);
    QFETCH(QString, presses);
    QFETCH(QString, expected);
    auto window = tavikp::test::openWindow();
    if (models) loadModels(*window, 1);
    for (QChar press : presses) {
      QPushButton* button = press == 'n'   ? window->form().normalViewer
                            : press == 'e' ? window->form().editViewer
                                           : window->form().layerViewer;
      button->click();
      QCOMPARE(checkedModeButtons(*window), 1);
    }
    QPushButton* last = expected == "n"   ? window->form().normalViewer
                        : expected == "e" ? window->form().editViewer
                                          : window->form().layerViewer;
    QVERIFY(last->isChecked());
    QCOMPARE(window->form().layerFrame->isVisibleTo(window.get()), expected == "l");
    QCOMPARE(window->form().editFrame->isVisibleTo(window.get()), expected == "e");
  }

  // The layer-colour switch without a model turns itself off and says so.
  void switchWithoutModelSaysSo()
  {
    auto window = tavikp::test::openWindow();
    window->form().btn_coloredLayer->manualMouseRelease();
    QVERIFY(!window->form().btn_coloredLayer->state);
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY(
        commonDialog::shownMessages().first().startsWith(QCoreApplication::translate("tavikP", "MainMsg_noLoaded")));
    QCOMPARE(checkedModeButtons(*window), 1);
  }

  // Support editing of a 2.9 mm model at 0.2 mm layers: slider 0..14 at 7.
  void supportEditingSetsTheSlider()
  {
    auto window = tavikp::test::openWindow();
    window->loadModelFile(box(QStringLiteral("short.stl"), {{0, 0, 0, 10, 10, 2.9}}));
    window->document().commonProfile.layer_height.value = 0.2;
    for (SliceProfile& profile : window->document().sliceProfiles) profile.layer_height.value = 0.2;
    window->form().editViewer->click();
    QVERIFY(window->form().editViewer->isChecked());
    QCOMPARE(window->form().editSlider->minimum(), 0);
    QCOMPARE(window->form().editSlider->maximum(), 14);
    QCOMPARE(window->form().editSlider->value(), 7);
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPEditing_support_edit"));
  }

  void brushRadius_data()
  {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("cells");
    QTest::newRow("1") << 0 << 4;
    QTest::newRow("3") << 2 << 12;
    QTest::newRow("5") << 4 << 20;
  }

  void brushRadius()
  {
    QFETCH(int, entry);
    QFETCH(int, cells);
    auto window = tavikp::test::openWindow();
    window->form().radiusSize->setCurrentIndex(entry == 0 ? 1 : 0);
    window->form().radiusSize->setCurrentIndex(entry);
    QCOMPARE(window->slicingPipeline().supportEditor.getRadius(), cells);
  }

  // A layer height of 0 is told, never divided by; the support-edit button then leaves
  // the window in the view it was in.
  void zeroLayerHeightIsTold_data()
  {
    QTest::addColumn<QString>("from");
    QTest::newRow("normal view") << "normal";
    QTest::newRow("layer view") << "layer";
  }

  void zeroLayerHeightIsTold()
  {
    QFETCH(QString, from);
    auto window = tavikp::test::openWindow();
    window->loadModelFile(box(QStringLiteral("flat.stl"), {{0, 0, 0, 10, 10, 3}}));
    QPushButton* start = window->form().normalViewer;
    if (from == QLatin1String("layer")) {
      start = window->form().layerViewer;
      start->click();
      QVERIFY(start->isChecked());
    }
    const QString summary = window->form().printString->text();
    window->document().commonProfile.layer_height.value = 0;
    for (SliceProfile& profile : window->document().sliceProfiles) profile.layer_height.value = 0;
    QVERIFY(!window->EditSupport());
    QCOMPARE(commonDialog::shownMessages().size(), 1);

    commonDialog::clearShownMessages();
    window->form().editViewer->click();
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY(start->isChecked());
    QVERIFY(!window->form().editViewer->isChecked());
    QCOMPARE(checkedModeButtons(*window), 1);
    QVERIFY(!window->form().editFrame->isVisible());
    QCOMPARE(window->form().printString->text(), summary);
  }

  // The views that build the job's settings without slicing refuse what the slice would
  // refuse: they name the setting, say which view was not opened (no slice was asked for),
  // and leave the window as it was: the support-edit button unchecked, the Layer Color
  // switch off. A damaged value would otherwise draw other support or layers than the
  // slice prints, or read a height of text as "the layer height is 0".
  void viewsThatBuildSettingsRefuseWhatTheSliceRefuses_data()
  {
    QTest::addColumn<QString>("view");    // "support editing" or "layer colours"
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("setting");  // the one the message names
    for (const char* view : {"support editing", "layer colours"}) {
      QTest::addRow("%s, support angle as text", view) << view << "support angle" << "support_angle";
      QTest::addRow("%s, layer height as text", view) << view << "layer height" << "layer_height";
      QTest::addRow("%s, skin type past its list", view) << view << "skin type" << "skin_type";
      QTest::addRow("%s, support cartridge past the printer", view)
          << view << "support cartridge" << "support_cartridge_index";
    }
  }

  void viewsThatBuildSettingsRefuseWhatTheSliceRefuses()
  {
    QFETCH(QString, view);
    QFETCH(QString, damage);
    QFETCH(QString, setting);
    auto window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    window->loadModelFile(box(QStringLiteral("flat.stl"), {{0, 0, 0, 10, 10, 3}}));
    SliceProfileForCommon& common = window->document().commonProfile;
    common.support_placement.value = codeOf(SupportPlacement::Everywhere);
    const auto asText = [](auto& entry) {
      entry.value = 0;
      std::strcpy(entry.unread, "abc");
    };
    if (damage == "support angle") asText(common.support_angle);
    if (damage == "layer height") asText(common.layer_height);
    if (damage == "skin type") {
      // Whatever range a file writes beside it.
      SliceProfile& first = window->document().sliceProfiles.front();
      first.skin_type.setRange(0, 7);
      first.skin_type.value = 7;
    }
    if (damage == "support cartridge") common.support_cartridge_index.value = 5;
    commonDialog::clearShownMessages();

    const bool editing = view == "support editing";
    if (editing)
      window->form().editViewer->click();
    else
      window->form().btn_coloredLayer->manualMouseRelease();
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    const QString told = commonDialog::shownMessages().front();
    QVERIFY2(told.contains(QStringLiteral("The setting %1 ").arg(SettingLabel::named(setting.toStdString()))),
             qPrintable(told));
    QVERIFY2(told.contains(editing ? "The support editor was not opened." : "The Layer Color panel was not opened."),
             qPrintable(told));
    QVERIFY2(!told.contains("Slicing stopped"), qPrintable(told));
    QVERIFY(window->form().normalViewer->isChecked());
    QCOMPARE(checkedModeButtons(*window), 1);
    QVERIFY(!window->form().editFrame->isVisible());
    QVERIFY(!window->form().btn_coloredLayer->state);
    QVERIFY(!window->coloredLayerSwitchOn());
    const QString tag = QString(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")), "_");
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPEditingTest_refused_") + tag);

    // As the user meets it: the box shows that message whole, and the window stays as it
    // was after the box is closed.
    const tavikp::test::SeenBox seen = tavikp::test::seenInBox(
        [&] {
          if (editing)
            window->form().editViewer->click();
          else
            window->form().btn_coloredLayer->manualMouseRelease();
        },
        QStringLiteral("tavikPEditingTest_refusedBox_") + tag);
    QCOMPARE(seen.text, told);
    QVERIFY2(seen.unshown.isEmpty(), qPrintable(seen.unshown.join(QLatin1Char('\n'))));
    QVERIFY(window->form().normalViewer->isChecked());
    QVERIFY(!window->form().btn_coloredLayer->state);
  }

  // The layer height support editing asks for is the one in force, the common one laid
  // over the first cartridge's, not what the first cartridge's own record still holds.
  void supportEditingAsksTheLayerHeightInForce_data()
  {
    QTest::addColumn<double>("common");
    QTest::addColumn<double>("ownOfFirst");
    QTest::addColumn<bool>("started");
    QTest::newRow("shared 0, first's own 0.2") << 0.0 << 0.2 << false;
    QTest::newRow("shared 0.2, first's own 0") << 0.2 << 0.0 << true;
    QTest::newRow("shared 0.3, first's own 0.2") << 0.3 << 0.2 << true;
  }

  void supportEditingAsksTheLayerHeightInForce()
  {
    QFETCH(double, common);
    QFETCH(double, ownOfFirst);
    QFETCH(bool, started);
    auto window = tavikp::test::openWindow();
    window->loadModelFile(box(QStringLiteral("flat.stl"), {{0, 0, 0, 10, 10, 3}}));
    window->document().commonProfile.layer_height.value = common;
    window->document().sliceProfiles.front().layer_height.value = ownOfFirst;
    commonDialog::clearShownMessages();
    QTest::mouseClick(window->form().editViewer, Qt::LeftButton);
    QCOMPARE(window->form().editViewer->isChecked(), started);
    const QString told = QCoreApplication::translate("Viewer", "ViewerMsg_zeroLayerHeight");
    QCOMPARE(commonDialog::shownMessages().contains(told), !started);
    // The edit plane's layers are those of the height in force.
    if (started) QCOMPARE(window->slicingPipeline().configs.front().layerThickness, qRound(common * 1000));
  }

  // The same button closes its panel; another kind replaces it; a resize closes it.
  void floatingPanels()
  {
    auto window = tavikp::test::openWindow();
    loadModels(*window, 1);
    window->form().viewer->selectVolume(0);
    window->form().scale->click();
    QVERIFY(qobject_cast<ScaleDialog*>(window->floatingPanel()));
    window->form().scale->click();
    QVERIFY(!window->floatingPanel());
    window->form().scale->click();
    QPointer<IconDialog> scale = window->floatingPanel();
    window->form().move->click();
    QVERIFY(!scale);
    auto* move = qobject_cast<MoveDialog*>(window->floatingPanel());
    QVERIFY(move);
    const QPoint button = window->form().move->mapToGlobal(QPoint(0, 0));
    QCOMPARE(move->pos(), QPoint(button.x() - move->width() - 10, button.y()));
    QCOMPARE(window->findChildren<IconDialog*>().size(), 1);
    window->resize(1200, 1000);
    QVERIFY(!window->floatingPanel());
    QCoreApplication::processEvents();
    QVERIFY(window->findChildren<IconDialog*>().isEmpty());
  }

  // Deleting a multi-selection removes those models, highest first.
  void deletingAMultiSelection()
  {
    auto window = tavikp::test::openWindow();
    loadModels(*window, 5);
    QCOMPARE(heights(*window), (std::vector<double>{2, 3, 4, 5, 6}));
    window->form().viewer->multiSelection = {1, 3, 4};
    window->DeleteVolume(1);
    QCOMPARE(heights(*window), (std::vector<double>{2, 4}));
    QVERIFY(window->form().viewer->vboPath.layers.empty());
  }

  // Merging {5, 2, 7} of eight models leaves the merged model at index 4.
  void mergingKeepsTheMergedModelsIndex()
  {
    auto window = tavikp::test::openWindow();
    loadModels(*window, 8);
    window->form().viewer->multiSelection = {5, 2, 7};
    window->MergingSelectedObjects();
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 6);
    QCOMPARE(window->form().viewer->selectedVolume, 4);
    const Volume* merged = window->document().dataStorage.getVolume(4);
    QCOMPARE(int(merged->faces.size()), 36);
    QCOMPARE(int(merged->parts.size()), 3);
  }

  // An STL of three separate boxes splits into three models.
  void splittingShells()
  {
    auto window = tavikp::test::openWindow();
    window->loadModelFile(
        box(QStringLiteral("three.stl"), {{0, 0, 0, 4, 4, 4}, {10, 0, 0, 4, 4, 4}, {20, 0, 0, 4, 4, 4}}));
    window->form().viewer->selectVolume(0);
    window->SplitSelectedObject();
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 3);
    for (const Volume& v : window->document().dataStorage.volumes) QCOMPARE(int(v.faces.size()), 12);
  }

  // Three copies are added and placed without overlapping.
  void copiesDoNotOverlap()
  {
    auto window = tavikp::test::openWindow();
    loadModels(*window, 1);
    window->form().viewer->selectVolume(0);
    window->MultiplySelectedObject(3);
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 4);
    QCOMPARE(window->form().viewer->selectedVolume, 0);
    std::vector<std::pair<QVector3D, QVector3D>> boxes;
    for (const Volume& v : window->document().dataStorage.volumes)
      boxes.emplace_back(v.vbo.calc_min_real(), v.vbo.calc_max_real());
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const bool apart = boxes[a].second.x() <= boxes[b].first.x() || boxes[b].second.x() <= boxes[a].first.x() ||
                           boxes[a].second.y() <= boxes[b].first.y() || boxes[b].second.y() <= boxes[a].first.y();
        QVERIFY2(apart, qPrintable(QString("models %1 and %2 overlap").arg(a).arg(b)));
      }
  }

  // Reset all brings every model back to its loaded scale.
  void resetAllRestoresScale()
  {
    auto window = tavikp::test::openWindow();
    loadModels(*window, 2);
    for (Volume& v : window->document().dataStorage.volumes) v.vbo.setScale(2, 2, 2);
    window->ReloadVolume_All();
    for (Volume& v : window->document().dataStorage.volumes) QCOMPARE(v.vbo.scaleFactor, QVector3D(1, 1, 1));
  }
};

TAVIKP_REGISTER_TEST(tavikPEditingTest);
#include "tavikPEditingTest.moc"
