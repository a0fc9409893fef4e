#include "common/DialogFrame.h"

#include <QFontMetrics>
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
  const QMargins framed = frameAround(dialog);
  if (!framed.isNull()) return framed;
  const QWidget* parent = dialog->parentWidget();
  return parent && parent->window()->isVisible() ? frameAround(parent->window()) : framed;
}

QPoint keptInside(const QRect& free, QPoint corner, const QSize& outer)
{
  corner.setX(std::max(free.left(), std::min(corner.x(), free.x() + free.width() - outer.width())));
  corner.setY(std::max(free.top(), std::min(corner.y(), free.y() + free.height() - outer.height())));
  return corner;
}
