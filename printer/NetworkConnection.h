#pragma once

#include <QHostAddress>
#include <QString>

#include <atomic>

// Questions asked before anything goes over the network: this computer's address on the
// local network and whether a printer accepts a connection on its job port 9100. Every
// call blocks its thread and keeps no state, so any thread may ask.
class NetworkConnection {
public:
  // The first IPv4 address with a broadcast address of the last interface other than the
  // loopback that has one; the null address when no interface qualifies, as on a host
  // whose only interface is the loopback.
  QHostAddress getLocalIP();
  // True when getLocalIP() finds an address.
  bool checkNetwork();
  // True when ip, a dotted IPv4 address, accepts a TCP connection on port 9100 within
  // timeoutMs. Nothing is sent. Anything but an address (a USB serial number, a host
  // name) is refused without a lookup.
  // A set `abandon` ends the wait early with false (checked every 50 ms), for a caller
  // that must not keep its thread longer than its owner lives.
  bool checkConnection(QString ip, int timeoutMs, const std::atomic<bool>* abandon = nullptr);

  // True for an IPv4 address written out in full in decimal ("192.168.0.7"); false for
  // shortened forms, zero-padded parts ("127.000.000.013", which some readers take as
  // octal), IPv6, host names and serial numbers, which no printer query may be given.
  static bool isIPv4Address(const QString& text);

  // A TCP connection to the IPv4 address (host order) and port, as a connected
  // non-blocking descriptor that the caller owns; -1 when it is not accepted within
  // timeoutMs or `abandon` is set meanwhile (checked every 50 ms). A plain socket, since
  // a Qt socket drops its connection attempt whenever a shorter wait for it ends.
  // With resetOnClose the socket is set, before it connects, to end with a reset whenever
  // it is closed, also by the system when the process dies; the owner turns that off once
  // the connection may end normally.
  static int connectWithin(quint32 ipv4, quint16 port, int timeoutMs, const std::atomic<bool>* abandon,
                           bool resetOnClose = false);
};
