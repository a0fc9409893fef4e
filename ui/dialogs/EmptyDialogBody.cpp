/*
 * Gives a dialog a working Close button and nothing else.
 */
#include "ui/dialogs/EmptyDialogBody.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton* EmptyDialogBody::build(QDialog* dialog) {
  auto* layout = new QVBoxLayout(dialog);
  // Takes up the spare height, which keeps the button at the bottom.
  layout->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  buttons->setObjectName("buttonBox_close");
  layout->addWidget(buttons);
  // Close has the reject role, so its click arrives as rejected.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  return buttons->button(QDialogButtonBox::Close);
}
