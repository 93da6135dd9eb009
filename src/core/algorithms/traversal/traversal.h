#pragma once
// Traversals from a start vertex: breadth-first with its levels, depth-first with the class
// of every edge and the discovery and finish times, and the topological order of a directed
// graph or the directed cycle that rules it out. Neighbours are taken in increasing number
// (parallel edges to one neighbour in edge order); a directed graph is traversed along its
// arcs. Vertices and edges are numbers (from 1) of the graph; `NumbersGraph` and `WalkGraph`
// (core/walk.h) make the result graphs.

#include <cstdint>
#include <vector>

#include "core/model/graph.h"
#include "core/model/walk.h"

namespace uz {

/// Breadth-first traversal from the start.
struct TBfsResult {
  std::vector<int> order;                ///< vertices in the order they were reached
  std::vector<std::vector<int>> levels;  ///< levels[k]: the vertices k edges away, in order
  std::vector<int> level;                ///< index 1..n: the level, −1 when not reached
  std::vector<int> treeEdges;  ///< the edge that reached each vertex but the start, in `order`
};

/// The class of an edge in a depth-first traversal.
enum class EdgeClass : std::int8_t {
  kNone = 0,  ///< not examined: neither end reached (or an end that is not a vertex)
  kTree,      ///< reached a new vertex
  kBack,      ///< to an ancestor on the current path (a loop too)
  kForward,   ///< directed only: to a descendant reached before
  kCross,     ///< directed only: to a vertex already finished, not a descendant
};

/// Depth-first traversal from the start.
struct TDfsResult {
  std::vector<int> order;            ///< vertices in the order they were discovered
  std::vector<int> treeEdges;        ///< the edge that discovered each vertex but the start
  std::vector<EdgeClass> edgeClass;  ///< index 1..m: each edge's class
  /// Index 1..n: discovery and finish times on one clock running 1, 2, … 2k for k reached
  /// vertices; 0 for a vertex not reached.
  std::vector<int> discovery;
  std::vector<int> finish;
};

/// Both traversals from one start.
struct TTraversal {
  int start = 0;
  TBfsResult bfs;
  TDfsResult dfs;
  std::vector<int> unreached;  ///< vertices neither traversal reached, in increasing number
};

/// Breadth-first and depth-first traversals of g from vertex `start` (a number from 1) into
/// `out` (overwritten). An undirected edge gets its class when it is first examined, from
/// either end; the tree edge is not taken back as a back edge (a second edge between the same
/// two vertices is one). Returns false, `out` untouched, when `start` is not in 1..n (a graph
/// without vertices has no start). Iterative, O(n + m).
bool Traverse(const TGraph& g, int start, TTraversal& out);

/// What `TopologicalOrder` found.
enum class TopologicalStatus {
  kOrder,       ///< `order` holds every vertex
  kCycle,       ///< `cycle` shows a directed cycle; `order` is empty
  kUndirected,  ///< g is not directed: neither an order nor a cycle
};

/// The result of `TopologicalOrder`.
struct TTopological {
  TopologicalStatus status = TopologicalStatus::kUndirected;
  std::vector<int> order;
  /// A directed cycle starting and ending at its lowest-numbered vertex (a loop: one edge).
  TWalk cycle;
};

/// The topological order of a directed g: each time the lowest-numbered vertex none of whose
/// entering arcs is left (Kahn's method with a heap). When vertices are left over, each of
/// them has an entering arc from another one left over: the cycle is found by walking back
/// from the lowest-numbered of them along the lowest-numbered entering arc until a vertex
/// repeats. Edges with an end outside g are ignored. O((n + m) log n).
TTopological TopologicalOrder(const TGraph& g);

}  // namespace uz
