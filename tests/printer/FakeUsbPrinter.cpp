/*
 * Imitates a printer at the byte level. Transports opened on it sort each write into inquiry or
 * job data, apply the scripted failures, and queue replies that later reads take from the front.
 * The fake and its transports share one State, and each access takes its mutex, so a test may
 * script or inspect the printer while another thread is using it.
 */
#include "tests/printer/FakeUsbPrinter.h"

#include <algorithm>
#include <cstring>

namespace {

const QByteArray exitLanguage = QByteArrayLiteral("\x1B%-12345X");
const QByteArray inquiryStart = exitLanguage + "@PJL\n @PJL INQUIRE ";
const QByteArray inquiryEnd = "\n " + exitLanguage;

// Holds a share of the State rather than a pointer to the printer, so a transport still works
// after the FakeUsbPrinter object is gone.
class FakeTransport : public Communication {
public:
  explicit FakeTransport(std::shared_ptr<FakeUsbPrinter::State> state) : state(std::move(state)) {}

  bool WriteDataToPrinter(const char* data, int length) override
  {
    const std::lock_guard<std::mutex> lock(state->mutex);
    const QByteArray bytes(data, length);
    // Both ends must match: a job that merely begins like an inquiry, or has more data after the
    // closing sequence, counts as job data.
    const bool inquiry = bytes.startsWith(inquiryStart) && bytes.endsWith(inquiryEnd);
    if (!inquiry) ++state->jobAttempts;
    state->lastWritten = 0;
    // General failures come first and hit inquiries too; the job-only failures below are reached
    // once these are used up. A count of 2 falls to 1 and then 0, while -1 is not counted down and
    // so fails for good.
    if (state->failingWrites != 0) {
      if (state->failingWrites > 0) --state->failingWrites;
      return false;
    }
    if (!inquiry && state->failingJobWrites != 0) {
      if (state->failingJobWrites > 0) --state->failingJobWrites;
      return false;
    }
    if (!inquiry && state->partialWrites != 0) {
      if (state->partialWrites > 0) --state->partialWrites;
      // The part that moved is captured even though the write reports failure. With partialBytes
      // 4, a 10-byte job adds 4 bytes to the record and lastWriteCount gives 4.
      const QByteArray moved = bytes.left(state->partialBytes);
      state->written << moved;
      state->job += moved;
      state->lastWritten = moved.size();
      return false;
    }
    state->written << bytes;
    state->lastWritten = length;
    if (!inquiry) {
      state->job += bytes;
      return true;
    }
    const QString variable =
        QString::fromUtf8(bytes.mid(inquiryStart.size(), bytes.size() - inquiryStart.size() - inquiryEnd.size()));
    state->asked << variable;
    // A variable without a script yields an empty list, so nothing is queued and the next read
    // finds only older replies, if there are any.
    state->queue += state->script.value(variable);
    return true;
  }

  int lastWriteCount() const override
  {
    const std::lock_guard<std::mutex> lock(state->mutex);
    return state->lastWritten;
  }

  int ReadDataFromPrinter(char** buffer, int capacity) override
  {
    const std::lock_guard<std::mutex> lock(state->mutex);
    // Noted before the queue is looked at, so that reads which get nothing are counted as well.
    state->capacities << capacity;
    if (state->queue.isEmpty()) return 0;
    const QByteArray reply = state->queue.takeFirst();
    // What does not fit is lost, as it is to the libusb backend.
    const int delivered = std::min<int>(reply.size(), capacity);
    std::memcpy(*buffer, reply.constData(), static_cast<std::size_t>(delivered));
    // Only the returned count is overstated, not the copy: 8 bytes delivered with an overstatement
    // of 5 return 13. An empty reply returns 0, just as silence does.
    return delivered > 0 ? delivered + state->overstatement : 0;
  }

  bool ResetAllPipe() override { return true; }
  void ReadAllRemainDataFromPrinter(char**, int) override
  {
    const std::lock_guard<std::mutex> lock(state->mutex);
    state->queue.clear();
  }

private:
  std::shared_ptr<FakeUsbPrinter::State> state;
};

}  // namespace

FakeUsbPrinter::FakeUsbPrinter() : state(std::make_shared<State>()) {}

QByteArray FakeUsbPrinter::framedReply(const QString& variable, const QByteArray& value)
{
  return "@PJL INQUIRE " + variable.toUtf8() + "\r\n" + value + "\r\n\f";
}

void FakeUsbPrinter::answer(const QString& variable, const QByteArray& value)
{
  reply(variable, {framedReply(variable, value)});
}

void FakeUsbPrinter::reply(const QString& variable, const QList<QByteArray>& replies)
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  // Replaces any earlier script for the variable; replies already queued stay as they are.
  state->script[variable] = replies;
}

void FakeUsbPrinter::leaveUnread(const QByteArray& reply)
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  state->queue << reply;
}

void FakeUsbPrinter::failWrites(int count)
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  state->failingWrites = count;
}

void FakeUsbPrinter::failJobWrites(int count)
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  state->failingJobWrites = count;
}

void FakeUsbPrinter::partialJobWrites(int count, int bytes)
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  state->partialWrites = count;
  state->partialBytes = bytes;
}

void FakeUsbPrinter::overstateReads(int extra)
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  state->overstatement = extra;
}

CommunicationInterface<Communication> FakeUsbPrinter::open() const
{
  return CommunicationInterface<Communication>(new FakeTransport(state));
}

QByteArray FakeUsbPrinter::jobBytes() const
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  return state->job;
}

QList<QByteArray> FakeUsbPrinter::writes() const
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  return state->written;
}

QStringList FakeUsbPrinter::inquiries() const
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  return state->asked;
}

int FakeUsbPrinter::jobWriteAttempts() const
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  return state->jobAttempts;
}

QList<int> FakeUsbPrinter::readCapacities() const
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  return state->capacities;
}

int FakeUsbPrinter::reads() const
{
  const std::lock_guard<std::mutex> lock(state->mutex);
  return state->capacities.size();
}
