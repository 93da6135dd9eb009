#pragma once
// Reference methods for the set searches and the colouring: graph copies, text comparisons
// and linear scans. Oracles for the fast searches; exact for graphs of up to 30
// vertices (the vertex-set code is a 32-bit integer).

#include <cstdint>

#include "core/model/graph.h"

namespace uz::reference {

/// Maximal independent sets, lexicographic order, captions "v1 v3".
void SearchNezav(const TGraph& G, TArrG& list);
/// Dominating sets other than the whole set, in order of discovery, captions " v1 v3".
void SearchDomin(const TGraph& G, TArrG& list);
/// Cliques of at least 3 vertices, size-filtered, with G's edges between members.
void SearchKliki(const TGraph& G, TArrG& list);
/// The colouring with the generator of the fast one (mt19937_64 seeded with `seed`, the top
/// byte of each draw), retrying without a bound. Result 1, or −1 for a directed G.
std::int8_t Coloring(TGraph& G, std::uint64_t seed, std::int32_t& ChromaticNumber);

}  // namespace uz::reference
