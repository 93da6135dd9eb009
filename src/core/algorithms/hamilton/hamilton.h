#pragma once
// Hamiltonian cycles and paths: a cycle or a path through every vertex exactly once, found by
// an exact search that either finds one or proves there is none. A directed graph is walked
// along its arcs; loops and further edges between the same two vertices are ignored.

#include "core/model/graph.h"
#include "core/model/walk.h"
#include "core/search_control.h"

namespace uz {

/// How `FindHamilton` searches.
enum class HamiltonMethod {
  /// kBacktracking; on up to kHamiltonSubsetLimit vertices kSubsets instead once the
  /// backtracking has not ended within 32 768 steps (about 30 ms)
  kAuto,
  kSubsets,       ///< dynamic programming over vertex sets; backtracking above the limit
  kBacktracking,  ///< extending one path, with pruning
};

/// The most vertices the subset method takes: 2ⁿ words of memory (4 MiB at 20).
inline constexpr int kHamiltonSubsetLimit = 20;

/// What `FindHamilton` found. A cycle repeats its first vertex last (see `TWalk`); an empty
/// walk means none was found, which with `end` = kComplete proves there is none.
struct THamilton {
  /// From vertex 1, in an undirected graph towards the lower of its two neighbours on the
  /// cycle. A cycle has at least 3 vertices in an undirected graph, 2 in a directed one.
  TWalk cycle;
  /// The cycle without its last edge when there is a cycle; otherwise a path found by the
  /// search, in an undirected graph from its lower end. A single vertex is a path.
  TWalk path;
  /// kComplete: the search finished; kStopped: the caller asked to stop (what was found so
  /// far is kept, the rest is unknown).
  SearchEnd end = SearchEnd::kComplete;
};

/// One Hamiltonian cycle of g and one Hamiltonian path, or the proof that there is none.
/// Each edge of the result is the lowest-numbered edge from one vertex to the next.
/// kSubsets: for every set of vertices, the ends of the paths from vertex 1 through exactly
/// that set (the cycle), then through it from anywhere (the path), O(2ⁿ·n) time and 2ⁿ words.
/// kBacktracking: the path grows from a vertex of least degree (for the path, from an added
/// vertex joined to all), trying first the neighbour with the fewest free neighbours, or only
/// the one that cannot be entered otherwise. A branch ends as soon as a vertex off the path
/// keeps fewer than two free neighbours (one way in and one way out when directed); some
/// vertex would need more edges of another than it can still give; the vertices off the path
/// with its end and start, joined, have a cut vertex or fall apart (undirected), or cannot
/// all be reached from the end and reach the start, or admit no matching of each vertex that
/// needs a way out with its own vertex that needs a way in (directed). An undirected cycle is
/// tried in one direction only, and an undirected graph that is bipartite with unequal sides
/// (by more than one for the path) is refused at once. Each step costs O(n + m); the number
/// of steps is exponential at worst (random graphs of 30 vertices: at most about 70 ms).
/// Pumps messages and asks the control about every 5 ms, and stops at once on request.
THamilton FindHamilton(const TGraph& g, const SearchControl& control,
                       HamiltonMethod method = HamiltonMethod::kAuto);

}  // namespace uz
