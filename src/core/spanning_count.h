#pragma once
// The number of spanning trees by the matrix-tree theorem, exact: Kirchhoff's count, to check
// the enumeration against and to tell how long it will take.

#include <optional>
#include <string>

#include "core/graph.h"
#include "core/search_control.h"

namespace uz {

/// The number of spanning trees of g, in decimal: the number of sets of n − 1 edges that
/// connect all vertices, which is exactly how many trees `SearchOstovs` lists. Directions are
/// ignored and two opposite arcs count as two edges (each can be the tree's), as the enumeration
/// takes them. "0" for a graph without vertices or not connected, "1" for a single vertex.
/// Leaves are stripped first (they do not change the count); then the determinant of the
/// reduced Laplacian of what is left, by fraction-free (Bareiss) elimination on exact integers:
/// O(r³) operations on numbers of O(r log r) digits for r vertices left. Asks `control` for a stop
/// after every pivot row and returns nullopt when told to stop.
std::optional<std::string> SpanningTreeCount(const TGraph& g, const SearchControl& control = {});

}  // namespace uz
