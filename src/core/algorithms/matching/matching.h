#pragma once
// Matchings: sets of edges no two of which share an end. The largest one (Edmonds' blossoms),
// with a minimum vertex cover of the same size for a bipartite graph (Kőnig), which proves it
// largest, and the one of the largest total weight. Directions, loops and further edges
// between the same two vertices do not count, except that each pair is matched by one edge.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/graph.h"
#include "core/model/walk.h"

namespace uz {

/// What `MaximumMatching` found.
struct TMatching {
  /// The edges of a maximum-cardinality matching in increasing number; each is the
  /// lowest-numbered edge joining its two vertices.
  std::vector<int> edges;
  /// The matched vertex of each vertex (0 when unmatched); index 0 unused.
  std::vector<int> mate;
  /// True when every vertex is matched (so a graph without vertices has a perfect matching).
  bool perfect = false;
  /// For a bipartite graph, a minimum vertex cover in increasing number, as many vertices as
  /// `edges` has edges: every edge has an end in it. Absent for a graph that is not bipartite.
  std::optional<std::vector<int>> vertexCover;
  int Size() const { return static_cast<int>(edges.size()); }
};

/// A maximum-cardinality matching of g. A bipartite graph is matched by Hopcroft and Karp's
/// shortest augmenting paths, O(m·√n); any other by Edmonds' blossoms (Boost's), O(n·m·α).
/// Deterministic: the same graph in the same order gives the same matching.
TMatching MaximumMatching(const TGraph& g);

/// The maximum matching of the graph whose links are `links` (see `NumberedLinks`, side kBoth,
/// either order), for callers that hold them already. O(m·√n) bipartite, else O(n·m·α).
TMatching MaximumMatching(const TLinks& links, int vertexCount);

/// What `MaximumWeightMatching` found.
struct TWeightMatching {
  /// The largest total weight (`ves`) any matching reaches: 0 when no edge weighs more than 0.
  std::int64_t weight = 0;
  /// The edges of a matching of that weight in increasing number, each the heaviest edge
  /// joining its two vertices (the lowest-numbered of those); only edges of positive weight.
  std::vector<int> edges;
};

/// A maximum-weight matching of g by weight `ves` (for any g; the caller decides whether its
/// weights mean anything): Edmonds' primal–dual blossom method in integers, O(n³) at worst,
/// far less on sparse graphs. It need not be a maximum-cardinality matching. Deterministic.
TWeightMatching MaximumWeightMatching(const TGraph& g);

}  // namespace uz
