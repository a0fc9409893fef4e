#pragma once

#include "ui/dialogs/IconDialog.h"

class Viewer;

// The floating rotate panel; it shows only a Close button for now and is only hidden when closed.
class RotationDialog : public IconDialog {
  Q_OBJECT

public:
  RotationDialog(QWidget* parent, Viewer* viewer);
  ~RotationDialog() override;

signals:
  // After the panel changed the model.
  void VolumeTransformed();

private:
  Viewer* viewer;  // the view it acts on; not owned
};
