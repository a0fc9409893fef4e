#include "ui/dialogs/RotationDialog.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

RotationDialog::RotationDialog(QWidget* parent, Viewer* viewer) : IconDialog(parent), viewer(viewer) {
  setWindowTitle(tr("Rotate"));
  resize(271, 235);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setWindowIcon(QIcon());
}

RotationDialog::~RotationDialog() = default;
