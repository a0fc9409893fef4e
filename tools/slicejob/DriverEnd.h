#pragma once

#include "common/Slowdown.h"
#include "tools/slicejob/RunRecord.h"

#include <QString>

#include <atomic>
#include <thread>

#include <signal.h>

// How the shell drivers (slicejob, printjob) end on a signal: SIGINT (Ctrl-C), SIGTERM,
// SIGHUP (the end of the terminal), SIGQUIT (Ctrl-\) and a SIGPIPE that another process
// sends. A SIGPIPE the program raises itself, by writing to a pipe or socket whose reader
// is gone (`| head -1`), is no request to end: that write fails and the run goes on
// without the output. The first ending signal is the program's request to end
// (ProgramEnd) and stays the one it ends with, whatever follows. A driver ends on it as
// the signal ends a program (status 128 + its number in a shell), saying on standard
// error and in its log that it was stopped, and takes away the files it made first: the
// work folder, the slice's temporary G-code and the output's temporary file that are
// named below. What they name is also in the run's record (RunRecord), for a run that
// SIGKILL ends.
namespace DriverEnd {

// While one lives, the ending signals go to handler, which runs with all of them held
// back (a second signal cannot cut into it); the handlers before come back when it goes.
// A signal ignored when it is made stays ignored (ProgramEnd::takeSignal).
class SignalHandlers {
public:
  explicit SignalHandlers(void (*handler)(int));
  ~SignalHandlers();
  SignalHandlers(const SignalHandlers&) = delete;
  SignalHandlers& operator=(const SignalHandlers&) = delete;

private:
  struct sigaction previous[5];
  void (*previousHandler)(int);
};

// A handler: notes the signal as the program's request to end (ProgramEnd::request).
void noteSignal(int signalNumber);
// Starts the thread that tells an end through endOnSignal; once, before the first
// SignalHandlers of endOnSignal.
void startTeller();
// A handler for steps that cannot be broken off and have made nothing that must stay:
// says that the program was stopped (as sayIfStopped, from a thread of its own) and ends
// it at once (endAtOnce). The thread the signal stopped does nothing more meanwhile.
void endOnSignal(int signalNumber);

// Takes the named files away and ends the process as the first signal ends a program
// (SIGQUIT too, without a core dump); a signal handler may call it. Without a signal so
// far it ends as SIGTERM would.
[[noreturn]] void endAtOnce();

// When a signal came, says that the program was stopped by it, on standard error and in
// its log, unless that was said before, and returns true. Not for a signal handler.
bool sayIfStopped();
// After a step: when a signal came, says so (sayIfStopped) and ends the program at once
// (endAtOnce). Not for a signal handler.
void endIfSignalled();

// Names the work folder to endAtOnce while it lives; its removal at the normal end is
// its owner's.
class WorkFolderNamed {
public:
  explicit WorkFolderNamed(const QString& path);
  ~WorkFolderNamed();
  WorkFolderNamed(const WorkFolderNamed&) = delete;
  WorkFolderNamed& operator=(const WorkFolderNamed&) = delete;

private:
  const RunRecord::Entry recorded;  // for a run that SIGKILL ends
};

// For the step that makes a slice's output final (its rename, or the close of a file
// written in place): true when no signal has come, and from then on the slice's time
// limit no longer ends the program and settled() is true, so that a signal that comes
// later leaves the run to end as its output on disk says; false when a signal has come,
// and the step must not be made.
bool settle();
bool settled();

// While it lives, names the output being written to endAtOnce: the temporary file
// beside it (`partial`), which is taken away, or, for an output written in place, the
// copy that keeps its old content (`keptCopy`), which the slice's time limit names on
// standard error and in the log when it cuts the write.
class OutputUnderWay {
public:
  OutputUnderWay(const QString& output, const QString& partial, const QString& keptCopy);
  ~OutputUnderWay();
  OutputUnderWay(const OutputUnderWay&) = delete;
  OutputUnderWay& operator=(const OutputUnderWay&) = delete;

private:
  // The temporary file, for a run that SIGKILL ends; never the copy of the old content,
  // which is the user's.
  const RunRecord::Entry recorded;
};

// While it lives, a slice runs under the signals: each stops it as its Cancel would (the
// slice's stages look for ProgramEnd), its temporary G-code files (named through
// nameSliceFiles while it lives) are taken away by endAtOnce, and a slice that has not
// stopped stopLimit after the first signal is ended at once from a thread of its own. A
// signal that came before it stops the slice at its first step.
class SliceUnderSignals {
public:
  SliceUnderSignals();
  ~SliceUnderSignals();
  SliceUnderSignals(const SliceUnderSignals&) = delete;
  SliceUnderSignals& operator=(const SliceUnderSignals&) = delete;

  // For the slice's temporaryFiles: names its temporary G-code files to endAtOnce.
  static void nameSliceFiles(const QString& incomplete, const QString& final);

  // The longest wait, after a signal, for the slice to stop by itself: 10 s, in a build
  // that runs slower (under the sanitizers) as much longer as it runs slower.
  static constexpr int stopLimitMs = 10000 * buildSlowdown;

private:
  SignalHandlers handlers{noteSignal};
  std::atomic<bool> over{false};
  std::thread limit;
};

}  // namespace DriverEnd
