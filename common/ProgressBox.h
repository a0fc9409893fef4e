#pragma once

#include <QPointer>
#include <QProgressDialog>

class QPushButton;

// The application-modal progress box of long work that runs on the window's thread
// (a load, a save, a slice), with one Cancel. A press of Cancel or Escape, or closing the
// box by its frame, is kept until the box is gone, however late the work looks for it:
// the box neither hides nor forgets it when its bar reaches the end, and it stays up, its
// Cancel in reach and greyed once pressed, until the work is over. Shown, it stands
// centred on its parent's window, above the dialogs there, with the keyboard focus, so
// that Escape reaches it, and as wide as its title needs in a title bar. When it is
// destroyed the window under it is drawn again at once, so that no picture of it stays
// while the window's thread goes on working.
class ProgressBox : public QProgressDialog {
  Q_OBJECT

public:
  ProgressBox(QWidget* parent, const QString& title, const QString& label);
  ~ProgressBox() override;

  // Cancel was pressed (or the box cancelled) since it was made.
  bool wasCanceled() const;
  // Runs the events that wait now, while the box is up (so that a press that reached the
  // program counts), and tells whether Cancel was pressed.
  bool look();
  // The work can no longer stop: Cancel is taken away, and Escape and the frame's close
  // button do nothing.
  void refuseCancel();
  // Shows the value; a box once cancelled keeps the value it had.
  void setValue(int value);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void press();

  // Centred on the parent's window, which may still be placed by the window manager.
  void centre();

  QPointer<QPushButton> cancelButton;
  bool pressed = false;
  bool cancellable = true;
};
