#include "common/DialogFrame.h"

#include <QWidget>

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
