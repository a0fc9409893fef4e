#include "printer/NetworkConnection.h"

#include "common/Logger.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTcpSocket>

QHostAddress NetworkConnection::getLocalIP()
{
  QHostAddress result;
  const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
  for (const QNetworkInterface& interface : interfaces) {
    const QList<QNetworkAddressEntry> entries = interface.addressEntries();
    for (const QNetworkAddressEntry& entry : entries) {
      if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
      if (entry.broadcast().toString().isEmpty()) continue;
      result = entry.ip();
      Logger::GetInstance() << ">>> getLocalIP() : " << interface.name().toStdString() << ", "
                            << interface.hardwareAddress().toStdString() << ","
                            << interface.humanReadableName().toStdString() << std::endl;
      Logger::GetInstance() << ">>> getLocalIP() : " << result.toString().toStdString() << ", "
                            << entry.netmask().toString().toStdString() << std::endl;
      break;
    }
  }
  return result;
}

bool NetworkConnection::checkNetwork()
{
  return !getLocalIP().toString().isEmpty();
}

bool NetworkConnection::checkConnection(QString ip, int timeoutMs)
{
  Logger::GetInstance() << ">>> control::checkConnection() - " << ip.toStdString() << std::endl;
  QTcpSocket socket;
  if (isIPv4Address(ip)) {
    // Given an address object, the socket never looks a name up.
    socket.connectToHost(QHostAddress(ip), 9100, QIODevice::ReadWrite);
    if (socket.waitForConnected(timeoutMs)) {
      Logger::GetInstance() << ">>> control::checkConnection() - true." << std::endl;
      socket.disconnect();
      socket.close();
      return true;
    }
  }
  socket.close();
  Logger::GetInstance() << ">>> control::checkConnection() - false." << std::endl;
  return false;
}

bool NetworkConnection::isIPv4Address(const QString& text)
{
  static const QRegularExpression dotted(QStringLiteral("^[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}$"));
  QHostAddress address;
  return dotted.match(text).hasMatch() && address.setAddress(text) &&
         address.protocol() == QAbstractSocket::IPv4Protocol;
}
