// The colouring against its reference method on the same graphs in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/algorithms/coloring/coloring.h"
#include "reference/route_random.h"
#include "reference/sets_reference.h"

namespace {

using namespace uz;

// Keeps the graph on the heap, so its address stays the same when the vector holding this entry
// reallocates.
struct BenchGraph {
  std::string name;
  std::unique_ptr<TGraph> graph;
};

std::unique_ptr<TGraph> Own(TGraph g) {
  return std::make_unique<TGraph>(std::move(g));
}

// Built on the first call, which comes from the initialiser of kRegistered, and kept until the
// program exits, so the raw pointers handed to the benchmarks stay valid while they run.
std::vector<BenchGraph>& Graphs() {
  static std::vector<BenchGraph> graphs = [] {
    std::vector<BenchGraph> g;
    for (int n = 3; n <= 8; ++n) {
      auto k = std::make_unique<TGraph>();
      k->Create(n);
      g.push_back({"K" + std::to_string(n), std::move(k)});
    }
    g.push_back({"K33", Own(std::move(*CreateKlika33(StandardColors(), false, false)))});
    g.push_back({"Petersen", Own(std::move(*CreatePetersen(StandardColors(), false, false)))});
    g.push_back({"Grid4x4", Own(reference::GridGraph(4, 4))});
    // The number n is both the seed and the vertex count, so every run gets the same graphs.
    for (int n : {10, 15, 20}) {
      reference::RandomGraphOptions options;
      options.vertices = n;
      options.edgePercent = 50;
      g.push_back({"Random" + std::to_string(n), Own(reference::RandomGraph(n, options))});
    }
    // Many colours (the reference method is exact up to 30 vertices): the palette scans count.
    g.push_back({"K30", Own(reference::CompleteGraph(30))});
    return g;
  }();
  return graphs;
}

void Fast(benchmark::State& state, TGraph* g) {
  std::int32_t chromatic = 0;
  std::uint64_t seed = 1;
  // Seeds go 1, 2, 3 … here and in Reference, so iteration i of either method colours with the
  // same seed. The counter shows what the last call left in chromatic.
  for (auto _ : state) benchmark::DoNotOptimize(Coloring(*g, seed++, chromatic));
  state.counters["colours"] = chromatic;
}

void Reference(benchmark::State& state, TGraph* g) {
  std::int32_t chromatic = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(reference::Coloring(*g, seed++, chromatic));
  state.counters["colours"] = chromatic;
}

// Initialising this constant registers the benchmarks before main runs; K3, for one, gives
// Coloring/Fast/K3 and Coloring/Reference/K3.
const bool kRegistered = [] {
  for (BenchGraph& g : Graphs()) {
    benchmark::RegisterBenchmark(("Coloring/Fast/" + g.name).c_str(), Fast, g.graph.get())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Coloring/Reference/" + g.name).c_str(), Reference, g.graph.get())
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
