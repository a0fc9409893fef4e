#include "app/tavikP.h"
#include "common/FileReplacement.h"
#include "common/Utilities.h"
#include "common/commonDialog.h"
#include "engine/FFFProcessor.h"
#include "tests/app/ModelFiles.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// Calls back with every value any progress box shows, from the moment its bar is made. It
// hooks the bar on the box's own first events, so that no value passes before it looks.
class BoxWatcher : public QObject {
public:
  explicit BoxWatcher(std::function<void(QProgressDialog&, int)> onValue) : onValue(std::move(onValue))
  {
    qApp->installEventFilter(this);
  }
  ~BoxWatcher() override { qApp->removeEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent*) override
  {
    auto* box = qobject_cast<QProgressDialog*>(watched);
    if (!box || hooked.contains(box)) return false;
    auto* bar = box->findChild<QProgressBar*>();
    if (!bar) return false;
    hooked.insert(box);
    connect(bar, &QProgressBar::valueChanged, this, [this, box](int value) { onValue(*box, value); });
    return false;
  }

private:
  std::function<void(QProgressDialog&, int)> onValue;
  QSet<QObject*> hooked;
};

// Where the box shows its Cancel, on the screen.
QPoint cancelOf(const QProgressDialog& box)
{
  const auto* cancel = box.findChild<QPushButton*>();
  return cancel ? cancel->mapToGlobal(cancel->rect().center()) : QPoint(-1, -1);
}

// A click of the left button at a point of the screen, as a user's: it goes to the window
// the display shows there (asked of the display itself), through the toolkit's handling of
// the window system's events, where a window that a modal box blocks ignores it. Returns
// the window it went to, or none.
QWindow* clickAt(const QPoint& point)
{
  QWindow* window = QGuiApplication::topLevelAt(point);
  if (window) QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(point));
  return window;
}

// Escape, as the keyboard gives it: to the window that has the keyboard focus.
QWindow* pressEscape()
{
  QWindow* window = QGuiApplication::focusWindow();
  if (window) QTest::keyClick(window, Qt::Key_Escape);
  return window;
}

QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a visible progress box is left.
bool progressBoxShown()
{
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible()) return true;
  return false;
}

// The share of the widget's pixels that the screen shows as the widget draws them: below
// 1 where another window covers it.
double shownShare(QWidget& widget)
{
  const QRect area(widget.mapToGlobal(QPoint()), widget.size());
  const QImage drawn = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage onScreen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
  int same = 0;
  for (int y = 0; y < area.height() && y < onScreen.height() && y < drawn.height(); ++y)
    for (int x = 0; x < area.width() && x < onScreen.width() && x < drawn.width(); ++x)
      same += drawn.pixel(x, y) == onScreen.pixel(x, y);
  return double(same) / (area.width() * area.height());
}

}  // namespace

// Cancel and Escape in the window's progress boxes (a slice's stages, a model's load, a
// G-code save), pressed as a user presses them: a click where the screen shows the box's
// Cancel, Escape to the window with the keyboard focus. Each is heard at any moment of
// the work, its last value included, and the work stops: nothing is placed, nothing is
// replaced, the slice does not open the layer view. The rows that need a window manager
// (the stacking of a dialog and the box it starts) run again on a display of their own
// under one.
class tavikPCancelTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;
  QString plate;

  // Starts the slice as a user does, with the layer-view button; true when it opened the
  // layer view.
  static bool sliceByButton(tavikP& window)
  {
    QTest::mouseClick(window.form().layerViewer, Qt::LeftButton);
    return window.form().layerViewer->isChecked();
  }

