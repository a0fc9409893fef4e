#include "ui/printers/AddIPAddress.h"

#include "ui_AddIPAddress.h"

AddIPAddress::AddIPAddress(QWidget* parent, ModelMatchList* /*matchList*/)
    : QDialog(parent), ui(std::make_unique<Ui::AddIPAddress>())
{
  ui->setupUi(this);
  connect(ui->buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

AddIPAddress::~AddIPAddress() = default;

void AddIPAddress::initForm()
{
  show();
}
