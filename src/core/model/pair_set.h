#pragma once
// Pairs of vertex numbers already joined, for the duplicate-edge tests of the readers.

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace uz {

/// Remembers joined pairs (a, b); in an undirected graph (a, b) and (b, a) are one pair.
class VertexPairSet {
 public:
  explicit VertexPairSet(bool directed) : directed_(directed) {}
  /// True when the pair was not yet joined (and now is). O(1) expected.
  bool Insert(int a, int b) {
    if (!directed_ && a > b) std::swap(a, b);
    return pairs_
        .insert(static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 |
                static_cast<std::uint32_t>(b))
        .second;
  }

 private:
  bool directed_;
  std::unordered_set<std::uint64_t> pairs_;
};

}  // namespace uz
