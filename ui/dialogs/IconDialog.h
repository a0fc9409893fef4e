#pragma once

#include <QDialog>

class QEvent;
class QKeyEvent;

// Base of the floating move, scale and rotate panels. The window holds its current
// panel through this class and hides or shows it as the application loses or regains
// the focus.
class IconDialog : public QDialog {
  Q_OBJECT

public:
  explicit IconDialog(QWidget* parent);
  ~IconDialog() override;

  virtual void OnHide() = 0;
  virtual void OnShow() = 0;

protected:
  // The look every panel shares: a title bar with only the close button, above the
  // other windows, no icon, deleted when closed.
  void setPanelWindow();
  // Hides the panel when the activation moved to neither the panel nor its window. The
  // caller still passes the event on to QDialog.
  void hideWhenInactive(const QEvent* event);
  // Return or Enter, the keys with which the move and rotate panels apply their values.
  static bool isReturnKey(const QKeyEvent* event);
};
