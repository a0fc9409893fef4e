#pragma once

#include <atomic>
#include <utility>

// A counted handle to a transport, passed by value. Copies share the transport; the last
// copy to go deletes it. A handle without a transport stands for "no printer", so every
// user asks hasTransport() before calling through it. The count is atomic because a
// handle may be copied into a worker thread while the caller drops its own.
template <typename T>
class CommunicationInterface {
public:
  CommunicationInterface() = default;
  // Takes ownership of transport, which may be null.
  explicit CommunicationInterface(T* transport)
      : transport(transport), count(transport ? new std::atomic<int>(1) : nullptr)
  {
  }
  CommunicationInterface(const CommunicationInterface& other) : transport(other.transport), count(other.count)
  {
    if (count) count->fetch_add(1, std::memory_order_relaxed);
  }
  CommunicationInterface(CommunicationInterface&& other) noexcept
      : transport(std::exchange(other.transport, nullptr)), count(std::exchange(other.count, nullptr))
  {
  }
  CommunicationInterface& operator=(CommunicationInterface other) noexcept
  {
    std::swap(transport, other.transport);
    std::swap(count, other.count);
    return *this;
  }
  ~CommunicationInterface() { release(); }

  bool hasTransport() const { return transport != nullptr; }
  T* get() const { return transport; }
  T* operator->() const { return transport; }
  // Handles sharing this transport, this one included; 0 without a transport.
  int useCount() const { return count ? count->load(std::memory_order_relaxed) : 0; }

private:
  void release()
  {
    // acq_rel: the copy that deletes must see every write made through the others.
    if (count && count->fetch_sub(1, std::memory_order_acq_rel) == 1) {
      delete transport;
      delete count;
    }
    transport = nullptr;
    count = nullptr;
  }

  T* transport = nullptr;
  std::atomic<int>* count = nullptr;
};
