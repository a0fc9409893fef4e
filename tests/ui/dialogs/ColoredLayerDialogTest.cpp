#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/PanelFixtures.h"

#include "common/commonDialog.h"
#include "profile/CartridgeInfo.h"
#include "profile/SettingLabel.h"
#include "ui/dialogs/ColoredLayerDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

#include <cstring>

using Schedule = std::vector<std::pair<int, int>>;  // (layerNr, cartIdx) per entry
Q_DECLARE_METATYPE(Schedule)

namespace {

constexpr double kLayerHeight = 0.1;  // mm, so that a model of h mm has 10 h layers

Schedule schedule(const std::vector<ColoredLayer>& list)
{
  Schedule out;
  for (const ColoredLayer& entry : list) out.emplace_back(entry.layerNr, entry.cartIdx);
  return out;
}

std::vector<ColoredLayer> layers(const Schedule& entries)
{
  std::vector<ColoredLayer> out;
  for (const auto& entry : entries) out.emplace_back(entry.first, entry.second);
  return out;
}

QString text(const Schedule& entries)
{
  QStringList parts;
  for (const auto& entry : entries) parts << QString("(%1,%2)").arg(entry.first).arg(entry.second);
  return parts.join(' ');
}

// A window on the printer with one box of the given number of layers in the middle of
// the bed and a panel over it, not yet prepared.
struct Rig {
  PanelHost host;
  QPointer<ColoredLayerDialog> panel;
  bool loaded = false;

  Rig(const QString& printer, int layerCount, double layerHeight = kLayerHeight)
  {
    loaded = host.loadPrinter(printer);
    for (SliceProfile& profile : host.job.sliceProfiles) profile.layer_height.value = layerHeight;
    host.job.commonProfile.layer_height.value = layerHeight;
    // Half a micrometre more, so that rounding of the placement cannot lose the top layer.
    host.addBox(host.viewer.bedWidth / 2, host.viewer.bedDepth / 2, 20, 20, layerCount * kLayerHeight + 0.0005);
    host.job.coloredLayerList = {ColoredLayer(-10, 0), ColoredLayer(10000, 0)};
    host.colouredLayers = true;
    host.show();
    panel = new ColoredLayerDialog(&host, &host, &host);
  }
  ~Rig() { delete panel.data(); }

  QTableWidget* table() const { return panel->findChild<QTableWidget*>("tableWidget_layer_view"); }
  QSlider* slider() const { return panel->findChild<QSlider*>("verticalSlider_layer_height"); }
  QComboBox* combo(int row) const { return qobject_cast<QComboBox*>(table()->cellWidget(row, 1)); }
  // Each row as "layer:choice".
  QStringList rows() const
  {
    QStringList out;
    for (int row = 0; row < table()->rowCount(); ++row)
      out << table()->item(row, 0)->text() + ":" + (combo(row) ? combo(row)->currentText() : QString("?"));
    return out;
  }
  Schedule list() const { return schedule(host.job.coloredLayerList); }
  // The combo "row" properties, which must name their rows.
  bool rowPropertiesMatch() const
  {
    for (int row = 0; row < table()->rowCount(); ++row)
      if (!combo(row) || combo(row)->property("row").toInt() != row) return false;
    return true;
  }
  int rowOf(int layer) const
  {
    for (int row = 0; row < table()->rowCount(); ++row)
      if (table()->item(row, 0)->text().toInt() == layer) return row;
    return -1;
  }
};

}  // namespace

class ColoredLayerDialogTest : public QObject {
  Q_OBJECT

private slots:
  void init()
  {
    commonDialog::setNonInteractive(true);
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    commonDialog::clearShownMessages();
  }
  void cleanup() { commonDialog::setNonInteractive(false); }

