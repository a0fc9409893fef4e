/*
 * Sums print time on one worker thread fed by a queue. Callers wrap each contribution in a term;
 * serve takes terms from the front, times them with the mutex released and adds the result with it
 * held. total and reset block until the queue is empty and no term is in hand.
 */
#include "engine/gcode/PrintTimeTotal.h"

#include <utility>

namespace engine {

// The worker leaves its loop only when the queue is empty, so terms still queued are timed before
// the join returns.
PrintTimeTotal::~PrintTimeTotal()
{
  {
    const std::lock_guard<std::mutex> lock(guard);
    stopping = true;
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
}

void PrintTimeTotal::addMoves(TimeEstimateCalculator& estimator)
{
  Term term;
  term.timed = true;
  term.moves.continueFrom(estimator);
  std::vector<TimeEstimateCalculator::Block> storage;
  {
    const std::lock_guard<std::mutex> lock(guard);
    if (!spare.empty()) {
      storage = std::move(spare.back());
      spare.pop_back();
    }
  }
  // Hands the blocks over without copying them and leaves estimator an empty list, with recycled
  // storage if there was any.
  storage.swap(estimator.moves);
  term.moves.moves = std::move(storage);
  add(std::move(term));
}

void PrintTimeTotal::addSeconds(double seconds)
{
  Term term;
  term.seconds = seconds;
  add(std::move(term));
}

void PrintTimeTotal::add(Term&& term)
{
  {
    const std::lock_guard<std::mutex> lock(guard);
    queue.push_back(std::move(term));
    if (!worker.joinable()) worker = std::thread([this]() { serve(); });
  }
  changed.notify_all();
}

double PrintTimeTotal::total() const
{
  std::unique_lock<std::mutex> lock(guard);
  changed.wait(lock, [this]() { return queue.empty() && !summing; });
  return sum;
}

void PrintTimeTotal::reset(double seconds)
{
  std::unique_lock<std::mutex> lock(guard);
  changed.wait(lock, [this]() { return queue.empty() && !summing; });
  sum = seconds;
}

void PrintTimeTotal::serve()
{
  std::unique_lock<std::mutex> lock(guard);
  for (;;) {
    changed.wait(lock, [this]() { return stopping || !queue.empty(); });
    if (queue.empty()) return;
    Term term = std::move(queue.front());
    queue.pop_front();
    // Set before unlocking: once the queue is empty, only this flag keeps total from returning
    // without the term in hand.
    summing = true;
    lock.unlock();
    const double seconds = term.timed ? term.moves.calculate() : term.seconds;
    term.moves.reset();
    lock.lock();
    sum += seconds;
    summing = false;
    if (term.timed) spare.push_back(std::move(term.moves.moves));
    changed.notify_all();
  }
}

}  // namespace engine
