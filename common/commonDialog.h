#pragma once

#include "common/ProgressIndicator.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <atomic>

class QScreen;
class QScrollArea;

namespace Ui {
class commonDialog;
}

// The program's one message, question and progress dialog. Message kinds (p_type):
// 1 information, 2 alert, 3 error, 4 confirmation, 5 progress bar, anything else no
// icon. Callers read the public flags after the dialog has closed; exec() itself always
// ends rejected. Return and Enter act as OK when it is shown, else as Yes (as No after
// makeNoTheDefault()); no other key closes the dialog. Closing it by its frame (the title
// bar's close button, Alt+F4) while its contents show Cancel answers Cancel, with its signal.
// While the program ends (ProgramEnd::ending()) it is never shown, its message goes to
// the log only, and exec() returns at once with no button clicked. Messages are shown as
// plain text, never as markup. The box stands whole on its screen; a message taller than
// the screen leaves room for scrolls inside it, below which the buttons stay in reach.
class commonDialog : public QDialog {
  Q_OBJECT

public:
  // Builds the dialog hidden; setDialogContents fills and shows it.
  explicit commonDialog(QWidget* parent);
  // Builds the dialog, fills it when `message` is not empty, and runs it modally before
  // returning.
  commonDialog(QWidget* parent, QString message, int type, bool okVisible, bool cancelVisible, bool yesVisible,
               bool noVisible, bool delay, bool continueVisible);
  ~commonDialog() override;

  // For a question whose Yes cannot be undone: Return and Enter, and a headless run's
  // default answer, choose No while No is shown. Call after setDialogContents, which
  // makes Yes the default again.
  void makeNoTheDefault();
  // Applies the form's translated texts again; this empties the message and the check
  // box text.
  void reUI();

  // Headless runs (tests, the command-line driver) must never wait for a user. While
  // this is on, every message is printed on standard error instead of being shown, and
  // exec() returns at once with the answer Return would give (OK when it is shown, else
  // Yes, else none).
  static void setNonInteractive(bool on);
  static bool isNonInteractive();
  // The answer a non-interactive dialog gives: Default is the one Return would give;
  // the others press that button when it is shown, and close the dialog unanswered
  // (every flag false) when it is not.
  enum class Answer { Default, Ok, Cancel, Yes, No, Continue };
  static void setNonInteractiveAnswer(Answer answer);
  // The messages non-interactive dialogs were given, oldest first, so a test can check
  // which message key the program would have shown.
  static QStringList shownMessages();
  static void clearShownMessages();

  int exec() override;

  bool clickedCancel = false;
  bool clickedOk = false;   // also by Return/Enter
  bool clickedYes = false;  // also by Return/Enter when OK is hidden
  bool clickedNo = false;
  bool checkboxState = false;  // the check box's state
  bool clickedContinue = false;

signals:
  void clickCancelSig();
  void clickOkSig();
  void clickYesSig();
  void clickNoSig();
  void clickContinueSig();

public slots:
  // Percent, 0 to 100; painted at once, without waiting for the event loop, so the value
  // shows while the caller keeps the user-interface thread busy.
  void setProgressValue(int value);
  // Sets message, icon, buttons and busy spinner, clears the previous button results
  // and shows the dialog without blocking.
  void setDialogContents(QString p_message, int p_type, bool p_OkVisible = true, bool p_cancelVisible = false,
                         bool p_yesVisible = false, bool p_noVisible = false, bool p_delay = false,
                         bool p_continueVisible = false);
  void setCheckbox(bool p_checkboxVisible, QString p_message = QString(), bool p_check = false);
  void clickCancel();
  void clickOk();
  void clickYes();
  void clickNo();
  void clickCheckbox();
  void clickContinue();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void init();
  // The answer of Return/Enter; false when it names no button that is shown.
  bool answerDefault();
  // Sets the message and sizes the box for it: as tall as the text needs, at most as tall
  // as the screen leaves room for, the text then scrolling in its area.
  void fitTo(const QString& message);
  // The screen the box is placed on: its parent window's.
  const QScreen* placingScreen() const;
  // Moves the box, centred on its parent first when `centre`, as little as it takes to
  // stand wholly inside the screen's available area.
  void placeOnScreen(bool centre);
  // Sets the message so that the label can break every word of it within the box's
  // widest: a word wider than that (a file path) gets break opportunities of its own.
  void showWholeMessage(const QString& message);
  // Logs the button, sets its flag, emits its signal and closes the dialog.
  void answer(const char* button, bool& flag, void (commonDialog::*signal)());
  // The same without closing.
  void note(const char* button, bool& flag, void (commonDialog::*signal)());

  Ui::commonDialog* ui;
  ProgressIndicator spinner;  // busy spinner, in the form's delay area
  QScrollArea* messageArea = nullptr;  // holds the message label; owned by the form's layout
  bool cancelOffered = false;  // the contents set last show Cancel
  int pressX = 0;             // last mouse-press point, dialog coordinates
  int pressY = 0;
  bool noIsDefault = false;  // Return answers No instead of Yes

  static std::atomic<bool> nonInteractive;
  static std::atomic<Answer> nonInteractiveAnswer;
};
