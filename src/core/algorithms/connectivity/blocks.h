#pragma once
// Biconnected components (blocks).
//
// The search works on the numbers of the analysed graph (an index form built once per call)
// and returns new graphs that hold the analysed graph's own vertex and edge handles.

#include "core/model/graph.h"
#include "core/search_control.h"

namespace uz {

/// The biconnected components (blocks) of g, in the order in which the recursive splitting
/// at every cut vertex first reaches them, each block once; caption " v<i>" for each of its
/// vertices in increasing number (" v1 v2 v3"), `service` 0. A graph without a cut vertex is
/// one block that keeps g's `Orgraph` and `Vzves` (an empty graph: one block without vertices
/// and with an empty caption); blocks found by splitting have both false. A block is a copy of
/// the piece that first reached it: the piece's component in its visit order with the cut
/// vertex last; the component's edges in visit order, then the cut vertex's first edge to
/// each of those vertices in that order. Meant for connected undirected graphs, and
/// gives the splitting's list for any graph. Pumps messages at the start, then is paced by
/// `SearchPacer`, a long step per piece or block it visits; it runs to its end whatever the
/// pacer's stop answer.
///
/// A connected undirected graph without loops and without a second edge in the same stored
/// direction (every graph the window splits) is split only at the first cut vertex of each
/// piece, on its block tree (one depth-first pass, explicit stacks), revisiting a block only
/// when a piece is split at one of its vertices; a block whose visit runs along one path
/// (any cycle) is turned by one vertex instead. Linear for chains of small blocks, for
/// graphs with few cut vertices per block and for cycles holding any number of cut vertices
/// (a cycle of 10 000 with a leaf on every vertex: about 0.15 s); otherwise the sum over the
/// blocks of their size times (1 + their cut vertices) (a random block of 7 000 vertices and
/// 97 000 edges holding 2 400 cut vertices: about 8 s). Any other graph is split at every
/// cut vertex of the pieces that still hold an unlisted block: about O(b · n² · (n + m)) for
/// b blocks, also with an explicit stack.
void SearchDvusvyaz(const TGraph& g, const SearchControl& control, TArrG& list);
void SearchDvusvyaz(const TGraph& g, TArrG& list);

}  // namespace uz
