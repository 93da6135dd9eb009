#pragma once
// Reference method for the graph model's duplicate tests, which the fast ones are tested
// against: linear scans in element order through GetE and Create(p1, p2), no sets of pairs.

#include <string>

#include "core/model/graph.h"

namespace uz::reference {

/// `CheckGraph` by the scan of j = 1 … i − 1 for every edge i, removing in place. O(m²).
void CheckGraph(TGraph& g);
/// The complement of G into `out`: `GetE` on G for every pair, `Create(p1, p2)` for the
/// missing ones. O(n² · m).
void Invert(const TGraph& G, TGraph& out);
/// Regularity by `DegV` (out-degree when directed), V[i] against V[1] in order. O(n · m).
bool Odnorod(const TGraph& g);
/// Completeness: `Odnorod` and deg(V[1]) = n − 1. O(n · m).
bool klika(const TGraph& g);
/// The graph-file reader with `Create(V[a], V[b])` refusing loops and duplicates; an edge
/// entry whose end is missing or outside 1 … n ends the reading as well. O(file + m²).
void ReadGraphFile(TGraph& g, const std::string& filename);

}  // namespace uz::reference
