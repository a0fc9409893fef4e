#include "ui/printers/AddMyPrinter.h"

#include "ui_AddMyPrinter.h"

AddMyPrinter::AddMyPrinter(QWidget* parent, ModelMatchList* /*matchList*/)
    : QDialog(parent), ui(std::make_unique<Ui::AddMyPrinter>())
{
  ui->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  connect(ui->buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

AddMyPrinter::~AddMyPrinter() = default;

void AddMyPrinter::showAddMyPrinter(QString type)
{
  connectionType = type;
  show();
}
