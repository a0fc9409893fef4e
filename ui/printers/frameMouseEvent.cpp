#include "ui/printers/frameMouseEvent.h"

#include <QStringList>

frameMouseEvent::frameMouseEvent(QWidget* parent) : QFrame(parent) {}

void frameMouseEvent::enterEvent(QEvent* /*event*/)
{
  const QStringList fields = objectName().split(QLatin1Char('_'));
  if (fields.size() < 3) return;
  modelIndex = fields.at(1).toInt();
  partIndex = fields.at(2).toInt();
  emit frameMouseEnter(modelIndex, partIndex);
}

void frameMouseEvent::leaveEvent(QEvent* /*event*/)
{
  emit frameMouseLeave(modelIndex, partIndex);
}
