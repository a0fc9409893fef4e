#pragma once

#include "ui/dialogs/IconDialog.h"

class Viewer;

// The floating scale panel; it shows only a Close button for now and is deleted when closed.
class ScaleDialog : public IconDialog {
  Q_OBJECT

public:
  ScaleDialog(QWidget* parent, Viewer* viewer);
  ~ScaleDialog() override;

signals:
  // After the panel changed the model.
  void VolumeTransformed();

private:
  Viewer* viewer;  // the view it acts on; not owned
};
