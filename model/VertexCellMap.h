#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Weld cells of a model being assembled: for each 32-bit cell key, the indices of the
// vertices recorded in that cell, in insertion order. Open addressing over one table plus
// one link per vertex, so welding a large mesh allocates nothing per vertex.
class VertexCellMap {
public:
  static constexpr std::uint32_t none = 0xffffffffu;

  // Cell keys of neighbouring cells differ in few bits; this spreads them over a table.
  static std::size_t spread(std::uint32_t key)
  {
    std::uint64_t h = key;
    h ^= h >> 16;
    h *= 0x45d9f3bULL;
    h ^= h >> 16;
    return static_cast<std::size_t>(h);
  }

  // Makes room for about this many cells without growing.
  void reserve(std::size_t cells);
  // Makes room for this many vertices without growing.
  void reserveVertices(std::size_t vertices) { next.reserve(vertices); }
  // Forgets every cell; the table keeps its size.
  void clear();
  std::size_t size() const { return used; }

  // The first vertex of the cell, in insertion order, for which match(vertex) holds; none
  // when there is no such vertex.
  template <typename Match>
  std::uint32_t find(std::uint32_t key, Match match) const
  {
    if (table.empty()) return none;
    for (std::uint32_t v = table[entryOf(key)].head; v != none; v = next[v]) {
      if (match(v)) return v;
    }
    return none;
  }
  // Records a vertex at the end of its cell.
  void insert(std::uint32_t key, std::uint32_t vertex);
  // The vertices of one cell, in insertion order.
  std::vector<std::uint32_t> cell(std::uint32_t key) const;

private:
  struct Entry {
    std::uint32_t key = 0;
    std::uint32_t head = none;  // none marks a free entry
    std::uint32_t tail = none;
  };
  // The entry holding key, or the free entry where it would go.
  std::size_t entryOf(std::uint32_t key) const;
  void grow(std::size_t capacity);

  std::vector<Entry> table;         // power-of-two size, at most half full
  std::vector<std::uint32_t> next;  // per vertex: the next vertex of its cell
  std::size_t used = 0;
};
