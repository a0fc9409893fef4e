/*
 * Tests a modal help box whose constructor blocks until the box is closed. Each test first sets up
 * a ModalDriver with a callback and then constructs the dialog; the callback runs while the
 * constructor is still waiting, reads what the box shows into locals of the test and closes it.
 * The comparisons come after the constructor has returned, so they work on those copies. gridRows
 * flattens one tab's grid into strings, which lets a whole table be compared in one step.
 */
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/ModalDriver.h"

#include "ui/dialogs/ShortcutInfoDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace {

// One tab's grid, a row per line: the three columns' texts joined by "|", "---" for a
// separating line and an empty text for an empty row.
QStringList gridRows(QWidget& dialog, const QString& frameName)
{
  auto* frame = dialog.findChild<QFrame*>(frameName);
  auto* grid = frame ? qobject_cast<QGridLayout*>(frame->layout()) : nullptr;
  // A missing frame or a layout of another kind gives one row naming the frame, so the comparison
  // fails with a readable text instead of a null pointer being followed.
  if (!grid) return {"no grid in " + frameName};
  QStringList rows;
  for (int r = 0; r < grid->rowCount(); ++r) {
    // itemAtPosition gives null for an empty cell, so each use tests the item before asking for
    // its widget. A separating line is looked for in column 0 only.
    QLayoutItem* first = grid->itemAtPosition(r, 0);
    auto* line = first ? qobject_cast<QFrame*>(first->widget()) : nullptr;
    // QLabel derives from QFrame, so the cast above succeeds for labels too; without the QLabel
    // test a label with an HLine shape would be taken for a separating line.
    if (line && !qobject_cast<QLabel*>(line) && line->frameShape() == QFrame::HLine) {
      rows << "---";
      continue;
    }
    QStringList cells;
    for (int c = 0; c < 3; ++c) {
      QLayoutItem* item = grid->itemAtPosition(r, c);
      auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
      // An empty cell still adds an empty text, which keeps the columns in place: a row without a
      // view name reads "|Wheel|Zooms camera".
      cells << (label ? label->text() : QString());
    }
    // The join without a separator is empty only if all three cells are; joined with "|" such a
    // row would read "||" instead of the empty text.
    rows << (cells.join(QString()).isEmpty() ? QString() : cells.join("|"));
  }
  return rows;
}

}  // namespace

class ShortcutInfoDialogTest : public QObject {
  Q_OBJECT

private slots:
  // The window builds the help on its stack and destroys it when the constructor
  // returns, so the constructor must run the box application-modal and come back once
  // the user closes it.
  void constructorRunsTheBoxUntilItIsClosed()
  {
    QWidget window;
    QString title;
    bool appModal = false;
    // The lambda writes to the locals above by reference, so they must be declared before the
    // driver and outlive the dialog's constructor.
    ModalDriver driver([&](QWidget& modal) {
      title = modal.windowTitle();
      appModal = modal.windowModality() == Qt::ApplicationModal;
      QTest::keyClick(&modal, Qt::Key_Escape);
    });
    // Execution stays in this constructor until the Escape sent by the driver closes the box.
    ShortcutInfoDialog help(&window);
    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    QVERIFY(appModal);
    QCOMPARE(title, QString("Mouse Control / Shortcut Key"));
    QVERIFY(!help.isVisible());
  }

