#include "ui/dialogs/ColoredLayerDialog.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

ColoredLayerDialog::ColoredLayerDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Colored Layer ");
  resize(263, 590);
  EmptyDialogBody::build(this);
  setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint |
                 Qt::WindowStaysOnTopHint);
  setWindowIcon(QIcon());
  setAttribute(Qt::WA_DeleteOnClose);
}

ColoredLayerDialog::~ColoredLayerDialog() = default;

bool ColoredLayerDialog::setInitValue() { return false; }
