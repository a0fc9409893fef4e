#include "printer/NetworkConnection.h"

#include "common/Logger.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The interface lines as last written to the log, so that a run that checks its network
// at every print and every printer choice writes them once, and again only when the
// chosen interface changes.
QMutex loggedLock;
std::string loggedInterface;

void logChosenInterface(const QNetworkInterface& interface, const QNetworkAddressEntry& entry)
{
  const std::string lines =
      ">>> getLocalIP() : " + interface.name().toStdString() + ", " + interface.hardwareAddress().toStdString() + "," +
      interface.humanReadableName().toStdString() + "\n>>> getLocalIP() : " + entry.ip().toString().toStdString() +
      ", " + entry.netmask().toString().toStdString();
  const QMutexLocker locked(&loggedLock);
  if (lines == loggedInterface) return;
  loggedInterface = lines;
  const std::size_t end = lines.find('\n');
  Logger::GetInstance() << lines.substr(0, end) << std::endl;
  Logger::GetInstance() << lines.substr(end + 1) << std::endl;
}

}  // namespace

QHostAddress NetworkConnection::getLocalIP()
{
  QHostAddress result;
  const QNetworkInterface* chosen = nullptr;
  QNetworkAddressEntry chosenEntry;
  const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
  for (const QNetworkInterface& interface : interfaces) {
    // The loopback reaches only this computer, however the system describes it: Qt gives
    // it a broadcast address where the system reports one.
    if (interface.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
    const QList<QNetworkAddressEntry> entries = interface.addressEntries();
    for (const QNetworkAddressEntry& entry : entries) {
      if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || entry.ip().isLoopback()) continue;
      if (entry.broadcast().toString().isEmpty()) continue;
      result = entry.ip();
      chosen = &interface;
      chosenEntry = entry;
      break;
    }
  }
  if (chosen) logChosenInterface(*chosen, chosenEntry);
  return result;
}

bool NetworkConnection::checkNetwork() { return !getLocalIP().toString().isEmpty(); }

int NetworkConnection::connectWithin(quint32 ipv4, quint16 port, int timeoutMs, const std::atomic<bool>* abandon,
                                     bool resetOnClose)
{
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // A zero linger time makes every close a reset, whoever closes and however.
  const linger abortive{1, 0};
  if (resetOnClose && ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive) != 0) {
    ::close(fd);
    return -1;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(ipv4);
  bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (!accepted && errno == EINPROGRESS) {
    QElapsedTimer waited;
    waited.start();
    while (!(abandon && abandon->load(std::memory_order_acquire))) {
      const qint64 left = timeoutMs - waited.elapsed();
      if (left <= 0) break;
      pollfd ready{fd, POLLOUT, 0};
      const int step = static_cast<int>(abandon ? std::min<qint64>(left, 50) : left);
      const int result = ::poll(&ready, 1, step);
      if (result < 0 && errno == EINTR) continue;
      if (result < 0) break;
      if (result == 0) continue;
      int error = 0;
      socklen_t length = sizeof error;
      accepted = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
      break;
    }
  }
  if (accepted) return fd;
  ::close(fd);
  return -1;
}

bool NetworkConnection::checkConnection(QString ip, int timeoutMs, const std::atomic<bool>* abandon)
{
  Logger::GetInstance() << ">>> control::checkConnection() - " << ip.toStdString() << std::endl;
  // Only a written-out address is tried, so no name is ever looked up.
  const int fd = isIPv4Address(ip) ? connectWithin(QHostAddress(ip).toIPv4Address(), 9100, timeoutMs, abandon) : -1;
  const bool accepted = fd >= 0;
  if (accepted) ::close(fd);
  Logger::GetInstance() << ">>> control::checkConnection() - " << (accepted ? "true." : "false.") << std::endl;
  return accepted;
}

bool NetworkConnection::isIPv4Address(const QString& text)
{
  // Each part in decimal without a leading zero: "010" means 8 to some readers and 10 to
  // others, and the printer reached must be the one the user wrote.
  static const QRegularExpression dotted(QStringLiteral("^(0|[1-9][0-9]{0,2})(\\.(0|[1-9][0-9]{0,2})){3}$"));
  QHostAddress address;
  return dotted.match(text).hasMatch() && address.setAddress(text) &&
         address.protocol() == QAbstractSocket::IPv4Protocol;
}
