#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ShortcutInfoDialog;
}

// The mouse and shortcut help: two tabs listing what the mouse buttons and the keys do
// in each viewing mode of the 3D view. The constructor runs it application-modal, always
// on the "Mouse Control" tab, and returns once the user has closed it.
class ShortcutInfoDialog : public QDialog {
  Q_OBJECT

public:
  explicit ShortcutInfoDialog(QWidget* parent);
  ~ShortcutInfoDialog() override;

public slots:
  void dialogClose();
  void showEvent(QShowEvent* event) override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  std::unique_ptr<Ui::ShortcutInfoDialog> ui;
  int pressX = 0;  // where the last press grabbed the dialog, its own pixels
  int pressY = 0;
};
