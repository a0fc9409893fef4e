#pragma once

#include <locale.h>

// Numbers in every file the program reads or writes (profiles, machine files, meshes,
// G-code) use a decimal point, whatever the user's locale; the C library's locale-aware
// functions get this locale for them.
locale_t cLocale();

// Makes the C locale the calling thread's locale while it lives, so that printf-family
// formatting inside its scope writes a decimal point.
class ScopedCLocale {
public:
  ScopedCLocale() : previous(uselocale(cLocale())) {}
  ~ScopedCLocale() { uselocale(previous); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
  locale_t previous;
};
