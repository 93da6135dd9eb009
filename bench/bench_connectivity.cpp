// Components, strong components and blocks: the searches on vertex numbers against the
// step-by-step methods on the same graphs in the same run. The strong components run on the
// same graphs marked directed. The paths show what the repeated splitting costs: the reference
// block search on the path of 20 vertices is left out (it splits the same pieces again and
// again, far beyond 30 s; the path of 12 already takes 0.2 s). The long chains of blocks
// (paths, triangles in a row, a caterpillar) and the connected random graphs of 10 000
// vertices with 10 000 and 100 000 edges time the fast block search alone, as do the blocks
// holding many cut vertices: cycles of 4 000, 5 000 and 10 000 vertices with a leaf on every
// vertex, random graphs of 2 000 / 10 000 and 10 000 / 100 000 of which 30 % of the
// vertices are leaves hung on the rest, and sparse random graphs of 10 000 vertices with
// 11 000 to 15 000 edges (one large block and trees hung on thousands of its vertices).
#include <benchmark/benchmark.h>

#include <random>
#include <set>

#include "bench_graphs.h"
#include "core/algorithms/connectivity/blocks.h"
#include "core/algorithms/connectivity/components.h"
#include "core/algorithms/connectivity/strong_components.h"
#include "reference/connectivity_reference.h"

