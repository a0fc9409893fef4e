#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// The standard allocator, except that a list's new items are default-initialised: items of
// a plain type such as an index are left unset, as in a plain array, instead of zeroed. A
// large list that a step fills on every thread is then first written by those threads,
// not zeroed on the calling thread beforehand.
template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
public:
  template <typename U>
  struct rebind {
    using other = DefaultInitAllocator<U>;
  };

  DefaultInitAllocator() noexcept = default;
  template <typename U>
  DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept
  {
  }

  template <typename U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible<U>::value)
  {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args)
  {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
