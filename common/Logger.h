#pragma once

#include "common/GlobalMutex.h"

#include <fstream>
#include <ostream>
#include <string>
#include <type_traits>

// The program log, Logger.log (or the name SetFileName gives) in the data folder, emptied
// at every start. A line is one chain of insertions ending with std::endl, which is
// replaced by the time stamp:
//   Logger::GetInstance() << "commonDialog - OK Clicked" << std::endl;
// gives "commonDialog - OK Clicked (2018.03.05 14:02:11.123) \n". Every piece is written
// and flushed under the logger's mutex, so any thread may log; pieces of two threads'
// lines may interleave, but no piece is ever split or lost.
class Logger {
public:
  // The program log; built on first use (thread-safe), closed at exit. Makes the data
  // folder when it is missing; when that fails the run logs nothing.
  static Logger& GetInstance();
  // A logger with no file; whatever is written to it is dropped.
  static Logger& Profiler();
  // Names the program log's file in the data folder, "Logger.log" unless set: a program
  // that may share the data folder with another (a driver beside the window, when
  // Config.xml gives a Location) keeps a log of its own there, so that neither empties
  // the other's. Called before the log's first use; later calls change nothing.
  static void SetFileName(const std::string& name);

  // Opens `path` (UTF-8) for writing with truncation. A failed open is not reported:
  // every later write is silently dropped.
  explicit Logger(const char* path);
  // A logger that writes nowhere.
  Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // Any value a std::ostream accepts, with the stream's default formatting (a bool is
  // "1" or "0"); a null text pointer writes nothing.
  template <typename T>
  Logger& operator<<(const T& value)
  {
    Guard guard(mutex);
    if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
      // A null text would leave the stream failed, silencing the log for the whole run.
      if (value) stream << value;
    } else {
      stream << value;
    }
    stream.flush();
    return *this;
  }

  // Ends the line: the manipulator itself is not applied; " (", the local time as
  // "yyyy.MM.dd hh:mm:ss.zzz" and ") \n" are written instead.
  Logger& operator<<(std::ostream& (*manipulator)(std::ostream&));

  // Writes one whole line, time stamp included, at the file's end without taking the
  // lock, for a thread that ends the process at once while another thread may hold the
  // lock for ever. Nothing may be logged after it.
  void lastLine(const std::string& text);

private:
  // Locks on construction (throwing when that fails) and unlocks on every way out.
  class Guard {
  public:
    explicit Guard(Lock& lock) : held(lock) { held.lock(); }
    ~Guard() { held.unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

  private:
    Lock& held;
  };

  std::string path;      // of the log file; empty: none
  std::ofstream stream;  // the log file; constructed before the mutex
  GlobalMutex mutex;     // serialises every insertion
};
