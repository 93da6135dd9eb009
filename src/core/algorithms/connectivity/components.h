#pragma once
// Connected components (directions ignored).
//
// The search works on the numbers of the analysed graph (an index form built once per call)
// and returns new graphs that hold the analysed graph's own vertex and edge handles.

#include <vector>

#include "core/model/graph.h"
#include "core/search_control.h"

namespace uz {

/// One connected component as numbers of the analysed graph: vertices in depth-first
/// preorder from the lowest-numbered one (neighbours in increasing number), edges in the
/// order the visit takes them (each edge once, when its `p1` end is visited).
struct ComponentNumbers {
  std::vector<int> vertices;
  std::vector<int> edges;
};

/// The connected components of g (directions ignored) as numbers, ordered by their
/// lowest-numbered vertex. Same orders as `SearchComponents`. O(n + m log m).
std::vector<ComponentNumbers> ComponentsByNumber(const TGraph& g);

/// The connected components of g (for a directed graph, of its underlying undirected
/// graph). `list` is reset to slot 0 empty and gets one graph per component from slot 1,
/// ordered by lowest-numbered vertex; vertices in depth-first preorder from that vertex,
/// neighbours in increasing number; an edge is taken when its `p1` end is visited, before the
/// visit descends; caption "Компонента связности <c>". Pumps messages once at the start.
/// O(n + m log m).
void SearchComponents(const TGraph& g, const SearchControl& control, TArrG& list);
void SearchComponents(const TGraph& g, TArrG& list);

}  // namespace uz