  // Opening fills the table from the list and mends the list for the printer: one
  // cartridge makes every inner entry a pause, several turn pauses into cartridge 0.
  // Entries at or above the top layer show as the End row once.
  void opensOnTheList_data()
  {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("layerCount");
    QTest::addColumn<Schedule>("before");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<Schedule>("after");

    const Schedule reset{{-10, 0}, {10000, 0}};
    QTest::newRow("reset list, one cartridge")
        << "TP-100" << 100 << reset << QStringList{"0:Start", "100:End"} << reset;
    QTest::newRow("reset list, two cartridges")
        << "TP-200" << 100 << reset << QStringList{"0:Cartridge 1", "100:End"} << reset;
    QTest::newRow("one cartridge makes pauses") << "TP-100" << 100 << Schedule{{-10, 0}, {20, 1}, {40, -1}, {10000, 0}}
                                                << QStringList{"0:Start", "20:Pause", "40:Pause", "100:End"}
                                                << Schedule{{-10, 0}, {20, -1}, {40, -1}, {10000, 0}};
    QTest::newRow("two cartridges drop pauses")
        << "TP-200" << 100 << Schedule{{-10, 1}, {20, -1}, {40, 0}, {10000, 0}}
        << QStringList{"0:Cartridge 2", "20:Cartridge 1", "40:Cartridge 1", "100:End"}
        << Schedule{{-10, 1}, {20, 0}, {40, 0}, {10000, 0}};
    QTest::newRow("entries above the top")
        << "TP-200" << 50 << Schedule{{-10, 0}, {30, 1}, {70, 1}, {10000, 0}}
        << QStringList{"0:Cartridge 1", "30:Cartridge 2", "50:End"} << Schedule{{-10, 0}, {30, 1}, {70, 1}, {10000, 0}};
    QTest::newRow("odd layer count") << "TP-100" << 7 << reset << QStringList{"0:Start", "7:End"} << reset;
  }
  void opensOnTheList()
  {
    QFETCH(QString, printer);
    QFETCH(int, layerCount);
    QFETCH(Schedule, before);
    QFETCH(QStringList, rows);
    QFETCH(Schedule, after);

    Rig rig(printer, layerCount);
    QVERIFY(rig.loaded);
    rig.host.job.coloredLayerList = layers(before);
    QVERIFY(rig.panel->setInitValue());
    QCOMPARE(rig.panel->layerCount(), layerCount);
    QCOMPARE(rig.rows(), rows);
    QCOMPARE(text(rig.list()), text(after));
    QVERIFY(rig.rowPropertiesMatch());
    QCOMPARE(rig.slider()->maximum(), layerCount);
    QCOMPARE(rig.slider()->value(), layerCount / 2);
    QCOMPARE(rig.panel->findChild<QSpinBox*>("spinBox_current_layer")->value(), layerCount / 2);
    QCOMPARE(rig.panel->findChild<QLabel*>("label_max_layer")->text(), QString::number(layerCount));
    QCOMPARE(rig.host.viewer.layerNr, layerCount / 2);
  }

  // Equal Distribution cuts the layers into k bands as equal as whole layers allow; the
  // boundaries alternate cartridges 1, 0, ... or are pauses on one cartridge.
  void equalDistribution_data()
  {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("layerCount");
    QTest::addColumn<int>("bands");
    QTest::addColumn<Schedule>("expected");

    QTest::newRow("100 layers, 2 bands") << "TP-200" << 100 << 2 << Schedule{{-10, 0}, {50, 1}, {10000, 0}};
    QTest::newRow("100 layers, 3 bands") << "TP-200" << 100 << 3 << Schedule{{-10, 0}, {33, 1}, {67, 0}, {10000, 0}};
    QTest::newRow("100 layers, 3 bands, one cartridge")
        << "TP-100" << 100 << 3 << Schedule{{-10, 0}, {33, -1}, {67, -1}, {10000, 0}};
    QTest::newRow("10 layers, 4 bands, one cartridge")
        << "TP-100" << 10 << 4 << Schedule{{-10, 0}, {3, -1}, {5, -1}, {8, -1}, {10000, 0}};
    QTest::newRow("10 layers, 5 bands") << "TP-200" << 10 << 5
                                        << Schedule{{-10, 0}, {2, 1}, {4, 0}, {6, 1}, {8, 0}, {10000, 0}};
  }
  void equalDistribution()
  {
    QFETCH(QString, printer);
    QFETCH(int, layerCount);
    QFETCH(int, bands);
    QFETCH(Schedule, expected);

    Rig rig(printer, layerCount);
    QVERIFY(rig.panel->setInitValue());
    rig.panel->findChild<QSpinBox*>("spinBox_equalize_num")->setValue(bands);
    rig.panel->findChild<QPushButton*>("pushButton_equalize")->click();
    QCOMPARE(text(rig.list()), text(expected));
    QCOMPARE(rig.table()->rowCount(), int(expected.size()));
    QVERIFY(rig.rowPropertiesMatch());
    QVERIFY(commonDialog::shownMessages().isEmpty());
  }

