/*
 * Routes messages to the dialog or the diagnostic output, and supplies English for untranslated
 * keys.
 */
#include "common/UserMessage.h"

#include "common/Diagnostics.h"
#include "common/Messages.h"

#include <QApplication>

#include <cstdio>

void showUserMessage(QWidget* parent, const QString& text, MessageKind kind)
{
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    diagnosticError("%s\n", text.toLocal8Bit().constData());
    return;
  }
  tell(parent, kind, text);
}

QString translatedOr(const char* context, const char* key, const char* english)
{
  const QString text = QCoreApplication::translate(context, key);
  // translate() hands back the key itself when it finds no translation, so equality means none.
  return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}
