#pragma once

#include <QMargins>
#include <QPoint>

class QRect;
class QSize;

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
// The frame the window system draws around a window, as margins around its inside; null
// while the window is not framed (not yet shown, or no window manager).
QMargins frameAround(const QWidget* window);
// The frame a dialog wears: its own once shown, before that the frame of its parent's
// window or, without a framed parent, of another framed window of the program, which the
// window manager decorates alike; a dialog sized and placed without it would have its
// title bar, and the close button, above the screen, or its buttons below it. None for a
// frameless window.
QMargins expectedFrame(const QWidget* dialog);
// Where a window of that outer size (its frame included) whose frame's corner is at
// corner stands whole inside free, moved no more than it takes; a window larger than free
// keeps its top left corner inside, so that its title bar stays within reach.
QPoint keptInside(const QRect& free, QPoint corner, const QSize& outer);

// How placeOnScreen places a window.
enum class Placement {
  Centred,  // centred on its parent's window, or on the screen's free area without a parent
  Kept      // where it stands
};
// Places the window (a dialog, a message box) so that it stands whole, its frame included,
// inside the free area of its screen (its parent window's screen, where it has a parent):
// centred first when asked, then moved no more than it takes. A window the window system
// has not framed yet is placed by its inside, with the frame it is expected to wear around
// it. Every road that keeps a window on the screen comes here.
void placeOnScreen(QWidget* window, Placement how);
