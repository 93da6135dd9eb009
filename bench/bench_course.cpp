// The course's questions: traversals, distances, Euler and Hamilton. The linear ones and the
// single-source distances on random graphs of 10 000 vertices and 100 000 edges (with the
// numbered links each starts by building, and one row of a graph prepared before); the whole
// distance summary (every row) on 2 000 / 20 000 and 10 000 / 100 000; the Hamilton search on
// the dodecahedron, the Petersen graph, the Coxeter graph, the 6 × 6 grid and random graphs
// of 30 vertices.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_graphs.h"
#include "core/algorithms/distances/distances.h"
#include "core/algorithms/euler/euler.h"
#include "core/algorithms/hamilton/hamilton.h"
#include "core/algorithms/traversal/traversal.h"
#include "reference/route_random.h"

namespace uz {
namespace {

using PG = std::shared_ptr<TGraph>;

// `shape` with other flags and, for `negative`, every weight shifted down so that some are
// below 0 (directed only: an undirected negative edge is a negative cycle by itself).
PG Variant(const PG& shape, bool weighted, int shift = 0) {
  auto g = std::make_shared<TGraph>();
  g->assign(*shape);
  g->Vzves = weighted;
  if (shift) {
    for (int j = 1; j <= g->ECount(); ++j) {
      auto e = std::make_shared<TRC>(*g->E[j]);
      e->ves -= shift;
      g->E[j] = e;
    }
  }
  return g;
}

// A closed random walk of m steps over n vertices, each step a new edge (parallel edges
// allowed): every degree even, one component of edges.
PG ClosedWalk(int n, int m, std::uint32_t seed, bool directed) {
  std::mt19937 random(seed);
  auto g = std::make_shared<TGraph>();
  g->Orgraph = directed;
  for (int v = 1; v <= n; ++v) g->Create(v % 360, v / 360);
  std::vector<int> walk{1};
  // Visit every vertex first, so the walk crosses the whole graph.
  std::vector<int> order(static_cast<std::size_t>(n) - 1);
  for (int v = 2; v <= n; ++v) order[v - 2] = v;
  std::shuffle(order.begin(), order.end(), random);
  walk.insert(walk.end(), order.begin(), order.end());
  while (static_cast<int>(walk.size()) < m) {
    const int v = 1 + static_cast<int>(random() % n);
    if (v != walk.back()) walk.push_back(v);
  }
  if (walk.back() == 1) walk.pop_back();
  walk.push_back(1);
  for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
    auto e = std::make_shared<TRC>();
    e->p1 = g->V[walk[i]];
    e->p2 = g->V[walk[i + 1]];
    g->E.push_back(e);
  }
  return g;
}

PG FromArcs(int n, const std::vector<std::pair<int, int>>& edges) {
  auto g = std::make_shared<TGraph>();
  for (int v = 1; v <= n; ++v) g->Create(v % 360, v / 360);
  for (auto [a, b] : edges) g->Create(g->V[a], g->V[b]);
  return g;
}

PG Dodecahedron() {
  const int lcf[] = {10, 7, 4, -4, -7, 10, -4, 7, -7, 4};
  std::vector<std::pair<int, int>> e;
  for (int i = 0; i < 20; ++i) e.push_back({i + 1, (i + 1) % 20 + 1});
  for (int i = 0; i < 20; ++i) {
    const int j = ((i + lcf[i % 10]) % 20 + 20) % 20;
    if (i < j) e.push_back({i + 1, j + 1});
  }
  return FromArcs(20, e);
}

PG Coxeter() {
  std::vector<std::pair<int, int>> e;
  for (int i = 0; i < 7; ++i) {
    e.push_back({1 + i, 1 + (i + 1) % 7});
    e.push_back({8 + i, 8 + (i + 2) % 7});
    e.push_back({15 + i, 15 + (i + 3) % 7});
    for (int base : {1, 8, 15}) e.push_back({22 + i, base + i});
  }
  return FromArcs(28, e);
}

void Traversal(benchmark::State& state, PG g) {
  TTraversal t;
  for (auto _ : state) benchmark::DoNotOptimize(Traverse(*g, 1, t));
  state.counters["reached"] = static_cast<double>(t.bfs.order.size());
}

void Topological(benchmark::State& state, PG g) {
  for (auto _ : state) benchmark::DoNotOptimize(TopologicalOrder(*g).order.size());
}

void Euler(benchmark::State& state, PG g) {
  std::size_t length = 0;
  for (auto _ : state) length = FindEuler(*g).walk.edges.size();
  state.counters["edges"] = static_cast<double>(length);
}

// Preparing the graph (Johnson's potentials when a weight is negative) and one row.
void SingleSource(benchmark::State& state, PG g) {
  std::vector<std::int64_t> row;
  for (auto _ : state) {
    const TDistances d(*g);
    benchmark::DoNotOptimize(d.Row(1, row));
  }
}

// One row of a prepared graph: what a peer's query costs once its graph is built.
void Row(benchmark::State& state, PG g) {
  const TDistances d(*g);
  std::vector<std::int64_t> row;
  for (auto _ : state) benchmark::DoNotOptimize(d.Row(1, row));
}

// The numbered links every search starts from: ends by number, then the flat lists.
void Links(benchmark::State& state, PG g) {
  for (auto _ : state) {
    const EdgeEnds ends = NumberEdgeEnds(*g);
    benchmark::DoNotOptimize(
        NumberedLinks(*g, ends, LinkSide::kOut, LinkOrder::kByNeighbour).links.size());
  }
}

void Summary(benchmark::State& state, PG g) {
  TDistanceSummary s;
  for (auto _ : state) s = MeasureDistances(*g, SearchControl{});
  state.counters["diameter"] = s.diameter ? static_cast<double>(*s.diameter) : -1;
  state.counters["girth"] = s.girth ? *s.girth : -1;
}

void Hamilton(benchmark::State& state, PG g) {
  THamilton h;
  for (auto _ : state) h = FindHamilton(*g, SearchControl{});
  state.counters["cycle"] = !h.cycle.vertices.empty();
  state.counters["path"] = !h.path.vertices.empty();
}

const int registered = [] {
  for (bool directed : {false, true}) {
    const std::string kind = directed ? "Directed" : "Undirected";
    const PG weighted = bench::RandomWeighted(10000, 100000, 5, directed);
    const PG plain = Variant(weighted, false);
    const auto ms = [](benchmark::internal::Benchmark* b) {
      return b->Unit(benchmark::kMillisecond);
    };
    ms(benchmark::RegisterBenchmark(("Traverse/" + kind + "10000_100000").c_str(), Traversal,
                                    plain));
    if (directed)
      ms(benchmark::RegisterBenchmark("Topological/Directed10000_100000", Topological, plain));
    ms(benchmark::RegisterBenchmark(("Euler/" + kind + "Walk10000_100000").c_str(), Euler,
                                    ClosedWalk(10000, 100000, 11, directed)));
    ms(benchmark::RegisterBenchmark(("Euler/" + kind + "Random10000_100000").c_str(), Euler,
                                    plain));
    ms(benchmark::RegisterBenchmark(("Links/" + kind + "10000_100000").c_str(), Links, plain));
    ms(benchmark::RegisterBenchmark(("SingleSource/" + kind + "Unweighted10000_100000").c_str(),
                                    SingleSource, plain));
    ms(benchmark::RegisterBenchmark(("Row/" + kind + "Unweighted10000_100000").c_str(), Row,
                                    plain));
    ms(benchmark::RegisterBenchmark(("Row/" + kind + "Weighted10000_100000").c_str(), Row,
                                    weighted));
    ms(benchmark::RegisterBenchmark(("SingleSource/" + kind + "Weighted10000_100000").c_str(),
                                    SingleSource, weighted));
    if (directed)
      ms(benchmark::RegisterBenchmark("SingleSource/DirectedNegative10000_100000", SingleSource,
                                      Variant(weighted, true, 3)));
    const PG small = bench::RandomWeighted(2000, 20000, 6, directed);
    ms(benchmark::RegisterBenchmark(("Summary/" + kind + "Unweighted2000_20000").c_str(), Summary,
                                    Variant(small, false)));
    ms(benchmark::RegisterBenchmark(("Summary/" + kind + "Weighted2000_20000").c_str(), Summary,
                                    small));
    ms(benchmark::RegisterBenchmark(("Summary/" + kind + "Unweighted10000_100000").c_str(), Summary,
                                    plain))
        ->Iterations(1);
  }
  const auto ham = [](const std::string& name, PG g) {
    benchmark::RegisterBenchmark(("Hamilton/" + name).c_str(), Hamilton, g)
        ->Unit(benchmark::kMillisecond);
  };
  ham("Dodecahedron", Dodecahedron());
  ham("Petersen", CreatePetersen(StandardColors(), false, false));
  ham("Coxeter", Coxeter());
  ham("Grid6x6", std::make_shared<TGraph>(reference::GridGraph(6, 6)));
  for (int percent : {8, 10, 12, 15, 20, 30, 50})
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      reference::RandomGraphOptions o;
      o.vertices = 30;
      o.edgePercent = percent;
      ham("Random30_" + std::to_string(percent) + "%/" + std::to_string(seed),
          std::make_shared<TGraph>(reference::RandomGraph(seed, o)));
      o.directed = true;
      ham("RandomDirected30_" + std::to_string(percent) + "%/" + std::to_string(seed),
          std::make_shared<TGraph>(reference::RandomGraph(seed, o)));
    }
  return 0;
}();

}  // namespace
}  // namespace uz
