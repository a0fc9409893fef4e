#pragma once

class QDialog;
class QPushButton;

// The body of a dialog that shows nothing yet: an empty area above a Close button that
// closes the dialog (so a closed dialog reports finished() and rejected() as usual).
class EmptyDialogBody {
public:
  EmptyDialogBody() = delete;

  // Lays the empty area and the button out in the dialog; returns the button.
  static QPushButton* build(QDialog* dialog);
};
