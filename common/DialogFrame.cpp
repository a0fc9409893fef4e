#include "common/DialogFrame.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Room beside a title in a window manager's title bar: an icon and three buttons, pixels.
constexpr int kTitleBarRoom = 160;

}  // namespace

void setDialogFrame(QWidget* dialog, DialogFrame frame)
{
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
  switch (frame) {
    case DialogFrame::Closable:
      break;
    case DialogFrame::ClosableOnTop:
      flags |= Qt::WindowStaysOnTopHint;
      break;
    case DialogFrame::TitledClosable:
      flags |= Qt::WindowTitleHint;
      break;
  }
  dialog->setWindowFlags(flags);
}

void keepTitleWhole(QWidget* dialog)
{
  // Title bars commonly show the title in bold.
  QFont titleFont = dialog->font();
  titleFont.setBold(true);
  const int needed = QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) + kTitleBarRoom;
  dialog->setMinimumWidth(std::max(dialog->minimumWidth(), needed));
}

QMargins frameAround(const QWidget* window)
{
  // Read from the window system's own record, which follows the window manager's frame as
  // it changes. The widget's frameGeometry() learns of a frame only with the window's next
  // move or resize, and a window manager that frames a window where it stands moves
  // nothing: the widget would report no frame for good. Before the window system has the
  // window there is no frame.
  if (!window->testAttribute(Qt::WA_WState_Created) || !window->windowHandle()) return QMargins();
  return window->windowHandle()->frameMargins();
}

QMargins expectedFrame(const QWidget* dialog)
{
  if (dialog->windowFlags().testFlag(Qt::FramelessWindowHint)) return QMargins();
  const QMargins framed = frameAround(dialog);
  if (!framed.isNull()) return framed;
  const QWidget* parent = dialog->parentWidget();
  if (parent && parent->window()->isVisible()) {
    const QMargins parents = frameAround(parent->window());
    if (!parents.isNull()) return parents;
  }
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == dialog || !other->isVisible()) continue;
    const QMargins others = frameAround(other);
    if (!others.isNull()) return others;
  }
  return framed;
}

QPoint keptInside(const QRect& free, QPoint corner, const QSize& outer)
{
  corner.setX(std::max(free.left(), std::min(corner.x(), free.x() + free.width() - outer.width())));
  corner.setY(std::max(free.top(), std::min(corner.y(), free.y() + free.height() - outer.height())));
  return corner;
}

namespace {

// The corner of the window's frame, for the frame given.
QPoint cornerOf(const QWidget* window, const QMargins& frame)
{
  return window->testAttribute(Qt::WA_WState_Created) ? window->geometry().topLeft() - QPoint(frame.left(), frame.top())
                                                      : window->pos();
}

}  // namespace

void placeOnScreen(QWidget* window, Placement how)
{
  const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  const QScreen* screen = parent ? parent->screen() : window->screen();
  const QRect free = screen ? screen->availableGeometry() : QRect();
  const QMargins frame = expectedFrame(window);
  const QSize outer = window->size().grownBy(frame);
  // A window the window system has is read and moved by its inside, which both the widget
  // and the window system know exactly; its frame may be one the widget has not learnt of
  // yet (see frameAround). Before that, the widget places the frame's corner itself.
  const bool created = window->testAttribute(Qt::WA_WState_Created);
  const QPoint frameCorner(frame.left(), frame.top());
  const QPoint corner = cornerOf(window, frame);
  QPoint at = corner;
  if (how == Placement::Centred) {
    if (parent)
      // The parent's outer position and its inner size.
      at = cornerOf(parent, frameAround(parent)) +
           QPoint(parent->width() / 2 - window->width() / 2, parent->height() / 2 - window->height() / 2);
    else if (screen)
      at = free.center() - QPoint(outer.width() / 2, outer.height() / 2);
  }
  if (screen) at = keptInside(free, at, outer);
  if (how != Placement::Centred && at == corner) return;
  if (!created) {
    window->move(at);
    return;
  }
  // move() takes the frame's corner as the widget knows the frame (the offset between
  // pos() and the inside): given that corner for the inside wanted, the inside lands there.
  window->move(at + frameCorner - (window->geometry().topLeft() - window->pos()));
}
