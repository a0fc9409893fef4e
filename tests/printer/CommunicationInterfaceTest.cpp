/*
 * Checks that CommunicationInterface shares one transport among its copies and deletes it when the
 * last copy lets go. CountedTransport adds one to a counter owned by the test when it is
 * destroyed, so a deletion that comes too early, twice or not at all shows as a wrong number. The
 * cases go from an empty handle through copying, moving and assigning to a copy held by another
 * thread.
 */
#include "tests/support/TestSupport.h"

#include "printer/Communication.h"
#include "printer/CommunicationInterface.h"

#include <future>
#include <thread>

namespace {

// A transport that only counts its own destruction.
class CountedTransport : public Communication {
public:
  explicit CountedTransport(int* deaths) : deaths(deaths) {}
  ~CountedTransport() override { ++*deaths; }
  bool WriteDataToPrinter(const char*, int) override { return false; }
  int ReadDataFromPrinter(char**, int) override { return 0; }
  bool ResetAllPipe() override { return false; }
  void ReadAllRemainDataFromPrinter(char**, int) override {}

private:
  // Points into the test function, because the count has to be read after the transport itself is
  // gone.
  int* deaths;
};

using Handle = CommunicationInterface<Communication>;

}  // namespace

class CommunicationInterfaceTest : public QObject {
  Q_OBJECT

private slots:
  void handleWithoutTransportStandsForNoPrinter()
  {
    const Handle none;
    QVERIFY(!none.hasTransport());
    QCOMPARE(none.useCount(), 0);
    const Handle copy = none;
    QVERIFY(!copy.hasTransport());
    QVERIFY(!Handle(nullptr).hasTransport());
  }

  void copiesShareTheTransportAndTheLastOneDeletesIt()
  {
    int deaths = 0;
    auto* transport = new CountedTransport(&deaths);
    // The handle takes ownership of the raw pointer; the test never deletes it.
    Handle first(transport);
    QCOMPARE(first.useCount(), 1);
    {
      const Handle second = first;
      Handle third;
      third = second;
      // One handle was copy-constructed and one copy-assigned, so three share the transport.
      // Leaving the block drops two of them, and the count returns to 1 with nothing deleted.
      QCOMPARE(first.useCount(), 3);
      QCOMPARE(third.get(), static_cast<Communication*>(transport));
    }
    QCOMPARE(deaths, 0);
    QCOMPARE(first.useCount(), 1);

    // Moving hands the share over without adding one: the source is left empty and the count stays
    // 1.
    Handle moved = std::move(first);
    QVERIFY(!first.hasTransport());
    QCOMPARE(moved.useCount(), 1);
    // Assigning an empty handle releases the last share, which deletes the transport at once, not
    // at the end of the function.
    moved = Handle();
    QCOMPARE(deaths, 1);
  }

  void replacingAHandleReleasesItsOldTransport()
  {
    int deathsA = 0;
    int deathsB = 0;
    Handle handle(new CountedTransport(&deathsA));
    const Handle other(new CountedTransport(&deathsB));
    handle = other;
    QCOMPARE(deathsA, 1);
    QCOMPARE(deathsB, 0);
    QCOMPARE(other.useCount(), 2);
    const Handle& itself = handle;  // named apart so that no compiler takes the self-assignment for a slip
    handle = itself;                // self-assignment keeps it
    QCOMPARE(deathsB, 0);
    QCOMPARE(other.useCount(), 2);
  }

  void copyInAWorkerKeepsTheTransportAfterTheCallerDropsIt()
  {
    int deaths = 0;
    // Held by pointer so that the caller's handle can be destroyed at a chosen moment while the
    // worker runs.
    auto caller = std::make_unique<Handle>(new CountedTransport(&deaths));
    std::promise<void> callerDropped;
    std::promise<int> seenByWorker;
    // The copy is made on this thread while the worker is being set up, so it exists before the
    // caller's handle is reset below.
    std::thread worker([copy = *caller, dropped = callerDropped.get_future(), &seenByWorker]() mutable {
      dropped.wait();
      seenByWorker.set_value(copy.hasTransport() ? copy.useCount() : -1);
    });
    caller.reset();
    // Read while the worker is still blocked on the promise, so its copy is sure to be alive.
    const int deathsWhileWorkerHolds = deaths;
    callerDropped.set_value();
    const int countInWorker = seenByWorker.get_future().get();
    // Joined before the first QCOMPARE: a failing one returns from the function, and destroying a
    // thread that is still joinable ends the program. After the join the worker's copy is gone
    // too, so the final count can be read.
    worker.join();
    QCOMPARE(deathsWhileWorkerHolds, 0);
    QCOMPARE(countInWorker, 1);
    QCOMPARE(deaths, 1);
  }
};

TAVIKP_REGISTER_TEST(CommunicationInterfaceTest);
#include "CommunicationInterfaceTest.moc"
