#pragma once

class QWidget;

// The window frames the program's dialogs wear. Every dialog takes its frame from here,
// so that the window manager decorates them all alike: a title bar whose only button
// closes the dialog (no help, minimise or maximise button).
enum class DialogFrame {
  Closable,       // title bar with a close button
  ClosableOnTop,  // the same, kept above the other windows
  TitledClosable  // the same as Closable, asking for the title bar explicitly
};

// Sets the dialog's window flags for the frame. Call it before the dialog is shown:
// changing the flags of a visible widget hides it.
void setDialogFrame(QWidget* dialog, DialogFrame frame = DialogFrame::Closable);

// Makes the dialog at least as wide as its title needs in a window manager's title bar,
// beside the icon and buttons there, so that the title shows whole. Call it once the title
// is set.
void keepTitleWhole(QWidget* dialog);
