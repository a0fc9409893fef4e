// Starts the main window in a process of its own, the way a user starts the program, so
// that tests can check what only a whole start shows: the printer-model chooser at a first
// start, the program ending when it is cancelled, the log of a whole run, and the time to
// the first painted window. --choose wait leaves the chooser open, as a user who has not
// chosen yet. Copied beside its own profile/ folder, it sees only the
// printer models placed there.
//
//   tavikp_window_driver [--choose FOLDER|cancel|escape|wait] [--chooser-shot PNG]
//                        [--window-shot PNG] [--close yes|no-then-yes] [--model FILE]
//                        [--slice OUT] [--cancel-after MS] [--open-gcode FILE] [--print ADDRESS]
//                        [--advanced-value EDITOR=VALUE] [--stay]
//
// --model loads FILE as the program loads its first argument and reports, on standard
// error, the time until it is placed and until the first frame shows it (by hand:
// benchmarks only). --slice then presses the layer-view button, says "driver: slicing"
// at the slice's first progress report, reports the time the slice and preview took and
// copies the final G-code file to OUT (exit 1 when the slice did not finish); it says
// "driver: stage N" as each long stage of the slice reports its first layer.
// --cancel-after presses the Cancel of the stage dialog shown MS ms after "driver:
// slicing" (of the next one to show, when none is up then), says "driver: Cancel
// pressed", and reports when the slice ended after it. --print then prints the slice to the network printer at ADDRESS,
// confirming the print, says "driver: printing" once the job runs and ends when it has
// ended; the program's end on SIGTERM, SIGHUP and SIGINT is the program's own, as in
// main(). --open-gcode opens FILE in the layer view and reports the time until
// its layers are there and until they are first drawn. --advanced-value opens the
// advanced settings dialog, types VALUE into its box EDITOR, which keeps the focus, and
// says "driver: value typed, not applied"; nothing applies it.
//
// Message boxes answer themselves (their texts go to standard error). Once the window is
// shown the driver names the checked entry of the Language menu, the File menu's title and
// the fonts the title borrows characters from. --close closes the
// window through its close button; --stay keeps it open, idle, until the program is asked
// to end; without either the driver ends after the first paint.
#include "app/TerminationRequests.h"
#include "app/checkVersion.h"
#include "app/tavikP.h"

#include "common/AppInfo.h"
#include "common/commonDialog.h"
#include "engine/FFFProcessor.h"
#include "printer/PrinterData.h"
#include "ui/printers/printConfirm.h"
#include "ui/profiles/ProfileSettingMultiDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRawFont>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

QString option(const QStringList& args, const QString& name)
{
  const int at = args.indexOf(name);
  return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// Answers the printer-model chooser once it is the modal window.
void answerChooser(const QString& choice, const QString& shot)
{
  QTimer::singleShot(50, [choice, shot] {
    auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!chooser || chooser->objectName() != QLatin1String("SelectModelDialog")) {
      answerChooser(choice, shot);
      return;
    }
    if (!shot.isEmpty()) chooser->grab().save(shot);
    std::fprintf(stderr, "driver: chooser shown\n");
    if (choice == QLatin1String("wait")) return;
    if (choice == QLatin1String("escape")) {
      QTest::keyClick(chooser, Qt::Key_Escape);
    } else if (choice == QLatin1String("cancel")) {
      chooser->findChild<QPushButton*>(QStringLiteral("btn_Cancel"))->click();
    } else {
      auto* list = chooser->findChild<QComboBox*>(QStringLiteral("comboBox_machineList"));
      list->setCurrentIndex(list->findText(choice));
      chooser->findChild<QPushButton*>(QStringLiteral("btn_OK"))->click();
    }
  });
}

// Confirms the print as the user would, whenever the confirmation is the modal window.
void confirmPrints()
{
  QTimer::singleShot(20, [] {
    if (auto* confirmation = qobject_cast<printConfirm*>(QApplication::activeModalWidget())) confirmation->clickYes();
    confirmPrints();
  });
}

