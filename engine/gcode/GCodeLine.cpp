#include "engine/gcode/GCodeLine.h"

#include "common/CLocale.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

GCodeLine& GCodeLine::integer(long long value)
{
  const std::to_chars_result r = std::to_chars(buffer + length, buffer + CAPACITY, value);
  if (r.ec == std::errc()) length = static_cast<std::size_t>(r.ptr - buffer);
  buffer[length] = '\0';
  return *this;
}

GCodeLine& GCodeLine::micrometres(long long value)
{
  // value / 1000.0 printed with three decimals is exactly the integer's own digits:
  // a double holds the quotient far more precisely than the rounding needs.
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char digits[32];
  int n = 0;
  const unsigned long long whole = magnitude / 1000;
  unsigned long long fraction = magnitude % 1000;
  for (int i = 0; i < 3; ++i) {
    digits[n++] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  digits[n++] = '.';
  unsigned long long w = whole;
  do {
    digits[n++] = static_cast<char>('0' + w % 10);
    w /= 10;
  } while (w != 0);
  if (value < 0) digits[n++] = '-';
  if (length + static_cast<std::size_t>(n) > CAPACITY) return *this;
  while (n > 0) buffer[length++] = digits[--n];
  buffer[length] = '\0';
  return *this;
}

GCodeLine& GCodeLine::fixed(double value, int precision)
{
  // printf rounds the exact binary value. The scaled value below is off from the exact
  // product by at most half a unit in its last place, which can change the rounding only
  // when the product lies that close to a half: those values, and any too large for the
  // integer digits, go through the exact conversion.
  static constexpr double SCALES[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  const double magnitude = std::fabs(value);
  if (precision >= 0 && precision <= 6 && magnitude < 1e9) {
    const double scaled = magnitude * SCALES[precision];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) > scaled * 1e-15 + 1e-300) {
      unsigned long long n = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
      char digits[32];
      int count = 0;
      for (int i = 0; i < precision; ++i) {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
      }
      if (precision > 0) digits[count++] = '.';
      do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
      } while (n != 0);
      if (std::signbit(value)) digits[count++] = '-';
      if (length + static_cast<std::size_t>(count) > CAPACITY) return *this;
      while (count > 0) buffer[length++] = digits[--count];
      buffer[length] = '\0';
      return *this;
    }
  }
  const std::to_chars_result r =
      std::to_chars(buffer + length, buffer + CAPACITY, value, std::chars_format::fixed, precision);
  if (r.ec == std::errc()) length = static_cast<std::size_t>(r.ptr - buffer);
  buffer[length] = '\0';
  return *this;
}

GCodeLine& GCodeLine::general(double value) { return format("%g", value); }

GCodeLine& GCodeLine::format(const char* format, ...)
{
  std::va_list args;
  va_start(args, format);
  vformat(format, args);
  va_end(args);
  return *this;
}

bool GCodeLine::vformat(const char* format, std::va_list args)
{
  const int written = vsnprintfC(buffer + length, CAPACITY + 1 - length, format, args);
  bool complete = written >= 0;
  if (written > 0) {
    const std::size_t added = static_cast<std::size_t>(written);
    complete = length + added <= CAPACITY;
    length = complete ? length + added : CAPACITY;
  }
  buffer[length] = '\0';
  return complete;
}

}  // namespace engine
