#pragma once
// Reference method for the shortest path, which the fast one is tested against: the labelling
// method step by step, with the number searches and the
// neighbour lists of the graph model at every step.

#include <cstdint>

#include "core/model/graph.h"

namespace uz::reference {

/// Returned by SearchMinPath where the stated method would run for ever (its selection
/// keeps choosing vertex 1, or its walk back comes round again or finds no edge).
inline constexpr std::int8_t kMinPathNoEnd = 0;

/// The labelling method exactly as stated (labels start at 100000; sums in 64 bits, which
/// differ from 32-bit ones only past ±2^31): 1 with the path graph and its length, −1 for a
/// graph that is not weighted and directed, −2 when F cannot be reached, kMinPathNoEnd where
/// the method does not end. O(n²·m).
std::int8_t SearchMinPath(const TGraph& graph, const TV& S, const TV& F, PGraph& G,
                          std::int64_t& LengthMinPath);

}  // namespace uz::reference
