#pragma once
// Fundamental cycles and cuts with respect to the spanning forest that Prim's rule grows in
// every connected component (directions ignored).

#include "core/graph.h"
#include "core/search_control.h"

namespace uz {

/// Appends to `list` (slot 0 is made when the list is empty; nothing is removed) one graph
/// per fundamental cycle and returns their number, the cyclomatic number m − n + k.
/// Components in the order of `SearchComponents`; in each, the tree of `SearchMinOstov` on
/// the component, and for each chord in the component's edge order the cycle it closes in the
/// tree: the tree edges of the cycle in the tree's edge order, the chord last; vertices the
/// ends of those edges, `p1` then `p2`, each once. Caption empty, `service` 0, `Orgraph`
/// false; the list line of every cycle is `captions::kFundCycle`. Pumps messages once.
/// O(n + m log m + the size of the cycles), tree paths merged and vertices stamped.
int SearchFundCycles(const TGraph& g, const SearchControl& control, TArrG& list);
int SearchFundCycles(const TGraph& g, TArrG& list);

/// Appends to `list` (as `SearchFundCycles`) one graph per fundamental cut and returns their
/// number, n − k. For each tree edge t, in the tree's edge order per component: the edges of
/// the component (in its edge order) that join the two parts of the tree without t, t
/// included. A cut has edges and no vertices; caption empty, `service` 0; the list line is
/// `captions::kFundRazrez`. Pumps messages once. O(n + m log m + the size of the cuts):
/// every edge is appended to the cuts of the tree edges on its tree path.
int SearchFundRazrez(const TGraph& g, const SearchControl& control, TArrG& list);
int SearchFundRazrez(const TGraph& g, TArrG& list);

}  // namespace uz