private slots:
  void initTestCase()
  {
    QVERIFY(folder.isValid());
    commonDialog::setNonInteractive(true);
    // 400 pillars of 100 layers: every stage reports many values.
    plate = folder.filePath(QStringLiteral("pillars.stl"));
    QVERIFY(tavikp::test::writePillarPlate(plate, 20, 20));
  }

  void init() { commonDialog::clearShownMessages(); }

  // The box has shown a stage's last value; the user's click on its Cancel reaches the
  // program as it next shows a value (the next stage's first), or, after the last stage,
  // at once. The slice stops there, and the layer view does not open.
  void cancelAtAStagesLastValueStopsTheSlice_data() { tavikp::test::addSliceStageRows(); }
  void cancelAtAStagesLastValueStopsTheSlice()
  {
    QFETCH(QString, stage);
    auto window = tavikp::test::openWindowWithModel(QStringLiteral("TP-200"), plate);
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    const bool lastStage = stage == QLatin1String("Generating GCode..");
    QPoint cancel;
    bool reached = false;
    QWindow* clicked = nullptr;
    QString labelAfter;
    int valuesAfter = 0;  // shown by any box after the click
    BoxWatcher watcher([&](QProgressDialog& box, int value) {
      if (clicked) {
        ++valuesAfter;
        return;
      }
      if (!reached) {
        if (box.labelText() != stage || value != box.maximum() || !box.isVisible()) return;
        reached = true;
        cancel = cancelOf(box);
        tavikp::test::saveScreenshot(box, QStringLiteral("tavikPCancelTest_lastValue_") + QTest::currentDataTag());
        if (!lastStage) return;
      }
      labelAfter = box.labelText();
      clicked = clickAt(cancel);
    });
    QVERIFY(!sliceByButton(*window));
    QVERIFY(reached);
    QVERIFY(clicked);
    QVERIFY2(!window->form().layerViewer->isChecked(), qPrintable(labelAfter));
    QVERIFY(window->form().normalViewer->isChecked());
    QVERIFY(!window->document().isSlicing());
    QVERIFY(!QFileInfo::exists(window->slicingPipeline().finalGCodePath));
    QVERIFY(!progressBoxShown());
    // No box comes up again after the Cancel, showing the stage's end.
    QCOMPARE(valuesAfter, 0);
    // The window goes on: the next slice runs to its end.
    QVERIFY(sliceByButton(*window));
  }

  // Escape in the box stops the slice: in the middle of a stage, and as the next stage
  // begins after a stage's last value.
  void escapeStopsTheSlice_data()
  {
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("atLastValue");
    QTest::newRow("half-way through the slicing") << "Generating polygons.." << false;
    QTest::newRow("after the walls' last value") << "Generating Inset.." << true;
  }
  void escapeStopsTheSlice()
  {
    QFETCH(QString, stage);
    QFETCH(bool, atLastValue);
    auto window = tavikp::test::openWindowWithModel(QStringLiteral("TP-200"), plate);
    bool reached = false;
    QWindow* pressed = nullptr;
    BoxWatcher watcher([&](QProgressDialog& box, int value) {
      if (pressed) return;
      if (!reached) {
        if (box.labelText() != stage || !box.isVisible()) return;
        if (atLastValue ? value != box.maximum() : value < box.maximum() / 2) return;
        reached = true;
        tavikp::test::saveScreenshot(box, QStringLiteral("tavikPCancelTest_escape_") + QTest::currentDataTag());
        if (atLastValue) return;
      }
      // Until a window has the keyboard focus, no key reaches the program.
      pressed = pressEscape();
    });
    QVERIFY(!sliceByButton(*window));
    QVERIFY(reached);
    QVERIFY(pressed);
    QVERIFY(!window->form().layerViewer->isChecked());
    QVERIFY(!QFileInfo::exists(window->slicingPipeline().finalGCodePath));
    QVERIFY(!progressBoxShown());
  }

  // The model given at start-up loads behind its box, centred on the window; Cancel
  // clicked at 50 %, at 80 % and at the box's last value places nothing and says nothing.
  void cancelOfTheStartUpLoadPlacesNothing_data()
  {
    QTest::addColumn<int>("percent");
    QTest::newRow("50 %") << 50;
    QTest::newRow("80 %") << 80;
    QTest::newRow("last value") << 100;
  }
  void cancelOfTheStartUpLoadPlacesNothing()
  {
    QFETCH(int, percent);
    if (!tavikp::test::rowOnDisplayOfItsOwn("tavikPCancelTest", true)) return;
    // 250,000 facets.
    const QString model = folder.filePath(QStringLiteral("large.stl"));
    if (!QFileInfo::exists(model)) QVERIFY(tavikp::test::writePillarPlate(model, 145, 10));
    SettingsStore::setValue(QStringLiteral("model"), QStringLiteral("TP-200"));
    // As main() starts the program: the window shown, the model loaded at once.
    tavikP window;
    window.resize(1024, 768);
    window.show();
    QPoint boxCentre, windowCentre;
    QWindow* clicked = nullptr;
    BoxWatcher watcher([&](QProgressDialog& box, int value) {
      if (clicked || !box.isVisible() || value < percent * box.maximum() / 100) return;
      // The user clicks what the screen shows: the box's Cancel, once it is drawn there.
      if (shownShare(*box.findChild<QPushButton*>()) < 0.9) return;
      boxCentre = tavikp::test::framedGeometry(box).center();
      windowCentre = tavikp::test::framedGeometry(window).center();
      tavikp::test::saveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0),
                                   QStringLiteral("tavikPCancelTest_startUpLoad_") + QString::number(percent));
      clicked = clickAt(cancelOf(box));
    });
    QVERIFY(window.loadStartupModel(model));
    QVERIFY2(clicked, "the box's Cancel was not on the screen from that value on");
    QVERIFY(window.document().dataStorage.volumes.empty());
    QVERIFY2(commonDialog::shownMessages().isEmpty(), qPrintable(commonDialog::shownMessages().join('\n')));
    QVERIFY2((boxCentre - windowCentre).manhattanLength() < 40,
             qPrintable(QStringLiteral("box centre %1,%2, window centre %3,%4")
                            .arg(boxCentre.x())
                            .arg(boxCentre.y())
                            .arg(windowCentre.x())
                            .arg(windowCentre.y())));
    QVERIFY(!progressBoxShown());
  }

  // In the layer view, the easy-mode dialog's OK starts a new slice: the dialog is gone
  // before the slice's box shows, the box is on top, and its Cancel stops the slice.
  void easyModeOkLeavesTheSliceBoxOnTop()
  {
    if (!tavikp::test::rowOnDisplayOfItsOwn("tavikPCancelTest", true)) return;
    SettingsStore::setValue(QStringLiteral("mode"), QStringLiteral("easy"));
    auto window = tavikp::test::openWindow(QStringLiteral("TP-200"));
    window->resize(800, 600);
    window->loadModelFile(plate);
    QVERIFY(sliceByButton(*window));
    QTest::mouseClick(window->form().settingIcon, Qt::LeftButton);
    QWidget* dialog = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      dialog = QApplication::activeModalWidget();
      return dialog && dialog->objectName() == QLatin1String("ProfileSettingEasymodeDlg") && dialog->isVisible();
    }, 10000));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Another quality, so that OK slices again.
    QRadioButton* other = nullptr;
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
      if (!button->isChecked() && button->isVisible() && button->property("EasyProp").isValid()) other = button;
    QVERIFY(other);
    QVERIFY(clickAt(other->mapToGlobal(other->rect().center())));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("buttonOk"));
    QVERIFY(ok);
    const QPoint okAt = ok->mapToGlobal(ok->rect().center());
    QPointer<QWidget> started = dialog;
    bool dialogShown = true;
    QWindow* clicked = nullptr;
    BoxWatcher watcher([&](QProgressDialog& box, int) {
      if (clicked || !box.isVisible()) return;
      // The user clicks what the screen shows: the box's Cancel, once it is drawn there.
      if (shownShare(*box.findChild<QPushButton*>()) < 0.9) return;
      dialogShown = started && started->isVisible();
      tavikp::test::saveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0),
                                   QStringLiteral("tavikPCancelTest_easyModeOk"));
      clicked = clickAt(cancelOf(box));
    });
    QVERIFY(clickAt(okAt));
    QVERIFY2(clicked, "the slice's box never showed its Cancel on the screen");
    QVERIFY(!dialogShown);
    QVERIFY(!window->form().layerViewer->isChecked());
    QVERIFY(!window->document().isSlicing());
    QVERIFY(!QFileInfo::exists(window->slicingPipeline().finalGCodePath));
  }

  // Cancel clicked while a G-code file is saved over the user's file, at 60 % and at the
  // box's last value (every byte copied, none yet on the disk): the old file stays.
  void cancelOfASaveKeepsTheOldFile_data()
  {
    QTest::addColumn<int>("percent");
    QTest::newRow("60 %") << 60;
    QTest::newRow("last value") << 100;
  }
  void cancelOfASaveKeepsTheOldFile()
  {
    QFETCH(int, percent);
    auto window = tavikp::test::openWindow();
    const QString source = folder.filePath(QStringLiteral("job.gcode"));
    if (!QFileInfo::exists(source)) {
      QFile file(source);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const QByteArray line("G1 X10.000 Y20.000 E0.12345\n");
      for (int i = 0; i < 200000; ++i) file.write(line);
    }
    const QString target = folder.filePath(QStringLiteral("saved.gcode"));
    const QByteArray before("; the user's own job\n");
    QVERIFY(Utilities::WriteWholeFile(target, before.constData(), before.size()));
    const FileReplacement::Answer answer = FileReplacement::answerFor(target);
    QWindow* clicked = nullptr;
    BoxWatcher watcher([&](QProgressDialog& box, int value) {
      if (clicked || !box.isVisible() || value < percent) return;
      tavikp::test::saveScreenshot(box, QStringLiteral("tavikPCancelTest_save_") + QString::number(percent));
      clicked = clickAt(cancelOf(box));
    });
    QVERIFY(!window->copyFileWithProgress(source.toUtf8().constData(), target.toUtf8().constData(), &answer));
    QVERIFY(clicked);
    QCOMPARE(readFile(target), before);
    QVERIFY(!progressBoxShown());
  }
};

TAVIKP_REGISTER_TEST(tavikPCancelTest);
#include "tavikPCancelTest.moc"
