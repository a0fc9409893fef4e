#include "tools/slicejob/DriverEnd.h"

#include "common/Logger.h"
#include "common/ProgramEnd.h"

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <memory>
#include <mutex>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include <dirent.h>
#include <errno.h>
#include <time.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int endingSignals[5] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// The handler of the innermost SignalHandlers alive.
std::atomic<void (*)(int)> currentHandler{nullptr};
static_assert(std::atomic<void (*)(int)>::is_always_lock_free);

// The kernel raises SIGPIPE in the process whose write found no reader, as sent by that
// process itself; only one sent from elsewhere asks the program to end.
void dispatch(int signalNumber, siginfo_t* info, void*)
{
  if (signalNumber == SIGPIPE && info != nullptr && info->si_code == SI_USER && info->si_pid == ::getpid()) return;
  if (void (*handler)(int) = currentHandler.load()) handler(signalNumber);
}

// What endAtOnce takes away: a signal handler can take no more than paths of its own.
// Empty while there is none.
char workFolder[4096] = "";
char sliceFiles[2][4096] = {"", ""};
std::atomic<bool> sliceFilesNamed{false};
// The slice's temporary G-code in the run's record, while a slice runs.
std::unique_ptr<RunRecord::Entry> sliceFilesRecorded[2];
char partialOutput[4096] = "";
std::atomic<bool> partialOutputNamed{false};

// Whether a slice's output is final: still open to a stop, settled (written), or ending
// by the slice's time limit.
enum RunState { Open, Settled, Ending };
std::atomic<int> runState{Open};

// What the time limit says when it cuts an output written in place; empty while none is.
std::mutex cutOutputLock;
std::string cutOutputNote;

void copyPath(const QString& path, char (&into)[4096])
{
  const QByteArray bytes = QFile::encodeName(path);
  into[0] = '\0';
  if (bytes.size() < int(sizeof into)) std::strcpy(into, bytes.constData());
}

// Removes the files of the work folder, then the folder, with calls a signal handler may
// make. The slice may still be writing there meanwhile: a few turns catch a file made
// while the first turn ran.
void removeWorkFolderNow()
{
  if (workFolder[0] == '\0') return;
  for (int turn = 0; turn < 3 && ::rmdir(workFolder) != 0; ++turn) {
    const int folder = ::open(workFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    alignas(dirent64) char entries[4096];
    ssize_t got = 0;
    while ((got = ::getdents64(folder, entries, sizeof entries)) > 0) {
      for (ssize_t at = 0; at < got;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) ::unlinkat(folder, name, 0);
        at += entry->d_reclen;
      }
    }
    ::close(folder);
  }
}

// "SIGTERM" for 15: the signal's own name, not the C library's translated description.
std::string signalName(int number)
{
  const char* abbreviation = ::sigabbrev_np(number);
  return abbreviation ? std::string("SIG") + abbreviation : std::string("signal ") + std::to_string(number);
}

// The program's name, set before the first signal can end the program, for the teller,
// which must not ask Qt while the thread the signal stopped may be inside it. A plain
// array: it outlives the static objects that the program's exit destroys.
char programName[256] = "";

// "slicejob: stopped by signal 15 (SIGTERM)", or null without a signal: the signal's own
// name, the same in every locale.
std::string stoppedLine()
{
  const int first = ProgramEnd::signal();
  if (first == 0) return std::string();
  return std::string(programName) + ": stopped by signal " + std::to_string(first) + " (" + signalName(first) + ")";
}

// Whether the end on the signal has been told: it is told once, by whoever comes first.
std::atomic<bool> stopTold{false};

// The teller's wake-up: endOnSignal writes a byte, the teller reads it.
int tellerPipe[2] = {-1, -1};

// How long the thread a signal stopped waits for the teller before it ends the program
// itself, untold: the teller may be held by what that thread held when it stopped.
constexpr int tellerWaitMs = 2000;

// Tells the end on the first signal, on standard error and as the log's last line, and
// ends the program: endOnSignal, in a handler, can do neither itself. The thread whose
// handler woke it waits meanwhile, so that the program prints and decides nothing more.
// It writes past the locks of the standard streams and of the log, which the stopped
// thread may hold.
void tellAndEnd()
{
  char byte = 0;
  while (::read(tellerPipe[0], &byte, 1) < 0 && errno == EINTR) {
  }
  const std::string said = stoppedLine();
  if (!said.empty() && !stopTold.exchange(true)) {
    const std::string line = said + "\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    Logger::GetInstance().lastLine(">>> " + said);
  }
  DriverEnd::endAtOnce();
}

}  // namespace

