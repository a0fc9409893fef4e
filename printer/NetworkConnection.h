#pragma once

#include <QHostAddress>
#include <QString>

// Questions asked before anything goes over the network: this computer's address and
// whether a printer accepts a connection on its job port. For now nothing is probed and
// every answer is "no network, not reachable".
class NetworkConnection {
public:
  // This computer's IPv4 address on the local network; the null address for now.
  QHostAddress getLocalIP();
  // True when this computer has a usable IPv4 address; false for now.
  bool checkNetwork();
  // True when ip accepts a TCP connection on port 9100 within timeoutMs; false for now.
  bool checkConnection(QString ip, int timeoutMs);
};
