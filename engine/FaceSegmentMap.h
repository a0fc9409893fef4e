#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// An ordered map from face index to segment index, kept as one sorted array. A plane's
// cuts arrive in ascending face order, so filling it appends; a node per entry, as a
// tree map allocates, cost more than the cutting itself on a fine mesh.
class FaceSegmentMap {
public:
  using Entry = std::pair<int, int>;  // face index, segment index
  using const_iterator = std::vector<Entry>::const_iterator;

  // The segment index of face, added (as 0) when missing.
  int& operator[](int face)
  {
    if (entries.empty() || entries.back().first < face) {
      entries.emplace_back(face, 0);
      return entries.back().second;
    }
    const auto at = lowerBound(entries.begin(), entries.end(), face);
    if (at != entries.end() && at->first == face) return at->second;
    return entries.insert(at, Entry(face, 0))->second;
  }

  const_iterator find(int face) const
  {
    const auto at = lowerBound(entries.begin(), entries.end(), face);
    return at != entries.end() && at->first == face ? at : entries.end();
  }

  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void reserve(std::size_t count) { entries.reserve(count); }

  // Empties the map and hands its memory back.
  void clear() { std::vector<Entry>().swap(entries); }

private:
  template <typename Iterator>
  static Iterator lowerBound(Iterator first, Iterator last, int face)
  {
    return std::lower_bound(first, last, face, [](const Entry& entry, int key) { return entry.first < key; });
  }

  std::vector<Entry> entries;  // ascending face index
};
