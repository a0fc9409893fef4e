#pragma once

#include <QFlags>
#include <QString>

class QWidget;
class commonDialog;

// What a message is. The numbers are the kinds the message dialog (commonDialog) takes.
enum class MessageKind : int {
  Notice = 0,  // no icon: busy notices
  Information = 1,
  Warning = 2,
  Error = 3,
  Question = 4,
  Progress = 5,  // a progress bar starting at 0, no icon
};

// What a message box shows below its text.
enum class MessageButton {
  None = 0x00,
  Ok = 0x01,
  Cancel = 0x02,
  Yes = 0x04,
  No = 0x08,
  Continue = 0x10,
  Busy = 0x20,  // the busy spinner; not a button, but shown in the same row
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

// The button that closed a modal message. None when it closed otherwise: its close
// button, or a headless run whose chosen answer was not shown.
enum class MessageAnswer { None, Ok, Cancel, Yes, No, Continue };

// Runs a modal message with these buttons and returns the one that closed it.
MessageAnswer showMessage(QWidget* parent, MessageKind kind, const QString& text, MessageButtons buttons);

// A modal message with OK only.
void tell(QWidget* parent, MessageKind kind, const QString& text);

// A modal question with Yes and No; true when the user chose Yes (or pressed Return).
bool ask(QWidget* parent, const QString& text);

// A modal question whose Yes cannot be undone (replacing the user's files): No is the
// default, for Return and for a headless run. True only when the user chose Yes.
bool askNoByDefault(QWidget* parent, const QString& text);

// Fills a box and shows it without blocking: for a box that stays open while work goes
// on (a job's progress, a busy notice) or that needs more before it runs (a check box,
// No as the default), after which the caller runs exec() itself.
void setMessage(commonDialog& box, MessageKind kind, const QString& text, MessageButtons buttons);

// The buttons that the dialog's own row of flags names, for the members that keep that
// row in their signature.
MessageButtons messageButtons(bool ok, bool cancel, bool yes, bool no, bool busy, bool continueVisible = false);
