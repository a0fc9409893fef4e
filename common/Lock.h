#pragma once

// A lock that a guarded section takes and releases; implementations report failure by
// throwing.
class Lock {
public:
  virtual void lock() = 0;
  virtual void unlock() = 0;
  virtual ~Lock() = default;
};
