#pragma once
// The primal–dual blossom method for a maximum-weight matching on vertices 0 … n − 1, apart
// from the analysed graph's handles; `MaximumWeightMatching` (matching.h) is its use.

#include <cstdint>
#include <vector>

namespace uz {

/// An edge between two different vertices from 0 and its weight.
struct TWeightedPair {
  int a = 0;
  int b = 0;
  std::int64_t weight = 0;
};

/// A matching of the largest total weight on vertices 0 … n − 1 joined by `pairs` (each pair
/// of vertices at most once, weights above 0, ends in range; others are the caller's fault):
/// for each vertex the index in `pairs` of its matched pair, −1 when unmatched. Every value
/// stays an integer: vertex duals are kept doubled. O(n³) at worst, O(n·(n + m)) per stage
/// with few dual changes, as on sparse random graphs. Deterministic.
std::vector<int> WeightMatchingPairs(int n, const std::vector<TWeightedPair>& pairs);

}  // namespace uz
