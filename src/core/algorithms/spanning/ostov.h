#pragma once
// Spanning trees: the enumeration of all of them and the minimal one grown by Prim's rule.
// Edge directions are ignored throughout.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/model/graph.h"
#include "core/report/result_store.h"
#include "core/search_control.h"

namespace uz {

/// Bytes of tree numbers one enumeration keeps at most (the store's own growth may briefly
/// need twice as much): on large graphs it stops with kLimit before `control.resultLimit`
/// once its trees would need more. 1 000 000 trees fit up to 30 vertices, 2 000 000 up to 13.
inline constexpr std::size_t kOstovStoreBudget = std::size_t{256} << 20;

/// Every spanning tree of g, in lexicographic order of their sets of edge numbers, stored
/// compactly in `list` (cleared first): vertices 1..n, the n − 1 edge numbers increasing,
/// the sum of their `ves` in `service` (its low 32 bits) and tag (the rest; `OstovWeight`
/// gives it whole), caption " e<j>" for each edge (empty for the tree of a single vertex);
/// materialized trees have `Orgraph` and `Vzves` false. Nothing when g has
/// no vertex, fewer than n − 1 edges or is not connected. A backtracking search over the
/// edges in number order that drops a branch as soon as an edge would close a cycle or the
/// edges left can no longer connect the tree, so every branch ends in a tree: O(T · m ·
/// (n + m)) for T trees instead of C(m, n − 1) tests. Paced by `SearchPacer`, a step per
/// node of the search. Returns (and sets `list.end`) kComplete, kStopped on a
/// stop request (the list keeps the trees found), or kLimit when a tree beyond
/// `control.resultLimit` (or beyond what kOstovStoreBudget holds) exists; the list keeps the
/// trees before it.
SearchEnd SearchOstovs(const TGraph& g, const SearchControl& control, TResultStore& list);

/// Prim's rule on an index form: vertices 1..n, edge k (from 0) joins ends[k] and weighs
/// ves[k]; the position of an edge is its place in the frontier's tie order.
struct PrimTree {
  std::vector<int> vertices;  ///< in the order the tree reached them, vertex 1 first
  std::vector<int> edges;     ///< positions of the tree edges, in the order they were added
  std::int64_t weight = 0;    ///< sum of the tree edges' weights
  bool spanning = false;      ///< true when the tree reached all n vertices
};
/// The tree grown from vertex 1 by always adding the lightest edge with exactly one end in
/// the tree; among equal weights the edge that entered the frontier first, edges entering
/// together in position order. Loops and ends outside 1..n are never taken. Nothing when
/// n < 1. O((n + m) log m).
PrimTree MinOstovPrim(int n, std::span<const std::pair<int, int>> ends,
                      std::span<const std::int32_t> ves);

/// The minimal spanning tree of g grown from vertex 1 by Prim's rule over g's edge order
/// (compares `ves` whatever `Vzves` is). Releases g's previous `minOstov`; sets `minOstov` to
/// the tree when it reaches every vertex (nil otherwise: the tree of vertex 1's component is
/// still returned; an empty graph for a graph without vertices). The tree: vertices in the
/// order reached, edges in the order added, `service` = the low 32 bits of the total weight
/// (`TreeWeight` gives it whole), caption " e<j>" for each
/// edge in that order, "Остов" for a spanning tree without edges; `Orgraph`, `Vzves` false.
/// The caption names each edge by its number in `numbering` (an edge `numbering` lacks by its
/// number in g), so that the tree of a component reads as the working graph numbers it.
/// O((n + m) log m), plus O(m) for the numbering.
PGraph SearchMinOstov(TGraph& g, const TGraph& numbering);
/// The tree `SearchMinOstov` returns, without touching g's `minOstov`. Same order, caption and
/// cost.
PGraph MinimalSpanningTree(const TGraph& g, const TGraph& numbering);
/// `SearchMinOstov` with the caption numbered as in g itself.
PGraph SearchMinOstov(TGraph& g);

/// The weight of tree i (from 0) of a list `SearchOstovs` filled: the sum of its edges' `ves`
/// in 64 bits. O(kStoreStride + size of the tree).
std::int64_t OstovWeight(const TResultStore& trees, std::size_t i);
/// The sum of the `ves` of t's edges in 64 bits: the weight of a tree `SearchMinOstov` or
/// `MinimalSpanningTree` made. O(m).
std::int64_t TreeWeight(const TGraph& t);

}  // namespace uz