namespace DriverEnd {

SignalHandlers::SignalHandlers(void (*handler)(int)) : previousHandler(currentHandler.exchange(handler))
{
  struct sigaction action {};
  action.sa_sigaction = dispatch;
  sigemptyset(&action.sa_mask);
  for (const int number : endingSignals) sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_RESTART | SA_SIGINFO;
  for (int i = 0; i < 5; ++i) ProgramEnd::takeSignal(endingSignals[i], action, &previous[i]);
}

SignalHandlers::~SignalHandlers()
{
  for (int i = 0; i < 5; ++i) ::sigaction(endingSignals[i], &previous[i], nullptr);
  currentHandler.store(previousHandler);
}

void noteSignal(int signalNumber) { ProgramEnd::request(signalNumber); }

void startTeller()
{
  const QByteArray name = QCoreApplication::applicationName().toUtf8().left(int(sizeof programName) - 1);
  std::memcpy(programName, name.constData(), std::size_t(name.size()));
  programName[name.size()] = '\0';
  if (::pipe2(tellerPipe, O_CLOEXEC) != 0) {
    tellerPipe[0] = tellerPipe[1] = -1;
    return;
  }
  // The teller never runs a handler itself: it is born with the ending signals held back.
  sigset_t ending;
  sigset_t before;
  sigemptyset(&ending);
  for (const int number : endingSignals) sigaddset(&ending, number);
  ::pthread_sigmask(SIG_BLOCK, &ending, &before);
  std::thread(tellAndEnd).detach();
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void endOnSignal(int signalNumber)
{
  ProgramEnd::request(signalNumber);
  const char byte = 0;
  if (tellerPipe[1] >= 0 && ::write(tellerPipe[1], &byte, 1) == 1) {
    const timespec step{0, 50 * 1000 * 1000};
    for (int waited = 0; waited < tellerWaitMs; waited += 50) ::nanosleep(&step, nullptr);
  }
  endAtOnce();
}

void endAtOnce()
{
  // A later signal must not end the program another way: the status stays the first one's.
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  sigemptyset(&ignored.sa_mask);
  for (const int number : endingSignals) ::sigaction(number, &ignored, nullptr);
  removeWorkFolderNow();
  if (sliceFilesNamed.load(std::memory_order_acquire))
    for (const char* path : sliceFiles)
      if (path[0] != '\0') ::unlink(path);
  if (partialOutputNamed.load(std::memory_order_acquire) && partialOutput[0] != '\0') ::unlink(partialOutput);
  RunRecord::removeNow();
  const int first = ProgramEnd::signal() != 0 ? ProgramEnd::signal() : SIGTERM;
  // SIGQUIT ends the run as SIGTERM does: no core file is left behind.
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(first, &fallback, nullptr);
  // Called from a handler, the signal is held back on this thread until it returns.
  sigset_t own;
  sigemptyset(&own);
  sigaddset(&own, first);
  ::pthread_sigmask(SIG_UNBLOCK, &own, nullptr);
  ::raise(first);
  ::_exit(128 + first);
}

bool sayIfStopped()
{
  const std::string said = stoppedLine();
  if (said.empty()) return false;
  if (stopTold.exchange(true)) return true;
  Logger::GetInstance() << ">>> " << said << std::endl;
  std::fprintf(stderr, "%s\n", said.c_str());
  std::fflush(stdout);
  std::fflush(stderr);
  return true;
}

void endIfSignalled()
{
  if (sayIfStopped()) endAtOnce();
}

bool settle()
{
  if (ProgramEnd::signal() != 0) return false;
  int open = Open;
  return runState.compare_exchange_strong(open, Settled);
}

bool settled() { return runState.load() == Settled; }

OutputUnderWay::OutputUnderWay(const QString& output, const QString& partial, const QString& keptCopy)
    : recorded(partial)
{
  copyPath(partial, partialOutput);
  partialOutputNamed.store(true, std::memory_order_release);
  if (keptCopy.isEmpty()) return;
  const std::lock_guard<std::mutex> hold(cutOutputLock);
  cutOutputNote = "the write of " + QFile::encodeName(output).toStdString() +
                  " was cut short; its earlier content is kept in " + QFile::encodeName(keptCopy).toStdString();
}

OutputUnderWay::~OutputUnderWay()
{
  partialOutputNamed.store(false, std::memory_order_release);
  partialOutput[0] = '\0';
  const std::lock_guard<std::mutex> hold(cutOutputLock);
  cutOutputNote.clear();
}

WorkFolderNamed::WorkFolderNamed(const QString& path) : recorded(path) { copyPath(path, workFolder); }

WorkFolderNamed::~WorkFolderNamed() { workFolder[0] = '\0'; }

SliceUnderSignals::SliceUnderSignals()
    : limit([this] {
        using namespace std::chrono_literals;
        while (!over.load() && ProgramEnd::signal() == 0) std::this_thread::sleep_for(50ms);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(stopLimitMs);
        while (!over.load() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
        if (over.load()) return;
        // An output made final meanwhile ends the run as written, whatever the clock says.
        int open = Open;
        if (!runState.compare_exchange_strong(open, Ending)) return;
        const std::string said = stoppedLine() + "; the slice did not stop within " +
                                 std::to_string(stopLimitMs / 1000) + " s, ending now";
        std::fprintf(stderr, "%s\n", said.c_str());
        // An output cut while written in place: the user must learn where its old content is.
        std::string cut;
        {
          const std::lock_guard<std::mutex> hold(cutOutputLock);
          cut = cutOutputNote;
        }
        if (!cut.empty())
          std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toUtf8().constData(), cut.c_str());
        // Past the log's lock, which the step that does not stop may hold.
        Logger::GetInstance().lastLine(">>> " + said + (cut.empty() ? std::string() : "; " + cut));
        std::fflush(stderr);
        endAtOnce();
      })
{
  // Each slice's output is open to a stop until it is written.
  runState.store(Open);
}

SliceUnderSignals::~SliceUnderSignals()
{
  over.store(true);
  limit.join();
  sliceFilesNamed.store(false, std::memory_order_release);
  for (auto& recorded : sliceFilesRecorded) recorded.reset();
}

void SliceUnderSignals::nameSliceFiles(const QString& incomplete, const QString& final)
{
  copyPath(incomplete, sliceFiles[0]);
  copyPath(final, sliceFiles[1]);
  sliceFilesNamed.store(true, std::memory_order_release);
  sliceFilesRecorded[0] = std::make_unique<RunRecord::Entry>(incomplete);
  sliceFilesRecorded[1] = std::make_unique<RunRecord::Entry>(final);
}

}  // namespace DriverEnd
