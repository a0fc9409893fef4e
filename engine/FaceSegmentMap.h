#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// An ordered map from face index to segment index, kept as one sorted array. A plane's
// cuts arrive in ascending face order, so filling it appends; a node per entry, as a
// tree map allocates, cost more than the cutting itself on a fine mesh. Once filled, it
// can be indexed by ranges of face indices, so that a look-up searches a few entries
// instead of all of them: chaining looks up three neighbours per segment.
class FaceSegmentMap {
public:
  using Entry = std::pair<int, int>;  // face index, segment index
  using const_iterator = std::vector<Entry>::const_iterator;

  // The segment index of face, added (as 0) when missing.
  int& operator[](int face)
  {
    if (entries.empty() || entries.back().first < face) {
      bucketStart.clear();
      entries.emplace_back(face, 0);
      return entries.back().second;
    }
    const auto at = lowerBound(entries.begin(), entries.end(), face);
    if (at != entries.end() && at->first == face) return at->second;
    bucketStart.clear();
    return entries.insert(at, Entry(face, 0))->second;
  }

  const_iterator find(int face) const
  {
    auto first = entries.begin();
    auto last = entries.end();
    if (!bucketStart.empty()) {
      if (face < lowestFace) return entries.end();
      const std::uint64_t bucket = bucketOf(face);
      if (bucket + 1 >= bucketStart.size()) return entries.end();
      last = entries.begin() + bucketStart[bucket + 1];
      first = entries.begin() + bucketStart[bucket];
    }
    const auto at = lowerBound(first, last, face);
    return at != last && at->first == face ? at : entries.end();
  }

  // Files the entries by ranges of face indices, about one entry per range, for find.
  // Adding an entry drops the index until the next call.
  void index()
  {
    bucketStart.clear();
    if (entries.empty()) return;
    lowestFace = entries.front().first;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(entries.back().first) - lowestFace);
    shift = 0;
    while ((span >> shift) >= entries.size()) ++shift;
    const std::size_t buckets = static_cast<std::size_t>(span >> shift) + 1;
    bucketStart.resize(buckets + 1);
    std::size_t k = 0;
    for (std::size_t bucket = 0; bucket <= buckets; ++bucket) {
      while (k < entries.size() && bucketOf(entries[k].first) < bucket) ++k;
      bucketStart[bucket] = static_cast<int>(k);
    }
  }

  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void reserve(std::size_t count) { entries.reserve(count); }

  // Empties the map and hands its memory back.
  void clear()
  {
    std::vector<Entry>().swap(entries);
    std::vector<int>().swap(bucketStart);
  }

private:
  // Callers make sure face >= lowestFace.
  std::uint64_t bucketOf(int face) const
  {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(face) - lowestFace) >> shift;
  }

  template <typename Iterator>
  static Iterator lowerBound(Iterator first, Iterator last, int face)
  {
    return std::lower_bound(first, last, face, [](const Entry& entry, int key) { return entry.first < key; });
  }

  std::vector<Entry> entries;    // ascending face index
  std::vector<int> bucketStart;  // entries of faces lowestFace + [b << shift, (b + 1) << shift) begin at
                                 // bucketStart[b]; empty when not indexed
  int lowestFace = 0;            // the first entry's face when indexed
  unsigned shift = 0;            // log2 of the faces per range
};
