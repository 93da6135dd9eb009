#pragma once
// Reference method for the maximum flow, which the fast one is tested against: the labelling
// method step by step on n × n capacity and flow matrices.

#include <cstdint>
#include <vector>

#include "core/model/graph.h"

namespace uz::reference {

/// Returned by SearchMaxStreamAndRazrez when the augmentations exceed their bound (the
/// stated method would go on, as it does for a source equal to the sink).
inline constexpr std::int8_t kMaxStreamNoEnd = 0;

/// What the stated method leaves behind besides the edges' flows.
struct MaxStreamTrace {
  std::vector<std::vector<std::int64_t>> F;  ///< the flow matrix, 1..n × 1..n
  std::vector<bool> labelled;                ///< by the last (failed) labelling, 1..n
  std::int64_t augmentations = 0;
};

/// Steps 1–7 exactly as stated, undirected networks included (there the reverse pair
/// overwrites an edge's flow and only edges stored into the sink are summed): 1 with the
/// flows written, the cut and the sum; −1, −2 as stated; kMaxStreamNoEnd after
/// maxAugmentations augmentations (nothing written). O(augmentations · n²) plus O(n²·m).
std::int8_t SearchMaxStreamAndRazrez(TGraph& graph, const TV& s, const TV& t, PGraph& Razr,
                                     std::int64_t& MaxStream, std::int64_t maxAugmentations,
                                     MaxStreamTrace* trace = nullptr);

}  // namespace uz::reference