  // Over a list that holds changes, Equal Distribution asks first: No keeps the list,
  // Yes replaces it.
  void equalDistributionOverChangesAsks_data()
  {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the list") << false;
    QTest::newRow("Yes replaces it") << true;
  }
  void equalDistributionOverChangesAsks()
  {
    QFETCH(bool, yes);
    Rig rig("TP-200", 100);
    const Schedule before{{-10, 0}, {20, 1}, {10000, 0}};
    rig.host.job.coloredLayerList = layers(before);
    QVERIFY(rig.panel->setInitValue());
    commonDialog::setNonInteractiveAnswer(yes ? commonDialog::Answer::Yes : commonDialog::Answer::No);
    rig.panel->findChild<QPushButton*>("pushButton_equalize")->click();
    QCOMPARE(commonDialog::shownMessages(), QStringList{"ColoredLayer_resetMessage"});
    QCOMPARE(text(rig.list()), text(yes ? Schedule{{-10, 0}, {50, 1}, {10000, 0}} : before));
    QCOMPARE(rig.table()->rowCount(), 3);
  }

  // Add puts an entry at the slider's layer in its sorted place; the Start and End
  // layers and a layer already listed add nothing.
  void addAtTheSliderLayer_data()
  {
    QTest::addColumn<int>("layer");
    QTest::addColumn<Schedule>("expected");
    const Schedule start{{-10, 0}, {40, 1}, {10000, 0}};
    QTest::newRow("between") << 25 << Schedule{{-10, 0}, {25, 0}, {40, 1}, {10000, 0}};
    QTest::newRow("above an entry") << 70 << Schedule{{-10, 0}, {40, 1}, {70, 0}, {10000, 0}};
    QTest::newRow("at the start") << 0 << start;
    QTest::newRow("at the top") << 100 << start;
    QTest::newRow("at a listed layer") << 40 << start;
  }
  void addAtTheSliderLayer()
  {
    QFETCH(int, layer);
    QFETCH(Schedule, expected);
    Rig rig("TP-200", 100);
    rig.host.job.coloredLayerList = layers({{-10, 0}, {40, 1}, {10000, 0}});
    QVERIFY(rig.panel->setInitValue());
    rig.slider()->setValue(layer);
    rig.panel->findChild<QPushButton*>("pushButton_add")->click();
    QCOMPARE(text(rig.list()), text(expected));
    QCOMPARE(rig.table()->rowCount(), int(expected.size()));
    QVERIFY(rig.rowPropertiesMatch());
  }

