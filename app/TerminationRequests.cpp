#include "app/TerminationRequests.h"

#include "common/Logger.h"
#include "common/ProgramEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler's end [1] and the event loop's end [0].
int requestEnds[2] = {-1, -1};
// The same for the watchdog, which must start even where the event loop never comes back
// (a step of a slice that cannot stop).
int watchEnds[2] = {-1, -1};
// The first request's signal once the event loop read a request; 0 before. Which signal
// came first is ProgramEnd's to say: a second signal can cut into the handler of the first
// and reach the pair before it.
int firstRequest = 0;

// The first signal, as ProgramEnd kept it; `read` where it kept none.
int firstSignalOr(int read) { return ProgramEnd::signal() != 0 ? ProgramEnd::signal() : read; }

void noteRequest(int signalNumber)
{
  const int saved = errno;
  // Seen at once by work that stops for the end (a slice's stages), whichever thread
  // runs it, before the event loop reads the request.
  ProgramEnd::request(signalNumber);
  const unsigned char number = static_cast<unsigned char>(signalNumber);
  // A full pair already holds a request that has not been read: this one is not needed.
  [[maybe_unused]] const ssize_t written = ::write(requestEnds[1], &number, 1);
  [[maybe_unused]] const ssize_t watched = ::write(watchEnds[1], &number, 1);
  errno = saved;
}

// Waits for the first request; a program that has not ended endLimitMs after it ends at
// once with its status. Returns when the pair closes without a request.
void watchTheEnd()
{
  unsigned char number = 0;
  ssize_t got = 0;
  while ((got = ::read(watchEnds[0], &number, 1)) < 0 && errno == EINTR) {
  }
  if (got != 1) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(TerminationRequests::endLimitMs));
  // Past the log's lock, which the hanging step may hold; the log says first why the rest
  // of the teardown is missing.
  const std::string limit = std::to_string(TerminationRequests::endLimitMs / 1000);
  Logger::GetInstance().lastLine(">>> the end took longer than " + limit +
                                 " s; ending now, without the rest of the teardown");
  static const char said[] = "tavikp: the end took too long; ending now\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, said, sizeof said - 1);
  ::_exit(128 + firstSignalOr(number));
}

}  // namespace

TerminationRequests::TerminationRequests(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent)
{
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, requestEnds) != 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, watchEnds) == 0) {
    // The handler must never block on the watchdog's end.
    ::fcntl(watchEnds[1], F_SETFL, ::fcntl(watchEnds[1], F_GETFL) | O_NONBLOCK);
    watchdog = std::thread(watchTheEnd);
  }
  notifier = new QSocketNotifier(requestEnds[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &TerminationRequests::readRequests);
  for (const int number : signalNumbers) {
    struct sigaction action {};
    action.sa_handler = noteRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction replaced {};
    if (ProgramEnd::takeSignal(number, action, &replaced)) previous.emplace_back(number, replaced);
  }
}

TerminationRequests::~TerminationRequests()
{
  // A program ending on a request ignores further ones to its last instruction, so that
  // its exit status stays the first request's; otherwise the earlier handlers come back.
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  sigemptyset(&ignored.sa_mask);
  for (const auto& [number, action] : previous)
    ::sigaction(number, ProgramEnd::requested() ? &ignored : &action, nullptr);
  delete notifier;
  for (int& end : requestEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
  if (!watchdog.joinable()) return;
  // Without a request the watchdog ends as its pair closes. After one it keeps watching
  // the rest of the program's end, which returning from main() may still take.
  if (ProgramEnd::requested()) {
    watchdog.detach();
    return;
  }
  ::shutdown(watchEnds[1], SHUT_WR);
  watchdog.join();
  for (int& end : watchEnds) {
    ::close(end);
    end = -1;
  }
}

int TerminationRequests::exitStatus() { return firstRequest != 0 ? 128 + firstRequest : 0; }

void TerminationRequests::readRequests()
{
  unsigned char number = 0;
  while (::read(requestEnds[0], &number, 1) == 1) {
    Logger::GetInstance() << ">>> asked to end by signal " << int(number) << std::endl;
    if (firstRequest != 0) continue;
    firstRequest = firstSignalOr(number);
    const int status = exitStatus();
    QCoreApplication::exit(status);
    emit requested(number);
  }
}
