/*
 * Checks that the profile panels show, mark and save values that lie outside the usual limits.
 * Each test builds a profile from "key=value" and "key=min..max" strings, opens both panels on it
 * and compares what the editors show with the profile's own entries, found by key name. The unit
 * is global state in Profile::params[0] and is set before the panels are opened. Profiles hold
 * Celsius throughout, so the expected display is converted and rounded here, while saved values
 * are compared in Celsius.
 */
#include "tests/ui/profiles/PanelFixtures.h"

#include "common/Generals.h"
#include "ui/profiles/CustomDoubleSpinBox.h"
#include "ui/profiles/CustomSpinBox.h"

#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QToolTip>

#include <cmath>
#include <memory>

namespace {

// A user's profile: TP-200's PLA profile with the values of `held` ("key=value"), every
// numeric entry without a range unless `ranges` gives one ("key=min..max").
SliceProfile userProfile(const QStringList& held, const QStringList& ranges)
{
  SliceProfile profile = panels::factoryProfile("TP-200", "PLA");
  // The factory profile's own ranges are cleared first, so only those given in `ranges` are left.
  // A key points to a ProfileDataD member through d or, where d is null, to a ProfileDataI member
  // through i.
  for (const auto& key : SliceProfile::numericKeys()) {
    if (key.d) {
      ProfileDataD& d = profile.*key.d;
      d.min = d.max = 0;
      d.ranged = false;
    } else {
      ProfileDataI& i = profile.*key.i;
      i.min = i.max = 0;
      i.ranged = false;
    }
  }
  // Splits "print_temperature=150..500" at "=" and then at "..", giving low 150 and high 500. For
  // a held value such as "450" there is no "..", and low and high go unused.
  const auto set = [&](const QString& assignment, bool range) {
    const QString name = assignment.section('=', 0, 0);
    const QString text = assignment.section('=', 1);
    for (const auto& key : SliceProfile::numericKeys()) {
      if (key.name != name.toStdString()) continue;
      const double low = text.section("..", 0, 0).toDouble();
      const double high = text.section("..", 1).toDouble();
      if (key.d) {
        ProfileDataD& d = profile.*key.d;
        if (range)
          d.min = low, d.max = high, d.ranged = true;
        else
          d.value = text.toDouble();
      } else {
        ProfileDataI& i = profile.*key.i;
        if (range)
          i.min = int(low), i.max = int(high), i.ranged = true;
        else
          i.value = text.toInt();
      }
      return;
    }
    // Reached only when no key has the name: a misspelt key gives a warning, and the profile is
    // returned without that assignment.
    qWarning("no numeric key %s", qPrintable(name));
  };
  for (const QString& a : held) set(a, false);
  for (const QString& a : ranges) set(a, true);
  return profile;
}

double heldValue(const SliceProfile& profile, const QString& name)
{
  for (const auto& key : SliceProfile::numericKeys())
    if (key.name == name.toStdString()) return key.d ? (profile.*key.d).value : (profile.*key.i).value;
  // NaN means that no numeric key has this name; callers test for it before they compare, since
  // NaN compares unequal to everything.
  return std::nan("");
}

bool isTemperature(const QString& editor)
{
  // Only the editors named here are expected in Fahrenheit. A further temperature editor has to be
  // added, or its expected value stays in Celsius.
  return editor == "doubleSpinBox_print_temperature" || editor == "doubleSpinBox_print_bed_temperature" ||
         editor == "doubleSpinBox_operating_standby_temperature" ||
         editor == "doubleSpinBox_initial_standby_temperature";
}

// The number editors of both panels with the profile key each edits.
QList<panels::EditorRow> numberEditorRows()
{
  QList<panels::EditorRow> rows;
  for (const char* table : {"ProfileSettingWidget.txt", "ProfileSettingWidgetCommon.txt"})
    for (const panels::EditorRow& row : panels::readEditorTable(table))
      if (row.cls == "CustomDoubleSpinBox" || row.cls == "CustomSpinBox") rows << row;
  return rows;
}

QWidget* editorOf(panels::OpenPanels& open, const QString& name)
{
  // QAbstractSpinBox is the common base of whole-number and decimal boxes, so one search finds
  // both kinds. The cartridge panel is asked first, and the result is null when neither panel has
  // the name.
  if (auto* w = open.cartridge->findChild<QAbstractSpinBox*>(name)) return w;
  return open.shared->findChild<QAbstractSpinBox*>(name);
}

// What the editor shows, in the unit it shows.
double shownValue(QWidget* editor)
{
  if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) return box->value();
  // The cast relies on the editor being one of the two spin box kinds, as the rows from
  // numberEditorRows() are.
  return static_cast<QSpinBox*>(editor)->value();
}

