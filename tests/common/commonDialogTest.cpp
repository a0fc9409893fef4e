/*
 * Drives commonDialog with real clicks, keys, window closes and modal runs, and checks its answer
 * flags, signals, layout, log lines and non-interactive mode. The dialog's parts are found by
 * object name, and its flags are folded into one text so that a single comparison also catches a
 * second flag. setDialogContents shows the box and returns, while exec() and the constructor that
 * takes a message block until the box closes. A ModalDriver therefore has to exist before such a
 * call, because its timers act from inside the modal loop. The non-interactive settings are static
 * and outlast a dialog, so the test that changes them puts them back.
 */
#include "tests/support/ShowCounter.h"
#include "tests/support/ShownMessage.h"
#include "tests/support/TestSupport.h"

#include "common/Logger.h"
#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "common/ProgressIndicator.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// One of the dialog's answer signals, as a column of a test table.
struct DialogSignal {
  // Null only in a default-made value, which Qt's metatype system needs to be able to create; the
  // table rows set it.
  void (commonDialog::*signal)() = nullptr;
};

}  // namespace

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(DialogSignal)

namespace {

// These are Qt object names, looked up with findChild. The row "every button" also reads the list
// by index up to 4, so a shorter list would break it.
const char* const kButtons[] = {"buttonOK", "buttonCancel", "buttonYes", "buttonNo", "buttonContinue"};
const char* const kIcons[] = {"img_info", "img_alert", "img_error", "img_confirm"};

// Gives null when no push button has this name, so callers must pass the object name of a button
// the dialog really has.
QPushButton* button(commonDialog& d, const char* name) { return d.findChild<QPushButton*>(name); }
QWidget* part(commonDialog& d, const char* name) { return d.findChild<QWidget*>(name); }

// The button flags as one text, e.g. "ok" or "yes,no"; "" when none is set.
QString answers(const commonDialog& d)
{
  // Joining all set flags, instead of stopping at the first, makes a stray second flag fail any
  // test that expects a single answer.
  QStringList set;
  if (d.clickedOk) set << "ok";
  if (d.clickedCancel) set << "cancel";
  if (d.clickedYes) set << "yes";
  if (d.clickedNo) set << "no";
  if (d.clickedContinue) set << "continue";
  return set.join(',');
}

// Fills the dialog with the named buttons shown and the rest hidden.
void showWithButtons(commonDialog& d, const QString& message, int type, const QStringList& buttons)
{
  // The arguments after the type are OK, Cancel, Yes, No, the busy spinner and Continue, so the
  // fixed false before the last one keeps the spinner off.
  d.setDialogContents(message, type, buttons.contains("buttonOK"), buttons.contains("buttonCancel"),
                      buttons.contains("buttonYes"), buttons.contains("buttonNo"), false,
                      buttons.contains("buttonContinue"));
}

// A key as the user types it: to the widget that has the focus, from which it travels
// up to the dialog unless that widget takes it.
void typeKey(commonDialog& d, Qt::Key key)
{
  // With no focused child the key goes straight to the dialog, as in a box without buttons.
  QWidget* target = d.focusWidget() ? d.focusWidget() : &d;
  // Key_Enter is the key on the number pad and carries the keypad modifier on a real keyboard;
  // Return carries none.
  QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

// Finds the first visible commonDialog among the top-level windows, or null. A dialog that runs
// modally inside its own constructor can only be reached this way, because the test's variable is
// not yet usable.
commonDialog* openDialog()
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<commonDialog*>(w); d && d->isVisible()) return d;
  return nullptr;
}

// Runs `action` on the open dialog once a modal run has started. If the dialog is still
// open ten seconds later it is closed and `timedOut` set, so that a fault fails the test
// instead of hanging it. Both timers end with the driver.
class ModalDriver {
public:
  // Create it before the call that blocks. The action is copied into the timer's connection, but
  // what it captures by reference must outlive the modal run.
  explicit ModalDriver(std::function<void(commonDialog&)> action)
  {
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [action] {
      // The timer fires once, so if no dialog is visible at that moment the action is skipped and
      // not tried again.
      if (commonDialog* d = openDialog()) action(*d);
    });
    // A zero timeout fires on the next pass of an event loop, which is the one that the modal run
    // starts.
    start.start(0);
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      // Looks again after each close, so that several open dialogs are all closed and every
      // blocked call can return. With none open, timedOut stays false.
      while (commonDialog* d = openDialog()) {
        timedOut = true;
        d->close();
      }
    });
    watchdog.start(10000);
  }
  bool timedOut = false;

private:
  QTimer start;
  QTimer watchdog;
};

// Records the value the progress bar shows each time it is painted.
class PaintRecorder : public QObject {
public:
  // Paints that came before the filter was installed are not recorded, so pending ones have to be
  // processed first.
  explicit PaintRecorder(QProgressBar* bar) : bar(bar) { bar->installEventFilter(this); }
  QList<int> painted;

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Paint) painted << bar->value();
    // False passes the event on, so the bar still paints itself.
    return false;
  }

private:
  QProgressBar* bar;
};

