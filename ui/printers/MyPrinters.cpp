#include "ui/printers/MyPrinters.h"

#include "ui_MyPrinters.h"

MyPrinters::MyPrinters(QWidget* parent, ModelMatchList* /*matchList*/)
    : QDialog(parent), ui(std::make_unique<Ui::MyPrinters>())
{
  ui->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  connect(ui->buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

MyPrinters::~MyPrinters() = default;

void MyPrinters::showMyPrinters()
{
  show();
}

void MyPrinters::addCompWithCheck(QString /*connectionType*/, QString /*printerName*/, QString /*ip*/,
                                  QString /*model*/, QString /*defaultYN*/)
{
}
