#include "common/DialogFrame.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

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
  // Before the window system has the window, the toolkit reports a frame one pixel
  // narrower than the window.
  if (!window->testAttribute(Qt::WA_WState_Created)) return QMargins();
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                  outer.bottom() - inner.bottom());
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

void placeOnScreen(QWidget* window, Placement how)
{
  const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  const QScreen* screen = parent ? parent->screen() : window->screen();
  const QRect free = screen ? screen->availableGeometry() : QRect();
  const QMargins frame = expectedFrame(window);
  const QSize outer = window->size().grownBy(frame);
  // pos() of a window is its frame's corner, except while the window system has the
  // window but has not framed it yet: it then places the window by its inside.
  const bool byInside = window->testAttribute(Qt::WA_WState_Created) && frameAround(window).isNull();
  const QPoint inside = byInside ? QPoint(frame.left(), frame.top()) : QPoint();
  const QPoint corner = window->pos() - inside;
  QPoint at = corner;
  if (how == Placement::Centred) {
    if (parent)
      // The parent's outer position and its inner size.
      at = QPoint(parent->x() + parent->width() / 2 - window->width() / 2,
                  parent->y() + parent->height() / 2 - window->height() / 2);
    else if (screen)
      at = free.center() - QPoint(outer.width() / 2, outer.height() / 2);
  }
  if (screen) at = keptInside(free, at, outer);
  if (how == Placement::Centred || at != corner) window->move(at + inside);
}
