/*
 * Checks that the two profile forms are built as their editor tables describe, one table per form.
 * One test builds a new form for each table row and compares a single editor and its label with
 * that row, while the other compares the whole set of editor names in both directions. The globals
 * guard is made before each run and dropped after it, and the forms are local to the test
 * functions.
 */
#include "tests/ui/profiles/PanelFixtures.h"

#include "ui/profiles/CustomCheckBox.h"
#include "ui/profiles/CustomComboBox.h"
#include "ui/profiles/CustomDoubleSpinBox.h"
#include "ui/profiles/CustomSpinBox.h"
#include "ui/profiles/CustomStringComboBox.h"
#include "ui/profiles/ProfileSettingWidget.h"
#include "ui/profiles/ProfileSettingWidgetCommon.h"

#include <QLabel>
#include <QSet>

#include <memory>

namespace {

std::unique_ptr<QWidget> makePanel(const QString& panel)
{
  // Any other name gives the common form, so a further panel needs its own branch here as well as
  // an entry in kPanels.
  if (panel == "ProfileSettingWidget") return std::make_unique<ProfileSettingWidget>();
  return std::make_unique<ProfileSettingWidgetCommon>();
}

bool hasAncestor(const QWidget* widget, const QString& name)
{
  // The walk starts at the parent, so a widget that itself carries the name does not count as
  // being inside it.
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
    if (w->objectName() == name) return true;
  return false;
}

// A "-" in the tables: what a fresh toolkit box of the same kind holds.
double expectedNumber(const QString& cell, double toolkitDefault)
{
  return cell == "-" ? toolkitDefault : cell.toDouble();
}

const char* const kPanels[] = {"ProfileSettingWidget", "ProfileSettingWidgetCommon"};

}  // namespace

// Both forms against their editor tables (tests/data/profile-panels), one row per editor:
// name, class, page and group, label and its words, tooltip keys, decimals, step, range
// and the reference and change markers.
class ProfilePanelFormsTest : public QObject {
  Q_OBJECT

private slots:
  void init()
  {
    globals = std::make_unique<panels::GlobalsGuard>();
    QVERIFY(panels::useModel("TP-200"));
  }
  void cleanup() { globals.reset(); }

  void editorMatchesItsTableRow_data()
  {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("row");
    for (const char* panel : kPanels) {
      const QList<panels::EditorRow> rows = panels::readEditorTable(QString(panel) + ".txt");
      // An empty table would add no rows, and its panel would then go unchecked without notice.
      QVERIFY2(!rows.isEmpty(), panel);
      for (int i = 0; i < rows.size(); ++i)
        QTest::addRow("%s %s", panel, qPrintable(rows[i].editor)) << QString(panel) << i;
    }
  }
  void editorMatchesItsTableRow()
  {
    QFETCH(QString, panel);
    QFETCH(int, row);
    // The test data carries only the row's index, so the table is read again here and must give
    // its rows in the same order as before.
    const panels::EditorRow r = panels::readEditorTable(panel + ".txt").at(row);
    const std::unique_ptr<QWidget> form = makePanel(panel);

    QWidget* editor = form->findChild<QWidget*>(r.editor);
    QVERIFY2(editor, "editor missing");
    QCOMPARE(QString(editor->metaObject()->className()), r.cls);
    QVERIFY2(hasAncestor(editor, r.page), qPrintable("not on " + r.page));
    QVERIFY2(hasAncestor(editor, r.group), qPrintable("not in " + r.group));

    auto* label = form->findChild<QLabel*>(r.label);
    QVERIFY2(label, qPrintable("label missing: " + r.label));
    QCOMPARE(panels::plainText(label), r.labelText);
    QCOMPARE(editor->toolTip(), r.tooltip == "-" ? QString() : r.tooltip);
    QCOMPARE(label->toolTip(), r.labelTooltip == "-" ? QString() : r.labelTooltip);

    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) {
      QDoubleSpinBox fresh;
      // The row's decimals are set first because QDoubleSpinBox rounds its bounds to them: with 0
      // decimals the default maximum of 99.99 becomes 100, and that is what a "-" then stands for.
      fresh.setDecimals(int(expectedNumber(r.decimals, fresh.decimals())));
      QCOMPARE(box->decimals(), fresh.decimals());
      QCOMPARE(box->singleStep(), expectedNumber(r.step, fresh.singleStep()));
      QCOMPARE(box->minimum(), expectedNumber(r.min, fresh.minimum()));
      QCOMPARE(box->maximum(), expectedNumber(r.max, fresh.maximum()));
    } else if (auto* box = qobject_cast<QSpinBox*>(editor)) {
      QSpinBox fresh;
      QCOMPARE(double(box->singleStep()), expectedNumber(r.step, fresh.singleStep()));
      QCOMPARE(double(box->minimum()), expectedNumber(r.min, fresh.minimum()));
      QCOMPARE(double(box->maximum()), expectedNumber(r.max, fresh.maximum()));
    } else {
      // An editor that is no spin box must have "-" in all four number cells, which join to
      // "----".
      QCOMPARE(r.decimals + r.step + r.min + r.max, QString("----"));
    }

    const QStringList markers = r.markers.split(' ');
    // isValid() tells a property that was never set from one that holds false. An editor without
    // the change marker still passes the toBool() check below, as an invalid QVariant converts to
    // false.
    QCOMPARE(editor->property("originalValue").isValid(), markers.contains("original"));
    QCOMPARE(editor->property("isChangedValue").isValid(), markers.contains("changed"));
    QCOMPARE(editor->property("isChangedValue").toBool(), false);
  }

  // The tables name every value editor of each form: no editor is missing from them and
  // none is extra.
  void tablesNameEveryEditor_data()
  {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("editors");
    QTest::newRow("per-cartridge panel") << "ProfileSettingWidget" << 65;
    QTest::newRow("support and adhesion panel") << "ProfileSettingWidgetCommon" << 35;
  }
  void tablesNameEveryEditor()
  {
    QFETCH(QString, panel);
    QSet<QString> listed;
    for (const panels::EditorRow& r : panels::readEditorTable(panel + ".txt")) listed.insert(r.editor);
    // The set merges repeated names, so a table of 65 rows with one name twice counts 64 and fails
    // here.
    QTEST(int(listed.size()), "editors");
    const std::unique_ptr<QWidget> form = makePanel(panel);
    QSet<QString> present;
    for (QWidget* w : form->findChildren<QWidget*>()) {
      if (qobject_cast<CustomDoubleSpinBox*>(w) || qobject_cast<CustomSpinBox*>(w) ||
          qobject_cast<CustomCheckBox*>(w) || qobject_cast<CustomComboBox*>(w) ||
          qobject_cast<CustomStringComboBox*>(w))
        present.insert(w->objectName());
    }
    // Comparing the sets finds an editor the table lacks as well as a table row without an editor,
    // also where the counts agree.
    QCOMPARE(present, listed);
  }

private:
  std::unique_ptr<panels::GlobalsGuard> globals;
};

TAVIKP_REGISTER_TEST(ProfilePanelFormsTest);
#include "ProfilePanelFormsTest.moc"
