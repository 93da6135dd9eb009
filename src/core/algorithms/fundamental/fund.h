#pragma once
// Fundamental cycles and cuts with respect to the spanning forest that Prim's rule grows in
// every connected component (directions ignored).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/graph.h"
#include "core/search_control.h"

namespace uz {

/// The fundamental cycles and cuts of a graph as numbers of its vertices and edges, each list
/// flat: the numbers of result k (from 0) lie in [start[k], start[k + 1]) of their array.
struct FundSets {
  std::vector<std::int32_t> cycleEdges;  ///< per cycle: its tree edges in tree order, chord last
  std::vector<std::int8_t> cycleSigns;   ///< per cycle edge: 1 along the chord's way, −1 against
  std::vector<std::size_t> cycleStart{0};   ///< cycle k's edges (and signs) from cycleStart[k]
  std::vector<std::int32_t> cycleVertices;  ///< per cycle: the ends of its edges, p1 then p2, once
  std::vector<std::size_t> cycleVertexStart{0};
  std::vector<std::int32_t> cutEdges;  ///< per cut: its edges in the component's edge order
  std::vector<std::int8_t> cutSigns;   ///< per cut edge: 1 from the tree edge's p1 side, −1 back
  std::vector<std::size_t> cutStart{0};

  std::size_t CycleCount() const { return cycleStart.size() - 1; }
  std::size_t CutCount() const { return cutStart.size() - 1; }
  std::span<const std::int32_t> CycleEdges(std::size_t k) const {
    return {cycleEdges.data() + cycleStart[k], cycleStart[k + 1] - cycleStart[k]};
  }
  std::span<const std::int32_t> CycleVertices(std::size_t k) const {
    return {cycleVertices.data() + cycleVertexStart[k],
            cycleVertexStart[k + 1] - cycleVertexStart[k]};
  }
  std::span<const std::int32_t> CutEdges(std::size_t k) const {
    return {cutEdges.data() + cutStart[k], cutStart[k + 1] - cutStart[k]};
  }
};

/// The fundamental cycles and cuts of g, in the orders of `SearchFundCycles` and
/// `SearchFundRazrez`, as numbers of g's slots (an edge or vertex held in two slots is named
/// by each slot it is reached through). A cycle's signs orient it by its chord, from the
/// chord's `p1` to its `p2` (the chord itself 1; every other edge 1 when its direction agrees
/// with the way round, −1 against); a cut's signs orient it by its tree edge (an edge going
/// from the side of the tree edge's `p1` to the side of its `p2` is 1, the tree edge itself
/// 1). Pumps messages once. O(n + m log m + the size of the cycles and cuts): one tree per
/// component, each chord's tree path climbed once, the cuts counted and filled from the
/// cycles' paths.
FundSets FundamentalSets(const TGraph& g, const SearchControl& control = {});

/// Appends to `list` (slot 0 is made when the list is empty; nothing is removed) one graph
/// per fundamental cycle and returns their number, the cyclomatic number m − n + k.
/// Components in the order of `SearchComponents`; in each, the tree of `SearchMinOstov` on
/// the component, and for each chord in the component's edge order the cycle it closes in the
/// tree: the tree edges of the cycle in the tree's edge order, the chord last; vertices the
/// ends of those edges, `p1` then `p2`, each once. Caption empty, `service` 0, `Orgraph`
/// false; the list line of every cycle is `captions::kFundCycle`. Pumps messages once.
/// Cost of `FundamentalSets` plus a graph per cycle.
int SearchFundCycles(const TGraph& g, const SearchControl& control, TArrG& list);
int SearchFundCycles(const TGraph& g, TArrG& list);

/// Appends to `list` (as `SearchFundCycles`) one graph per fundamental cut and returns their
/// number, n − k. For each tree edge t, in the tree's edge order per component: the edges of
/// the component (in its edge order) that join the two parts of the tree without t, t
/// included. A cut has edges and no vertices; caption empty, `service` 0; the list line is
/// `captions::kFundRazrez`. Pumps messages once. Cost of `FundamentalSets` plus a graph per
/// cut.
int SearchFundRazrez(const TGraph& g, const SearchControl& control, TArrG& list);
int SearchFundRazrez(const TGraph& g, TArrG& list);

}  // namespace uz
