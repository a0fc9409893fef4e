#pragma once

#include <atomic>

#include <signal.h>

// Whether the program is ending: asked to end from outside (a signal), or tearing its
// window down. While it ends, work that can stop (the slice's stages) stops as its Cancel
// would, and no message box opens or waits for a user: nobody is there to answer it, and
// the texts it would show may already have lost their translation.
class ProgramEnd {
public:
  // The program was asked to end. Stays so for the rest of the process. Safe to call from
  // a signal handler, and from any thread.
  static void request();
  static bool requested();
  // The same for a signal: the first signal asked for stays the one the program ends
  // with (signal()), whatever comes after it.
  static void request(int signalNumber);
  // The first signal that asked the program to end; 0 while none did.
  static int signal();
  // The flag request() raises, for code that watches a flag of its own kind.
  static const std::atomic<bool>& requestFlag();

  // While one lives, the program tears itself down.
  class Teardown {
  public:
    Teardown();
    ~Teardown();
    Teardown(const Teardown&) = delete;
    Teardown& operator=(const Teardown&) = delete;
  };

  // Asked to end, or tearing down; any thread.
  static bool ending();

  // Hands the signal to action, unless it is ignored now: a signal ignored when the
  // program starts (nohup ignores SIGHUP, a shell SIGINT for its background jobs) stays
  // ignored, as whoever started the program asked. previous gets the disposition found.
  // True when action took the signal.
  static bool takeSignal(int signalNumber, const struct sigaction& action, struct sigaction* previous);
};
