#pragma once

#include <QString>

// Moves the calling thread into a fresh network namespace for its lifetime, and back
// afterwards. Threads it starts meanwhile are born inside. The new namespace has only a
// loopback interface, down unless asked for, and no route anywhere: nothing sent from
// inside leaves it. Needs root (CAP_SYS_ADMIN); entered() is false otherwise.
class NetworkNamespace {
public:
  explicit NetworkNamespace(bool loopbackUp = false);
  ~NetworkNamespace();
  NetworkNamespace(const NetworkNamespace&) = delete;
  NetworkNamespace& operator=(const NetworkNamespace&) = delete;

  bool entered() const { return entered_; }
  const QString& error() const { return error_; }

private:
  int home_ = -1;  // descriptor of the namespace to return to
  bool entered_ = false;
  QString error_;
};
