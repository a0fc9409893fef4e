/*
 * Turns the text of mesh files into numbers, bounded lines and tokens. Both line readers pull
 * bytes through getc_unlocked, which takes no lock, so a stream must stay with one thread while it
 * is read. They test the limit before storing a byte, so a line of exactly maxLength bytes still
 * passes.
 */
#include "model/MeshFileReading.h"

#include "common/CLocale.h"

#include <cstdlib>
#include <limits>
#include <cstring>

namespace MeshFileReading {

double parseDouble(const char* text, const char** end, bool* ok)
{
  char* stop = nullptr;
  const double value = strtod_l(text, &stop, cLocale());
  if (end) *end = stop;
  // strtod leaves stop at text when it converts nothing, which tells a missing number from a real
  // 0.
  if (ok) *ok = stop != text;
  return value;
}

double parseCoordinate(const char* text, const char** end)
{
  bool ok = false;
  const double value = parseDouble(text, end, &ok);
  return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

LineRead readTextLine(std::FILE* file, std::string& line, std::size_t maxLength, std::int64_t* consumed)
{
  line.clear();
  int c;
  bool any = false;
  bool lineEnd = false;
  while ((c = getc_unlocked(file)) != EOF) {
    any = true;
    if (c == '\n') {
      lineEnd = true;
      break;
    }
    if (line.size() == maxLength) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  // Counted before the trimming below: "ab \r\n" adds 5, though only "ab" is handed back.
  if (consumed) *consumed += static_cast<std::int64_t>(line.size()) + (lineEnd ? 1 : 0);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r' || line.back() == '\n'))
    line.pop_back();
  // A blank line, or a last line without LF, still counts as Line.
  return any ? LineRead::Line : LineRead::End;
}

LineRead readRawLine(std::FILE* file, std::string& line, std::size_t maxLength, std::int64_t* consumed)
{
  line.clear();
  int c;
  while ((c = getc_unlocked(file)) != EOF) {
    if (c == '\n' || c == '\r') {
      if (consumed) *consumed += static_cast<std::int64_t>(line.size()) + 1;
      return LineRead::Line;
    }
    if (line.size() == maxLength) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  // Unfinished text stays in line and is counted, even though the result is End.
  if (consumed) *consumed += static_cast<std::int64_t>(line.size());
  return LineRead::End;
}

std::vector<std::string> splitTokens(const std::string& line, const char* separators)
{
  std::vector<std::string> tokens;
  splitTokens(line, separators, tokens);
  return tokens;
}

void splitTokens(const std::string& line, const char* separators, std::vector<std::string>& tokens)
{
  std::size_t count = 0;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t stop = line.find_first_of(separators, start);
    const std::size_t end = stop == std::string::npos ? line.size() : stop;
    // Adjacent separators give end == start, so "a,,b" yields two tokens.
    if (end > start) {
      if (count == tokens.size()) tokens.emplace_back();
      tokens[count++].assign(line, start, end - start);
    }
    start = end + 1;
  }
  // Drops strings left over from an earlier line with more tokens.
  tokens.resize(count);
}

}  // namespace MeshFileReading
