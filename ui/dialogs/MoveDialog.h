#pragma once

#include "ui/dialogs/IconDialog.h"

#include <memory>

class Viewer;
namespace Ui {
class MoveDialog;
}

// The floating move panel: moves the selected models by typed offsets in x and y,
// centres the selected model on the bed or returns it to its reference position. Each
// change is followed by pushing the model clear of the others.
class MoveDialog : public IconDialog {
  Q_OBJECT

public:
  MoveDialog(QWidget* parent, Viewer* viewer);
  ~MoveDialog() override;

  void OnHide() override;
  void OnShow() override;

signals:
  // After the panel changed the model.
  void VolumeTransformed();

public slots:
  // Moves the selection by the two offsets, shortened where they would carry the
  // selected model more than 100 mm beyond a bed edge; the boxes then read 0.
  void OnApplyTranslation();
  void AfterTransformed();
  // Centring and resetting the position act on one model, so they are off while
  // several are selected.
  void checkMultiSelection();

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  std::unique_ptr<Ui::MoveDialog> ui;
  Viewer* viewer;  // the view it acts on; not owned
};
