#pragma once
// Distances: the distance from each vertex to every other, as the edge count of a shortest
// way in an unweighted graph and as the least total weight (`ves`) in a weighted one, with
// the eccentricities, radius, diameter, centre and periphery that follow from them, and the
// girth with a shortest cycle. A directed graph is measured along its arcs.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "core/model/graph.h"
#include "core/model/graph_numbers.h"
#include "core/model/walk.h"
#include "core/search_control.h"

namespace uz {

/// The distance where there is no way.
inline constexpr std::int64_t kNoWay = std::numeric_limits<std::int64_t>::max();

/// One graph prepared for distance rows: its numbered links and weights, and for a weight
/// below 0 the vertex potentials that make every weight non-negative (Johnson), or the cycle
/// of negative weight that leaves distances undefined. Holds no handle of the graph, so it
/// may outlive it.
class TDistances {
 public:
  /// Prepares g. Unweighted, or weighted without a negative weight: O(n + m). Otherwise one
  /// label-correcting pass from every vertex at once (Bellman–Ford with a queue, the tree of
  /// last improvements checked for a cycle after every n improvements), O(n·m) at worst; an
  /// undirected edge of negative weight is itself the cycle, run there and back (the first
  /// such edge in edge order).
  explicit TDistances(const TGraph& g);

  int VertexCount() const { return n_; }
  bool Weighted() const { return weighted_; }
  /// True when a cycle of negative weight exists; rows are then not given.
  bool HasNegativeCycle() const { return !negativeCycle_.edges.empty(); }
  /// That cycle along its arcs, from its lowest-numbered vertex back to it; empty otherwise.
  const TWalk& NegativeCycle() const { return negativeCycle_; }
  /// Its total weight (below 0); 0 without one.
  std::int64_t NegativeCycleWeight() const { return negativeWeight_; }

  /// The distances from s to the vertices 1..n into `out` (resized to n + 1, slot 0 unused):
  /// 0 for s itself, kNoWay where no way leads. Returns false, `out` untouched, when s is
  /// not in 1..n or there is a cycle of negative weight. Unweighted: breadth-first, O(n + m);
  /// weighted: Dijkstra with a binary heap on the reweighted edges, O((n + m) log n).
  bool Row(int s, std::vector<std::int64_t>& out) const;

 private:
  void FindPotentials();
  int n_ = 0;
  bool weighted_ = false;
  TLinks links_;
  std::vector<std::int64_t> weight_;     // by edge number
  std::vector<std::int64_t> potential_;  // empty when every weight is 0 or more
  TWalk negativeCycle_;
  std::int64_t negativeWeight_ = 0;
};

/// What the distances say about the graph as a whole.
enum class DistanceVerdict {
  kNoVertices,     ///< the graph has no vertex
  kConnected,      ///< every vertex reaches every other (strongly connected when directed)
  kDisconnected,   ///< some vertex does not reach some other: no radius, no diameter
  kNegativeCycle,  ///< a cycle of negative weight: no distances
};

/// The measures of one graph.
struct TDistanceSummary {
  DistanceVerdict verdict = DistanceVerdict::kNoVertices;
  /// Index 1..n: the largest distance from the vertex, kNoWay when some vertex cannot be
  /// reached from it; empty with a negative cycle.
  std::vector<std::int64_t> eccentricity;
  /// The least and the largest eccentricity, and the vertices (in increasing number) that
  /// have them; only when kConnected.
  std::optional<std::int64_t> radius;
  std::optional<std::int64_t> diameter;
  std::vector<int> center;
  std::vector<int> periphery;
  /// Edges of a shortest cycle, whatever the weights; absent in a forest (a graph without a
  /// directed cycle when directed).
  std::optional<int> girth;
  TWalk shortestCycle;  ///< that cycle (see `ShortestCycle`)
  TWalk negativeCycle;  ///< with kNegativeCycle: `TDistances::NegativeCycle`
  std::int64_t negativeCycleWeight = 0;
  /// kStopped: the caller asked to stop; the summary is then as a default-made one.
  SearchEnd end = SearchEnd::kComplete;
};

/// The summary of g: every row of `TDistances` once (kept only as its largest value), then
/// `ShortestCycle`. Pumps messages and asks the control about every 5 ms. Time n rows plus
/// the shortest cycle: O(n·(n + m)) unweighted, O(n·(n + m) log n) weighted.
TDistanceSummary MeasureDistances(const TGraph& g, const SearchControl& control);

/// A shortest cycle of g by its number of edges into `cycle` (cleared first; left empty when
/// there is none): for each vertex s in increasing number, a breadth-first search from s
/// through the vertices above s, which meets every cycle whose lowest vertex is s; the first
/// shortest cycle found, from s along the search tree to the vertex at which the closing edge
/// was examined, over that edge and back to s along the tree. Undirected: two edges between
/// the same two vertices make a cycle of 2, a loop one of 1. Returns kComplete, or kStopped (cycle
/// left empty). Pumps as `MeasureDistances`. O(n·(n + m)), each search ended once no shorter
/// cycle can be met, and the whole once a cycle as short as any can be is found (a loop; two
/// edges between the same two vertices or, directed, arcs both ways; a triangle).
SearchEnd ShortestCycle(const TGraph& g, const SearchControl& control, TWalk& cycle);

}  // namespace uz
