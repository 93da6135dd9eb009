#pragma once
// Eulerian cycles and paths: a walk that uses every edge of the graph exactly once, found by
// Hierholzer's method, or the reason why there is none. A directed graph is walked along its
// arcs.

#include <vector>

#include "core/model/graph.h"
#include "core/model/walk.h"

namespace uz {

/// What `FindEuler` found.
enum class EulerKind {
  kCycle,  ///< a closed walk through every edge
  kPath,   ///< an open walk through every edge, and no closed one
  kNone,   ///< neither; the reason is in `TEuler`
};

/// The result of `FindEuler`.
struct TEuler {
  EulerKind kind = EulerKind::kNone;
  TWalk walk;  ///< the cycle or the path (empty with kNone)
  /// kNone only, each list in increasing number; several reasons may hold at once.
  /// Undirected: the vertices of odd degree (a loop counts 2), when there are more than two.
  /// Directed: the vertices whose in-degree and out-degree differ, unless exactly one has one
  /// arc more leaving than entering and one the reverse.
  std::vector<int> oddVertices;
  /// The edges outside the component (directions ignored) of the first edge whose ends are
  /// both vertices of g, with every edge that has an end outside g.
  std::vector<int> outsideEdges;
  bool noEdges = false;  ///< the graph has no edge (kNone)
};

/// The Eulerian cycle of g, else its Eulerian path, else the reason. The walk starts at the
/// lowest-numbered vertex with an edge (a cycle), at the lower of the two odd vertices
/// (an undirected path) or at the vertex with one arc more leaving (a directed path); from
/// each vertex it takes the lowest-numbered unused edge, and Hierholzer's splicing inserts
/// every closed detour where it left the walk. Iterative, O(n + m).
TEuler FindEuler(const TGraph& g);

}  // namespace uz
