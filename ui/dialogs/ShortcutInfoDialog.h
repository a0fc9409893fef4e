#pragma once

#include <QDialog>

// The mouse and shortcut help; it shows only a Close button for now. The constructor
// runs it application-modal and returns once the user has closed it.
class ShortcutInfoDialog : public QDialog {
  Q_OBJECT

public:
  explicit ShortcutInfoDialog(QWidget* parent);

public slots:
  void dialogClose();
};
