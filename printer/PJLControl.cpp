#include "printer/PJLControl.h"

CommunicationInterface<Communication> PJLControl::getSelectPrinter(QString /*serial*/, bool /*unused*/)
{
  return CommunicationInterface<Communication>();
}

QString PJLControl::getPJLValue(CommunicationInterface<Communication> /*transport*/, QString /*variable*/)
{
  return QString();
}

QStringList PJLControl::getPJLValue(CommunicationInterface<Communication> /*transport*/, QStringList variables)
{
  QStringList answers;
  for (int i = 0; i < variables.size(); ++i) answers << QString();
  return answers;
}

QString PJLControl::getSecurityPrint(CommunicationInterface<Communication> /*transport*/)
{
  return QStringLiteral("0,0000");
}
