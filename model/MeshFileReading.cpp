#include "model/MeshFileReading.h"

#include "common/CLocale.h"

#include <cstdlib>
#include <cstring>

namespace MeshFileReading {

double parseDouble(const char* text, const char** end, bool* ok)
{
  char* stop = nullptr;
  const double value = strtod_l(text, &stop, cLocale());
  if (end) *end = stop;
  if (ok) *ok = stop != text;
  return value;
}

LineRead readTextLine(std::FILE* file, std::string& line, std::size_t maxLength)
{
  line.clear();
  int c;
  bool any = false;
  while ((c = getc_unlocked(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() == maxLength) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r' || line.back() == '\n'))
    line.pop_back();
  return any ? LineRead::Line : LineRead::End;
}

LineRead readRawLine(std::FILE* file, std::string& line, std::size_t maxLength)
{
  line.clear();
  int c;
  while ((c = getc_unlocked(file)) != EOF) {
    if (c == '\n' || c == '\r') return LineRead::Line;
    if (line.size() == maxLength) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  return LineRead::End;
}

std::vector<std::string> splitTokens(const std::string& line, const char* separators)
{
  std::vector<std::string> tokens;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t stop = line.find_first_of(separators, start);
    const std::size_t end = stop == std::string::npos ? line.size() : stop;
    if (end > start) tokens.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

}  // namespace MeshFileReading
