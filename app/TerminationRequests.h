#pragma once

#include "common/Slowdown.h"

#include <QObject>

#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>

class QSocketNotifier;

// Signals that ask the program to end (SIGTERM, SIGHUP, SIGINT), handed to the event loop.
// A signal handler may do almost nothing safely, so it only writes the signal's number into
// a socket pair whose other end every event loop watches, also the modal ones of the
// dialogs the window opens while it is built. The first request ends the program at any
// moment: it leaves every running event loop, and one entered later returns at once, with
// the status 128 + the signal's number; whoever runs the program's steps asks exitStatus()
// between them; the handler marks the program as ending (ProgramEnd) at once, so that a
// slice under way stops as its Cancel would stop it. From then on the end is bounded: a
// program that has not ended endLimitMs after the first request ends at once with that
// status, its log's last line saying so. While the object lives the
// signals named no longer end the process at once; one that is ignored when the object is
// made (under nohup, in a shell's background job) stays ignored (ProgramEnd::takeSignal). When it goes, the previous handlers
// come back, unless a request came: the process is then ending, and the signals stay
// ignored so that a further one cannot end it another way. One object per process; make
// it before what the program tears down at its end, so that it outlives it.
class TerminationRequests : public QObject {
  Q_OBJECT

public:
  explicit TerminationRequests(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
  ~TerminationRequests() override;
  TerminationRequests(const TerminationRequests&) = delete;
  TerminationRequests& operator=(const TerminationRequests&) = delete;

  // The exit status the first request asked for, 128 + its signal number; 0 while none
  // came. Read on the thread of the event loops.
  static int exitStatus();

  // Longest time from the first request to the process's end: 20 s, in a build that runs
  // slower (under the sanitizers) as much longer as it runs slower.
  static constexpr int endLimitMs = 20000 * buildSlowdown;

signals:
  // Once, at the first request, after the event loops were told to end.
  void requested(int signalNumber);

private:
  void readRequests();

  std::vector<std::pair<int, struct sigaction>> previous;  // the handlers replaced, by signal
  QSocketNotifier* notifier = nullptr;
  std::thread watchdog;  // ends the program endLimitMs after the first request
};
