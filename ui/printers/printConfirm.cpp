#include "ui/printers/printConfirm.h"

#include "ui_printConfirm.h"

#include "common/AppInfo.h"

printConfirm::printConfirm(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::printConfirm>())
{
  ui->setupUi(this);
  setWindowTitle(AppInfo::getAppName());
  connect(ui->buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

printConfirm::~printConfirm() = default;

void printConfirm::setWebPage(QString /*ip*/) {}

void printConfirm::setContents(QList<QString> /*messages*/, QString /*connectionType*/, bool /*securityPrint*/,
                               QString /*expectedHash*/, bool /*showWebPage*/)
{
  confirmed = false;
}
