/*
 * Builds the help dialog and runs it from its own constructor. A mouse press stores the grab point
 * in pressX and pressY, which the move handler needs to drag the dialog.
 */
#include "ui/dialogs/ShortcutInfoDialog.h"

#include "common/DialogFrame.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui_ShortcutInfoDialog.h"

#include <QIcon>

ShortcutInfoDialog::ShortcutInfoDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ShortcutInfoDialog>())
{
  ui->setupUi(this);
  setDialogFrame(this);
  setWindowIcon(QIcon());
  ui->tabWidget->setCurrentIndex(0);
  // Blocks until the dialog closes, so all setup must stand above it.
  exec();
}

ShortcutInfoDialog::~ShortcutInfoDialog() = default;

void ShortcutInfoDialog::dialogClose() { close(); }

void ShortcutInfoDialog::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void ShortcutInfoDialog::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }

void ShortcutInfoDialog::showEvent(QShowEvent*) { DialogPlacement::centreOnParent(this); }
