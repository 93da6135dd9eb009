#pragma once
// The graphs the connectivity, spanning-tree and fundamental-set benchmarks run on: the
// templates, K7, K8, the 4 × 4 grid and sparse connected random graphs of 10, 15 and 20
// vertices (the first seed from n on whose graph is connected), built once per program.

#include <memory>
#include <string>
#include <vector>

#include "core/connectivity.h"
#include "core/graph.h"
#include "literal/route_random.h"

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
    literal::RandomGraphOptions options;
    options.vertices = n;
    options.edgePercent = percent;
    options.weighted = true;
    auto g = std::make_shared<TGraph>(literal::RandomGraph(seed, options));
    if (ComponentsByNumber(*g).size() == 1) return g;
  }
}

inline std::vector<BenchGraph> StandardGraphs() {
  std::vector<BenchGraph> g;
  for (int n = 3; n <= 8; ++n) g.push_back({"K" + std::to_string(n), Complete(n)});
  g.push_back({"K33", CreateKlika33(StandardColors(), false, false)});
  g.push_back({"Petersen", CreatePetersen(StandardColors(), false, false)});
  g.push_back({"Grid4x4", std::make_shared<TGraph>(literal::GridGraph(4, 4))});
  g.push_back({"Random10", ConnectedRandom(10, 25)});
  g.push_back({"Random15", ConnectedRandom(15, 18)});
  g.push_back({"Random20", ConnectedRandom(20, 14)});
  return g;
}

}  // namespace uz::bench
