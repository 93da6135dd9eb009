#pragma once
// Reference method for the components, strong components and blocks: the fast searches are
// tested against it. Adjacency matrices, one edge scan per adjacent pair, the block list by
// splitting copies at every cut vertex again and again.

#include "core/model/graph.h"

namespace uz::reference {

/// Connected components by a recursive visit over the adjacency matrix. O(n² · m).
void SearchComponents(const TGraph& g, TArrG& list);
/// Strongly connected components from the reachability matrix and its repeated rows. O(n³).
void SearchStrongComponents(const TGraph& g, TArrG& list);
/// Blocks by recursive splitting of copies at every cut vertex (exponential).
void SearchDvusvyaz(const TGraph& g, TArrG& list);
/// One step of the splitting: lists the blocks reached from h (copies of h's pieces), g
/// being the analysed graph whose numbers name the vertices.
void SplitDvusvyaz(const TGraph& g, const TGraph& h, TArrG& list);

}  // namespace uz::reference
