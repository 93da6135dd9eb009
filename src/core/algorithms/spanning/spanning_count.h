#pragma once
// The number of spanning trees by the matrix-tree theorem, exact: Kirchhoff's count, to check
// the enumeration against and to tell how long it will take.

#include <string>

#include "core/model/graph.h"
#include "core/search_control.h"

namespace uz {

/// Vertices of the largest biconnected block whose determinant is taken: beyond it the exact
/// count would take seconds and hundreds of megabytes (its numbers have thousands of digits).
inline constexpr int kSpanningCountBlockLimit = 500;

/// Kirchhoff's count and how the counting ended.
struct SpanningTreeCountResult {
  /// kComplete with `count` set, kStopped when `control` asked to stop, kLimit when a block has
  /// more than kSpanningCountBlockLimit vertices; `count` is empty unless complete.
  SearchEnd end = SearchEnd::kComplete;
  std::string count;  ///< decimal, for example "557568000"
};

/// The number of spanning trees of g: the number of sets of n − 1 edges that connect all
/// vertices, which is exactly how many trees `SearchOstovs` lists. Directions are ignored and
/// two opposite arcs count as two edges (each can be the tree's), as the enumeration takes them.
/// "0" for a graph without vertices or not connected, "1" for a single vertex. The count is the
/// product over the biconnected blocks of the determinant of each block's reduced Laplacian,
/// taken by fraction-free (Bareiss) elimination on exact integers: O(n + m) for the blocks and
/// O(r³) operations on numbers of O(r log r) digits for a block of r vertices. Asks `control`
/// for a stop after every pivot row.
SpanningTreeCountResult SpanningTreeCount(const TGraph& g, const SearchControl& control = {});

}  // namespace uz
