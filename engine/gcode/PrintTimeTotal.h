#pragma once

#include "engine/gcode/TimeEstimateCalculator.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The estimated print time of the written moves, in seconds. Timing a layer's planned
// moves (the junction and trapezoid passes) runs on a thread of its own while the writer
// goes on with the next layer. The terms join the sum one by one in the order they were
// added, so the total is the same double as if each had been added at once.
class PrintTimeTotal {
public:
  PrintTimeTotal() = default;
  ~PrintTimeTotal();
  PrintTimeTotal(const PrintTimeTotal&) = delete;
  PrintTimeTotal& operator=(const PrintTimeTotal&) = delete;

  // Adds the time of the moves planned on estimator, whose list is emptied; its limits,
  // position and last speeds stay for the moves to come.
  void addMoves(TimeEstimateCalculator& estimator);
  void addSeconds(double seconds);
  // The sum of every term added so far; waits for the moves still being timed.
  double total() const;
  // Waits for the moves being timed and starts the sum again at seconds.
  void reset(double seconds = 0);

private:
  struct Term {
    TimeEstimateCalculator moves;  // the limits and the list to time; unused for a fixed term
    double seconds = 0;            // a fixed term, s
    bool timed = false;            // the term is the time of moves
  };

  void add(Term&& term);
  void serve();

  mutable std::mutex guard;
  mutable std::condition_variable changed;
  std::deque<Term> queue;                                         // terms not yet summed, oldest first
  std::vector<std::vector<TimeEstimateCalculator::Block>> spare;  // emptied lists, kept for their storage
  bool summing = false;                                           // the worker holds a term taken off the queue
  bool stopping = false;                                          // the owner is going; the worker ends
  double sum = 0;                                                 // s
  std::thread worker;                                             // started with the first term
};

}  // namespace engine
