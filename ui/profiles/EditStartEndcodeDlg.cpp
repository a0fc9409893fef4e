#include "ui/profiles/EditStartEndcodeDlg.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

EditStartEndcodeDlg::EditStartEndcodeDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Start / End G-code"));
  resize(484, 661);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon());
  setWindowModality(Qt::ApplicationModal);
  exec();
}

EditStartEndcodeDlg::~EditStartEndcodeDlg() = default;
