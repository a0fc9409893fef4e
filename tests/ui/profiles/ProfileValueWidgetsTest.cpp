/*
 * Drives the profile panels' value editors through load, edit, reset and read-back, and checks
 * what they show against what they hand back to the caller. Tests come in pairs: the `_data` slot
 * lists rows of inputs and expected results, and the slot of the same name runs once per row on
 * newly built widgets. Preparation comes first in each body, because an editor's behaviour depends
 * on its object name, decimals and dynamic marker properties as well as on the loaded value. The
 * temperature tests also write the global `Profile::params[0]`, so a guard object is held around
 * every row.
 */
#include "tests/ui/profiles/PanelFixtures.h"

#include "common/Generals.h"
#include "ui/profiles/CustomCheckBox.h"
#include "ui/profiles/CustomComboBox.h"
#include "ui/profiles/CustomDoubleSpinBox.h"
#include "ui/profiles/CustomSpinBox.h"
#include "ui/profiles/CustomStringComboBox.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// The range flag is derived from the bounds: only 0 together with 0 means "no range". So
// entryD(300, 0, 0) is unranged, while entryD(200, 0, 300) is ranged although its lower bound is
// zero.
ProfileDataD entryD(double value, double min, double max)
{
  ProfileDataD e;
  e.value = value;
  e.min = min;
  e.max = max;
  e.ranged = !(min == 0 && max == 0);
  return e;
}

// Integer twin of entryD with the same 0-and-0 rule. It feeds the combo box tests too, where the
// value is an item index.
ProfileDataI entryI(int value, int min, int max)
{
  ProfileDataI e;
  e.value = value;
  e.min = min;
  e.max = max;
  e.ranged = !(min == 0 && max == 0);
  return e;
}

// The tolerance is absolute, not relative, so it also works for a bound of 0. Qt's own fuzzy
// comparison scales with the operands and would accept nothing but an exact 0 there.
bool near(double a, double b) { return qAbs(a - b) < 1e-9; }

}  // namespace

// QtTest finds the tests through the meta-object: private slots are run, and a slot ending in
// `_data` supplies the rows for its namesake. A new test therefore has to be declared in this
// section. Because a Q_OBJECT class lives in a .cpp file, the generated .moc has to be included
// after it at the end.
class ProfileValueWidgetsTest : public QObject {
  Q_OBJECT

private slots:
  // QtTest calls init before and cleanup after every data row, not just once per test function, so
  // each row gets a guard of its own.
  void init() { globals = std::make_unique<panels::GlobalsGuard>(); }
  void cleanup() { globals.reset(); }

