#include "ui/dialogs/OptimizedDialog.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

OptimizedDialog::OptimizedDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Optimize Print Direction"));
  resize(882, 639);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon());
  setModal(true);
  setAttribute(Qt::WA_DeleteOnClose);
}

OptimizedDialog::~OptimizedDialog() {
  if (QWidget* window = parentWidget()) window->setAcceptDrops(true);
}
