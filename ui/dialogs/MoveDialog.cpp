#include "ui/dialogs/MoveDialog.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

MoveDialog::MoveDialog(QWidget* parent, Viewer* viewer) : IconDialog(parent), viewer(viewer) {
  setWindowTitle(tr("Move"));
  resize(200, 187);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setWindowIcon(QIcon());
  setAttribute(Qt::WA_DeleteOnClose);
}

MoveDialog::~MoveDialog() = default;
