#pragma once

#include <QDialog>

// The start and end G-code editor; it shows only a Close button for now and leaves the
// printer model's codes as they are. The constructor runs it application-modal and
// returns once it is closed.
class EditStartEndcodeDlg : public QDialog {
  Q_OBJECT

public:
  explicit EditStartEndcodeDlg(QWidget* parent);
  ~EditStartEndcodeDlg() override;
};
