#pragma once

#include <QObject>

#include <initializer_list>
#include <utility>
#include <vector>

#include <signal.h>

class QSocketNotifier;

// Signals that ask the program to end (SIGTERM, SIGHUP, SIGINT), handed to the event loop
// as a Qt signal. A signal handler may do almost nothing safely, so it only writes the
// signal's number into a socket pair whose other end the event loop watches. While the
// object lives the signals named no longer end the process at once. When it goes, the
// previous handlers come back, unless a request came: the process is then ending, and the
// signals stay ignored so that a further one cannot end it another way. One object per
// process; make it before what the program tears down at its end, so that it outlives it.
class TerminationRequests : public QObject {
  Q_OBJECT

public:
  explicit TerminationRequests(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
  ~TerminationRequests() override;
  TerminationRequests(const TerminationRequests&) = delete;
  TerminationRequests& operator=(const TerminationRequests&) = delete;

signals:
  void requested(int signalNumber);

private:
  void readRequests();

  std::vector<std::pair<int, struct sigaction>> previous;  // the handlers replaced, by signal
  QSocketNotifier* notifier = nullptr;
};