  // Editing a layer cell moves only that entry, keeping its cartridge; a layer out of
  // range is put back silently, one that another row shows with a message.
  void editALayer_data()
  {
    QTest::addColumn<int>("edited");  // layer of the edited row
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("alsoSelected");  // layer of another selected row, or -1
    QTest::addColumn<Schedule>("expected");
    QTest::addColumn<QStringList>("messages");

    const Schedule start{{-10, 0}, {20, 1}, {40, 0}, {60, 1}, {10000, 0}};
    QTest::newRow("moves past others") << 20 << "70" << -1 << Schedule{{-10, 0}, {40, 0}, {60, 1}, {70, 1}, {10000, 0}}
                                       << QStringList{};
    QTest::newRow("only the edited row goes")
        << 40 << "10" << 60 << Schedule{{-10, 0}, {10, 0}, {20, 1}, {60, 1}, {10000, 0}} << QStringList{};
    QTest::newRow("overlap") << 20 << "60" << -1 << start << QStringList{"msg_overlaped_value"};
    QTest::newRow("zero") << 20 << "0" << -1 << start << QStringList{};
    QTest::newRow("above the top") << 20 << "101" << -1 << start << QStringList{};
    QTest::newRow("not a number") << 20 << "abc" << -1 << start << QStringList{};
  }
  void editALayer()
  {
    QFETCH(int, edited);
    QFETCH(QString, typed);
    QFETCH(int, alsoSelected);
    QFETCH(Schedule, expected);
    QFETCH(QStringList, messages);

    Rig rig("TP-200", 100);
    rig.host.job.coloredLayerList = layers({{-10, 0}, {20, 1}, {40, 0}, {60, 1}, {10000, 0}});
    QVERIFY(rig.panel->setInitValue());
    QTableWidget* table = rig.table();
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    if (alsoSelected >= 0) table->item(rig.rowOf(alsoSelected), 0)->setSelected(true);
    QTableWidgetItem* item = table->item(rig.rowOf(edited), 0);
    item->setSelected(true);
    item->setText(typed);

    QCOMPARE(text(rig.list()), text(expected));
    QCOMPARE(commonDialog::shownMessages(), messages);
    QCOMPARE(table->rowCount(), int(expected.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
      const int shown = table->item(row, 0)->text().toInt();
      const int listed = expected[std::size_t(row)].first;
      QCOMPARE(shown, listed < 0 ? 0 : std::min(listed, 100));
    }
    QVERIFY(rig.rowPropertiesMatch());
  }

  void deleteRemovesSelectedInnerRowsOnly()
  {
    Rig rig("TP-200", 100);
    rig.host.job.coloredLayerList = layers({{-10, 0}, {20, 1}, {40, 0}, {60, 1}, {10000, 0}});
    QVERIFY(rig.panel->setInitValue());
    QTableWidget* table = rig.table();
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int layer : {0, 20, 60, 100}) table->item(rig.rowOf(layer), 0)->setSelected(true);
    table->item(rig.rowOf(40), 1)->setSelected(true);  // a cartridge cell counts for nothing
    rig.panel->findChild<QPushButton*>("pushButton_delete")->click();
    QCOMPARE(text(rig.list()), text(Schedule{{-10, 0}, {40, 0}, {10000, 0}}));
    QCOMPARE(rig.rows(), (QStringList{"0:Cartridge 1", "40:Cartridge 1", "100:End"}));
    QVERIFY(rig.rowPropertiesMatch());

    // A cartridge choice after the deletion reaches the entry of its own row.
    rig.combo(1)->setCurrentIndex(1);
    QCOMPARE(text(rig.list()), text(Schedule{{-10, 0}, {40, 1}, {10000, 0}}));
    QCOMPARE(rig.table()->item(1, 1)->text(), QString("1"));
  }

  void resetLeavesStartAndEnd()
  {
    Rig rig("TP-100", 60);
    rig.host.job.coloredLayerList = layers({{-10, 0}, {20, -1}, {40, -1}, {10000, 0}});
    QVERIFY(rig.panel->setInitValue());
    rig.slider()->setValue(5);
    rig.panel->findChild<QPushButton*>("pushButton_reset")->click();
    QCOMPARE(text(rig.list()), text(Schedule{{-10, 0}, {10000, 0}}));
    QCOMPARE(rig.rows(), (QStringList{"0:Start", "60:End"}));
    QCOMPARE(rig.slider()->value(), 30);
  }

  // The slider, the current-layer box, a clicked layer cell and the view's layer follow
  // each other.
  void sliderBoxAndViewFollowEachOther()
  {
    Rig rig("TP-100", 80);
    rig.host.job.coloredLayerList = layers({{-10, 0}, {25, -1}, {10000, 0}});
    QVERIFY(rig.panel->setInitValue());
    auto* box = rig.panel->findChild<QSpinBox*>("spinBox_current_layer");
    box->setValue(12);
    QCOMPARE(rig.slider()->value(), 12);
    QCOMPARE(rig.host.viewer.layerNr, 12);
    rig.slider()->setValue(70);
    QCOMPARE(box->value(), 70);
    QTableWidgetItem* cell = rig.table()->item(1, 0);
    QTest::mouseClick(rig.table()->viewport(), Qt::LeftButton, {}, rig.table()->visualItemRect(cell).center());
    QCOMPARE(rig.slider()->value(), 25);
    QCOMPARE(rig.host.viewer.layerNr, 25);
  }

  // Without a layer height there are no layers: the panel refuses with a message
  // instead of dividing by zero. An empty scene is refused too.
  void refusesWhatItCannotShow_data()
  {
    QTest::addColumn<double>("layerHeight");
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("layer height 0") << 0.0 << true << QStringList{"ColoredLayer_zeroLayerHeight"};
    QTest::newRow("no model") << kLayerHeight << false << QStringList{};
  }
  void refusesWhatItCannotShow()
  {
    QFETCH(double, layerHeight);
    QFETCH(bool, withModel);
    QFETCH(QStringList, messages);
    Rig rig("TP-100", 50, layerHeight);
    if (!withModel) rig.host.job.dataStorage.volumes.clear();
    rig.host.job.coloredLayerList = layers({{-10, 0}, {20, -1}, {10000, 0}});
    QVERIFY(!rig.panel->setInitValue());
    QCOMPARE(commonDialog::shownMessages(), messages);
    QCOMPARE(rig.table()->rowCount(), 0);
    QCOMPARE(text(rig.list()), text(Schedule{{-10, 0}, {20, -1}, {10000, 0}}));
  }

