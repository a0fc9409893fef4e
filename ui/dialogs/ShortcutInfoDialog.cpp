#include "ui/dialogs/ShortcutInfoDialog.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

ShortcutInfoDialog::ShortcutInfoDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Mouse Control / Shortcut Key"));
  setWindowModality(Qt::ApplicationModal);
  resize(744, 511);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon());
  exec();
}

void ShortcutInfoDialog::dialogClose() { close(); }
