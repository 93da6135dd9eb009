#pragma once
// Reference method for the fundamental cycles and cuts, which the fast method is tested
// against: a spanning-tree enumeration of the
// tree with each chord, and a minimal-tree connectivity test for every edge against every
// tree edge.

#include "core/model/graph.h"

namespace uz::reference {

/// Appends the fundamental cycles to `list` (slot 0 made when empty); returns their number.
int SearchFundCycles(const TGraph& g, TArrG& list);
/// Appends the fundamental cuts to `list` (slot 0 made when empty); returns their number.
int SearchFundRazrez(const TGraph& g, TArrG& list);

}  // namespace uz::reference
