#include "ui/printers/SelectCartridgeDialog.h"

#include "ui_SelectCartridgeDialog.h"

SelectCartridgeDialog::SelectCartridgeDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::SelectCartridgeDialog>())
{
  ui->setupUi(this);
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_DeleteOnClose);
  connect(ui->buttonClose, &QPushButton::clicked, this, &QDialog::close);
  // Connected by signature, and only when the parent has the signal, so that any widget
  // (a test's, or the window before it grows the signal) can be the parent.
  if (parent && parent->metaObject()->indexOfSignal("customColorChanged()") >= 0)
    connect(parent, SIGNAL(customColorChanged()), this, SLOT(volumeSelected()));
}

SelectCartridgeDialog::~SelectCartridgeDialog() = default;

void SelectCartridgeDialog::setContents()
{
  show();
}

void SelectCartridgeDialog::volumeSelected() {}
