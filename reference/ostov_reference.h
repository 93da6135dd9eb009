#pragma once
// Reference method for the spanning trees, which the fast searches are tested against: every set of
// n − 1 edges in lexicographic order with a component search each, and Prim's rule over a frontier
// list scanned again and again.

#include <vector>

#include "core/model/graph.h"

namespace uz::reference {

/// Last selected position of 1..p, going down from p; 0 when none.
int LastSelected(const std::vector<bool>& selected, int p);
/// Advances a selection of k positions within 1..p to the next in lexicographic order;
/// 1 on success, −1 after the last selection.
int NextCombination(std::vector<bool>& selected, int k, int p);
/// Every spanning tree, testing all C(m, n − 1) edge sets.
void SearchOstovs(const TGraph& g, TArrG& list);
/// Prim's rule with the frontier rebuilt after every added edge; sets g.minOstov as the
/// system does. Captions number edges by their position in g.
PGraph SearchMinOstov(TGraph& g);

}  // namespace uz::reference
