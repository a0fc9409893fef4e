/*
 * Runs fake printers through the fixture's start.sh and stop.sh and reads what their job port
 * captured. launch() starts a script without waiting; started() waits for start.sh and takes the
 * run folder from its output, and running_ then decides whether a stop is due. The capture methods
 * work on files in that folder, so a test lists captures() before sending and passes the list back
 * to find what is new.
 */
#include "tests/printer/FakePrinter.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <unistd.h>

// Only prepares the environment; no process runs until startAll().
FakePrinter::FakePrinter(const QString& address, const QString& variant, const QProcessEnvironment& extra)
    : address_(address), variant_(variant), environment_(QProcessEnvironment::systemEnvironment())
{
  // The run folder lies in the test's own temporary folder, which goes when the test passes
  // and stays for a look when it fails: stop.sh leaves it there.
  environment_.insert(QStringLiteral("FAKEPRINTER_KEEP"), QStringLiteral("1"));
  // Inserted last, so a caller's value wins over the system's and over the one set above.
  for (const QString& key : extra.keys()) environment_.insert(key, extra.value(key));
}

FakePrinter::~FakePrinter() { stop(); }

QString FakePrinter::fixtureDir()
{
  return QDir(tavikp::test::dataDir() + QStringLiteral("/../fixtures/fakeprinter")).absolutePath();
}

QString FakePrinter::cannotRunReason()
{
  // Only the effective user is checked here; a script that cannot do its work is reported by
  // started().
  if (geteuid() != 0)
    return QStringLiteral("the fake printer's snmpd binds UDP port 161, which needs root (CI runs as root)");
  return QString();
}

// The caller must wait for the returned process before dropping it, since destroying a QProcess
// kills a program that is still running.
std::unique_ptr<QProcess> FakePrinter::launch(const char* script, const QStringList& arguments) const
{
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(environment_);
  process->start(fixtureDir() + QLatin1Char('/') + QLatin1String(script), QStringList{address_} + arguments);
  return process;
}

bool FakePrinter::started(QProcess& script, QString* error)
{
  const bool finished = script.waitForFinished(30000);
  if (finished && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0) {
    running_ = true;
    for (const QByteArray& line : script.readAllStandardOutput().split('\n')) {
      // The script reports its folder as a line such as run=/some/folder; the four characters of
      // the prefix are cut off.
      if (line.startsWith("run=")) runDir_ = QString::fromLocal8Bit(line.mid(4));
    }
    return true;
  }
  if (!finished) {
    // Killed and waited for, so that the script has ended before its output is put in the message.
    script.kill();
    script.waitForFinished();
  }
  *error = QStringLiteral("start.sh %1 %2 failed: %3%4")
               .arg(address_, variant_, QString::fromUtf8(script.readAllStandardOutput()),
                    QString::fromUtf8(script.readAllStandardError()));
  return false;
}

void FakePrinter::stop()
{
  // Waited for to its end, as in stopAll().
  if (!running_) return;
  // Cleared before the script runs, so a second stop, such as the destructor's after an explicit
  // one, does nothing.
  running_ = false;
  launch("stop.sh", {})->waitForFinished(-1);
}

bool FakePrinter::startAll(const std::vector<std::unique_ptr<FakePrinter>>& printers, QString* error)
{
  std::vector<std::unique_ptr<QProcess>> scripts;
  // All scripts are launched before the first is waited for, so they run side by side. Script i
  // belongs to printer i, which the loop below relies on.
  for (const auto& printer : printers) scripts.push_back(printer->launch("start.sh", {printer->variant_}));
  bool all = true;
  // Goes on after a failure: a printer that did start must still be marked as running, or nothing
  // would stop it later.
  for (std::size_t i = 0; i < printers.size(); ++i) {
    QString failure;
    if (!printers[i]->started(*scripts[i], &failure)) {
      all = false;
      *error += failure + QLatin1Char('\n');
    }
  }
  return all;
}

void FakePrinter::stopAll(const std::vector<std::unique_ptr<FakePrinter>>& printers)
{
  std::vector<std::unique_ptr<QProcess>> scripts;
  for (const auto& printer : printers) {
    // Printers that never started or were already stopped are passed over, so a mixed list is
    // fine.
    if (!printer->running_) continue;
    printer->running_ = false;
    scripts.push_back(printer->launch("stop.sh", {}));
  }
  // Until each has ended, however long a busy machine takes: a script cut short leaves its
  // printer's agent and listener running. It ends on its own: an agent that ignores the
  // TERM is killed five seconds later.
  for (const auto& script : scripts) script->waitForFinished(-1);
}

QStringList FakePrinter::captures() const
{
  // Sorting by name gives the order of connection, as the numbers are padded with zeros: job-0002
  // comes before job-0010.
  return QDir(runDir_).entryList({QStringLiteral("job-*.bin")}, QDir::Files, QDir::Name);
}

QList<QByteArray> FakePrinter::capturesSince(const QStringList& before, int expected) const
{
  // Lists the folder afresh on every call, so the wait below sees captures as they appear.
  const auto made = [&] {
    QStringList names = captures();
    for (const QString& name : before) names.removeAll(name);
    return names;
  };
  // With expected at 0 this holds at once and only the captures already there are read. Too few
  // after 30 seconds gives an empty list.
  if (!QTest::qWaitFor([&] { return made().size() >= expected; }, 30000)) return {};
  QList<QByteArray> result;
  // Goes through all new captures, which may be more than expected.
  for (const QString& name : made()) {
    const QString bin = runDir_ + QLatin1Char('/') + name;
    QString done = bin;
    done.replace(QStringLiteral(".bin"), QStringLiteral(".done"));
    // The bytes are complete only once the .done file stands beside the capture, job-0003.done for
    // job-0003.bin. On failure the whole result becomes one readable marker, which then shows up
    // in the caller's comparison.
    if (!QTest::qWaitFor([&] { return QFile::exists(done); }, 30000)) return {QByteArray("<connection never closed>")};
    QFile file(bin);
    if (!file.open(QIODevice::ReadOnly)) return {QByteArray("<capture unreadable>")};
    result << file.readAll();
  }
  return result;
}

int FakePrinter::resetsSince(const QStringList& before) const
{
  int count = 0;
  // Taken by value because replace() below changes the name in place; the look-up in before needs
  // it while it still ends in .bin. Nothing is waited for here, so only resets already recorded
  // are counted.
  for (QString name : captures()) {
    if (before.contains(name)) continue;
    if (QFile::exists(runDir_ + QLatin1Char('/') + name.replace(QStringLiteral(".bin"), QStringLiteral(".reset"))))
      ++count;
  }
  return count;
}