// The held value as the editor shows it: in Fahrenheit where the user chose that, to the
// editor's decimals.
double expectedShown(QWidget* editor, double celsiusOrOther, bool fahrenheit)
{
  // The conversion comes before the rounding, as the decimals belong to the shown unit: 450 ℃
  // becomes 842 ℉ and is then rounded. With two decimals the scale is 100, so 0.6 goes through 60
  // and back to 0.6.
  double value = celsiusOrOther;
  if (fahrenheit && isTemperature(editor->objectName())) value = Generals::convertTemperatureUnitCtoF(value);
  if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) {
    const double scale = std::pow(10.0, box->decimals());
    return std::round(value * scale) / scale;
  }
  return value;
}

// An editor without the property gives an empty string, so an empty result means that it is not
// marked.
QString markOf(QWidget* editor) { return editor->property("refusal").toString(); }

}  // namespace

// The settings panels show the value a profile holds in every number editor, also where it
// lies outside what the editor offers, and mark the editors whose value a slice would
// refuse, with the limit in the unit the user chose, before any slice.
class ProfilePanelHeldValuesTest : public QObject {
  Q_OBJECT

private slots:
  void init()
  {
    globals = std::make_unique<panels::GlobalsGuard>();
    QVERIFY(panels::useModel("TP-200"));
  }
  void cleanup() { globals.reset(); }

  void everyEditorShowsTheHeldValue_data()
  {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("rangedFirst");  // a profile with ranges was shown before
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<QStringList>("marks");  // editor=the limit its mark names
    // Accepted by the slice, beyond the bounds of the editors' forms.
    const QStringList beyondForms{"printer_speed=250",
                                  "travel_speed=400",
                                  "cool_min_layer_time=250",
                                  "operating_standby_temperature=175",
                                  "initial_standby_temperature=150",
                                  "brim_line_count=150",
                                  "print_bed_temperature=60"};
    // Beyond the ranges a profile shown before left on the editors.
    const QStringList beyondEarlierRanges{"layer_height=0.6", "print_temperature=320"};
    // Within a range wider than the slice's limits.
    const QStringList wider{"print_temperature=450", "brim_line_count=1500"};
    const QStringList widerRanges{"print_temperature=150..500", "brim_line_count=0..2000"};
    for (const QString unit : {"C", "F"}) {
      // The same limit in both units: 400 × 9 / 5 + 32 = 752.
      const QString nozzleLimit = unit == "C" ? QString("400 ℃") : QString("752 ℉");
      QTest::addRow("no range, fresh panel, %s", qPrintable(unit))
          << unit << false << beyondForms << QStringList() << QStringList();
      // Of the two values beyond the earlier ranges only the layer height is to be marked, 0.6
      // being above 0.4. The temperature of 320 stays below the 400 limit and must be shown
      // without a mark.
      QTest::addRow("no range, after a profile with ranges, %s", qPrintable(unit))
          << unit << true << beyondForms + beyondEarlierRanges << QStringList()
          << QStringList{"doubleSpinBox_layer_height=0.4"};
      // The marks name the slice's limits and not the profile's ranges: 450 lies within 150..500
      // but above 400, and 1500 lies within 0..2000 but above 1000.
      QTest::addRow("range wider than the limits, %s", qPrintable(unit))
          << unit << true << wider << widerRanges
          << QStringList{"doubleSpinBox_print_temperature=" + nozzleLimit, "spinBox_brim_line_count=1000"};
    }
  }
  void everyEditorShowsTheHeldValue()
  {
    QFETCH(QString, unit);
    QFETCH(bool, rangedFirst);
    QFETCH(QStringList, held);
    QFETCH(QStringList, ranges);
    QFETCH(QStringList, marks);
    Profile::params[0] = unit;
    const SliceProfile profile = userProfile(held, ranges);
    // With rangedFirst the panels open on the factory profile, so its ranges are already on the
    // editors when the user's profile is loaded below.
    const auto open = panels::openPanels(rangedFirst ? panels::factoryProfile("TP-200", "PLA") : profile);
    QVERIFY(open);
    if (rangedFirst) {
      // As the advanced-mode dialog switches to a cartridge holding the user's profile.
      SliceProfile source = profile;
      SliceProfileForCommon common;
      common.GetCommonProfileFromSliceProfile(&source);
      // The working copies are replaced together with the editors' contents, so both describe the
      // same profile. The common part goes to both panels, as each has editors for it.
      open->work.front() = profile;
      open->workCommon = common;
      open->cartridge->loadProfileValue(profile);
      open->cartridge->loadProfileCommonValue(common);
      open->shared->loadProfileCommonValue(common);
    }

    QMap<QString, QString> expectedMarks;
    for (const QString& mark : marks) expectedMarks.insert(mark.section('=', 0, 0), mark.section('=', 1));
    const QList<panels::EditorRow> rows = numberEditorRows();
    // Guards the loop below, which would pass without checking anything if the tables gave no
    // rows.
    QVERIFY(rows.size() >= 50);
    for (const panels::EditorRow& row : rows) {
      QWidget* editor = editorOf(*open, row.editor);
      QVERIFY2(editor, qPrintable(row.editor));
      const double stored = heldValue(profile, row.key);
      QVERIFY2(!std::isnan(stored), qPrintable(row.key));
      const double expected = expectedShown(editor, stored, unit == "F");
      // The small tolerance allows for binary fractions: rounding by a power of ten need not give
      // exactly the double that the box holds.
      QVERIFY2(std::fabs(shownValue(editor) - expected) < 1e-9,
               qPrintable(QString("%1 shows %2, holds %3").arg(row.editor).arg(shownValue(editor)).arg(expected)));
      const QString mark = markOf(editor);
      // An expected mark need only contain its limit, as the rest is message text. Every other
      // number editor must have no mark at all.
      if (expectedMarks.contains(row.editor))
        QVERIFY2(mark.contains(expectedMarks.value(row.editor)), qPrintable(row.editor + ": " + mark));
      else
        QVERIFY2(mark.isEmpty(), qPrintable(row.editor + ": " + mark));
    }

    // Showing changed nothing: a save writes back every value and range as held.
    SliceProfile saved = profile;
    // The cartridge, support and adhesion values are written straight into the profile. The common
    // values are collected in their own structure and copied over last.
    open->cartridge->saveProfileValue(&saved);
    open->shared->saveProfileSupportValue(&saved);
    open->shared->saveProfileAdhesionValue(&saved);
    SliceProfileForCommon savedCommon = open->workCommon;
    open->cartridge->saveProfileCommonValue(&savedCommon);
    savedCommon.SetSliceProfileDataFromCommon(&saved);
    for (const auto& key : SliceProfile::numericKeys()) {
      const QString name = QString::fromStdString(key.name);
      if (key.d) {
        const ProfileDataD &a = saved.*key.d, &b = profile.*key.d;
        // The comparison is exact, with no tolerance, so a value that came back rounded or altered
        // by the unit conversion fails. For example, 175 ℃ is shown as 347 ℉ and must be saved as
        // 175 again.
        QVERIFY2(a.value == b.value && a.min == b.min && a.max == b.max, qPrintable(name));
      } else {
        const ProfileDataI &a = saved.*key.i, &b = profile.*key.i;
        QVERIFY2(a.value == b.value && a.min == b.min && a.max == b.max, qPrintable(name));
      }
    }
  }