// Opens the advanced settings dialog and gives its box `editor` the focus and `value`,
// as a user who typed the value and did not apply it yet.
bool typeAdvancedValue(tavikP& window, const QString& editor, double value)
{
  window.ViewProfileSettingMultiDlg();
  auto* dialog = window.findChild<ProfileSettingMultiDlg*>();
  auto* box = dialog ? dialog->findChild<QDoubleSpinBox*>(editor) : nullptr;
  if (!box) {
    std::fprintf(stderr, "driver: no box %s in the advanced settings\n", qPrintable(editor));
    return false;
  }
  // The box sits on a tab page that may be hidden.
  for (QWidget* page = box; page; page = page->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
      tabs->setCurrentWidget(page);
  // Only the active window's widgets hold the focus; the window system hands the
  // activation over when it comes to it.
  const bool focused = QTest::qWaitFor(
      [&] {
        if (QApplication::activeWindow() != dialog) {
          dialog->activateWindow();
          QApplication::setActiveWindow(dialog);
        }
        if (!box->hasFocus()) box->setFocus();
        return QApplication::activeWindow() == dialog && box->hasFocus();
      },
      30000);
  if (!focused) {
    std::fprintf(stderr, "driver: the box %s took no focus\n", qPrintable(editor));
    return false;
  }
  box->setValue(value);
  std::fprintf(stderr, "driver: value typed, not applied\n");
  return true;
}

// Presses the Cancel of the slicing stage's progress dialog once one is the modal window.
void pressStageCancel(QElapsedTimer& pressed)
{
  QTimer::singleShot(10, [&pressed] {
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    QPushButton* cancel = progress ? progress->findChild<QPushButton*>() : nullptr;
    if (!cancel) {
      pressStageCancel(pressed);
      return;
    }
    cancel->click();
    pressed.start();
    std::fprintf(stderr, "driver: Cancel pressed\n");
  });
}

}  // namespace

