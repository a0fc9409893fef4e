/*
 * Formats and parses numbers independently of the user's locale: both string formatters go through
 * vsnprintfC, which switches the thread's locale for one call, while leadingInt reads the digits
 * by hand.
 */
#include "common/CLocale.h"

#include <algorithm>
#include <climits>
#include <cstdio>

locale_t cLocale()
{
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

int vsnprintfC(char* out, std::size_t size, const char* format, std::va_list args)
{
  const ScopedCLocale numbersWithPoint;
  return std::vsnprintf(out, size, format, args);
}

std::string vformatC(std::size_t size, const char* format, std::va_list args)
{
  if (size == 0) return std::string();
  std::string text(size, '\0');
  const int written = vsnprintfC(&text[0], size, format, args);
  // vsnprintf returns the uncut length: "12345" with size 4 gives written 5, so 3 characters stay.
  // A negative result gives an empty text.
  text.resize(written < 0 ? 0 : std::min(static_cast<std::size_t>(written), size - 1));
  return text;
}

std::string formatC(std::size_t size, const char* format, ...)
{
  std::va_list args;
  va_start(args, format);
  std::string text = vformatC(size, format, args);
  va_end(args);
  return text;
}

int leadingInt(const char* text)
{
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '+' || *text == '-') ++text;
  long long number = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    number = number * 10 + (*text - '0');
    // Tested after each digit, so number stays near ten times INT_MAX at most and cannot overflow
    // long long.
    if (number > INT_MAX) return negative ? INT_MIN : INT_MAX;
  }
  return static_cast<int>(negative ? -number : number);
}