// Sends what is written on standard error into a file while it lives.
class StderrCapture {
public:
  // The flush sends text already buffered to the old destination. The duplicate keeps that
  // destination reachable, and redirecting the descriptor itself also catches output that bypasses
  // the stderr stream.
  StderrCapture()
  {
    file.open();
    std::fflush(stderr);
    saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
  }
  ~StderrCapture() { restore(); }
  // Ends the capture before reading, so text still in the stream's buffer reaches the file and
  // later output goes to the real standard error again.
  QString text()
  {
    restore();
    // A second QFile starts reading at the beginning, whereas the position of the first one was
    // moved by the captured output.
    QFile read(file.fileName());
    read.open(QIODevice::ReadOnly);
    return QString::fromUtf8(read.readAll());
  }

private:
  void restore()
  {
    // Both text() and the destructor call this; -1 marks that the descriptor is already back, so
    // the second call does nothing.
    if (saved < 0) return;
    // Has to come before the switch, or captured text still in the buffer would go to the real
    // standard error.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    saved = -1;
  }
  // Deletes its file when it is destroyed, which happens after the destructor's body has put
  // standard error back.
  QTemporaryFile file;
  int saved = -1;
};

QString readLog()
{
  QFile log(PathFinder::FilePathInApplictionDataLocationDirectory("Logger.log"));
  // A log that cannot be opened reads as empty, which logsMessagesAndClicks takes as a reason to
  // skip.
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

}  // namespace

class commonDialogTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test runs the slot of this name once, ahead of all the other tests.
  void initTestCase()
  {
    // The log goes to the data folder, which only the program's start-up creates.
    PathFinder::CreateApplicationLocationDirectory();
  }

  void kindShowsItsIconOrProgressBar_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("shown");  // the one indicator shown, "" for none
    QTest::newRow("busy notice") << 0 << "";
    QTest::newRow("information") << 1 << "img_info";
    QTest::newRow("alert") << 2 << "img_alert";
    QTest::newRow("error") << 3 << "img_error";
    QTest::newRow("question") << 4 << "img_confirm";
    QTest::newRow("progress") << 5 << "progressBar";
    QTest::newRow("unknown kind") << 9 << "";
  }
  void kindShowsItsIconOrProgressBar()
  {
    QFETCH(int, type);
    QFETCH(QString, shown);
    // Declared before the dialog, here and in the tests below, so that the dialog is destroyed
    // first. The other way round the parent would delete a child that lives on the stack.
    QWidget parent;
    commonDialog d(&parent);
    // Contents given before must not leave their indicator behind.
    d.setDialogContents("earlier", 5, false, true);
    // Leaves a value other than 0 in the bar, so that the progress row can show that new contents
    // reset it.
    d.setProgressValue(70);
    d.setDialogContents("A message", type, true);
    // Comparing all five indicators proves that the expected one is shown and also that it is
    // alone; an empty name expects none.
    for (const char* name : {"img_info", "img_alert", "img_error", "img_confirm", "progressBar"})
      QCOMPARE(part(d, name)->isVisible(), shown == name);
    QCOMPARE(d.findChild<QLabel*>("Message")->text(), QString("A message"));
    if (type == 5) QCOMPARE(d.findChild<QProgressBar*>("progressBar")->value(), 0);
    QVERIFY(d.isVisible());
    d.close();
  }

  void buttonSetShowsItsButtons_data()
  {
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::newRow("message") << QStringList{"buttonOK"} << "buttonOK";
    QTest::newRow("question") << QStringList{"buttonYes", "buttonNo"} << "buttonYes";
    QTest::newRow("transfer progress") << QStringList{"buttonCancel"} << "";
    QTest::newRow("continue or cancel") << QStringList{"buttonCancel", "buttonContinue"} << "";
    // With both shown, Yes carries the default mark, although Return answers OK, as the table of
    // returnAndEnterAnswerWithTheDefault expects.
    QTest::newRow("OK and Yes") << QStringList{"buttonOK", "buttonYes"} << "buttonYes";
    QTest::newRow("every button") << QStringList{kButtons[0], kButtons[1], kButtons[2], kButtons[3], kButtons[4]}
                                  << "buttonYes";
  }
  void buttonSetShowsItsButtons()
  {
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QWidget parent;
    commonDialog d(&parent);
    showWithButtons(d, "Text", 1, buttons);
    for (const char* name : kButtons) {
      QCOMPARE(button(d, name)->isVisible(), buttons.contains(name));
      // The default mark is compared only on buttons that are shown; a hidden one may keep its
      // mark.
      if (buttons.contains(name)) QCOMPARE(button(d, name)->isDefault(), defaultButton == name);
    }
    // Neither part was asked for, so both must stay hidden whatever the set of buttons.
    QVERIFY(!part(d, "checkBox")->isVisible());
    QVERIFY(!part(d, "delay")->isVisible());
    d.close();
  }

  void buttonClickSetsItsFlagEmitsAndCloses_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<DialogSignal>("signal");
    QTest::newRow("OK") << "buttonOK"
                        << "ok" << DialogSignal{&commonDialog::clickOkSig};
    QTest::newRow("Cancel") << "buttonCancel"
                            << "cancel" << DialogSignal{&commonDialog::clickCancelSig};
    QTest::newRow("Yes") << "buttonYes"
                         << "yes" << DialogSignal{&commonDialog::clickYesSig};
    QTest::newRow("No") << "buttonNo"
                        << "no" << DialogSignal{&commonDialog::clickNoSig};
    QTest::newRow("Continue") << "buttonContinue"
                              << "continue" << DialogSignal{&commonDialog::clickContinueSig};
  }
  void buttonClickSetsItsFlagEmitsAndCloses()
  {
    QFETCH(QString, name);
    QFETCH(QString, answer);
    QFETCH(DialogSignal, signal);
    QWidget parent;
    commonDialog d(&parent);
    // All five buttons are shown in every row, so a click wired to the wrong button would set
    // another flag.
    d.setDialogContents("Every button", 4, true, true, true, true, false, true);
    QSignalSpy spy(&d, signal.signal);
    // A click closes the box, and closing while Cancel is shown counts as Cancel. This second spy
    // checks that the close after another answer sends no Cancel signal as well.
    QSignalSpy anyCancel(&d, &commonDialog::clickCancelSig);
    QTest::mouseClick(button(d, name.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(answers(d), answer);
    QCOMPARE(spy.count(), 1);
    if (answer != "cancel") QCOMPARE(anyCancel.count(), 0);
    QVERIFY(!d.isVisible());
  }

  void execEndsRejectedWhicheverButton_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");
    QTest::newRow("OK") << "buttonOK"
                        << "ok";
    QTest::newRow("Cancel") << "buttonCancel"
                            << "cancel";
    QTest::newRow("Yes") << "buttonYes"
                         << "yes";
    QTest::newRow("No") << "buttonNo"
                        << "no";
    QTest::newRow("Continue") << "buttonContinue"
                              << "continue";
  }
  void execEndsRejectedWhicheverButton()
  {
    QFETCH(QString, name);
    QFETCH(QString, answer);
    QWidget parent;
    commonDialog d(&parent);
    d.setDialogContents("Every button", 4, true, true, true, true, false, true);
    // The name is captured by value because the click happens later, from the timer inside exec().
    ModalDriver driver(
        [name](commonDialog& open) { QTest::mouseClick(button(open, name.toLatin1().constData()), Qt::LeftButton); });
    // The result of exec() is the same for every button, so callers have to read the flags to
    // learn the answer.
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.timedOut);
    QCOMPARE(answers(d), answer);
  }

  void returnAndEnterAnswerWithTheDefault_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("answer");  // "" when the key leaves the dialog open
    const QStringList question{"buttonYes", "buttonNo"};
    QTest::newRow("Return on a question") << int(Qt::Key_Return) << question << "yes";
    QTest::newRow("Enter on a question") << int(Qt::Key_Enter) << question << "yes";
    QTest::newRow("Return on a message") << int(Qt::Key_Return) << QStringList{"buttonOK"} << "ok";
    QTest::newRow("Enter on a message") << int(Qt::Key_Enter) << QStringList{"buttonOK"} << "ok";
    // OK goes before Yes when both are shown, and the next row names them the other way round to
    // show that the order in the list plays no part.
    QTest::newRow("Return with OK and Yes")
        << int(Qt::Key_Return) << QStringList{"buttonOK", "buttonYes", "buttonNo"} << "ok";
    QTest::newRow("Enter with OK and Yes") << int(Qt::Key_Enter) << QStringList{"buttonYes", "buttonOK"} << "ok";
    QTest::newRow("Return with Cancel only") << int(Qt::Key_Return) << QStringList{"buttonCancel"} << "";
    // No and Continue are never chosen by the key: without OK or Yes in the box, Return does
    // nothing.
    QTest::newRow("Return with No and Continue")
        << int(Qt::Key_Return) << QStringList{"buttonNo", "buttonContinue"} << "";
    QTest::newRow("Return with no button") << int(Qt::Key_Return) << QStringList{} << "";
  }
  void returnAndEnterAnswerWithTheDefault()
  {
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    QFETCH(QString, answer);
    QWidget parent;
    commonDialog d(&parent);
    showWithButtons(d, "Keys", 4, buttons);
    // The key goes to the widget that has the focus, so the window must be on screen before
    // typing.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    typeKey(d, Qt::Key(key));
    QCOMPARE(answers(d), answer);
    // A row without an answer expects the box to be open still; every other row expects it closed.
    QCOMPARE(d.isVisible(), answer.isEmpty());
    d.close();
  }

  void escapeAndOtherKeysAreSwallowed_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("checkBoxShown");  // the check box takes the focus first
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Escape with the check box") << int(Qt::Key_Escape) << true;
    QTest::newRow("letter") << int(Qt::Key_Y) << false;
    QTest::newRow("F4") << int(Qt::Key_F4) << false;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false;
  }
  void escapeAndOtherKeysAreSwallowed()
  {
    QFETCH(int, key);
    QFETCH(bool, checkBoxShown);
    QWidget parent;
    commonDialog d(&parent);
    // Set before the contents, which show the box, so that the check box is already there when the
    // focus is given out.
    if (checkBoxShown) d.setCheckbox(true, "Do not show again");
    d.setDialogContents("Question", 4, false, false, true, true);
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // QDialog itself turns Escape into reject(), so this spy notices if the key gets through to
    // that handling.
    QSignalSpy rejected(&d, &QDialog::rejected);
    typeKey(d, Qt::Key(key));
    // Lets a close that was only queued take effect, which would otherwise come after the check
    // that the box is open.
    QCoreApplication::processEvents();
    QVERIFY(d.isVisible());
    QCOMPARE(answers(d), QString());
    QCOMPARE(rejected.count(), 0);
    d.close();
  }

  // The usual question: built with its text it runs modally until answered, Escape
  // changes nothing, and Return answers Yes.
  void questionRunsModallyUntilReturn()
  {
    QWidget parent;
    bool openAfterEscape = false;
    // Must come before the dialog, whose constructor does not return until Return has been typed
    // here.
    ModalDriver driver([&openAfterEscape](commonDialog& open) {
      typeKey(open, Qt::Key_Escape);
      QCoreApplication::processEvents();
      // Stored and checked after the run, since a failing QVERIFY in here would leave only the
      // lambda and not the test.
      openAfterEscape = open.isVisible();
      typeKey(open, Qt::Key_Return);
    });
    commonDialog d(&parent, "Close the program?", 4, false, false, true, true, false, false);
    QVERIFY(!driver.timedOut);
    QVERIFY(openAfterEscape);
    QCOMPARE(answers(d), QString("yes"));
    QVERIFY(!d.isVisible());
  }

  void emptyMessageRunsTheFormAsBuilt()
  {
    QWidget parent;
    QStringList shown, hidden;
    ModalDriver driver([&](commonDialog& open) {
      // Sorts twelve parts by visibility. The constructor below asks for an information box with
      // OK alone, but the empty message leaves the form as it was built, so all but the check box
      // show: 12 - 1 = 11.
      for (const char* name : {"img_error", "img_alert", "img_confirm", "img_info", "delay", "progressBar",
                               "buttonContinue", "buttonOK", "buttonCancel", "buttonYes", "buttonNo", "checkBox"})
        (part(open, name)->isVisible() ? shown : hidden) << name;
      open.close();
    });
    commonDialog d(&parent, QString(), 1, true, false, false, false, false, false);
    QVERIFY(!driver.timedOut);
    QCOMPARE(hidden, QStringList{"checkBox"});
    QCOMPARE(shown.size(), 11);
    // Closing this form gives no answer, even though its Cancel button is visible.
    QCOMPARE(answers(d), QString());
  }

  void windowCloseEndsWithNoAnswerAndNoSignal()
  {
    QWidget parent;
    commonDialog d(&parent);
    d.setDialogContents("Question", 4, false, false, true, true);
    QSignalSpy yes(&d, &commonDialog::clickYesSig);
    QSignalSpy no(&d, &commonDialog::clickNoSig);
    ModalDriver driver([](commonDialog& open) { open.close(); });
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.timedOut);
    QCOMPARE(answers(d), QString());
    // Adding the two counts is enough, because neither can be negative.
    QCOMPARE(yes.count() + no.count(), 0);
  }

  // Closing a box by its frame while it shows Cancel is its Cancel, signal and all, so
  // that what the box would cancel never runs on without it; once answered, a close adds
  // nothing.
  void windowCloseIsCancelWhileCancelIsShown()
  {
    QWidget parent;
    commonDialog d(&parent);
    d.setDialogContents("Sending", 5, false, true);
    QSignalSpy cancel(&d, &commonDialog::clickCancelSig);
    d.show();
    QVERIFY(d.close());
    QCOMPARE(answers(d), QString("cancel"));
    QCOMPARE(cancel.count(), 1);
    QVERIFY(d.isHidden());
    d.setDialogContents("Sending", 5, false, true);
    d.show();
    // Calls the slot directly instead of clicking. It closes the box too, and the count must go
    // from 1 to 2, not 3, so the close adds no second signal.
    d.clickCancel();
    QCOMPARE(cancel.count(), 2);
    QVERIFY(d.isHidden());
  }

  void progressValueIsPaintedAtOnce_data()
  {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("0 to 40") << 0 << 40;
    // The smallest step has to be painted just as surely as a big jump.
    QTest::newRow("one percent more") << 40 << 41;
    QTest::newRow("to the end") << 99 << 100;
  }
  void progressValueIsPaintedAtOnce()
  {
    QFETCH(int, from);
    QFETCH(int, to);
    QWidget parent;
    commonDialog d(&parent);
    d.setDialogContents("Sending", 5, false, true);
    auto* bar = d.findChild<QProgressBar*>("progressBar");
    QCOMPARE(bar->value(), 0);
    // A window that is not on screen gets no paint events, so the recorder would stay empty.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.setProgressValue(from);
    // Uses up the paint for the starting value before the recorder is installed; what is recorded
    // afterwards comes from the next call alone.
    QCoreApplication::processEvents();
    PaintRecorder recorder(bar);
    // No event processing between the call and the check: the caller keeps the
    // user-interface thread busy while it reports progress.
    d.setProgressValue(to);
    QVERIFY2(recorder.painted.contains(to), "the new value was not painted before the call returned");
    QCOMPARE(bar->value(), to);
    d.close();
  }

  // A box already shown grows with new contents that need more lines, as the print job's
  // box does when its short notice becomes a longer one.
  void longerContentsAreShownWhole_data()
  {
    QTest::addColumn<int>("kind");
    QTest::newRow("progress") << 5;
    QTest::newRow("alert") << 2;
  }
  void longerContentsAreShownWhole()
  {
    QFETCH(int, kind);
    QWidget parent;
    commonDialog d(&parent);
    d.setDialogContents("Preparing the print job...", kind, false, true);
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.setDialogContents("Waiting for the printer to take more of the job. Press Cancel to stop the job.", kind,
                        false, true);
    QCoreApplication::processEvents();
    auto* label = d.findChild<QLabel*>("Message");
    // This is the space the label was given; the next rectangle is what its text needs when
    // wrapped to that width. A larger need means that part of the text is cut off.
    const QRect room = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap,
                                                           label->text());
    QVERIFY2(needed.height() <= room.height() && needed.width() <= room.width(),
             qPrintable(QStringLiteral("%1x%2 needed, %3x%4 given")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
    d.close();
  }

  // The box keeps its width and grows in height for a text that wraps: where the toolkit
  // breaks lines itself (between words, between Chinese and Japanese characters) the text
  // is left as it is; a word wider than the box (a path, a long number) breaks inside it,
  // after a / \ - _ or . where it has one. Nothing visible is added, and the next short
  // text is shown unchanged.
  void textWrapsWithinTheBoxWidth_data()
  {
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("marked");              // the label holds breaks of its own
    // Every line of the plain text that ends inside a word ends after / \ - _ or .
    QTest::addColumn<bool>("breaksAfterSeparator");
    // The toolkit breaks this path after its slashes itself; the file name of the next is
    // wider than the box and breaks only where it is marked.
    const QString path = QStringLiteral(
        "/home/someone/.local/share/tavikp/print-jobs/2026_calibration/benchy-final-version.gcode.old.G1nCjF");
    const QString longName =
        QStringLiteral("/home/someone/benchy_final_version_for_the_calibration_of_the_second_nozzle.gcode.old.G1nCjF");
    QTest::newRow("path of short folder names") << QStringLiteral("A copy of it is kept as:\n%1").arg(path) << 3
                                                << false << true;
    QTest::newRow("file name wider than the box") << QStringLiteral("A copy of it is kept as:\n%1").arg(longName)
                                                  << 3 << true << true;
    // The separator check is off because it looks at the character that follows a line in the
    // message. Here a line may be followed by the < of a tag, which would count as a break inside
    // a word.
    QTest::newRow("file name in rich text") << QStringLiteral("<b>A copy of it is kept as:</b><br>%1").arg(longName)
                                            << 3 << true << false;
    QTest::newRow("file name in a progress box without icon") << QStringLiteral("Sending %1 ...").arg(longName) << 5
                                                               << true << true;
    QTest::newRow("backslash path") << QStringLiteral(
        "Kept as C:\\Users\\someone\\AppData\\Local\\tavikp\\printjobs\\benchy_final_version_2026.gcode") << 3 << true
                                    << true;
    // 400 equal letters offer no separator, so the breaks have to fall between letters and the
    // last column is false.
    QTest::newRow("run of letters wider than the screen")
        << QStringLiteral("Kept as:\n/%1").arg(QString(400, QLatin1Char('x'))) << 3 << true << false;
    QTest::newRow("long number") << QStringLiteral("Serial %1 is not known.").arg(QString(90, QLatin1Char('7'))) << 2
                                 << true << false;
    QTest::newRow("Chinese sentence")
        << QString::fromUtf8("打印机仍在读取上一个作业的数据，请等待打印机完成读取后再发送新的打印作业，否则新作业可能会"
                             "丢失或者打印机可能会停止响应。")
        << 2 << false << false;
    QTest::newRow("Japanese sentence")
        << QString::fromUtf8("プリンターはまだ前のジョブのデータを読み込んでいます。読み込みが終わるまで待ってから新しい"
                             "印刷ジョブを送信してください。そうしないと新しいジョブが失われることがあります。")
        << 2 << false << false;
    QTest::newRow("short words") << QStringLiteral(
        "The slicing profile could not be saved because the folder of your profiles is not writable.")
                                 << 3 << false << false;
  }
  void textWrapsWithinTheBoxWidth()
  {
    QFETCH(QString, message);
    QFETCH(int, kind);
    QFETCH(bool, marked);
    QFETCH(bool, breaksAfterSeparator);
    QWidget parent;
    commonDialog d(&parent);
    d.setDialogContents(message, kind);
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCoreApplication::processEvents();
    auto* label = d.findChild<QLabel*>("Message");
    const QStringList unshown = tavikp::test::unshownParts(d, message);
    QVERIFY2(unshown.isEmpty(), qPrintable(unshown.join("; ")));
    // Breaks added by the dialog are part of the label's text, so any difference from the message
    // means that it marked some.
    QCOMPARE(label->text() != message, marked);
    if (breaksAfterSeparator) {
      const QStringList lines = tavikp::test::wrappedLines(d);
      // The last line is left out: it ends the text rather than at a break, and no character
      // follows it in the message.
      for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString line = lines.at(i);
        // Takes the character after the line in the message. With the message a/b/c and the line
        // a/b/ the position is 0 + 4, which holds c; that is no space, so the line ends inside a
        // word and must end in a separator, as it does.
        const bool endsInsideWord = !QChar(message.at(message.indexOf(line) + line.size())).isSpace();
        // The four backslashes reach the expression as two, which match one. The hyphen stands
        // last in the brackets, so it means itself and not a range.
        if (endsInsideWord && !line.contains(QRegularExpression(QStringLiteral("[/\\\\._-]$"))))
          QFAIL(qPrintable(QStringLiteral("line %1 breaks a word elsewhere: ").arg(i) + lines.join(" | ")));
      }
    }
    // The row's name becomes part of the file name with its blanks replaced, for example
    // commonDialog_wraps_long_number.
    tavikp::test::saveScreenshot(
        d, QStringLiteral("commonDialog_wraps_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    // Reuses the same box, so that breaks or sizes left over from the long text would show up in
    // the short one.
    const QString next = QStringLiteral("The file was saved.");
    d.setDialogContents(next, 1);
    QCoreApplication::processEvents();
    QCOMPARE(label->text(), next);
    QVERIFY(tavikp::test::unshownParts(d, next).isEmpty());
    d.close();
  }

  // A text taller than the screen makes the box as tall as the screen, no taller.
  void boxNeverGrowsPastTheScreen()
  {
    QWidget parent;
    commonDialog d(&parent);
    QStringList lines;
    // 200 separate lines cannot be joined by wrapping, so the text stays far too tall for the box
    // to show whole.
    for (int i = 1; i <= 200; ++i) lines << QStringLiteral("Layer %1 has no outline.").arg(i);
    d.setDialogContents(lines.join('\n'), 2);
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCoreApplication::processEvents();
    // The available area leaves out panels and task bars, so the box must not cover those either.
    const QRect screen = d.screen()->availableGeometry();
    QCOMPARE(d.height(), screen.height());
    QVERIFY(d.width() <= 500);
    d.close();
  }

  void busyNoticeSpinsWithoutIconOrButtons()
  {
    QWidget parent;
    commonDialog d(&parent);
    // The true before the last argument turns on the spinner; all the button arguments are false.
    d.setDialogContents("Preparing the job", 0, false, false, false, false, true, false);
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (const char* name : kIcons) QVERIFY2(!part(d, name)->isVisible(), name);
    for (const char* name : kButtons) QVERIFY2(!part(d, name)->isVisible(), name);
    QVERIFY(!part(d, "progressBar")->isVisible());
    QVERIFY(part(d, "delay")->isVisible());
    auto* spinner = d.findChild<ProgressIndicator*>();
    QVERIFY(spinner && spinner->isVisible());
    QVERIFY(spinner->isAnimated());
    QCOMPARE(spinner->animationDelay(), 100);
    const QImage first = spinner->grab().toImage();
    // isAnimated() alone does not prove any movement, so the spinner is grabbed again and again
    // until its picture differs from the first one, for up to three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(spinner->grab().toImage() != first, 3000);

    // With no button shown there is nothing for Return to answer, and Escape is swallowed, so only
    // a close ends the notice.
    typeKey(d, Qt::Key_Return);
    typeKey(d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    d.close();
    QVERIFY(!d.isVisible());
    QCOMPARE(answers(d), QString());

    // The same box becomes an ordinary message, which has to stop the spinner as well as hide it.
    d.setDialogContents("Done", 1);
    QVERIFY(!spinner->isAnimated());
    QVERIFY(!part(d, "delay")->isVisible());
    d.close();
  }

  void newContentsClearPreviousAnswers()
  {
    QWidget parent;
    commonDialog d(&parent);
    // Ticked on purpose, so that the last check can tell a kept state from one that was cleared
    // along with the answers.
    d.setCheckbox(true, "Keep", true);
    d.setDialogContents("Sending", 5, false, true);
    QTest::mouseClick(button(d, "buttonCancel"), Qt::LeftButton);
    QVERIFY(d.clickedCancel);
    QVERIFY(!d.isVisible());
    // Giving new contents to a closed box shows it again, so callers can reuse one dialog.
    d.setDialogContents("Sending again", 5, false, true);
    QVERIFY(!d.clickedCancel);
    QVERIFY(d.isVisible());
    QVERIFY(d.checkboxState);  // not an answer: kept
    d.close();
  }

  void setCheckbox_data()
  {
    QTest::addColumn<bool>("before");  // checkboxState before the call
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("state");  // checkboxState after it
    QTest::newRow("shown ticked") << false << true << true << true;
    QTest::newRow("shown unticked") << true << true << false << false;
    // A hidden box does not touch the stored state: here it stays true although the call passes
    // false.
    QTest::newRow("hidden keeps a ticked state") << true << false << false << true;
    QTest::newRow("hidden keeps an unticked state") << false << false << true << false;
  }
  void setCheckbox()
  {
    QFETCH(bool, before);
    QFETCH(bool, visible);
    QFETCH(bool, check);
    QFETCH(bool, state);
    QWidget parent;
    commonDialog d(&parent);
    // Set directly to the opposite of the expected state in the two visible rows, so a call that
    // stored nothing would fail there.
    d.checkboxState = before;
    d.setCheckbox(visible, "Do not show again", check);
    d.setDialogContents("Warning", 2);
    auto* box = d.findChild<QCheckBox*>("checkBox");
    QCOMPARE(box->isVisible(), visible);
    QCOMPARE(box->text(), QString("Do not show again"));
    // The tick always follows the argument, even while hidden. Only checkboxState ignores the
    // argument then, so the two can differ.
    QCOMPARE(box->isChecked(), check);
    QCOMPARE(d.checkboxState, state);
    d.close();
  }

  void checkBoxClickIsStoredAndKeepsTheDialogOpen()
  {
    QWidget parent;
    commonDialog d(&parent);
    d.setCheckbox(true, "Do not show again", false);
    d.setDialogContents("Warning", 2);
    auto* box = d.findChild<QCheckBox*>("checkBox");
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(d.checkboxState);
    QVERIFY(d.isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!d.checkboxState);
    // Answering closes the box but must leave the stored state as the second click left it.
    QTest::mouseClick(button(d, "buttonOK"), Qt::LeftButton);
    QVERIFY(d.clickedOk);
    QVERIFY(!d.checkboxState);
  }

  void logsMessagesAndClicks()
  {
    // Writes a line and reads it back to learn whether this run logs at all; without that, the
    // checks below would fail for a reason that lies outside the dialog.
    Logger::GetInstance() << "commonDialogTest probe" << std::endl;
    if (!readLog().contains("commonDialogTest probe"))
      QSKIP("the log was opened before the data folder existed, so this run logs nothing");
    QWidget parent;
    commonDialog d(&parent);
    d.setDialogContents(QString::fromUtf8("Zweite Düse heizt"), 1, true, true);
    // Called after the contents here, which shows the check box in a box that is already open and
    // makes it clickable.
    d.setCheckbox(true, "Again", false);
    QTest::mouseClick(d.findChild<QCheckBox*>("checkBox"), Qt::LeftButton);
    QTest::mouseClick(button(d, "buttonCancel"), Qt::LeftButton);
    const QString log = readLog();
    QVERIFY(log.contains(QString::fromUtf8("commonDialog - Zweite Düse heizt (")));
    // Compared letter for letter with the logged text. The box starts unticked, so its first click
    // is logged as 1.
    QVERIFY(log.contains("commonDialog checkboc clicked - 1 ("));
    QVERIFY(log.contains("commonDialog - Cancel Clicked ("));
  }

  void dragMovesOnlyWithinTheJumpLimit_data()
  {
    QTest::addColumn<QPoint>("press");   // dialog coordinates
    QTest::addColumn<QPoint>("local");   // pointer in dialog coordinates at the move
    QTest::addColumn<QPoint>("screen");  // the same pointer on the screen
    QTest::addColumn<bool>("moves");
    // The dialog starts at (300, 200), so each screen value is the local one plus that. The new
    // position is the screen point less the pressed point: (360, 240) - (20, 10) = (340, 230).
    QTest::newRow("short drag") << QPoint(20, 10) << QPoint(60, 40) << QPoint(360, 240) << true;
    // 520 - 20 = 500 is still within the limit, while 521 - 20 = 501 in a later row is not. The
    // rows cover both axes and both directions, since the distance can be negative.
    QTest::newRow("exactly 500 right") << QPoint(20, 10) << QPoint(520, 10) << QPoint(820, 210) << true;
    QTest::newRow("exactly 500 up") << QPoint(20, 510) << QPoint(20, 10) << QPoint(320, 210) << true;
    QTest::newRow("501 right") << QPoint(20, 10) << QPoint(521, 10) << QPoint(821, 210) << false;
    QTest::newRow("501 left") << QPoint(521, 10) << QPoint(20, 10) << QPoint(320, 210) << false;
    QTest::newRow("501 down") << QPoint(20, 10) << QPoint(20, 511) << QPoint(320, 711) << false;
  }
  void dragMovesOnlyWithinTheJumpLimit()
  {
    QFETCH(QPoint, press);
    QFETCH(QPoint, local);
    QFETCH(QPoint, screen);
    QFETCH(bool, moves);
    commonDialog d(nullptr);
    d.move(300, 200);
    // Read back rather than assumed, because a refused drag must leave the position exactly as it
    // was.
    const QPoint start = d.pos();
    QMouseEvent pressEvent(QEvent::MouseButtonPress, press, d.mapToGlobal(press), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &pressEvent);
    // A move is caused by no button, hence NoButton, but the left one is still held down, which is
    // what makes it a drag.
    QMouseEvent moveEvent(QEvent::MouseMove, local, screen, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &moveEvent);
    QCOMPARE(d.pos(), moves ? screen - press : start);
  }

  void showCentresOnTheParentWindow_data()
  {
    QTest::addColumn<bool>("parentIsChild");  // the parent is a widget inside a window
    QTest::newRow("parent window") << false;
    QTest::newRow("widget inside the parent window") << true;
  }
  void showCentresOnTheParentWindow()
  {
    QFETCH(bool, parentIsChild);
    QWidget window;
    window.setGeometry(100, 80, 801, 601);
    // Owned by the window. In the second row it is the dialog's parent, and the box must still be
    // centred on the whole window and not on this small widget.
    auto* inner = new QWidget(&window);
    inner->setGeometry(10, 10, 50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    commonDialog d(parentIsChild ? inner : &window);
    // Has to come before show(), which works out the position from the size. The box then lands
    // 400 - 185 = 215 right of and 300 - 75 = 225 below the window's position.
    d.resize(371, 151);
    d.show();
    // Halves by integer division: 801 / 2 = 400, 371 / 2 = 185, 601 / 2 = 300, 151 / 2 = 75.
    QCOMPARE(d.pos(), QPoint(window.x() + 400 - 185, window.y() + 300 - 75));
    d.close();
  }

  void titleIsTheApplicationName()
  {
    QWidget parent;
    commonDialog d(&parent);
    QCOMPARE(d.windowTitle(), QString("ZEFTA Desktop"));
    // Checked before any contents are given, so the modality has to come from the constructor.
    QVERIFY(d.isModal());
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
  }

  void nonInteractiveRunAnswersAtOnce_data()
  {
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("answer");
    QTest::newRow("message") << QStringList{"buttonOK"} << "ok";
    QTest::newRow("question") << QStringList{"buttonYes", "buttonNo"} << "yes";
    QTest::newRow("OK and Yes") << QStringList{"buttonOK", "buttonYes"} << "ok";
    // The default answer picks OK or Yes but never Cancel, so no flag is set here.
    QTest::newRow("Cancel only") << QStringList{"buttonCancel"} << "";
    QTest::newRow("chosen No") << QStringList{"buttonYes", "buttonNo"} << "no";
    QTest::newRow("chosen Cancel") << QStringList{"buttonOK", "buttonCancel"} << "cancel";
    QTest::newRow("chosen Continue") << QStringList{"buttonOK", "buttonContinue"} << "continue";
    // The chosen answer is Yes but only OK is shown. A choice that the box does not offer sets no
    // flag and does not fall back to OK.
    QTest::newRow("chosen button not shown") << QStringList{"buttonOK"} << "";
  }
  void nonInteractiveRunAnswersAtOnce()
  {
    QFETCH(QStringList, buttons);
    QFETCH(QString, answer);
    const QByteArray row = QTest::currentDataTag();
    using Answer = commonDialog::Answer;
    // The row's name selects the answer, so renaming one of these four rows would silently turn it
    // into a default one.
    const Answer chosen = row == "chosen No"                 ? Answer::No
                          : row == "chosen Cancel"           ? Answer::Cancel
                          : row == "chosen Continue"         ? Answer::Continue
                          : row == "chosen button not shown" ? Answer::Yes
                                                             : Answer::Default;
    commonDialog::setNonInteractiveAnswer(chosen);
    // The list is shared by all dialogs and grows with each, so it is emptied for the exact
    // comparison below.
    commonDialog::clearShownMessages();
    QWidget parent;
    tavikp::test::ShowCounter<commonDialog> shows;
    StderrCapture err;
    bool ranModally = false;
    // Only a backstop: if the constructor did start a modal run, this closes the box and the test
    // fails at once instead of waiting for the watchdog.
    ModalDriver driver([&ranModally](commonDialog& open) {
      ranModally = true;
      open.close();
    });
    commonDialog::setNonInteractive(true);
    commonDialog d(&parent, QString::fromUtf8("Layer 3 is empty – ok"), 2, buttons.contains("buttonOK"),
                   buttons.contains("buttonCancel"), buttons.contains("buttonYes"), buttons.contains("buttonNo"), false,
                   buttons.contains("buttonContinue"));
    // Both settings go back before the first check. A failing check returns from the test at once
    // and would leave later tests without real dialogs.
    commonDialog::setNonInteractive(false);
    commonDialog::setNonInteractiveAnswer(Answer::Default);
    QCOMPARE(commonDialog::shownMessages(), QStringList{QString::fromUtf8("Layer 3 is empty – ok")});
    // Also puts standard error back, so what the checks below print is not captured.
    const QString printed = err.text();
    QVERIFY(!driver.timedOut);
    QVERIFY(!ranModally);
    // Not even a brief show is allowed, which the modal check above would miss.
    QCOMPARE(shows.shown, 0);
    QCOMPARE(answers(d), answer);
    QVERIFY2(printed.contains(QString::fromUtf8("Layer 3 is empty – ok")), qPrintable(printed));
    QVERIFY(!commonDialog::isNonInteractive());
  }

  // Leaves pictures of the progress, question and busy dialogs in build/screenshots, to
  // be looked at.
  void savesScreenshots()
  {
    QWidget parent;
    commonDialog progress(&parent);
    progress.setDialogContents("Sending the job to the printer...", 5, false, true);
    progress.setProgressValue(40);
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    const QString progressFile = tavikp::test::saveScreenshot(progress, "commonDialog_progress");
    QVERIFY(!progressFile.isEmpty());
    // Closed before the next box opens, so that two application-modal windows are never open
    // together.
    progress.close();

    commonDialog question(&parent);
    question.setCheckbox(true, "Do not ask again", false);
    question.setDialogContents("Do you want to close the program?", 4, false, false, true, true);
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    const QString questionFile = tavikp::test::saveScreenshot(question, "commonDialog_question");
    QVERIFY(!questionFile.isEmpty());
    question.close();

    commonDialog busy(&parent);
    busy.setDialogContents("Preparing the print job...", 0, false, false, false, false, true, false);
    QVERIFY(QTest::qWaitForWindowExposed(&busy));
    const QString busyFile = tavikp::test::saveScreenshot(busy, "commonDialog_busy");
    QVERIFY(!busyFile.isEmpty());
    busy.close();

    for (const QString& file : {progressFile, questionFile, busyFile}) {
      const QImage image(file);
      // A picture that could not be read has width 0 and fails the lower bound, so this also
      // proves that the files were written.
      QVERIFY2(image.width() >= 370 && image.width() <= 500, qPrintable(file));
    }
  }
};

TAVIKP_REGISTER_TEST(commonDialogTest);
#include "commonDialogTest.moc"
