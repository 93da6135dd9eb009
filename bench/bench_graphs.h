#pragma once
// The graphs the connectivity, spanning-tree and fundamental-set benchmarks run on: the
// templates, K7, K8, the 4 × 4 grid and sparse connected random graphs of 10, 15 and 20
// vertices (the first seed from n on whose graph is connected), built once per program.

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/algorithms/connectivity/components.h"
#include "core/model/graph.h"
#include "reference/route_random.h"

namespace uz::bench {

struct BenchGraph {
  std::string name;
  std::shared_ptr<TGraph> graph;
};

inline std::shared_ptr<TGraph> Complete(int n) {
  auto g = std::make_shared<TGraph>();
  g->Create(n);
  return g;
}

/// A connected random graph of n vertices with about `percent` % of the pairs joined.
inline std::shared_ptr<TGraph> ConnectedRandom(int n, int percent) {
  for (std::uint32_t seed = static_cast<std::uint32_t>(n);; ++seed) {
    reference::RandomGraphOptions options;
    options.vertices = n;
    options.edgePercent = percent;
    options.weighted = true;
    auto g = std::make_shared<TGraph>(reference::RandomGraph(seed, options));
    if (ComponentsByNumber(*g).size() == 1) return g;
  }
}

/// A connected random weighted graph: a random tree (each vertex joined to an earlier one),
/// then further distinct pairs up to m edges, in shuffled order with random directions and
/// weights 1 … 20.
inline std::shared_ptr<TGraph> RandomWeighted(int n, int m, std::uint32_t seed, bool directed) {
  std::mt19937 random(seed);
  std::set<std::pair<int, int>> joined;
  std::vector<std::pair<int, int>> edges;
  auto join = [&](int a, int b) {
    if (a != b && joined.insert({std::min(a, b), std::max(a, b)}).second) edges.push_back({a, b});
  };
  for (int v = 2; v <= n; ++v) join(v, 1 + static_cast<int>(random() % (v - 1)));
  while (static_cast<int>(edges.size()) < m)
    join(1 + static_cast<int>(random() % n), 1 + static_cast<int>(random() % n));
  std::shuffle(edges.begin(), edges.end(), random);
  auto g = std::make_shared<TGraph>();
  g->Vzves = true;
  g->Orgraph = directed;
  for (int v = 1; v <= n; ++v) g->Create(v % 360, v / 360);
  for (auto [a, b] : edges) {
    if (random() % 2) std::swap(a, b);
    auto e = std::make_shared<TRC>();
    e->p1 = g->V[a];
    e->p2 = g->V[b];
    e->ves = 1 + static_cast<std::int32_t>(random() % 20);
    g->E.push_back(e);
  }
  return g;
}

inline std::vector<BenchGraph> StandardGraphs() {
  std::vector<BenchGraph> g;
  for (int n = 3; n <= 8; ++n) g.push_back({"K" + std::to_string(n), Complete(n)});
  g.push_back({"K33", CreateKlika33(StandardColors(), false, false)});
  g.push_back({"Petersen", CreatePetersen(StandardColors(), false, false)});
  g.push_back({"Grid4x4", std::make_shared<TGraph>(reference::GridGraph(4, 4))});
  g.push_back({"Random10", ConnectedRandom(10, 25)});
  g.push_back({"Random15", ConnectedRandom(15, 18)});
  g.push_back({"Random20", ConnectedRandom(20, 14)});
  return g;
}

}  // namespace uz::bench