  // Leaving a refused value for one the editor offers takes the mark away, and the editor
  // then offers only its own values; reset shows the held value again, marked.
  void editingARefusedValueClearsItsMark_data()
  {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("offeredTop");
    QTest::newRow("C") << "C" << 400.0;
    QTest::newRow("F") << "F" << 752.0;
  }
  void editingARefusedValueClearsItsMark()
  {
    QFETCH(QString, unit);
    QFETCH(double, offeredTop);
    Profile::params[0] = unit;
    const auto open = panels::openPanels(userProfile({"print_temperature=450"}, {"print_temperature=150..500"}));
    QVERIFY(open);
    auto* box = open->cartridge->findChild<CustomDoubleSpinBox*>("doubleSpinBox_print_temperature");
    QVERIFY(box);
    const double held = unit == "F" ? 842.0 : 450.0;
    QCOMPARE(box->value(), held);
    QVERIFY(!markOf(box).isEmpty());
    const QColor field = box->palette().color(QPalette::Base);
    // The mark also colours the field; the test asks only for more red than green, not for an
    // exact colour.
    QVERIFY(field.red() > field.green());
    QVERIFY(box->toolTip().startsWith(markOf(box)));

    // Ten below the top is 390 ℃ or 742 ℉, which lies within the offered values in either unit.
    box->setValue(offeredTop - 10);
    QVERIFY(markOf(box).isEmpty());
    QCOMPARE(box->palette().color(QPalette::Base), QDoubleSpinBox().palette().color(QPalette::Base));
    // The box had to reach up to the held 450 to show it. Once that value is left, the maximum
    // drops to the limit, so typing 450 again is held at 400.
    QCOMPARE(box->maximum(), offeredTop);
    box->setValue(held);
    QCOMPARE(box->value(), offeredTop);
    SliceProfile saved = open->work.front();
    open->cartridge->saveProfileValue(&saved);
    // Saved values are in Celsius in both rows, so 752 ℉ must come back as 400. The saved maximum
    // is now 400 too, no longer the 500 the profile came with.
    QCOMPARE(saved.print_temperature.value, 400.0);
    QCOMPARE(saved.print_temperature.max, 400.0);

    // A spin box cannot hold a value above its maximum, so the reset has to widen the box again
    // before it can show 450.
    box->resetValue();
    QCOMPARE(box->value(), held);
    QVERIFY(!markOf(box).isEmpty());
  }

