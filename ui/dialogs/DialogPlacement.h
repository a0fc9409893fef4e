#pragma once

class QMouseEvent;
class QWidget;

// How the program's dialogs move: a press anywhere on the body records where the dialog
// was grabbed, a move with a button held drags it by that point, and showing it centres
// it on its parent window. Dialogs call these from their own mouse and show handlers.
class DialogPlacement {
public:
  DialogPlacement() = delete;

  // Stores the press position in the dialog's coordinates, rounded to whole pixels.
  static void recordPress(const QMouseEvent* event, int* pressX, int* pressY);
  // Moves the dialog so that the grabbed point stays under the cursor. A move more than
  // 500 pixels from the press on either axis is ignored, so that a stale press position
  // (the button went down outside the dialog) cannot throw the dialog across the screen.
  static void drag(QWidget* dialog, const QMouseEvent* event, int pressX, int pressY);
  // Centres the dialog on its parent's window: the parent's frame position plus half
  // its client size, minus half the dialog's size; then moves it no more than it takes to
  // stand whole inside the free area of the parent's screen. Nothing without a parent.
  static void centreOnParent(QWidget* dialog);
};
