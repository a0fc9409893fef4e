#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Small pieces shared by the mesh file readers of ModelIO: numbers in the C locale, lines of
// any length, tokens, and byte-order independent decoding of binary data.
namespace MeshFileReading {

// strtod in the C locale; *ok tells whether a number was found.
double parseDouble(const char* text, const char** end = nullptr, bool* ok = nullptr);
// A coordinate as a text file gives it; not a number (NaN) when the text holds none, so
// that the point is refused with its reason instead of taken as 0 or passed over.
double parseCoordinate(const char* text, const char** end = nullptr);

// What a bounded line read found.
enum class LineRead { Line, End, TooLong };

// One line of a text stream: up to LF, with trailing blanks, tabs, CR and LF removed.
// End at the end of the file when nothing was read. TooLong, with the reading stopped
// there, when more than maxLength bytes come before the line end: a damaged file without
// line ends would otherwise be held whole in memory before it is refused.
// consumed, when given, grows by the bytes taken from the file: a text reader keeps its
// place from it rather than asking the file, which is a system call per line.
LineRead readTextLine(std::FILE* file, std::string& line, std::size_t maxLength, std::int64_t* consumed = nullptr);

// One line ending at LF or CR, which is not stored (so CR LF gives an empty line after the
// text). End at the end of the file (text after the last line end is not a line); TooLong
// as for readTextLine.
LineRead readRawLine(std::FILE* file, std::string& line, std::size_t maxLength, std::int64_t* consumed = nullptr);

// The pieces of line between any of the separator characters, empty pieces left out.
std::vector<std::string> splitTokens(const std::string& line, const char* separators);
// The same pieces written into tokens, whose strings and room are kept from line to line.
void splitTokens(const std::string& line, const char* separators, std::vector<std::string>& tokens);

// Closes a file on every way out of a reader.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Little-endian decoding of 4 and 8 byte values, independent of the host's byte order.
// In the header, since the binary readers decode every number of a file with them.
inline std::uint32_t le32(const unsigned char* p)
{
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline float leFloat(const unsigned char* p)
{
  const std::uint32_t bits = le32(p);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline double leDouble(const unsigned char* p)
{
  const std::uint64_t bits = static_cast<std::uint64_t>(le32(p)) | (static_cast<std::uint64_t>(le32(p + 4)) << 32);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace MeshFileReading
