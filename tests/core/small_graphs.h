#pragma once
// Small graphs written as edge lists, for the tests of the graph-theoretic verdicts and counts.

#include <utility>
#include <vector>

#include "core/graph.h"

namespace uz::testing_graphs {

using Pairs = std::vector<std::pair<int, int>>;

/// A graph of n vertices on a diagonal and the given edges (vertex numbers from 1), directed
/// when asked.
inline TGraph Make(int n, const Pairs& edges, bool directed = false) {
  TGraph g;
  g.Orgraph = directed;
  for (int i = 1; i <= n; ++i) g.Create(20 * i, 20 * i);
  for (auto [a, b] : edges) g.Create(g.V[a], g.V[b]);
  return g;
}

/// The edges of the complete graph on n vertices, in lexicographic order.
inline Pairs Complete(int n) {
  Pairs e;
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b) e.emplace_back(a, b);
  return e;
}

}  // namespace uz::testing_graphs
