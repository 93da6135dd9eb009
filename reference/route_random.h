#pragma once
// Random graphs with a fixed seed for the route, shortest-path and flow tests and benchmarks.
// The edges come in shuffled order, so edge order and vertex order differ.

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "core/model/graph.h"

namespace uz::reference {

struct RandomGraphOptions {
  int vertices = 6;
  int edgePercent = 40;  ///< chance of each pair (each ordered pair when directed)
  bool directed = false;
  bool weighted = false;
  bool web = false;
  std::int32_t minWeight = 0;  ///< `ves` drawn uniformly from [minWeight, maxWeight]
  std::int32_t maxWeight = 9;
};

/// A graph of `options.vertices` vertices; the same seed gives the same graph.
inline TGraph RandomGraph(std::uint32_t seed, const RandomGraphOptions& options) {
  std::mt19937 random(seed);
  // Own reductions instead of the distributions, whose results differ between libraries.
  auto below = [&](std::uint64_t bound) { return bound ? random() % bound : 0; };
  TGraph g;
  g.Orgraph = options.directed;
  g.Vzves = options.weighted;
  g.Web = options.web;
  for (int i = 1; i <= options.vertices; ++i) g.Create(10 * i, 10 * (i % 7));
  std::vector<std::pair<int, int>> pairs;
  for (int a = 1; a <= options.vertices; ++a)
    for (int b = 1; b <= options.vertices; ++b)
      if (a != b && (options.directed || a < b) &&
          static_cast<int>(below(100)) < options.edgePercent)
        pairs.emplace_back(a, b);
  for (std::size_t i = pairs.size(); i > 1; --i) std::swap(pairs[i - 1], pairs[below(i)]);
  const std::uint64_t span =
      static_cast<std::uint64_t>(std::int64_t{options.maxWeight} - options.minWeight) + 1;
  for (auto [a, b] : pairs) {
    // An undirected edge is stored either way round.
    if (!options.directed && below(2)) std::swap(a, b);
    TR e = g.Create(g.V[a], g.V[b]);
    e->ves = static_cast<std::int32_t>(options.minWeight + static_cast<std::int64_t>(below(span)));
  }
  return g;
}

/// The complete graph K_n with edges in the order (1,2), (1,3), …, (2,3), … .
inline TGraph CompleteGraph(int n) {
  TGraph g;
  for (int i = 1; i <= n; ++i) g.Create(10 * i, 10 * i);
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b) g.Create(g.V[a], g.V[b]);
  return g;
}

/// The rows × cols grid, vertices row by row, edges right then down from each vertex.
inline TGraph GridGraph(int rows, int cols) {
  TGraph g;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) g.Create(20 * c, 20 * r);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int v = r * cols + c + 1;
      if (c + 1 < cols) g.Create(g.V[v], g.V[v + 1]);
      if (r + 1 < rows) g.Create(g.V[v], g.V[v + cols]);
    }
  return g;
}

}  // namespace uz::reference
