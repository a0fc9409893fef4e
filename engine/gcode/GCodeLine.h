#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

// One line of G-code text built in a fixed buffer, so that writing a move costs no
// allocation and no printf parsing. Numbers come out exactly as the C library's printf
// would print them in the C locale, whatever the user's locale is.
class GCodeLine {
public:
  static constexpr std::size_t CAPACITY = 1024;

  GCodeLine& text(const char* s)
  {
    const std::size_t n = std::strlen(s);
    const std::size_t room = CAPACITY - length;
    const std::size_t take = n < room ? n : room;
    std::memcpy(buffer + length, s, take);
    length += take;
    buffer[length] = '\0';
    return *this;
  }
  GCodeLine& ch(char c)
  {
    if (length < CAPACITY) {
      buffer[length++] = c;
      buffer[length] = '\0';
    }
    return *this;
  }
  GCodeLine& integer(long long value);
  // value / 1000 with three decimals, as "%0.3f" prints it: micrometres as millimetres.
  GCodeLine& micrometres(long long value);
  // "%0.<precision>f" of value.
  GCodeLine& fixed(double value, int precision);
  // "%g" of value: six significant digits, no trailing zeros.
  GCodeLine& general(double value);
  // Appends printf-formatted text, formatted in the C locale.
  GCodeLine& format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Appends formatted text; false when it did not fit and was cut at the capacity.
  bool vformat(const char* format, std::va_list args);

  const char* data() const { return buffer; }
  std::size_t size() const { return length; }
  bool empty() const { return length == 0; }
  void clear()
  {
    length = 0;
    buffer[0] = '\0';
  }

private:
  // Appends digits with a point before its last decimals digits (at least one digit
  // before the point) and a leading minus when negative.
  void decimal(unsigned long long digits, int decimals, bool negative);

  char buffer[CAPACITY + 1] = {};
  std::size_t length = 0;
};

}  // namespace engine
