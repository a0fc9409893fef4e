#include "ui/dialogs/IconDialog.h"

IconDialog::IconDialog(QWidget* parent) : QDialog(parent) {}

IconDialog::~IconDialog() = default;

void IconDialog::OnHide() { hide(); }

void IconDialog::OnShow() { show(); }
