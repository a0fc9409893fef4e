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
