/*
 * Chains the vertices of each cell key through next, with head and tail in a linearly probed table
 * that insert doubles before it would pass half full, so a probe ends at its key or a free entry.
 */
#include "model/VertexCellMap.h"

#include "model/LoaderThreads.h"

#include <algorithm>

void VertexCellMap::reserve(std::size_t cells)
{
  std::size_t capacity = 16;
  while (capacity < 2 * cells) capacity *= 2;
  // For 100 cells the capacity is 256; a table already that large is left alone.
  if (capacity > table.size()) grow(capacity);
  next.reserve(cells);
}

void VertexCellMap::clear()
{
  std::fill(table.begin(), table.end(), Entry());
  next.clear();
  used = 0;
}

std::size_t VertexCellMap::entryOf(std::uint32_t key) const
{
  const std::size_t mask = table.size() - 1;
  std::size_t i = spread(key) & mask;
  while (table[i].head != none && table[i].key != key) i = (i + 1) & mask;
  return i;
}

void VertexCellMap::grow(std::size_t capacity)
{
  std::vector<Entry> old;
  LoaderThreads::reserveLarge(old, capacity);
  old.resize(capacity);
  // Swapped first, because entryOf probes table with the new mask.
  old.swap(table);
  for (const Entry& entry : old) {
    if (entry.head != none) table[entryOf(entry.key)] = entry;
  }
}

void VertexCellMap::insert(std::uint32_t key, std::uint32_t vertex)
{
  if (2 * (used + 1) > table.size()) grow(std::max<std::size_t>(16, 2 * table.size()));
  // Within the reserved room this only moves the end; beyond it the vector grows by doubling.
  if (vertex >= next.size()) next.resize(vertex + 1, none);
  // Ends the chain here, so a vertex already in a chain must not be inserted again: its followers
  // would be lost.
  next[vertex] = none;
  Entry& slot = table[entryOf(key)];
  if (slot.head == none) {
    slot.key = key;
    slot.head = vertex;
    ++used;
  } else {
    next[slot.tail] = vertex;
  }
  slot.tail = vertex;
}

std::vector<std::uint32_t> VertexCellMap::cell(std::uint32_t key) const
{
  std::vector<std::uint32_t> vertices;
  find(key, [&](std::uint32_t v) {
    vertices.push_back(v);
    return false;
  });
  return vertices;
}
