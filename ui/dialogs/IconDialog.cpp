/*
 * Offers window setup and event tests that derived panels call themselves.
 */
#include "ui/dialogs/IconDialog.h"

#include "common/DialogFrame.h"
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>

IconDialog::IconDialog(QWidget* parent) : QDialog(parent) {}

IconDialog::~IconDialog() = default;

void IconDialog::setPanelWindow()
{
  setDialogFrame(this, DialogFrame::ClosableOnTop);
  setWindowIcon(QIcon(QString()));
  setAttribute(Qt::WA_DeleteOnClose);
}

void IconDialog::hideWhenInactive(const QEvent* event)
{
  // This event reports activation both gained and lost, so the current state is checked next.
  if (event->type() != QEvent::ActivationChange) return;
  const QWidget* parent = parentWidget();
  if (isActiveWindow() || (parent && parent->isActiveWindow())) return;
  hide();
}

bool IconDialog::isReturnKey(const QKeyEvent* event)
{
  // Qt reports the keypad's key as Key_Enter, apart from Key_Return.
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
