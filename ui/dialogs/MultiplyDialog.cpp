/*
 * Collects a copy count and hands it to the host window on OK. Mouse presses record a grab point
 * that later moves use to drag the dialog, and each show centres it on its parent.
 */
#include "ui/dialogs/MultiplyDialog.h"

#include "common/DialogFrame.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/WindowHost.h"
#include "ui_MultiplyDialog.h"

#include <QIcon>

MultiplyDialog::MultiplyDialog(QWidget* parent, WindowHost* host)
    : QDialog(parent), ui(std::make_unique<Ui::MultiplyDialogClass>()), host(host)
{
  ui->setupUi(this);
  ui->spinBox_num->setAttribute(Qt::WA_MacShowFocusRect, false);
  connect(ui->pushButton_ok, &QPushButton::clicked, this, &MultiplyDialog::OnOK);
  setDialogFrame(this);
  setWindowIcon(QIcon());
}

MultiplyDialog::~MultiplyDialog() = default;

void MultiplyDialog::OnOK()
{
  // Hiding first ends the window's modal loop once this slot returns.
  hide();
  // The dialog and its count box still exist while hidden, so the value can be read here.
  if (host) host->MultiplySelectedObject(ui->spinBox_num->value());
  close();
}

void MultiplyDialog::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void MultiplyDialog::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }

void MultiplyDialog::showEvent(QShowEvent*) { DialogPlacement::centreOnParent(this); }