int main(int argc, char** argv)
{
  // The window asks for a newer version as it opens. A driven run must reach nothing but
  // this machine, so the question goes to a loopback port where nothing listens. The
  // address comes from a system-wide settings file of this run only: the user's own
  // settings file is neither read first nor written, so a damaged one stays as it is for
  // the window to find.
  QTemporaryDir systemSettings;
  {
    const QString folder = systemSettings.filePath(AppInfo::getCompanyName());
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + AppInfo::getAppName() + QStringLiteral(".conf"));
    if (file.open(QIODevice::WriteOnly))
      file.write(QByteArray("[General]\n") + checkVersion::addressKey +
                 "=http://127.0.0.1:1/checkDesktopVersion?type=\n");
  }
  qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemSettings.path()));
  QApplication application(argc, argv);
  const QStringList args = application.arguments();
  commonDialog::setNonInteractive(true);

  const QString choice = option(args, QStringLiteral("--choose"));
  if (!choice.isEmpty()) answerChooser(choice, option(args, QStringLiteral("--chooser-shot")));

  int code = 0;
  // Lives as long as a press still pending may come.
  QElapsedTimer cancelPressed;
  // Outlives the window, as in main().
  TerminationRequests requests({SIGTERM, SIGHUP, SIGINT});
  {
    tavikP window;
    QObject::connect(&requests, &TerminationRequests::requested, &window, &tavikP::endOnRequest);
    if (TerminationRequests::exitStatus() != 0) return TerminationRequests::exitStatus();
    window.resize(1280, 1024);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "driver: window not exposed\n");
    // As the program does with its first argument.
    const QString model = option(args, QStringLiteral("--model"));
    QElapsedTimer shown;
    shown.start();
    if (!model.isEmpty()) std::fprintf(stderr, "driver: loading the model\n");
    if (!window.loadStartupModel(model)) return TerminationRequests::exitStatus();
    // A request noted while the steps below process events has no main event loop to end
    // yet: the loop is not entered then.
    const auto runEventLoop = [] {
      return TerminationRequests::exitStatus() != 0 ? TerminationRequests::exitStatus() : QApplication::exec();
    };
    if (!model.isEmpty())
      std::fprintf(stderr, "driver: model loaded and placed after %lld ms\n", static_cast<long long>(shown.elapsed()));
    window.form().viewer->repaint();
    QApplication::processEvents();
    if (!model.isEmpty())
      std::fprintf(stderr, "driver: model in the first frame after %lld ms\n", static_cast<long long>(shown.elapsed()));
    const QString sliceOut = option(args, QStringLiteral("--slice"));
    if (!sliceOut.isEmpty()) {
      QElapsedTimer slicing;
      slicing.start();
      bool reported = false;
      int stage = 0;
      int lastLayer = -1;
      const QString cancelAfter = option(args, QStringLiteral("--cancel-after"));
      const QMetaObject::Connection progress = QObject::connect(
          &window.slicingPipeline(), &FFFProcessor::updateProgressValue, [&](int layer) {
            if (!reported) {
              std::fprintf(stderr, "driver: slicing\n");
              if (!cancelAfter.isEmpty())
                QTimer::singleShot(cancelAfter.toInt(), [&cancelPressed] { pressStageCancel(cancelPressed); });
            }
            // A stage reports the layers it reaches in rising order; the next starts lower.
            if (!reported || layer < lastLayer) std::fprintf(stderr, "driver: stage %d\n", ++stage);
            lastLayer = layer;
            reported = true;
          });
      window.form().layerViewer->click();
      QObject::disconnect(progress);
      if (cancelPressed.isValid())
        std::fprintf(stderr, "driver: slice ended %lld ms after Cancel\n",
                     static_cast<long long>(cancelPressed.elapsed()));
      std::fprintf(stderr, "driver: sliced and previewed after %lld ms\n", static_cast<long long>(slicing.elapsed()));
      QFile::remove(sliceOut);
      if (!window.form().layerViewer->isChecked() || !QFile::copy(window.slicingPipeline().finalGCodePath, sliceOut)) {
        std::fprintf(stderr, "driver: the slice did not finish\n");
        code = 1;
      }
    }
    const QString printer = option(args, QStringLiteral("--print"));
    if (!printer.isEmpty()) {
      window.setCurrentPrinterRecord(
          PrinterData{QStringLiteral("Network"), QStringLiteral("Driven printer"), printer, QString()});
      confirmPrints();
      window.startPrint();
      if (!window.printJobRunning()) {
        std::fprintf(stderr, "driver: the print did not start\n");
        return 1;
      }
      std::fprintf(stderr, "driver: printing\n");
      QTimer ended;
      QObject::connect(&ended, &QTimer::timeout, &window, [&window] {
        if (!window.printJobRunning()) QApplication::exit(0);
      });
      ended.start(50);
      return runEventLoop();
    }
    const QString gcode = option(args, QStringLiteral("--open-gcode"));
    if (!gcode.isEmpty()) {
      QElapsedTimer opening;
      opening.start();
      window.LoadPathfromGCode(gcode);
      std::fprintf(stderr, "driver: G-code opened after %lld ms (%d layers)\n",
                   static_cast<long long>(opening.elapsed()), window.form().layerSlider->maximum());
      window.form().viewer->repaint();
      QApplication::processEvents();
      std::fprintf(stderr, "driver: G-code drawn after %lld ms\n", static_cast<long long>(opening.elapsed()));
    }
    const QString advanced = option(args, QStringLiteral("--advanced-value"));
    if (!advanced.isEmpty() && !typeAdvancedValue(window, advanced.section(QLatin1Char('='), 0, 0),
                                                  advanced.section(QLatin1Char('='), 1).toDouble()))
      return 1;
    const QString windowShot = option(args, QStringLiteral("--window-shot"));
    if (!windowShot.isEmpty()) window.grab().save(windowShot);
    std::fprintf(stderr, "driver: window shown\n");
    // The language as the window shows it: the checked entry of its menu and a menu title.
    QString checked = QStringLiteral("none");
    for (QAction* action : window.form().menuLanguage->actions())
      if (action->isChecked()) checked = action->property("lang").toString();
    // The fonts that the title borrows characters from, set as the window sets its texts.
    const QFont windowFont = window.form().printingMode->font();
    QTextLayout title(window.form().menuFile->title(), windowFont);
    title.beginLayout();
    title.createLine();
    title.endLayout();
    QStringList borrowed;
    for (const QGlyphRun& run : title.glyphRuns())
      if (!run.rawFont().familyName().startsWith(windowFont.family())) borrowed << run.rawFont().familyName();
    std::fprintf(stderr, "driver: language %s checked, menu \"%s\" drawn with \"%s\"\n", qPrintable(checked),
                 window.form().menuFile->title().toUtf8().constData(), borrowed.join('+').toUtf8().constData());

    const QString close = option(args, QStringLiteral("--close"));
    if (close == QLatin1String("no-then-yes")) {
      commonDialog::setNonInteractiveAnswer(commonDialog::Answer::No);
      window.close();
      std::fprintf(stderr, "driver: visible after No: %d\n", window.isVisible() ? 1 : 0);
    }
    if (!close.isEmpty()) {
      commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
      QTimer::singleShot(0, &window, &QWidget::close);
      code = runEventLoop();
    } else if (args.contains(QStringLiteral("--stay"))) {
      code = runEventLoop();
    }
  }
  return code;
}
