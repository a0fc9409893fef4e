/*
 * Holds the process's end state in lock-free atomics shared by signal handlers and threads. A
 * request is never cleared here, while Teardown objects count up and down; ending() is true for
 * either.
 */
#include "common/ProgramEnd.h"

#include <atomic>

namespace {

std::atomic<bool> endRequested{false};
std::atomic<int> teardowns{0};  // Teardown objects alive
std::atomic<int> firstSignal{0};

// A signal handler may only touch atomics that need no lock.
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

void ProgramEnd::request() { endRequested.store(true); }

bool ProgramEnd::requested() { return endRequested.load(); }

void ProgramEnd::request(int signalNumber)
{
  // Swaps only while 0 is stored: 15 arriving after 2 leaves 2. The number is stored before the
  // flag, so whoever sees the flag finds it.
  int none = 0;
  firstSignal.compare_exchange_strong(none, signalNumber);
  request();
}

int ProgramEnd::signal() { return firstSignal.load(); }

const std::atomic<bool>& ProgramEnd::requestFlag() { return endRequested; }

ProgramEnd::Teardown::Teardown() { teardowns.fetch_add(1); }

ProgramEnd::Teardown::~Teardown() { teardowns.fetch_sub(1); }

bool ProgramEnd::ending() { return requested() || teardowns.load() > 0; }

bool ProgramEnd::takeSignal(int signalNumber, const struct sigaction& action, struct sigaction* previous)
{
  // A null action only queries, so an ignored signal is never touched.
  if (::sigaction(signalNumber, nullptr, previous) != 0 || previous->sa_handler == SIG_IGN) return false;
  return ::sigaction(signalNumber, &action, nullptr) == 0;
}
