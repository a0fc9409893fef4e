#include "ui/dialogs/ScaleDialog.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

ScaleDialog::ScaleDialog(QWidget* parent, Viewer* viewer) : IconDialog(parent), viewer(viewer) {
  setWindowTitle(tr("Scale"));
  resize(252, 295);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setWindowIcon(QIcon());
  setAttribute(Qt::WA_DeleteOnClose);
}

ScaleDialog::~ScaleDialog() = default;
