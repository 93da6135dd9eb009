#pragma once
// Internals of the block search (blocks.h) shared by its two cases: the depth-first pass that
// finds the blocks, and the splitting on the block tree of a connected undirected graph.

#include <vector>

#include "core/model/graph.h"
#include "core/model/graph_numbers.h"
#include "core/search_control.h"

namespace uz {

/// The blocks of the part of a graph reachable from `root` (Hopcroft–Tarjan, explicit stacks so
/// that long paths cannot exhaust the call stack). `nbr` holds the neighbours of every vertex
/// 0 … size − 1 (no loops). Every block lists its vertices as they leave the stack, then the
/// vertex it hangs from; `poppedIn` is the block a vertex left the stack in (−1 for the root),
/// `index` the preorder number from 1 (0: not reached). O(n + m).
struct BlockPass {
  std::vector<std::vector<int>> members;
  std::vector<int> poppedIn;
  std::vector<int> index;
  int reached = 0;
};
BlockPass FindBlockPass(const std::vector<std::vector<int>>& nbr, int root);

/// Appends to `list` the blocks of g in the order of the splitting at every cut vertex, split
/// only at the first cut vertex of each piece: for a connected undirected g without loops and
/// without a second edge in the same stored direction; `ends` its edge ends, `nbr` the
/// neighbours of every vertex 1 … n in increasing number, each once. Time as `SearchDvusvyaz`
/// says for such graphs.
void SplitOnBlockTree(const TGraph& g, const EdgeEnds& ends,
                      const std::vector<std::vector<int>>& nbr, const SearchControl& control,
                      TArrG& list);

}  // namespace uz
