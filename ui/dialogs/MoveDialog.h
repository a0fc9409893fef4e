#pragma once

#include "ui/dialogs/IconDialog.h"

class Viewer;

// The floating move panel; it shows only a Close button for now and is deleted when closed.
class MoveDialog : public IconDialog {
  Q_OBJECT

public:
  MoveDialog(QWidget* parent, Viewer* viewer);
  ~MoveDialog() override;

signals:
  // After the panel changed the model.
  void VolumeTransformed();

private:
  Viewer* viewer;  // the view it acts on; not owned
};