  // What a temperature editor shows for the entry 200 with the range low..high and what
  // it writes back once the user typed `typed`, by unit and editor name. Entries are
  // Celsius; the range always goes back converted but unrounded.
  void temperatureEditorsConvertOnlyInFahrenheit_data()
  {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("shownMin");
    QTest::addColumn<double>("shownMax");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("written");
    const QString nozzle = "doubleSpinBox_print_temperature";
    // 200 C is 200 * 9 / 5 + 32 = 392 F, and the bounds 150 and 260 become 302 and 500. Going
    // back, 400 F is 204.44 C, which 0 decimals turn into 204.
    QTest::newRow("F: 200 C shows 392 F with bounds 302 and 500")
        << "F" << nozzle << 0 << 150.0 << 260.0 << 392.0 << 302.0 << 500.0 << 400.0 << 204.0;
    // The wider range 0..300 is needed here: with 150..260 the box would start at 302 F and clamp
    // the typed 100. 100 F is 37.78 C, so the decimals of the box decide between 38 and 37.78 in
    // this row and the next.
    QTest::newRow("F: 100 F typed writes 38 C at 0 decimals")
        << "F" << nozzle << 0 << 0.0 << 300.0 << 392.0 << 32.0 << 572.0 << 100.0 << 38.0;
    QTest::newRow("F: 100 F typed writes 37.78 C at 2 decimals")
        << "F" << nozzle << 2 << 0.0 << 300.0 << 392.0 << 32.0 << 572.0 << 100.0 << 37.78;
    QTest::newRow("F: bed temperature converts")
        << "F"
        << "doubleSpinBox_print_bed_temperature" << 0 << 150.0 << 260.0 << 392.0 << 302.0 << 500.0 << 302.0 << 150.0;
    QTest::newRow("F: operating standby converts") << "F"
                                                   << "doubleSpinBox_operating_standby_temperature" << 0 << 150.0
                                                   << 260.0 << 392.0 << 302.0 << 500.0 << 500.0 << 260.0;
    QTest::newRow("F: initial standby converts") << "F"
                                                 << "doubleSpinBox_initial_standby_temperature" << 0 << 150.0 << 260.0
                                                 << 392.0 << 302.0 << 500.0 << 356.0 << 180.0;
    // The unit is F here as well, so this row shows that the object name takes part in the
    // decision: 200 and its bounds stay as they are.
    QTest::newRow("F: a speed stays as it is")
        << "F"
        << "doubleSpinBox_print_speed" << 0 << 150.0 << 260.0 << 200.0 << 150.0 << 260.0 << 210.0 << 210.0;
    QTest::newRow("C shows Celsius") << "C" << nozzle << 0 << 150.0 << 260.0 << 200.0 << 150.0 << 260.0 << 210.0
                                     << 210.0;
    QTest::newRow("lower-case f is Celsius")
        << "f" << nozzle << 0 << 150.0 << 260.0 << 200.0 << 150.0 << 260.0 << 210.0 << 210.0;
    QTest::newRow("name in other case: no temperature editor")
        << "F"
        << "doubleSpinBox_Print_temperature" << 0 << 150.0 << 260.0 << 200.0 << 150.0 << 260.0 << 210.0 << 210.0;
  }
  void temperatureEditorsConvertOnlyInFahrenheit()
  {
    // The expected columns are not fetched because QTEST looks them up by name. Each name passed
    // to it must match an addColumn exactly.
    QFETCH(QString, unit);
    QFETCH(QString, name);
    QFETCH(int, decimals);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, typed);
    Profile::params[0] = unit;
    // Name and decimals are set before the load: the name selects the conversion, and a double
    // spin box rounds a value to its decimals at the moment the value is set.
    CustomDoubleSpinBox box;
    box.setObjectName(name);
    box.setDecimals(decimals);
    box.setProfileValue(entryD(200, low, high));
    QTEST(box.value(), "shown");
    QTEST(box.minimum(), "shownMin");
    QTEST(box.maximum(), "shownMax");