  // Every opening starts on "Mouse Control", whichever tab the user left it on.
  void opensOnMouseControlEveryTime_data()
  {
    QTest::addColumn<int>("leftOn");
    QTest::newRow("left on Mouse Control") << 0;
    QTest::newRow("left on Shortcut Key") << 1;
  }
  void opensOnMouseControlEveryTime()
  {
    QFETCH(int, leftOn);
    QWidget window;
    // The first opening leaves the box on the tab leftOn and the second must still start on tab 0.
    // The dialog is a new object each time, so with leftOn = 1 the second round would catch a tab
    // remembered outside the object.
    for (int opening = 0; opening < 2; ++opening) {
      // -1 is no tab index, so a callback that never ran cannot pass for tab 0.
      int shownTab = -1;
      QString shownTitle;
      ModalDriver driver([&](QWidget& modal) {
        auto* tabs = modal.findChild<QTabWidget*>("tabWidget");
        shownTab = tabs->currentIndex();
        shownTitle = tabs->tabText(shownTab);
        // The tab is switched only after the shown one has been read, since this call overwrites
        // the current index.
        tabs->setCurrentIndex(leftOn);
        modal.close();
      });
      ShortcutInfoDialog help(&window);
      QVERIFY(driver.acted);
      QCOMPARE(shownTab, 0);
      QCOMPARE(shownTitle, QString("Mouse Control"));
    }
  }

  // The two tabs list exactly these rows, typing slips included.
  void tabsListTheControls_data()
  {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("Mouse Control") << 0 << "Mouse Control"
                                   << "frame_2"
                                   << QStringList{"View|Key + Mouse Control|Description",
                                                  "---",
                                                  "|Wheel|Zooms camera",
                                                  "|Left double click|Zooms camera to fit the model",
                                                  "Model|Right|Rotates camera",
                                                  "|Shift + Right|Translates camera",
                                                  "---",
                                                  "|Left|Constructs support on edit plane",
                                                  "|Ctrl + Left|Removes support on edit plane",
                                                  "|Wheel|Zooms camera",
                                                  "Supoort Edit|Left double click|Zooms camera to fit the model",
                                                  "|Right|Rotates camera",
                                                  "|Shift + Right|Translates camera",
                                                  "---",
                                                  "|Wheel|Zooms camera",
                                                  "|Left double click|Zooms camera to fit the model",
                                                  "Layer|Right|Rotates camera",
                                                  "|Shift + Right|Translates camera",
                                                  "---"};
    // The empty text after "Show mesh grid" stands for a grid row with no label text; it counts as
    // a row, so the list must keep it.
    QTest::newRow("Shortcut Key") << 1 << "Shortcut Key"
                                  << "frame_3"
                                  << QStringList{"View|Key|Description",
                                                 "---",
                                                 "Model|1|Show mesh grid",
                                                 "",
                                                 "|Delete|Remove the selected model",
                                                 "|M|Merge the selected models",
                                                 "|S|Splits the merged model",
                                                 "---",
                                                 "|1|Show mesh grid",
                                                 "Supoort Edit|Up|Moves support edit plane up",
                                                 "|Down|Moves support edit plane down",
                                                 "---",
                                                 "Layer|Up|Moves layer slide bar up",
                                                 "|Down|Moves layer slide bar down",
                                                 "---"};
  }
  void tabsListTheControls()
  {
    QFETCH(int, tab);
    QFETCH(QString, title);
    QFETCH(QString, frame);
    QFETCH(QStringList, rows);
    QWidget window;
    QStringList shown;
    QString shownTitle;
    ModalDriver driver([&](QWidget& modal) {
      auto* tabs = modal.findChild<QTabWidget*>("tabWidget");
      // gridRows finds the frame by name whichever tab is current; the switch makes the screenshot
      // show the tab under test.
      tabs->setCurrentIndex(tab);
      shownTitle = tabs->tabText(tab);
      shown = gridRows(modal, frame);
      // replace changes the string it is called on, so it works on a copy and title stays intact
      // for the comparison below: "Mouse Control" gives a name ending in "Mouse_Control".
      tavikp::test::saveScreenshot(modal, "ShortcutInfoDialogTest_" + QString(title).replace(' ', '_'));
      modal.close();
    });
    ShortcutInfoDialog help(&window);
    QVERIFY(driver.acted);
    QCOMPARE(shownTitle, title);
    QCOMPARE(shown, rows);
  }
};

TAVIKP_REGISTER_TEST(ShortcutInfoDialogTest);
#include "ShortcutInfoDialogTest.moc"
