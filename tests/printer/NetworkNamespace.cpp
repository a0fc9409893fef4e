/*
 * Opens the thread's present network namespace before unshare replaces it, since that descriptor
 * is what the destructor returns through; a failed step leaves entered_ false and its reason in
 * error_.
 */
#include "tests/printer/NetworkNamespace.h"

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool bringLoopbackUp(QString* error)
{
  const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe < 0) {
    *error = QStringLiteral("socket: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ::ioctl(probe, SIOCGIFFLAGS, &request) == 0;
  if (up) {
    // SIOCSIFFLAGS sets the whole flag word, so IFF_UP is added to the flags just read; written
    // alone it would clear the others.
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    up = ::ioctl(probe, SIOCSIFFLAGS, &request) == 0;
  }
  // The text is made before close, which may overwrite errno.
  if (!up) *error = QStringLiteral("lo up: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
  ::close(probe);
  return up;
}

}  // namespace

NetworkNamespace::NetworkNamespace(bool loopbackUp)
{
  // Namespaces belong to threads: /proc/self would name the main thread's.
  home_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
  if (home_ < 0) {
    error_ = QStringLiteral("cannot open this thread's network namespace: %1")
                 .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  if (::unshare(CLONE_NEWNET) != 0) {
    error_ = QStringLiteral("unshare(CLONE_NEWNET): %1 (needs root)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  entered_ = true;
  if (loopbackUp && !bringLoopbackUp(&error_)) entered_ = false;
}

NetworkNamespace::~NetworkNamespace()
{
  if (home_ < 0) return;
  // Back home also when entering half failed: the thread must not stay cut off.
  ::setns(home_, CLONE_NEWNET);
  ::close(home_);
}
