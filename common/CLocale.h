#pragma once

#include <locale.h>

#include <cstdarg>
#include <cstddef>
#include <string>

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

// vsnprintf in the C locale: the decimal point is '.' even under a comma-decimal locale.
// Returns what vsnprintf returns.
int vsnprintfC(char* out, std::size_t size, const char* format, std::va_list args);

// printf into a buffer of `size` bytes in the C locale: the text, cut at size - 1 bytes
// as the fixed buffers of the file formats cut it.
std::string formatC(std::size_t size, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string vformatC(std::size_t size, const char* format, std::va_list args);

// C's atoi as the C locale reads it, without its undefined behaviour: leading white
// space, one sign and the decimal digits after it; a value beyond the int range
// saturates, a text without digits gives 0.
int leadingInt(const char* text);