  // A value the slice would refuse is refused here too, by name, saying that the panel
  // was not opened, not that a slice stopped: the panel shows the layers of the settings
  // the slice takes. A layer height written as text is named, not read as a height of 0.
  void refusesWhatTheSliceRefuses_data()
  {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("setting");
    QTest::newRow("layer height as text") << "layer height" << "layer_height";
    QTest::newRow("skin type past its list") << "skin type" << "skin_type";
    QTest::newRow("infill pattern negative") << "infill pattern" << "infill_pattern";
  }
  void refusesWhatTheSliceRefuses()
  {
    QFETCH(QString, damage);
    QFETCH(QString, setting);
    Rig rig("TP-200", 50);
    SliceProfile& first = rig.host.job.sliceProfiles.front();
    if (damage == "layer height") {
      rig.host.job.commonProfile.layer_height.value = 0;
      std::strcpy(rig.host.job.commonProfile.layer_height.unread, "abc");
    }
    if (damage == "skin type") first.skin_type.value = 2;
    if (damage == "infill pattern") first.infill_pattern.value = -5;
    rig.host.job.coloredLayerList = layers({{-10, 0}, {20, 1}, {10000, 0}});
    QVERIFY(!rig.panel->setInitValue());
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    const QString told = commonDialog::shownMessages().front();
    QVERIFY2(told.contains(QStringLiteral("The setting %1 ").arg(SettingLabel::named(setting.toStdString()))),
             qPrintable(told));
    QVERIFY2(told.contains("The Layer Color panel was not opened."), qPrintable(told));
    QVERIFY2(!told.contains("Slicing stopped"), qPrintable(told));
    QCOMPARE(rig.table()->rowCount(), 0);
    QCOMPARE(text(rig.list()), text(Schedule{{-10, 0}, {20, 1}, {10000, 0}}));
  }

  // The panel hangs under the cartridge button, right edges aligned, 70 pixels shorter
  // than the window, but never shorter than its controls need.
  void placementUnderTheCartridgeButton_data()
  {
    QTest::addColumn<int>("windowHeight");
    QTest::newRow("tall window") << 900;
    QTest::newRow("short window") << 40;
  }
  void placementUnderTheCartridgeButton()
  {
    QFETCH(int, windowHeight);
    Rig rig("TP-200", 100);
    rig.host.resize(1000, windowHeight);
    QVERIFY(rig.panel->setInitValue());
    const QPushButton& button = rig.host.cartridge;
    const QPoint corner = button.mapToGlobal(QPoint(0, 0));
    QCOMPARE(rig.panel->pos(), corner + QPoint(button.width() - rig.panel->width(), button.height() - 1));
    QVERIFY(rig.panel->height() > 0);
    QCOMPARE(rig.panel->height(), std::max(windowHeight - 70, rig.panel->minimumSizeHint().height()));
    QCOMPARE(rig.panel->width(), 263);
  }

  void screenshotOverAModel()
  {
    Rig rig("TP-200", 100);
    rig.host.job.coloredLayerList = layers({{-10, 0}, {30, 1}, {10000, 0}});
    QVERIFY(rig.panel->setInitValue());
    rig.panel->findChild<QSpinBox*>("spinBox_equalize_num")->setValue(2);
    rig.slider()->setValue(60);
    rig.panel->findChild<QPushButton*>("pushButton_add")->click();
    rig.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.panel.data()));
    panelfixtures::saveOverModel(rig.host, *rig.panel, "ColoredLayerDialogTest_overModel");
    QCOMPARE(rig.rows(), (QStringList{"0:Cartridge 1", "30:Cartridge 2", "60:Cartridge 1", "100:End"}));
  }
};

TAVIKP_REGISTER_TEST(ColoredLayerDialogTest);
#include "ColoredLayerDialogTest.moc"
