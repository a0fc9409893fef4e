#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QProcess;

// One fake network printer of tests/fixtures/fakeprinter on a loopback address: a real
// snmpd serving a variant's objects and a listener on port 9100. Stopped (by the pids
// the start script recorded) when the object goes, also after a failed test.
class FakePrinter {
public:
  // extra: FAKEPRINTER_* variables for the start script (community, salt, password).
  FakePrinter(const QString& address, const QString& variant, const QProcessEnvironment& extra = QProcessEnvironment());
  ~FakePrinter();
  FakePrinter(const FakePrinter&) = delete;
  FakePrinter& operator=(const FakePrinter&) = delete;

  void stop();

  // Starts the printers, all at once; false with the scripts' words in *error when one
  // did not start.
  static bool startAll(const std::vector<std::unique_ptr<FakePrinter>>& printers, QString* error);
  // Stops them, all at once.
  static void stopAll(const std::vector<std::unique_ptr<FakePrinter>>& printers);

  const QString& address() const { return address_; }
  // The folder the start script reported, holding the job port's captures
  // (job-NNNN.bin, and job-NNNN.done once that connection is closed); empty until started.
  const QString& runDir() const { return runDir_; }
  // The names of the job port's captures so far, one per connection, in order.
  QStringList captures() const;
  // The bytes of the connections made since `before` (a captures() list), each once its
  // sender has closed it. A job counts as sent once the printer's system has acknowledged
  // it, which may be before the listener has taken the connection: the first `expected`
  // new connections are waited for.
  QList<QByteArray> capturesSince(const QStringList& before, int expected = 0) const;
  // How many of the connections made since `before` their sender reset.
  int resetsSince(const QStringList& before) const;

  // Empty when this process may run fake printers, else the reason it may not.
  static QString cannotRunReason();
  static QString fixtureDir();

private:
  // Runs the named script of the fixture with this printer's address (and arguments).
  std::unique_ptr<QProcess> launch(const char* script, const QStringList& arguments) const;
  // Waits for the start script; false with its words in *error when it failed.
  bool started(QProcess& script, QString* error);

  QString address_;
  QString variant_;
  QProcessEnvironment environment_;
  bool running_ = false;
  QString runDir_;
};