  // The panel with a marked editor, and the mark's text, in languages with long words and
  // with CJK characters; the mark's editor shows its whole value.
  void screenshotsOfAMarkedEditor_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unit");
    QTest::newRow("de F") << "de"
                          << "F";
    QTest::newRow("ja C") << "ja"
                          << "C";
    QTest::newRow("zh F") << "zh"
                          << "F";
    QTest::newRow("en C") << "en"
                          << "C";
  }
  void screenshotsOfAMarkedEditor()
  {
    QFETCH(QString, language);
    QFETCH(QString, unit);
    Profile::params[0] = unit;
    // Declared before the panels, so the translation is loaded when their texts are made and is
    // destroyed only after they are gone.
    panels::ScopedLanguage translation(language);
    QVERIFY(translation.isLoaded());
    // Both 450 and 1500 lie within their own ranges but above the slice's limits, so the cartridge
    // panel and the shared panel each have an editor to show with a mark.
    const auto open = panels::openPanels(
        userProfile({"print_temperature=450", "layer_height=0.6", "platform_adhesion=2", "brim_line_count=1500"},
                    {"print_temperature=150..500", "brim_line_count=0..2000"}));
    QVERIFY(open);
    auto* box = open->cartridge->findChild<CustomDoubleSpinBox*>("doubleSpinBox_print_temperature");
    QVERIFY(box);
    const QString mark = markOf(box);
    QVERIFY(mark.contains(unit == "F" ? "752 ℉" : "400 ℃"));
    // Qt returns the source text where it finds no translation, so a mark with this start would
    // show a message key to the user.
    QVERIFY2(!mark.startsWith("SettingMsg"), qPrintable(mark));
    open->cartridge->resize(900, 700);
    open->cartridge->show();
    // The layout gives the line edits their final width only once the window is shown, and the
    // width check below depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(open->cartridge.get()));
    // The cast gives both entries the same pointer type, which the braced list needs.
    for (auto* marked : {static_cast<QAbstractSpinBox*>(box),
                         open->cartridge->findChild<QAbstractSpinBox*>("doubleSpinBox_layer_height")}) {
      QVERIFY(!markOf(marked).isEmpty());
      const auto* field = marked->findChild<QLineEdit*>();
      QVERIFY(field);
      QVERIFY2(field->fontMetrics().horizontalAdvance(marked->text()) < field->width(),
               qPrintable(marked->objectName()));
    }
    const QString shot = QString("ProfilePanelHeldValuesTest_%1_%2").arg(language, unit);
    QVERIFY(!tavikp::test::saveScreenshot(*open->cartridge, shot).isEmpty());
    QToolTip::showText(box->mapToGlobal(box->rect().center()), box->toolTip(), box);
    QWidget* tip = nullptr;
    // Qt shows a tooltip in a top-level window of its own, whose class is private, so it can be
    // found only by its class name.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->inherits("QTipLabel")) tip = top;
    QVERIFY(tip);
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    QVERIFY(!tavikp::test::saveScreenshot(*tip, shot + "_tooltip").isEmpty());
    QToolTip::hideText();

    // A marked whole-number editor: the brim's line count.
    auto* brim = open->shared->findChild<QAbstractSpinBox*>("spinBox_brim_line_count");
    QVERIFY(brim);
    QVERIFY(markOf(brim).contains("1000"));
    auto* tabs = open->shared->findChild<QTabWidget*>("tabWidget");
    QVERIFY(tabs);
    // Only the current tab page is visible, so the page that contains the editor is brought to the
    // front before the panel is shown.
    for (int page = 0; page < tabs->count(); ++page)
      if (tabs->widget(page)->isAncestorOf(brim)) tabs->setCurrentIndex(page);
    open->shared->resize(900, 700);
    open->shared->show();
    QVERIFY(QTest::qWaitForWindowExposed(open->shared.get()));
    QVERIFY(brim->isVisible());
    QVERIFY(!tavikp::test::saveScreenshot(*open->shared, shot + "_adhesion").isEmpty());
  }

private:
  std::unique_ptr<panels::GlobalsGuard> globals;
};

TAVIKP_REGISTER_TEST(ProfilePanelHeldValuesTest);
#include "ProfilePanelHeldValuesTest.moc"
