#include "tests/ui/profiles/PanelFixtures.h"

#include "profile/ProfileCheck.h"
#include "ui/profiles/CustomDoubleSpinBox.h"
#include "ui/profiles/CustomSpinBox.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The file's lines with the value alone, as an older or hand-written file gives them, or
// with the range `range` in place of theirs (" 0 0", which this program once wrote for
// values without a range): the editors must then offer what the slice's limits allow.
QString withoutRanges(const QString& path, const QString& folder, const QByteArray& range = QByteArray())
{
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return QString();
  QByteArray text;
  for (const QByteArray& line : in.readAll().split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    const bool ranged = words.size() == 4 && !words[0].startsWith("profile_name");
    text += (ranged ? words[0] + ' ' + words[1] + range : line) + '\n';
  }
  const QString stripped = folder + "/without-ranges.ini";
  QFile out(stripped);
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) return QString();
  return stripped;
}

std::unique_ptr<panels::OpenPanels> openPanels(const QString& model, const QString& file, bool ranges,
                                               const QString& scratch, const QByteArray& range = QByteArray())
{
  if (!panels::useModel(model)) return nullptr;
  QString path = panels::profileFolder() + '/' + model + '/' + file;
  if (!ranges) path = withoutRanges(path, scratch, range);
  SliceProfile profile;
  if (!profile.SetProfileDataDefault2(path.toUtf8().constData())) return nullptr;
  return panels::openPanels(profile);
}

// Every number editor of the panel.
std::vector<QAbstractSpinBox*> numberEditors(QWidget* panel)
{
  std::vector<QAbstractSpinBox*> editors;
  for (auto* box : panel->findChildren<CustomDoubleSpinBox*>()) editors.push_back(box);
  for (auto* box : panel->findChildren<CustomSpinBox*>()) editors.push_back(box);
  return editors;
}

double valueOf(QAbstractSpinBox* editor)
{
  if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) return box->value();
  return static_cast<QSpinBox*>(editor)->value();
}

void setValue(QAbstractSpinBox* editor, double value)
{
  if (auto* box = qobject_cast<QDoubleSpinBox*>(editor))
    box->setValue(value);
  else
    static_cast<QSpinBox*>(editor)->setValue(int(value));
}

// The lowest or highest value the editor offers; a value the profile holds beyond it is
// shown but not offered.
double boundOf(QAbstractSpinBox* editor, bool highest)
{
  if (auto* box = qobject_cast<CustomDoubleSpinBox*>(editor))
    return highest ? box->offeredMaximum() : box->offeredMinimum();
  auto* box = static_cast<CustomSpinBox*>(editor);
  return highest ? box->offeredMaximum() : box->offeredMinimum();
}

}  // namespace

// No value a settings panel offers is refused by the slice: for every shipped printer model
// and preset, every number editor at its lowest and at its highest value gives settings
// that pass the slice's checks, every cartridge of the model printing.
class OfferedValuesSliceTest : public QObject {
  Q_OBJECT

private slots:
  void init() { globals = std::make_unique<panels::GlobalsGuard>(); }
  void cleanup() { globals.reset(); }

