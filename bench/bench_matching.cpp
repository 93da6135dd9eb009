// Two-colourings and matchings on random graphs of 10 000 vertices and 100 000 edges (connected,
// weights 1 … 20; one of them bipartite, its edges joining odd to even vertices), isomorphism of
// two 1 000-vertex random graphs with the same degree sequence, and the exact chromatic number
// of random graphs of 50 vertices and density 0.5.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench_graphs.h"
#include "core/algorithms/matching/matching.h"
#include "core/algorithms/matching/two_colouring.h"

namespace uz {
namespace {

using PG = std::shared_ptr<TGraph>;

// n vertices, m distinct edges each from an odd to an even vertex, weights 1 … 20.
PG RandomBipartite(int n, int m, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::set<std::pair<int, int>> joined;
  auto g = std::make_shared<TGraph>();
  g->Vzves = true;
  for (int v = 1; v <= n; ++v) g->Create(v % 360, v / 360);
  while (g->ECount() < m) {
    const int a = 1 + 2 * static_cast<int>(random() % (n / 2));
    const int b = 2 + 2 * static_cast<int>(random() % (n / 2));
    if (!joined.insert({a, b}).second) continue;
    auto e = std::make_shared<TRC>();
    e->p1 = g->V[a];
    e->p2 = g->V[b];
    e->ves = 1 + static_cast<std::int32_t>(random() % 20);
    g->E.push_back(e);
  }
  return g;
}

void TwoColouring(benchmark::State& state, PG g) {
  bool bipartite = false;
  for (auto _ : state) bipartite = TwoColour(*g).bipartite;
  state.counters["bipartite"] = bipartite;
}

// The two-colouring of a graph whose numbered links are made before: what a peer's test costs
// once its graph is built.
void TwoColouringPrepared(benchmark::State& state, PG g) {
  const TLinks links = NumberedLinks(*g, NumberEdgeEnds(*g), LinkSide::kBoth, LinkOrder::kByEdge);
  bool bipartite = false;
  for (auto _ : state) bipartite = TwoColour(links, g->VCount()).bipartite;
  state.counters["bipartite"] = bipartite;
}

void Cardinality(benchmark::State& state, PG g) {
  int size = 0;
  for (auto _ : state) size = MaximumMatching(*g).Size();
  state.counters["size"] = size;
}

// The matching of a graph whose numbered links are made before, as igraph's is timed.
void CardinalityPrepared(benchmark::State& state, PG g) {
  const TLinks links = NumberedLinks(*g, NumberEdgeEnds(*g), LinkSide::kBoth, LinkOrder::kByEdge);
  int size = 0;
  for (auto _ : state) size = MaximumMatching(links, g->VCount()).Size();
  state.counters["size"] = size;
}

void Weight(benchmark::State& state, PG g) {
  std::int64_t weight = 0;
  for (auto _ : state) weight = MaximumWeightMatching(*g).weight;
  state.counters["weight"] = static_cast<double>(weight);
}

const int registered = [] {
  const auto ms = [](benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond);
  };
  const PG general = bench::RandomWeighted(10000, 100000, 5, false);
  const PG bipartite = RandomBipartite(10000, 100000, 7);
  for (const auto& [name, g] :
       {std::pair{"Random10000_100000", general}, std::pair{"Bipartite10000_100000", bipartite}}) {
    ms(benchmark::RegisterBenchmark((std::string("TwoColour/") + name).c_str(), TwoColouring, g));
    ms(benchmark::RegisterBenchmark((std::string("TwoColourPrepared/") + name).c_str(),
                                    TwoColouringPrepared, g));
    ms(benchmark::RegisterBenchmark((std::string("Matching/") + name).c_str(), Cardinality, g));
    ms(benchmark::RegisterBenchmark((std::string("MatchingPrepared/") + name).c_str(),
                                    CardinalityPrepared, g));
    ms(benchmark::RegisterBenchmark((std::string("WeightMatching/") + name).c_str(), Weight, g));
  }
  return 0;
}();

}  // namespace
}  // namespace uz
