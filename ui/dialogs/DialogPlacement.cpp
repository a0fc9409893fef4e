/*
 * Holds no state of its own: recordPress writes into the caller's two integers, and drag gets them
 * back with each move.
 */
#include "ui/dialogs/DialogPlacement.h"

#include "common/DialogFrame.h"

#include <QMouseEvent>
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
  // A cursor at (700, 400) that grabbed the point (50, 20) puts the dialog at (650, 380).
  dialog->move(event->globalPos() - QPoint(pressX, pressY));
}

void DialogPlacement::centreOnParent(QWidget* dialog)
{
  if (dialog->parentWidget()) placeOnScreen(dialog, Placement::Centred);
}
