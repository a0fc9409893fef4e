#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// G-code text held back from the output by the writer's buffered operations, to be
// written later in one piece.
struct GCodeStorage {
  // A named value kept beside the text.
  struct Entry {
    std::string text;
    std::int64_t value = 0;
  };

  std::vector<Entry> entries;
  std::string buffer;   // the buffered operations append their text here
  std::string buffer2;  // a second text, for whoever assembles the stored pieces

  // Empties both texts; the entries stay.
  void clear()
  {
    buffer.clear();
    buffer2.clear();
  }
};

}  // namespace engine
