#pragma once

#include <QDialog>

// Base of the floating move, scale and rotate panels. The window holds its current
// panel through this class and hides or shows it as the application loses or regains
// the focus.
class IconDialog : public QDialog {
  Q_OBJECT

public:
  explicit IconDialog(QWidget* parent);
  ~IconDialog() override;

  virtual void OnHide();
  virtual void OnShow();
};
