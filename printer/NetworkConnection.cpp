#include "printer/NetworkConnection.h"

QHostAddress NetworkConnection::getLocalIP()
{
  return QHostAddress();
}

bool NetworkConnection::checkNetwork()
{
  return false;
}

bool NetworkConnection::checkConnection(QString /*ip*/, int /*timeoutMs*/)
{
  return false;
}
