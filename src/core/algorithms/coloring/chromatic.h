#pragma once
// The exact chromatic number: an optimal colouring, and a clique that proves no fewer colours
// will do where one that large is found. Beside the greedy colouring (coloring.h), which it
// leaves as it is.

#include <vector>

#include "core/model/graph.h"
#include "core/search_control.h"

namespace uz {

/// What `FindChromaticNumber` found. Directions and loops are ignored (a vertex
/// is not its own neighbour here).
struct TChromatic {
  /// The colours of the best colouring found: the chromatic number when `end` is kComplete,
  /// an upper bound on it when stopped. 0 for a graph without vertices.
  int value = 0;
  /// The colour (1 … value) of each vertex; index 0 unused. Adjacent vertices differ. Colours
  /// are numbered in the order the search gave them: the clique's vertices get 1, 2, … first.
  std::vector<int> colouring;
  /// A clique (vertices in increasing number, pairwise adjacent): its size is a lower bound.
  /// When it has `value` vertices it proves the colouring optimal without the search.
  std::vector<int> clique;
  /// kComplete: `value` is the chromatic number (the search finished or the clique met it);
  /// kStopped: the caller asked to stop (the best colouring so far is kept).
  SearchEnd end = SearchEnd::kComplete;
};

/// The chromatic number of g by DSATUR branch and bound. First a clique, greedily from every
/// vertex (each step adding the candidate with the most neighbours among the candidates), and a
/// greedy DSATUR colouring as the first upper bound. The search then colours the clique
/// 1 … k and repeatedly takes the uncoloured vertex seeing the most colours (on a tie the
/// one of most neighbours, then the lowest), trying each colour it does not see and at most one
/// new one; a branch ends once it would need as many colours as the best colouring found. It
/// ends when it proves the best colouring optimal or meets the clique. Exponential at worst
/// (random graphs of 50 vertices and density 0.5: some milliseconds to a second); O(n) per
/// step, O(n²/64 + n·colours) memory. Paced by `SearchPacer`: stops at once on request.
TChromatic FindChromaticNumber(const TGraph& g, const SearchControl& control);

}  // namespace uz