namespace {

using namespace uz;

template <void (*Search)(const TGraph&, TArrG&)>
void Run(benchmark::State& state, std::shared_ptr<TGraph> g) {
  TArrG list;
  for (auto _ : state) {
    Search(*g, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["results"] = static_cast<double>(list.size() - 1);
}

std::shared_ptr<TGraph> Directed(const TGraph& g) {
  auto d = std::make_shared<TGraph>();
  d->assign(g);
  d->Orgraph = true;
  return d;
}

// Appends the edge a→b (vertex numbers) without the search for an edge already there.
void Join(TGraph& g, int a, int b) {
  auto e = std::make_shared<TRC>();
  e->p1 = g.V[a];
  e->p2 = g.V[b];
  g.E.push_back(e);
}

// At most n vertices in a row of copies of one small graph on k + 1 vertices, copy i using
// vertices i·k + 1 … i·k + k + 1 (its last vertex is the next copy's first).
std::shared_ptr<TGraph> Chain(int n, const std::vector<std::pair<int, int>>& edges, int k) {
  auto g = std::make_shared<TGraph>();
  const int used = (n - 1) / k * k + 1;
  for (int v = 1; v <= used; ++v) g->Create(v % 360, v / 360);
  for (int base = 0; base + k < used; base += k)
    for (auto [a, b] : edges) Join(*g, base + a + 1, base + b + 1);
  return g;
}

// A connected random graph: a random tree (each vertex joined to an earlier one), then
// further distinct pairs up to m edges.
std::shared_ptr<TGraph> RandomConnected(int n, int m, std::uint32_t seed) {
  std::mt19937 random(seed);
  auto g = std::make_shared<TGraph>();
  for (int v = 1; v <= n; ++v) g->Create(v % 360, v / 360);
  std::set<std::pair<int, int>> joined;
  auto join = [&](int a, int b) {
    if (a != b && joined.insert({std::min(a, b), std::max(a, b)}).second) Join(*g, a, b);
  };
  for (int v = 2; v <= n; ++v) join(v, 1 + static_cast<int>(random() % (v - 1)));
  while (g->ECount() < m)
    join(1 + static_cast<int>(random() % n), 1 + static_cast<int>(random() % n));
  return g;
}

// A cycle of `cycle` vertices, each with a leaf (vertex cycle + i on vertex i): one block
// whose every vertex is a cut vertex.
std::shared_ptr<TGraph> CycleWithLeaves(int cycle) {
  auto g = std::make_shared<TGraph>();
  for (int v = 1; v <= 2 * cycle; ++v) g->Create(v % 360, v / 360);
  for (int v = 1; v <= cycle; ++v) Join(*g, v, v % cycle + 1);
  for (int v = 1; v <= cycle; ++v) Join(*g, v, cycle + v);
  return g;
}

// A connected random graph of n − leaves vertices and m − leaves edges, then `leaves` further
// vertices each joined to a random earlier one: a large block with many cut vertices.
std::shared_ptr<TGraph> RandomWithLeaves(int n, int m, int leaves, std::uint32_t seed) {
  auto g = RandomConnected(n - leaves, m - leaves, seed);
  std::mt19937 random(seed + 1);
  const int core = n - leaves;
  for (int v = core + 1; v <= n; ++v) {
    g->Create(v % 360, v / 360);
    Join(*g, v, 1 + static_cast<int>(random() % core));
  }
  return g;
}

const int registered = [] {
  for (const auto& [name, g] : bench::StandardGraphs()) {
    benchmark::RegisterBenchmark(("Components/Fast/" + name).c_str(), Run<SearchComponents>, g);
    benchmark::RegisterBenchmark(("Components/Reference/" + name).c_str(),
                                 Run<reference::SearchComponents>, g);
    const auto d = Directed(*g);
    benchmark::RegisterBenchmark(("Strong/Fast/" + name).c_str(), Run<SearchStrongComponents>, d);
    benchmark::RegisterBenchmark(("Strong/Reference/" + name).c_str(),
                                 Run<reference::SearchStrongComponents>, d);
    benchmark::RegisterBenchmark(("Blocks/Fast/" + name).c_str(), Run<SearchDvusvyaz>, g);
    benchmark::RegisterBenchmark(("Blocks/Reference/" + name).c_str(),
                                 Run<reference::SearchDvusvyaz>, g);
  }
  for (int n : {10000, 100000}) {
    const std::string size = std::to_string(n);
    auto block = [&](const std::string& name, std::shared_ptr<TGraph> g) {
      benchmark::RegisterBenchmark(("Blocks/Fast/" + name + size).c_str(), Run<SearchDvusvyaz>, g)
          ->Unit(benchmark::kMillisecond);
    };
    block("Path", Chain(n, {{0, 1}}, 1));
    block("Triangles", Chain(n, {{0, 1}, {1, 2}, {2, 0}}, 2));
    block("Caterpillar", Chain(n, {{0, 1}, {0, 2}}, 2));
    block("Random10000_", RandomConnected(10000, n, 42));
  }
  auto many = [&](const std::string& name, std::shared_ptr<TGraph> g) {
    benchmark::RegisterBenchmark(("Blocks/Fast/" + name).c_str(), Run<SearchDvusvyaz>, g)
        ->Unit(benchmark::kMillisecond);
  };
  many("CycleLeaves4000", CycleWithLeaves(4000));
  many("CycleLeaves5000", CycleWithLeaves(5000));
  many("CycleLeaves10000", CycleWithLeaves(10000));
  many("RandomLeaves10000_100000", RandomWithLeaves(10000, 100000, 3000, 7));
  many("RandomLeaves2000_10000", RandomWithLeaves(2000, 10000, 600, 8));
  for (int m : {11000, 12000, 15000})
    many("Sparse10000_" + std::to_string(m), RandomConnected(10000, m, 9));
  for (int n : {12, 20}) {
    auto path = std::make_shared<TGraph>();
    for (int v = 1; v <= n; ++v) path->Create(10 * v, 10);
    for (int v = 1; v < n; ++v) path->Create(path->V[v], path->V[v + 1]);
    const std::string name = "Path" + std::to_string(n);
    benchmark::RegisterBenchmark(("Blocks/Fast/" + name).c_str(), Run<SearchDvusvyaz>, path);
    if (n <= 12)
      benchmark::RegisterBenchmark(("Blocks/Reference/" + name).c_str(),
                                   Run<reference::SearchDvusvyaz>, path);
  }
  return 0;
}();

}  // namespace
