#include "engine/gcode/GCodeLine.h"

#include "common/CLocale.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// 10 to the power of every index, up to the largest power a 64-bit integer holds.
constexpr std::array<unsigned long long, 20> POWERS = []() {
  std::array<unsigned long long, 20> powers{};
  unsigned long long power = 1;
  for (unsigned long long& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The two digits of every number below 100, in order.
constexpr std::array<char, 200> PAIRS = []() {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

}  // namespace

GCodeLine& GCodeLine::integer(long long value)
{
  const std::to_chars_result r = std::to_chars(buffer + length, buffer + CAPACITY, value);
  if (r.ec == std::errc()) length = static_cast<std::size_t>(r.ptr - buffer);
  buffer[length] = '\0';
  return *this;
}

void GCodeLine::decimal(unsigned long long digits, int decimals, bool negative)
{
  // The length is counted first so that the digits go straight to their place, from the
  // right, two at a time: a copy of a few bytes of varying count costs more than the
  // digits themselves, and a division per digit more than a table look-up per pair.
  // The bit length gives the digit count to within one (1233 / 4096 is just above
  // log10(2)), one comparison settles it.
  const int bits = 64 - __builtin_clzll(digits | 1);
  int all = (bits * 1233) >> 12;
  all += digits >= POWERS[static_cast<std::size_t>(all)] ? 1 : 0;
  if (all == 0) all = 1;
  // Zeros pad the digits up to one before the point.
  const int whole = all > decimals ? all - decimals : 1;
  const std::size_t count = static_cast<std::size_t>(whole + (decimals > 0 ? decimals + 1 : 0) + (negative ? 1 : 0));
  const std::size_t at = length;
  if (at + count > CAPACITY) return;
  char* p = buffer + at + count;
  *p = '\0';
  const auto putDigits = [&p, &digits](int n) {
    for (; n >= 2; n -= 2) {
      p -= 2;
      std::memcpy(p, &PAIRS[static_cast<std::size_t>(digits % 100) * 2], 2);
      digits /= 100;
    }
    if (n == 1) {
      *--p = static_cast<char>('0' + digits % 10);
      digits /= 10;
    }
  };
  putDigits(decimals);
  if (decimals > 0) *--p = '.';
  putDigits(whole);
  if (negative) *--p = '-';
  length = at + count;
}

GCodeLine& GCodeLine::micrometres(long long value)
{
  // value / 1000.0 printed with three decimals is exactly the integer's own digits:
  // a double holds the quotient far more precisely than the rounding needs.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  decimal(magnitude, 3, value < 0);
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
      decimal(static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0), precision, std::signbit(value));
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
