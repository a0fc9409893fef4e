#pragma once

#include "printer/Communication.h"
#include "printer/CommunicationInterface.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

// A scripted USB printer behind the transport interface. Each PJL inquiry written to it
// queues the replies scripted for its variable (none: the printer stays silent); each read
// takes the oldest queued reply, so a reply nobody read is what the next inquiry gets
// first, as on a real printer. Every other write is job data and is captured byte for
// byte. Writes can be made to fail. The script and the capture live as long as the fake,
// independent of the transports opened on it, so they can be read after a job has ended.
class FakeUsbPrinter {
public:
  FakeUsbPrinter();

  // The printer answers variable with value, framed as a printer frames it: the echoed
  // inquiry, CR LF, the value, CR LF, form feed.
  void answer(const QString& variable, const QByteArray& value);
  // The printer answers variable with these raw replies, one per read.
  void reply(const QString& variable, const QList<QByteArray>& replies);
  // A reply already waiting, left over from an inquiry before the test's.
  void leaveUnread(const QByteArray& reply);
  // The next count writes fail; -1: every write fails.
  void failWrites(int count);
  // The next count writes of job data fail (-1: all of them); inquiries still go through.
  void failJobWrites(int count);
  // The next count writes of job data move only their first `bytes` bytes and then fail,
  // as a transfer that times out half-way does (-1: all of them).
  void partialJobWrites(int count, int bytes);
  // Each read claims extra bytes beyond those it delivered, as a faulty transport might.
  void overstateReads(int extra);

  // The framed reply of answer(), for tests that build odd sequences around it.
  static QByteArray framedReply(const QString& variable, const QByteArray& value);

  // A new transport on this printer, as an opened device.
  CommunicationInterface<Communication> open() const;

  QByteArray jobBytes() const;        // job data written successfully, in order
  QList<QByteArray> writes() const;   // every write that succeeded, in order
  QStringList inquiries() const;      // variables asked, in order
  int jobWriteAttempts() const;       // job-data writes tried, failed ones included
  QList<int> readCapacities() const;  // the room each read offered
  int reads() const;                  // reads made, silent ones included

  // The shared record; only the fake and its transports touch it.
  struct State {
    mutable std::mutex mutex;
    QMap<QString, QList<QByteArray>> script;
    QList<QByteArray> queue;
    int failingWrites = 0;
    int failingJobWrites = 0;
    int partialWrites = 0;  // job writes still to be cut short; -1 all
    int partialBytes = 0;   // what each of them moves
    int lastWritten = 0;    // bytes the last write moved
    int overstatement = 0;
    QByteArray job;
    QList<QByteArray> written;
    QStringList asked;
    int jobAttempts = 0;
    QList<int> capacities;
  };

private:
  std::shared_ptr<State> state;
};
