#include "ui/printers/CartridgeDialog.h"

#include "ui_CartridgeDialog.h"

CartridgeDialog::CartridgeDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::CartridgeDialog>())
{
  ui->setupUi(this);
  connect(ui->buttonClose, &QPushButton::clicked, this, &QDialog::close);
  // Connected by signature, and only when the parent has the slot, so that any widget
  // (a test's, or the window before it grows the slot) can be the parent.
  if (parent && parent->metaObject()->indexOfSlot("refreshFilaInfo()") >= 0)
    connect(this, SIGNAL(customColorChanged()), parent, SLOT(refreshFilaInfo()));
}

CartridgeDialog::~CartridgeDialog() = default;
