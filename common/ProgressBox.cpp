#include "common/ProgressBox.h"

#include "common/DialogFrame.h"
#include "common/ProgramEnd.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

ProgressBox::ProgressBox(QWidget* parent, const QString& title, const QString& label) : QProgressDialog(parent)
{
  // The dialog's own Cancel hides it and forgets the press when the bar reaches its end
  // (or the next value is set): the press is kept here instead, and the box stays up.
  disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
  setAutoReset(false);
  setAutoClose(false);
  setRange(0, 100);
  setLabelText(label);
  setWindowTitle(title);
  setWindowIcon(QIcon());
  setWindowModality(Qt::ApplicationModal);
  setMinimumDuration(1);
  setDialogFrame(this);
  // A box only as wide as its label would have its title cut.
  keepTitleWhole(this);
  cancelButton = new QPushButton(QCoreApplication::translate("QObject", "Cancel"), this);
  cancelButton->setAttribute(Qt::WA_MacShowFocusRect, false);
  cancelButton->setFocusPolicy(Qt::NoFocus);
  cancelButton->setAutoDefault(true);
  cancelButton->setDefault(true);
  setCancelButton(cancelButton);
  // The dialog gives each Cancel button it is handed an Escape shortcut to its hiding
  // cancel() and keeps that of the button it made first: two shortcuts of one key, which
  // the toolkit takes as ambiguous and runs neither. Escape is taken below instead.
  qDeleteAll(findChildren<QShortcut*>());
  connect(this, &QProgressDialog::canceled, this, [this] {
    pressed = true;
    if (cancelButton) cancelButton->setEnabled(false);
  });
  QProgressDialog::setValue(0);
}

ProgressBox::~ProgressBox()
{
  if (!isVisible()) return;
  hide();
  // The window's thread may go on working before it draws again: the window is drawn
  // now where the box stood. A program that ends draws nothing more.
  if (ProgramEnd::ending()) return;
  if (QWidget* parent = parentWidget()) parent->window()->repaint();
}

bool ProgressBox::wasCanceled() const { return pressed || QProgressDialog::wasCanceled(); }

bool ProgressBox::look()
{
  // A hidden box blocks no other window: events run now could reach the window.
  if (isVisible()) QCoreApplication::processEvents();
  return wasCanceled();
}

void ProgressBox::refuseCancel()
{
  cancellable = false;
  if (cancelButton) cancelButton->setEnabled(false);
}

void ProgressBox::setValue(int value)
{
  if (!wasCanceled()) QProgressDialog::setValue(value);
}

void ProgressBox::press()
{
  if (cancellable && !pressed) emit canceled();
}

void ProgressBox::keyPressEvent(QKeyEvent* event)
{
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    press();
    return;
  }
  QProgressDialog::keyPressEvent(event);
}

void ProgressBox::closeEvent(QCloseEvent* event)
{
  // The box goes when the work is over; closing it asks for that as Cancel does.
  event->ignore();
  press();
}

void ProgressBox::centre()
{
  if (const QWidget* parent = parentWidget()) {
    const QWidget* window = parent->window();
    move(window->x() + window->width() / 2 - width() / 2, window->y() + window->height() / 2 - height() / 2);
  }
}

void ProgressBox::showEvent(QShowEvent* event)
{
  QProgressDialog::showEvent(event);
  centre();
  // A window just shown at start-up is placed by the window manager after the box
  // shows: the box follows it.
  if (QWidget* parent = parentWidget()) parent->window()->installEventFilter(this);
  // Over a dialog that started the work, and the window that takes Escape.
  raise();
  activateWindow();
}

bool ProgressBox::eventFilter(QObject* watched, QEvent* event)
{
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible()) centre();
  return QProgressDialog::eventFilter(watched, event);
}
