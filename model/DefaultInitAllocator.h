#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace LoaderThreads {
void* allocateLarge(std::size_t bytes);
void freeLarge(void* p, std::size_t bytes);
}  // namespace LoaderThreads

// The standard allocator, except that a list's new items are default-initialised: items of
// a plain type such as an index are left unset, as in a plain array, instead of zeroed. A
// large list that a step fills on every thread is then first written by those threads,
// not zeroed on the calling thread beforehand. Its memory is the loader's large-table
// memory (LoaderThreads::allocateLarge), so that a list made while a model is read can
// take the pages of a table freed before it.
template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "items need no more than the usual alignment");

public:
  using value_type = T;
  template <typename U>
  struct rebind {
    using other = DefaultInitAllocator<U>;
  };

  DefaultInitAllocator() noexcept = default;
  template <typename U>
  DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept
  {
  }

  T* allocate(std::size_t n)
  {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(LoaderThreads::allocateLarge(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { LoaderThreads::freeLarge(p, n * sizeof(T)); }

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
