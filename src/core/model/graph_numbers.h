#pragma once
// The analysed graph by numbers: the ends of its edges as vertex numbers, and graphs made of
// its vertices and edges named by number.

#include <string>
#include <vector>

#include "core/model/graph.h"

namespace uz {

/// The ends of every edge of g as vertex numbers of g (0 for an end that is not a vertex of
/// g; a handle held twice in V is numbered by its first slot, as `Num` does). Index 0 is
/// unused. O(n + m).
struct EdgeEnds {
  std::vector<int> p1;
  std::vector<int> p2;
};
EdgeEnds NumberEdgeEnds(const TGraph& g);

/// A graph holding g's vertices `vertices` and edges `edges` (numbers of g, in the order
/// given) with caption `comment`, drawn with g's settings; `Orgraph` and `Vzves` false.
/// O(size).
PGraph NumbersToGraph(const TGraph& g, const std::vector<int>& vertices,
                      const std::vector<int>& edges, std::string comment);

}  // namespace uz
