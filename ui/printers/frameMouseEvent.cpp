/*
 * Turns the pointer's crossings of a row frame into signals carrying the model and part numbers,
 * which are parsed afresh from the object name at each entry.
 */
#include "ui/printers/frameMouseEvent.h"

#include <QStringList>

frameMouseEvent::frameMouseEvent(QWidget* parent) : QFrame(parent) {}

bool frameMouseEvent::indexesOf(const QString& objectName, int* model, int* part)
{
  const QStringList fields = objectName.split(QLatin1Char('_'));
  // Fields past the third are ignored: meshFrame_2_5 gives model 2 and part 5.
  if (fields.size() < 3) return false;
  bool modelOk = false;
  bool partOk = false;
  *model = fields.at(1).toInt(&modelOk);
  *part = fields.at(2).toInt(&partOk);
  return modelOk && partOk;
}

void frameMouseEvent::enterEvent(QEvent* /*event*/)
{
  if (!indexesOf(objectName(), &modelIndex, &partIndex)) return;
  emit frameMouseEnter(modelIndex, partIndex);
}

void frameMouseEvent::leaveEvent(QEvent* /*event*/) { emit frameMouseLeave(modelIndex, partIndex); }
