#include "common/UserMessage.h"

#include "common/commonDialog.h"

#include <QApplication>

#include <cstdio>

void showUserMessage(QWidget* parent, const QString& text, MessageKind kind)
{
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return;
  }
  commonDialog dialog(parent, text, static_cast<int>(kind), true, false, false, false, false, false);
}
