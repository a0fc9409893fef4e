#pragma once

#include <QDialog>

// The print-orientation dialog; it shows only a Close button for now. It is modal and
// deletes itself when closed; the window stops taking file drops while it is open and
// gets them back when the dialog goes.
class OptimizedDialog : public QDialog {
  Q_OBJECT

public:
  explicit OptimizedDialog(QWidget* parent);
  ~OptimizedDialog() override;
};
