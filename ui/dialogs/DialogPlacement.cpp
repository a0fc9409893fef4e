#include "ui/dialogs/DialogPlacement.h"

#include "common/DialogFrame.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace {
constexpr double kMaxDragJump = 500;  // pixels
}

void DialogPlacement::recordPress(const QMouseEvent* event, int* pressX, int* pressY)
{
  *pressX = qRound(event->localPos().x());
  *pressY = qRound(event->localPos().y());
}

void DialogPlacement::drag(QWidget* dialog, const QMouseEvent* event, int pressX, int pressY)
{
  const double dx = event->localPos().x() - pressX;
  const double dy = event->localPos().y() - pressY;
  if (dx < -kMaxDragJump || dx > kMaxDragJump || dy < -kMaxDragJump || dy > kMaxDragJump) return;
  dialog->move(event->globalPos() - QPoint(pressX, pressY));
}

void DialogPlacement::centreOnParent(QWidget* dialog)
{
  QWidget* parent = dialog->parentWidget();
  if (!parent) return;
  parent = parent->window();
  // pos() of a window is its frame's corner; width() and height() are its client size.
  const QPoint centred(parent->pos().x() + parent->width() / 2 - dialog->width() / 2,
                       parent->pos().y() + parent->height() / 2 - dialog->height() / 2);
  const QScreen* screen = parent->screen();
  dialog->move(screen ? keptInside(screen->availableGeometry(), centred, dialog->size().grownBy(expectedFrame(dialog)))
                      : centred);
}
