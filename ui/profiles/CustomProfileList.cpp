#include "ui/profiles/CustomProfileList.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

CustomProfileList::CustomProfileList(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Custom Profile List"));
  resize(544, 369);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon());
  setModal(true);
  setAttribute(Qt::WA_DeleteOnClose);
}

CustomProfileList::~CustomProfileList() = default;
