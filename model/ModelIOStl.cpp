// The STL readers of ModelIO: binary records and ASCII "vertex" lines, read in blocks
// and welded into the shared vertices on every thread, with the same model as welding
// corner by corner.
#include "model/ModelIO.h"

#include "model/LoaderThreads.h"
#include "model/MeshFileReading.h"
#include "model/TriangleWelder.h"
#include "model/Volume.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

using MeshFileReading::FileHandle;
using MeshFileReading::le32;
using MeshFileReading::leFloat;
using MeshFileReading::parseCoordinate;

namespace {

// Fewer points, or bytes of text, than this are handled on the calling thread alone:
// waking the other threads would cost more than it saves.
constexpr std::size_t parallelPoints = 8192;
constexpr std::size_t parallelBytes = std::size_t(256) << 10;
// About the fewest bytes an ASCII STL takes per triangle (its facet, loop and three vertex
// lines with short numbers); real files take more, so room made for the count this
// gives is rarely too much.
constexpr std::int64_t asciiTriangleBytes = 300;
// Binary STL records read at a time by one piece.
constexpr std::size_t recordsPerRead = 640;

// Reads up to bytes from offset into buffer, going on after short reads and interruptions;
// returns how many it read: fewer at the end of the file, or after a read error, which
// also sets failed when given.
std::size_t readAt(int descriptor, void* buffer, std::size_t bytes, off_t offset, std::atomic<bool>* failed = nullptr)
{
  std::size_t got = 0;
  while (got < bytes) {
    const ssize_t n =
        pread(descriptor, static_cast<char*>(buffer) + got, bytes - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && failed) *failed = true;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

// Of count items read in shares (LoaderThreads::range), share k reading done[k] of its
// own: the items the file still holds, those up to the first share that came short.
std::size_t readBeforeFirstShort(const std::vector<std::size_t>& done, std::size_t count)
{
  std::size_t read = 0;
  for (std::size_t share = 0; share < done.size(); ++share) {
    const auto [first, end] = LoaderThreads::range(count, share, done.size());
    read += done[share];
    if (done[share] < end - first) break;
  }
  return read;
}

}  // namespace

bool ModelIO::loadModelSTL(const char* path)
{
  if (isBinarySTL(path)) return loadVolumeSTL_binary_new(path) || loadVolumeSTL_ascii_new(path);
  return loadVolumeSTL_ascii_new(path) || loadVolumeSTL_binary_new(path);
}

bool ModelIO::isBinarySTL(const char* path)
{
  const FileHandle handle(std::fopen(path, "rb"));
  std::FILE* file = handle.get();
  if (!file) return false;
  std::fseek(file, 0, SEEK_END);
  const long long size = std::ftell(file);
  unsigned char count[4];
  const bool read = std::fseek(file, 80, SEEK_SET) == 0 && std::fread(count, 1, 4, file) == 4;
  return read && size == 84 + 50LL * le32(count);
}

std::size_t ModelIO::readBlockBytes() const
{
  // About 4 blocks per file, for the progress display: every block wakes all threads and
  // waits for the last of them, which on a busy machine costs more than the work.
  return static_cast<std::size_t>(
      std::clamp<std::int64_t>(fileSize / 4, std::int64_t(32) << 10, std::int64_t(16) << 20));
}

bool ModelIO::loadVolumeSTL_binary_new(const char* path)
{
  currentVolume->vertices.clear();
  currentVolume->faces.clear();
  vertexCellMap.clear();
  const FileHandle handle(beginReading(path, "rb", false));
  std::FILE* file = handle.get();
  if (!file) return false;
  unsigned char header[84];
  if (std::fread(header, 1, 84, file) != 84) {
    return fail("ModelMsg_StlTooShort", {QString::number(fileSize)}, false);
  }
  const std::uint32_t count = le32(header + 80);
  // The count may lie; the file's size bounds what can be there, and a file too short for
  // its count is refused before it is read.
  const std::uint64_t room = static_cast<std::uint64_t>(std::max<std::int64_t>(fileSize - 84, 0)) / 50;
  const auto endsEarly = [&](std::uint64_t records) {
    return fail("ModelMsg_StlEndsEarly", {QString::number(records), QString::number(count)},
        records > 0);
  };
  if (count > room) return endsEarly(room);
  // The welder's tables and the corners are freed before the neighbours are found, so
  // that they are not held at the same time as the face lists.
  {
    TriangleWelder welder(currentVolume);
    welder.reserve(count, count);
    // Blocks of about readBlockBytes, all of one size: a last block of a few records would
    // cost the threads' meeting points of a whole one.
    const std::uint64_t byBytes = std::max<std::size_t>(readBlockBytes() / 50, 1);
    const std::uint64_t blocks = std::max<std::uint64_t>((count + byBytes / 2) / byBytes, 1);
    const std::uint32_t perBlock =
        static_cast<std::uint32_t>(std::max<std::uint64_t>((count + blocks - 1) / blocks, 1));
    // Each piece reads its own records and decodes them, so that copying out of the file is
    // shared out over every thread too. The records pass through a small buffer on the
    // piece's stack: a buffer for the whole block would be megabytes of fresh memory, and
    // on a virtual machine the first touch of fresh memory costs more than the copying.
    FPoint3* const corners = welder.cornerRoom(3 * static_cast<std::size_t>(std::min(perBlock, count)), 0);
    const int descriptor = fileno(file);
    for (std::uint32_t done = 0; done < count;) {
      const std::uint32_t block = std::min(perBlock, count - done);
      const std::size_t cornerCount = 3 * static_cast<std::size_t>(block);
      const std::size_t pieces = LoaderThreads::sharesFor(cornerCount, parallelPoints);
      std::vector<std::size_t> refused(pieces, cornerCount);  // per piece, its first refused corner
      std::vector<std::size_t> whole(pieces, 0);              // per piece, the records it read
      LoaderThreads::run(pieces, [&](std::size_t piece, std::size_t pieceCount) {
        const auto [first, end] = LoaderThreads::range(block, piece, pieceCount);
        unsigned char bytes[50 * recordsPerRead];
        std::size_t record = first;
        while (record < end) {
          const std::size_t wanted = 50 * std::min(recordsPerRead, end - record);
          const off_t offset = static_cast<off_t>(84 + 50 * (static_cast<std::uint64_t>(done) + record));
          const std::size_t got = readAt(descriptor, bytes, wanted, offset);
          for (std::size_t k = 0; k < 3 * (got / 50); ++k) {
            const unsigned char* p = bytes + 50 * (k / 3) + 12 + 12 * (k % 3);
            const std::size_t c = 3 * record + k;
            const FPoint3* corner = new (&corners[c]) FPoint3(leFloat(p), leFloat(p + 4), leFloat(p + 8));
            if (refused[piece] == cornerCount && !acceptedPoint(*corner)) refused[piece] = c;
          }
          record += got / 50;
          if (got < wanted) break;
        }
        whole[piece] = record - first;
      });
      // The file may have shrunk since its size was taken.
      const std::size_t read = readBeforeFirstShort(whole, block);
      if (read < block) return endsEarly(done + static_cast<std::uint32_t>(read));
      const std::size_t firstRefused = *std::min_element(refused.begin(), refused.end());
      if (firstRefused < cornerCount && !acceptPoint(corners[firstRefused])) return false;
      welder.addTriangles(cornerCount);
      done += block;
      if (!reportProgress(84 + 50LL * done)) {
        return fail("ModelMsg_Cancelled");
      }
    }
  }
  if (!finish()) return false;
  format = Format::StlBinary;
  return true;
}

namespace {

// The corner of each " vertex x y z" line (in the C locale) of the whole lines in text,
// in order. A line ends at LF or CR, which is overwritten with a terminating zero.
// Returns the length of the longest line.
std::size_t parseVertexLines(char* text, std::size_t size, std::vector<FPoint3>& points)
{
  std::size_t longest = 0;
  std::size_t start = 0;
  while (start < size) {
    char* const line = text + start;
    char* const end = static_cast<char*>(std::memchr(line, '\n', size - start));
    char* const cr =
        static_cast<char*>(std::memchr(line, '\r', static_cast<std::size_t>((end ? end : text + size) - line)));
    char* const stop = cr ? cr : end;
    if (!stop) break;
    *stop = '\0';
    longest = std::max(longest, static_cast<std::size_t>(stop - line));
    start = static_cast<std::size_t>(stop - text) + 1;
    const char* p = line;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (std::strncmp(p, "vertex", 6) != 0) continue;
    p += 6;
    // A corner that is not three numbers is kept, not a number, for the reader to refuse.
    double values[3];
    for (double& value : values) value = parseCoordinate(p, &p);
    points.emplace_back(values[0], values[1], values[2]);
  }
  return longest;
}

// Where the line after position lies: one past the next line end at or after position.
std::size_t nextLineStart(const char* text, std::size_t position, std::size_t size)
{
  while (position < size && text[position] != '\n' && text[position] != '\r') ++position;
  return std::min(position + 1, size);
}

}  // namespace

bool ModelIO::loadVolumeSTL_ascii_new(const char* path)
{
  currentVolume->vertices.clear();
  currentVolume->faces.clear();
  vertexCellMap.clear();
  const FileHandle handle(beginReading(path, "r", false));
  std::FILE* file = handle.get();
  if (!file) return false;
  const std::size_t limit = static_cast<std::size_t>(std::max<std::int64_t>(lineLimit, 0));

  // The file is read in blocks; the whole lines of a block are parsed in pieces, one per
  // thread, and the part of a line a block ends in is carried into the next. The text,
  // the corners and the welder's tables are freed before the neighbours are found.
  {
    TriangleWelder welder(currentVolume);
    const std::size_t expected = static_cast<std::size_t>(fileSize / asciiTriangleBytes);
    welder.reserve(expected, expected / 2);
    const std::size_t blockBytes = readBlockBytes();
    const std::size_t pieceCount = LoaderThreads::threadsFor(parallelBytes, parallelBytes);
    std::vector<std::vector<FPoint3>> pieces(pieceCount);
    std::vector<std::size_t> longest(pieceCount);
    // The text is read by every thread too, each a stretch of the block, into room nobody
    // fills first.
    LoaderThreads::Scratch<char> text;
    std::size_t carriedCorners = 0;
    std::vector<std::size_t> cornerStart(pieceCount + 1);
    std::vector<std::size_t> refused(pieceCount);  // per piece, its first refused corner
    std::size_t carried = 0;
    std::int64_t reached = 0;
    std::atomic<bool> readFailed{false};
    const int descriptor = fileno(file);
    const std::size_t readShares = LoaderThreads::sharesFor(blockBytes, parallelBytes);
    std::vector<std::size_t> readBytes(readShares);
    // Room for a block and the part of a line carried into it, which is never longer than
    // the longest line read.
    text.reserve(blockBytes + std::min(limit, blockBytes));
    while (true) {
      text.grow(carried + blockBytes, carried);
      LoaderThreads::run(readShares, [&](std::size_t share, std::size_t shares) {
        const auto [first, end] = LoaderThreads::range(blockBytes, share, shares);
        readBytes[share] = readAt(descriptor, text.data() + carried + first, end - first,
                                  static_cast<off_t>(reached) + static_cast<off_t>(first), &readFailed);
      });
      const std::size_t read = readBeforeFirstShort(readBytes, blockBytes);
      reached += static_cast<std::int64_t>(read);
      const std::size_t size = carried + read;
      std::size_t whole = size;  // the bytes up to and including the last line end
      while (whole > 0 && text[whole - 1] != '\n' && text[whole - 1] != '\r') --whole;

      std::vector<std::size_t> bounds(pieceCount + 1, whole);
      bounds[0] = 0;
      for (std::size_t k = 1; k < pieceCount; ++k)
        bounds[k] = std::max(bounds[k - 1], nextLineStart(text.data(), whole * k / pieceCount, whole));
      LoaderThreads::run(whole >= parallelBytes ? pieceCount : 1, [&](std::size_t thread, std::size_t threads) {
        for (std::size_t u = thread; u < pieceCount; u += threads) {
          pieces[u].clear();
          longest[u] = parseVertexLines(text.data() + bounds[u], bounds[u + 1] - bounds[u], pieces[u]);
        }
      });
      carried = size - whole;
      if (*std::max_element(longest.begin(), longest.end()) > limit || carried > limit) return refuseLongLine();
      std::memmove(text.data(), text.data() + whole, carried);

      // The pieces' corners are checked and put in place after each other on every thread.
      cornerStart[0] = carriedCorners;
      for (std::size_t u = 0; u < pieceCount; ++u) cornerStart[u + 1] = cornerStart[u] + pieces[u].size();
      const std::size_t cornerCount = cornerStart[pieceCount];
      // The corners of the unfinished triangle carried over, then those of the block.
      FPoint3* const corners = welder.cornerRoom(cornerCount, carriedCorners);
      LoaderThreads::run(cornerCount >= parallelPoints ? pieceCount : 1, [&](std::size_t thread, std::size_t threads) {
        for (std::size_t u = thread; u < pieceCount; u += threads) {
          refused[u] = pieces[u].size();
          for (std::size_t k = 0; k < pieces[u].size(); ++k) {
            new (&corners[cornerStart[u] + k]) FPoint3(pieces[u][k]);
            if (refused[u] == pieces[u].size() && !acceptedPoint(pieces[u][k])) refused[u] = k;
          }
        }
      });
      for (std::size_t u = 0; u < pieceCount; ++u) {
        if (refused[u] < pieces[u].size() && !acceptPoint(pieces[u][refused[u]])) return false;
      }
      const std::size_t triangles = cornerCount / 3;
      welder.addTriangles(3 * triangles);
      carriedCorners = cornerCount - 3 * triangles;
      if (carriedCorners > 0) std::memmove(corners, corners + 3 * triangles, carriedCorners * sizeof(FPoint3));
      if (!reportProgress(reached)) {
        return fail("ModelMsg_Cancelled");
      }
      if (read < blockBytes) break;
    }
    // A model read from part of the file would pass for the whole one.
    if (readFailed || reached < fileSize) {
      return fail("ModelMsg_ReadStopped", {QString::fromUtf8(path), QString::number(std::max<std::int64_t>(reached, 0)), QString::number(fileSize)});
    }
  }
  if (!finish()) return false;
  format = Format::StlAscii;
  return true;
}