    box.setValue(typed);
    ProfileDataD written;
    box.getProfileValue(&written);
    QTEST(written.value, "written");
    // The bounds must come back in Celsius even when the box showed Fahrenheit. They have been
    // through a conversion and back, so they are compared with a tolerance; the message prints the
    // actual pair on failure.
    QVERIFY2(near(written.min, low) && near(written.max, high),
             qPrintable(QString("%1..%2").arg(written.min).arg(written.max)));
  }

  // A temperature editor keeps its reference in the unit it shows: reset after an edit
  // shows the reference without converting it twice.
  void fahrenheitReferenceIsRestoredWithoutSecondConversion()
  {
    Profile::params[0] = "F";
    CustomDoubleSpinBox box;
    box.setObjectName("doubleSpinBox_print_temperature");
    box.setDecimals(0);
    // Only the presence of this property matters here; its 0 is a placeholder. Without it,
    // setOriginalValue and resetValue would have no effect.
    box.setProperty("originalValue", 0);
    box.setProfileValue(entryD(200, 150, 260));
    box.setOriginalValue(210);
    box.setValue(330);
    box.resetValue();
    // The reference 210 C is 210 * 9 / 5 + 32 = 410 F. Converting 410 once more would ask for 770,
    // which the upper bound of 500 F would cut to 500, so a double conversion cannot pass
    // unnoticed.
    QCOMPARE(box.value(), 410.0);
    ProfileDataD written;
    box.getProfileValue(&written);
    QCOMPARE(written.value, 210.0);
  }

  // Showing a profile never changes it: a value outside the editor's range is shown as it
  // is and goes back as loaded, range included, until the user changes the value; an
  // edited value of an entry without a range goes back without one, whatever bounds the
  // editor's form has.
  void valueOutsideRangeGoesBackUnchangedUntilEdited_data()
  {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("writtenMin");
    QTest::addColumn<double>("writtenMax");
    // Double entries: 300 with no range of their own, on a box with the form's 0..100.
    QTest::newRow("double, only shown") << "double" << false << 300.0 << 300.0 << 0.0 << 0.0;
    QTest::newRow("double, edited") << "double" << true << 300.0 << 90.0 << 0.0 << 0.0;
    // Rounded to the shown decimals only when edited.
    QTest::newRow("double rounded by 0 decimals, only shown") << "rounded" << false << 12.0 << 12.34 << 0.0 << 50.0;
    QTest::newRow("int, only shown") << "int" << false << 300.0 << 300.0 << 0.0 << 0.0;
    QTest::newRow("int, edited") << "int" << true << 300.0 << 90.0 << 0.0 << 0.0;
    // Three items allow the indexes 0 to 2, so code 7 selects nothing and the box reports -1. What
    // goes back must still be the loaded 7, not the -1 on display.
    QTest::newRow("combo code past the items, only shown") << "combo" << false << -1.0 << 7.0 << 0.0 << 0.0;
    QTest::newRow("combo code past the items, picked") << "combo" << true << -1.0 << 1.0 << 0.0 << 0.0;
  }
  void valueOutsideRangeGoesBackUnchangedUntilEdited()
  {
    QFETCH(QString, editor);
    QFETCH(bool, edited);
    QFETCH(double, shown);
    // Each branch copies its result into these doubles, so that one set of checks at the end
    // serves the double and the int entries alike.
    double value = 0, min = 0, max = 0;
    if (editor == "double" || editor == "rounded") {
      CustomDoubleSpinBox box;
      // Stands for the bounds a form gives its box. The entry's 300 lies beyond them and must
      // still be shown, and the 0..100 must not leak into the range that is written back.
      box.setRange(0, 100);
      if (editor == "rounded") box.setDecimals(0);
      box.setProfileValue(editor == "rounded" ? entryD(12.34, 0, 50) : entryD(300, 0, 0));
      QCOMPARE(box.value(), shown);
      // 90 lies inside 0..100 and differs from each loaded value, so this is a real change and is
      // not clamped.
      if (edited) box.setValue(90);
      ProfileDataD e;
      box.getProfileValue(&e);
      value = e.value, min = e.min, max = e.max;
    } else if (editor == "int") {
      CustomSpinBox box;
      box.setProfileValue(entryI(300, 0, 0));
      QCOMPARE(double(box.value()), shown);
      // 90 differs from the loaded 300, so the box sees a change; setting the value it already
      // holds would not count as an edit.
      if (edited) box.setValue(90);
      ProfileDataI e;
      box.getProfileValue(&e);
      value = e.value, min = e.min, max = e.max;
    } else {
      CustomComboBox box;
      box.addItems({"Off", "All", "No Skin"});
      box.setProfileValue(entryI(7, 0, 0));
      QCOMPARE(double(box.currentIndex()), shown);
      if (edited) box.setCurrentIndex(1);
      ProfileDataI e;
      box.getProfileValue(&e);
      value = e.value, min = e.min, max = e.max;
    }
    QTEST(value, "written");
    QTEST(min, "writtenMin");
    QTEST(max, "writtenMax");
  }

  // The wheel over an unfocused number editor scrolls the page around it and leaves the
  // value alone; a plain toolkit spin box would step instead. A focused one, which the user
  // chose to edit, steps.
  void wheelScrollsThePageInsteadOfStepping_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("valueChanges");
    QTest::addColumn<bool>("pageScrolls");
    QTest::newRow("CustomDoubleSpinBox") << "CustomDoubleSpinBox" << false << false << true;
    QTest::newRow("CustomSpinBox") << "CustomSpinBox" << false << false << true;
    QTest::newRow("CustomDoubleSpinBox focused steps") << "CustomDoubleSpinBox" << true << true << false;
    QTest::newRow("CustomSpinBox focused steps") << "CustomSpinBox" << true << true << false;
    QTest::newRow("plain QDoubleSpinBox steps") << "QDoubleSpinBox" << false << true << false;
    QTest::newRow("plain QSpinBox steps") << "QSpinBox" << false << true << false;
  }
  void wheelScrollsThePageInsteadOfStepping()
  {
    QFETCH(QString, kind);
    QFETCH(bool, focused);
    QScrollArea area;
    area.resize(300, 200);
    // Page, layout, button and editor are plain allocations without a delete: adding them to the
    // layout and handing the page to the scroll area makes Qt parent them, and the area on the
    // stack destroys them all.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* other = new QPushButton("elsewhere");
    column->addWidget(other);
    // The spacing puts the editor a little below the top and leaves a long page beneath it, so
    // that it is still visible after the scroll to 100 and there is room left to scroll further.
    column->addSpacing(150);
    QAbstractSpinBox* editor = nullptr;
    if (kind == "CustomDoubleSpinBox" || kind == "QDoubleSpinBox") {
      // Both branches of the conditional convert to the base class pointer, so the toolkit box and
      // the custom one get the same setup. The value 50 sits mid-range, which leaves room to step
      // either way.
      auto* box = kind == "QDoubleSpinBox" ? new QDoubleSpinBox : new CustomDoubleSpinBox;
      box->setRange(0, 100);
      box->setValue(50);
      editor = box;
    } else {
      auto* box = kind == "QSpinBox" ? new QSpinBox : new CustomSpinBox;
      box->setRange(0, 100);
      box->setValue(50);
      editor = box;
    }
    column->addWidget(editor);
    column->addSpacing(800);
    area.setWidget(page);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.verticalScrollBar()->setValue(100);
    // Focus is parked on the button, since showing a window may give focus to one of its children.
    // The unfocused rows depend on the editor not having it.
    other->setFocus();
    QVERIFY(!editor->hasFocus());
    // Text is compared because the common base QAbstractSpinBox has no value().
    const QString before = editor->text();

    if (focused) {
      // hasFocus() is true only in the active window, so activation has to be waited for before
      // the editor takes focus.
      area.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&area));
      editor->setFocus(Qt::TabFocusReason);
      QVERIFY(editor->hasFocus());
    }
    // The pointer is over the editor's text field, the innermost widget under it.
    tavikp::test::turnWheelOver(editor, -1);

    QFETCH(bool, valueChanges);
    QFETCH(bool, pageScrolls);
    QCOMPARE(editor->text() != before, valueChanges);
    // A wheel event the editor ignores travels up to its parents and reaches the scroll area,
    // while one it accepts stops there. That is why stepping and scrolling exclude each other in
    // the rows.
    QCOMPARE(area.verticalScrollBar()->value() > 100, pageScrolls);
  }

  // The profile-name editor shows "Unknown Profile" for a name its list lacks (adding the
  // item once) and then keeps the caller's name; any other text box keeps its selection.
  void unknownProfileRule_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("writtenOver");
    QTest::addColumn<QString>("written");
    const QString names = "comboBox_profileNameList";
    QTest::newRow("name in the list") << names << QStringList{"PLA Fine"} << "PLA Fine" << 2 << "stored"
                                      << "PLA Fine";
    QTest::newRow("name missing") << names << QStringList{"Mine"} << "Unknown Profile" << 3 << "stored"
                                  << "stored";
    QTest::newRow("two missing names share one item")
        << names << QStringList{"Mine", "Yours"} << "Unknown Profile" << 3 << "stored"
        << "stored";
    QTest::newRow("case counts") << names << QStringList{"pla standard"} << "Unknown Profile" << 3 << "stored"
                                 << "stored";
    // The added item stays in the list after a listed name is chosen, hence still 3 items, but the
    // chosen name is written again instead of the caller's text being kept.
    QTest::newRow("missing, then listed")
        << names << QStringList{"Mine", "PLA Standard"} << "PLA Standard" << 3 << "stored"
        << "PLA Standard";
    // Here the caller's text is overwritten: "FLEXIBLE" is not an item, the first entry stays
    // selected, and "PLA Standard" goes back in its place.
    QTest::newRow("material not in list keeps the selection")
        << "comboBox_Material" << QStringList{"FLEXIBLE"} << "PLA Standard" << 2 << "FLEXIBLE"
        << "PLA Standard";
    QTest::newRow("material in list") << "comboBox_Material" << QStringList{"PLA Fine"} << "PLA Fine" << 2 << ""
                                      << "PLA Fine";
  }
  void unknownProfileRule()
  {
    QFETCH(QString, name);
    QFETCH(QStringList, given);
    CustomStringComboBox box;
    box.setObjectName(name);
    box.addItems({"PLA Standard", "PLA Fine"});
    // Names are loaded in order into the same box, so a later one meets the list as the earlier
    // ones left it.
    for (const QString& text : given) box.setProfileValue(text);
    QTEST(box.currentText(), "shown");
    QTEST(box.count(), "items");
    // Pins the place of the added item: last. With 3 items it must be found at index 2; with 2
    // items findText gives -1, which differs from index 1, so both sides are false.
    QCOMPARE(box.findText(Generals::unknownProfileName) == box.count() - 1, box.count() == 3);
    QFETCH(QString, writtenOver);
    // The variable goes in filled with the caller's old text, because the "Unknown Profile" case
    // is recognised by that text being left untouched.
    box.getProfileValue(&writtenOver);
    QTEST(writtenOver, "written");
  }

  // Reference values exist only where the form created "originalValue": elsewhere neither
  // the reference nor reset changes anything, not even the font.
  void referenceAndResetNeedTheMarker_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("marked");
    for (const char* kind : {"double", "int", "check", "combo", "text"}) {
      QTest::addRow("%s, marked", kind) << kind << true;
      QTest::addRow("%s, unmarked", kind) << kind << false;
    }
  }
  void referenceAndResetNeedTheMarker()
  {
    QFETCH(QString, kind);
    QFETCH(bool, marked);
    // Owns the editor whichever branch builds it. The lambdas hold a plain pointer to the same
    // object, so they may be called only while this owner is alive.
    std::unique_ptr<QWidget> widget;
    std::function<void()> setReference, change, reset;
    std::function<bool()> showsReference;
    // In every branch the changed value differs from the reference, for example 7 against 42.5.
    // Otherwise an ignored reset would look the same as a successful one.
    if (kind == "double") {
      auto* box = new CustomDoubleSpinBox;
      widget.reset(box);
      setReference = [box] { box->setOriginalValue(42.5); };
      change = [box] { box->setValue(7); };
      reset = [box] { box->resetValue(); };
      showsReference = [box] { return box->value() == 42.5; };
    } else if (kind == "int") {
      auto* box = new CustomSpinBox;
      widget.reset(box);
      setReference = [box] { box->setOriginalValue(42); };
      change = [box] { box->setValue(7); };
      reset = [box] { box->resetValue(); };
      showsReference = [box] { return box->value() == 42; };
    } else if (kind == "check") {
      auto* box = new CustomCheckBox;
      widget.reset(box);
      setReference = [box] { box->setOriginalValue(true); };
      change = [box] { box->setChecked(false); };
      reset = [box] { box->resetValue(); };
      showsReference = [box] { return box->isChecked(); };
    } else if (kind == "combo") {
      auto* box = new CustomComboBox;
      box->addItems({"a", "b", "c"});
      widget.reset(box);
      setReference = [box] { box->setOriginalValue(2); };
      change = [box] { box->setCurrentIndex(0); };
      reset = [box] { box->resetValue(); };
      showsReference = [box] { return box->currentIndex() == 2; };
    } else {
      auto* box = new CustomStringComboBox;
      box->addItems({"PLA", "ABS"});
      widget.reset(box);
      setReference = [box] { box->setOriginalValue("ABS"); };
      change = [box] { box->setCurrentIndex(0); };
      reset = [box] { box->resetValue(); };
      showsReference = [box] { return box->currentText() == "ABS"; };
    }
    if (marked) widget->setProperty("originalValue", 0);
    const QFont fontBefore = widget->font();
    setReference();
    change();
    reset();
    QCOMPARE(showsReference(), marked);
    // Guards against setOriginalValue creating the marker itself: QObject::setProperty adds a
    // dynamic property when the name is unknown, and that would switch the feature on for an
    // unmarked editor.
    QCOMPARE(widget->property("originalValue").isValid(), marked);
    const bool numberBox = kind == "double" || kind == "int";
    // Resetting a marked number box also sets its font to Liberation Sans 11; the check box and
    // both combo boxes must not end up with it.
    QCOMPARE(widget->font().family() == "Liberation Sans" && widget->font().pointSize() == 11, marked && numberBox);
    if (!marked) QCOMPARE(widget->font(), fontBefore);
  }

  // The highlight: a value that differs from the reference gets the kind's sheet, the
  // reference value none; a disabled editor and one without a reference none either.
  void highlightComparesWithTheReference_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<bool>("highlighted");
    for (const char* kind : {"int", "check", "combo", "text"}) {
      QTest::addRow("%s, differs", kind) << kind << true << true << true << true;
      QTest::addRow("%s, same", kind) << kind << true << true << false << false;
      QTest::addRow("%s, disabled", kind) << kind << true << false << true << false;
      QTest::addRow("%s, no reference", kind) << kind << false << true << true << false;
    }
  }
  void highlightComparesWithTheReference()
  {
    QFETCH(QString, kind);
    QFETCH(bool, marked);
    QFETCH(bool, enabled);
    QFETCH(bool, differs);
    QFETCH(bool, highlighted);
    std::unique_ptr<QWidget> widget;
    // Holds the comparison to run, so that the stale sheet and the enabled state can be put in
    // place first, in the same way for every kind.
    std::function<void()> check;
    if (kind == "int") {
      auto* box = new CustomSpinBox;
      widget.reset(box);
      if (marked) box->setProperty("originalValue", 0);
      box->setOriginalValue(4);
      box->setValue(differs ? 5 : 4);
      check = [box] { box->checkValueChanged(box->value()); };
    } else if (kind == "check") {
      auto* box = new CustomCheckBox;
      widget.reset(box);
      if (marked) box->setProperty("originalValue", false);
      box->setOriginalValue(true);
      box->setChecked(!differs);
      // The argument is a constant 0 in both the differing and the equal row, so the outcome has
      // to come from the box's own checked state.
      check = [box] { box->checkValueChanged(0); };
    } else if (kind == "combo") {
      auto* box = new CustomComboBox;
      box->addItems({"a", "b", "c"});
      widget.reset(box);
      if (marked) box->setProperty("originalValue", 0);
      box->setOriginalValue(1);
      box->setCurrentIndex(differs ? 2 : 1);
      check = [box] { box->checkValueChanged(box->currentIndex()); };
    } else {
      auto* box = new CustomStringComboBox;
      box->addItems({"PLA", "ABS"});
      widget.reset(box);
      if (marked) box->setProperty("originalValue", QString());
      box->setOriginalValue("ABS");
      box->setCurrentIndex(differs ? 0 : 1);
      check = [box] { box->checkValueChanged(box->currentText()); };
    }
    // A stale highlight from an earlier comparison must go when the values agree again.
    widget->setStyleSheet("background-color: rgb(255, 255, 127);");
    // Has to precede the check, as the enabled state is part of what the check decides on.
    widget->setEnabled(enabled);
    check();
    if (marked || highlighted) {
      QCOMPARE(widget->styleSheet().contains("255, 255, 127"), highlighted);
    } else {
      // Without a reference the editor is left exactly as it was.
      QCOMPARE(widget->styleSheet(), QString("background-color: rgb(255, 255, 127);"));
    }
  }

  // "isChangedValue" is raised by any change of a double box that carries it, a load
  // included, and only there.
  void changeMarkFollowsEveryValueChange_data()
  {
    QTest::addColumn<bool>("marked");
    QTest::addColumn<double>("loaded");
    QTest::addColumn<bool>("raised");
    QTest::newRow("load changes the value") << true << 5.0 << true;
    // A new box already holds 0, so loading 0 changes nothing and the mark stays down.
    QTest::newRow("load keeps the value") << true << 0.0 << false;
    QTest::newRow("no marker, none created") << false << 5.0 << false;
  }
  void changeMarkFollowsEveryValueChange()
  {
    QFETCH(bool, marked);
    QFETCH(double, loaded);
    CustomDoubleSpinBox box;
    if (marked) box.setProperty("isChangedValue", false);
    box.setProfileValue(entryD(loaded, 0, 10));
    QTEST(box.property("isChangedValue").toBool(), "raised");
    // toBool() gives false for a missing property as well as for one set to false, so a separate
    // validity check is needed to show that the load did not create the mark.
    QCOMPARE(box.property("isChangedValue").isValid(), marked);
  }

private:
  // A member rather than a local, because it must outlive init and stay in place while the test
  // body runs, until cleanup releases it.
  std::unique_ptr<panels::GlobalsGuard> globals;
};

TAVIKP_REGISTER_TEST(ProfileValueWidgetsTest);
#include "ProfileValueWidgetsTest.moc"
