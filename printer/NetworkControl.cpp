#include "printer/NetworkControl.h"

QString NetworkControl::getStatus(QString /*ip*/)
{
  return QStringLiteral("2");
}

QString NetworkControl::getSecurityPrint(QString /*ip*/)
{
  return QStringLiteral("0,0000");
}
