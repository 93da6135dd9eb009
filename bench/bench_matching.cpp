// Two-colourings and matchings on random graphs of 10 000 vertices and 100 000 edges (connected,
// weights 1 … 20; one of them bipartite, its edges joining odd to even vertices); isomorphism of
// a 1 000-vertex random graph with itself renumbered and with a graph of the same degrees, and
// of the prism over a 500-gon with the Möbius ladder of 1 000 vertices; the exact chromatic
// number of random graphs of 50 vertices and density 0.5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench_graphs.h"
#include "core/algorithms/coloring/chromatic.h"
#include "core/algorithms/isomorphism/isomorphism.h"
#include "core/algorithms/matching/matching.h"
#include "core/algorithms/matching/two_colouring.h"
#include "reference/route_random.h"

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

// g's vertices renumbered at random (`swaps` 0), or g after `swaps` random exchanges of the ends
// of two edges (a–b, c–d to a–d, c–b, never making a loop or a second edge between a pair),
// which keep every degree.
PG Reshaped(const PG& g, std::uint32_t seed, int swaps) {
  std::mt19937 random(seed);
  const int n = g->VCount();
  std::vector<std::pair<int, int>> edges;
  std::set<std::pair<int, int>> joined;
  for (int j = 1; j <= g->ECount(); ++j) {
    const int a = g->Num(g->E[j]->p1), b = g->Num(g->E[j]->p2);
    edges.push_back({a, b});
    joined.insert({std::min(a, b), std::max(a, b)});
  }
  for (int s = 0; s < swaps;) {
    auto& x = edges[random() % edges.size()];
    auto& y = edges[random() % edges.size()];
    const auto key = [](int a, int b) { return std::pair{std::min(a, b), std::max(a, b)}; };
    if (x.first == y.second || y.first == x.second || joined.count(key(x.first, y.second)) ||
        joined.count(key(y.first, x.second)))
      continue;
    joined.erase(key(x.first, x.second));
    joined.erase(key(y.first, y.second));
    std::swap(x.second, y.second);
    joined.insert(key(x.first, x.second));
    joined.insert(key(y.first, y.second));
    ++s;
  }
  std::vector<int> p(static_cast<std::size_t>(n) + 1);
  for (int v = 0; v <= n; ++v) p[v] = v;
  if (swaps == 0) std::shuffle(p.begin() + 1, p.end(), random);
  auto h = std::make_shared<TGraph>();
  for (int v = 1; v <= n; ++v) h->Create(v % 360, v / 360);
  for (auto [a, b] : edges) {
    auto e = std::make_shared<TRC>();
    e->p1 = h->V[p[a]];
    e->p2 = h->V[p[b]];
    h->E.push_back(e);
  }
  return h;
}

void Isomorphism(benchmark::State& state, PG g, PG h) {
  TIsomorphism r;
  for (auto _ : state) r = FindIsomorphism(*g, *h, SearchControl{});
  state.counters["isomorphic"] = r.isomorphic;
  state.counters["invariant"] = static_cast<double>(r.invariant);
}

void Chromatic(benchmark::State& state, PG g) {
  TChromatic r;
  for (auto _ : state) r = FindChromaticNumber(*g, SearchControl{});
  state.counters["value"] = r.value;
  state.counters["clique"] = static_cast<double>(r.clique.size());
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
  for (int m : {3000, 10000}) {
    const PG g = bench::RandomWeighted(1000, m, 3, false);
    const std::string size = "1000_" + std::to_string(m);
    ms(benchmark::RegisterBenchmark(("Isomorphism/Renumbered" + size).c_str(), Isomorphism, g,
                                    Reshaped(g, 4, 0)));
    ms(benchmark::RegisterBenchmark(("Isomorphism/SameDegrees" + size).c_str(), Isomorphism, g,
                                    Reshaped(g, 4, 10)));
  }
  // Cubic, connected and alike everywhere but for the twist: the search has to tell them apart.
  {
    const int k = 500;
    auto prism = std::make_shared<TGraph>(), ladder = std::make_shared<TGraph>();
    for (int v = 1; v <= 2 * k; ++v) {
      prism->Create(v % 360, v / 360);
      ladder->Create(v % 360, v / 360);
    }
    for (int i = 1; i <= k; ++i) {
      prism->Create(prism->V[i], prism->V[i % k + 1]);
      prism->Create(prism->V[k + i], prism->V[k + i % k + 1]);
      prism->Create(prism->V[i], prism->V[k + i]);
      ladder->Create(ladder->V[i], ladder->V[i + k]);
    }
    for (int i = 1; i <= 2 * k; ++i) ladder->Create(ladder->V[i], ladder->V[i % (2 * k) + 1]);
    ms(benchmark::RegisterBenchmark("Isomorphism/PrismAgainstMoebiusLadder1000", Isomorphism, prism,
                                    ladder))
        ->Iterations(1);
  }
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    reference::RandomGraphOptions o;
    o.vertices = 50;
    o.edgePercent = 50;
    ms(benchmark::RegisterBenchmark(("Chromatic/Random50_50%/" + std::to_string(seed)).c_str(),
                                    Chromatic,
                                    std::make_shared<TGraph>(reference::RandomGraph(seed, o))));
  }
  return 0;
}();

}  // namespace
}  // namespace uz
