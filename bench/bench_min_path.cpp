// Shortest path: the step-by-step labelling method against the indexed one, for every pair
// of vertices of the same weighted directed graphs in the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench_subjects.h"
#include "core/algorithms/paths/min_path.h"
#include "reference/min_path_reference.h"
#include "reference/route_random.h"

namespace uz {
namespace {

// Every edge becomes an arc both ways with a weight from 1 to 9 (fixed seed), so that every
// pair is reachable where the graph is connected.
TGraph Weighted(const TGraph& shape, std::uint32_t seed) {
  TGraph g;
  g.Orgraph = true;
  g.Vzves = true;
  for (int i = 1; i <= shape.VCount(); ++i) g.Create(shape.V[i]->x, shape.V[i]->y);
  std::uint32_t state = seed;
  auto weight = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<std::int32_t>(1 + (state >> 16) % 9);
  };
  for (int j = 1; j <= shape.ECount(); ++j) {
    const int a = shape.Num(shape.E[j]->p1), b = shape.Num(shape.E[j]->p2);
    g.Create(g.V[a], g.V[b])->ves = weight();
    if (!shape.Orgraph) g.Create(g.V[b], g.V[a])->ves = weight();
  }
  return g;
}

TGraph Random(int n, std::uint32_t seed) {
  reference::RandomGraphOptions options;
  options.vertices = n;
  options.directed = true;
  options.edgePercent = 30;
  return reference::RandomGraph(seed, options);
}

std::vector<bench::Subject> Subjects() {
  return bench::StandardSubjects(Random);
}

using Search = std::int8_t (*)(const TGraph&, const TV&, const TV&, PGraph&, std::int64_t&);

void AllPairs(benchmark::State& state, const TGraph& g, Search search) {
  for (auto _ : state)
    for (int s = 1; s <= g.VCount(); ++s)
      for (int f = 1; f <= g.VCount(); ++f) {
        PGraph path;
        std::int64_t length = 0;
        benchmark::DoNotOptimize(search(g, g.V[s], g.V[f], path, length));
      }
  state.counters["pairs"] = g.VCount() * g.VCount();
}

const bool registered = [] {
  for (const bench::Subject& subject : Subjects()) {
    auto graph = std::make_shared<TGraph>(Weighted(subject.shape(), 7));
    benchmark::RegisterBenchmark(
        ("Reference/" + subject.name).c_str(),
        [graph](benchmark::State& state) { AllPairs(state, *graph, &reference::SearchMinPath); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Fast/" + subject.name).c_str(), [graph](
                                                                       benchmark::State& state) {
      AllPairs(state, *graph, &SearchMinPath);
    })->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace uz