  void everyOfferedValueSlices_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ranges");   // false: the file's values without their ranges
    QTest::addColumn<QString>("unit");  // of the temperatures shown
    const QDir root(panels::profileFolder());
    int rows = 0;
    for (const QString& model : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      for (const QString& file : QDir(root.filePath(model)).entryList({"profile_setting_*.ini"}, QDir::Files)) {
        QTest::newRow(qPrintable(model + ' ' + file)) << model << file << true << "C";
        QTest::newRow(qPrintable(model + ' ' + file + " without ranges")) << model << file << false << "C";
        ++rows;
        if (!file.startsWith("profile_setting_value_")) continue;
        QTest::newRow(qPrintable(model + ' ' + file + " in Fahrenheit")) << model << file << true << "F";
        QTest::newRow(qPrintable(model + ' ' + file + " without ranges in Fahrenheit"))
            << model << file << false << "F";
      }
    }
    QVERIFY(rows >= 30);
  }

  void everyOfferedValueSlices()
  {
    QFETCH(QString, model);
    QFETCH(QString, file);
    QFETCH(bool, ranges);
    QFETCH(QString, unit);
    Profile::params[0] = unit;
    QTemporaryDir scratch;
    const auto open = openPanels(model, file, ranges, scratch.path());
    QVERIFY(open);
    const std::vector<bool> used(open->work.size(), true);
    // A cool nozzle prints poorly but harms nothing: the limits take none of the shipped
    // range of the print temperature.
    if (ranges && unit == "C") {
      const auto* temperature = open->cartridge->findChild<QDoubleSpinBox*>("doubleSpinBox_print_temperature");
      QVERIFY(temperature);
      QCOMPARE(temperature->minimum(), open->work.front().print_temperature.min);
      QCOMPARE(temperature->maximum(), open->work.front().print_temperature.max);
    }
    int edited = 0;
    for (QWidget* panel : {static_cast<QWidget*>(open->cartridge.get()), static_cast<QWidget*>(open->shared.get())}) {
      for (QAbstractSpinBox* editor : numberEditors(panel)) {
        for (const bool highest : {false, true}) {
          std::vector<SliceProfile> profiles = open->work;
          SliceProfileForCommon common = open->workCommon;
          const double shown = valueOf(editor);
          setValue(editor, boundOf(editor, highest));
          const QString offered = editor->text();
          // As the dialogs apply an edit: the cartridge's own values, its support and
          // adhesion values, the shared values taken from it, then the shared editors.
          open->cartridge->saveProfileValue(&profiles.front());
          open->shared->saveProfileSupportValue(&profiles.front());
          open->shared->saveProfileAdhesionValue(&profiles.front());
          for (std::size_t i = 1; i < profiles.size(); ++i) profiles[i] = profiles.front();
          common.GetCommonProfileFromSliceProfile(&profiles.front());
          open->cartridge->saveProfileCommonValue(&common);
          setValue(editor, shown);
          ProfileCheck::Fault fault;
          QVERIFY2(ProfileCheck::checkSlice(profiles, common, Profile::machineProfile, used, &fault),
                   qPrintable(editor->objectName() + " at " + offered + ": " + fault.message()));
          ++edited;
        }
      }
    }
    QVERIFY(edited >= 100);
  }

  // An editor of an entry without a range (none on its line, or the 0 to 0 of older saves)
  // offers every value the slice takes for its setting, in the unit shown, whatever bounds
  // its form or an earlier profile gave it; an edited value goes back without a range, so
  // the file refuses nothing more than the slice does.
  void entryWithoutRangeOffersTheSlicesLimits_data()
  {
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<QString>("unit");
    for (const char* unit : {"C", "F"}) {
      QTest::newRow(qPrintable(QString("no range, ") + unit)) << QByteArray() << QString(unit);
      QTest::newRow(qPrintable(QString("0 0, ") + unit)) << QByteArray(" 0 0") << QString(unit);
    }
  }

  void entryWithoutRangeOffersTheSlicesLimits()
  {
    QFETCH(QByteArray, range);
    QFETCH(QString, unit);
    Profile::params[0] = unit;
    const bool fahrenheit = unit == "F";
    const auto shown = [fahrenheit](double celsius) { return fahrenheit ? celsius * 9 / 5 + 32 : celsius; };
    QTemporaryDir scratch;
    const auto open = openPanels("TP-200", "profile_setting_value_PLA.ini", false, scratch.path(), range);
    QVERIFY(open);
    QVERIFY(!open->work.front().operating_standby_temperature.hasRange());
    ProfileSettingWidget& cartridge = *open->cartridge;
    ProfileSettingWidgetCommon& shared = *open->shared;
    const auto number = [](QWidget& panel, const char* name) { return panel.findChild<CustomDoubleSpinBox*>(name); };
    auto* standby = number(cartridge, "doubleSpinBox_operating_standby_temperature");
    auto* bed = number(cartridge, "doubleSpinBox_print_bed_temperature");
    auto* printSpeed = number(cartridge, "doubleSpinBox_print_speed");
    auto* travelSpeed = number(cartridge, "doubleSpinBox_travel_speed");
    auto* brim = shared.findChild<CustomSpinBox*>("spinBox_brim_line_count");
    QVERIFY(standby && bed && printSpeed && travelSpeed && brim);

    // The limits of ProfileCheck: no hot end past 400 °C, no bed past 150 °C, no printer
    // faster than 1000 mm/s, no more than 1000 brim lines.
    QCOMPARE(standby->offeredMinimum(), shown(0));
    QCOMPARE(standby->offeredMaximum(), shown(400));
    QCOMPARE(standby->maximum(), shown(400));
    QCOMPARE(bed->offeredMaximum(), shown(150));
    QCOMPARE(printSpeed->offeredMinimum(), 1.0);
    QCOMPARE(printSpeed->offeredMaximum(), 1000.0);
    QCOMPARE(travelSpeed->offeredMaximum(), 1000.0);
    QCOMPARE(brim->offeredMaximum(), 1000);

    // Edits as a user makes them: the standby raised to 200 °C, the bed to 110 °C, print
    // speed and brim lines beyond the form's 99.99 and 99.
    standby->setValue(shown(200));
    bed->setValue(shown(110));
    printSpeed->setValue(150);
    brim->setValue(150);
    QCOMPARE(standby->value(), shown(200));
    QCOMPARE(printSpeed->value(), 150.0);
    QCOMPARE(brim->value(), 150);
    SliceProfile profile = open->work.front();
    cartridge.saveProfileValue(&profile);
    shared.saveProfileAdhesionValue(&profile);
    SliceProfileForCommon common = open->workCommon;
    cartridge.saveProfileCommonValue(&common);
    QCOMPARE(profile.operating_standby_temperature.value, 200.0);
    QCOMPARE(common.print_bed_temperature.value, 110.0);
    QCOMPARE(profile.printer_speed.value, 150.0);
    QCOMPARE(profile.brim_line_count.value, 150);
    if (fahrenheit && !range.isEmpty()) {
      // For a person to look at: the editors of the widest offers keep the panels' layout.
      auto* tabs = cartridge.findChild<QTabWidget*>("tabWidget_commonProfile");
      QVERIFY(tabs);
      tabs->setCurrentIndex(4);
      cartridge.resize(900, 700);
      cartridge.show();
      QVERIFY(QTest::qWaitForWindowExposed(&cartridge));
      QVERIFY(!tavikp::test::saveScreenshot(cartridge, "OfferedValuesSliceTest_withoutRange_multi").isEmpty());
      auto* sharedTabs = shared.findChild<QTabWidget*>("tabWidget");
      QVERIFY(sharedTabs);
      sharedTabs->setCurrentIndex(1);
      shared.resize(500, 900);
      shared.show();
      QVERIFY(QTest::qWaitForWindowExposed(&shared));
      QVERIFY(!tavikp::test::saveScreenshot(shared, "OfferedValuesSliceTest_withoutRange_shared").isEmpty());
    }

    // Saved without a range, and so read back: nothing but the limits bounds them.
    QTemporaryDir out;
    const QString cartridgeFile = out.filePath("cartridge.ini");
    const QString commonFile = out.filePath("common.ini");
    profile.SaveSliceProfile(cartridgeFile.toUtf8().constData());
    common.SaveSliceProfile(commonFile.toUtf8().constData());
    QFile saved(cartridgeFile);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QFile savedCommon(commonFile);
    QVERIFY(savedCommon.open(QIODevice::ReadOnly));
    const QByteArray commonText = savedCommon.readAll();
    for (const QByteArray& line : {QByteArray("operating_standby_temperature(C): 200\n"),
                                   QByteArray("printer_speed(mm/s): 150\n"), QByteArray("brim_line_count: 150\n")})
      QVERIFY2(text.contains("\n" + line), line.constData());
    QVERIFY2(commonText.contains("\nprint_bed_temperature(C): 110\n"), commonText.constData());
    SliceProfile readBack = open->work.front();
    QVERIFY(readBack.SetProfileDataDefault2(cartridgeFile.toUtf8().constData()));
    for (const ProfileDataD* entry : {&readBack.operating_standby_temperature, &readBack.printer_speed})
      QVERIFY(!entry->hasRange());
    QVERIFY(!readBack.brim_line_count.hasRange());
    QVERIFY(!common.print_bed_temperature.hasRange());
    std::vector<SliceProfile> profiles(open->work.size(), profile);
    ProfileCheck::Fault fault;
    QVERIFY2(ProfileCheck::checkSlice(profiles, common, Profile::machineProfile,
                                      std::vector<bool>(profiles.size(), true), &fault),
             qPrintable(fault.message()));
  }

  // The window marks no editor of a setting that its printer model never uses: on a model
  // of one cartridge the standby temperatures and the wipe tower, whose tabs it keeps
  // disabled, refuse nothing; on a model of two the same values are marked.
  void settingsTheModelNeverUsesAreNotMarked_data()
  {
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("marked");
    QTest::newRow("one cartridge") << "TP-100" << false;
    QTest::newRow("two cartridges") << "TP-200" << true;
  }

  void settingsTheModelNeverUsesAreNotMarked()
  {
    QFETCH(QString, model);
    QFETCH(bool, marked);
    QVERIFY(panels::useModel(model));
    SliceProfile profile = panels::factoryProfile(model, "PLA");
    profile.operating_standby_temperature = {0, 500, 420, nullptr, true};
    profile.initial_standby_temperature = {0, 500, 450, nullptr, true};
    profile.wipe_tower_fill_density = {0, 200, 150, nullptr, true};
    profile.print_temperature = {0, 500, 420, nullptr, true};
    const auto open = panels::openPanels(profile);
    QVERIFY(open);
    const bool standby = open->cartridge->findChild<QWidget*>("gridGroupBox")->isEnabled();
    QCOMPARE(standby, marked);
    for (const char* name : {"doubleSpinBox_operating_standby_temperature", "doubleSpinBox_initial_standby_temperature",
                             "doubleSpinBox_wipetower_fill_density"}) {
      auto* editor = open->cartridge->findChild<CustomDoubleSpinBox*>(name);
      QVERIFY2(editor, name);
      QCOMPARE(editor->property("refusal").toString().isEmpty(), !marked);
    }
    // A value every job uses is marked on both.
    auto* temperature = open->cartridge->findChild<CustomDoubleSpinBox*>("doubleSpinBox_print_temperature");
    QVERIFY(temperature);
    QVERIFY(temperature->property("refusal").toString().contains("400"));
  }

  // The panel of a profile without ranges, its temperature and layer height at the lowest
  // they offer, for a person to look at.
  void screenshot()
  {
    Profile::params[0] = "C";
    QTemporaryDir scratch;
    const auto open = openPanels("TP-200", "profile_setting_value_PLA.ini", false, scratch.path());
    QVERIFY(open);
    auto* temperature = open->cartridge->findChild<QDoubleSpinBox*>("doubleSpinBox_print_temperature");
    auto* layer = open->cartridge->findChild<QDoubleSpinBox*>("doubleSpinBox_layer_height");
    QVERIFY(temperature && layer);
    temperature->setValue(temperature->minimum());
    layer->setValue(layer->maximum());
    QCOMPARE(temperature->text(), QString("150"));
    QCOMPARE(layer->value(), 0.4);
    open->cartridge->resize(900, 700);
    open->cartridge->show();
    QVERIFY(QTest::qWaitForWindowExposed(open->cartridge.get()));
    QVERIFY(!tavikp::test::saveScreenshot(*open->cartridge, "OfferedValuesSliceTest_lowest").isEmpty());
  }

private:
  std::unique_ptr<panels::GlobalsGuard> globals;
};

TAVIKP_REGISTER_TEST(OfferedValuesSliceTest);
#include "OfferedValuesSliceTest.moc"
