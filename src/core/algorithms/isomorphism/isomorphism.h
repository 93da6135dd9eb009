#pragma once
// Isomorphism of two graphs: a mapping of the vertices of one onto those of the other that
// carries every edge onto an edge (directed graphs along their arcs, loops and further edges
// between the same two vertices counted), or the first invariant that tells them apart, or a
// finished search that found no mapping.

#include <vector>

#include "core/model/graph.h"
#include "core/search_control.h"

namespace uz {

/// The invariants compared before the search, in the order they are compared: the first that
/// differs is reported.
enum class IsoInvariant {
  kNone,            ///< none differs (isomorphic, or told apart by the search)
  kDirected,        ///< one graph is directed, the other not
  kVertexCount,     ///< the numbers of vertices
  kEdgeCount,       ///< the numbers of edges
  kDegreeSequence,  ///< the sorted degrees (out- and in-degrees when directed; a loop counts 2)
  kComponents,      ///< the sorted sizes (vertices, edges) of the components (weak, directed)
  /// the classes of colour refinement: vertices coloured by degree, then repeatedly by their
  /// colour and the colours of their neighbours (out- and in-neighbours apart) until no class
  /// splits; the sizes of the classes of each colour after every round
  kColourRefinement,
};

/// What `FindIsomorphism` found.
struct TIsomorphism {
  bool isomorphic = false;
  /// When isomorphic: the vertex of the second graph for each vertex of the first (index 0
  /// unused); every edge a→b of the first has as many edges f(a)→f(b) in the second.
  std::vector<int> mapping;
  /// When not isomorphic by an invariant: that invariant; kNone otherwise.
  IsoInvariant invariant = IsoInvariant::kNone;
  /// kComplete: the answer is final (with `isomorphic` false and `invariant` kNone the search
  /// finished without a mapping); kStopped: the caller asked to stop, nothing is known.
  SearchEnd end = SearchEnd::kComplete;
};

/// Whether g and h are isomorphic. Compares the invariants of `IsoInvariant` in order, then
/// searches: vertices of g in breadth-first order from a vertex of the smallest refinement
/// class (the lowest), each tried on the vertices of h of its class, next to the image of the
/// vertex it was reached from, in increasing number; a candidate is kept when its edges to the
/// vertices mapped so far agree in number and direction. Edges with an end outside their graph
/// are left out. Invariants O((n + m) log n) per refinement round (at most n rounds); the
/// search exponential at worst, O(n + m) steps when refinement tells every vertex apart (as
/// for most random graphs). Paced by `SearchPacer`: stops at once on request.
TIsomorphism FindIsomorphism(const TGraph& g, const TGraph& h, const SearchControl& control);

}  // namespace uz
