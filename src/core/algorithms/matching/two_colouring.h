#pragma once
// Two-colourings: whether a graph's vertices split into two sides with no edge inside either,
// with the sides, or else an odd cycle, which proves that no such split exists.

#include <array>
#include <vector>

#include "core/model/graph.h"
#include "core/model/walk.h"

namespace uz {

/// What `TwoColour` found. Directions are ignored: a directed graph is two-coloured as the
/// graph of its edges taken both ways.
struct TTwoColouring {
  bool bipartite = true;
  /// When bipartite: the two sides in increasing vertex number. In every component the lowest
  /// vertex is on side 0, and a vertex is on the side of its distance from that vertex's
  /// parity. Empty when not bipartite.
  std::array<std::vector<int>, 2> sides;
  /// When not bipartite: an odd cycle (see `TWalk`; a loop is a cycle of one edge), from the
  /// vertex where the two branches of the breadth-first tree meet; the edges as stored, so in
  /// a directed graph it may run against an arc. Empty when bipartite.
  TWalk oddCycle;
};

/// Two-colours g by breadth-first search from each lowest unreached vertex, neighbours in edge
/// order; the first edge found inside one side (in that order) closes the odd cycle through
/// the tree. An edge with an end that is not a vertex of g is left out. O(n + m).
TTwoColouring TwoColour(const TGraph& g);

/// The two-colouring of the graph whose links are `links` (see `NumberedLinks`, side kBoth),
/// for callers that hold them already. O(n + m).
TTwoColouring TwoColour(const TLinks& links, int vertexCount);

}  // namespace uz
